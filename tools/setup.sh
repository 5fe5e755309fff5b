#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, test and run (the balance report's
# pandas and matplotlib too: the test command runs a small population, tools/balance).
# Quiet and quick when everything is already there.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config clang
  libgtest-dev libgmock-dev libbenchmark-dev
  libbullet-dev libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev
  libopengl-dev libgl-dev libgl1-mesa-dri libegl-dev
  nlohmann-json3-dev libsqlite3-dev sqlite3 libfmt-dev libcli11-dev libstb-dev libtinygltf-dev
  fonts-dejavu-core xvfb xauth sox
  python3-pandas python3-matplotlib
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "setup: installing ${missing[*]}"
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
