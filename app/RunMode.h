#pragma once
#include <QString>
#include <QStringList>

namespace zod {

struct RunMode {
    bool AutoCall = false;
    bool AutoImport = false;
    bool ServiceMode = false;
    bool OpenViewsAtStart = false;
    bool OverwriteImport = false;
    QString RemoteFileMask;

    bool interactive() const { return !AutoCall && !AutoImport; }
};

// The whole command line as one text, switches chosen by their second character.
RunMode parseCommandLine(const QString& commandLine);
// argv as the process got it: joined with single blanks into the one text.
RunMode parseCommandLine(const QStringList& arguments);

} // namespace zod
