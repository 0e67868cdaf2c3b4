/*
 * Creates a new database from ZODerira.ini for the command line. createDatabaseCommand reads the
 * ini, makes the SQLite file or PostgreSQL database when it is missing, connects, refuses a
 * database that already has tables, builds the schema, then stores the management user's password
 * hash, the version number and default folders. Each failure returns 2 with *message set; success
 * returns 0.
 */
#include "app/CreateDatabase.h"
#include "app/AppContext.h"
#include "app/ConfigFile.h"
#include "app/DatabaseConnection.h"
#include "app/ProgramVersion.h"
#include "app/SystemSettings.h"
#include "store/SchemaCreator.h"
#include "store/Sql.h"
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

namespace zod {

namespace {

bool createSqliteFile(const QString& path, QString* why)
{
    // The parent folder is made first so a path inside a new folder works.
    QDir().mkpath(QFileInfo(path).absolutePath());
    // A unique temporary connection name keeps this from touching the context's own connection.
    const QString name = QStringLiteral("create-") + QUuid::createUuid().toString(QUuid::Id128);
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        ok = db.open();
        if (ok) {
            QSqlQuery q(db);
            // WAL journaling is set once at creation; SQLite keeps that mode in the database file.
            ok = q.exec(QStringLiteral("PRAGMA journal_mode = WAL"));
            if (!ok)
                *why = q.lastError().text();
        } else {
            *why = db.lastError().text();
        }
        db.close();
    }
    // The handle left scope with the block above, so Qt can drop the connection here.
    QSqlDatabase::removeDatabase(name);
    return ok;
}

bool createPostgresDatabase(const ConnectionSettings& s, QString* why)
{
    // The name becomes part of a statement: only plain identifiers are accepted.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]{0,62}$"));
    // Up to 63 characters, starting with a letter or underscore.
    if (!plain.match(s.PGDATABASE).hasMatch()) {
        *why = QStringLiteral("database name '%1' must be letters, digits and underscores").arg(s.PGDATABASE);
        return false;
    }
    const QString name = QStringLiteral("create-") + QUuid::createUuid().toString(QUuid::Id128);
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
        QString host = s.PGSERVERNAME;
        // A port follows the last colon: db1:5433 gives host db1 and port 5433; a colon at the
        // very start is not taken as a separator.
        const qsizetype colon = host.lastIndexOf(QLatin1Char(':'));
        if (colon > 0) {
            db.setPort(host.mid(colon + 1).toInt());
            host.truncate(colon);
        }
        db.setHostName(host);
        db.setUserName(s.PGUID);
        db.setPassword(s.PGPWD);
        // The target does not exist yet, so the server's postgres database is used to run the
        // CREATE.
        db.setDatabaseName(QStringLiteral("postgres"));
        db.setConnectOptions(QStringLiteral("connect_timeout=10"));
        if (db.open()) {
            QSqlQuery q(db);
            // Double quotes keep the name's letter case as given.
            ok = q.exec(QStringLiteral("CREATE DATABASE \"%1\" ENCODING 'UTF8'").arg(s.PGDATABASE));
            if (!ok)
                *why = q.lastError().text();
            db.close();
        } else {
            *why = db.lastError().text();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

void defaultFolder(AppContext& ctx, const QString& key, const QString& folder)
{
    // Only an empty setting is filled; the folder is made and stored absolute with a trailing
    // slash, e.g. <program>/Data/.
    if (Getsysteemgegevens(ctx, key).isEmpty()) {
        QDir().mkpath(folder);
        Setsysteemgegevens(ctx, QDir(folder).absolutePath() + QLatin1Char('/'), key);
    }
}

} // namespace

int createDatabaseCommand(AppContext& ctx, const QString& adminPassword, QString* message)
{
    if (adminPassword.isEmpty()) {
        *message = QStringLiteral("The management user needs a password; nothing was created.");
        return 2;
    }
    if (!ReadConfigFile(ctx)) {
        *message = QStringLiteral("%1 could not be read completely; nothing was created.").arg(ctx.iniPath());
        return 2;
    }
    QString why;
    const Engine engine = engineFromType(ctx.config.TYPEDATABASE);
    if (engine == Engine::SQLite) {
        const QString path = ctx.config.DATABASELOCATION;
        if (path.isEmpty()) {
            *message = QStringLiteral("DATABASELOCATION is empty in %1.").arg(ctx.iniPath());
            return 2;
        }
        // An existing file is used as it is; databaseHasTables decides later whether it may be
        // filled.
        if (!QFileInfo::exists(path) && !createSqliteFile(path, &why)) {
            *message = QStringLiteral("The database file %1 cannot be made: %2").arg(path, why);
            return 2;
        }
    } else if (engine != Engine::PostgreSQL) {
        *message = QStringLiteral("Creating a database is done here for SQLite and PostgreSQL only; run the "
                                  "creation script of your engine from the program's sql folder instead.");
        return 2;
    }
    // For PostgreSQL a failed connect is taken as a missing database: it is created and the
    // connect tried once more. For SQLite why may be empty, hence the trim.
    if (!ConnectDatabase(ctx, false)) {
        if (engine != Engine::PostgreSQL || !createPostgresDatabase(ctx.config, &why) || !ConnectDatabase(ctx, false)) {
            *message = QStringLiteral("%1 %2").arg(notFoundText(ctx.config), why).trimmed();
            return 2;
        }
    }
    // A true result with an empty why means tables were found; with why set, the check itself
    // failed.
    if (databaseHasTables(ctx, &why)) {
        *message = why.isEmpty() ? QStringLiteral("The database already holds tables; nothing was changed.")
                                 : QStringLiteral("The database cannot be examined: ") + why;
        return 2;
    }
    if (!createSchema(ctx, &why)) {
        *message = QStringLiteral("The database could not be created: ") + why;
        return 2;
    }
    Fault fault;
    QSqlQuery q(ctx.db());
    // The BEHEER row must already exist from the schema; this update only stores the hashed
    // password.
    if (!Sql(ctx).exec(q, QStringLiteral("Update Login Set Wachtwoord = ? Where ID = 'BEHEER'"),
                       {hashUserPassword(adminPassword)}, &fault)) {
        *message = QStringLiteral("The management user's password could not be stored: ") + fault.text;
        return 2;
    }
    Setsysteemgegevens(ctx, programVersionNumber(), QStringLiteral("VERSIONNR"));
    defaultFolder(ctx, QStringLiteral("DATAPATH"), ctx.filePath(QStringLiteral("Data")));
    defaultFolder(ctx, QStringLiteral("BACKUPDATAPATH"), ctx.filePath(QStringLiteral("Backup")));
    defaultFolder(ctx, QStringLiteral("DATAIMPORTMAP"), ctx.filePath(QStringLiteral("Import")));
    // The temporary folder goes under the system temp folder, not the program folder.
    defaultFolder(ctx, QStringLiteral("DATATEMPMAP"), QDir::temp().filePath(QStringLiteral("QVZtemp")));
    *message = QStringLiteral("Database %1 created.").arg(databaseDisplayName(ctx.config));
    return 0;
}

} // namespace zod
