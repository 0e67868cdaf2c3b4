// Imports day files into the database of a program folder, again and again, as a second
// workstation or a process that gets killed would.
//   import_worker FOLDER OVERWRITE(0|1) ROUNDS FILE...
#include "app/AppContext.h"
#include "app/ConfigFile.h"
#include "app/DatabaseConnection.h"
#include "app/Settings.h"
#include "importer/Importer.h"
#include <QCoreApplication>
#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 5)
        return 2;
    zod::RecordingUiService ui;
    ui.askable = false;
    zod::SystemClock clock;
    zod::AppContext ctx(QString::fromLocal8Bit(argv[1]), ui, clock);
    ctx.runMode.AutoImport = true;
    if (!zod::ReadConfigFile(ctx) || !zod::ConnectDatabase(ctx) || !zod::Init_Instellingen(ctx))
        return 3;
    const bool overwrite = QByteArray(argv[2]) == "1";
    const int rounds = QByteArray(argv[3]).toInt();
    zod::Importer importer(ctx);
    for (int r = 0; r < rounds; ++r) {
        for (int i = 4; i < argc; ++i) {
            const int result = importer.ImportFile(QString::fromLocal8Bit(argv[i]), false, overwrite);
            std::printf("%d\n", result);
            std::fflush(stdout);
        }
    }
    return 0;
}
