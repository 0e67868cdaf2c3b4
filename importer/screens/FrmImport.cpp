/*
 * A dialog for importing DF files. It lists the files of a folder that match a pattern, lets the
 * user select some, and runs an ImportRun over them. The run's progress shows on two bars, its
 * result lines on the second tab, and its memo text in a red label. The constructor builds the
 * widgets and checks the import folder, and applyTexts sets the captions from a small language
 * table on each show. In automatic mode the first show queues runAutomatically, which sets the
 * options, selects every listed file, starts, and closes the dialog, leaving exit code 4 or 6 in
 * exitCode_ on failure.
 */
#include "importer/screens/FrmImport.h"
#include "analysis/AnalyseFile.h"
#include "app/AppContext.h"
#include "app/LanguageTables.h"
#include "app/screens/ScreenTexts.h"
#include "importer/ImportRun.h"
#include "importer/screens/FrmImportLokatie.h"
#include "importer/screens/FrmQVzView.h"
#include "store/LocationTable.h"
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QStorageInfo>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <cstdio>

namespace zod {

namespace {

// Captions by language: NL, DL, FR, IT, any other.
const std::map<QString, std::array<const char*, 5>>& captions()
{
    // Columns are NL, DL, FR, IT and an English fallback. Every control name passed to caption()
    // must be a key here, because at() throws std::out_of_range for any other name.
    static const std::map<QString, std::array<const char*, 5>> c = {
        {QStringLiteral("CmdSelectAll"), {"Alles selecteren", "Auswälhen alle", "Choisissez tous", "Selezioni tutti", "Select all"}},
        {QStringLiteral("CmdSelectNone"),
         {"Selectie opheffen", "Auswälhen keine", "N'en choisissez Aucun", "Non ne Selezioni", "Select None"}},
        {QStringLiteral("CmdKijken"), {"Bekijken", "Betrachten", "Vue", "Vista", "View"}},
        {QStringLiteral("CmdSluiten"), {"Sluiten", "Schließen", "Fin", "Fine", "Close"}},
        {QStringLiteral("CmdStart"), {"Start", "Starten", "Début", "Inizio", "Start"}},
        {QStringLiteral("lblPattern"), {"Patroon", "Pattern", "Modèle", "Modello", "Pattern"}},
        {QStringLiteral("tab0"), {"DF Bestanden", "DF datenblock", "DF Dossiers", "DF Lime", "DF Files"}},
        {QStringLiteral("tab1"), {"Resultaten", "Resultat", "Résultat", "Risultato", "Result"}},
        {QStringLiteral("ChkAnalyse"),
         {"Analiseer DF bestanden", "Analysieren DF datenblock", "Analysez les dossiers de DF", "Analizzi le lime di DF",
          "Analyse DF files"}},
        {QStringLiteral("ChkOverschrijven"),
         {"Altijd overschrijven", "Immer übertragen", "Recouvrez toujours", "Scriva sopra sempre", "Always overwrite"}},
    };
    return c;
}

QString caption(const QString& control, const QString& code)
{
    static const QStringList codes = {QStringLiteral("NL"), QStringLiteral("DL"), QStringLiteral("FR"), QStringLiteral("IT")};
    const qsizetype i = codes.indexOf(code);
    // A language code other than the four listed takes column 4; for example "EN" gives "Select
    // all" for CmdSelectAll.
    return QString::fromUtf8(captions().at(control)[std::size_t(i < 0 ? 4 : i)]);
}

QPushButton* button(QWidget* parent, const char* name, const QString& text)
{
    // The object name is what applyTexts uses to find the button again.
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

} // namespace

FrmImport::FrmImport(AppContext& ctx, bool automatic, QWidget* parent)
    : QDialog(parent)
    , ctx_(ctx)
    , automatic_(automatic)
{
    setObjectName(QStringLiteral("FrmImport"));
    setWindowTitle(QStringLiteral("Importeren gegevens"));
    move(2000 / 15, 1000 / 15);

    drive_ = new QComboBox(this);
    drive_->setObjectName(QStringLiteral("Drive1"));
    // Only volumes that are valid and ready are offered.
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes())
        if (v.isValid() && v.isReady())
            drive_->addItem(v.rootPath());
    folder_ = new QLineEdit(this);
    folder_->setObjectName(QStringLiteral("txtBestand"));
    auto* browse = button(this, "CmdBrowse", QStringLiteral("..."));
    // This is the default pattern; refresh restores it whenever the field is emptied.
    pattern_ = new QLineEdit(QStringLiteral("DF*.*"), this);
    pattern_->setObjectName(QStringLiteral("txtExt"));
    patternLabel_ = new QLabel(this);
    patternLabel_->setObjectName(QStringLiteral("lblPattern"));
    auto* refreshButton = button(this, "CmdRefresh", QStringLiteral("↻"));
    files_ = new QListWidget(this);
    files_->setObjectName(QStringLiteral("File1"));
    files_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    auto* all = button(this, "CmdSelectAll", QString());
    auto* none = button(this, "CmdSelectNone", QString());
    auto* look = button(this, "CmdKijken", QString());
    // These captions are Dutch placeholders. applyTexts replaces those of the overwrite and
    // analyse boxes, but the delete box has no entry in the table and keeps this text.
    delete_ = new QCheckBox(QStringLiteral("Bestanden verwijderen"), this);
    delete_->setObjectName(QStringLiteral("ChkDelete"));
    overwrite_ = new QCheckBox(QStringLiteral("Altijd overschrijven"), this);
    overwrite_->setObjectName(QStringLiteral("ChkOverschrijven"));
    analyse_ = new QCheckBox(QStringLiteral("Bestanden Analiseren"), this);
    analyse_->setObjectName(QStringLiteral("ChkAnalyse"));
    results_ = new QTreeWidget(this);
    results_->setObjectName(QStringLiteral("LsvResult"));
    results_->setHeaderLabels({QStringLiteral("Result")});
    results_->setRootIsDecorated(false);
    pb1_ = new QProgressBar(this);
    pb1_->setObjectName(QStringLiteral("Pb1"));
    pg2_ = new QProgressBar(this);
    pg2_->setObjectName(QStringLiteral("Pg2"));
    memo_ = new QLabel(this);
    memo_->setObjectName(QStringLiteral("lblMemo"));
    memo_->setStyleSheet(QStringLiteral("color: red;"));
    memo_->setVisible(false);
    auto* start = button(this, "CmdStart", QString());
    auto* close = button(this, "CmdSluiten", QString());

