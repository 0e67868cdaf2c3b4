/*
 * Checks the day-file reading, writing and generating code against fixed inputs and exact outputs.
 * SplitRegel cuts a line into at most kDfMaxFields comma-separated fields and drops both quote
 * characters. readDfLinesFromBytes turns raw bytes into the non-blank lines of a file, and the
 * header, date, name and record helpers interpret those fields. writeDfFile lays out a DfContent
 * in the same format, and generateDayFile builds synthetic files from a DayFileSpec. Both are read
 * back through the reader, so the round-trip cases tie writer, generator and reader together.
 */
#include "importer/DfFile.h"
#include "importer/DfGenerator.h"
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace zod;

namespace {
// Collects fields 0 through s.last; a last of -1, from an empty line, gives an empty list.
QStringList fieldsOf(const SplitFields& s)
{
    QStringList out;
    for (int i = 0; i <= s.last; ++i)
        out << s[i];
    return out;
}

// Decimal strings from from to to, both ends included, so numbers(0, 75) is 76 fields.
QStringList numbers(int from, int to)
{
    QStringList out;
    for (int i = from; i <= to; ++i)
        out << QString::number(i);
    return out;
}

// True only when the file opened and every byte was written.
bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Returns an empty array when the file cannot be opened, so a missing file compares like an empty
// one.
QByteArray readBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A read error only produces a warning here; callers compare the lines, so a failed read shows up
// as a mismatch.
QStringList linesOf(const QByteArray& bytes)
{
    QStringList lines;
    QString error;
    if (!readDfLinesFromBytes(bytes, &lines, &error))
        qWarning("%s", qPrintable(error));
    return lines;
}

// Code 7 on 24 March 2011, so its file is named DF110324.007. The other fields keep DayFileSpec's
// defaults, which yield the 96 records expected in generatorFaults.
DayFileSpec demoSpec()
{
    DayFileSpec plan;
    plan.code = QStringLiteral("7");
    plan.locationName = QStringLiteral("Demo location 7");
    plan.placeName = QStringLiteral("Demo town");
    plan.day = QDate(2011, 3, 24);
    return plan;
}

// Minutes since midnight as zero-padded HH:MM, so 605 gives 10:05.
QString hhmm(int minutes)
{
    return QStringLiteral("%1:%2").arg(minutes / 60, 2, 10, QChar('0')).arg(minutes % 60, 2, 10, QChar('0'));
}

// Counts of a generated file: per record, per channel (an empty field counts as 0).
std::vector<std::vector<int>> countsOf(const QByteArray& bytes)
{
    std::vector<std::vector<int>> out;
    SplitFields s;
    const QStringList lines = linesOf(bytes);
    for (const QString& line : lines) {
        // Skips lines with fewer than two fields (SplitRegel below 1) and lines whose first field
        // is not a record time, such as the header, the names and the Van and Naar lines.
        if (SplitRegel(line, s) < 1 || !isRecordTime(s[0]))
            continue;
        std::vector<int> row;
        // Fields 1 to last are the channels; toInt turns an empty one into 0.
        for (int i = 1; i <= s.last; ++i)
            row.push_back(s[i].toInt());
        out.push_back(row);
    }
    return out;
}
} // namespace

class TestDfFile : public QObject {
    Q_OBJECT
private slots:
    void splitRegel_data();
    void splitRegel();
    void splitRegelClearsAndKeepsCopies();

    void readLines_data();
    void readLines();
    void readLinesCap();
    void readLinesWindows1252();
    void readLinesFromFile();

    void dayFromField_data();
    void dayFromField();
    void recordTime_data();
    void recordTime();
    void trendMonitor_data();
    void trendMonitor();

    void fileName_data();
    void fileName();
    void codeFromPath_data();
    void codeFromPath();
    void emptyLoggerDay_data();
    void emptyLoggerDay();

    void writerLayout();
    void writerRoundTrip();
    void writerReplacesWholeFile();
    void writerRefusesNameWithoutDot();
    void writerMissingFolder();

    void generatorDeterministic();
    void generatorParses_data();
    void generatorParses();
    void generatorDayShape();
    void generatorFaults();
    void generateIntoNamesFile();
};

