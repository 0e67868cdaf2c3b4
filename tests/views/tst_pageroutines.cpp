/*
 * Prints single pages through PagePrinter into PDF files and checks the result with the PdfProbe
 * helpers. The tests cover where text lands in twips from the paper's top-left corner, how padding
 * right-aligns values, and where frames, footers and remarks go. They also cover the labels each
 * language gets, how setScaleLeft shifts the origin until a footer, and what EndPrint and a failed
 * start leave behind. printPage opens a job with StartPdf, runs the drawing calls, ends with
 * EndPrint(0) and reads the words back. Frame tests render the page to an image instead. Positions
 * are compared within tolerances because pdftotext reports glyph boxes.
 */
#include "tests/support/TestSupport.h"
#include "tests/views/PdfProbe.h"
#include "views/PageRoutines.h"
#include <QDir>
#include <QLocale>
#include <QPdfWriter>
#include <QtTest>
#include <functional>

using namespace zod;

namespace {
// Where pdftotext puts a word's box: the left edge is the pen position, the top follows the
// font's ascent, so the top gets a little more room.
constexpr double kLeftTolerance = 15;
constexpr double kTopTolerance = 40;

QPageLayout::Orientation pageOrientation(int portrait)
{
    return portrait ? QPageLayout::Portrait : QPageLayout::Landscape;
}

// One page printed to a PDF in the fixture's folder by the given routine calls.
struct Printed {
    QString path;
    test::PdfText text;
};

void printPage(test::Fixture& fx, PrintSettings& settings, QPageLayout::Orientation orientation,
               const std::function<void(PagePrinter&)>& draw, Printed* out)
{
    // Each test has its own fixture folder, so the fixed file name does not clash.
    out->path = fx.path("page.pdf");
    PagePrinter printer(*fx.ctx, settings);
    QVERIFY(printer.StartPdf(out->path, orientation));
    draw(printer);
    // EndPrint(0) finishes the job, so the file exists before it is read.
    printer.EndPrint(0);
    QString why;
    QVERIFY2(test::readPdfText(out->path, &out->text, &why), qPrintable(why));
}

QString today()
{
    // The date is formatted in the default locale's short format, as the footer date is compared
    // against it.
    return QLocale().toString(QDate(2026, 1, 5), QLocale::ShortFormat); // the fixture's clock
}

// Looks at the 3×3 pixels around the point, so a line rendered one pixel off still counts. A gray
// value below 128 is dark, and points off the image are skipped.
bool darkNear(const QImage& image, int x, int y)
{
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) {
            const QPoint p(x + dx, y + dy);
            if (image.rect().contains(p) && qGray(image.pixel(p)) < 128)
                return true;
        }
    return false;
}
} // namespace

class TestPageRoutines : public QObject {
    Q_OBJECT
private slots:
    void printTextPlacesTopLeftCorner_data();
    void printTextPlacesTopLeftCorner();
    void paddedValuesEndInOneColumn_data();
    void paddedValuesEndInOneColumn();
    void framesLieOnTheirRectangle_data();
    void framesLieOnTheirRectangle();
    void footersCarryLabelsDateAndPage_data();
    void footersCarryLabelsDateAndPage();
    void labelsKeepTheirBlanks_data();
    void labelsKeepTheirBlanks();
    void remarkOnlyWhenSet_data();
    void remarkOnlyWhenSet();
    void scaleLeftHoldsUntilAFooter();
    void originIsThePaperCornerWhateverTheMargins();
    void endPrintFinishesOrDiscards_data();
    void endPrintFinishesOrDiscards();
    void unstartableJobIsReported();
};

