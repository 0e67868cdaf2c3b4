#pragma once
#include <QString>

namespace zod {

class AppContext;

// Adds up sensors 1..n over the day's slot rows into its single totals row; a failure is logged.
bool WriteDayTotal(AppContext& ctx, long long headerId, long long locationId, int n);
// The same without logging: *failure gets the fault's text.
bool writeDayTotal(AppContext& ctx, long long headerId, int n, QString* failure);

} // namespace zod
