/*
 * Tests the Importer, which reads a logger day file into LOGHEADER, LOGREGEL, LOGREGELRUW,
 * LOGREGELTOTAL and SENSORNAAM. Each test builds an ImportFixture, which opens a test database for
 * one engine and inserts location 40; files of code 7, "Shop" and "Town" resolve to that location.
 * The test then writes a text day file made by dayFile and calls ImportFile on it. Results are
 * checked through SQL counts and values, through ctx.import state and through the callbacks the
 * Importer offers. Most tests run once per engine through the engine column their _data slots add,
 * and a few run on SQLite only.
 */
#include "app/Settings.h"
#include "app/SystemSettings.h"
#include "importer/DfGenerator.h"
#include "importer/Importer.h"
#include "store/Sql.h"
#include "tests/support/TestSupport.h"
#include <QSqlRecord>
#include <QtTest>

using namespace zod;

namespace {

using test::exec;
using test::value;
// Counts the rows of a table; the name is pasted into the SQL text, so it must be a plain table
// name.
long long count(AppContext& ctx, const QString& table)
{
    return value(ctx, QString("Select count(*) from %1").arg(table)).toLongLong();
}

// A day file as text: header, names, from, to and the records ("HH:MM", counts...).
QByteArray dayFile(const QString& date, const QStringList& records, const QString& code = "7",
                   const QString& name = "Shop", const QString& place = "Town", int sensors = 4)
{
    // With the defaults and sensors = 2, the sensor line reads "Sensor","S1","S2", the from line
    // "Van","out1","out2" and the to line "Naar","in1","in2".
    QStringList lines;
    // The header line puts code, date, name and place in the first, fifth, seventh and eighth
    // quoted fields and ends in empty fields. The date is in yy/mm/dd form, so "24/03/15" is 15
    // March 2024, which newDay checks as Dag 15, Maand 3, JaarOrg 2024.
    lines << QString("\"%1\",\"Trend\",\"Monitor \",\"Data\",\"%2\",\" \",\"%3\",\"%4\",,,,,,,,").arg(code, date, name, place);
    lines << "";
    QStringList n{"\"Sensor\""}, f{"\"Van\""}, t{"\"Naar\""};
    for (int i = 1; i <= sensors; ++i) {
        n << QString("\"S%1\"").arg(i);
        f << QString("\"out%1\"").arg(i);
        t << QString("\"in%1\"").arg(i);
    }
    // Blank lines separate the header, the sensor names and the from/to pair from the records.
    lines << n.join(',') << "" << f.join(',') << t.join(',') << "";
    lines += records;
    // Lines are joined with CRLF, a final CRLF is added, and the text is encoded as Latin-1, one
    // byte per character.
    return (lines.join("\r\n") + "\r\n").toLatin1();
}

// The database and one location that files of code 7, "Shop", "Town" belong to.
struct ImportFixture {
    // fx is declared before db, so members are built in that order and db receives an already
    // constructed fixture.
    explicit ImportFixture(Engine engine)
        : db(fx, engine)
    {
        // If the database fails to open, the fixture stays bare and each test reports db.message()
        // through QVERIFY2.
        if (!db.ok())
            return;
        AppContext& c = *fx.ctx;
        c.runMode.AutoImport = true; // no dialogs
        // A SAVE_INTERVAL of 15 matches the 15-minute rounding that newDay expects, where 10:07
        // becomes 10:15.
        Setsysteemgegevens(c, "15", "SAVE_INTERVAL");
        Setsysteemgegevens(c, "2", "EERSTEDAGVDWEEK");
        Init_Instellingen(c);
        // Location 40 stores code '007' while the files carry "7", and it stores both names. Its
        // AantalSensorSets 2, MinGrens 10 and SubPath shop are the values
        // resolutionByNamesAndCache reads back.
        exec(c, "Insert into LOKATIE (ID, Code, Naam, Lokatie, Lokatie_In_File, Plaats_In_File, AantalSensorSets, "
                "MinGrens, SubPath, Geblokkeerd) Values (40, '007', 'Client', 'Shop', 'Shop', 'Town', '2', '10', 'shop', '0')");
        // Sets the LOKATIE entry of Volgnummers to 41, one above the hand-inserted ID 40.
        exec(c, "Update Volgnummers Set Volgnummer = 41 Where Naam = 'LOKATIE'");
    }
    AppContext& ctx() { return *fx.ctx; }
    // Writes the bytes into the fixture folder and returns the full path that ImportFile needs.
    QString write(const QString& name, const QByteArray& bytes)
    {
        fx.writeFile(name, bytes);
        return fx.path(name);
    }
    test::Fixture fx;
    test::TestDatabase db;
};

// Four records whose per-sensor sums are 9, 5, 13 and 15 (sensor 1 is 1+5+1+2). The "10:07" record
// leaves sensor 2 empty, which adds nothing to its total, and 10:07, 10:50 and 23:50 lie off the
// slots so they get corrected.
const QStringList kRecords = {"\"10:00\",1,2,3,4", "\"10:07\",5,,7,8", "\"10:50\",1,1,1,1", "\"23:50\",2,2,2,2"};

} // namespace

