/*
 * Opens the context's named connection for the engine that TYPEDATABASE names, and builds the
 * messages and display name for it. ConnectDatabase drops any old connection and dialect, checks
 * the Qt driver and opens through the engine's open function. Only on success does it hand the
 * dialect to the context, so connected() stays false after any failure. The open functions report
 * their failure text through why.
 */
#include "app/DatabaseConnection.h"
#include "app/AppContext.h"
#include "app/SystemSettings.h"
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

namespace zod {

namespace {

// host, host:port or host,port
void splitHostPort(const QString& server, QString* host, int* port)
{
    *port = -1;
    *host = server.trimmed();
    // A comma wins over a colon: "srv,1433" gives host srv and port 1433; a non-numeric tail such
    // as "srv:abc" stays in the host and the port remains -1.
    qsizetype sep = host->lastIndexOf(QLatin1Char(','));
    if (sep < 0)
        sep = host->lastIndexOf(QLatin1Char(':'));
    // sep > 0 ignores a separator at the very start.
    if (sep > 0) {
        bool ok = false;
        const int p = host->mid(sep + 1).toInt(&ok);
        if (ok) {
            *port = p;
            host->truncate(sep);
        }
    }
}

// Returns the name so the caller can reuse it in one expression.
QString closeAndRemove(const QString& name)
{
    if (QSqlDatabase::contains(name)) {
        {
            // The handle must be gone before removeDatabase runs.
            QSqlDatabase old = QSqlDatabase::database(name, false);
            old.close();
        }
        QSqlDatabase::removeDatabase(name);
    }
    return name;
}

bool openSqlite(QSqlDatabase& db, const ConnectionSettings& s, QString* why)
{
    const QFileInfo fi(s.DATABASELOCATION);
    // The driver would quietly create a missing file; a wrong path must fail instead.
    if (s.DATABASELOCATION.isEmpty() || !fi.isFile()) {
        *why = QStringLiteral("Database file '%1' does not exist.").arg(s.DATABASELOCATION);
        return false;
    }
    db.setDatabaseName(fi.absoluteFilePath());
    // Waits up to 20 seconds for a locked database before giving up.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=20000"));
    if (!db.open()) {
        *why = db.lastError().text();
        return false;
    }
    QSqlQuery probe(db);
    // Reading sqlite_master makes a file that is not a SQLite database fail here rather than on
    // first use; foreign key checking is switched off for this connection.
    if (!probe.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) ||
        !probe.exec(QStringLiteral("PRAGMA foreign_keys = OFF"))) {
        *why = probe.lastError().text();
        return false;
    }
    return true;
}

bool openSqlServer(QSqlDatabase& db, const ConnectionSettings& s, QString* why)
{
    QString host;
    int port = -1;
    splitHostPort(s.SQLSERVERNAME, &host, &port);
    // An empty SQLDRIVER means FreeTDS.
    const QString driver = s.SQLDRIVER.trimmed().isEmpty() ? QStringLiteral("FreeTDS") : s.SQLDRIVER.trimmed();
    // Each value is brace-quoted by odbcValue so semicolons and braces inside a value stay part of
    // it.
    QString cs = QStringLiteral("DRIVER=%1;SERVER=%2;DATABASE=%3;UID=%4;PWD=%5;")
                     .arg(odbcValue(driver), odbcValue(host), odbcValue(s.SQLDATABASE), odbcValue(s.SQLUID),
                          odbcValue(s.SQLPWD));
    if (port > 0)
        cs += QStringLiteral("PORT=%1;").arg(port);
    // FreeTDS gets a fixed protocol version and UTF-8 as its client character set.
    if (driver.compare(QLatin1String("FreeTDS"), Qt::CaseInsensitive) == 0)
        cs += QStringLiteral("TDS_Version=7.4;ClientCharset=UTF-8;");
    db.setDatabaseName(cs);
    // Login waits at most 10 seconds.
    db.setConnectOptions(QStringLiteral("SQL_ATTR_LOGIN_TIMEOUT=10;SQL_ATTR_CONNECTION_TIMEOUT=90"));
    if (!db.open()) {
        *why = db.lastError().text();
        return false;
    }
    return true;
}

bool openOracle(QSqlDatabase& db, const ConnectionSettings& s, QString* why)
{
    // Oracle takes the service name as the database name, with no separate host or port.
    db.setDatabaseName(s.ORCLSERVICES);
    db.setUserName(s.ORCLUID);
    db.setPassword(s.ORCLPWD);
    if (!db.open()) {
        *why = db.lastError().text();
        return false;
    }
    return true;
}

bool openPostgres(QSqlDatabase& db, const ConnectionSettings& s, QString* why)
{
    QString host;
    int port = -1;
    splitHostPort(s.PGSERVERNAME, &host, &port);
    db.setHostName(host);
    if (port > 0)
        db.setPort(port);
    db.setDatabaseName(s.PGDATABASE);
    db.setUserName(s.PGUID);
    db.setPassword(s.PGPWD);
    db.setConnectOptions(QStringLiteral("connect_timeout=10"));
    if (!db.open()) {
        *why = db.lastError().text();
        return false;
    }
    return true;
}

} // namespace

