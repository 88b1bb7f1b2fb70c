#!/usr/bin/env bash
# The program's command line and its start without a display: --help and
# --version print on standard output and exit 0; a mistake is named on
# standard error and exits 2; without a display the program says so in one
# line and exits non-zero within two seconds.
#
# Usage: command-line.sh PROGRAM
set -euo pipefail
quib="$1"
work="$(mktemp -d /tmp/quib-cli.XXXXXX)"
trap 'rm -rf "$work"' EXIT
fail() { echo "command-line: $*" >&2; exit 1; }
export XDG_DATA_HOME="$work/data"

"$quib" --help >"$work/out" 2>"$work/err" || fail "--help exited $?"
grep -q '^usage: quib' "$work/out" && grep -q -- '--frames N' "$work/out" || fail "--help printed no usage"
[ ! -s "$work/err" ] || fail "--help wrote to standard error"
"$quib" --version >"$work/out" 2>"$work/err" || fail "--version exited $?"
grep -Eq '^quib [0-9]+\.[0-9]+' "$work/out" || fail "--version printed: $(cat "$work/out")"

status=0
"$quib" --fly >"$work/out" 2>"$work/err" || status=$?
[ "$status" -eq 2 ] || fail "an unknown option exited $status, not 2"
grep -q "unknown option '--fly'" "$work/err" || fail "the unknown option is not named: $(cat "$work/err")"
[ ! -s "$work/out" ] || fail "a mistake wrote to standard output"

status=0
start=$(date +%s%N)
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy timeout 10 "$quib" >"$work/out" 2>"$work/err" \
  || status=$?
elapsed_ms=$((($(date +%s%N) - start) / 1000000))
[ "$status" -ne 0 ] && [ "$status" -ne 124 ] || fail "without a display the program exited $status"
[ "$elapsed_ms" -lt 2000 ] || fail "without a display the program took $elapsed_ms ms to stop"
[ "$(wc -l < "$work/err")" -eq 1 ] || fail "without a display it said more than one line: $(cat "$work/err")"
grep -q 'no display' "$work/err" || fail "the message does not say what is missing: $(cat "$work/err")"
grep -q 'no display' "$work/data/Orvanta/Quib/quib.log" || fail "the log file does not have the message"
echo "command-line: ok"
