/*
 * Tests the session-log reader (readSessionLogFile, sessionLogFiles) and the FrmSessionLog screen
 * built on it. The reader is fed raw bytes and checked for the header line and for the kind-coded
 * entries it keeps; the screen is built on a LogFolder fixture whose DATAPATH holds three logs and
 * one non-log file. The screen cases cover opening the newest file, captions per language, the
 * four navigation buttons, files opened by path, read errors, folder creation and its fallback,
 * and printing. Printed output goes to a PDF that PdfProbe reads back, so layout is checked by
 * page and y position.
 */
#include "comm/SessionLogFile.h"
#include "comm/screens/FrmSessionLog.h"
#include "tests/support/TestSupport.h"
#include "tests/views/PdfProbe.h"
#include "views/PageRoutines.h"
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QtTest>

using namespace zod;

namespace {
// Header, blank line, then one entry per kind 0 to 3 and a closing kind-0 line with blank text.
const QByteArray kNewest = "Sessionlog RADezeruve Date: 24-03-2011 Time: 14:30:05   V:1.0.0\r\n"
                           "\r\n"
                           "0   Start session: North\r\n"
                           "1  North  D0324.PTM copied\r\n"
                           "2  North  D0324.PTM file empty!\r\n"
                           "3  North  TS 2 TR 0\r\n"
                           "0   \r\n";

// Turns entries into "kind|text" strings so a whole list can be compared with one QStringList.
QStringList flatten(const std::vector<SessionLogEntry>& entries)
{
    QStringList out;
    for (const SessionLogEntry& e : entries)
        out << QString::number(e.kind) + '|' + e.text;
    return out;
}

// A program folder whose DATAPATH holds a session-log folder with three files.
struct LogFolder {
    // The three log names differ in case but sort in date order, so the newest,
    // SL110324143005.LOG, comes last; notes.txt does not match the log pattern.
    LogFolder(const QString& language = QStringLiteral("UK"))
    {
        fx.ctx->languageCode = language;
        fx.ctx->settings.DATAPATH = fx.path("data"); // without the trailing separator on purpose
        QDir().mkpath(fx.path("data/SesLog"));
        fx.writeFile("data/SesLog/SL110101080000.LOG", "Header oldest\r\n0  oldest line\r\n");
        fx.writeFile("data/SesLog/sl110210080000.log", "Header middle\r\n1  middle line\r\n");
        fx.writeFile("data/SesLog/SL110324143005.LOG", kNewest);
        fx.writeFile("data/SesLog/notes.txt", "not a log\r\n");
    }
    QString log(const QString& name) const { return fx.path("data/SesLog/" + name); }
    test::Fixture fx;
    // Left at its defaults and handed to every screen built on this folder.
    PrintSettings print;
};

QString headerOf(const FrmSessionLog& screen)
{
    return screen.findChild<QLineEdit*>("txtNaam")->text();
}

void click(FrmSessionLog& screen, const QString& name)
{
    // Fails the test when the button is missing or disabled, so each navigation row also proves
    // the buttons it clicks stay enabled.
    auto* button = screen.findChild<QPushButton*>(name);
    QVERIFY2(button, qPrintable(name));
    QVERIFY(button->isEnabled());
    button->click();
}
} // namespace

class TestSessionLogViewer : public QObject {
    Q_OBJECT
private slots:
    void readsKindsAndTexts_data();
    void readsKindsAndTexts();
    void pathsThatAreNotRead();
    void listsLogFilesByName();
    void opensTheNewestFile();
    void captionsFollowTheLanguage_data();
    void captionsFollowTheLanguage();
    void navigation_data();
    void navigation();
    void openedFileFindsItsPlace();
    void unreadableFileGoesToTheErrorLog();
    void emptyFolder();
    void unmakeableFolderFallsBackToHome();
    void printsEveryLineWithItsMark_data();
    void printsEveryLineWithItsMark();
    void fullPageAddsNoEmptyPage_data();
    void fullPageAddsNoEmptyPage();
};

