/*
 * Supplies the link's version text and the elapsed-time format used in connection log rows.
 */
#include "comm/LoggerLink.h"
#include "Version.h"

namespace zod {

QString LoggerLink::GetVersion()
{
    return QStringLiteral("ZODerira link " ZOD_VERSION_TEXT);
}

QString LoggerLink::FormatElapsed(qint64 ms)
{
    if (ms < 0)
        ms = 0;
    // Hours are not wrapped; for example, 3723456 ms gives 01:02:03.456.
    return QStringLiteral("%1:%2:%3.%4")
        .arg(ms / 3600000, 2, 10, QLatin1Char('0'))
        .arg(ms / 60000 % 60, 2, 10, QLatin1Char('0'))
        .arg(ms / 1000 % 60, 2, 10, QLatin1Char('0'))
        .arg(ms % 1000, 3, 10, QLatin1Char('0'));
}

} // namespace zod
