#pragma once
#include <QPageLayout>
#include <QPainter>
#include <QString>
#include <memory>

class QBuffer;
class QPagedPaintDevice;
class QPdfWriter;
class QSaveFile;

namespace zod {

class AppContext;

// The two values every print shares for the life of the process; the main window owns them.
struct PrintSettings {
    QString remark;            // set when the report print dialog is confirmed
    QString rememberedPrinter; // device name taken at the start of a report print
};

// The footer and remark labels of one language.
struct PrintLabels {
    QString printDate;
    QString page;
    QString remark;
};
PrintLabels printLabels(const QString& languageCode, bool portrait);

// The page routines every printed page is made with. Coordinates are twips from the top left
// corner of the paper; a text is placed by its top left corner.
class PagePrinter {
public:
    static constexpr int kPortrait = 1;
    static constexpr int kLandscape = 0;
    static constexpr int kCancelled = -1;

    static inline const QString kArial = QStringLiteral("Arial");
    static inline const QString kCourierNew = QStringLiteral("Courier New");
    static inline const QString kCompanyLine = QStringLiteral("ZODerira people counting");

    PagePrinter(AppContext& ctx, PrintSettings& settings);
    ~PagePrinter();
    PagePrinter(const PagePrinter&) = delete;
    PagePrinter& operator=(const PagePrinter&) = delete;

    // A job on a printer (or any paged device). False, after a fault report, when it cannot start.
    bool StartPrint(QPagedPaintDevice& device, QPageLayout::Orientation orientation);
    // A job whose pages go to a PDF file; the file only appears when EndPrint finishes the job.
    bool StartPdf(const QString& path, QPageLayout::Orientation orientation);
    bool isActive() const { return painter_.isActive(); }

    // The font PrintText prints in; size and bold are set per text.
    void setFontName(const QString& name) { fontName_ = name; }
    QString fontName() const { return fontName_; }
    // Shifts the horizontal origin (twips); the frame and footer routines put it back at 0.
    void setScaleLeft(int twips);

    void PrintText(int x, int y, const QString& text, double size, bool bold, int padLength = 0, int padFlag = 0);
    void PageFrameLandscape();
    void PageFramePortrait();
    void PageFooterPortrait(int page);
    void PageFooterLandscape(int page);
    // 1 portrait, 0 landscape; anything else prints nothing.
    void PrintRemark(int orientation);
    bool newPage();
    // kCancelled (-1) throws the job away, anything else finishes it.
    void EndPrint(int cancelled);

    // For the drawing the routines do not cover (lines, pictures); window in twips.
    QPainter& painter() { return painter_; }

private:
    bool begin(QPagedPaintDevice& device, QPageLayout::Orientation orientation);
    void applyWindow();
    QFont font(const QString& name, double size, bool bold) const;
    void drawAt(double x, double y, const QString& text);
    void frame(double right, double bottom);

    AppContext& ctx_;
    PrintSettings& settings_;
    QPainter painter_;
    QPagedPaintDevice* device_ = nullptr;
    std::unique_ptr<QSaveFile> pdfFile_;
    std::unique_ptr<QBuffer> pdfBuffer_;
    std::unique_ptr<QPdfWriter> pdfWriter_;
    QString fontName_ = kArial;
    int scaleLeft_ = 0;
};

} // namespace zod
