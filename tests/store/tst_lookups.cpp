/*
 * Tests lookups and helpers built on settings and tables: week numbering, field conversion,
 * loading LOKATIE into the context's location table, backup and data folders, rights and zone
 * sensors. Most cases build a fixture with a test database and insert rows through addLocation or
 * raw SQL. They then call the helper, compare what lands in the context, and check the fixture's
 * UI for any messages raised. The pure helpers in weekNumber, weeksInYear and fieldTransfer need
 * no database.
 */
#include "app/Settings.h"
#include "app/SystemSettings.h"
#include "store/LocationTable.h"
#include "store/Lookups.h"
#include "store/Sql.h"
#include "tests/support/TestSupport.h"
#include <QtTest>

using namespace zod;

namespace {
using test::exec;
// Inserts one LOKATIE row with ID, Naam, Lokatie and Geblokkeerd plus any extra columns in more.
// cols and vals are filled in the same loop so each value keeps its column, and one placeholder is
// made per column.
void addLocation(AppContext& ctx, int id, const QVariant& naam, const QVariant& lokatie, const QString& blocked = "0",
                 const QVariantMap& more = {})
{
    QStringList cols = {"ID", "Naam", "Lokatie", "Geblokkeerd"};
    QVariantList vals = {id, naam, lokatie, blocked};
    for (auto it = more.cbegin(); it != more.cend(); ++it) {
        cols << it.key();
        vals << it.value();
    }
    QVERIFY(exec(ctx, QString("Insert into LOKATIE (%1) Values (%2)").arg(cols.join(','), QStringList(cols.size(), "?").join(',')), vals));
}
// A null QVariant typed as string, used wherever a column must hold NULL rather than text.
const QVariant kNull = QVariant(QMetaType(QMetaType::QString));
} // namespace

class TestLookups : public QObject {
    Q_OBJECT
private slots:
    void weekNumber_data();
    void weekNumber();
    void weeksInYear_data();
    void weeksInYear();
    void fieldTransfer();
    void locationTableFields_data() { test::addEngineColumn(); }
    void locationTableFields();
    void locationTableLimit();
    void backupFolders();
    void rightsAndZones();
    void checkFolder_data();
    void checkFolder();
};

void TestLookups::weekNumber_data()
{
    QTest::addColumn<QDate>("date");
    // firstDay numbers the days as the row names show: 1 Sunday, 2 Monday, 7 Saturday.
    QTest::addColumn<int>("firstDay");
    QTest::addColumn<QString>("week");
    QTest::addColumn<int>("year");
    // The year compared is that of the week, not the date: 29 December 2003 starts week 01 of
    // 2004.
    QTest::newRow("29 Dec 2003 Monday first") << QDate(2003, 12, 29) << 2 << "01" << 2004;
    QTest::newRow("31 Dec 2004 Monday first") << QDate(2004, 12, 31) << 2 << "53" << 2004;
    QTest::newRow("1 Jan 2005 Monday first") << QDate(2005, 1, 1) << 2 << "53" << 2004;
    QTest::newRow("3 Jan 2005 Monday first") << QDate(2005, 1, 3) << 2 << "01" << 2005;
    QTest::newRow("31 Dec 2024 Monday first") << QDate(2024, 12, 31) << 2 << "01" << 2025;
    QTest::newRow("mid year ISO") << QDate(2026, 7, 15) << 2 << "29" << 2026;
    // Sunday first: the week runs Sunday to Saturday.
    QTest::newRow("1 Jan 2006 Sunday first") << QDate(2006, 1, 1) << 1 << "01" << 2006;
    QTest::newRow("31 Dec 2005 Sunday first") << QDate(2005, 12, 31) << 1 << "52" << 2005;
    QTest::newRow("1 Jan 2005 Sunday first") << QDate(2005, 1, 1) << 1 << "52" << 2004;
    QTest::newRow("28 Dec 2008 Sunday first") << QDate(2008, 12, 28) << 1 << "53" << 2008;
    QTest::newRow("30 Dec 2007 Sunday first") << QDate(2007, 12, 30) << 1 << "01" << 2008;
    QTest::newRow("Saturday first") << QDate(2026, 1, 3) << 7 << "01" << 2026;
    // 0 lies outside the day numbers and is expected to behave as 1, Sunday.
    QTest::newRow("out of range first day counts as Sunday") << QDate(2006, 1, 1) << 0 << "01" << 2006;
}

