/*
 * Tests how system settings are kept in the Systeemgegevens table and loaded into the context. It
 * covers single values written and read back on SQLite and PostgreSQL, defaults that
 * Init_Instellingen fills in and writes back, and loading that stops at the first value it cannot
 * convert. It also covers the location rights of the current profile and the whole-number parser.
 * Each database test creates a fresh installation through TestDatabase and changes rows with
 * Setsysteemgegevens or direct SQL. It then calls Init_Instellingen and inspects ctx.settings,
 * ctx.rights, ctx.locations and the recording UI.
 */
#include "app/Settings.h"
#include "app/SystemSettings.h"
#include "store/Sql.h"
#include "tests/support/TestSupport.h"
#include <QtTest>

using namespace zod;

namespace {
// Unlike test::exec, which only warns, this fails the running test with the database fault text
// and the statement.
void exec(AppContext& ctx, const QString& sql, const QVariantList& binds = {})
{
    Sql s(ctx);
    QSqlQuery q = s.query();
    Fault f;
    if (!s.exec(q, sql, binds, &f))
        QFAIL(qPrintable(f.text + " in " + sql));
}
} // namespace

class TestSettings : public QObject {
    Q_OBJECT
private slots:
    void roundTrip_data();
    void roundTrip();
    void initDefaultsAndWriteBack_data() { test::addEngineColumn(); }
    void initDefaultsAndWriteBack();
    void conversionFaultStopsLoading_data();
    void conversionFaultStopsLoading();
    void rightsOfCurrentProfile();
    void wholeNumbers_data();
    void wholeNumbers();
};

void TestSettings::roundTrip_data()
{
    QTest::addColumn<int>("engine");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    // The same six cases run on both engines, and each row tag joins the engine and the case name.
    for (int e : {int(Engine::SQLite), int(Engine::PostgreSQL)}) {
        const char* tag = e == int(Engine::SQLite) ? "sqlite" : "postgresql";
        auto row = [&](const char* what) -> QTestData& { return QTest::addRow("%s %s", tag, what) << e; };
        row("plain") << "SMTPFROM" << "counts@example.org";
        // Keys and values hold quotes, statement text, LIKE wildcards, non-ASCII letters and 4000
        // characters. Each must come back exactly as written.
        row("quotes") << "O'KEY\"" << "it's \"quoted\"";
        row("statement text") << "X'; DROP TABLE Login; --" << "1; DELETE FROM Systeemgegevens";
        row("percent") << "PCT%" << "100% _ %";
        row("non-ASCII") << "SMTPSUBJECT" << QString::fromUtf8("Zählung für Café Čapek €");
        row("4000 characters") << "LONG" << QString(4000, QChar('w'));
    }
}

void TestSettings::roundTrip()
{
    QFETCH(int, engine);
    QFETCH(QString, key);
    QFETCH(QString, value);
    test::Fixture fx;
    test::TestDatabase tdb(fx, Engine(engine));
    QVERIFY2(tdb.ok(), qPrintable(tdb.message()));
    AppContext& ctx = *fx.ctx;
    // Row count before the writes, compared at the end.
    const auto rows = Sql(ctx).scalar("Select count(*) from Systeemgegevens")->toInt();
    // An absent key reads as an empty string.
    QCOMPARE(Getsysteemgegevens(ctx, key), QString());
    Setsysteemgegevens(ctx, value, key);
    QCOMPARE(Getsysteemgegevens(ctx, key), value);
    Setsysteemgegevens(ctx, value + "2", key);
    QCOMPARE(Getsysteemgegevens(ctx, key), value + "2");
    // An empty value is stored as null and reads back empty.
    Setsysteemgegevens(ctx, QString(), key);
    QVERIFY(Sql(ctx).scalar("Select Instelling from Systeemgegevens Where Type_Gegeven = ?", {key})->isNull());
    QCOMPARE(Getsysteemgegevens(ctx, key), QString());
    // One new row for three writes: the key was inserted once and then updated twice.
    QCOMPARE(Sql(ctx).scalar("Select count(*) from Systeemgegevens")->toInt(), rows + 1);
    // Login still holds its single row after the statement-like texts.
    QCOMPARE(Sql(ctx).scalar("Select count(*) from Login")->toInt(), 1);
    QVERIFY(fx.ui.shown.empty());
}

void TestSettings::initDefaultsAndWriteBack()
{
    QFETCH(int, engine);
    test::Fixture fx;
    test::TestDatabase tdb(fx, Engine(engine));
    QVERIFY2(tdb.ok(), qPrintable(tdb.message()));
    AppContext& ctx = *fx.ctx;
    // Prepares cases for Init_Instellingen: empty values, a zero, a blank-only folder and a folder
    // without a trailing slash.
    Setsysteemgegevens(ctx, "", "SPEAKERVOL");
    Setsysteemgegevens(ctx, "", "BLRESET");
    Setsysteemgegevens(ctx, "0", "EERSTEDAGVDWEEK");
    Setsysteemgegevens(ctx, "  ", "DATAIMPORTMAP");
    Setsysteemgegevens(ctx, "/var/tmp/q", "DATATEMPMAP");
    Setsysteemgegevens(ctx, "10", "SAVE_INTERVAL");
    QVERIFY(Init_Instellingen(ctx));
    const Settings& s = ctx.settings;
    // The text "10" is read into the float setting.
    QCOMPARE(s.SAVE_INTERVAL, 10.0f);
    // Empty SPEAKERVOL and BLRESET get their defaults both in the settings and, checked next, back
    // in the table.
    QCOMPARE(s.SPEAKERVOL, QString("0"));
    QCOMPARE(s.BLRESET, QString("AT*nc9"));
    QCOMPARE(Getsysteemgegevens(ctx, "SPEAKERVOL"), QString("0"));
    QCOMPARE(Getsysteemgegevens(ctx, "BLRESET"), QString("AT*nc9"));
    // A stored "0" for the first day of the week becomes 1.
    QCOMPARE(s.EERSTEDAGVDWEEK, 1);
    // A folder of blanks only is replaced by the default import folder.
    QCOMPARE(s.DATAIMPORTMAP, defaultImportFolder());
    // A trailing slash is added to the temp folder.
    QCOMPARE(s.DATATEMPMAP, QString("/var/tmp/q/"));
    QCOMPARE(s.NAMEDEFAULTZONE, Getsysteemgegevens(ctx, "NAMEDEFAULTZONE"));
    // Either the UI cannot ask, or nothing was shown.
    QVERIFY(!ctx.ui.canAsk() || fx.ui.shown.empty());
    QVERIFY(!fx.ui.busy);
}

