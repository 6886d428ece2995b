#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
# CMAKE_BUILD_PARALLEL_LEVEL sets the build jobs; one per core by default.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
ensure_packages "${BUILD_PACKAGES[@]}"
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" --target qbgraph-quick-reference
exec ./build/qbgraph-quick-reference
