/*
 * Dialog for choosing the database engine and its connection data. Four tabs hold the fields for
 * SQLite, SQL Server, Oracle and PostgreSQL, in the order of kTabEngines. Clicking a tab, or a
 * recognised engine in ctx.config at construction, calls selectEngine. selectEngine records the
 * choice, moves the tab and the disabled radio buttons to it, and refills every field from the
 * settings. OK passes collect()'s fields to applyDatabaseChoice and closes only when it reports
 * Saved. Terug sets Stoppen and rejects.
 */
#include "app/screens/FrmDatabase.h"
#include "app/AppContext.h"
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace zod {

namespace {

// Tab index i shows the fields of kTabEngines[i], and the tabs below are added in this same order.
constexpr Engine kTabEngines[4] = {Engine::SQLite, Engine::SqlServer, Engine::Oracle, Engine::PostgreSQL};

int tabOf(Engine e)
{
    for (int i = 0; i < 4; ++i)
        if (kTabEngines[i] == e)
            return i;
    // Returns -1 for an engine that has no tab.
    return -1;
}

QLineEdit* edit(QWidget* parent, const char* name, bool masked = false)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    if (masked)
        e->setEchoMode(QLineEdit::Password);
    return e;
}

} // namespace

FrmDatabase::FrmDatabase(AppContext& ctx, QWidget* parent)
    : QDialog(parent)
    , ctx_(ctx)
{
    setObjectName(QStringLiteral("FrmDatabase"));
    const DatabaseDialogTexts texts = databaseDialogTexts(ctx.languageCode);
    setWindowTitle(texts.caption);
    setModal(true);
    // Integer division gives an offset of 80 by 53 pixels.
    move(1200 / 15, 800 / 15);

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("SSTab1"));

    auto* fileTab = new QWidget;
    auto* fileRow = new QHBoxLayout(fileTab);
    path_ = edit(fileTab, "txtDatabase");
    // The file path cannot be typed; it changes only through browse or a refill from the settings.
    path_->setReadOnly(true);
    auto* browseButton = new QPushButton(QStringLiteral("..."), fileTab);
    browseButton->setObjectName(QStringLiteral("CmdBrowse"));
    fileRow->addWidget(path_);
    fileRow->addWidget(browseButton);
    tabs_->addTab(fileTab, QStringLiteral("SQLite"));

    auto* sqlTab = new QWidget;
    auto* sqlForm = new QFormLayout(sqlTab);
    sqlServer_ = edit(sqlTab, "txtServer");
    sqlDatabase_ = edit(sqlTab, "txtSQLDatabase");
    sqlUid_ = edit(sqlTab, "txtUID");
    sqlPassword_ = edit(sqlTab, "txtPassword", true);
    sqlForm->addRow(QStringLiteral("&Server:"), sqlServer_);
    sqlForm->addRow(QStringLiteral("Data&base:"), sqlDatabase_);
    sqlForm->addRow(QStringLiteral("&UID:"), sqlUid_);
    sqlForm->addRow(QStringLiteral("&Password:"), sqlPassword_);
    tabs_->addTab(sqlTab, QStringLiteral("SQL Server"));

    auto* orclTab = new QWidget;
    auto* orclForm = new QFormLayout(orclTab);
    orclService_ = edit(orclTab, "txtServices");
    orclUid_ = edit(orclTab, "txtOUID");
    orclPassword_ = edit(orclTab, "txtOPassword", true);
    orclForm->addRow(QStringLiteral("Services:"), orclService_);
    orclForm->addRow(QStringLiteral("UID:"), orclUid_);
    orclForm->addRow(QStringLiteral("Password:"), orclPassword_);
    tabs_->addTab(orclTab, QStringLiteral("Oracle"));

    auto* pgTab = new QWidget;
    auto* pgForm = new QFormLayout(pgTab);
    pgServer_ = edit(pgTab, "txtPGServer");
    pgDatabase_ = edit(pgTab, "txtPGDatabase");
    pgUid_ = edit(pgTab, "txtPGUID");
    pgPassword_ = edit(pgTab, "txtPGPassword", true);
    pgForm->addRow(QStringLiteral("&Server:"), pgServer_);
    pgForm->addRow(QStringLiteral("Data&base:"), pgDatabase_);
    pgForm->addRow(QStringLiteral("&UID:"), pgUid_);
    pgForm->addRow(QStringLiteral("&Password:"), pgPassword_);
    tabs_->addTab(pgTab, QStringLiteral("PostgreSQL"));

    auto* options = new QHBoxLayout;
    const char* optNames[4] = {"OptAccess", "OptSQL", "OptOracle", "OptPostgres"};
    const char* optTexts[4] = {"SQLite", "SQL Server", "Oracle", "PostgreSQL"};
    for (int i = 0; i < 4; ++i) {
        opt_[i] = new QRadioButton(QLatin1String(optTexts[i]), this);
        opt_[i]->setObjectName(QLatin1String(optNames[i]));
        // The buttons are disabled and not auto-exclusive. They only show the selected engine, and
        // selectEngine sets all four checks itself.
        opt_[i]->setEnabled(false);
        opt_[i]->setAutoExclusive(false);
        options->addWidget(opt_[i]);
    }

    auto* okButton = new QPushButton(QStringLiteral("OK"), this);
    okButton->setObjectName(QStringLiteral("CmdOK"));
    okButton->setDefault(true);
    auto* backButton = new QPushButton(texts.cancel, this);
    backButton->setObjectName(QStringLiteral("CmdTerug"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton);
    buttons->addWidget(backButton);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    layout->addLayout(options);
    layout->addLayout(buttons);

    // tabBarClicked fires only on a user click, not on setCurrentIndex, so selectEngine's own tab
    // change does not call back into it.
    connect(tabs_->tabBar(), &QTabBar::tabBarClicked, this, [this](int i) {
        if (i >= 0 && i < 4)
            selectEngine(kTabEngines[i]);
    });
    connect(browseButton, &QPushButton::clicked, this, &FrmDatabase::browse);
    connect(okButton, &QPushButton::clicked, this, &FrmDatabase::ok);
    connect(backButton, &QPushButton::clicked, this, &FrmDatabase::back);

    // With an unknown database type nothing is selected, and OK does nothing until a tab is
    // clicked.
    const Engine current = engineFromType(ctx.config.TYPEDATABASE);
    if (current != Engine::Unknown)
        selectEngine(current);
}