class TestImport : public QObject {
    Q_OBJECT
private slots:
    void correctedTime_data();
    void correctedTime();
    void newDay_data() { test::addEngineColumn(); }
    void newDay();
    void sameDayWithoutOverwriteChangesNothing_data() { test::addEngineColumn(); }
    void sameDayWithoutOverwriteChangesNothing();
    void overwriteKeepsCorrectionsNamesAndRaw_data() { test::addEngineColumn(); }
    void overwriteKeepsCorrectionsNamesAndRaw();
    void yearEdges_data();
    void yearEdges();
    void wideRecordAddsColumns_data() { test::addEngineColumn(); }
    void wideRecordAddsColumns();
    void headerOnlyFile_data() { test::addEngineColumn(); }
    void headerOnlyFile();
    void badRecordIsSkippedAlone_data() { test::addEngineColumn(); }
    void badRecordIsSkippedAlone();
    void laterRecordWiderThanTheTablesFailsAlone_data() { test::addEngineColumn(); }
    void laterRecordWiderThanTheTablesFailsAlone();
    void badFiles_data();
    void badFiles();
    void headerWithoutLineFeedIsAHeaderOnlyDay();
    void unknownLocationUnattended();
    void resolutionByNamesAndCache();
    void generatedFilesImport();
};

// Each row gives a time, an interval and the expected corrected time. A time rounds up to the next
// multiple of the interval (10:50 becomes 11:00), an exact multiple stays as it is, and the last
// slot is capped at 23:59 instead of 24:00. A time that cannot be parsed gives an empty string.
void TestImport::correctedTime_data()
{
    QTest::addColumn<QString>("time");
    QTest::addColumn<int>("interval");
    QTest::addColumn<QString>("expected");
    QTest::newRow("10:07") << "10:07" << 15 << "10:15";
    QTest::newRow("10:50") << "10:50" << 15 << "11:00";
    QTest::newRow("23:50") << "23:50" << 15 << "23:59";
    QTest::newRow("10:15 stays") << "10:15" << 15 << "10:15";
    QTest::newRow("09:59 by 60") << "09:59" << 60 << "10:00";
    QTest::newRow("00:01 by 5") << "00:01" << 5 << "00:05";
    QTest::newRow("not a number") << "1x:ab" << 15 << "";
}

void TestImport::correctedTime()
{
    QFETCH(QString, time);
    QFETCH(int, interval);
    QFETCH(QString, expected);
    bool ok = false;
    QCOMPARE(Importer::correctedTime(time, interval, &ok), expected);
    // ok must be false exactly for the row whose expected result is empty.
    QCOMPARE(ok, !expected.isEmpty());
}

