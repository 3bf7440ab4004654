#include "alarm.h"

#include <QHash>
#include <QScopedValueRollback>
#include <algorithm>
#include <iterator>
#include <memory>

#include "alarmdeposu.h"
#include "alarmkurali.h"
#include "bildirim.h"
#include "dbhatasi.h"
#include "tfajandaalarm.h"
#include "tfkacirilanalarmlar.h"
#include "udm.h"

namespace {

// Minutes after which a quiet run writes down where the checks got to.
constexpr int kYazmaAraligi = 60;

bool& suruyor() {
    static bool s = false;
    return s;
}

// The minute the checks of this run got to, per file. The file is written
// only when a check showed something or what it keeps is an hour old, so a
// quiet minute costs no write; a restart then looks again at a stretch in
// which nothing was due. A failed write (the file locked by then) is covered
// here too: alarms up to this minute are not shown a second time this run.
QHash<QString, DuvarDakikasi>& ulasilan() {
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
        QObject::connect(&bildirim, &AlarmBildirimi::tiklandi, pencere.get(), [p = pencere.get()] {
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
    DuvarDakikasi dosyada, baslangic;
    std::vector<GelenAlarm> gelenler;
    const bool okundu = Sessizce([&] {
        Dm->DB_Zafo.AcmayaCalis();
        dosyada = AlarmDeposu::SonKontrol(q);
        DuvarDakikasi kayitli = dosyada;
        const DuvarDakikasi bellekte = ulasilan().value(dosya);
        if (bellekte.gecerli() && (!kayitli.gecerli() || kayitli < bellekte)) kayitli = bellekte;
        baslangic = AlarmKurali::Baslangic(kayitli, simdi);
        gelenler = AlarmDeposu::Bekleyenler(q, baslangic, simdi);
        // The later occurrences of repeating appointments and the birthday
        // reminders of the same span take the same path.
        std::vector<GelenAlarm> digerleri =
            AlarmDeposu::SeriVeOzelGunler(Dm->DB_Zafo, baslangic, simdi);
        if (digerleri.empty()) return;
        gelenler.insert(gelenler.end(), std::make_move_iterator(digerleri.begin()),
                        std::make_move_iterator(digerleri.end()));
        std::stable_sort(
            gelenler.begin(), gelenler.end(),
            [](const GelenAlarm& a, const GelenAlarm& b) { return a.alarm < b.alarm; });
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
    ulasilan().insert(dosya, yeni);
    const bool yazilmali =
        !gelenler.empty() || !dosyada.gecerli() || yeni.Fark(dosyada) >= kYazmaAraligi;
    if (yazilmali) {
        Dm->DB_Zafo.AcmayaCalis();
        Sessizce([&] { AlarmDeposu::SonKontrolYaz(q, yeni); });
    }
    return AlarmSonucu::Tamam;
}
