#!/usr/bin/env bash
# Installs the Debian packages Glyphwell needs: to build and run it (make run, make install,
# make deb), and with --test also what the test suite, the benchmarks and the fuzzers need
# (make test, make bench, make fuzz).
# Idempotent: asks apt-get only for what is missing.
set -euo pipefail

run_packages=(
    # build
    build-essential cmake ninja-build pkg-config lld
    qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins qt6-svg-dev libgl-dev libxkbcommon-dev
    libfontconfig-dev libfreetype-dev libxcb1-dev libicu-dev libcups2-dev
    # the translations: lrelease compiles the program's, and the toolkit's own make its
    # standard dialogs speak the user's language
    qt6-l10n-tools qt6-translations-l10n
    # the companion's command-line parser (header-only)
    libcli11-dev
    # documents carried to Unicode: their zip packages, and HTML with its places in the bytes
    libzip-dev zlib1g-dev libgumbo-dev
    # run: a Wayland session as well as X11, and the desktop's opener of web addresses
    qt6-wayland xdg-utils
    # fonts: Arial/Times/Courier stand-ins, the symbol fonts the tests use, one that has every
    # Unicode equivalent of their codes, and URW's set, whose D050000L and Standard Symbols PS
    # are symbol fonts (C059 has the tallest lines of the chart's fonts)
    fonts-liberation2 fonts-wine fonts-symbola fonts-urw-base35
    # the build writes URW's Unicode equivalents from Perl's Encode
    perl
    # packaging (make deb): dpkg-shlibdeps, and file, which CPack uses to find the programs
    dpkg-dev file
)

test_packages=(
    libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev libxcb-damage0-dev
    # headless displays and the independent readers of the end-to-end suite
    xvfb xauth xclip x11-utils x11-xserver-utils xdotool wmctrl trayer openbox python3
    desktop-file-utils
    weston wl-clipboard
    # a session bus, and Gio's bindings for the test's StatusNotifierItem host; Gtk's, for the
    # drag-and-drop test's receiving window
    dbus-daemon python3-gi gir1.2-gtk-3.0
    # the accessibility bus and its bindings, read as a screen reader reads it, and the
    # locale sources the language tests compile their locales from
    at-spi2-core gir1.2-atspi-2.0 locales
    libreoffice-writer-nogui python3-uno libwmf-bin imagemagick poppler-utils
    # readers of converted documents
    pandoc python3-docx
    librsvg2-bin inkscape
    cups cups-bsd cups-filters printer-driver-cups-pdf
    # the installed tree and the package: metainfo, manual pages, lintian
    appstream man-db lintian
    # the package installed with its Recommends into a clean Debian root
    debootstrap
    # the shells the companion's completions are tried in
    bash-completion zsh fish
    # readers of "As Code": JavaScript and JSON (C, C++ and Python come with the build tools)
    nodejs
)

# LaTeX for the "As Code" checks, without the recommended extras (documentation, every font
# and language): about 140 MB to fetch instead of 240.
lean_test_packages=(texlive-latex-base texlive-xetex texlive-luatex texlive-fonts-recommended)

packages=("${run_packages[@]}")
lean_packages=()
if [[ "${1:-}" == "--test" ]]; then
    packages+=("${test_packages[@]}")
    lean_packages+=("${lean_test_packages[@]}")
fi

missing_of() {
    local p status
    for p in "$@"; do
        status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
        [[ "$status" == "install ok installed" ]] || echo "$p"
    done
}
mapfile -t missing < <(missing_of "${packages[@]}")
mapfile -t missing_lean < <(missing_of "${lean_packages[@]}")

if ((${#missing[@]} + ${#missing_lean[@]} == 0)); then
    exit 0
fi

echo "Installing missing packages: ${missing[*]} ${missing_lean[*]}"
sudo_cmd=()
if ((EUID != 0)); then
    sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
if ((${#missing[@]} > 0)); then
    "${sudo_cmd[@]}" apt-get install -y -qq -o DPkg::Lock::Timeout=900 "${missing[@]}"
fi
if ((${#missing_lean[@]} > 0)); then
    "${sudo_cmd[@]}" apt-get install -y -qq -o DPkg::Lock::Timeout=900 --no-install-recommends \
        "${missing_lean[@]}"
fi
