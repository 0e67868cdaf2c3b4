/*
 * Tests how screen texts from a language field file reach widgets, how the error list screen
 * groups entries by day, and the show and store rules for single controls. loadFields writes
 * Language/FIELDSUK.flc and loads it as the UK table. SetScreenObject then applies its
 * caret-separated entries to the controls of a Screen named FrmTest, and the fixture's ui records
 * any message shown.
 */
#include "app/LanguageTables.h"
#include "app/screens/FieldTransfer.h"
#include "app/screens/FrmErrorLijst.h"
#include "app/screens/ScreenTexts.h"
#include "store/Sql.h"
#include "tests/support/TestSupport.h"
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSqlQueryModel>
#include <QTableView>
#include <QTreeWidget>
#include <QtTest>

using namespace zod;

namespace {
// A small screen with a label, a button, a five-column list and a menu entry.
struct Screen : QWidget {
    Screen()
    {
        // The object names are what the field entries match against.
        setObjectName("FrmTest");
        label = new QLabel("design", this);
        label->setObjectName("lblName");
        button = new QPushButton("design", this);
        button->setObjectName("CmdOK");
        list = new QTreeWidget(this);
        list->setObjectName("LsvItems");
        list->setColumnCount(5);
        edit = new QLineEdit(this);
        edit->setObjectName("txtName");
        action = new QAction("design", this);
        action->setObjectName("mnuOpen");
    }
    QLabel* label;
    QPushButton* button;
    QTreeWidget* list;
    QLineEdit* edit;
    QAction* action;
};

void loadFields(test::Fixture& fx, const QByteArray& fields)
{
    QDir().mkpath(fx.path("Language"));
    fx.writeFile("Language/FIELDSUK.flc", fields);
    fx.ctx->languageCode = "UK";
    QVERIFY(GetFieldTable(*fx.ctx));
}
} // namespace

class TestScreenTexts : public QObject {
    Q_OBJECT
private slots:
    void appliesCaptionsAndHeaders();
    void lowerCaseScreenSetsOnlyTheCaption();
    void columnOutOfRangeEndsWithOneReport();
    void errorListNewestDayFirst();
    void fieldTransfer();
};

void TestScreenTexts::appliesCaptionsAndHeaders()
{
    test::Fixture fx;
    // Each entry reads number^screen^control^column^text; for list headers the column counts from
    // 1.
    loadFields(fx, "1^FRMTEST^Caption^0^Test screen\r\n2^FRMTEST^LBLNAME^0^Name:\r\n3^FRMTEST^CmdOK^0^first\r\n"
                   "4^FRMTEST^cmdok^0^&OK\r\n5^FRMTEST^LsvItems^3^Third\r\n6^FRMTEST^mnuOpen^0^&Open\r\n"
                   "7^FRMOTHER^lblName^0^not mine\r\n");
    Screen s;
    SetScreenObject(*fx.ctx, &s);
    QCOMPARE(s.windowTitle(), QString("Test screen"));
    // LBLNAME finds lblName, so control names match regardless of case; the FRMOTHER entry is not
    // applied.
    QCOMPARE(s.label->text(), QString("Name:"));
    QCOMPARE(s.button->text(), QString("&OK")); // later entries win
    // Column 3 of the entry lands on header index 2.
    QCOMPARE(s.list->headerItem()->text(2), QString("Third"));
    QCOMPARE(s.action->text(), QString("&Open"));
    QVERIFY(fx.ui.shown.empty());
    // No busy state is left behind.
    QVERIFY(!fx.ui.busy);
}

void TestScreenTexts::lowerCaseScreenSetsOnlyTheCaption()
{
    test::Fixture fx;
    // With the screen key in lower case only the caption entry is applied; the label keeps its
    // design text.
    loadFields(fx, "1^frmtest^CAPTION^0^Caption only\r\n2^frmtest^lblName^0^ignored\r\n");
    Screen s;
    SetScreenObject(*fx.ctx, &s);
    QCOMPARE(s.windowTitle(), QString("Caption only"));
    QCOMPARE(s.label->text(), QString("design"));
}

void TestScreenTexts::columnOutOfRangeEndsWithOneReport()
{
    test::Fixture fx;
    // Column 9 does not exist on the five-column list.
    loadFields(fx, "1^FRMTEST^LsvItems^9^Ninth\r\n2^FRMTEST^lblName^0^after\r\n");
    Screen s;
    SetScreenObject(*fx.ctx, &s);
    QCOMPARE(fx.ui.shown.size(), std::size_t(2)); // the fault, and that the log is not there
    QCOMPARE(fx.ui.shown[0].text, QString("Invalid column index"));
    // Busy is cleared even after the fault.
    QVERIFY(!fx.ui.busy);
}

void TestScreenTexts::errorListNewestDayFirst()
{
    test::Fixture fx;
    test::TestDatabase tdb(fx, Engine::SQLite);
    QVERIFY2(tdb.ok(), qPrintable(tdb.message()));
    fx.ctx->languageCode = "DL";
    // One entry, then two more two days later, give two distinct days.
    fx.ctx->errors.ReportError(1, "old", "M", "P");
    fx.clock.advance(2 * 86400 * 1000LL);
    fx.ctx->errors.ReportError(2, "new one", "M", "P");
    fx.ctx->errors.ReportError(3, "new two", "M", "P");
    FrmErrorLijst screen(*fx.ctx);
    QCOMPARE(screen.windowTitle(), QString("Störungsliste"));
    QCOMPARE(screen.findChild<QPushButton*>("CmdSluiten")->text(), QString("Schließen"));
    auto* days = screen.findChild<QComboBox*>("CboDatum");
    QCOMPARE(days->count(), 2);
    // The first day in the box is the newest, today's.
    QCOMPARE(days->itemData(0).toDate(), fx.clock.now().date());
    auto* list = screen.findChild<QTableView*>("LsvLijst");
    // Nothing is listed until a day is chosen.
    QCOMPARE(list->model()->rowCount(), 0);
    days->setCurrentIndex(0);
    auto* model = qobject_cast<QSqlQueryModel*>(list->model());
    QCOMPARE(model->rowCount(), 2);
    // Upper-cased so the check holds whatever case the database returns for the column name.
    QCOMPARE(model->headerData(0, Qt::Horizontal).toString().toUpper(), QString("DATUM"));
    days->setCurrentIndex(1);
    // The older day holds only the first entry.
    QCOMPARE(model->rowCount(), 1);
    QVERIFY(fx.ui.shown.empty());
}

void TestScreenTexts::fieldTransfer()
{
    QLineEdit box;
    // A null value shows as empty text.
    ShowField(&box, QVariant(QMetaType(QMetaType::QString)));
    QCOMPARE(box.text(), QString());
    ShowField(&box, QVariant(42));
    QCOMPARE(box.text(), QString("42"));
    box.setText("   ");
    // Whitespace-only text is stored as null, while other text keeps its spaces.
    QVERIFY(StoreControl(&box).isNull());
    box.setText(" Hal ");
    QCOMPARE(StoreControl(&box).toString(), QString(" Hal "));
}

QTEST_MAIN(TestScreenTexts)
#include "tst_screentexts.moc"