void TestDfFile::splitRegel_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("last");
    QTest::addColumn<QStringList>("fields");
    // Quotes are dropped rather than grouping text, so the comma inside "b,c" still splits.
    QTest::newRow("quoted comma still splits") << "\"a\",\"b,c\",\"d\"" << 3 << QStringList{"a", "b", "c", "d"};
    QTest::newRow("two commas give an empty field") << "a,,b" << 2 << QStringList{"a", "", "b"};
    // A single trailing comma opens no field, yet a lone comma still yields one empty field and
    // two commas yield two.
    QTest::newRow("trailing comma adds nothing") << "a,b," << 1 << QStringList{"a", "b"};
    QTest::newRow("leading comma") << ",a" << 1 << QStringList{"", "a"};
    QTest::newRow("comma only") << "," << 0 << QStringList{""};
    QTest::newRow("two commas only") << ",," << 1 << QStringList{"", ""};
    // -1 means no field at all. That covers the empty line and a line of quotes only, which is
    // empty once the quotes are stripped.
    QTest::newRow("empty line") << "" << -1 << QStringList{};
    QTest::newRow("quotes only") << "\"\"''\"" << -1 << QStringList{};
    QTest::newRow("no comma") << "abc" << 0 << QStringList{"abc"};
    QTest::newRow("apostrophe lost") << "\"O'Neil\",x" << 1 << QStringList{"ONeil", "x"};
    // The quote after the comma is dropped, which leaves a trailing comma that adds nothing.
    QTest::newRow("quote after trailing comma") << "a,\"" << 0 << QStringList{"a"};
    QTest::newRow("empty quoted field") << "a,\"\",b" << 2 << QStringList{"a", "", "b"};
    // Fields are not trimmed; blanks stay as they were.
    QTest::newRow("not trimmed") << "\" a \", b ,  " << 2 << QStringList{" a ", " b ", "  "};
    QTest::newRow("blank line is one field") << "   " << 0 << QStringList{"   "};
    QTest::newRow("quote inside a word") << "ab\"c\"d,e'f" << 1 << QStringList{"abcd", "ef"};
    // Seventy-six fields (indexes 0 to 75) are kept and the rest dropped, so 100 inputs still
    // report 75.
    QTest::newRow("76 fields kept") << numbers(0, 75).join(',') << 75 << numbers(0, 75);
    QTest::newRow("76 fields and a trailing comma") << numbers(0, 75).join(',') + ',' << 75 << numbers(0, 75);
    QTest::newRow("fields past 76 dropped") << numbers(0, 99).join(',') << 75 << numbers(0, 75);
}

void TestDfFile::splitRegel()
{
    QFETCH(QString, line);
    QFETCH(int, last);
    QFETCH(QStringList, fields);
    SplitFields s;
    // The return value and s.last agree. Every slot past last up to kDfMaxFields is empty, so no
    // field of an earlier line survives.
    QCOMPARE(SplitRegel(line, s), last);
    QCOMPARE(s.last, last);
    QCOMPARE(fieldsOf(s), fields);
    for (int i = last + 1; i < kDfMaxFields; ++i)
        QVERIFY2(s[i].isEmpty(), qPrintable(QString::number(i)));
}

void TestDfFile::splitRegelClearsAndKeepsCopies()
{
    SplitFields s;
    // Fills all 76 slots before the same SplitFields is reused.
    QCOMPARE(SplitRegel(numbers(100, 175).join(','), s), 75);
    const QString kept = s[0];
    const QStringList row = fieldsOf(s);

    // A shorter line leaves nothing of the longer one behind ...
    QCOMPARE(SplitRegel("x,y", s), 1);
    QCOMPARE(fieldsOf(s), (QStringList{"x", "y"}));
    for (int i = 2; i < kDfMaxFields; ++i)
        QVERIFY(s[i].isEmpty());
    // An empty line also clears field 0.
    QCOMPARE(SplitRegel("", s), -1);
    QVERIFY(s[0].isEmpty());
    // ... and copies the caller took of earlier fields stay as they were.
    QCOMPARE(kept, QString("100"));
    QCOMPARE(row, numbers(100, 175));

    // Indexes outside 0 to kDfMaxFields-1 read as empty.
    QVERIFY(s[-1].isEmpty());
    QVERIFY(s[kDfMaxFields].isEmpty());
}

