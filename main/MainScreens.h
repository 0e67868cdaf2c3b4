#pragma once
#include "app/screens/WidgetStartUpScreens.h"

namespace zod {

// The start-up screens of the whole program, the subsystems' screens included.
class MainScreens : public WidgetStartUpScreens {
public:
    int runAutomaticImport(AppContext& ctx) override;
};

} // namespace zod
