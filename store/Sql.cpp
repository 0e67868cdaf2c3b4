/*
 * Runs statements on the context's one connection and writes single rows by natural key. Sql::exec
 * and scalar bind values by position and turn a database error into a Fault. RowWriter builds on
 * them: load finds the row by its key columns and caches its values under upper-case names, set
 * gathers changes, and save inserts a new row or updates the loaded one. A new row gets its ID
 * from the table's counter, an update finds the row by that ID, and either way save then folds the
 * changes into the cache. save without a prior load inserts, since isNew starts true.
 */
#include "store/Sql.h"
#include "app/AppContext.h"
#include "store/Counters.h"
#include <QSqlRecord>

namespace zod {

QVariant textOrNull(const QString& text)
{
    // Only the exact empty text becomes null; spaces are kept, unlike StoreText.
    return text.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(text);
}

QString sensorColumn(int number)
{
    // Pads to two digits only: 7 gives SENSOR07, 100 gives SENSOR100.
    return QStringLiteral("SENSOR%1").arg(number, 2, 10, QLatin1Char('0'));
}

QSqlQuery Sql::query() const
{
    return QSqlQuery(ctx_.db());
}

bool Sql::exec(QSqlQuery& q, const QString& sql, const QVariantList& binds, Fault* fault)
{
    bool ok;
    // Without values the text runs directly; with values it is prepared and the values bound in
    // list order, one per '?'.
    if (binds.isEmpty()) {
        ok = q.exec(sql);
    } else {
        ok = q.prepare(sql);
        if (ok) {
            // A failed prepare would otherwise surface as a misleading parameter-count error.
            for (const QVariant& v : binds)
                q.addBindValue(v);
            ok = q.exec();
        }
    }
    if (!ok && fault)
        *fault = Fault::fromSql(q.lastError());
    return ok;
}

std::optional<QVariant> Sql::scalar(const QString& sql, const QVariantList& binds, Fault* fault)
{
    QSqlQuery q = query();
    q.setForwardOnly(true);
    // A null first column yields a null QVariant inside the optional, not nullopt.
    if (!exec(q, sql, binds, fault) || !q.next())
        return std::nullopt;
    return q.value(0);
}

RowWriter::RowWriter(AppContext& ctx, QString table, QString counter, QVariantMap naturalKey, bool stamp)
    : ctx_(ctx)
    , table_(std::move(table))
    , counter_(std::move(counter))
    , key_(std::move(naturalKey))
    , stamp_(stamp)
{
}

bool RowWriter::load(Fault* fault)
{
    QStringList where;
    QVariantList binds;
    // Columns and values come from the same ordered map, so each '?' meets its own value.
    for (auto it = key_.cbegin(); it != key_.cend(); ++it) {
        where << it.key() + QStringLiteral(" = ?");
        binds << it.value();
    }
    QSqlQuery q(ctx_.db());
    q.setForwardOnly(true);
    const QString sql = QStringLiteral("Select * from %1 Where %2").arg(table_, where.join(QStringLiteral(" and ")));
    if (!Sql(ctx_).exec(q, sql, binds, fault))
        return false;
    current_.clear();
    isNew_ = !q.next();
    if (!isNew_) {
        const QSqlRecord r = q.record();
        // Names are upper-cased so value() finds a column whatever case the driver reports.
        for (int i = 0; i < r.count(); ++i)
            current_.insert(r.fieldName(i).toUpper(), r.value(i));
        id_ = current_.value(QStringLiteral("ID"));
    }
    return true;
}

bool RowWriter::save(Fault* fault)
{
    QVariantMap values = changes_;
    // With stamping on, an update always writes at least DatumGewijzigd.
    if (stamp_)
        values.insert(QStringLiteral("DatumGewijzigd"), ctx_.clock.now());
    QStringList cols;
    QVariantList binds;
    QSqlQuery q(ctx_.db());
    if (isNew_) {
        const QString id = CallVolgnummer(ctx_, counter_);
        if (id.isEmpty()) {
            if (fault)
                *fault = Fault{1, QStringLiteral("no key from counter %1").arg(counter_)};
            return false;
        }
        id_ = id.toLongLong();
        cols << QStringLiteral("ID");
        binds << id_;
        // A key column also set by the caller is written once, with the caller's value; key {Code:
        // A} with changes {Naam: x} inserts ID, Code, Naam.
        for (auto it = key_.cbegin(); it != key_.cend(); ++it) {
            if (!values.contains(it.key())) {
                cols << it.key();
                binds << it.value();
            }
        }
        for (auto it = values.cbegin(); it != values.cend(); ++it) {
            cols << it.key();
            binds << it.value();
        }
        const QString marks = QStringList(cols.size(), QStringLiteral("?")).join(QLatin1Char(','));
        if (!Sql(ctx_).exec(q, QStringLiteral("Insert into %1 (%2) Values (%3)").arg(table_, cols.join(QLatin1Char(',')), marks),
                            binds, fault))
            return false;
        // Later saves on this writer update the row by its new ID.
        isNew_ = false;
    } else {
        // Without stamping and without changes no statement runs.
        if (values.isEmpty())
            return true;
        for (auto it = values.cbegin(); it != values.cend(); ++it) {
            cols << it.key() + QStringLiteral(" = ?");
            binds << it.value();
        }
        binds << id_;
        if (!Sql(ctx_).exec(q, QStringLiteral("Update %1 Set %2 Where ID = ?").arg(table_, cols.join(QLatin1Char(','))),
                            binds, fault))
            return false;
    }
    // Only a successful write reaches here; on failure changes_ is kept, so the same changes can
    // be saved again.
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        current_.insert(it.key().toUpper(), it.value());
    changes_.clear();
    return true;
}

} // namespace zod
