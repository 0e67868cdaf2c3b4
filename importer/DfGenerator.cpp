#include "importer/DfGenerator.h"
#include "app/Cp1252.h"
#include "importer/DfFile.h"
#include <QDir>
#include <QFile>
#include <algorithm>
#include <cmath>
#include <vector>

namespace zod {

namespace {

// e^x for x <= 0, by 2^n times a short series: the generator's only transcendental in the hot
// loop, and the same bits wherever it runs.
double expNeg(double x)
{
    if (x < -700.0)
        return 0.0;
    const double t = x * 1.4426950408889634; // log2(e)
    const double n = std::floor(t);
    const double r = (t - n) * 0.6931471805599453; // [0, ln 2)
    double term = 1.0, sum = 1.0;
    for (int k = 1; k <= 10; ++k) {
        term *= r / k;
        sum += term;
    }
    return std::ldexp(sum, static_cast<int>(n));
}

// splitmix64: tiny, fast, and the same sequence on every platform (the standard
// distributions are not).
class Rng {
public:
    explicit Rng(quint64 seed) : state_(seed) {}
    quint64 next()
    {
        quint64 z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // [0, 1)
    double uniform() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }
    double uniform(double lo, double hi) { return lo + (hi - lo) * uniform(); }
    int below(int n) { return static_cast<int>(next() % static_cast<quint64>(n)); }
    bool chance(double p) { return uniform() < p; }
    double normal()
    {
        const double u1 = 1.0 - uniform(); // (0, 1]
        const double u2 = uniform();
        return std::sqrt(-2.0 * std::log(u1)) * std::cos(6.283185307179586 * u2);
    }
    int poisson(double lambda)
    {
        if (lambda <= 0.0)
            return 0;
        if (lambda > 30.0)
            return std::max(0, static_cast<int>(std::lround(lambda + std::sqrt(lambda) * normal())));
        const double limit = expNeg(-lambda);
        int k = 0;
        double p = uniform();
        while (p > limit) {
            ++k;
            p *= uniform();
        }
        return k;
    }

private:
    quint64 state_;
};

quint64 mix(quint64 a, quint64 b)
{
    Rng r(a ^ (b * 0xD6E8FEB86659FD93ull));
    return r.next();
}

quint64 hashText(const QString& text)
{
    quint64 h = 0xCBF29CE484222325ull; // FNV-1a
    for (QChar c : text) {
        h ^= c.unicode();
        h *= 0x100000001B3ull;
    }
    return h;
}

int minutesOf(const QString& hhmm, int fallback)
{
    if (hhmm.size() != 5 || hhmm.at(2) != u':')
        return fallback;
    bool okH = false, okM = false;
    const int h = hhmm.left(2).toInt(&okH);
    const int m = hhmm.mid(3, 2).toInt(&okM);
    if (!okH || !okM || h < 0 || h > 23 || m < 0 || m > 59)
        return fallback;
    return h * 60 + m;
}

// Visitors per minute, unscaled: a shop street's day. Bumps at 11:15 and 15:30 with a lunch
// dip between them and a small evening tail; a trickle at night.
struct DayShape {
    double morning = 1.0, afternoon = 0.9, evening = 0.25;
    static constexpr double night = 0.01;
    static constexpr double mMid = 11.25 * 60, mSd = 75;
    static constexpr double aMid = 15.5 * 60, aSd = 100;
    static constexpr double eMid = 19.0 * 60, eSd = 60;

