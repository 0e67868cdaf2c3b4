/*
 * Tests reading and writing of ZODerira.ini through ReadConfigFile and WriteQVZini, each inside a
 * fresh test::Fixture folder whose context and recording UI are checked afterwards. read() runs a
 * table of file contents and expects the completion flag, three settings and no message box. The
 * other slots cover a damaged or missing file, the written layout and a full round trip, password
 * encoding with a separate key file, the .bak copy and a failed write.
 */
#include "app/ConfigFile.h"
#include "tests/support/TestSupport.h"
#include <QtTest>

using namespace zod;

class TestConfigFile : public QObject {
    Q_OBJECT
private slots:
    void read_data();
    void read();
    void damagedMarker();
    void missingFile();
    void writeRoundTrip();
    void writeProtectsPasswords();
    void plainPasswordStillRead();
    void writeWithoutIniWritesNothing();
    void writeKeepsBackupOfOldFile();
    void writeFailureLeavesBackup();
};

void TestConfigFile::read_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("complete");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("location");
    QTest::addColumn<QString>("lastUser");

    // Every read row starts with this section line, and files without it are covered by
    // damagedMarker.
    const QByteArray marker = "[QVZ-TOTAL CONFIGURATION]\r\n";
    QTest::newRow("written form") << marker + "\r\nTYPEDATABASE=2\r\nDATABASELOCATION=/srv/q.db\r\nLASTUSER=PIET\r\n"
                                  << true << "2" << "/srv/q.db" << "PIET";
    // With only the marker, TYPEDATABASE defaults to "1" and LASTUSER to kServiceUserId.
    QTest::newRow("only the marker") << marker << true << "1" << "" << kServiceUserId;
    QTest::newRow("lower-case keys, tabs, comment")
        << marker + "typedatabase\t=\t3 {oracle}\r\n  databaselocation = /a b/c.db\r\n" << true << "3" << "/a b/c.db"
        << kServiceUserId;
    QTest::newRow("section lines anywhere are skipped")
        << marker + "[OTHER]\r\nLASTUSER=jan\r\n[QVZ-TOTAL CONFIGURATION]\r\n" << true << "1" << "" << "jan";
    QTest::newRow("unknown keys ignored") << marker + "COLOUR=blue\r\nTYPEDATABASE=4\r\n" << true << "4" << "" << kServiceUserId;
    QTest::newRow("later value replaces earlier") << marker + "LASTUSER=A\r\nLASTUSER=B\r\n" << true << "1" << "" << "B";
    // "/x,y.db" is cut to "/x" and the rest of the line is a fault that stops reading, so
    // TYPEDATABASE=2 is never reached. The expected empty type shows that the defaults are filled
    // in only after a complete read, while the LASTUSER read earlier is kept.
    QTest::newRow("comma cuts the value, the rest is a fault")
        << marker + "LASTUSER=A\r\nDATABASELOCATION=/x,y.db\r\nTYPEDATABASE=2\r\n" << false << "" << "/x" << "A";
    QTest::newRow("quoted value may hold a comma")
        << marker + "\"DATABASELOCATION=/x,y.db\"\r\n" << true << "1" << "/x,y.db" << kServiceUserId;
    // A brace before the equals sign fails at once, so no value and no default is set.
    QTest::newRow("brace before equals is a fault") << marker + "{note}=1\r\nTYPEDATABASE=2\r\n" << false << "" << "" << "";
    QTest::newRow("non-ASCII UTF-8 value") << marker + "DATABASELOCATION=/d\xc3\xa9p\xc3\xb4t/z.db\r\n" << true << "1"
                                           << QString::fromUtf8("/d\xc3\xa9p\xc3\xb4t/z.db") << kServiceUserId;
    // Byte 0xE9 alone is not valid UTF-8, so the value is expected to be decoded as Windows-1252,
    // giving "José".
    QTest::newRow("Windows-1252 value") << marker + "LASTUSER=Jos\xe9\r\n" << true << "1" << ""
                                        << QString::fromUtf8("Jos\xc3\xa9");
    // Lines ending in a bare LF are accepted just like CR LF lines.
    QTest::newRow("LF line ends") << QByteArray("[QVZ-TOTAL CONFIGURATION]\nTYPEDATABASE=2\n") << true << "2" << ""
                                  << kServiceUserId;
    QTest::newRow("10 KB value") << marker + "DATABASELOCATION=" + QByteArray(10240, 'x') + "\r\n" << true << "1"
                                 << QString(10240, 'x') << kServiceUserId;
}

