// The agenda window's birthdays and special days: derived from the address
// book each time the shown days change, never stored as appointments.
#include <memory>

#include "dbhatasi.h"
#include "dogumgunleri.h"
#include "gunlukplan.h"
#include "ozelgunler.h"
#include "tfajanda.h"
#include "udm.h"
#include "zaman.h"

void TFAjanda::ozelGunleriGoster() {
    const QDate ilk = GunlukPlan->ilkGun();
    const QDate son = ilk.addDays(GunlukPlan->gunSayisi() - 1);
    QVector<Kisi> kisiler;
    Sessizce([&] { kisiler = OzelGunKayit::Kisiler(Dm->DB_Zafo, ilk, son); });
    QHash<QDate, QStringList> bantlar;
    for (const OzelGun& g : OzelGunleriBul(kisiler, ilk, son))
        bantlar[g.gun].append(OzelGunMetni(g));
    GunlukPlan->setGunBantlari(bantlar);
}

void TFAjanda::BDogumGunleriClick() {
    auto pencere = std::make_unique<TFDogumGunleri>(Zaman::Bugun(), this);
    pencere->exec();
}
