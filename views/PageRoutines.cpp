/*
 * Draws report pages with one QPainter in twips measured from the paper's top left corner, either
 * on a printer or into an in-memory PDF. A job opens with StartPrint or StartPdf; both pass
 * through begin, which sets the orientation, starts the painter, resets the font and horizontal
 * origin, and installs the twips window. The text, frame, footer, remark and newPage routines then
 * draw on the open job, and EndPrint closes it: it writes and commits the PDF bytes, restores the
 * remembered printer name and clears the busy flag. Every failure is reported to ctx_.errors under
 * code 482, and the destructor cancels a job still open.
 */
#include "views/PageRoutines.h"
#include "app/AppContext.h"
#include <QBuffer>
#include <QFontMetricsF>
#include <QLocale>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>

namespace zod {

namespace {
const QString kModule = QStringLiteral("Module Printen");
constexpr int kPrinterError = 482;

// DrawWidth counts printer dots: 2 dots of a 600-dpi printer.
constexpr double kFramePen = 2.0 * 1440.0 / 600.0;
} // namespace

// Any other code, an empty one included, gets the English labels; only French depends on portrait,
// changing the page label and dropping one space after the date label in landscape.
PrintLabels printLabels(const QString& languageCode, bool portrait)
{
    if (languageCode == QLatin1String("NL"))
        return {QStringLiteral("Printdatum:   "), QStringLiteral("Blad "), QStringLiteral("Opmerking:  ")};
    if (languageCode == QLatin1String("DL"))
        return {QStringLiteral("Druckdatum:   "), QStringLiteral("Seite "), QStringLiteral("Bemerkung:  ")};
    if (languageCode == QLatin1String("FR")) {
        if (portrait)
            return {QStringLiteral("Date d'impression:   "), QStringLiteral("Page "), QStringLiteral("Remarques:  ")};
        return {QStringLiteral("Date d'impression:  "), QStringLiteral("Pagina "), QStringLiteral("Remarques:  ")};
    }
    if (languageCode == QLatin1String("IT"))
        return {QStringLiteral("Data della stampa:   "), QStringLiteral("Pagina "), QStringLiteral("Commentaires:  ")};
    return {QStringLiteral("Printdate:   "), QStringLiteral("Page "), QStringLiteral("Comments:  ")};
}

PagePrinter::PagePrinter(AppContext& ctx, PrintSettings& settings)
    : ctx_(ctx)
    , settings_(settings)
{
}

PagePrinter::~PagePrinter()
{
    // A job left open is a job nobody finished: never send half of it out.
    if (painter_.isActive())
        EndPrint(kCancelled);
}

// Also fails while a job is open, because begin refuses an active painter.
bool PagePrinter::StartPrint(QPagedPaintDevice& device, QPageLayout::Orientation orientation)
{
    if (!begin(device, orientation)) {
        ctx_.errors.fault(kPrinterError, QStringLiteral("The printer cannot start a document"), kModule,
                          QStringLiteral("StartPrint"));
        return false;
    }
    return true;
}

bool PagePrinter::StartPdf(const QString& path, QPageLayout::Orientation orientation)
{
    // The pages collect in memory; the file is made at the end, so a cancelled job leaves none.
    auto file = std::make_unique<QSaveFile>(path);
    // The save file is opened first, so an unwritable path fails before any page is drawn.
    if (!file->open(QIODevice::WriteOnly)) {
        ctx_.errors.fault(kPrinterError, path + QStringLiteral(": ") + file->errorString(), kModule,
                          QStringLiteral("StartPdf"));
        return false;
    }
    auto buffer = std::make_unique<QBuffer>();
    buffer->open(QIODevice::WriteOnly);
    auto writer = std::make_unique<QPdfWriter>(buffer.get());
    writer->setCreator(QStringLiteral("ZODerira"));
    writer->setPageMargins(QMarginsF());
    // On failure the local pointers free writer, buffer and the uncommitted save file in that
    // order, and the members keep whatever they held.
    if (!begin(*writer, orientation)) {
        ctx_.errors.fault(kPrinterError, QStringLiteral("The PDF document cannot be started"), kModule,
                          QStringLiteral("StartPdf"));
        return false;
    }
    // The members take ownership only after begin succeeded, so EndPrint finds pdfFile_ set only
    // for a PDF job that really started.
    pdfFile_ = std::move(file);
    pdfBuffer_ = std::move(buffer);
    pdfWriter_ = std::move(writer);
    return true;
}

bool PagePrinter::begin(QPagedPaintDevice& device, QPageLayout::Orientation orientation)
{
    if (painter_.isActive())
        return false;
    device.setPageOrientation(orientation);
    if (!painter_.begin(&device))
        return false;
    device_ = &device;
    // Each job starts at origin 0 in Arial, whatever the previous job left.
    scaleLeft_ = 0;
    fontName_ = kArial;
    applyWindow();
    return true;
}

// Example for A4 at 600 dpi: the full page is 4961 pixels wide, so the window is 4961 * 1440 / 600
// = 11906 twips wide; the negative viewport offset moves the printable area's origin back to the
// paper's corner.
void PagePrinter::applyWindow()
{
    // The painter starts at the printable area; the window puts (0, 0) at the paper's corner.
    const QPageLayout layout = device_->pageLayout();
    const int dpiX = device_->logicalDpiX();
    const int dpiY = device_->logicalDpiY();
    const QRect full = layout.fullRectPixels(dpiX);
    const QRect paint = layout.paintRectPixels(dpiX);
    painter_.setViewport(QRect(-paint.left(), -paint.top(), full.width(), full.height()));
    // scaleLeft_ is the window's left edge, so with 500 a text at x 500 lands at the paper's left
    // edge.
    painter_.setWindow(QRect(scaleLeft_, 0, qRound(full.width() * 1440.0 / dpiX),
                             qRound(full.height() * 1440.0 / dpiY)));
}

void PagePrinter::setScaleLeft(int twips)
{
    if (scaleLeft_ == twips)
        return;
    scaleLeft_ = twips;
    // Outside a job only the value is stored, and begin sets it back to 0 when the next job
    // starts.
    if (painter_.isActive())
        applyWindow();
}

QFont PagePrinter::font(const QString& name, double size, bool bold) const
{
    // Where the Windows faces are missing, their metric twins keep the layouts' widths.
    static const bool substituted = [] {
        QFont::insertSubstitutions(kArial, {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                            QStringLiteral("Nimbus Sans")});
        QFont::insertSubstitutions(kCourierNew, {QStringLiteral("Liberation Mono"), QStringLiteral("Cousine"),
                                                 QStringLiteral("Nimbus Mono PS")});
        return true;
    }();
    Q_UNUSED(substituted)
    QFont f(name);
    // The hint steers the fallback when none of the twins is installed either.
    f.setStyleHint(name.contains(QLatin1String("Courier"), Qt::CaseInsensitive) ? QFont::TypeWriter
                                                                                 : QFont::SansSerif);
    // Points in a window of twips: 20 units a point.
    f.setPixelSize(qMax(1, qRound(size * 20.0)));
    f.setBold(bold);
    // No ligatures or kerning: a "fi" stays two letters for whoever copies text out of the PDF,
    // and Courier columns keep their character grid.
    f.setStyleStrategy(QFont::PreferNoShaping);
    return f;
}

void PagePrinter::drawAt(double x, double y, const QString& text)
{
    // The metrics use the painter's device so the ascent is in the same units as the window;
    // drawText places the baseline, and adding the ascent puts the text's top at y.
    const QFontMetricsF fm(painter_.font(), painter_.device());
    painter_.drawText(QPointF(x, y + fm.ascent()), text);
}

void PagePrinter::PrintText(int x, int y, const QString& text, double size, bool bold, int padLength, int padFlag)
{
    if (!painter_.isActive())
        return;
    QString out = text;
    // Only padFlag 1 pads, on the left: "42" with padLength 5 becomes "   42", which right-aligns
    // numbers in Courier; longer texts are not cut.
    if (padFlag == 1 && out.size() < padLength)
        out = QString(padLength - out.size(), QLatin1Char(' ')) + out;
    painter_.setFont(font(fontName_, size, bold));
    painter_.setPen(Qt::black);
    drawAt(x, y, out);
}

void PagePrinter::frame(double right, double bottom)
{
    if (!painter_.isActive())
        return;
    // The frame is always drawn with the origin back at the paper's corner, and the reset stays in
    // force for the calls after it.
    setScaleLeft(0);
    QPen pen(Qt::black);
    pen.setWidthF(kFramePen);
    painter_.setPen(pen);
    painter_.setBrush(Qt::NoBrush);
    // The top left corner sits 350 twips, about 6 mm, from both paper edges; only the right and
    // bottom edges depend on the orientation.
    painter_.drawRect(QRectF(QPointF(350, 350), QPointF(right, bottom)));
}

void PagePrinter::PageFrameLandscape()
{
    frame(15650, 10700);
}

void PagePrinter::PageFramePortrait()
{
    frame(10700, 15800);
}

void PagePrinter::PageFooterPortrait(int page)
{
    if (!painter_.isActive())
        return;
    setScaleLeft(0);
    fontName_ = kArial;
    const PrintLabels labels = printLabels(ctx_.languageCode, true);
    // The print date comes from ctx_.clock, formatted in the default locale's short date form.
    const QString today = QLocale().toString(ctx_.clock.now().date(), QLocale::ShortFormat);
    PrintText(600, 15600, labels.printDate + today, 8, false);
    PrintText(5000, 15600, kCompanyLine, 6, false);
    PrintText(9900, 15600, labels.page + QString::number(page), 8, false);
}

void PagePrinter::PageFooterLandscape(int page)
{
    if (!painter_.isActive())
        return;
    setScaleLeft(0);
    fontName_ = kArial;
    const PrintLabels labels = printLabels(ctx_.languageCode, false);
    const QString today = QLocale().toString(ctx_.clock.now().date(), QLocale::ShortFormat);
    PrintText(400, 10850, labels.printDate + today, 8, false);
    PrintText(7500, 10850, kCompanyLine, 6, false);
    PrintText(15000, 10850, labels.page + QString::number(page), 8, false);
}

void PagePrinter::PrintRemark(int orientation)
{
    // An empty remark or an orientation other than kPortrait or kLandscape prints nothing.
    if (settings_.remark.isEmpty() || (orientation != kPortrait && orientation != kLandscape))
        return;
    const bool portrait = orientation == kPortrait;
    const QString text = printLabels(ctx_.languageCode, portrait).remark + settings_.remark;
    if (portrait)
        PrintText(600, 15350, text, 9, true);
    else
        PrintText(600, 10300, text, 10, true);
}

bool PagePrinter::newPage()
{
    if (!painter_.isActive())
        return false;
    // The job stays open after this failure, so the caller still has to call EndPrint.
    if (!device_->newPage()) {
        ctx_.errors.fault(kPrinterError, QStringLiteral("The printer cannot begin a new page"), kModule,
                          QStringLiteral("NewPage"));
        return false;
    }
    return true;
}

void PagePrinter::EndPrint(int cancelled)
{
    QString fault;
    if (painter_.isActive()) {
        // The cast is null for a PDF job, so only a real printer is aborted or has its name
        // restored.
        auto* printer = dynamic_cast<QPrinter*>(device_);
        if (cancelled == kCancelled) {
            // A spooler that cannot abort still gets the pages; a PDF job is simply not written.
            if (printer)
                printer->abort();
            // The result of end is ignored when cancelling, because nothing is delivered either
            // way.
            painter_.end();
        } else if (!painter_.end()) {
            fault = QStringLiteral("The printer cannot finish the document");
        } else if (pdfFile_) {
            const QByteArray bytes = pdfBuffer_->data();
            // A short write and a failed commit are both reported with the file's name and error
            // string.
            if (pdfFile_->write(bytes) != bytes.size() || !pdfFile_->commit())
                fault = pdfFile_->fileName() + QStringLiteral(": ") + pdfFile_->errorString();
        }
    }
    // The remembered printer matters for the system printer only; a PDF job has nothing to restore.
    if (auto* printer = dynamic_cast<QPrinter*>(device_);
        printer && printer->outputFormat() == QPrinter::NativeFormat && !settings_.rememberedPrinter.isEmpty())
        printer->setPrinterName(settings_.rememberedPrinter);
    // The writer goes first because it writes into the buffer; the file is dropped last, and when
    // it was never committed its temporary file is removed.
    pdfWriter_.reset();
    pdfBuffer_.reset();
    pdfFile_.reset(); // uncommitted: its temporary file goes away
    device_ = nullptr;
    // The busy flag is cleared even when no job was open, before any fault is reported.
    ctx_.ui.setBusy(false);
    if (!fault.isEmpty())
        ctx_.errors.fault(kPrinterError, fault, kModule, QStringLiteral("EndPrint"));
}

} // namespace zod
