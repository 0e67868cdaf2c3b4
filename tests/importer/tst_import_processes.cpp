/*
 * Runs the import in separate import_worker processes against one shared database. It checks what
 * state is left when a worker is killed in the middle of a file, or when two workers import the
 * same days at once. Setup opens a test database and inserts location 40, and uniformDay writes
 * full days in which every count is equal. Each test starts workers with the fixture folder, two
 * numeric arguments and file paths, then checks the tables through scalar queries.
 */
#include "app/Settings.h"
#include "app/SystemSettings.h"
#include "store/Sql.h"
#include "tests/support/TestSupport.h"
#include <QProcess>
#include <QRandomGenerator>
#include <QtTest>
#include <csignal>

using namespace zod;

namespace {

// The worker program's path is built from ZOD_BINARY_DIR, which is given at build time.
const QString kWorker = QStringLiteral(ZOD_BINARY_DIR "/tests/importer/import_worker");

// A full day of 15-minute slots with every count set to the same value.
QByteArray uniformDay(int value, int sensors = 16)
{
    QByteArray out = "\"7\",\"Trend\",\"Monitor \",\"Data\",\"24/03/15\",\" \",\"Shop\",\"Town\",,,,,,,,\r\n\r\n";
    QByteArray names = "\"Sensor\"";
    for (int i = 1; i <= sensors; ++i)
        names += ",\"S" + QByteArray::number(i) + "\"";
    // The name row serves as the sensor, from and to line alike, with the same blank lines as a
    // real file.
    out += names + "\r\n\r\n" + names + "\r\n" + names + "\r\n\r\n";
    for (int slot = 0; slot < 96; ++slot) {
        // Slot s becomes hour s / 4 and minute s % 4 * 15, both zero-padded, so slot 37 gives
        // "09:15" and slot 95 gives "23:45".
        out += QString("\"%1:%2\"").arg(slot / 4, 2, 10, QChar('0')).arg(slot % 4 * 15, 2, 10, QChar('0')).toLatin1();
        for (int i = 1; i <= sensors; ++i)
            out += "," + QByteArray::number(value);
        out += "\r\n";
    }
    return out;
}

struct Setup {
    explicit Setup(Engine engine)
        : db(fx, engine)
    {
        if (!db.ok())
            return;
        AppContext& c = *fx.ctx;
        Setsysteemgegevens(c, "15", "SAVE_INTERVAL");
        Sql s(c);
        QSqlQuery q = s.query();
        // The same location 40 as the single-process tests, here with AantalSensorSets '8'.
        s.exec(q, "Insert into LOKATIE (ID, Code, Naam, Lokatie, Lokatie_In_File, Plaats_In_File, AantalSensorSets, "
                  "Geblokkeerd) Values (40, '007', 'Client', 'Shop', 'Shop', 'Town', '8', '0')");
    }
    test::Fixture fx;
    test::TestDatabase db;
};

long long scalar(AppContext& ctx, const QString& sql)
{
    return test::value(ctx, sql).toLongLong();
}

} // namespace

class TestImportProcesses : public QObject {
    Q_OBJECT
private slots:
    void killedImportLeavesNoHalfDay_data() { test::addEngineColumn(); }
    void killedImportLeavesNoHalfDay();
    void twoWorkstationsImportTheSameDay_data() { test::addEngineColumn(); }
    void twoWorkstationsImportTheSameDay();
};

