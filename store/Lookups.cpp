/*
 * Reads small facts the rest of the program needs: a column count of Logregel, a location's row in
 * the location table and its read and write rights, a location's default zone, and the status
 * codes of a zone's sensors. The rights and row lookups search the in-memory tables in AppContext.
 * The zone and column lookups run bound statements through Sql. It also works out week numbers for
 * weeks that start on a chosen day, where a week belongs to the year holding its fourth day, and
 * it converts between database values and display text.
 */
#include "store/Lookups.h"
#include "app/AppContext.h"
#include "store/Sql.h"
#include <QSqlRecord>

namespace zod {

int GetTotalColumns(AppContext& ctx)
{
    QSqlQuery q(ctx.db());
    Fault fault;
    if (!Sql(ctx).exec(q, ctx.dialect() ? ctx.dialect()->emptySelect(QStringLiteral("Logregel"))
                                         : QStringLiteral("Select * from Logregel where (0=1)"),
                       {}, &fault)) {
        ctx.errors.PutError(fault.number, fault.text, QStringLiteral("GetTotalColumns"));
        return -1;
    }
    // The statement matches no row, so only the column list comes back; the field count less five
    // is returned, so a record of 12 fields gives 7.
    return q.record().count() - 5;
}

int GetrowByID(const AppContext& ctx, long long id)
{
    for (int i = 1; i <= ctx.locations.count; ++i)
        if (ctx.locations.row(i).ID == id)
            return i;
    return -1;
}

bool SetR(const AppContext& ctx, long long id)
{
    // The first right entry for the location decides; with no entry the location is neither
    // readable here nor writable in SetW.
    for (const LocationRight& r : ctx.rights)
        if (r.locationId == id)
            return r.read;
    return false;
}

bool SetW(const AppContext& ctx, long long id)
{
    for (const LocationRight& r : ctx.rights)
        if (r.locationId == id)
            return r.write;
    return false;
}

long long GetDefaultZoneID(AppContext& ctx, long long locationId)
{
    const auto v = Sql(ctx).scalar(QStringLiteral("Select ID from Zones Where Lokatie_ID = ? and Zonenaam = ?"),
                                   {locationId, ctx.settings.NAMEDEFAULTZONE});
    return v ? v->toLongLong() : 0;
}

ZoneSensors LoadZoneSensors(AppContext& ctx, long long zoneId)
{
    ZoneSensors z{};
    QSqlQuery q(ctx.db());
    q.setForwardOnly(true);
    // On a failed query the array comes back all zero, count included.
    if (!Sql(ctx).exec(q, QStringLiteral("Select SensorStatus from Q_ZONESENSOR Where Zone_ID = ? Order by Sensornummer"),
                       {zoneId}))
        return z;
    int n = 0;
    // At most 512 statuses are kept, from element 1 in Sensornummer order; a null status is stored
    // as 0.
    while (q.next() && n < 512) {
        ++n;
        z[std::size_t(n)] = q.value(0).isNull() ? 0 : q.value(0).toInt();
    }
    z[0] = n;
    return z;
}

int weekNumberOf(const QDate& date, int firstDay)
{
    if (firstDay < 1 || firstDay > 7)
        firstDay = 1;
    // Qt's dayOfWeek runs 1 Monday … 7 Sunday; %7+1 shifts it to 1 Sunday … 7 Saturday, so Monday
    // becomes 2.
    const int weekday = date.dayOfWeek() % 7 + 1; // 1 Sunday … 7 Saturday
    // Steps back to the week's first day: Wednesday 3 Jan 2024 (weekday 4) with firstDay 2 goes
    // back (4-2+7)%7 = 2 days to Monday 1 Jan, whose fourth day, 4 Jan, gives (4-1)/7+1 = week 1.
    const QDate weekStart = date.addDays(-((weekday - firstDay + 7) % 7));
    // A week belongs to the year that holds its fourth day.
    const QDate fourth = weekStart.addDays(3);
    // When the fourth day falls in January of the next year, late-December dates get week 1;
    // yearOfWeek turns their year over.
    return (fourth.dayOfYear() - 1) / 7 + 1;
}

QString WeekNumber(const QDate& date, int firstDay)
{
    if (!date.isValid())
        return QString();
    return QStringLiteral("%1").arg(weekNumberOf(date, firstDay), 2, 10, QLatin1Char('0'));
}

int yearOfWeek(const QDate& date, int week)
{
    // Monday 30 Dec 2024 with Monday weeks is in week 1, so it counts to 2025.
    if (week == 1 && date.month() == 12)
        return date.year() + 1;
    if (week >= 52 && date.month() == 1)
        return date.year() - 1;
    return date.year();
}

int WeeksInYear(int year)
{
    const int w = weekNumberOf(QDate(year, 12, 31), 2);
    // 31 Dec 2020, a Thursday, gives 53; 31 Dec 2024, a Tuesday, lands in week 1 and yields 52.
    return w == 1 ? 52 : w;
}

QString ShowField(const QVariant& value)
{
    return value.isNull() ? QString() : value.toString();
}

QVariant StoreText(const QString& text)
{
    // Whitespace-only text becomes a null string; other text is kept with its spaces.
    return text.trimmed().isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(text);
}

QVariant StoreTextOrZero(const QVariant& text)
{
    if (text.isNull() || text.toString().trimmed().isEmpty())
        return QStringLiteral("0");
    return text.toString();
}

} // namespace zod
