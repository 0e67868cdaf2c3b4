#pragma once
#include "importer/DfFile.h"
#include "store/ErrorLog.h"
#include <QDateTime>
#include <QHash>
#include <QSqlQuery>
#include <QString>
#include <functional>
#include <map>
#include <memory>

namespace zod {

class AppContext;
class LocationChooser;

// What the import tells the screen and the logs while it works.
struct ImportCallbacks {
    std::function<void(int minimum, int maximum)> progressRange; // the file progress bar
    std::function<void(int value)> progressValue;
    std::function<void(const QString& text)> memo;           // "Adding new columns", empty to hide
    std::function<void(const QString& line)> sessionLog;     // a line of the session log
    std::function<void(const QString& line)> connectionLog;  // a line of the connection log
};

enum ImportResult { ImportFailed = -1, ImportedNewDay = 1, DayAlreadyPresent = 2 };

// Loads DF files into the count tables. One object serves a whole run so that its prepared
// statements and the column count are reused from file to file.
class Importer {
public:
    explicit Importer(AppContext& ctx, LocationChooser* chooser = nullptr);
    ~Importer();

    // -1 not imported; 1 a new day; 2 the day was there (rewritten only with overwrite).
    int ImportFile(const QString& path, bool showProgress, bool overwrite);
    // Same, from the bytes of a file already read.
    int ImportBytes(const QString& path, const QByteArray& bytes, bool showProgress, bool overwrite);

    ImportCallbacks callbacks;

    // The routines, public for the tests that pin their rules down.
    static QString correctedTime(const QString& time, int interval, bool* ok);
    int sensorColumns();
    void SetTotalcolumns(int last);

private:
    struct Abort {}; // a statement failed in a transaction that cannot go on: redo the file carefully
    enum class Step { Done, Retry, Careful };

    int importLines(const QString& path, const QStringList& lines, bool showProgress, bool overwrite);
    Step runTransaction(const QStringList& lines, bool showProgress, bool overwrite, bool careful, int* result);
    long long SetHeader(const SplitFields& header, bool overwrite, int* status, bool* conflict, Fault* failure);
    void loadCorrectionFlags(long long headerId);
    void SetSensorNaam(const SplitFields& line, int kind, bool careful);
    void SetSensorTelling(const SplitFields& record, bool overwrite, bool careful);
    void flushNewRows();
    void copyRawRows(long long headerId, bool careful);
    bool dayTotals(long long headerId, int last, bool careful);

    bool exec(QSqlQuery& q, Fault* fault);
    QSqlQuery& statement(std::map<int, std::unique_ptr<QSqlQuery>>& cache, int key, const std::function<QString()>& text);
    bool savepoint(bool careful, const char* name);
    void release(bool careful, const char* name, bool ok);
    void progress(bool on, int value);
    void report(const Fault& f, const QString& procedure, bool careful);

    AppContext& ctx_;
    LocationChooser* chooser_;
    int columns_ = -1;
    int interval_ = 0;
    QDateTime now_;
    long long nextRowId_ = 0;
    long long lastRowId_ = -1;
    QHash<QString, long long> rowIds_; // slot time -> LOGREGEL.ID of the current day
    // New slot rows of the file, inserted together: one statement instead of one per slot.
    struct NewRow {
        long long id;
        QString time;
        QString corrected;
        std::vector<QVariant> counts; // index 1.. = sensor
    };
    std::vector<NewRow> newRows_;
    QHash<QString, std::size_t> newRowIndex_;
    std::map<long long, std::unique_ptr<QSqlQuery>> insertRows_;
    std::map<int, std::unique_ptr<QSqlQuery>> insertRow_;
    std::map<int, std::unique_ptr<QSqlQuery>> updateRow_;
    struct NameRow {
        long long id = 0;
        QVariant values[3];
    };
    QHash<int, NameRow> names_;
    bool namesLoaded_ = false;
    bool headerFailed_ = false;
};

} // namespace zod
