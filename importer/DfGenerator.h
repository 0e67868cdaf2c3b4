#pragma once
#include <QByteArray>
#include <QDate>
#include <QString>
#include <QtGlobal>

namespace zod {

// One logger's day file for demos, tests and load runs.
struct DayFileSpec {
    QString code;
    QString locationName;
    QString placeName;
    QDate day;
    int slotMinutes = 15;
    int sensorSets = 8; // 1..37: a record holds at most 76 fields
    quint32 seed = 1;
    QString startTime = QStringLiteral("00:00");
    QString stopTime = QStringLiteral("23:59"); // start of the last slot, inclusive
    bool emptyChannels = false; // some channels give no value for part of the day
    bool oddLines = false; // stray blank lines, blank-only lines and label lines
    bool quotesInNames = false; // sensor names with apostrophes, double quotes and commas
};

// The file as the logger writes it: CR LF, Windows-1252. The counts follow a shop-like day
// (quiet at night, peaks late morning and mid-afternoon, busier Saturdays, quiet Sundays),
// with about as many out as in per sensor set. The same DayFileSpec always gives the same bytes.
QByteArray generateDayFile(const DayFileSpec& plan);

// Writes the file under its day-file name in folder; returns its path, or empty text
// (and *error) when it could not be written.
QString generateInto(const QString& folder, const DayFileSpec& plan, QString* error = nullptr);

} // namespace zod
