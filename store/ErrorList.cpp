/*
 * Reads the days the error log has rows for, and builds the query that lists the errors of one
 * day.
 */
#include "store/ErrorList.h"
#include "app/AppContext.h"
#include "store/Sql.h"

namespace zod {

bool errorDays(AppContext& ctx, std::vector<QDate>* days, Fault* fault)
{
    days->clear();
    QSqlQuery q(ctx.db());
    q.setForwardOnly(true);
    if (!Sql(ctx).exec(q, QStringLiteral("Select  Datum,Datum as ID from ZoekError Order by datum Desc"), {}, fault))
        return false;
    while (q.next()) {
        QDate d = q.value(0).toDate();
        // The driver may return the value as text, so its first ten characters are tried as an ISO
        // date; rows that are still unreadable are left out.
        if (!d.isValid())
            d = QDate::fromString(q.value(0).toString().left(10), Qt::ISODate);
        if (d.isValid())
            days->push_back(d);
    }
    return true;
}

QString errorListQuery(const QDate& day)
{
    // The day is the program's own formatted number, never typed text.
    return QStringLiteral("Select * from Q_Error_Lijst Where Datum1 = ") + day.toString(QStringLiteral("yyyyMMdd"));
}

} // namespace zod
