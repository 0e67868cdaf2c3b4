/*
 * A window that browses the session log files of the SesLog folder one at a time, shows each
 * file's header and entries with an icon per kind, and prints the file shown. The constructor
 * lists the folder and shows the newest file. The navigation buttons move index_ through files_,
 * and every path ends in setCurrent, which reads the file into entries_ and refills the list.
 * printLog uses entries_ as last read, not the file on disk. index_ is -1 for a file opened from
 * outside the list, so the previous and next buttons then only beep.
 */
#include "comm/screens/FrmSessionLog.h"
#include "app/AppContext.h"
#include "views/PageRoutines.h"
#include "views/SessionLogPrint.h"
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <memory>

namespace zod {

namespace {
struct Texts {
    QString caption, open;
    QStringList legend;
};
// Only the caption has German, French and Italian texts; the Open button and the legend are Dutch
// for NL and English for every other code.
Texts textsFor(const QString& code)
{
    Texts t;
    if (code == QLatin1String("NL"))
        t.caption = QStringLiteral("Sessie log Overzicht");
    else if (code == QLatin1String("DL"))
        t.caption = QStringLiteral("Session übersicht");
    else if (code == QLatin1String("FR"))
        t.caption = QStringLiteral("Vue de notation de session");
    else if (code == QLatin1String("IT"))
        t.caption = QStringLiteral("Vista del ceppo di sessione");
    else
        t.caption = QStringLiteral("Session log view");
    if (code == QLatin1String("NL")) {
        t.open = QStringLiteral("Openen");
        t.legend = {QStringLiteral("TS = Totaal aantal sensorsets"),
                    QStringLiteral("TR = Totaal aantal regels in databestand"),
                    QStringLiteral("CI = Totaal tellingen van oneven kolommen in databestand"),
                    QStringLiteral("CO = Totaal tellingen van even kolommen in databestand")};
    } else {
        t.open = QStringLiteral("Open");
        t.legend = {QStringLiteral("TS = Total number of sensorsets"),
                    QStringLiteral("TR = Total number of rows on datafile"),
                    QStringLiteral("CI = Total counts of odd columns on datafile"),
                    QStringLiteral("CO = Total counts of even columns on datafile")};
    }
    return t;
}

// Kind 1 gets the apply icon, 2 the critical icon and 3 the warning icon; 0 and any other value
// get the information icon.
QIcon kindIcon(const QStyle* style, int kind)
{
    switch (kind) {
    case 1:
        return style->standardIcon(QStyle::SP_DialogApplyButton);
    case 2:
        return style->standardIcon(QStyle::SP_MessageBoxCritical);
    case 3:
        return style->standardIcon(QStyle::SP_MessageBoxWarning);
    default:
        return style->standardIcon(QStyle::SP_MessageBoxInformation);
    }
}

bool samePath(const QString& a, const QString& b)
{
    // Absolute paths are compared as strings, so two spellings of one file that differ in case or
    // go through a link count as different.
    return QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}
} // namespace

FrmSessionLog::FrmSessionLog(AppContext& ctx, PrintSettings& print, QWidget* parent)
    : QWidget(parent)
    , ctx_(ctx)
    , print_(print)
{
    setObjectName(QStringLiteral("FrmSessionLog"));
    const Texts t = textsFor(ctx.languageCode);
    setWindowTitle(t.caption);

    header_ = new QLineEdit(this);
    header_->setObjectName(QStringLiteral("txtNaam"));
    header_->setReadOnly(true);
    list_ = new QTreeWidget(this);
    list_->setObjectName(QStringLiteral("LsvSession"));
    list_->setColumnCount(1);
    list_->setHeaderHidden(true);
    list_->setRootIsDecorated(false);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);

    auto button = [this](const QString& text, const char* name) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        return b;
    };
    QPushButton* first = button(QStringLiteral("<<"), "CmdFirst");
    QPushButton* previous = button(QStringLiteral("<"), "CmdPrevious");
    QPushButton* next = button(QStringLiteral(">"), "CmdNext");
    QPushButton* last = button(QStringLiteral(">>"), "CmdLast");
    // The four navigation buttons are kept together so they can be enabled and disabled as one
    // group.
    navigation_ = {first, previous, next, last};
    QPushButton* open = button(t.open, "CmdOpen");
    QPushButton* printButton = button(QStringLiteral("Printen"), "CmdPrint");

    auto* legend = new QGroupBox(QStringLiteral("Legenda"), this);
    legend->setObjectName(QStringLiteral("fraLegenda"));
    auto* legendLayout = new QVBoxLayout(legend);
    // Adds one label per legend line, named lblLegenda1 onwards.
    for (int i = 0; i < t.legend.size(); ++i) {
        auto* label = new QLabel(t.legend[i], legend);
        label->setObjectName(QStringLiteral("lblLegenda%1").arg(i + 1));
        legendLayout->addWidget(label);
    }

    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : navigation_)
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(open);
    buttons->addWidget(printButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(header_);
    layout->addWidget(list_, 1);
    layout->addLayout(buttons);
    layout->addWidget(legend);
    resize(720, 520);

    connect(first, &QPushButton::clicked, this, &FrmSessionLog::showFirst);
    connect(previous, &QPushButton::clicked, this, &FrmSessionLog::showPrevious);
    connect(next, &QPushButton::clicked, this, &FrmSessionLog::showNext);
    connect(last, &QPushButton::clicked, this, &FrmSessionLog::showLast);
    connect(open, &QPushButton::clicked, this, &FrmSessionLog::chooseFile);
    connect(printButton, &QPushButton::clicked, this, &FrmSessionLog::printLog);

    // An empty DATAPATH would put the folder at the root of the file system.
    const QString data = ctx.settings.DATAPATH.trimmed();
    folder_ = data.isEmpty() ? QString() : withTrailingSeparator(data) + QStringLiteral("SesLog");
    // The home folder is the fallback when DATAPATH is blank or CheckFolder returns nonzero for
    // the SesLog folder.
    if (folder_.isEmpty() || CheckFolder(folder_) != 0)
        folder_ = QDir::homePath();
    files_ = sessionLogFiles(folder_);
    // With no files, navigation is disabled and nothing is shown until a file is opened.
    for (QPushButton* b : navigation_)
        b->setEnabled(!files_.isEmpty());
    if (!files_.isEmpty())
        showLast();
}

