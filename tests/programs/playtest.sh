#!/usr/bin/env bash
# playtest.sh BUILD: playtest's exit codes tell a failed step from a script that cannot be loaded, and a seed repeats
# its run.
set -euo pipefail
playtest=$1/bin/playtest
place=$(mktemp -d)
trap 'rm -rf "$place"' EXIT
cd "$place"

# expect CODE TEXT SCRIPT
expect() {
    local code=0
    echo "$3" >script.yaml
    "$playtest" script.yaml 2>log || code=$?
    if [[ $code != "$1" || $(<log) != *"$2"* ]]; then
        echo "Expected $1 and \"$2\" of $3, but got $code and: $(<log)"
        exit 1
    fi
}

expect 0 "" "{start: [dogfight], steps: [until: {scene: dogfight, within: 1}]}"
expect 1 "script.yaml:1: expect" "{start: [dogfight], steps: [wait: 0.1, expect: {scene: hangar}]}"
expect 1 "errors were logged" "{start: [bench], steps: [wait: 0.1, tap: Fail Twice, wait: 0.1]}"
expect 2 'no verb "dance"' "steps: [dance: 1]"
expect 2 'no scene "nowhere"' "{start: [nowhere], steps: []}"

state_hash() {
    "$playtest" fight.yaml --seed "$1" --report report.json
    grep -o '"state_hash":"[0-9a-f]*"' report.json
}
echo "{start: [main, dogfight], steps: [wait: 40]}" >fight.yaml
first=$(state_hash 7)
[[ $(state_hash 7) == "$first" && $(state_hash 8) != "$first" ]]
