/*
 * Tests ImportRun, which imports a list of files from a folder and files each one away. The file
 * is copied to the location's data folder, the backup folder or a temporary folder, and is removed
 * from the import folder only when such a copy exists. RunSetup builds a program folder with a
 * SQLite database, the UK message table, the folder settings and location 40. Each test drops day
 * files into import, runs an ImportRun with AnalyseFile, and checks run.results, where the files
 * ended up and the session log. Result texts are compared with MsgText lines, so they come from
 * the copied message table.
 */
#include "analysis/AnalyseFile.h"
#include "app/LanguageTables.h"
#include "app/Settings.h"
#include "app/SystemSettings.h"
#include "importer/ImportRun.h"
#include "store/Sql.h"
#include "tests/support/TestSupport.h"
#include <QDir>
#include <QtTest>

using namespace zod;

namespace {

QByteArray dayFile(const QString& date, const QString& code = "7", const QString& name = "Shop")
{
    // Two sensors, A and B, whose counts add up to 103 and 94 over the two records.
    return QString("\"%1\",\"Trend\",\"Monitor \",\"Data\",\"%2\",\" \",\"%3\",\"Town\",,,,,,,,\r\n\r\n"
                   "\"Sensor\",\"A\",\"B\"\r\n\r\n\"Van\",\"x\",\"y\"\r\n\"Naar\",\"y\",\"x\"\r\n\r\n"
                   "\"10:00\",100,90\r\n\"10:15\",3,4\r\n")
        .arg(code, date, name)
        .toLatin1();
}

// A program folder with a database, language texts, an import folder and one location.
struct RunSetup {
    explicit RunSetup(const QString& subPath = "shop")
        : db(fx, Engine::SQLite)
    {
        AppContext& c = *fx.ctx;
        // The UK message table is copied into Language, so GetMSGtable can load it and MsgText
        // returns the texts the tests compare against.
        c.languageCode = "UK";
        QDir().mkpath(fx.path("Language"));
        QFile::copy(test::sourceDir() + "/resources/Language/MSGUK.flc", fx.path("Language/MSGUK.flc"));
        GetMSGtable(c);
        // The data, backup and import folders sit under the fixture folder, and DATATEMPMAP stays
        // empty unless a test sets it.
        Setsysteemgegevens(c, fx.path("data"), "DATAPATH");
        Setsysteemgegevens(c, fx.path("backup"), "BACKUPDATAPATH");
        Setsysteemgegevens(c, fx.path("import"), "DATAIMPORTMAP");
        Setsysteemgegevens(c, "", "DATATEMPMAP");
        Sql s(c);
        QSqlQuery q = s.query();
        // subPath is bound through textOrNull. Tests pass an empty QString for a location without
        // a sub folder, which leaves its files no place under data.
        s.exec(q, "Insert into LOKATIE (ID, Code, Naam, Lokatie, Lokatie_In_File, Plaats_In_File, AantalSensorSets, "
                  "MinGrens, SubPath, Geblokkeerd, AnalyseSensors) Values (40, '007', 'Client', 'Shop', 'Shop', 'Town', "
                  "'1', '10', ?, '0', '11')",
               {textOrNull(subPath)});
        Init_Instellingen(c);
        c.runMode.AutoImport = true;
        QDir().mkpath(fx.path("import"));
    }
    void drop(const QString& name, const QByteArray& bytes) { fx.writeFile("import/" + name, bytes); }
    bool inImport(const QString& name) const { return QFile::exists(fx.path("import/" + name)); }
    // Runs in the import folder unless another folder is given.
    ImportRun::Outcome run(ImportRun& r, const QStringList& names, const ImportRunOptions& o, const QString& folder = {})
    {
        return r.run(folder.isEmpty() ? fx.path("import") : folder, names, o);
    }
    test::Fixture fx;
    test::TestDatabase db;
};

} // namespace

class TestImportRun : public QObject {
    Q_OBJECT
private slots:
    void newFileIsImportedCheckedAndFiledAway();
    void alreadyImportedWithoutOverwrite();
    void alreadyImportedWithOverwrite();
    void listedFolderIsTheBackupFolder();
    void noSubPathStillGoesToTheTempFolder();
    void onlyCopyIsNeverDeleted();
    void unknownLocationStaysInPlace();
    void copyIntoFolderThatCannotBeMadeEndsTheRun();
    void vanishedFileIsNotLost();
};