    double at(double minute) const
    {
        auto bump = [](double x, double mid, double sd) {
            const double z = (x - mid) / sd;
            return expNeg(-0.5 * z * z);
        };
        return night + morning * bump(minute, mMid, mSd) + afternoon * bump(minute, aMid, aSd)
            + evening * bump(minute, eMid, eSd);
    }
    double total() const
    {
        constexpr double root2pi = 2.5066282746310002;
        return night * 1440 + root2pi * (morning * mSd + afternoon * aSd + evening * eSd);
    }
};

void appendNumber(QByteArray& out, int n)
{
    char buf[12];
    int i = sizeof buf;
    unsigned v = static_cast<unsigned>(n);
    do {
        buf[--i] = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v);
    out.append(buf + i, static_cast<qsizetype>(sizeof buf) - i);
}

void appendQuoted(QByteArray& out, const QString& text)
{
    out += '"';
    // Quotes inside a name are doubled, as comma-separated text has them; readers drop all quotes anyway.
    out += cp1252::encode(text).replace('"', "\"\"");
    out += '"';
}

void appendTextLine(QByteArray& out, const QString& label, const std::vector<QString>& cells)
{
    appendQuoted(out, label);
    for (const QString& cell : cells) {
        out += ',';
        appendQuoted(out, cell);
    }
    out += "\r\n";
}

} // namespace

QByteArray generateDayFile(const DayFileSpec& plan)
{
    const int sets = std::clamp(plan.sensorSets, 1, (kDfMaxFields - 1) / 2);
    const int channels = 2 * sets;
    const int slot = std::clamp(plan.slotMinutes, 1, 1440);
    const int start = minutesOf(plan.startTime, 0);
    const int stop = minutesOf(plan.stopTime, 1439);

    // What belongs to the location stays the same every day; the rest varies per day.
    const quint64 locationSeed = mix(plan.seed, hashText(plan.code));
    Rng place(locationSeed);
    const quint64 daySeed = mix(locationSeed, static_cast<quint64>(plan.day.toJulianDay()));
    Rng rng(daySeed);
    // Faults draw from their own stream, so a faulty file carries the same counts as the clean one.
    Rng faults(mix(daySeed, 0xFA17));

    const double mainEntrance = place.uniform(900, 2600);
    std::vector<double> setShare(static_cast<size_t>(sets));
    for (int k = 0; k < sets; ++k)
        setShare[static_cast<size_t>(k)] = (0.3 + 0.7 / (k + 1)) * place.uniform(0.7, 1.3);
    const double dwell = place.uniform(25, 70);

    DayShape shape;
    double dayFactor = 1.0;
    switch (plan.day.dayOfWeek()) {
    case 1: dayFactor = 0.85; break;
    case 2: dayFactor = 0.9; break;
    case 3: dayFactor = 1.0; break;
    case 4: dayFactor = 0.95; break;
    case 5: dayFactor = 1.15; break;
    case 6: dayFactor = 1.4; shape.afternoon = 1.1; break;
    case 7: dayFactor = 0.55; shape.morning = 0.45; break;
    default: break;
    }
    dayFactor *= rng.uniform(0.9, 1.1);
    const double perShape = 1.0 / shape.total();

    // Daily totals per channel: in and out of a set stay within a few percent.
    std::vector<double> daily(static_cast<size_t>(channels));
    for (int k = 0; k < sets; ++k) {
        const double in = mainEntrance * setShare[static_cast<size_t>(k)] * dayFactor;
        daily[static_cast<size_t>(2 * k)] = in;
        daily[static_cast<size_t>(2 * k + 1)] = in * rng.uniform(0.97, 1.03);
    }

    std::vector<int> times;
    for (int t = start; t <= stop; t += slot)
        times.push_back(t);
    const int slotCount = static_cast<int>(times.size());

    // A channel that fell silent for a stretch of the day. Never the last channel alone, so the
    // gap shows as an empty field inside the record rather than a shorter record.
    int gapChannel = -1, gapFrom = 0, gapTo = 0, gapChannel2 = -1;
    if (plan.emptyChannels && slotCount > 0) {
        gapChannel = channels > 1 ? faults.below(channels - 1) : 0;
        gapChannel2 = channels > 2 && faults.chance(0.5) ? faults.below(channels) : -1;
        gapFrom = faults.below(slotCount);
        gapTo = std::min(slotCount, gapFrom + 1 + faults.below(std::max(1, slotCount / 3)));
    }

    std::vector<QString> names, from, to;
    for (int k = 1; k <= sets; ++k) {
        names.push_back(QStringLiteral("Ingang %1 in").arg(k));
        names.push_back(QStringLiteral("Ingang %1 uit").arg(k));
        from.push_back(QStringLiteral("Straat"));
        from.push_back(QStringLiteral("Winkel %1").arg(k));
        to.push_back(QStringLiteral("Winkel %1").arg(k));
        to.push_back(QStringLiteral("Straat"));
    }
    if (plan.quotesInNames) {
        names[0] = QStringLiteral("Ingang \"Noord\", hoofdingang");
        names[1] = QStringLiteral("O'Neil's Caf\u00e9 uit");
        from[1] = QStringLiteral("'t Hoekje, \"achter\"");
        to[0] = QStringLiteral("Winkel '1'");
    }

    QByteArray out;
    out.reserve(512 + slotCount * (10 + channels * 4));
    const QString day = plan.day.toString(QStringLiteral("yy/MM/dd"));

    if (plan.oddLines)
        out += "\r\n   \r\n";
    appendQuoted(out, plan.code);
    for (const char* kind : {"TREND", "MONITOR", "Data"}) {
        out += ',';
        appendQuoted(out, QString::fromLatin1(kind));
    }
    out += ',';
    appendQuoted(out, day);
    out += ",\"\",";
    appendQuoted(out, plan.locationName);
    out += ',';
    appendQuoted(out, plan.placeName);
    out += "\r\n\r\n";
    appendTextLine(out, QStringLiteral("Sensor"), names);
    out += "\r\n";
    appendTextLine(out, QStringLiteral("Van"), from);
    appendTextLine(out, QStringLiteral("Naar"), to);
    out += "\r\n";
    if (plan.oddLines)
        appendTextLine(out, QStringLiteral("Tijd"), names);

    for (int s = 0; s < slotCount; ++s) {
        const int t = times[static_cast<size_t>(s)];
        const double midIn = t + slot / 2.0;
        const double wIn = shape.at(midIn) * slot * perShape;
        const double wOut = shape.at(midIn - dwell) * slot * perShape;
        out += '"';
        out += static_cast<char>('0' + t / 600);
        out += static_cast<char>('0' + t / 60 % 10);
        out += ':';
        out += static_cast<char>('0' + t % 60 / 10);
        out += static_cast<char>('0' + t % 10);
        out += '"';
        for (int ch = 0; ch < channels; ++ch) {
            out += ',';
            const double w = (ch % 2 == 0) ? wIn : wOut;
            const int count = rng.poisson(daily[static_cast<size_t>(ch)] * w);
            const bool inGap = s >= gapFrom && s < gapTo && (ch == gapChannel || ch == gapChannel2);
            if (inGap || (plan.emptyChannels && faults.chance(0.01)))
                continue;
            appendNumber(out, count);
        }
        out += "\r\n";
        if (plan.oddLines) {
            if (faults.chance(0.04))
                out += "\r\n";
            if (faults.chance(0.03))
                out += "  \r\n";
            if (faults.chance(0.01))
                appendTextLine(out, QStringLiteral("Tijd"), names);
        }
    }
    if (plan.oddLines)
        out += " \r\n\r\n";
    return out;
}

QString generateInto(const QString& folder, const DayFileSpec& plan, QString* error)
{
    // A plain write: QSaveFile's flush to disk per file would make a year of files take
    // many times longer, and a generated file is easily made again.
    const QString path = QDir(folder).filePath(dfFileName(plan.code, plan.day));
    const QByteArray bytes = generateDayFile(plan);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        if (error)
            *error = file.errorString();
        return {};
    }
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        if (error)
            *error = file.errorString();
        file.close();
        file.remove();
        return {};
    }
    return path;
}

} // namespace zod
