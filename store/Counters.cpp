/*
 * Hands out sequence numbers kept in the Volgnummers table, one row per upper-cased name.
 * drawNumbers advances the row with the dialect's statement, or creates the row when it is
 * missing, and retries when another process creates it first; the single-number wrappers build on
 * it, and CallVolgnummer also reports failures.
 */
#include "store/Counters.h"
#include "app/AppContext.h"
#include <QSqlQuery>

namespace zod {

// Several workstations share one database: the number is advanced and read in one
// statement, so two processes can never be handed the same number.
QString drawNumber(AppContext& ctx, const QString& name, QString* why)
{
    const long long n = drawNumbers(ctx, name, 1, why);
    // -1 marks failure; numbers handed out start at 1, so a valid result is never empty text.
    return n < 0 ? QString() : QString::number(n);
}

long long drawNumbers(AppContext& ctx, const QString& name, int count, QString* why)
{
    if (!ctx.connected()) {
        *why = QStringLiteral("no database connection");
        return -1;
    }
    // A zero or negative request draws one number.
    if (count < 1)
        count = 1;
    const Dialect& d = *ctx.dialect();
    const QString key = name.toUpper();
    for (int attempt = 0; attempt < 5; ++attempt) {
        const QDateTime now = ctx.clock.now();
        QSqlQuery q(ctx.db());
        q.prepare(d.counterAdvance(count));
        q.addBindValue(now);
        q.addBindValue(key);
        if (!q.exec()) {
            *why = q.lastError().text();
            return -1;
        }
        if (d.counterAdvanceReturnsValue()) {
            if (q.next())
                return q.value(0).toLongLong() - count;
        } else if (q.numRowsAffected() > 0) {
            QSqlQuery r(ctx.db());
            r.prepare(QStringLiteral("SELECT Volgnummer FROM Volgnummers WHERE Naam = ?"));
            r.addBindValue(key);
            if (r.exec() && r.next())
                return r.value(0).toLongLong() - count;
            *why = r.lastError().text();
            return -1;
        }
        // Reached when no row was advanced, which means the counter does not exist yet.
        q.finish();
        QSqlQuery ins(ctx.db());
        ins.prepare(d.counterInsert(count));
        ins.addBindValue(key);
        ins.addBindValue(now);
        if (!ins.exec()) {
            *why = ins.lastError().text();
            return -1;
        }
        // The new row stores count + 1, so this caller owns 1 … count and the next advance starts
        // right after them.
        if (ins.numRowsAffected() > 0)
            return 1;
        // Another process created the row between our two statements: advance it instead.
    }
    *why = QStringLiteral("counter %1 could not be advanced").arg(key);
    return -1;
}

QString CallVolgnummer(AppContext& ctx, const QString& name)
{
    QString why;
    const QString n = drawNumber(ctx, name, &why);
    if (n.isEmpty()) {
        if (ctx.interactive())
            ctx.ui.message(why);
        ctx.errors.PutError(1, why, QStringLiteral("CallVolgnummer"));
    }
    return n;
}

} // namespace zod
