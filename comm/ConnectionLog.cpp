/*
 * Gathers the timed rows and summary figures of one logger session and renders them in two ways:
 * SetLog's Report code appends them to the in-memory report, and its File code appends a dated
 * block to the location's QVZEVENT file, then trims that file once it grows past kTrimAbove bytes.
 * Both read the public summary field at the moment of the call, so it must be filled first.
 */
#include "comm/ConnectionLog.h"
#include "Version.h"
#include "app/AppContext.h"
#include "comm/LoggerLink.h"
#include <QDir>
#include <QFile>

namespace zod {

bool ConnectionLog::dutch() const
{
    return ctx_.languageCode == QLatin1String("NL");
}

QString ConnectionLog::fileName(const QString& locationCode)
{
    // An empty location code falls back to 999, so every session without a code shares
    // QVZEVENT.999.
    return QStringLiteral("QVZEVENT.") + (locationCode.isEmpty() ? QStringLiteral("999") : locationCode);
}

QStringList ConnectionLog::summaryLines() const
{
    const Summary& s = summary;
    // Both branches return exactly six lines in the same order; appendToFile indexes them 0 to 5.
    if (dutch())
        return {QStringLiteral("Totaal tijd verbonden:  ") + s.totalTime, QStringLiteral("Tijd van systeem:         ") + s.systemTime,
                QStringLiteral("Tijd van logger:          ") + s.loggerTime,
                QStringLiteral("Totaal aantal bestanden:    ") + QString::number(s.files),
                QStringLiteral("Aantal bestanden goed:      ") + QString::number(s.filesOk),
                QStringLiteral("Aantal bestanden mislukt:    ") + QString::number(s.filesFailed)};
    return {QStringLiteral("Total connectiontime: ") + s.totalTime, QStringLiteral("Time of system:          ") + s.systemTime,
            QStringLiteral("Time on logger:          ") + s.loggerTime,
            QStringLiteral("Total files:           ") + QString::number(s.files),
            QStringLiteral("Files OK:              ") + QString::number(s.filesOk),
            QStringLiteral("Files failed:          ") + QString::number(s.filesFailed)};
}

void ConnectionLog::SetLog(const QString& text, int code, const QString& folder, const QString& locationCode)
{
    const QString crlf = QStringLiteral("\r\n");
    switch (code) {
    case Start:
        // Row times are offsets from this mark, so Start has to come before the first Line.
        baseMs_ = ctx_.clock.monotonicMs();
        break;
    case Line:
        rows_.push_back({LoggerLink::FormatElapsed(ctx_.clock.monotonicMs() - baseMs_), text});
        break;
    case Empty:
        rows_.push_back({});
        break;
    case Report: {
        // Appends to report_ rather than replacing it, so several Report calls accumulate in one
        // text.
        report_ += QStringLiteral("----------------CONNECTION LOG!----------------") + crlf + crlf;
        for (const Row& r : rows_)
            report_ += r.time + QStringLiteral("   ") + r.text + crlf;
        report_ += crlf;
        for (const QString& l : summaryLines())
            report_ += l + crlf;
        break;
    }
    case File:
        appendToFile(folder, locationCode);
        break;
    default:
        break;
    }
}

void ConnectionLog::appendToFile(const QString& folder, const QString& locationCode)
{
    const QString path = QDir(folder).filePath(fileName(locationCode));
    QFile f(path);
    // Append mode creates a missing file; when opening fails, the error is logged and nothing is
    // written or trimmed.
    if (!f.open(QIODevice::Append)) {
        ctx_.errors.LogMessage(QStringLiteral("MainLogger.SetLog  ") + f.errorString());
        return;
    }
    const QString crlf = QStringLiteral("\r\n");
    const QStringList s = summaryLines();
    QString out = (dutch() ? QStringLiteral("Logfile RADezeruve Datum: ") : QStringLiteral("Logfile RADezeruve Date: ")) +
                  ctx_.clock.now().toString(QStringLiteral("dd-MM-yyyy")) + QStringLiteral("   V:" ZOD_VERSION_TEXT) + crlf + crlf;
    for (const Row& r : rows_)
        out += r.time + QStringLiteral("   ") + r.text + crlf;
    out += crlf + s[0] + crlf + crlf + s[1] + crlf + s[2] + crlf + crlf + s[3] + crlf + s[4] + crlf + s[5] + crlf;
    out += crlf + QStringLiteral("------------------") + crlf + crlf;
    f.write(out.toUtf8());
    // The size is taken after writing, so the block just added can itself push the file over
    // kTrimAbove.
    const qint64 size = f.size();
    f.close();
    if (size <= kTrimAbove)
        return;
    if (!f.open(QIODevice::ReadOnly))
        return; // trimming is best effort
    const QByteArray kept = trimmed(f.readAll());
    f.close();
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(kept);
}

QByteArray ConnectionLog::trimmed(const QByteArray& text)
{
    // Drops the first 4999 bytes, then aligns the cut to a block. Example: with Logfile at offset
    // 120 of the rest, the result starts at 116, so it opens with the two line breaks that close
    // the previous block.
    const QByteArray rest = text.mid(4999);
    const qsizetype header = rest.indexOf("Logfile");
    if (header >= 4) // found beyond the fourth character
        return rest.mid(header - 4);
    // With no header in the rest, or one too close to its start, the tail is kept without
    // alignment.
    return rest;
}

} // namespace zod
