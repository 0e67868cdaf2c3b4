/*
 * Tests AnalyseFile against generated sensor-set files. day builds a file in memory. Each case
 * writes it as DF.007 into a fixture folder and gives location row 1 an AnalyseSensors mask. It
 * then checks the exact lines and the error flag left in the SessionLog.
 */
#include "analysis/AnalyseFile.h"
#include "comm/SessionLog.h"
#include "tests/support/TestSupport.h"
#include <QtTest>

using namespace zod;

namespace {
// 96 records of one sensor set: channel 1 gets in1 per record spread, channel 2 gets in2.
QByteArray day(int sum1, int sum2, bool trend = true, const QString& extra = {})
{
    // The second field switches between a trend file and another kind; the rest of the header is
    // the same.
    QByteArray out = trend ? "\"7\",\"TREND\",\"MONITOR\",\"Data\",\"24/03/15\",\"\",\"Shop\",\"Town\"\r\n"
                           : "\"7\",\"EVENT\",\"LOG\",\"Data\",\"24/03/15\",\"\",\"Shop\",\"Town\"\r\n";
    out += "\"Sensor\",\"in\",\"out\"\r\n\"Van\",\"a\",\"b\"\r\n\"Naar\",\"b\",\"a\"\r\n";
    for (int r = 0; r < 96; ++r) {
        // Spreads the sum over 96 quarter-hour rows: 400 gives 400%96 = 16 rows of 5 and 80 rows
        // of 4, together 400.
        const int a = r < sum1 % 96 ? sum1 / 96 + 1 : sum1 / 96;
        const int b = r < sum2 % 96 ? sum2 / 96 + 1 : sum2 / 96;
        // Row r is stamped r/4 hours and r%4*15 minutes, so row 5 reads 01:15.
        out += QString("\"%1:%2\",%3,%4\r\n").arg(r / 4, 2, 10, QChar('0')).arg(r % 4 * 15, 2, 10, QChar('0')).arg(a).arg(b).toLatin1();
    }
    return out + extra.toLatin1();
}
} // namespace

class TestAnalyseFile : public QObject {
    Q_OBJECT
private slots:
    void verdicts_data();
    void verdicts();
    void fileNotFound();
};

void TestAnalyseFile::verdicts_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("flag");
    // Both channels are watched and 400 counts reach the minimum of 50, so the silent second
    // channel is reported and sets the error flag.
    QTest::newRow("silent out-channel on a busy day")
        << day(400, 0) << "11" << 50 << 1
        << QStringList{"2  DF.007    Channels with 0 Counts: 2", "2  DF.007    TS: 1  TR: 96  CI: 400  CO: 0"} << true;
    // 30 counts fall under the minimum, so the silent channel passes unreported.
    QTest::newRow("silent channel on a quiet day") << day(30, 0) << "11" << 50 << 1
                                                   << QStringList{"3  DF.007    TS: 1  TR: 96  CI: 30  CO: 0"} << false;
    // Mask 10 watches channel 1 only.
    QTest::newRow("unwatched silent channel") << day(400, 0) << "10" << 50 << 1
                                              << QStringList{"1  DF.007    TS: 1  TR: 96  CI: 400  CO: 0"} << false;
    // Counts stay 0 when the first header line is not TREND.
    QTest::newRow("not a trend file") << day(400, 300, false) << "11" << 50 << 1
                                      << QStringList{"3  DF.007    TS: 1  TR: 96  CI: 0  CO: 0"} << false;
    QTest::newRow("minimum 0 works as 50") << day(40, 0) << "11" << 0 << 1
                                           << QStringList{"3  DF.007    TS: 1  TR: 96  CI: 40  CO: 0"} << false;
    // The two extra rows give 2.5 → 2 and 3.5 → 4, so CI is 6 over 98 rows; 'x' and the empty
    // field add nothing to CO.
    QTest::newRow("halves to even, letters pass")
        << day(0, 100, true, "\"23:59\",2.5,x\r\n\"23:59\",3.5,\r\n") << "00" << 50 << 1
        << QStringList{"1  DF.007    TS: 1  TR: 98  CI: 6  CO: 100"} << false;
    // Row 9 lies past the one loaded location, so no channel is watched.
    QTest::newRow("row outside the table watches nothing")
        << day(400, 0) << "11" << 50 << 9 << QStringList{"1  DF.007    TS: 1  TR: 96  CI: 400  CO: 0"} << false;
}

void TestAnalyseFile::verdicts()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, mask);
    QFETCH(int, minimum);
    QFETCH(int, row);
    QFETCH(QStringList, lines);
    QFETCH(bool, flag);
    test::Fixture fx;
    fx.writeFile("DF.007", file);
    // Only row 1 is loaded, which puts row 9 outside the table.
    fx.ctx->locations.count = 1;
    fx.ctx->locations.row(1).AnalyseSensors = mask;
    SessionLog log(*fx.ctx);
    AnalyseFile(*fx.ctx, log, fx.dir.path() + "/", "DF.007", 1, minimum, row);
    QCOMPARE(log.lines(), lines);
    QCOMPARE(log.errorFlag, flag);
}

void TestAnalyseFile::fileNotFound()
{
    test::Fixture fx;
    SessionLog log(*fx.ctx);
    // A folder without the file yields a single not-found line.
    AnalyseFile(*fx.ctx, log, "/nowhere/", "DF.007", 1, 50, 1);
    QCOMPARE(log.lines(), QStringList{"2  DF.007    File not found on /nowhere/"});
}

QTEST_GUILESS_MAIN(TestAnalyseFile)
#include "tst_analysefile.moc"
