/*
 * Tests the writers of ctx.errors (fault, PutError, LogMessage, ReportError) against a test
 * database, reading back the rows in Error_Meldingen and the boxes recorded by the fixture's UI.
 * writers runs once per engine, SQLite and PostgreSQL, both interactive and unattended. The other
 * slots cover empty texts, a database that disappears mid-session and a run with no connection at
 * all.
 */
#include "store/ErrorLog.h"
#include "store/Sql.h"
#include "tests/support/TestSupport.h"
#include <QtTest>

using namespace zod;

namespace {
// Counts log rows with a scalar query and dereferences the result, so the query must succeed.
int rows(AppContext& ctx)
{
    return Sql(ctx).scalar("Select count(*) from Error_Meldingen")->toInt();
}
} // namespace

class TestErrorLog : public QObject {
    Q_OBJECT
private slots:
    void writers_data();
    void writers();
    void emptyTexts();
    void databaseGoneShowsFirstFailureOnly();
    void noDatabaseAtAll();
};

void TestErrorLog::writers_data()
{
    QTest::addColumn<int>("engine");
    QTest::addColumn<bool>("interactive");
    for (int e : {int(Engine::SQLite), int(Engine::PostgreSQL)}) {
        const char* tag = e == int(Engine::SQLite) ? "sqlite" : "postgresql";
        QTest::addRow("%s interactive", tag) << e << true;
        QTest::addRow("%s unattended", tag) << e << false;
    }
}

void TestErrorLog::writers()
{
    QFETCH(int, engine);
    QFETCH(bool, interactive);
    test::Fixture fx;
    test::TestDatabase tdb(fx, Engine(engine));
    QVERIFY2(tdb.ok(), qPrintable(tdb.message()));
    AppContext& ctx = *fx.ctx;
    // Setting AutoCall makes the run unattended.
    ctx.runMode.AutoCall = !interactive;

    ctx.errors.fault(91, "Object variable not set", "FrmView", "GetChartDag");
    ctx.errors.PutError(3021, "No current record", "CallVolgnummer");
    // LogMessage has no number, so its row gets 9999 and a module taken from the text before the
    // first dot, "FrmComm".
    ctx.errors.LogMessage("FrmComm.Form.Load  line dropped");

    QSqlQuery q(ctx.db());
    QVERIFY(q.exec("Select Meldnummer, Meldtekst, Module1, Datum, Tijd from Error_Meldingen Order by Error_ID"));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toInt(), 91);
    QCOMPARE(q.value(1).toString(), QString("Object variable not set"));
    QCOMPARE(q.value(2).toString(), QString("FrmView"));
    // Datum holds the fixture clock's date and Tijd its time as "HH:mm".
    QCOMPARE(q.value(3).toDate(), fx.clock.now().date());
    QCOMPARE(q.value(4).toString(), fx.clock.now().toString("HH:mm"));
    QVERIFY(q.next());
    QCOMPARE(q.value(2).toString(), QString("CallVolgnummer"));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toInt(), 9999);
    QCOMPARE(q.value(2).toString(), QString("FrmComm"));
    QVERIFY(!q.next());

    // Boxes: the fault's own and the logged message, only when somebody runs the program.
    if (interactive)
        QCOMPARE(fx.ui.texts(), QStringList({"Object variable not set", "FrmComm.Form.Load  line dropped"}));
    else
        QVERIFY(fx.ui.shown.empty());
}

void TestErrorLog::emptyTexts()
{
    test::Fixture fx;
    test::TestDatabase tdb(fx, Engine::SQLite);
    QVERIFY2(tdb.ok(), qPrintable(tdb.message()));
    AppContext& ctx = *fx.ctx;
    ctx.errors.PutError(5, "", "X");
    ctx.errors.LogMessage("");
    // PutError and LogMessage skip empty texts and write no row.
    QCOMPARE(rows(ctx), 0);
    ctx.errors.ReportError(5, "", "Module Functions", "X");
    // ReportError writes a row even with an empty text, and still shows no box.
    QCOMPARE(rows(ctx), 1);
    QVERIFY(fx.ui.shown.empty());
}

void TestErrorLog::databaseGoneShowsFirstFailureOnly()
{
    test::Fixture fx;
    test::TestDatabase tdb(fx, Engine::PostgreSQL);
    QVERIFY2(tdb.ok(), qPrintable(tdb.message()));
    AppContext& ctx = *fx.ctx;
    // The server ends the session under our feet.
    test::PgServer::dropDatabase(tdb.pgName());
    ctx.errors.fault(1, "first fault", "Module Import", "ImportFile");
    // The fault's box, then at most the box saying why it could not be logged.
    QVERIFY(fx.ui.shown.size() >= 1 && fx.ui.shown.size() <= 2);
    QCOMPARE(fx.ui.shown[0].text, QString("first fault"));
    fx.ui.shown.clear();
    ctx.errors.PutError(2, "second", "GetTotalColumns");
    // A later failure shows at most one box.
    QVERIFY(fx.ui.shown.size() <= 1);
}

void TestErrorLog::noDatabaseAtAll()
{
    test::Fixture fx;
    fx.ctx->errors.fault(1, "before connecting", "Module Maintotal", "Main");
    // With no connection, the fault's box is followed by a box saying there is no database
    // connection.
    QCOMPARE(fx.ui.texts(), QStringList({"before connecting", "no database connection"}));
}

QTEST_GUILESS_MAIN(TestErrorLog)
#include "tst_errorlog.moc"
