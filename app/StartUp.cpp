/*
 * Runs program start-up: shows the splash, reads the configuration and keeps trying to connect
 * until it works or the user gives up. It then reads the command line and the language tables. An
 * interactive run ends there. An unattended run also loads the settings, applies the upgrade and
 * may hand over to the automatic import screen. The exit code in StartResult tells the caller how
 * the run ended.
 */
#include "app/StartUp.h"
#include "app/AppContext.h"
#include "app/ConfigFile.h"
#include "app/DatabaseConnection.h"
#include "app/Settings.h"
#include "app/SystemSettings.h"
#include "app/Upgrade.h"
#include <cstdio>
#include <exception>

namespace zod {

namespace {

const QString kModule = QStringLiteral("Module Maintotal");

// Writes one line to standard error and flushes it, so the line appears even if the process ends
// soon after.
void note(const QString& line)
{
    std::fprintf(stderr, "ZODerira: %s\n", line.toLocal8Bit().constData());
    std::fflush(stderr);
}

// Steps before the command line is read; a fault here ends start-up.
bool connectLoop(AppContext& ctx, StartUpScreens& screens, StartResult* result)
{
    // Each failed attempt shows the database type's not-found box when it has one, then lets the
    // user pick another database.
    while (!ConnectDatabase(ctx)) {
        const QString text = notFoundText(ctx.config);
        if (!text.isEmpty())
            ctx.ui.message(text, UiService::Icon::Error);
        ctx.ui.setBusy(false);
        ctx.ui.processEvents();
        // With no way to ask, retrying would loop without end, so start-up ends with
        // ExitNoDatabase.
        if (!ctx.ui.canAsk()) {
            note(QStringLiteral("no database connection and no display to choose another database; ending."));
            result->exitCode = ExitNoDatabase;
            return false;
        }
        switch (screens.runDatabaseDialog(ctx)) {
        case StartUpScreens::DialogOutcome::Stopped:
            result->exitCode = ExitStopped;
            return false;
        case StartUpScreens::DialogOutcome::Saved:
            // The dialog saved the new settings; the user starts the program again.
            result->exitCode = ExitDone;
            return false;
        // Closed sets busy again and goes round the loop for another connection attempt.
        case StartUpScreens::DialogOutcome::Closed:
            ctx.ui.setBusy(true);
            break;
        }
    }
    return true;
}

void loadLanguage(AppContext& ctx)
{
    // A language file that cannot be read only produces a message; start-up goes on with whatever
    // texts were read.
    if (!GetMSGtable(ctx))
        ctx.ui.message(QStringLiteral(" No msgtable found for language ") + ctx.languageCode);
    if (!GetFieldTable(ctx))
        ctx.ui.message(QStringLiteral(" No Fieldtable found for language ") + ctx.languageCode);
}

} // namespace

StartResult Main(AppContext& ctx, const QString& commandLine, StartUpScreens& screens)
{
    StartResult result;
    // Run mode and profile are reset first, so start-up begins with every switch off and profile
    // "0" until the command line is parsed.
    ctx.runMode = RunMode{};
    ctx.CurrentProfile = QStringLiteral("0");
    qint64 commandLineRead = 0;
    // Only this phase catches std::exception, and it ends with ExitFault.
    try {
        ctx.ui.setBusy(true);
        screens.showSplash(ctx);
        ctx.ui.processEvents();

        ReadConfigFile(ctx);
        // However the loop ended, the splash and the busy indicator are undone before its exit
        // code is returned.
        if (!connectLoop(ctx, screens, &result)) {
            screens.hideSplash();
            ctx.ui.setBusy(false);
            return result;
        }
        ctx.DatabaseDisplayName = databaseDisplayName(ctx.config);
    } catch (const std::exception& e) {
        const QString text = QString::fromLocal8Bit(e.what());
        ctx.errors.fault(1, text, kModule, QStringLiteral("Main"));
        screens.hideSplash();
        ctx.ui.setBusy(false);
        result.exitCode = ExitFault;
        return result;
    }

    ctx.runMode = parseCommandLine(commandLine);
    commandLineRead = ctx.clock.monotonicMs();

    // The splash stays up two seconds after the command line; measured, so midnight is harmless.
    const qint64 waited = ctx.clock.monotonicMs() - commandLineRead;
    if (waited < 2000)
        ctx.clock.sleepMs(2000 - waited);
    screens.hideSplash();

    loadLanguage(ctx);
    ctx.ui.setBusy(false);

    // An interactive run returns with road Ended and exit code 0.
    if (ctx.interactive()) {
        const bool autoLogon = Getsysteemgegevens(ctx, QStringLiteral("AUTOLOGON")) == QLatin1String("1");
        Q_UNUSED(autoLogon)
        note(QStringLiteral("connected to %1; start-up stops where the login would begin.")
                 .arg(ctx.DatabaseDisplayName));
        return result;
    }
    // Unattended: the settings first, then the upgrade, whose result is not tested.
    Init_Instellingen(ctx);
    SetUpgrade(ctx);
    if (ctx.runMode.AutoCall)
        note(QStringLiteral("automatic calling of the loggers is not part of this version; no logger was called."));
    // Only an automatic import replaces the exit code; AutoCall alone ends with 0.
    if (ctx.runMode.AutoImport)
        result.exitCode = screens.runAutomaticImport(ctx);
    return result;
}

} // namespace zod
