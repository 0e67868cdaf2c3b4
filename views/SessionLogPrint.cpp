/*
 * Prints a session log on an already started portrait job: a localized title and file line, then
 * one row per entry with its mark in the left column and the text beside it. Lines run from twip
 * 1500 down in steps of 180; a footer with the page number ends each page, and EndPrint finishes
 * the job.
 */
#include "views/SessionLogPrint.h"
#include "views/PageRoutines.h"

namespace zod {

namespace {
struct Texts {
    QString title, file;
};
Texts textsFor(const QString& code)
{
    if (code == QLatin1String("NL"))
        return {QStringLiteral("Overzicht van Sessielogging"), QStringLiteral("Bestand:  ")};
    if (code == QLatin1String("DL"))
        return {QStringLiteral("Übersicht Sessionlog"), QStringLiteral("Datenblock:  ")};
    if (code == QLatin1String("FR"))
        return {QStringLiteral("Examen de Sessionlogging"), QStringLiteral("Dossier:  ")};
    if (code == QLatin1String("IT"))
        return {QStringLiteral("Rassegna di Sessionlogging"), QStringLiteral("Lima:  ")};
    return {QStringLiteral("Review of Sessionlogging"), QStringLiteral("File:  ")};
}

// With these values a page holds 76 lines, at y 1500, 1680 up to 15000, because the check allows y
// equal to kLastLine.
constexpr int kFirstLine = 1500;
constexpr int kLastLine = 15000;
constexpr int kLineStep = 180;
} // namespace

QString sessionLogMark(int kind)
{
    // Any other kind, 0 included, gives "-".
    switch (kind) {
    case 1:
        return QStringLiteral("V");
    case 2:
        return QStringLiteral("X");
    case 3:
        return QStringLiteral("?");
    default:
        return QStringLiteral("-");
    }
}

void printSessionLog(PagePrinter& printer, const QString& languageCode, const QString& filePath,
                     const std::vector<SessionLogPrintLine>& lines)
{
    const Texts t = textsFor(languageCode);
    printer.setFontName(PagePrinter::kArial);
    printer.PrintText(800, 320, t.title, 12, true);
    printer.PrintText(800, 800, t.file + filePath, 10, false);
    int page = 1;
    int y = kFirstLine;
    for (const SessionLogPrintLine& line : lines) {
        // The page turns only when another line needs it: no empty page after a full one.
        if (y > kLastLine) {
            printer.PageFooterPortrait(page);
            // When the printer cannot turn the page, the remaining lines are dropped, but the
            // footer and EndPrint below still run.
            if (!printer.newPage())
                break;
            ++page;
            y = kFirstLine;
        }
        printer.PrintText(1, y, sessionLogMark(line.kind), 8, false);
        printer.PrintText(400, y, line.text, 8, false);
        y += kLineStep;
    }
    printer.PageFooterPortrait(page);
    // Zero is not kCancelled, so the job is finished and delivered.
    printer.EndPrint(0);
}

} // namespace zod
