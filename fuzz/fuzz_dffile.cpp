// libFuzzer target: arbitrary bytes as a day file, through every reading step the import
// takes, plus a write-and-read-back of each count record. See README.md.
#include "importer/DfFile.h"
#include <cstdint>
#include <cstdlib>

using namespace zod;

namespace {
void check(bool ok)
{
    if (!ok)
        std::abort();
}

void checkSplit(const SplitFields& s, int last)
{
    check(last >= -1 && last < kDfMaxFields && last == s.last);
    for (int i = 0; i < kDfMaxFields; ++i) {
        const QString& f = s[i];
        if (i > last)
            check(f.isEmpty());
        check(!f.contains(u'"') && !f.contains(u'\'') && !f.contains(u','));
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // One table for the whole run, as a reader keeps it for a whole file.
    static SplitFields s;
    static SplitFields back;

    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QStringList lines;
    QString error;
    bool more = false;
    check(readDfLinesFromBytes(bytes, &lines, &error, &more));
    check(lines.size() <= kDfMaxLines);
    check(!more || lines.size() == kDfMaxLines);

    for (qsizetype n = 0; n < lines.size(); ++n) {
        const QString& line = lines.at(n);
        // Only spaces make a line blank; a tab or form feed keeps it.
        check(!line.contains(u'\r') && !line.contains(u'\n') && line.count(u' ') < line.size());
        const int last = SplitRegel(line, s);
        checkSplit(s, last);

        const QDate day = dfDayFromField(s[4]);
        if (day.isValid())
            check(day.year() >= 1950 && day.year() <= 2049);
        (void)isTrendMonitor(s);
        (void)locationCodeFromPath(line);
        (void)isEmptyLoggerDay(line);
        if (day.isValid())
            check(dfFileName(s[0], day).startsWith(QLatin1String("DF")));

        if (last < 0 || !isRecordTime(s[0]))
            continue;
        // A record written back and read again: same time, blank counts as 0.
        DfContent c;
        c.code = QStringLiteral("1");
        c.day = QDate(2011, 3, 24);
        QStringList counts;
        for (int i = 1; i <= last; ++i)
            counts << s[i];
        c.records.push_back({s[0], counts});
        QStringList again;
        check(readDfLinesFromBytes(dfFileBytes(c), &again, &error));
        check(again.size() == 5);
        const int backLast = SplitRegel(again.last(), back);
        checkSplit(back, backLast);
        check(back[0] == s[0]);
        // A last count that is empty only after the quotes went is written as 0 and comes back.
        check(backLast == last);
        for (int i = 1; i <= last; ++i)
            check(back[i] == (s[i].trimmed().isEmpty() ? QStringLiteral("0") : s[i]));
    }
    return 0;
}
