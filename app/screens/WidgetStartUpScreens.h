#pragma once
#include "app/StartUp.h"
#include <QPointer>

namespace zod {

class FrmSplash;

class WidgetStartUpScreens : public StartUpScreens {
public:
    ~WidgetStartUpScreens() override;
    void showSplash(AppContext& ctx) override;
    void hideSplash() override;
    DialogOutcome runDatabaseDialog(AppContext& ctx) override;
    // The frame alone has no import screen; the program's screens bring it.
    int runAutomaticImport(AppContext&) override { return ExitDone; }

private:
    QPointer<FrmSplash> splash_;
};

} // namespace zod
