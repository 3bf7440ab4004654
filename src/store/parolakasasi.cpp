/*
 * Keeps the installed store in one function-local static, and sends reads and saves through it.
 * With none installed, reads give the file's column back and saves return false.
 */
#include "parolakasasi.h"

namespace ParolaKasasi {

namespace {

std::unique_ptr<Kasa>& etkin() {
    static std::unique_ptr<Kasa> k;
    return k;
}

}  // namespace

std::unique_ptr<Kasa> Kur(std::unique_ptr<Kasa> kasa) {
    std::swap(etkin(), kasa);
    return kasa;
}

Kasa* Etkin() {
    return etkin().get();
}

bool KasaVar() {
    return etkin() && etkin()->Var();
}

QString Oku(const QString& ad, const QString& dosyadaki) {
    if (!dosyadaki.isEmpty() || !etkin()) return dosyadaki;
    return etkin()->Oku(ad).value_or(QString());
}

bool Yaz(const QString& ad, const QString& parola) {
    if (!etkin()) return false;
    // An empty password turns the save into a deletion.
    if (parola.isEmpty()) return etkin()->Sil(ad);
    return etkin()->Yaz(ad, parola);
}

}  // namespace ParolaKasasi