void TestDfFile::readLines_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    const QStringList abc{"a", "b", "c"};
    // CR LF, LF, CR alone and mixes all end lines the same way, and a last line without an ending
    // still counts.
    QTest::newRow("CR LF") << QByteArray("a\r\nb\r\nc\r\n") << abc;
    QTest::newRow("LF") << QByteArray("a\nb\nc") << abc;
    QTest::newRow("CR") << QByteArray("a\rb\rc\r") << abc;
    QTest::newRow("mixed") << QByteArray("a\r\n\nb\r\r\nc") << abc;
    // Lines of blanks only are dropped. The others keep their leading and trailing blanks, and a
    // tab does not make a line blank.
    QTest::newRow("blank lines anywhere") << QByteArray("\r\n  \r\na\r\n\r\n\r\nb\r\n   \r\nc\r\n\r\n \r\n") << abc;
    QTest::newRow("lines keep their blanks") << QByteArray(" a \r\n\"\",\r\n") << QStringList{" a ", "\"\","};
    QTest::newRow("tab is not a blank") << QByteArray("a\r\n\t\r\nb") << QStringList{"a", "\t", "b"};
    QTest::newRow("empty file") << QByteArray() << QStringList{};
    QTest::newRow("only blank lines") << QByteArray("\r\n  \r\n\n") << QStringList{};
}

void TestDfFile::readLines()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    // Starts non-empty to show the list is replaced, not appended to. more starts true to show it
    // is reset when the whole input was read.
    QStringList got{"left over"};
    QString error;
    bool more = true;
    QVERIFY(readDfLinesFromBytes(bytes, &got, &error, &more));
    QCOMPARE(got, lines);
    QVERIFY(!more);
}

void TestDfFile::readLinesCap()
{
    QByteArray bytes;
    // 10000 lines, each followed by a blank line; the blank ones do not count toward the cap.
    for (int i = 0; i < 10000; ++i)
        bytes += "line " + QByteArray::number(i) + "\r\n\r\n";
    QStringList lines;
    QString error;
    bool more = false;
    QVERIFY(readDfLinesFromBytes(bytes, &lines, &error, &more));
    // Reading stops at 501 non-blank lines, and more reports that lines were left.
    QCOMPARE(lines.size(), 501);
    QCOMPARE(lines.first(), QString("line 0"));
    QCOMPARE(lines.last(), QString("line 500"));
    QVERIFY(more);

    // Exactly 501 non-blank lines, trailing blank ones after: nothing is left out.
    bytes.clear();
    for (int i = 0; i < 501; ++i)
        bytes += "x\r\n";
    bytes += "  \r\n\r\n";
    QVERIFY(readDfLinesFromBytes(bytes, &lines, &error, &more));
    QCOMPARE(lines.size(), 501);
    QVERIFY(!more);
}

void TestDfFile::readLinesWindows1252()
{
    // Bytes are decoded as Windows-1252: 0xE9 is é, 0x80 the euro sign, and 0x93 and 0x94 curly
    // quotes.
    const QStringList lines = linesOf(QByteArray("\"Caf\xE9\",\x80 5\r\n\x93x\x94\r\n"));
    QCOMPARE(lines, (QStringList{QString::fromUtf8("\"Café\",€ 5"), QString::fromUtf8("“x”")}));
}

void TestDfFile::readLinesFromFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("DF110324.007");
    QVERIFY(writeBytes(path, "h\r\n\r\nn\r\n"));
    QStringList lines;
    QString error;
    QVERIFY(readDfLines(path, &lines, &error));
    QCOMPARE(lines, (QStringList{"h", "n"}));

    // A missing file returns false with an error, and the output list is cleared rather than left
    // as it was.
    lines = QStringList{"stale"};
    QVERIFY(!readDfLines(dir.filePath("DF110325.007"), &lines, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(lines.isEmpty());
}

void TestDfFile::dayFromField_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QDate>("day");
    // The field is read as yy/mm/dd from positions 0-1, 3-4 and 6-7. The separators are not
    // checked, and text after the day is ignored.
    QTest::newRow("valid") << "11/03/24" << QDate(2011, 3, 24);
    QTest::newRow("separators not read") << "11-03.24" << QDate(2011, 3, 24);
    QTest::newRow("longer field") << "11/03/24 23:59" << QDate(2011, 3, 24);
    // Two-digit years 00 to 49 become 20xx, and 50 to 99 become 19xx.
    QTest::newRow("leap day 2000") << "00/02/29" << QDate(2000, 2, 29);
    QTest::newRow("49 is 2049") << "49/12/31" << QDate(2049, 12, 31);
    QTest::newRow("50 is 1950") << "50/01/01" << QDate(1950, 1, 1);
    QTest::newRow("99 is 1999") << "99/06/15" << QDate(1999, 6, 15);
    // Dates that do not exist, pairs that are not two ASCII digits, short fields and empty input
    // all give an invalid QDate.
    QTest::newRow("31 February") << "11/02/31" << QDate();
    QTest::newRow("29 February 2011") << "11/02/29" << QDate();
    QTest::newRow("month 13") << "11/13/01" << QDate();
    QTest::newRow("day 00") << "11/03/00" << QDate();
    QTest::newRow("garbage") << "ab/cd/ef" << QDate();
    QTest::newRow("one-digit month") << "11/3/24" << QDate();
    QTest::newRow("blank in a pair") << "11/ 3/24" << QDate();
    QTest::newRow("short") << "11/03/2" << QDate();
    QTest::newRow("empty") << "" << QDate();
    QTest::newRow("full-width digits") << QString::fromUtf8("１１/03/24") << QDate();
}

