/*
 * Implements two message services. The recording one keeps every message and replays queued
 * answers, for tests. The console one prints each message to standard error.
 */
#include "app/UiService.h"
#include <QCoreApplication>
#include <cstdio>

namespace zod {

// Picks the most cautious answer of each button set: Cancel where offered, No for Yes/No, and Ok
// when Ok is the only choice.
UiService::Answer defaultAnswer(UiService::Buttons buttons)
{
    switch (buttons) {
    case UiService::Buttons::Ok: return UiService::Answer::Ok;
    case UiService::Buttons::OkCancel: return UiService::Answer::Cancel;
    case UiService::Buttons::YesNo: return UiService::Answer::No;
    case UiService::Buttons::YesNoCancel: return UiService::Answer::Cancel;
    }
    return UiService::Answer::Ok;
}

UiService::Answer RecordingUiService::message(const QString& text, Icon icon, Buttons buttons,
                                              const QString& title)
{
    shown.push_back({text, icon, buttons, title});
    // Queued answers are used in order, one per message. When they run out, the default answer
    // applies.
    if (!answers.empty()) {
        Answer a = answers.front();
        answers.pop_front();
        return a;
    }
    return defaultAnswer(buttons);
}

void RecordingUiService::setBusy(bool b)
{
    busy = b;
}

QStringList RecordingUiService::texts() const
{
    QStringList out;
    for (const auto& s : shown)
        out << s.text;
    return out;
}

UiService::Answer ConsoleUiService::message(const QString& text, Icon, Buttons buttons, const QString&)
{
    std::fprintf(stderr, "ZODerira: %s\n", text.toLocal8Bit().constData());
    std::fflush(stderr);
    return defaultAnswer(buttons);
}

void ConsoleUiService::processEvents()
{
    // Events are processed only when an application object exists; before that, the call does
    // nothing.
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

} // namespace zod
