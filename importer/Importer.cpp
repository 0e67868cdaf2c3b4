#include "importer/Importer.h"
#include "app/AppContext.h"
#include "importer/DayTotals.h"
#include "importer/LocationResolver.h"
#include "store/Counters.h"
#include "store/Lookups.h"
#include "store/Sql.h"
#include <QFile>
#include <QFileInfo>
#include <QSqlRecord>

namespace zod {

namespace {

const QString kModule = QStringLiteral("Module Import");

QVariant nullInt()
{
    // A null of type LongLong, so a bound empty count is a typed null rather than an untyped one.
    return QVariant(QMetaType(QMetaType::LongLong));
}

// A count field: empty means no value; anything else must be a whole number.
bool countValue(const QString& field, QVariant* out)
{
    if (field.isEmpty()) {
        *out = nullInt();
        return true;
    }
    bool ok = false;
    // The field is trimmed before parsing, so " 12 " gives 12, while "1.5" or "x" fails and makes
    // the caller drop the whole record.
    const qlonglong v = field.trimmed().toLongLong(&ok);
    if (!ok)
        return false;
    *out = v;
    return true;
}

} // namespace

Importer::Importer(AppContext& ctx, LocationChooser* chooser)
    : ctx_(ctx)
    , chooser_(chooser)
{
}

Importer::~Importer() = default;

int Importer::sensorColumns()
{
    // A negative value means the count is not known yet, and SetTotalcolumns resets it to -1 after
    // adding columns.
    if (columns_ < 0)
        columns_ = GetTotalColumns(ctx_);
    return columns_;
}

// Expects "HH:MM" and rounds the minutes up to the next multiple of interval. With interval 15,
// "10:07" gives r 7 and up 15, so "10:15"; "10:50" reaches 60 and becomes "11:00"; "23:50" becomes
// "23:59".
QString Importer::correctedTime(const QString& time, int interval, bool* ok)
{
    *ok = false;
    bool numeric = false;
    const int minutes = time.mid(3, 2).toInt(&numeric);
    // An interval of zero or less, or minutes that are not a number, makes the time fail and the
    // record be reported.
    if (!numeric || interval <= 0)
        return QString();
    int hour = time.left(2).toInt(&numeric);
    if (!numeric)
        return QString();
    *ok = true;
    const int r = minutes % interval;
    if (r == 0)
        return time;
    const int up = minutes + interval - r;
    if (up != 60)
        return time.left(3) + QStringLiteral("%1").arg(up, 2, 10, QLatin1Char('0'));
    if (hour < 23)
        return QStringLiteral("%1:00").arg(hour + 1, 2, 10, QLatin1Char('0'));
    return QStringLiteral("23:59");
}

void Importer::progress(bool on, int value)
{
    if (on && callbacks.progressValue)
        callbacks.progressValue(value);
}

void Importer::report(const Fault& f, const QString& procedure, bool careful)
{
    // Where a failed statement spoils the transaction, the file is redone statement by statement.
    if (!careful && ctx_.dialect()->failedStatementAbortsTransaction())
        throw Abort{};
    ctx_.errors.fault(f, kModule, procedure);
}

bool Importer::exec(QSqlQuery& q, Fault* fault)
{
    if (q.exec())
        return true;
    *fault = Fault::fromSql(q.lastError());
    return false;
}

// Prepares each statement once per key, here the number of sensors, and reuses it for every later
// record of that width until SetTotalcolumns clears the caches.
QSqlQuery& Importer::statement(std::map<int, std::unique_ptr<QSqlQuery>>& cache, int key,
                               const std::function<QString()>& text)
{
    auto it = cache.find(key);
    if (it == cache.end()) {
        auto q = std::make_unique<QSqlQuery>(ctx_.db());
        q->prepare(text());
        it = cache.emplace(key, std::move(q)).first;
    }
    return *it->second;
}

bool Importer::savepoint(bool careful, const char* name)
{
    // Savepoints are only used in careful mode on engines where a failed statement spoils the
    // transaction. Everywhere else this reports success without touching the database.
    if (!careful || !ctx_.dialect()->failedStatementAbortsTransaction())
        return true;
    QSqlQuery q(ctx_.db());
    return q.exec(QStringLiteral("SAVEPOINT %1").arg(QLatin1String(name)));
}

void Importer::release(bool careful, const char* name, bool ok)
{
    if (!careful || !ctx_.dialect()->failedStatementAbortsTransaction())
        return;
    QSqlQuery q(ctx_.db());
    if (ok)
        q.exec(QStringLiteral("RELEASE SAVEPOINT %1").arg(QLatin1String(name)));
    else
        q.exec(QStringLiteral("ROLLBACK TO SAVEPOINT %1").arg(QLatin1String(name)));
}

int Importer::ImportFile(const QString& path, bool showProgress, bool overwrite)
{
    // A path containing DF000000 is refused before it is opened.
    if (path.contains(QLatin1String("DF000000")))
        return ImportFailed;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        ctx_.errors.fault(53, QStringLiteral("%1: %2").arg(path, f.errorString()), kModule, QStringLiteral("ImportFile"));
        return ImportFailed;
    }
    const QByteArray bytes = f.readAll();
    f.close();
    return ImportBytes(path, bytes, showProgress, overwrite);
}

