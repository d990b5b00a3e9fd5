#!/usr/bin/env bash
# After Load or Save nothing of the file dialog stays on the screen. A path is typed into the
# dialog with real keys until the name box lists its completions, and Return confirms it (twice
# when the list takes the first); then no completion list is left, and the first click on the
# main window does its job.
# Usage: file_dialogs.sh <huevane executable> [--window-manager], on an X server of its own
# (run-under-xvfb); with --window-manager, openbox manages the windows.
set -euo pipefail

[[ $# -ge 1 && $# -le 2 ]] || {
    echo "usage: $0 <huevane executable> [--window-manager]" >&2
    exit 2
}
program=$1
window_manager=${2:-}
source "$(dirname "$0")/driving.sh"
skipped=77 # the exit status that tells CTest the test was skipped

# Client coordinates of the layout.
swatch=(463 54)

row_is() { pixel_is "$list_swatch_x" "$(list_row_y "$1")" "$2"; }
swatch_is() { pixel_is "${swatch[@]}" "$1"; }
window_manager_runs() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# Types the path into the dialog and confirms it once the name box lists its completions.
confirm_with_completions() { # TITLE PATH
    wait_for "$reply" "\"$1\" dialog with the focus" focused_window "$1"
    xdotool type --delay 20 "$2"
    # The list follows the folder's listing. A program slowed down (by the sanitizers) may never
    # show it for a path typed at this pace; then the case cannot be met, and the test is skipped.
    local deadline=$((SECONDS + reply))
    until popup_shown; do
        if ((SECONDS >= deadline)); then
            echo "SKIP: no completion list came up for $2"
            exit "$skipped"
        fi
        sleep 0.1
    done
    xdotool key Return
    deadline=$((SECONDS + 3))
    while visible_window "$1" && ((SECONDS < deadline)); do sleep 0.1; done
    if visible_window "$1"; then
        xdotool key Return # the list took the first one
    fi
    wait_for "$reply" "\"$1\" dialog closed" no_visible_window "$1"
    holds_for 1 "nothing left of the dialog" no_popup_shown
}

step "Start the program beside a list of one color; in its folder a list of two"
mkdir -p "$work/app"
cp "$program" "$work/app/huevane"
printf '#800000\r\n' >"$work/app/default.clr"
printf '#112233\r\n#445566\r\n' >"$work/colors.clr"
if [[ $window_manager == --window-manager ]]; then
    openbox >"$work/openbox.log" 2>&1 &
    helper_pids+=($!)
    wait_for "$reply" "window manager" window_manager_runs
fi
start_program "$work/app/huevane"
wait_for 60 "visible window \"Huevane 2.3\"" visible_window "Huevane 2.3"
find_window_origin "$seen"
wait_for "$reply" "the list of default.clr" row_is 0 800000

step "Load: the completion list goes with the dialog"
click_at "${load_button[@]}"
confirm_with_completions "Load color list" "$work/colors.clr"
wait_for "$reply" "the loaded list" row_is 1 445566

step "The first click after Load is taken: a row gives its color"
click_at "$list_swatch_x" "$(list_row_y 1)"
wait_for "$reply" "swatch #445566" swatch_is 445566

step "Save over the same file: the completion list goes with the dialog"
click_at "${save_button[@]}"
confirm_with_completions "Save color list" "$work/colors.clr"

step "The first click after Save is taken: a row gives its color"
click_at "$list_swatch_x" "$(list_row_y 0)"
wait_for "$reply" "swatch #112233" swatch_is 112233
echo "PASS"
