/*
 * Runs the import screen in its unattended mode and returns its exit code.
 */
#include "main/MainScreens.h"
#include "importer/screens/FrmImport.h"

namespace zod {

int MainScreens::runAutomaticImport(AppContext& ctx)
{
    FrmImport screen(ctx, true);
    screen.exec();
    return screen.exitCode();
}

} // namespace zod