void TestImport::newDay()
{
    QFETCH(int, engine);
    ImportFixture f{Engine(engine)};
    QVERIFY2(f.db.ok(), qPrintable(f.db.message()));
    AppContext& ctx = f.ctx();
    QStringList records = kRecords;
    records.insert(1, "\"Tijd\",9,9,9,9"); // a label line
    records.insert(2, "\"9:15\",9,9,9,9"); // not five characters
    const QString path = f.write("DF240315.007", dayFile("24/03/15", records));
    Importer importer(ctx);
    // A day not yet in the database gives ImportedNewDay. The label line and the four-character
    // "9:15" line are dropped without any Error_Meldingen row, as the last check of this test
    // shows.
    QCOMPARE(importer.ImportFile(path, false, false), int(ImportedNewDay));

    QSqlQuery h(ctx.db());
    QVERIFY(h.exec("Select ID, Lokatie_ID, Dag, Maand, JaarOrg, Week, Jaar, Dagvdweek from LOGHEADER"));
    QVERIFY(h.next());
    const long long header = h.value(0).toLongLong();
    QCOMPARE(h.value(1).toLongLong(), 40LL);
    QCOMPARE(h.value(2).toInt(), 15);
    QCOMPARE(h.value(3).toInt(), 3);
    QCOMPARE(h.value(4).toInt(), 2024);
    QCOMPARE(h.value(5).toInt(), 11);
    QCOMPARE(h.value(6).toInt(), 2024);
    QCOMPARE(h.value(7).toInt(), 6); // a Friday
    QVERIFY(!h.next());
    // The importer keeps the new header's ID in ctx.import.currentHeaderId, and
    // overwriteKeepsCorrectionsNamesAndRaw uses it as the key for a correction row.
    QCOMPARE(ctx.import.currentHeaderId, header);

    // Only the four kRecords rows are stored.
    QCOMPARE(count(ctx, "LOGREGEL"), 4LL);
    // Tijd keeps the time as it was in the file, and Cor_Tijd holds the slot it was moved to.
    QCOMPARE(value(ctx, "Select Cor_Tijd from LOGREGEL Where Tijd = '10:07'").toString(), QString("10:15"));
    QCOMPARE(value(ctx, "Select Cor_Tijd from LOGREGEL Where Tijd = '10:50'").toString(), QString("11:00"));
    QCOMPARE(value(ctx, "Select Cor_Tijd from LOGREGEL Where Tijd = '23:50'").toString(), QString("23:59"));
    // An empty count is stored as NULL, and so is any sensor beyond the file's four.
    QVERIFY(value(ctx, "Select SENSOR02 from LOGREGEL Where Tijd = '10:07'").isNull());
    QVERIFY(value(ctx, "Select SENSOR05 from LOGREGEL Where Tijd = '10:07'").isNull());
    QCOMPARE(count(ctx, "LOGREGELRUW"), 4LL);
    // The raw copy keeps the original counts, here the 8 of sensor 4 at 10:07.
    QCOMPARE(value(ctx, "Select SENSOR04 from LOGREGELRUW Where Tijd = '10:07'").toInt(), 8);

    QSqlQuery t(ctx.db());
    QVERIFY(t.exec("Select LOGHEADER_ID, SENSOR01, SENSOR02, SENSOR03, SENSOR04, SENSOR05 from LOGREGELTOTAL"));
    QVERIFY(t.next());
    QCOMPARE(t.value(0).toLongLong(), header);
    // There is one totals row per header, holding the kRecords sums 9, 5, 13 and 15.
    QCOMPARE(t.value(1).toInt(), 9);
    QCOMPARE(t.value(2).toInt(), 5);
    QCOMPARE(t.value(3).toInt(), 13);
    QCOMPARE(t.value(4).toInt(), 15);
    // A sensor column the file does not fill ends up NULL or 0 depending on the engine, and both
    // are accepted.
    QVERIFY(t.value(5).isNull() || t.value(5).toInt() == 0);
    QVERIFY(!t.next());

    // SENSORNAAM gets one row per sensor, filled from the three name lines.
    QCOMPARE(count(ctx, "SENSORNAAM"), 4LL);
    QCOMPARE(value(ctx, "Select Sensornaam from SENSORNAAM Where Sensornummer = 3").toString(), QString("S3"));
    QCOMPARE(value(ctx, "Select Van from SENSORNAAM Where Sensornummer = 3").toString(), QString("out3"));
    QCOMPARE(value(ctx, "Select Naar from SENSORNAAM Where Sensornummer = 3").toString(), QString("in3"));
    QCOMPARE(count(ctx, "Error_Meldingen"), 0LL);
}

