/*
 * Window that lists the error log of one day. fillDays loads the days that have entries into the
 * combo box and leaves none selected. Choosing a day writes it as ISO text into a hidden line
 * edit, and its textChanged runs showDay, which loads that day's rows into the read-only table
 * through a QSqlQueryModel. Captions come from textsFor by language code, with English for any
 * other code.
 */
#include "app/screens/FrmErrorLijst.h"
#include "app/AppContext.h"
#include "app/LanguageTables.h"
#include "store/ErrorList.h"
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQueryModel>
#include <QTableView>
#include <QVBoxLayout>

namespace zod {

namespace {
struct Texts {
    QString caption, close, day;
};
Texts textsFor(const QString& code)
{
    if (code == QLatin1String("NL"))
        return {QStringLiteral("Error lijst"), QStringLiteral("Sluiten"), QStringLiteral("Datum:")};
    if (code == QLatin1String("DL"))
        return {QStringLiteral("Störungsliste"), QStringLiteral("Schließen"), QStringLiteral("Datum:")};
    if (code == QLatin1String("FR"))
        return {QStringLiteral("Liste d'erreur"), QStringLiteral("Fin"), QStringLiteral("Date:")};
    if (code == QLatin1String("IT"))
        return {QStringLiteral("Elenco degli errori"), QStringLiteral("Fine"), QStringLiteral("Data:")};
    return {QStringLiteral("Error list"), QStringLiteral("Close"), QStringLiteral("Date:")};
}
} // namespace

FrmErrorLijst::FrmErrorLijst(AppContext& ctx, QWidget* parent)
    : QWidget(parent)
    , ctx_(ctx)
{
    setObjectName(QStringLiteral("FrmErrorLijst"));
    const Texts t = textsFor(ctx.languageCode);
    setWindowTitle(t.caption);
    // Integer division gives an offset of 53 by 80 pixels.
    move(800 / 15, 1200 / 15);

    auto* label = new QLabel(t.day, this);
    label->setObjectName(QStringLiteral("lblDatum"));
    days_ = new QComboBox(this);
    days_->setObjectName(QStringLiteral("CboDatum"));
    day_ = new QLineEdit(this);
    day_->setObjectName(QStringLiteral("txtDatum"));
    day_->setVisible(false);
    list_ = new QTableView(this);
    list_->setObjectName(QStringLiteral("LsvLijst"));
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->horizontalHeader()->setStretchLastSection(true);
    model_ = new QSqlQueryModel(this);
    list_->setModel(model_);
    auto* close = new QPushButton(t.close, this);
    close->setObjectName(QStringLiteral("CmdSluiten"));

    auto* top = new QHBoxLayout;
    top->addWidget(label);
    top->addWidget(days_, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(list_, 1);
    layout->addLayout(bottom);
    resize(640, 400);

    connect(days_, &QComboBox::currentIndexChanged, this, [this](int i) {
        // The hidden edit carries the day as ISO text, for example 2-digit month and day in
        // year-month-day order. Index -1 gives empty text, which empties the list.
        day_->setText(i < 0 ? QString() : days_->itemData(i).toDate().toString(Qt::ISODate));
    });
    connect(day_, &QLineEdit::textChanged, this, &FrmErrorLijst::showDay);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    fillDays();
}

void FrmErrorLijst::fillDays()
{
    std::vector<QDate> days;
    Fault fault;
    if (!errorDays(ctx_, &days, &fault)) {
        // When loading fails, the combo box keeps its old items and the fault text is shown.
        ctx_.ui.message(fault.text);
        return;
    }
    // Signals are blocked while filling. Otherwise the first addItem would select index 0 and load
    // that day before setCurrentIndex(-1) cleared it again.
    const QSignalBlocker block(days_);
    days_->clear();
    for (const QDate& d : days)
        days_->addItem(QLocale().toString(d, QLocale::ShortFormat), d);
    days_->setCurrentIndex(-1);
}

void FrmErrorLijst::showDay(const QString& day)
{
    if (day.isEmpty()) {
        // Empty text, from no selection, clears the table instead of querying.
        model_->clear();
        return;
    }
    model_->setQuery(errorListQuery(QDate::fromString(day, Qt::ISODate)), ctx_.db());
    // A failed query shows MsgText 16 and leaves the model with whatever the failed query gave it.
    if (model_->lastError().isValid())
        ctx_.ui.message(MsgText(ctx_, 16));
}

} // namespace zod
