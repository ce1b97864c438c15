#!/usr/bin/env bash
# Builds the Debian package of a built tree (build/ or the folder given as $1), unpacks it into a
# temporary root, and checks it as a user's machine would see it: the package's dependencies,
# the unpacked programs running from that root on its data (no LD paths are needed: the programs
# link system libraries only), and the desktop entry and metainfo against their validators.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=$(realpath "${1:-build}")

rm -rf "$build_dir/package"
cpack --config "$build_dir/CPackConfig.cmake" -B "$build_dir/package" >/dev/null
deb=$(echo "$build_dir"/package/servosel_*.deb)
depends=$(dpkg-deb --field "$deb" Depends)
echo "$(basename "$deb"): $(du -h "$deb" | cut -f1); Depends: $depends"
for needed in libqt6widgets6 libqt6charts6 libsqlite3-0 fonts-noto-cjk; do
  [[ ",$depends," =~ [,\ ]$needed[\ ,\(] ]] || { echo "the package does not depend on $needed" >&2; exit 1; }
done

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
# From a folder without a Data folder, so that only the package's share/servosel can serve.
cd "$root"
sizing=$("$root/usr/bin/servosel-cli" --lang zh size --kind 1)
grep -q '^建议选配组数:[1-9]' <<<"$sizing" || { echo "the unpacked servosel-cli suggests no motor" >&2; exit 1; }
# Its English is built in: no extra file to install.
english=$("$root/usr/bin/servosel-cli" --lang en size --kind 1)
grep -q '^Suggested combinations: [1-9]' <<<"$english" || { echo "the unpacked servosel-cli speaks no English" >&2; exit 1; }
QT_QPA_PLATFORM=offscreen "$root/usr/bin/servosel" --quit-after-start
desktop-file-validate "$root"/usr/share/applications/*.desktop
appstreamcli validate --no-net "$root"/usr/share/metainfo/*.metainfo.xml >/dev/null
test -s "$root/usr/share/icons/hicolor/scalable/apps/servosel.svg"
echo "package check passed"
