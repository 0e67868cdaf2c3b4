/*
 * Tests loading of the message file Language/MSG<code>.flc and the field file
 * Language/FIELDS<code>.flc through GetMSGtable and GetFieldTable, and lookups through MsgText.
 * ctx.languageCode selects which files are read. The last slot loads the shipped files of each
 * language and requires a listed set of message numbers and upper-case screen names.
 */
#include "app/Cp1252.h"
#include "app/LanguageTables.h"
#include "tests/support/TestSupport.h"
#include <QDir>
#include <QtTest>

using namespace zod;

namespace {
// Writes both files for code into the fixture's Language folder and makes code the current
// language.
void writeLanguage(test::Fixture& fx, const QString& code, const QByteArray& msg, const QByteArray& fields)
{
    QDir().mkpath(fx.path("Language"));
    fx.writeFile("Language/MSG" + code + ".flc", msg);
    fx.writeFile("Language/FIELDS" + code + ".flc", fields);
    fx.ctx->languageCode = code;
}
} // namespace

class TestLanguage : public QObject {
    Q_OBJECT
private slots:
    void messages();
    void serviceModeNumbersLowMessages();
    void badNumberStopsReading();
    void missingFiles();
    void secondLanguageKeepsMissingNumbers();
    void fieldEntries();
    void shippedFilesAreComplete_data();
    void shippedFilesAreComplete();
};

void TestLanguage::messages()
{
    test::Fixture fx;
    writeLanguage(fx, "UK",
                  "1^First#13Second\r\n\r\nno caret here\r\n  7 ^ Wrong login \r\n110^Sunday\r\n12^Caf\xe9 \x80 5\r\n"
                  "13^a^b\r\n",
                  "");
    QVERIFY(GetMSGtable(*fx.ctx));
    QCOMPARE(MsgText(*fx.ctx, 1), QString("First\r\nSecond"));
    // The text keeps its leading blank but loses the trailing one.
    QCOMPARE(MsgText(*fx.ctx, 7), QString(" Wrong login"));
    QCOMPARE(MsgText(*fx.ctx, 12), QString::fromUtf8("Café € 5"));
    QCOMPARE(MsgText(*fx.ctx, 13), QString("a^b"));
    // A number that was never read gives an empty string.
    QCOMPARE(MsgText(*fx.ctx, 2), QString());
    QVERIFY(fx.ui.shown.empty());
}

void TestLanguage::serviceModeNumbersLowMessages()
{
    test::Fixture fx;
    writeLanguage(fx, "UK", "7^Wrong login\r\n110^Sunday\r\n", "");
    QVERIFY(GetMSGtable(*fx.ctx));
    fx.ctx->runMode.ServiceMode = true;
    // In service mode, low numbers such as 7 and 99 get a "[n]  " prefix, even when the text is
    // missing, while 110 does not.
    QCOMPARE(MsgText(*fx.ctx, 7), QString("[7]  Wrong login"));
    QCOMPARE(MsgText(*fx.ctx, 110), QString("Sunday"));
    QCOMPARE(MsgText(*fx.ctx, 99), QString("[99]  "));
}

void TestLanguage::badNumberStopsReading()
{
    test::Fixture fx;
    writeLanguage(fx, "UK", "1^one\r\nx^bad\r\n2^two\r\n", "");
    // A non-numeric number stops reading and makes the load fail: entry 1 is kept and entry 2 is
    // never read.
    QVERIFY(!GetMSGtable(*fx.ctx));
    QCOMPARE(MsgText(*fx.ctx, 1), QString("one"));
    QCOMPARE(MsgText(*fx.ctx, 2), QString());
    QCOMPARE(fx.ui.shown.size(), std::size_t(2)); // the fault, and that it could not be logged
}

