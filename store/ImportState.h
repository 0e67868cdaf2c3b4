#pragma once
#include <QString>
#include <array>
#include <vector>

namespace zod {

// One answer of the import's location lookup.
struct LocationCacheEntry {
    QString code;
    long long locationId = 0;
    QString nameInFile;
    int sensorSets = 0;
    int minCounts = 0;
    QString subPath;
    QString backupFolder;
};

// What the lookup found for the file being imported.
struct CurrentLocation {
    long long id = -1;
    int sensorSets = 0;
    int minCounts = 0;
    QString subPath;
};

// Shared by the steps of one import and read by the import screen afterwards.
struct ImportState {
    static constexpr int kCacheSize = 513;

    QString currentCode;
    CurrentLocation location;
    long long currentHeaderId = -1;
    std::vector<LocationCacheEntry> cache; // at most kCacheSize entries
    std::array<int, 513> correctionFlags{};

    void clearCache() { cache.clear(); }
};

} // namespace zod
