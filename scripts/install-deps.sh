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
    nodejs chromium                     # browser tests of the web page: node's test runner, a real browser
)

missing=()
for p in "${packages[@]}"; do
    dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
# Debian's nodejs comes without npm, which is a package of its own there.
dpkg -s nodejs >/dev/null 2>&1 && ! command -v npm >/dev/null 2>&1 && missing+=(npm)

if [ ${#missing[@]} -gt 0 ]; then
    sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null 2>&1 || { echo "Missing packages: ${missing[*]} (run as root or install sudo)" >&2; exit 1; }
        sudo=(sudo)
    fi
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "${missing[@]}"
    command -v npm >/dev/null 2>&1 || DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq npm
fi

# The browser tests' npm packages (playwright-core drives the system's Chromium, axe-core checks the
# page), exactly as locked; again only when the lock file is newer than the installed tree.
web_tests="$(dirname "$0")/../tests/web"
if [ ! -f "$web_tests/node_modules/.package-lock.json" ] || [ "$web_tests/package-lock.json" -nt "$web_tests/node_modules/.package-lock.json" ]; then
    echo "Installing the browser tests' npm packages (tests/web)"
    (cd "$web_tests" && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
fi
