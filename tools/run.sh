#!/usr/bin/env bash
# Sets up, builds and starts the game (the README's run command). Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target limbrush
exec build/release/limbrush "$@"
