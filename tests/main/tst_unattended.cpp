/*
 * Drives the built program as a separate process with no display and checks what an unattended
 * import leaves behind. Installation prepares a program folder through the test fixture. It writes
 * system settings and two locations into a test database, drops generated day files into the
 * import folder, and then closes its own connection. runProgram starts the binary with /I and
 * returns its exit code. Each test then either reopens the database to count rows, files and log
 * lines, or checks only the exit code and standard error when the run is meant to fail.
 */
#include "app/ConfigFile.h"
#include "app/DatabaseConnection.h"
#include "app/SystemSettings.h"
#include "importer/DfGenerator.h"
#include "store/Sql.h"
#include "tests/support/TestSupport.h"
#include <QDir>
#include <QProcess>
#include <QtTest>

using namespace zod;

namespace {

const QString kProgram = QStringLiteral(ZOD_BINARY_DIR "/bin/zoderira");

// Runs the program as a scheduler would: no display, the program folder from the environment.
int runProgram(const QString& home, const QStringList& args, QByteArray* err = nullptr)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // All three variables are removed so the child cannot pick up a display or a platform choice
    // from the machine running the tests.
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    env.remove("QT_QPA_PLATFORM");
    env.insert("ZODERIRA_HOME", home);
    p.setProcessEnvironment(env);
    p.start(kProgram, args);
    // A child still running after 120000 ms gives -100 and an abnormal exit gives -101, so neither
    // can be mistaken for a real exit code.
    if (!p.waitForFinished(120000))
        return -100;
    if (err)
        *err = p.readAllStandardError();
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -101;
}

struct Installation {
    // fx must stay declared before db, because db is built from fx in the initializer list and
    // members are constructed in declaration order.
    explicit Installation(Engine engine = Engine::SQLite)
        : db(fx, engine)
    {
        AppContext& c = *fx.ctx;
        QDir().mkpath(fx.path("Language"));
        for (const QString& f : QDir(test::sourceDir() + "/resources/Language").entryList({"*.flc"}))
            QFile::copy(test::sourceDir() + "/resources/Language/" + f, fx.path("Language/" + f));
        // The import folder, the delete flag and the language are written as system settings
        // before the program ever starts.
        Setsysteemgegevens(c, fx.path("Import"), "DATAIMPORTMAP");
        Setsysteemgegevens(c, "1", "QVZFILE_DELETE");
        Setsysteemgegevens(c, "UK", "LANGUAGE");
        Sql s(c);
        QSqlQuery q = s.query();
        // Locations 1 and 2 get codes "001" and "002" (the number padded to three digits) and
        // subpaths loc1 and loc2; location 3 gets no row, so its files are the ones the import
        // cannot place.
        for (int i = 1; i <= 2; ++i)
            s.exec(q, "Insert into LOKATIE (ID, Code, Naam, Lokatie, Lokatie_In_File, Plaats_In_File, AantalSensorSets, "
                      "SubPath, Geblokkeerd, AnalyseSensors) Values (?, ?, 'Demo', ?, ?, 'Demo town', '2', ?, '0', '1111')",
                   {i, QString("%1").arg(i, 3, 10, QChar('0')), QString("Demo location %1").arg(i),
                    QString("Demo location %1").arg(i), QString("loc%1").arg(i)});
        QDir().mkpath(fx.path("Import"));
        // Three locations times four days from 1 March 2026 gives 12 files, and only the 8 for
        // locations 1 and 2 can be imported.
        for (int l = 1; l <= 3; ++l) {
            for (int d = 0; d < 4; ++d) {
                DayFileSpec plan;
                plan.code = QString::number(l);
                plan.locationName = QString("Demo location %1").arg(l);
                plan.placeName = "Demo town";
                plan.sensorSets = 2;
                plan.day = QDate(2026, 3, 1).addDays(d);
                generateInto(fx.path("Import"), plan);
            }
        }
        fx.ctx->db().close(); // the program gets the database to itself
    }
    test::Fixture fx;
    test::TestDatabase db;
};

long long scalar(AppContext& ctx, const QString& sql)
{
    return test::value(ctx, sql).toLongLong();
}

} // namespace

