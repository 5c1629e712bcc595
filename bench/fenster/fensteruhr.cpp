// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
// Waits, without polling, for a top-level window whose title begins with a
// given text to be mapped on the X display (no window manager: top-level
// windows are children of the root), and prints when that happened.
//
//   fensteruhr TITEL                 prints "bereit" once it listens, then the
//                                    CLOCK_REALTIME seconds of the map
//   fensteruhr TITEL PROGRAMM ARG..  starts the program (in the current
//                                    folder) once it listens and prints
//                                    "PID MILLISEKUNDEN" from the exec to the
//                                    map; the program keeps running
// Ends with status 1 when no such window is mapped within 60 s.
#include <poll.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

namespace {

double Sekunden(clockid_t uhr) {
    timespec t{};
    clock_gettime(uhr, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

xcb_atom_t Atom(xcb_connection_t* x, const char* name) {
    auto* antwort = xcb_intern_atom_reply(
        x, xcb_intern_atom(x, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = antwort ? antwort->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(antwort);
    return atom;
}

std::string Eigenschaft(xcb_connection_t* x, xcb_window_t w, xcb_atom_t name, xcb_atom_t art) {
    auto* antwort =
        xcb_get_property_reply(x, xcb_get_property(x, 0, w, name, art, 0, 1024), nullptr);
    std::string text;
    if (antwort)
        text.assign(static_cast<const char*>(xcb_get_property_value(antwort)),
                    static_cast<std::size_t>(xcb_get_property_value_length(antwort)));
    std::free(antwort);
    return text;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: fensteruhr TITEL [PROGRAMM ARG...]\n");
        return 2;
    }
    const std::string titel = argv[1];
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) return 2;
    const xcb_window_t wurzel = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const uint32_t maske = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, wurzel, XCB_CW_EVENT_MASK, &maske);
    const xcb_atom_t netName = Atom(x, "_NET_WM_NAME"), utf8 = Atom(x, "UTF8_STRING");
    xcb_flush(x);
    std::free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));  // the mask is in place

    pid_t kind = 0;
    double start = 0;
    if (argc > 2) {
        start = Sekunden(CLOCK_MONOTONIC);
        kind = fork();
        if (kind == 0) {
            execv(argv[2], argv + 2);
            _exit(127);
        }
    } else {
        std::printf("bereit\n");
        std::fflush(stdout);
    }

    const double frist = Sekunden(CLOCK_MONOTONIC) + 60;
    pollfd p{xcb_get_file_descriptor(x), POLLIN, 0};
    while (Sekunden(CLOCK_MONOTONIC) < frist) {
        xcb_generic_event_t* e;
        while ((e = xcb_poll_for_event(x))) {
            if ((e->response_type & 0x7f) == XCB_MAP_NOTIFY) {
                const double jetzt = Sekunden(CLOCK_MONOTONIC), wand = Sekunden(CLOCK_REALTIME);
                auto* karte = reinterpret_cast<xcb_map_notify_event_t*>(e);
                std::string name = Eigenschaft(x, karte->window, netName, utf8);
                if (name.empty()) name = Eigenschaft(x, karte->window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING);
                if (!karte->override_redirect && name.compare(0, titel.size(), titel) == 0) {
                    if (argc > 2) std::printf("%d %.3f\n", static_cast<int>(kind), (jetzt - start) * 1000);
                    else std::printf("%.6f\n", wand);
                    std::free(e);
                    return 0;
                }
            }
            std::free(e);
        }
        if (xcb_connection_has_error(x)) return 1;
        poll(&p, 1, 100);
    }
    return 1;
}
