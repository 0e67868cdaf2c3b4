#pragma once
#include <QByteArray>
#include <QString>

namespace zod::cp1252 {

// Day files, language files and logger texts are 8-bit Windows-1252.
QString decode(const QByteArray& bytes);
// Characters outside the code page become '?'.
QByteArray encode(const QString& text);

} // namespace zod::cp1252
