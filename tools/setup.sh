#!/usr/bin/env bash
# Installs the Debian packages the editor needs when any is missing, then configures and builds.
# Sourced by ./run and ./test; BUILD_DIR and the build targets come from the caller.
set -euo pipefail

PACKAGES=(
  cmake g++ pkg-config
  qt6-base-dev qt6-multimedia-dev
  qt6-image-formats-plugins qt6-image-formats-plugin-pdf
  libmagick++-dev libfontconfig-dev
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  fonts-dejavu-core fonts-wqy-microhei
  libgl-dev
  qt6-translations-l10n
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
fi

BUILD_DIR=${BUILD_DIR:-build}
# ./test sets VAMBROLITH_WERROR=ON: a new compiler warning fails the tests; unset, the build keeps its setting.
cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=${BUILD_TYPE:-RelWithDebInfo} \
  ${VAMBROLITH_WERROR:+-DVAMBROLITH_WERROR=$VAMBROLITH_WERROR} >/dev/null
cmake --build "$BUILD_DIR" -j"$(nproc)" "$@"
