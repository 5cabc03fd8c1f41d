# What the attacks that run `playtest` share. Source it.
set -uo pipefail

logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
faults=0

fault() {
    echo "FAULT: $*"
    ((++faults))
}

# play NAME FOLDER OPTION...: starts FOLDER/playtest as soon as fewer than JOBS are running.
play() {
    local log=$logs/$1 program=$2/playtest
    shift 2
    while (($(jobs -pr | wc -l) >= JOBS)); do wait -n; done
    { "$program" "$@" &>"$log" || echo "$program $*" >"$log.failed"; } &
}

# Waits for every run. One that ended with an error, a stall or a sanitizer's report is a fault.
await_runs() {
    wait
    local failed
    for failed in "$logs"/*.failed; do
        [[ -e $failed ]] || continue
        fault "$(<"$failed")"
        grep -aE -A8 'ERROR|STALL|runtime error' "${failed%.failed}" | head -20
        rm "$failed"
    done
}

# figure NAME KEY: a value of that run's report. A list comes as words.
figure() {
    grep -aoP "\"$2\":\K(\[.*?\]|[^,}]*)" "$logs/$1" | tr -d '[]"' | tr , ' '
}

# told TEXT NAME...: how often those runs' narration says so.
told() {
    local text=$1
    shift
    (cd "$logs" && cat "$@" | grep -ac -- "$text")
}

finish() {
    exit $((faults > 0))
}