void TestPageRoutines::printTextPlacesTopLeftCorner_data()
{
    QTest::addColumn<int>("portrait");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<double>("size");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QString>("text");
    // Rows cover both orientations, the bottom and far corners, x = 1 at the left edge, bold, and
    // sizes from 6 to 12 points.
    QTest::newRow("portrait plain") << 1 << 1000 << 2000 << 10.0 << false << "Hello";
    QTest::newRow("portrait bottom, bold") << 1 << 5000 << 15000 << 12.0 << true << "Overzicht";
    QTest::newRow("portrait left edge") << 1 << 1 << 1500 << 8.0 << false << "V";
    QTest::newRow("landscape far corner") << 0 << 15000 << 10500 << 8.0 << false << "Pagina";
    QTest::newRow("landscape small") << 0 << 7500 << 600 << 6.0 << false << "ZODerira";
}

void TestPageRoutines::printTextPlacesTopLeftCorner()
{
    QFETCH(int, portrait);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(double, size);
    QFETCH(bool, bold);
    QFETCH(QString, text);
    test::Fixture fx;
    PrintSettings settings;
    Printed pdf;
    printPage(fx, settings, pageOrientation(portrait),
              [&](PagePrinter& p) { p.PrintText(x, y, text, size, bold); }, &pdf);
    QCOMPARE(pdf.text.pageWidths.size(), 1);
    // A portrait page is narrower than it is tall.
    QCOMPARE(pdf.text.pageWidths[0] < pdf.text.pageHeights[0], bool(portrait));
    const auto found = pdf.text.find(text);
    QCOMPARE(found.size(), 1);
    const test::PdfWord& w = found[0];
    QVERIFY2(std::abs(w.left - x) <= kLeftTolerance, qPrintable(QString::number(w.left)));
    QVERIFY2(std::abs(w.top - y) <= kTopTolerance, qPrintable(QString::number(w.top)));
    // The size is in points: the box of a line is a little more than the size high.
    const double height = w.bottom - w.top;
    // The size is in points, times 20 for twips: at 10 pt the box must be between 180 and 300
    // twips high.
    QVERIFY2(height > size * 20 * 0.9 && height < size * 20 * 1.5, qPrintable(QString::number(height)));
}

void TestPageRoutines::paddedValuesEndInOneColumn_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("padLength");
    QTest::addColumn<int>("padFlag");
    QTest::addColumn<int>("printedLength"); // with the blanks put before it
    // Pad flag 1 puts blanks before the text up to padLength. Other flags print the text alone,
    // and a longer text is printed whole.
    QTest::newRow("padded to nine") << "123" << 9 << 1 << 9;
    QTest::newRow("pad flag 0 leaves it") << "123" << 9 << 0 << 3;
    QTest::newRow("other pad flag leaves it") << "123" << 9 << 2 << 3;
    QTest::newRow("longer than the pad, whole") << "1234567890" << 9 << 1 << 10;
    QTest::newRow("exactly the pad") << "4711" << 4 << 1 << 4;
}

void TestPageRoutines::paddedValuesEndInOneColumn()
{
    QFETCH(QString, text);
    QFETCH(int, padLength);
    QFETCH(int, padFlag);
    QFETCH(int, printedLength);
    test::Fixture fx;
    PrintSettings settings;
    Printed pdf;
    // A reference of 8s as long as the printed value, at the same x, gives the column the padded
    // value must end in.
    const QString reference(printedLength, QLatin1Char('8'));
    printPage(fx, settings, QPageLayout::Portrait,
              [&](PagePrinter& p) {
                  // Courier gives every character the same width.
                  p.setFontName(PagePrinter::kCourierNew);
                  p.PrintText(2000, 3000, text, 10, false, padLength, padFlag);
                  p.PrintText(2000, 4000, reference, 10, false);
              },
              &pdf);
    const auto value = pdf.text.find(text);
    const auto ref = pdf.text.find(reference);
    QCOMPARE(value.size(), 1);
    QCOMPARE(ref.size(), 1);
    QVERIFY2(std::abs(ref[0].left - 2000) <= kLeftTolerance, qPrintable(QString::number(ref[0].left)));
    // Courier: every character as wide as the next, so the blanks shift the value to the right.
    const double advance = (ref[0].right - ref[0].left) / printedLength;
    QVERIFY2(std::abs(advance - 120) < 5, qPrintable(QString::number(advance))); // 0.6 em of 10 pt
    QVERIFY2(std::abs(value[0].right - ref[0].right) <= 5, qPrintable(QString::number(value[0].right)));
    // "123" padded to nine starts after six blanks: 2000 + 6 × 120 = 2720.
    const double expectedLeft = 2000 + (printedLength - text.size()) * advance;
    QVERIFY2(std::abs(value[0].left - expectedLeft) <= kLeftTolerance, qPrintable(QString::number(value[0].left)));
}

