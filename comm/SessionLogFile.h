#pragma once
#include <QString>
#include <QStringList>
#include <vector>

namespace zod {

// One line of a session log file: kind 0 information, 1 success, 2 error, 3 warning.
struct SessionLogEntry {
    int kind = 0;
    QString text;
};

// The header (first line) and the entries of a session log file. Blank lines and lines whose
// first three characters are no kind are left out. False when the file is not read: a name
// with "*" (no error text) or a file that cannot be opened (error text set).
bool readSessionLogFile(const QString& path, QString* header, std::vector<SessionLogEntry>* entries,
                        QString* error);

// Full paths of the session log files ("SL*.log", any case) in a folder, oldest name first.
QStringList sessionLogFiles(const QString& folder);

} // namespace zod
