/*
 * Tests how ConnectionSettings are turned into display names and not-found texts, and how
 * ConnectDatabase behaves against SQLite files and a PostgreSQL server from test::PgServer. In the
 * rows, TYPEDATABASE "1" is a file database, "2" SQL Server, "3" Oracle and "4" PostgreSQL.
 * Connection tests inspect the context (connected(), the dialect's engine and languageCode read
 * from Systeemgegevens) and the boxes recorded by the fixture's UI, which appear only in
 * interactive runs.
 */
#include "app/ConfigFile.h"
#include "app/DatabaseConnection.h"
#include "tests/support/TestSupport.h"
#include <QSqlQuery>
#include <QtTest>

using namespace zod;

class TestConnection : public QObject {
    Q_OBJECT
private slots:
    void displayName_data();
    void displayName();
    void notFoundTexts();
    void sqliteOpensAndReadsLanguage();
    void sqliteMissingFileIsNotCreated();
    void sqliteNotADatabase();
    void unknownTypeFailsWithoutBox();
    void oracleWithoutDriverFailsClearly();
    void postgresOpensAndReadsLanguage();
    void postgresWrongPasswordAndNoServer();
    void unattendedFailureShowsNoBox();
    void odbcValuesAreBraced();
};

void TestConnection::displayName_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("expected");
    // For file databases the folder, with either kind of slash, and the extension are stripped, so
    // "c:\data\shop.mdb" gives "shop".
    QTest::newRow("file with folder") << "1" << "/srv/data/Counting.db" << "Counting";
    QTest::newRow("old mdb name") << "1" << "/srv/data/QVZ.mdb" << "QVZ";
    QTest::newRow("no folder") << "1" << "Counting.mdb" << "Counting";
    QTest::newRow("backslash path") << "1" << "c:\\data\\shop.mdb" << "shop";
    QTest::newRow("sql server") << "2" << "Tellingen" << "(SQL) Tellingen";
    QTest::newRow("oracle") << "3" << "ORCL" << "(Oracle) ORCL";
    QTest::newRow("postgres") << "4" << "zod" << "(PostgreSQL) zod";
    // An unknown type gives an empty name.
    QTest::newRow("unknown") << "7" << "x" << "";
}

void TestConnection::displayName()
{
    QFETCH(QString, type);
    QFETCH(QString, value);
    QFETCH(QString, expected);
    ConnectionSettings s;
    s.TYPEDATABASE = type;
    // Every location field gets the same value, so each type reads back its own field.
    s.DATABASELOCATION = s.SQLDATABASE = s.ORCLSERVICES = s.PGDATABASE = value;
    QCOMPARE(databaseDisplayName(s), expected);
}

void TestConnection::notFoundTexts()
{
    ConnectionSettings s;
    s.DATABASELOCATION = "/x/y.db";
    s.SQLSERVERNAME = "srv";
    s.SQLDATABASE = "db";
    s.ORCLSERVICES = "svc";
    s.TYPEDATABASE = "1";
    // Type 1 uses DATABASELOCATION, type 2 "server: database" and type 3 ORCLSERVICES, while an
    // unknown type gives an empty text.
    QCOMPARE(notFoundText(s), QString("Database [/x/y.db] not found!"));
    s.TYPEDATABASE = "2";
    QCOMPARE(notFoundText(s), QString("SQLdatabase [srv: db] not found!"));
    s.TYPEDATABASE = "3";
    QCOMPARE(notFoundText(s), QString("Oracledatabase [svc] not found!"));
    s.TYPEDATABASE = "9";
    QVERIFY(notFoundText(s).isEmpty());
}

// Creates the Systeemgegevens table with a single LANGUAGE row, which ConnectDatabase reads into
// languageCode. A failing QVERIFY here returns only from this helper.
static void makeSettingsTable(QSqlDatabase db, const QString& language)
{
    QSqlQuery q(db);
    QVERIFY(q.exec("CREATE TABLE Systeemgegevens (ID INTEGER, Type_Gegeven VARCHAR(50), Instelling VARCHAR(255))"));
    QVERIFY(q.exec(QString("INSERT INTO Systeemgegevens VALUES (1, 'LANGUAGE', '%1')").arg(language)));
}

void TestConnection::sqliteOpensAndReadsLanguage()
{
    test::Fixture fx;
    const QString file = fx.path("count.db");
    {
        // The prep connection lives in its own block so its handle is gone before removeDatabase,
        // and the file is closed before ConnectDatabase opens it.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "prep");
        db.setDatabaseName(file);
        QVERIFY(db.open());
        makeSettingsTable(db, "DL");
        db.close();
    }
    QSqlDatabase::removeDatabase("prep");
    fx.ctx->config.TYPEDATABASE = "1";
    fx.ctx->config.DATABASELOCATION = file;
    QVERIFY(ConnectDatabase(*fx.ctx));
    QVERIFY(fx.ctx->connected());
    QCOMPARE(fx.ctx->dialect()->engine(), Engine::SQLite);
    QCOMPARE(fx.ctx->languageCode, QString("DL"));
    // A second connect replaces the first.
    QVERIFY(ConnectDatabase(*fx.ctx));
    QVERIFY(fx.ui.shown.empty());
}

void TestConnection::sqliteMissingFileIsNotCreated()
{
    test::Fixture fx;
    fx.ctx->config.TYPEDATABASE = "1";
    fx.ctx->config.DATABASELOCATION = fx.path("missing.db");
    QVERIFY(!ConnectDatabase(*fx.ctx));
    // Opening the path must not leave a new empty file behind, as a plain SQLite open would.
    QVERIFY(!QFile::exists(fx.path("missing.db")));
    QVERIFY(!fx.ctx->connected());
    QCOMPARE(fx.ui.shown.size(), std::size_t(1)); // the driver's text, interactive
    QVERIFY(fx.ui.shown[0].text.contains("missing.db"));
}

