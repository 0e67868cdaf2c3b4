#include "app/RunMode.h"
#include <QtTest>

using zod::RunMode;

class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    void switches_data();
    void switches();
};

void TestCommandLine::switches_data()
{
    // flags: A I S V O
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("flags");
    QTest::addColumn<QString>("mask");

    QTest::newRow("nothing") << "" << "" << "";
    QTest::newRow("each") << "/A /I /S /V /O" << "AISVO" << "";
    QTest::newRow("lower case") << "/a /i" << "AI" << "";
    QTest::newRow("any lead character") << "-a xI" << "AI" << "";
    // Only the character after the lead character counts, so "/Automatic" sets A and nothing else.
    QTest::newRow("long word picks second char") << "/Automatic" << "A" << "";
    QTest::newRow("unknown before known") << "/Q /S" << "S" << "";
    QTest::newRow("two blanks give an empty element") << "/A  /I" << "AI" << "";
    // Only the first six blank-separated elements are read, so an /A in seventh place is lost.
    QTest::newRow("seventh never examined") << "/Z /Z /Z /Z /Z /Z /A" << "" << "";
    QTest::newRow("sixth still examined") << "/Z /Z /Z /Z /Z /A" << "A" << "";
    // The double blank makes an empty fifth element, which puts /A sixth, so it is still read.
    QTest::newRow("blanks count as elements") << "/Z /Z /Z /Z  /A" << "A" << "";
    // The mask is the text after "/F:", upper-cased and with its colons and backslashes kept.
    QTest::newRow("mask with colon") << "/F:c:\\data\\df*.ptm" << "" << "C:\\DATA\\DF*.PTM";
    QTest::newRow("mask is trimmed") << "/F:df*.* /A" << "A" << "DF*.*";
    QTest::newRow("mask of three characters is empty") << "/F:" << "" << "";
    QTest::newRow("last mask wins") << "/F:one /F:two" << "" << "TWO";
    QTest::newRow("Z and CORR change nothing") << "/Z /CORR" << "" << "";
    QTest::newRow("C that is not CORR is ignored") << "/CX /V" << "V" << "";
    QTest::newRow("single character element ignored") << "A /O" << "O" << "";
    QTest::newRow("surrounding blanks trimmed") << "   /I   " << "I" << "";
}

void TestCommandLine::switches()
{
    QFETCH(QString, line);
    QFETCH(QString, flags);
    QFETCH(QString, mask);
    const RunMode m = zod::parseCommandLine(line);
    QCOMPARE(m.AutoCall, flags.contains('A'));
    QCOMPARE(m.AutoImport, flags.contains('I'));
    QCOMPARE(m.ServiceMode, flags.contains('S'));
    QCOMPARE(m.OpenViewsAtStart, flags.contains('V'));
    QCOMPARE(m.OverwriteImport, flags.contains('O'));
    QCOMPARE(m.RemoteFileMask, mask);
    QCOMPARE(m.interactive(), !flags.contains('A') && !flags.contains('I'));
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
