#pragma once
#include "comm/SessionLogFile.h"
#include <QStringList>
#include <QWidget>
#include <vector>

class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace zod {

class AppContext;
struct PrintSettings;

// The session log files of the session-log folder, one at a time, with printing.
class FrmSessionLog : public QWidget {
    Q_OBJECT
public:
    FrmSessionLog(AppContext& ctx, PrintSettings& print, QWidget* parent = nullptr);

    QString folder() const { return folder_; }
    QStringList files() const { return files_; }
    QString currentFile() const { return current_; }
    // Position of the current file in the folder's list; -1 when it is not in it.
    int currentIndex() const { return index_; }

    // The file the open dialog chose.
    void openFile(const QString& path);
    // Printing goes to this PDF file instead of a printer, without a dialog.
    void setPdfTarget(const QString& path) { pdfTarget_ = path; }
    void printLog();

    void showFirst();
    void showPrevious();
    void showNext();
    void showLast();

private:
    void chooseFile();
    void showIndex(int index);
    void setCurrent(const QString& path);
    void readSessionLog();

    AppContext& ctx_;
    PrintSettings& print_;
    QString folder_;
    QStringList files_;
    QString current_;
    int index_ = -1;
    std::vector<SessionLogEntry> entries_;
    QString pdfTarget_;

    QLineEdit* header_ = nullptr;
    QTreeWidget* list_ = nullptr;
    std::vector<QPushButton*> navigation_;
};

} // namespace zod
