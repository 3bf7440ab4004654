#include "kenar.h"

#include "dbhatasi.h"
#include "mesaj.h"
#include "uygulama.h"

namespace Kenar {

namespace {
const QString& beklenmeyen() {
    static const QString metin = QStringLiteral("Beklenmeyen bir hata oluştu.");
    return metin;
}
}  // namespace

void Yonlendir(const DbHatasi& hata, Yol yol, const QString& mesaj) {
    switch (yol) {
        case Yoksay:
            return;
        case Goster:
            HataGoster(mesaj, 0);
            return;
        case Ilet:
            HataPenceresi(hata);
            return;
    }
}

void Yonlendir(const std::exception& hata, Yol yol, const QString& mesaj) {
    switch (yol) {
        case Yoksay:
            return;
        case Goster:
            HataGoster(mesaj, 0);
            return;
        case Ilet:
            HataPenceresi(QString::fromLocal8Bit(hata.what()));
            return;
    }
}

void Yonlendir(Yol yol, const QString& mesaj) {
    switch (yol) {
        case Yoksay:
            return;
        case Goster:
            HataGoster(mesaj, 0);
            return;
        case Ilet:
            HataPenceresi(beklenmeyen());
            return;
    }
}

}  // namespace Kenar