void TestLookups::weekNumber()
{
    QFETCH(QDate, date);
    QFETCH(int, firstDay);
    QFETCH(QString, week);
    QFETCH(int, year);
    // The week comes back as a two-digit string, and yearOfWeek takes the date together with that
    // week's number.
    QCOMPARE(WeekNumber(date, firstDay), week);
    QCOMPARE(yearOfWeek(date, week.toInt()), year);
    if (firstDay == 2)
        QCOMPARE(week.toInt(), date.weekNumber()); // Monday first is the ISO week
}

void TestLookups::weeksInYear_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("weeks");
    // The expected counts match each year's ISO week count.
    QTest::newRow("2004") << 2004 << 53;
    QTest::newRow("2005") << 2005 << 52;
    QTest::newRow("2015") << 2015 << 53;
    QTest::newRow("2020") << 2020 << 53;
    QTest::newRow("2024") << 2024 << 52;
    QTest::newRow("2026") << 2026 << 53;
}

void TestLookups::weeksInYear()
{
    QFETCH(int, year);
    QFETCH(int, weeks);
    QCOMPARE(WeeksInYear(year), weeks);
}

void TestLookups::fieldTransfer()
{
    // Null shows as empty text, and blank input is stored as NULL, while text with content keeps
    // its surrounding spaces. StoreTextOrZero turns blank or null into "0".
    QCOMPARE(ShowField(kNull), QString());
    QCOMPARE(ShowField(QVariant(12)), QString("12"));
    QVERIFY(StoreText("   ").isNull());
    QCOMPARE(StoreText(" x ").toString(), QString(" x "));
    QCOMPARE(StoreTextOrZero(QVariant(QString("  "))).toString(), QString("0"));
    QCOMPARE(StoreTextOrZero(kNull).toString(), QString("0"));
    QCOMPARE(StoreTextOrZero(QVariant(QString("7"))).toString(), QString("7"));
    // Sensor column names pad the number to two digits.
    QCOMPARE(sensorColumn(1), QString("SENSOR01"));
    QCOMPARE(sensorColumn(65), QString("SENSOR65"));
}