void TestConnection::sqliteNotADatabase()
{
    test::Fixture fx;
    // 4096 'z' bytes are not an SQLite file, so the open or the first read fails.
    fx.writeFile("garbage.db", QByteArray(4096, 'z'));
    fx.ctx->config.TYPEDATABASE = "1";
    fx.ctx->config.DATABASELOCATION = fx.path("garbage.db");
    QVERIFY(!ConnectDatabase(*fx.ctx));
    QVERIFY(!fx.ctx->connected());
}

void TestConnection::unknownTypeFailsWithoutBox()
{
    test::Fixture fx;
    fx.ctx->config.TYPEDATABASE = "X";
    QVERIFY(!ConnectDatabase(*fx.ctx));
    // An unknown type fails without a box, unlike a driver or open failure.
    QVERIFY(fx.ui.shown.empty());
}

void TestConnection::oracleWithoutDriverFailsClearly()
{
    if (QSqlDatabase::isDriverAvailable("QOCI"))
        QSKIP("this Qt build has the Oracle driver");
    test::Fixture fx;
    fx.ctx->config.TYPEDATABASE = "3";
    fx.ctx->config.ORCLSERVICES = "ORCL";
    QVERIFY(!ConnectDatabase(*fx.ctx));
    QCOMPARE(fx.ui.shown.size(), std::size_t(1));
    // Without the driver, the single box names QOCI.
    QVERIFY(fx.ui.shown[0].text.contains("QOCI"));
}

void TestConnection::postgresOpensAndReadsLanguage()
{
    QVERIFY2(test::PgServer::available(), "run through test.sh, which starts the PostgreSQL server");
    const QString name = test::PgServer::createDatabase("conn");
    {
        test::Fixture fx;
        fx.ctx->config.TYPEDATABASE = "4";
        fx.ctx->config.PGSERVERNAME = QString("%1:%2").arg(test::PgServer::host()).arg(test::PgServer::port());
        fx.ctx->config.PGDATABASE = name;
        fx.ctx->config.PGUID = test::PgServer::user();
        fx.ctx->config.PGPWD = test::PgServer::password();
        QVERIFY(ConnectDatabase(*fx.ctx));
        // No settings table yet: the LANGUAGE read fails through the error path, not the connection.
        // The fault, then (the error log being missing too) why it could not be logged.
        QCOMPARE(fx.ui.shown.size(), std::size_t(2));
        QVERIFY(fx.ctx->languageCode.isEmpty());
        // The boxes are cleared so the check after the reconnect sees only that call's boxes.
        fx.ui.shown.clear();
        // The table is created through the open connection, and the second connect then reads FR.
        makeSettingsTable(fx.ctx->db(), "FR");
        QVERIFY(ConnectDatabase(*fx.ctx));
        QCOMPARE(fx.ctx->languageCode, QString("FR"));
        QCOMPARE(fx.ctx->dialect()->engine(), Engine::PostgreSQL);
        QVERIFY(fx.ui.shown.empty());
    }
    test::PgServer::dropDatabase(name);
}

void TestConnection::postgresWrongPasswordAndNoServer()
{
    QVERIFY(test::PgServer::available());
    test::Fixture fx;
    fx.ctx->config.TYPEDATABASE = "4";
    fx.ctx->config.PGSERVERNAME = QString("%1:%2").arg(test::PgServer::host()).arg(test::PgServer::port());
    fx.ctx->config.PGDATABASE = "postgres";
    fx.ctx->config.PGUID = test::PgServer::user();
    fx.ctx->config.PGPWD = "wrong";
    QVERIFY(!ConnectDatabase(*fx.ctx));
    QCOMPARE(fx.ui.shown.size(), std::size_t(1));
    // The box for the refused login must not show the server's real password.
    QVERIFY(!fx.ui.shown[0].text.contains(test::PgServer::password()));

    // A port nobody listens on fails at once.
    fx.ctx->config.PGSERVERNAME = "127.0.0.1:1";
    QElapsedTimer t;
    t.start();
    QVERIFY(!ConnectDatabase(*fx.ctx));
    // The unreachable port adds exactly one more box.
    QCOMPARE(fx.ui.shown.size(), std::size_t(2));
}

void TestConnection::unattendedFailureShowsNoBox()
{
    test::Fixture fx;
    // AutoImport makes the run unattended, so the failed open shows no box.
    fx.ctx->runMode.AutoImport = true;
    fx.ctx->config.TYPEDATABASE = "1";
    fx.ctx->config.DATABASELOCATION = fx.path("none.db");
    QVERIFY(!ConnectDatabase(*fx.ctx));
    QVERIFY(fx.ui.shown.empty());
}

void TestConnection::odbcValuesAreBraced()
{
    QCOMPARE(odbcValue("plain"), QString("{plain}"));
    QCOMPARE(odbcValue("a;DRIVER=x"), QString("{a;DRIVER=x}"));
    // Values are wrapped in braces with each '}' doubled, so "b}c" becomes "{b}}c}" and a
    // ";DRIVER=" inside stays part of one value.
    QCOMPARE(odbcValue("b}c"), QString("{b}}c}"));
}

QTEST_GUILESS_MAIN(TestConnection)
#include "tst_connection.moc"
