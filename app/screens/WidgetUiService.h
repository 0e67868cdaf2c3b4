#pragma once
#include "app/UiService.h"

namespace zod {

// Message boxes and the hourglass of the window build.
class WidgetUiService : public UiService {
public:
    Answer message(const QString& text, Icon icon, Buttons buttons, const QString& title) override;
    void setBusy(bool busy) override;
    void processEvents() override;
    bool canAsk() const override { return true; }

private:
    bool busy_ = false;
};

} // namespace zod
