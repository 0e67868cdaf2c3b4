#pragma once
#include <QString>
#include <QStringList>
#include <deque>
#include <vector>

namespace zod {

// Every message box, the busy pointer and "let the window breathe" go through here,
// so unattended runs never block on a box and tests can read what would have been shown.
class UiService {
public:
    enum class Icon { None, Information, Warning, Error, Question };
    enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
    enum class Answer { Ok, Cancel, Yes, No };

    virtual ~UiService() = default;
    virtual Answer message(const QString& text, Icon icon = Icon::None,
                           Buttons buttons = Buttons::Ok, const QString& title = QString()) = 0;
    // The hourglass pointer: on or off, not nested.
    virtual void setBusy(bool busy) = 0;
    virtual void processEvents() = 0;
    // True when a person can answer a question or a dialog.
    virtual bool canAsk() const = 0;
};

// Remembers every box; answers from a queue a test fills, else the box's default.
class RecordingUiService : public UiService {
public:
    struct Shown {
        QString text;
        Icon icon;
        Buttons buttons;
        QString title;
    };
    Answer message(const QString& text, Icon icon, Buttons buttons, const QString& title) override;
    void setBusy(bool busy) override;
    void processEvents() override {}
    bool canAsk() const override { return askable; }

    void preAnswer(Answer a) { answers.push_back(a); }
    QStringList texts() const;

    std::vector<Shown> shown;
    std::deque<Answer> answers;
    bool busy = false;
    bool askable = true;
};

// Used without a display: a box that only informs goes to standard error.
class ConsoleUiService : public UiService {
public:
    Answer message(const QString& text, Icon icon, Buttons buttons, const QString& title) override;
    void setBusy(bool) override {}
    void processEvents() override;
    bool canAsk() const override { return false; }
};

UiService::Answer defaultAnswer(UiService::Buttons buttons);

} // namespace zod
