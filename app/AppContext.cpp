/*
 * Builds the per-run context and gives each instance its own named database connection, which the
 * destructor closes and removes.
 */
#include "app/AppContext.h"
#include <QAtomicInt>
#include <QCoreApplication>
#include <QDir>

namespace zod {

namespace {
QString nextConnectionName()
{
    // An atomic counter keeps names distinct even when contexts are made on several threads:
    // zoderira-0, zoderira-1 and so on.
    static QAtomicInt counter;
    return QStringLiteral("zoderira-%1").arg(counter.fetchAndAddRelaxed(1));
}
} // namespace

AppContext::AppContext(QString folder, UiService& uiService, Clock& clk)
    : programFolder(QDir(folder).absolutePath())
    , ui(uiService)
    , clock(clk)
    , secrets(QDir(folder).absoluteFilePath(QStringLiteral("ZODerira.key")))
    , errors(*this)
    , connectionName_(nextConnectionName())
{
}

AppContext::~AppContext()
{
    if (QSqlDatabase::contains(connectionName_)) {
        {
            QSqlDatabase d = QSqlDatabase::database(connectionName_, false);
            d.close();
        }
        QSqlDatabase::removeDatabase(connectionName_);
    }
}

QString AppContext::filePath(const QString& name) const
{
    return QDir(programFolder).filePath(name);
}

QSqlDatabase AppContext::db() const
{
    return QSqlDatabase::database(connectionName_, false);
}

bool AppContext::connected() const
{
    // The dialect is set only after a successful open, so it is part of being connected.
    return QSqlDatabase::contains(connectionName_) && db().isOpen() && dialect_;
}

QString defaultProgramFolder()
{
    const QString home = qEnvironmentVariable("ZODERIRA_HOME");
    if (!home.isEmpty())
        return home;
    return QCoreApplication::applicationDirPath();
}

} // namespace zod
