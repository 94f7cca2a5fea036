#!/usr/bin/env bash
# Installs the Debian packages the project builds and tests with; a no-op when they are all present.
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config git python3
  libsqlite3-dev nlohmann-json3-dev libglm-dev libcli11-dev libspdlog-dev libfmt-dev
  libgtest-dev libgmock-dev libbenchmark-dev libopenal-dev libbullet-dev
  libsdl2-dev libsdl2-ttf-dev libgl-dev libgl1-mesa-dri libpng-dev fonts-wqy-microhei xvfb xauth
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "installing: ${missing[*]}" >&2
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
