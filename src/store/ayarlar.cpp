#include "ayarlar.h"

#include "baglanti.h"
#include "dbhatasi.h"
#include "sorgu.h"

namespace Ayarlar {

QString Oku(Baglanti& db, const QString& ad, const QString& varsayilan) {
    QString deger = varsayilan;
    Sessizce([&] {
        Sorgu q(db);
        q.setSql(QStringLiteral("Select Deger From Ayarlar Where Ad=:Ad"));
        q.paramText(QStringLiteral("Ad"), ad);
        q.Open();
        if (q.RecordCount() > 0 && !q.fieldIsNull(QStringLiteral("Deger")))
            deger = q.fieldText(QStringLiteral("Deger"));
    });
    return deger;
}

void Yaz(Baglanti& db, const QString& ad, const QString& deger) {
    Sorgu q(db);
    q.setSql(QStringLiteral("Insert Or Replace Into Ayarlar (Ad, Deger) Values (:Ad, :Deger)"));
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