    auto* filesTab = new QWidget;
    auto* filesLayout = new QGridLayout(filesTab);
    filesLayout->addWidget(drive_, 0, 0);
    filesLayout->addWidget(folder_, 0, 1);
    filesLayout->addWidget(browse, 0, 2);
    filesLayout->addWidget(patternLabel_, 1, 0);
    filesLayout->addWidget(pattern_, 1, 1);
    filesLayout->addWidget(refreshButton, 1, 2);
    filesLayout->addWidget(files_, 2, 0, 1, 3);
    auto* selection = new QHBoxLayout;
    selection->addWidget(all);
    selection->addWidget(none);
    selection->addWidget(look);
    filesLayout->addLayout(selection, 3, 0, 1, 3);
    auto* resultsTab = new QWidget;
    auto* resultsLayout = new QVBoxLayout(resultsTab);
    resultsLayout->addWidget(results_);
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("SSTab1"));
    tabs_->addTab(filesTab, QString());
    tabs_->addTab(resultsTab, QString());

    auto* options = new QHBoxLayout;
    options->addWidget(delete_);
    options->addWidget(overwrite_);
    options->addWidget(analyse_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(memo_);
    buttons->addStretch();
    buttons->addWidget(start);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_, 1);
    layout->addLayout(options);
    layout->addWidget(pb1_);
    layout->addWidget(pg2_);
    layout->addLayout(buttons);
    resize(640, 520);

