#!/usr/bin/env bash
# Installs what building and running the game needs, only when something is missing.
# Sourced by ./play and ./test; safe to run again and again.
set -euo pipefail

TIDEBOOK_APT_PACKAGES=(
  build-essential cmake ninja-build ccache pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
  libssl-dev nlohmann-json3-dev libcurl4-openssl-dev libcpp-httplib-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-nanum
)

tidebook_missing_packages() {
  local missing=()
  for pkg in "${TIDEBOOK_APT_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
  done
  # The machine image may bring its own Node.js with npm; Debian's is only needed without one.
  command -v npm >/dev/null 2>&1 || missing+=(nodejs npm)
  echo "${missing[@]:-}"
}

tidebook_install_deps() {
  local root_dir="$1"
  local missing
  missing="$(tidebook_missing_packages)"
  if [ -n "$missing" ]; then
    if [ "$(id -u)" -ne 0 ]; then
      echo "Missing Debian packages: $missing" >&2
      echo "Install them with: sudo apt-get install -y $missing" >&2
      exit 1
    fi
    echo "Installing Debian packages: $missing"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    # shellcheck disable=SC2086
    apt-get install -y -q --no-install-recommends $missing
  fi
  # Icon art: game-icons silhouettes, read at run time from a folder git ignores.
  if [ ! -f "$root_dir/assets/vendor/node_modules/@iconify-json/game-icons/icons.json" ]; then
    echo "Installing the game-icons art (npm)"
    mkdir -p "$root_dir/assets/vendor"
    (cd "$root_dir/assets/vendor" && npm install --no-audit --no-fund --silent \
      --prefix . @iconify-json/game-icons@1.2.4)
  fi
}
