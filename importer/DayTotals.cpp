/*
 * Adds up sensor columns 1..n over the LOGREGEL rows of one header and stores the sums as that
 * header's single LOGREGELTOTAL row, updating it when it exists and inserting it otherwise.
 * WriteDayTotal wraps writeDayTotal and sends the failure text to ctx.errors; writeDayTotal hands
 * it back through *failure instead.
 */
#include "importer/DayTotals.h"
#include "app/AppContext.h"
#include "store/Sql.h"

namespace zod {

bool WriteDayTotal(AppContext& ctx, long long headerId, long long locationId, int n)
{
    Q_UNUSED(locationId) // the sums need only the day
    QString failure;
    if (writeDayTotal(ctx, headerId, n, &failure))
        return true;
    ctx.errors.LogMessage(QStringLiteral("MainLogger.WriteDayTotal  ") + failure);
    return false;
}

bool writeDayTotal(AppContext& ctx, long long headerId, int n, QString* failure)
{
    // Stores the text and returns false, so failure must point somewhere on every path that can
    // fail.
    auto fail = [&](const QString& text) {
        *failure = text;
        return false;
    };
    QStringList sums;
    for (int i = 1; i <= n; ++i) {
        const QString c = sensorColumn(i);
        sums << QStringLiteral("SUM(LOGREGEL.%1) AS %1").arg(c);
    }
    // The header ID is the program's own number.
    const QString sumSql = QStringLiteral("Select  LOGHEADER_ID,") + sums.join(QLatin1Char(',')) +
                           QStringLiteral(" FROM LOGREGEL WHERE (LOGHEADER_ID = %1) GROUP BY LOGHEADER_ID").arg(headerId);
    Sql sql(ctx);
    Fault fault;
    QSqlQuery sum = sql.query();
    sum.setForwardOnly(true);
    if (!sql.exec(sum, sumSql, {}, &fault))
        return fail(fault.text);
    // A header without slot rows has nothing to total: it returns true and writes no row.
    if (!sum.next())
        return true;
    QVariantList values;
    // Column 0 of the result is LOGHEADER_ID, so sensor i is at index i. A NULL sum, where every
    // row is NULL, is stored as 0.
    for (int i = 1; i <= n; ++i)
        values << (sum.value(i).isNull() ? QVariant(0) : QVariant(sum.value(i).toLongLong()));
    sum.finish();

    const auto exists = sql.scalar(QStringLiteral("Select count(*) from LOGREGELTOTAL Where LOGHEADER_ID = ?"),
                                   {headerId}, &fault);
    if (!exists)
        return fail(fault.text);
    QSqlQuery write = sql.query();
    QStringList cols;
    for (int i = 1; i <= n; ++i)
        cols << sensorColumn(i);
    bool ok;
    if (exists->toLongLong() > 0) {
        QStringList sets;
        for (const QString& c : cols)
            sets << c + QStringLiteral(" = ?");
        // The Update binds the n sums in column order and then the ID for its WHERE clause.
        values << headerId;
        ok = sql.exec(write, QStringLiteral("Update LOGREGELTOTAL Set %1 Where LOGHEADER_ID = ?").arg(sets.join(QLatin1Char(','))),
                      values, &fault);
    } else {
        // The Insert names LOGHEADER_ID first, so the ID goes in front of the sums; with n = 3 the
        // values become (?,?,?,?).
        values.prepend(headerId);
        ok = sql.exec(write,
                      QStringLiteral("Insert into LOGREGELTOTAL (LOGHEADER_ID,%1) Values (%2)")
                          .arg(cols.join(QLatin1Char(',')), QStringList(n + 1, QStringLiteral("?")).join(QLatin1Char(','))),
                      values, &fault);
    }
    return ok ? true : fail(fault.text);
}

} // namespace zod
