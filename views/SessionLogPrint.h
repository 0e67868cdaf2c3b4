#pragma once
#include <QString>
#include <vector>

namespace zod {

class PagePrinter;

// One line of a session log: kind 0 information, 1 success, 2 error, 3 warning.
struct SessionLogPrintLine {
    int kind = 0;
    QString text;
};

// "-", "V", "X" or "?".
QString sessionLogMark(int kind);

// The session-log pages on a printer that has started a portrait job: title, file, the lines with
// their marks, a footer on every page; ends the job.
void printSessionLog(PagePrinter& printer, const QString& languageCode, const QString& filePath,
                     const std::vector<SessionLogPrintLine>& lines);

} // namespace zod
