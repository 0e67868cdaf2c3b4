/*
 * Builds a new database from SQL scripts shipped as Qt resources: one creation script per engine
 * plus a shared script of installation rows. splitScript cuts a script into statements, and
 * databaseHasTables tells whether the connection already holds tables. createSchema runs the
 * engine's script and then the rows script inside one transaction, rolling everything back at the
 * first failing statement.
 */
#include "store/SchemaCreator.h"
#include "app/AppContext.h"
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>

namespace zod {

namespace {
QString readResource(const QString& path)
{
    QFile f(path);
    // An unreadable resource gives an empty text, which createSchema refuses.
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.readAll());
}
} // namespace

QStringList splitScript(const QString& script)
{
    QStringList statements;
    QString current;
    const QStringList lines = script.split(QLatin1Char('\n'));
    for (QString line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        // Only whole comment lines are dropped; a '--' after code stays in the statement.
        if (line.trimmed().startsWith(QLatin1String("--")))
            continue;
        current += line + QLatin1Char('\n');
        // A statement ends only where a line ends in ';', which is chopped off, so "a;\nb" gives
        // [a, b]: text after the last ';' is kept as a final statement.
        if (line.trimmed().endsWith(QLatin1Char(';'))) {
            QString s = current.trimmed();
            s.chop(1);
            if (!s.trimmed().isEmpty())
                statements << s.trimmed();
            current.clear();
        }
    }
    if (!current.trimmed().isEmpty())
        statements << current.trimmed();
    return statements;
}

QString creationScript(Engine engine)
{
    switch (engine) {
    case Engine::SQLite: return readResource(QStringLiteral(":/sql/create_sqlite.sql"));
    case Engine::PostgreSQL: return readResource(QStringLiteral(":/sql/create_postgresql.sql"));
    case Engine::SqlServer: return readResource(QStringLiteral(":/sql/create_sqlserver.sql"));
    case Engine::Oracle: return readResource(QStringLiteral(":/sql/create_oracle.sql"));
    case Engine::Unknown: break;
    }
    return QString();
}

QString installRowsScript()
{
    return readResource(QStringLiteral(":/sql/install_rows.sql"));
}

bool databaseHasTables(AppContext& ctx, QString* why)
{
    const QStringList tables = ctx.db().tables(QSql::Tables);
    // A listing that fails with a message counts as having tables, with the text in *why, so such
    // a database is not taken for a new one.
    if (ctx.db().lastError().isValid() && tables.isEmpty() && !ctx.db().lastError().text().trimmed().isEmpty()) {
        *why = ctx.db().lastError().text();
        return true;
    }
    return !tables.isEmpty();
}

bool createSchema(AppContext& ctx, QString* why)
{
    const QString script = creationScript(ctx.dialect()->engine());
    const QString rows = installRowsScript();
    if (script.isEmpty() || rows.isEmpty()) {
        *why = QStringLiteral("the creation script for this engine is missing");
        return false;
    }
    QSqlDatabase db = ctx.db();
    if (!db.transaction()) {
        *why = db.lastError().text();
        return false;
    }
    QSqlQuery q(db);
    // Creation statements run before the installation rows, so the rows find their tables.
    for (const QString& s : splitScript(script) + splitScript(rows)) {
        if (!q.exec(s)) {
            *why = q.lastError().text() + QStringLiteral("\n") + s.left(200);
            db.rollback();
            return false;
        }
    }
    if (!db.commit()) {
        *why = db.lastError().text();
        db.rollback();
        return false;
    }
    return true;
}

} // namespace zod
