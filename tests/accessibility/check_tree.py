"""Reads the program's accessible tree through AT-SPI, as a screen reader does, checks what each
control tells (role, name, value, description, states, actions), then drives the window through
the same interface and checks the color that results, on the copy buttons.

Usage: check_tree.py <address the banner opens> <file the stand-in opener writes>
                     <the program's settings file>
"""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

DEADLINE = 30  # seconds for anything to appear or change

failures = []


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what)
    if not condition:
        failures.append(what)


def wait_until(predicate, seconds=DEADLINE):
    """Lets events in (a screen reader's loop) until predicate holds; returns its last answer."""
    end = time.monotonic() + seconds
    while True:
        while GLib.MainContext.default().iteration(False):
            pass
        result = predicate()
        if result or time.monotonic() > end:
            return result
        time.sleep(0.05)


def program():
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        app = desktop.getChildAtIndex(index)
        if app is not None and app.name == "Huevane" and app.childCount > 0:
            return app
    return None


def walk(node):
    yield node
    if node.getRoleName() in ("list", "table"):
        return  # their items are read through them, below
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is not None:
            yield from walk(child)


def states(node):
    return set(node.getState().getStates())


def showing(node):
    return pyatspi.STATE_SHOWING in states(node)


def actions(node):
    action = node.queryAction()
    return {action.getName(i): i for i in range(action.nActions)}


def act(node, name):
    node.queryAction().doAction(actions(node)[name])


def text(node):
    return node.queryText().getText(0, -1)


def value(node):
    return node.queryValue().currentValue


def children(node):
    return [node.getChildAtIndex(i) for i in range(node.childCount)]


def press_half(stepper, name):
    """Presses the button of that name in a hex editor's pair of arrows."""
    act(next(h for h in children(stepper) if h.name == name), "Press")


app = wait_until(program)
if app is None:
    sys.exit("FAIL the program did not appear on the accessibility bus")
window = app.getChildAtIndex(0)
wait_until(lambda: any(n.name == "Gradient bars" for n in walk(window)))
controls = [node for node in walk(window) if node.name]
copy_buttons = [n for n in walk(window) if n.getRoleName() == "push button"
                and n.name.startswith(("#", '="#'))]


def control(name, role=None):
    """The control of that name; of that role too where another control shares the name (the
    check box "Web safe colors palette" and the palette)."""
    found = [n for n in controls if n.name == name and role in (None, n.getRoleName())]
    check(len(found) > 0, f'a control named "{name}"' + (f" of role {role}" if role else ""))
    if not found:
        sys.exit(f"FAIL no control named {name}: {[(n.name, n.getRoleName()) for n in controls]}")
    return found[0]


def role_and_name(name, role):
    return control(name, role)


def color_shown(code, safe):
    """The copy buttons carry the color's code and its web-safe neighbour's, plain and quoted."""
    names = sorted(n.name for n in copy_buttons)
    return names == sorted([code, f'="{code}"', safe, f'="{safe}"'])


def color_is(code, safe, why):
    wait_until(lambda: color_shown(code, safe), 5)
    check(color_shown(code, safe),
          f"{why}: the copy buttons show {code} and {safe} "
          f"(they read {sorted(n.name for n in copy_buttons)})")
    check(control("The color").description == code, f'"The color" describes itself as {code}')
    check(control("Web safe color").description == safe,
          f'"Web safe color" describes itself as {safe}')
    check(text(control("Hexadecimal triplet")) == code, f'"Hexadecimal triplet" reads {code}')


# --- Every control as a screen reader receives it, at the start color #000000 ---------------
check(len(copy_buttons) == 4, "four copy buttons named by their codes")
for channel in ("Red", "Green", "Blue"):
    decimal = role_and_name(f"{channel} decimal", "spin button")
    check(text(decimal) == "0" and value(decimal) == 0, f'"{channel} decimal" reads 0')
    check((decimal.queryValue().minimumValue, decimal.queryValue().maximumValue) == (0, 255),
          f'"{channel} decimal" ranges over 0..255')
    check(text(role_and_name(f"{channel} hex", "text")) == "00", f'"{channel} hex" reads 00')
    # The arrows hold no value of their own: a group of two buttons, not a spin button.
    stepper = role_and_name(f"{channel} hex step", "panel")
    halves = children(stepper)
    check([(h.getRoleName(), h.name) for h in halves]
          == [("push button", "Increase"), ("push button", "Decrease")],
          f'"{channel} hex step" holds the buttons Increase and Decrease')
    check(all("Press" in actions(h) for h in halves), f'"{channel} hex step"\'s buttons offer Press')
    check(not any(pyatspi.STATE_FOCUSABLE in states(n) for n in [stepper] + halves),
          f'"{channel} hex step" takes no focus')
role_and_name("Hexadecimal triplet", "text")
for name in ("The color", "Web safe color", "Select safe color"):
    check("Press" in actions(role_and_name(name, "push button")), f'"{name}" offers Press')