void TestSessionLogViewer::readsKindsAndTexts_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QStringList>("entries");
    // The expected texts show the code and at most two following blanks are dropped: "0   Start"
    // keeps one leading space, "1  North" keeps none.
    QTest::newRow("four kinds, CR LF")
        << kNewest << "Sessionlog RADezeruve Date: 24-03-2011 Time: 14:30:05   V:1.0.0"
        << QStringList{"0| Start session: North", "1|North  D0324.PTM copied", "2|North  D0324.PTM file empty!",
                       "3|North  TS 2 TR 0", "0| "};
    // No line here starts with a digit code, so only "2  ok" is kept; blank and tab-only lines are
    // skipped too.
    QTest::newRow("lines without a kind left out")
        << QByteArray("H\nabc text\n--- x\n2  ok\n   \n\t\nx1 y\n") << "H" << QStringList{"2|ok"};
    // 7, 12 and -1 fall outside 0..3 and are dropped; the last line has no line break and is still
    // read.
    QTest::newRow("kinds beyond 0..3 left out")
        << QByteArray("H\n7  seven\n12 twelve\n-1 minus\n3  three") << "H" << QStringList{"3|three"};
    QTest::newRow("blank before the code") << QByteArray("H\n 1 one\n") << "H" << QStringList{"1|one"};
    QTest::newRow("code alone") << QByteArray("H\r\n2\r\n") << "H" << QStringList{"2|"};
    // The same reader must return the same text for Windows-1252 bytes as for the UTF-8 row below.
    QTest::newRow("Windows-1252") << QByteArray("Sessionlog file \xdc\r\n0  M\xfcnster Stra\xdf" "e \x80\r\n")
                                  << QString::fromUtf8("Sessionlog file Ü")
                                  << QStringList{QString::fromUtf8("0|Münster Straße €")};
    QTest::newRow("UTF-8") << QByteArray("Kopf \xc3\x9c\n0  \xc3\x9c" "bersicht \xe2\x82\xac\n")
                           << QString::fromUtf8("Kopf Ü") << QStringList{QString::fromUtf8("0|Übersicht €")};
    QTest::newRow("header only") << QByteArray("Only a header\r\n") << "Only a header" << QStringList{};
    // An empty file still counts as read: empty header, no entries, no error.
    QTest::newRow("empty file") << QByteArray() << "" << QStringList{};
}

void TestSessionLogViewer::readsKindsAndTexts()
{
    QFETCH(QByteArray, bytes);
    test::Fixture fx;
    fx.writeFile("SL110324143005.LOG", bytes);
    // Stale values prove that a successful read replaces the header, clears earlier entries and
    // empties the error text.
    QString header = "stale", error = "stale";
    std::vector<SessionLogEntry> entries{{1, "stale"}};
    QVERIFY(readSessionLogFile(fx.path("SL110324143005.LOG"), &header, &entries, &error));
    QTEST(header, "header");
    QTEST(flatten(entries), "entries");
    QVERIFY(error.isEmpty());
}

void TestSessionLogViewer::pathsThatAreNotRead()
{
    test::Fixture fx;
    fx.writeFile("SL*.LOG", kNewest); // a real file: the name alone keeps it from being read
    QString header, error;
    std::vector<SessionLogEntry> entries;
    // A wildcard name is refused without an error text, unlike a missing file below, whose error
    // names the path.
    QVERIFY(!readSessionLogFile(fx.path("SL*.LOG"), &header, &entries, &error));
    QVERIFY(header.isEmpty());
    QVERIFY(entries.empty());
    QVERIFY(error.isEmpty());

    const QString missing = fx.path("SL000000000000.LOG");
    QVERIFY(!readSessionLogFile(missing, &header, &entries, &error));
    QVERIFY2(error.contains(missing), qPrintable(error));
}

void TestSessionLogViewer::listsLogFilesByName()
{
    test::Fixture fx;
    // Only files named SL followed by the number and ending in .LOG, in any letter case, are
    // listed; "other.log", the .txt file and the X-prefixed name are not.
    for (const char* name : {"SL110324143005.LOG", "sl110325090000.log", "SL110101000000.Log", "other.log",
                             "SL110401000000.txt", "XSL110501000000.LOG"})
        fx.writeFile(name, "H\r\n");
    // A folder with a log name is skipped.
    QDir().mkpath(fx.path("SL119999999999.LOG")); // a folder is no file
    // Paths come back in ascending name order, which here is also date order.
    QCOMPARE(sessionLogFiles(fx.dir.path()),
             (QStringList{fx.path("SL110101000000.Log"), fx.path("SL110324143005.LOG"), fx.path("sl110325090000.log")}));
    // A folder that does not exist gives an empty list, not an error.
    QVERIFY(sessionLogFiles(fx.path("missing")).isEmpty());
}

