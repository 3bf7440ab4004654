#include "arkaplanisi.h"

#include <QThread>

#include "baglanti.h"
#include "dbhatasi.h"

ArkaPlanIsi::ArkaPlanIsi(QString veritabaniYolu, Is is, QObject* parent)
    : QObject(parent), yol_(std::move(veritabaniYolu)), is_(std::move(is)) {
    qRegisterMetaType<AktarimSonucu>("AktarimSonucu");
}

ArkaPlanIsi::~ArkaPlanIsi() {
    if (is_parcacigi_) {
        iptal_ = true;
        is_parcacigi_->wait();
    }
}

bool ArkaPlanIsi::Calisiyor() const {
    return is_parcacigi_ && is_parcacigi_->isRunning();
}

void ArkaPlanIsi::Baslat() {
    is_parcacigi_ = QThread::create([this] {
        try {
            Baglanti db;
            db.setDatabaseName(yol_);
            db.Open();
            sonuc_ = is_(db, [this](qint64 yapilan, qint64 toplam) {
                emit ilerledi(yapilan, toplam);
                return !iptal_.load();
            });
        } catch (const DbHatasi& hata) {
            sonuc_.hata = QStringLiteral("Veritabanı açılamadı: %1 !..").arg(hata.mesaj());
        }
    });
    is_parcacigi_->setParent(this);
    connect(is_parcacigi_, &QThread::finished, this, [this] { emit bitti(sonuc_); });
    is_parcacigi_->start();
}
