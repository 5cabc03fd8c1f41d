# What the scripts beside this one share: one real game on the present display, in a data folder of its own.

data=$(mktemp -d)
pid=
trap '[[ -z $pid ]] || kill -KILL $pid 2>/dev/null; rm -rf "$data"' EXIT

fail() { echo "FAULT: $1" >&2; tail "$data/log" "$data/analytics.jsonl" >&2; exit 1; }
sent() { grep -qs "$1" "$data/analytics.jsonl"; }
stored() { grep -o "\"$1\": *[0-9]*" "$data/$2" | grep -o '[0-9]*$'; }

# launch SEED MONEY: a first launch but for the money. Sets `pid` and `window`.
launch() {
    rm -f "$data"/*
    echo "{\"Money_Float\": $2, \"AddFirstMoney\": 0}" >"$data/prefs.json"
    SDL_VIDEODRIVER=x11 "$PROGRAMS/tetherspear" --data-dir "$data" --size 200x432 --seed "$1" 2>"$data/log" &
    pid=$!
    window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Tetherspear$') || fail "No window opened"
    xdotool windowmove "$window" 0 0
}

# repeat_until CONDITION ACTION
repeat_until() {
    local deadline=$((SECONDS + 120))
    until eval "$1"; do
        kill -0 $pid || fail "The game has ended by itself"
        ((SECONDS < deadline)) || fail "Two minutes have not brought: $1"
        eval "$2"
    done
}

tap_range_card() { xdotool mousemove --window "$window" 100 383 mousedown 1 sleep 0.05 mouseup 1 sleep 0.1; }

# The levels of the Count, Range and Income upgrades, one to a line.
upgrade_levels() { stored level UpgradeData.json; }

require_sound_next_start() {
    ! grep -q '^Error' "$data/log" || fail "The game logged an error"
    "$PROGRAMS/playtest" --data-dir "$data" --player idle --seconds 3 >>"$data/log" || fail "The next start failed"
    ! grep -q 'cannot be read\|Cannot save' "$data/log" || fail "A save was harmed"
}
