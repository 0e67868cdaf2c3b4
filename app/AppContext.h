/*
 * Gathers everything one run shares: the absolute program folder, the UI and clock services, the
 * secret store and error log, the settings read from ZODerira.ini, the login and language state
 * and the location tables. The context owns one named database connection; db() looks it up
 * without opening it, and the dialect held beside it marks whether a connection has been made.
 */
#pragma once
#include "app/Clock.h"
#include "app/ConnectionSettings.h"
#include "app/LanguageTables.h"
#include "app/RunMode.h"
#include "app/Settings.h"
#include "app/Secrets.h"
#include "app/UiService.h"
#include "store/Dialect.h"
#include "store/ErrorLog.h"
#include "store/ImportState.h"
#include "store/LocationTable.h"
#include <QSqlDatabase>
#include <QString>
#include <memory>

namespace zod {

// Process-wide state of one run of the program, passed by reference to whoever needs it.
class AppContext {
public:
    AppContext(QString programFolder, UiService& ui, Clock& clock);
    ~AppContext();
    // Copies are refused because the destructor removes the connection by name, which a copy would
    // do a second time.
    AppContext(const AppContext&) = delete;
    AppContext& operator=(const AppContext&) = delete;

    bool interactive() const { return runMode.interactive(); }

    QString filePath(const QString& name) const;
    QString iniPath() const { return filePath(QStringLiteral("ZODerira.ini")); }
    QString bakPath() const { return filePath(QStringLiteral("ZODerira.bak")); }

    QSqlDatabase db() const;
    bool connected() const;
    const Dialect* dialect() const { return dialect_.get(); }
    // Passing nullptr makes connected() false.
    void setDialect(std::unique_ptr<Dialect> d) { dialect_ = std::move(d); }
    QString connectionName() const { return connectionName_; }

    const QString programFolder;
    UiService& ui;
    Clock& clock;
    SecretStore secrets;
    ErrorLog errors;

    RunMode runMode;
    ConnectionSettings config;
    bool configReadComplete = false;

    QString languageCode;
    LanguageTables language;
    QString CurrentUserID;
    QString CurrentProfile = QStringLiteral("0");
    QString DatabaseDisplayName;

    Settings settings;
    std::vector<LocationRight> rights;
    LocationTable locations;
    ImportState import;

private:
    QString connectionName_;
    std::unique_ptr<Dialect> dialect_;
};

// ZODERIRA_HOME, or else the folder of the executable.
QString defaultProgramFolder();

} // namespace zod
