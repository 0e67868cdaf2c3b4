/*
 * Declares the database-choice dialog. It holds the engine selected so far, one line edit for each
 * connection field of each engine, and four radio buttons that only mirror the current tab. It
 * also holds two outcomes that a caller reads after exec: Stoppen after Terug, and saved() after
 * applyDatabaseChoice has stored a choice.
 */
#pragma once
#include "app/DatabaseChoice.h"
#include <QDialog>

class QLineEdit;
class QRadioButton;
class QTabWidget;
class QPushButton;

namespace zod {

class AppContext;

// Lets the user pick the engine and its connection data; OK writes ZODerira.ini.
class FrmDatabase : public QDialog {
    Q_OBJECT
public:
    explicit FrmDatabase(AppContext& ctx, QWidget* parent = nullptr);

    // True after "Terug".
    bool Stoppen = false;
    bool saved() const { return saved_; }

private:
    void selectEngine(Engine engine);
    void fillFromSettings();
    void browse();
    void ok();
    void back();
    DatabaseFields collect() const;

    AppContext& ctx_;
    // Stays Unknown until a tab is clicked or the configured engine is recognised; ok() refuses to
    // save while it is Unknown.
    Engine selected_ = Engine::Unknown;
    bool saved_ = false;
    QTabWidget* tabs_ = nullptr;
    // Indexed like kTabEngines: SQLite, SQL Server, Oracle, PostgreSQL.
    QRadioButton* opt_[4] = {};
    QLineEdit* path_ = nullptr;
    QLineEdit *sqlServer_ = nullptr, *sqlDatabase_ = nullptr, *sqlUid_ = nullptr, *sqlPassword_ = nullptr;
    QLineEdit *orclService_ = nullptr, *orclUid_ = nullptr, *orclPassword_ = nullptr;
    QLineEdit *pgServer_ = nullptr, *pgDatabase_ = nullptr, *pgUid_ = nullptr, *pgPassword_ = nullptr;
};

} // namespace zod