void TestDfFile::dayFromField()
{
    QFETCH(QString, field);
    QFETCH(QDate, day);
    const QDate got = dfDayFromField(field);
    QCOMPARE(got.isValid(), day.isValid());
    if (day.isValid())
        QCOMPARE(got, day);
}

void TestDfFile::recordTime_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("record");
    // Only the shape counts: five characters with a colon at index 2, whatever the other
    // characters are.
    QTest::newRow("10:15") << "10:15" << true;
    QTest::newRow("00:00") << "00:00" << true;
    QTest::newRow("only the shape counts") << "ab:cd" << true;
    QTest::newRow("four characters") << "9:15" << false;
    QTest::newRow("label") << "Tijd" << false;
    QTest::newRow("trailing blank") << "10:15 " << false;
    QTest::newRow("dot") << "10.15" << false;
    QTest::newRow("colon second") << "1:015" << false;
    QTest::newRow("empty") << "" << false;
}

void TestDfFile::recordTime()
{
    QFETCH(QString, field);
    QFETCH(bool, record);
    QCOMPARE(isRecordTime(field), record);
}

void TestDfFile::trendMonitor_data()
{
    QTest::addColumn<QString>("header");
    QTest::addColumn<bool>("trend");
    // Fields 1 and 2 read Trend and Monitor after trimming, in any case and at exactly those
    // positions; no further field is needed.
    QTest::newRow("as the writer writes it") << "\"7\",\"Trend\",\"Monitor \",\"Data\",\"11/03/24\"" << true;
    QTest::newRow("upper case") << "7,TREND,MONITOR" << true;
    QTest::newRow("blanks and lower case") << "7,  trend , monitor" << true;
    QTest::newRow("other kind") << "7,TREND,DATA" << false;
    QTest::newRow("longer word") << "7,TRENDS,MONITOR" << false;
    QTest::newRow("fields swapped") << "7,MONITOR,TREND" << false;
    QTest::newRow("one field short") << "7,TREND" << false;
    QTest::newRow("empty") << "" << false;
}

void TestDfFile::trendMonitor()
{
    QFETCH(QString, header);
    QFETCH(bool, trend);
    SplitFields s;
    SplitRegel(header, s);
    QCOMPARE(isTrendMonitor(s), trend);
}

void TestDfFile::fileName_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QDate>("day");
    QTest::addColumn<QString>("name");
    // The name is DF, the date as yyMMdd, a dot, then the code padded with zeros to three digits;
    // longer codes stay whole.
    QTest::newRow("7") << "7" << QDate(2011, 3, 24) << "DF110324.007";
    QTest::newRow("42") << "42" << QDate(2011, 3, 24) << "DF110324.042";
    QTest::newRow("already three") << "007" << QDate(2011, 3, 24) << "DF110324.007";
    QTest::newRow("1234 stays whole") << "1234" << QDate(2011, 3, 24) << "DF110324.1234";
    QTest::newRow("1999") << "5" << QDate(1999, 12, 31) << "DF991231.005";
    QTest::newRow("2000") << "5" << QDate(2000, 1, 2) << "DF000102.005";
}

void TestDfFile::fileName()
{
    QFETCH(QString, code);
    QFETCH(QDate, day);
    QFETCH(QString, name);
    QCOMPARE(dfFileName(code, day), name);
}

