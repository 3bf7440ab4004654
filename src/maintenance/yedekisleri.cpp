#include "yedekisleri.h"

#include <QPointer>

#include "arkais.h"
#include "baglanti.h"
#include "dbhatasi.h"
#include "masaustubildirimi.h"
#include "sorgu.h"
#include "yedektanim.h"
#include "zaman.h"

namespace YedekIsleri {

namespace {

bool testModu = false;

// The one backup running in the background, with what it was asked.
struct Arka {
    QPointer<ArkaIs> is;
    Yedekleme::Istek istek;
    int saklanan = 0;  // automatic archives kept in the folder
    Yedekleme::Sonuc sonuc;
};
Arka& arka() {
    static Arka a;
    return a;
}

// A step on the program's file from the tray: the connection is opened for it
// and closed again when it was closed before, as the tray keeps it.
template <typename F>
auto baglantiyla(Baglanti& db, F&& adim) {
    const bool acikti = db.Connected();
    if (!acikti) db.Open();
    struct Kapat {
        Baglanti& db;
        bool acikti;
        ~Kapat() {
            if (!acikti) db.Close();
        }
    } kapat{db, acikti};
    return adim();
}

}  // namespace

YedekKayit::Ayarlar Ayarlar(Baglanti& db) {
    return baglantiyla(db, [&] {
        Sorgu q(db);
        return YedekKayit::Oku(q);
    });
}

QString Klasor(Baglanti& db, const YedekKayit::Ayarlar& ayarlar) {
    return YedekKayit::Klasor(ayarlar, db.databaseName());
}

namespace {

Yedekleme::Istek istekYap(Baglanti& db, Sorgu& q, bool otomatik, const QString& klasor) {
    Yedekleme::Istek istek;
    istek.veritabani = db.databaseName();
    istek.dosyalar = YedekTanim::DosyalariOku(q);
    istek.klasor = klasor;
    istek.an = Zaman::Simdi();
    istek.otomatik = otomatik;
    return istek;
}

}  // namespace

Yedekleme::Istek Istek(Baglanti& db, bool otomatik, const QString& klasor) {
    return baglantiyla(db, [&] {
        Sorgu q(db);
        return istekYap(db, q, otomatik,
                        klasor.isEmpty() ? Klasor(db, YedekKayit::Oku(q)) : klasor);
    });
}

void SonucuKaydet(Baglanti& db, const Yedekleme::Istek& istek, const Yedekleme::Sonuc& sonuc) {
    baglantiyla(db, [&] {
        Sorgu q(db);
        if (sonuc.tamam) YedekKayit::YedekEkle(q, istek.an, sonuc, istek.otomatik);
        if (istek.otomatik)
            YedekKayit::DenemeKaydet(q, istek.an.date(), sonuc.tamam ? QString() : sonuc.hata);
        return 0;
    });
}

QString Ozet(const Yedekleme::Sonuc& sonuc) {
    if (!sonuc.tamam) return QStringLiteral("Yedekleme başarısız: %1").arg(sonuc.hata);
    QString metin = QStringLiteral("Yedek alındı: %1 (%2 dosya, %3)")
                        .arg(sonuc.arsiv)
                        .arg(sonuc.dosyaSayisi)
                        .arg(YedekKurali::BoyutMetni(sonuc.boyut));
    if (!sonuc.eksikler.isEmpty())
        metin +=
            QStringLiteral("; alınamayanlar: %1").arg(sonuc.eksikler.join(QStringLiteral(", ")));
    return metin;
}

bool Calisiyor() {
    return arka().is && arka().is->calisiyor();
}

QString SuruyorMetni() {
    return QStringLiteral("Bir yedekleme zaten sürüyor, lütfen bitmesini bekleyin !..");
}

namespace {

// Starts the backup with the settings the caller has read already.
ArkaIs* arkadaBaslat(Baglanti& db, const YedekKayit::Ayarlar& ayar, bool otomatik,
                     const QString& klasor, Bitince bitti) {
    Arka& a = arka();
    a.istek = baglantiyla(db, [&] {
        Sorgu q(db);
        return istekYap(db, q, otomatik, klasor.isEmpty() ? Klasor(db, ayar) : klasor);
    });
    a.saklanan = otomatik ? ayar.saklanan : 0;
    a.sonuc = {};
    delete a.is;
    a.is = new ArkaIs([&a](const ArkaIs::Bildir& ilerleme, const std::atomic_bool& iptal) {
        a.sonuc = Yedekleme::Yedekle(a.istek, ilerleme, &iptal);
        // The old automatic archives go here too, not on the interface thread:
        // the folder may be on a share that is slow to answer.
        if (a.sonuc.tamam && a.istek.otomatik) YedekKurali::Dondur(a.istek.klasor, a.saklanan);
    });
    QObject::connect(a.is, &ArkaIs::bitti, a.is, [&db, &a, bitti = std::move(bitti)] {
        try {
            SonucuKaydet(db, a.istek, a.sonuc);
        } catch (const DbHatasi& hata) {
            // The archive is written; only its row is missing, and the list finds it in the folder.
            if (a.sonuc.tamam) a.sonuc.eksikler << QStringLiteral("kayıt: %1").arg(hata.mesaj());
        }
        if (bitti) bitti(a.sonuc);
    });
    a.is->baslat();
    return a.is;
}

}  // namespace

ArkaIs* ArkadaYedekle(Baglanti& db, bool otomatik, const QString& klasor, Bitince bitti) {
    if (Calisiyor()) return nullptr;
    return arkadaBaslat(db, Ayarlar(db), otomatik, klasor, std::move(bitti));
}

void OtomatikKontrol(Baglanti& db) {
    if (Calisiyor()) return;
    YedekKayit::Ayarlar ayar;
    try {
        ayar = Ayarlar(db);
    } catch (const DbHatasi&) {
        return;  // a file without the settings table: nothing to do
    }
    if (!YedekKurali::OtomatikZamaniMi(YedekKayit::OtomatikAyari(ayar), Zaman::Simdi())) return;
    try {
        // The attempt is written first, so a crash during it is not retried every minute.
        baglantiyla(db, [&] {
            Sorgu q(db);
            YedekKayit::DenemeKaydet(q, Zaman::Bugun(), QString());
            return 0;
        });
        // The settings read above serve the whole run.
        arkadaBaslat(db, ayar, true, QString(), [](const Yedekleme::Sonuc& sonuc) {
            if (!sonuc.tamam) HataBildir(sonuc.hata);
        });
    } catch (const DbHatasi& hata) {
        HataBildir(hata.mesaj());
    }
}

void HataBildir(const QString& metin) {
    const QString baslik = QStringLiteral("Kovimaro: otomatik yedekleme yapılamadı");
    if (testModu) {
        Test::Bildirimler() << metin;
        return;
    }
    MasaustuBildirimi::Bildirim b;
    b.simge = QStringLiteral("kovimaro");
    b.baslik = baslik;
    b.govde = metin + QStringLiteral("\nAyrıntılar Yedekleme penceresinde.");
    b.ipuclari.insert(QStringLiteral("urgency"), QVariant::fromValue<uchar>(1));
    MasaustuBildirimi::Gonder(b);
}

namespace Test {
void Etkinlestir(bool acik) {
    testModu = acik;
}
QStringList& Bildirimler() {
    static QStringList b;
    return b;
}
void Bekle() {
    if (arka().is) arka().is->bekle();
}
}  // namespace Test

}  // namespace YedekIsleri
