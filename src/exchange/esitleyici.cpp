#include "esitleyici.h"

#include <QTimer>
#include <optional>

#include "arkaplanisi.h"
#include "baglanti.h"
#include "dbhatasi.h"
#include "zaman.h"

namespace {

// The stored settings, read on this thread; a file that cannot be read gives none.
std::optional<Esitleme::Ayarlar> ayarlariOku(const QString& yol, bool parolaIle) {
    try {
        Baglanti db;
        db.setDatabaseName(yol);
        db.Open();
        return Esitleme::AyarlariOku(db, parolaIle);
    } catch (const DbHatasi&) {
        return std::nullopt;
    }
}

}  // namespace

Esitleyici::Esitleyici(QString veritabaniYolu, QObject* parent)
    : QObject(parent), yol_(std::move(veritabaniYolu)), zamanlayici_(new QTimer(this)) {
    zamanlayici_->setInterval(60 * 1000);
    connect(zamanlayici_, &QTimer::timeout, this, [this] { Denetle(); });
}

Esitleyici::~Esitleyici() = default;

bool Esitleyici::Calisiyor() const {
    return is_ && is_->Calisiyor();
}

void Esitleyici::Iptal() {
    if (is_) is_->Iptal();
}

bool Esitleyici::Baslat() {
    if (Calisiyor()) return false;
    const auto ayarlar = ayarlariOku(yol_, true);
    return Baslat(ayarlar.value_or(Esitleme::Ayarlar{}));
}

bool Esitleyici::Baslat(const Esitleme::Ayarlar& ayarlar) {
    if (Calisiyor()) return false;
    son_ = Zaman::Simdi();
    // The one before may still be inside its last signal: let go of it later.
    if (is_) is_.release()->deleteLater();
    is_ = std::make_unique<ArkaPlanIsi>(yol_, [ayarlar](Baglanti& db, const Ilerleme& ilerleme) {
        return Esitleme::Esitle(db, ayarlar, ilerleme);
    });
    connect(is_.get(), &ArkaPlanIsi::ilerledi, this, &Esitleyici::ilerledi);
    connect(is_.get(), &ArkaPlanIsi::bitti, this, &Esitleyici::bitti);
    emit basladi();
    is_->Baslat();
    return true;
}

void Esitleyici::ZamanlamayiAc(std::function<bool()> mesgul) {
    mesgul_ = std::move(mesgul);
    zamanlayici_->start();
}

bool Esitleyici::ZamaniGeldi(const QDateTime& son, const QDateTime& simdi, int dakika) {
    if (dakika <= 0) return false;
    // A clock set back leaves the last start in the future: that counts as due.
    return !son.isValid() || simdi >= son.addSecs(qint64(dakika) * 60) || simdi < son;
}

bool Esitleyici::Denetle() {
    if (Calisiyor()) return false;
    const auto ayarlar = ayarlariOku(yol_, false);
    if (!ayarlar || !ayarlar->tamam()) return false;
    if (!ZamaniGeldi(son_, Zaman::Simdi(), ayarlar->dakika)) return false;
    // Tried again at the next check, a minute on.
    if (mesgul_ && mesgul_()) return false;
    return Baslat();
}
