# Sourced by scripts that play the bundled content: starts build/debug/bin/contentserver on a free
# loopback port serving a folder, and stops it again.

# start_content_server ROOT LOG: sets content_server_pid and content_server_url.
start_content_server() {
    build/debug/bin/contentserver --root "$1" --port 0 >"$2" 2>&1 &
    content_server_pid=$!
    for _ in $(seq 100); do
        content_server_url=$(grep -o 'http://127.0.0.1:[0-9]*' "$2" || true)
        [[ -n "$content_server_url" ]] && return 0
        sleep 0.1
    done
    echo "the content server did not start:" >&2
    cat "$2" >&2
    return 1
}

stop_content_server() {
    if [[ -n "${content_server_pid:-}" ]]; then
        kill "$content_server_pid" 2>/dev/null || true
        wait "$content_server_pid" 2>/dev/null || true
        content_server_pid=""
    fi
}
