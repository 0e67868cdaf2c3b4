/*
 * Prepares the Qt environment for machines with or without a display, picks a console or widget
 * user interface, then either creates the database from the command line or passes the joined
 * arguments to Main and, when it asks for the main window, runs the Qt event loop.
 */
#include "app/AppContext.h"
#include "app/CreateDatabase.h"
#include "app/StartUp.h"
#include "main/MainScreens.h"
#include "app/screens/WidgetUiService.h"
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>
#include <cstdio>
#include <memory>
#include <termios.h>
#include <unistd.h>

namespace {

// Kept so that every message not filtered out still reaches the handler installed before.
QtMessageHandler previousHandler = nullptr;

// The offscreen platform warns about window hints it cannot honour; nobody can act on that.
void quietOffscreen(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Only messages containing propagateSizeHints are dropped.
    if (message.contains(QLatin1String("propagateSizeHints")))
        return;
    if (previousHandler)
        previousHandler(type, context, message);
}

// Scheduled runs happen on machines without a display; nobody could answer a window there.
bool noDisplay()
{
    // Headless only when all three are unset, so a QT_QPA_PLATFORM set by the user is kept.
    return qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
           qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

QString firstLine(QIODevice& in)
{
    QString line = QString::fromUtf8(in.readLine());
    // Line endings are stripped, for example "abc\r\n" becomes "abc".
    while (line.endsWith(QLatin1Char('\n')) || line.endsWith(QLatin1Char('\r')))
        line.chop(1);
    return line;
}

QString askPassword()
{
    QFile in;
    if (!in.open(stdin, QIODevice::ReadOnly))
        return QString();
    // The prompt and echo switching only happen on a terminal; piped input is read as it comes.
    const bool tty = isatty(STDIN_FILENO);
    termios old{};
    if (tty) {
        std::fprintf(stderr, "Password for the management user BEHEER: ");
        std::fflush(stderr);
        tcgetattr(STDIN_FILENO, &old);
        termios quiet = old;
        quiet.c_lflag &= ~tcflag_t(ECHO);
        tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
    }
    const QString pw = firstLine(in);
    if (tty) {
        // Echo is restored before returning, and a newline is printed because the typed Enter was
        // not echoed.
        tcsetattr(STDIN_FILENO, TCSANOW, &old);
        std::fprintf(stderr, "\n");
    }
    return pw;
}

int createDatabase(zod::AppContext& ctx, const QStringList& args)
{
    QString password;
    // The file name is the argument after the flag; if the flag comes last, value gives an empty
    // name, open fails and the exit code is 2.
    const qsizetype i = args.indexOf(QStringLiteral("--admin-password-file"));
    if (i >= 0) {
        QFile f(args.value(i + 1));
        if (!f.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "ZODerira: cannot read the password file %s\n", qPrintable(f.fileName()));
            return 2;
        }
        password = firstLine(f);
    } else {
        password = askPassword();
    }
    QString message;
    const int rc = zod::createDatabaseCommand(ctx, password, &message);
    // The message goes to stdout on success and to stderr otherwise; rc becomes the process exit
    // code.
    std::fprintf(rc == 0 ? stdout : stderr, "ZODerira: %s\n", message.toLocal8Bit().constData());
    return rc;
}

// Qt wants a private runtime folder; scheduled runs often have none.
void ensureRuntimeDir()
{
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return;
    // For example /tmp/runtime-1000 for user id 1000, created with owner-only permissions.
    const QByteArray dir = QDir::tempPath().toLocal8Bit() + "/runtime-" + QByteArray::number(getuid());
    QDir().mkpath(QString::fromLocal8Bit(dir));
    QFile::setPermissions(QString::fromLocal8Bit(dir), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", dir);
}

} // namespace

int main(int argc, char* argv[])
{
    // Runs before QApplication is built, because it reads the runtime folder and platform
    // variables when it starts.
    ensureRuntimeDir();
    const bool headless = noDisplay();
    if (headless) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        previousHandler = qInstallMessageHandler(quietOffscreen);
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ZODerira"));
    QStringList args = QApplication::arguments();
    args.removeFirst();
    const bool creating = args.contains(QStringLiteral("--create-database"));

    std::unique_ptr<zod::UiService> ui;
    // The console service is used for database creation, for headless runs, and when the offscreen
    // platform was chosen some other way.
    if (creating || headless || QApplication::platformName() == QLatin1String("offscreen"))
        ui = std::make_unique<zod::ConsoleUiService>();
    else
        ui = std::make_unique<zod::WidgetUiService>();
    zod::SystemClock clock;
    zod::AppContext ctx(zod::defaultProgramFolder(), *ui, clock);
    // Database creation ends the program before Main runs.
    if (creating)
        return createDatabase(ctx, args);

    zod::MainScreens screens;
    const zod::StartResult result = zod::Main(ctx, args.join(QLatin1Char(' ')), screens);
    // Only the main window road enters the event loop; every other road ends with Main's exit
    // code.
    if (result.road == zod::StartResult::Road::MainWindow)
        return QApplication::exec();
    return result.exitCode;
}