void TestConfigFile::read()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, complete);
    QFETCH(QString, type);
    QFETCH(QString, location);
    QFETCH(QString, lastUser);
    test::Fixture fx;
    fx.writeFile("ZODerira.ini", file);
    QCOMPARE(ReadConfigFile(*fx.ctx), complete);
    QCOMPARE(fx.ctx->configReadComplete, complete);
    QCOMPARE(fx.ctx->config.TYPEDATABASE, type);
    QCOMPARE(fx.ctx->config.DATABASELOCATION, location);
    QCOMPARE(fx.ctx->config.LASTUSER, lastUser);
    // read never shows a box, not even for the failing rows.
    QVERIFY(fx.ui.shown.empty());
}

void TestConfigFile::damagedMarker()
{
    test::Fixture fx;
    fx.writeFile("ZODerira.ini", "TYPEDATABASE=2\r\n");
    QVERIFY(!ReadConfigFile(*fx.ctx));
    // A file without the marker, or an empty file, gives a box, whereas a missing file in
    // missingFile gives none.
    QCOMPARE(fx.ui.texts(), QStringList{"ZODerira.ini not found or damaged!"});
    QVERIFY(fx.ctx->config.TYPEDATABASE.isEmpty());

    test::Fixture empty;
    empty.writeFile("ZODerira.ini", "");
    QVERIFY(!ReadConfigFile(*empty.ctx));
    QCOMPARE(empty.ui.texts(), QStringList{"ZODerira.ini not found or damaged!"});
}

void TestConfigFile::missingFile()
{
    test::Fixture fx;
    QVERIFY(!ReadConfigFile(*fx.ctx));
    QVERIFY(fx.ui.shown.empty());
    QVERIFY(!fx.ctx->configReadComplete);
}

void TestConfigFile::writeRoundTrip()
{
    test::Fixture fx;
    fx.writeFile("ZODerira.ini", "[QVZ-TOTAL CONFIGURATION]\r\n");
    QVERIFY(ReadConfigFile(*fx.ctx));
    fx.ctx->config.DATABASELOCATION = "/data/z\xc3\xa9.db";
    fx.ctx->config.SQLSERVERNAME = "srv;x";
    fx.ctx->config.PGSERVERNAME = "127.0.0.1:5432";
    QVERIFY(WriteQVZini(*fx.ctx));

    const QByteArray written = fx.readFile("ZODerira.ini");
    const QList<QByteArray> lines = written.split('\n');
    QVERIFY(written.endsWith("\r\n"));
    QCOMPARE(lines.at(0), QByteArray("[QVZ-TOTAL CONFIGURATION]\r"));
    QCOMPARE(lines.at(1), QByteArray("\r"));
    QCOMPARE(lines.at(2), QByteArray("TYPEDATABASE=1\r"));
    QCOMPARE(lines.at(12), QByteArray("ORCLPWD=\r"));
    QCOMPARE(lines.at(13), QByteArray("PGSERVERNAME=127.0.0.1:5432\r"));
    QCOMPARE(lines.size(), 18); // 17 lines and the empty rest after the last line end

    const ConnectionSettings before = fx.ctx->config;
    // After the restart the file is read again, and every key from ConnectionSettings::keys() must
    // come back equal, including the UTF-8 location and the ';' and ':' values.
    fx.restart();
    QVERIFY(ReadConfigFile(*fx.ctx));
    for (const QString& k : ConnectionSettings::keys())
        QCOMPARE(fx.ctx->config.value(k), before.value(k));
}

