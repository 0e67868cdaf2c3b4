/*
 * Maps the upper-case ini keys onto the settings members by position in one shared key list.
 */
#include "app/ConnectionSettings.h"

namespace zod {

const QStringList& ConnectionSettings::keys()
{
    static const QStringList k = {
        QStringLiteral("TYPEDATABASE"), QStringLiteral("DATABASELOCATION"), QStringLiteral("LASTUSER"),
        QStringLiteral("SQLDRIVER"),    QStringLiteral("SQLSERVERNAME"),    QStringLiteral("SQLDATABASE"),
        QStringLiteral("SQLUID"),       QStringLiteral("SQLPWD"),           QStringLiteral("ORCLSERVICES"),
        QStringLiteral("ORCLUID"),      QStringLiteral("ORCLPWD"),          QStringLiteral("PGSERVERNAME"),
        QStringLiteral("PGDATABASE"),   QStringLiteral("PGUID"),            QStringLiteral("PGPWD"),
    };
    return k;
}

QString* ConnectionSettings::field(const QString& k)
{
    // This array must list the members in the same order as keys(), since the key's index picks
    // the pointer; a new key needs an entry in both.
    QString* fields[] = {&TYPEDATABASE, &DATABASELOCATION, &LASTUSER, &SQLDRIVER, &SQLSERVERNAME,
                         &SQLDATABASE,  &SQLUID,           &SQLPWD,   &ORCLSERVICES, &ORCLUID,
                         &ORCLPWD,      &PGSERVERNAME,     &PGDATABASE, &PGUID,    &PGPWD};
    // The match is case-sensitive, so keys must already be upper case; an unknown key gives
    // nullptr.
    const qsizetype i = keys().indexOf(k);
    return i < 0 ? nullptr : fields[i];
}

QString ConnectionSettings::value(const QString& k) const
{
    // field only hands out a pointer, which is read here and not written; unknown keys give an
    // empty string.
    QString* f = const_cast<ConnectionSettings*>(this)->field(k);
    return f ? *f : QString();
}

bool ConnectionSettings::isPasswordKey(const QString& k)
{
    return k == QLatin1String("SQLPWD") || k == QLatin1String("ORCLPWD") || k == QLatin1String("PGPWD");
}

} // namespace zod
