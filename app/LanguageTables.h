#pragma once
#include <QHash>
#include <QString>
#include <vector>

namespace zod {

class AppContext;

struct FieldEntry {
    int number = 0;
    QString screen;
    QString control;
    int column = 0;
    QString text;
};

// The numbered messages and the screen texts of the current language.
class LanguageTables {
public:
    static constexpr int kCapacity = 1000;

    QHash<int, QString> messages;
    std::vector<FieldEntry> fields;
    int fieldCount() const { return int(fields.size()); }
};

QString messageFilePath(const AppContext& ctx, const QString& code);
QString fieldFilePath(const AppContext& ctx, const QString& code);

// Read the files of ctx.languageCode; true when read to the end.
bool GetMSGtable(AppContext& ctx);
bool GetFieldTable(AppContext& ctx);
QString MsgText(AppContext& ctx, int number);

} // namespace zod
