// Import speed: files per second of the import on SQLite and PostgreSQL, side by side with
// a floor (the same rows inserted with prepared statements in one transaction, nothing else)
// and with a naive import (every statement committed on its own), measured in the same run.
//   import_bench [--small] [--work DIR]
// PostgreSQL is used when ZOD_TEST_PG_* name a server (bench/run-import-bench.sh starts one).
#include "app/AppContext.h"
#include "app/CreateDatabase.h"
#include "app/Settings.h"
#include "app/SystemSettings.h"
#include "importer/DfFile.h"
#include "importer/DfGenerator.h"
#include "importer/Importer.h"
#include "store/Counters.h"
#include "store/Sql.h"
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include "app/DatabaseConnection.h"
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>
#include <cstdio>

using namespace zod;

namespace {

// One measured pass: the files offered, the LOGREGEL rows counted afterwards, and the elapsed
// seconds.
struct Run {
    QString name;
    int files = 0;
    long long rows = 0;
    double seconds = 0;
    // Zero when no time was measured, instead of dividing by zero. For example, 730 files in 2.0 s
    // give 365.
    double filesPerSecond() const { return seconds > 0 ? files / seconds : 0; }
};

bool pgAvailable()
{
    // Only the port is checked. Host, user and password are read unchecked when the ini is
    // written.
    return !qEnvironmentVariableIsEmpty("ZOD_TEST_PG_PORT");
}

QByteArray iniFor(bool pg, const QString& folder, const QString& pgName)
{
    QByteArray ini = "[QVZ-TOTAL CONFIGURATION]\r\n\r\n";
    // SQLite writes TYPEDATABASE 1 and a bench.db in the folder; PostgreSQL writes 4 and the
    // server, database and login taken from the environment. Lines end in CRLF.
    if (!pg)
        return ini + "TYPEDATABASE=1\r\nDATABASELOCATION=" + (folder + "/bench.db").toUtf8() + "\r\n";
    return ini + "TYPEDATABASE=4\r\nPGSERVERNAME=" + qgetenv("ZOD_TEST_PG_HOST") + ":" + qgetenv("ZOD_TEST_PG_PORT") +
           "\r\nPGDATABASE=" + pgName.toUtf8() + "\r\nPGUID=" + qgetenv("ZOD_TEST_PG_USER") +
           "\r\nPGPWD=" + qgetenv("ZOD_TEST_PG_PASSWORD") + "\r\n";
}

// A new database with the bench's locations, in a program folder of its own.
std::unique_ptr<AppContext> freshDatabase(const QString& folder, bool pg, int locations, UiService& ui, Clock& clock)
{
    QDir().mkpath(folder);
    // Every PostgreSQL database gets its own name from the first 12 hex digits of a fresh UUID, so
    // separate runs never share data.
    const QString pgName = QStringLiteral("bench_") + QUuid::createUuid().toString(QUuid::Id128).left(12);
    QFile ini(folder + "/ZODerira.ini");
    ini.open(QIODevice::WriteOnly);
    ini.write(iniFor(pg, folder, pgName));
    ini.close();
    auto ctx = std::make_unique<AppContext>(folder, ui, clock);
    ctx->runMode.AutoImport = true;
    QString message;
    // A non-zero result means creation failed. The message goes to standard error, and the caller
    // receives a null context.
    if (createDatabaseCommand(*ctx, QStringLiteral("bench"), &message) != 0) {
        std::fprintf(stderr, "import_bench: %s\n", qPrintable(message));
        return nullptr;
    }
    Init_Instellingen(*ctx);
    Sql sql(*ctx);
    QSqlQuery q = sql.query();
    // Locations get IDs from 1 up to the count, with codes zero-padded to three digits (7 becomes
    // 007), all named Demo location n.
    for (int i = 1; i <= locations; ++i)
        sql.exec(q, QStringLiteral("Insert into LOKATIE (ID, Code, Naam, Lokatie, Lokatie_In_File, Plaats_In_File, "
                                   "AantalSensorSets, Geblokkeerd) Values (?, ?, 'Bench', ?, ?, 'Demo town', '8', '0')"),
                 {i, QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0')), QStringLiteral("Demo location %1").arg(i),
                  QStringLiteral("Demo location %1").arg(i)});
    return ctx;
}

long long rowCount(AppContext& ctx)
{
    // The row count of LOGREGEL is the rows figure reported for every run.
    return Sql(ctx).scalar(QStringLiteral("Select count(*) from LOGREGEL"))->toLongLong();
}

Run runImport(AppContext& ctx, const QStringList& files, const QString& name)
{
    Importer importer(ctx);
    QElapsedTimer t;
    t.start();
    int ok = 0;
    for (const QString& f : files)
        ok += importer.ImportFile(f, false, false) == ImportedNewDay;
    // Time is read before rows are counted, so the count is not part of the measurement.
    Run r{name, int(files.size()), 0, t.nsecsElapsed() / 1e9};
    r.rows = rowCount(ctx);
    if (ok != files.size())
        std::fprintf(stderr, "import_bench: %s imported %d of %lld files\n", qPrintable(name), ok, (long long)files.size());
    return r;
}

// The same rows, nothing but prepared inserts in one transaction.
Run runFloor(AppContext& ctx, const QStringList& files, const QString& name)
{
    QElapsedTimer t;
    t.start();
    QSqlDatabase db = ctx.db();
    QSqlQuery tx(db);
    // One write transaction, opened with the dialect's statement and committed once after all
    // files.
    tx.exec(ctx.dialect()->beginWrite());
    const int sensors = 16;
    QString cols = QStringLiteral("ID, LOGHEADER_ID, Tijd, Cor_Tijd, DatumGewijzigd");
    for (int i = 1; i <= sensors; ++i)
        cols += QStringLiteral(", ") + sensorColumn(i);
    // 16 sensor columns plus 5 fixed columns give 21 markers.
    const QString marks = QStringList(sensors + 5, QStringLiteral("?")).join(QLatin1Char(','));
    QSqlQuery header(db), row(db), raw(db), total(db);
    header.prepare(QStringLiteral("Insert into LOGHEADER (ID, Lokatie_ID, Datum, DatumGewijzigd, Dag, Maand, JaarOrg, Week, "
                                  "Jaar, Dagvdweek) Values (?,?,?,?,?,?,?,?,?,?)"));
    row.prepare(QStringLiteral("Insert into LOGREGEL (%1) Values (%2)").arg(cols, marks));
    raw.prepare(QStringLiteral("Insert into LOGREGELRUW (%1) Values (%2)").arg(cols, marks));
    QString totalCols = QStringLiteral("LOGHEADER_ID");
    for (int i = 1; i <= sensors; ++i)
        totalCols += QStringLiteral(", ") + sensorColumn(i);
    total.prepare(QStringLiteral("Insert into LOGREGELTOTAL (%1) Values (%2)")
                      .arg(totalCols, QStringList(sensors + 1, QStringLiteral("?")).join(QLatin1Char(','))));
    // Keys start at one million and count up here, without any key lookup.
    long long headerId = 1000000, rowId = 1000000;
    const QDateTime now = QDateTime::currentDateTime();
    SplitFields fields;
    for (const QString& path : files) {
        QStringList lines;
        QString error;
        readDfLines(path, &lines, &error);
        // The first line's fifth field gives the day, and data rows start at index 4.
        SplitRegel(lines.at(0), fields);
        const QDate day = dfDayFromField(fields[4]);
        const long long h = ++headerId;
        // Week and Dagvdweek are written as 1 rather than computed from the day.
        const QVariantList hv = {h, locationCodeFromPath(path).toInt(), day, now, day.day(), day.month(), day.year(), 1, day.year(), 1};
        for (int i = 0; i < hv.size(); ++i)
            header.bindValue(i, hv[i]);
        header.exec();
        std::vector<long long> sums(sensors + 1, 0);
        for (int k = 4; k < lines.size(); ++k) {
            SplitRegel(lines.at(k), fields);
            const long long id = ++rowId;
            // The same binds go into both LOGREGEL and LOGREGELRUW.
            for (QSqlQuery* q : {&row, &raw}) {
                q->bindValue(0, id);
                q->bindValue(1, h);
                q->bindValue(2, fields[0]);
                q->bindValue(3, fields[0]);
                q->bindValue(4, now);
                for (int i = 1; i <= sensors; ++i)
                    q->bindValue(4 + i, fields[i].isEmpty() ? QVariant() : QVariant(fields[i].toLongLong()));
                q->exec();
            }
            // Per-sensor sums over the day feed one LOGREGELTOTAL row per header. sums[0] is never
            // used, so index i matches sensor i.
            for (int i = 1; i <= sensors; ++i)
                sums[std::size_t(i)] += fields[i].toLongLong();
        }
        total.bindValue(0, h);
        for (int i = 1; i <= sensors; ++i)
            total.bindValue(i, sums[std::size_t(i)]);
        total.exec();
    }
    QSqlQuery commit(db);
    // A single commit closes the transaction opened above, covering every file.
    commit.exec(QStringLiteral("COMMIT"));
    Run r{name, int(files.size()), 0, t.nsecsElapsed() / 1e9};
    r.rows = rowCount(ctx);
    return r;
}

// What a first version would do: look up and write every row on its own, each statement
// its own transaction, a key drawn per row.
Run runNaive(AppContext& ctx, const QStringList& files, const QString& name)
{
    QElapsedTimer t;
    t.start();
    Sql sql(ctx);
    const QDateTime now = QDateTime::currentDateTime();
    SplitFields fields;
    for (const QString& path : files) {
        QStringList lines;
        QString error;
        readDfLines(path, &lines, &error);
        SplitRegel(lines.at(0), fields);
        const QDate day = dfDayFromField(fields[4]);
        const long long location = locationCodeFromPath(path).toInt();
        // CallVolgnummer draws each header key and, further down, each row key separately.
        const QString h = CallVolgnummer(ctx, QStringLiteral("LOGHEADER"));
        QSqlQuery q = sql.query();
        sql.exec(q, QStringLiteral("Select ID from LOGHEADER Where Lokatie_ID = ?") + ctx.dialect()->sameDayCondition("Datum"),
                 {location, ctx.dialect()->dayValue(day)});
        sql.exec(q, QStringLiteral("Insert into LOGHEADER (ID, Lokatie_ID, Datum, DatumGewijzigd) Values (?,?,?,?)"),
                 {h.toLongLong(), location, day, now});
        for (int k = 4; k < lines.size(); ++k) {
            // Only sensors up to last, the count SplitRegel returns, are written, so the column
            // list and markers are rebuilt for every row.
            const int last = SplitRegel(lines.at(k), fields);
            sql.exec(q, QStringLiteral("Select * from LOGREGEL Where LOGHEADER_ID = ? and Tijd = ?"), {h.toLongLong(), fields[0]});
            const QString id = CallVolgnummer(ctx, QStringLiteral("LOGREGEL"));
            QString cols = QStringLiteral("ID, LOGHEADER_ID, Tijd, Cor_Tijd, DatumGewijzigd");
            QVariantList binds = {id.toLongLong(), h.toLongLong(), fields[0], fields[0], now};
            for (int i = 1; i <= last; ++i) {
                cols += QStringLiteral(", ") + sensorColumn(i);
                binds << (fields[i].isEmpty() ? QVariant() : QVariant(fields[i].toLongLong()));
            }
            const QString marks = QStringList(binds.size(), QStringLiteral("?")).join(QLatin1Char(','));
            sql.exec(q, QStringLiteral("Insert into LOGREGEL (%1) Values (%2)").arg(cols, marks), binds);
            sql.exec(q, QStringLiteral("Insert into LOGREGELRUW (%1) Values (%2)").arg(cols, marks), binds);
        }
    }
    Run r{name, int(files.size()), 0, t.nsecsElapsed() / 1e9};
    r.rows = rowCount(ctx);
    return r;
}

// The whole unattended run, as the scheduler starts it: zoderira /I over the files in the import
// folder, with the check, the copies and the deletion on.
Run runUnattended(const QString& folder, const QStringList& files, int locations, UiService& ui, Clock& clock)
{
    // The unattended run always uses SQLite.
    auto ctx = freshDatabase(folder, false, locations, ui, clock);
    Run r{QStringLiteral("sqlite zoderira /I"), int(files.size()), 0, 0};
    if (!ctx)
        return r;
    const QString import = folder + QStringLiteral("/Import");
    QDir().mkpath(import);
    for (const QString& f : files)
        QFile::copy(f, QDir(import).filePath(QFileInfo(f).fileName()));
    Setsysteemgegevens(*ctx, import, QStringLiteral("DATAIMPORTMAP"));
    Setsysteemgegevens(*ctx, QStringLiteral("1"), QStringLiteral("QVZFILE_DELETE"));
    Sql sql(*ctx);
    QSqlQuery q = sql.query();
    // Every location gets SubPath loc followed by its ID, and a sensor string of sixteen 1s.
    sql.exec(q, QStringLiteral("Update LOKATIE Set SubPath = 'loc' || ID, AnalyseSensors = '1111111111111111'"));
    // The bench's connection is closed while the child process works on the same file, and
    // reopened afterwards with ConnectDatabase to count rows.
    ctx->db().close();
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ZODERIRA_HOME"), folder);
    // Removing DISPLAY and QT_QPA_PLATFORM keeps the child from inheriting the bench's display
    // settings.
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    program.setProcessEnvironment(env);
    QElapsedTimer t;
    t.start();
    program.start(QStringLiteral(ZOD_BINARY_DIR "/bin/zoderira"), {QStringLiteral("/I")});
    // -1 waits with no time limit, so the measurement covers the whole child run.
    program.waitForFinished(-1);
    r.seconds = t.nsecsElapsed() / 1e9;
    if (program.exitCode() != 0)
        std::fprintf(stderr, "import_bench: zoderira /I ended with %d\n", program.exitCode());
    ConnectDatabase(*ctx);
    r.rows = rowCount(*ctx);
    return r;
}

void print(const Run& r)
{
    std::printf("%-22s files=%6d rows=%9lld seconds=%8.2f files_per_s=%9.1f rows_per_s=%10.0f\n", qPrintable(r.name),
                r.files, r.rows, r.seconds, r.filesPerSecond(), r.seconds > 0 ? r.rows / r.seconds : 0.0);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const bool small = args.contains(QStringLiteral("--small"));
    QTemporaryDir temp;
    const qsizetype w = args.indexOf(QStringLiteral("--work"));
    // --work keeps everything in the named folder. Otherwise a QTemporaryDir is used, which is
    // removed when main returns.
    const QString work = w >= 0 ? args.value(w + 1) : temp.path();
    const int locations = 20;
    // --small cuts each location to 37 days: 20 × 37 = 740 files instead of 20 × 365 = 7300.
    const int days = small ? 37 : 365;

    // The data: 20 locations, a year of 15-minute days with 16 sensors each.
    const QString data = work + "/files";
    QDir().mkpath(data);
    QStringList files;
    for (int l = 1; l <= locations; ++l) {
        for (int d = 0; d < days; ++d) {
            DayFileSpec plan;
            plan.code = QString::number(l);
            plan.locationName = QStringLiteral("Demo location %1").arg(l);
            plan.placeName = QStringLiteral("Demo town");
            plan.day = QDate(2025, 1, 1).addDays(d);
            plan.sensorSets = 8;
            plan.seed = quint32(l * 1000 + d);
            files << generateInto(data, plan);
        }
    }
    std::printf("generated %lld day files (%d locations x %d days, 15-minute slots, 16 sensors)\n",
                (long long)files.size(), locations, days);
    // The naive run takes a sample: its rate is compared, not its total.
    QStringList sample;
    // Every 10th file with --small and every 50th otherwise, which is 74 or 146 files.
    for (qsizetype i = 0; i < files.size(); i += small ? 10 : 50)
        sample << files.at(i);

    RecordingUiService ui;
    // With canAsk false, the code under test asks no questions, and any box it shows answers from
    // the queue or with its default.
    ui.askable = false;
    SystemClock clock;
    double ratioSqlite = 0, ratioPg = 0, speedup = 0, filesPerSecond = 0;
    const bool unattendedOnly = args.contains(QStringLiteral("--unattended-only"));
    for (const bool pg : {false, true}) {
        // --unattended-only measures a single SQLite import, which gives the unattended run its
        // reference rate, and then leaves the loop.
        if (unattendedOnly) {
            const Run bare = runImport(*freshDatabase(work + "/bare", false, locations, ui, clock), files, QStringLiteral("sqlite import"));
            print(bare);
            filesPerSecond = bare.filesPerSecond();
            break;
        }
        if (pg && !pgAvailable()) {
            std::printf("postgresql: no server named in ZOD_TEST_PG_*; skipped\n");
            continue;
        }
        const QString engine = pg ? QStringLiteral("postgresql") : QStringLiteral("sqlite");
        auto importCtx = freshDatabase(work + "/" + engine + "-import", pg, locations, ui, clock);
        auto floorCtx = freshDatabase(work + "/" + engine + "-floor", pg, locations, ui, clock);
        auto naiveCtx = freshDatabase(work + "/" + engine + "-naive", pg, locations, ui, clock);
        if (!importCtx || !floorCtx || !naiveCtx)
            return 2;
        // Each method writes to its own fresh database, so no run sees another's rows.
        const Run floor = runFloor(*floorCtx, files, engine + " floor");
        print(floor);
        const Run imp = runImport(*importCtx, files, engine + " import");
        print(imp);
        const Run naive = runNaive(*naiveCtx, sample, engine + " naive (sample)");
        print(naive);
        // A time ratio: import time over floor time. For example, a floor at 400 files/s and an
        // import at 200 give 2.00.
        const double ratio = floor.filesPerSecond() / imp.filesPerSecond();
        if (pg)
            ratioPg = ratio;
        else {
            ratioSqlite = ratio;
            filesPerSecond = imp.filesPerSecond();
            // The summary line takes its files per second and speed-up from SQLite only;
            // PostgreSQL contributes only its ratio.
            speedup = imp.filesPerSecond() / naive.filesPerSecond();
        }
        std::printf("%s: import/floor time ratio %.2f, import/naive speed-up %.1f\n", qPrintable(engine), ratio,
                    imp.filesPerSecond() / naive.filesPerSecond());
    }
    std::printf("import: files_per_s=%.1f ratio_floor_sqlite=%.2f ratio_floor_pg=%.2f speedup_vs_naive=%.1f\n",
                filesPerSecond, ratioSqlite, ratioPg, speedup);
    const Run unattended = runUnattended(work + QStringLiteral("/unattended"), files, locations, ui, clock);
    print(unattended);
    std::printf("unattended: files_per_s=%.1f ratio_to_import=%.2f\n", unattended.filesPerSecond(),
                filesPerSecond > 0 ? filesPerSecond / unattended.filesPerSecond() : 0.0);
    return 0;
}
