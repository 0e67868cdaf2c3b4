/*
 * Tests Main, the start-up sequence, with test::ScriptedScreens standing in for the splash and the
 * settings dialog and counting their use. Main reads the ini and connects; on failure it shows a
 * not-found box and the dialog, where Closed retries with the edited settings and Saved ends the
 * run. Only after connecting does it read the command line, so /A or /I cannot skip the dialog.
 * Each test checks the exit code, the dialog count, the recorded boxes and the context.
 */
#include "app/StartUp.h"
#include "tests/support/TestSupport.h"
#include <QDir>
#include <QSqlQuery>
#include <QtTest>

using namespace zod;
using Outcome = StartUpScreens::DialogOutcome;

namespace {

// A database file with the LANGUAGE setting, and an ini pointing at it.
void prepareGoodFolder(test::Fixture& fx, const QString& language = "UK")
{
    const QString file = fx.path("good.db");
    {
        // The prep connection is closed and removed before Main opens the same file.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "prep");
        db.setDatabaseName(file);
        QVERIFY(db.open());
        QSqlQuery q(db);
        QVERIFY(q.exec("CREATE TABLE Systeemgegevens (ID INTEGER, Type_Gegeven VARCHAR(50), Instelling VARCHAR(255))"));
        QVERIFY(q.exec(QString("INSERT INTO Systeemgegevens VALUES (1, 'LANGUAGE', '%1')").arg(language)));
        db.close();
    }
    QSqlDatabase::removeDatabase("prep");
    fx.writeFile("ZODerira.ini", "[QVZ-TOTAL CONFIGURATION]\r\nTYPEDATABASE=1\r\nDATABASELOCATION=" + file.toUtf8() + "\r\n");
}

// Copies the shipped .flc files, without which the language loading shows boxes, as
// missingLanguageFilesShowBothBoxesAndGoOn shows.
void copyLanguageFiles(test::Fixture& fx)
{
    QDir().mkpath(fx.path("Language"));
    const QDir src(test::sourceDir() + "/resources/Language");
    for (const QString& f : src.entryList({"*.flc"}, QDir::Files))
        QFile::copy(src.filePath(f), fx.path("Language/" + f));
}

} // namespace

class TestStartUp : public QObject {
    Q_OBJECT
private slots:
    void goodDatabaseRunsToLogin();
    void splashWaitsTwoSecondsAfterCommandLine();
    void failedConnectionShowsBoxThenDialog();
    void dialogClosedRetriesWithNewSettings();
    void dialogSavedEndsProgram();
    void autoCallWithUnreachableDatabaseStillAsks();
    void noDisplayEndsInsteadOfWaiting();
    void missingLanguageFilesShowBothBoxesAndGoOn();
    void unknownTypeShowsOnlyTheDialog();
};

void TestStartUp::goodDatabaseRunsToLogin()
{
    test::Fixture fx;
    prepareGoodFolder(fx);
    copyLanguageFiles(fx);
    test::ScriptedScreens screens;
    // "/s" turns on ServiceMode, and "/f:df*.ptm" becomes the mask "DF*.PTM".
    const StartResult r = Main(*fx.ctx, "/s /f:df*.ptm", screens);
    QCOMPARE(r.exitCode, int(ExitDone));
    QCOMPARE(screens.dialogs, 0);
    QCOMPARE(screens.splashShown, 1);
    QVERIFY(screens.splashHidden >= 1);
    QVERIFY(fx.ctx->connected());
    // The display name is the file name without folder or extension.
    QCOMPARE(fx.ctx->DatabaseDisplayName, QString("good"));
    QVERIFY(fx.ctx->runMode.ServiceMode);
    QCOMPARE(fx.ctx->runMode.RemoteFileMask, QString("DF*.PTM"));
    QCOMPARE(fx.ctx->CurrentProfile, QString("0"));
    QCOMPARE(fx.ctx->languageCode, QString("UK"));
    QVERIFY(!fx.ctx->language.messages.isEmpty());
    QVERIFY(fx.ctx->language.fieldCount() > 0);
    QVERIFY2(fx.ui.shown.empty(), qPrintable(fx.ui.texts().join('|')));
    // The busy state set during start-up must be cleared again at the end.
    QVERIFY(!fx.ui.busy);
}

void TestStartUp::splashWaitsTwoSecondsAfterCommandLine()
{
    test::Fixture fx;
    prepareGoodFolder(fx);
    copyLanguageFiles(fx);
    test::ScriptedScreens screens;
    Main(*fx.ctx, "", screens);
    // The fixture clock records the two-second splash wait as 2000 ms without real sleeping.
    QCOMPARE(fx.clock.slept, qint64(2000));
}