int Importer::ImportBytes(const QString& path, const QByteArray& bytes, bool showProgress, bool overwrite)
{
    if (path.contains(QLatin1String("DF000000")))
        return ImportFailed;
    // The correction flags of an earlier file are cleared, so a new day never keeps hand
    // corrections from another day.
    ctx_.import.correctionFlags.fill(0);
    ctx_.import.currentCode = locationCodeFromPath(path);
    QStringList lines;
    QString error;
    bool more = false;
    // A file with more lines than kDfMaxLines is refused whole rather than imported in part.
    if (!readDfLinesFromBytes(bytes, &lines, &error, &more) || more) {
        ctx_.errors.fault(9, more ? QStringLiteral("%1: more than %2 lines").arg(path).arg(kDfMaxLines) : error, kModule,
                          QStringLiteral("ImportFile"));
        return ImportFailed;
    }
    return importLines(path, lines, showProgress, overwrite);
}

int Importer::importLines(const QString& path, const QStringList& lines, bool showProgress, bool overwrite)
{
    // n is the number of lines after the header. For example, 100 lines give n 99, which is the
    // progress maximum, while files with no records get a range of 10.
    const int n = lines.isEmpty() ? 0 : int(lines.size()) - 1;
    if (showProgress && callbacks.progressRange) {
        callbacks.progressRange(0, n < 1 ? 10 : n);
        progress(true, 0);
    }
    SplitFields header;
    if (lines.isEmpty() || SplitRegel(lines.at(0), header) < 0) {
        progress(showProgress, 0);
        return ImportFailed;
    }
    // The location is found before any transaction: a person may be asked, and a new location saved.
    ctx_.import.location = CurrentLocation{};
    ctx_.import.currentHeaderId = -1;
    // The cached location is tried first; SetLokatie may ask through chooser_ and save a new
    // location.
    if (!lookupLocationCache(ctx_, ctx_.import.currentCode, header[6]))
        SetLokatie(ctx_, header[6], header[7], chooser_);
    if (ctx_.import.location.id == -1) {
        ctx_.import.currentHeaderId = -1;
        if (callbacks.sessionLog)
            callbacks.sessionLog(QStringLiteral("2  ") + QFileInfo(path).fileName() + QStringLiteral(" Location ") +
                                 header[6] + QStringLiteral("  ") + header[7] + QStringLiteral(" not found on Database!"));
        progress(showProgress, 0);
        return ImportFailed;
    }

    int result = ImportFailed;
    bool careful = false;
    headerFailed_ = false;
    // A conflict retries as it was, an Abort switches to careful mode, and Done stops the loop. A
    // result is reset after each failed attempt, so three failed attempts return ImportFailed.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const Step step = runTransaction(lines, showProgress, overwrite, careful, &result);
        if (step == Step::Done)
            break;
        if (step == Step::Careful)
            careful = true;
        result = ImportFailed;
    }
    // When SetHeader failed, the progress bar is left as it stands.
    if (!headerFailed_)
        progress(showProgress, 0);
    return result;
}

