// Figures for the alarm check over a large agenda: the search for armed, due
// alarms, and one whole check (read the minute kept, search, write it back)
// with nothing to show, and the series and birthday part of a quiet minute
// over an address book of 20000 birthdays. Run from the build folder:
//   bench/agenda/bench_alarm [appointments ...]   (default 100000 1000000)
// Each size gets a new file in a temporary folder; a third of the rows carry
// an alarm spread over ten years, and five are due in the minute checked.
#include <QApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "alarm.h"
#include "alarmdeposu.h"
#include "randevuyazici.h"
#include "sorgu.h"
#include "udm.h"
#include "zaman.h"

namespace {

const QDate kBugun(2026, 12, 7);
const QTime kSaat(14, 5, 30);

void doldur(TDm& dm, int adet) {
    QRandomGenerator rnd(20261207u + static_cast<quint32>(adet));
    Sorgu q(dm.DB_Zafo);
    dm.DB_Zafo.Calistir(QStringLiteral("BEGIN"));
    for (int i = 0; i < adet; ++i) {
        const QDate gun = kBugun.addDays(rnd.bounded(-1826, 1826));
        const QTime bas = QTime(7, 0).addSecs(rnd.bounded(48) * 15 * 60);
        const bool alarm = rnd.bounded(3) == 0;
        // Five rows due at the checked minute; none of the others is due then.
        const bool simdi = i < 5;
        QDate alarmGunu = simdi ? kBugun : gun;
        int saat = simdi ? kSaat.hour() : bas.hour();
        if (!simdi && alarmGunu == kBugun && saat == kSaat.hour()) saat = 3;
        RandevuSatiri r;
        r.ajid = QStringLiteral("r%1").arg(i);
        r.bastar = r.bittar = gun;
        r.bassaat = bas;
        r.bitsaat = bas.addSecs(3600);
        r.aciklama = QStringLiteral("Görüşme %1").arg(i);
        r.alarm = alarm || simdi;
        r.alarmgun = alarmGunu;
        r.alarmsaat = saat;
        r.alarmdak = simdi ? kSaat.minute() : bas.minute();
        RandevuYaz(q, r);
    }
    dm.DB_Zafo.Calistir(QStringLiteral("COMMIT"));
}

// Contacts with a birthday on every day of the year; none at the checked
// minute, as on almost every minute of a day.
void kisilerEkle(TDm& dm, int adet) {
    Sorgu q(dm.DB_Zafo);
    dm.DB_Zafo.Calistir(QStringLiteral("BEGIN"));
    for (int i = 0; i < adet; ++i) {
        q.setSql(
            QStringLiteral("Insert Into Adresler (Ad, Soyad, Dogumtarihi, Ozeltarih) "
                           "Values (:Ad, :Soyad, :Dogum, :Ozel)"));
        q.paramText(QStringLiteral("Ad"), QStringLiteral("Kişi"));
        q.paramText(QStringLiteral("Soyad"), QString::number(i));
        q.paramDate(QStringLiteral("Dogum"), QDate(1980, 1, 1).addDays(i % 365));
        q.paramDate(QStringLiteral("Ozel"), Zaman::SifirTarih());
        q.Execute();
    }
    dm.DB_Zafo.Calistir(QStringLiteral("COMMIT"));
}

template <typename Is>
void olc(const char* ad, int tekrar, Is is) {
    std::vector<double> ms;
    for (int i = 0; i < tekrar; ++i) {
        QElapsedTimer t;
        t.start();
        is();
        ms.push_back(t.nsecsElapsed() / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    std::printf("  %-58s median %7.3f ms  best %7.3f ms  worst %7.3f ms\n", ad, ms[ms.size() / 2],
                ms.front(), ms.back());
}

}  // namespace

int main(int argc, char** argv) {
    QTemporaryDir ayarlar;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("XDG_CONFIG_HOME", ayarlar.path().toUtf8());
    QApplication app(argc, argv);
    std::vector<int> boylar;
    for (int i = 1; i < argc; ++i) boylar.push_back(std::atoi(argv[i]));
    if (boylar.empty()) boylar = {100000, 1000000};

    for (int adet : boylar) {
        QTemporaryDir dizin;
        TDm dm(dizin.path());
        if (!dm.DataModuleCreate()) return 1;
        Dm = &dm;
        dm.DB_Zafo.AcmayaCalis();
        QElapsedTimer dolum;
        dolum.start();
        doldur(dm, adet);
        std::printf("%d appointments (filled in %.0f ms)\n", adet, dolum.nsecsElapsed() / 1e6);

        const DuvarDakikasi simdi = DuvarDakikasi::Nden(QDateTime(kBugun, kSaat));
        Sorgu q(dm.DB_Zafo);
        size_t bulunan = 0;
        olc("search for due alarms (5 due, one minute checked)", 25,
            [&] { bulunan = AlarmDeposu::Bekleyenler(q, simdi.Ekle(-1), simdi).size(); });
        std::printf("    due alarms found: %zu\n", bulunan);
        olc("search after a week asleep (7 days checked at once)", 25,
            [&] { bulunan = AlarmDeposu::Bekleyenler(q, simdi.Ekle(-7 * 1440), simdi).size(); });
        std::printf("    due alarms found: %zu\n", bulunan);
        // The whole check at the following minutes, nothing due: it reads the
        // minute kept and writes the new one (a committed write to the file).
        Zaman::Ayarla(QDateTime(kBugun, kSaat));
        AlarmDeposu::SonKontrolYaz(q, simdi);
        olc("AlarmKontrol, nothing due (file open, incl. the write)", 25, [] {
            Zaman::Ilerlet(60);
            AlarmKontrol();
        });
        // The reminder at 09:00; the check at 14:05 looks at one quiet minute.
        kisilerEkle(dm, 20000);
        olc("series and birthdays of a quiet minute (20000 birthdays)", 25, [&] {
            bulunan = AlarmDeposu::SeriVeOzelGunler(dm.DB_Zafo, simdi.Ekle(-1), simdi).size();
        });
        std::printf("    due reminders found: %zu\n", bulunan);
        // The minute of the 09:00 reminder: the day's birthdays are read.
        const DuvarDakikasi hatirlatma = DuvarDakikasi::Nden(QDateTime(kBugun, QTime(9, 0)));
        olc("series and birthdays of the reminder minute (20000 birthdays)", 25, [&] {
            bulunan =
                AlarmDeposu::SeriVeOzelGunler(dm.DB_Zafo, hatirlatma.Ekle(-1), hatirlatma).size();
        });
        std::printf("    due reminders found: %zu\n", bulunan);
        Dm = nullptr;
        std::printf("\n");
    }
    return 0;
}
