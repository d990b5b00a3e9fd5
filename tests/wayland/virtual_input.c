/* A pointer and a keyboard for a headless compositor, which has neither of its own: creates a
 * virtual pointer and a virtual keyboard (US layout) on the default seat, nudges the pointer once
 * so that the seat has one, and serves the lines of input_lines.h. A move's grid of twice the
 * layout's size reaches the device pixels of a scale-2 output; keys are Linux codes (1 Escape,
 * 28 Return, 57 Space, 103 Up, 105 Left, 106 Right, 108 Down). */
#define _GNU_SOURCE /* memfd_create */
#include "input_lines.h"
#include "virtual-keyboard-unstable-v1-client-protocol.h"
#include "wlr-virtual-pointer-unstable-v1-client-protocol.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>
#include <xkbcommon/xkbcommon.h>

static struct wl_seat *seat;
static struct zwlr_virtual_pointer_manager_v1 *pointers;
static struct zwp_virtual_keyboard_manager_v1 *keyboards;

static void global(void *data, struct wl_registry *registry, uint32_t name, const char *interface,
                   uint32_t version)
{
    (void)data;
    (void)version;
    if (strcmp(interface, wl_seat_interface.name) == 0 && !seat)
        seat = wl_registry_bind(registry, name, &wl_seat_interface, 1);
    else if (strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0)
        pointers = wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1);
    else if (strcmp(interface, zwp_virtual_keyboard_manager_v1_interface.name) == 0)
        keyboards = wl_registry_bind(registry, name, &zwp_virtual_keyboard_manager_v1_interface, 1);
}

static void global_remove(void *data, struct wl_registry *registry, uint32_t name)
{
    (void)data;
    (void)registry;
    (void)name;
}

static const struct wl_registry_listener listener = {global, global_remove};

/* The compositor reads the keymap from a file it maps: the text of the default US layout. */
static int give_keymap(struct zwp_virtual_keyboard_v1 *keyboard)
{
    struct xkb_context *context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    struct xkb_rule_names names = {.layout = "us"};
    struct xkb_keymap *keymap
        = context ? xkb_keymap_new_from_names(context, &names, XKB_KEYMAP_COMPILE_NO_FLAGS) : NULL;
    char *text = keymap ? xkb_keymap_get_as_string(keymap, XKB_KEYMAP_FORMAT_TEXT_V1) : NULL;
    xkb_keymap_unref(keymap);
    xkb_context_unref(context);
    if (!text)
        return 0;
    const size_t size = strlen(text) + 1;
    const int file = memfd_create("keymap", MFD_CLOEXEC);
    const int written = file >= 0 && write(file, text, size) == (ssize_t)size;
    free(text);
    if (written)
        zwp_virtual_keyboard_v1_keymap(keyboard, WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1, file,
                                       (uint32_t)size);
    if (file >= 0)
        close(file);
    return written;
}

static struct zwlr_virtual_pointer_v1 *virtual_pointer;
static struct zwp_virtual_keyboard_v1 *virtual_keyboard;
static uint32_t time_ms = 1000; /* each event's time, 10 ms after the one before */

static void move(unsigned x, unsigned y, unsigned width, unsigned height)
{
    zwlr_virtual_pointer_v1_motion_absolute(virtual_pointer, time_ms += 10, x, y, width, height);
    zwlr_virtual_pointer_v1_frame(virtual_pointer);
}

static void button(unsigned code, enum wl_pointer_button_state state)
{
    zwlr_virtual_pointer_v1_button(virtual_pointer, time_ms += 10, code, state);
    zwlr_virtual_pointer_v1_frame(virtual_pointer);
}

static void key(unsigned code)
{
    zwp_virtual_keyboard_v1_key(virtual_keyboard, time_ms += 10, code,
                                WL_KEYBOARD_KEY_STATE_PRESSED);
    zwp_virtual_keyboard_v1_key(virtual_keyboard, time_ms + 5, code,
                                WL_KEYBOARD_KEY_STATE_RELEASED);
}

int main(void)
{
    struct wl_display *display = wl_display_connect(NULL);
    if (!display) {
        fprintf(stderr, "virtual_input: no Wayland display\n");
        return 1;
    }
    wl_registry_add_listener(wl_display_get_registry(display), &listener, NULL);
    wl_display_roundtrip(display);
    if (!seat || !pointers || !keyboards) {
        fprintf(stderr, "virtual_input: the compositor offers no %s\n",
                !seat ? "seat" : !pointers ? "virtual pointer manager" : "virtual keyboard manager");
        return 1;
    }
    virtual_pointer = zwlr_virtual_pointer_manager_v1_create_virtual_pointer(pointers, seat);
    zwlr_virtual_pointer_v1_motion(virtual_pointer, 0, wl_fixed_from_int(1), wl_fixed_from_int(1));
    zwlr_virtual_pointer_v1_frame(virtual_pointer);
    virtual_keyboard = zwp_virtual_keyboard_manager_v1_create_virtual_keyboard(keyboards, seat);
    if (!give_keymap(virtual_keyboard)) {
        fprintf(stderr, "virtual_input: no keymap for the US layout\n");
        return 1;
    }
    if (wl_display_roundtrip(display) == -1)
        return 1;
    const struct input_actions actions = {move, button, key};
    return serve_input_lines("virtual_input", display, &actions);
}