Importer::Step Importer::runTransaction(const QStringList& lines, bool showProgress, bool overwrite, bool careful,
                                        int* result)
{
    QSqlDatabase db = ctx_.db();
    QSqlQuery tx(db);
    if (!tx.exec(ctx_.dialect()->beginWrite())) {
        ctx_.errors.fault(Fault::fromSql(tx.lastError()), kModule, QStringLiteral("ImportFile"));
        return Step::Done;
    }
    // Rollback also drops every cache holding ids from this transaction, since those rows no
    // longer exist.
    auto rollback = [&] {
        QSqlQuery r(db);
        r.exec(QStringLiteral("ROLLBACK"));
        rowIds_.clear();
        newRows_.clear();
        newRowIndex_.clear();
        namesLoaded_ = false;
    };
    const int n = int(lines.size()) - 1;
    now_ = ctx_.clock.now();
    interval_ = int(ctx_.settings.SAVE_INTERVAL);
    try {
        SplitFields fields;
        SplitRegel(lines.at(0), fields);
        int status = 0;
        bool conflict = false;
        Fault failure;
        const long long headerId = SetHeader(fields, overwrite, &status, &conflict, &failure);
        if (conflict) {
            // Another workstation stored the same day a moment ago: start again and find it.
            rollback();
            return Step::Retry;
        }
        if (headerId == -1) {
            rollback();
            headerFailed_ = true;
            ctx_.errors.fault(failure, kModule, QStringLiteral("SetHeader"));
            return Step::Done;
        }
        ctx_.import.currentHeaderId = headerId;
        *result = status;
        // Without overwrite an existing day ends here with result 2, and SetHeader wrote nothing.
        if (status == 2 && !overwrite) {
            rollback(); // nothing was written
            return Step::Done;
        }
        // Loaded only for a rewritten day, so hand-corrected columns keep their values in the
        // update path of SetSensorTelling.
        if (status == 2)
            loadCorrectionFlags(headerId);

        namesLoaded_ = false;
        for (int kind = 1; kind <= 3; ++kind) {
            if (kind <= n && SplitRegel(lines.at(kind), fields) >= 0)
                SetSensorNaam(fields, kind, careful);
        }
        if (showProgress && callbacks.progressRange) {
            // The bar's maximum is above 3 for any file with records.
            if (n > 3)
                progress(true, 4);
            else {
                callbacks.progressRange(0, 10);
                progress(true, 4);
            }
        }
        int last = SplitRegel(n >= 4 ? lines.at(4) : QString(), fields);
        // A record line with more than 65 fields first adds the missing sensor columns to the
        // tables.
        if (last > 65)
            SetTotalcolumns(last);

        // Record keys are drawn in one block. For example, n 99 gives 96 records and keys
        // nextRowId_ to nextRowId_ + 95, and SetSensorTelling reports a record once they run out.
        const int records = std::max(0, n - 3);
        if (records > 0) {
            QString why;
            nextRowId_ = drawNumbers(ctx_, QStringLiteral("LOGREGEL"), records, &why);
            if (nextRowId_ < 0) {
                rollback();
                ctx_.errors.fault(1, why, kModule, QStringLiteral("SetSensorTelling"));
                return Step::Done;
            }
            lastRowId_ = nextRowId_ + records - 1;
        }
        for (int k = 4; k <= n; ++k) {
            if (k > 4)
                last = SplitRegel(lines.at(k), fields);
            SetSensorTelling(fields, overwrite, careful);
            progress(showProgress, k);
        }
        // Buffered new rows must be in LOGREGEL before copyRawRows and dayTotals read them.
        flushNewRows();
        copyRawRows(headerId, careful);
        // A failed day total is logged, but the import is still committed.
        if (!dayTotals(headerId, last, careful) && callbacks.connectionLog)
            callbacks.connectionLog(QStringLiteral("Write Daytotal error"));
    } catch (const Abort&) {
        rollback();
        return Step::Careful;
    }
    // A spoilt transaction would "commit" as a rollback without a word: ask first.
    if (ctx_.dialect()->failedStatementAbortsTransaction()) {
        QSqlQuery alive(db);
        // On such engines a COMMIT after a failed statement would quietly roll back, so a trivial
        // query tests whether the transaction still works.
        if (!alive.exec(QStringLiteral("SELECT 1"))) {
            const Fault f = Fault::fromSql(alive.lastError());
            rollback();
            ctx_.errors.fault(f, kModule, QStringLiteral("ImportFile"));
            *result = ImportFailed;
            return Step::Done;
        }
    }
    QSqlQuery commit(db);
    if (!commit.exec(QStringLiteral("COMMIT"))) {
        const Fault f = Fault::fromSql(commit.lastError());
        rollback();
        ctx_.errors.fault(f, kModule, QStringLiteral("ImportFile"));
        *result = ImportFailed;
    }
    // rowIds_ only holds ids from this transaction, so it is emptied after a commit as well as
    // after a rollback.
    rowIds_.clear();
    return Step::Done;
}

