#include "kenar.h"

#include "dbhatasi.h"
#include "mesaj.h"
#include "uygulama.h"

namespace Kenar {

namespace {
// Ignoring and the handler's own message are the same whatever failed; true
// when the failure's own text is to be shown.
bool iletilir(Yol yol, const QString& mesaj) {
    if (yol == Goster) HataGoster(mesaj, 0);
    return yol == Ilet;
}
}  // namespace

void Yonlendir(const DbHatasi& hata, Yol yol, const QString& mesaj) {
    if (iletilir(yol, mesaj)) HataPenceresi(hata);
}

void Yonlendir(const std::exception& hata, Yol yol, const QString& mesaj) {
    if (iletilir(yol, mesaj)) HataPenceresi(QString::fromLocal8Bit(hata.what()));
}

void Yonlendir(Yol yol, const QString& mesaj) {
    if (iletilir(yol, mesaj)) HataPenceresi(QStringLiteral("Beklenmeyen bir hata oluştu."));
}

}  // namespace Kenar
