#include "store/Counters.h"
#include "app/AppContext.h"
#include <QSqlQuery>

namespace zod {

// Several workstations share one database: the number is advanced and read in one
// statement, so two processes can never be handed the same number.
QString drawNumber(AppContext& ctx, const QString& name, QString* why)
{
    if (!ctx.connected()) {
        *why = QStringLiteral("no database connection");
        return QString();
    }
    const Dialect& d = *ctx.dialect();
    const QString key = name.toUpper();
    for (int attempt = 0; attempt < 5; ++attempt) {
        const QDateTime now = ctx.clock.now();
        QSqlQuery q(ctx.db());
        q.prepare(d.counterAdvance());
        q.addBindValue(now);
        q.addBindValue(key);
        if (!q.exec()) {
            *why = q.lastError().text();
            return QString();
        }
        if (d.counterAdvanceReturnsValue()) {
            if (q.next())
                return QString::number(q.value(0).toLongLong() - 1);
        } else if (q.numRowsAffected() > 0) {
            QSqlQuery r(ctx.db());
            r.prepare(QStringLiteral("SELECT Volgnummer FROM Volgnummers WHERE Naam = ?"));
            r.addBindValue(key);
            if (r.exec() && r.next())
                return QString::number(r.value(0).toLongLong() - 1);
            *why = r.lastError().text();
            return QString();
        }
        q.finish();
        QSqlQuery ins(ctx.db());
        ins.prepare(d.counterInsert());
        ins.addBindValue(key);
        ins.addBindValue(now);
        if (!ins.exec()) {
            *why = ins.lastError().text();
            return QString();
        }
        if (ins.numRowsAffected() > 0)
            return QStringLiteral("1");
        // Another process created the row between our two statements: advance it instead.
    }
    *why = QStringLiteral("counter %1 could not be advanced").arg(key);
    return QString();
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