long long Importer::SetHeader(const SplitFields& header, bool overwrite, int* status, bool* conflict, Fault* failure)
{
    // An invalid date ends the import with fault 13 before any query runs.
    const QDate day = dfDayFromField(header[4]);
    if (!day.isValid()) {
        *failure = Fault{13, QStringLiteral("Type mismatch: date '%1'").arg(header[4])};
        return -1;
    }
    const Dialect& d = *ctx_.dialect();
    const long long location = ctx_.import.location.id;
    Sql sql(ctx_);
    Fault fault;
    const auto found = sql.scalar(QStringLiteral("Select ID from LOGHEADER Where Lokatie_ID = ?") + d.sameDayCondition(QStringLiteral("Datum")),
                                  {location, d.dayValue(day)}, &fault);
    if (!found && !fault.text.isEmpty()) {
        *failure = fault;
        return -1;
    }
    // Status 2 marks an existing day and 1 a new one, and importLines returns it as the file's
    // result.
    long long id = found ? found->toLongLong() : -1;
    *status = found ? 2 : 1;
    rowIds_.clear();
    if (found && !overwrite)
        return id;

    const int week = weekNumberOf(day, ctx_.settings.EERSTEDAGVDWEEK);
    const QVariantList values = {location, day, now_, day.day(), day.month(), day.year(), week,
                                 yearOfWeek(day, week), day.dayOfWeek() % 7 + 1};
    QSqlQuery q = sql.query();
    if (found) {
        QVariantList binds = values;
        binds << id;
        if (!sql.exec(q, QStringLiteral("Update LOGHEADER Set Lokatie_ID = ?, Datum = ?, DatumGewijzigd = ?, Dag = ?, "
                                        "Maand = ?, JaarOrg = ?, Week = ?, Jaar = ?, Dagvdweek = ? Where ID = ?"),
                      binds, &fault)) {
            *failure = fault;
            return -1;
        }
        // The slot rows of the day are read once, not per record.
        QSqlQuery rows = sql.query();
        rows.setForwardOnly(true);
        // Maps each slot time to its row id, so SetSensorTelling can choose between insert and
        // update without a query per record. If this select fails, the map stays empty.
        if (sql.exec(rows, QStringLiteral("Select Tijd, ID from LOGREGEL Where LOGHEADER_ID = ?"), {id}, &fault)) {
            while (rows.next())
                rowIds_.insert(rows.value(0).toString(), rows.value(1).toLongLong());
        }
        return id;
    }
    QString why;
    const QString newId = drawNumber(ctx_, QStringLiteral("LOGHEADER"), &why);
    if (newId.isEmpty()) {
        *failure = Fault{1, why};
        return -1;
    }
    id = newId.toLongLong();
    QVariantList binds = {id};
    binds += values;
    if (!sql.exec(q, QStringLiteral("Insert into LOGHEADER (ID, Lokatie_ID, Datum, DatumGewijzigd, Dag, Maand, JaarOrg, "
                                    "Week, Jaar, Dagvdweek) Values (?,?,?,?,?,?,?,?,?,?)"),
                  binds, &fault)) {
        // Another workstation inserted the same day between the select and this insert, so
        // runTransaction rolls back and retries to find it.
        if (d.isUniqueViolation(q.lastError())) {
            *conflict = true;
            return -1;
        }
        *failure = fault;
        return -1;
    }
    return id;
}

