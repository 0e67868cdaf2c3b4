#pragma once
#include "store/ErrorLog.h"
#include <QDate>
#include <QString>
#include <vector>

namespace zod {

class AppContext;

// Days that have rows in the error log, newest first.
bool errorDays(AppContext& ctx, std::vector<QDate>* days, Fault* fault);
// All columns of the error rows of one day.
QString errorListQuery(const QDate& day);

} // namespace zod
