/*
 * Runs one import of selected day files by handing each file to the Importer, listing its outcome
 * and, when its location is known, copying the file into the location's data folder, its backup
 * folder and the temp folder. copyInto makes each copy by writing a .part file and renaming it
 * over the target. Originals that may go are queued in toDelete_. They are removed after a single
 * sync at the end of a run, after a copy fault, or once 256 are queued. A failed copy throws
 * RunFault out of fileAway, and run ends as Failed.
 */
#include "importer/ImportRun.h"
#include "app/AppContext.h"
#include "app/LanguageTables.h"
#include "store/LocationTable.h"
#include "store/Lookups.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>
#include <cstdio>
#include <unistd.h>

namespace zod {

namespace {

// Carries a copy error from fileAway up to the catch in run, so no further file is imported after
// the first failed copy.
struct RunFault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

bool samePath(const QString& a, const QString& b)
{
    // Both paths are cleaned before a case-insensitive compare, so "d/./X.df" and "d/x.df" count
    // as the same file.
    return QDir::cleanPath(a).compare(QDir::cleanPath(b), Qt::CaseInsensitive) == 0;
}

} // namespace

bool copyInto(const QString& source, const QString& folder, QString* error)
{
    const QString target = QDir(folder).filePath(QFileInfo(source).fileName());
    // A source that already lies in the target folder needs no copy and counts as filed, so the
    // copy count in fileAway still rises.
    if (samePath(source, target))
        return true;
    const QString part = target + QStringLiteral(".part");
    QFile in(source);
    QFile out(part);
    // No flush to disk per copy: the run syncs once before it deletes any original.
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        *error = QStringLiteral("%1 -> %2: %3").arg(source, folder, in.isOpen() ? out.errorString() : in.errorString());
        return false;
    }
    // The whole file is read into memory and written in one call.
    const QByteArray bytes = in.readAll();
    // A short write or a failed flush removes the .part file, so only whole copies are ever
    // renamed into place.
    if (out.write(bytes) != bytes.size() || !out.flush()) {
        *error = QStringLiteral("%1 -> %2: %3").arg(source, folder, out.errorString());
        out.close();
        QFile::remove(part);
        return false;
    }
    out.close();
    // rename() replaces an older copy in one step; QFile::rename refuses an existing target.
    if (::rename(QFile::encodeName(part).constData(), QFile::encodeName(target).constData()) != 0) {
        QFile::remove(part);
        *error = QStringLiteral("%1 cannot be written").arg(target);
        return false;
    }
    return true;
}

ImportRun::ImportRun(AppContext& ctx, LocationChooser* chooser, AnalyseFunction analyse)
    : sessionLog(ctx)
    , ctx_(ctx)
    , importer_(ctx, chooser)
    , analyse_(std::move(analyse))
{
    // Lines the Importer writes, such as a location missing from the database, end up in this
    // run's session log.
    importer_.callbacks.sessionLog = [this](const QString& line) { sessionLog.SetSessionLog(line, SessionLog::Line); };
}

