#pragma once
#include <QString>

namespace zod {

class AppContext;

// Next key of a table from its sequence counter; the empty text when it failed
// (reported through the error log).
QString CallVolgnummer(AppContext& ctx, const QString& name);

// The same without reporting; *why gets the failure.
QString drawNumber(AppContext& ctx, const QString& name, QString* why);

} // namespace zod
