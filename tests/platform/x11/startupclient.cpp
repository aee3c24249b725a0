// An X client that takes part in startup notification as toolkits do: its
// window carries the DESKTOP_STARTUP_ID it was started with. It maps one
// window of the WM_CLASS given as its argument and waits to be ended.
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

namespace {

xcb_atom_t atom(xcb_connection_t *c, const char *name) {
    xcb_intern_atom_reply_t *r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(strlen(name)), name), nullptr);
    const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(r);
    return a;
}

} // namespace

int main(int argc, char **argv) {
    const std::string klass = argc > 1 ? argv[1] : "TwStartupClient";
    const char *id = getenv("DESKTOP_STARTUP_ID");
    const std::string startupId = id ? id : "";
    // Toolkits take the id for their first window only; a child of ours must not.
    unsetenv("DESKTOP_STARTUP_ID");
    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) return 1;
    xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_window_t w = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, w, screen->root, 100, 100, 300, 200, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      screen->root_visual, 0, nullptr);
    // WM_CLASS: instance and class, each ended by a nul.
    const std::string wmClass = klass + '\0' + klass + '\0';
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8, uint32_t(wmClass.size()),
                        wmClass.data());
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, uint32_t(klass.size()),
                        klass.data());
    const uint32_t pid = uint32_t(getpid());
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, atom(c, "_NET_WM_PID"), XCB_ATOM_CARDINAL, 32, 1, &pid);
    if (!startupId.empty())
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, atom(c, "_NET_STARTUP_ID"), atom(c, "UTF8_STRING"), 8,
                            uint32_t(startupId.size()), startupId.data());
    xcb_map_window(c, w);
    xcb_flush(c);
    while (xcb_generic_event_t *e = xcb_wait_for_event(c))
        free(e);
    xcb_disconnect(c);
    return 0;
}
