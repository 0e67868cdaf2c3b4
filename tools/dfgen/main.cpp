// dfgen: writes logger day files for demos, tests and load runs.
#include "importer/DfGenerator.h"
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <cstdio>

using namespace zod;

namespace {
// Writes the message to standard error after the tool's name and returns 2, which main returns for
// every usage, date, folder or write failure.
int fail(const QString& message)
{
    std::fprintf(stderr, "dfgen: %s\n", qPrintable(message));
    return 2;
}

// Leaves value untouched when the option was not passed, so the caller's initial value is the
// default; the defaults given to addOptions do not make isSet true.
bool intOption(const QCommandLineParser& p, const QString& name, int lo, int hi, int* value, QString* message)
{
    if (!p.isSet(name))
        return true;
    bool ok = false;
    const int v = p.value(name).toInt(&ok);
    // Text that toInt rejects, such as "1.5" or "12x", gets the same message as a number out of
    // range; for example --slot 0 gives "--slot must be a whole number from 1 to 1440".
    if (!ok || v < lo || v > hi) {
        *message = QStringLiteral("--%1 must be a whole number from %2 to %3").arg(name).arg(lo).arg(hi);
        return false;
    }
    *value = v;
    return true;
}

// A fixed share of the files gets each fault, chosen by location and day so reruns match.
void pickFaults(DayFileSpec& plan, int location, int dayIndex, quint32 seed)
{
    // Multiplies seed, location and day each by its own odd constant and XORs them, then the
    // shifts and multiply spread high bits into low ones, so every test below depends on all three
    // inputs and the same arguments always give the same faults.
    quint32 h = seed * 2654435761u ^ static_cast<quint32>(location) * 40503u ^ static_cast<quint32>(dayIndex) * 69069u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    // Each flag reads a different part of h, so about one file in five gets empty channels, one in
    // five odd lines and one in seven quotes in names, and one file can get several.
    plan.emptyChannels = h % 5 == 0;
    plan.oddLines = (h >> 8) % 5 == 0;
    plan.quotesInNames = (h >> 16) % 7 == 0;
}
} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("dfgen"));

    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral("Writes logger day files (DFyyMMdd.code) with made-up counts."));
    p.addHelpOption();
    p.addOptions({
        {"out", "Folder to write into (made when missing).", "DIR", "."},
        {"locations", "Locations 1..N (default 1).", "N", "1"},
        {"from", "First day (default: N days before today).", "yyyy-MM-dd"},
        {"days", "Number of days (default 1).", "N", "1"},
        {"slot", "Minutes per time slot (default 15).", "MINUTES", "15"},
        {"sensor-sets", "Sensor sets per location, 1..37 (default 8).", "N", "8"},
        {"seed", "Seed of the counts (default 1).", "N", "1"},
        {"faults", "Give some files empty channels, stray lines and quotes in names."},
    });
    p.process(app);
    if (!p.positionalArguments().isEmpty())
        return fail(QStringLiteral("unexpected argument %1").arg(p.positionalArguments().first()));

    int locations = 1, days = 1, slot = 15, sets = 8, seed = 1;
    QString message;
    if (!intOption(p, "locations", 1, 99999, &locations, &message) || !intOption(p, "days", 1, 36600, &days, &message)
        || !intOption(p, "slot", 1, 1440, &slot, &message) || !intOption(p, "sensor-sets", 1, 37, &sets, &message)
        || !intOption(p, "seed", 0, 2147483647, &seed, &message))
        return fail(message);

    // Without --from the range ends yesterday: with --days 3 it runs from three days ago to
    // yesterday.
    QDate first = QDate::currentDate().addDays(-days);
    if (p.isSet("from")) {
        first = QDate::fromString(p.value("from"), QStringLiteral("yyyy-MM-dd"));
        if (!first.isValid())
            return fail(QStringLiteral("--from must be a date as yyyy-MM-dd"));
    }
    const QDate last = first.addDays(days - 1);
    // Both ends are checked against 1950-2049 after the range is known, so a --from that is valid
    // but leads the last day past 2049 is refused too.
    if (first.year() < 1950 || last.year() > 2049)
        return fail(QStringLiteral("the days must lie in 1950-2049 (two-digit years in the files)"));

    const QString out = p.value("out");
    // mkpath also succeeds when the folder already exists, so a rerun writes into the same folder.
    if (!QDir().mkpath(out))
        return fail(QStringLiteral("cannot make folder %1").arg(out));

    QElapsedTimer timer;
    timer.start();
    qint64 written = 0;
    DayFileSpec plan;
    plan.placeName = QStringLiteral("Demo town");
    plan.slotMinutes = slot;
    plan.sensorSets = sets;
    plan.seed = static_cast<quint32>(seed);
    // One plan is reused for every file; pickFaults sets all three fault flags on each call, so no
    // fault carries over from the previous day, and without --faults they stay as DayFileSpec
    // starts them.
    for (int loc = 1; loc <= locations; ++loc) {
        plan.code = QString::number(loc);
        plan.locationName = QStringLiteral("Demo location %1").arg(loc);
        for (int d = 0; d < days; ++d) {
            plan.day = first.addDays(d);
            if (p.isSet("faults"))
                pickFaults(plan, loc, d, plan.seed);
            QString error;
            // An empty return from generateInto counts as failure; the run stops at the first
            // failed file and reports how many were written before it.
            if (generateInto(out, plan, &error).isEmpty())
                return fail(QStringLiteral("%1 files written; then: %2").arg(written).arg(error));
            ++written;
        }
    }
    std::printf("dfgen: %lld files written to %s (%d locations x %d days from %s, %d-minute slots, %d sensor sets) "
                "in %.1f s\n",
                static_cast<long long>(written), qPrintable(QDir(out).absolutePath()), locations, days,
                qPrintable(first.toString(Qt::ISODate)), slot, sets, timer.elapsed() / 1000.0);
    return 0;
}
