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
//   fensteruhr --alle N TITEL PROGRAMM ARG..
//                                    the same, and then also waits until N
//                                    top-level windows have been mapped and
//                                    their pixels have come to rest (the X
//                                    server's Damage reports, mapping's own
//                                    included, then a quarter of a second
//                                    without any): prints "PID MILLISEKUNDEN
//                                    MILLISEKUNDEN_ALLE", the last the time
//                                    of the last pixels before the rest
// Ends with status 1 when no such window is mapped within 60 s.
#include <poll.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <set>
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
    // --alle N: the N windows that must be mapped and painted.
    int alle = 0;
    if (argc > 2 && std::strcmp(argv[1], "--alle") == 0) {
        alle = std::atoi(argv[2]);
        argc -= 2;
        argv += 2;
    }
    if (argc < 2 || (alle > 0 && argc < 3)) {
        std::fprintf(stderr, "usage: fensteruhr [--alle N] TITEL [PROGRAMM ARG...]\n");
        return 2;
    }
    const std::string titel = argv[1];
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) return 2;
    // The Damage extension reports a window's first pixels; without it the
    // time to all windows cannot be told.
    uint8_t damageEreignis = 0;
    if (alle > 0) {
        const xcb_query_extension_reply_t* damage = xcb_get_extension_data(x, &xcb_damage_id);
        if (!damage || !damage->present) {
            std::fprintf(stderr, "fensteruhr: the X server has no Damage extension\n");
            return 2;
        }
        std::free(xcb_damage_query_version_reply(x, xcb_damage_query_version(x, 1, 1), nullptr));
        damageEreignis = damage->first_event + XCB_DAMAGE_NOTIFY;
    }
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
    double karteMs = -1;              // the named window's map
    std::set<xcb_window_t> gezeigt;   // top-level windows mapped
    double gemaltMs = -1;             // the last pixels any window received
    const auto fertig = [&] {
        if (karteMs < 0) return false;
        if (alle == 0) return true;
        return static_cast<int>(gezeigt.size()) >= alle && gemaltMs >= 0 &&
               (Sekunden(CLOCK_MONOTONIC) - start) * 1000 - gemaltMs > 250;
    };
    const auto ausgeben = [&] {
        if (alle > 0) std::printf("%d %.3f %.3f\n", static_cast<int>(kind), karteMs, gemaltMs);
        else std::printf("%d %.3f\n", static_cast<int>(kind), karteMs);
        return 0;
    };
    while (Sekunden(CLOCK_MONOTONIC) < frist) {
        xcb_generic_event_t* e;
        while ((e = xcb_poll_for_event(x))) {
            const uint8_t art = e->response_type & 0x7f;
            if (alle > 0 && art == XCB_CREATE_NOTIFY) {
                // Watched from its creation, before anything can paint it.
                auto* neu = reinterpret_cast<xcb_create_notify_event_t*>(e);
                if (!neu->override_redirect)
                    xcb_damage_create(x, xcb_generate_id(x), neu->window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                xcb_flush(x);
            } else if (alle > 0 && art == damageEreignis) {
                // Emptied again, so that the next pixels are reported too.
                gemaltMs = (Sekunden(CLOCK_MONOTONIC) - start) * 1000;
                xcb_damage_subtract(x, reinterpret_cast<xcb_damage_notify_event_t*>(e)->damage, XCB_NONE, XCB_NONE);
                xcb_flush(x);
            } else if (art == XCB_MAP_NOTIFY) {
                const double jetzt = Sekunden(CLOCK_MONOTONIC), wand = Sekunden(CLOCK_REALTIME);
                auto* karte = reinterpret_cast<xcb_map_notify_event_t*>(e);
                if (!karte->override_redirect) gezeigt.insert(karte->window);
                std::string name = Eigenschaft(x, karte->window, netName, utf8);
                if (name.empty()) name = Eigenschaft(x, karte->window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING);
                if (karteMs < 0 && !karte->override_redirect && name.compare(0, titel.size(), titel) == 0) {
                    if (argc <= 2) {
                        std::printf("%.6f\n", wand);
                        std::free(e);
                        return 0;
                    }
                    karteMs = (jetzt - start) * 1000;
                }
            }
            std::free(e);
            if (fertig()) return ausgeben();
        }
        if (xcb_connection_has_error(x)) return 1;
        if (fertig()) return ausgeben();
        poll(&p, 1, alle > 0 ? 20 : 100);
    }
    return 1;
}