void FrmDatabase::selectEngine(Engine engine)
{
    selected_ = engine;
    const int tab = tabOf(engine);
    tabs_->setCurrentIndex(tab);
    for (int i = 0; i < 4; ++i)
        opt_[i]->setChecked(i == tab);
    // The refill covers every tab, so anything typed since the last selection is replaced by the
    // stored settings.
    fillFromSettings();
}

void FrmDatabase::fillFromSettings()
{
    const DatabaseFields f = DatabaseFields::fromSettings(ctx_);
    path_->setText(f.path);
    sqlServer_->setText(f.sqlServer);
    sqlDatabase_->setText(f.sqlDatabase);
    sqlUid_->setText(f.sqlUid);
    sqlPassword_->setText(f.sqlPassword);
    orclService_->setText(f.oracleService);
    orclUid_->setText(f.oracleUid);
    orclPassword_->setText(f.oraclePassword);
    pgServer_->setText(f.pgServer);
    pgDatabase_->setText(f.pgDatabase);
    pgUid_->setText(f.pgUid);
    pgPassword_->setText(f.pgPassword);
}

void FrmDatabase::browse()
{
    const QString chosen = QFileDialog::getOpenFileName(this, windowTitle(), ctx_.programFolder,
                                                        QStringLiteral("SQLite (*.db *.sqlite);;* (*)"));
    // Cancelling the file dialog gives an empty name. A name containing * is refused as well, and
    // the old path stays.
    if (chosen.isEmpty() || chosen.contains(QLatin1Char('*')))
        return;
    path_->setText(chosen);
}

DatabaseFields FrmDatabase::collect() const
{
    DatabaseFields f;
    f.path = path_->text();
    f.sqlServer = sqlServer_->text();
    f.sqlDatabase = sqlDatabase_->text();
    f.sqlUid = sqlUid_->text();
    f.sqlPassword = sqlPassword_->text();
    f.oracleService = orclService_->text();
    f.oracleUid = orclUid_->text();
    f.oraclePassword = orclPassword_->text();
    f.pgServer = pgServer_->text();
    f.pgDatabase = pgDatabase_->text();
    f.pgUid = pgUid_->text();
    f.pgPassword = pgPassword_->text();
    return f;
}

void FrmDatabase::ok()
{
    // Nothing has been selected yet, so there is nothing to save.
    if (selected_ == Engine::Unknown)
        return;
    // On any result other than Saved the dialog stays open with the fields as typed.
    if (applyDatabaseChoice(ctx_, selected_, collect()) != ChoiceResult::Saved)
        return;
    saved_ = true;
    accept();
}

void FrmDatabase::back()
{
    // The caller reads Stoppen after exec returns.
    Stoppen = true;
    reject();
}

} // namespace zod
