# Sourced by scripts that play the bundled content: starts build/debug/bin/fakebackend on a free loopback
# port with the check templates of a content folder's settings and the demo account, and stops it again.
# The backend prints a line per request it answered and writes each as a JSON line to its request log
# (see fakebackend --help).
source "$(dirname "${BASH_SOURCE[0]}")/loopback-server.sh"

# The account that content/replays/level1.replay signs in with, as USER:PASSWORD.
fake_backend_demo_account="pupil:lantern-42"

# start_fake_backend OUTPUT [CONTENT [ARGUMENTS]]: starts it with the check templates of CONTENT (default:
# content), the further fakebackend ARGUMENTS and its output in OUTPUT; sets fake_backend_pid,
# fake_backend_url (the base address, ending in /api/, for BRENLOCH_BACKEND_URL) and
# fake_backend_requests (the request log, OUTPUT.requests). The program is $fake_backend_program,
# build/debug/bin/fakebackend unless the caller names another build's.
start_fake_backend() {
    fake_backend_requests="$1.requests"
    "${fake_backend_program:-build/debug/bin/fakebackend}" --content "${2:-content}" --port 0 --log "$fake_backend_requests" \
        --account "$fake_backend_demo_account" "${@:3}" >"$1" 2>&1 &
    fake_backend_pid=$!
    fake_backend_url=$(await_server_url "$1" 'http://127.0.0.1:[0-9]*/api/' "fake backend")
}

stop_fake_backend() {
    stop_server "${fake_backend_pid:-}"
    fake_backend_pid=""
}

# fake_backend_received_signed PATH [FILTER]: succeeds when the backend accepted (status 200) a signed
# request on PATH (below /api/, e.g. "levels") whose signature it verified and, with FILTER, whose
# request passes that jq filter; fails when the request log holds no such request, an empty or missing
# log included. The log's lines are read as inputs of one jq program that answers true or false, since
# `jq -e` over no input at all runs no filter and succeeds.
fake_backend_received_signed() {
    jq -n -e --arg path "$1" "any(inputs | select(.path == \$path and .signed and .verified and .status == 200);
        ${2:-true})" "$fake_backend_requests" >/dev/null
}

# fake_backend_received_level_upload LEVEL: the backend accepted the signed upload of that level's record.
fake_backend_received_level_upload() {
    fake_backend_received_signed levels ".body.item.level == $1"
}
