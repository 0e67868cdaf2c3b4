/*
 * Loads the unblocked rows of the Lokatie table into the shared location table and checks folders
 * on disk. GetLokatie resets every slot and fills slots from number 1, using defaults for NULL
 * columns; count ends at the number of filled slots. CheckFolder and CheckDataPath validate or
 * create folders, and failures are reported through the error log.
 */
#include "store/LocationTable.h"
#include "app/AppContext.h"
#include "store/Sql.h"
#include <QDir>
#include <QFileInfo>
#include <QSqlRecord>

namespace zod {

namespace {

QString yesNo(const QVariant& v, const char* no)
{
    // NULL counts as No, as does the given no-value; every other value, including empty text, is
    // Yes.
    return (v.isNull() || v.toString() == QLatin1String(no)) ? QStringLiteral("No") : QStringLiteral("Yes");
}

QString orDefault(const QVariant& v, const QString& fallback)
{
    return v.isNull() ? fallback : v.toString();
}

} // namespace

QString withTrailingSeparator(const QString& folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

int CheckFolder(const QString& folder)
{
    // Empty and one-character names fail; a name without any separator is accepted as 0 without
    // touching the disk.
    if (folder.size() <= 1)
        return -1;
    if (!folder.contains(QLatin1Char('/')))
        return 0;
    const QString path = withTrailingSeparator(folder);
    if (!path.startsWith(QLatin1Char('/')))
        return QDir().mkpath(path) ? 0 : -1;
    // Below the root each level is entered in turn and made when missing.
    QString walked = QStringLiteral("/");
    // /data/zod gives the levels data and zod plus a trailing empty one, which the loop bound
    // skips, so /data/ and then /data/zod/ are checked or made.
    const QStringList levels = path.mid(1).split(QLatin1Char('/'));
    for (qsizetype i = 0; i + 1 < levels.size(); ++i) {
        const QString& level = levels[i];
        if (level.isEmpty())
            break;
        walked += level + QLatin1Char('/');
        const QFileInfo fi(walked);
        if (fi.isDir())
            continue;
        if (fi.exists() || !QDir().mkdir(walked))
            return -1;
    }
    return QFileInfo(walked).isDir() ? 0 : -1;
}

QString CheckDataPath(AppContext& ctx, const QString& folder)
{
    if (CheckFolder(folder) == 0)
        return withTrailingSeparator(folder);
    ctx.errors.LogMessage(QStringLiteral("MainTotal.CheckDataPath  ") + folder + QStringLiteral(" not found!"));
    // The text -1, rather than an empty path, signals failure to the caller.
    return QStringLiteral("-1");
}

void GetLokatie(AppContext& ctx)
{
    LocationTable& table = ctx.locations;
    for (auto& r : table.rows)
        r = LocationRecord{};
    // count is the slot the next row goes into; rows start at slot 1.
    table.count = 1;
    QSqlQuery q(ctx.db());
    q.setForwardOnly(true);
    Fault fault;
    if (!Sql(ctx).exec(q, QStringLiteral("Select * from Lokatie Where Geblokkeerd = '0'"), {}, &fault)) {
        ctx.errors.LogMessage(QStringLiteral("FrmComm.GetLokatie  ") + fault.text);
        return;
    }
    const QSqlRecord rec = q.record();
    // Columns are found by name; a missing one gives -1, which val turns into a null value, so the
    // defaults below apply.
    auto col = [&rec](const char* name) { return rec.indexOf(QLatin1String(name)); };
    const int cNaam = col("Naam"), cLokatie = col("Lokatie"), cCode = col("Code"), cTel = col("Telefoonnummerlogger"),
              cTijd = col("Tijdsturen"), cWW = col("WW"), cRemote = col("RemoteDelete"), cAuto = col("AutoStart"),
              cVerb = col("Verbinding"), cSub = col("SubPath"), cExt = col("File_Ext"), cSel = col("Selecteren"),
              cSets = col("AantalSensorSets"), cMin = col("MinGrens"), cIp = col("IPnumber"), cPort = col("Portnumber"),
              cMail1 = col("Email1"), cMail2 = col("Email2"), cState1 = col("EmailState1"),
              cState2 = col("EmailState2"), cAnal = col("AnalyseSensors"), cId = col("ID"), cCom = col("Comport"),
              cBackup = col("BackupFolder");
    auto val = [&q](int c) { return c < 0 ? QVariant() : q.value(c); };

    while (q.next()) {
        // Reading stops past kSlots with count left at kSlots, which skips the final decrement.
        if (table.count > LocationTable::kSlots) {
            ctx.errors.inform(QStringLiteral("Max 512 locations possible!"));
            table.count = LocationTable::kSlots;
            return;
        }
        LocationRecord& r = table.row(table.count);
        const QString naam = val(cNaam).toString();
        const QString lokatie = val(cLokatie).toString();
        // When both are set this gives Naam, two blanks, then Lokatie; otherwise whichever one is
        // filled.
        r.displayName = naam.isEmpty() ? lokatie : lokatie.isEmpty() ? naam : naam + QStringLiteral("  ") + lokatie;
        r.Code = val(cCode).toString();
        r.Telefoonnummerlogger = val(cTel).toString();
        r.Tijdsturen = yesNo(val(cTijd), "0");
        const QVariant ww = val(cWW);
        // A NULL WW becomes ten blanks; otherwise the stored text passes through secrets.reveal.
        r.WW = ww.isNull() ? QString(10, QLatin1Char(' ')) : ctx.secrets.reveal(ww.toString());
        r.RemoteDelete = yesNo(val(cRemote), "0");
        r.AutoStart = yesNo(val(cAuto), "0");
        r.Verbinding = orDefault(val(cVerb), QStringLiteral("0"));
        r.SubPath = val(cSub).toString();
        r.File_Ext = val(cExt).toString();
        r.Selecteren = yesNo(val(cSel), "0");
        r.AantalSensorSets = orDefault(val(cSets), QStringLiteral("1"));
        r.MinGrens = orDefault(val(cMin), QStringLiteral("100"));
        r.IPnumber = val(cIp).toString();
        r.Portnumber = val(cPort).toString();
        r.Email1 = val(cMail1).toString();
        r.Email2 = val(cMail2).toString();
        r.EmailState1 = orDefault(val(cState1), QStringLiteral("0"));
        r.EmailState2 = orDefault(val(cState2), QStringLiteral("0"));
        r.AnalyseSensors = orDefault(val(cAnal), QString(64, QLatin1Char('0')));
        r.ID = val(cId).toLongLong();
        const QString com = val(cCom).toString().trimmed();
        // An empty Comport means port 1; text that is not a number gives 0 from toInt.
        r.Comport = com.isEmpty() ? 1 : com.toInt();
        // This runs again for every row; after the first pass the path already ends in a
        // separator, so it stays unchanged.
        if (!ctx.settings.DATAPATH.isEmpty())
            ctx.settings.DATAPATH = withTrailingSeparator(ctx.settings.DATAPATH);
        const QString backup = val(cBackup).toString();
        if (!backup.trimmed().isEmpty()) {
            r.BackupFolder = withTrailingSeparator(backup);
            // A backup folder that cannot be found or made is reported but is still kept in the
            // record.
            if (CheckFolder(r.BackupFolder) != 0)
                ctx.errors.inform(r.BackupFolder + QStringLiteral(" not found!"));
        }
        ++table.count;
    }
    // After a read error, count stays one past the last filled slot.
    if (q.lastError().isValid()) {
        ctx.errors.LogMessage(QStringLiteral("FrmComm.GetLokatie  ") + q.lastError().text());
        return;
    }
    // Turns the next-slot number into the count of filled slots: three rows leave count 3, and no
    // rows leave 0.
    --table.count;
}

void GetTotalInit(AppContext& ctx)
{
    GetLokatie(ctx);
}

} // namespace zod