void TestImportRun::newFileIsImportedCheckedAndFiledAway()
{
    RunSetup s;
    s.drop("DF240315.007", dayFile("24/03/15"));
    ImportRun run(*s.fx.ctx, nullptr, AnalyseFile);
    // A new file gives message 56, a copy under data/shop taken from SubPath, one in backup, and
    // the file leaves import.
    QCOMPARE(s.run(run, {"DF240315.007"}, {true, false, true}), ImportRun::Outcome::Completed);
    QCOMPARE(run.results, QStringList{"DF240315.007   " + MsgText(*s.fx.ctx, 56)});
    QVERIFY(QFile::exists(s.fx.path("data/shop/DF240315.007")));
    QVERIFY(QFile::exists(s.fx.path("backup/DF240315.007")));
    QVERIFY(!s.inImport("DF240315.007"));
    QCOMPARE(QFileInfo(run.sessionLog.lastFileName()).absolutePath(), s.fx.path("data/SesLog"));
    QFile file(run.sessionLog.lastFileName());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString log = QString::fromLatin1(file.readAll());
    // The session log goes to data/SesLog. Its analyse line for the file shows CI 103 and CO 94,
    // the sums of sensors A and B (100 + 3 and 90 + 4).
    QVERIFY2(log.contains("0  Start with analyse import DF files\r\n0   \r\n1  DF240315.007    TS: 1  TR: 2  CI: 103  CO: 94\r\n0  Import analyse ready"),
             qPrintable(log));
}

void TestImportRun::alreadyImportedWithoutOverwrite()
{
    RunSetup s;
    s.drop("DF240315.007", dayFile("24/03/15"));
    ImportRun first(*s.fx.ctx, nullptr, AnalyseFile);
    // The first run stores the day, and its copies are then removed so that the second run's
    // filing can be seen.
    s.run(first, {"DF240315.007"}, {false, false, false});
    QFile::remove(s.fx.path("data/shop/DF240315.007"));
    QFile::remove(s.fx.path("backup/DF240315.007"));
    ImportRun again(*s.fx.ctx, nullptr, AnalyseFile);
    QCOMPARE(s.run(again, {"DF240315.007"}, {true, false, true}), ImportRun::Outcome::Completed);
    // The second run, without overwrite, gives message 57: the data copy is made again, no backup
    // is made, and the file leaves import.
    QCOMPARE(again.results, QStringList{"DF240315.007   " + MsgText(*s.fx.ctx, 57)});
    QVERIFY(QFile::exists(s.fx.path("data/shop/DF240315.007")));
    QVERIFY(!QFile::exists(s.fx.path("backup/DF240315.007")));
    QVERIFY(!s.inImport("DF240315.007"));
}

void TestImportRun::alreadyImportedWithOverwrite()
{
    RunSetup s;
    s.drop("DF240315.007", dayFile("24/03/15"));
    ImportRun first(*s.fx.ctx, nullptr, AnalyseFile);
    s.run(first, {"DF240315.007"}, {false, false, false});
    QFile::remove(s.fx.path("backup/DF240315.007"));
    ImportRun again(*s.fx.ctx, nullptr, AnalyseFile);
    // With the second option true the day is overwritten, giving message 58 and a new backup,
    // while the file stays in import.
    s.run(again, {"DF240315.007"}, {false, true, false});
    QCOMPARE(again.results, QStringList{"DF240315.007   " + MsgText(*s.fx.ctx, 58)});
    QVERIFY(QFile::exists(s.fx.path("backup/DF240315.007")));
    QVERIFY(s.inImport("DF240315.007"));
}

void TestImportRun::listedFolderIsTheBackupFolder()
{
    RunSetup s;
    QDir().mkpath(s.fx.path("backup"));
    s.fx.writeFile("backup/DF240315.007", dayFile("24/03/15"));
    ImportRun run(*s.fx.ctx, nullptr, AnalyseFile);
    // When the listed folder is the backup folder itself, the file stays there and is still copied
    // to data/shop.
    QCOMPARE(s.run(run, {"DF240315.007"}, {true, false, false}, s.fx.path("backup")), ImportRun::Outcome::Completed);
    QVERIFY(QFile::exists(s.fx.path("backup/DF240315.007")));
    QVERIFY(QFile::exists(s.fx.path("data/shop/DF240315.007")));
}

