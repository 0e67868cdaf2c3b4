#pragma once
#include <QString>

namespace zod {

class AppContext;

// One setting of table Systeemgegevens; a missing row and a null value read as empty.
QString Getsysteemgegevens(AppContext& ctx, const QString& key);
// Value first, key second. An empty value is stored as null.
void Setsysteemgegevens(AppContext& ctx, const QString& value, const QString& key);

} // namespace zod