void TestDfFile::codeFromPath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("code");
    // The code is the text after the last dot, at most ten characters. No dot, or nothing after
    // it, gives an empty code.
    QTest::newRow("three digits") << "/data/DF110324.007" << "007";
    QTest::newRow("four digits") << "/data/DF110324.1234" << "1234";
    QTest::newRow("at most ten") << "/data/DF110324.12345678901234" << "1234567890";
    QTest::newRow("last dot counts") << "/data/v1.2/DF110324.old.007" << "007";
    QTest::newRow("dot at the end") << "/data/DF110324." << "";
    QTest::newRow("no dot") << "/data/DF110324" << "";
}

void TestDfFile::codeFromPath()
{
    QFETCH(QString, path);
    QFETCH(QString, code);
    QCOMPARE(locationCodeFromPath(path), code);
}

void TestDfFile::emptyLoggerDay_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("empty");
    // A path containing DF000000 anywhere, in upper case only, marks an empty logger day.
    QTest::newRow("empty day") << "/data/DF000000.007" << true;
    QTest::newRow("anywhere in the path") << "/data/DF000000/DF110324.007" << true;
    QTest::newRow("lower case is not skipped") << "/data/df000000.007" << false;
    QTest::newRow("ordinary day") << "/data/DF110324.007" << false;
}

void TestDfFile::emptyLoggerDay()
{
    QFETCH(QString, path);
    QFETCH(bool, empty);
    QCOMPARE(isEmptyLoggerDay(path), empty);
}

void TestDfFile::writerLayout()
{
    DfContent c;
    c.code = "7";
    c.locationName = QString::fromUtf8("Café");
    c.placeName = "Delft";
    c.day = QDate(2011, 3, 24);
    c.names = {"In", "Uit"};
    c.from = {"Straat", "Winkel"};
    c.to = {"Winkel", "Straat"};
    // Empty and blank counts are written as 0. Text cells are quoted, counts are not, and é comes
    // out as the single byte 0xE9.
    c.records = {{"10:00", {"3", ""}}, {"10:15", {" ", "12"}}};
    QTemporaryDir dir;
    const QString path = dir.filePath("DF110324.007");
    QString error;
    QCOMPARE(writeDfFile(path, c, &error), DfWriteResult::Written);
    // The header ends with eight commas after the place. Blank lines separate the header, the
    // names, the Van and Naar pair, and the records.
    QCOMPARE(readBytes(path), QByteArray("\"7\",\"Trend\",\"Monitor \",\"Data\",\"11/03/24\",\" \",\"Caf\xE9\",\"Delft\",,,,,,,,\r\n"
                                         "\r\n"
                                         "\"Sensor\",\"In\",\"Uit\"\r\n"
                                         "\r\n"
                                         "\"Van\",\"Straat\",\"Winkel\"\r\n"
                                         "\"Naar\",\"Winkel\",\"Straat\"\r\n"
                                         "\r\n"
                                         "\"10:00\",3,0\r\n"
                                         "\"10:15\",0,12\r\n"));
}

void TestDfFile::writerRoundTrip()
{
    DfContent c;
    c.code = "1234";
    c.locationName = QString::fromUtf8("Entrée €uro");
    c.placeName = "Den Haag";
    c.day = QDate(2049, 12, 31);
    c.names = {"In 1", "Uit 1", "In 2", "Uit 2"};
    c.from = {"Straat", "Winkel", "Straat", ""};
    c.to = {"Winkel", "Straat", "Winkel", "Straat"};
    // namesLabel replaces the default Sensor label of the names line.
    c.namesLabel = "Naam";
    c.records = {{"00:00", {"0", "1", "", "99999"}}, {"23:45", {"5", "", "7", ""}}};
    QTemporaryDir dir;
    const QString path = dir.filePath("DF491231.1234");
    QString error;
    QCOMPARE(writeDfFile(path, c, &error), DfWriteResult::Written);

    QStringList lines;
    QVERIFY(readDfLines(path, &lines, &error));
    // Six non-blank lines: header, names, Van, Naar and two records.
    QCOMPARE(lines.size(), 6);
    SplitFields s;
    // The header reads back with last index 14: the eight fields written, then seven empty ones
    // from the padding, since the final comma adds nothing.
    QCOMPARE(SplitRegel(lines[0], s), 14);
    QCOMPARE(fieldsOf(s).mid(0, 8),
             (QStringList{"1234", "Trend", "Monitor ", "Data", "49/12/31", " ", c.locationName, "Den Haag"}));
    for (int i = 8; i <= 14; ++i)
        QVERIFY(s[i].isEmpty());
    QVERIFY(isTrendMonitor(s));
    QCOMPARE(dfDayFromField(s[4]), c.day);
    // The date and code in the header rebuild the file's own name, year 2049 included.
    QCOMPARE(dfFileName(s[0], dfDayFromField(s[4])), QString("DF491231.1234"));

    SplitRegel(lines[1], s);
    QCOMPARE(fieldsOf(s), QStringList{"Naam"} + c.names);
    // An empty last text cell is written as "" and so read back as a trailing comma: gone.
    SplitRegel(lines[2], s);
    QCOMPARE(fieldsOf(s), (QStringList{"Van", "Straat", "Winkel", "Straat"}));
    SplitRegel(lines[3], s);
    QCOMPARE(fieldsOf(s), QStringList{"Naar"} + c.to);
    SplitRegel(lines[4], s);
    // Empty counts come back as 0, unlike the empty text cell above, which disappears.
    QCOMPARE(fieldsOf(s), (QStringList{"00:00", "0", "1", "0", "99999"}));
    SplitRegel(lines[5], s);
    QCOMPARE(fieldsOf(s), (QStringList{"23:45", "5", "0", "7", "0"}));
}

