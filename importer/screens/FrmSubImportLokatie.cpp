/*
 * Builds a form for one new location from named line edits, a sensor-set combo box, five option
 * check boxes and four connection radio buttons, then gathers their values into a NewLocationInput
 * for saveNewLocation. Every widget the user changes sets changed_, which close_ uses to offer a
 * save before leaving. A successful save writes the new id into a hidden field, copies sensor
 * sets, minimum and subpath into the context's import location, and, when Sluiten is set, reloads
 * the settings and closes. However the dialog ends, done reloads the location table.
 */
#include "importer/screens/FrmSubImportLokatie.h"
#include "app/AppContext.h"
#include "app/LanguageTables.h"
#include "app/Settings.h"
#include "app/screens/ScreenTexts.h"
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QVBoxLayout>

namespace zod {

namespace {
// Save and close button labels, English for any code other than NL, DL, FR and IT.
std::pair<QString, QString> buttonTexts(const QString& code)
{
    if (code == QLatin1String("NL"))
        return {QStringLiteral("Opslaan"), QStringLiteral("Sluiten")};
    if (code == QLatin1String("DL"))
        return {QStringLiteral("Ablegen"), QStringLiteral("Schließen")};
    if (code == QLatin1String("FR"))
        return {QStringLiteral("Économiser"), QStringLiteral("Fin")};
    if (code == QLatin1String("IT"))
        return {QStringLiteral("Risparmi"), QStringLiteral("Fine")};
    return {QStringLiteral("Save"), QStringLiteral("Close")};
}
} // namespace

// Each edit is stored under its object name, which prefill and collect use to find it again.
// textEdited fires only on user typing, so text set by prefill or by the code does not mark the
// form changed.
QLineEdit* FrmSubImportLokatie::edit(const char* name, const QString& label)
{
    auto* e = new QLineEdit(this);
    e->setObjectName(QLatin1String(name));
    form_->addRow(label, e);
    edits_.insert(QLatin1String(name), e);
    connect(e, &QLineEdit::textEdited, this, [this] { changed_ = true; });
    return e;
}

FrmSubImportLokatie::FrmSubImportLokatie(AppContext& ctx, QWidget* parent)
    : QDialog(parent)
    , ctx_(ctx)
{
    setObjectName(QStringLiteral("FrmSubImportLokatie"));
    setWindowTitle(QStringLiteral("Lokatie gegevens"));
    form_ = new QFormLayout;
    // Stays empty until a save succeeds; save and close_ read the new location's id from it.
    id_ = new QLineEdit(this);
    id_->setObjectName(QStringLiteral("txtID"));
    id_->setVisible(false);
    edit("txtLokatie", QStringLiteral("Lokatie:"));
    QLineEdit* code = edit("txtCode", QStringLiteral("Code:"));
    // Letters and digits only, at most 10; prefill cuts the passed code to 10 characters to fit.
    code->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[A-Za-z0-9]{0,10}")), code));
    edit("txtNaam", QStringLiteral("Naam:"));
    edit("txtAdres", QStringLiteral("Adres:"));
    QLineEdit* postcode = edit("txtPostcode", QStringLiteral("Postcode:"));
    // The postcode is reformatted as soon as the user leaves the field.
    connect(postcode, &QLineEdit::editingFinished, this, [postcode] { postcode->setText(formatPostcode(postcode->text())); });
    edit("txtPlaats", QStringLiteral("Plaats:"));
    edit("txtContactP", QStringLiteral("Contactpersoon:"));
    edit("txtelefoon", QStringLiteral("Telefoon:"));
    edit("txtFax", QStringLiteral("Fax:"));
    edit("txtEmail", QStringLiteral("Email:"));
    // Digits, W or w, and dots.
    const QRegularExpression dialChars(QStringLiteral("[0-9Ww.]*"));
    QLineEdit* tel = edit("txtTel1", QStringLiteral("Telefoon logger:"));
    tel->setValidator(new QRegularExpressionValidator(dialChars, tel));
    QLineEdit* ww = edit("txtWW", QStringLiteral("Wachtwoord:"));
    // Masked and at most 10 characters.
    ww->setEchoMode(QLineEdit::Password);
    ww->setMaxLength(10);
    edit("txtSubPath", QStringLiteral("SubPath:"));
    QLineEdit* ext = edit("txtFileExt", QStringLiteral("File type:"));
    ext->setMaxLength(10);
    connect(ext, &QLineEdit::editingFinished, this, [ext] { ext->setText(ext->text().toUpper()); });
    QLineEdit* min = edit("txtMinGrens", QStringLiteral("MinGrens:"));
    min->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9Ww.]{0,5}")), min));
    QLineEdit* prefix = edit("txtPrefix", QStringLiteral("Prefix:"));
    // Prefix and data path come from the settings and are shown only; collect reads neither.
    prefix->setReadOnly(true);
    prefix->setText(ctx.settings.DAILNUMBER_PREFIX);
    QLineEdit* dataPath = edit("txtDataPath", QStringLiteral("DataPath:"));
    dataPath->setReadOnly(true);
    dataPath->setText(ctx.settings.DATAPATH);

