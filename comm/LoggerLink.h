#pragma once
#include <QString>

namespace zod {

// The program's own link to the loggers; this is the part start-up needs.
class LoggerLink {
public:
    static QString GetVersion();
    // Time text of a duration for logs: hh:mm:ss.zzz
    static QString FormatElapsed(qint64 milliseconds);
};

} // namespace zod
