#pragma once

#include <QString>
#include <exception>
#include <utility>

#include "dbhatasi.h"

// The edge of a slot or event handler. Every handler that can fail runs its
// body through Kenar::Calistir, which says in one line what becomes of a
// failure: Qt does not carry exceptions through its signal and event code (a
// button could stay pressed, a signal half-delivered), so none may leave the
// handler.
namespace Kenar {

enum Yol {
    // A guard: the failure ends the handler and nothing is shown.
    Yoksay,
    // The handler's own Turkish message is shown as an error.
    Goster,
    // Handed to the application's one error display with the failure's own text.
    Ilet,
};

// The failure's routing, outside the template so that every handler shares it.
void Yonlendir(const DbHatasi& hata, Yol yol, const QString& mesaj);
void Yonlendir(const std::exception& hata, Yol yol, const QString& mesaj);
void Yonlendir(Yol yol, const QString& mesaj);

// Runs govde; returns false when it failed (the failure already routed).
// mesaj is what Goster shows.
template <typename Govde>
bool Calistir(Govde&& govde, Yol yol = Ilet, const QString& mesaj = QString()) noexcept {
    try {
        std::forward<Govde>(govde)();
        return true;
    } catch (const DbHatasi& hata) {
        Yonlendir(hata, yol, mesaj);
    } catch (const std::exception& hata) {
        Yonlendir(hata, yol, mesaj);
    } catch (...) {
        Yonlendir(yol, mesaj);
    }
    return false;
}

// A member slot with its edge, for connect:
//   connect(BSil, &QPushButton::clicked, this, Kenar::Sar(this, &TFKasahar::BSilClick));
template <typename Nesne, typename Sinif, typename... Arg>
auto Sar(Nesne* nesne, void (Sinif::*isleyici)(Arg...), Yol yol = Ilet,
         const QString& mesaj = QString()) {
    Sinif* hedef = nesne;
    return [hedef, isleyici, yol, mesaj](Arg... arg) {
        Calistir([&] { (hedef->*isleyici)(arg...); }, yol, mesaj);
    };
}

}  // namespace Kenar
