#include "cariler.h"

#include "baglanti.h"
#include "dbhatasi.h"
#include "fihristkaydi.h"
#include "jetdosyasi.h"
#include "logooturum.h"
#include "parametreler.h"
#include "paramssatiri.h"
#include "sema.h"
#include "sorgu.h"
#include "veritabani.h"

namespace Cariler {

const QStringList& ZafoSutunlari() {
    static const QStringList s = {
        QStringLiteral("Crsirano"), QStringLiteral("Carikod"), QStringLiteral("Unvan"),
        QStringLiteral("Yetkili"),  QStringLiteral("Adres1"),  QStringLiteral("Adres2"),
        QStringLiteral("Adres3"),   QStringLiteral("Sehir"),   QStringLiteral("Telefon1"),
        QStringLiteral("Telefon2"), QStringLiteral("Faxno"),   QStringLiteral("Vergi_Da"),
        QStringLiteral("Vergi_No")};
    return s;
}

const QStringList& ZafoSonucAdlari() {
    static const QStringList s = {
        QStringLiteral("CariSira"), QStringLiteral("Carikod"), QStringLiteral("Unvan"),
        QStringLiteral("Yetkili"),  QStringLiteral("Adres1"),  QStringLiteral("Adres2"),
        QStringLiteral("Adres3"),   QStringLiteral("Sehir"),   QStringLiteral("Telefon1"),
        QStringLiteral("Telefon2"), QStringLiteral("Faks"),    QStringLiteral("VergiDa"),
        QStringLiteral("VergiNo")};
    return s;
}

Sonuc JetCarileriAc(const QString& dosya) {
    Sonuc s;
    // A file that is not a Jet database (or not there at all) does not open;
    // one that opens but lacks the card table or one of its columns, or is
    // damaged inside, fails at the card query.
    if (!Jet::JetMi(dosya)) {
        s.uyari = QStringLiteral(
            "Zafo veritabanı açılamadı. Parametrelerden ayarlarınızı kontrol ediniz !..");
        return s;
    }
    Jet::Tablo jet;
    try {
        jet = Jet::TabloOku(dosya, QStringLiteral("Carikart"), ZafoSutunlari());
    } catch (const DbHatasi&) {
        const bool acilir = Sessizce([&] { Jet::Tablolar(dosya); });
        s.uyari = acilir ? QStringLiteral(
                               "Zafo cari kart tablosu açılamadı. Parametrelerden "
                               "ayarlarınızı kontrol ediniz !..")
                         : QStringLiteral(
                               "Zafo veritabanı açılamadı. Parametrelerden "
                               "ayarlarınızı kontrol ediniz !..");
        return s;
    }
    s.tablo = MetinTablosu::Degerlerden(ZafoSonucAdlari(), std::move(jet.satirlar));
    s.tablo.sirala(s.tablo.sutunNo(QStringLiteral("Unvan")));
    return s;
}

Sonuc LogoCarileriAc(const Logo::Bilgiler& bilgi, const QString& firma) {
    Sonuc s;
    Logo::Oturum o;
    try {
        o.Ac(bilgi);
    } catch (const Logo::Hata&) {
        s.uyari = QStringLiteral(
            "Logo veritabanı açılamadı. Parametrelerden ayarlarınızı kontrol ediniz !..");
        return s;
    }
    try {
        s.tablo = o.Sorgula(Logo::CariSorgusu(firma).join(QLatin1Char('\n')));
    } catch (const Logo::Hata&) {
        s.tablo = MetinTablosu();
        s.uyari = QStringLiteral(
            "Logo cari kart tablosu açılamadı. Parametrelerden ayarlarınızı kontrol ediniz !..");
    }
    return s;
}

std::optional<Baglanti> BaglantiOku(Sorgu& q) {
    // Not guarded: a Params that cannot be read goes to the error display.
    const ParamsSatiri p = ParamsOku(q);

    Baglanti b;
    const bool okundu = Sessizce([&] {
        b.ticprogram = int(p.sayi(QStringLiteral("Ticprogram")));
        b.ticserver = p.metin(QStringLiteral("Ticserver"));
        b.ticveritab = p.metin(QStringLiteral("Ticveritab"));
        b.ticuser = p.metin(QStringLiteral("Ticuser"));
        // Only the ERP needs the password; the desktop's secret store, which
        // may keep the interface waiting, is asked only then.
        const QString sutundaki = p.metin(QStringLiteral("Ticpass"));
        b.ticpass = b.ticprogram == LogoErp ? Parametreler::TicariParola(sutundaki) : sutundaki;
        b.ticsirket = p.metin(QStringLiteral("Ticsirket"));
        b.ticdonem = p.metin(QStringLiteral("Ticdonem"));
    });
    if (!okundu) return std::nullopt;
    return b;
}

Sonuc Yukle(const std::optional<Baglanti>& baglanti) {
    Sonuc s;
    if (!baglanti) {
        s.uyari = QStringLiteral("Program sürümü güncel değil !..");
        return s;
    }
    const Baglanti& b = *baglanti;
    switch (b.ticprogram) {
        case BaglantiYok:
            s.uyari = QStringLiteral(
                "Lütfen önce parametrelerden ticari program bilgilerinizi güncelleyiniz !..");
            return s;
        case Zafo:
            return JetCarileriAc(b.ticsirket);
        case LogoErp:
            return LogoCarileriAc({b.ticserver, b.ticveritab, b.ticuser, b.ticpass}, b.ticsirket);
        default:
            return s;  // a kind this program does not know: nothing to list
    }
}

Sonuc CarileriYukle(Sorgu& q) {
    return Yukle(BaglantiOku(q));
}

QString AdresDefterineEkle(Sorgu& q, const KartAdresi& kart) {
    FihristKaydi k;
    k.ad = kart.yetkili.simplified();
    const qsizetype bosluk = k.ad.lastIndexOf(u' ');
    if (bosluk > 0) {
        k.soyad = k.ad.mid(bosluk + 1);
        k.ad.truncate(bosluk);
    }
    k.sirket = kart.unvan.simplified();
    k.adres1 = kart.adres1.simplified();
    k.adres2 = kart.adres2.simplified();
    k.adres3 = kart.adres3.simplified();
    k.sehir = kart.sehir.simplified();
    k.telefon1 = kart.telefon1.simplified();
    k.telefon2 = kart.telefon2.simplified();
    k.faks = kart.faks.simplified();
    if (!kart.carikod.trimmed().isEmpty()) k.notlar = QStringLiteral("Cari Kod: ") + kart.carikod;
    // A card's texts may be longer than the address book keeps.
    for (const FihristSutunu& s : FihristSutunlari()) {
        const int sinir = Sema::Uzunluk(QStringLiteral("Adresler"), QLatin1String(s.sutun));
        if (sinir > 0) (k.*s.alan).truncate(sinir);
    }
    // No dates: stored as the zero date, as the entry window stores an empty date field.
    k.keyvalue = Veritabani::RastgeleAnahtar();
    FihristKayitlari::Yaz(q.baglanti(), k);
    return k.keyvalue;
}

}  // namespace Cariler
