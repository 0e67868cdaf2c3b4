#pragma once
#include <QString>
#include <QStringList>

namespace zod {

// Built into the installation; the default last user when the configuration names none.
inline constexpr const char* kServiceUserId = "SERVICE";

struct ConnectionSettings {
    QString TYPEDATABASE;
    QString DATABASELOCATION;
    QString LASTUSER;
    QString SQLDRIVER;
    QString SQLSERVERNAME;
    QString SQLDATABASE;
    QString SQLUID;
    QString SQLPWD;
    QString ORCLSERVICES;
    QString ORCLUID;
    QString ORCLPWD;
    // The shared server engine of this platform, written after the original thirteen lines.
    QString PGSERVERNAME;
    QString PGDATABASE;
    QString PGUID;
    QString PGPWD;

    // Keys in the order the file is written.
    static const QStringList& keys();
    QString* field(const QString& upperKey);
    QString value(const QString& upperKey) const;
    static bool isPasswordKey(const QString& upperKey);
};

} // namespace zod
