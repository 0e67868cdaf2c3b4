#pragma once
#include <QString>

namespace zod {

class AppContext;

// Next key of a table from its sequence counter; the empty text when it failed
// (reported through the error log).
QString CallVolgnummer(AppContext& ctx, const QString& name);

// The same without reporting; *why gets the failure.
QString drawNumber(AppContext& ctx, const QString& name, QString* why);

// Hands out count consecutive numbers at once and returns the first; -1 on failure.
// Numbers a caller does not use stay unused: nothing is ever handed out twice.
long long drawNumbers(AppContext& ctx, const QString& name, int count, QString* why);

} // namespace zod
