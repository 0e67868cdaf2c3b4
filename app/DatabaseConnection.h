#pragma once
#include <QString>

namespace zod {

class AppContext;
struct ConnectionSettings;

// Opens the one connection of the process from the configuration; true when open.
bool ConnectDatabase(AppContext& ctx, bool readLanguage = true);

// "Database [..] not found!" and its siblings; empty for a type without a box of its own.
QString notFoundText(const ConnectionSettings& s);

// What the main window's caption shows of the database in use.
QString databaseDisplayName(const ConnectionSettings& s);

// An ODBC connection-string value in the braced form, so ';' or '}' in it stay data.
QString odbcValue(const QString& v);

} // namespace zod