void TestImport::sameDayWithoutOverwriteChangesNothing()
{
    QFETCH(int, engine);
    ImportFixture f{Engine(engine)};
    QVERIFY2(f.db.ok(), qPrintable(f.db.message()));
    AppContext& ctx = f.ctx();
    Importer importer(ctx);
    // The first import returns 1 for a new day. The second, with the same name and date, returns 2
    // and without overwrite changes nothing.
    QCOMPARE(importer.ImportFile(f.write("DF240315.007", dayFile("24/03/15", kRecords)), false, false), 1);
    const QVariant stamp = value(ctx, "Select DatumGewijzigd from LOGHEADER");
    // Moving the test clock on by an hour makes any rewrite of DatumGewijzigd show up as a
    // different value.
    f.fx.clock.advance(3600 * 1000);
    QStringList changed = kRecords;
    changed[0] = "\"10:00\",100,100,100,100";
    changed << "\"11:00\",1,1,1,1";
    QCOMPARE(importer.ImportFile(f.write("DF240315.007", dayFile("24/03/15", changed)), false, false), 2);
    QCOMPARE(value(ctx, "Select DatumGewijzigd from LOGHEADER"), stamp);
    // The changed 10:00 count and the added 11:00 record are both ignored, so there are still 4
    // rows, the old count 1 and the old total 9.
    QCOMPARE(count(ctx, "LOGREGEL"), 4LL);
    QCOMPARE(value(ctx, "Select SENSOR01 from LOGREGEL Where Tijd = '10:00'").toInt(), 1);
    QCOMPARE(value(ctx, "Select SENSOR01 from LOGREGELTOTAL").toInt(), 9);
    QCOMPARE(count(ctx, "LOGHEADER"), 1LL);
}

void TestImport::overwriteKeepsCorrectionsNamesAndRaw()
{
    QFETCH(int, engine);
    ImportFixture f{Engine(engine)};
    QVERIFY2(f.db.ok(), qPrintable(f.db.message()));
    AppContext& ctx = f.ctx();
    Importer importer(ctx);
    QCOMPARE(importer.ImportFile(f.write("DF240315.007", dayFile("24/03/15", kRecords)), false, false), 1);
    // The ID of the day just stored, used as the key of the correction row.
    const long long header = ctx.import.currentHeaderId;
    // Sensor 2 of this day was corrected by hand, and sensor 1 renamed.
    QVERIFY(exec(ctx, "Insert into LOGREGELCORRECTION (LOGHEADER_ID, SENSOR01, SENSOR02) Values (?, 0, 1)", {header}));
    QVERIFY(exec(ctx, "Update LOGREGEL Set SENSOR02 = 77 Where Tijd = '10:00'"));
    QVERIFY(exec(ctx, "Update SENSORNAAM Set Sensornaam = 'Main door' Where Sensornummer = 1"));
    // Clearing Van of sensor 4 checks that an empty name is filled again from the file, while the
    // renamed sensor 1 keeps its new name.
    QVERIFY(exec(ctx, "Update SENSORNAAM Set Van = NULL Where Sensornummer = 4"));

    QStringList changed = {"\"10:00\",10,20,30,40", "\"10:07\",50,,70,80", "\"12:00\",6,6,6,6"};
    // With the third argument true the existing day is overwritten; the result is still 2, as for
    // any day already present.
    QCOMPARE(importer.ImportFile(f.write("DF240315.007", dayFile("24/03/15", changed)), false, true), 2);
    QCOMPARE(value(ctx, "Select SENSOR01 from LOGREGEL Where Tijd = '10:00'").toInt(), 10);
    QCOMPARE(value(ctx, "Select SENSOR02 from LOGREGEL Where Tijd = '10:00'").toInt(), 77); // corrected
    QCOMPARE(value(ctx, "Select SENSOR04 from LOGREGEL Where Tijd = '10:07'").toInt(), 80);
    QCOMPARE(value(ctx, "Select SENSOR01 from LOGREGEL Where Tijd = '10:50'").toInt(), 1); // not in the file
    // Five rows: the four first slots plus the new 12:00 one, under the same single header.
    QCOMPARE(count(ctx, "LOGREGEL"), 5LL);
    QCOMPARE(count(ctx, "LOGHEADER"), 1LL);
    // Raw rows keep the first values; the new slot gets its raw copy.
    QCOMPARE(value(ctx, "Select SENSOR01 from LOGREGELRUW Where Tijd = '10:00'").toInt(), 1);
    QCOMPARE(count(ctx, "LOGREGELRUW"), 5LL);
    QCOMPARE(value(ctx, "Select Sensornaam from SENSORNAAM Where Sensornummer = 1").toString(), QString("Main door"));
    QCOMPARE(value(ctx, "Select Van from SENSORNAAM Where Sensornummer = 4").toString(), QString("out4"));
    // Totals recomputed: 10 + 50 + 1 + 2 + 6.
    QCOMPARE(value(ctx, "Select SENSOR01 from LOGREGELTOTAL").toInt(), 69);
    QCOMPARE(count(ctx, "LOGREGELTOTAL"), 1LL);
}

