#!/usr/bin/env bash
# A palette leaves the list as code and comes back: two colors named through a row's menu and F2,
# the list saved as each palette file type chosen in the Save dialog, each file loaded back, and
# what came back saved as a color list to read its names.
# Usage: palette_files.sh <huevane executable>, on an X server of its own (run-under-xvfb).
set -euo pipefail

[[ $# -eq 1 ]] || { echo "usage: $0 <huevane executable>" >&2; exit 2; }
program=$1
source "$(dirname "$0")/driving.sh"

# Answers the "Rename color" dialog: the name box's text replaced by NAME, then Return.
rename_to() { # NAME
    wait_for "$reply" "\"Rename color\" dialog with the focus" focused_window "Rename color"
    xdotool key ctrl+a
    xdotool type --delay 20 "$1"
    xdotool key Return
    wait_for "$reply" "\"Rename color\" dialog closed" no_visible_window "Rename color"
}

# Saves through the dialog as a user does: the file type chosen in its type box by keys (its
# position in the box, from 0), then the name typed and confirmed.
save_as() { # TYPE-POSITION PATH
    click_at "${save_button[@]}"
    wait_for "$reply" "\"Save color list\" dialog with the focus" focused_window "Save color list"
    # The empty name box is followed by the type box (Save is off until there is a name). The type
    # comes first: changing it would change the suffix of a name already typed.
    xdotool key Tab Home
    for ((down = 0; down < $1; down++)); do xdotool key Down; done
    xdotool key shift+Tab
    choose_file "Save color list" "$2"
}

step "Start the program beside a list of a color, an item without one, and another color"
mkdir -p "$work/app"
cp "$program" "$work/app/huevane"
printf '#FF8000\r\nnot a color\r\n#00FF7F\r\n' >"$work/app/default.clr"
start_program "$work/app/huevane"
wait_for 60 "visible window \"Huevane 2.3\"" visible_window "Huevane 2.3"
find_window_origin "$seen"
wait_for "$reply" "the list of default.clr" list_rows_are FF8000 FFFFFF 00FF7F

step "Rename the first color through its row's menu"
xdotool mousemove $((win_x + list_swatch_x)) $((win_y + $(list_row_y 0))) click 3
wait_for "$reply" "the row's menu" popup_shown
xdotool key Up Return # its last entry
rename_to "Brand orange"

step "Rename the third with F2 on the focused row"
click_list_row 2
xdotool key F2
rename_to "Spring green 2"

# Position in the type box, the name typed, the file written, its start (printf format).
types=(
    "1 warm warm.gpl GIMP Palette\nName: warm\nColumns: 8\n255 128 0\tBrand orange\n0 255 127\tSpring green 2\n"
    "2 site site.css :root {\n  --brand-orange: #ff8000;\n  --spring-green-2: #00ff7f;\n}\n"
    "3 theme theme.css @theme {\n  --color-brand-orange: #ff8000;\n  --color-spring-green-2: #00ff7f;\n}\n"
    "4 vars vars.scss \$brand-orange: #ff8000;\n\$spring-green-2: #00ff7f;\n"
    "5 brand brand.tokens.json {\n  \"brand-orange\": {\n    \"\$type\": \"color\",\n"
    "6 swatches swatches.ase ASEF"
)
for type in "${types[@]}"; do
    read -r position typed written start <<<"$type"
    start=${type#* * * }
    step "Save as type $position: $written"
    save_as "$position" "$work/$typed"
    wait_for "$reply" "$written written" test -f "$work/$written"
    printf "$start" >"$work/expected-start"
    head -c "$(stat -c %s "$work/expected-start")" "$work/$written" >"$work/seen-start"
    cmp -s "$work/seen-start" "$work/expected-start" ||
        fail "$written starts with '$(head -c 120 "$work/$written")'"
done

# What each file gives back: names as identifiers where the format has only those.
printf '#FF8000 Brand orange\r\n#00FF7F Spring green 2\r\n' >"$work/named.clr"
printf '#FF8000 brand-orange\r\n#00FF7F spring-green-2\r\n' >"$work/identified.clr"
for loaded in warm.gpl:named site.css:identified theme.css:identified vars.scss:identified \
    brand.tokens.json:identified swatches.ase:named; do
    file=${loaded%:*}
    step "Load $file back, save what came as a color list"
    click_list_row 0 # deleted, so that the list shows whether the load came
    xdotool key Delete
    wait_for "$reply" "the first row deleted" pixel_is_not "$list_swatch_x" "$(list_row_y 0)" FF8000
    click_at "${load_button[@]}"
    choose_file "Load color list" "$work/$file"
    wait_for "$reply" "the two colors of $file" list_rows_are FF8000 00FF7F FFFFFF
    save_as 0 "$work/back-$file.clr"
    wait_for "$reply" "the names of $file" file_holds "$work/back-$file.clr" \
        "$work/${loaded#*:}.clr"
done
echo "PASS"
