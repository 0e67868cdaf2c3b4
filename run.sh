#!/usr/bin/env bash
# The main job on the embedded database: installs what it needs, builds the program, makes a
# demo program folder under demo/ with a new SQLite database, and starts the program on it.
#   ZODERIRA_DEMO=<folder>   another place for the demo folder
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
cmake -S . -B build -G Ninja >/dev/null
ninja -C build zoderira

demo=${ZODERIRA_DEMO:-$PWD/demo}
mkdir -p "$demo"
demo=$(cd "$demo" && pwd)
rm -rf "$demo/Language"
cp -r resources/Language "$demo/Language"
if [ ! -f "$demo/ZODerira.ini" ]; then
  printf '[QVZ-TOTAL CONFIGURATION]\r\n\r\nTYPEDATABASE=1\r\nDATABASELOCATION=%s/zoderira.db\r\n' "$demo" > "$demo/ZODerira.ini"
fi
export ZODERIRA_HOME="$demo"
if [ ! -f "$demo/zoderira.db" ]; then
  # The demo's management user BEHEER gets a password of its own, kept beside the database.
  [ -f "$demo/admin-password" ] || { head -c 12 /dev/urandom | base64 | tr -d '/+=' > "$demo/admin-password"; chmod 600 "$demo/admin-password"; }
  build/bin/zoderira --create-database --admin-password-file "$demo/admin-password"
fi

echo "Program folder: $demo"
echo "Database:       $demo/zoderira.db (management user BEHEER, password in $demo/admin-password)"
set +e
build/bin/zoderira "$@"
rc=$?
set -e
echo "ZODerira ended with exit code $rc."
exit $rc
