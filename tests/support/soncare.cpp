// Linked into every test program: a failure that passed a handler's edge and
// reached the application's last-resort catch fails the program, even when
// each test function passed.
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>

#include "uygulama.h"

namespace {
void sonCareDenetimi() {
    const int sayi = Uygulama::SonCareSayisi();
    if (sayi == 0) return;
    std::fprintf(stderr,
                 "FAIL! : %d failure(s) passed a handler's edge and reached Uygulama::notify\n",
                 sayi);
    std::fflush(stderr);
    std::_Exit(1);
}
}  // namespace

Q_DESTRUCTOR_FUNCTION(sonCareDenetimi)
