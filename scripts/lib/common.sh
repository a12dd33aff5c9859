# Shared by the scripts: the project root, the programs, the Debian packages the
# project needs, and a private Xvfb display.

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
source "$ROOT/scripts/lib/program_table.sh"
program_names=$(program_table program)
mapfile -t PROGRAMS <<<"$program_names"
unset program_names
# qt6-wayland: the toolkit's Wayland platform plugin, which the programs use under a Wayland compositor. sway and grim:
# the Wayland tests run each program under a headless sway and take screenshots with grim.
# file: CPack's scan of shared-library dependencies (dpkg-shlibdeps) needs it. lintian, appstream, librsvg2-bin and
# man-db: the package test checks the package, validates its metainfo, renders its icons and shows its manual pages;
# shared-mime-info and libglib2.0-bin (gio): it finds lesson files' type and what opens them, as a desktop does.
# qt6-svg-dev: pictures saved as SVG. qt6-translations-l10n: Qt's own texts in Czech (the file dialog, a text box's
# context menu), which the window tests check. poppler-utils: the tests read the text of the PDFs the programs write
# (pdftotext).
PACKAGES=(cmake ninja-build g++ qt6-base-dev qt6-svg-dev qt6-wayland qt6-translations-l10n libgtest-dev libgmock-dev
          libbenchmark-dev fonts-liberation2 xvfb xauth x11-utils imagemagick python3 python3-xlib xdotool sway grim
          dpkg-dev file desktop-file-utils librsvg2-bin lintian appstream man-db shared-mime-info libglib2.0-bin
          poppler-utils)

# Installs whatever is missing; without root, names the packages and stops.
ensure_packages() {
  local missing=()
  local package
  for package in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "These Debian packages are missing: ${missing[*]}" >&2
    echo "Install them as root:  apt-get update && apt-get install -y ${missing[*]}" >&2
    exit 1
  fi
  echo "Installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  apt-get install -y -q "${missing[@]}"
}

# configure_and_build DIR [cmake options...]
configure_and_build() {
  local dir=$1
  shift
  cmake -S "$ROOT" -B "$dir" -G Ninja "$@"
  cmake --build "$dir" --parallel "$(nproc)"
}

# start_xvfb [WIDTHxHEIGHT]: starts Xvfb on a free display, 1024x768 unless
# given, and exports DISPLAY; stop_xvfb ends it.
XVFB_PID=""
start_xvfb() {
  local fifo
  fifo=$(mktemp -u)
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 "${1:-1024x768}x24" -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
  XVFB_PID=$!
  local number
  read -r -t 30 number <"$fifo"
  rm -f "$fifo"
  export DISPLAY=":$number"
}

# scaled N: N pixels of the classic layout in the display's pixels, for the
# scale a teacher may set with QT_SCALE_FACTOR.
scaled() { awk -v n="$1" -v s="${QT_SCALE_FACTOR:-1}" 'BEGIN { printf "%d", n * s }'; }

# A private display as large as a 1024x768 screen at the set scale.
start_scaled_xvfb() { start_xvfb "$(scaled 1024)x$(scaled 768)"; }

stop_xvfb() {
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
  XVFB_PID=""
}

# A private runtime folder, so Qt does not complain or share one.
private_runtime_dir() {
  if [ -z "${XDG_RUNTIME_DIR:-}" ] || [ ! -d "${XDG_RUNTIME_DIR}" ]; then
    XDG_RUNTIME_DIR=$(mktemp -d)
    chmod 700 "$XDG_RUNTIME_DIR"
    export XDG_RUNTIME_DIR
  fi
}
