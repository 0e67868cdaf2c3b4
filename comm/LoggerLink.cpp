#include "comm/LoggerLink.h"
#include "Version.h"

namespace zod {

QString LoggerLink::GetVersion()
{
    return QStringLiteral("ZODerira link " ZOD_VERSION_TEXT);
}

} // namespace zod
