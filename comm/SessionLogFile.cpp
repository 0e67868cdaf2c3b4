/*
 * Reads a session log file into a header and kind-tagged entries, and lists the session log files
 * of a folder. The whole file is decoded and split into lines, and the first line becomes the
 * header whatever it holds.
 */
#include "comm/SessionLogFile.h"
#include "app/Cp1252.h"
#include <QDir>
#include <QFile>

namespace zod {

namespace {
bool kindOf(const QString& line, int* kind)
{
    bool ok = false;
    // Example: a line starting "2  " gives kind 2; a non-number or a value outside 0 to 3 rejects
    // the line.
    const int n = line.left(3).trimmed().toInt(&ok);
    if (!ok || n < 0 || n > 3)
        return false;
    *kind = n;
    return true;
}
} // namespace

bool readSessionLogFile(const QString& path, QString* header, std::vector<SessionLogEntry>* entries,
                        QString* error)
{
    header->clear();
    entries->clear();
    error->clear();
    if (path.contains(QLatin1Char('*')))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = path + QStringLiteral(": ") + file.errorString();
        return false;
    }
    const QString text = cp1252::decodeUtf8OrCp1252(file.readAll());
    // Splitting on LF and chopping a trailing CR accepts both CRLF and LF files.
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    if (lines.isEmpty())
        return true;
    *header = lines.front();
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QString& line = lines[i];
        int kind = 0;
        if (line.trimmed().isEmpty() || !kindOf(line, &kind))
            continue;
        // The three kind characters are cut off the entry text.
        entries->push_back({kind, line.mid(3)});
    }
    return true;
}

QStringList sessionLogFiles(const QString& folder)
{
    const QDir dir(folder);
    QStringList out;
    const QStringList names = dir.entryList({QStringLiteral("SL*.log")}, QDir::Files,
                                            QDir::Name | QDir::IgnoreCase);
    for (const QString& name : names)
        out << dir.filePath(name);
    return out;
}

} // namespace zod
