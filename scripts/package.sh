#!/usr/bin/env bash
# Builds the Debian package of the program into build/package/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh dpkg-dev librsvg2-bin

# Debian's own hardening flags; CMake reads them when it first configures the tree.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
eval "$(dpkg-buildflags --export=sh)"
export CXXFLAGS="${CXXFLAGS:-} ${CPPFLAGS:-}"

# Only what the package holds is built: the tests are built and run by scripts/test.sh.
cmake -S . -B build/package -DCMAKE_BUILD_TYPE=Release -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON \
    -DBUILD_TESTING=OFF -DLESSON_BENCH=OFF >/dev/null
cmake --build build/package -j "$(nproc)" --target economics icons packaging_docs
rm -f build/package/*.deb
(cd build/package && cpack -G DEB >/dev/null)
ls build/package/*.deb
