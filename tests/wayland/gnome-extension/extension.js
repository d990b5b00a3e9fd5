/* For the tests' own session only: the screen may be read over the bus (unsafe mode, which 43
 * has no flag for), and the session starts on the desktop instead of the overview, which would
 * cover the windows under test. */
const Main = imports.ui.main;

function init() {}

function enable() {
    global.context.unsafe_mode = true;
    if (Main.layoutManager._startingUp) {
        Main.sessionMode.hasOverview = false;
        Main.layoutManager.connect('startup-complete', () => {
            Main.sessionMode.hasOverview = true;
        });
    }
}

function disable() {}
