#pragma once
#include "app/AppContext.h"
#include "app/StartUp.h"
#include "store/Dialect.h"
#include <QTemporaryDir>
#include <functional>
#include <memory>

namespace zod::test {

// A program folder of its own, with a recording UI service and an instant clock.
struct Fixture {
    Fixture();
    QTemporaryDir dir;
    RecordingUiService ui;
    InstantClock clock;
    std::unique_ptr<AppContext> ctx;

    QString path(const QString& name) const { return dir.filePath(name); }
    void writeFile(const QString& name, const QByteArray& bytes) const;
    QByteArray readFile(const QString& name) const;
    // A fresh context on the same folder (as a new start of the program would see it).
    void restart();
};

// The PostgreSQL server that test.sh starts; null when not running under it.
struct PgServer {
    static bool available();
    static QString host();
    static int port();
    static QString user();
    static QString password();
    // A new empty database with a unique name; returns its name.
    static QString createDatabase(const QString& prefix);
    static void dropDatabase(const QString& name);
};

// Start-up screens whose database dialog is a function the test gives.
class ScriptedScreens : public StartUpScreens {
public:
    void showSplash(AppContext&) override { ++splashShown; }
    void hideSplash() override { ++splashHidden; }
    DialogOutcome runDatabaseDialog(AppContext& ctx) override
    {
        ++dialogs;
        return dialog ? dialog(ctx) : DialogOutcome::Stopped;
    }
    int runAutomaticImport(AppContext& ctx) override
    {
        ++imports;
        return autoImport ? autoImport(ctx) : 0;
    }
    std::function<DialogOutcome(AppContext&)> dialog;
    std::function<int(AppContext&)> autoImport;
    int imports = 0;
    int splashShown = 0;
    int splashHidden = 0;
    int dialogs = 0;
};

QString sourceDir();

// A statement with bound values on the context's connection; a failure is printed.
bool exec(AppContext& ctx, const QString& sql, const QVariantList& binds = {});
// The first column of the first row, or an invalid value.
QVariant value(AppContext& ctx, const QString& sql, const QVariantList& binds = {});

// A new installation database on the given engine, created by the program's own command,
// with the fixture's context connected to it. Dropped again at the end (PostgreSQL).
class TestDatabase {
public:
    TestDatabase(Fixture& fx, Engine engine, const QString& adminPassword = QStringLiteral("geheim"));
    ~TestDatabase();
    bool ok() const { return ok_; }
    QString message() const { return message_; }
    QString pgName() const { return pgName_; }
    // Lines for a ZODerira.ini that names this database.
    static QByteArray iniFor(Engine engine, const QString& sqlitePath, const QString& pgName);

private:
    bool ok_ = false;
    QString message_;
    QString pgName_;
};

// Engines every database behaviour is tested on: a data row per engine.
void addEngineColumn();

} // namespace zod::test