void TestConfigFile::writeProtectsPasswords()
{
    test::Fixture fx;
    fx.writeFile("ZODerira.ini", "[QVZ-TOTAL CONFIGURATION]\r\n");
    QVERIFY(ReadConfigFile(*fx.ctx));
    // The comma would cut a plain value on reading, as the comma row of read shows, yet the
    // password must come back whole.
    fx.ctx->config.SQLPWD = "s3cret,with comma";
    fx.ctx->config.ORCLPWD = "orcl-pass";
    fx.ctx->config.PGPWD = "pg-pass";
    QVERIFY(WriteQVZini(*fx.ctx));
    const QByteArray written = fx.readFile("ZODerira.ini");
    QVERIFY(!written.contains("s3cret"));
    QVERIFY(!written.contains("orcl-pass"));
    QVERIFY(!written.contains("pg-pass"));
    // Passwords are written with an ENC1: prefix, and the key in ZODerira.key must carry no group
    // or other read or write permission.
    QVERIFY(written.contains("SQLPWD=ENC1:"));
    QFileInfo key(fx.path("ZODerira.key"));
    QVERIFY(key.exists());
    QCOMPARE(key.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
             QFile::Permissions());

    fx.restart();
    QVERIFY(ReadConfigFile(*fx.ctx));
    QCOMPARE(fx.ctx->config.SQLPWD, QString("s3cret,with comma"));
    QCOMPARE(fx.ctx->config.ORCLPWD, QString("orcl-pass"));
    QCOMPARE(fx.ctx->config.PGPWD, QString("pg-pass"));
}

void TestConfigFile::plainPasswordStillRead()
{
    test::Fixture fx;
    // A value without the ENC1: prefix is taken as it stands.
    fx.writeFile("ZODerira.ini", "[QVZ-TOTAL CONFIGURATION]\r\nSQLPWD=plain\r\n");
    QVERIFY(ReadConfigFile(*fx.ctx));
    QCOMPARE(fx.ctx->config.SQLPWD, QString("plain"));
}

void TestConfigFile::writeWithoutIniWritesNothing()
{
    test::Fixture fx;
    fx.ctx->config.TYPEDATABASE = "1";
    // Without an existing ini, the write refuses and creates neither the ini nor a backup.
    QVERIFY(!WriteQVZini(*fx.ctx));
    QVERIFY(!QFile::exists(fx.path("ZODerira.ini")));
    QVERIFY(!QFile::exists(fx.path("ZODerira.bak")));
    // Interactive: the message logger shows why.
    QCOMPARE(fx.ui.shown.size(), std::size_t(1));
    QVERIFY(fx.ui.shown[0].text.startsWith("WriteQVZini "));
}

void TestConfigFile::writeKeepsBackupOfOldFile()
{
    test::Fixture fx;
    const QByteArray old = "[QVZ-TOTAL CONFIGURATION]\r\nLASTUSER=OLD\r\n";
    fx.writeFile("ZODerira.ini", old);
    fx.writeFile("ZODerira.bak", "older backup");
    QVERIFY(ReadConfigFile(*fx.ctx));
    fx.ctx->config.LASTUSER = "NEW";
    QVERIFY(WriteQVZini(*fx.ctx));
    // The older .bak is replaced by the previous ini contents before the new file is written.
    QCOMPARE(fx.readFile("ZODerira.bak"), old);
    QVERIFY(fx.readFile("ZODerira.ini").contains("LASTUSER=NEW\r\n"));
}

void TestConfigFile::writeFailureLeavesBackup()
{
    // Root ignores folder permissions, so the write could not be made to fail.
    if (geteuid() == 0)
        QSKIP("root writes into read-only folders");
    test::Fixture fx;
    const QByteArray old = "[QVZ-TOTAL CONFIGURATION]\r\nLASTUSER=OLD\r\n";
    fx.writeFile("ZODerira.ini", old);
    QVERIFY(ReadConfigFile(*fx.ctx));
    // An owner-only, read-only folder makes the write fail, and write permission is restored
    // afterwards so that readFile and the fixture's cleanup still work.
    QFile::setPermissions(fx.dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    QVERIFY(!WriteQVZini(*fx.ctx));
    QFile::setPermissions(fx.dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(fx.readFile("ZODerira.ini"), old);
}

QTEST_GUILESS_MAIN(TestConfigFile)
#include "tst_configfile.moc"