void TestPageRoutines::framesLieOnTheirRectangle_data()
{
    QTest::addColumn<int>("portrait");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("bottom");
    // The frame's right and bottom edges in twips; the left and top are checked at 350 in both
    // orientations.
    QTest::newRow("portrait") << 1 << 10700 << 15800;
    QTest::newRow("landscape") << 0 << 15650 << 10700;
}

void TestPageRoutines::framesLieOnTheirRectangle()
{
    QFETCH(int, portrait);
    QFETCH(int, right);
    QFETCH(int, bottom);
    test::Fixture fx;
    PrintSettings settings;
    const QString path = fx.path("frame.pdf");
    {
        PagePrinter printer(*fx.ctx, settings);
        QVERIFY(printer.StartPdf(path, pageOrientation(portrait)));
        // A shifted origin must not move the frame, so its edges stay where the test expects.
        printer.setScaleLeft(2000); // the frame does not follow a shifted origin
        if (portrait)
            printer.PageFramePortrait();
        else
            printer.PageFrameLandscape();
        printer.EndPrint(0);
    }
    // At 50 dpi a pixel is twips × 50 / 1440: 350 twips is pixel 12, and 10700 twips is pixel 371.
    const int dpi = 50;
    const QImage image = test::renderPdfPage(path, 1, dpi);
    QVERIFY(!image.isNull());
    QCOMPARE(image.width() < image.height(), bool(portrait));
    auto px = [dpi](double twips) { return int(twips * dpi / 1440.0); };
    const int midX = px((350 + right) / 2.0);
    const int midY = px((350 + bottom) / 2.0);
    // On each side of the rectangle, and nothing a few pixels inside or outside of it.
    QVERIFY(darkNear(image, px(350), midY));
    QVERIFY(darkNear(image, px(right), midY));
    QVERIFY(darkNear(image, midX, px(350)));
    QVERIFY(darkNear(image, midX, px(bottom)));
    // Four pixels, about 115 twips, on either side of each edge must be blank.
    for (int offset : {-4, 4}) {
        QVERIFY(!darkNear(image, px(350) + offset, midY));
        QVERIFY(!darkNear(image, px(right) + offset, midY));
        QVERIFY(!darkNear(image, midX, px(350) + offset));
        QVERIFY(!darkNear(image, midX, px(bottom) + offset));
    }
    // The middle of the frame is empty.
    QVERIFY(!darkNear(image, midX, midY));
}

void TestPageRoutines::footersCarryLabelsDateAndPage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("portrait");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("dateLabel");
    QTest::addColumn<QString>("pageLabel");
    // Labels depend on language and orientation: French gets "Pagina" in landscape but "Page" in
    // portrait. The unknown code XX gets "Printdate:" and "Page".
    QTest::newRow("NL portrait") << "NL" << 1 << 7 << "Printdatum:" << "Blad";
    QTest::newRow("FR landscape") << "FR" << 0 << 2 << "Date d'impression:" << "Pagina";
    QTest::newRow("FR portrait") << "FR" << 1 << 2 << "Date d'impression:" << "Page";
    QTest::newRow("IT portrait") << "IT" << 1 << 12 << "Data della stampa:" << "Pagina";
    QTest::newRow("unknown code landscape") << "XX" << 0 << 1 << "Printdate:" << "Page";
}

