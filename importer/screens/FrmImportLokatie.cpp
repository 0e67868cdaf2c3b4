/*
 * Shows the locations offered by a ChooserRequest in a sortable list and lets the user pick one,
 * make a new one, or cancel. WidgetLocationChooser::choose runs it modally and turns its sResult
 * text into the returned id. Each request row becomes one Row item with its cells in Column order,
 * and three read-only boxes show the code, name and place from the request. The caption and button
 * texts are set on every show from the context's language code. Select passes the picked row to
 * selectChooserRow and accepts, New location hides this dialog and opens FrmSubImportLokatie
 * before accepting, and Cancel rejects with -1.
 */
#include "importer/screens/FrmImportLokatie.h"
#include "app/AppContext.h"
#include "app/LanguageTables.h"
#include "app/screens/ScreenTexts.h"
#include "importer/screens/FrmSubImportLokatie.h"
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace zod {

namespace {

// Texts for one language, in the order caption, select button, new button, cancel button, frame
// title.
struct Texts {
    QString caption, select, create, cancel, frame;
};

// Only the exact codes NL, DL, FR and IT have their own texts; every other code falls back to
// English.
Texts textsFor(const QString& code)
{
    if (code == QLatin1String("NL"))
        return {QStringLiteral("Overzicht aanwezige lokaties"), QStringLiteral("Selecteer"), QStringLiteral("Nieuwe lokatie"),
                QStringLiteral("Terug"), QStringLiteral("Bestand gegevens")};
    if (code == QLatin1String("DL"))
        return {QStringLiteral("Liste von aviable Positionen"), QStringLiteral("Auswälhen"), QStringLiteral("Neu ablageort"),
                QStringLiteral("Cancel"), QStringLiteral("Datenblock information")};
    if (code == QLatin1String("FR"))
        return {QStringLiteral("Liste d'endroits aviable"), QStringLiteral("Select"), QStringLiteral("New location"),
                QStringLiteral("Cancel"), QStringLiteral("File information")};
    if (code == QLatin1String("IT"))
        return {QStringLiteral("Lista delle posizioni aviable"), QStringLiteral("Prescelto"), QStringLiteral("Nuova posizione"),
                QStringLiteral("Cancel"), QStringLiteral("Le informazioni della lima")};
    return {QStringLiteral("List of aviable locations"), QStringLiteral("Select"), QStringLiteral("New location"),
            QStringLiteral("Cancel"), QStringLiteral("File information")};
}

// Numbers sort as numbers, the rest as text.
class Row : public QTreeWidgetItem {
public:
    using QTreeWidgetItem::QTreeWidgetItem;
    // Example: "9" and "10" both parse, so 9 < 10 and "9" sorts first, where text order would put
    // "10" first; if either cell does not parse, both cells are compared as locale-aware text.
    bool operator<(const QTreeWidgetItem& other) const override
    {
        // An item that is not in a tree compares column 0.
        const int c = treeWidget() ? treeWidget()->sortColumn() : 0;
        bool a = false, b = false;
        const double x = text(c).toDouble(&a), y = other.text(c).toDouble(&b);
        if (a && b)
            return x < y;
        return text(c).localeAwareCompare(other.text(c)) < 0;
    }
};

// Column indices; they must stay in the order of the header labels set in the constructor.
enum Column { ColCode, ColLocation, ColName, ColFiles, ColId, ColMin, ColSets, ColSubPath };

} // namespace

FrmImportLokatie::FrmImportLokatie(AppContext& ctx, const ChooserRequest& request, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , ctx_(ctx)
    , request_(request)
{
    setObjectName(QStringLiteral("FrmImportLokatie"));
    // Integer division places the dialog at 66,66.
    move(1000 / 15, 1000 / 15);
    list_ = new QTreeWidget(this);
    list_->setObjectName(QStringLiteral("LsvLokatie"));
    list_->setRootIsDecorated(false);
    list_->setHeaderLabels({QStringLiteral("Code"), QStringLiteral("Location"), QStringLiteral("Name"),
                            QStringLiteral("# Files"), QStringLiteral("ID"), QStringLiteral("MinGrens"),
                            QStringLiteral("Asens"), QStringLiteral("SubPath")});
    // The id is stored as text, so select can tell a row without an id and read it back with
    // toLongLong.
    for (const ChooserRow& r : request.rows) {
        auto* item = new Row(list_);
        item->setText(ColCode, r.code);
        item->setText(ColLocation, r.lokatie);
        item->setText(ColName, r.naam);
        item->setText(ColFiles, r.files);
        item->setText(ColId, QString::number(r.id));
        item->setText(ColMin, r.minGrens);
        item->setText(ColSets, r.asens);
        item->setText(ColSubPath, r.subPath);
    }
    // Sorting is not switched on for the tree, so the order only changes when a header click calls
    // sortBy.
    list_->header()->setSectionsClickable(true);
    connect(list_->header(), &QHeaderView::sectionClicked, this, &FrmImportLokatie::sortBy);

    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto* boxes = new QHBoxLayout(frame);
    code_ = new QLineEdit(request.code, frame);
    code_->setObjectName(QStringLiteral("txtLokatiecode"));
    name_ = new QLineEdit(request.nameInFile, frame);
    name_->setObjectName(QStringLiteral("txtLokatie"));
    place_ = new QLineEdit(request.placeInFile, frame);
    place_->setObjectName(QStringLiteral("txtPlaats"));
    // These boxes only show what the day file says about its location; nothing here can be typed.
    for (QLineEdit* e : {code_, name_, place_}) {
        e->setReadOnly(true);
        boxes->addWidget(e);
    }

    auto* select = new QPushButton(this);
    select->setObjectName(QStringLiteral("CmdSelect"));
    auto* create = new QPushButton(this);
    create->setObjectName(QStringLiteral("CmdNieuw"));
    auto* cancel = new QPushButton(this);
    cancel->setObjectName(QStringLiteral("CmdCancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(select);
    buttons->addWidget(create);
    buttons->addStretch();
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_, 1);
    layout->addWidget(frame);
    layout->addLayout(buttons);
    resize(760, 420);

    connect(select, &QPushButton::clicked, this, &FrmImportLokatie::select);
    connect(list_, &QTreeWidget::itemDoubleClicked, this, &FrmImportLokatie::select);
    connect(create, &QPushButton::clicked, this, &FrmImportLokatie::newLocation);
    // Cancel leaves -1 as the result, which choose passes on as no location.
    connect(cancel, &QPushButton::clicked, this, [this] {
        sResult = QStringLiteral("-1");
        reject();
    });
}

void FrmImportLokatie::showEvent(QShowEvent* e)
{
    // Texts are applied on each show, not in the constructor, and the buttons are found again by
    // the object names given in the constructor.
    SetScreenObject(ctx_, this);
    const Texts t = textsFor(ctx_.languageCode);
    setWindowTitle(t.caption);
    findChild<QPushButton*>(QStringLiteral("CmdSelect"))->setText(t.select);
    findChild<QPushButton*>(QStringLiteral("CmdNieuw"))->setText(t.create);
    findChild<QPushButton*>(QStringLiteral("CmdCancel"))->setText(t.cancel);
    findChild<QGroupBox*>(QStringLiteral("Frame1"))->setTitle(t.frame);
    QDialog::showEvent(e);
}

void FrmImportLokatie::sortBy(int column)
{
    // Each column keeps its own direction: ascending first, then reversed on every click.
    const bool descending = descending_.contains(column) ? !descending_.value(column) : false;
    // Example: the first click on column 3 stores false and sorts ascending, the second finds
    // false, stores true and sorts descending; other columns keep their own entries.
    descending_.insert(column, descending);
    list_->sortItems(column, descending ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void FrmImportLokatie::select()
{
    // With no current item or an empty ID cell, message 2 is shown and the dialog stays open.
    QTreeWidgetItem* item = list_->currentItem();
    if (!item || item->text(ColId).isEmpty()) {
        ctx_.ui.message(MsgText(ctx_, 2));
        return;
    }
    // Only the id, minimum, sensor sets and subpath come from the row; name and place come from
    // the read-only boxes, that is from the day file.
    ChooserRow row;
    row.id = item->text(ColId).toLongLong();
    row.minGrens = item->text(ColMin);
    row.asens = item->text(ColSets);
    row.subPath = item->text(ColSubPath);
    sResult = item->text(ColId);
    selectChooserRow(ctx_, row, name_->text(), place_->text()); // errors here are ignored
    accept();
}

void FrmImportLokatie::newLocation()
{
    // -1 stays the result if the sub form ends without an id.
    sResult = QStringLiteral("-1");
    // A successful save in the sub form overwrites this with the minimum entered there.
    ctx_.import.location.minCounts = -1;
    hide();
    ctx_.ui.setBusy(false);
    // The sub form gets this dialog's parent rather than this hidden dialog.
    FrmSubImportLokatie form(ctx_, parentWidget());
    // With Sluiten set, a successful save closes the sub form at once.
    form.Sluiten = true;
    // The place read from the file fills both the location and the place fields.
    form.prefill(request_.placeInFile, request_.placeInFile, request_.nameInFile, request_.code);
    form.exec();
    // LokID stays empty when the form is left by Escape and is "-1" when close_ found nothing
    // saved, so sResult becomes a new id only after a save.
    if (!form.LokID.isEmpty())
        sResult = form.LokID;
    // The dialog accepts whatever the sub form did; choose reads sResult, not the dialog's result
    // code.
    accept();
}

long long WidgetLocationChooser::choose(AppContext& ctx, const ChooserRequest& request)
{
    FrmImportLokatie dialog(ctx, request);
    dialog.exec();
    bool ok = false;
    // Every path leaves a number in sResult; text that does not parse also maps to -1.
    const long long id = dialog.sResult.toLongLong(&ok);
    return ok ? id : -1;
}

} // namespace zod
