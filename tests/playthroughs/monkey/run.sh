#!/usr/bin/env bash
# Plays the twenty minutes of random play of every mode over ten seeds, four at a time, and tabulates the reports.
# A mode is monkey/MODE.yaml, which taps its button in the hangar and repeats round.yaml, and monkey-MODE.yaml one
# folder up, which plays one round of it in every build; a new mode also goes into the list below.
# monkey/run.sh BUILD [MODE...]   reports land in BUILD/reports/monkey
# MONKEY_SEEDS="11 12", MONKEY_OPTIONS="--fps 30" and MONKEY_REPORTS=FOLDER choose other seeds, give playtest
# more options and keep the reports elsewhere.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:?the build folder}" && pwd)
shift
modes=("$@")
((${#modes[@]})) || modes=(free-flight bot-match timed-match deathmatch teamfight tutorial)
reports=${MONKEY_REPORTS:-$build/reports/monkey}
mkdir -p "$reports"
export MONKEY_OPTIONS=${MONKEY_OPTIONS-}
for mode in "${modes[@]}"; do
    for seed in ${MONKEY_SEEDS:-$(seq 1 10)}; do
        echo "$mode $seed"
    done
done | xargs -P "${MONKEY_JOBS:-4}" -L 1 bash -c '
    "$0/bin/playtest" "$1/$3.yaml" --seed "$4" --report "$2/$3-$4.json" --shots "$2/$3-$4" $MONKEY_OPTIONS \
        >"$2/$3-$4.log" 2>&1
    echo $? >"$2/$3-$4.status"' "$build" "$here" "$reports"
python3 - "$reports" "${MONKEY_SEEDS:-$(seq 1 10)}" "${modes[@]}" <<'PY'
import json, pathlib, sys
reports = pathlib.Path(sys.argv[1])
seeds = [int(seed) for seed in sys.argv[2].split()]
failed = 0
print(f"{'mode':12} {'seed':>4} {'exit':>4} {'game s':>7} {'wall s':>7} {'errors':>6}  visits")
for mode in sys.argv[3:]:
    for seed in seeds:
        status = int((reports / f"{mode}-{seed}.status").read_text())
        failed += status != 0
        try:
            r = json.loads((reports / f"{mode}-{seed}.json").read_text())
        except (OSError, ValueError):
            print(f"{mode:12} {seed:>4} {status:>4}  no report: {(reports / f'{mode}-{seed}.log').read_text()[-300:]}")
            continue
        visits = " ".join(f"{k}={v}" for k, v in sorted(r["scene_visits"].items()) if k in ("results", "debriefing", "hangar"))
        print(f"{mode:12} {seed:>4} {status:>4} {r['game_seconds']:7.0f} {r['wall_seconds']:7.1f} {len(r['errors']):>6}  {visits}")
        if status:
            print("    " + (reports / f"{mode}-{seed}.log").read_text().strip()[-400:])
sys.exit(1 if failed else 0)
PY
