#pragma once
#include "store/Dialect.h"
#include <QString>
#include <QStringList>

namespace zod {

// The statements of the schema upgrade on one engine; an empty text means the engine
// has nothing to run for that step.
struct UpgradeTexts {
    QString addComport;
    QString addProfiel;
    QString indexProfiel;
    QStringList createErrorLog; // SQL Server only
    QStringList widenLocation;
    QString addTimeOffset;
    QString addLogo;
    QString addBackupFolder;
    QString addMinGrens;
};

UpgradeTexts upgradeTexts(Engine engine);

} // namespace zod
