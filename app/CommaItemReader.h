#pragma once
#include <QString>
#include <QStringList>

namespace zod {

// Reads a text the way the old comma-item file input did: items end at a comma or a
// line end, a double-quoted item loses its quotes and may hold commas, leading blanks
// are skipped. An empty line yields one empty item.
class CommaItemReader {
public:
    explicit CommaItemReader(const QString& text) : text_(text) {}
    bool atEnd() const;
    QString next();
    static QStringList readAll(const QString& text);

private:
    void skipLineEnd();
    QString text_;
    qsizetype pos_ = 0;
};

} // namespace zod