void Importer::loadCorrectionFlags(long long headerId)
{
    QSqlQuery q(ctx_.db());
    q.setForwardOnly(true);
    if (!Sql(ctx_).exec(q, QStringLiteral("Select * from LOGREGELCORRECTION Where LOGHEADER_ID = ?"), {headerId}) || !q.next())
        return;
    // Column 0 is skipped, and columns 1 onward become flags 1 onward, at most 512. A null column
    // gives flag 0.
    const int count = std::min(q.record().count() - 1, 512);
    for (int j = 1; j <= count; ++j)
        ctx_.import.correctionFlags[std::size_t(j)] = q.value(j).isNull() ? 0 : q.value(j).toInt();
}

void Importer::SetSensorNaam(const SplitFields& line, int kind, bool careful)
{
    static const char* kColumns[3] = {"Sensornaam", "Van", "Naar"};
    const QString procedure = QStringLiteral("SetSensorNaam");
    const long long location = ctx_.import.location.id;
    Sql sql(ctx_);
    Fault fault;
    // Names are read once per transaction. namesLoaded_ is reset on rollback, so a retry does not
    // trust rows that no longer exist.
    if (!namesLoaded_) {
        names_.clear();
        QSqlQuery q = sql.query();
        q.setForwardOnly(true);
        if (!sql.exec(q, QStringLiteral("Select Sensornummer, ID, Sensornaam, Van, Naar from SENSORNAAM Where Lokatie_ID = ?"),
                      {location}, &fault)) {
            report(fault, procedure, careful);
            return;
        }
        while (q.next()) {
            const int number = q.value(0).toInt();
            // With duplicate rows for one sensor number, only the first row in the result is kept
            // and updated.
            if (names_.contains(number))
                continue; // the first row of a number is the one the program reads
            NameRow r;
            r.id = q.value(1).toLongLong();
            for (int c = 0; c < 3; ++c)
                r.values[c] = q.value(2 + c);
            names_.insert(number, r);
        }
        namesLoaded_ = true;
    }
    const QString column = QLatin1String(kColumns[kind - 1]);
    for (int i = 1; i <= line.last; ++i) {
        auto it = names_.find(i);
        // Each sensor number up to the line's last field gets a SENSORNAAM row, even when its
        // value on this line is empty.
        if (it == names_.end()) {
            QString why;
            const QString id = drawNumber(ctx_, QStringLiteral("SENSORNAAM"), &why);
            if (id.isEmpty()) {
                report(Fault{1, why}, procedure, careful);
                return;
            }
            QSqlQuery ins = sql.query();
            if (!savepoint(careful, "names") ||
                !sql.exec(ins, QStringLiteral("Insert into SENSORNAAM (ID, Lokatie_ID, Sensornummer, DatumGewijzigd) Values (?,?,?,?)"),
                          {id.toLongLong(), location, i, now_}, &fault)) {
                release(careful, "names", false);
                report(fault, procedure, careful);
                return;
            }
            release(careful, "names", true);
            NameRow r;
            r.id = id.toLongLong();
            it = names_.insert(i, r);
        }
        const QString& value = line[i];
        // Only empty database columns are filled. A name already stored wins over the file.
        if (value.isEmpty() || !it->values[kind - 1].isNull())
            continue; // names the database holds are never replaced by a file
        QSqlQuery upd = sql.query();
        if (!savepoint(careful, "names") ||
            !sql.exec(upd, QStringLiteral("Update SENSORNAAM Set %1 = ?, DatumGewijzigd = ? Where ID = ?").arg(column),
                      {value, now_, it->id}, &fault)) {
            release(careful, "names", false);
            report(fault, procedure, careful);
            return;
        }
        release(careful, "names", true);
        it->values[kind - 1] = value;
    }
}