class TestUnattended : public QObject {
    Q_OBJECT
private slots:
    void importRunsWithoutADisplay_data() { test::addEngineColumn(); }
    void importRunsWithoutADisplay();
    void missingImportFolderEndsWithAnError();
    void noDatabaseEndsInsteadOfWaiting();
};

void TestUnattended::importRunsWithoutADisplay()
{
    QFETCH(int, engine);
    Installation inst{Engine(engine)};
    QVERIFY2(inst.db.ok(), qPrintable(inst.db.message()));
    QByteArray err;
    // The summary line is read from standard error, which is why err is captured for this run.
    QCOMPARE(runProgram(inst.fx.dir.path(), {"/I"}, &err), 0);
    QVERIFY2(err.contains("8 of 12 files imported, 8 days, 2 locations"), err.constData());

    // The fixture's context is rebuilt and reconnected after the child ran, so the counts below
    // read what the child committed.
    inst.fx.restart();
    QVERIFY(ReadConfigFile(*inst.fx.ctx) && ConnectDatabase(*inst.fx.ctx));
    AppContext& ctx = *inst.fx.ctx;
    QCOMPARE(scalar(ctx, "Select count(*) from LOGHEADER"), 8LL);
    // Each imported day file is expected to give 96 rows, so eight files give 768.
    QCOMPARE(scalar(ctx, "Select count(*) from LOGREGEL"), 8 * 96LL);
    QCOMPARE(scalar(ctx, "Select count(*) from LOGREGELTOTAL"), 8LL);
    // Imported files are filed away and deleted; the unknown location's files wait.
    QCOMPARE(QDir(inst.fx.path("Import")).entryList(QDir::Files).size(), 4);
    QCOMPARE(QDir(inst.fx.path("Data/loc1")).entryList(QDir::Files).size(), 4);
    QCOMPARE(QDir(inst.fx.path("Backup")).entryList(QDir::Files).size(), 8);
    const QStringList logs = QDir(inst.fx.path("Data/SesLog")).entryList({"SL*.LOG"}, QDir::Files);
    QCOMPARE(logs.size(), 1);
    const QByteArray log = inst.fx.readFile("Data/SesLog/" + logs.first());
    QVERIFY(log.startsWith("Sessionlog RADezeruve Date: "));
    QCOMPARE(log.count("\r\n1  DF26030"), 8);
    QCOMPARE(log.count("not found on Database!"), 4);
    // A second run finds the waiting files again and leaves the database as it was.
    QCOMPARE(runProgram(inst.fx.dir.path(), {"/I"}), 0);
    QCOMPARE(scalar(ctx, "Select count(*) from LOGREGEL"), 8 * 96LL);
}

void TestUnattended::missingImportFolderEndsWithAnError()
{
    Installation inst;
    // A plain file named blocker makes any folder beneath it impossible to create, and that is how
    // the import folder is made unusable.
    inst.fx.writeFile("blocker", "x");
    inst.fx.restart();
    QVERIFY(ReadConfigFile(*inst.fx.ctx) && ConnectDatabase(*inst.fx.ctx));
    Setsysteemgegevens(*inst.fx.ctx, inst.fx.path("blocker/Import"), "DATAIMPORTMAP");
    inst.fx.ctx->db().close();
    // The test expects exit code 4 here, distinct from the 2 for a missing database below.
    QCOMPARE(runProgram(inst.fx.dir.path(), {"/I"}), 4);
}

void TestUnattended::noDatabaseEndsInsteadOfWaiting()
{
    test::Fixture fx;
    // Only the ini is written, pointing at a database that does not exist; no Installation is
    // built.
    fx.writeFile("ZODerira.ini", "[QVZ-TOTAL CONFIGURATION]\r\nTYPEDATABASE=1\r\nDATABASELOCATION=/nowhere/z.db\r\n");
    QByteArray err;
    QCOMPARE(runProgram(fx.dir.path(), {"/I"}, &err), 2);
    QVERIFY(err.contains("Database [/nowhere/z.db] not found!"));
}

QTEST_GUILESS_MAIN(TestUnattended)
#include "tst_unattended.moc"
