#!/usr/bin/env bash
# Installs whatever the build, the tests and the sample module need and is not
# on this Debian machine yet.
set -euo pipefail
pkgs=(cmake g++ make pkg-config qt6-base-dev qt6-base-private-dev qt6-image-formats-plugins libgl1-mesa-dev
      libgtest-dev libgmock-dev libbenchmark-dev fonts-wqy-zenhei zlib1g-dev
      # The keys as the X server sends them, on Qt's own connection.
      libx11-dev libxcb1-dev
      # The real-screen suite: a virtual X screen, a window manager, input
      # from the X server's test extension, xprop and xdotool for the program.
      libxtst-dev xvfb xauth openbox x11-utils xdotool)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""; [ "$(id -u)" = 0 ] || sudo=sudo
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
