#pragma once
#include <QString>
#include <vector>

namespace zod {

class AppContext;

// The system settings as the program uses them, loaded by Init_Instellingen.
struct Settings {
    float SAVE_INTERVAL = 0;
    QString DEFAULTSTARTTIME;
    QString DEFAULTSTOPTIME;
    QString NAMEDEFAULTZONE;
    QString DATAPATH;
    QString QVZFILE_DELETE;
    QString BACKUPDATAPATH;
    QString DATAIMPORTMAP;
    QString DATATEMPMAP;
    QString AUTO_IMPORT;
    QString COM_RS232;
    int COM_MODEM = 0;
    QString DAILNUMBER_PREFIX;
    int COUNTREPEAT = 0;
    QString REDIAL;
    float SENSORCOUNT = 0;
    QString LANGUAGE;
    QString SMTPSERVER;
    QString SMTPID;
    QString SMTPWW; // plain, for the mail server only
    QString SMTPFROM;
    QString SMTPSUBJECT;
    QString SPEAKERVOL;
    QString BLRESET;
    int EERSTEDAGVDWEEK = 1;
};

// A read/write right of the current profile group on one location.
struct LocationRight {
    long long locationId = 0;
    bool read = false;
    bool write = false;
};

// Where a blank import folder points: the user's home folder.
QString defaultImportFolder();

// Loads every setting, the location rights of CurrentProfile and the location table.
// A fault stops the loading where it happened; what was loaded before stays.
bool Init_Instellingen(AppContext& ctx);

// Whole-number conversion as the settings use it: halves go to the even neighbour.
bool toWholeNumber(const QString& text, int* out);
bool toSingle(const QString& text, float* out);

} // namespace zod
