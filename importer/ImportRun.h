#pragma once
#include "comm/SessionLog.h"
#include "importer/Importer.h"
#include <QString>
#include <QStringList>
#include <functional>

namespace zod {

class AppContext;
class LocationChooser;

struct ImportRunOptions {
    bool deleteFiles = false; // "Bestanden verwijderen"
    bool overwrite = false;   // "Altijd overschrijven"
    bool analyse = false;     // "Bestanden Analiseren"
};

// The check of a day file into the session log; given by the caller so the import does not
// depend on the analysis.
using AnalyseFunction = std::function<void(AppContext&, SessionLog&, const QString& folder, const QString& fileName,
                                           int sensorSets, int minimumCounts, int locationRow)>;

// One run of the import screen: every selected file imported, checked, listed and filed away.
class ImportRun {
public:
    enum class Outcome { Completed, NothingSelected, Failed };

    ImportRun(AppContext& ctx, LocationChooser* chooser, AnalyseFunction analyse);

    Outcome run(const QString& folder, const QStringList& fileNames, const ImportRunOptions& options);

    // Events for the screen: files done of total, a result line, time to repaint.
    std::function<void(int done, int total)> filesProgress;
    std::function<void(const QString& line)> resultLine;
    std::function<void()> yield;
    ImportCallbacks& importCallbacks() { return importer_.callbacks; }

    QStringList results;
    SessionLog sessionLog;
    int imported = 0; // files that gave a new or a rewritten day
    QSet<long long> locations;
    QSet<QString> days;

private:
    void fileAway(const QString& folder, const QString& fileName, int result, const ImportRunOptions& options);
    void deleteFiledFiles();
    QStringList toDelete_;

    AppContext& ctx_;
    Importer importer_;
    AnalyseFunction analyse_;
};

// Copies a file into a folder under its own name, replacing an older copy; the copy is written
// beside the target and renamed, so no half file is left behind. False with *error on failure.
bool copyInto(const QString& source, const QString& folder, QString* error);

} // namespace zod
