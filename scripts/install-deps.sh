#!/usr/bin/env bash
# Installs the Debian packages the project needs, and only those that are missing.
# Safe to run again and again: a package that dpkg already knows is left alone.
set -euo pipefail

packages=(
    g++ cmake ninja-build make          # compiler and build
    qt6-base-dev                        # desktop program (Qt 6 Widgets)
    libgtest-dev libgmock-dev           # unit and GUI tests
    libbenchmark-dev                    # benchmarks
    libgmp-dev                          # exact rational arithmetic
    clang-14 libclang-rt-14-dev         # libFuzzer targets (make fuzz)
    clang-tidy                          # static checks (make tidy)
    fonts-dejavu-core                   # a font for the offscreen GUI tests and the sketch labels
    locales                             # localedef: the locale test makes a German locale
    qt6-translations-l10n               # Qt's own dialog and button texts in German
    nlohmann-json3-dev                  # JSON output of the command-line tools
    libflint-dev libcalcium-dev         # exact algebraic numbers, radical formulas, integer factoring
    libflint-arb-dev                    # Arb, whose headers Calcium's own headers include
    qt6-svg-dev                         # SVG export of the sketch, inline SVG in the HTML document
    poppler-utils                       # pdftotext/pdfinfo/pdftoppm: tests of the PDF document
    desktop-file-utils appstream        # validation of the desktop entry and metainfo of the package
    dpkg-dev fakeroot                   # make package: the Debian package
    python3-jsonschema                  # tests: every JSON output of quadrova-report validates against its schema
    libcpp-httplib-dev                  # quadrova-server: HTTP server library
    nginx                               # test: two server instances behind nginx; static-file floor of the load benchmark
    wrk                                 # load benchmark of quadrova-server (bench/)
)

missing=()
for p in "${packages[@]}"; do
    dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null 2>&1 || { echo "Missing packages: ${missing[*]} (run as root or install sudo)" >&2; exit 1; }
    sudo=(sudo)
fi
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "${missing[@]}"