void Importer::SetSensorTelling(const SplitFields& record, bool overwrite, bool careful)
{
    const QString procedure = QStringLiteral("SetSensorTelling");
    const QString& time = record[0];
    // Lines whose first field is not a record time are skipped without a fault.
    if (!isRecordTime(time))
        return;
    bool ok = false;
    const QString corrected = correctedTime(time, interval_, &ok);
    if (!ok) {
        report(Fault{13, QStringLiteral("Type mismatch: time '%1'").arg(time)}, procedure, careful);
        return;
    }
    const int sensors = record.last;
    std::vector<QVariant> counts(std::size_t(std::max(sensors, 0)) + 1);
    for (int i = 1; i <= sensors; ++i) {
        if (!countValue(record[i], &counts[std::size_t(i)])) {
            report(Fault{13, QStringLiteral("Type mismatch: %1 count '%2' at %3").arg(sensorColumn(i), record[i], time)},
                   procedure, careful);
            return;
        }
    }
    const auto pending = newRowIndex_.constFind(time);
    // Only slots buffered for a multi-row insert are found here. In careful mode a repeated slot
    // is already in rowIds_ and takes the update path.
    if (pending != newRowIndex_.constEnd()) {
        // The same slot twice in one file: the later record counts as rewriting the row.
        if (overwrite) {
            NewRow& row = newRows_[*pending];
            row.corrected = corrected;
            if (row.counts.size() < counts.size())
                row.counts.resize(counts.size(), nullInt());
            // Only non-null counts of the later record replace buffered ones, so an empty field
            // keeps the earlier value.
            for (int i = 1; i <= sensors; ++i)
                if (!counts[std::size_t(i)].isNull())
                    row.counts[std::size_t(i)] = counts[std::size_t(i)];
        }
        return;
    }
    const auto existing = rowIds_.constFind(time);
    Fault fault;
    // In fast mode on engines with multi-row inserts, new slots are only buffered and written by
    // flushNewRows.
    if (existing == rowIds_.constEnd() && !careful && ctx_.dialect()->multiRowInsert()) {
        if (nextRowId_ > lastRowId_) {
            report(Fault{1, QStringLiteral("no key left for %1").arg(time)}, procedure, careful);
            return;
        }
        newRowIndex_.insert(time, newRows_.size());
        newRows_.push_back({nextRowId_++, time, corrected, std::move(counts)});
        return;
    }
    if (existing == rowIds_.constEnd()) {
        if (nextRowId_ > lastRowId_) {
            report(Fault{1, QStringLiteral("no key left for %1").arg(time)}, procedure, careful);
            return;
        }
        // The savepoint comes first: preparing a statement on a missing column already fails.
        if (!savepoint(careful, "slot")) {
            report(Fault{1, QStringLiteral("savepoint")}, procedure, careful);
            return;
        }
        QSqlQuery& q = statement(insertRow_, sensors, [sensors] {
            QString cols = QStringLiteral("ID, LOGHEADER_ID, Tijd, Cor_Tijd, DatumGewijzigd");
            for (int i = 1; i <= sensors; ++i)
                cols += QStringLiteral(", ") + sensorColumn(i);
            return QStringLiteral("Insert into LOGREGEL (%1) Values (%2)")
                .arg(cols, QStringList(sensors + 5, QStringLiteral("?")).join(QLatin1Char(',')));
        });
        const long long id = nextRowId_;
        q.bindValue(0, id);
        q.bindValue(1, ctx_.import.currentHeaderId);
        q.bindValue(2, time);
        q.bindValue(3, corrected);
        q.bindValue(4, now_);
        for (int i = 1; i <= sensors; ++i)
            q.bindValue(4 + i, counts[std::size_t(i)]);
        if (!exec(q, &fault)) {
            release(careful, "slot", false);
            report(fault, procedure, careful);
            return;
        }
        release(careful, "slot", true);
        ++nextRowId_;
        rowIds_.insert(time, id);
        return;
    }
    // An existing slot is left unchanged unless overwrite is set.
    if (!overwrite)
        return;
    if (!savepoint(careful, "slot")) {
        report(Fault{1, QStringLiteral("savepoint")}, procedure, careful);
        return;
    }
    QSqlQuery& q = statement(updateRow_, sensors, [sensors] {
        QString sets = QStringLiteral("Cor_Tijd = ?, DatumGewijzigd = ?");
        for (int i = 1; i <= sensors; ++i)
            sets += QStringLiteral(", %1 = COALESCE(?, %1)").arg(sensorColumn(i));
        return QStringLiteral("Update LOGREGEL Set %1 Where ID = ?").arg(sets);
    });
    q.bindValue(0, corrected);
    q.bindValue(1, now_);
    const auto& flags = ctx_.import.correctionFlags;
    for (int i = 1; i <= sensors; ++i) {
        // A column corrected by hand keeps its value: COALESCE with null leaves it.
        const bool corrected = i < int(flags.size()) && flags[std::size_t(i)] != 0;
        // Bind order is Cor_Tijd at 0, DatumGewijzigd at 1, counts at 2 to 1 + sensors, and the id
        // last. With 3 sensors, the counts are at 2 to 4 and the id at 5. A null from an empty
        // field also keeps the stored count.
        q.bindValue(1 + i, corrected ? nullInt() : counts[std::size_t(i)]);
    }
    q.bindValue(2 + sensors, *existing);
    if (!exec(q, &fault)) {
        release(careful, "slot", false);
        report(fault, procedure, careful);
        return;
    }
    release(careful, "slot", true);
}

