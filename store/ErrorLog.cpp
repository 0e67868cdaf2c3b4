/*
 * Writes rows to Error_Meldingen and tells the user. Each writer draws a row ID from the
 * ERROR_MELDINGEN counter and stores number, text, module, date and minute. depth_ makes a call
 * that arrives while a write is under way return at once.
 */
#include "store/ErrorLog.h"
#include "app/AppContext.h"
#include "store/Counters.h"
#include <QSqlQuery>
#include <cstdio>

namespace zod {

Fault Fault::fromSql(const QSqlError& e)
{
    bool ok = false;
    const int n = e.nativeErrorCode().toInt(&ok);
    QString text = e.text().trimmed();
    if (text.isEmpty())
        text = QStringLiteral("database error");
    // A native code that is not a whole number maps to 1000 plus the QSqlError type instead.
    return Fault{ok ? n : 1000 + int(e.type()), text};
}

void ErrorLog::tellWhenInteractive(const QString& text)
{
    if (ctx_.interactive())
        ctx_.ui.message(text, UiService::Icon::None, UiService::Buttons::Ok, QStringLiteral("ZODerira"));
    else if (!ctx_.ui.canAsk())
        std::fprintf(stderr, "ZODerira: %s\n", text.toLocal8Bit().constData());
}

bool ErrorLog::writeRow(int number, const QString& text, const QString& module, QString* why)
{
    if (!ctx_.connected()) {
        *why = QStringLiteral("no database connection");
        return false;
    }
    // The number is drawn without reporting: a broken counter must not log itself again.
    QString fail;
    const QString id = drawNumber(ctx_, QStringLiteral("ERROR_MELDINGEN"), &fail);
    if (id.isEmpty()) {
        *why = fail;
        return false;
    }
    const QDateTime now = ctx_.clock.now();
    QSqlQuery q(ctx_.db());
    q.prepare(QStringLiteral("INSERT INTO Error_Meldingen (Error_ID, Meldnummer, Meldtekst, Module1, Datum, Tijd) "
                             "VALUES (?, ?, ?, ?, ?, ?)"));
    q.addBindValue(id.toLongLong());
    q.addBindValue(number);
    q.addBindValue(text);
    q.addBindValue(module);
    q.addBindValue(now.date());
    // The time is stored as HH:mm text apart from the date, so seconds are lost.
    q.addBindValue(now.toString(QStringLiteral("HH:mm")));
    if (!q.exec()) {
        *why = q.lastError().text();
        return false;
    }
    return true;
}

void ErrorLog::ReportError(int number, const QString& text, const QString& module, const QString& procedure)
{
    Q_UNUSED(procedure) // the table has no column for it
    if (depth_ > 0)
        return;
    // Raising depth_ makes any nested report during the write return at once.
    ++depth_;
    QString why;
    if (!writeRow(number, text, module, &why))
        tellWhenInteractive(why);
    --depth_;
}

void ErrorLog::PutError(int number, const QString& text, const QString& name)
{
    if (text.isEmpty() || depth_ > 0)
        return;
    ++depth_;
    QString why;
    const bool ok = writeRow(number, text, name, &why);
    --depth_;
    if (!ok) {
        tellWhenInteractive(why);
        // One box per failure: when the report fails for the same reason, say nothing more.
        ++depth_;
        QString again;
        // The failure reason is logged under number 1 with module Module Functions; a failure of
        // this write is ignored.
        writeRow(1, why, QStringLiteral("Module Functions"), &again);
        --depth_;
    }
}

void ErrorLog::LogMessage(const QString& text)
{
    if (text.isEmpty() || depth_ > 0)
        return;
    ++depth_;
    QString why;
    // The result of the write is ignored; the text is shown or printed either way.
    writeRow(kLogMessageNumber, text, QStringLiteral("FrmComm"), &why);
    --depth_;
    tellWhenInteractive(text);
}

void ErrorLog::inform(const QString& text)
{
    if (ctx_.interactive())
        ctx_.ui.message(text);
    else
        LogMessage(text);
}

void ErrorLog::fault(const Fault& f, const QString& module, const QString& procedure)
{
    // The box comes first; if the log write then fails, its reason is shown as a second message.
    tellWhenInteractive(f.text);
    ReportError(f.number, f.text, module, procedure);
}

} // namespace zod
