/* For the tests' own session only: the screen may be read over the bus (unsafe mode, which 43
 * has no flag for), new windows open in front, and the session starts on the desktop instead of
 * the overview, which would cover the windows under test. */
const Main = imports.ui.main;

function init() {}

function enable() {
    global.context.unsafe_mode = true;
    // Every new window comes to the front with the focus; the shell would keep one whose opening
    // it did not see asked for below the focused window.
    global.display.connect('window-created', (display, window) => {
        Main.activateWindow(window);
    });
    if (Main.layoutManager._startingUp) {
        Main.sessionMode.hasOverview = false;
        Main.layoutManager.connect('startup-complete', () => {
            Main.sessionMode.hasOverview = true;
        });
    }
}

function disable() {}
