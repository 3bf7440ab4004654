#include "ayarlar.h"

#include "baglanti.h"
#include "dbhatasi.h"
#include "sorgu.h"

namespace Ayarlar {

namespace {

// The table's name is one of ours, never a user's value.
QString tabloAdi(Tablo tablo) {
    return tablo == Tablo::Esitleme ? QStringLiteral("EsitlemeAyari") : QStringLiteral("Ayarlar");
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
    Sessizce([&] { deger = Deger(db, Tablo::Program, ad, varsayilan); });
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
    DogumGunuHatirlatma a;
    a.acik =
        Oku(db, QStringLiteral("DogumGunuHatirlat"), QStringLiteral("1")) != QLatin1String("0");
    const QTime saat =
        QTime::fromString(Oku(db, QStringLiteral("DogumGunuSaati"), QStringLiteral("09:00")),
                          QStringLiteral("HH:mm"));
    if (saat.isValid()) a.saat = saat;
    bool sayi = false;
    const int once = Oku(db, QStringLiteral("DogumGunuOnceGun"), QStringLiteral("0")).toInt(&sayi);
    if (sayi && once >= 0 && once <= 60) a.onceGun = once;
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
