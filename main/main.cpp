#include "app/AppContext.h"
#include "app/StartUp.h"
#include "app/screens/WidgetStartUpScreens.h"
#include "app/screens/WidgetUiService.h"
#include <QApplication>
#include <memory>

namespace {

// Scheduled runs happen on machines without a display; nobody could answer a window there.
bool noDisplay()
{
    return qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
           qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

} // namespace

int main(int argc, char* argv[])
{
    const bool headless = noDisplay();
    if (headless)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ZODerira"));

    std::unique_ptr<zod::UiService> ui;
    if (headless || QApplication::platformName() == QLatin1String("offscreen"))
        ui = std::make_unique<zod::ConsoleUiService>();
    else
        ui = std::make_unique<zod::WidgetUiService>();
    zod::SystemClock clock;
    zod::AppContext ctx(zod::defaultProgramFolder(), *ui, clock);

    QStringList args = QApplication::arguments();
    args.removeFirst();
    zod::WidgetStartUpScreens screens;
    const zod::StartResult result = zod::Main(ctx, args.join(QLatin1Char(' ')), screens);
    if (result.road == zod::StartResult::Road::MainWindow)
        return QApplication::exec();
    return result.exitCode;
}
