/*
 * Drives the location-import dialogs end to end against a fresh SQLite fixture, clicking through
 * them as a user would. Setup loads the UK message and field tables, adds two profile groups and
 * locations 40 and 41, and sets the LOKATIE counter to 100, so the first new location gets ID 100.
 * whenModal polls for the active modal dialog and runs a step on it. Each test arms it before the
 * call that opens a dialog, because that call blocks until the dialog closes. dayFile builds the
 * input files, and child finds widgets by object name.
 */
#include "app/LanguageTables.h"
#include "app/Settings.h"
#include "app/SystemSettings.h"
#include "importer/Importer.h"
#include "importer/screens/FrmImportLokatie.h"
#include "importer/screens/FrmSubImportLokatie.h"
#include "store/Lookups.h"
#include "store/Sql.h"
#include "tests/support/TestSupport.h"
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QtTest>
#include <functional>

using namespace zod;

namespace {

using test::exec;
using test::value;

// Builds a minimal day file in Latin-1. The header holds the code, the Trend Monitor Data marker,
// the date 24/03/15 (read as yy/mm/dd, so 15 March 2024, matching the DF240315 names used below),
// the location name and the place. It is followed by one sensor set with channels A and B, its Van
// and Naar rows, and two quarter-hour records.
QByteArray dayFile(const QString& code, const QString& name, const QString& place)
{
    return QString("\"%1\",\"Trend\",\"Monitor \",\"Data\",\"24/03/15\",\" \",\"%2\",\"%3\",,,,,,,,\r\n\r\n"
                   "\"Sensor\",\"A\",\"B\"\r\n\r\n\"Van\",\"x\",\"y\"\r\n\"Naar\",\"y\",\"x\"\r\n\r\n"
                   "\"10:00\",1,2\r\n\"10:15\",3,4\r\n")
        .arg(code, name, place)
        .toLatin1();
}

// Runs the given steps on whatever modal dialog comes up, as a user would.
void whenModal(std::function<bool(QWidget*)> step)
{
    // The timer is on the heap and is stopped and deleted only once a step returns true. A step
    // that returns false, for example on meeting another kind of dialog, leaves it polling every
    // 10 ms.
    auto* poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, step] {
        // Nothing happens while no modal widget is active, so the watcher can be armed before the
        // blocking call that opens the dialog.
        if (QWidget* w = QApplication::activeModalWidget()) {
            if (step(w)) {
                poll->stop();
                poll->deleteLater();
            }
        }
    });
    poll->start();
}

// Finds a descendant of the given type by object name; the result is null when there is none.
template <typename T> T* child(QWidget* w, const char* name)
{
    return w->findChild<T*>(QLatin1String(name));
}

struct Setup {
    // The language setting and the copied MSGUK and FIELDSUK tables are in place before
    // GetMSGtable and GetFieldTable load them. Location 40 ('007', known in files as Shop in Town)
    // and 41 ('008', Mall in City, no minimum) are what the chooser lists. Profile 7 becomes the
    // current profile, which the rights checks rely on.
    Setup()
        : db(fx, Engine::SQLite)
    {
        AppContext& c = *fx.ctx;
        Setsysteemgegevens(c, "UK", "LANGUAGE");
        c.languageCode = "UK";
        QDir().mkpath(fx.path("Language"));
        for (const char* f : {"MSGUK.flc", "FIELDSUK.flc"})
            QFile::copy(test::sourceDir() + "/resources/Language/" + f, fx.path(QString("Language/") + f));
        GetMSGtable(c);
        GetFieldTable(c);
        Init_Instellingen(c);
        c.CurrentProfile = "7";
        exec(c, "Insert into Profielgroep (Profiel_Groep_ID, Groepnaam) Values ('7', 'Shop staff'), ('8', 'Guests')");
        exec(c, "Insert into LOKATIE (ID, Code, Naam, Lokatie, Lokatie_In_File, Plaats_In_File, AantalSensorSets, MinGrens, "
                "SubPath, Geblokkeerd) Values (40, '007', 'Client', 'Shop', 'Shop', 'Town', '2', '10', 'shop', '0'), "
                "(41, '008', 'Other', 'Mall', 'Mall', 'City', '3', NULL, NULL, '0')");
        // The next LOKATIE number is 100, which the new-location tests expect as the new ID.
        exec(c, "Insert into Volgnummers (Naam, Volgnummer) Values ('LOKATIE', 100)");
        // Starts the import with an empty cache, after all rows exist.
        c.import.clearCache();
    }
    test::Fixture fx;
    test::TestDatabase db;
};

} // namespace

