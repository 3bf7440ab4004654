// Linked into every test program: a failure that passed a handler's edge and
// reached the application's last-resort catch fails the program, even when
// each test function passed. A test program started by hand, outside ctest,
// gets a home of its own too, so that it never writes the user's settings.
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "uygulama.h"

namespace {

std::string& geciciEv() {
    static std::string yol;
    return yol;
}

// ctest gives each test a home inside the build tree; without it the program
// takes a temporary one before anything reads HOME or the XDG folders.
void evKur() {
    if (std::getenv("KOVIMARO_TEST_EVI")) return;
    char sablon[] = "/tmp/kovimaro-test-XXXXXX";
    if (!mkdtemp(sablon)) return;
    geciciEv() = sablon;
    const std::string ev = geciciEv();
    setenv("HOME", ev.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (ev + "/.config").c_str(), 1);
    setenv("XDG_DATA_HOME", (ev + "/.local/share").c_str(), 1);
    setenv("XDG_CACHE_HOME", (ev + "/.cache").c_str(), 1);
}

void evKaldir() {
    if (geciciEv().empty()) return;
    std::error_code hata;
    std::filesystem::remove_all(geciciEv(), hata);
}

void sonCareDenetimi() {
    evKaldir();
    const int sayi = Uygulama::SonCareSayisi();
    if (sayi == 0) return;
    std::fprintf(stderr,
                 "FAIL! : %d failure(s) passed a handler's edge and reached Uygulama::notify\n",
                 sayi);
    std::fflush(stderr);
    std::_Exit(1);
}
}  // namespace

Q_CONSTRUCTOR_FUNCTION(evKur)
Q_DESTRUCTOR_FUNCTION(sonCareDenetimi)