void TestDfFile::writerReplacesWholeFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("DF110324.007");
    // 5000 bytes of x, longer than the new content, show that the old file is truncated, not
    // overwritten in place.
    QVERIFY(writeBytes(path, QByteArray(5000, 'x')));
    DfContent c;
    c.code = "7";
    c.day = QDate(2011, 3, 24);
    QString error;
    QCOMPARE(writeDfFile(path, c, &error), DfWriteResult::Written);
    // dfFileBytes gives exactly the bytes that writeDfFile puts on disk.
    QCOMPARE(readBytes(path), dfFileBytes(c));
    QVERIFY(!readBytes(path).contains('x'));
}

void TestDfFile::writerRefusesNameWithoutDot()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("files.d"));
    DfContent c;
    c.code = "7";
    c.day = QDate(2011, 3, 24);
    QString error;

    // The dot of a folder does not count.
    const QString fresh = dir.filePath("files.d/DF110324");
    QCOMPARE(writeDfFile(fresh, c, &error), DfWriteResult::NoDotInName);
    QVERIFY(!QFile::exists(fresh));

    // An existing file without a dot is refused too and keeps its old content.
    const QString existing = dir.filePath("DF110324");
    QVERIFY(writeBytes(existing, "old"));
    QCOMPARE(writeDfFile(existing, c, &error), DfWriteResult::NoDotInName);
    QCOMPARE(readBytes(existing), QByteArray("old"));
    // No other file is left beside it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"DF110324"});
}

void TestDfFile::writerMissingFolder()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("missing/DF110324.007");
    DfContent c;
    c.code = "7";
    c.day = QDate(2011, 3, 24);
    QString error;
    // A missing folder is not created. The write fails with an error, and the directory stays
    // empty.
    QCOMPARE(writeDfFile(path, c, &error), DfWriteResult::Failed);
    QVERIFY(!error.isEmpty());
    QVERIFY(!QFile::exists(path));
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

void TestDfFile::generatorDeterministic()
{
    DayFileSpec plan = demoSpec();
    // Output depends only on the spec. The same spec gives the same bytes, and a different seed,
    // day or code gives different ones.
    const QByteArray first = generateDayFile(plan);
    QCOMPARE(generateDayFile(plan), first);
    plan.seed = 2;
    QVERIFY(generateDayFile(plan) != first);
    plan = demoSpec();
    plan.day = plan.day.addDays(1);
    QVERIFY(generateDayFile(plan) != first);
    plan = demoSpec();
    plan.code = "8";
    QVERIFY(generateDayFile(plan) != first);
}

void TestDfFile::generatorParses_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("sets");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("stop");
    QTest::addColumn<int>("records");
    // records is the number of slots from start to stop, both ends counted. For example, 08:00 to
    // 18:00 in 5-minute steps is 600/5+1 = 121, and a whole day in 7-minute steps is 1439/7
    // rounded down plus one, 206. Each sensor set is two channels, so 37 sets fill fields 1 to 74
    // next to the time.
    QTest::newRow("15 minutes, 8 sets, whole day") << 15 << 8 << "00:00" << "23:59" << 96;
    QTest::newRow("5 minutes, opening hours, stop inclusive") << 5 << 1 << "08:00" << "18:00" << 121;
    QTest::newRow("7 minutes") << 7 << 2 << "00:00" << "23:59" << 206;
    QTest::newRow("hourly, 32 sets") << 60 << 32 << "00:00" << "23:59" << 24;
    QTest::newRow("37 sets fill 75 fields") << 30 << 37 << "06:30" << "21:00" << 30;
    QTest::newRow("one slot") << 15 << 4 << "12:00" << "12:10" << 1;
}