// Braces quote the value, and a closing brace inside is doubled: a}b becomes {a}}b}.
QString odbcValue(const QString& v)
{
    QString escaped = v;
    escaped.replace(QLatin1Char('}'), QStringLiteral("}}"));
    return QLatin1Char('{') + escaped + QLatin1Char('}');
}

bool ConnectDatabase(AppContext& ctx, bool readLanguage)
{
    // The old connection goes first and the dialect is cleared, so a failed reconnect leaves the
    // context unconnected.
    const QString name = closeAndRemove(ctx.connectionName());
    ctx.setDialect(nullptr);
    const Engine engine = engineFromType(ctx.config.TYPEDATABASE);
    std::unique_ptr<Dialect> dialect = makeDialect(engine);
    // No dialect for the engine means a silent false, with no message.
    if (!dialect)
        return false;

    QString why;
    bool ok = false;
    if (!QSqlDatabase::isDriverAvailable(dialect->qtDriver())) {
        why = QStringLiteral("The database driver %1 is not available in this installation.").arg(dialect->qtDriver());
    } else {
        QSqlDatabase db = QSqlDatabase::addDatabase(dialect->qtDriver(), name);
        switch (engine) {
        case Engine::SQLite: ok = openSqlite(db, ctx.config, &why); break;
        case Engine::SqlServer: ok = openSqlServer(db, ctx.config, &why); break;
        case Engine::Oracle: ok = openOracle(db, ctx.config, &why); break;
        case Engine::PostgreSQL: ok = openPostgres(db, ctx.config, &why); break;
        case Engine::Unknown: break;
        }
    }
    if (!ok) {
        closeAndRemove(name);
        // The failure text is shown only in interactive runs.
        if (ctx.interactive())
            ctx.ui.message(why);
        return false;
    }
    ctx.setDialect(std::move(dialect));
    // The language is read only once the connection and dialect are in place.
    if (readLanguage)
        ctx.languageCode = Getsysteemgegevens(ctx, QStringLiteral("LANGUAGE"));
    return true;
}

QString notFoundText(const ConnectionSettings& s)
{
    switch (engineFromType(s.TYPEDATABASE)) {
    case Engine::SQLite: return QStringLiteral("Database [%1] not found!").arg(s.DATABASELOCATION);
    case Engine::SqlServer: return QStringLiteral("SQLdatabase [%1: %2] not found!").arg(s.SQLSERVERNAME, s.SQLDATABASE);
    case Engine::Oracle: return QStringLiteral("Oracledatabase [%1] not found!").arg(s.ORCLSERVICES);
    case Engine::PostgreSQL:
        return QStringLiteral("PostgreSQLdatabase [%1: %2] not found!").arg(s.PGSERVERNAME, s.PGDATABASE);
    case Engine::Unknown: break;
    }
    return QString();
}

QString databaseDisplayName(const ConnectionSettings& s)
{
    switch (engineFromType(s.TYPEDATABASE)) {
    case Engine::SQLite: {
        const QString& p = s.DATABASELOCATION;
        // Both slash kinds count as separators, so Windows and Unix paths work.
        const qsizetype slash = std::max(p.lastIndexOf(QLatin1Char('/')), p.lastIndexOf(QLatin1Char('\\')));
        const QString file = slash < 0 ? p : p.mid(slash + 1);
        // The file name without its extension, as the last four characters were ".mdb".
        const qsizetype dot = file.lastIndexOf(QLatin1Char('.'));
        // Examples: C:\data\zod.mdb gives zod; a name without a dot, such as mydata, loses its
        // last four characters and gives my.
        if (dot > 0)
            return file.left(dot);
        return file.left(std::max<qsizetype>(0, file.size() - 4));
    }
    case Engine::SqlServer: return QStringLiteral("(SQL) ") + s.SQLDATABASE;
    case Engine::Oracle: return QStringLiteral("(Oracle) ") + s.ORCLSERVICES;
    case Engine::PostgreSQL: return QStringLiteral("(PostgreSQL) ") + s.PGDATABASE;
    case Engine::Unknown: break;
    }
    return QString();
}

} // namespace zod
