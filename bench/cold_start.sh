#!/usr/bin/env bash
# The program's cold start beside a minimal window, offscreen and on an X server (Xvfb).
# RUNS=N sets the runs of each (10 by default). Build first (scripts/setup).
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${RUNS:-10}"
build/bench/cold_start --runs "$runs" --platform offscreen
xvfb-run -a -s "-screen 0 1280x800x24" build/bench/cold_start --runs "$runs" --platform xcb
