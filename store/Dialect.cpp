/*
 * Turns the stored database type code into an engine and builds the per-engine Dialect that
 * supplies every engine-specific statement text. Four private subclasses override the abstract
 * members, and the defaults where their engine differs. makeDialect is the only way this file
 * hands one out. Callers bind the values that the texts leave as placeholders, in the order each
 * text documents.
 */
#include "store/Dialect.h"

namespace zod {

// Only the exact codes "1" to "4" are recognised; anything else, including a code with blanks
// around it, gives Unknown.
Engine engineFromType(const QString& t)
{
    if (t == QLatin1String("1"))
        return Engine::SQLite;
    if (t == QLatin1String("2"))
        return Engine::SqlServer;
    if (t == QLatin1String("3"))
        return Engine::Oracle;
    if (t == QLatin1String("4"))
        return Engine::PostgreSQL;
    return Engine::Unknown;
}

// Inverse of engineFromType; Unknown gives the empty text, which engineFromType maps back to
// Unknown.
QString typeFromEngine(Engine e)
{
    switch (e) {
    case Engine::SQLite: return QStringLiteral("1");
    case Engine::SqlServer: return QStringLiteral("2");
    case Engine::Oracle: return QStringLiteral("3");
    case Engine::PostgreSQL: return QStringLiteral("4");
    case Engine::Unknown: break;
    }
    return QString();
}

// Plain join chain used by SQLite, PostgreSQL and Oracle; SQL Server overrides it with a nested
// form.
QString Dialect::joinLocationHeaderRows() const
{
    return QStringLiteral("FROM LOKATIE INNER JOIN LOGHEADER ON LOKATIE.ID = LOGHEADER.LOKATIE_ID "
                          "INNER JOIN LOGREGEL ON LOGHEADER.ID = LOGREGEL.LOGHEADER_ID ");
}

namespace {

// Embedded file engine: strftime for day texts, || for concatenation, the RETURNING form for the
// counter and an immediate write lock.
class SqliteDialect : public Dialect {
public:
    Engine engine() const override { return Engine::SQLite; }
    QString qtDriver() const override { return QStringLiteral("QSQLITE"); }
    QString dayText(const QString& c) const override { return QStringLiteral("strftime('%Y%m%d',%1)").arg(c); }
    // The formatted day of the column is compared with a bound text from dayValue, so both must
    // use the same yyyy-mm-dd shape; changing one without the other matches no rows.
    QString sameDayCondition(const QString& c) const override
    {
        return QStringLiteral(" and strftime('%Y-%m-%d',%1) = ?").arg(c);
    }
    QString dayValue(const QDate& d) const override { return d.toString(QStringLiteral("yyyy-MM-dd")); }
    QString concat(const QStringList& p) const override { return QLatin1Char('(') + p.join(QStringLiteral(" || ")) + QLatin1Char(')'); }
    // upper() on both sides keeps the comparison case-insensitive whatever collation the column
    // has.
    QString equalsIgnoringCase(const QString& c) const override { return QStringLiteral("upper(%1) = upper(?)").arg(c); }
    // An empty text counts as not filled; a NULL column also fails the test, because a comparison
    // with NULL is never true.
    QString isFilled(const QString& c) const override { return QStringLiteral("(%1 <> '')").arg(c); }
    QString addColumn(const QString& t, const QString& c, const QString& type) const override
    {
        return QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3").arg(t, c, type);
    }
    QString textType(int n) const override { return QStringLiteral("VARCHAR(%1)").arg(n); }
    QString memoType() const override { return QStringLiteral("TEXT"); }
    QString integerType() const override { return QStringLiteral("INTEGER"); }
    // COALESCE treats a NULL stored value as 1, so such a row starts handing out from 1.
    QString counterAdvance(int count) const override
    {
        return QStringLiteral("UPDATE Volgnummers SET Volgnummer = COALESCE(Volgnummer, 1) + %1, LaatstGebruikt = ? "
                              "WHERE Naam = ? RETURNING Volgnummer").arg(count);
    }
    QString beginWrite() const override { return QStringLiteral("BEGIN IMMEDIATE"); }
    // Besides the native codes, a message text that contains UNIQUE also counts, whatever native
    // code comes with it.
    bool isUniqueViolation(const QSqlError& e) const override
    {
        // SQLITE_CONSTRAINT and its extended codes
        return e.nativeErrorCode() == QLatin1String("19") || e.nativeErrorCode() == QLatin1String("2067") ||
               e.nativeErrorCode() == QLatin1String("1555") || e.databaseText().contains(QLatin1String("UNIQUE"));
    }
    // The history table gets a REAL column and the four count tables get INTEGER; kk goes straight
    // into the column name, so "66" makes SENSOR66.
    QStringList addSensorColumn(const QString& kk) const override
    {
        return {QStringLiteral("ALTER TABLE LOGHISTORY ADD COLUMN SENSOR%1 REAL").arg(kk),
                QStringLiteral("ALTER TABLE LOGREGEL ADD COLUMN SENSOR%1 INTEGER").arg(kk),
                QStringLiteral("ALTER TABLE LOGREGELCORRECTION ADD COLUMN SENSOR%1 INTEGER").arg(kk),
                QStringLiteral("ALTER TABLE LOGREGELRUW ADD COLUMN SENSOR%1 INTEGER").arg(kk),
                QStringLiteral("ALTER TABLE LOGREGELTOTAL ADD COLUMN SENSOR%1 INTEGER").arg(kk)};
    }
};

// Uses the same concatenation, comparisons, column types and counter statement as SQLite, with
// to_char for day formats and a plain BEGIN.
class PostgresDialect : public Dialect {
public:
    Engine engine() const override { return Engine::PostgreSQL; }
    QString qtDriver() const override { return QStringLiteral("QPSQL"); }
    QString dayText(const QString& c) const override { return QStringLiteral("to_char(%1,'YYYYMMDD')").arg(c); }
    QString sameDayCondition(const QString& c) const override
    {
        return QStringLiteral(" and to_char(%1,'YYYY-MM-DD') = ?").arg(c);
    }
    QString dayValue(const QDate& d) const override { return d.toString(QStringLiteral("yyyy-MM-dd")); }
    QString concat(const QStringList& p) const override { return QLatin1Char('(') + p.join(QStringLiteral(" || ")) + QLatin1Char(')'); }
    QString equalsIgnoringCase(const QString& c) const override { return QStringLiteral("upper(%1) = upper(?)").arg(c); }
    QString isFilled(const QString& c) const override { return QStringLiteral("(%1 <> '')").arg(c); }
    QString addColumn(const QString& t, const QString& c, const QString& type) const override
    {
        return QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3").arg(t, c, type);
    }
    QString textType(int n) const override { return QStringLiteral("VARCHAR(%1)").arg(n); }
    QString memoType() const override { return QStringLiteral("TEXT"); }
    QString integerType() const override { return QStringLiteral("INTEGER"); }
    QString counterAdvance(int count) const override
    {
        return QStringLiteral("UPDATE Volgnummers SET Volgnummer = COALESCE(Volgnummer, 1) + %1, LaatstGebruikt = ? "
                              "WHERE Naam = ? RETURNING Volgnummer").arg(count);
    }
    // Only this dialect reports true; the others keep the default false.
    bool failedStatementAbortsTransaction() const override { return true; }
    int maxBindValues() const override { return 65535; }
    // 23505 is the SQLSTATE PostgreSQL reports for a unique violation, so only duplicate-key
    // failures match.
    bool isUniqueViolation(const QSqlError& e) const override { return e.nativeErrorCode() == QLatin1String("23505"); }
    QStringList addSensorColumn(const QString& kk) const override
    {
        return {QStringLiteral("ALTER TABLE LOGHISTORY ADD COLUMN SENSOR%1 DECIMAL(5, 3)").arg(kk),
                QStringLiteral("ALTER TABLE LOGREGEL ADD COLUMN SENSOR%1 INTEGER").arg(kk),
                QStringLiteral("ALTER TABLE LOGREGELCORRECTION ADD COLUMN SENSOR%1 INTEGER").arg(kk),
                QStringLiteral("ALTER TABLE LOGREGELRUW ADD COLUMN SENSOR%1 INTEGER").arg(kk),
                QStringLiteral("ALTER TABLE LOGREGELTOTAL ADD COLUMN SENSOR%1 INTEGER").arg(kk)};
    }
};

// Reached through the ODBC driver. This dialect differs most: + for concatenation, a nested join,
// Add without COLUMN, OUTPUT instead of RETURNING, and a locking insert for counters.
class SqlServerDialect : public Dialect {
public:
    Engine engine() const override { return Engine::SqlServer; }
    QString qtDriver() const override { return QStringLiteral("QODBC"); }
    // Style 112 of CONVERT yields the yyyymmdd text that dayText promises.
    QString dayText(const QString& c) const override { return QStringLiteral("CONVERT(VarChar(10),%1, 112)").arg(c); }
    QString sameDayCondition(const QString& c) const override
    {
        // Style 12 gives six digits, two each for year, month and day, which is why dayValue below
        // formats the bound day as yyMMdd instead of the dashed form the other engines use.
        return QStringLiteral(" and convert(Char(6),%1,12) = ?").arg(c);
    }
    QString dayValue(const QDate& d) const override { return d.toString(QStringLiteral("yyMMdd")); }
    QString concat(const QStringList& p) const override { return QLatin1Char('(') + p.join(QStringLiteral(" + ")) + QLatin1Char(')'); }
    // No upper() here, so whether the comparison ignores case follows the column's collation.
    QString equalsIgnoringCase(const QString& c) const override { return QStringLiteral("%1 = ?").arg(c); }
    // LTRIM and RTRIM replace the default's trim(); no upper() is applied, so letter case again
    // follows the collation.
    QString equalsLoosely(const QString& c) const override
    {
        return QStringLiteral("LTRIM(RTRIM(%1)) = LTRIM(RTRIM(?))").arg(c);
    }
    QString isFilled(const QString& c) const override { return QStringLiteral("(%1 <> '')").arg(c); }
    // Same three-table join as the default, written with both inner joins first and both ON
    // clauses after them.
    QString joinLocationHeaderRows() const override
    {
        return QStringLiteral("FROM LOKATIE INNER JOIN LOGHEADER INNER JOIN LOGREGEL ON LOGHEADER.ID = "
                              "LOGREGEL.LOGHEADER_ID ON LOKATIE.ID = LOGHEADER.LOKATIE_ID ");
    }
    QString addColumn(const QString& t, const QString& c, const QString& type) const override
    {
        return QStringLiteral("ALTER TABLE %1 Add %2 %3").arg(t, c, type);
    }
    QString textType(int n) const override { return QStringLiteral("Varchar(%1)").arg(n); }
    QString memoType() const override { return QStringLiteral("Text"); }
    QString integerType() const override { return QStringLiteral("Int"); }
    QString counterAdvance(int count) const override
    {
        // OUTPUT inserted.Volgnummer returns the value after the addition; in this engine's UPDATE
        // syntax it stands before WHERE.
        return QStringLiteral("UPDATE Volgnummers SET Volgnummer = COALESCE(Volgnummer, 1) + %1, LaatstGebruikt = ? "
                              "OUTPUT inserted.Volgnummer WHERE Naam = ?").arg(count);
    }
    QString beginWrite() const override { return QStringLiteral("BEGIN TRANSACTION"); }
    // Well below the default 32766, so statements sized by maxBindValues carry fewer values on
    // this engine.
    int maxBindValues() const override { return 2000; }
    bool isUniqueViolation(const QSqlError& e) const override
    {
        // 2627 and 2601 are the duplicate-key errors of a unique constraint and of a unique index.
        return e.nativeErrorCode() == QLatin1String("2627") || e.nativeErrorCode() == QLatin1String("2601");
    }
    QStringList addSensorColumn(const QString& kk) const override
    {
        // The history column is DECIMAL(5, 3) and the other four are int, as in PostgreSQL.
        return {QStringLiteral("Alter Table LogHistory Add SENSOR%1 DECIMAL(5, 3)").arg(kk),
                QStringLiteral("Alter Table LOGREGEL Add  SENSOR%1 int").arg(kk),
                QStringLiteral("Alter Table LOGREGELCORRECTION Add  SENSOR%1 int").arg(kk),
                QStringLiteral("Alter Table LOGREGELRUW Add  SENSOR%1 int").arg(kk),
                QStringLiteral("Alter Table LOGREGELTOTAL Add  SENSOR%1 int").arg(kk)};
    }
    QString counterInsert(int count) const override
    {
        // Instead of ON CONFLICT, the row is selected into the table only when no counter of that
        // name exists. UPDLOCK with HOLDLOCK keeps the checked key locked until the transaction
        // ends, so a second process waits and then sees the row. With count 3 the row stores 4.
        return QStringLiteral("INSERT INTO Volgnummers (Naam, Volgnummer, LaatstGebruikt) SELECT N.Naam, %1, N.T "
                              "FROM (SELECT ? AS Naam, ? AS T) N WHERE NOT EXISTS "
                              "(SELECT 1 FROM Volgnummers WITH (UPDLOCK, HOLDLOCK) WHERE Naam = N.Naam)").arg(count + 1);
    }
};

// Oracle differs in its types (VARCHAR2, CLOB, NUMBER). It adds no columns, inserts one row per
// statement and reads the counter back after the update.
class OracleDialect : public Dialect {
public:
    Engine engine() const override { return Engine::Oracle; }
    QString qtDriver() const override { return QStringLiteral("QOCI"); }
    QString dayText(const QString& c) const override { return QStringLiteral("To_Char(%1,'yyyymmdd')").arg(c); }
    QString sameDayCondition(const QString& c) const override
    {
        return QStringLiteral(" and To_Char(%1,'yyyy-mm-dd') = ?").arg(c);
    }
    QString dayValue(const QDate& d) const override { return d.toString(QStringLiteral("yyyy-MM-dd")); }
    QString concat(const QStringList& p) const override { return QLatin1Char('(') + p.join(QStringLiteral(" || ")) + QLatin1Char(')'); }
    QString equalsIgnoringCase(const QString& c) const override { return QStringLiteral("upper(%1) = upper(?)").arg(c); }
    // Oracle stores an empty text as NULL, so the test is for NULL instead of for ''.
    QString isFilled(const QString& c) const override { return QStringLiteral("(%1 is not null)").arg(c); }
    QString addColumn(const QString&, const QString&, const QString&) const override { return QString(); }
    QString textType(int n) const override { return QStringLiteral("VARCHAR2(%1)").arg(n); }
    QString memoType() const override { return QStringLiteral("CLOB"); }
    QString integerType() const override { return QStringLiteral("NUMBER(10)"); }
    // Oracle hands values back through RETURNING INTO only; the caller reads after updating.
    QString counterAdvance(int count) const override
    {
        return QStringLiteral("UPDATE Volgnummers SET Volgnummer = COALESCE(Volgnummer, 1) + %1, LaatstGebruikt = ? "
                              "WHERE Naam = ?").arg(count);
    }
    // Makes drawNumbers run its separate SELECT on Volgnummers after an update that affected a
    // row.
    bool counterAdvanceReturnsValue() const override { return false; }
    QString beginWrite() const override { return QStringLiteral("SET TRANSACTION READ WRITE"); }
    // contains() rather than equality, so a native code that carries ORA-00001 anywhere in its
    // text matches.
    bool isUniqueViolation(const QSqlError& e) const override { return e.nativeErrorCode().contains(QLatin1String("ORA-00001")); }
    QStringList addSensorColumn(const QString&) const override { return {}; }
    bool multiRowInsert() const override { return false; }
    QString counterInsert(int count) const override
    {
        // dual gives the single-row FROM clause that Oracle's SELECT needs; the row is added only
        // when no counter of that name exists, and it stores count + 1.
        return QStringLiteral("INSERT INTO Volgnummers (Naam, Volgnummer, LaatstGebruikt) SELECT N.Naam, %1, N.T "
                              "FROM (SELECT ? AS Naam, ? AS T FROM dual) N WHERE NOT EXISTS "
                              "(SELECT 1 FROM Volgnummers WHERE Naam = N.Naam)").arg(count + 1);
    }
};

} // namespace

// Unknown gives nullptr, so callers must check the result before using it; each call builds a new
// instance that the caller owns.
std::unique_ptr<Dialect> makeDialect(Engine e)
{
    switch (e) {
    case Engine::SQLite: return std::make_unique<SqliteDialect>();
    case Engine::PostgreSQL: return std::make_unique<PostgresDialect>();
    case Engine::SqlServer: return std::make_unique<SqlServerDialect>();
    case Engine::Oracle: return std::make_unique<OracleDialect>();
    case Engine::Unknown: break;
    }
    return nullptr;
}

} // namespace zod