void TestImport::yearEdges_data()
{
    // Each row gives a yy/mm/dd date, the first-weekday setting (the row names call 2 Monday and 1
    // Sunday), the expected week and two years. JaarOrg is the calendar year of the date and Jaar
    // the year its week is counted in, so 31 Dec 2012 falls in week 1 of 2013 and 2 Jan 2010 in
    // week 53 of 2009.
    QTest::addColumn<QString>("date");
    QTest::addColumn<int>("firstDay");
    QTest::addColumn<int>("week");
    QTest::addColumn<int>("jaarOrg");
    QTest::addColumn<int>("jaar");
    QTest::newRow("31 Dec 2012 Monday first") << "12/12/31" << 2 << 1 << 2012 << 2013;
    QTest::newRow("2 Jan 2010 Monday first") << "10/01/02" << 2 << 53 << 2010 << 2009;
    QTest::newRow("1 Jan 2005 Sunday first") << "05/01/01" << 1 << 52 << 2005 << 2004;
    QTest::newRow("mid year") << "26/07/15" << 2 << 29 << 2026 << 2026;
}

void TestImport::yearEdges()
{
    QFETCH(QString, date);
    QFETCH(int, firstDay);
    QFETCH(int, week);
    QFETCH(int, jaarOrg);
    QFETCH(int, jaar);
    ImportFixture f{Engine::SQLite};
    QVERIFY2(f.db.ok(), qPrintable(f.db.message()));
    AppContext& ctx = f.ctx();
    // Written straight into ctx.settings after the fixture's setup, so each row can choose its own
    // first day.
    ctx.settings.EERSTEDAGVDWEEK = firstDay;
    Importer importer(ctx);
    // "DF.007" carries no date, so the header date alone decides the day.
    QCOMPARE(importer.ImportFile(f.write("DF.007", dayFile(date, kRecords)), false, false), 1);
    QCOMPARE(value(ctx, "Select Week from LOGHEADER").toInt(), week);
    QCOMPARE(value(ctx, "Select JaarOrg from LOGHEADER").toInt(), jaarOrg);
    QCOMPARE(value(ctx, "Select Jaar from LOGHEADER").toInt(), jaar);
}

