# Sourced by the scripts that start loopback servers (content-server.sh, fake-backend.sh): waits for a
# server started in the background to print its address, and stops it again.

# await_server_url OUTPUT PATTERN NAME: prints the first match of PATTERN in OUTPUT once the server wrote
# it; fails, showing OUTPUT, when none comes within ten seconds.
await_server_url() {
    local url
    for _ in $(seq 100); do
        url=$(grep -o -m1 "$2" "$1" || true)
        if [[ -n "$url" ]]; then
            echo "$url"
            return 0
        fi
        sleep 0.1
    done
    echo "the $3 did not start:" >&2
    cat "$1" >&2
    return 1
}

# stop_server PID: ends the server (SIGTERM) and waits for it; nothing for an empty PID.
stop_server() {
    if [[ -n "$1" ]]; then
        kill "$1" 2>/dev/null || true
        wait "$1" 2>/dev/null || true
    fi
}
