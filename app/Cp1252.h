#pragma once
#include <QByteArray>
#include <QString>

namespace zod::cp1252 {

// Day files, language files and logger texts are 8-bit Windows-1252.
QString decode(const QByteArray& bytes);
// Characters outside the code page become '?'.
QByteArray encode(const QString& text);
// Text files written by this program are UTF-8, older ones Windows-1252: valid UTF-8 is read
// as such (without a byte-order mark), anything else as Windows-1252.
QString decodeUtf8OrCp1252(const QByteArray& bytes);

} // namespace zod::cp1252
