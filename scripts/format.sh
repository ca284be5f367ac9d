#!/usr/bin/env bash
# Formats every tracked C++ source in place (.ci/run checks the same set).
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' | xargs clang-format -i
