#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/tools/setup.sh"
bash "$root/tools/build.sh" "$root/build"
if [ -x "$root/build/plibs" ]; then
  exec "$root/build/plibs" "$@"
fi
echo "The game executable is not built yet; the build finished."
