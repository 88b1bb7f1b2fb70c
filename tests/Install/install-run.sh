#!/usr/bin/env bash
# Installs a build into a fresh prefix, checks what landed there and the
# desktop entry, then runs the installed program for a few frames from
# another directory with its content read-only: it must find its content,
# print its one line, write nothing and say nothing on standard error.
#
# Usage: install-run.sh BUILD_DIR
set -euo pipefail
build="$1"
prefix="$(mktemp -d /tmp/quib-install.XXXXXX)"
elsewhere="$(mktemp -d /tmp/quib-elsewhere.XXXXXX)"
support=""
cleanup() { chmod -R u+w "$prefix" 2>/dev/null || true; rm -rf "$prefix" "$elsewhere" ${support:+"$support"}; }
trap cleanup EXIT
fail() { echo "install-run: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null
[ -x "$prefix/bin/quib" ] || fail "no program in bin/"
for file in Data/Levels/OrvantaLogo.level Data/gamecontrollerdb.txt Data/FontData/data/sources/ProggyClean.ttf \
            Shader/basic.vs Shader/Text.fs; do
  [ -f "$prefix/share/quib/$file" ] || fail "share/quib/$file is missing"
done
[ -f "$prefix/share/icons/hicolor/256x256/apps/quib.png" ] || fail "no icon"
desktop-file-validate "$prefix/share/applications/quib.desktop" || fail "the desktop entry does not validate"

# Read-only for everyone; root ignores that, so root runs the program as nobody.
chmod -R a-w "$prefix/share/quib"
chmod 755 "$prefix" "$elsewhere"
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
(cd "$elsewhere" && SDL_AUDIODRIVER=dummy timeout 120 "${run[@]}" "$prefix/bin/quib" --frames 60 >"$out" 2>"$err") \
  || { cat "$err" >&2; fail "the installed program failed"; }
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
echo "install-run: ok"
