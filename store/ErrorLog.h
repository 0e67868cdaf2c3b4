#pragma once
#include <QSqlError>
#include <QString>

namespace zod {

class AppContext;

// A fault as it travels: the number and the text the error log stores.
struct Fault {
    int number = 0;
    QString text;
    static Fault fromSql(const QSqlError& e);
};

// The three writers of the error log table and the standard fault handler.
class ErrorLog {
public:
    explicit ErrorLog(AppContext& ctx) : ctx_(ctx) {}

    void ReportError(int number, const QString& text, const QString& module, const QString& procedure);
    void PutError(int number, const QString& text, const QString& name);
    void LogMessage(const QString& text);
    // A box that only informs: shown when interactive, else kept in the log.
    void inform(const QString& text);

    // End of nearly every procedure: a plain box when interactive, then ReportError.
    void fault(const Fault& f, const QString& module, const QString& procedure);
    void fault(int number, const QString& text, const QString& module, const QString& procedure)
    {
        fault(Fault{number, text}, module, procedure);
    }

    static constexpr int kLogMessageNumber = 9999;

private:
    bool writeRow(int number, const QString& text, const QString& module, QString* why);
    void tellWhenInteractive(const QString& text);

    AppContext& ctx_;
    int depth_ = 0;
};

} // namespace zod
