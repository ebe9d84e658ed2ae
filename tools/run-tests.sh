#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/tools/setup.sh"
werror=OFF
[ -n "${CI:-}" ] && werror=ON
bash "$root/tools/build.sh" "$root/build" -DTOVIK_WERROR=$werror
ctest --test-dir "$root/build" --output-on-failure -j "$(nproc)"
