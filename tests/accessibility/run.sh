#!/usr/bin/env bash
# Starts the program as a screen reader meets it, and runs the check of its accessible tree.
# Usage: run.sh <huevane executable> <address the banner opens>, on an X server of its own
# (run-under-xvfb) and a session bus of its own (dbus-run-session), where this script starts the
# desktop's accessibility bus. The checks read and drive the program through AT-SPI only.
set -euo pipefail
[[ $# -eq 2 ]] || { echo "usage: $0 <huevane executable> <banner link>" >&2; exit 2; }
program=$1
banner_link=$2
here=$(cd "$(dirname "$0")" && pwd)

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

/usr/libexec/at-spi-bus-launcher --launch-immediately &
pids+=($!)
for _ in $(seq 100); do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
        >/dev/null 2>&1 && break
    sleep 0.1
done

# The program from a folder of its own, beside a color list with a row that holds no color, and
# with no list kept from an earlier run; a stand-in for the desktop's opener records what the
# banner opens.
mkdir -p "$work/app" "$work/bin"
cp "$program" "$work/app/huevane"
printf '#800000\n#00FF00\nno color here\n#0000FF\n' >"$work/app/default.clr"
cat >"$work/bin/xdg-open" <<OPENER
#!/bin/sh
printf '%s\n' "\$@" >>"$work/opened"
OPENER
chmod +x "$work/bin/xdg-open"
# The list and the settings it keeps go to folders of the test's own.
PATH="$work/bin:$PATH" QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
    XDG_STATE_HOME="$work/state" XDG_CONFIG_HOME="$work/config" "$work/app/huevane" &
pids+=($!)

# Debian's interpreter, where python3-pyatspi lives, whatever python comes first on PATH.
/usr/bin/python3 "$here/check_tree.py" "$banner_link" "$work/opened" \
    "$work/config/huevane/huevane.conf"
