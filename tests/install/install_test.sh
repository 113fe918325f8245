#!/usr/bin/env bash
# Installs the build into a throw-away prefix and plays from it as a player on a fresh account would: the
# installed data read-only, HOME and the XDG folders empty. Then moves the prefix (the programs find their
# data from where they lie), validates the desktop files and the metainfo, and builds a program outside the
# tree against the installed control library.
#   install_test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1
src=$2
case=villa.qvx

work=$(mktemp -d)
cleanup() { chmod -R u+w "$work" 2>/dev/null || true; rm -rf "$work"; }
[ -n "${KEEP:-}" ] || trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$work/first" >/dev/null
# A prefix moved after installing still works: nothing points back to where it was installed.
mv "$work/first" "$work/prefix"
prefix=$work/prefix
bin=$prefix/bin
data=$prefix/share/quorvane

# The installed tree.
for f in bin/quorvane bin/casewright share/quorvane/empty.dat share/quorvane/$case share/quorvane/court@2x.jpg \
         share/applications/org.quorvane.Quorvane.desktop share/applications/org.quorvane.Casewright.desktop \
         share/metainfo/org.quorvane.Quorvane.metainfo.xml share/mime/packages/quorvane.xml \
         share/icons/hicolor/scalable/apps/org.quorvane.Quorvane.svg \
         share/icons/hicolor/48x48/apps/org.quorvane.Quorvane.png share/icons/hicolor/256x256/apps/org.quorvane.Casewright.png \
         share/man/man6/quorvane.6 share/man/man6/casewright.6 include/controlsvarnok/slidetext.h; do
  [ -e "$prefix/$f" ] || fail "not installed: $f"
done
lib=$(find "$prefix" -name 'libControlsVarnok.so.*.*' | head -1)
[ -n "$lib" ] || fail "no versioned libControlsVarnok.so"
soname=$(objdump -p "$lib" | awk '/SONAME/ {print $2}')
[ "$soname" = "libControlsVarnok.so.0" ] || fail "SONAME is '$soname'"
[ -e "$(dirname "$lib")/libControlsVarnok.so" ] || fail "no development link libControlsVarnok.so"
[ -n "$(find "$prefix" -path '*/cmake/ControlsVarnok/ControlsVarnokConfig.cmake')" ] || fail "no CMake package"
[ -n "$(find "$prefix" -path '*/plugins/designer/*ControlsVarnokDesigner*.so')" ] || fail "no Designer plugin"
# Every data file of the portable program folder is installed (the programs and libraries are not data).
(cd "$build/program" && find . -type f ! -name quorvane ! -name casewright ! -name '*.so*' ! -name '*.sav' ! -path './designer/*') \
  | while read -r f; do [ -f "$data/$f" ] || fail "share/quorvane lacks $f"; done