    connect(refreshButton, &QPushButton::clicked, this, &FrmImport::refresh);
    connect(folder_, &QLineEdit::editingFinished, this, &FrmImport::refresh);
    // A drive root that is no longer a directory gives a message and leaves the folder as it was.
    connect(drive_, &QComboBox::activated, this, [this](int i) {
        const QString root = drive_->itemText(i);
        if (!QFileInfo(root).isDir()) {
            ctx_.ui.message(QStringLiteral("Path not found or not available!"), UiService::Icon::Information);
            return;
        }
        setFolder(root);
    });
    connect(browse, &QPushButton::clicked, this, [this] {
        // Cancelling the folder dialog returns an empty string, which keeps the current folder.
        const QString chosen = QFileDialog::getExistingDirectory(this, windowTitle(), folder());
        if (!chosen.isEmpty())
            setFolder(chosen);
    });
    connect(all, &QPushButton::clicked, files_, &QListWidget::selectAll);
    connect(none, &QPushButton::clicked, files_, &QListWidget::clearSelection);
    connect(look, &QPushButton::clicked, this, &FrmImport::view);
    connect(start, &QPushButton::clicked, this, &FrmImport::start);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    // The import folder is made to exist; without it an unattended run cannot start.
    Settings& s = ctx.settings;
    // In an automatic run no message box is shown; exit code 4 makes runAutomatically close the
    // dialog without importing. Interactively, the user is told and the home folder is used
    // instead.
    if (CheckFolder(s.DATAIMPORTMAP) != 0) {
        if (automatic_) {
            exitCode_ = 4;
        } else {
            ctx.ui.message(s.DATAIMPORTMAP + QStringLiteral(" not found!"));
            s.DATAIMPORTMAP = QDir::homePath();
        }
    }
    // The stored setting itself gets the trailing separator, so later reads of DATAIMPORTMAP see
    // it too.
    s.DATAIMPORTMAP = withTrailingSeparator(s.DATAIMPORTMAP);
    setFolder(s.DATAIMPORTMAP);
}

FrmImport::~FrmImport() = default;

QString FrmImport::folder() const
{
    return folder_->text();
}

void FrmImport::setFolder(const QString& folder)
{
    folder_->setText(folder);
    refresh();
}

void FrmImport::applyTexts()
{
    SetScreenObject(ctx_, this);
    const QString code = ctx_.languageCode;
    // Buttons are found by the object names set in the constructor, so each name listed here must
    // match one given there.
    for (const char* name : {"CmdSelectAll", "CmdSelectNone", "CmdKijken", "CmdSluiten", "CmdStart"})
        findChild<QPushButton*>(QLatin1String(name))->setText(caption(QLatin1String(name), code));
    patternLabel_->setText(caption(QStringLiteral("lblPattern"), code));
    tabs_->setTabText(0, caption(QStringLiteral("tab0"), code));
    tabs_->setTabText(1, caption(QStringLiteral("tab1"), code));
    analyse_->setText(caption(QStringLiteral("ChkAnalyse"), code));
    overwrite_->setText(caption(QStringLiteral("ChkOverschrijven"), code));
}

void FrmImport::showEvent(QShowEvent* e)
{
    applyTexts();
    QDialog::showEvent(e);
    // started_ stops a second show from starting another run. The zero-delay timer lets the dialog
    // appear before the import blocks inside start.
    if (automatic_ && !started_) {
        started_ = true;
        QTimer::singleShot(0, this, &FrmImport::runAutomatically);
    }
}

void FrmImport::refresh()
{
    if (pattern_->text().trimmed().isEmpty())
        pattern_->setText(QStringLiteral("DF*.*"));
    // The list is cleared first, so a folder that does not exist shows an empty list.
    files_->clear();
    QDir dir(folder());
    if (!dir.exists())
        return;
    dir.setNameFilters({pattern_->text().trimmed()});
    // Hidden and system files are listed too; only files are listed, sorted by name.
    dir.setFilter(QDir::Files | QDir::System | QDir::Hidden);
    dir.setSorting(QDir::Name);
    files_->addItems(dir.entryList());
}

void FrmImport::view()
{
    // Uses the current item rather than the selection, so one file is viewed. The viewer is modal.
    QListWidgetItem* item = files_->currentItem();
    if (!item)
        return;
    FrmQVzView viewer(ctx_, QDir(folder()).filePath(item->text()), this);
    viewer.exec();
}

