#pragma once
#include <QString>

namespace zod {

class AppContext;

// Creates the database that the program folder's ZODerira.ini names (SQLite or PostgreSQL):
// every table, view and installation row, and the management user with the given password.
// Refuses a database that already holds tables. Returns 0 on success; *message says what happened.
int createDatabaseCommand(AppContext& ctx, const QString& adminPassword, QString* message);

} // namespace zod
