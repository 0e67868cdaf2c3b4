#include "app/SystemSettings.h"
#include "app/AppContext.h"
#include "store/Counters.h"
#include <QSqlQuery>

namespace zod {

namespace {
void report(AppContext& ctx, const QSqlError& e, const QString& procedure)
{
    const Fault f = Fault::fromSql(e);
    if (ctx.interactive())
        ctx.ui.message(f.text);
    ctx.errors.PutError(f.number, f.text, procedure);
}

QVariant nullWhenEmpty(const QString& v)
{
    return v.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(v);
}
} // namespace

QString Getsysteemgegevens(AppContext& ctx, const QString& key)
{
    if (!ctx.connected())
        return QString();
    QSqlQuery q(ctx.db());
    q.prepare(QStringLiteral("Select Instelling from Systeemgegevens Where Type_Gegeven = ?"));
    q.addBindValue(key);
    if (!q.exec()) {
        report(ctx, q.lastError(), QStringLiteral("Getsysteemgegevens"));
        return QString();
    }
    return q.next() ? q.value(0).toString() : QString();
}

void Setsysteemgegevens(AppContext& ctx, const QString& value, const QString& key)
{
    if (!ctx.connected())
        return;
    QSqlQuery q(ctx.db());
    q.prepare(QStringLiteral("Update Systeemgegevens Set Instelling = ? Where Type_Gegeven = ?"));
    q.addBindValue(nullWhenEmpty(value));
    q.addBindValue(key);
    if (!q.exec()) {
        report(ctx, q.lastError(), QStringLiteral("Setsysteemgegevens"));
        return;
    }
    if (q.numRowsAffected() > 0)
        return;
    const QString id = CallVolgnummer(ctx, QStringLiteral("Systeemgegevens"));
    if (id.isEmpty())
        return;
    QSqlQuery ins(ctx.db());
    ins.prepare(QStringLiteral("Insert into Systeemgegevens (ID, Type_Gegeven, Instelling) Values (?, ?, ?)"));
    ins.addBindValue(id.toLongLong());
    ins.addBindValue(nullWhenEmpty(key));
    ins.addBindValue(nullWhenEmpty(value));
    if (!ins.exec())
        report(ctx, ins.lastError(), QStringLiteral("Setsysteemgegevens"));
}

} // namespace zod
