# Shared by the scripts that drive the built program from outside, as a person would: the pointer
# and the keys through xdotool, what the screen shows through ImageMagick's import. Every check
# waits for what the user would see, with a deadline, so a slow machine only slows it.
# Sourced; the script sets `set -euo pipefail` first. Needs an X server of its own
# (run-under-xvfb).
: "${DISPLAY:?needs an X server of its own, e.g. under run-under-xvfb}"
for tool in xdotool xclip import xsetroot xprop xwininfo; do
    command -v "$tool" >/dev/null || { echo "no $tool: run scripts/install-deps" >&2; exit 1; }
done

support=$(cd "$(dirname "${BASH_SOURCE[0]}")/../support" && pwd)
source "$support/sanitizer-environment.sh"
work=$(mktemp -d "${TMPDIR:-/tmp}/huevane-e2e.XXXXXX")
app_pid=
helper_pids=() # started by the script besides the program, stopped after it
kept=no
finish() {
    local status=$? pid
    set +e # the program ends by the signal: its status is not the test's
    for pid in $app_pid "${helper_pids[@]}"; do
        kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
    done
    if [[ $kept != yes ]]; then
        "$support/remove-folder" "$work"
    fi
    exit "$status"
}
trap finish EXIT

step() { printf '== %s\n' "$*"; }

# Leaves the evidence in the temporary folder and says where it is.
fail() {
    printf 'FAIL: %s\n' "$*"
    kept=yes
    import -window root "$work/failure.png" 2>/dev/null || true
    echo "Visible windows:"
    for window in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do
        printf '  %s "%s"\n' "$window" "$(xdotool getwindowname "$window" 2>/dev/null)"
    done
    echo "Program output:"
    sed 's/^/  /' "$work/huevane.log" 2>/dev/null || true
    echo "Screenshot and files kept in $work"
    exit 1
}

# wait_for SECONDS DESCRIPTION CONDITION...: polls the condition until it holds. Conditions leave
# what they saw in $seen, for the message.
seen=
wait_for() {
    local seconds=$1 what=$2
    shift 2
    local deadline=$((SECONDS + seconds))
    while true; do
        if "$@"; then return 0; fi
        if [[ -n $app_pid ]] && ! kill -0 "$app_pid" 2>/dev/null; then
            wait "$app_pid" && status=0 || status=$?
            app_pid=
            fail "the program ended (status $status) while waiting for $what"
        fi
        ((SECONDS < deadline)) || fail "no $what within ${seconds}s; last seen: '$seen'"
        sleep 0.1
    done
}
# holds_for SECONDS DESCRIPTION CONDITION...: the condition stays true for the whole period.
holds_for() {
    local seconds=$1 what=$2
    shift 2
    local until=$((SECONDS + seconds))
    while ((SECONDS < until)); do
        "$@" || fail "$what changed; seen: '$seen'"
        sleep 0.1
    done
}
reply=15 # seconds allowed for anything the program does in answer to one input

# Starts the program from the work folder (where the file dialogs open), with a home and settings
# of its own and no session bus (whose portals, started on demand, would mount their document
# store in the runtime folder), its output in huevane.log. Arguments: the executable. A script
# that sets run_as to a command (runuser -u nobody --) starts it as that other user, who must own
# the home and runtime folders.
run_as=()
start_program() {
    mkdir -p "$work/home/.config" "$work/runtime"
    chmod 700 "$work/runtime"
    # The sanitizers' settings go along; the leak checker's suppressions as a copy the test user
    # can read.
    sanitizer_environment "$work"
    (cd "$work" && exec "${run_as[@]}" env -i DISPLAY="$DISPLAY" PATH="$work/bin:$PATH" \
        HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" \
        XDG_DATA_HOME="$work/home/.local/share" XDG_CACHE_HOME="$work/home/.cache" \
        XDG_RUNTIME_DIR="$work/runtime" DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus" \
        LANG=C.UTF-8 QT_QPA_PLATFORM=xcb "${sanitizer_env[@]}" "$1") >"$work/huevane.log" 2>&1 &
    app_pid=$!
}

visible_window() { # exact title -> id in $seen
    seen=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1) || seen=
    [[ -n $seen ]]
}
no_visible_window() { ! visible_window "$1"; }
# The named window shown and holding the keyboard focus: keys typed before that go elsewhere.
focused_window() { # exact title
    visible_window "$1" || return 1
    local focus
    focus=$(xdotool getwindowfocus 2>/dev/null) || focus=
    [[ $focus == "$seen" ]] || { seen="focus on '$focus', not on $seen"; return 1; }
}
# A popup of the program on the screen, such as the list of completions under a file dialog's name
# box: an override-redirect window titled with the program's name. xdotool's search misses these.
popup_shown() {
    local id info
    for id in $(xwininfo -root -children | awk '$2 == "\"Huevane\":" { print $1 }'); do
        info=$(xwininfo -id "$id")
        if grep -q 'Map State: IsViewable' <<<"$info" &&
            grep -q 'Override Redirect State: yes' <<<"$info"; then
            seen="popup $id"
            return 0
        fi
    done
    seen="no popup"
    return 1
}
no_popup_shown() { ! popup_shown; }

# Sets win_x and win_y to the screen position of the client area of a window, decorated by a
# window manager or not.
find_window_origin() { # WINDOW-ID
    local info
    info=$(xwininfo -id "$1")
    win_x=$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$info")
    win_y=$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$info")
}

screen_pixel() { # X Y on the screen -> RRGGBB
    import -window root -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null |
        sed -n 's/.*#\([0-9A-Fa-f]\{6\}\).*/\1/p'
}
pixel_is() { # X Y RRGGBB, window coordinates
    seen=$(screen_pixel $((win_x + $1)) $((win_y + $2)))
    [[ $seen == "$3" ]]
}
pixel_is_not() { ! pixel_is "$@"; }

click_at() { xdotool mousemove $((win_x + $1)) $((win_y + $2)) click 1; }

# Places of the color list (client coordinates of the layout).
list_swatch_x=280
list_row_y() { echo $((178 + 10 + 16 * $1)); } # the middle of row N
click_list_row() { click_at "$list_swatch_x" "$(list_row_y "$1")"; }
list_rows_are() { # RRGGBB per row, from row 0
    local row=0 color
    for color in "$@"; do
        pixel_is "$list_swatch_x" "$(list_row_y $row)" "$color" || {
            seen="row $row: $seen"
            return 1
        }
        row=$((row + 1))
    done
}
load_button=(380 283)
save_button=(439 283)

# Types a path into the named file dialog and confirms it.
type_into_dialog() { # TITLE PATH
    wait_for "$reply" "\"$1\" dialog with the focus" focused_window "$1"
    xdotool type --delay 20 "$2"
    xdotool key Return
    wait_for "$reply" "\"$1\" dialog closed" no_visible_window "$1"
}
# The name box's list of completions, when one was showing, must have gone with the dialog: left
# open, it would swallow the next click.
choose_file() { # TITLE PATH
    type_into_dialog "$1" "$2"
    wait_for "$reply" "completion list closed" no_popup_shown
}
file_holds() { # PATH EXPECTED-BYTES-FILE
    seen=$([[ -f $1 ]] && od -An -c "$1" | head -n 4 | tr -s ' \n' ' ')
    [[ -f $1 ]] && cmp -s "$1" "$2"
}
