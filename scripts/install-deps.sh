#!/usr/bin/env bash
# Installs the Debian packages Glyphwell needs to build, run and test.
# Idempotent: asks apt-get only for what is missing.
set -euo pipefail

packages=(
    # build
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins qt6-svg-dev libgl-dev libxkbcommon-dev
    libfontconfig-dev libfreetype-dev libxcb-damage0-dev libicu-dev
    libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev
    # fonts: Arial/Times/Courier stand-ins, the symbol fonts the tests use, and one that has
    # every Unicode equivalent of their codes
    fonts-liberation2 fonts-wine fonts-symbola
    # headless display and the independent readers of the end-to-end suite
    xvfb xauth xclip x11-utils xdotool trayer openbox python3 desktop-file-utils
    libreoffice-writer-nogui libwmf-bin imagemagick poppler-utils librsvg2-bin inkscape
    cups cups-bsd cups-filters printer-driver-cups-pdf
)

missing=()
for p in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$p")
done

if ((${#missing[@]} == 0)); then
    exit 0
fi

echo "Installing missing packages: ${missing[*]}"
sudo_cmd=()
if ((EUID != 0)); then
    sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
