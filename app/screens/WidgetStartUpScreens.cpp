/*
 * Widget-based start-up screens. One is the splash frame, shown with the executable's base name,
 * the program version, the logger link's version and Logo.png from the program folder. The other
 * is the modal database dialog, whose outcome is turned into Stopped, Saved or Closed.
 */
#include "app/screens/WidgetStartUpScreens.h"
#include "Version.h"
#include "app/AppContext.h"
#include "app/screens/FrmDatabase.h"
#include "app/screens/FrmSplash.h"
#include "comm/LoggerLink.h"
#include <QCoreApplication>
#include <QFileInfo>

namespace zod {

WidgetStartUpScreens::~WidgetStartUpScreens()
{
    // Any splash still showing is removed along with this object.
    hideSplash();
}

void WidgetStartUpScreens::showSplash(AppContext& ctx)
{
    // Any earlier splash is removed first, so at most one exists.
    hideSplash();
    const QString exe = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    splash_ = new FrmSplash(exe, QStringLiteral(ZOD_VERSION_TEXT), LoggerLink::GetVersion(),
                            ctx.filePath(QStringLiteral("Logo.png")));
    splash_->show();
}

void WidgetStartUpScreens::hideSplash()
{
    if (splash_) {
        splash_->close();
        // QPointer resets itself to null when the frame is deleted, so a second call finds nothing
        // to delete.
        delete splash_;
    }
}

StartUpScreens::DialogOutcome WidgetStartUpScreens::runDatabaseDialog(AppContext& ctx)
{
    FrmDatabase dialog(ctx);
    dialog.exec();
    // Closing the window without OK or Terug leaves both flags false, which gives Closed.
    if (dialog.Stoppen)
        return DialogOutcome::Stopped;
    if (dialog.saved())
        return DialogOutcome::Saved;
    return DialogOutcome::Closed;
}

} // namespace zod