void TestPageRoutines::footersCarryLabelsDateAndPage()
{
    QFETCH(QString, language);
    QFETCH(int, portrait);
    QFETCH(int, page);
    QFETCH(QString, dateLabel);
    QFETCH(QString, pageLabel);
    test::Fixture fx;
    fx.ctx->languageCode = language;
    PrintSettings settings;
    Printed pdf;
    printPage(fx, settings, pageOrientation(portrait),
              [&](PagePrinter& p) {
                  // Courier is set first, so the final font check shows the footer switched to a
                  // font of its own.
                  p.setFontName(PagePrinter::kCourierNew); // the footer chooses its own font
                  if (portrait)
                      p.PageFooterPortrait(page);
                  else
                      p.PageFooterLandscape(page);
              },
              &pdf);
    // The footer line's top: 15600 twips in portrait, 10850 in landscape.
    const double y = portrait ? 15600 : 10850;
    const QString company = PagePrinter::kCompanyLine;
    // lineAt joins words with single blanks, so the expected line is built the same way from its
    // parts.
    QCOMPARE(pdf.text.lineAt(1, y),
             QString(dateLabel + ' ' + today() + ' ' + company + ' ' + pageLabel + ' ' + QString::number(page)));
    // The date label starts at 600 or 400, the company line at 5000 or 7500, and the page label at
    // 9900 or 15000, for portrait or landscape.
    const auto first = pdf.text.find(dateLabel.section(' ', 0, 0));
    QCOMPARE(first.size(), 1);
    QVERIFY(std::abs(first[0].left - (portrait ? 600 : 400)) <= kLeftTolerance);
    const auto companyWord = pdf.text.find(company.section(' ', 0, 0));
    QCOMPARE(companyWord.size(), 1);
    QVERIFY(std::abs(companyWord[0].left - (portrait ? 5000 : 7500)) <= kLeftTolerance);
    const auto pageWord = pdf.text.find(pageLabel);
    QCOMPARE(pageWord.size(), 1);
    QVERIFY(std::abs(pageWord[0].left - (portrait ? 9900 : 15000)) <= kLeftTolerance);
    QVERIFY(!test::pdfFonts(pdf.path).contains("Mono"));
}

void TestPageRoutines::labelsKeepTheirBlanks_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("portrait");
    QTest::addColumn<QString>("printDate");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("remark");
    // Labels carry trailing blanks that differ by language and orientation. The French date label
    // has three in portrait and two in landscape.
    QTest::newRow("FR portrait") << "FR" << true << "Date d'impression:   " << "Page " << "Remarques:  ";
    QTest::newRow("FR landscape") << "FR" << false << "Date d'impression:  " << "Pagina " << "Remarques:  ";
    QTest::newRow("IT") << "IT" << true << "Data della stampa:   " << "Pagina " << "Commentaires:  ";
    QTest::newRow("UK") << "UK" << false << "Printdate:   " << "Page " << "Comments:  ";
    // Only the upper-case code is recognised; "nl" gets the same labels as UK.
    QTest::newRow("lower-case nl is no NL") << "nl" << true << "Printdate:   " << "Page " << "Comments:  ";
}

void TestPageRoutines::labelsKeepTheirBlanks()
{
    QFETCH(QString, language);
    QFETCH(bool, portrait);
    const PrintLabels labels = printLabels(language, portrait);
    // QTEST compares each field with the data column of the same name.
    QTEST(labels.printDate, "printDate");
    QTEST(labels.page, "page");
    QTEST(labels.remark, "remark");
}

