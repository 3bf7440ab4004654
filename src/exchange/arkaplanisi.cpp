/*
 * Runs a job supplied by the caller on an ArkaIs, on a connection of its own opened from the
 * database path. ArkaIs progress is passed on as ilerledi, and the stored result goes out through
 * bitti when ArkaIs reports it is done.
 */
#include "arkaplanisi.h"

#include "arkais.h"
#include "baglanti.h"
#include "dbhatasi.h"

ArkaPlanIsi::ArkaPlanIsi(QString veritabaniYolu, Is is, QObject* parent) : QObject(parent) {
    // The result type is registered so that queued signal connections can carry it between
    // threads.
    qRegisterMetaType<AktarimSonucu>("AktarimSonucu");
    is_ =
        std::make_unique<ArkaIs>([this, yol = std::move(veritabaniYolu), is = std::move(is)](
                                     const ArkaIs::Bildir& bildir, const std::atomic_bool& iptal) {
            try {
                Baglanti db;
                db.setDatabaseName(yol);
                db.Open();
                // The Ilerleme given to the job reports to ArkaIs and returns false once the
                // cancel flag from ArkaIs is set. A failure to open the database becomes the
                // result's error text.
                sonuc_ = is(db, [&bildir, &iptal](qint64 yapilan, qint64 toplam) {
                    bildir(yapilan, toplam);
                    return !iptal.load();
                });
            } catch (const DbHatasi& hata) {
                sonuc_.hata = QStringLiteral("Veritabanı açılamadı: %1 !..").arg(hata.mesaj());
            }
        });
    connect(is_.get(), &ArkaIs::ilerleme, this, &ArkaPlanIsi::ilerledi);
    connect(is_.get(), &ArkaIs::bitti, this, [this] { emit bitti(sonuc_); });
}

ArkaPlanIsi::~ArkaPlanIsi() = default;

void ArkaPlanIsi::Baslat() {
    is_->baslat();
}

void ArkaPlanIsi::Iptal() {
    is_->iptalEt();
}

bool ArkaPlanIsi::Calisiyor() const {
    return is_->calisiyor();
}
