/*
 * Loads the two language files of the current language code from the Language folder under the
 * program folder, decodes them through cp1252::decode and serves message texts from them.
 * GetMSGtable fills ctx.language.messages from "number^text" lines. GetFieldTable fills
 * ctx.language.fields from comma items of the form "number^screen^control^column^text". Both
 * report problems through ctx.errors. MsgText reads the message table, so GetMSGtable must run
 * first or every text comes back empty.
 */
#include "app/LanguageTables.h"
#include "app/AppContext.h"
#include "app/CommaItemReader.h"
#include "app/Cp1252.h"
#include <QDir>
#include <QFile>

namespace zod {

namespace {

// When the file cannot be opened, fault 53 is reported with the path and false is returned; *text
// is left untouched.
bool readLanguageFile(AppContext& ctx, const QString& path, const QString& procedure, QString* text)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        ctx.errors.fault(53, QStringLiteral("File not found: %1").arg(path), QStringLiteral("Module Functions"),
                         procedure);
        return false;
    }
    *text = cp1252::decode(f.readAll());
    return true;
}

// Blanks around the number are allowed: " 12 " gives 12. Empty text or anything toInt rejects,
// such as "1.5", gives false.
bool wholeNumber(const QString& s, int* out)
{
    bool ok = false;
    *out = s.trimmed().toInt(&ok);
    return ok;
}

} // namespace

QString messageFilePath(const AppContext& ctx, const QString& code)
{
    return QDir(ctx.programFolder).filePath(QStringLiteral("Language/MSG%1.flc").arg(code));
}

QString fieldFilePath(const AppContext& ctx, const QString& code)
{
    return QDir(ctx.programFolder).filePath(QStringLiteral("Language/FIELDS%1.flc").arg(code));
}

bool GetMSGtable(AppContext& ctx)
{
    const QString procedure = QStringLiteral("GetMSGtable");
    QString text;
    if (!readLanguageFile(ctx, messageFilePath(ctx, ctx.languageCode), procedure, &text))
        return false;
    // Trimming each line also drops a '\r' left by CRLF endings. Empty lines and lines without a
    // caret are skipped.
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (QString line : lines) {
        line = line.trimmed();
        const qsizetype caret = line.indexOf(QLatin1Char('^'));
        if (line.isEmpty() || caret < 0)
            continue;
        int number = 0;
        // Only the part before the first caret is the number, and it must lie in 0..kCapacity-1.
        // One bad line ends the read with fault 13, and the messages inserted before it stay.
        if (!wholeNumber(line.left(caret), &number) || number < 0 || number >= LanguageTables::kCapacity) {
            ctx.errors.fault(13, QStringLiteral("Type mismatch: message number '%1'").arg(line.left(caret)),
                             QStringLiteral("Module Functions"), procedure);
            return false;
        }
        // Any further carets belong to the text. A repeated number replaces the earlier text.
        ctx.language.messages.insert(number, line.mid(caret + 1));
    }
    return true;
}

bool GetFieldTable(AppContext& ctx)
{
    const QString procedure = QStringLiteral("GetFieldTable");
    QString text;
    if (!readLanguageFile(ctx, fieldFilePath(ctx, ctx.languageCode), procedure, &text))
        return false;
    const QStringList items = CommaItemReader::readAll(text);
    std::vector<FieldEntry>& table = ctx.language.fields;
    int position = 0;
    // position counts every item, skipped ones included, so an entry's slot is always its item
    // index.
    for (const QString& raw : items) {
        ++position;
        const QString item = raw.trimmed();
        if (item.isEmpty() || !item.contains(QLatin1Char('^')))
            continue;
        const QStringList parts = item.split(QLatin1Char('^'));
        FieldEntry e;
        // At least five caret parts are needed. Parts beyond the fifth are joined back into the
        // text, so "7^S^C^2^a^b" gives the text "a^b".
        if (parts.size() < 5 || !wholeNumber(parts[0], &e.number) || !wholeNumber(parts[3], &e.column)) {
            ctx.errors.fault(13, QStringLiteral("Type mismatch: field entry '%1'").arg(item),
                             QStringLiteral("Module Functions"), procedure);
            return false;
        }
        e.screen = parts[1];
        e.control = parts[2];
        e.text = parts.mid(4).join(QLatin1Char('^'));
        // Entries are numbered by position; a later read overwrites entry by entry.
        if (std::size_t(position) <= table.size())
            table[std::size_t(position) - 1] = e;
        else {
            // Example: with a table of 2 and position 5, the table is resized to 4, which leaves
            // default entries in slots 3 and 4. The new entry is then appended as slot 5 (index
            // 4).
            table.resize(std::size_t(position) - 1);
            table.push_back(e);
        }
    }
    return true;
}

QString MsgText(AppContext& ctx, int number)
{
    // Numbers outside 0..kCapacity-1 report fault 9 and give empty text. A number in range with no
    // entry also gives empty text.
    if (number < 0 || number >= LanguageTables::kCapacity) {
        ctx.errors.fault(9, QStringLiteral("Subscript out of range"), QStringLiteral("Module Functions"),
                         QStringLiteral("MsgText"));
        return QString();
    }
    QString text = ctx.language.messages.value(number);
    // In service mode, messages below 100 carry their number: message 42 shows as "[42]  "
    // followed by its text.
    if (ctx.runMode.ServiceMode && number < 100)
        text = QStringLiteral("[%1]  ").arg(number) + text;
    // The marker "#13" in the file stands for a line break.
    text.replace(QLatin1String("#13"), QLatin1String("\r\n"));
    return text;
}

} // namespace zod
