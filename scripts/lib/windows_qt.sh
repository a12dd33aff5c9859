# The Windows build's toolkit: Qt's qtbase from Debian's source package, cross-built with MinGW-w64 once into a cache
# outside the source tree and reused while its version and options stay the same. Sourced by scripts/windows after
# common.sh.

QT_WINDOWS_VERSION=6.4.2
WINDOWS_CACHE=${XDG_CACHE_HOME:-$HOME/.cache}/node_viewers/windows
WINDOWS_TOOLCHAIN="$ROOT/cmake/windows/mingw-w64.cmake"

# What the programs and their tests use, and no more: Core, Gui, Widgets and Test, the windows, direct2d and
# offscreen platforms, the windowsvista style. Debian's source keeps zlib, libpng, pcre2, harfbuzz, freetype and
# double-conversion in 3rdparty/; the MinGW root has none of them, so the bundled ones are built. Debian removed the
# wintab header that tablet events need.
QT_WINDOWS_OPTIONS=(
  -DCMAKE_BUILD_TYPE=Release
  -DBUILD_SHARED_LIBS=ON
  -DQT_BUILD_EXAMPLES=OFF
  -DQT_BUILD_TESTS=OFF
  -DQT_HOST_PATH=/usr
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
  -DFEATURE_tabletevent=OFF
  -DFEATURE_sql=OFF
  -DFEATURE_network=OFF
  -DFEATURE_dbus=OFF
  -DFEATURE_printsupport=OFF
  -DFEATURE_concurrent=OFF
  -DFEATURE_xml=OFF
  -DFEATURE_jpeg=OFF
  -DFEATURE_gif=OFF
  -DFEATURE_icu=OFF
  -DFEATURE_system_zlib=OFF
  -DFEATURE_system_png=OFF
  -DFEATURE_system_pcre2=OFF
  -DFEATURE_system_harfbuzz=OFF
  -DFEATURE_system_freetype=OFF
  -DFEATURE_system_doubleconversion=OFF
)

# The cache key: the version, the options and the toolchain file's text.
qt_windows_prefix() {
  local hash
  hash=$( { echo "$QT_WINDOWS_VERSION"; printf '%s\n' "${QT_WINDOWS_OPTIONS[@]}"; cat "$WINDOWS_TOOLCHAIN"; } |
          sha256sum | cut -c1-12)
  echo "$WINDOWS_CACHE/qt-$QT_WINDOWS_VERSION-$hash"
}

# The stamp is written only after a complete install, so a broken or interrupted build is never reused.
qt_windows_ready() { [ -f "$(qt_windows_prefix)/.complete" ]; }

# fetch_debian_source PACKAGE DIR: unpacks Debian bookworm's source of PACKAGE into DIR through a sources list, package
# lists and cache of its own, so that the machine's apt configuration and state stay as they are.
fetch_debian_source() {
  local package=$1 dir=$2
  local apt="$WINDOWS_CACHE/apt"
  mkdir -p "$apt/lists/partial" "$apt/cache/archives/partial" "$dir"
  echo "deb-src http://deb.debian.org/debian bookworm main" >"$apt/sources.list"
  local options=(-q -o "Dir::Etc::SourceList=$apt/sources.list" -o Dir::Etc::SourceParts=/dev/null
                 -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt/cache")
  apt-get "${options[@]}" update
  (cd "$dir" && apt-get "${options[@]}" source "$package")
}

# The source tree of Qt's qtbase, fetched once.
qt_windows_source() {
  local sources="$WINDOWS_CACHE/sources"
  local tree
  tree=$(find "$sources" -maxdepth 1 -type d -name "qt6-base-$QT_WINDOWS_VERSION*" 2>/dev/null | head -n 1 || true)
  if [ -z "$tree" ]; then
    fetch_debian_source qt6-base "$sources" >&2
    tree=$(find "$sources" -maxdepth 1 -type d -name "qt6-base-$QT_WINDOWS_VERSION*" | head -n 1)
  fi
  [ -n "$tree" ] || { echo "Debian's qt6-base source is not version $QT_WINDOWS_VERSION" >&2; exit 1; }
  echo "$tree"
}

# Qt 5.15's qtsvg source, for the SVG generator that the Windows build compiles in (Debian serves no qt6-svg source).
qtsvg_windows_source() {
  local sources="$WINDOWS_CACHE/sources"
  local tree
  tree=$(find "$sources" -maxdepth 1 -type d -name "qtsvg-opensource-src-5.15*" 2>/dev/null | head -n 1 || true)
  if [ -z "$tree" ]; then
    fetch_debian_source qtsvg-opensource-src "$sources" >&2
    tree=$(find "$sources" -maxdepth 1 -type d -name "qtsvg-opensource-src-5.15*" | head -n 1)
  fi
  [ -n "$tree" ] || { echo "Debian's qtsvg-opensource-src did not unpack as expected" >&2; exit 1; }
  echo "$tree"
}

# Builds qtbase for Windows into the cache unless it is there. Long (about half an hour on two cores), so it runs at
# low priority and on at most two jobs, leaving the machine to other work.
build_qt_windows() {
  local prefix
  prefix=$(qt_windows_prefix)
  qt_windows_ready && return 0
  local source
  source=$(qt_windows_source)
  local build="$prefix.build"
  mkdir -p "$prefix"
  cp "$WINDOWS_TOOLCHAIN" "$prefix/mingw-w64.cmake"
  echo "Building Qt $QT_WINDOWS_VERSION for Windows into $prefix (once; about half an hour on two cores, less on more)"
  local started=$SECONDS
  WINEPREFIX="$WINDOWS_CACHE/wine-build" WINEDEBUG=-all \
    nice -n 15 cmake -S "$source" -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$prefix/mingw-w64.cmake" \
      -DCMAKE_INSTALL_PREFIX="$prefix" "${QT_WINDOWS_OPTIONS[@]}"
  WINEPREFIX="$WINDOWS_CACHE/wine-build" WINEDEBUG=-all nice -n 15 cmake --build "$build" --parallel "$(nproc)"
  cmake --install "$build" >/dev/null
  echo "Qt for Windows built in $(( (SECONDS - started) / 60 )) min"
  touch "$prefix/.complete"
  rm -rf "$build"
}
