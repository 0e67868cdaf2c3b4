#pragma once
#include <QString>
#include <vector>

namespace zod {

class AppContext;

// A row of the location chooser's list.
struct ChooserRow {
    QString code;
    QString lokatie;
    QString naam;
    QString files = QStringLiteral("1");
    long long id = 0;
    QString minGrens;
    QString asens;
    QString subPath;
};

struct ChooserRequest {
    QString code;
    QString nameInFile;  // header field 6
    QString placeInFile; // header field 7
    std::vector<ChooserRow> rows;
};

// Lets a person pick (or create) the location of a file; only interactive runs have one.
class LocationChooser {
public:
    virtual ~LocationChooser() = default;
    // The chosen location ID, or -1. May set ctx.import.location's sets, minimum and sub path.
    virtual long long choose(AppContext& ctx, const ChooserRequest& request) = 0;
};

// Cache lookup by code and header field 6; sets the current location on a hit.
bool lookupLocationCache(AppContext& ctx, const QString& code, const QString& nameInFile);
// Resolves the current file's location; -1 when nothing matched (or nobody could choose).
long long SetLokatie(AppContext& ctx, const QString& nameInFile, const QString& placeInFile, LocationChooser* chooser);
void SetAltCode(AppContext& ctx, const QString& code, long long id, int sensorSets, int minCounts,
                const QString& nameInFile, const QString& subPath, const QString& backupFolder);

// "Selecteer" in the chooser: remembers the file's names on the chosen location.
bool selectChooserRow(AppContext& ctx, const ChooserRow& row, const QString& nameBox, const QString& placeBox);

} // namespace zod
