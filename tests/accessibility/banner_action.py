"""Does one action of the banner through AT-SPI, as a screen reader would, once the banner offers
it beside Press.

Usage: banner_action.py <application name> <action>; exit status 0 once done.
"""
import sys
import time

import pyatspi


def banner(application):
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        app = desktop.getChildAtIndex(index)
        if app is not None and app.name == application:
            found = pyatspi.findDescendant(
                app, lambda node: node.name == "Visit the web page"
                and node.getRoleName() == "link")
            if found is not None:
                return found
    return None


def action_names(node):
    actions = node.queryAction()
    return [actions.getName(index) for index in range(actions.nActions)]


deadline = time.monotonic() + 30
while True:
    link = banner(sys.argv[1])
    if link is not None and sys.argv[2] in action_names(link):
        break
    if time.monotonic() > deadline:
        print(f"banner_action: no banner offering {sys.argv[2]!r}", file=sys.stderr)
        sys.exit(1)
    time.sleep(0.2)
names = action_names(link)
if names[0] != "Press":
    print(f"banner_action: the banner's actions are {names}", file=sys.stderr)
    sys.exit(1)
link.queryAction().doAction(names.index(sys.argv[2]))
