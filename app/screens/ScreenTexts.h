#pragma once
#include <QString>

class QWidget;

namespace zod {

class AppContext;

// Applies the field table of the current language to a screen: its caption, the captions
// of its controls and the column headers of its lists, found by objectName.
void SetScreenObject(AppContext& ctx, QWidget* form);

} // namespace zod
