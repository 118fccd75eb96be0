#!/usr/bin/env bash
# Lists the Debian package built by `make package` and checks that it holds what a desktop needs:
# the programs and command-line tools, the desktop entry, the icon and the metainfo (validated as
# installed), and that it declares its dependencies.
#   scripts/check-package.sh [BUILD_DIR]      (default build/release)
set -euo pipefail

dir="${1:-build/release}"
debs=("$dir"/quadrova_*.deb)
[ -f "${debs[0]}" ] || { echo "no package in $dir (run make package)" >&2; exit 1; }
deb="${debs[0]}"

echo "== $deb"
dpkg-deb --field "$deb" Package Version Architecture Depends Recommends
dpkg-deb --contents "$deb"

inhalt=$(dpkg-deb --contents "$deb" | awk '{print $6}')
fehlt=0
for f in ./usr/bin/quadrova ./usr/bin/quadrova-report ./usr/bin/quadrova-document ./usr/bin/quadrova-solve \
         ./usr/bin/quadrova-steckbrief ./usr/bin/quadrova-interpolation ./usr/bin/quadrova-server \
         ./usr/lib/systemd/system/quadrova-server@.service ./usr/share/doc/quadrova/examples/nginx-quadrova.conf \
         ./usr/share/applications/quadrova.desktop \
         ./usr/share/icons/hicolor/scalable/apps/quadrova.svg \
         ./usr/share/metainfo/org.example.quadrova.metainfo.xml; do
    grep -qxF "$f" <<<"$inhalt" || { echo "missing in the package: $f" >&2; fehlt=1; }
done
depends=$(dpkg-deb --field "$deb" Depends)
for d in libqt6widgets6 libqt6printsupport6 libqt6svg6 libgmp libflint qt6-qpa-plugins; do
    grep -q "$d" <<<"$depends" || { echo "not declared as dependency: $d" >&2; fehlt=1; }
done

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
dpkg-deb --extract "$deb" "$tmp"
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$tmp/usr/share/applications/quadrova.desktop" || fehlt=1
fi
if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net "$tmp"/usr/share/metainfo/*.metainfo.xml || fehlt=1
fi
exit $fehlt