void TestSettings::conversionFaultStopsLoading_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("dataPathRead"); // DATAPATH comes after SAVE_INTERVAL, before the others
    // SAVE_INTERVAL fails before DATAPATH is read, so DATAPATH keeps its earlier value. The other
    // three keys fail after DATAPATH has been read.
    QTest::newRow("SAVE_INTERVAL") << "SAVE_INTERVAL" << "abc" << false;
    QTest::newRow("COM-MODEM") << "COM-MODEM" << "COM1" << true;
    // An empty COUNTREPEAT counts as a conversion fault, unlike the empty values that got defaults
    // in the test above.
    QTest::newRow("COUNTREPEAT empty") << "COUNTREPEAT" << "" << true;
    QTest::newRow("SENSORCOUNT") << "SENSORCOUNT" << "many" << true;
}

void TestSettings::conversionFaultStopsLoading()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(bool, dataPathRead);
    test::Fixture fx;
    test::TestDatabase tdb(fx, Engine::SQLite);
    QVERIFY2(tdb.ok(), qPrintable(tdb.message()));
    AppContext& ctx = *fx.ctx;
    // The first load gives the baseline that the failing load is compared against.
    QVERIFY(Init_Instellingen(ctx));
    const Settings before = ctx.settings;
    ctx.locations.count = 7; // what an earlier load left

    // SMTPSERVER is changed too but keeps its old value in every row, so it is read after each
    // faulty key.
    Setsysteemgegevens(ctx, "/changed/", "DATAPATH");
    Setsysteemgegevens(ctx, "SMTP.CHANGED", "SMTPSERVER");
    Setsysteemgegevens(ctx, value, key);
    QVERIFY(!Init_Instellingen(ctx));
    // Values before the faulty one are the new ones, later ones and the location table keep theirs.
    QCOMPARE(ctx.settings.DATAPATH, dataPathRead ? QString("/changed/") : before.DATAPATH);
    QCOMPARE(ctx.settings.SMTPSERVER, before.SMTPSERVER);
    QCOMPARE(ctx.locations.count, 7);
    QVERIFY(!fx.ui.busy);
    // Exactly one message is shown, and it names the faulty key.
    QCOMPARE(fx.ui.shown.size(), std::size_t(1));
    QVERIFY(fx.ui.shown[0].text.contains(key));
    // The fault is also recorded in Error_Meldingen under this module name.
    QCOMPARE(Sql(ctx).scalar("Select Module1 from Error_Meldingen")->toString(), QString("Module Functions"));
}

void TestSettings::rightsOfCurrentProfile()
{
    test::Fixture fx;
    test::TestDatabase tdb(fx, Engine::SQLite);
    QVERIFY2(tdb.ok(), qPrintable(tdb.message()));
    AppContext& ctx = *fx.ctx;
    // Profile '2' owns rows 1, 2, 3 and 5, and row 4 belongs to profile '1'. Three rights are
    // expected for '2', so one of its four rows is left out. The second right is location 11,
    // whose NULL write reads as no write.
    exec(ctx, "Insert into LokatieProfiel (ID, Profiel_Groep_ID, Lokatie_ID, sRead, sWrite) Values "
              "(1,'2',10,'Y','Y'),(2,'2',11,'Y',NULL),(3,'2',NULL,'Y','Y'),(4,'1',12,'Y','Y'),(5,'2',13,'N','Y')");
    // The profile is set before loading because the rights are read during Init_Instellingen.
    ctx.CurrentProfile = "2";
    QVERIFY(Init_Instellingen(ctx));
    QCOMPARE(int(ctx.rights.size()), 3);
    QCOMPARE(ctx.rights[1].locationId, 11LL);
    QVERIFY(ctx.rights[1].read);
    QVERIFY(!ctx.rights[1].write);
}

void TestSettings::wholeNumbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("value");
    QTest::newRow("plain") << "3" << true << 3;
    // Surrounding blanks are accepted, and .5 rounds to the even neighbour: 2.5 gives 2, 3.5 gives
    // 4. Empty text, letters and 40000 are refused.
    QTest::newRow("blanks") << " 4 " << true << 4;
    QTest::newRow("half to even down") << "2.5" << true << 2;
    QTest::newRow("half to even up") << "3.5" << true << 4;
    QTest::newRow("empty") << "" << false << 0;
    QTest::newRow("letters") << "x1" << false << 0;
    QTest::newRow("too large") << "40000" << false << 0;
}

void TestSettings::wholeNumbers()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(int, value);
    int n = 0;
    QCOMPARE(toWholeNumber(text, &n), ok);
    // The number is only compared when conversion succeeds.
    if (ok)
        QCOMPARE(n, value);
}

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
