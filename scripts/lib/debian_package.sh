# The one way the Debian package is built, shared by scripts/package and the package test
# (tests/package/install_test.sh), so that the test checks the package users get.

# build_debian_package BUILD_DIR: configures the project in BUILD_DIR as a release build without the tests, with the
# compiler and linker flags Debian builds its own packages with, builds it, packs it, and prints the path of the
# .deb. The build's progress and any error go to standard error.
build_debian_package() {
  local build=$1 root cppflags cxxflags ldflags
  root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
  # dpkg-buildflags with every hardening feature (hardening=+all adds immediate binding, -z now). Its -g and -O2 go:
  # the release build type chooses the optimisation, and the package holds stripped programs.
  export DEB_BUILD_MAINT_OPTIONS=hardening=+all DEB_CXXFLAGS_MAINT_STRIP="-g -O2"
  cppflags=$(cd "$root" && dpkg-buildflags --get CPPFLAGS)
  cxxflags=$(cd "$root" && dpkg-buildflags --get CXXFLAGS)
  ldflags=$(cd "$root" && dpkg-buildflags --get LDFLAGS)
  unset DEB_BUILD_MAINT_OPTIONS DEB_CXXFLAGS_MAINT_STRIP
  # Configured for /usr, where the package installs, so that the programs' plugins go to Debian's folder for this
  # architecture's libraries.
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVIEWER_TESTS=OFF -DCMAKE_INSTALL_PREFIX=/usr \
        -DCMAKE_CXX_FLAGS="$cppflags $cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" \
        -DCMAKE_MODULE_LINKER_FLAGS="$ldflags" >/dev/null || return 1
  cmake --build "$build" --parallel "$(nproc)" >&2 || return 1
  rm -f "$build"/*.deb
  (cd "$build" && cpack -G DEB) >/dev/null || return 1
  ls "$build"/*.deb
}
