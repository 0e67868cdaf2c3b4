#pragma once
#include <QString>

namespace zod {

class AppContext;

// What the new-location form collects.
struct NewLocationInput {
    QString id; // empty for a new location
    QString lokatie, code, naam, adres, postcode, plaats, contactPersoon, telefoon, fax, email;
    QString telefoonLogger, ww, subPath, fileExt, minGrens, sensorSets;
    bool blocked = false, autoStart = false, setClock = false, remoteDelete = false, select = false;
    QString verbinding = QStringLiteral("1"); // "0" modem, "1" direct, "2" GSM modem, "3" LAN
};

struct NewLocationResult {
    bool saved = false;
    long long id = -1;
    int message = 0;      // the message to show when a check refused
    QString focusControl; // where the user must look
};

// "1234ab" becomes "1234 AB"; other texts only go to upper case.
QString formatPostcode(const QString& text);

// Checks and saves a location with its 64 sensors, its default zone and the rights of
// every profile group, all or nothing.
NewLocationResult saveNewLocation(AppContext& ctx, const NewLocationInput& in);

} // namespace zod
