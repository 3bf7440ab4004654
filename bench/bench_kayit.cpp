// Figures for the record windows on large files: opening the address list
// and saving one contact with 100,000 contacts, and one day step of the cash
// book with 1,000,000 movements over 30 years. Prints medians in milliseconds.
//
//   QT_QPA_PLATFORM=offscreen build/bench/bench_kayit [kişi sayısı] [hareket sayısı]

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "alanlar.h"
#include "kasatoplam.h"
#include "kisikaydi.h"
#include "mesaj.h"
#include "olcum.h"
#include "tfadresler.h"
#include "tfkasahar.h"
#include "udm.h"
#include "uygulama.h"
#include "zaman.h"

namespace {

// Elapsed time of t in milliseconds.
double ms(const QElapsedTimer& t) {
    return static_cast<double>(t.nsecsElapsed()) / 1e6;
}

// hedef < 0: a figure without a target.
void yaz(const char* ne, const Olcum::Kosular& o, double hedef = -1) {
    // The target is checked against the processor median, not the wall-clock median, and AŞILDI is
    // printed when that median is above it.
    const double d = o.duvarOrtanca(), i = o.islemciOrtanca();
    std::printf("%-62s ortanca %8.1f ms (işlemci %7.1f ms, en az %.1f)", ne, d, i,
                *std::min_element(o.duvar.begin(), o.duvar.end()));
    if (hedef >= 0) std::printf("  hedef <= %.0f ms%s", hedef, i <= hedef ? "" : ", AŞILDI");
    std::printf("\n");
}

// Contacts with Turkish names, filled by the database itself so that building
// the file takes seconds, not minutes.
void kisilerUret(TDm& dm, int adet) {
    // Only %1 is a placeholder for arg; the %Y-%m-%d of strftime is left as it is. n counts 1 to
    // adet, names come at random from the 14 listed, birthdays run 1950-01-01 plus i % 20000 days,
    // and Keyvalue is 20 hex digits of 10 random bytes, so contents differ between runs.
    dm.DB_Zafo.Calistir(
        QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1), "
            "adlar(k, ad) AS (VALUES "
            "(0,'Ali'),(1,'Ayşe'),(2,'Çetin'),(3,'Cem'),(4,'İsmail'),(5,'Irmak'),"
            "(6,'Şule'),(7,'Zeynep'),(8,'Ömer'),(9,'Ünal'),(10,'Gül'),(11,'Hasan'),(12,'ılgın'),("
            "13,'Oya')) "
            "INSERT INTO Adresler (Ad, Soyad, Sirket, Adres1, Semt, Sehir, Telefon1, Gsm, Eposta, "
            "Dogumtarihi, "
            "Ozeltarih, Keyvalue) "
            "SELECT (SELECT ad FROM adlar WHERE k = abs(random()) % 14) || ' ' || (abs(random()) % "
            "500), "
            "(SELECT ad FROM adlar WHERE k = abs(random()) % 14) || 'oğlu', 'Şirket ' || i, "
            "'Cumhuriyet Cad. No ' || i, 'Kadıköy', 'İstanbul', '0216 555 00 00', '0532 000 00 "
            "00', "
            "'kisi' || i || '@ornek.com.tr', strftime('%Y-%m-%d 00:00:00', '1950-01-01', '+' || (i "
            "% 20000) || ' days'), "
            "'1899-12-30 00:00:00', substr(hex(randomblob(10)), 1, 20) FROM n")
            .arg(adet));
}

// %1, %2 and %3 are filled by the three arg calls in turn, for example "abs(random()) % 10950";
// days fall at random from ilkGun on, even rows get an amount in Giren and odd rows in Cikan, each
// 0 to 999.99.
void hareketlerUret(TDm& dm, int adet, const QDate& ilkGun, int gunSayisi) {
    dm.DB_Zafo.Calistir(
        QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
            "INSERT INTO Kasahar (Tarih, Saat, Giren, Cikan, Aciklama) "
            "SELECT strftime('%Y-%m-%d 00:00:00', '%2', '+' || (abs(random()) % %3) || ' days'), "
            "'10:00', "
            "CASE WHEN i % 2 = 0 THEN (abs(random()) % 100000) / 100.0 ELSE 0 END, "
            "CASE WHEN i % 2 = 1 THEN (abs(random()) % 100000) / 100.0 ELSE 0 END, 'hareket ' || i "
            "FROM n")
            .arg(adet)
            .arg(ilkGun.toString(Qt::ISODate))
            .arg(gunSayisi));
}

