#!/usr/bin/env bash
# Builds and runs the import benchmark with a PostgreSQL server of its own on loopback.
#   bench/run-import-bench.sh [--small]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -G Ninja >/dev/null
ninja -C build import_bench zoderira >/dev/null
pgdir=$(mktemp -d /tmp/zod-pg.XXXXXX)
trap 'scripts/pg-test-server.sh stop "$pgdir"' EXIT
eval "$(scripts/pg-test-server.sh start "$pgdir")"
build/bench/import_bench "$@"
