#pragma once
#include "store/Lookups.h"
#include <QLineEdit>
#include <QVariant>

namespace zod {

// Moving values between a screen's text boxes and columns: null shows as empty, and a box
// holding only blanks is stored as null.
inline void ShowField(QLineEdit* control, const QVariant& value)
{
    control->setText(ShowField(value));
}

inline QVariant StoreControl(const QLineEdit* control)
{
    return StoreText(control->text());
}

} // namespace zod
