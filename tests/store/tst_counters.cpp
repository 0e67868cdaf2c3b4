/*
 * Checks the counter store: how a new or NULL counter starts, that two processes drawing from one
 * counter get disjoint numbers, and how a missing counter table is reported. The concurrent case
 * launches the counter_worker program twice against the same test database and merges what both
 * print.
 */
#include "app/ConfigFile.h"
#include "app/DatabaseConnection.h"
#include "store/Counters.h"
#include "store/Sql.h"
#include "tests/support/TestSupport.h"
#include <QProcess>
#include <QtTest>
#include <set>

using namespace zod;

class TestCounters : public QObject {
    Q_OBJECT
private slots:
    void newAndNullCounters_data() { test::addEngineColumn(); }
    void newAndNullCounters();
    void twoProcessesNeverShareANumber_data() { test::addEngineColumn(); }
    void twoProcessesNeverShareANumber();
    void failureIsReportedAndEmpty();
};

void TestCounters::newAndNullCounters()
{
    QFETCH(int, engine);
    test::Fixture fx;
    test::TestDatabase tdb(fx, Engine(engine));
    QVERIFY2(tdb.ok(), qPrintable(tdb.message()));
    AppContext& ctx = *fx.ctx;
    Sql sql(ctx);

    // An unknown counter hands out 1 and stores 2, the next number to give. The lower-case name in
    // the next call reaches the same row, which is stored as NEWCOUNTER.
    QCOMPARE(CallVolgnummer(ctx, "NewCounter"), QString("1"));
    QCOMPARE(sql.scalar("Select Volgnummer from Volgnummers where Naam = 'NEWCOUNTER'")->toInt(), 2);
    QCOMPARE(CallVolgnummer(ctx, "newcounter"), QString("2"));

    QSqlQuery q = sql.query();
    QVERIFY(sql.exec(q, "Insert into Volgnummers (Naam, Volgnummer) Values ('NULLED', NULL)"));
    // A NULL counter counts like a new one: 1 is handed out, 2 is stored and the last-used time is
    // filled in.
    QCOMPARE(CallVolgnummer(ctx, "Nulled"), QString("1"));
    QCOMPARE(sql.scalar("Select Volgnummer from Volgnummers where Naam = 'NULLED'")->toInt(), 2);
    QVERIFY(!sql.scalar("Select LaatstGebruikt from Volgnummers where Naam = 'NULLED'")->isNull());
    QVERIFY(fx.ui.shown.empty());
}

void TestCounters::twoProcessesNeverShareANumber()
{
    QFETCH(int, engine);
    test::Fixture fx;
    test::TestDatabase tdb(fx, Engine(engine));
    QVERIFY2(tdb.ok(), qPrintable(tdb.message()));
    const int perProcess = 2000;
    QProcess a, b;
    const QString worker = QStringLiteral(ZOD_BINARY_DIR "/tests/store/counter_worker");
    // Both workers get the same folder, count and counter name, so they compete for one row.
    const QStringList args = {fx.dir.path(), QString::number(perProcess), "LOGREGEL"};
    QElapsedTimer t;
    t.start();
    a.start(worker, args);
    b.start(worker, args);
    QVERIFY(a.waitForFinished(300000));
    QVERIFY(b.waitForFinished(300000));
    QCOMPARE(a.exitCode(), 0);
    QCOMPARE(b.exitCode(), 0);
    std::set<long long> all;
    for (QProcess* p : {&a, &b}) {
        // previous starts at 0, so the first number a process prints must be positive.
        long long previous = 0;
        const QList<QByteArray> lines = p->readAllStandardOutput().split('\n');
        int n = 0;
        for (const QByteArray& line : lines) {
            if (line.isEmpty())
                continue;
            const long long v = line.toLongLong();
            QVERIFY(v > previous); // a process always draws upwards
            previous = v;
            // insert reports false for a value already in the set, so a number printed by both
            // processes fails here.
            QVERIFY2(all.insert(v).second, qPrintable(QString("number %1 handed out twice").arg(v)));
            ++n;
        }
        QCOMPARE(n, perProcess);
    }
    // Together they used every number from the first to the last, none twice, none skipped.
    QCOMPARE(*all.rbegin() - *all.begin() + 1, (long long)(2 * perProcess));
    qInfo("%s: %d numbers drawn by two processes in %lld ms", QTest::currentDataTag(), 2 * perProcess, t.elapsed());
}

void TestCounters::failureIsReportedAndEmpty()
{
    test::Fixture fx;
    // SQLite opens an empty file as a database without tables, so the counter table is missing.
    fx.writeFile("empty.db", "");
    fx.writeFile("ZODerira.ini", test::TestDatabase::iniFor(Engine::SQLite, fx.path("empty.db"), {}));
    fx.restart();
    QVERIFY(ReadConfigFile(*fx.ctx));
    QVERIFY(ConnectDatabase(*fx.ctx, false));
    // A database without the counter table: empty result, the failure shown (interactive) and
    // no endless attempt to log it through the missing error table.
    QCOMPARE(CallVolgnummer(*fx.ctx, "LOKATIE"), QString());
    QVERIFY(!fx.ui.shown.empty());
    // The upper bound of three is what catches a report that keeps repeating itself.
    QVERIFY(fx.ui.shown.size() <= 3);
}

QTEST_GUILESS_MAIN(TestCounters)
#include "tst_counters.moc"
