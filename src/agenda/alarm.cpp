#include "alarm.h"

#include <QHash>
#include <QScopedValueRollback>
#include <memory>

#include "alarmdeposu.h"
#include "alarmkurali.h"
#include "bildirim.h"
#include "dbhatasi.h"
#include "tfajandaalarm.h"
#include "tfkacirilanalarmlar.h"
#include "udm.h"

namespace {

bool& suruyor() {
    static bool s = false;
    return s;
}

// The minute a check got to but could not write down (the file was locked
// by then), per file: alarms up to it are not shown a second time this run.
QHash<QString, DuvarDakikasi>& yazilamayan() {
    static QHash<QString, DuvarDakikasi> h;
    return h;
}

void tekTekGoster(const std::vector<GelenAlarm>& alarmlar, const DuvarDakikasi& simdi) {
    if (alarmlar.empty()) return;
    // One window serves every due alarm of this check; what the user ticked
    // for one appointment is still ticked for the next.
    auto pencere = std::make_unique<TFAjandaalarm>();
    for (const GelenAlarm& a : alarmlar) {
        pencere->Doldur(a, simdi);
        AlarmBildirimi bildirim;
        QObject::connect(&bildirim, &AlarmBildirimi::tiklandi, pencere.get(),
                         [p = pencere.get()] {
                             p->raise();
                             p->activateWindow();
                         });
        bildirim.Goster(a.aciklama + QLatin1Char('\n') + a.Baslangic());
        pencere->exec();
    }
}

}  // namespace

AlarmSonucu AlarmKontrol() {
    if (!Dm) return AlarmSonucu::Tamam;
    // An alarm window's loop can deliver the next tick: that one must not
    // start a second check beside this one.
    if (suruyor()) return AlarmSonucu::Suruyor;
    const QScopedValueRollback<bool> kilit(suruyor(), true);

    const DuvarDakikasi simdi = DuvarDakikasi::Simdi();
    const QString dosya = Dm->DB_Zafo.databaseName();
    Sorgu q(Dm->DB_Zafo);
    DuvarDakikasi baslangic;
    std::vector<GelenAlarm> gelenler;
    const bool okundu = Sessizce([&] {
        Dm->DB_Zafo.AcmayaCalis();
        DuvarDakikasi kayitli = AlarmDeposu::SonKontrol(q);
        const DuvarDakikasi bellekte = yazilamayan().value(dosya);
        if (bellekte.gecerli() && (!kayitli.gecerli() || kayitli < bellekte)) kayitli = bellekte;
        baslangic = AlarmKurali::Baslangic(kayitli, simdi);
        gelenler = AlarmDeposu::Bekleyenler(q, baslangic, simdi);
    });
    // Nothing is passed over: the next try looks from the same minute.
    if (!okundu) return AlarmSonucu::Okunamadi;

    std::vector<GelenAlarm> kacirilan, zamaninda;
    for (const GelenAlarm& a : gelenler)
        (AlarmKurali::Kacirildi(a.alarm, simdi) ? kacirilan : zamaninda).push_back(a);
    if (static_cast<int>(kacirilan.size()) > AlarmKurali::kListeSiniri) {
        TFKacirilanAlarmlar liste(std::move(kacirilan), simdi);
        AlarmBildirimi bildirim;
        QObject::connect(&bildirim, &AlarmBildirimi::tiklandi, &liste, [&liste] {
            liste.raise();
            liste.activateWindow();
        });
        bildirim.Goster(QStringLiteral("%1 kaçırılan alarm").arg(liste.kalan()));
        liste.exec();
    } else {
        zamaninda.insert(zamaninda.begin(), kacirilan.begin(), kacirilan.end());
    }
    tekTekGoster(zamaninda, simdi);

    // The clock may stand behind the minute kept (the repeated autumn hour).
    const DuvarDakikasi yeni = simdi < baslangic ? baslangic : simdi;
    Dm->DB_Zafo.AcmayaCalis();
    if (Sessizce([&] { AlarmDeposu::SonKontrolYaz(q, yeni); }))
        yazilamayan().remove(dosya);
    else
        yazilamayan().insert(dosya, yeni);
    return AlarmSonucu::Tamam;
}
