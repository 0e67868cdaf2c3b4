/*
 * Reads PDF files through the poppler command-line tools so tests can check what was printed.
 * readPdfText runs pdftotext -bbox and parses its page and word elements into a PdfText, scaling
 * points to twips. PdfText::find and lineAt then search those words. pdfPageCount, pdfFonts and
 * renderPdfPage wrap pdfinfo, pdffonts and pdftoppm. Each tool runs in its own process through
 * run, and a failure yields false, -1, an empty string or a null image.
 */
#include "tests/views/PdfProbe.h"
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>

namespace zod::test {

namespace {
// &amp; is replaced last, so an escaped "&amp;lt;" becomes "&lt;" and not "<".
QString unescape(QString s)
{
    s.replace(QLatin1String("&lt;"), QLatin1String("<"));
    s.replace(QLatin1String("&gt;"), QLatin1String(">"));
    s.replace(QLatin1String("&quot;"), QLatin1String("\""));
    s.replace(QLatin1String("&apos;"), QLatin1String("'"));
    s.replace(QLatin1String("&#39;"), QLatin1String("'"));
    s.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return s;
}

bool run(const QString& program, const QStringList& args, QByteArray* out, QString* why)
{
    QProcess p;
    p.start(program, args);
    // Waits up to 60 seconds. A timeout, crash or non-zero exit code is a failure, and why gets
    // the standard error and the process error string.
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        if (why)
            *why = program + QStringLiteral(": ") + QString::fromLocal8Bit(p.readAllStandardError()) + p.errorString();
        return false;
    }
    *out = p.readAllStandardOutput();
    return true;
}
} // namespace

QList<PdfWord> PdfText::find(const QString& text, int page) const
{
    QList<PdfWord> out;
    for (const PdfWord& w : words)
        if (w.text == text && (page == 0 || w.page == page))
            out << w;
    return out;
}

QString PdfText::lineAt(int page, double top, double tolerance) const
{
    QList<PdfWord> line;
    for (const PdfWord& w : words)
        if (w.page == page && std::abs(w.top - top) <= tolerance)
            line << w;
    std::sort(line.begin(), line.end(), [](const PdfWord& a, const PdfWord& b) { return a.left < b.left; });
    QStringList texts;
    for (const PdfWord& w : line)
        texts << w.text;
    return texts.join(QLatin1Char(' '));
}

bool readPdfText(const QString& path, PdfText* out, QString* why)
{
    QByteArray xhtml;
    // "-" sends the XHTML to standard output.
    if (!run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")}, &xhtml, why))
        return false;
    *out = PdfText{};
    const QString text = QString::fromUtf8(xhtml);
    // One pattern matches both elements. A page tag fills captures 1 and 2, a word tag fills 3 to
    // 7, and the lazy text stops at the first </word>.
    static const QRegularExpression tag(
        QStringLiteral("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\">|"
                       "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">(.*?)</word>"));
    auto it = tag.globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        if (!m.captured(1).isEmpty()) {
            // Points times 20 gives twips, so a width of 595.5 pt becomes 11910 twips.
            out->pageWidths << m.captured(1).toDouble() * 20;
            out->pageHeights << m.captured(2).toDouble() * 20;
            continue;
        }
        PdfWord w;
        // A word takes the number of pages seen so far, so words on the first page get 1.
        w.page = int(out->pageWidths.size());
        w.left = m.captured(3).toDouble() * 20;
        w.top = m.captured(4).toDouble() * 20;
        w.right = m.captured(5).toDouble() * 20;
        w.bottom = m.captured(6).toDouble() * 20;
        w.text = unescape(m.captured(7));
        out->words << w;
    }
    // Output without a page element means the file was not a readable PDF.
    if (out->pageWidths.isEmpty()) {
        if (why)
            *why = QStringLiteral("no pages in ") + path;
        return false;
    }
    return true;
}

int pdfPageCount(const QString& path)
{
    QByteArray info;
    if (!run(QStringLiteral("pdfinfo"), {path}, &info, nullptr))
        return -1;
    // Multiline mode lets ^ match at the "Pages:" line anywhere in the output.
    static const QRegularExpression pages(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption);
    const auto m = pages.match(QString::fromUtf8(info));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

QString pdfFonts(const QString& path)
{
    QByteArray fonts;
    if (!run(QStringLiteral("pdffonts"), {path}, &fonts, nullptr))
        return {};
    return QString::fromUtf8(fonts);
}

QImage renderPdfPage(const QString& path, int page, int dpi)
{
    // The temporary folder is removed on return, after the image has been loaded into memory.
    QTemporaryDir dir;
    const QString base = dir.filePath(QStringLiteral("page"));
    QByteArray ignored;
    const QString p = QString::number(page);
    // -f and -l name the same page, and -singlefile gives base plus ".png" without a page suffix.
    if (!run(QStringLiteral("pdftoppm"),
             {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"), p, QStringLiteral("-l"), p,
              QStringLiteral("-singlefile"), QStringLiteral("-thinlinemode"), QStringLiteral("solid"),
              QStringLiteral("-png"), path, base},
             &ignored, nullptr))
        return {};
    return QImage(base + QStringLiteral(".png"));
}

} // namespace zod::test
