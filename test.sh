#!/usr/bin/env bash
# Builds the program and runs every test: SQLite files, a PostgreSQL server started here
# on loopback, and the screens on Qt's offscreen platform.
#   ZOD_SANITIZE=ON ./test.sh   builds with AddressSanitizer and UndefinedBehaviorSanitizer
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
sanitize=${ZOD_SANITIZE:-OFF}
build=build
[ "$sanitize" = ON ] && build=build-asan
cmake -S . -B "$build" -G Ninja -DZOD_SANITIZE="$sanitize" >/dev/null
ninja -C "$build"

pgdir=$(mktemp -d /tmp/zod-pg.XXXXXX)
trap 'scripts/pg-test-server.sh stop "$pgdir"' EXIT
eval "$(scripts/pg-test-server.sh start "$pgdir")"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure -j2 "$@"