void TestPageRoutines::remarkOnlyWhenSet_data()
{
    QTest::addColumn<QString>("remark");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<bool>("printed");
    QTest::addColumn<int>("y");
    QTest::addColumn<double>("size");
    // Only a non-empty remark with argument 1 (portrait) or 0 (landscape) is printed; 2 and -1
    // print nothing.
    QTest::newRow("empty, portrait") << "" << 1 << false << 0 << 0.0;
    QTest::newRow("empty, landscape") << "" << 0 << false << 0 << 0.0;
    QTest::newRow("portrait") << "Kwartaal drie" << 1 << true << 15350 << 9.0;
    QTest::newRow("landscape") << "Kwartaal drie" << 0 << true << 10300 << 10.0;
    QTest::newRow("other argument") << "Kwartaal drie" << 2 << false << 0 << 0.0;
    QTest::newRow("cancel code") << "Kwartaal drie" << -1 << false << 0 << 0.0;
}

void TestPageRoutines::remarkOnlyWhenSet()
{
    QFETCH(QString, remark);
    QFETCH(int, orientation);
    QFETCH(bool, printed);
    QFETCH(int, y);
    QFETCH(double, size);
    test::Fixture fx;
    fx.ctx->languageCode = "NL";
    // The settings carry the remark, with the second field left empty.
    PrintSettings settings{remark, QString()};
    Printed pdf;
    // Only 0 gives a landscape page, so arguments 2 and -1 still print on a portrait page.
    printPage(fx, settings, orientation == 0 ? QPageLayout::Landscape : QPageLayout::Portrait,
              [&](PagePrinter& p) { p.PrintRemark(orientation); }, &pdf);
    if (!printed) {
        QVERIFY(pdf.text.words.isEmpty());
        return;
    }
    // With language NL the line is the label "Opmerking:" followed by the remark, starting at x
    // 600 and at the row's top.
    QCOMPARE(pdf.text.lineAt(1, y), QString("Opmerking: " + remark));
    const auto label = pdf.text.find("Opmerking:");
    QCOMPARE(label.size(), 1);
    QVERIFY(std::abs(label[0].left - 600) <= kLeftTolerance);
    QVERIFY(std::abs(label[0].top - y) <= kTopTolerance);
    // At 9 pt the box must stay below 270 twips high.
    QVERIFY(label[0].bottom - label[0].top < size * 20 * 1.5);
    const QString fonts = test::pdfFonts(pdf.path);
    // The label and remark are both bold, so no Regular font is embedded.
    QVERIFY2(fonts.contains("Bold") && !fonts.contains("Regular"), qPrintable(fonts));
    QCOMPARE(settings.remark, remark); // kept for the next print
}

void TestPageRoutines::scaleLeftHoldsUntilAFooter()
{
    test::Fixture fx;
    PrintSettings settings;
    Printed pdf;
    printPage(fx, settings, QPageLayout::Portrait,
              [&](PagePrinter& p) {
                  // The shift is subtracted from x: with -1000, a text at 1000 lands at 2000.
                  // After the footer, the same x lands at 1000 again.
                  p.setScaleLeft(-1000);
                  p.PrintText(1000, 2000, "shifted", 10, false);
                  p.PageFooterPortrait(1);
                  p.PrintText(1000, 3000, "back", 10, false);
              },
              &pdf);
    const auto shifted = pdf.text.find("shifted");
    const auto back = pdf.text.find("back");
    QCOMPARE(shifted.size(), 1);
    QCOMPARE(back.size(), 1);
    QVERIFY2(std::abs(shifted[0].left - 2000) <= kLeftTolerance, qPrintable(QString::number(shifted[0].left)));
    QVERIFY2(std::abs(back[0].left - 1000) <= kLeftTolerance, qPrintable(QString::number(back[0].left)));
}