void TestImport::wideRecordAddsColumns()
{
    QFETCH(int, engine);
    ImportFixture f{Engine(engine)};
    QVERIFY2(f.db.ok(), qPrintable(f.db.message()));
    AppContext& ctx = f.ctx();
    // Each count equals its sensor number, so SENSOR66 holds 66 and SENSOR70 holds 70.
    QStringList counts;
    for (int i = 1; i <= 70; ++i)
        counts << QString::number(i);
    const QString record = "\"10:00\"," + counts.join(',');
    Importer importer(ctx);
    QStringList memo;
    // memo receives progress texts; the expected list is "Adding new columns" followed by an empty
    // text.
    importer.callbacks.memo = [&](const QString& m) { memo << m; };
    // The 70-field record is the first one, which decides the width, so all five sensor tables
    // gain columns up to SENSOR70 before it is stored.
    QCOMPARE(importer.ImportFile(f.write("DF.007", dayFile("24/03/15", {record}, "7", "Shop", "Town", 70)), false, false), 1);
    QCOMPARE(memo, QStringList({"Adding new columns", ""}));
    for (const char* t : {"LOGREGEL", "LOGREGELRUW", "LOGREGELTOTAL", "LOGREGELCORRECTION", "LOGHISTORY"}) {
        QSqlQuery q(ctx.db());
        QVERIFY2(q.exec(QString("Select SENSOR70 from %1").arg(t)), t);
    }
    // sensorColumns then reports the new width.
    QCOMPARE(importer.sensorColumns(), 70);
    QCOMPARE(value(ctx, "Select SENSOR70 from LOGREGEL").toInt(), 70);
    QCOMPARE(value(ctx, "Select SENSOR66 from LOGREGELRUW").toInt(), 66);
    QCOMPARE(value(ctx, "Select SENSOR70 from LOGREGELTOTAL").toInt(), 70);
}

void TestImport::headerOnlyFile()
{
    QFETCH(int, engine);
    ImportFixture f{Engine(engine)};
    QVERIFY2(f.db.ok(), qPrintable(f.db.message()));
    AppContext& ctx = f.ctx();
    Importer importer(ctx);
    QStringList connectionLog;
    // connectionLog collects the one failure text expected here.
    importer.callbacks.connectionLog = [&](const QString& l) { connectionLog << l; };
    // A file with a header and names but no records still stores the header and four names and
    // returns 1. With no rows the day total cannot be written; this is reported to connectionLog
    // and logged in Error_Meldingen with a text starting "MainLogger.WriteDayTotal".
    QCOMPARE(importer.ImportFile(f.write("DF.007", dayFile("24/03/15", {})), false, false), 1);
    QCOMPARE(count(ctx, "LOGHEADER"), 1LL);
    QCOMPARE(count(ctx, "SENSORNAAM"), 4LL);
    QCOMPARE(count(ctx, "LOGREGEL"), 0LL);
    QCOMPARE(connectionLog, QStringList{"Write Daytotal error"});
    QVERIFY(value(ctx, "Select Meldtekst from Error_Meldingen").toString().startsWith("MainLogger.WriteDayTotal  "));
}

void TestImport::badRecordIsSkippedAlone()
{
    QFETCH(int, engine);
    ImportFixture f{Engine(engine)};
    QVERIFY2(f.db.ok(), qPrintable(f.db.message()));
    AppContext& ctx = f.ctx();
    QStringList records = kRecords;
    records.insert(2, "\"10:30\",1,abc,3,4"); // a count that is not a number
    records.insert(3, "\"10:4x\",1,2,3,4");   // minutes that are not a number
    Importer importer(ctx);
    // Each bad record is logged once under 'Module Import' and skipped, while the four good ones
    // are stored and still total 9 for sensor 1.
    QCOMPARE(importer.ImportFile(f.write("DF.007", dayFile("24/03/15", records)), false, false), 1);
    QCOMPARE(count(ctx, "LOGREGEL"), 4LL);
    QCOMPARE(value(ctx, "Select count(*) from Error_Meldingen Where Module1 = 'Module Import'").toInt(), 2);
    QCOMPARE(value(ctx, "Select SENSOR01 from LOGREGELTOTAL").toInt(), 9);
}

