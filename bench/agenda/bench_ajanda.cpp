// Figures for the agenda: opening the window (list and first 7-day range),
// switching to 31 days at 1-minute rows and painting the view once, one day
// step, and one alarm check with nothing due. Run from the build folder:
//   bench/agenda/bench_ajanda [appointments] [alarm-rows] [series] [alarm-series]
// It works in a temporary folder of its own; the user's settings are not touched.
#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QTabWidget>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

#include "alarm.h"
#include "gunlukplan.h"
#include "planyoneticisi.h"
#include "randevuyazici.h"
#include "sorgu.h"
#include "sorgumodeli.h"
#include "tekrarkayit.h"
#include "tfajanda.h"
#include "udm.h"
#include "zaman.h"

namespace {

// Every date in the run is taken from this fixed day, and main sets the clock to 14:05:30 on it,
// so the generated rows and the window always meet on the same "today".
const QDate kBugun(2026, 12, 7);

// Filled by olc: enAz is the best wall-clock time, orta the median wall-clock time and islemci the
// median processor time, all in milliseconds.
struct Olcum {
    double enAz = 0, orta = 0, islemci = 0;
};

// Processor time of this process: on a machine shared with other work the
// wall clock also counts the waits for a core.
double islemciMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    // Seconds and nanoseconds become milliseconds; for example 1 s and 500000 ns give 1000.5 ms.
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Runs hazirlik before each run outside the timing, then times only is; tekrar must be at least 1,
// since the result reads the first element of each list.
Olcum olc(int tekrar, const std::function<void()>& hazirlik, const std::function<void()>& is) {
    std::vector<double> ms, cpu;
    for (int i = 0; i < tekrar; ++i) {
        if (hazirlik) hazirlik();
        const double c0 = islemciMs();
        QElapsedTimer t;
        t.start();
        is();
        ms.push_back(t.nsecsElapsed() / 1e6);
        cpu.push_back(islemciMs() - c0);
    }
    std::sort(ms.begin(), ms.end());
    std::sort(cpu.begin(), cpu.end());
    // Both lists are sorted on their own, so the wall and processor medians can come from
    // different runs; with 7 runs index 3 is the fourth smallest.
    return {ms.front(), ms[ms.size() / 2], cpu[cpu.size() / 2]};
}

// hedef above zero adds a target column; callers pass 0 for figures without one.
void yaz(const char* ad, const Olcum& o, double hedef) {
    std::printf("%-50s median %8.2f ms  best %8.2f ms  cpu %8.2f ms", ad, o.orta, o.enAz,
                o.islemci);
    if (hedef > 0) std::printf("  target <= %3.0f ms", hedef);
    std::printf("\n");
}

// Appointments spread over ten years around today: mostly within one day,
// some over two or three days, a third with an alarm at the start.
void randevularEkle(Sorgu& q, int adet, const QString& onek, bool yalnizAlarm) {
    // The seed depends only on the count and the prefix length, so a run with the same arguments
    // writes the same rows; 30000 with "r" seeds 30000*7919+1 = 237570001.
    QRandomGenerator rnd(adet * 7919u + static_cast<quint32>(onek.size()));
    // One transaction around every insert, so the rows are committed once and not one by one.
    Dm->DB_Zafo.Calistir(QStringLiteral("BEGIN"));
    for (int i = 0; i < adet; ++i) {
        // bounded(-1826, 1826) gives -1826 to 1825 days, about five years on each side of kBugun.
        const QDate gun = kBugun.addDays(rnd.bounded(-1826, 1826));
        // 0 to 47 quarter hours after 07:00, so a start between 07:00 and 18:45.
        const QTime bas = QTime(7, 0).addSecs(rnd.bounded(48) * 15 * 60);
        // About 5 in 100 rows span more days: bounded(1, 3) gives 1 or 2 extra days.
        const int gunSayisi = rnd.bounded(100) < 5 ? rnd.bounded(1, 3) : 0;
        QDateTime bit =
            QDateTime(gun.addDays(gunSayisi), bas).addSecs((1 + rnd.bounded(12)) * 15 * 60);
        // With yalnizAlarm every row gets an alarm; otherwise bounded(3) == 0 gives about a third.
        const bool alarm = yalnizAlarm || rnd.bounded(3) == 0;
        // Alarm rows of the check are never due at the measured minute.
        const QDate alarmGunu = yalnizAlarm ? kBugun.addDays(rnd.bounded(-1826, 1826)) : gun;
        // An alarm row that lands on kBugun rings at 03:xx, hours away from the 14:05 minute
        // checked; any other alarm day is a different date.
        const int alarmSaati = yalnizAlarm && alarmGunu == kBugun ? 3 : bas.hour();
        RandevuSatiri r;
        r.ajid = onek + QString::number(i);
        r.bastar = gun;
        r.bittar = bit.date();
        r.bassaat = bas;
        r.bitsaat = bit.time();
        r.aciklama = QStringLiteral("Görüşme %1 - müşteri ziyareti").arg(i);
        r.alarm = alarm;
        r.alarmgun = alarmGunu;
        r.alarmsaat = alarmSaati;
        // The minute is the start's minute, so 0, 15, 30 or 45.
        r.alarmdak = bas.minute();
        RandevuYaz(q, r);
    }
    Dm->DB_Zafo.Calistir(QStringLiteral("COMMIT"));
}

// Repeating appointments: weekly on one or two days, monthly, daily every few
// days, none with an end, all started a year or more before today; a third
// with an alarm 15 minutes before.
void serilerEkle(int adet, const QString& onek) {
    // Each rule is picked as i % 5, so the five rules share the series within one of each other.
    static const char* const kurallar[] = {"FREQ=WEEKLY;BYDAY=MO", "FREQ=WEEKLY;BYDAY=TU,TH",
                                           "FREQ=MONTHLY;BYMONTHDAY=15", "FREQ=DAILY;INTERVAL=3",
                                           "FREQ=MONTHLY;BYDAY=-1FR"};
    QRandomGenerator rnd(static_cast<quint32>(adet) * 31u);
    Sorgu q(Dm->DB_Zafo);
    Dm->DB_Zafo.Calistir(QStringLiteral("BEGIN"));
    for (int i = 0; i < adet; ++i) {
        TekrarSerisi s;
        s.ajid = onek + QString::number(i);
        s.kural = QString::fromLatin1(kurallar[i % 5]);
        // The first occurrence is 365 to 1364 days before kBugun, starting from 07:00 to 16:45 (0
        // to 39 quarter hours).
        s.ilk = QDateTime(kBugun.addDays(-365 - rnd.bounded(1000)),
                          QTime(7, 0).addSecs(rnd.bounded(40) * 15 * 60));
        s.ilkBitis = s.ilk.addSecs(3600);
        s.aciklama = QStringLiteral("Düzenli toplantı %1").arg(i);
        // i % 3 == 0 picks 0, 3, 6 and so on, so 334 of 1000 series get the 15-minute warning.
        if (i % 3 == 0) s.uyariFarki = 15;
        // Each series also gets a plain Ajanda row with Alarmvar 1, written before
        // TekrarKayit::Yaz inside the same transaction.
        q.setSql(
            QStringLiteral("Insert Into Ajanda (Ajid, Bastar, Bittar, Bassaat, Bitsaat, Aciklama, "
                           "Alarmvar) Values (:Ajid, :Bastar, :Bittar, :Bassaat, :Bitsaat, "
                           ":Aciklama, 1)"));
        q.paramText(QStringLiteral("Ajid"), s.ajid);
        q.paramDate(QStringLiteral("Bastar"), s.ilk.date());
        q.paramDate(QStringLiteral("Bittar"), s.ilkBitis.date());
        q.paramText(QStringLiteral("Bassaat"), s.ilk.time().toString(QStringLiteral("HH:mm:ss")));
        q.paramText(QStringLiteral("Bitsaat"),
                    s.ilkBitis.time().toString(QStringLiteral("HH:mm:ss")));
        q.paramText(QStringLiteral("Aciklama"), s.aciklama);
        q.Execute();
        TekrarKayit::Yaz(Dm->DB_Zafo, s);
    }
    Dm->DB_Zafo.Calistir(QStringLiteral("COMMIT"));
}

// The image is made before the timer starts, so the returned figure covers only the painter and
// ciz; the olc around each call times the whole call.
double tamCizim(GunlukPlanGorunumu* plan) {
    QImage resim(plan->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    QElapsedTimer t;
    t.start();
    QPainter p(&resim);
    plan->ciz(p, QRect(QPoint(0, 0), plan->viewport()->size()));
    p.end();
    return t.nsecsElapsed() / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
    QTemporaryDir dizin;
    // Both variables are set before QApplication exists, so the offscreen platform is used and
    // settings land in the temporary folder, which is removed when dizin leaves scope.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("XDG_CONFIG_HOME", dizin.filePath(QStringLiteral("config")).toUtf8());
    QApplication app(argc, argv);
    // atoi gives 0 for text that is not a number; the defaults are 30000 appointments and 100000
    // alarm rows.
    const int randevuSayisi = argc > 1 ? std::atoi(argv[1]) : 30000;
    const int alarmToplami = argc > 2 ? std::atoi(argv[2]) : 100000;

    TDm dm(dizin.path());
    if (!dm.DataModuleCreate()) return 1;
    // Dm must point at dm before randevularEkle, which writes through Dm->DB_Zafo; it is cleared
    // again before dm is destroyed.
    Dm = &dm;
    Zaman::Ayarla(QDateTime(kBugun, QTime(14, 5, 30)));

    QElapsedTimer dolum;
    dolum.start();
    randevularEkle(dm.Q_Temp, randevuSayisi, QStringLiteral("r"), false);
    std::printf("%d appointments over ten years written in %.0f ms\n\n", randevuSayisi,
                dolum.nsecsElapsed() / 1e6);

    // The two reads of the opening on their own.
    Sorgu q(dm.DB_Zafo);
    // The query is closed before each run, so every run reads all rows again.
    const Olcum liste = olc(7, {}, [&] {
        q.Close();
        q.setSql(QStringLiteral("Select ajanda.* from ajanda Order By Bastar, Bassaat"));
        q.Open();
    });
    yaz("list query alone (all rows)", liste, 0);
    // Bittar is bound once and used twice, so a row must start and end inside the range.
    auto aralik = [&](const QDate& ilk, const QDate& son) {
        q.Close();
        q.clearSql();
        q.addSql(QStringLiteral("Select Ajanda.* From Ajanda"));
        q.addSql(
            QStringLiteral("Where Bastar >= :Bastar And Bittar <= :Bittar And Bastar <= :Bittar"));
        q.paramDate(QStringLiteral("Bastar"), ilk);
        q.paramDate(QStringLiteral("Bittar"), son);
        q.Open();
    };
    // Today to today+6, then the single day today+7.
    yaz("7-day range query alone", olc(7, {}, [&] { aralik(kBugun, kBugun.addDays(6)); }), 0);
    yaz("1-day range query alone",
        olc(7, {}, [&] { aralik(kBugun.addDays(7), kBugun.addDays(7)); }), 0);
    q.Close();
    std::printf("\n");

    // yeniPencere deletes any earlier window before building a new one, so at most one window
    // lives at a time; deleting nullptr does nothing.
    TFAjanda* pencere = nullptr;
    auto yeniPencere = [&] {
        delete pencere;
        pencere = new TFAjanda;
        pencere->resize(1280, 800);
        // The window is shown and painted inside the call, so the opening figure includes a first
        // paint of the 1280x800 window.
        pencere->show();
        tamCizim(pencere->GunlukPlan);
    };
    // The setup deletes the window outside the timing, so the timed yeniPencere only builds one.
    const Olcum acilis = olc(
        7,
        [&] {
            delete pencere;
            pencere = nullptr;
        },
        yeniPencere);
    yaz("open (day view, first 7-day range, first paint)", acilis, 100);
    // The window of the last run stays alive after olc, so its counts can be read here.
    std::printf("  appointments held: %d\n", pencere->PlanManager->RandevuSayisi());
    // Here yeniPencere is the untimed setup, so only the tab switch on a fresh window is measured.
    const Olcum listeSekmesi =
        olc(7, yeniPencere, [&] { pencere->Sayfalar->setCurrentWidget(pencere->Stumadres); });
    yaz("first look at \"Tüm Kayıtlar\" (reads every row)", listeSekmesi, 0);
    std::printf("  list rows: %d\n", pencere->Ds_Kayitlar->rowCount());
    const Olcum ikisi = olc(
        7,
        [&] {
            delete pencere;
            pencere = nullptr;
        },
        [&] {
            yeniPencere();
            pencere->Sayfalar->setCurrentWidget(pencere->Stumadres);
        });
    yaz("open and read the list at once", ikisi, 100);
    // Back to the day tab before the plan's buttons are clicked.
    pencere->Sayfalar->setCurrentWidget(pencere->SGunluk);

    // Finds the button by object name among the window's children and clicks it.
    auto dugme = [&](const char* ad) {
        pencere->findChild<QAbstractButton*>(QLatin1String(ad))->click();
    };
    int adim = 0;
    // The two clicks in the setup run outside the timing on a fresh window, so each timed run
    // starts from the same view.
    const Olcum gecis = olc(
        5,
        [&] {
            // A fresh window each time, so that the 24 new days are really read.
            yeniPencere();
            dugme("sSpeedButton12");
            dugme("sSpeedButton2");
        },
        [&] {
            dugme("sSpeedButton14");
            dugme("sSpeedButton7");
            tamCizim(pencere->GunlukPlan);
        });
    yaz("switch to 31 days at 1-minute rows, with paint", gecis, 16);
    // Repeated paints of the unchanged view left by the last run above.
    const Olcum cizim = olc(15, {}, [&] { tamCizim(pencere->GunlukPlan); });
    yaz("one full paint at 31 days, 1-minute rows", cizim, 16);
    // Rows at the busy part of the day, where most boxes are.
    pencere->GunlukPlan->ustSaatiAyarla(QTime(10, 0));
    const Olcum kalabalik = olc(15, {}, [&] { tamCizim(pencere->GunlukPlan); });
    yaz("one full paint at 10:00, 31 days, 1-minute rows", kalabalik, 16);
    // adim is raised inside the timed run, so after 15 runs it reads 15.
    const Olcum gunAdimi = olc(15, {}, [&] {
        ++adim;
        dugme("BSonraki");
        tamCizim(pencere->GunlukPlan);
    });
    yaz("one day step (new day read, with paint)", gunAdimi, 20);
    std::printf("  appointments held after %d steps: %d\n", adim,
                pencere->PlanManager->RandevuSayisi());
    // The window is gone before series are added, so the next figures read them from a new window.
    delete pencere;
    pencere = nullptr;

    // Repeating appointments beside the plain ones: a 31-day view holds every
    // occurrence of them, painted after the load.
    const int seriSayisi = argc > 3 ? std::atoi(argv[3]) : 1000;
    // The total number of alarm series; the second serilerEkle call adds only the part beyond
    // seriSayisi.
    const int alarmSerileri = argc > 4 ? std::atoi(argv[4]) : 10000;
    dolum.restart();
    // Prefix "s" keeps these Ajid values apart from the "r" rows, and "u" later from both.
    serilerEkle(seriSayisi, QStringLiteral("s"));
    std::printf("\n%d repeating appointments written in %.0f ms\n", seriSayisi,
                dolum.nsecsElapsed() / 1e6);
    // Each run builds a new window and clicks only sSpeedButton14, with no paint timed.
    const Olcum seriAcilis = olc(
        5,
        [&] {
            delete pencere;
            pencere = nullptr;
        },
        [&] {
            yeniPencere();
            dugme("sSpeedButton14");
        });
    yaz("open and load 31 days with the series (no paint)", seriAcilis, 0);
    std::printf("  appointments held (occurrences included): %d\n",
                pencere->PlanManager->RandevuSayisi());
    dugme("sSpeedButton7");
    pencere->GunlukPlan->ustSaatiAyarla(QTime(10, 0));
    // One paint outside the timing before the 15 measured ones.
    tamCizim(pencere->GunlukPlan);
    const Olcum seriCizim = olc(15, {}, [&] { tamCizim(pencere->GunlukPlan); });
    yaz("one full paint at 10:00, 31 days, with series", seriCizim, 16);
    dugme("sSpeedButton2");
    pencere->GunlukPlan->ustSaatiAyarla(QTime(8, 0));
    const Olcum seriCizim30 = olc(15, {}, [&] { tamCizim(pencere->GunlukPlan); });
    yaz("one full paint at 08:00, 31 days, 30-min rows, with series", seriCizim30, 16);
    delete pencere;

    // With the defaults 10000 - 1000 = 9000 more series; std::max keeps the count at zero when the
    // fourth argument is smaller.
    serilerEkle(std::max(0, alarmSerileri - seriSayisi), QStringLiteral("u"));
    // One minute of the check: the series whose stored next alarm falls in it.
    QDateTime an(kBugun, QTime(14, 5));
    int bulunan = 0;
    // Each run checks the minute [an, an + 60 s) and moves an on by a minute, so 25 runs cover
    // 14:05 to 14:29 and bulunan adds up what each found.
    const Olcum seriAlarm = olc(25, {}, [&] {
        bulunan += TekrarKayit::DolanUyarilar(Dm->DB_Zafo, an, an.addSecs(60)).size();
        an = an.addSecs(60);
    });
    std::printf("\n%d repeating appointments for the alarm check\n", alarmSerileri);
    yaz("series part of one alarm check (one minute)", seriAlarm, 5);
    std::printf("  occurrence alarms found over %d minutes: %d\n", 25, bulunan);

    dolum.restart();
    // With the defaults 100000 - 30000 = 70000 rows, all with alarms; with the 10000 series rows
    // the count below is 110000.
    randevularEkle(dm.Q_Temp, std::max(0, alarmToplami - randevuSayisi), QStringLiteral("a"), true);
    Sorgu say(dm.DB_Zafo);
    say.setSql(QStringLiteral("Select Count(*) As N From Ajanda"));
    say.Open();
    std::printf("\n%lld rows in Ajanda for the alarm check (filled in %.0f ms)\n",
                say.fieldInt(QStringLiteral("N")), dolum.nsecsElapsed() / 1e6);
    // The setup closes the connection, so each timed AlarmKontrol includes opening the file; the
    // next figure leaves it open.
    const Olcum alarm = olc(
        25, [&] { Dm->DB_Zafo.Close(); }, [] { AlarmKontrol(); });
    yaz("one AlarmKontrol, nothing due (opens the file)", alarm, 5);
    const Olcum alarmAcik = olc(25, {}, [] { AlarmKontrol(); });
    yaz("one AlarmKontrol, nothing due (file open)", alarmAcik, 5);
    // Cleared before dm is destroyed at the end of main.
    Dm = nullptr;
    return 0;
}
