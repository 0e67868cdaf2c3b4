/*
 * Checks that the program's database creation command builds the expected schema on each engine
 * row from addEngineColumn. It verifies the column count and key column positions of each table
 * and view, the installation rows, the management login's hashed password and the key counter. It
 * also checks three refusals and splits: creation refuses a database that already holds tables or
 * an empty password, splitScript cuts a script into statements without terminators, and the SQL
 * Server and Oracle scripts declare the same objects as the SQLite one. Each test builds its own
 * Fixture and TestDatabase, so no state passes between rows.
 */
#include "app/CreateDatabase.h"
#include "app/SystemSettings.h"
#include "app/ProgramVersion.h"
#include "app/Secrets.h"
#include "store/Counters.h"
#include "store/Lookups.h"
#include "store/SchemaCreator.h"
#include "store/Sql.h"
#include "tests/support/TestSupport.h"
#include <QSqlRecord>
#include <QtTest>

using namespace zod;

namespace {
// Selects with an always-false condition, so no rows come back but the record still carries the
// column layout. Returns -1 when the statement fails, for example on a missing table, and no
// expected count equals -1.
int columnCount(AppContext& ctx, const QString& table)
{
    QSqlQuery q(ctx.db());
    if (!q.exec(QString("Select * from %1 where (0=1)").arg(table)))
        return -1;
    return q.record().count();
}
// Uses the same zero-row select as columnCount but does not check exec: a failed query leaves an
// empty record and so an empty list. Names are upper-cased so comparisons do not depend on the
// case each engine reports.
QStringList columnNames(AppContext& ctx, const QString& table)
{
    QSqlQuery q(ctx.db());
    q.exec(QString("Select * from %1 where (0=1)").arg(table));
    QStringList names;
    const QSqlRecord r = q.record();
    for (int i = 0; i < r.count(); ++i)
        names << r.fieldName(i).toUpper();
    return names;
}
// Gives the first column of the first row as a whole number, or -1 when scalar yields nothing; no
// count checked here can be -1.
long long count(AppContext& ctx, const QString& sql)
{
    const auto v = Sql(ctx).scalar(sql);
    return v ? v->toLongLong() : -1;
}
} // namespace

class TestSchema : public QObject {
    Q_OBJECT
private slots:
    void freshDatabase_data() { test::addEngineColumn(); }
    void freshDatabase();
    void refusesDatabaseWithTables_data() { test::addEngineColumn(); }
    void refusesDatabaseWithTables();
    void refusesEmptyPassword();
    void scriptsSplitIntoStatements();
    void otherEngineScriptsAreComplete_data();
    void otherEngineScriptsAreComplete();
};

void TestSchema::freshDatabase()
{
    QFETCH(int, engine);
    test::Fixture fx;
    // The admin password is given in mixed case, so the lower-case check further down shows that
    // verification compares upper-cased forms.
    test::TestDatabase tdb(fx, Engine(engine), "Geheim");
    QVERIFY2(tdb.ok(), qPrintable(tdb.message()));
    AppContext& ctx = *fx.ctx;

    // Expected column counts per table. Names are in the case the script uses, and a missing table
    // counts -1 and fails.
    const std::pair<const char*, int> tables[] = {
        {"LOKATIE", 44}, {"SENSORNAAM", 7}, {"ZONES", 4}, {"ZONEITEMS", 5}, {"LOGHEADER", 10},
        {"LOGREGEL", 70}, {"LOGREGELRUW", 70}, {"LOGHISTORY", 70}, {"LOGREGELTOTAL", 66},
        {"LOGREGELCORRECTION", 66}, {"VerkoopBonnen", 13}, {"WEEKOPMERKING", 5}, {"Sys_Menugroepen", 6},
        {"SYS_MENUITEMS", 9}, {"SYS_SUBMENUITEMS", 6}, {"Sys_DagSelectie", 8}, {"Login", 6}, {"Profielgroep", 3},
        {"Profiel_Items", 8}, {"Profielen", 3}, {"LokatieProfiel", 5}, {"Systeemgegevens", 3}, {"Volgnummers", 3},
        {"Error_Meldingen", 6}};
    // The failure message runs the count again so the actual number is shown.
    for (const auto& [t, n] : tables)
        QVERIFY2(columnCount(ctx, t) == n, qPrintable(QString("%1 has %2 columns").arg(t).arg(columnCount(ctx, t))));

    // Positional readers rely on the leading columns and on SENSOR01 following them.
    const QStringList regel = columnNames(ctx, "LOGREGEL");
    // Five leading columns come before SENSOR01, and the list ends at SENSOR65: 5 + 65 = 70, the
    // LOGREGEL count above.
    QCOMPARE(regel.indexOf("SENSOR01"), 5);
    QCOMPARE(regel.last(), QString("SENSOR65"));
    // LOGREGELTOTAL has a single leading column: 1 + 65 = 66, its count above.
    QCOMPARE(columnNames(ctx, "LOGREGELTOTAL").indexOf("SENSOR01"), 1);
    const QStringList daytotal = columnNames(ctx, "Q_Daytotal");
    // Q_Daytotal is LOGHEADER_ID plus 64 further columns, and GetTotalColumns must report the same
    // 65.
    QCOMPARE(daytotal.size(), 65);
    QCOMPARE(daytotal.first(), QString("LOGHEADER_ID"));
    QCOMPARE(GetTotalColumns(ctx), 65);

    // Views get no fixed count; each must exist and yield at least one column.
    for (const char* view : {"Q_ZONESENSOR", "Q_SubMenuItems", "Q_SensorPerLokatie", "Q_Lokatie", "Q_ALLE_LOKATIES",
                             "Q_Lokatie_Met_Data", "Q_Profiel", "Q_LokatieProfiel", "Q_ProfielGroepen", "ZoekError",
                             "Q_Error_Lijst"})
        QVERIFY2(columnCount(ctx, view) > 0, view);
    QCOMPARE(columnNames(ctx, "Q_Error_Lijst").contains("DATUM1"), true);

    // Seed rows are checked exactly for the menu groups and profile groups, and as lower bounds
    // for day selections and profile items.
    QCOMPARE(count(ctx, "Select count(*) from Sys_Menugroepen"), 5LL);
    QVERIFY(count(ctx, "Select count(*) from Sys_DagSelectie") >= 15);
    QCOMPARE(count(ctx, "Select count(*) from Profielgroep"), 2LL);
    QVERIFY(count(ctx, "Select count(*) from Profiel_Items") >= 20);
    QCOMPARE(Getsysteemgegevens(ctx, "VERSIONNR"), programVersionNumber());
    QVERIFY(Getsysteemgegevens(ctx, "DATAPATH").endsWith('/'));

    // The management user holds a hash of the upper-cased password, never the password.
    const QString stored = Sql(ctx).scalar("Select Wachtwoord from Login Where ID = 'BEHEER'")->toString();
    QVERIFY(looksHashed(stored));
    QVERIFY(verifyUserPassword("geheim", stored));
    QVERIFY(!verifyUserPassword("other", stored));

    // The next key of every filled table lies above its installation rows.
    QCOMPARE(CallVolgnummer(ctx, "Systeemgegevens").toLongLong(),
             count(ctx, "Select max(ID) from Systeemgegevens") + 1);
    // TestDatabase cleared the messages from creation, so this covers only the checks since then.
    QVERIFY(fx.ui.shown.empty());
}

