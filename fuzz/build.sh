#!/bin/sh
# Builds the day-file fuzzer: fuzz/build.sh [output folder]   (default /tmp/zod-fuzz)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
out=${1:-/tmp/zod-fuzz}
mkdir -p "$out"
command -v clang++ >/dev/null || { echo "clang++ missing: apt-get install -y clang libclang-rt-14-dev" >&2; exit 1; }
# shellcheck disable=SC2046
clang++ -std=c++20 -g -O1 -fPIC -fno-omit-frame-pointer -fsanitize=fuzzer,address,undefined \
  -fno-sanitize-recover=undefined -I"$root" $(pkg-config --cflags Qt6Core) \
  "$here/fuzz_dffile.cpp" "$root/importer/DfFile.cpp" "$root/app/Cp1252.cpp" \
  $(pkg-config --libs Qt6Core) -o "$out/fuzz_dffile"
mkdir -p "$out/corpus"
# Seeds: a day file as the loggers write it and one as the correction screen writes it.
printf '"7","TREND","MONITOR","Data","11/03/24","","Winkel","Delft"\r\n\r\n"Sensor","In","Uit"\r\n\r\n"Van","Straat","Winkel"\r\n"Naar","Winkel","Straat"\r\n\r\n"10:00",3,1\r\n"10:15",,4\r\n' >"$out/corpus/logger.007"
printf '"7","Trend","Monitor ","Data","11/03/24"," ","Caf\351","Delft",,,,,,,,\r\n\r\n"Sensor","O'"'"'Neil"\r\n\r\n"10:00",0\r\n' >"$out/corpus/written.007"
echo "built $out/fuzz_dffile"
