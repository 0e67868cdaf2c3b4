#pragma once
#include <QString>

namespace zod {

// The program's own link to the loggers; this is the part start-up needs.
class LoggerLink {
public:
    static QString GetVersion();
};

} // namespace zod