void TestSchema::refusesDatabaseWithTables()
{
    QFETCH(int, engine);
    test::Fixture fx;
    test::TestDatabase tdb(fx, Engine(engine));
    QVERIFY2(tdb.ok(), qPrintable(tdb.message()));
    QString message;
    fx.restart();
    // restart gives a fresh context on the same ini, as a new program start would see it. Creating
    // again over the existing tables must return 2 and explain why.
    QCOMPARE(createDatabaseCommand(*fx.ctx, "x", &message), 2);
    QVERIFY(message.contains("already holds tables"));
}

void TestSchema::refusesEmptyPassword()
{
    test::Fixture fx;
    // The ini names an SQLite file that does not exist yet. The file's absence afterwards shows
    // the empty password was refused before anything was created.
    fx.writeFile("ZODerira.ini", test::TestDatabase::iniFor(Engine::SQLite, fx.path("a.db"), {}));
    QString message;
    QCOMPARE(createDatabaseCommand(*fx.ctx, "", &message), 2);
    QVERIFY(!QFile::exists(fx.path("a.db")));
}

void TestSchema::scriptsSplitIntoStatements()
{
    // Comment and blank lines are dropped, each statement loses its semicolon, newlines inside a
    // statement stay, and the trailing CRLF adds no empty statement.
    const QStringList s = splitScript("-- heading\nCREATE TABLE A (\n  X INTEGER\n);\n\nINSERT INTO A VALUES (1);\r\n");
    QCOMPARE(s, QStringList({"CREATE TABLE A (\n  X INTEGER\n)", "INSERT INTO A VALUES (1)"}));
}

void TestSchema::otherEngineScriptsAreComplete_data()
{
    QTest::addColumn<int>("engine");
    QTest::addColumn<QString>("sensorType");
    // Each row pairs an engine with the type name its sensor columns must use.
    QTest::newRow("sqlserver") << int(Engine::SqlServer) << "INT";
    QTest::newRow("oracle") << int(Engine::Oracle) << "NUMBER";
}

void TestSchema::otherEngineScriptsAreComplete()
{
    // These engines cannot run here: their scripts are checked as texts against the SQLite one.
    QFETCH(int, engine);
    QFETCH(QString, sensorType);
    // Both scripts are upper-cased so names and types match regardless of case.
    const QString other = creationScript(Engine(engine)).toUpper();
    const QString base = creationScript(Engine::SQLite).toUpper();
    QVERIFY(!other.isEmpty());
    // Captures the object name after each CREATE of a table, view or index. Sorting the lists
    // makes the comparison independent of order.
    static const QRegularExpression objects("CREATE (TABLE|VIEW|UNIQUE INDEX|INDEX) (\\w+)");
    auto names = [](const QString& s) {
        QStringList out;
        for (auto it = objects.globalMatch(s); it.hasNext();)
            out << it.next().captured(2);
        out.sort();
        return out;
    };
    QStringList expected = names(base);
    QStringList actual = names(other);
    // ERRORLOG may appear only in the other engine's script, so it is removed before comparing.
    actual.removeAll("ERRORLOG");
    QCOMPARE(actual, expected);
    // Equal SENSOR65 counts mean the sensor columns appear in as many tables and views.
    QCOMPARE(other.count("SENSOR65"), base.count("SENSOR65"));
    QVERIFY(other.contains(sensorType));
    // Splitting the original-case script must leave no semicolon inside any statement. The failure
    // shows the first 80 characters.
    for (const QString& s : splitScript(creationScript(Engine(engine))))
        QVERIFY2(!s.contains(';'), qPrintable(s.left(80)));
}

QTEST_GUILESS_MAIN(TestSchema)
#include "tst_schema.moc"
