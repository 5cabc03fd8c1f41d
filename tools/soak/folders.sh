# What the attacks on a data folder share: real games, each on a folder prepared for it. Source it.
set -uo pipefail

work=$(mktemp -d)
trap 'cleanup; [[ -n ${KEEP:-} ]] || rm -rf "$work"' EXIT
cleanup() { :; }  # An attack that mounts or starts something redefines it.
faults=0

fault() {
    echo "FAULT: $*"
    ((++faults))
}

# sample_saves FOLDER LEVEL: a rich player's preferences and upgrades, well into a chapter.
sample_saves() {
    echo "{\"Level\": $2, \"Money_Float\": 5000, \"AddFirstMoney\": 0, \"Sound\": 1}" >"$1/prefs.json"
    echo '{"name": [{"type": 0, "value": 0, "cost": 1130, "level": 2, "notSave": false},' \
        '{"type": 2, "value": 8000, "cost": 70, "level": 4, "notSave": false},' \
        '{"type": 5, "value": 1.25, "cost": 100, "level": 1, "notSave": false}]}' >"$1/UpgradeData.json"
}

# stored KEY FILE: a whole number that the file stores under the key.
stored() { grep -o "\"$1\": *-\?[0-9]*" "$2" | grep -o '\-\?[0-9]*$'; }

# harmed LOG: how often the game says that a save is damaged or not kept.
harmed() { grep -c 'cannot be read\|Cannot save' "$1"; }

# play LOG OPTION...: a game by the skilled player. False when it ends with an error or a stall.
play() {
    local log=$1
    shift
    "$PROGRAMS/playtest" --fps 20 "$@" >"$log" 2>&1
}

# next_start_is_sound FOLDER WHAT: the next launch reads every save without complaint.
next_start_is_sound() {
    play "$1.next" --data-dir "$1" --player idle --seconds 3 || fault "$2: the next start failed"
    (($(harmed "$1.next") == 0)) || fault "$2: the next start says: $(grep -m1 'cannot be read\|Cannot save' "$1.next")"
}

# parses FOLDER WHAT: every save in the folder is whole JSON.
parses() {
    local file
    for file in "$1"/prefs.json "$1"/UpgradeData.json "$1"/Chapter_*.json; do
        [[ -e $file ]] || continue
        jq -e . "$file" >/dev/null 2>&1 || fault "$2: $(basename "$file") is torn"
    done
}

finish() {
    exit $((faults > 0))
}
