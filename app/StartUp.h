#pragma once
#include <QString>

namespace zod {

class AppContext;

// What start-up needs from the screens; the widget build shows real windows,
// tests drive them.
class StartUpScreens {
public:
    enum class DialogOutcome { Stopped, Saved, Closed };
    virtual ~StartUpScreens() = default;
    virtual void showSplash(AppContext& ctx) = 0;
    virtual void hideSplash() = 0;
    virtual DialogOutcome runDatabaseDialog(AppContext& ctx) = 0;
    // The import screen in its unattended mode; returns the run's exit code.
    virtual int runAutomaticImport(AppContext& ctx) = 0;
};

struct StartResult {
    enum class Road { Ended, MainWindow };
    Road road = Road::Ended;
    int exitCode = 0;
};

// Exit codes of a run that ended during start-up.
enum ExitCode {
    ExitDone = 0,
    ExitStopped = 1,    // "Terug" in the database dialog
    ExitNoDatabase = 2, // no connection and nobody to ask for another database
    ExitFault = 3,      // an unexpected fault before the command line was read
    ExitNoImportFolder = 4,
    ExitImportFailed = 6,
};

// The program's single entry point after the toolkit is up.
StartResult Main(AppContext& ctx, const QString& commandLine, StartUpScreens& screens);

} // namespace zod