    sets_ = new QComboBox(this);
    sets_->setObjectName(QStringLiteral("CboAantalSens"));
    for (int i = 1; i <= 32; ++i)
        sets_->addItem(QString::number(i));
    for (int i = 1; i <= 256; ++i)
        sets_->addItem(QString::number(i));
    // No sensor set is selected at first; collect turns index -1 into an empty value.
    sets_->setCurrentIndex(-1);
    connect(sets_, &QComboBox::activated, this, [this] { changed_ = true; });
    form_->addRow(QStringLiteral("Sensor sets:"), sets_);

    auto* checks = new QGridLayout;
    const std::pair<const char*, const char*> boxes[] = {{"ChkBlokkeer", "Geblokkeerd"}, {"ChkAutostart", "Autostart"},
                                                         {"ChkTijd", "Tijd sturen"}, {"ChkRemoteDelete", "Remote delete"},
                                                         {"ChkSelecteren", "Selecteren"}};
    // With n/3 and n%3, the first three boxes fill row 0 and the last two sit in row 1, columns 0
    // and 1.
    int n = 0;
    for (const auto& [name, text] : boxes) {
        auto* c = new QCheckBox(QLatin1String(text), this);
        c->setObjectName(QLatin1String(name));
        connect(c, &QCheckBox::clicked, this, [this] { changed_ = true; });
        checks_.insert(QLatin1String(name), c);
        checks->addWidget(c, n / 3, n % 3);
        ++n;
    }
    auto* options = new QHBoxLayout;
    const std::pair<QRadioButton**, const char*> opts[] = {{&modem_, "OptModem"}, {&direct_, "OptDirect"},
                                                           {&gsm_, "OptModemGSM"}, {&lan_, "OptLan"}};
    // These texts are taken in step with opts, so both arrays must keep the same order.
    const char* optTexts[] = {"Modem Analoog", "Direct", "Modem GSM", "Lan"};
    int o = 0;
    for (const auto& [ptr, name] : opts) {
        *ptr = new QRadioButton(QLatin1String(optTexts[o++]), this);
        (*ptr)->setObjectName(QLatin1String(name));
        connect(*ptr, &QRadioButton::clicked, this, [this] { changed_ = true; });
        options->addWidget(*ptr);
    }
    // Direct is preselected, so collect gives connection "1" unless the user picks another.
    direct_->setChecked(true);