void Importer::flushNewRows()
{
    if (newRows_.empty())
        return;
    // Rows are grouped by their number of sensors; each group goes in as few statements as
    // the engine's limit on bound values allows.
    std::map<int, std::vector<const NewRow*>> groups;
    for (const NewRow& r : newRows_)
        groups[int(r.counts.size()) - 1].push_back(&r);
    const bool guarded = ctx_.dialect()->failedStatementAbortsTransaction();
    for (const auto& [sensors, rows] : groups) {
        const int perRow = sensors + 5;
        // Rows per statement are the bound-value limit divided by values per row, with at least 1.
        // For example, 40 sensors give 45 values per row, and a limit of 1000 gives 22 rows per
        // statement.
        const int chunk = std::max(1, ctx_.dialect()->maxBindValues() / perRow);
        for (std::size_t start = 0; start < rows.size(); start += std::size_t(chunk)) {
            const int n = int(std::min<std::size_t>(std::size_t(chunk), rows.size() - start));
            // One prepared statement per pair of sensor count and row count. For example, 40
            // sensors and 22 rows give key 4000022.
            const long long key = (long long)sensors * 100000 + n;
            // The savepoint comes first: preparing on a missing column already fails.
            QSqlQuery sp(ctx_.db());
            if (guarded)
                sp.exec(QStringLiteral("SAVEPOINT rows"));
            auto it = insertRows_.find(key);
            if (it == insertRows_.end()) {
                QString cols = QStringLiteral("ID, LOGHEADER_ID, Tijd, Cor_Tijd, DatumGewijzigd");
                for (int i = 1; i <= sensors; ++i)
                    cols += QStringLiteral(", ") + sensorColumn(i);
                const QString one = QLatin1Char('(') + QStringList(perRow, QStringLiteral("?")).join(QLatin1Char(',')) + QLatin1Char(')');
                auto q = std::make_unique<QSqlQuery>(ctx_.db());
                q->prepare(QStringLiteral("Insert into LOGREGEL (%1) Values %2").arg(cols, QStringList(n, one).join(QLatin1Char(','))));
                it = insertRows_.emplace(key, std::move(q)).first;
            }
            QSqlQuery& q = *it->second;
            int b = 0;
            for (int r = 0; r < n; ++r) {
                const NewRow& row = *rows[start + std::size_t(r)];
                q.bindValue(b++, row.id);
                q.bindValue(b++, ctx_.import.currentHeaderId);
                q.bindValue(b++, row.time);
                q.bindValue(b++, row.corrected);
                q.bindValue(b++, now_);
                for (int i = 1; i <= sensors; ++i)
                    q.bindValue(b++, row.counts[std::size_t(i)]);
            }
            if (!q.exec()) {
                // Some slot cannot be stored: the file is done again slot by slot, so only that one is lost.
                if (guarded)
                    sp.exec(QStringLiteral("ROLLBACK TO SAVEPOINT rows"));
                // Rows are only buffered in fast mode, so this Abort always leads to a careful
                // retry that inserts slot by slot.
                throw Abort{};
            }
            if (guarded)
                sp.exec(QStringLiteral("RELEASE SAVEPOINT rows"));
        }
    }
    // After the inserts, the buffered ids join rowIds_ like rows inserted one by one.
    for (const NewRow& r : newRows_)
        rowIds_.insert(r.time, r.id);
    newRows_.clear();
    newRowIndex_.clear();
}