void TestDfFile::generatorParses()
{
    QFETCH(int, slot);
    QFETCH(int, sets);
    QFETCH(QString, start);
    QFETCH(QString, stop);
    QFETCH(int, records);
    DayFileSpec plan = demoSpec();
    plan.slotMinutes = slot;
    plan.sensorSets = sets;
    plan.startTime = start;
    plan.stopTime = stop;
    const QByteArray bytes = generateDayFile(plan);
    // Every line ends in CR LF, with no lone CR or LF anywhere.
    QVERIFY(bytes.endsWith("\r\n"));
    QCOMPARE(bytes.count('\n'), bytes.count("\r\n"));
    QCOMPARE(bytes.count('\r'), bytes.count("\r\n"));
    QCOMPARE(bytes.count("\r\n"), 7 + records); // the physical layout: three empty lines

    const QStringList lines = linesOf(bytes);
    // The three blank lines drop out, leaving the header, names, Van, Naar and the records.
    QCOMPARE(lines.size(), 4 + records);
    SplitFields s;
    QVERIFY(SplitRegel(lines[0], s) >= 7);
    QCOMPARE(s[0], plan.code);
    QVERIFY(isTrendMonitor(s));
    QCOMPARE(dfDayFromField(s[4]), plan.day);
    QCOMPARE(s[6], plan.locationName);
    QCOMPARE(s[7], plan.placeName);
    // The names, Van and Naar lines each hold a label plus two channels per set, so last is 2 *
    // sets.
    for (int k = 1; k <= 3; ++k)
        QCOMPARE(SplitRegel(lines[k], s), 2 * sets);

    // start in minutes since midnight. Record r is stamped start + r * slot, so 08:00 with r = 3
    // and 5-minute slots gives 08:15.
    const int first = start.left(2).toInt() * 60 + start.mid(3).toInt();
    qint64 total = 0;
    for (int r = 0; r < records; ++r) {
        QCOMPARE(SplitRegel(lines[4 + r], s), 2 * sets);
        QCOMPARE(s[0], hhmm(first + r * slot));
        for (int i = 1; i <= s.last; ++i) {
            bool ok = false;
            const int n = s[i].toInt(&ok);
            QVERIFY2(ok && n >= 0, qPrintable(lines[4 + r]));
            total += n;
        }
    }
    // Every count is a non-negative integer, and they are not all zero.
    QVERIFY(total > 0);
}

void TestDfFile::generatorDayShape()
{
    // A week from Monday 21 March 2011, set by set and hour by hour.
    DayFileSpec plan = demoSpec();
    plan.slotMinutes = 60;
    plan.sensorSets = 4;
    // dayTotal is indexed 1 to 7 for Monday to Sunday. in and out sum the even and odd channel
    // positions, and channel ch belongs to set ch / 2.
    std::vector<qint64> dayTotal(8, 0), hourTotal(24, 0), in(4, 0), out(4, 0);
    for (int d = 1; d <= 7; ++d) {
        // d = 1 is 21 March 2011.
        plan.day = QDate(2011, 3, 20 + d);
        const auto rows = countsOf(generateDayFile(plan));
        QCOMPARE(rows.size(), size_t(24));
        for (size_t h = 0; h < rows.size(); ++h) {
            for (size_t ch = 0; ch < rows[h].size(); ++ch) {
                dayTotal[static_cast<size_t>(d)] += rows[h][ch];
                hourTotal[h] += rows[h][ch];
                (ch % 2 == 0 ? in : out)[ch / 2] += rows[h][ch];
            }
        }
    }
    qint64 night = 0;
    for (int h = 0; h < 6; ++h)
        night += hourTotal[static_cast<size_t>(h)];
    // Hours 0 to 5 together stay under a tenth of hour 11.
    QVERIFY2(night * 10 < hourTotal[11], "the night is quiet next to late morning");
    QVERIFY2(hourTotal[13] < hourTotal[11] && hourTotal[13] < hourTotal[15], "a lunch dip between two peaks");
    QVERIFY2(dayTotal[6] > dayTotal[1] && dayTotal[6] > dayTotal[7], "Saturday is busier than Monday and Sunday");
    QVERIFY2(dayTotal[7] < dayTotal[3], "Sunday is quieter than Wednesday");
    for (size_t k = 0; k < 4; ++k) {
        QVERIFY(in[k] > 500);
        // Each set counts more than 500 in, and its in and out differ by less than a tenth of the
        // in total.
        QVERIFY2(std::abs(in[k] - out[k]) * 10 < in[k], qPrintable(QString("set %1: in %2 out %3").arg(k + 1).arg(in[k]).arg(out[k])));
    }
}

