// Draws numbers from one counter of the database named by a program folder and prints them.
#include "app/AppContext.h"
#include "app/ConfigFile.h"
#include "app/DatabaseConnection.h"
#include "store/Counters.h"
#include <QCoreApplication>
#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    // The arguments are the program folder, how many numbers to draw and the counter name. Too few
    // arguments ends with 2, a failed configuration or connection with 3, and a failed draw with
    // 4.
    if (argc < 4)
        return 2;
    zod::RecordingUiService ui;
    ui.askable = false;
    zod::SystemClock clock;
    zod::AppContext ctx(QString::fromLocal8Bit(argv[1]), ui, clock);
    ctx.runMode.AutoImport = true;
    if (!zod::ReadConfigFile(ctx) || !zod::ConnectDatabase(ctx, false))
        return 3;
    const int n = QString::fromLocal8Bit(argv[2]).toInt();
    const QString name = QString::fromLocal8Bit(argv[3]);
    for (int i = 0; i < n; ++i) {
        QString why;
        const QString v = zod::drawNumber(ctx, name, &why);
        if (v.isEmpty()) {
            std::fprintf(stderr, "%s\n", why.toLocal8Bit().constData());
            return 4;
        }
        // Each number goes on its own line, which is how the counter test splits the output back
        // into values.
        std::printf("%s\n", v.toLatin1().constData());
    }
    return 0;
}
