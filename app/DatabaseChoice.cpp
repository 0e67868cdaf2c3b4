/*
 * Carries the database dialog's fields between the settings and the ini. fromSettings copies the
 * current settings into the dialog, and databaseDialogTexts picks its captions by language code.
 * applyDatabaseChoice checks the fields for the chosen engine, stores them with TYPEDATABASE,
 * writes ZODerira.ini and closes the open connection so the new choice takes effect after a
 * restart.
 */
#include "app/DatabaseChoice.h"
#include "app/AppContext.h"
#include "app/ConfigFile.h"

namespace zod {

DatabaseFields DatabaseFields::fromSettings(const AppContext& ctx)
{
    const ConnectionSettings& s = ctx.config;
    DatabaseFields f;
    f.path = s.DATABASELOCATION;
    f.sqlServer = s.SQLSERVERNAME;
    f.sqlDatabase = s.SQLDATABASE;
    f.sqlUid = s.SQLUID;
    f.sqlPassword = s.SQLPWD;
    f.oracleService = s.ORCLSERVICES;
    f.oracleUid = s.ORCLUID;
    f.oraclePassword = s.ORCLPWD;
    f.pgServer = s.PGSERVERNAME;
    f.pgDatabase = s.PGDATABASE;
    f.pgUid = s.PGUID;
    f.pgPassword = s.PGPWD;
    return f;
}

DatabaseDialogTexts databaseDialogTexts(const QString& code)
{
    // Only NL has separate restart texts for a file database and a server; the other languages use
    // one text for both, and any unknown code falls back to English.
    if (code == QLatin1String("NL"))
        return {QStringLiteral("Database Selectie"), QStringLiteral("Terug"),
                QStringLiteral("De applicatie moet opnieuw worden opgestart met de gewijzigde instelling!"),
                QStringLiteral("De applicatie wordt opnieuw opgestart met de gewijzigde instelling!")};
    if (code == QLatin1String("DL")) {
        const QString r = QStringLiteral("Der goto Wiederanlauf der Anwendung mit der neuen Konfiguration!");
        return {QStringLiteral("DatenbankcVorwähler"), QStringLiteral("Zurück"), r, r};
    }
    if (code == QLatin1String("FR")) {
        const QString r = QStringLiteral("Le relancement goto d'application avec la nouvelle configuration!");
        return {QStringLiteral("Choix De Base de données"), QStringLiteral("Annulation"), r, r};
    }
    if (code == QLatin1String("IT")) {
        const QString r = QStringLiteral("Il riavviamento di avanzamento di applicazione con la nuova configurazione!");
        return {QStringLiteral("Selezione Della Base di dati"), QStringLiteral("Annullamento"), r, r};
    }
    const QString r = QStringLiteral("The application goto restart with the new configuration!");
    return {QStringLiteral("Database Selection"), QStringLiteral("Cancel"), r, r};
}

ChoiceResult applyDatabaseChoice(AppContext& ctx, Engine engine, const DatabaseFields& f)
{
    ConnectionSettings& s = ctx.config;
    switch (engine) {
    case Engine::SQLite:
        // Each refusal returns before any setting is changed.
        if (f.path.isEmpty())
            return ChoiceResult::Refused;
        s.DATABASELOCATION = f.path;
        break;
    // SQL Server takes its fields as given, even empty ones.
    case Engine::SqlServer:
        s.SQLSERVERNAME = f.sqlServer;
        s.SQLDATABASE = f.sqlDatabase;
        s.SQLUID = f.sqlUid;
        s.SQLPWD = f.sqlPassword;
        break;
    case Engine::Oracle:
        if (f.oracleService.isEmpty() || f.oracleUid.isEmpty())
            return ChoiceResult::Refused;
        s.ORCLSERVICES = f.oracleService;
        s.ORCLUID = f.oracleUid;
        s.ORCLPWD = f.oraclePassword;
        break;
    case Engine::PostgreSQL:
        if (f.pgServer.isEmpty() || f.pgDatabase.isEmpty())
            return ChoiceResult::Refused;
        s.PGSERVERNAME = f.pgServer;
        s.PGDATABASE = f.pgDatabase;
        s.PGUID = f.pgUid;
        s.PGPWD = f.pgPassword;
        break;
    case Engine::Unknown:
        return ChoiceResult::Refused;
    }
    // The settings in ctx.config are already changed when the write fails and WriteFailed is
    // returned.
    s.TYPEDATABASE = typeFromEngine(engine);
    // Telling the user to restart with settings that were not written would be a lie.
    if (!WriteQVZini(ctx))
        return ChoiceResult::WriteFailed;
    const DatabaseDialogTexts t = databaseDialogTexts(ctx.languageCode);
    // The restart message is chosen by whether the engine is SQLite.
    ctx.ui.message(engine == Engine::SQLite ? t.restartFileDatabase : t.restartServer, UiService::Icon::Information);
    {
        // The open connection is closed so nothing keeps using the old database; db() does not
        // open one, so an invalid handle is skipped, and leaving the block drops the handle.
        QSqlDatabase db = ctx.db();
        if (db.isValid())
            db.close();
    }
    return ChoiceResult::Saved;
}

} // namespace zod
