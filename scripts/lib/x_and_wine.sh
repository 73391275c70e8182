# The X server and Wine set-up that the test scripts share. Source it.
#
#   start_xvfb SIZE DIR   an Xvfb server of its own (SIZE like 800x600), its
#                         display-number pipe made in DIR; exports DISPLAY
#                         and sets XVFB_PID
#   start_accessibility_bus
#                         a D-Bus session bus of its own with the
#                         accessibility bus of at-spi2-core on it, which
#                         Qt and AT-SPI readers find there; exports
#                         DBUS_SESSION_BUS_ADDRESS and sets SESSION_BUS_PID
#   quiet_wine            no debug output, no Mono or Gecko prompts, and
#                         never the menu builder, which would write the
#                         host's desktop menus for any shortcut a program makes
#   make_wine_prefix DIR  a Wine prefix in DIR, with the TMPDIR that holds
#                         its wineserver's socket beside it; exports both

start_xvfb() {
    local size="$1" dir="$2" fifo number
    fifo="$(mktemp -u "$dir/displayfd.XXXXXX")"
    mkfifo "$fifo"
    # -displayfd lets the server pick a free display and say which.
    Xvfb -displayfd 9 -screen 0 "${size}x24" -nolisten tcp -noreset 9>"$fifo" >/dev/null 2>&1 &
    XVFB_PID=$!
    if ! read -r -t 20 number <"$fifo"; then
        kill "$XVFB_PID" 2>/dev/null || true
        rm -f "$fifo"
        return 1
    fi
    rm -f "$fifo"
    export DISPLAY=":$number"
}

start_accessibility_bus() {
    local address
    { read -r address && read -r SESSION_BUS_PID; } < <(dbus-daemon --session --fork --nopidfile \
        --print-address=1 --print-pid=1)
    export DBUS_SESSION_BUS_ADDRESS="$address"
    # Starts at-spi-bus-launcher, which ends with the session bus.
    gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
        --method org.a11y.Bus.GetAddress >/dev/null
}

quiet_wine() {
    export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
}

make_wine_prefix() {
    export WINEPREFIX="$1/prefix" TMPDIR="$1/tmp"
    mkdir -p "$WINEPREFIX" "$TMPDIR"
}
