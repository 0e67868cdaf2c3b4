/*
 * Drives FrmDatabase, the database choice dialog, through its widgets by object name. Each case
 * writes a ZODerira.ini into a fixture, reads it with ReadConfigFile, builds the dialog and clicks
 * tabs and buttons as a user would. Checks cover which engine is preselected, captions per
 * language, which OK clicks are refused, and what is written back to the INI and its .bak copy. A
 * last case checks that the startup loop in Main stops when the dialog is left with Terug.
 */
#include "app/ConfigFile.h"
#include "app/screens/FrmDatabase.h"
#include "app/screens/WidgetStartUpScreens.h"
#include "tests/support/TestSupport.h"
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

using namespace zod;

namespace {
template <typename T> T* child(QWidget* w, const char* name)
{
    // A missing control ends the whole test run through qFatal rather than failing one case.
    T* c = w->findChild<T*>(QLatin1String(name));
    if (!c)
        qFatal("no control %s", name);
    return c;
}
void click(QWidget* w, const char* name) { QTest::mouseClick(child<QPushButton>(w, name), Qt::LeftButton); }
void clickTab(QWidget* w, int index)
{
    QTabBar* bar = child<QTabWidget>(w, "SSTab1")->tabBar();
    // Clicks the centre of the tab's rectangle, so the tab changes through the tab bar as with a
    // mouse.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
}
// Type 1 with a file location; several cases compare the INI with this text byte for byte
// afterwards.
const QByteArray kIni = "[QVZ-TOTAL CONFIGURATION]\r\nTYPEDATABASE=1\r\nDATABASELOCATION=/old/q.db\r\n";
} // namespace

class TestFrmDatabase : public QObject {
    Q_OBJECT
private slots:
    void opensOnCurrentEngine();
    void captionsByLanguage_data();
    void captionsByLanguage();
    void emptyPathRefused();
    void sqlServerEmptyFieldsAccepted();
    void oracleNeedsServiceAndUser();
    void unknownTypeOkWaitsForTab();
    void terugStops();
    void startupLoopDrivesTheRealDialog();
};

void TestFrmDatabase::opensOnCurrentEngine()
{
    test::Fixture fx;
    fx.writeFile("ZODerira.ini", kIni);
    ReadConfigFile(*fx.ctx);
    FrmDatabase dlg(*fx.ctx);
    QCOMPARE(child<QTabWidget>(&dlg, "SSTab1")->currentIndex(), 0);
    // The radio shows the engine but is disabled; the engine is chosen through the tabs.
    QVERIFY(child<QRadioButton>(&dlg, "OptAccess")->isChecked());
    QVERIFY(!child<QRadioButton>(&dlg, "OptAccess")->isEnabled());
    QCOMPARE(child<QLineEdit>(&dlg, "txtDatabase")->text(), QString("/old/q.db"));
    QVERIFY(child<QLineEdit>(&dlg, "txtDatabase")->isReadOnly());
    QCOMPARE(child<QLineEdit>(&dlg, "txtPassword")->echoMode(), QLineEdit::Password);
    QCOMPARE(dlg.pos(), QPoint(80, 53));
}

void TestFrmDatabase::captionsByLanguage_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("cancel");
    QTest::newRow("NL") << "NL" << "Database Selectie" << "Terug";
    QTest::newRow("DL") << "DL" << "DatenbankcVorwähler" << "Zurück";
    QTest::newRow("FR") << "FR" << "Choix De Base de données" << "Annulation";
    QTest::newRow("IT") << "IT" << "Selezione Della Base di dati" << "Annullamento";
    QTest::newRow("UK") << "UK" << "Database Selection" << "Cancel";
    // ES has no texts of its own here and shows the UK ones.
    QTest::newRow("ES") << "ES" << "Database Selection" << "Cancel";
}

void TestFrmDatabase::captionsByLanguage()
{
    QFETCH(QString, code);
    QFETCH(QString, caption);
    QFETCH(QString, cancel);
    test::Fixture fx;
    fx.ctx->languageCode = code;
    FrmDatabase dlg(*fx.ctx);
    QCOMPARE(dlg.windowTitle(), caption);
    QCOMPARE(child<QPushButton>(&dlg, "CmdTerug")->text(), cancel);
}

void TestFrmDatabase::emptyPathRefused()
{
    test::Fixture fx;
    fx.writeFile("ZODerira.ini", "[QVZ-TOTAL CONFIGURATION]\r\nTYPEDATABASE=1\r\n");
    ReadConfigFile(*fx.ctx);
    FrmDatabase dlg(*fx.ctx);
    dlg.show();
    // Without DATABASELOCATION the OK click changes nothing: the dialog stays open, nothing is
    // saved and no message is shown.
    click(&dlg, "CmdOK");
    QVERIFY(dlg.isVisible());
    QVERIFY(!dlg.saved());
    QVERIFY(fx.ui.shown.empty());
}