bool FrmImport::start()
{
    QStringList selected;
    // Selected names are collected in list order, which is name order.
    for (int i = 0; i < files_->count(); ++i)
        if (files_->item(i)->isSelected())
            selected << files_->item(i)->text();
    if (selected.isEmpty()) {
        // With nothing selected, an automatic run waits two seconds and reports success, so
        // runAutomatically then closes the dialog.
        if (automatic_) {
            ctx_.clock.sleepMs(2000);
            return true;
        }
        ctx_.ui.message(MsgText(ctx_, 2));
        files_->setFocus();
        return false;
    }
    tabs_->setCurrentIndex(1);
    results_->clear();
    WidgetLocationChooser chooser;
    ImportRun run(ctx_, &chooser, AnalyseFile);
    // A progress bar repaints on every change of its value; ten times a second is plenty.
    QElapsedTimer sinceRepaint;
    sinceRepaint.start();
    // Both progress bars share this gate: every copy of the lambda refers to the same timer, so
    // together they repaint at most every 100 ms. A call with last true always passes and restarts
    // the timer; for example, a value 40 ms after the last repaint is dropped unless it is the
    // first or last.
    auto due = [&sinceRepaint](bool last) {
        if (!last && sinceRepaint.elapsed() < 100)
            return false;
        sinceRepaint.restart();
        return true;
    };
    run.filesProgress = [this, due](int done, int total) {
        // The file count is always shown at 0 and at the total, so the bar never stops short of
        // full.
        if (!due(done == 0 || done == total))
            return;
        pb1_->setRange(0, total);
        pb1_->setValue(done);
    };
    run.resultLine = [this](const QString& line) { new QTreeWidgetItem(results_, {line}); };
    QElapsedTimer sinceYield;
    sinceYield.start();
    // Keeps the window responsive during the run, handling events at most every 50 ms.
    run.yield = [this, &sinceYield] {
        if (sinceYield.elapsed() < 50)
            return;
        sinceYield.restart();
        ctx_.ui.processEvents();
    };
    ImportCallbacks& cb = run.importCallbacks();
    // Range changes are always applied. Only the value is throttled, with 0 forced through so each
    // new file visibly starts from empty.
    cb.progressRange = [this](int lo, int hi) { pg2_->setRange(lo, hi); };
    cb.progressValue = [this, due](int v) {
        if (due(v == 0))
            pg2_->setValue(v);
    };
    // Events are processed at once so the memo appears before the step it announces runs.
    cb.memo = [this](const QString& text) {
        memo_->setText(text);
        memo_->setVisible(!text.isEmpty());
        ctx_.ui.processEvents();
    };
    const ImportRunOptions options{delete_->isChecked(), overwrite_->isChecked(), analyse_->isChecked()};
    const ImportRun::Outcome outcome = run.run(folder(), selected, options);
    // The folder is listed again after the run so the list shows its current contents.
    refresh();
    if (outcome == ImportRun::Outcome::Failed) {
        exitCode_ = 6;
        return false;
    }
    if (automatic_) {
        // Automatic runs report on stderr instead of in a message box: files imported out of the
        // selected count, days, locations, and the session log name when one was written.
        std::fprintf(stderr, "ZODerira: import of %s: %d of %lld files imported, %lld days, %lld locations%s\n",
                     qPrintable(folder()), run.imported, (long long)selected.size(), (long long)run.days.size(),
                     (long long)run.locations.size(),
                     run.sessionLog.lastFileName().isEmpty() ? ""
                                                             : qPrintable(QStringLiteral("; session log ") +
                                                                          run.sessionLog.lastFileName()));
        return true;
    }
    ctx_.ui.message(MsgText(ctx_, 39), UiService::Icon::Information);
    return true;
}

void FrmImport::runAutomatically()
{
    if (exitCode_ != 0) {
        reject();
        return;
    }
    // Delete follows the setting "1", overwrite follows the run mode, analysis is always on, and
    // every listed file is selected.
    delete_->setChecked(ctx_.settings.QVZFILE_DELETE == QLatin1String("1"));
    overwrite_->setChecked(ctx_.runMode.OverwriteImport);
    files_->selectAll();
    analyse_->setChecked(true);
    start();
    // accept follows start whatever start returned. A failed run shows in exitCode_ 6, not in the
    // dialog result.
    accept();
}

} // namespace zod