void TestLookups::locationTableFields()
{
    QFETCH(int, engine);
    test::Fixture fx;
    test::TestDatabase tdb(fx, Engine(engine));
    QVERIFY2(tdb.ok(), qPrintable(tdb.message()));
    AppContext& ctx = *fx.ctx;
    // Row 10 gets Tijdsturen 1, a NULL WW and an empty Comport, and row 11 gets Comport 3; row 12
    // has Lokatie NULL.
    addLocation(ctx, 10, "North", "Shop", "0", {{"Tijdsturen", "1"}, {"WW", kNull}, {"Comport", ""}, {"Code", "N1"}});
    addLocation(ctx, 11, kNull, "Shop", "0", {{"Tijdsturen", "0"}, {"Comport", "3"}});
    addLocation(ctx, 12, "North", kNull);
    // Rows 13 and 14 are expected to be left out: one is blocked with '1', the other has a null
    // Geblokkeerd.
    addLocation(ctx, 13, "Blocked", "Shop", "1");
    addLocation(ctx, 14, "Null", "Blocked", QString());
    ctx.settings.DATAPATH = "/srv/data";
    GetLokatie(ctx);
    // Rows are numbered from 1 to count, and their order is not checked, hence the sort.
    QCOMPARE(ctx.locations.count, 3);
    QList<long long> ids;
    for (int i = 1; i <= 3; ++i)
        ids << ctx.locations.row(i).ID;
    std::sort(ids.begin(), ids.end());
    QCOMPARE(ids, QList<long long>({10, 11, 12}));
    const LocationRecord& a = ctx.locations.row(GetrowByID(ctx, 10));
    const LocationRecord& b = ctx.locations.row(GetrowByID(ctx, 11));
    const LocationRecord& c = ctx.locations.row(GetrowByID(ctx, 12));
    // Naam and Lokatie are joined by two spaces; when one is NULL only the other shows.
    QCOMPARE(a.displayName, QString("North  Shop"));
    QCOMPARE(b.displayName, QString("Shop"));
    QCOMPARE(c.displayName, QString("North"));
    // Tijdsturen 1 reads Yes, while 0 and an absent value both read No.
    QCOMPARE(a.Tijdsturen, QString("Yes"));
    QCOMPARE(b.Tijdsturen, QString("No"));
    QCOMPARE(c.Tijdsturen, QString("No"));
    // Missing or empty fields take defaults: a NULL WW becomes ten spaces, an empty Comport
    // becomes 1, and unset columns take the values compared below.
    QCOMPARE(a.WW, QString(10, ' '));
    QCOMPARE(a.Comport, 1);
    QCOMPARE(b.Comport, 3);
    QCOMPARE(a.Verbinding, QString("0"));
    QCOMPARE(a.AantalSensorSets, QString("1"));
    QCOMPARE(a.MinGrens, QString("100"));
    QCOMPARE(a.AnalyseSensors, QString(64, '0'));
    QCOMPARE(a.EmailState1, QString("0"));
    QCOMPARE(GetrowByID(ctx, 13), -1);
    QCOMPARE(GetrowByID(ctx, 14), -1);
    // Loading also ends DATAPATH with a slash.
    QCOMPARE(ctx.settings.DATAPATH, QString("/srv/data/"));
    // Slots above the count are cleared on a reload.
    QVERIFY(exec(ctx, "Update LOKATIE Set Geblokkeerd = '1' Where ID = 10"));
    GetLokatie(ctx);
    QCOMPARE(ctx.locations.count, 2);
    // With row 10 blocked only two rows load, and the third slot is reset to ID 0 and Comport 1
    // rather than keeping the old row.
    QCOMPARE(ctx.locations.row(3).ID, 0LL);
    QCOMPARE(ctx.locations.row(3).Comport, 1);
    QVERIFY(fx.ui.shown.empty());
}

void TestLookups::locationTableLimit()
{
    test::Fixture fx;
    test::TestDatabase tdb(fx, Engine::SQLite);
    QVERIFY2(tdb.ok(), qPrintable(tdb.message()));
    AppContext& ctx = *fx.ctx;
    // All 512 inserts go through one transaction and a single commit.
    QVERIFY(fx.ctx->db().transaction());
    for (int i = 1; i <= 512; ++i)
        addLocation(ctx, i, QString("L%1").arg(i), "x");
    QVERIFY(fx.ctx->db().commit());
    GetLokatie(ctx);
    // 512 rows is the limit: a 513th row still loads 512 and raises exactly one message.
    QCOMPARE(ctx.locations.count, 512);
    QVERIFY(fx.ui.shown.empty());
    addLocation(ctx, 513, "L513", "x");
    GetLokatie(ctx);
    QCOMPARE(ctx.locations.count, 512);
    QCOMPARE(fx.ui.texts(), QStringList{"Max 512 locations possible!"});
}

void TestLookups::backupFolders()
{
    test::Fixture fx;
    test::TestDatabase tdb(fx, Engine::SQLite);
    QVERIFY2(tdb.ok(), qPrintable(tdb.message()));
    AppContext& ctx = *fx.ctx;
    const QString deep = fx.path("backup/a/b");
    fx.writeFile("blocker", "a file where a folder should go");
    // Row 1 names a nested folder that gets created, row 2 a blank folder that becomes empty, and
    // row 3 a folder under a plain file that cannot be made.
    addLocation(ctx, 1, "A", "x", "0", {{"BackupFolder", deep}});
    addLocation(ctx, 2, "B", "x", "0", {{"BackupFolder", "   "}});
    addLocation(ctx, 3, "C", "x", "0", {{"BackupFolder", fx.path("blocker/sub")}});
    GetLokatie(ctx);
    QCOMPARE(ctx.locations.count, 3);
    QCOMPARE(ctx.locations.row(GetrowByID(ctx, 1)).BackupFolder, deep + "/");
    QVERIFY(QFileInfo(deep).isDir());
    QCOMPARE(ctx.locations.row(GetrowByID(ctx, 2)).BackupFolder, QString());
    // Only the folder that cannot be made gives a message, with the slash already added.
    QCOMPARE(fx.ui.texts(), QStringList{fx.path("blocker/sub") + "/ not found!"});
}

