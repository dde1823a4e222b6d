#!/usr/bin/env bash
# Builds Numerillo's Debian package from this clone: installs what the build
# needs (with apt-get, asking for sudo when you are not root), builds it with
# dpkg-buildpackage as debian/ describes, without the tests, and leaves
# numerillo_<version>_<arch>.deb in the clone's top folder, to be installed
# with  apt install ./numerillo_<version>_<arch>.deb
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --package

# A compiler cache, where one is installed, makes a second package build quick;
# debhelper gives the build a home of its own, so the cache is named.
if command -v ccache >/dev/null; then
    export CMAKE_CXX_COMPILER_LAUNCHER=ccache
    CCACHE_DIR=$(ccache -k cache_dir)
    export CCACHE_DIR
fi
dpkg-buildpackage -b -us -uc

# dpkg-buildpackage writes beside the clone; the results come in here, and
# the build's own files go.
version=$(dpkg-parsechangelog -S Version)
arch=$(dpkg-architecture -q DEB_HOST_ARCH)
results=()
for name in numerillo numerillo-dbgsym; do
    results+=("../${name}_${version}_${arch}.deb")
done
results+=("../numerillo_${version}_${arch}.buildinfo" "../numerillo_${version}_${arch}.changes")
for file in "${results[@]}"; do
    [[ -f "$file" ]] && mv -f -- "$file" .
done
debian/rules clean >/dev/null
echo "$(pwd)/numerillo_${version}_${arch}.deb"
