#pragma once
#include "Version.h"
#include <QString>

namespace zod {

// "major.minor.revision"
inline QString programVersionText() { return QStringLiteral(ZOD_VERSION_TEXT); }

// Nine digits, three per part: 1.0.0 is "001000000". Stored as the schema version.
inline QString programVersionNumber()
{
    return QStringLiteral("%1%2%3")
        .arg(ZOD_VERSION_MAJOR, 3, 10, QLatin1Char('0'))
        .arg(ZOD_VERSION_MINOR, 3, 10, QLatin1Char('0'))
        .arg(ZOD_VERSION_PATCH, 3, 10, QLatin1Char('0'));
}

} // namespace zod