void TestSessionLogViewer::opensTheNewestFile()
{
    LogFolder lf;
    FrmSessionLog screen(*lf.fx.ctx, lf.print);
    QCOMPARE(screen.objectName(), QString("FrmSessionLog"));
    QCOMPARE(screen.folder(), lf.fx.path("data/SesLog"));
    QCOMPARE(screen.files().size(), 3);
    QCOMPARE(screen.currentFile(), lf.log("SL110324143005.LOG"));
    // The newest file is opened, at index 2 of three.
    QCOMPARE(screen.currentIndex(), 2);
    QCOMPARE(headerOf(screen), QString("Sessionlog RADezeruve Date: 24-03-2011 Time: 14:30:05   V:1.0.0"));
    // All four buttons stay enabled even on the last file; pressing past an end only beeps, as the
    // navigation rows show.
    for (const char* name : {"CmdFirst", "CmdPrevious", "CmdNext", "CmdLast"})
        QVERIFY(screen.findChild<QPushButton*>(name)->isEnabled());

    auto* list = screen.findChild<QTreeWidget*>("LsvSession");
    QCOMPARE(list->topLevelItemCount(), 5);
    // Kinds 0 to 3 map to these four icons in this order; each row keeps its kind under
    // Qt::UserRole.
    const QStyle::StandardPixmap icons[] = {QStyle::SP_MessageBoxInformation, QStyle::SP_DialogApplyButton,
                                            QStyle::SP_MessageBoxCritical, QStyle::SP_MessageBoxWarning};
    for (int row = 0; row < 4; ++row) {
        const QTreeWidgetItem* item = list->topLevelItem(row);
        QCOMPARE(item->data(0, Qt::UserRole).toInt(), row);
        // Icons are compared as 16-pixel images, since QIcon itself has no equality.
        QCOMPARE(item->icon(0).pixmap(16).toImage(), screen.style()->standardIcon(icons[row]).pixmap(16).toImage());
    }
    QCOMPARE(list->topLevelItem(2)->text(0), QString("North  D0324.PTM file empty!"));
    QVERIFY(lf.fx.ui.shown.empty());
}

void TestSessionLogViewer::captionsFollowTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("legendLine");
    // Only NL has its own legend line; DL, FR, IT and UK share the English one.
    QTest::newRow("NL") << "NL" << "Sessie log Overzicht" << "TR = Totaal aantal regels in databestand";
    QTest::newRow("DL") << "DL" << QString::fromUtf8("Session übersicht") << "TR = Total number of rows on datafile";
    QTest::newRow("FR") << "FR" << "Vue de notation de session" << "TR = Total number of rows on datafile";
    QTest::newRow("IT") << "IT" << "Vista del ceppo di sessione" << "TR = Total number of rows on datafile";
    QTest::newRow("UK") << "UK" << "Session log view" << "TR = Total number of rows on datafile";
}

void TestSessionLogViewer::captionsFollowTheLanguage()
{
    QFETCH(QString, language);
    LogFolder lf(language);
    FrmSessionLog screen(*lf.fx.ctx, lf.print);
    QTEST(screen.windowTitle(), "caption");
    auto* legend = screen.findChild<QGroupBox*>("fraLegenda");
    // "Legenda" and "Printen" are the same in every language.
    QCOMPARE(legend->title(), QString("Legenda"));
    QTEST(legend->findChild<QLabel*>("lblLegenda2")->text(), "legendLine");
    QCOMPARE(screen.findChild<QPushButton*>("CmdPrint")->text(), QString("Printen"));
}

