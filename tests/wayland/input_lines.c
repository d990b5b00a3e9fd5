#include "input_lines.h"

#include <stdio.h>

int serve_input_lines(const char *client, struct wl_display *display,
                      const struct input_actions *actions)
{
    printf("ready\n");
    fflush(stdout);
    char line[256];
    while (fgets(line, sizeof line, stdin)) {
        unsigned x, y, width, height, button, key;
        if (sscanf(line, "move %u %u %u %u", &x, &y, &width, &height) == 4 && width && height) {
            actions->move(x, y, width, height);
        } else if (sscanf(line, "press %u", &button) == 1) {
            actions->button(button, WL_POINTER_BUTTON_STATE_PRESSED);
        } else if (sscanf(line, "release %u", &button) == 1) {
            actions->button(button, WL_POINTER_BUTTON_STATE_RELEASED);
        } else if (sscanf(line, "key %u", &key) == 1) {
            actions->key(key);
        } else {
            fprintf(stderr, "%s: cannot read '%s'\n", client, line);
            return 2;
        }
        if (wl_display_roundtrip(display) == -1)
            return 1;
        printf("ok\n");
        fflush(stdout);
    }
    return 0;
}
