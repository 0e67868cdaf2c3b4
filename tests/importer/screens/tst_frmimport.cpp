/*
 * Tests the FrmImport screen against a SQLite test database prepared by ScreenSetup. The setup
 * loads the Dutch message and field tables, points the data, backup and import folders into the
 * fixture, stores one location row, and writes two day files plus a non-day file into the import
 * folder. The cases check the file list and Dutch captions, a start with nothing selected, an
 * interactive import of one file, and an automatic run that imports every day file and closes.
 */
#include "app/LanguageTables.h"
#include "app/Settings.h"
#include "app/SystemSettings.h"
#include "importer/screens/FrmImport.h"
#include "store/Sql.h"
#include "tests/support/TestSupport.h"
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QtTest>

using namespace zod;

namespace {

// The fields "Shop" and "Town" hold the same values as Lokatie_In_File and Plaats_In_File of
// location 40, and the extension .007 of the written files equals its Code.
QByteArray dayFile(const QString& date)
{
    return QString("\"7\",\"Trend\",\"Monitor \",\"Data\",\"%1\",\" \",\"Shop\",\"Town\",,,,,,,,\r\n\r\n"
                   "\"Sensor\",\"A\",\"B\"\r\n\r\n\"Van\",\"x\",\"y\"\r\n\"Naar\",\"y\",\"x\"\r\n\r\n\"10:00\",100,90\r\n")
        .arg(date)
        .toLatin1();
}

struct ScreenSetup {
    ScreenSetup()
        : db(fx, Engine::SQLite)
    {
        AppContext& c = *fx.ctx;
        Setsysteemgegevens(c, "NL", "LANGUAGE");
        c.languageCode = "NL";
        QDir().mkpath(fx.path("Language"));
        // The Dutch tables are copied from the source tree into the fixture's Language folder
        // before GetMSGtable and GetFieldTable read them.
        for (const char* f : {"MSGNL.flc", "FIELDSNL.flc"})
            QFile::copy(test::sourceDir() + "/resources/Language/" + f, fx.path(QString("Language/") + f));
        GetMSGtable(c);
        GetFieldTable(c);
        Setsysteemgegevens(c, fx.path("data"), "DATAPATH");
        Setsysteemgegevens(c, fx.path("backup"), "BACKUPDATAPATH");
        Setsysteemgegevens(c, fx.path("import"), "DATAIMPORTMAP");
        Setsysteemgegevens(c, "1", "QVZFILE_DELETE");
        Sql s(c);
        QSqlQuery q = s.query();
        s.exec(q, "Insert into LOKATIE (ID, Code, Naam, Lokatie, Lokatie_In_File, Plaats_In_File, AantalSensorSets, "
                  "SubPath, Geblokkeerd, AnalyseSensors) Values (40, '007', 'Client', 'Shop', 'Shop', 'Town', '1', 'shop', '0', '11')");
        // Runs after all system settings and the location row are stored.
        Init_Instellingen(c);
        QDir().mkpath(fx.path("import"));
        fx.writeFile("import/DF240315.007", dayFile("24/03/15"));
        fx.writeFile("import/DF240316.007", dayFile("24/03/16"));
        fx.writeFile("import/notes.txt", "not a day file");
    }
    test::Fixture fx;
    // Declared after fx, and members are built in declaration order, so the fixture exists before
    // db(fx, ...) runs; swapping the two would hand it an unbuilt fixture.
    test::TestDatabase db;
};

template <typename T> T* child(QWidget* w, const char* name)
{
    // Returns null when no child has that object name.
    return w->findChild<T*>(QLatin1String(name));
}

} // namespace

class TestFrmImport : public QObject {
    Q_OBJECT
private slots:
    void listsDayFilesWithDutchCaptions();
    void nothingSelectedSaysSo();
    void interactiveRunListsResults();
    void automaticRunImportsEverythingAndCloses();
};

