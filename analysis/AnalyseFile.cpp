/*
 * Reads one day file, adds up the counts of each sensor channel and writes one verdict line to the
 * session log; a file that cannot be opened gets a code 2 "File not found" line instead. Channels
 * marked '1' in the location's AnalyseSensors mask are checked for a zero total, and odd channels
 * add to CI, even ones to CO. The code is 1 when no watched channel is silent, 3 when some are but
 * CI and CO both stay at or below the minimum, and 2 otherwise, which also logs the silent list
 * and sets the error flag.
 */
#include "analysis/AnalyseFile.h"
#include "app/AppContext.h"
#include "comm/SessionLog.h"
#include "importer/DfFile.h"
#include <QDir>
#include <QFile>
#include <cmath>

namespace zod {

void AnalyseFile(AppContext& ctx, SessionLog& log, const QString& folder, const QString& fileName, int sensorSets,
                 int minimumCounts, int locationRow)
{
    // A minimum of 0 means the default of 50.
    const int minimum = minimumCounts == 0 ? 50 : minimumCounts;
    QFile file(QDir(folder).filePath(fileName));
    if (!file.open(QIODevice::ReadOnly)) {
        log.SetSessionLog(QStringLiteral("2  ") + fileName + QStringLiteral("    File not found on ") + folder, SessionLog::Line);
        return;
    }
    QStringList lines;
    QString error;
    readDfLinesFromBytes(file.readAll(), &lines, &error);
    file.close();
    const int last = int(lines.size()) - 1;
    // Two channels per sensor set, capped at 64 so fields 1..64 and sums[1..64] stay in range; 40
    // sets give 64 channels.
    const int channels = std::clamp(2 * sensorSets, 0, 64);

    std::array<long long, 65> sums{};
    SplitFields fields;
    if (!lines.isEmpty() && SplitRegel(lines.at(0), fields) >= 1 && isTrendMonitor(fields)) {
        // Data rows start at index 4, so with ten lines last is 9 and the reported TR of last - 3
        // is 6.
        for (int k = 4; k <= last; ++k) {
            if (SplitRegel(lines.at(k), fields) < 1)
                continue;
            for (int c = 1; c <= channels; ++c) {
                if (fields[c].isEmpty())
                    continue;
                bool ok = false;
                const double v = fields[c].trimmed().toDouble(&ok);
                if (ok && std::isfinite(v))
                    sums[std::size_t(c)] += std::llrint(v); // halves to the even neighbour
            }
        }
    }
    // A row outside the location table leaves every channel unwatched.
    const QString mask = locationRow >= 1 && locationRow <= ctx.locations.count
                             ? ctx.locations.row(locationRow).AnalyseSensors
                             : QString();
    QStringList silent;
    long long ci = 0, co = 0;
    for (int c = 1; c <= channels; ++c) {
        if (c <= mask.size() && mask.at(c - 1) == QLatin1Char('1') && sums[std::size_t(c)] == 0)
            silent << QString::number(c);
        (c % 2 == 1 ? ci : co) += sums[std::size_t(c)];
    }
    const bool quiet = minimum >= ci && minimum >= co;
    if (!silent.isEmpty() && !quiet) {
        log.SetSessionLog(QStringLiteral("2  ") + fileName + QStringLiteral("    Channels with 0 Counts: ") +
                              silent.join(QLatin1Char('/')),
                          SessionLog::Line);
        log.errorFlag = true;
    }
    const QString code = silent.isEmpty() ? QStringLiteral("1  ") : quiet ? QStringLiteral("3  ") : QStringLiteral("2  ");
    log.SetSessionLog(code + fileName + QStringLiteral("    TS: %1  TR: %2  CI: %3  CO: %4").arg(sensorSets).arg(last - 3).arg(ci).arg(co),
                      SessionLog::Line);
}

} // namespace zod
