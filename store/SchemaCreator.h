#pragma once
#include "store/Dialect.h"
#include <QString>
#include <QStringList>

namespace zod {

class AppContext;

// Statements of a creation script: split at ";" line ends, comment lines dropped.
QStringList splitScript(const QString& script);
// The creation script of an engine, as shipped inside the program.
QString creationScript(Engine engine);
QString installRowsScript();

// True when the connected database already holds tables (so it is not new).
bool databaseHasTables(AppContext& ctx, QString* why);

// Creates every table, view and installation row in one transaction on a new database.
bool createSchema(AppContext& ctx, QString* why);

} // namespace zod