void TestSessionLogViewer::navigation_data()
{
    QTest::addColumn<QString>("clicks");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("header");
    // An empty header stands for kNewest's header, filled in before the comparison.
    QTest::newRow("next on the last only beeps") << "CmdNext" << 2 << "";
    QTest::newRow("previous") << "CmdPrevious" << 1 << "Header middle";
    QTest::newRow("first") << "CmdFirst" << 0 << "Header oldest";
    QTest::newRow("previous on the first only beeps") << "CmdFirst CmdPrevious" << 0 << "Header oldest";
    QTest::newRow("first, next") << "CmdFirst CmdNext" << 1 << "Header middle";
    QTest::newRow("back to the last") << "CmdFirst CmdNext CmdLast" << 2 << "";
}

void TestSessionLogViewer::navigation()
{
    QFETCH(QString, clicks);
    QFETCH(int, index);
    QFETCH(QString, header);
    LogFolder lf;
    FrmSessionLog screen(*lf.fx.ctx, lf.print);
    for (const QString& name : clicks.split(' '))
        click(screen, name);
    QCOMPARE(screen.currentIndex(), index);
    QCOMPARE(screen.currentFile(), screen.files()[index]);
    if (header.isEmpty())
        header = QString::fromLatin1(kNewest.left(kNewest.indexOf('\r')));
    QCOMPARE(headerOf(screen), header);
    // The newest file has five entries, the other two one each.
    QCOMPARE(screen.findChild<QTreeWidget*>("LsvSession")->topLevelItemCount(), index == 2 ? 5 : 1);
}

void TestSessionLogViewer::openedFileFindsItsPlace()
{
    LogFolder lf;
    FrmSessionLog screen(*lf.fx.ctx, lf.print);
    // A path from the list puts the index at its place, so the arrows step on from there.
    screen.openFile(lf.log("sl110210080000.log"));
    QCOMPARE(screen.currentIndex(), 1);
    QCOMPARE(headerOf(screen), QString("Header middle"));
    click(screen, "CmdNext");
    QCOMPARE(screen.currentIndex(), 2);

    // A file from elsewhere is shown; the arrows have no place to step from, the ends still work.
    lf.fx.writeFile("SL990101000000.LOG", "Header elsewhere\r\n3  warned\r\n");
    screen.openFile(lf.fx.path("SL990101000000.LOG"));
    // A file outside the list gives index -1: Next and Previous leave it shown, while First jumps
    // to index 0.
    QCOMPARE(screen.currentIndex(), -1);
    QCOMPARE(headerOf(screen), QString("Header elsewhere"));
    click(screen, "CmdNext");
    click(screen, "CmdPrevious");
    QCOMPARE(screen.currentFile(), lf.fx.path("SL990101000000.LOG"));
    click(screen, "CmdFirst");
    QCOMPARE(screen.currentIndex(), 0);
    QCOMPARE(headerOf(screen), QString("Header oldest"));

    // A name with "*" is not read: what is shown stays.
    lf.fx.writeFile("data/SesLog/SL*.LOG", "Header star\r\n");
    // The file exists, yet the "*" name is refused; header and the single entry of the oldest file
    // stay on screen and no message is shown.
    screen.openFile(lf.log("SL*.LOG"));
    QCOMPARE(headerOf(screen), QString("Header oldest"));
    QCOMPARE(screen.findChild<QTreeWidget*>("LsvSession")->topLevelItemCount(), 1);
    QVERIFY(lf.fx.ui.shown.empty());
}

void TestSessionLogViewer::unreadableFileGoesToTheErrorLog()
{
    LogFolder lf;
    FrmSessionLog screen(*lf.fx.ctx, lf.print);
    const QString gone = lf.log("SL110324143006.LOG");
    // A path that does not exist still becomes the current file, but the header and list are
    // cleared.
    screen.openFile(gone);
    QCOMPARE(screen.currentFile(), gone);
    QVERIFY(headerOf(screen).isEmpty());
    QCOMPARE(screen.findChild<QTreeWidget*>("LsvSession")->topLevelItemCount(), 0);
    // Without a database the log line is shown to the interactive user instead.
    const QStringList shown = lf.fx.ui.texts();
    QVERIFY2(!shown.isEmpty() && shown.front().startsWith("FrmSessionLog.ReadSessionLog  ")
                 && shown.front().contains(gone),
             qPrintable(shown.join('|')));
}

