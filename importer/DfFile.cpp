/*
 * Reads, splits and writes logger day files. readDfLines loads a file and hands its bytes to
 * readDfLinesFromBytes, which decodes Windows-1252 and keeps up to 501 non-blank lines. SplitRegel
 * then splits each line into a caller-owned SplitFields table that is reused from line to line,
 * and the small helpers read the header date, record times and codes. dfFileBytes builds the same
 * layout back as bytes, and writeDfFile puts them on disk through QSaveFile.
 */
#include "importer/DfFile.h"
#include "app/Cp1252.h"
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace zod {

const QString& SplitFields::operator[](int i) const
{
    // A static empty string lets out-of-range indexes return a reference like in-range ones.
    static const QString empty;
    return i >= 0 && i < kDfMaxFields ? f[static_cast<size_t>(i)] : empty;
}

int SplitRegel(const QString& line, SplitFields& out)
{
    // resize(0) keeps a field's buffer when the table alone holds it, so a file's worth of
    // lines reuses the same 76 buffers; a field the caller still shares is let go instead.
    for (QString& field : out.f)
        field.resize(0);

    const QChar* p = line.constData();
    const QChar* const end = p + line.size();
    int index = 0;
    bool any = false;
    bool endsWithComma = false;
    // Trace of the line "a",b, : the quotes are skipped, a goes to field 0, the comma moves to
    // index 1, b goes to field 1, and the final comma moves to index 2 with endsWithComma set, so
    // last is 1.
    while (p < end && index < kDfMaxFields) {
        const char16_t c = p->unicode();
        if (c == u'"' || c == u'\'') {
            ++p;
            continue;
        }
        // A line of nothing but quotes leaves any false and gives -1. A lone "," still counts and
        // gives last 0 with field 0 empty.
        any = true;
        if (c == u',') {
            endsWithComma = true;
            ++index;
            ++p;
            continue;
        }
        endsWithComma = false;
        const QChar* runEnd = p + 1;
        while (runEnd < end) {
            const char16_t r = runEnd->unicode();
            if (r == u',' || r == u'"' || r == u'\'')
                break;
            ++runEnd;
        }
        out.f[static_cast<size_t>(index)].append(p, runEnd - p);
        p = runEnd;
    }

    if (!any)
        out.last = -1;
    else if (index >= kDfMaxFields)
        out.last = kDfMaxFields - 1; // the comma after field 75 ended it: the rest is dropped
    else
        out.last = endsWithComma ? index - 1 : index;
    return out.last;
}

bool readDfLinesFromBytes(const QByteArray& bytes, QStringList* lines, QString* error, bool* more)
{
    if (error)
        error->clear();
    if (more)
        *more = false;
    // error and more are reset even when lines is null.
    if (!lines)
        return false;
    lines->clear();

    const QString text = cp1252::decode(bytes);
    const QChar* const begin = text.constData();
    const QChar* const end = begin + text.size();
    const QChar* p = begin;
    while (p < end) {
        const QChar* lineEnd = p;
        bool blank = true;
        while (lineEnd < end) {
            const char16_t c = lineEnd->unicode();
            if (c == u'\r' || c == u'\n')
                break;
            if (c != u' ')
                blank = false;
            ++lineEnd;
        }
        // Blank lines are skipped and do not count toward the 501-line limit. The first non-blank
        // line past the limit sets *more and ends the read.
        if (!blank) {
            if (lines->size() >= kDfMaxLines) {
                if (more)
                    *more = true;
                break;
            }
            lines->append(text.mid(p - begin, lineEnd - p));
        }
        // A CR LF pair is one line end; a lone CR or LF is one too.
        if (lineEnd < end && lineEnd->unicode() == u'\r' && lineEnd + 1 < end && lineEnd[1].unicode() == u'\n')
            ++lineEnd;
        // When lineEnd reached end, p goes past it and the loop stops.
        p = lineEnd + 1;
    }
    return true;
}

bool readDfLines(const QString& path, QStringList* lines, QString* error, bool* more)
{
    if (lines)
        lines->clear();
    if (more)
        *more = false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    const QByteArray bytes = file.readAll();
    // readAll can end early on a read error, so the error is checked before the bytes are used.
    if (file.error() != QFileDevice::NoError) {
        if (error)
            *error = file.errorString();
        return false;
    }
    file.close();
    return readDfLinesFromBytes(bytes, lines, error, more);
}

namespace {
int twoDigits(const QString& s, qsizetype at)
{
    const char16_t a = s.at(at).unicode();
    const char16_t b = s.at(at + 1).unicode();
    if (a < u'0' || a > u'9' || b < u'0' || b > u'9')
        return -1;
    return (a - u'0') * 10 + (b - u'0');
}
} // namespace

QDate dfDayFromField(const QString& field4)
{
    // Only the digits at 0-1, 3-4 and 6-7 are checked, and the separators are not. For example,
    // "11/03/24" gives 24 March 2011, and "11-03-24" gives the same day.
    if (field4.size() < 8)
        return {};
    const int yy = twoDigits(field4, 0);
    const int mm = twoDigits(field4, 3);
    const int dd = twoDigits(field4, 6);
    if (yy < 0 || mm < 0 || dd < 0)
        return {};
    // The program's two-digit-year rule: 00-49 are 2000-2049, 50-99 are 1950-1999.
    const int year = yy < 50 ? 2000 + yy : 1900 + yy;
    return QDate(year, mm, dd); // invalid for month 13, 31 February and the like
}

bool isRecordTime(const QString& field0)
{
    // The digits are not checked, so "ab:cd" also counts as a record time.
    return field0.size() == 5 && field0.at(2) == u':';
}

bool isTrendMonitor(const SplitFields& header)
{
    return header[1].trimmed().toUpper() == QLatin1String("TREND")
        && header[2].trimmed().toUpper() == QLatin1String("MONITOR");
}

QString dfFileName(const QString& code, const QDate& day)
{
    // For code "7" and 24 March 2011 this gives "DF110324.007".
    return QLatin1String("DF") + day.toString(QStringLiteral("yyMMdd")) + u'.' + code.rightJustified(3, u'0');
}

QString locationCodeFromPath(const QString& path)
{
    const qsizetype dot = path.lastIndexOf(u'.');
    if (dot < 0)
        return {};
    return path.mid(dot + 1, 10);
}

bool isEmptyLoggerDay(const QString& path)
{
    // Matches anywhere in the path and is case-sensitive.
    return path.contains(QLatin1String("DF000000"), Qt::CaseSensitive);
}

namespace {
void appendQuoted(QString& out, const QString& text)
{
    out += u'"';
    out += text;
    out += u'"';
}

void appendTextLine(QString& out, const QString& label, const QStringList& cells)
{
    appendQuoted(out, label);
    for (const QString& cell : cells) {
        out += u',';
        appendQuoted(out, cell);
    }
    out += QLatin1String("\r\n");
}
} // namespace

QByteArray dfFileBytes(const DfContent& c)
{
    static const QLatin1String crlf("\r\n");
    QString out;
    // This is only a size guess. It assumes about 8 characters per record plus 6 per name, using
    // the names count as the number of counts.
    out.reserve(256 + static_cast<qsizetype>(c.records.size()) * (8 + 6 * c.names.size()));

    const QString header[] = {c.code, QStringLiteral("Trend"), QStringLiteral("Monitor "), QStringLiteral("Data"),
                              c.day.toString(QStringLiteral("yy/MM/dd")), QStringLiteral(" "), c.locationName,
                              c.placeName};
    for (const QString& field : header) {
        // Comparing addresses puts a comma before every header field except the first.
        if (&field != header)
            out += u',';
        appendQuoted(out, field);
    }
    // Fields 8 to 14 stay empty.
    out += QLatin1String(",,,,,,,,");
    out += crlf;
    out += crlf;
    appendTextLine(out, c.namesLabel, c.names);
    out += crlf;
    appendTextLine(out, c.fromLabel, c.from);
    appendTextLine(out, c.toLabel, c.to);
    out += crlf;
    for (const auto& [time, counts] : c.records) {
        appendQuoted(out, time);
        for (const QString& count : counts) {
            out += u',';
            // The import would store a blank as a count; an empty grid cell means none counted.
            if (count.trimmed().isEmpty())
                out += u'0';
            else
                out += count;
        }
        out += crlf;
    }
    // Characters that Windows-1252 cannot hold are left to cp1252::encode.
    return cp1252::encode(out);
}

DfWriteResult writeDfFile(const QString& path, const DfContent& c, QString* error)
{
    if (error)
        error->clear();
    // The check is made before anything is opened, so a name without an extension leaves the disk
    // untouched.
    if (!QFileInfo(path).fileName().contains(u'.')) {
        if (error)
            *error = QStringLiteral("The file name has no extension: %1").arg(path);
        return DfWriteResult::NoDotInName;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return DfWriteResult::Failed;
    }
    const QByteArray bytes = dfFileBytes(c);
    // On a short write or a failed commit, cancelWriting drops the temporary file and any existing
    // file at path stays as it was.
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        if (error)
            *error = file.errorString();
        file.cancelWriting();
        return DfWriteResult::Failed;
    }
    return DfWriteResult::Written;
}

} // namespace zod