for f in "$data"/quorvane "$data"/casewright "$data"/*.so*; do [ ! -e "$f" ] || fail "binary in share/quorvane: $f"; done
grep -q '^\.TH QUORVANE 6' "$prefix/share/man/man6/quorvane.6" || fail "quorvane.6 is no section 6 page"
grep -q -- '--simulate' "$prefix/share/man/man6/quorvane.6" || fail "quorvane.6 lacks the options"

# Desktop integration files pass the freedesktop validators.
desktop-file-validate "$prefix"/share/applications/*.desktop
appstreamcli validate --no-net "$prefix/share/metainfo/org.quorvane.Quorvane.metainfo.xml"
# The MIME types compile, and a case and a save are recognised by their names.
if command -v update-mime-database >/dev/null; then
  mkdir -p "$work/mime/packages"
  cp "$prefix/share/mime/packages/quorvane.xml" "$work/mime/packages/"
  update-mime-database "$work/mime"
  grep -q 'application/x-quorvane-case:\*\.qvx' "$work/mime/globs" || fail "no MIME type for .qvx"
  grep -q 'application/x-quorvane-save:\*\.sav' "$work/mime/globs" || fail "no MIME type for .sav"
fi
grep -q '^MimeType=application/x-quorvane-case;' "$prefix/share/applications/org.quorvane.Casewright.desktop" \
  || fail "the editor does not open case files"

# A fresh account, and data nobody may write.
home=$work/home
mkdir -p "$home" "$work/run"
chmod 700 "$work/run"
export HOME=$home XDG_DATA_HOME=$home/.local/share XDG_CONFIG_HOME=$home/.config XDG_CACHE_HOME=$home/.cache
export XDG_STATE_HOME=$home/.local/state XDG_RUNTIME_DIR=$work/run XDG_DATA_DIRS=$prefix/share:/usr/share
unset XDG_CONFIG_DIRS QT_QPA_PLATFORM QV_WAIT_SPEED
chmod -R a-w "$data"
before=$(cd "$data" && find . | sort | md5sum)
user=$XDG_DATA_HOME/Quorvane

# The headless player, the case named as the case list names it.
out=$("$bin/quorvane" --simulate "$case" --seed 3)
grep -q '"verdict":"\(GUILTY\|INNOCENT\)"' <<<"$out" || fail "--simulate did not reach a verdict: $out"

# The bot through the real screens under X, quick-saving on the first night.
run_x() { xvfb-run -a -s '-screen 0 1024x768x24' "$@"; }
out=$(run_x "$bin/quorvane" --windowed --no-audio --demo "$data/$case" --fast --seed 3 --quick-save)
grep -q '"verdict":"\(GUILTY\|INNOCENT\)"' <<<"$out" || fail "--demo did not reach a verdict: $out"
[ -f "$user/saves/Quick Save.sav" ] || fail "no quick save in $user/saves"
saved=$("$bin/quorvane" --save-to-json "$user/saves/Quick Save.sav")
grep -q '"currentTime": *"0750"' <<<"$saved" || fail "the quick save is not a night save"

# A case of the player's own, with a picture only it has, beside a file that is no case.
mkdir -p "$user/cases"
"$bin/casewright" --to-json "$data/$case" -o "$work/own.json"
sed 's/"planetPicture": *"[^"]*"/"planetPicture": "ownplanet"/' "$work/own.json" > "$work/own2.json"
grep -q '"planetPicture": *"ownplanet"' "$work/own2.json" || fail "could not rename the planet picture"
"$bin/casewright" --from-json "$work/own2.json" -o "$user/cases/own case.qvx"
cp "$(find "$data" -maxdepth 1 -iname 'planet1.jpg' | head -1)" "$user/cases/ownplanet.jpg"
echo "not a case" > "$user/cases/broken.qvx"
out=$("$bin/quorvane" --simulate "own case.qvx" --seed 4)
grep -q '"case":"own case.qvx"' <<<"$out" || fail "--simulate did not play the user case: $out"
err=$work/demo.err
out=$(run_x "$bin/quorvane" --windowed --no-audio --demo "own case.qvx" --fast --seed 4 2>"$err") \
  || { cat "$err" >&2; fail "the user case did not play from the case list"; }
grep -q '"verdict":"\(GUILTY\|INNOCENT\)"' <<<"$out" || fail "the user case did not reach a verdict: $out"
! grep -q 'not in the case list' "$err" || fail "the user case is not in the case list: $(cat "$err")"
! grep -qi 'ownplanet' "$err" || fail "the user case's own picture was not found: $(cat "$err")"

after=$(cd "$data" && find . | sort | md5sum)
[ "$before" = "$after" ] || fail "something was written into share/quorvane"

# A program outside the tree finds the installed library with find_package and shows a SlideText.
unset XDG_RUNTIME_DIR
cmake -S "$src/tests/install/consumer" -B "$work/consumer" -G Ninja -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
cmake --build "$work/consumer" >/dev/null
QT_QPA_PLATFORM=offscreen "$work/consumer/slidetext_consumer"
echo "install test passed"
