/*
 * Turns a command line into RunMode flags. Each switch is chosen by its second character after
 * upper-casing, so "/a" and "/A" both set AutoCall.
 */
#include "app/RunMode.h"

namespace zod {

RunMode parseCommandLine(const QString& commandLine)
{
    RunMode mode;
    // The "X " placeholder takes element 0, so only elements 1 to 6 are looked at. An empty
    // command line leaves only the placeholder, and all flags stay false.
    const QString whole = (QStringLiteral("X ") + commandLine).trimmed();
    // Splitting on single blanks keeps empty parts, so two blanks in a row use up one of the six
    // places.
    const QStringList elements = whole.split(QLatin1Char(' '), Qt::KeepEmptyParts);
    for (int i = 1; i <= 6 && i < elements.size(); ++i) {
        const QString element = elements.at(i).toUpper();
        if (element.size() < 2)
            continue;
        switch (element.at(1).unicode()) {
        case 'A': mode.AutoCall = true; break;
        case 'S': mode.ServiceMode = true; break;
        case 'V': mode.OpenViewsAtStart = true; break;
        case 'O': mode.OverwriteImport = true; break;
        case 'I': mode.AutoImport = true; break;
        case 'F':
            // The mask starts at the fourth character and is upper-cased: "/F:*.qvz" gives
            // "*.QVZ". "/F:" or anything shorter gives an empty mask.
            mode.RemoteFileMask = element.size() > 3 ? element.mid(3).trimmed() : QString();
            break;
        case 'Z':
        case 'C': // only "/CORR" is known; it and /Z change nothing
        default: break;
        }
    }
    return mode;
}

RunMode parseCommandLine(const QStringList& arguments)
{
    return parseCommandLine(arguments.join(QLatin1Char(' ')));
}

} // namespace zod