void TestImport::laterRecordWiderThanTheTablesFailsAlone()
{
    QFETCH(int, engine);
    ImportFixture f{Engine(engine)};
    QVERIFY2(f.db.ok(), qPrintable(f.db.message()));
    AppContext& ctx = f.ctx();
    // Only the first record decides about new columns; a later one with 70 fields cannot be stored.
    QStringList wide;
    for (int i = 1; i <= 70; ++i)
        wide << "1";
    QStringList records = kRecords;
    records.insert(2, "\"10:30\"," + wide.join(','));
    Importer importer(ctx);
    // The import still succeeds with 4 rows and one logged error for the wide record, and the
    // column count stays at 65.
    QCOMPARE(importer.ImportFile(f.write("DF.007", dayFile("24/03/15", records)), false, false), 1);
    QCOMPARE(count(ctx, "LOGREGEL"), 4LL);
    QCOMPARE(value(ctx, "Select count(*) from Error_Meldingen Where Module1 = 'Module Import'").toInt(), 1);
    QCOMPARE(importer.sensorColumns(), 65);
}

void TestImport::badFiles_data()
{
    // errors is the expected Error_Meldingen count, and -1 means the count is not checked.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("errors");
    // An empty file and a file of blank lines fail without a logged error.
    QTest::newRow("empty file") << "DF.007" << QByteArray() << 0;
    QTest::newRow("blank lines only") << "DF.007" << QByteArray("\r\n  \r\n") << 0;
    // 24/02/31 asks for 31 February and fails with one logged error, as does a date that is not
    // numeric.
    QTest::newRow("invalid date") << "DF.007" << dayFile("24/02/31", kRecords) << 1;
    QTest::newRow("garbage date") << "DF.007" << dayFile("xx", kRecords) << 1;
    // A valid day followed by 10,000 more records fails as a whole, with one error.
    QByteArray tooLong = dayFile("24/03/15", kRecords);
    for (int i = 0; i < 10000; ++i)
        tooLong += "\"10:00\",1,1,1,1\r\n";
    QTest::newRow("10,000 lines") << "DF.007" << tooLong << 1;
    // A file named DF000000.007 fails with no logged error even though its content is a valid day.
    QTest::newRow("empty logger day") << "DF000000.007" << dayFile("24/03/15", kRecords) << 0;
    QByteArray garbage;
    // A fixed, repeatable byte pattern; whatever the importer logs for it is left unchecked.
    for (int i = 0; i < 4096; ++i)
        garbage += char((i * 7919) & 0xff);
    QTest::newRow("binary garbage") << "DF.007" << garbage << -1;
}

void TestImport::badFiles()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(int, errors);
    ImportFixture f{Engine::SQLite};
    QVERIFY2(f.db.ok(), qPrintable(f.db.message()));
    AppContext& ctx = f.ctx();
    Importer importer(ctx);
    // Every row must fail and leave LOGHEADER and LOGREGEL empty.
    QCOMPARE(importer.ImportFile(f.write(name, bytes), false, false), int(ImportFailed));
    QCOMPARE(count(ctx, "LOGHEADER"), 0LL);
    QCOMPARE(count(ctx, "LOGREGEL"), 0LL);
    if (errors >= 0)
        QCOMPARE(count(ctx, "Error_Meldingen"), (long long)errors);
}

void TestImport::headerWithoutLineFeedIsAHeaderOnlyDay()
{
    ImportFixture f{Engine::SQLite};
    QVERIFY2(f.db.ok(), qPrintable(f.db.message()));
    AppContext& ctx = f.ctx();
    Importer importer(ctx);
    // A header alone, with no line end and none of the trailing empty fields.
    const QByteArray header = "\"7\",\"Trend\",\"Monitor\",\"Data\",\"24/03/15\",\" \",\"Shop\",\"Town\"";
    // This still counts as a new day, with no records.
    QCOMPARE(importer.ImportFile(f.write("DF.007", header), false, false), 1);
    QCOMPARE(count(ctx, "LOGHEADER"), 1LL);
    QCOMPARE(count(ctx, "LOGREGEL"), 0LL);
}

