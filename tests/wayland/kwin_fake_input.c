/* A pointer and a keyboard for a headless KWin, which has neither of its own, through KWin's fake
 * input protocol (allowed to any client where KWIN_WAYLAND_NO_PERMISSION_CHECKS=1), serving the
 * lines of input_lines.h. */
#include "fake-input-client-protocol.h"
#include "input_lines.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <wayland-client.h>

/* Each output's place in the layout, in logical pixels, for the absolute moves. */
struct output
{
    int x, y, width, height, scale;
};
#define MAX_OUTPUTS 8
static struct output outputs[MAX_OUTPUTS];
static int output_count;
static struct org_kde_kwin_fake_input *fake;
static struct wl_display *display;

static void geometry(void *data, struct wl_output *wl_output, int32_t x, int32_t y, int32_t pw,
                     int32_t ph, int32_t subpixel, const char *make, const char *model,
                     int32_t transform)
{
    (void)wl_output, (void)pw, (void)ph, (void)subpixel, (void)make, (void)model, (void)transform;
    struct output *output = data;
    output->x = x;
    output->y = y;
}

static void mode(void *data, struct wl_output *wl_output, uint32_t flags, int32_t width,
                 int32_t height, int32_t refresh)
{
    (void)wl_output, (void)refresh;
    struct output *output = data;
    if (flags & WL_OUTPUT_MODE_CURRENT) {
        output->width = width;
        output->height = height;
    }
}

static void done(void *data, struct wl_output *wl_output)
{
    (void)data, (void)wl_output;
}

static void scale(void *data, struct wl_output *wl_output, int32_t factor)
{
    (void)wl_output;
    struct output *output = data;
    output->scale = factor;
}

static const struct wl_output_listener output_listener
    = {.geometry = geometry, .mode = mode, .done = done, .scale = scale};

static void global(void *data, struct wl_registry *registry, uint32_t name, const char *interface,
                   uint32_t version)
{
    (void)data;
    if (strcmp(interface, org_kde_kwin_fake_input_interface.name) == 0 && version >= 4) {
        fake = wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface, 4);
    } else if (strcmp(interface, wl_output_interface.name) == 0 && output_count < MAX_OUTPUTS) {
        struct output *output = &outputs[output_count++];
        output->scale = 1;
        struct wl_output *bound = wl_registry_bind(registry, name, &wl_output_interface, 2);
        wl_output_add_listener(bound, &output_listener, output);
    }
}

static void global_remove(void *data, struct wl_registry *registry, uint32_t name)
{
    (void)data, (void)registry, (void)name;
}

static const struct wl_registry_listener listener = {global, global_remove};

/* Grid point (x, y) of width x height over the layout, in the layout's logical pixels. */
static void move_to(unsigned x, unsigned y, unsigned width, unsigned height)
{
    wl_display_roundtrip(display); /* outputs changed since the last move */
    int left = 0, top = 0, right = 0, bottom = 0;
    for (int index = 0; index < output_count; ++index) {
        const struct output *o = &outputs[index];
        const int scale = o->scale > 0 ? o->scale : 1;
        if (index == 0 || o->x < left)
            left = o->x;
        if (index == 0 || o->y < top)
            top = o->y;
        if (index == 0 || o->x + o->width / scale > right)
            right = o->x + o->width / scale;
        if (index == 0 || o->y + o->height / scale > bottom)
            bottom = o->y + o->height / scale;
    }
    org_kde_kwin_fake_input_pointer_motion_absolute(
        fake, wl_fixed_from_double(left + (double)x * (right - left) / width),
        wl_fixed_from_double(top + (double)y * (bottom - top) / height));
}

static void button(unsigned code, enum wl_pointer_button_state state)
{
    org_kde_kwin_fake_input_button(fake, code, state);
}

static void key(unsigned code)
{
    org_kde_kwin_fake_input_keyboard_key(fake, code, WL_KEYBOARD_KEY_STATE_PRESSED);
    org_kde_kwin_fake_input_keyboard_key(fake, code, WL_KEYBOARD_KEY_STATE_RELEASED);
}

int main(void)
{
    display = wl_display_connect(NULL);
    if (!display) {
        fprintf(stderr, "kwin_fake_input: no Wayland display\n");
        return 1;
    }
    wl_registry_add_listener(wl_display_get_registry(display), &listener, NULL);
    wl_display_roundtrip(display);
    wl_display_roundtrip(display); /* the outputs' own events */
    if (!fake || output_count == 0) {
        fprintf(stderr, "kwin_fake_input: the compositor offers no %s\n",
                !fake ? "fake input (version 4)" : "output");
        return 1;
    }
    org_kde_kwin_fake_input_authenticate(fake, "huevane tests", "drives the program under test");
    /* The first key of a new keyboard was seen to be lost: a harmless one (Shift) first. */
    key(42);
    if (wl_display_roundtrip(display) == -1)
        return 1;
    const struct input_actions actions = {move_to, button, key};
    return serve_input_lines("kwin_fake_input", display, &actions);
}
