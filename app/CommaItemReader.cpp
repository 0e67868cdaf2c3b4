/*
 * Walks the text with one cursor: next() skips leading blanks, takes a quoted or plain item and
 * then consumes the comma or line end behind it, so readAll only has to call it until the text is
 * used up.
 */
#include "app/CommaItemReader.h"

namespace zod {

namespace {
bool isLineEnd(QChar c) { return c == QLatin1Char('\r') || c == QLatin1Char('\n'); }
} // namespace

bool CommaItemReader::atEnd() const
{
    return pos_ >= text_.size();
}

void CommaItemReader::skipLineEnd()
{
    // CR, LF or CR LF each count as one line end.
    if (pos_ < text_.size() && text_.at(pos_) == QLatin1Char('\r'))
        ++pos_;
    if (pos_ < text_.size() && text_.at(pos_) == QLatin1Char('\n'))
        ++pos_;
}

QString CommaItemReader::next()
{
    const qsizetype n = text_.size();
    while (pos_ < n && text_.at(pos_) == QLatin1Char(' '))
        ++pos_;
    QString item;
    if (pos_ < n && text_.at(pos_) == QLatin1Char('"')) {
        // A quote that never closes takes the rest of the text.
        const qsizetype close = text_.indexOf(QLatin1Char('"'), pos_ + 1);
        const qsizetype end = close < 0 ? n : close;
        item = text_.mid(pos_ + 1, end - pos_ - 1);
        pos_ = close < 0 ? n : close + 1;
        // Whatever follows the closing quote up to the separator is dropped.
        while (pos_ < n && text_.at(pos_) != QLatin1Char(',') && !isLineEnd(text_.at(pos_)))
            ++pos_;
    } else {
        const qsizetype start = pos_;
        while (pos_ < n && text_.at(pos_) != QLatin1Char(',') && !isLineEnd(text_.at(pos_)))
            ++pos_;
        item = text_.mid(start, pos_ - start);
        // Only unquoted items lose trailing blanks; quoted ones keep them.
        while (item.endsWith(QLatin1Char(' ')))
            item.chop(1);
    }
    if (pos_ < n) {
        if (text_.at(pos_) == QLatin1Char(',')) {
            ++pos_;
            // A comma at the end of a line closes the item; the line end goes with it.
            if (pos_ < n && isLineEnd(text_.at(pos_)))
                skipLineEnd();
        } else {
            skipLineEnd();
        }
    }
    return item;
}

QStringList CommaItemReader::readAll(const QString& text)
{
    CommaItemReader r(text);
    QStringList items;
    // A text ending in a separator adds no extra empty item: "a," yields just "a".
    while (!r.atEnd())
        items << r.next();
    return items;
}

} // namespace zod
