# Shared by scripts/run, scripts/test, scripts/bench and tools/make-content: install what is missing, then configure and build.
# Sourced, not run.

QUIB_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
QUIB_JOBS="$(nproc 2>/dev/null || echo 2)"

QUIB_BUILD_PACKAGES=(
  g++ cmake make pkg-config
  libsdl2-dev libsdl2-mixer-dev libsdl2-image-dev libglew-dev libgl-dev libgl1-mesa-dri
  libjsoncpp-dev libstb-dev libimgui-dev libgtest-dev
  desktop-file-utils
)

# Only tools/make-content needs these: the art, sound and icon generators' Python and their fonts.
QUIB_CONTENT_PACKAGES=(python3-pil python3-numpy fonts-dejavu-core)

# Only scripts/bench needs these: Google Benchmark and the libraries we measure against.
QUIB_BENCH_PACKAGES=(libbenchmark-dev libbox2d-dev libchipmunk-dev libsfml-dev)

quib_missing_packages() {
  local missing=()
  for package in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$package")
    fi
  done
  echo "${missing[@]}"
}

quib_install() {
  local missing
  missing="$(quib_missing_packages "$@")"
  [ -z "$missing" ] && return 0
  echo "Installing: $missing"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -q
  # shellcheck disable=SC2086
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends $missing
}

# quib_build DIR [cmake options...] -- [make targets...]
quib_build() {
  local dir="$1"; shift
  local options=()
  while [ $# -gt 0 ] && [ "$1" != "--" ]; do options+=("$1"); shift; done
  [ "${1:-}" = "--" ] && shift
  cmake -S "$QUIB_ROOT" -B "$dir" -DCMAKE_BUILD_TYPE=Release "${options[@]}" >/dev/null
  cmake --build "$dir" -j "$QUIB_JOBS" ${1:+--target "$@"}
}
