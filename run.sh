#!/usr/bin/env bash
# The main job on the embedded database: installs what it needs, builds the program, makes a
# demo program folder under demo/ with a new SQLite database and three demo locations, drops
# generated day files into its import folder, and runs the unattended import (zoderira /I) on
# it. With a display, the program's window is started afterwards.
#   ZODERIRA_DEMO=<folder>   another place for the demo folder
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
cmake -S . -B build -G Ninja >/dev/null
ninja -C build zoderira dfgen

demo=${ZODERIRA_DEMO:-$PWD/demo}
mkdir -p "$demo"
demo=$(cd "$demo" && pwd)
rm -rf "$demo/Language"
cp -r resources/Language "$demo/Language"
if [ ! -f "$demo/ZODerira.ini" ]; then
  printf '[QVZ-TOTAL CONFIGURATION]\r\n\r\nTYPEDATABASE=1\r\nDATABASELOCATION=%s/zoderira.db\r\n' "$demo" > "$demo/ZODerira.ini"
fi
export ZODERIRA_HOME="$demo"
db="$demo/zoderira.db"
if [ ! -f "$db" ]; then
  # The demo's management user BEHEER gets a password of its own, kept beside the database.
  [ -f "$demo/admin-password" ] || { head -c 12 /dev/urandom | base64 | tr -d '/+=' > "$demo/admin-password"; chmod 600 "$demo/admin-password"; }
  build/bin/zoderira --create-database --admin-password-file "$demo/admin-password"
  # Three demo locations whose loggers write "Demo location N" and "Demo town" in their files.
  sqlite3 "$db" <<'SQL'
INSERT INTO LOKATIE (ID, Code, Naam, Lokatie, Lokatie_In_File, Plaats_In_File, AantalSensorSets, MinGrens, SubPath,
                     Geblokkeerd, AnalyseSensors, Verbinding)
VALUES (1, '001', 'Demo retail', 'Demo location 1', 'Demo location 1', 'Demo town', '4', '50', 'demo1', '0', '11111111', '3'),
       (2, '002', 'Demo retail', 'Demo location 2', 'Demo location 2', 'Demo town', '4', '50', 'demo2', '0', '11111111', '3'),
       (3, '003', 'Demo retail', 'Demo location 3', 'Demo location 3', 'Demo town', '4', '50', 'demo3', '0', '11111111', '3');
INSERT INTO Volgnummers (Naam, Volgnummer) VALUES ('LOKATIE', 4);
UPDATE Systeemgegevens SET Instelling = '1' WHERE Type_Gegeven = 'QVZFILE_DELETE';
UPDATE Systeemgegevens SET Instelling = 'UK' WHERE Type_Gegeven = 'LANGUAGE';
SQL
fi

# A fortnight of day files for the three locations, and a week of a logger nobody knows yet.
import=$(sqlite3 "$db" "SELECT Instelling FROM Systeemgegevens WHERE Type_Gegeven = 'DATAIMPORTMAP'")
build/bin/dfgen --out "$import" --locations 3 --days 14 --sensor-sets 4 --faults
unknown=$(mktemp -d)
build/bin/dfgen --out "$unknown" --locations 4 --days 7 --sensor-sets 4 >/dev/null
mv "$unknown"/DF*.004 "$import"/ && rm -rf "$unknown"

echo "Unattended import: zoderira /I"
set +e
build/bin/zoderira /I
rc=$?
set -e
datapath=$(sqlite3 "$db" "SELECT Instelling FROM Systeemgegevens WHERE Type_Gegeven = 'DATAPATH'")
echo
echo "Program folder: $demo"
echo "Database:       $db (management user BEHEER, password in $demo/admin-password)"
echo "Session log:    $(ls -1 "${datapath}SesLog"/SL*.LOG 2>/dev/null | tail -n 1)"
echo "In the database: $(sqlite3 "$db" "SELECT count(*) FROM LOGHEADER") days of $(sqlite3 "$db" "SELECT count(DISTINCT Lokatie_ID) FROM LOGHEADER") locations, $(sqlite3 "$db" "SELECT count(*) FROM LOGREGEL") time slots"
echo "Waiting in the import folder: $(ls -1 "$import" | wc -l) files (of loggers without a location)"
echo "zoderira /I ended with exit code $rc."
if [ "$rc" -eq 0 ] && { [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; }; then
  build/bin/zoderira
fi
exit $rc
