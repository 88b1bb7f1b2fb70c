#!/usr/bin/env bash
# Level switches and start-up, old loading path beside the new, in one run: for
# each play level, a fresh process on each path starts the game, switches from
# the logo screen to the level and presses Escape once; beside them a bare SDL2
# window that clears and swaps once. Each figure is the median of its rounds;
# the paths alternate within a round so a busy machine slows both alike. Under
# Xvfb at 1920 x 1080 with llvmpipe.
#
# Usage: QUIB_BENCH_DIR=build/bench/bench bash bench/levelswitch/run.sh   (QUIB_SWITCH_ROUNDS, default 5)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
bin="${QUIB_BENCH_DIR:-$root/build/bench/bench}/levelswitch"
rounds="${QUIB_SWITCH_ROUNDS:-5}"
levels=("Tutorial.level" "Meadow.level" "Forest.level")
cd "$root"
for program in quib_levelswitch bare_window; do
  [ -x "$bin/$program" ] || { echo "levelswitch: $bin/$program is missing (build with -DQUIB_BENCH=ON)"; exit 1; }
done

# One server for every process, so each start pays only its own window; it picks a free display.
display_file="$(mktemp)"
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null; rm -f "$display_file"' EXIT
for ((i = 0; i < 100; ++i)); do [ -s "$display_file" ] && break; sleep 0.1; done
[ -s "$display_file" ] || { echo "levelswitch: Xvfb did not start"; exit 1; }
# No sound card here: the dummy driver, so a failing device search is not what is timed.
export DISPLAY=":$(head -1 "$display_file")" SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR) print v[int((NR + 1) / 2)]; else print "-" }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "-" }'; }
# value KEY < output
value() { awk -v key="$1" '$1 == "RESULT" && $2 == key { print $3 }'; }

declare -A figures=()
for ((r = 0; r < rounds; ++r)); do
  out="$("$bin/bare_window" "$EPOCHREALTIME" 2>/dev/null)"
  figures[bare]+="$(value startup_ms <<< "$out") "
  for level in "${levels[@]}"; do
    paths=(old new)
    ((r % 2)) && paths=(new old)
    for path in "${paths[@]}"; do
      out="$("$bin/quib_levelswitch" "$path" "$level" "$EPOCHREALTIME" 2>/dev/null)"
      for key in startup_ms switch_ms switch_textures frame_ms escape_ms escape_textures; do
        figures["$path $level $key"]+="$(value "$key" <<< "$out") "
      done
    done
  done
done
m() { tr ' ' '\n' <<< "${figures[$1]:-}" | grep . | median; }

echo "Level switch from the logo screen to each play level, request to the end of the level's first frame, and the"
echo "first Escape beside the slowest of the five frames before it (median of $rounds fresh processes a path; frame"
echo "pacing off; $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg)). Textures: files loaded by the switch"
echo "and decoded by the Escape frame, old/new."
printf '| %-14s | %10s | %10s | %7s | %9s | %9s | %9s | %9s | %9s | %8s |\n' level "switch old" "switch new" "new/old" \
  "textures" "frame old" "Esc. old" "frame new" "Esc. new" "Esc. dec."
for level in "${levels[@]}"; do
  so="$(m "old $level switch_ms")"; sn="$(m "new $level switch_ms")"
  printf '| %-14s | %7s ms | %7s ms | %7s | %9s | %6s ms | %6s ms | %6s ms | %6s ms | %8s |\n' "$level" "$so" "$sn" \
    "$(ratio "$sn" "$so")" "$(m "old $level switch_textures")/$(m "new $level switch_textures")" \
    "$(m "old $level frame_ms")" "$(m "old $level escape_ms")" "$(m "new $level frame_ms")" "$(m "new $level escape_ms")" \
    "$(m "old $level escape_textures")/$(m "new $level escape_textures")"
done
echo
all_old=""; all_new=""
for level in "${levels[@]}"; do all_old+="${figures["old $level startup_ms"]}"; all_new+="${figures["new $level startup_ms"]}"; done
bare="$(m bare)"
old="$(tr ' ' '\n' <<< "$all_old" | grep . | median)"; new="$(tr ' ' '\n' <<< "$all_new" | grep . | median)"
echo "Start-up to the end of the first frame, from before the process starts (median of $((rounds * ${#levels[@]})) a path)"
printf '| %-24s | %10s | %10s |\n' program "ms" "/ bare"
printf '| %-24s | %10s | %10s |\n' "bare SDL2 + GL 3.3 window" "$bare" "1.00"
printf '| %-24s | %10s | %10s |\n' "quib, old path" "$old" "$(ratio "$old" "$bare")"
printf '| %-24s | %10s | %10s |\n' "quib, new path" "$new" "$(ratio "$new" "$bare")"
