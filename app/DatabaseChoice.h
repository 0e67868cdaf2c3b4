#pragma once
#include "store/Dialect.h"
#include <QString>

namespace zod {

class AppContext;

// What the database dialog collects.
struct DatabaseFields {
    QString path;
    QString sqlServer, sqlDatabase, sqlUid, sqlPassword;
    QString oracleService, oracleUid, oraclePassword;
    QString pgServer, pgDatabase, pgUid, pgPassword;

    static DatabaseFields fromSettings(const AppContext& ctx);
};

struct DatabaseDialogTexts {
    QString caption;
    QString cancel;
    QString restartFileDatabase;
    QString restartServer;
};
DatabaseDialogTexts databaseDialogTexts(const QString& languageCode);

enum class ChoiceResult { Refused, Saved, WriteFailed };

// OK of the database dialog: checks, stores the choice and writes ZODerira.ini.
ChoiceResult applyDatabaseChoice(AppContext& ctx, Engine engine, const DatabaseFields& fields);

} // namespace zod