void TestLanguage::missingFiles()
{
    test::Fixture fx;
    fx.ctx->languageCode = "ES";
    // The run is unattended, so the missing files fail without any box.
    fx.ctx->runMode.AutoImport = true;
    QVERIFY(!GetMSGtable(*fx.ctx));
    QVERIFY(!GetFieldTable(*fx.ctx));
    QVERIFY(fx.ui.shown.empty());
    QCOMPARE(MsgText(*fx.ctx, 54), QString());
}

void TestLanguage::secondLanguageKeepsMissingNumbers()
{
    test::Fixture fx;
    writeLanguage(fx, "NL", "1^een\r\n2^twee\r\n", "");
    QVERIFY(GetMSGtable(*fx.ctx));
    writeLanguage(fx, "UK", "1^one\r\n", "");
    // The second load replaces number 1 but does not clear number 2 from the first.
    QVERIFY(GetMSGtable(*fx.ctx));
    QCOMPARE(MsgText(*fx.ctx, 1), QString("one"));
    QCOMPARE(MsgText(*fx.ctx, 2), QString("twee"));
}

void TestLanguage::fieldEntries()
{
    test::Fixture fx;
    // Each field line has the form "number^screen^control^column^text", and an unquoted comma
    // splits a line into items. The items are "Title", "one", " two", the quoted line, the ","
    // line and "Column", so the quoted line lands at index 3.
    writeLanguage(fx, "UK", "",
                  "1^FRMX^CAPTION^0^Title\r\n2^FRMX^lblA^0^one, two\r\n\"3^FRMX^lblB^0^three, four\"\r\n,\r\n"
                  "5^FRMX^LsvL^3^Column\r\n");
    QVERIFY(GetFieldTable(*fx.ctx));
    const auto& f = fx.ctx->language.fields;
    // "one" and " two" are two items; the quoted item keeps its comma.
    QCOMPARE(f[0].text, QString("Title"));
    QCOMPARE(f[1].text, QString("one"));
    QCOMPARE(f[3].text, QString("three, four"));
    QCOMPARE(f[3].control, QString("lblB"));
    const FieldEntry& last = f.back();
    QCOMPARE(last.control, QString("LsvL"));
    QCOMPARE(last.column, 3);
    QCOMPARE(fx.ctx->language.fieldCount(), 6); // the empty item of the "," line still takes a position
    QCOMPARE(f[4].control, QString());
}

void TestLanguage::shippedFilesAreComplete_data()
{
    QTest::addColumn<QString>("code");
    for (const char* c : {"NL", "UK", "DL", "FR", "IT"})
        QTest::newRow(c) << c;
}

void TestLanguage::shippedFilesAreComplete()
{
    QFETCH(QString, code);
    RecordingUiService ui;
    InstantClock clock;
    // The context is rooted in the source resources folder, so the shipped files are read where
    // they are.
    AppContext ctx(test::sourceDir() + "/resources", ui, clock);
    ctx.languageCode = code;
    QVERIFY(GetMSGtable(ctx));
    QVERIFY(GetFieldTable(ctx));
    QList<int> numbers = {1, 2, 3, 6, 7, 8, 9, 10, 12, 13, 14, 15, 16, 17, 20, 21, 22, 23, 24, 25, 26, 27, 28, 30};
    for (int n = 35; n <= 49; ++n)
        numbers << n;
    for (int n = 54; n <= 67; ++n)
        numbers << n;
    for (int n = 100; n <= 116; ++n)
        numbers << n;
    for (int n = 150; n <= 168; ++n)
        numbers << n;
    for (int n : numbers)
        QVERIFY2(!MsgText(ctx, n).trimmed().isEmpty(), qPrintable(QString("message %1 of %2").arg(n).arg(code)));
    // At least one field is required, and every screen name must already be upper case.
    QVERIFY(ctx.language.fieldCount() > 0);
    for (const FieldEntry& e : ctx.language.fields)
        QCOMPARE(e.screen, e.screen.toUpper());
    QVERIFY(ui.shown.empty());
}

QTEST_GUILESS_MAIN(TestLanguage)
#include "tst_language.moc"