void Importer::copyRawRows(long long headerId, bool careful)
{
    const int columns = sensorColumns();
    // With an unknown column count, no raw copy is made.
    if (columns < 0)
        return;
    QString cols = QStringLiteral("ID, LOGHEADER_ID, Tijd, Cor_Tijd, DatumGewijzigd");
    for (int i = 1; i <= columns; ++i)
        cols += QStringLiteral(", ") + sensorColumn(i);
    // Each slot is kept as it was first imported: rows already copied are left alone.
    const QString text = QStringLiteral("Insert into LOGREGELRUW (%1) Select %1 from LOGREGEL Where LOGHEADER_ID = ? "
                                        "and ID not in (Select ID from LOGREGELRUW Where LOGHEADER_ID = ?)")
                             .arg(cols);
    const bool guarded = ctx_.dialect()->failedStatementAbortsTransaction();
    QSqlQuery sp(ctx_.db());
    if (guarded)
        sp.exec(QStringLiteral("SAVEPOINT raw"));
    QSqlQuery q(ctx_.db());
    const bool ok = Sql(ctx_).exec(q, text, {headerId, headerId});
    if (guarded)
        sp.exec(ok ? QStringLiteral("RELEASE SAVEPOINT raw") : QStringLiteral("ROLLBACK TO SAVEPOINT raw"));
    Q_UNUSED(careful)
}

bool Importer::dayTotals(long long headerId, int last, bool careful)
{
    Q_UNUSED(careful)
    const bool guarded = ctx_.dialect()->failedStatementAbortsTransaction();
    QSqlQuery sp(ctx_.db());
    if (guarded)
        sp.exec(QStringLiteral("SAVEPOINT totals"));
    QString failure;
    // The day totals use the field count of the last record line.
    const bool ok = writeDayTotal(ctx_, headerId, last, &failure);
    if (guarded)
        sp.exec(ok ? QStringLiteral("RELEASE SAVEPOINT totals") : QStringLiteral("ROLLBACK TO SAVEPOINT totals"));
    // Logged only after the savepoint is undone, or the log row would go with it.
    if (!ok)
        ctx_.errors.LogMessage(QStringLiteral("MainLogger.WriteDayTotal  ") + failure);
    return ok;
}

void Importer::SetTotalcolumns(int last)
{
    const int c = sensorColumns();
    // Nothing is added when the count is unknown or the tables already have at least last columns.
    if (c < 0 || c >= last)
        return;
    if (callbacks.memo)
        callbacks.memo(QStringLiteral("Adding new columns"));
    const bool guarded = ctx_.dialect()->failedStatementAbortsTransaction();
    for (int k = c + 1; k <= last; ++k) {
        // Column numbers are padded to two digits, so 7 becomes "07".
        const QString kk = QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0'));
        for (const QString& s : ctx_.dialect()->addSensorColumn(kk)) {
            QSqlQuery sp(ctx_.db());
            if (guarded)
                sp.exec(QStringLiteral("SAVEPOINT addcol"));
            QSqlQuery q(ctx_.db());
            const bool ok = q.exec(s);
            // A failed statement is undone to its own savepoint and otherwise ignored. The column
            // count read afterwards shows what was really added.
            if (guarded)
                sp.exec(ok ? QStringLiteral("RELEASE SAVEPOINT addcol") : QStringLiteral("ROLLBACK TO SAVEPOINT addcol"));
        }
    }
    // The statements prepared for the old column set are dropped and the count read again.
    insertRow_.clear();
    updateRow_.clear();
    insertRows_.clear();
    columns_ = -1;
    sensorColumns();
    if (callbacks.memo)
        callbacks.memo(QString());
}

} // namespace zod
