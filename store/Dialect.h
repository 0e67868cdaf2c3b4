#pragma once
#include <QDate>
#include <QSqlError>
#include <QString>
#include <QStringList>
#include <memory>

namespace zod {

enum class Engine { Unknown, SQLite, SqlServer, Oracle, PostgreSQL };

// TYPEDATABASE "1" is the embedded file database, "2" SQL Server, "3" Oracle, "4" PostgreSQL.
Engine engineFromType(const QString& typeDatabase);
QString typeFromEngine(Engine engine);

// Every statement text that differs by engine comes from here; values from users or
// files are never part of these texts, they are bound by the caller.
class Dialect {
public:
    virtual ~Dialect() = default;
    virtual Engine engine() const = 0;
    virtual QString qtDriver() const = 0;

    // LOGHEADER.DATUM (or another date column) as "yyyymmdd" text.
    virtual QString dayText(const QString& column) const = 0;
    // " and <day of column> = ?" with the bound value produced by dayValue().
    virtual QString sameDayCondition(const QString& column) const = 0;
    virtual QString dayValue(const QDate& day) const = 0;
    // Text concatenation of expressions.
    virtual QString concat(const QStringList& parts) const = 0;
    // Case-insensitive comparison "lhs = ?".
    virtual QString equalsIgnoringCase(const QString& column) const = 0;
    // "column = ?" ignoring letter case and surrounding blanks on both sides.
    virtual QString equalsLoosely(const QString& column) const
    {
        return QStringLiteral("upper(trim(%1)) = upper(trim(?))").arg(column);
    }
    // Test that a text column holds something.
    virtual QString isFilled(const QString& column) const = 0;
    // "FROM LOKATIE ... LOGHEADER ... LOGREGEL" three-table join.
    virtual QString joinLocationHeaderRows() const;
    // Column addition; empty when the engine's columns are not added.
    virtual QString addColumn(const QString& table, const QString& column, const QString& type) const = 0;
    // Types used when the program adds columns.
    virtual QString textType(int length) const = 0;
    virtual QString memoType() const = 0;
    virtual QString integerType() const = 0;
    virtual QString sensorColumnType() const { return integerType(); }
    // Advances a counter by count in one statement; binds (now, name). Returns the new stored value.
    virtual QString counterAdvance(int count) const = 0;
    virtual bool counterAdvanceReturnsValue() const { return true; }
    // Creates a counter that hands out 1 … count now; binds (name, now). Affects no row when it exists.
    virtual QString counterInsert(int count) const
    {
        return QStringLiteral("INSERT INTO Volgnummers (Naam, Volgnummer, LaatstGebruikt) VALUES (?, %1, ?) "
                              "ON CONFLICT (Naam) DO NOTHING")
            .arg(count + 1);
    }
    // Opens a write transaction; the embedded engine takes its write lock at once so two
    // processes queue instead of failing when one of them upgrades a read lock.
    virtual QString beginWrite() const { return QStringLiteral("BEGIN"); }
    // After a failed statement the whole transaction is unusable until rolled back (to a savepoint).
    virtual bool failedStatementAbortsTransaction() const { return false; }
    virtual bool isUniqueViolation(const QSqlError& e) const = 0;
    // The statements that add sensor column kk ("66") to the five count tables; empty when not added.
    virtual QStringList addSensorColumn(const QString& kk) const = 0;
    // How many values one statement may bind, and whether "Values (..),(..)" adds several rows.
    virtual int maxBindValues() const { return 32766; }
    virtual bool multiRowInsert() const { return true; }
    // An always-empty select used to learn the columns of a table.
    QString emptySelect(const QString& table) const { return QStringLiteral("Select * from %1 where (0=1)").arg(table); }
};

std::unique_ptr<Dialect> makeDialect(Engine engine);

} // namespace zod
