# Sourced by scripts that play the bundled content: starts build/debug/bin/contentserver on a free
# loopback port serving a folder, and stops it again.
source "$(dirname "${BASH_SOURCE[0]}")/loopback-server.sh"

# start_content_server ROOT LOG: sets content_server_pid and content_server_url.
start_content_server() {
    build/debug/bin/contentserver --root "$1" --port 0 >"$2" 2>&1 &
    content_server_pid=$!
    content_server_url=$(await_server_url "$2" 'http://127.0.0.1:[0-9]*' "content server")
}

stop_content_server() {
    stop_server "${content_server_pid:-}"
    content_server_pid=""
}