ImportRun::Outcome ImportRun::run(const QString& folder, const QStringList& fileNames, const ImportRunOptions& options)
{
    // The cache is emptied at the start of each run, before anything from an earlier run can be
    // used.
    ctx_.import.clearCache();
    results.clear();
    if (fileNames.isEmpty())
        return Outcome::NothingSelected;
    Settings& s = ctx_.settings;
    // Ends DATAPATH with a separator so fileAway can append a location's subPath directly.
    s.DATAPATH = withTrailingSeparator(s.DATAPATH);
    const bool dutch = ctx_.languageCode == QLatin1String("NL");
    ctx_.ui.setBusy(true);
    if (options.analyse) {
        sessionLog.SetSessionLog(QString(), SessionLog::Clear);
        sessionLog.SetSessionLog(QStringLiteral("0  Start with analyse import DF files"), SessionLog::Line);
        sessionLog.SetSessionLog(QStringLiteral("0   "), SessionLog::Line);
    }
    const int total = int(fileNames.size());
    if (filesProgress)
        filesProgress(0, total);
    try {
        for (int i = 0; i < total; ++i) {
            const QString& name = fileNames.at(i);
            const QString path = QDir(folder).filePath(name);
            auto list = [&](const QString& line) {
                results << line;
                if (resultLine)
                    resultLine(line);
            };
            if (isEmptyLoggerDay(path) || !QFileInfo::exists(path)) {
                // The day of an empty logger, or a file someone took away meanwhile: not imported,
                // nothing to file away.
                list(name + QStringLiteral("   ") + MsgText(ctx_, 55));
            } else {
                // Result 1 means a new day was stored and 2 means the day was already there. Any
                // other value means nothing was stored.
                const int result = importer_.ImportFile(path, true, options.overwrite);
                if (ctx_.import.location.id == -1) {
                    list(name + (dutch ? QStringLiteral("   Lokatie niet aanwezig!") : QStringLiteral("   Location not found!")));
                } else {
                    if (options.analyse) {
                        // Without overwrite, a day that was already present is only noted in the
                        // log and not analysed again.
                        if (options.overwrite || result == 1 || result == 2)
                            analyse_(ctx_, sessionLog, withTrailingSeparator(folder), name,
                                     ctx_.import.location.sensorSets, ctx_.import.location.minCounts,
                                     GetrowByID(ctx_, ctx_.import.location.id));
                        else
                            sessionLog.SetSessionLog(QStringLiteral("0  ") + name + QStringLiteral(" already found."),
                                                     SessionLog::Line);
                    }
                    // For example, result 2 with overwrite gives message 58 and without it 57,
                    // result 1 gives 56, and anything else gives 55.
                    const int message = result == 1 ? 56 : result == 2 ? (options.overwrite ? 58 : 57) : 55;
                    list(name + QStringLiteral("   ") + MsgText(ctx_, message));
                    if (result == 1 || result == 2) {
                        ++imported;
                        locations.insert(ctx_.import.location.id);
                        // The key joins the location id and the file name, for example
                        // "12/DF0001.txt", so the same file name at two locations counts twice.
                        days.insert(QString::number(ctx_.import.location.id) + QLatin1Char('/') + name);
                    }
                    // A file is filed away even when its import failed, but fileAway only queues
                    // it for deletion when the result is 1 or 2.
                    fileAway(folder, name, result, options);
                }
            }
            if (filesProgress)
                filesProgress(i + 1, total);
            if (yield)
                yield();
        }
    } catch (const RunFault& f) {
        deleteFiledFiles(); // the files before the fault were filed away completely
        ctx_.ui.setBusy(false);
        ctx_.errors.fault(75, QString::fromLocal8Bit(f.what()), QStringLiteral("FrmImport"), QStringLiteral("CmdStart_Click"));
        if (filesProgress)
            filesProgress(0, total);
        return Outcome::Failed;
    }
    // On a normal end, every file still queued is deleted.
    deleteFiledFiles();
    if (options.analyse) {
        sessionLog.SetSessionLog(QStringLiteral("0  Import analyse ready"), SessionLog::Line);
        sessionLog.SetSessionLog(QString(), SessionLog::File);
    }
    ctx_.ui.setBusy(false);
    if (filesProgress)
        filesProgress(0, total);
    return Outcome::Completed;
}

void ImportRun::fileAway(const QString& folder, const QString& name, int result, const ImportRunOptions& options)
{
    const Settings& s = ctx_.settings;
    const QString path = QDir(folder).filePath(name);
    QString error;
    int copies = 0;
    QString dataFolder;
    const QString subPath = ctx_.import.location.subPath;
    // Without a subPath there is no data folder copy, and the backup copy below is skipped too.
    if (!subPath.isEmpty()) {
        dataFolder = withTrailingSeparator(s.DATAPATH + subPath);
        if (CheckFolder(dataFolder) == 0) {
            if (!copyInto(path, dataFolder, &error))
                throw RunFault(error.toStdString());
            ++copies;
        } else {
            // A data folder that CheckFolder does not accept is cleared, which also skips the
            // backup copy.
            dataFolder.clear();
        }
    }
    const int row = GetrowByID(ctx_, ctx_.import.location.id);
    // A location row with an empty BackupFolder falls back to the general BACKUPDATAPATH.
    QString backup = row > 0 ? ctx_.locations.row(row).BackupFolder : QString();
    if (backup.trimmed().isEmpty())
        backup = s.BACKUPDATAPATH;
    backup = withTrailingSeparator(backup);
    // A day that already existed is only backed up again when overwrite rewrote it.
    if ((result == 1 || (result == 2 && options.overwrite)) && !dataFolder.isEmpty()) {
        if (CheckFolder(backup) != 0 || !copyInto(path, backup, &error))
            throw RunFault((error.isEmpty() ? backup + QStringLiteral(" not found!") : error).toStdString());
        ++copies;
    }
    if (!s.DATATEMPMAP.isEmpty()) {
        if (CheckFolder(s.DATATEMPMAP) != 0 || !copyInto(path, s.DATATEMPMAP, &error))
            throw RunFault((error.isEmpty() ? s.DATATEMPMAP + QStringLiteral(" not found!") : error).toStdString());
        ++copies;
    }
    // Only a file whose counts are in the database and that exists somewhere else goes, and only
    // once its copies are on disk.
    if (options.deleteFiles && !samePath(path, backup + name) && (result == 1 || result == 2) && copies > 0)
        toDelete_ << path;
    // Deleting in batches of 256 keeps the queue short on long runs while still paying for one
    // sync per batch.
    if (toDelete_.size() >= 256)
        deleteFiledFiles();
}

// Calls sync once before any remove, so every copy made in fileAway is on disk before its original
// goes.
void ImportRun::deleteFiledFiles()
{
    if (toDelete_.isEmpty())
        return;
    ::sync();
    for (const QString& path : std::as_const(toDelete_))
        QFile::remove(path);
    toDelete_.clear();
}

} // namespace zod
