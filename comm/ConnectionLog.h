#pragma once
#include <QString>
#include <vector>

namespace zod {

class AppContext;

// The step-by-step record of one logger session: rows with a time stamp, the session's
// report text and the location's QVZEVENT.<code> file.
class ConnectionLog {
public:
    enum Code { Start = 0, Line = 1, Empty = 2, Report = 98, File = 99 };

    struct Row {
        QString time;
        QString text;
    };
    // The figures the summary lines show.
    struct Summary {
        QString totalTime, systemTime, loggerTime;
        int files = 0, filesOk = 0, filesFailed = 0;
    };

    explicit ConnectionLog(AppContext& ctx) : ctx_(ctx) {}

    // folder: the location's folder; code: its Code (QVZEVENT.999 when empty).
    void SetLog(const QString& text, int code, const QString& folder = QString(), const QString& locationCode = QString());

    const std::vector<Row>& rows() const { return rows_; }
    QString& report() { return report_; }
    Summary summary;

    static constexpr qint64 kTrimAbove = 25000;
    static QString fileName(const QString& locationCode);
    // Keeps the newest blocks of an oversized log, starting just before a header line.
    static QByteArray trimmed(const QByteArray& text);

private:
    QStringList summaryLines() const;
    void appendToFile(const QString& folder, const QString& locationCode);
    bool dutch() const;

    AppContext& ctx_;
    std::vector<Row> rows_;
    qint64 baseMs_ = 0;
    QString report_;
};

} // namespace zod