void TestPageRoutines::originIsThePaperCornerWhateverTheMargins()
{
    // A printer has margins it cannot print in; the coordinates still count from the paper's corner.
    test::Fixture fx;
    PrintSettings settings;
    const QString path = fx.path("margins.pdf");
    {
        // 600 dpi with margins of 20, 15, 10 and 25 mm. Text placed relative to the margins would
        // show up shifted by those amounts.
        QPdfWriter writer(path);
        writer.setResolution(600);
        writer.setPageMargins(QMarginsF(20, 15, 10, 25), QPageLayout::Millimeter);
        PagePrinter printer(*fx.ctx, settings);
        QVERIFY(printer.StartPrint(writer, QPageLayout::Landscape));
        // 1440 twips is one inch, and 2880 is two inches, from the paper's corner.
        printer.PrintText(1440, 2880, "inch", 10, false);
        printer.EndPrint(0);
    }
    test::PdfText text;
    QString why;
    QVERIFY2(test::readPdfText(path, &text, &why), qPrintable(why));
    QVERIFY(text.pageWidths[0] > text.pageHeights[0]);
    const auto word = text.find("inch");
    QCOMPARE(word.size(), 1);
    QVERIFY2(std::abs(word[0].left - 1440) <= kLeftTolerance, qPrintable(QString::number(word[0].left)));
    QVERIFY2(std::abs(word[0].top - 2880) <= kTopTolerance, qPrintable(QString::number(word[0].top)));
}

void TestPageRoutines::endPrintFinishesOrDiscards_data()
{
    QTest::addColumn<int>("cancelled");
    QTest::addColumn<bool>("written");
    QTest::newRow("finished") << 0 << true;
    QTest::newRow("cancelled") << -1 << false;
}

void TestPageRoutines::endPrintFinishesOrDiscards()
{
    QFETCH(int, cancelled);
    QFETCH(bool, written);
    test::Fixture fx;
    // A folder of its own lets the empty listing show that a cancelled job leaves no file.
    QDir().mkpath(fx.path("out"));
    const QString path = fx.path("out/job.pdf");
    PrintSettings settings;
    PagePrinter printer(*fx.ctx, settings);
    QVERIFY(printer.StartPdf(path, QPageLayout::Portrait));
    // Busy is set so the test shows that EndPrint clears it whether the job finishes or is
    // cancelled.
    fx.ui.setBusy(true);
    printer.PrintText(1000, 1000, "first", 10, false);
    // newPage gives the second page, so a finished job counts two pages.
    QVERIFY(printer.newPage());
    printer.PrintText(1000, 1000, "second", 10, false);
    QVERIFY(!QFileInfo::exists(path)); // nothing shows before the job ends
    // 0 writes the file, and -1 discards it.
    printer.EndPrint(cancelled);
    QVERIFY(!printer.isActive());
    QVERIFY(!fx.ui.busy);
    QVERIFY(fx.ui.shown.empty());
    QCOMPARE(QFileInfo::exists(path), written);
    if (written) {
        QCOMPARE(test::pdfPageCount(path), 2);
    } else {
        QVERIFY(QDir(fx.path("out")).entryList(QDir::Files | QDir::Hidden).isEmpty()); // no half file left
        printer.PrintText(1000, 1000, "after", 10, false);                              // quietly nothing
    }
}

void TestPageRoutines::unstartableJobIsReported()
{
    test::Fixture fx;
    // The folder does not exist, so StartPdf must fail and report the path.
    const QString path = fx.path("missing/folder/job.pdf");
    PrintSettings settings;
    PagePrinter printer(*fx.ctx, settings);
    QVERIFY(!printer.StartPdf(path, QPageLayout::Portrait));
    QVERIFY(!printer.isActive());
    QVERIFY(!fx.ui.shown.empty());
    QVERIFY2(fx.ui.shown.front().text.contains(path), qPrintable(fx.ui.texts().join('|')));
    // After a failed start, printing does nothing, newPage returns false and EndPrint(0) writes no
    // file.
    printer.PrintText(1000, 1000, "ignored", 10, false);
    QVERIFY(!printer.newPage());
    printer.EndPrint(0);
    QVERIFY(!QFileInfo::exists(path));
}

QTEST_MAIN(TestPageRoutines)
#include "tst_pageroutines.moc"