class TestImportLocation : public QObject {
    Q_OBJECT
private slots:
    void chooserSelectRemembersTheFileNames();
    void unknownCodeListsAllLocations();
    void columnsSortWithTheirOwnDirection();
    void newLocationFromTheChooser();
    void newLocationChecks();
};

void TestImportLocation::chooserSelectRemembersTheFileNames()
{
    Setup s;
    AppContext& ctx = *s.fx.ctx;
    WidgetLocationChooser chooser;
    Importer importer(ctx, &chooser);
    QStringList listed;
    QString shownPlace, caption;
    // The file says Village while location 40 knows Town, so the importer asks. The step records
    // the listed IDs (column 4), the prefilled place and the caption, then picks the first row.
    whenModal([&](QWidget* w) {
        auto* dlg = qobject_cast<FrmImportLokatie*>(w);
        if (!dlg)
            return false;
        auto* list = child<QTreeWidget>(dlg, "LsvLokatie");
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            listed << list->topLevelItem(i)->text(4);
        shownPlace = child<QLineEdit>(dlg, "txtPlaats")->text();
        caption = dlg->windowTitle();
        list->setCurrentItem(list->topLevelItem(0));
        QTest::mouseClick(child<QPushButton>(dlg, "CmdSelect"), Qt::LeftButton);
        return true;
    });
    // Same code and name, another place: the user is asked.
    QCOMPARE(importer.ImportFile(s.fx.path("DF240315.007") , false, false), -1); // no file yet: nothing asked
    s.fx.writeFile("DF240315.007", dayFile("7", "Shop", "Village"));
    QCOMPARE(importer.ImportFile(s.fx.path("DF240315.007"), false, false), 1);
    // Only the location whose code and name match the file is offered; 41 is not.
    QCOMPARE(listed, QStringList{"40"});
    QCOMPARE(shownPlace, QString("Village"));
    QCOMPARE(caption, QString("List of aviable locations"));
    // Selecting stores the file's place on the location, which is why the next file of this logger
    // matches without asking.
    QCOMPARE(value(ctx, "Select Plaats_In_File from LOKATIE Where ID = 40").toString(), QString("Village"));
    QCOMPARE(ctx.import.location.id, 40LL);
    // The next file of this logger needs no dialog, also after the run's cache is gone.
    ctx.import.clearCache();
    // The watcher stopped after the first dialog, so a second dialog here would block the run
    // instead of being answered; a result of 1 shows that none appeared.
    s.fx.writeFile("DF240316.007", dayFile("7", "Shop", "Village").replace("24/03/15", "24/03/16"));
    QCOMPARE(importer.ImportFile(s.fx.path("DF240316.007"), false, false), 1);
}

void TestImportLocation::unknownCodeListsAllLocations()
{
    Setup s;
    AppContext& ctx = *s.fx.ctx;
    WidgetLocationChooser chooser;
    QStringList minimums;
    // Code 099 matches no location, so every location is listed. Column 5 shows the minimum, and
    // location 41's NULL MinGrens appears there as 50.
    whenModal([&](QWidget* w) {
        auto* dlg = qobject_cast<FrmImportLokatie*>(w);
        if (!dlg)
            return false;
        auto* list = child<QTreeWidget>(dlg, "LsvLokatie");
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            minimums << list->topLevelItem(i)->text(5);
        QTest::mouseClick(child<QPushButton>(dlg, "CmdCancel"), Qt::LeftButton);
        return true;
    });
    ctx.import.currentCode = "099";
    // Cancelling the chooser gives -1.
    QCOMPARE(SetLokatie(ctx, "Nowhere", "Nothing", &chooser), -1LL);
    // Sorted so that only the values are compared, not the row order.
    minimums.sort();
    QCOMPARE(minimums, QStringList({"10", "50"}));
    // Unattended: no dialog at all.
    ctx.runMode.AutoImport = true;
    // The watcher is already stopped, so a dialog here would hang; -1 comes back without one.
    QCOMPARE(SetLokatie(ctx, "Nowhere", "Nothing", &chooser), -1LL);
}