// index must lie within files_; the callers check this, because showIndex does not.
void FrmSessionLog::showIndex(int index)
{
    index_ = index;
    setCurrent(files_[index]);
}

void FrmSessionLog::showFirst()
{
    if (!files_.isEmpty())
        showIndex(0);
}

void FrmSessionLog::showLast()
{
    if (!files_.isEmpty())
        showIndex(int(files_.size()) - 1);
}

void FrmSessionLog::showPrevious()
{
    // Also beeps when index_ is -1, that is, when the file shown is not in the list.
    if (index_ <= 0) {
        QApplication::beep();
        return;
    }
    showIndex(index_ - 1);
}

void FrmSessionLog::showNext()
{
    // Beeps at the newest file and when the shown file is not in the list.
    if (index_ < 0 || index_ + 1 >= files_.size()) {
        QApplication::beep();
        return;
    }
    showIndex(index_ + 1);
}

void FrmSessionLog::chooseFile()
{
    // The dialog starts in folder_, but any folder can be picked; a cancelled dialog returns an
    // empty path and changes nothing.
    const QString path = QFileDialog::getOpenFileName(this, windowTitle(), folder_, QStringLiteral("SL*.LOG (SL*.LOG)"));
    if (!path.isEmpty())
        openFile(path);
}

void FrmSessionLog::openFile(const QString& path)
{
    // The folder may have changed since it was listed.
    files_ = sessionLogFiles(folder_);
    // A file outside folder_ keeps index_ at -1 yet is still shown.
    index_ = -1;
    for (int i = 0; i < files_.size(); ++i) {
        if (samePath(files_[i], path)) {
            index_ = i;
            break;
        }
    }
    for (QPushButton* b : navigation_)
        b->setEnabled(!files_.isEmpty());
    setCurrent(path);
}

void FrmSessionLog::setCurrent(const QString& path)
{
    current_ = path;
    readSessionLog();
}

void FrmSessionLog::readSessionLog()
{
    // A path with * leaves the window showing whatever it showed before.
    if (current_.contains(QLatin1Char('*')))
        return;
    QString header, error;
    std::vector<SessionLogEntry> entries;
    const bool ok = readSessionLogFile(current_, &header, &entries, &error);
    // On a failed read, the reader has already cleared header and entries, so the window ends up
    // empty.
    header_->setText(header);
    list_->clear();
    entries_ = std::move(entries);
    if (!ok) {
        // Only failures that carry error text, which are files that could not be opened, are
        // logged.
        if (!error.isEmpty())
            ctx_.errors.LogMessage(QStringLiteral("FrmSessionLog.ReadSessionLog  ") + error);
        return;
    }
    QList<QTreeWidgetItem*> items;
    items.reserve(qsizetype(entries_.size()));
    for (const SessionLogEntry& e : entries_) {
        auto* item = new QTreeWidgetItem(QStringList{e.text});
        item->setIcon(0, kindIcon(style(), e.kind));
        item->setData(0, Qt::UserRole, e.kind);
        items << item;
    }
    list_->addTopLevelItems(items);
}

void FrmSessionLog::printLog()
{
    // Nothing is printed before a file has been shown.
    if (current_.isEmpty() || current_.contains(QLatin1Char('*')))
        return;
    std::vector<SessionLogPrintLine> lines;
    lines.reserve(entries_.size());
    for (const SessionLogEntry& e : entries_)
        lines.push_back({e.kind, e.text});

    std::unique_ptr<QPrinter> printer; // outlives the job
    PagePrinter pages(ctx_, print_);
    // A set pdfTarget_ writes to that PDF file without asking for a printer.
    if (!pdfTarget_.isEmpty()) {
        if (!pages.StartPdf(pdfTarget_, QPageLayout::Portrait))
            return;
    } else {
        printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        // The print dialog appears only in interactive use where the UI can ask; otherwise the
        // printer's default settings are used.
        if (ctx_.interactive() && ctx_.ui.canAsk()) {
            QPrintDialog dialog(printer.get(), this);
            if (dialog.exec() != QDialog::Accepted)
                return;
        }
        if (!pages.StartPrint(*printer, QPageLayout::Portrait))
            return;
    }
    // Busy is set only after a print target has started, so the early returns above leave it
    // unchanged.
    ctx_.ui.setBusy(true);
    printSessionLog(pages, ctx_.languageCode, current_, lines);
}

} // namespace zod
