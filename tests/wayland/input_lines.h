/* The line protocol the session tests speak to their input clients: "ready" once the client can
 * act, then one line of standard input each, answered with "ok" once the compositor has seen it:
 *   move X Y WIDTH HEIGHT   to (X, Y) of a WIDTH x HEIGHT grid over the whole layout of outputs
 *   press BUTTON / release BUTTON   a button by its Linux code (272 left, 273 right)
 *   key KEY                 presses and releases a key by its Linux code */
#pragma once

#include <wayland-client.h>

/* What a client does for each line, in its compositor's own protocol. */
struct input_actions
{
    void (*move)(unsigned x, unsigned y, unsigned width, unsigned height);
    void (*button)(unsigned button, enum wl_pointer_button_state state);
    void (*key)(unsigned code);
};

/* Prints "ready" and serves the lines until standard input ends; the client's exit status. */
int serve_input_lines(const char *client, struct wl_display *display,
                      const struct input_actions *actions);
