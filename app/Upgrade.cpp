/*
 * Upgrades an existing database's schema in place at start-up. UpgradeAltijd runs its steps
 * whenever a probe query shows a column or table missing: it adds Comport, adds Profiel with its
 * index and fills it from login, and creates ErrorLog. SetUpgrade runs UpgradeAltijd for every
 * engine but Oracle, then compares the program's version text with the stored VERSIONNR. Only when
 * the program's text is greater does it widen the location columns and add three more, and it
 * writes the new version only when every addition succeeded. The statements for each engine come
 * from upgradeTexts, and failures go to ctx.errors under kModule.
 */
#include "app/Upgrade.h"
#include "app/AppContext.h"
#include "app/ProgramVersion.h"
#include "app/SystemSettings.h"
#include "store/Sql.h"
#include "store/UpgradeTexts.h"

namespace zod {

namespace {

const QString kModule = QStringLiteral("Modukle Upgrade");

// A column exists when selecting it succeeds; the probe reads no rows.
bool columnExists(AppContext& ctx, const QString& column, const QString& table)
{
    // Any failure of exec counts as absent, whether the column or the whole table is missing. The
    // where clause that is never true means the probe reads no rows.
    QSqlQuery q(ctx.db());
    return q.exec(QStringLiteral("Select %1 from %2 where (0=1)").arg(column, table));
}

bool run(AppContext& ctx, const QString& sql, Fault* fault)
{
    // An empty statement means this engine needs nothing for the step, and that counts as success.
    if (sql.isEmpty())
        return true;
    QSqlQuery q(ctx.db());
    return Sql(ctx).exec(q, sql, {}, fault);
}

bool fillProfiles(AppContext& ctx, Fault* fault)
{
    QSqlQuery rows(ctx.db());
    rows.setForwardOnly(true);
    if (!Sql(ctx).exec(rows, QStringLiteral("Select ID, Gebruiker From Sys_MenuItems"), {}, fault))
        return false;
    // All rows are copied out and the query is finished before any update, so no update runs while
    // this forward-only result set is still open on the same connection.
    std::vector<std::pair<QVariant, QString>> items;
    while (rows.next())
        items.emplace_back(rows.value(0), rows.value(1).toString());
    rows.finish();
    for (const auto& [id, user] : items) {
        const auto profile = Sql(ctx).scalar(QStringLiteral("Select Profiel from login Where ID = ?"), {user}, fault);
        // No value and an empty fault text means the user has no login row, so the item is
        // skipped. A non-empty fault text means the lookup itself failed, and that stops the fill.
        if (!profile) {
            if (!fault->text.isEmpty())
                return false;
            continue;
        }
        QSqlQuery upd(ctx.db());
        if (!Sql(ctx).exec(upd, QStringLiteral("Update Sys_MenuItems Set Profiel = ? Where ID = ?"), {*profile, id}, fault))
            return false;
    }
    return true;
}

} // namespace

void UpgradeAltijd(AppContext& ctx)
{
    const UpgradeTexts t = upgradeTexts(ctx.dialect()->engine());
    Fault fault;
    auto fail = [&] { ctx.errors.fault(fault, kModule, QStringLiteral("UpgradeAltijd")); };
    // The probe comes first, so the add statement runs only when Comport is absent.
    if (!columnExists(ctx, QStringLiteral("Comport"), QStringLiteral("Lokatie")) && !run(ctx, t.addComport, &fault))
        return fail();
    if (!columnExists(ctx, QStringLiteral("Profiel"), QStringLiteral("Sys_MenuItems"))) {
        // The column, then its index, then the copy of each item's profile; the fill writes into
        // the column just added, so this order is required.
        if (!run(ctx, t.addProfiel, &fault) || !run(ctx, t.indexProfiel, &fault) || !fillProfiles(ctx, &fault))
            return fail();
    }
    // Probing with * checks only that the ErrorLog table exists. An engine with no create
    // statements skips the probe entirely.
    if (!t.createErrorLog.isEmpty() && !columnExists(ctx, QStringLiteral("*"), QStringLiteral("ErrorLog"))) {
        for (const QString& s : t.createErrorLog)
            if (!run(ctx, s, &fault))
                return;
    }
}

bool SetUpgrade(AppContext& ctx)
{
    if (!ctx.connected())
        return false;
    const Engine engine = ctx.dialect()->engine();
    // Oracle never runs the every-start steps, but it still gets the version-gated steps below.
    if (engine != Engine::Oracle)
        UpgradeAltijd(ctx);
    const QString mine = programVersionNumber();
    // The versions are compared as QString text. When the program's text is not greater, the
    // schema counts as current and nothing more runs.
    if (!(mine > Getsysteemgegevens(ctx, QStringLiteral("VERSIONNR"))))
        return true;
    const UpgradeTexts t = upgradeTexts(engine);
    Fault fault;
    for (const QString& s : t.widenLocation) {
        if (!run(ctx, s, &fault)) {
            // The version stays as it was, so the next start tries again.
            ctx.errors.fault(fault, kModule, QStringLiteral("SetUpgrade"));
            return true;
        }
    }
    const std::pair<QString, QString> additions[] = {{QStringLiteral("TimeOffset"), t.addTimeOffset},
                                                     {QStringLiteral("LOGO"), t.addLogo},
                                                     {QStringLiteral("BACKUPFOLDER"), t.addBackupFolder}};
    bool complete = true;
    for (const auto& [column, sql] : additions) {
        // Each addition is probed and tried on its own, so one failure does not stop the others.
        if (!columnExists(ctx, column, QStringLiteral("Lokatie")) && !run(ctx, sql, &fault)) {
            // Only a newer version probes these again: keep the old one so the next start retries.
            ctx.errors.fault(fault, kModule, QStringLiteral("SetUpgrade"));
            complete = false;
        }
    }
    if (complete)
        Setsysteemgegevens(ctx, mine, QStringLiteral("VERSIONNR"));
    return true;
}

bool CheckMinGrens(AppContext& ctx)
{
    // The probe selects ID and MinGrens together, so it fails when MinGrens is missing. Its
    // failure fault is discarded, and only the add statement's result is returned.
    if (columnExists(ctx, QStringLiteral("ID,MinGrens"), QStringLiteral("Lokatie")))
        return true;
    Fault fault;
    return run(ctx, upgradeTexts(ctx.dialect()->engine()).addMinGrens, &fault);
}

} // namespace zod
