# A desktop session of its own for the Wayland tests: a directory under the
# test's temporary one, and the unprivileged user it runs as. Compositors
# refuse to run as root, so as root the session runs as the user nobody,
# the unprivileged account every Debian system has: nothing is added to the
# system's user database. Source it after lib.sh; it needs skip().
#
#   session_begin   sets SESSION (the directory), SESSION_USER and AS_USER
#                   (the command prefix that drops to that user), copies the
#                   binary to $SESSION/korvel and makes $SESSION/run the
#                   user's runtime and home directory
#   in_session VARIABLE=VALUE... COMMAND...
#                   COMMAND in the session's clean environment (with the
#                   session's locale), in place of the calling (sub)shell
#   session_compositor LOG COMMAND...
#                   COMMAND as the user in the session's environment, in a
#                   process group of its own that ends with the test (a
#                   compositor leaves its XWayland and D-Bus behind when
#                   only its own process is stopped)

session_begin() {
    AS_USER=()
    if [ "$(id -u)" -eq 0 ]; then
        SESSION_USER=nobody
        id "$SESSION_USER" >/dev/null 2>&1 || skip "there is no user $SESSION_USER"
        AS_USER=(setpriv --reuid="$SESSION_USER" --regid="$(id -g "$SESSION_USER")" --clear-groups)
        chmod 711 "$E2E_DIR"
    else
        SESSION_USER="$(id -un)"
    fi
    SESSION="$E2E_DIR/session"
    mkdir -p "$SESSION/run"
    cp "$KORVEL_BIN" "$SESSION/korvel" # readable by the user wherever the build lies
    chmod 755 "$SESSION" "$SESSION/korvel"
    chmod 700 "$SESSION/run"
    chown "$SESSION_USER" "$SESSION/run"
}

# session_dir NAME: a working directory for a panel, writable by the user.
session_dir() {
    mkdir -p "$SESSION/$1"
    chown "$SESSION_USER" "$SESSION/$1"
    echo "$SESSION/$1"
}

in_session() {
    exec env -i PATH=/usr/bin:/bin HOME="$SESSION/run" XDG_RUNTIME_DIR="$SESSION/run" LANG=C.UTF-8 "$@"
}

session_compositor() {
    local log="$1"
    shift
    (cd "$SESSION" && in_session setsid "${AS_USER[@]}" "$@") >"$log" 2>&1 &
    SESSION_GROUP=$!
    trap 'kill -- -"$SESSION_GROUP" 2>/dev/null || true; e2e_cleanup' EXIT
}
