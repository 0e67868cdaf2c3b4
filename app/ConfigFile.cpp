/*
 * Reads and writes ZODerira.ini as comma items of KEY=value lines under a header. ReadConfigFile
 * fills ctx.config, revealing password keys through the secret store, and sets configReadComplete
 * only after the whole file parsed. WriteQVZini first copies the current file to ZODerira.bak,
 * then writes every key in keys() order with its password values protected.
 */
#include "app/ConfigFile.h"
#include "app/AppContext.h"
#include "app/CommaItemReader.h"
#include "app/Cp1252.h"
#include <QFile>
#include <QSaveFile>
#include <cstdio>

namespace zod {

namespace {

void readValue(AppContext& ctx, const QString& key, const QString& value)
{
    // Keys the settings do not know are ignored.
    QString* field = ctx.config.field(key);
    if (!field)
        return;
    if (!ConnectionSettings::isPasswordKey(key)) {
        *field = value;
        return;
    }
    bool ok = true;
    *field = ctx.secrets.reveal(value, &ok);
    // A password that cannot be revealed still leaves the field set to what reveal returned; only
    // a warning goes to stderr.
    if (!ok)
        std::fprintf(stderr, "ZODerira: %s in ZODerira.ini cannot be read: %s\n", key.toLatin1().constData(),
                     ctx.secrets.lastError().toLocal8Bit().constData());
}

} // namespace

bool ReadConfigFile(AppContext& ctx)
{
    // Cleared first so any early return leaves it false.
    ctx.configReadComplete = false;
    QFile file(ctx.iniPath());
    if (!file.open(QIODevice::ReadOnly))
        return false;
    CommaItemReader items(cp1252::decodeUtf8OrCp1252(file.readAll()));
    file.close();

    // The first item must contain the header text in any letter case, as in [QVZ-TOTAL
    // CONFIGURATION].
    const QString first = items.atEnd() ? QString() : items.next();
    if (!first.toUpper().contains(QLatin1String("QVZ-TOTAL CONFIGURATION"))) {
        ctx.ui.message(QStringLiteral("ZODerira.ini not found or damaged!"));
        return false;
    }
    while (!items.atEnd()) {
        QString item = items.next();
        // Empty items and section headings are skipped.
        if (item.isEmpty() || (item.contains(QLatin1Char('[')) && item.contains(QLatin1Char(']'))))
            continue;
        item.remove(QLatin1Char('\t'));
        const qsizetype eq = item.indexOf(QLatin1Char('='));
        const qsizetype brace = item.indexOf(QLatin1Char('{'));
        if (eq < 0 || (brace >= 0 && brace < eq))
            return false; // the rest of the file is ignored and nothing is defaulted
        const QString key = item.left(eq).trimmed().toUpper();
        // The value stops at a brace: SQLDRIVER = FreeTDS{note} gives FreeTDS.
        const qsizetype valueEnd = brace >= 0 ? brace : item.size();
        readValue(ctx, key, item.mid(eq + 1, valueEnd - eq - 1).trimmed());
    }
    // Defaults are filled only after a complete read.
    if (ctx.config.TYPEDATABASE.isEmpty())
        ctx.config.TYPEDATABASE = QStringLiteral("1");
    if (ctx.config.LASTUSER.isEmpty())
        ctx.config.LASTUSER = QLatin1String(kServiceUserId);
    ctx.configReadComplete = true;
    return true;
}

bool WriteQVZini(AppContext& ctx)
{
    // The old file goes to the backup first; if that fails nothing is touched.
    QFile current(ctx.iniPath());
    if (!current.open(QIODevice::ReadOnly)) {
        ctx.errors.LogMessage(QStringLiteral("WriteQVZini ") + current.errorString());
        return false;
    }
    const QByteArray old = current.readAll();
    current.close();
    QSaveFile bak(ctx.bakPath());
    // QSaveFile replaces the backup only on commit, so a failed write leaves the previous backup
    // in place.
    if (!bak.open(QIODevice::WriteOnly) || bak.write(old) != old.size() || !bak.commit()) {
        ctx.errors.LogMessage(QStringLiteral("WriteQVZini ") + bak.errorString());
        return false;
    }

    QByteArray out = "[QVZ-TOTAL CONFIGURATION]\r\n\r\n";
    for (const QString& key : ConnectionSettings::keys()) {
        QString value = ctx.config.value(key);
        if (ConnectionSettings::isPasswordKey(key)) {
            bool ok = true;
            value = ctx.secrets.protect(value, &ok);
            // A password that cannot be protected stops the write before the ini is touched, so
            // the ini keeps its old content.
            if (!ok) {
                ctx.ui.message(QStringLiteral("1  ") + ctx.secrets.lastError(), UiService::Icon::Error);
                return false;
            }
        }
        // Written as UTF-8 with CR LF; the reader takes valid UTF-8 as such.
        out += key.toUtf8() + '=' + value.toUtf8() + "\r\n";
    }
    QSaveFile ini(ctx.iniPath());
    if (!ini.open(QIODevice::WriteOnly) || ini.write(out) != out.size() || !ini.commit()) {
        ctx.ui.message(QStringLiteral("%1  %2").arg(int(ini.error())).arg(ini.errorString()), UiService::Icon::Error);
        return false;
    }
    return true;
}

} // namespace zod
