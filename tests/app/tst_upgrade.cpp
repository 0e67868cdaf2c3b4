/*
 * Checks that SetUpgrade brings a database left by an older program up to date: it adds the
 * missing location and menu-item columns, fills the menu Profiel from the login table, stores the
 * current program version, and changes nothing on a second run. The helpers in the anonymous
 * namespace probe for a column, take a text snapshot of the tables the upgrade may touch, and
 * strip a fresh test database back to an older shape. The other cases show which location column
 * is still checked when the stored version is current, and that a failed column addition keeps the
 * old version and logs one error.
 */
#include "app/ProgramVersion.h"
#include "app/SystemSettings.h"
#include "app/Upgrade.h"
#include "store/Sql.h"
#include "tests/support/TestSupport.h"
#include <QSqlRecord>
#include <QtTest>

using namespace zod;

namespace {
using test::exec;
// The probe selects no rows, so it only tells whether the statement can run, which it can only
// when the table has that column.
bool hasColumn(AppContext& ctx, const QString& table, const QString& column)
{
    QSqlQuery q(ctx.db());
    return q.exec(QString("Select %1 from %2 where (0=1)").arg(column, table));
}
// Every table's columns and the rows of the tables the upgrade may touch.
QString snapshot(AppContext& ctx)
{
    QString out;
    for (const char* t : {"LOKATIE", "SYS_MENUITEMS", "Systeemgegevens"}) {
        QSqlQuery q(ctx.db());
        q.exec(QString("Select * from %1 Order by ID").arg(t));
        const QSqlRecord r = q.record();
        for (int i = 0; i < r.count(); ++i)
            out += r.fieldName(i).toUpper() + ",";
        while (q.next())
            for (int i = 0; i < r.count(); ++i)
                out += q.value(i).toString() + "|";
        out += "\n";
    }
    return out;
}
// A database as an older version left it: no Comport, no Profiel, no later location columns, no version.
void makeOld(AppContext& ctx)
{
    QVERIFY(exec(ctx, "DROP INDEX JOidx"));
    QVERIFY(exec(ctx, "ALTER TABLE Sys_MenuItems DROP COLUMN Profiel"));
    for (const char* c : {"Comport", "TimeOffset", "Logo", "BackupFolder"})
        QVERIFY(exec(ctx, QString("ALTER TABLE LOKATIE DROP COLUMN %1").arg(c)));
    Setsysteemgegevens(ctx, "", "VERSIONNR");
    // PIET has a login with Profiel '2' and should pass it to menu row 1; GONE has no login, so
    // row 2 should get no Profiel.
    QVERIFY(exec(ctx, "Insert into Login (ID, Naam, Profiel, Blokkeer) Values ('PIET', 'Piet', '2', '0')"));
    QVERIFY(exec(ctx, "Insert into Sys_MenuItems (ID, Gebruiker) Values (1, 'PIET'), (2, 'GONE'), (3, 'BEHEER')"));
}
} // namespace

class TestUpgrade : public QObject {
    Q_OBJECT
private slots:
    void oldDatabaseIsBroughtUpToDate_data() { test::addEngineColumn(); }
    void oldDatabaseIsBroughtUpToDate();
    void currentVersionTouchesNoLocationColumn();
    void failedAdditionKeepsOldVersion();
};

void TestUpgrade::oldDatabaseIsBroughtUpToDate()
{
    // Runs once for each engine row added by addEngineColumn.
    QFETCH(int, engine);
    test::Fixture fx;
    test::TestDatabase tdb(fx, Engine(engine));
    QVERIFY2(tdb.ok(), qPrintable(tdb.message()));
    AppContext& ctx = *fx.ctx;
    makeOld(ctx);
    QVERIFY(!hasColumn(ctx, "Lokatie", "Comport"));

    QVERIFY(SetUpgrade(ctx));
    for (const char* c : {"Comport", "TimeOffset", "Logo", "BackupFolder"})
        QVERIFY2(hasColumn(ctx, "Lokatie", c), c);
    QVERIFY(hasColumn(ctx, "Sys_MenuItems", "Profiel"));
    QCOMPARE(Sql(ctx).scalar("Select Profiel from Sys_MenuItems Where ID = 1")->toString(), QString("2"));
    QVERIFY(Sql(ctx).scalar("Select Profiel from Sys_MenuItems Where ID = 2")->toString().isEmpty());
    QCOMPARE(Sql(ctx).scalar("Select Profiel from Sys_MenuItems Where ID = 3")->toString(), QString("1"));
    QCOMPARE(Getsysteemgegevens(ctx, "VERSIONNR"), programVersionNumber());
    // An upgrade that succeeds shows no message; the shown texts are joined only to explain a
    // failure.
    QVERIFY2(fx.ui.shown.empty(), qPrintable(fx.ui.texts().join('|')));

    // A second run finds nothing to do.
    const QString before = snapshot(ctx);
    QVERIFY(SetUpgrade(ctx));
    QCOMPARE(snapshot(ctx), before);
    QVERIFY(fx.ui.shown.empty());
}

void TestUpgrade::currentVersionTouchesNoLocationColumn()
{
    test::Fixture fx;
    test::TestDatabase tdb(fx, Engine::SQLite);
    QVERIFY2(tdb.ok(), qPrintable(tdb.message()));
    AppContext& ctx = *fx.ctx;
    QVERIFY(exec(ctx, "ALTER TABLE LOKATIE DROP COLUMN TimeOffset"));
    QVERIFY(exec(ctx, "ALTER TABLE LOKATIE DROP COLUMN Comport"));
    QVERIFY(SetUpgrade(ctx));
    QVERIFY(hasColumn(ctx, "Lokatie", "Comport"));     // always checked
    QVERIFY(!hasColumn(ctx, "Lokatie", "TimeOffset")); // only for a newer program
}

void TestUpgrade::failedAdditionKeepsOldVersion()
{
    test::Fixture fx;
    test::TestDatabase tdb(fx, Engine::SQLite);
    QVERIFY2(tdb.ok(), qPrintable(tdb.message()));
    AppContext& ctx = *fx.ctx;
    // LOKATIE replaced by a view without TimeOffset: the probe fails and so does the addition.
    QVERIFY(exec(ctx, "ALTER TABLE LOKATIE RENAME TO LOKATIE_DATA"));
    // The view has no TimeOffset, so the column probe fails, and adding a column to a view fails
    // too.
    QVERIFY(exec(ctx, "CREATE VIEW LOKATIE AS SELECT ID, Naam, Comport, Logo, BackupFolder FROM LOKATIE_DATA"));
    // An older stored version makes the upgrade attempt the TimeOffset addition.
    Setsysteemgegevens(ctx, "000009000", "VERSIONNR");
    QVERIFY(SetUpgrade(ctx));
    QCOMPARE(Getsysteemgegevens(ctx, "VERSIONNR"), QString("000009000"));
    // The failure is reported once to the user and once in Error_Meldingen, while SetUpgrade
    // itself still returns true.
    QCOMPARE(fx.ui.shown.size(), std::size_t(1));
    QCOMPARE(Sql(ctx).scalar("Select count(*) from Error_Meldingen Where Module1 = 'Modukle Upgrade'")->toInt(), 1);
}

QTEST_GUILESS_MAIN(TestUpgrade)
#include "tst_upgrade.moc"
