#pragma once
#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <utility>
#include <vector>

namespace zod {

// A day file keeps at most 76 fields per line and every reader at most 501 non-blank lines.
inline constexpr int kDfMaxFields = 76;
inline constexpr int kDfMaxLines = 501;

// The field table of the line split last. Reuse one table for a whole file: the fields keep
// their buffers between calls.
struct SplitFields {
    std::array<QString, kDfMaxFields> f;
    int last = -1;
    // Out-of-range indexes read as empty text.
    const QString& operator[](int i) const;
};

// Splits one line at its commas after dropping every '"' and then every '\''. Quotes protect
// nothing: a comma inside a quoted name still splits it. Fields are not trimmed; a trailing
// comma adds no field; fields past 76 are dropped. All 76 fields are cleared first.
// Returns the index of the last field filled, -1 for an empty line.
int SplitRegel(const QString& line, SplitFields& out);

// The non-blank lines of a day file (Windows-1252; CR LF, LF or CR line ends), at most 501.
// A line is blank when it holds nothing but spaces. *more, when given, tells whether further
// non-blank lines were left out.
bool readDfLines(const QString& path, QStringList* lines, QString* error, bool* more = nullptr);
bool readDfLinesFromBytes(const QByteArray& bytes, QStringList* lines, QString* error, bool* more = nullptr);

// Day of header field 4 (yy/MM/dd); invalid when it does not make a valid date.
QDate dfDayFromField(const QString& field4);
// A count record's field 0: five characters with a colon third ("HH:MM").
bool isRecordTime(const QString& field0);
// Header fields 1 and 2 say "TREND" and "MONITOR" (blanks and case ignored).
bool isTrendMonitor(const SplitFields& header);

// "DF" + yyMMdd + "." + the code left-padded with '0' to three characters (longer codes whole).
QString dfFileName(const QString& code, const QDate& day);
// The text after the last '.' of the path, at most 10 characters; empty without a '.'.
QString locationCodeFromPath(const QString& path);
// Day files of an empty logger carry the day 000000 and are never imported.
bool isEmptyLoggerDay(const QString& path);

struct DfContent {
    QString code, locationName, placeName;
    QDate day;
    // Sensor i is at index i - 1; field 0 of each line is its label.
    QStringList names, from, to;
    QString namesLabel = QStringLiteral("Sensor");
    QString fromLabel = QStringLiteral("Van");
    QString toLabel = QStringLiteral("Naar");
    // Slot time and the counts of sensor 1 onward; an empty count is written as 0.
    std::vector<std::pair<QString, QStringList>> records;
};

enum class DfWriteResult { Written, NoDotInName, Failed };

// Writes the file as the error-correction screen does: header, names, from and to lines and
// the records, CR LF, Windows-1252. The whole file is replaced or left as it was.
DfWriteResult writeDfFile(const QString& path, const DfContent& c, QString* error);
// The bytes writeDfFile writes.
QByteArray dfFileBytes(const DfContent& c);

} // namespace zod
