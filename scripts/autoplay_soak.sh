#!/usr/bin/env bash
# A long autoplay run under the AddressSanitizer + UndefinedBehaviorSanitizer build: the bot plays LEVELS
# levels with a fixed seed, then the game is started again on the same save. It passes when the bot ends
# without a fault, every level ended in a result, boss levels and chests came up among them, the log holds
# no error line, no sanitizer spoke, and the restart loads the levels won.
# The save is a new player's: the bot is led through the arcade's four tutorials (the second one's contest
# included) and the lost-level tutorial's upgrade walk-through as a player is, and makes a player's round
# of the arcade at every later visit; the run passes only if it visited the arcade several times, played
# the tutorial's contest and left every tutorial done. TOURED=1 starts from a save past the arcade's
# tutorials instead.
#   scripts/autoplay_soak.sh [LEVELS [SEED]]    (defaults: 40 levels, seed 20261223)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
levels=${1:-40}
seed=${2:-20261223}
build="$root/build/asan"
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCARDRUNNER_SANITIZE=ON "${launcher[@]}" >/dev/null ||
  { echo "autoplay soak: the sanitizer build does not configure"; exit 1; }
cmake --build "$build" -j "${JOBS:-3}" --target cardrunner >"$root/build/autoplay_soak_build.log" 2>&1 ||
  { echo "autoplay soak: the sanitizer build failed, see build/autoplay_soak_build.log"; exit 1; }
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
start=$(date +%s)
if [ "${TOURED:-0}" = 1 ]; then
  printf 'wait 0.5\nset guide.guide_Arc1 0\nset guide.guide_Arc2 0\nset guide.guide_Arc3 0\nset guide.guide_Arc4 0\nsave\n' |
    "$build/cardrunner" --headless --channel none --data-dir "$work/data" >/dev/null 2>&1
fi
status=0
"$build/cardrunner" --headless --autoplay "$levels" --seed "$seed" --channel none --data-dir "$work/data" \
  >"$work/summary.json" 2>"$work/log.txt" || status=$?
grep '^autoplay: ' "$work/log.txt" || true
printf 'wait 0.5\nstate\n' | "$build/cardrunner" --headless --channel none --data-dir "$work/data" \
  >"$work/restart.json" 2>"$work/restart.txt"
python3 - "$work" "$levels" "$status" "${TOURED:-0}" <<'PY'
import json, sys
work, levels, status, toured = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), sys.argv[4] == "1"
problems = []
log = open(f"{work}/log.txt", encoding="utf-8", errors="replace").read()
restart_log = open(f"{work}/restart.txt", encoding="utf-8", errors="replace").read()
if status != 0:
    problems.append(f"the run ended with status {status}")
try:
    summary = json.loads(open(f"{work}/summary.json").read())
except ValueError:
    summary = None
    problems.append("no JSON summary on standard output")
if summary is not None:
    if "fault" in summary:
        problems.append("fault: " + summary["fault"])
    played = summary["levels"]
    if len(played) != levels:
        problems.append(f"{len(played)} of {levels} levels played")
    unended = [l for l in played if l["result"] not in ("win", "fail")]
    if unended:
        problems.append(f"levels without a result: {unended}")
    if not any(l["boss"] for l in played):
        problems.append("no boss level among them")
    if not any(l["chest"] for l in played):
        problems.append("no chest among them")
    visits = summary.get("arcade", [])
    if len(visits) < 3:
        problems.append(f"{len(visits)} arcade visits")
    if not toured and not summary.get("contests"):
        problems.append("no contest: the second arcade tutorial leads to one")
    t = summary["totals"]
    print(f"summary: {len(visits)} arcade visits, {len(summary.get('contests', []))} contests, {t['levels']} levels, {t['wins']} won, {t['fails']} lost, {t['bossLevels']} boss levels, "
          f"{t['chests']} chests, {t['coins']} coins, {t['keys']} keys, {t['seconds']} s of game time")
for name, text in (("run", log), ("restart", restart_log)):
    errors = [l for l in text.splitlines() if l.startswith("[error]")]
    if errors:
        problems.append(f"error lines in the {name}'s log: {errors[:5]}")
    for word in ("AddressSanitizer", "LeakSanitizer", "runtime error:"):
        if word in text:
            problems.append(f"the sanitizers spoke in the {name}: {word}")
answers = [json.loads(l) for l in open(f"{work}/restart.json") if l.strip()]
if len(answers) != 2 or "player" not in answers[-1]:
    problems.append("the restart did not answer its state")
elif summary is not None:
    wins = summary["totals"]["wins"]
    if answers[-1]["player"]["Lv"] != wins:
        problems.append(f"the restart loaded level index {answers[-1]['player']['Lv']}, not the {wins} won")
    guide = answers[-1].get("guide", {})
    pending = [f for f in ("guide_Arc1", "guide_Arc2", "guide_Arc3", "guide_Arc4", "guide_Card") if guide.get(f)]
    if pending:
        problems.append(f"tutorials still pending after the run: {pending}")
for p in problems:
    print("autoplay soak: " + p)
sys.exit(1 if problems else 0)
PY
echo "autoplay soak: $levels levels in $(( $(date +%s) - start )) s: passed"