void TestLookups::rightsAndZones()
{
    test::Fixture fx;
    test::TestDatabase tdb(fx, Engine::SQLite);
    QVERIFY2(tdb.ok(), qPrintable(tdb.message()));
    AppContext& ctx = *fx.ctx;
    // Each entry is an ID with a read flag and a write flag. The second entry for 5, with both
    // flags off, does not take away the read right granted by the first.
    ctx.rights = {{5, true, false}, {6, false, true}, {5, false, false}};
    QVERIFY(SetR(ctx, 5));
    QVERIFY(!SetW(ctx, 5));
    QVERIFY(!SetR(ctx, 6));
    QVERIFY(SetW(ctx, 6));
    // An ID without any entry has neither right.
    QVERIFY(!SetR(ctx, 7) && !SetW(ctx, 7));

    QVERIFY(Init_Instellingen(ctx));
    const QString zoneName = ctx.settings.NAMEDEFAULTZONE;
    QVERIFY(exec(ctx, "Insert into ZONES (ID, Lokatie_ID, ZoneNaam) Values (1, 5, 'Entrance'), (2, 5, ?)", {zoneName}));
    // The default zone is the one named by NAMEDEFAULTZONE, here ID 2; a location with no such
    // zone gives 0.
    QCOMPARE(GetDefaultZoneID(ctx, 5), 2LL);
    QCOMPARE(GetDefaultZoneID(ctx, 6), 0LL);
    QVERIFY(exec(ctx, "Insert into SENSORNAAM (ID, Lokatie_ID, Sensornummer, Sensornaam) Values (1,5,2,'b'),(2,5,1,'a'),(3,5,3,'c')"));
    QVERIFY(exec(ctx, "Insert into ZONEITEMS (ID, Zone_ID, SensorNaam_ID, SensorStatus) Values (1,2,1,2),(2,2,2,1),(3,2,3,NULL)"));
    const ZoneSensors z = LoadZoneSensors(ctx, 2);
    // z[0] holds the number of items in the zone and z[n] the status of sensor number n. Sensor
    // number 1 has status 1, number 2 has status 2, and number 3 has a NULL status read as 0; an
    // unknown zone has a count of 0.
    QCOMPARE(z[0], 3);
    QCOMPARE(z[1], 1);
    QCOMPARE(z[2], 2);
    QCOMPARE(z[3], 0);
    QCOMPARE(LoadZoneSensors(ctx, 99)[0], 0);
}

void TestLookups::checkFolder_data()
{
    QTest::addColumn<QString>("relative");
    QTest::addColumn<int>("result");
    // 0 means the folder exists or was created; -1 means it could not be made.
    QTest::newRow("new nested") << "n/e/w" << 0;
    QTest::newRow("existing with slash") << "n/" << 0;
    QTest::newRow("under a file") << "file/x" << -1;
}

void TestLookups::checkFolder()
{
    QFETCH(QString, relative);
    QFETCH(int, result);
    test::Fixture fx;
    QDir().mkpath(fx.path("n"));
    fx.writeFile("file", "x");
    QCOMPARE(CheckFolder(fx.path(relative)), result);
    // The empty path and the root are refused with -1, while a bare relative name gives 0.
    QCOMPARE(CheckFolder(""), -1);
    QCOMPARE(CheckFolder("/"), -1);
    QCOMPARE(CheckFolder("nofolder"), 0);
    // CheckDataPath returns the folder with a trailing slash, or the text -1 when the folder
    // cannot be made.
    QCOMPARE(CheckDataPath(*fx.ctx, fx.path("made")), fx.path("made") + "/");
    QCOMPARE(CheckDataPath(*fx.ctx, fx.path("file/y")), QString("-1"));
}

QTEST_GUILESS_MAIN(TestLookups)
#include "tst_lookups.moc"