void adresler(int kisiSayisi) {
    QTemporaryDir dizin;
    TDm dm(dizin.path());
    if (!dm.DataModuleCreate()) return;
    Dm = &dm;
    QElapsedTimer t;
    t.start();
    kisilerUret(dm, kisiSayisi);
    std::printf("%d kişi üretildi (%.0f ms)\n", kisiSayisi, ms(t));

    Olcum::Kosular acilis, kayit;
    // Seven rounds, each timing only the opening; kisiKaydet records the save into kayit, and the
    // window is closed and deleted before the next round.
    for (int tur = 0; tur < 7; ++tur) {
        acilis.basla();
        auto* w = new TFAdresler;
        w->show();
        // Lets pending show and paint events run before the timer stops.
        QCoreApplication::processEvents();
        acilis.bitir();

        Olcum::kisiKaydet(w, tur, kayit);
        w->BCikis->click();
        delete w;
    }
    yaz("Adres listesini açmak (okuma, ızgara, ilk çizim)", acilis, 150);
    yaz("Yeni kişiyi kaydetmek (ekleme, listeyi yeniden okuma, imleç)", kayit, 200);
    Dm = nullptr;
}

void kasa(int hareketSayisi) {
    QTemporaryDir dizin;
    TDm dm(dizin.path());
    if (!dm.DataModuleCreate()) return;
    Dm = &dm;
    const QDate ilk(1996, 1, 1);
    // 30 * 365 = 10950 days from 1996-01-01; the clock is fixed at noon on day 5475, the middle.
    const int gunSayisi = 30 * 365;
    QElapsedTimer t;
    t.start();
    hareketlerUret(dm, hareketSayisi, ilk, gunSayisi);
    std::printf("%d kasa hareketi üretildi, %d gün (%.0f ms)\n", hareketSayisi, gunSayisi, ms(t));

    const QDate orta = ilk.addDays(gunSayisi / 2);
    Zaman::Ayarla(QDateTime(orta, QTime(12, 0)));
    Olcum::Kosular acilis;
    acilis.basla();
    auto* w = new TFKasahar;
    w->show();
    QCoreApplication::processEvents();
    acilis.bitir();
    yaz("Kasa penceresini açmak (ilk gün, devir baştan)", acilis);

    Olcum::Kosular ileri, geri;
    for (int i = 0; i < 25; ++i) {
        ileri.basla();
        w->SSonraki->click();
        ileri.bitir();
    }
    // 25 steps back after 25 forward return the window to the day it opened on.
    for (int i = 0; i < 25; ++i) {
        geri.basla();
        w->SOnceki->click();
        geri.bitir();
    }
    yaz("Bir gün ileri (iki liste, dört toplam)", ileri, 50);
    yaz("Bir gün geri (iki liste, dört toplam)", geri, 50);

    Olcum::Kosular atlama;
    for (int i = 1; i <= 5; ++i) {
        atlama.basla();
        // Jumps to ilk plus 2000, 4000, 6000, 8000 and 10000 days, each far from the previous day.
        w->ETarih->setTarih(ilk.addDays(i * 2000));
        atlama.bitir();
    }
    yaz("Uzak bir güne atlamak (devir baştan sayılır)", atlama);

    Olcum::Kosular duz;
    for (int i = 0; i < 5; ++i) {
        duz.basla();
        // Five days in a row from the middle, called directly with no window.
        KasaToplamlari(dm.Q_Temp, orta.addDays(i));
        duz.bitir();
    }
    yaz("KasaToplamlari, hafızasız (yalnız dört toplam)", duz);
    w->BCikis->click();
    delete w;
    // Releases the fixed clock before the next figures.
    Zaman::Serbest();
    Dm = nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    Uygulama uygulama(argc, argv);
    // Messages shown during the run are recorded and printed at the end.
    MesajTest::Etkinlestir();
    // toInt gives 0 for text that is not a number; the defaults are 100000 contacts and 1000000
    // movements.
    const int kisi = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 100000;
    const int hareket = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 1000000;
    adresler(kisi);
    kasa(hareket);
    for (const MesajTest::Kayit& k : MesajTest::Gosterilenler())
        std::printf("Gösterilen ileti: %s\n", qPrintable(k.metin));
    return 0;
}