void TestStartUp::failedConnectionShowsBoxThenDialog()
{
    test::Fixture fx;
    fx.writeFile("ZODerira.ini", "[QVZ-TOTAL CONFIGURATION]\r\nTYPEDATABASE=1\r\nDATABASELOCATION=/nowhere/q.db\r\n");
    test::ScriptedScreens screens;
    const StartResult r = Main(*fx.ctx, "", screens);
    // With the scripted dialog's default outcome, the run stops with ExitStopped after one dialog.
    QCOMPARE(r.exitCode, int(ExitStopped));
    QCOMPARE(screens.dialogs, 1);
    // The driver's text first (interactive), then the not-found box with the error icon.
    QCOMPARE(fx.ui.shown.size(), std::size_t(2));
    QCOMPARE(fx.ui.shown[1].text, QString("Database [/nowhere/q.db] not found!"));
    QCOMPARE(fx.ui.shown[1].icon, UiService::Icon::Error);
    QVERIFY(!fx.ui.busy);
}

void TestStartUp::dialogClosedRetriesWithNewSettings()
{
    test::Fixture fx;
    prepareGoodFolder(fx, "NL");
    copyLanguageFiles(fx);
    const QString good = fx.path("good.db");
    fx.writeFile("ZODerira.ini", "[QVZ-TOTAL CONFIGURATION]\r\nTYPEDATABASE=1\r\nDATABASELOCATION=/nowhere/q.db\r\n");
    test::ScriptedScreens screens;
    // The dialog points the settings at the good database and returns Closed, so Main connects
    // again and reads NL from it.
    screens.dialog = [&](AppContext& ctx) {
        ctx.config.DATABASELOCATION = good;
        return Outcome::Closed;
    };
    const StartResult r = Main(*fx.ctx, "", screens);
    QCOMPARE(r.exitCode, int(ExitDone));
    QCOMPARE(screens.dialogs, 1);
    QVERIFY(fx.ctx->connected());
    QCOMPARE(fx.ctx->languageCode, QString("NL"));
}

void TestStartUp::dialogSavedEndsProgram()
{
    test::Fixture fx;
    test::ScriptedScreens screens;
    screens.dialog = [](AppContext&) { return Outcome::Saved; };
    const StartResult r = Main(*fx.ctx, "", screens);
    QCOMPARE(r.exitCode, int(ExitDone));
    // Saved ends the run with ExitDone on the Ended road, without any connection.
    QCOMPARE(r.road, StartResult::Road::Ended);
    QCOMPARE(screens.dialogs, 1);
    QVERIFY(!fx.ctx->connected());
}

void TestStartUp::autoCallWithUnreachableDatabaseStillAsks()
{
    test::Fixture fx;
    fx.writeFile("ZODerira.ini", "[QVZ-TOTAL CONFIGURATION]\r\nTYPEDATABASE=4\r\nPGSERVERNAME=127.0.0.1:1\r\nPGDATABASE=x\r\n");
    test::ScriptedScreens screens;
    // The command line is read only after connecting, so /A cannot silence these.
    Main(*fx.ctx, "/A", screens);
    QCOMPARE(screens.dialogs, 1);
    // The PostgreSQL not-found text names the server and the database.
    QVERIFY(fx.ui.texts().contains("PostgreSQLdatabase [127.0.0.1:1: x] not found!"));
}

void TestStartUp::noDisplayEndsInsteadOfWaiting()
{
    test::Fixture fx;
    // With no one to ask, Main shows the box and returns ExitNoDatabase instead of opening the
    // dialog.
    fx.ui.askable = false;
    fx.writeFile("ZODerira.ini", "[QVZ-TOTAL CONFIGURATION]\r\nTYPEDATABASE=1\r\nDATABASELOCATION=/nowhere/q.db\r\n");
    test::ScriptedScreens screens;
    const StartResult r = Main(*fx.ctx, "/I", screens);
    QCOMPARE(r.exitCode, int(ExitNoDatabase));
    QCOMPARE(screens.dialogs, 0);
    QVERIFY(fx.ui.texts().contains("Database [/nowhere/q.db] not found!"));
}

void TestStartUp::missingLanguageFilesShowBothBoxesAndGoOn()
{
    test::Fixture fx;
    prepareGoodFolder(fx, "ES");
    test::ScriptedScreens screens;
    fx.ctx->runMode.AutoImport = true;
    // Without language files, both boxes appear even though the run is unattended, and start-up
    // still ends with ExitDone.
    const StartResult r = Main(*fx.ctx, "/I", screens);
    QCOMPARE(r.exitCode, int(ExitDone));
    const QStringList texts = fx.ui.texts();
    QVERIFY(texts.contains(" No msgtable found for language ES"));
    QVERIFY(texts.contains(" No Fieldtable found for language ES"));
    QVERIFY(fx.ctx->language.messages.isEmpty());
}

void TestStartUp::unknownTypeShowsOnlyTheDialog()
{
    test::Fixture fx;
    // Type 7 has no not-found text and fails to connect without a box, so the dialog is all that
    // is shown.
    fx.writeFile("ZODerira.ini", "[QVZ-TOTAL CONFIGURATION]\r\nTYPEDATABASE=7\r\n");
    test::ScriptedScreens screens;
    Main(*fx.ctx, "", screens);
    QCOMPARE(screens.dialogs, 1);
    QVERIFY(fx.ui.shown.empty());
}

QTEST_GUILESS_MAIN(TestStartUp)
#include "tst_startup.moc"