void TestImportProcesses::killedImportLeavesNoHalfDay()
{
    QFETCH(int, engine);
    Setup s{Engine(engine)};
    QVERIFY2(s.db.ok(), qPrintable(s.db.message()));
    QDir().mkpath(s.fx.path("a"));
    QDir().mkpath(s.fx.path("b"));
    s.fx.writeFile("a/DF240315.007", uniformDay(1));
    s.fx.writeFile("b/DF240315.007", uniformDay(2));
    AppContext& ctx = *s.fx.ctx;
    // A fixed seed keeps the kill moments the same on every run.
    QRandomGenerator rng(20261215);
    int killedWhileWorking = 0;
    for (int round = 0; round < 6; ++round) {
        QProcess worker;
        // The worker gets two files of the same day, with counts 1 and 2, and is started again in
        // each of six rounds against the same database.
        worker.start(kWorker, {s.fx.dir.path(), "1", "1000", s.fx.path("a/DF240315.007"), s.fx.path("b/DF240315.007")});
        QVERIFY(worker.waitForStarted());
        // Let it get going, then kill it without warning somewhere in the middle of a file.
        QVERIFY(worker.waitForReadyRead(20000));
        QTest::qWait(20 + int(rng.bounded(200)));
        // A round counts only if the worker was still running when killed, so the final check
        // shows that at least five kills landed during work.
        if (worker.state() == QProcess::Running)
            ++killedWhileWorking;
        ::kill(pid_t(worker.processId()), SIGKILL);
        QVERIFY(worker.waitForFinished(20000));

        // Whatever moment it died, the day is one whole file: every slot and the totals agree.
        QCOMPARE(scalar(ctx, "Select count(*) from LOGHEADER"), 1LL);
        QCOMPARE(scalar(ctx, "Select count(*) from LOGREGEL"), 96LL);
        // If the minimum of sensor 1 equals the maximum of sensor 16, every cell of the day came
        // from one file. The sensor 9 total must then be 96 times that count, either 96 or 192.
        const long long low = scalar(ctx, "Select min(SENSOR01) from LOGREGEL");
        const long long high = scalar(ctx, "Select max(SENSOR16) from LOGREGEL");
        QCOMPARE(low, high);
        QCOMPARE(scalar(ctx, "Select SENSOR09 from LOGREGELTOTAL"), 96 * low);
        QCOMPARE(scalar(ctx, "Select count(*) from LOGREGELRUW"), 96LL);
    }
    QVERIFY(killedWhileWorking >= 5);
}

void TestImportProcesses::twoWorkstationsImportTheSameDay()
{
    QFETCH(int, engine);
    Setup s{Engine(engine)};
    QVERIFY2(s.db.ok(), qPrintable(s.db.message()));
    // Ten days, imported by two processes at the same moment, each with overwrite.
    QStringList files;
    for (int d = 1; d <= 10; ++d) {
        QByteArray day = uniformDay(d);
        // Each copy gets its own date, from 24/03/01 to 24/03/10, its own file name and count d.
        day.replace("24/03/15", QString("24/03/%1").arg(d, 2, 10, QChar('0')).toLatin1());
        const QString name = QString("DF2403%1.007").arg(d, 2, 10, QChar('0'));
        s.fx.writeFile(name, day);
        files << s.fx.path(name);
    }
    QProcess a, b;
    // Both workers get the same folder, arguments and ten files, and they run at the same time.
    a.start(kWorker, QStringList{s.fx.dir.path(), "1", "3"} + files);
    b.start(kWorker, QStringList{s.fx.dir.path(), "1", "3"} + files);
    QVERIFY(a.waitForFinished(300000));
    QVERIFY(b.waitForFinished(300000));
    QCOMPARE(a.exitCode(), 0);
    QCOMPARE(b.exitCode(), 0);
    const QByteArray results = a.readAllStandardOutput() + b.readAllStandardOutput();
    // Neither worker may print -1 for any file.
    QVERIFY2(!results.contains("-1"), results.constData());
    AppContext& ctx = *s.fx.ctx;
    QCOMPARE(scalar(ctx, "Select count(*) from LOGHEADER"), 10LL);
    QCOMPARE(scalar(ctx, "Select count(*) from LOGREGEL"), 960LL);
    QCOMPARE(scalar(ctx, "Select count(*) from LOGREGELRUW"), 960LL);
    QCOMPARE(scalar(ctx, "Select count(*) from LOGREGELTOTAL"), 10LL);
    // Grouping on header and time gives 960 distinct pairs, so no slot was stored twice.
    QCOMPARE(scalar(ctx, "Select count(*) from (Select LOGHEADER_ID, Tijd from LOGREGEL Group by LOGHEADER_ID, Tijd) x"), 960LL);
    QCOMPARE(scalar(ctx, "Select count(*) from Error_Meldingen"), 0LL);
}

QTEST_GUILESS_MAIN(TestImportProcesses)
#include "tst_import_processes.moc"
