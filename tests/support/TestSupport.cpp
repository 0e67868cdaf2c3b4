/*
 * Builds the test environment the test programs share. A Fixture owns a temporary program folder,
 * a recording UI, a clock and an AppContext on that folder. PgServer reaches an optional
 * PostgreSQL server described by environment variables. TestDatabase writes a ZODerira.ini for the
 * chosen engine, restarts the context so it reads that file, and runs createDatabaseCommand. A
 * PostgreSQL database gets a random name and is dropped in the destructor, while an SQLite file
 * lives in the temporary folder. exec and value run single statements on a context's connection.
 */
#include "tests/support/TestSupport.h"
#include "app/CreateDatabase.h"
#include "store/Sql.h"
#include <QFile>
#include <QTest>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <stdexcept>

namespace zod::test {

Fixture::Fixture()
{
    restart();
}

void Fixture::restart()
{
    // The old context is released before the new one is built, so two contexts on the folder never
    // coexist.
    ctx.reset();
    ctx = std::make_unique<AppContext>(dir.path(), ui, clock);
}

void Fixture::writeFile(const QString& name, const QByteArray& bytes) const
{
    QFile f(path(name));
    // Throws because the callers have no error return to check.
    if (!f.open(QIODevice::WriteOnly))
        throw std::runtime_error("cannot write test file");
    f.write(bytes);
}

QByteArray Fixture::readFile(const QString& name) const
{
    QFile f(path(name));
    // A missing or unreadable file yields empty bytes, the same as an empty file.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

bool PgServer::available()
{
    return !qEnvironmentVariableIsEmpty("ZOD_TEST_PG_PORT");
}
QString PgServer::host() { return qEnvironmentVariable("ZOD_TEST_PG_HOST", QStringLiteral("127.0.0.1")); }
int PgServer::port() { return qEnvironmentVariableIntValue("ZOD_TEST_PG_PORT"); }
QString PgServer::user() { return qEnvironmentVariable("ZOD_TEST_PG_USER"); }
QString PgServer::password() { return qEnvironmentVariable("ZOD_TEST_PG_PASSWORD"); }

namespace {
bool adminExec(const QString& sql, QString* why)
{
    // A unique connection name keeps admin connections apart. The inner scope destroys the
    // QSqlDatabase handle before removeDatabase, which Qt needs to drop the connection without a
    // still-in-use warning.
    const QString name = QStringLiteral("pg-admin-") + QUuid::createUuid().toString(QUuid::Id128);
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
        db.setHostName(PgServer::host());
        db.setPort(PgServer::port());
        db.setUserName(PgServer::user());
        db.setPassword(PgServer::password());
        // Connects to the postgres database, since CREATE and DROP DATABASE cannot target the
        // database in use.
        db.setDatabaseName(QStringLiteral("postgres"));
        if (db.open()) {
            QSqlQuery q(db);
            ok = q.exec(sql);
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
} // namespace

QString PgServer::createDatabase(const QString& prefix)
{
    // Lower-cased because PostgreSQL folds unquoted names to lower case. The name is the prefix
    // plus twelve hex characters of a UUID.
    const QString name = (prefix + QLatin1Char('_') + QUuid::createUuid().toString(QUuid::Id128).left(12)).toLower();
    QString why;
    if (!adminExec(QStringLiteral("CREATE DATABASE %1").arg(name), &why))
        throw std::runtime_error(why.toStdString());
    return name;
}

void PgServer::dropDatabase(const QString& name)
{
    QString why;
    // The result is ignored. IF EXISTS and FORCE let the drop go through when the database is gone
    // or still has connections.
    adminExec(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(name), &why);
}

QByteArray TestDatabase::iniFor(Engine engine, const QString& sqlitePath, const QString& pgName)
{
    QByteArray ini = "[QVZ-TOTAL CONFIGURATION]\r\n\r\n";
    if (engine == Engine::SQLite) {
        ini += "TYPEDATABASE=1\r\nDATABASELOCATION=" + sqlitePath.toUtf8() + "\r\n";
    } else {
        ini += "TYPEDATABASE=4\r\nPGSERVERNAME=" + QString("%1:%2").arg(PgServer::host()).arg(PgServer::port()).toUtf8() +
               "\r\nPGDATABASE=" + pgName.toUtf8() + "\r\nPGUID=" + PgServer::user().toUtf8() +
               "\r\nPGPWD=" + PgServer::password().toUtf8() + "\r\n";
    }
    return ini;
}

TestDatabase::TestDatabase(Fixture& fx, Engine engine, const QString& adminPassword)
{
    if (engine == Engine::PostgreSQL) {
        // Without a server, ok_ stays false and the message tells the test why.
        if (!PgServer::available()) {
            message_ = QStringLiteral("no PostgreSQL server: run through test.sh");
            return;
        }
        pgName_ = QStringLiteral("zt_") + QUuid::createUuid().toString(QUuid::Id128).left(16);
    }
    fx.writeFile("ZODerira.ini", iniFor(engine, fx.path("zod.db"), pgName_));
    // restart makes the context read the new ini.
    fx.restart();
    // Only result 0 counts as success.
    ok_ = createDatabaseCommand(*fx.ctx, adminPassword, &message_) == 0;
    // Messages from creation are cleared so each test sees only its own.
    fx.ui.shown.clear();
}

TestDatabase::~TestDatabase()
{
    // Only the PostgreSQL path sets pgName_, so SQLite databases are left to the temporary folder.
    if (!pgName_.isEmpty()) {
        PgServer::dropDatabase(pgName_);
    }
}

void addEngineColumn()
{
    QTest::addColumn<int>("engine");
    QTest::newRow("sqlite") << int(Engine::SQLite);
    QTest::newRow("postgresql") << int(Engine::PostgreSQL);
}

bool exec(AppContext& ctx, const QString& sql, const QVariantList& binds)
{
    Sql s(ctx);
    QSqlQuery q = s.query();
    Fault f;
    const bool ok = s.exec(q, sql, binds, &f);
    if (!ok)
        qWarning("%s in %s", qPrintable(f.text), qPrintable(sql));
    return ok;
}

QVariant value(AppContext& ctx, const QString& sql, const QVariantList& binds)
{
    const auto v = Sql(ctx).scalar(sql, binds);
    // No row gives an invalid QVariant.
    return v ? *v : QVariant();
}

QString sourceDir()
{
    return QStringLiteral(ZOD_SOURCE_DIR);
}

} // namespace zod::test