swatch = control("Web safe color")
check(pyatspi.STATE_EXPANDABLE in states(swatch) and pyatspi.STATE_EXPANDED not in states(swatch),
      '"Web safe color" is expandable and not expanded')
mark = role_and_name("The color is web safe", "label")
check(showing(mark), "the web-safe mark shows for #000000")
# Qt reads a group as a panel.
bars = role_and_name("Gradient bars", "panel")
sliders = [bars.getChildAtIndex(i) for i in range(bars.childCount)]
check([(s.getRoleName(), s.name) for s in sliders]
      == [("slider", "Red"), ("slider", "Green"), ("slider", "Blue")],
      '"Gradient bars" holds the sliders Red, Green and Blue')
for slider in sliders:
    v = slider.queryValue()
    check((v.currentValue, v.minimumValue, v.maximumValue) == (0, 0, 255),
          f'slider "{slider.name}" is at 0 of 0..255')
palette = role_and_name("Web safe colors palette", "table")
grid = palette.queryTable()
check((grid.nRows, grid.nColumns) == (12, 18), "the palette is 12 rows of 18 cells")
check(not showing(palette), "the palette does not show before it is dropped down")
check(grid.getAccessibleAt(0, 0).name == "#000000" and grid.getAccessibleAt(11, 17).name == "#FFFFFF"
      and grid.getAccessibleAt(2, 5).name == "#3300FF",
      "the cells are named by their codes, red slowest and blue fastest")
check(pyatspi.STATE_SELECTED in states(grid.getAccessibleAt(0, 0)),
      "the cell of the current color, #000000, is selected")
color_list = role_and_name("Color list", "list")
rows = [color_list.getChildAtIndex(i) for i in range(color_list.childCount)]
check([(r.getRoleName(), r.name) for r in rows]
      == [("list item", t) for t in ("#800000", "#00FF00", "no color here", "#0000FF")],
      "the color list holds one item per row, named by its text")
check(not any(pyatspi.STATE_SELECTED in states(r) for r in rows), "no row is selected at start")
role_and_name("Magnified screen", "image")
role_and_name("Color under the pointer", "image")
banner = role_and_name("Visit the web page", "link")
check(banner.description == sys.argv[1], f"the banner describes itself as {sys.argv[1]}")
color_is("#000000", "#000000", "at start")

# --- Changes are announced ------------------------------------------------------------------
heard = []
listened = ["object:property-change:accessible-description",
            "object:property-change:accessible-value", "object:state-changed:selected"]


def hear(event):
    heard.append((event.type, event.source.name if event.source else None))


pyatspi.Registry.registerEventListener(hear, *listened)


def was_heard(kind, name):
    return wait_until(lambda: any(t.startswith(kind) and n == name for t, n in heard), 5)


# --- Driven through the interface -----------------------------------------------------------
act(swatch, "Press")
check(wait_until(lambda: showing(palette), 5), 'Press on "Web safe color" drops the palette down')
check(pyatspi.STATE_EXPANDED in states(swatch), '"Web safe color" is expanded meanwhile')
act(grid.getAccessibleAt(2, 5), "Press")
color_is("#3300FF", "#3300FF", "Press on the palette's cell #3300FF")
check(wait_until(lambda: not showing(palette), 5), "the palette closes after the press")
check(pyatspi.STATE_EXPANDED not in states(swatch), '"Web safe color" is no longer expanded')
check(pyatspi.STATE_SELECTED in states(grid.getAccessibleAt(2, 5))
      and pyatspi.STATE_SELECTED not in states(grid.getAccessibleAt(0, 0)),
      "the selection moved to the cell #3300FF")
check(was_heard("object:property-change:accessible-description", "The color"),
      'the new description of "The color" was announced')
check(was_heard("object:state-changed:selected", "#3300FF"),
      "the newly selected cell was announced")
check([value(s) for s in sliders] == [51, 0, 255], "the sliders read 51, 0, 255")

heard.clear()
sliders[1].queryValue().currentValue = 130
color_is("#3382FF", "#3399FF", 'Setting slider "Green" to 130')
check(value(sliders[1]) == 130 and value(control("Green decimal")) == 130
      and text(control("Green hex")) == "82", 'the slider, "Green decimal" and "Green hex" agree')
check(was_heard("object:property-change:accessible-value", "Green"),
      'the new value of slider "Green" was announced')
check(wait_until(lambda: not showing(mark), 5), "the web-safe mark is gone for #3382FF")

press_half(control("Red hex step"), "Increase")
color_is("#3482FF", "#3399FF", 'Increase on "Red hex step"')
press_half(control("Blue hex step"), "Decrease")
color_is("#3482FE", "#3399FF", 'Decrease on "Blue hex step"')

heard.clear()
act(rows[1], "Toggle")
color_is("#00FF00", "#00FF00", 'Selecting the item "#00FF00"')
check(wait_until(lambda: pyatspi.STATE_SELECTED in states(rows[1]), 5),
      'the item "#00FF00" is selected')
