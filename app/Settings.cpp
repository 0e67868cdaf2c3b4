/*
 * Loads the settings of table Systeemgegevens into ctx.settings, converting the numeric ones with
 * the helpers here. It then reloads the location rights of the current profile group and the
 * location table. The numeric readers throw ConversionFault, which Init_Instellingen catches to
 * report fault 13 and stop, so settings read before the bad key keep their new values. The busy
 * indicator is switched off on every way out.
 */
#include "app/Settings.h"
#include "app/AppContext.h"
#include "app/SystemSettings.h"
#include "store/LocationTable.h"
#include "store/Sql.h"
#include <QDir>
#include <cmath>

namespace zod {

namespace {

// Carries the key and the raw text of a setting that failed to convert.
struct ConversionFault {
    QString key;
    QString value;
};

// A blank or non-numeric value throws instead of reading as zero.
float single(AppContext& ctx, const char* key)
{
    const QString v = Getsysteemgegevens(ctx, QLatin1String(key));
    float f = 0;
    if (!toSingle(v, &f))
        throw ConversionFault{QLatin1String(key), v};
    return f;
}

int whole(AppContext& ctx, const char* key)
{
    const QString v = Getsysteemgegevens(ctx, QLatin1String(key));
    int n = 0;
    if (!toWholeNumber(v, &n))
        throw ConversionFault{QLatin1String(key), v};
    return n;
}

QString text(AppContext& ctx, const char* key)
{
    return Getsysteemgegevens(ctx, QLatin1String(key));
}

// Only '/' counts as a trailing slash, so a folder ending in a backslash still gets '/' added.
QString withTrailingSlash(const QString& folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

bool loadRights(AppContext& ctx, Fault* fault)
{
    // Forward-only reading suffices because the rows are walked once.
    QSqlQuery q(ctx.db());
    q.setForwardOnly(true);
    if (!Sql(ctx).exec(q, QStringLiteral("Select Lokatie_ID, sRead, sWrite from LokatieProfiel where (Profiel_Groep_ID = ?) Order by ID"),
                       {ctx.CurrentProfile}, fault))
        return false;
    std::vector<LocationRight> rights;
    // Rows with a null location are skipped. A right is granted only by the exact text "Y".
    while (q.next()) {
        if (q.value(0).isNull())
            continue;
        rights.push_back({q.value(0).toLongLong(), q.value(1).toString() == QLatin1String("Y"),
                          q.value(2).toString() == QLatin1String("Y")});
    }
    // The rights are replaced only after all rows were read, so a failed query keeps the previous
    // rights.
    ctx.rights = std::move(rights);
    return true;
}

} // namespace

QString defaultImportFolder()
{
    return withTrailingSlash(QDir::homePath());
}

bool toSingle(const QString& t, float* out)
{
    bool ok = false;
    const double d = t.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(d))
        return false;
    *out = float(d);
    return true;
}

bool toWholeNumber(const QString& t, int* out)
{
    bool ok = false;
    const double d = t.trimmed().toDouble(&ok);
    // With halves going to even, "2.5" gives 2 and "3.5" gives 4, while "40000" fails the range
    // test.
    if (!ok || !std::isfinite(d) || d > 32767.5 || d < -32768.5)
        return false;
    *out = int(std::nearbyint(d)); // the default rounding mode takes halves to the even neighbour
    return true;
}

bool Init_Instellingen(AppContext& ctx)
{
    ctx.ui.setBusy(true);
    Settings& s = ctx.settings;
    try {
        s.SAVE_INTERVAL = single(ctx, "SAVE_INTERVAL");
        s.DEFAULTSTARTTIME = text(ctx, "DEFAULTSTARTTIME");
        s.DEFAULTSTOPTIME = text(ctx, "DEFAULTSTOPTIME");
        s.NAMEDEFAULTZONE = text(ctx, "NAMEDEFAULTZONE");
        s.DATAPATH = text(ctx, "DATAPATH");
        s.QVZFILE_DELETE = text(ctx, "QVZFILE_DELETE");
        s.BACKUPDATAPATH = text(ctx, "BACKUPDATAPATH");
        s.DATAIMPORTMAP = text(ctx, "DATAIMPORTMAP");
        s.DATATEMPMAP = text(ctx, "DATATEMPMAP");
        s.AUTO_IMPORT = text(ctx, "AUTO_IMPORT");
        s.COM_RS232 = text(ctx, "COM-RS232");
        s.COM_MODEM = whole(ctx, "COM-MODEM");
        s.DAILNUMBER_PREFIX = text(ctx, "DAILNUMBER-PREFIX");
        s.COUNTREPEAT = whole(ctx, "COUNTREPEAT");
        s.REDIAL = text(ctx, "REDIAL");
        s.SENSORCOUNT = single(ctx, "SENSORCOUNT");
        s.LANGUAGE = text(ctx, "LANGUAGE");
        s.SMTPSERVER = text(ctx, "SMTPSERVER");
        s.SMTPID = text(ctx, "SMTPID");
        bool revealed = true;
        // A SMTPWW that cannot be revealed is reported but does not stop the load; SMTPWW is then
        // empty.
        s.SMTPWW = ctx.secrets.reveal(text(ctx, "SMTPWW"), &revealed);
        if (!revealed)
            ctx.errors.ReportError(1, QStringLiteral("SMTPWW: ") + ctx.secrets.lastError(),
                                   QStringLiteral("Module Functions"), QStringLiteral("Init_Instellingen"));
        s.SMTPFROM = text(ctx, "SMTPFROM");
        s.SMTPSUBJECT = text(ctx, "SMTPSUBJECT");
        s.SPEAKERVOL = text(ctx, "SPEAKERVOL");
        s.BLRESET = text(ctx, "BLRESET");
        const QString firstDay = text(ctx, "EERSTEDAGVDWEEK");
        int day = 0;
        // Unlike the other numbers, a blank first day of the week is allowed and reads as 0.
        if (!firstDay.trimmed().isEmpty() && !toWholeNumber(firstDay, &day))
            throw ConversionFault{QStringLiteral("EERSTEDAGVDWEEK"), firstDay};
        s.EERSTEDAGVDWEEK = day;

        // When the speaker volume or the reset command is missing, its default is written back to
        // the table, so it is stored from then on.
        if (s.SPEAKERVOL.isEmpty()) {
            s.SPEAKERVOL = QStringLiteral("0");
            Setsysteemgegevens(ctx, s.SPEAKERVOL, QStringLiteral("SPEAKERVOL"));
        }
        if (s.BLRESET.isEmpty()) {
            s.BLRESET = QStringLiteral("AT*nc9");
            Setsysteemgegevens(ctx, s.BLRESET, QStringLiteral("BLRESET"));
        }
        // 0, whether from a blank value or a stored 0, becomes 1.
        if (s.EERSTEDAGVDWEEK == 0)
            s.EERSTEDAGVDWEEK = 1;
        // The default import folder is used but not stored. A blank temp folder stays empty
        // instead of becoming "/".
        if (s.DATAIMPORTMAP.trimmed().isEmpty())
            s.DATAIMPORTMAP = defaultImportFolder();
        s.DATATEMPMAP = s.DATATEMPMAP.trimmed().isEmpty() ? QString() : withTrailingSlash(s.DATATEMPMAP);

        Fault fault;
        if (!loadRights(ctx, &fault)) {
            ctx.ui.setBusy(false);
            ctx.errors.fault(fault, QStringLiteral("Module Functions"), QStringLiteral("Init_Instellingen"));
            return false;
        }
        // The location table is read only after the rights have loaded.
        GetLokatie(ctx);
    } catch (const ConversionFault& f) {
        ctx.ui.setBusy(false);
        ctx.errors.fault(13, QStringLiteral("Type mismatch: %1 = '%2'").arg(f.key, f.value),
                         QStringLiteral("Module Functions"), QStringLiteral("Init_Instellingen"));
        return false;
    }
    ctx.ui.setBusy(false);
    return true;
}

} // namespace zod
