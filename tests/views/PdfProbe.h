#pragma once
#include <QImage>
#include <QList>
#include <QString>

namespace zod::test {

// A word as pdftotext found it; positions in twips from the page's top left corner.
struct PdfWord {
    int page = 0; // from 1
    double left = 0, top = 0, right = 0, bottom = 0;
    QString text;
};

struct PdfText {
    QList<double> pageWidths;  // twips
    QList<double> pageHeights; // twips
    QList<PdfWord> words;

    QList<PdfWord> find(const QString& text, int page = 0) const;
    // The words of one line (same page, tops within a few twips), left to right, joined by blanks.
    QString lineAt(int page, double top, double tolerance = 40) const;
};

// False (and why) when the file is no readable PDF.
bool readPdfText(const QString& path, PdfText* out, QString* why);
int pdfPageCount(const QString& path);
// The font lines of pdffonts (names as embedded, e.g. "ABCDEF+NimbusSans-Bold").
QString pdfFonts(const QString& path);
// One page as pdftoppm draws it; thin lines are drawn one pixel wide.
QImage renderPdfPage(const QString& path, int page, int dpi);

} // namespace zod::test
