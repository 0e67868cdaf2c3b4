/*
 * Resolves and reads one of a location's three log files, named QVZEVENT., EVENT. or EVENTLOG.
 * plus the location code, in the location's folder under DATAPATH.
 */
#include "comm/LocationLogFile.h"
#include "app/AppContext.h"
#include "app/Cp1252.h"
#include <QDir>
#include <QFile>

namespace zod {

QString locationLogPath(const AppContext& ctx, int row, LocationLogKind kind)
{
    if (row < 1 || row > ctx.locations.count)
        return QString();
    const LocationRecord& r = ctx.locations.row(row);
    const char* prefix = kind == LocationLogKind::Connectlog ? "QVZEVENT." : kind == LocationLogKind::Event ? "EVENT." : "EVENTLOG.";
    // DATAPATH and SubPath are joined as plain text, with no separator added between them.
    return QDir(ctx.settings.DATAPATH + r.SubPath).filePath(QLatin1String(prefix) + r.Code);
}

QString readLocationLogFile(AppContext& ctx, int row, LocationLogKind kind)
{
    const QString path = locationLogPath(ctx, row, kind);
    QFile f(path);
    if (path.isEmpty() || !f.open(QIODevice::ReadOnly))
        return QString();
    return cp1252::decodeUtf8OrCp1252(f.readAll());
}

} // namespace zod
