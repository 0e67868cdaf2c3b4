/*
 * Holds each database dialect to fixed statement texts and checks a row writer on the engines
 * available. texts_data lists an engine, the name of one dialect method and the exact text
 * expected. texts builds the dialect for that engine, calls the named method with fixed arguments
 * and compares the result. It then checks that the engine's type name is non-empty and maps back
 * to the same engine. rowWriterInsertsThenUpdates runs against a live test database for each
 * engine column.
 */
#include "store/Dialect.h"
#include "store/Sql.h"
#include "tests/support/TestSupport.h"
#include <QtTest>

using namespace zod;

// SQL Server and Oracle cannot run here: their statement texts are held to what those engines take.
class TestDialects : public QObject {
    Q_OBJECT
private slots:
    void texts_data();
    void texts();
    void rowWriterInsertsThenUpdates_data() { test::addEngineColumn(); }
    void rowWriterInsertsThenUpdates();
};

void TestDialects::texts_data()
{
    QTest::addColumn<int>("engine");
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("text");
    // Engines are stored as int so the data rows hold plain integers; texts turns them back with
    // Engine(engine).
    const int ss = int(Engine::SqlServer), ora = int(Engine::Oracle), lite = int(Engine::SQLite), pg = int(Engine::PostgreSQL);
    QTest::newRow("ss day text") << ss << "dayText" << "CONVERT(VarChar(10),LOGHEADER.DATUM, 112)";
    QTest::newRow("ss same day") << ss << "sameDay" << " and convert(Char(6),Datum,12) = ?";
    // 15 March 2024 in two-digit year, month, day order gives 240315.
    QTest::newRow("ss day value") << ss << "dayValue" << "240315";
    QTest::newRow("ss concat") << ss << "concat" << "(Naam + ' ' + Lokatie)";
    QTest::newRow("ss add column") << ss << "addColumn" << "ALTER TABLE Lokatie Add Comport Varchar(1)";
    QTest::newRow("ss filled") << ss << "filled" << "(Sensornaam <> '')";
    QTest::newRow("ss sensor column") << ss << "sensorColumn" << "Alter Table LOGREGEL Add  SENSOR66 int";
    QTest::newRow("ss counter") << ss << "counter"
                                << "UPDATE Volgnummers SET Volgnummer = COALESCE(Volgnummer, 1) + 1, LaatstGebruikt = ? "
                                   "OUTPUT inserted.Volgnummer WHERE Naam = ?";
    QTest::newRow("ora same day") << ora << "sameDay" << " and To_Char(Datum,'yyyy-mm-dd') = ?";
    QTest::newRow("ora concat") << ora << "concat" << "(Naam || ' ' || Lokatie)";
    QTest::newRow("ora filled") << ora << "filled" << "(Sensornaam is not null)";
    // For Oracle both of these are held to the empty string, meaning no statement text.
    QTest::newRow("ora add column") << ora << "addColumn" << "";
    QTest::newRow("ora sensor column") << ora << "sensorColumn" << "";
    QTest::newRow("ora ignoring case") << ora << "ignoringCase" << "upper(ID) = upper(?)";
    QTest::newRow("sqlite same day") << lite << "sameDay" << " and strftime('%Y-%m-%d',Datum) = ?";
    QTest::newRow("pg day text") << pg << "dayText" << "to_char(LOGHEADER.DATUM,'YYYYMMDD')";
}

void TestDialects::texts()
{
    QFETCH(int, engine);
    QFETCH(QString, what);
    QFETCH(QString, text);
    const auto d = makeDialect(Engine(engine));
    QVERIFY(d);
    // A what with no branch below leaves actual empty, so it could only match an empty expected
    // text.
    QString actual;
    if (what == "dayText")
        actual = d->dayText("LOGHEADER.DATUM");
    else if (what == "sameDay")
        actual = d->sameDayCondition("Datum");
    else if (what == "dayValue")
        actual = d->dayValue(QDate(2024, 3, 15));
    else if (what == "concat")
        actual = d->concat({"Naam", "' '", "Lokatie"});
    else if (what == "addColumn")
        actual = d->addColumn("Lokatie", "Comport", d->textType(1));
    else if (what == "filled")
        actual = d->isFilled("Sensornaam");
    else if (what == "sensorColumn")
        actual = d->addSensorColumn("66").value(1);
    else if (what == "counter")
        actual = d->counterAdvance(1);
    else if (what == "ignoringCase")
        actual = d->equalsIgnoringCase("ID");
    QCOMPARE(actual, text);
    QCOMPARE(typeFromEngine(Engine(engine)).isEmpty(), false);
    QCOMPARE(engineFromType(typeFromEngine(Engine(engine))), Engine(engine));
}

void TestDialects::rowWriterInsertsThenUpdates()
{
    QFETCH(int, engine);
    test::Fixture fx;
    test::TestDatabase tdb(fx, Engine(engine));
    QVERIFY2(tdb.ok(), qPrintable(tdb.message()));
    AppContext& ctx = *fx.ctx;
    // The key map names the columns that identify the row, here location 5 and zone name Hal. load
    // looks the row up by them, and isNew reports that none was found.
    RowWriter first(ctx, "ZONES", "ZONES", {{"Lokatie_ID", 5}, {"ZoneNaam", "Hal"}});
    QVERIFY(first.load());
    QVERIFY(first.isNew());
    QVERIFY(first.save());
    const QVariant id = first.id();
    const QVariant stamp = test::value(ctx, "Select DatumGewijzigd from ZONES Where ID = ?", {id});
    QVERIFY(!stamp.isNull());
    // Moving the test clock forward by 60000 lets the stamp written by the second save differ from
    // the first.
    fx.clock.advance(60000);
    // The same natural key finds the row again; a change keeps the key and stamps the row.
    RowWriter again(ctx, "ZONES", "ZONES", {{"Lokatie_ID", 5}, {"ZoneNaam", "Hal"}});
    QVERIFY(again.load());
    QVERIFY(!again.isNew());
    QCOMPARE(again.id().toLongLong(), id.toLongLong());
    again.set("ZoneNaam", "Hal 2");
    QVERIFY(again.save());
    // A single row after both saves shows that the second save updated rather than inserted.
    QCOMPARE(test::value(ctx, "Select count(*) from ZONES").toInt(), 1);
    QCOMPARE(test::value(ctx, "Select ZoneNaam from ZONES").toString(), QString("Hal 2"));
    QVERIFY(test::value(ctx, "Select DatumGewijzigd from ZONES").toString() != stamp.toString());
}

QTEST_GUILESS_MAIN(TestDialects)
#include "tst_dialects.moc"
