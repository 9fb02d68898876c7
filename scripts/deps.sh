#!/usr/bin/env bash
# Installs the Debian 12 packages that the build, the tests and the window need; silent when
# everything is already there, so it can run before every build.
set -euo pipefail

paczki=(
  cmake g++ make
  qt6-base-dev             # Qt 6 Widgets, PrintSupport and Test
  qt6-svg-dev              # the pictures saved and copied as SVG
  qt6-translations-l10n    # Qt's own dialogs (file, print) in the interface's language
  libgtest-dev libbenchmark-dev
  libfontconfig-dev        # the font configuration, read in a thread of its own at start
  libxcb1-dev pkgconf      # the window's display check: an X connection made before Qt makes one
  clang-format
  clang libclang-rt-14-dev # libFuzzer and the sanitizer runtimes for the fuzz targets
  fonts-dejavu-core        # the drawings' font, set by name: the default depends on what is installed
  fonts-liberation2        # the window's font, with the widths of the layout's sans-serif
  xvfb xauth               # to try the window without a desktop
  poppler-utils            # the print tests read the PDF they print
  hyperfine                # the start-up and command-line benchmarks (bench/), run by hand
  dpkg-dev file            # the Debian package: its dependencies are read from the binary
  desktop-file-utils appstream  # validating the desktop entry and the metainfo
  shared-mime-info         # building a MIME database from the section file's type, in the package check
)

brakujace=()
for p in "${paczki[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || brakujace+=("$p")
done
((${#brakujace[@]})) || exit 0

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
echo "Installing Debian packages: ${brakujace[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
# Recommends would pull in GTK and Mesa that nothing here uses.
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${brakujace[@]}" >/dev/null
