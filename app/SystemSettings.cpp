/*
 * Reads and writes single rows of table Systeemgegevens by their Type_Gegeven key through Sql, and
 * does nothing without a connection.
 */
#include "app/SystemSettings.h"
#include "app/AppContext.h"
#include "store/Counters.h"
#include "store/Sql.h"
#include <QSqlQuery>

namespace zod {

namespace {
// The text is shown only in an interactive run but is always passed to PutError.
void report(AppContext& ctx, const Fault& f, const QString& procedure)
{
    if (ctx.interactive())
        ctx.ui.message(f.text);
    ctx.errors.PutError(f.number, f.text, procedure);
}

} // namespace

QString Getsysteemgegevens(AppContext& ctx, const QString& key)
{
    if (!ctx.connected())
        return QString();
    Fault fault;
    const auto v = Sql(ctx).scalar(QStringLiteral("Select Instelling from Systeemgegevens Where Type_Gegeven = ?"),
                                   {key}, &fault);
    // A missing row without a fault stays silent and reads as empty.
    if (!v && !fault.text.isEmpty())
        report(ctx, fault, QStringLiteral("Getsysteemgegevens"));
    return v ? v->toString() : QString();
}

void Setsysteemgegevens(AppContext& ctx, const QString& value, const QString& key)
{
    if (!ctx.connected())
        return;
    Sql sql(ctx);
    Fault fault;
    QSqlQuery q = sql.query();
    if (!sql.exec(q, QStringLiteral("Update Systeemgegevens Set Instelling = ? Where Type_Gegeven = ?"),
                  {textOrNull(value), key}, &fault)) {
        report(ctx, fault, QStringLiteral("Setsysteemgegevens"));
        return;
    }
    // An update that changed a row is enough; otherwise the row is created.
    if (q.numRowsAffected() > 0)
        return;
    // The new row's ID comes from CallVolgnummer. An empty number abandons the insert without a
    // report.
    const QString id = CallVolgnummer(ctx, QStringLiteral("Systeemgegevens"));
    if (id.isEmpty())
        return;
    QSqlQuery ins = sql.query();
    if (!sql.exec(ins, QStringLiteral("Insert into Systeemgegevens (ID, Type_Gegeven, Instelling) Values (?, ?, ?)"),
                  {id.toLongLong(), textOrNull(key), textOrNull(value)}, &fault))
        report(ctx, fault, QStringLiteral("Setsysteemgegevens"));
}

} // namespace zod
