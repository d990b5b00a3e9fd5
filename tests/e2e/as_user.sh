#!/usr/bin/env bash
# Drives the built program from outside, as a person would: the pointer and the keys through
# xdotool, the clipboard through xclip, what the screen shows through ImageMagick's import.
# Every check waits for what the user would see, with a deadline, so a slow machine only slows it.
# Usage: as_user.sh <huevane executable> <address the banner opens>, on an X server of its own
# (run-under-xvfb) with no window manager: windows sit where they ask to be.
set -euo pipefail

[[ $# -eq 2 ]] || { echo "usage: $0 <huevane executable> <banner link>" >&2; exit 2; }
program=$1
banner_link=$2
source "$(dirname "$0")/driving.sh"

# --- What the user sees, read from the screen and the clipboard -------------------------------

background_is() { # RRGGBB: sets the screen's background and reads it back at the top-left corner
    xsetroot -solid "#$1"
    seen=$(screen_pixel 0 0)
    [[ $seen == "$1" ]]
}
# Whether a rectangle of the window holds a dark pixel, such as a black character.
has_dark_pixel() { # X Y WIDTH HEIGHT, window coordinates
    seen=$(import -window root -crop "$3x$4+$((win_x + $1))+$((win_y + $2))" -depth 8 txt:- \
        2>/dev/null | awk -F'[(,)]' 'NR > 1 && $3 < 100 && $4 < 100 && $5 < 100 { n++ }
                                     END { print n + 0 " dark pixels" }')
    [[ $seen != "0 dark pixels" ]]
}
has_no_dark_pixel() { ! has_dark_pixel "$@"; }
clipboard_is() {
    seen=$(xclip -selection clipboard -o 2>/dev/null) || seen=
    [[ $seen == "$1" ]]
}
# Puts text on the clipboard; xclip keeps serving it in the background until another owner comes.
set_clipboard() {
    printf '%s' "$1" | xclip -selection clipboard -i >/dev/null 2>&1
    wait_for "$reply" "clipboard text '$1' set" clipboard_is "$1"
}
# The default error report: a dialog titled with the program's name. Popups carry that title too.
error_report_shown() {
    local id
    for id in $(xdotool search --onlyvisible --name '^Huevane$' 2>/dev/null); do
        if xprop -id "$id" _NET_WM_WINDOW_TYPE | grep -q '_NET_WM_WINDOW_TYPE_DIALOG'; then
            seen=$id
            return 0
        fi
    done
    seen="no dialog titled \"Huevane\""
    return 1
}

# --- What the user does, at points of the window ----------------------------------------------

# Clicks into an editor, selects its whole text with keys that are no characters, types.
retype() { # X Y TEXT
    click_at "$1" "$2"
    xdotool key End shift+Home
    xdotool type --delay 30 "$3"
}
# Clicks a copy button and waits for its caption on the clipboard, over a different text first.
copy_gives() { # X Y TEXT
    set_clipboard "e2e: before the copy"
    click_at "$1" "$2"
    wait_for "$reply" "'$3' on the clipboard" clipboard_is "$3"
}
# Pastes text over the whole triplet box, the way a code gets there: the box is rewritten with the
# full code after every change, so typing a code key by key does not give it.
paste_into_triplet() {
    set_clipboard "$1"
    click_at "${triplet[@]}"
    xdotool key End shift+Home ctrl+v
}
# --- Places in the window (client coordinates of the layout) ----------------------------------

G_X=2 G_Y=1 # the "Colors" group
red_decimal=($((G_X + 60)) $((G_Y + 37)))
green_decimal=($((G_X + 60)) $((G_Y + 62)))
red_hex=($((G_X + 110)) $((G_Y + 36)))
blue_hex=($((G_X + 110)) $((G_Y + 86)))
green_up=($((G_X + 131)) $((G_Y + 57)))
red_up=($((G_X + 131)) $((G_Y + 32)))
red_down=($((G_X + 131)) $((G_Y + 41)))
triplet=($((G_X + 160)) $((G_Y + 122)))
web_safe_box=($((G_X + 281)) $((G_Y + 104)))
swatch=($((G_X + 461)) $((G_Y + 53)))
web_swatch=($((G_X + 560)) $((G_Y + 45)))
web_swatch_middle=($((G_X + 579)) $((G_Y + 53)))
move_button=($((G_X + 520)) $((G_Y + 44)))
equality_mark=($((G_X + 515)) $((G_Y + 55)) 6 13)
copy_code=($((G_X + 464)) $((G_Y + 106)))
copy_quoted=($((G_X + 464)) $((G_Y + 130)))
copy_web_code=($((G_X + 579)) $((G_Y + 106)))
copy_web_quoted=($((G_X + 579)) $((G_Y + 130)))
# Row 3, column 4 of the palette: color 1 + 36 * 1 + 6 * 3 + 4, red 51, green 153, blue 204.
palette_cell=($((450 + 10 * 4 + 5)) $((74 + 10 * 3 + 5)))
add_button=(380 168)
delete_button=(439 168)
C_X=3 C_Y=152 # the "Capture from screen" group
capture_button=($((C_X + 189)) $((C_Y + 26)))
picture_middle=($((C_X + 3 + 66)) $((C_Y + 16 + 63)))
preview=($((C_X + 188)) $((C_Y + 116)))
banner=(559 230)

swatch_is() { pixel_is "${swatch[@]}" "$1"; }

# --- The run ----------------------------------------------------------------------------------

step "Start the program from a folder of its own, beside a color list of three colors"
# The server resets whenever its last client leaves, and a client connecting just then is refused:
# one client stays connected throughout. It also keeps the background: a reset would clear it.
xprop -root -spy >/dev/null 2>&1 &
helper_pids+=($!)
# A known color on the screen, outside the window, for the capture. Seeing it stay tells that the
# client above holds the server.
wait_for "$reply" "screen background #3366CC" background_is 3366CC
mkdir -p "$work/app" "$work/bin"
cp "$program" "$work/app/huevane"
printf '#800000\r\n#00FF00\r\n#0000FF' >"$work/app/default.clr" # the last line has no line end
# Stands in for the desktop's opener: records what it was asked to open.
cat >"$work/bin/xdg-open" <<EOF
#!/bin/sh
printf '%s\n' "\$@" >>"$work/opened"
EOF
chmod +x "$work/bin/xdg-open"
start_program "$work/app/huevane"

step "The window appears with the caption \"Huevane 2.3\""
wait_for 60 "visible window \"Huevane 2.3\"" visible_window "Huevane 2.3"
window=$seen
caption=$(xdotool getwindowname "$window")
[[ $caption == "Huevane 2.3" ]] || fail "the caption is '$caption'"
find_window_origin "$window"
echo "   window $window at $win_x,$win_y"

step "At start the color is black and the copy buttons give #000000 and its quoted form"
wait_for "$reply" "black color swatch" swatch_is 000000
copy_gives "${copy_code[@]}" "#000000"
copy_gives "${copy_quoted[@]}" '="#000000"'

step "The list holds the three colors of default.clr"
wait_for "$reply" "list rows from default.clr" list_rows_are 800000 00FF00 0000FF FFFFFF

step "Decimal editors: 300 in red shows its low 8 bits until the box is left, then 255"
retype "${red_decimal[@]}" 300
wait_for "$reply" "swatch #2C0000 while red is typed" swatch_is 2C0000
xdotool key Tab
retype "${green_decimal[@]}" 64
xdotool key Tab
xdotool type --delay 30 32 # the blue box, reached by Tab
xdotool key Tab
copy_gives "${copy_code[@]}" "#FF4020"

step "Hex editors: a0 in blue, 1e in red, then the green stepper up"
retype "${blue_hex[@]}" a0
wait_for "$reply" "swatch #FF40A0" swatch_is FF40A0
retype "${red_hex[@]}" 1e
wait_for "$reply" "swatch #1E40A0" swatch_is 1E40A0
click_at "${green_up[@]}"
wait_for "$reply" "swatch #1E41A0" swatch_is 1E41A0
copy_gives "${copy_code[@]}" "#1E41A0"
copy_gives "${copy_quoted[@]}" '="#1E41A0"'

step "Triplet box: paste #FF8000; the four buttons give it and its web-safe neighbour #FF9900"
paste_into_triplet "#FF8000"
wait_for "$reply" "swatch #FF8000" swatch_is FF8000
wait_for "$reply" "web-safe swatch #FF9900" pixel_is "${web_swatch_middle[@]}" FF9900
wait_for "$reply" "no equality mark" has_no_dark_pixel "${equality_mark[@]}"
copy_gives "${copy_code[@]}" "#FF8000"
copy_gives "${copy_quoted[@]}" '="#FF8000"'
copy_gives "${copy_web_code[@]}" "#FF9900"
copy_gives "${copy_web_quoted[@]}" '="#FF9900"'

step "Copy as: a right click on the code button, five steps down to hsl(), Return"
set_clipboard "e2e: before the menu"
xdotool mousemove $((win_x + copy_code[0])) $((win_y + copy_code[1])) click 3
wait_for "$reply" "\"Copy as\" menu" visible_window "Copy as"
xdotool key Down Down Down Down Down Return
wait_for "$reply" "'hsl(30 100% 50%)' on the clipboard" clipboard_is "hsl(30 100% 50%)"
wait_for "$reply" "menu closed" no_visible_window "Copy as"

step "Copy as by the menu key on the focused web-safe code button: the short code #F90"
copy_gives "${copy_web_code[@]}" "#FF9900" # the click also gives the button the focus
xdotool key Menu
wait_for "$reply" "\"Copy as\" menu" visible_window "Copy as"
xdotool key Down Down Down Return
wait_for "$reply" "'#F90' on the clipboard" clipboard_is "#F90"
wait_for "$reply" "menu closed" no_visible_window "Copy as"

step "Move button: the color becomes its web-safe neighbour and the equality mark shows"
click_at "${move_button[@]}"
wait_for "$reply" "swatch #FF9900" swatch_is FF9900
wait_for "$reply" "equality mark" has_dark_pixel "${equality_mark[@]}"
copy_gives "${copy_code[@]}" "#FF9900"

step "Web-safe mode: #64C81E snaps to #66CC33, the red stepper goes by 51, pastes snap too"
paste_into_triplet "#64C81E"
wait_for "$reply" "swatch #64C81E" swatch_is 64C81E
click_at "${web_safe_box[@]}"
wait_for "$reply" "swatch #66CC33" swatch_is 66CC33
copy_gives "${copy_code[@]}" "#66CC33"
click_at "${red_up[@]}"
wait_for "$reply" "swatch #99CC33" swatch_is 99CC33
paste_into_triplet "#FF8000"
wait_for "$reply" "swatch #FF9900" swatch_is FF9900

step "Web-safe mode off: the red stepper goes by 1 again"
click_at "${web_safe_box[@]}"
click_at "${red_down[@]}"
wait_for "$reply" "swatch #FE9900" swatch_is FE9900

step "Palette: the web-safe swatch drops it down; the cell in row 3, column 4 gives #3399CC"
click_at "${web_swatch[@]}"
wait_for "$reply" "palette shown" pixel_is "${palette_cell[@]}" 3399CC
click_at "${palette_cell[@]}"
wait_for "$reply" "swatch #3399CC" swatch_is 3399CC
wait_for "$reply" "palette hidden" pixel_is_not "${palette_cell[@]}" 3399CC
copy_gives "${copy_code[@]}" "#3399CC"

step "Add: the color becomes the fourth row of the list"
click_at "${add_button[@]}"
wait_for "$reply" "fourth row #3399CC" list_rows_are 800000 00FF00 0000FF 3399CC

step "Save through the file dialog: four lines, each ended by CR LF, .clr added"
printf '#800000\r\n#00FF00\r\n#0000FF\r\n#3399CC\r\n' >"$work/expected.clr"
click_at "${save_button[@]}"
choose_file "Save color list" "$work/saved"
wait_for "$reply" "saved file with the four colors" file_holds "$work/saved.clr" \
    "$work/expected.clr"

step "Pick the first row, delete it"
click_list_row 0
wait_for "$reply" "swatch #800000 picked from the list" swatch_is 800000
click_at "${delete_button[@]}"
wait_for "$reply" "list without its first row" list_rows_are 00FF00 0000FF 3399CC FFFFFF

step "Load the saved file back through the file dialog; its last row gives #3399CC"
click_at "${load_button[@]}"
choose_file "Load color list" "$work/saved.clr"
wait_for "$reply" "the four saved rows" list_rows_are 800000 00FF00 0000FF 3399CC
click_list_row 3
wait_for "$reply" "swatch #3399CC picked from the list" swatch_is 3399CC
copy_gives "${copy_code[@]}" "#3399CC"

step "Save to a name ending in .gpl: a GIMP palette of the four colors"
printf 'GIMP Palette\nName: palette\nColumns: 8\n128 0 0\t#800000\n0 255 0\t#00FF00\n0 0 255\t#0000FF\n51 153 204\t#3399CC\n' >"$work/expected.gpl"
click_at "${save_button[@]}"
choose_file "Save color list" "$work/palette.gpl"
wait_for "$reply" "saved palette" file_holds "$work/palette.gpl" "$work/expected.gpl"

step "Delete the first row, load the palette back: the four colors again"
click_list_row 0
click_at "${delete_button[@]}"
wait_for "$reply" "list without its first row" list_rows_are 00FF00 0000FF 3399CC FFFFFF
click_at "${load_button[@]}"
choose_file "Load color list" "$work/palette.gpl"
wait_for "$reply" "the four rows of the palette" list_rows_are 800000 00FF00 0000FF 3399CC

step "Load a file that does not exist: the error report shows, Return closes it"
click_at "${load_button[@]}"
type_into_dialog "Load color list" "$work/missing.clr"
wait_for "$reply" "error report" error_report_shown
xdotool key Return
wait_for "$reply" "error report closed" no_visible_window "Huevane"

step "Capture: a live copy of the screen around the pointer, frozen, previewed, picked from"
click_at "${capture_button[@]}"
xdotool mousemove 60 60 # over the screen's background, away from the window
wait_for "$reply" "picture of the background" pixel_is "${picture_middle[@]}" 3366CC
wait_for "$reply" "screen background #CC3366" background_is CC3366
wait_for "$reply" "picture following the screen" pixel_is "${picture_middle[@]}" CC3366
click_at "${capture_button[@]}"
# The preview works only once the capture has been frozen: seeing it tells that the click was
# taken, before the pointer leaves the window again.
xdotool mousemove $((win_x + picture_middle[0] + 5)) $((win_y + picture_middle[1]))
wait_for "$reply" "preview of the frozen picture" pixel_is "${preview[@]}" CC3366
xdotool mousemove 60 60
wait_for "$reply" "screen background #3366CC" background_is 3366CC
holds_for 2 "frozen picture" pixel_is "${picture_middle[@]}" CC3366
click_at "${picture_middle[@]}"
wait_for "$reply" "swatch #CC3366 picked from the picture" swatch_is CC3366
copy_gives "${copy_code[@]}" "#CC3366"

step "Banner: a click opens $banner_link through xdg-open"
printf '%s\n' "$banner_link" >"$work/expected-opened"
click_at "${banner[@]}"
wait_for "$reply" "xdg-open called with the link" file_holds "$work/opened" \
    "$work/expected-opened"

step "No error report is showing"
if error_report_shown; then fail "an error report is showing"; fi
kill -0 "$app_pid" 2>/dev/null || fail "the program is no longer running"
echo "PASS"
