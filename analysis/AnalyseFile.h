#pragma once
#include <QString>

namespace zod {

class AppContext;
class SessionLog;

// Adds up every channel of a day file and writes the verdict into the session log:
// silent watched channels, a quiet day, and the TS/TR/CI/CO summary.
void AnalyseFile(AppContext& ctx, SessionLog& log, const QString& folder, const QString& fileName, int sensorSets,
                 int minimumCounts, int locationRow);

} // namespace zod