void TestDfFile::generatorFaults()
{
    DayFileSpec plain = demoSpec();
    // Two channels for each sensor set of the default spec; a row never has more fields than this.
    const int channels = 2 * plain.sensorSets;
    for (quint32 seed = 1; seed <= 5; ++seed) {
        plain.seed = seed;
        DayFileSpec plan = plain;
        // emptyChannels leaves some channel fields empty but adds no field past the channels.
        plan.emptyChannels = true;
        const QStringList lines = linesOf(generateDayFile(plan));
        QCOMPARE(lines.size(), 4 + 96);
        SplitFields s;
        int gaps = 0;
        for (int r = 4; r < lines.size(); ++r) {
            SplitRegel(lines[r], s);
            QVERIFY(isRecordTime(s[0]));
            QVERIFY(s.last <= channels);
            for (int i = 1; i <= channels; ++i)
                gaps += s[i].isEmpty() ? 1 : 0;
        }
        QVERIFY2(gaps > 0, "some channels give no value");

        plan = plain;
        // oddLines starts the file with a blank line, adds blank or blank-only lines and a Tijd
        // label line. The reader keeps the label line, but it is not a record, so there are still
        // 96 records with the counts of the plain file.
        plan.oddLines = true;
        const QByteArray odd = generateDayFile(plan);
        QVERIFY(odd.startsWith("\r\n"));
        QVERIFY(odd.contains("\r\n  \r\n") || odd.contains("\r\n\r\n\r\n"));
        QVERIFY(odd.contains("\"Tijd\""));
        // Readers see the same records; the label lines are not records.
        const QStringList oddLines = linesOf(odd);
        QVERIFY(oddLines.size() > 4 + 96);
        int records = 0;
        for (const QString& line : oddLines) {
            SplitRegel(line, s);
            records += isRecordTime(s[0]) ? 1 : 0;
        }
        QCOMPARE(records, 96);
        QVERIFY(countsOf(odd) == countsOf(generateDayFile(plain)));

        plan = plain;
        // quotesInNames puts both quote characters and a comma into names. The comma adds a field
        // to the names line and the quotes vanish, while the counts stay as in the plain file.
        plan.quotesInNames = true;
        const QByteArray quoted = generateDayFile(plan);
        QVERIFY(quoted.contains("O'Neil"));
        QVERIFY(quoted.contains("\"\"Noord\"\","));
        QVERIFY(quoted.contains("Caf\xE9"));
        const QStringList quotedLines = linesOf(quoted);
        QCOMPARE(quotedLines.size(), 4 + 96);
        QVERIFY(SplitRegel(quotedLines[1], s) > channels); // the comma in a name splits it
        QCOMPARE(s[1], QString("Ingang Noord"));
        QCOMPARE(s[2], QString(" hoofdingang"));
        QCOMPARE(s[3], QString::fromUtf8("ONeils Café uit"));
        for (int i = 0; i <= s.last; ++i)
            QVERIFY(!s[i].contains('"') && !s[i].contains('\''));
        QVERIFY(countsOf(quoted) == countsOf(generateDayFile(plain)));
    }
}

void TestDfFile::generateIntoNamesFile()
{
    QTemporaryDir dir;
    DayFileSpec plan = demoSpec();
    QString error;
    // generateInto names the file with dfFileName for the spec's code and day, writes
    // generateDayFile's bytes and returns the path. With a missing folder it returns an empty path
    // and sets the error.
    const QString path = generateInto(dir.path(), plan, &error);
    QCOMPARE(QFileInfo(path).fileName(), QString("DF110324.007"));
    QCOMPARE(readBytes(path), generateDayFile(plan));
    QCOMPARE(locationCodeFromPath(path), QString("007"));

    QVERIFY(generateInto(dir.filePath("missing"), plan, &error).isEmpty());
    QVERIFY(!error.isEmpty());
}

QTEST_GUILESS_MAIN(TestDfFile)
#include "tst_dffile.moc"
