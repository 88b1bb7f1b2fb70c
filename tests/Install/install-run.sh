#!/usr/bin/env bash
# Installs a build into a fresh prefix, checks what landed there, the
# desktop entry and the AppStream metainfo, then runs the installed program for a few frames from
# another directory with its content read-only: it must find its content,
# print its one line, write nothing and say nothing on standard error. Its
# log and settings live in the per-user directory: settings written there
# are applied at the next start, and a corrupt file starts with defaults.
#
# Usage: install-run.sh BUILD_DIR
set -euo pipefail
build="$1"
prefix="$(mktemp -d /tmp/quib-install.XXXXXX)"
elsewhere="$(mktemp -d /tmp/quib-elsewhere.XXXXXX)"
userdata="$(mktemp -d /tmp/quib-userdata.XXXXXX)"
support=""
cleanup() { chmod -R u+w "$prefix" 2>/dev/null || true; rm -rf "$prefix" "$elsewhere" "$userdata" ${support:+"$support"}; }
trap cleanup EXIT
fail() { echo "install-run: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null
[ -x "$prefix/bin/quib" ] || fail "no program in bin/"
for file in Data/Levels/OrvantaLogo.level Data/gamecontrollerdb.txt Data/quib-icon.png Data/FontData/data/sources/ProggyClean.ttf \
            Shader/basic.vs Shader/Text.fs; do
  [ -f "$prefix/share/quib/$file" ] || fail "share/quib/$file is missing"
done
[ -f "$prefix/share/icons/hicolor/256x256/apps/quib.png" ] || fail "no icon"
desktop-file-validate "$prefix/share/applications/quib.desktop" || fail "the desktop entry does not validate"
metainfo="$prefix/share/metainfo/org.orvanta.quib.metainfo.xml"
[ -f "$metainfo" ] || fail "no AppStream metainfo"
appstreamcli validate --no-net "$metainfo" || fail "the AppStream metainfo does not validate"

# Read-only for everyone; root ignores that, so root runs the program as nobody.
chmod -R a-w "$prefix/share/quib"
chmod 755 "$prefix" "$elsewhere"
chmod 777 "$userdata"
before="$(cd "$prefix/share/quib" && find . -type f -printf '%p %s %T@\n' | sort)"
run=()
if [ "$(id -u)" -eq 0 ] && command -v setpriv >/dev/null; then
  run=(setpriv --reuid=65534 --regid=65534 --clear-groups env HOME="$elsewhere")
  # nobody may not be able to read the checkout: give the sanitizer a copy of its suppressions.
  if [[ "${LSAN_OPTIONS:-}" =~ suppressions=([^:]+) ]]; then
    support="$(mktemp -d /tmp/quib-support.XXXXXX)"
    cp "${BASH_REMATCH[1]}" "$support/lsan.supp"
    chmod 755 "$support"
    chmod 644 "$support/lsan.supp"
    export LSAN_OPTIONS="${LSAN_OPTIONS/${BASH_REMATCH[1]}/$support/lsan.supp}"
  fi
fi
if [ "${#run[@]}" -gt 0 ] || [ -z "${DISPLAY:-}" ]; then
  run+=(xvfb-run -a -s "-screen 0 1280x720x24")
fi
out="$elsewhere/out"
err="$elsewhere/err"
play() {
  (cd "$elsewhere" && XDG_DATA_HOME="$userdata" SDL_AUDIODRIVER=dummy timeout 120 "${run[@]}" "$prefix/bin/quib" \
    --frames 60 >"$out" 2>"$err") || { cat "$err" >&2; fail "the installed program failed"; }
}
play
grep -Eq '^quib: 60 frames, level OrvantaLogo\.level, [1-9][0-9]* objects$' "$out" \
  || { cat "$out" "$err" >&2; fail "the installed program did not load its first level"; }
# xvfb-run's own note about its fresh authority file is not the game's.
if grep -v '^xauth: ' "$err" | grep -q .; then
  cat "$err" >&2
  fail "the installed program wrote to standard error"
fi
after="$(cd "$prefix/share/quib" && find . -type f -printf '%p %s %T@\n' | sort)"
[ "$before" = "$after" ] || fail "the run changed the installed content"
[ -z "$(ls -A "$elsewhere" | grep -v -e '^out$' -e '^err$')" ] || fail "the run wrote into the directory it was started from"

# The per-user files: the log says what a bug report needs; settings come back at the next start.
user="$userdata/Orvanta/Quib"
log="$user/quib.log"
for line in '^Quib [0-9.]*; SDL 2\.' '^GL renderer: ' '^Content directory: .*/share/quib$' '^Controllers found: ' \
            '^Settings: .*settings\.json not found; defaults: volume 1, full screen$'; do
  grep -q "$line" "$log" || { cat "$log" >&2; fail "the log has no line like $line"; }
done
printf '{ "volume": 0.4, "windowMode": "windowed", "resolution": [800, 600] }\n' >"$user/settings.json"
play
[ -f "$log.1" ] || fail "the previous run's log was not kept"
grep -q '^Settings loaded from .*: volume 0.4, windowed, 800 x 600$' "$log" || { cat "$log" >&2; fail "the settings were not loaded"; }
printf '{ "volume": 0.' >"$user/settings.json"
play
grep -q '^Settings: .*settings\.json: not valid JSON.*; using volume 1, full screen$' "$log" \
  || { cat "$log" >&2; fail "a corrupt settings file did not give the defaults"; }
[ -z "$(ls "$user" | grep -v -e '^quib\.log$' -e '^quib\.log\.1$' -e '^settings\.json$')" ] \
  || fail "unexpected files in the per-user directory: $(ls "$user")"
echo "install-run: ok"