    const auto [saveText, closeText] = buttonTexts(ctx.languageCode);
    auto* save = new QPushButton(saveText, this);
    save->setObjectName(QStringLiteral("CmdOpslaan"));
    auto* close = new QPushButton(closeText, this);
    close->setObjectName(QStringLiteral("CmdSluiten"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(save);
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form_);
    layout->addLayout(checks);
    layout->addLayout(options);
    layout->addLayout(buttons);
    adjustSize();
    if (const QScreen* s = QGuiApplication::primaryScreen()) {
        const QRect r = s->availableGeometry();
        // Centred on the primary screen's free area and raised by 600/15 = 40 pixels; without a
        // primary screen the dialog stays where Qt put it.
        move(r.center().x() - width() / 2, r.center().y() - height() / 2 - 600 / 15);
    }
    connect(save, &QPushButton::clicked, this, &FrmSubImportLokatie::save);
    connect(close, &QPushButton::clicked, this, &FrmSubImportLokatie::close_);
}

void FrmSubImportLokatie::showEvent(QShowEvent* e)
{
    SetScreenObject(ctx_, this);
    QDialog::showEvent(e);
}

void FrmSubImportLokatie::prefill(const QString& lokatie, const QString& plaats, const QString& naam, const QString& code)
{
    // These names must match those given to edit in the constructor.
    edits_.value(QStringLiteral("txtLokatie"))->setText(lokatie);
    edits_.value(QStringLiteral("txtPlaats"))->setText(plaats);
    edits_.value(QStringLiteral("txtNaam"))->setText(naam);
    edits_.value(QStringLiteral("txtCode"))->setText(code.left(10));
}

NewLocationInput FrmSubImportLokatie::collect() const
{
    auto t = [this](const char* n) { return edits_.value(QLatin1String(n))->text(); };
    NewLocationInput in;
    in.id = id_->text();
    in.lokatie = t("txtLokatie");
    in.code = t("txtCode");
    in.naam = t("txtNaam");
    in.adres = t("txtAdres");
    // Formatted again here, since typed text may reach collect without editingFinished having
    // fired.
    in.postcode = formatPostcode(t("txtPostcode"));
    in.plaats = t("txtPlaats");
    in.contactPersoon = t("txtContactP");
    in.telefoon = t("txtelefoon");
    in.fax = t("txtFax");
    in.email = t("txtEmail");
    in.telefoonLogger = t("txtTel1");
    in.ww = t("txtWW");
    in.subPath = t("txtSubPath");
    // Uppercased here too for the same reason.
    in.fileExt = t("txtFileExt").toUpper();
    in.minGrens = t("txtMinGrens");
    // Index -1 gives an empty value, which save then turns into 0 through toInt.
    in.sensorSets = sets_->currentIndex() < 0 ? QString() : sets_->currentText();
    in.blocked = checks_.value(QStringLiteral("ChkBlokkeer"))->isChecked();
    in.autoStart = checks_.value(QStringLiteral("ChkAutostart"))->isChecked();
    in.setClock = checks_.value(QStringLiteral("ChkTijd"))->isChecked();
    in.remoteDelete = checks_.value(QStringLiteral("ChkRemoteDelete"))->isChecked();
    in.select = checks_.value(QStringLiteral("ChkSelecteren"))->isChecked();
    // Connection codes: analogue modem 0, GSM 2, LAN 3, and direct 1.
    in.verbinding = modem_->isChecked() ? QStringLiteral("0")
                    : gsm_->isChecked() ? QStringLiteral("2")
                    : lan_->isChecked() ? QStringLiteral("3")
                                        : QStringLiteral("1");
    return in;
}

bool FrmSubImportLokatie::SaveData()
{
    const NewLocationResult r = saveNewLocation(ctx_, collect());
    if (!r.saved) {
        // A failed result with message 0 stays silent; otherwise the message is shown and focus
        // moves to the child named in focusControl, if one exists.
        if (r.message != 0) {
            ctx_.ui.message(MsgText(ctx_, r.message));
            if (QWidget* w = findChild<QWidget*>(r.focusControl))
                w->setFocus();
        }
        return false;
    }
    // The id is kept so a later close_ can report it through LokID, and changed_ is cleared so
    // close_ does not ask again.
    id_->setText(QString::number(r.id));
    changed_ = false;
    return true;
}

void FrmSubImportLokatie::save()
{
    if (!SaveData())
        return;
    LokID = id_->text();
    // Collected again after the save; toInt gives 0 for empty text or text that is not a whole
    // number, such as "1.5".
    const NewLocationInput in = collect();
    ctx_.import.location.sensorSets = in.sensorSets.toInt();
    ctx_.import.location.minCounts = in.minGrens.toInt();
    ctx_.import.location.subPath = in.subPath;
    // Without Sluiten the form stays open after a save.
    if (Sluiten) {
        Init_Instellingen(ctx_);
        accept();
    }
}

void FrmSubImportLokatie::close_()
{
    // The question is only asked after a user change; the dialog closes whatever SaveData returns.
    if (changed_ && ctx_.ui.message(MsgText(ctx_, 1), UiService::Icon::Question, UiService::Buttons::YesNo) ==
                        UiService::Answer::Yes)
        SaveData();
    // An empty id means nothing was saved, reported as "-1".
    LokID = id_->text().isEmpty() ? QStringLiteral("-1") : id_->text();
    reject();
}

void FrmSubImportLokatie::done(int result)
{
    // Whatever way the form goes, the location table follows the database.
    GetLokatie(ctx_);
    // The base call ends exec with the given result after the table has been reloaded.
    QDialog::done(result);
}

} // namespace zod