void TestImport::unknownLocationUnattended()
{
    ImportFixture f{Engine::SQLite};
    QVERIFY2(f.db.ok(), qPrintable(f.db.message()));
    AppContext& ctx = f.ctx();
    Importer importer(ctx);
    QStringList session;
    // sessionLog receives the line that reports the unknown location.
    importer.callbacks.sessionLog = [&](const QString& l) { session << l; };
    const QString path = f.write("DF240315.099", dayFile("24/03/15", kRecords, "99", "Elsewhere", "Nowhere"));
    // With AutoImport set by the fixture nobody is asked, so the unknown "Elsewhere"/"Nowhere"
    // fails at once.
    QCOMPARE(importer.ImportFile(path, false, false), int(ImportFailed));
    // The logged line starts with 2, followed by the file name and both names from the header.
    QCOMPARE(session, QStringList{"2  DF240315.099 Location Elsewhere  Nowhere not found on Database!"});
    QCOMPARE(count(ctx, "LOGHEADER"), 0LL);
    QCOMPARE(count(ctx, "SENSORNAAM"), 0LL);
    // The current location is reset to -1, and neither a header nor sensor names were written.
    QCOMPARE(ctx.import.location.id, -1LL);
}

void TestImport::resolutionByNamesAndCache()
{
    ImportFixture f{Engine::SQLite};
    QVERIFY2(f.db.ok(), qPrintable(f.db.message()));
    AppContext& ctx = f.ctx();
    // Emptying the cache first makes the first import look the location up in LOKATIE.
    ctx.import.clearCache();
    Importer importer(ctx);
    // Case and blanks around the names do not matter.
    QCOMPARE(importer.ImportFile(f.write("DF240315.007", dayFile("24/03/15", kRecords, "7", " SHOP ", "town")), false, false), 1);
    QCOMPARE(ctx.import.location.id, 40LL);
    // The resolved fields come from the LOKATIE row: AantalSensorSets '2', MinGrens '10' and
    // SubPath 'shop'.
    QCOMPARE(ctx.import.location.sensorSets, 2);
    QCOMPARE(ctx.import.location.minCounts, 10);
    QCOMPARE(ctx.import.location.subPath, QString("shop"));
    // The resolved location is now cached, as a single entry.
    QCOMPARE(int(ctx.import.cache.size()), 1);
    // The next file of the same logger is found in the cache, without the database.
    QVERIFY(exec(ctx, "Update LOKATIE Set Lokatie_In_File = 'moved'"));
    QCOMPARE(importer.ImportFile(f.write("DF240316.007", dayFile("24/03/16", kRecords, "7", " SHOP ", "town")), false, false), 1);
    QCOMPARE(ctx.import.location.id, 40LL);
    // A place that differs leads nowhere without a person to ask.
    ctx.import.clearCache();
    QVERIFY(exec(ctx, "Update LOKATIE Set Lokatie_In_File = 'Shop'"));
    // -1 is the failed result: with the cache emptied, the name matches but the place does not.
    QCOMPARE(importer.ImportFile(f.write("DF240317.007", dayFile("24/03/17", kRecords, "7", "Shop", "Village")), false, false), -1);
}

void TestImport::generatedFilesImport()
{
    ImportFixture f{Engine::SQLite};
    QVERIFY2(f.db.ok(), qPrintable(f.db.message()));
    AppContext& ctx = f.ctx();
    // DayFileSpec describes the day that generateInto writes into the fixture folder. It holds the
    // code, name and place of location 40, two sensor sets, 15 March 2024, and three options that
    // add empty channels, odd lines and quotes in names.
    DayFileSpec plan;
    plan.code = "7";
    plan.locationName = "Shop";
    plan.placeName = "Town";
    plan.sensorSets = 2;
    plan.day = QDate(2024, 3, 15);
    plan.emptyChannels = true;
    plan.oddLines = true;
    plan.quotesInNames = true;
    const QString path = generateInto(f.fx.dir.path(), plan);
    Importer importer(ctx);
    QCOMPARE(importer.ImportFile(path, false, false), 1);
    // The generated day gives 96 LOGREGEL rows and no logged error, in spite of those irregular
    // parts.
    QCOMPARE(count(ctx, "LOGREGEL"), 96LL);
    QCOMPARE(count(ctx, "Error_Meldingen"), 0LL);
}

QTEST_GUILESS_MAIN(TestImport)
#include "tst_import.moc"
