#!/usr/bin/env bash
# Installs the Debian packages this project builds and runs with, when any is missing.
# Safe to run again. Runs apt-get as root, or through sudo otherwise.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git
  clang libclang-rt-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libsqlite3-dev libsqlitecpp-dev
  nlohmann-json3-dev libfmt-dev
  fonts-dejavu-core
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
# Another package manager (an install, or the daily update of a freshly booted machine) holds its
# locks for a while: wait for them up to ten minutes. apt-get waits for dpkg's lock itself, but not
# for the package lists' lock that update takes, so update tries again while that is held.
wait_seconds=600
apt_get=("${sudo[@]}" env LC_ALL=C apt-get -o DPkg::Lock::Timeout=$wait_seconds)
deadline=$((SECONDS + wait_seconds))
until out=$("${apt_get[@]}" update -qq 2>&1); do
  if [[ $out != *"Could not get lock"* ]] || [ $SECONDS -ge $deadline ]; then
    echo "$out" >&2
    exit 1
  fi
  [ -n "${waiting:-}" ] || echo "Waiting for another package manager to finish"
  waiting=1
  sleep 5
done
[ -z "$out" ] || echo "$out"
"${apt_get[@]}" install -y -qq --no-install-recommends "${missing[@]}"
