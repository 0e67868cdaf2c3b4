#pragma once
#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QTabWidget;
class QTreeWidget;

namespace zod {

class AppContext;
class ImportRun;

// Imports day files from a folder; in the unattended import it runs by itself and closes.
class FrmImport : public QDialog {
    Q_OBJECT
public:
    FrmImport(AppContext& ctx, bool automatic, QWidget* parent = nullptr);
    ~FrmImport() override;

    // Exit code of an unattended run: 0 completed, 4 the import folder is missing, 6 the run failed.
    int exitCode() const { return exitCode_; }
    bool start();
    void refresh();
    QString folder() const;
    void setFolder(const QString& folder);

protected:
    void showEvent(QShowEvent* e) override;

private:
    void applyTexts();
    void view();
    void runAutomatically();

    AppContext& ctx_;
    bool automatic_;
    bool started_ = false;
    int exitCode_ = 0;
    QComboBox* drive_ = nullptr;
    QLineEdit* folder_ = nullptr;
    QLineEdit* pattern_ = nullptr;
    QListWidget* files_ = nullptr;
    QCheckBox *delete_ = nullptr, *overwrite_ = nullptr, *analyse_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    QTreeWidget* results_ = nullptr;
    QProgressBar *pb1_ = nullptr, *pg2_ = nullptr;
    QLabel* memo_ = nullptr;
    QLabel* patternLabel_ = nullptr;
};

} // namespace zod