void TestImportLocation::columnsSortWithTheirOwnDirection()
{
    Setup s;
    // Three rows with IDs 3, 1, 2 and codes C1, C3, C2, so ordering by ID and by code gives
    // opposite orders.
    ChooserRequest r{"1", "a", "b", {}};
    for (int i : {3, 1, 2}) {
        ChooserRow row;
        row.id = i;
        row.code = QString("C%1").arg(4 - i);
        r.rows.push_back(row);
    }
    FrmImportLokatie dlg(*s.fx.ctx, r);
    auto* list = child<QTreeWidget>(&dlg, "LsvLokatie");
    auto ids = [list] {
        QStringList out;
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            out << list->topLevelItem(i)->text(4);
        return out.join(',');
    };
    QHeaderView* header = list->header();
    // Each column keeps its own direction. The first click on column 4 sorts IDs ascending (1,2,3)
    // and the second descending (3,2,1). Column 0 starts ascending, giving codes C1,C2,C3 as IDs
    // 3,2,1, then descends to 1,2,3. Back on column 4, its last direction, descending, flips to
    // ascending.
    emit header->sectionClicked(4);
    QCOMPARE(ids(), QString("1,2,3"));
    emit header->sectionClicked(4);
    QCOMPARE(ids(), QString("3,2,1"));
    emit header->sectionClicked(0); // a column of its own starts ascending
    QCOMPARE(ids(), QString("3,2,1"));
    emit header->sectionClicked(0);
    QCOMPARE(ids(), QString("1,2,3"));
    emit header->sectionClicked(4);
    QCOMPARE(ids(), QString("1,2,3"));
}

void TestImportLocation::newLocationFromTheChooser()
{
    Setup s;
    AppContext& ctx = *s.fx.ctx;
    WidgetLocationChooser chooser;
    Importer importer(ctx, &chooser);
    QStringList prefilled;
    // A timer never fires inside its own slot, so the second dialog gets a watcher of its own.
    std::function<bool(QWidget*)> fillForm = [&](QWidget* w) {
        // Reads what the form was prefilled with, picks the second sensor-set choice, sets minimum
        // 20 and subpath kiosk, then saves.
        auto* form = qobject_cast<FrmSubImportLokatie*>(w);
        if (!form)
            return false;
        prefilled = QStringList{child<QLineEdit>(form, "txtNaam")->text(), child<QLineEdit>(form, "txtLokatie")->text(),
                                child<QLineEdit>(form, "txtCode")->text()};
        child<QComboBox>(form, "CboAantalSens")->setCurrentIndex(1);
        child<QLineEdit>(form, "txtMinGrens")->setText("20");
        child<QLineEdit>(form, "txtSubPath")->setText("kiosk");
        QTest::mouseClick(child<QPushButton>(form, "CmdOpslaan"), Qt::LeftButton);
        return true;
    };
    whenModal([&](QWidget* w) {
        auto* dlg = qobject_cast<FrmImportLokatie*>(w);
        if (!dlg)
            return false;
        // The click is deferred to a zero-delay single shot, so this step can return true and stop
        // its timer before the form's modal loop starts.
        whenModal(fillForm);
        QTimer::singleShot(0, dlg, [dlg] { QTest::mouseClick(child<QPushButton>(dlg, "CmdNieuw"), Qt::LeftButton); });
        return true;
    });
    s.fx.writeFile("DF240315.055", dayFile("55", "Kiosk", "Harbour"));
    // Code 55 with name Kiosk matches no location, so the chooser opens and Nieuw creates one.
    QCOMPARE(importer.ImportFile(s.fx.path("DF240315.055"), false, false), 1);
    // The form starts with the file's name, its place and the code padded to three digits.
    QCOMPARE(prefilled, QStringList({"Kiosk", "Harbour", "055"}));
    const long long id = ctx.import.location.id;
    // ID 100 comes from the Volgnummers counter set in Setup; combo index 1 gave two sensor sets.
    QCOMPARE(id, 100LL);
    QCOMPARE(ctx.import.location.sensorSets, 2);
    QCOMPARE(ctx.import.location.subPath, QString("kiosk"));
    QCOMPARE(value(ctx, "Select Lokatie_In_File from LOKATIE Where ID = 100").toString(), QString("Kiosk"));
    QCOMPARE(value(ctx, "Select Plaats_In_File from LOKATIE Where ID = 100").toString(), QString("Harbour"));
    QCOMPARE(value(ctx, "Select Verbinding from LOKATIE Where ID = 100").toString(), QString("1"));
    // A new location also gets 64 sensor-name rows, one default zone and four rights rows. Group
    // 7, the current profile, may write, while group 8 may only read.
    QCOMPARE(value(ctx, "Select count(*) from SENSORNAAM Where Lokatie_ID = 100").toInt(), 64);
    QCOMPARE(value(ctx, "Select count(*) from ZONES Where Lokatie_ID = 100").toInt(), 1);
    QCOMPARE(value(ctx, "Select count(*) from LOKATIEPROFIEL Where Lokatie_ID = 100").toInt(), 4);
    QCOMPARE(value(ctx, "Select sWrite from LOKATIEPROFIEL Where Lokatie_ID = 100 and Profiel_Groep_ID = '7'").toString(), QString("Y"));
    QCOMPARE(value(ctx, "Select sWrite from LOKATIEPROFIEL Where Lokatie_ID = 100 and Profiel_Groep_ID = '8'").toString(), QString("N"));
    QCOMPARE(value(ctx, "Select sRead from LOKATIEPROFIEL Where Lokatie_ID = 100 and Profiel_Groep_ID = '8'").toString(), QString("Y"));
    // The location table follows the new location.
    QVERIFY(GetrowByID(ctx, 100) > 0);
}