void TestImportRun::noSubPathStillGoesToTheTempFolder()
{
    RunSetup s{QString()};
    // DATATEMPMAP ends with a slash. With no SubPath the file goes only to temp and leaves import.
    s.fx.ctx->settings.DATATEMPMAP = s.fx.path("temp") + "/";
    s.drop("DF240315.007", dayFile("24/03/15"));
    ImportRun run(*s.fx.ctx, nullptr, AnalyseFile);
    s.run(run, {"DF240315.007"}, {true, false, false});
    QVERIFY(!QDir(s.fx.path("data")).exists("DF240315.007"));
    QVERIFY(!QFile::exists(s.fx.path("backup/DF240315.007")));
    QVERIFY(QFile::exists(s.fx.path("temp/DF240315.007")));
    QVERIFY(!s.inImport("DF240315.007"));
}

void TestImportRun::onlyCopyIsNeverDeleted()
{
    RunSetup s{QString()};
    s.drop("DF240315.007", dayFile("24/03/15"));
    s.drop("DF240316.007", dayFile("24/02/31")); // a day that cannot be imported
    ImportRun run(*s.fx.ctx, nullptr, AnalyseFile);
    s.run(run, {"DF240315.007", "DF240316.007"}, {true, false, false});
    // No data, backup or temporary folder took a copy: the files stay where they are.
    QVERIFY(s.inImport("DF240315.007"));
    QVERIFY(s.inImport("DF240316.007"));
    // The file dated 31 February gets message 55.
    QCOMPARE(run.results.value(1), "DF240316.007   " + MsgText(*s.fx.ctx, 55));
}

void TestImportRun::unknownLocationStaysInPlace()
{
    RunSetup s;
    s.drop("DF240315.099", dayFile("24/03/15", "99", "Elsewhere"));
    s.drop("DF000000.007", dayFile("24/03/15"));
    ImportRun run(*s.fx.ctx, nullptr, AnalyseFile);
    // DF000000.007 gets message 55 and the unknown location gets its own text; neither file is
    // moved.
    s.run(run, {"DF000000.007", "DF240315.099"}, {true, false, true});
    QCOMPARE(run.results, QStringList({"DF000000.007   " + MsgText(*s.fx.ctx, 55), "DF240315.099   Location not found!"}));
    QVERIFY(s.inImport("DF240315.099"));
    QVERIFY(s.inImport("DF000000.007"));
}

void TestImportRun::copyIntoFolderThatCannotBeMadeEndsTheRun()
{
    RunSetup s;
    // A plain file named blocker makes blocker/temp impossible to create.
    s.fx.writeFile("blocker", "x");
    s.fx.ctx->settings.DATATEMPMAP = s.fx.path("blocker/temp") + "/";
    s.drop("DF240315.007", dayFile("24/03/15"));
    s.drop("DF240316.007", dayFile("24/03/16"));
    ImportRun run(*s.fx.ctx, nullptr, AnalyseFile);
    // The failed copy ends the run as Failed after one result. Both files stay in import, and an
    // error with Module1 FrmImport is logged.
    QCOMPARE(s.run(run, {"DF240315.007", "DF240316.007"}, {true, false, false}), ImportRun::Outcome::Failed);
    QCOMPARE(run.results.size(), 1);
    QVERIFY(s.inImport("DF240315.007"));
    QVERIFY(s.inImport("DF240316.007"));
    QCOMPARE(Sql(*s.fx.ctx).scalar("Select Module1 from Error_Meldingen")->toString(), QString("FrmImport"));
}

void TestImportRun::vanishedFileIsNotLost()
{
    RunSetup s;
    s.drop("DF240315.007", dayFile("24/03/15"));
    ImportRun run(*s.fx.ctx, nullptr, AnalyseFile);
    // Someone else took the file away before its turn: it cannot be read, nor copied.
    QCOMPARE(s.run(run, {"DF240399.007", "DF240315.007"}, {true, false, false}), ImportRun::Outcome::Completed);
    // The missing DF240399.007 gets message 55, and the run goes on to import the next file with
    // 56.
    QCOMPARE(run.results.value(0), "DF240399.007   " + MsgText(*s.fx.ctx, 55));
    QCOMPARE(run.results.value(1), "DF240315.007   " + MsgText(*s.fx.ctx, 56));
}

QTEST_GUILESS_MAIN(TestImportRun)
#include "tst_importrun.moc"