void TestSessionLogViewer::emptyFolder()
{
    test::Fixture fx;
    // Here DATAPATH ends in a separator, and folder() still has no doubled one.
    fx.ctx->settings.DATAPATH = fx.path("data") + '/';
    PrintSettings print;
    FrmSessionLog screen(*fx.ctx, print);
    QVERIFY(QFileInfo(fx.path("data/SesLog")).isDir()); // made on opening
    QCOMPARE(screen.folder(), fx.path("data/SesLog"));
    QVERIFY(screen.currentFile().isEmpty());
    // With no log files all four navigation buttons are disabled.
    for (const char* name : {"CmdFirst", "CmdPrevious", "CmdNext", "CmdLast"})
        QVERIFY(!screen.findChild<QPushButton*>(name)->isEnabled());
    screen.setPdfTarget(fx.path("nothing.pdf"));
    screen.findChild<QPushButton*>("CmdPrint")->click();
    // Printing with no file open writes no PDF and shows nothing.
    QVERIFY(!QFileInfo::exists(fx.path("nothing.pdf")));
    QVERIFY(fx.ui.shown.empty());
}

void TestSessionLogViewer::unmakeableFolderFallsBackToHome()
{
    test::Fixture fx;
    // A plain file where the data folder should be keeps SesLog from being made, so the screen
    // falls back to the home folder.
    fx.writeFile("data", "a file where the data folder should be");
    fx.ctx->settings.DATAPATH = fx.path("data") + '/';
    PrintSettings print;
    FrmSessionLog screen(*fx.ctx, print);
    QCOMPARE(screen.folder(), QDir::homePath());
}

void TestSessionLogViewer::printsEveryLineWithItsMark_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("fileLabel");
    QTest::addColumn<QString>("pageLabel");
    // The title, file label and page label of the print come from the chosen language.
    QTest::newRow("NL") << "NL" << "Overzicht van Sessielogging" << "Bestand:" << "Blad";
    QTest::newRow("DL") << "DL" << QString::fromUtf8("Übersicht Sessionlog") << "Datenblock:" << "Seite";
    QTest::newRow("UK") << "UK" << "Review of Sessionlogging" << "File:" << "Page";
}

