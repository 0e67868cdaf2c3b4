/*
 * Checks and saves the new-location form. saveNewLocation refuses on the first missing required
 * field, returning a message number and the control to focus. Otherwise, in one write transaction,
 * it inserts or updates the LOKATIE row, records the row's file names, adds the missing sensor
 * rows 1 to 64, a default zone and a rights row for each profile group that lacks one, and then
 * commits. Every failure after the transaction starts goes through one path that rolls back and
 * logs under the form's name.
 */
#include "importer/NewLocation.h"
#include "app/AppContext.h"
#include "store/Counters.h"
#include "store/Sql.h"

namespace zod {

namespace {
const QString kForm = QStringLiteral("FrmSunImportLokatie");

// A refused result keeps saved false and id -1. The caller tells a refusal from a database failure
// by the nonzero message.
NewLocationResult refuse(int message, const QString& control)
{
    NewLocationResult r;
    r.message = message;
    r.focusControl = control;
    return r;
}

// Text of only spaces counts as blank and is passed to textOrNull as an empty string.
QVariant blankAsNull(const QString& s)
{
    return textOrNull(s.trimmed().isEmpty() ? QString() : s);
}

QString flag(bool b)
{
    return b ? QStringLiteral("1") : QStringLiteral("0");
}
} // namespace

QString formatPostcode(const QString& text)
{
    const QString up = text.toUpper();
    // Only the length is checked: "1234ab" gives "1234 AB", and "abcdef" likewise gives "ABCD EF".
    // "1234 ab" is already seven characters long, so it is only upper-cased.
    if (up.size() == 6)
        return up.left(4) + QLatin1Char(' ') + up.right(2);
    return up;
}

NewLocationResult saveNewLocation(AppContext& ctx, const NewLocationInput& in)
{
    // The checks run in this order and the first failure wins. A modem or LAN connection ("0" or
    // "3") needs the logger's telephone number.
    if ((in.verbinding == QLatin1String("0") || in.verbinding == QLatin1String("3")) && in.telefoonLogger.trimmed().isEmpty())
        return refuse(40, QStringLiteral("txtTel1"));
    if (in.code.trimmed().isEmpty())
        return refuse(41, QStringLiteral("txtCode"));
    if (in.sensorSets.trimmed().isEmpty())
        return refuse(47, QStringLiteral("CboAantalSens"));
    if (in.minGrens.trimmed().isEmpty())
        return refuse(48, QStringLiteral("txtMinGrens"));
    // A missing name refuses with no control to focus.
    if (in.naam.trimmed().isEmpty())
        return refuse(43, QString());

    Sql sql(ctx);
    Fault fault;
    QSqlDatabase db = ctx.db();
    QSqlQuery tx(db);
    // For any failure inside the transaction: rolls back, logs, and returns a result with saved
    // false and message 0.
    auto fail = [&](const Fault& f) {
        QSqlQuery r(db);
        r.exec(QStringLiteral("ROLLBACK"));
        ctx.errors.fault(f, kForm, QStringLiteral("SaveData"));
        return NewLocationResult{};
    };
    if (!tx.exec(ctx.dialect()->beginWrite()))
        return fail(Fault::fromSql(tx.lastError()));

    // An id that is blank, not a number, or not above 0 draws a fresh number. A positive id that
    // is not found in LOKATIE is inserted under that same id.
    long long id = in.id.trimmed().toLongLong();
    bool exists = false;
    if (id > 0) {
        const auto found = sql.scalar(QStringLiteral("Select count(*) from LOKATIE Where ID = ?"), {id}, &fault);
        if (!found)
            return fail(fault);
        exists = found->toLongLong() > 0;
    } else {
        QString why;
        // An empty result means the draw failed, with the reason in why.
        const QString drawn = drawNumber(ctx, QStringLiteral("LOKATIE"), &why);
        if (drawn.isEmpty())
            return fail(Fault{1, why});
        id = drawn.toLongLong();
    }
    bool protectedOk = true;
    // The password is stored only in the form ctx.secrets.protect returns. If protection fails,
    // nothing is saved.
    const QString ww = ctx.secrets.protect(in.ww, &protectedOk);
    if (!protectedOk)
        return fail(Fault{1, ctx.secrets.lastError()});
    const QDateTime now = ctx.clock.now();
    // There is one value per column of the list below, in the same order (23 each). Sensor sets
    // and connection go in as typed, the check boxes as "1" or "0", and the change date is the
    // clock's current time.
    const QVariantList values = {blankAsNull(in.lokatie), blankAsNull(in.code), blankAsNull(in.naam), blankAsNull(in.adres),
                                 blankAsNull(in.postcode), blankAsNull(in.plaats), blankAsNull(in.contactPersoon),
                                 blankAsNull(in.telefoon), blankAsNull(in.fax), blankAsNull(in.email),
                                 blankAsNull(in.telefoonLogger), blankAsNull(ww), blankAsNull(in.subPath),
                                 blankAsNull(in.fileExt), blankAsNull(in.minGrens), in.sensorSets, flag(in.blocked),
                                 flag(in.autoStart), flag(in.setClock), flag(in.remoteDelete), flag(in.select),
                                 in.verbinding, now};
    const QString columns = QStringLiteral("Lokatie, Code, Naam, Adres, Postcode, Plaats, Contactpersoon, Telefoon, Fax, "
                                           "Email, Telefoonnummerlogger, WW, SubPath, File_Ext, MinGrens, AantalSensorSets, "
                                           "Geblokkeerd, AutoStart, Tijdsturen, RemoteDelete, Selecteren, Verbinding, "
                                           "DatumGewijzigd");
    QSqlQuery q = sql.query();
    if (exists) {
        QStringList sets;
        // Splitting on ", " builds "Lokatie = ?, Code = ?, …", so the column list must keep that
        // separator. The id is bound last, for the Where clause.
        for (const QString& c : columns.split(QStringLiteral(", ")))
            sets << c + QStringLiteral(" = ?");
        QVariantList binds = values;
        binds << id;
        if (!sql.exec(q, QStringLiteral("Update LOKATIE Set %1 Where ID = ?").arg(sets.join(QStringLiteral(", "))), binds, &fault))
            return fail(fault);
    } else {
        QVariantList binds = {id};
        binds += values;
        // The ID comes first, then the 23 values, so 24 placeholders are made from the bind count.
        if (!sql.exec(q, QStringLiteral("Insert into LOKATIE (ID, %1) Values (%2)")
                             .arg(columns, QStringList(binds.size(), QStringLiteral("?")).join(QLatin1Char(','))),
                      binds, &fault))
            return fail(fault);
    }
    // The names the logger writes in its files, kept once so its next files match.
    if (!sql.exec(q, QStringLiteral("Update LOKATIE Set Lokatie_In_File = ? Where ID = ? and Lokatie_In_File is null"),
                  {blankAsNull(in.naam), id}, &fault) ||
        !sql.exec(q, QStringLiteral("Update LOKATIE Set Plaats_In_File = ? Where ID = ? and Plaats_In_File is null"),
                  {blankAsNull(in.lokatie), id}, &fault))
        return fail(fault);

    // Collects the sensor numbers the location already has, so a re-save adds only the missing
    // ones.
    QSet<int> present;
    {
        QSqlQuery s = sql.query();
        if (!sql.exec(s, QStringLiteral("Select Sensornummer from SENSORNAAM Where Lokatie_ID = ?"), {id}, &fault))
            return fail(fault);
        while (s.next())
            present.insert(s.value(0).toInt());
    }
    // Example: with 60 sensors present, 4 IDs are drawn as one block and handed in turn to the 4
    // absent numbers.
    const int missing = 64 - int(present.size());
    if (missing > 0) {
        QString why;
        long long next = drawNumbers(ctx, QStringLiteral("SENSORNAAM"), missing, &why);
        // A negative start means the draw failed, with the reason in why.
        if (next < 0)
            return fail(Fault{1, why});
        for (int n = 1; n <= 64; ++n) {
            if (present.contains(n))
                continue;
            if (!sql.exec(q, QStringLiteral("Insert into SENSORNAAM (ID, Lokatie_ID, Sensornummer, DatumGewijzigd) Values (?,?,?,?)"),
                          {next++, id, n, now}, &fault))
                return fail(fault);
        }
    }
    // Saving twice must not give the location a second default zone or second rights.
    QString why;
    // The zone is named from the settings, or "Totaal" when that setting is blank.
    const QString zoneName = ctx.settings.NAMEDEFAULTZONE.trimmed().isEmpty() ? QStringLiteral("Totaal") : ctx.settings.NAMEDEFAULTZONE;
    const auto zones = sql.scalar(QStringLiteral("Select count(*) from ZONES Where Lokatie_ID = ? and ZoneNaam = ?"),
                                  {id, zoneName}, &fault);
    if (!zones)
        return fail(fault);
    if (zones->toLongLong() == 0) {
        const QString zone = drawNumber(ctx, QStringLiteral("ZONES"), &why);
        if (zone.isEmpty())
            return fail(Fault{1, why});
        if (!sql.exec(q, QStringLiteral("Insert into ZONES (ID, Lokatie_ID, ZoneNaam, DatumGewijzigd) Values (?,?,?,?)"),
                      {zone.toLongLong(), id, zoneName, now}, &fault))
            return fail(fault);
    }

    QStringList groups;
    {
        QSqlQuery g = sql.query();
        // Selects the profile groups with no rights row for this location yet. The subquery's null
        // filter stops a null Profiel_Groep_ID from emptying the "not in" result.
        if (!sql.exec(g, QStringLiteral("Select Profiel_Groep_ID from ProfielGroep Where Profiel_Groep_ID not in "
                                        "(Select Profiel_Groep_ID from LOKATIEPROFIEL Where Lokatie_ID = ? and Profiel_Groep_ID is not null)"),
                      {id}, &fault))
            return fail(fault);
        while (g.next())
            groups << g.value(0).toString();
    }
    for (const QString& group : groups) {
        const QString right = drawNumber(ctx, QStringLiteral("LOKATIEPROFIEL"), &why);
        if (right.isEmpty())
            return fail(Fault{1, why});
        // Every new row grants read. Write is granted only to groups "1" and "2" and to the
        // current profile.
        const bool write = group == QLatin1String("1") || group == QLatin1String("2") || group == ctx.CurrentProfile;
        if (!sql.exec(q, QStringLiteral("Insert into LOKATIEPROFIEL (ID, Profiel_Groep_ID, Lokatie_ID, sRead, sWrite) Values (?,?,?,?,?)"),
                      {right.toLongLong(), group, id, QStringLiteral("Y"), write ? QStringLiteral("Y") : QStringLiteral("N")},
                      &fault))
            return fail(fault);
    }
    QSqlQuery commit(db);
    // A failed commit also goes through fail, which issues ROLLBACK.
    if (!commit.exec(QStringLiteral("COMMIT")))
        return fail(Fault::fromSql(commit.lastError()));
    NewLocationResult r;
    r.saved = true;
    r.id = id;
    return r;
}

} // namespace zod
