#pragma once
#include <QString>

namespace zod {

class AppContext;

// The three logs a location keeps in its folder, as the communication screen's log tab shows them.
enum class LocationLogKind { Connectlog, Event, EventLog };

// The whole text of the chosen log of the location in row (1-based) of the location table;
// empty when it cannot be read.
QString readLocationLogFile(AppContext& ctx, int row, LocationLogKind kind);
QString locationLogPath(const AppContext& ctx, int row, LocationLogKind kind);

} // namespace zod
