#pragma once
#include "store/ErrorLog.h"
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <optional>

namespace zod {

class AppContext;

// A text value for a column: the empty text travels as null.
QVariant textOrNull(const QString& text);
// "SENSOR01" … "SENSOR65": at least two digits.
QString sensorColumn(int number);

// Bound-parameter statements on the one connection. Values from users or files are
// always bound; only the program's own names and numbers are part of the text.
class Sql {
public:
    explicit Sql(AppContext& ctx) : ctx_(ctx) {}

    // Runs the statement; on failure *fault is set and false returned.
    bool exec(QSqlQuery& q, const QString& sql, const QVariantList& binds = {}, Fault* fault = nullptr);
    // First column of the first row, or nullopt when there is no row (or it failed, with *fault set).
    std::optional<QVariant> scalar(const QString& sql, const QVariantList& binds = {}, Fault* fault = nullptr);
    QSqlQuery query() const;

private:
    AppContext& ctx_;
};

// One row of a table found by its natural key: loaded for update, or new with a key from
// the table's counter. Saving sets DatumGewijzigd where the table has it.
class RowWriter {
public:
    RowWriter(AppContext& ctx, QString table, QString counter, QVariantMap naturalKey,
              bool hasDatumGewijzigd = true);
    // Looks the row up; false on a database fault.
    bool load(Fault* fault = nullptr);
    bool isNew() const { return isNew_; }
    QVariant id() const { return id_; }
    QVariant value(const QString& column) const { return current_.value(column.toUpper()); }
    void set(const QString& column, const QVariant& value) { changes_.insert(column, value); }
    // Inserts or updates; false on a fault (the counter failing included).
    bool save(Fault* fault = nullptr);

private:
    AppContext& ctx_;
    QString table_;
    QString counter_;
    QVariantMap key_;
    bool stamp_;
    bool isNew_ = true;
    QVariant id_;
    QVariantMap current_;
    QVariantMap changes_;
};

} // namespace zod
