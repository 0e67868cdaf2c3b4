#pragma once
#include <QString>
#include <QStringList>

namespace zod {

class AppContext;

// The short record per location of what a round copied, analysed and imported: lines held
// in memory during the round, written to SesLog/SL<yymmdd><hhmmss>.LOG at its end.
class SessionLog {
public:
    enum Code { Clear = 0, Line = 1, Report = 98, File = 99 };

    explicit SessionLog(AppContext& ctx) : ctx_(ctx) {}

    void SetSessionLog(const QString& text, int code);

    const QStringList& lines() const { return lines_; }
    QString lastFileName() const { return lastFile_; }
    // The text the report mail of a session collects.
    QString& report() { return report_; }
    // Set when a checked file had silent channels on a day that was not quiet.
    bool errorFlag = false;

    QString headerLine() const;
    QString legend() const;

private:
    void writeFile();
    bool dutch() const;

    AppContext& ctx_;
    QStringList lines_;
    int reportedUpTo_ = 1;
    QString lastFile_;
    QString report_;
};

// The kind of a session-log line from its first three characters; -1 when they are no number.
int sessionLineKind(const QString& line);

} // namespace zod
