#include "ayarlar.h"

#include <QMutex>

#include "baglanti.h"
#include "dbhatasi.h"
#include "sorgu.h"

namespace Ayarlar {

namespace {

// The table's name is one of ours, never a user's value.
QString tabloAdi(Tablo tablo) {
    return tablo == Tablo::Esitleme ? QStringLiteral("EsitlemeAyari") : QStringLiteral("Ayarlar");
}

// The value of `ad` into `deger`, which keeps what it held when the file has
// none; false when the file could not be read (locked, no such table).
bool degerOku(Baglanti& db, const QString& ad, QString& deger) {
    return Sessizce([&] { deger = Deger(db, Tablo::Program, ad, deger); });
}

// The birthday reminder as last read, with the file's content version then.
// The alarm check asks for it every minute; it is read from the file again
// only once something was committed to the file since, or it was replaced.
struct DogumGunuOnbellegi {
    QMutex kilit;
    Baglanti::Surum surum;
    DogumGunuHatirlatma ayar;
};

DogumGunuOnbellegi& onbellek() {
    static DogumGunuOnbellegi o;
    return o;
}

// The reminder as the file holds it; false (the defaults in place of what
// could not be read) when the file could not be read.
bool dogumGunuDosyadan(Baglanti& db, DogumGunuHatirlatma& a) {
    QString acik = QStringLiteral("1"), saatMetni = QStringLiteral("09:00"),
            onceMetni = QStringLiteral("0");
    bool okundu = degerOku(db, QStringLiteral("DogumGunuHatirlat"), acik);
    okundu = degerOku(db, QStringLiteral("DogumGunuSaati"), saatMetni) && okundu;
    okundu = degerOku(db, QStringLiteral("DogumGunuOnceGun"), onceMetni) && okundu;
    a.acik = acik != QLatin1String("0");
    const QTime saat = QTime::fromString(saatMetni, QStringLiteral("HH:mm"));
    if (saat.isValid()) a.saat = saat;
    bool sayi = false;
    const int once = onceMetni.toInt(&sayi);
    if (sayi && once >= 0 && once <= 60) a.onceGun = once;
    return okundu;
}

}  // namespace

QString Deger(Baglanti& db, Tablo tablo, const QString& ad, const QString& varsayilan) {
    Sorgu q(db);
    q.setSql(QStringLiteral("Select Deger From %1 Where Ad=:Ad").arg(tabloAdi(tablo)));
    q.paramText(QStringLiteral("Ad"), ad);
    q.Open();
    if (q.RecordCount() > 0 && !q.fieldIsNull(QStringLiteral("Deger")))
        return q.fieldText(QStringLiteral("Deger"));
    return varsayilan;
}

QString Oku(Baglanti& db, const QString& ad, const QString& varsayilan) {
    QString deger = varsayilan;
    degerOku(db, ad, deger);
    return deger;
}

void Yaz(Baglanti& db, const QString& ad, const QString& deger, Tablo tablo) {
    Sorgu q(db);
    q.setSql(QStringLiteral("Insert Or Replace Into %1 (Ad, Deger) Values (:Ad, :Deger)")
                 .arg(tabloAdi(tablo)));
    q.paramText(QStringLiteral("Ad"), ad);
    q.paramText(QStringLiteral("Deger"), deger);
    q.Execute();
}

DogumGunuHatirlatma DogumGunuOku(Baglanti& db) {
    const Baglanti::Surum surum = db.IcerikSurumu();
    DogumGunuOnbellegi& o = onbellek();
    {
        const QMutexLocker kilit(&o.kilit);
        if (o.surum == surum) return o.ayar;
    }
    DogumGunuHatirlatma a;
    const bool okundu = dogumGunuDosyadan(db, a);
    // Kept only when it was read (not the defaults of a locked file) and
    // nothing was committed meanwhile.
    if (okundu && db.IcerikSurumu() == surum) {
        const QMutexLocker kilit(&o.kilit);
        o.surum = surum;
        o.ayar = a;
    }
    return a;
}

void DogumGunuYaz(Baglanti& db, const DogumGunuHatirlatma& a) {
    db.Islemde([&] {
        Yaz(db, QStringLiteral("DogumGunuHatirlat"),
            a.acik ? QStringLiteral("1") : QStringLiteral("0"));
        Yaz(db, QStringLiteral("DogumGunuSaati"), a.saat.toString(QStringLiteral("HH:mm")));
        Yaz(db, QStringLiteral("DogumGunuOnceGun"), QString::number(a.onceGun));
    });
}

}  // namespace Ayarlar