void TestImportLocation::newLocationChecks()
{
    Setup s;
    AppContext& ctx = *s.fx.ctx;
    // Each save reports only the first failing check. The steps fix one problem at a time and
    // expect the next message, so their order follows the order of the checks.
    FrmSubImportLokatie form(ctx);
    auto text = [&](const char* n) { return child<QLineEdit>(&form, n); };
    // Clears the recorded messages, clicks save and returns the text of the last message shown, or
    // an empty string when the save passed.
    auto save = [&] {
        s.fx.ui.shown.clear();
        QTest::mouseClick(child<QPushButton>(&form, "CmdOpslaan"), Qt::LeftButton);
        return s.fx.ui.shown.empty() ? QString() : s.fx.ui.shown.back().text;
    };
    form.show();
    // A modem connection with no phone number fails first with message 40; once a number is set,
    // the next failure is message 41.
    child<QRadioButton>(&form, "OptModem")->click();
    QCOMPARE(save(), MsgText(ctx, 40));
    text("txtTel1")->setText("0201234567");
    QCOMPARE(save(), MsgText(ctx, 41));
    // Typing into the code field drops the dash and blanks, so A-1 b2 becomes A1b2.
    QTest::keyClicks(text("txtCode"), "A-1 b2");
    QCOMPARE(text("txtCode")->text(), QString("A1b2"));
    QCOMPARE(save(), MsgText(ctx, 47));
    // Index 0 of the sensor-set combo gives message 48; after a minimum is set and the name
    // cleared, the failure is 43.
    child<QComboBox>(&form, "CboAantalSens")->setCurrentIndex(0);
    QCOMPARE(save(), MsgText(ctx, 48));
    text("txtMinGrens")->setText("5");
    text("txtNaam")->clear();
    QCOMPARE(save(), MsgText(ctx, 43));
    text("txtNaam")->setText("Kiosk");
    // 1234ab is typed, focus moves away and editingFinished fires, as on leaving the field; the
    // postcode is then shown and stored as 1234 AB.
    QTest::keyClicks(text("txtPostcode"), "1234ab");
    text("txtPostcode")->setFocus();
    text("txtNaam")->setFocus();
    emit text("txtPostcode")->editingFinished();
    QCOMPARE(text("txtPostcode")->text(), QString("1234 AB"));
    QCOMPARE(save(), QString());
    QCOMPARE(value(ctx, "Select Postcode from LOKATIE Where Code = 'A1b2'").toString(), QString("1234 AB"));
    // Saving again keeps one default zone and one right per group.
    QCOMPARE(save(), QString());
    QCOMPARE(value(ctx, "Select count(*) from ZONES Where Lokatie_ID = 100").toInt(), 1);
    QCOMPARE(value(ctx, "Select count(*) from LOKATIEPROFIEL Where Lokatie_ID = 100").toInt(), 4);
    // Three rows means the second save updated the location made by the first instead of adding
    // one.
    QCOMPARE(value(ctx, "Select count(*) from LOKATIE").toInt(), 3);
}

QTEST_MAIN(TestImportLocation)
#include "tst_importlocation.moc"
