#pragma once
#include <QDate>
#include <QString>
#include <QVariant>
#include <array>

namespace zod {

class AppContext;

// Number of sensor columns of the count tables; -1 on failure (logged).
int GetTotalColumns(AppContext& ctx);
// 1-based row of the location in the location table, -1 when it is not there.
int GetrowByID(const AppContext& ctx, long long locationId);
bool SetR(const AppContext& ctx, long long locationId);
bool SetW(const AppContext& ctx, long long locationId);
// The location's zone named after NAMEDEFAULTZONE; 0 when there is none.
long long GetDefaultZoneID(AppContext& ctx, long long locationId);

// Element n: the direction code of the zone's n-th sensor; element 0: how many there are.
using ZoneSensors = std::array<int, 513>;
ZoneSensors LoadZoneSensors(AppContext& ctx, long long zoneId);

// Week of the year with weeks starting on firstDay (1 Sunday … 7 Saturday) and week 1 the
// first week with four days in the new year; two digits.
QString WeekNumber(const QDate& date, int firstDay);
int weekNumberOf(const QDate& date, int firstDay);
// The year a week belongs to, by the header rule: December days in week 1 count to the next year.
int yearOfWeek(const QDate& date, int week);
// 52 or 53: the Monday-first week of 31 December, 1 counting as 52.
int WeeksInYear(int year);

// Field transfer: null shows as empty; blank text is stored as null (or "0").
QString ShowField(const QVariant& value);
QVariant StoreText(const QString& text);
QVariant StoreTextOrZero(const QVariant& text);

} // namespace zod
