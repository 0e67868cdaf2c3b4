/*
 * Finds the database location of an imported file from its code and the two names in its header,
 * using a small cache in ctx.import.cache and the Lokatie table. SetLokatie first looks for a row
 * with the current code whose stored file names both match the file's names. On a hit it caches
 * that row and sets ctx.import.location. Otherwise it gathers candidate rows and, in interactive
 * runs with a chooser, lets a person pick one, then caches the choice under the code.
 * selectChooserRow stores the names typed in the chooser on the picked row.
 */
#include "importer/LocationResolver.h"
#include "app/AppContext.h"
#include "store/Sql.h"

namespace zod {

namespace {

const QString kModule = QStringLiteral("Module Import");

int textToInt(const QVariant& v)
{
    // Text is trimmed before conversion, so " 3 " gives 3; text that is not a number gives 0,
    // which the callers turn into their defaults.
    return v.toString().trimmed().toInt();
}

bool sameName(const QVariant& column, const QString& fileValue)
{
    // A null column never matches, even against a blank file value; otherwise both sides are
    // trimmed and compared case-insensitively, so "Dorp " matches "dorp".
    return !column.isNull() && column.toString().trimmed().compare(fileValue.trimmed(), Qt::CaseInsensitive) == 0;
}

ChooserRow chooserRow(const QSqlQuery& q)
{
    ChooserRow r;
    r.code = q.value(QStringLiteral("Code")).toString();
    r.lokatie = q.value(QStringLiteral("Lokatie")).toString();
    r.naam = q.value(QStringLiteral("Naam")).toString();
    r.id = q.value(QStringLiteral("ID")).toLongLong();
    const QVariant min = q.value(QStringLiteral("MinGrens"));
    // A location without a minimum shows 50 in the list, the same default SetAltCode applies to a
    // minimum of 0.
    r.minGrens = min.isNull() ? QStringLiteral("50") : min.toString();
    r.asens = q.value(QStringLiteral("AantalSensorSets")).toString();
    r.subPath = q.value(QStringLiteral("SubPath")).toString();
    return r;
}

// SetLokatie reads columns 0 to 9 by position, so this order must stay as it is.
const QString kColumns = QStringLiteral(
    "ID, Code, Lokatie, Naam, Lokatie_In_File, Plaats_In_File, AantalSensorSets, MinGrens, SubPath, BackupFolder");

} // namespace

bool lookupLocationCache(AppContext& ctx, const QString& code, const QString& nameInFile)
{
    for (const LocationCacheEntry& e : ctx.import.cache) {
        // Entries without a code or file name are never hit. Matching here is exact and
        // case-sensitive, unlike the trimmed, case-insensitive compare SetLokatie uses on database
        // rows.
        if (e.code.isEmpty() || e.nameInFile.isEmpty())
            continue;
        if (e.code == code && e.nameInFile == nameInFile) {
            ctx.import.location = {e.locationId, e.sensorSets, e.minCounts, e.subPath};
            return true;
        }
    }
    return false;
}

void SetAltCode(AppContext& ctx, const QString& code, long long id, int sensorSets, int minCounts,
                const QString& nameInFile, const QString& subPath, const QString& backupFolder)
{
    // Zero sensor sets become 1 and a zero minimum becomes 50. A row whose AantalSensorSets is
    // blank or not a number reaches here as 0 and is cached with 1 set.
    LocationCacheEntry e{code, id, nameInFile, sensorSets == 0 ? 1 : sensorSets, minCounts == 0 ? 50 : minCounts,
                         subPath, backupFolder};
    // The cache holds one entry per code: a second location for the same code replaces the first
    // instead of adding an entry.
    for (LocationCacheEntry& existing : ctx.import.cache) {
        if (existing.code == code) {
            existing = e;
            return;
        }
    }
    // When the cache is full, a new code is logged as error 9 and is not cached.
    if (int(ctx.import.cache.size()) >= ImportState::kCacheSize) {
        ctx.errors.fault(9, QStringLiteral("Subscript out of range"), kModule, QStringLiteral("SetAltCode"));
        return;
    }
    ctx.import.cache.push_back(e);
}

long long SetLokatie(AppContext& ctx, const QString& nameInFile, const QString& placeInFile, LocationChooser* chooser)
{
    const QString code = ctx.import.currentCode;
    // The code "-1" marks a file with no usable code, so nothing is queried.
    if (code == QLatin1String("-1"))
        return -1;
    Sql sql(ctx);
    Fault fault;
    QSqlQuery q = sql.query();
    q.setForwardOnly(true);
    const Dialect& d = *ctx.dialect();
    if (!sql.exec(q, QStringLiteral("Select %1 from Lokatie Where Code = ? and %2").arg(kColumns, d.equalsLoosely("Lokatie_In_File")),
                  {code, nameInFile}, &fault)) {
        ctx.errors.fault(fault, kModule, QStringLiteral("SetLokatie"));
        return -1;
    }
    ChooserRequest request{code, nameInFile, placeInFile, {}};
    bool found = false;
    while (q.next()) {
        found = true;
        // Only a row whose two stored names both equal the file's header names is taken without
        // asking. Every other row with this code becomes a candidate in the chooser list.
        if (sameName(q.value(4), nameInFile) && sameName(q.value(5), placeInFile)) {
            const long long id = q.value(0).toLongLong();
            const int sets = textToInt(q.value(6));
            const int min = textToInt(q.value(7));
            const QString subPath = q.value(8).toString();
            SetAltCode(ctx, code, id, sets, min, nameInFile, subPath, q.value(9).toString());
            // ctx.import.location gets the same defaults as the cache entry.
            ctx.import.location = {id, sets == 0 ? 1 : sets, min == 0 ? 50 : min, subPath};
            return id;
        }
        request.rows.push_back(chooserRow(q));
    }
    const bool unattended = !ctx.interactive();
    // The code matched but the names did not. Rows whose stored names equal the file's names in
    // swapped order are added too, skipping IDs already listed.
    if (found) {
        // The logger's two names may have been entered the other way round.
        QSqlQuery swapped = sql.query();
        if (sql.exec(swapped,
                     QStringLiteral("Select %1 from Lokatie Where %2 and %3")
                         .arg(kColumns, d.equalsLoosely("Lokatie_In_File"), d.equalsLoosely("Plaats_In_File")),
                     {placeInFile, nameInFile}, &fault)) {
            while (swapped.next()) {
                const long long id = swapped.value(0).toLongLong();
                bool known = false;
                for (const ChooserRow& r : request.rows)
                    known = known || r.id == id;
                if (!known)
                    request.rows.push_back(chooserRow(swapped));
            }
        }
    } else {
        // No row has this code: an unattended run gives up here, while an interactive one offers
        // every location.
        if (unattended)
            return -1;
        QSqlQuery all = sql.query();
        if (!sql.exec(all, QStringLiteral("Select %1 from Lokatie").arg(kColumns), {}, &fault)) {
            ctx.errors.fault(fault, kModule, QStringLiteral("SetLokatie"));
            return -1;
        }
        while (all.next())
            request.rows.push_back(chooserRow(all));
    }
    // Without a person or a chooser object nothing can be chosen, so the gathered candidates are
    // dropped.
    if (unattended || !chooser)
        return -1;
    // The busy state is lifted while the chooser is open and set again afterwards.
    ctx.ui.setBusy(false);
    const long long chosen = chooser->choose(ctx, request);
    ctx.ui.setBusy(true);
    if (chosen != -1) {
        const CurrentLocation& cur = ctx.import.location;
        // The choice is cached with whatever sets, minimum and sub path ctx.import.location holds
        // after choose returns. No backup folder is stored for it.
        SetAltCode(ctx, code, chosen, cur.sensorSets, cur.minCounts, nameInFile, cur.subPath, QString());
        ctx.import.location.id = chosen;
    }
    return chosen;
}

bool selectChooserRow(AppContext& ctx, const ChooserRow& row, const QString& nameBox, const QString& placeBox)
{
    // The current location takes the row's sets, minimum and sub path before the update runs,
    // whatever the update returns. A box holding only spaces is passed as an empty string.
    ctx.import.location.sensorSets = row.asens.trimmed().toInt();
    ctx.import.location.minCounts = row.minGrens.trimmed().toInt();
    ctx.import.location.subPath = row.subPath;
    Sql sql(ctx);
    QSqlQuery q = sql.query();
    return sql.exec(q, QStringLiteral("Update Lokatie Set Lokatie_In_File = ?, Plaats_In_File = ? Where ID = ?"),
                    {textOrNull(nameBox.trimmed().isEmpty() ? QString() : nameBox),
                     textOrNull(placeBox.trimmed().isEmpty() ? QString() : placeBox), row.id});
}

} // namespace zod
