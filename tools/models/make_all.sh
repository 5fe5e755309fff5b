#!/usr/bin/env bash
# Rebuilds every model under data/models/ (and the render tests' fixture)
# with Blender in background mode. Needs `blender` (with its Python) installed;
# the game and the tests only read the committed .glb files.
set -euo pipefail
cd "$(dirname "$0")"
for script in make_*.py; do
  blender -b --factory-startup -P "$script" 2>&1 | grep -E "^wrote|Error|Traceback" || true
done