void TestFrmImport::listsDayFilesWithDutchCaptions()
{
    ScreenSetup s;
    FrmImport screen(*s.fx.ctx, false);
    screen.show();
    auto* files = child<QListWidget>(&screen, "File1");
    // notes.txt is not listed.
    QCOMPARE(files->count(), 2);
    QCOMPARE(child<QPushButton>(&screen, "CmdSelectAll")->text(), QString("Alles selecteren"));
    QCOMPARE(child<QTabWidget>(&screen, "SSTab1")->tabText(1), QString("Resultaten"));
    // The folder gets a trailing separator, though DATAIMPORTMAP was stored without one.
    QCOMPARE(screen.folder(), s.fx.path("import") + "/");
    // An emptied pattern comes back as the day-file pattern.
    child<QLineEdit>(&screen, "txtExt")->setText("");
    QTest::mouseClick(child<QPushButton>(&screen, "CmdRefresh"), Qt::LeftButton);
    QCOMPARE(child<QLineEdit>(&screen, "txtExt")->text(), QString("DF*.*"));
    QCOMPARE(files->count(), 2);
}

void TestFrmImport::nothingSelectedSaysSo()
{
    ScreenSetup s;
    FrmImport screen(*s.fx.ctx, false);
    screen.show();
    QTest::mouseClick(child<QPushButton>(&screen, "CmdStart"), Qt::LeftButton);
    // The only message is text 2, and no LOGHEADER row is written.
    QCOMPARE(s.fx.ui.texts(), QStringList{MsgText(*s.fx.ctx, 2)});
    QCOMPARE(Sql(*s.fx.ctx).scalar("Select count(*) from LOGHEADER")->toInt(), 0);
}

void TestFrmImport::interactiveRunListsResults()
{
    ScreenSetup s;
    FrmImport screen(*s.fx.ctx, false);
    screen.show();
    auto* files = child<QListWidget>(&screen, "File1");
    // Item 0 is DF240315.007, as the result row below shows.
    files->item(0)->setSelected(true);
    child<QCheckBox>(&screen, "ChkDelete")->setChecked(true);
    QTest::mouseClick(child<QPushButton>(&screen, "CmdStart"), Qt::LeftButton);
    auto* results = child<QTreeWidget>(&screen, "LsvResult");
    QCOMPARE(results->topLevelItemCount(), 1);
    // Each result row is the file name, three spaces, then the message text.
    QCOMPARE(results->topLevelItem(0)->text(0), "DF240315.007   " + MsgText(*s.fx.ctx, 56));
    QCOMPARE(s.fx.ui.texts(), QStringList{MsgText(*s.fx.ctx, 39)});
    QCOMPARE(s.fx.ui.shown.back().icon, UiService::Icon::Information);
    QCOMPARE(child<QTabWidget>(&screen, "SSTab1")->currentIndex(), 1);
    // The list follows the folder: the imported file went away.
    QCOMPARE(files->count(), 1);
    // The file is found under data/shop, matching the location's SubPath 'shop'.
    QVERIFY(QFile::exists(s.fx.path("data/shop/DF240315.007")));
}

void TestFrmImport::automaticRunImportsEverythingAndCloses()
{
    ScreenSetup s;
    s.fx.ctx->runMode.AutoImport = true;
    FrmImport screen(*s.fx.ctx, true);
    QTimer::singleShot(30000, &screen, &QDialog::reject); // never hang the suite
    screen.exec();
    QCOMPARE(screen.exitCode(), 0);
    // One LOGHEADER row for each of the two day files.
    QCOMPARE(Sql(*s.fx.ctx).scalar("Select count(*) from LOGHEADER")->toInt(), 2);
    // In an automatic run the screen shows delete and analyse checked and overwrite unchecked.
    QVERIFY(child<QCheckBox>(&screen, "ChkDelete")->isChecked());
    QVERIFY(child<QCheckBox>(&screen, "ChkAnalyse")->isChecked());
    QVERIFY(!child<QCheckBox>(&screen, "ChkOverschrijven")->isChecked());
    // Both day files leave the import folder; notes.txt stays.
    QCOMPARE(QDir(s.fx.path("import")).entryList(QDir::Files), QStringList{"notes.txt"});
    QVERIFY(s.fx.ui.shown.empty());
    // The run writes exactly one session log.
    QCOMPARE(QDir(s.fx.path("data/SesLog")).entryList({"SL*.LOG"}).size(), 1);
}

QTEST_MAIN(TestFrmImport)
#include "tst_frmimport.moc"