check(was_heard("object:state-changed:selected", "#00FF00"), "its selection was announced")
check(wait_until(lambda: showing(mark), 5), "the web-safe mark shows again for #00FF00")
act(rows[2], "Toggle")
check(wait_until(lambda: pyatspi.STATE_SELECTED in states(rows[2])
                 and pyatspi.STATE_SELECTED not in states(rows[1]), 5),
      'the item "no color here" takes the selection')
color_is("#00FF00", "#00FF00", "An item that holds no color leaves the color")

control("Red decimal").queryValue().currentValue = 300
color_is("#FFFF00", "#FFFF00", 'Setting "Red decimal" to 300, kept to 255')

# Text a client writes, as screen readers and voice control write it, takes effect as typed text.
control("Hexadecimal triplet").queryEditableText().setTextContents("#767676")
color_is("#767676", "#666666", 'Writing #767676 into "Hexadecimal triplet"')
control("Green hex").queryEditableText().setTextContents("A0")
color_is("#76A076", "#669966", 'Writing A0 into "Green hex"')

act(control("Select safe color"), "Press")
act(banner, "Press")
opened = wait_until(lambda: open(sys.argv[2]).read() if __import__("os").path.exists(sys.argv[2])
                    else "", 10)
check(opened == sys.argv[1] + "\n", f"Press on the banner opens {sys.argv[1]}")


def settings():
    return open(sys.argv[3]).read() if __import__("os").path.exists(sys.argv[3]) else ""


# --- The banner's animation, stopped and played beside Press --------------------------------
check(list(actions(banner)) == ["Press", "Stop animation"],
      f'the banner offers "Stop animation" beside Press (it offers {list(actions(banner))})')
act(banner, "Stop animation")
check(wait_until(lambda: list(actions(banner)) == ["Press", "Play animation"], 5),
      'after "Stop animation" it offers "Play animation"')
check("Animation=stop" in settings(), "the settings file keeps the stop")
act(banner, "Play animation")
check(wait_until(lambda: list(actions(banner)) == ["Press", "Stop animation"], 5),
      'after "Play animation" it offers "Stop animation" again')
check("Animation=play" in settings(), "the settings file keeps the play")

# --- The contrast window, opened by its shortcut as a keyboard user does ------------------------
for channel in ("Red", "Green", "Blue"):
    control(f"{channel} decimal").queryValue().currentValue = 0x76
color_is("#767676", "#666666", "Setting the decimals to 118")
# Without the server's key repeat: a key held down for a moment while the machine is busy would
# reach the new window as typed text.
subprocess.run(["xset", "r", "off"], check=False)
subprocess.run(["xdotool", "search", "--onlyvisible", "--classname", "^huevane$", "windowfocus", "--sync",
                "key", "ctrl+shift+c"], check=False)


def contrast_window():
    for index in range(app.childCount):
        child = app.getChildAtIndex(index)
        if child is not None and child.name == "Contrast" and showing(child):
            return child
    return None


contrast = wait_until(contrast_window, 10)
check(contrast is not None, 'Ctrl+Shift+C opens the window "Contrast"')
if contrast is None:
    sys.exit("FAIL no contrast window")


def readout(name):
    """What a screen reader reads for the readout of that name: its description."""
    found = [n for n in walk(contrast) if n.name == name and n.description]
    return found[0].description if found else None


check(wait_until(lambda: readout("Contrast ratio") == "4.54:1", 5),
      f'"Contrast ratio" reads 4.54:1 (it reads {readout("Contrast ratio")})')
check(readout("APCA lightness contrast") == "Lc 71.6", "the APCA readout reads Lc 71.6")
check([readout(level) for level in ("AA normal text", "AAA normal text", "AA large text",
                                     "AAA large text", "Non-text")]
      == ["Pass", "Fail", "Pass", "Pass", "Pass"], "the five verdicts for #767676 on white")
heard.clear()
for channel in ("Red", "Green", "Blue"):
    control(f"{channel} decimal").queryValue().currentValue = 0x77
color_is("#777777", "#666666", "Setting the decimals to 119")
check(wait_until(lambda: readout("AA normal text") == "Fail", 5),
      f'AA normal text fails for #777777 on white (it reads {readout("AA normal text")}, '
      f'the ratio {readout("Contrast ratio")})')
check(was_heard("object:property-change:accessible-description", "AA normal text"),
      "the new verdict was announced")
use = [n for n in walk(contrast) if n.name == "Use #767676 as text color" and showing(n)]
check(len(use) == 2 and "Press" in actions(use[0]),
      'the buttons "Use #767676 as text color" of AA normal and AAA large text '
      f'(buttons: {[n.name for n in walk(contrast) if n.getRoleName() == "push button"]})')
if use:
    act(use[0], "Press")
    color_is("#767676", "#666666", "Press on the suggestion's Use")
    check(wait_until(lambda: readout("AA normal text") == "Pass", 5), "AA normal text passes again")

pyatspi.Registry.deregisterEventListener(hear, *listened)
if failures:
    sys.exit(f"{len(failures)} check(s) failed")
print("every check passed")