void TestFrmDatabase::sqlServerEmptyFieldsAccepted()
{
    test::Fixture fx;
    fx.ctx->languageCode = "NL";
    fx.writeFile("ZODerira.ini", kIni);
    ReadConfigFile(*fx.ctx);
    FrmDatabase dlg(*fx.ctx);
    dlg.show();
    // Tab 1 selects SQL Server, whose empty server name is accepted.
    clickTab(&dlg, 1);
    QVERIFY(child<QRadioButton>(&dlg, "OptSQL")->isChecked());
    child<QLineEdit>(&dlg, "txtPassword")->setText("pw;1");
    click(&dlg, "CmdOK");
    QVERIFY(dlg.saved());
    QVERIFY(!dlg.Stoppen);
    // Saving shows the restart notice, in Dutch here.
    QCOMPARE(fx.ui.texts(), QStringList{"De applicatie wordt opnieuw opgestart met de gewijzigde instelling!"});
    const QByteArray ini = fx.readFile("ZODerira.ini");
    QVERIFY(ini.contains("TYPEDATABASE=2\r\n"));
    QVERIFY(ini.contains("SQLSERVERNAME=\r\n"));
    // The typed password does not appear in the INI text.
    QVERIFY(!ini.contains("pw;1"));
    // The INI as it was before saving is kept as ZODerira.bak.
    QCOMPARE(fx.readFile("ZODerira.bak"), kIni);
}

void TestFrmDatabase::oracleNeedsServiceAndUser()
{
    test::Fixture fx;
    fx.writeFile("ZODerira.ini", kIni);
    ReadConfigFile(*fx.ctx);
    FrmDatabase dlg(*fx.ctx);
    dlg.show();
    clickTab(&dlg, 2);
    child<QLineEdit>(&dlg, "txtServices")->setText("ORCL");
    // A service name alone is refused; a user name must be filled in too.
    click(&dlg, "CmdOK");
    QVERIFY(!dlg.saved());
    child<QLineEdit>(&dlg, "txtOUID")->setText("scott");
    click(&dlg, "CmdOK");
    QVERIFY(dlg.saved());
    // The in-memory config now holds Oracle, type 3, and the user.
    QCOMPARE(fx.ctx->config.TYPEDATABASE, QString("3"));
    QCOMPARE(fx.ctx->config.ORCLUID, QString("scott"));
}

void TestFrmDatabase::unknownTypeOkWaitsForTab()
{
    test::Fixture fx;
    fx.writeFile("ZODerira.ini", "[QVZ-TOTAL CONFIGURATION]\r\nTYPEDATABASE=9\r\nDATABASELOCATION=/x.db\r\n");
    ReadConfigFile(*fx.ctx);
    FrmDatabase dlg(*fx.ctx);
    dlg.show();
    // Type 9 matches no engine, so no radio is checked and OK is refused until a tab is clicked.
    for (const char* o : {"OptAccess", "OptSQL", "OptOracle", "OptPostgres"})
        QVERIFY(!child<QRadioButton>(&dlg, o)->isChecked());
    click(&dlg, "CmdOK");
    QVERIFY(!dlg.saved());
    clickTab(&dlg, 0);
    click(&dlg, "CmdOK");
    QVERIFY(dlg.saved());
    QCOMPARE(fx.ctx->config.TYPEDATABASE, QString("1"));
}

void TestFrmDatabase::terugStops()
{
    test::Fixture fx;
    fx.writeFile("ZODerira.ini", kIni);
    ReadConfigFile(*fx.ctx);
    FrmDatabase dlg(*fx.ctx);
    dlg.show();
    click(&dlg, "CmdTerug");
    QVERIFY(dlg.Stoppen);
    QVERIFY(!dlg.isVisible());
    // Leaving with Terug writes nothing, so the INI is unchanged.
    QCOMPARE(fx.readFile("ZODerira.ini"), kIni);
}

void TestFrmDatabase::startupLoopDrivesTheRealDialog()
{
    test::Fixture fx;
    fx.writeFile("ZODerira.ini", "[QVZ-TOTAL CONFIGURATION]\r\nTYPEDATABASE=1\r\nDATABASELOCATION=/nowhere/q.db\r\n");
    WidgetStartUpScreens screens;
    bool answered = false;
    // Answer the modal dialog once it is up, as a user would.
    QTimer poll;
    // Main blocks inside the modal dialog, so the answer comes from a timer polling every 10 ms.
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* dlg = qobject_cast<FrmDatabase*>(QApplication::activeModalWidget())) {
            // Stopping first means only one click is sent.
            poll.stop();
            answered = true;
            click(dlg, "CmdTerug");
        }
    });
    poll.start();
    // With the location under /nowhere/, Main puts up FrmDatabase, as the answered check confirms.
    const StartResult r = Main(*fx.ctx, "", screens);
    QVERIFY(answered);
    // Terug in the dialog ends startup with ExitStopped.
    QCOMPARE(r.exitCode, int(ExitStopped));
}

QTEST_MAIN(TestFrmDatabase)
#include "tst_frmdatabase.moc"