void TestSessionLogViewer::printsEveryLineWithItsMark()
{
    QFETCH(QString, language);
    QFETCH(QString, title);
    QFETCH(QString, fileLabel);
    QFETCH(QString, pageLabel);
    LogFolder lf(language);
    // 200 lines, kinds in turn; line 150 is the empty-file error of location North.
    QByteArray bytes = "Sessionlog RADezeruve Date: 24-03-2011 Time: 14:30:05   V:1.0.0\r\n\r\n";
    int errors = 0;
    // Kinds follow i % 4; entry 150 has kind 2 anyway, so errors ends at 50, one for every i with
    // i % 4 == 2.
    for (int i = 0; i < 200; ++i) {
        if (i == 150) {
            bytes += "2  North  D0324.PTM file empty!\r\n";
            ++errors;
            continue;
        }
        bytes += QByteArray::number(i % 4) + "  Regel " + QByteArray::number(i).rightJustified(3, '0') + "\r\n";
        errors += i % 4 == 2;
    }
    lf.fx.writeFile("data/SesLog/SL120101000000.LOG", bytes);
    FrmSessionLog screen(*lf.fx.ctx, lf.print);
    QCOMPARE(screen.currentFile(), lf.log("SL120101000000.LOG"));
    const QString pdf = lf.fx.path("session.pdf");
    screen.setPdfTarget(pdf);
    // Busy is cleared beforehand so the check after the click shows printing leaves it cleared.
    lf.fx.ui.setBusy(false);
    screen.findChild<QPushButton*>("CmdPrint")->click();
    QVERIFY(!lf.fx.ui.busy);
    QVERIFY2(lf.fx.ui.shown.empty(), qPrintable(lf.fx.ui.texts().join('|')));

    // 76 lines a page (y 1500 to 15000 in steps of 180): 76 + 76 + 48.
    QCOMPARE(test::pdfPageCount(pdf), 3);
    test::PdfText text;
    QString why;
    QVERIFY2(test::readPdfText(pdf, &text, &why), qPrintable(why));
    // Pages are portrait.
    QVERIFY(text.pageWidths[0] < text.pageHeights[0]);
    QCOMPARE(text.lineAt(1, 320), title);
    QCOMPARE(text.lineAt(1, 800), fileLabel + ' ' + screen.currentFile());
    // Marks per kind: 0 "-", 1 "V", 2 "X", 3 "?".
    QCOMPARE(text.lineAt(1, 1500), QString("- Regel 000"));
    QCOMPARE(text.lineAt(1, 1680), QString("V Regel 001"));
    QCOMPARE(text.lineAt(1, 1860), QString("X Regel 002"));
    QCOMPARE(text.lineAt(1, 2040), QString("? Regel 003"));
    // Entry 75 is the last slot of page 1: 1500 + 75 * 180 = 15000.
    QCOMPARE(text.lineAt(1, 15000), QString("? Regel 075"));
    QCOMPARE(text.lineAt(2, 1500), QString("- Regel 076"));
    // Entry 150 is slot 150 - 76 = 74 on page 2, at y 14820.
    QCOMPARE(text.lineAt(2, 1500 + 74 * 180), QString("X North D0324.PTM file empty!"));
    QCOMPARE(text.lineAt(3, 1500), QString("- Regel 152"));
    // Entry 199 is slot 199 - 152 = 47 on page 3.
    QCOMPARE(text.lineAt(3, 1500 + 47 * 180), QString("? Regel 199"));
    QVERIFY(text.lineAt(2, 320).isEmpty()); // the title only heads the first page
    for (int page = 1; page <= 3; ++page) {
        // Each page carries its label exactly once, in the footer line at y 15600 ending in the
        // page number.
        const auto label = text.find(pageLabel, page);
        QCOMPARE(label.size(), 1);
        QVERIFY(text.lineAt(page, 15600).endsWith(pageLabel + ' ' + QString::number(page)));
    }
    QCOMPARE(text.find("X").size(), errors);
    const auto mark = text.find("X", 2);
    // The mark sits at the left edge and the entry text starts near x 400, checked with a
    // tolerance of 15.
    QVERIFY(!mark.isEmpty() && mark[0].left < 20);
    const auto north = text.find("North", 2);
    QCOMPARE(north.size(), 1);
    QVERIFY(std::abs(north[0].left - 400) <= 15);
}

void TestSessionLogViewer::fullPageAddsNoEmptyPage_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("pages");
    // Even with no entries one page with its footer is printed.
    QTest::newRow("no lines") << 0 << 1;
    // 76 lines fill page 1 exactly and must not start an empty page 2; 77 spill one line over.
    QTest::newRow("one page full") << 76 << 1;
    QTest::newRow("one line over") << 77 << 2;
    QTest::newRow("two pages full") << 152 << 2;
}

void TestSessionLogViewer::fullPageAddsNoEmptyPage()
{
    QFETCH(int, lines);
    QFETCH(int, pages);
    LogFolder lf("NL");
    QByteArray bytes = "Header\r\n";
    for (int i = 0; i < lines; ++i)
        bytes += "1  Regel " + QByteArray::number(i) + "\r\n";
    lf.fx.writeFile("data/SesLog/SL120101000000.LOG", bytes);
    FrmSessionLog screen(*lf.fx.ctx, lf.print);
    const QString pdf = lf.fx.path("session.pdf");
    screen.setPdfTarget(pdf);
    // printLog is called directly instead of through the Print button.
    screen.printLog();
    QCOMPARE(test::pdfPageCount(pdf), pages);
    test::PdfText text;
    QString why;
    QVERIFY2(test::readPdfText(pdf, &text, &why), qPrintable(why));
    QVERIFY(text.lineAt(pages, 15600).endsWith("Blad " + QString::number(pages)));
    if (lines > 0)
        QCOMPARE(text.lineAt(pages, 1500 + ((lines - 1) % 76) * 180), "V Regel " + QString::number(lines - 1));
}

QTEST_MAIN(TestSessionLogViewer)
#include "tst_sessionlogviewer.moc"
