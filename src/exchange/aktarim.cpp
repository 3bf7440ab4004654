/*
 * Imports .ics calendars into Ajanda and .vcf cards into Fihrist inside one transaction, and
 * exports Ajanda, Fihrist or a range of the cash book as .ics, .vcf or .csv. DisKimlik maps each
 * outside UID to a local key on import and back to a UID on export. The optional Ilerleme callback
 * sees each step and cancels by returning false, which throws Iptal and ends an import with a
 * rollback.
 */
#include "aktarim.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "ajandakaydi.h"
#include "baglanti.h"
#include "csvaktar.h"
#include "dbhatasi.h"
#include "diskimlik.h"
#include "fihristkaydi.h"
#include "kartvizit.h"
#include "takvim.h"

namespace Aktarim {

namespace {

// Larger files are refused before they are read whole into memory.
constexpr qint64 kEnBuyukDosya = 256LL * 1024 * 1024;

// The extension is lowercased, so "X.ICS" is treated as ics.
QString uzanti(const QString& yol) {
    return QFileInfo(yol).suffix().toLower();
}

struct Iptal {};

// A missing callback never cancels.
void adim(const Ilerleme& ilerleme, qint64 yapilan, qint64 toplam) {
    if (ilerleme && !ilerleme(yapilan, toplam)) throw Iptal{};
}

// Counts an Ajanda or Fihrist write result; both Yazim enums share the three enumerators used
// here.
template <typename Yazim>
void say(AktarimSonucu& sonuc, Yazim y) {
    switch (y) {
        case Yazim::Eklendi:
            ++sonuc.eklenen;
            break;
        case Yazim::Degisti:
            ++sonuc.degisen;
            break;
        case Yazim::Ayni:
            ++sonuc.ayni;
            break;
    }
}

}  // namespace

// A parse error returns before anything is written. Progress is reported before each event, from
// (0, n) to (n - 1, n). Each event's ajid comes from DisKimlik for its uid before it is written.
void TakvimAl(Baglanti& db, const QByteArray& ics, AktarimSonucu& sonuc, const Ilerleme& ilerleme) {
    Takvim::OkumaSonucu okunan = Takvim::Oku(ics);
    if (!okunan.hata.isEmpty()) {
        sonuc.hata = okunan.hata;
        return;
    }
    sonuc.notlar += okunan.notlar;
    sonuc.atlanan += okunan.atlanan;
    const qint64 toplam = qint64(okunan.olaylar.size());
    qint64 yapilan = 0;
    for (Takvim::Olay& o : okunan.olaylar) {
        adim(ilerleme, yapilan++, toplam);
        o.kayit.ajid = DisKimlik::Anahtar(db, DisKimlik::kAjanda, o.uid);
        say(sonuc, AjandaKayitlari::Yaz(db, o.kayit));
    }
}

void KartlariAl(Baglanti& db, const QByteArray& vcf, AktarimSonucu& sonuc,
                const Ilerleme& ilerleme) {
    Kartvizit::OkumaSonucu okunan = Kartvizit::Oku(vcf);
    if (okunan.kartlar.empty()) {
        sonuc.hata = QStringLiteral("Dosyada kartvizit bulunamadı !..");
        return;
    }
    sonuc.notlar += okunan.notlar;
    const qint64 toplam = qint64(okunan.kartlar.size());
    qint64 yapilan = 0;
    for (const Kartvizit::Kart& kart : okunan.kartlar) {
        adim(ilerleme, yapilan++, toplam);
        FihristKaydi k = FihristKayitlari::Karttan(kart, sonuc.notlar);
        QString uid;
        if (const auto* u = kart.ilk(QStringLiteral("UID"))) uid = u->metin().trimmed();
        // The fallback key is built from name, surname and company; a missing company leaves the
        // last part empty.
        if (uid.isEmpty()) {
            // A card without a UID is found again by its name and company.
            uid = QStringLiteral("ad:%1|%2|%3").arg(k.ad, k.soyad, k.sirket);
        }
        k.keyvalue = DisKimlik::Anahtar(db, DisKimlik::kFihrist, uid);
        say(sonuc, FihristKayitlari::Yaz(db, k));
    }
}

QByteArray TakvimMetni(Baglanti& db, int* sayi) {
    std::vector<Takvim::Olay> olaylar;
    for (AjandaKaydi& k : AjandaKayitlari::Hepsi(db)) {
        const QString uid = DisKimlik::Uid(db, DisKimlik::kAjanda, k.ajid);
        olaylar.push_back({uid, std::move(k)});
    }
    if (sayi) *sayi = int(olaylar.size());
    return Takvim::Yaz(olaylar);
}

QByteArray KartlarMetni(Baglanti& db, const QString& surum, int* sayi) {
    std::vector<Kartvizit::Kart> kartlar;
    for (const FihristKaydi& k : FihristKayitlari::Hepsi(db))
        kartlar.push_back(
            FihristKayitlari::Karta(k, DisKimlik::Uid(db, DisKimlik::kFihrist, k.keyvalue), surum));
    if (sayi) *sayi = int(kartlar.size());
    return Kartvizit::Yaz(kartlar);
}

// Only .ics and .vcf are accepted; a .csv gets its own message. The size check runs before
// opening; a missing file gets past it with size 0 and fails at open().
AktarimSonucu IceAktar(Baglanti& db, const QString& yol, const Ilerleme& ilerleme) {
    AktarimSonucu sonuc;
    const QString tur = uzanti(yol);
    if (tur != QLatin1String("ics") && tur != QLatin1String("vcf")) {
        sonuc.hata = tur == QLatin1String("csv")
                         ? QStringLiteral("CSV dosyaları yalnız dışa aktarılır !..")
                         : QStringLiteral("Bu dosya türü tanınmıyor (.ics ya da .vcf olmalı) !..");
        return sonuc;
    }
    QFile dosya(yol);
    if (dosya.size() > kEnBuyukDosya) {
        sonuc.hata = QStringLiteral("Dosya çok büyük: %1 !..").arg(yol);
        return sonuc;
    }
    if (!dosya.open(QIODevice::ReadOnly)) {
        sonuc.hata = QStringLiteral("Dosya açılamadı: %1 !..").arg(yol);
        return sonuc;
    }
    const QByteArray veri = dosya.readAll();
    try {
        // BEGIN IMMEDIATE is SQLite's form that takes the write lock at once. Any failure inside
        // rolls back and rethrows: a reader error set in sonuc is turned into Iptal so it rolls
        // back too, while keeping its message.
        db.Calistir(QStringLiteral("BEGIN IMMEDIATE"));
        try {
            if (tur == QLatin1String("ics"))
                TakvimAl(db, veri, sonuc, ilerleme);
            else
                KartlariAl(db, veri, sonuc, ilerleme);
            if (!sonuc.hata.isEmpty()) throw Iptal{};
            db.Calistir(QStringLiteral("COMMIT"));
        } catch (...) {
            Sessizce([&] { db.Calistir(QStringLiteral("ROLLBACK")); });
            throw;
        }
    } catch (const Iptal&) {
        // iptal is set only for a cancel from the callback, not for a reader error.
        if (sonuc.hata.isEmpty()) sonuc.iptal = true;
    } catch (const DbHatasi& hata) {
        sonuc.hata = QStringLiteral("Veritabanına yazılamadı: %1 !..").arg(hata.mesaj());
    }
    // On failure the counts are reset, so nothing is reported as written after a rollback.
    // Exceptions other than Iptal and DbHatasi reach the caller.
    if (!sonuc.basarili()) sonuc.eklenen = sonuc.degisen = sonuc.ayni = 0;
    return sonuc;
}

AktarimSonucu DisaAktar(Baglanti& db, const QString& yol, const DisaSecenekleri& secenek,
                        const Ilerleme& ilerleme) {
    AktarimSonucu sonuc;
    const QString tur = uzanti(yol);
    QByteArray veri;
    int sayi = 0;
    try {
        // An export can be cancelled only at these two calls, before and after building the data.
        adim(ilerleme, 0, 1);
        if (tur == QLatin1String("ics")) {
            veri = TakvimMetni(db, &sayi);
        } else if (tur == QLatin1String("vcf")) {
            veri = KartlarMetni(db, secenek.vcardSurumu, &sayi);
        } else if (tur == QLatin1String("csv") && secenek.csv == CsvTuru::Fihrist) {
            veri = CsvAktar::Fihrist(db);
            sayi = int(veri.count('\n')) - 1;
        } else if (tur == QLatin1String("csv") && secenek.csv == CsvTuru::Kasa) {
            // A cash range needs two valid dates with the end not before the start; a one-day
            // range is allowed.
            if (!secenek.bas.isValid() || !secenek.bit.isValid() || secenek.bit < secenek.bas) {
                sonuc.hata = QStringLiteral("Kasa için geçerli bir tarih aralığı verin !..");
                return sonuc;
            }
            veri = CsvAktar::Kasa(db, secenek.bas, secenek.bit);
            sayi = int(veri.count('\n')) - 3;
        } else if (tur == QLatin1String("csv")) {
            sonuc.hata = QStringLiteral("CSV için fihrist ya da kasa seçin !..");
            return sonuc;
        } else {
            sonuc.hata =
                QStringLiteral("Bu dosya türü tanınmıyor (.ics, .vcf ya da .csv olmalı) !..");
            return sonuc;
        }
        adim(ilerleme, 1, 1);
    } catch (const Iptal&) {
        sonuc.iptal = true;
        return sonuc;
    } catch (const DbHatasi& hata) {
        sonuc.hata = QStringLiteral("Veritabanı okunamadı: %1 !..").arg(hata.mesaj());
        return sonuc;
    }
    QSaveFile dosya(yol);
    // QSaveFile replaces the target only on commit(), so a failed write leaves any existing file
    // as it was. yazilan is set only when commit() succeeds.
    if (!dosya.open(QIODevice::WriteOnly) || dosya.write(veri) != veri.size() || !dosya.commit()) {
        sonuc.hata = QStringLiteral("Dosya yazılamadı: %1 !..").arg(yol);
        return sonuc;
    }
    sonuc.yazilan = sayi;
    return sonuc;
}

}  // namespace Aktarim
