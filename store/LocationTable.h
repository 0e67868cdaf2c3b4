#pragma once
#include <QString>
#include <vector>

namespace zod {

class AppContext;

// One unblocked location as the rest of the program reads it; fields named after
// the LOKATIE columns they come from.
struct LocationRecord {
    QString displayName;
    QString Code;
    QString Telefoonnummerlogger;
    QString Tijdsturen;
    QString WW; // plain, as handed to the logger
    QString RemoteDelete;
    QString AutoStart;
    QString Verbinding;
    QString SubPath;
    QString File_Ext;
    QString Selecteren;
    QString AantalSensorSets;
    QString MinGrens;
    QString IPnumber;
    QString Portnumber;
    QString Email1;
    QString Email2;
    QString EmailState1 = QStringLiteral("0");
    QString EmailState2 = QStringLiteral("0");
    QString AnalyseSensors;
    long long ID = 0;
    int Comport = 1;
    QString BackupFolder;
};

// 512 slots (slot 0 unused) and the count of loaded rows.
class LocationTable {
public:
    static constexpr int kSlots = 512;
    LocationTable() : rows(kSlots + 1) {}
    std::vector<LocationRecord> rows;
    int count = 0;

    LocationRecord& row(int i) { return rows[std::size_t(i)]; }
    const LocationRecord& row(int i) const { return rows[std::size_t(i)]; }
};

// Reloads the table from every LOKATIE row whose Geblokkeerd is '0'.
void GetLokatie(AppContext& ctx);
void GetTotalInit(AppContext& ctx);

// 0 when the folder exists at the end (missing levels are made), -1 otherwise.
int CheckFolder(const QString& folder);
// The folder with a trailing separator, or "-1" (and a line in the error log).
QString CheckDataPath(AppContext& ctx, const QString& folder);

QString withTrailingSeparator(const QString& folder);

} // namespace zod
