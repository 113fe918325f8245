#!/usr/bin/env bash
# Makes the Debian packages with CPack and checks them as apt would see them: names, section, Depends (from
# the shared libraries plus the GStreamer plugins the audio needs), the file list, and a game that runs
# from the unpacked tree.
#   deb_test.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1) \
  || { cat "$work/cpack.log" >&2; fail "cpack -G DEB failed"; }
game=$(ls "$work"/out/quorvane_*.deb 2>/dev/null | head -1)
dev=$(ls "$work"/out/libcontrolsvarnok-dev_*.deb 2>/dev/null | head -1)
[ -n "$game" ] || fail "no quorvane package: $(ls "$work/out")"
[ -n "$dev" ] || fail "no libcontrolsvarnok-dev package: $(ls "$work/out")"

field() { dpkg-deb -f "$1" "$2"; }
[ "$(field "$game" Package)" = quorvane ] || fail "package name $(field "$game" Package)"
[ "$(field "$game" Section)" = games ] || fail "section $(field "$game" Section)"
grep -q '^[0-9]' <<<"$(field "$game" Version)" || fail "no version"
grep -q 'space lawyer' <<<"$(field "$game" Description)" || fail "no description"
depends=$(field "$game" Depends)
echo "Depends: $depends"
for p in gstreamer1.0-plugins-base gstreamer1.0-plugins-good 'libqt6widgets6' 'libqt6multimedia6' 'libc6'; do
  grep -q "$p" <<<"$depends" || fail "Depends lacks $p"
done
grep -q 'quorvane (=' <<<"$(field "$dev" Depends)" || fail "the dev package does not depend on the game's version"

files=$(dpkg-deb -c "$game" | awk '{print $6}')
for f in ./usr/bin/quorvane ./usr/bin/casewright ./usr/share/quorvane/empty.dat ./usr/share/quorvane/villa.qvx \
         ./usr/share/applications/org.quorvane.Quorvane.desktop ./usr/share/metainfo/org.quorvane.Quorvane.metainfo.xml \
         ./usr/share/mime/packages/quorvane.xml ./usr/share/man/man6/quorvane.6 \
         ./usr/share/icons/hicolor/scalable/apps/org.quorvane.Quorvane.svg; do
  grep -qxF "$f" <<<"$files" || fail "the game package lacks $f"
done
grep -q '/libControlsVarnok\.so\.0' <<<"$files" || fail "the game package lacks the control library"
grep -q '/include/' <<<"$files" && fail "headers in the game package"
devfiles=$(dpkg-deb -c "$dev" | awk '{print $6}')
for p in /include/controlsvarnok/slidetext.h /cmake/ControlsVarnok/ControlsVarnokConfig.cmake '/libControlsVarnok\.so$' '/plugins/designer/libControlsVarnokDesigner\.so$'; do
  grep -q "$p" <<<"$devfiles" || fail "the dev package lacks $p"
done

# Unpacked anywhere, the game plays.
dpkg -x "$game" "$work/root"
out=$("$work/root/usr/bin/quorvane" --simulate villa.qvx --seed 2)
grep -q '"verdict":"\(GUILTY\|INNOCENT\)"' <<<"$out" || fail "--simulate from the package: $out"
echo "deb test passed"
