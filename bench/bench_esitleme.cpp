// Sync figures against a real Radicale on loopback: the first sync of 1,000
// appointments made here, a sync with nothing changed, and the same 1,000
// arriving on a second, empty file.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

#include "ajandakaydi.h"
#include "esitleme.h"
#include "radicale.h"
#include "revizyon.h"
#include "testdb.h"

int main(int argc, char** argv) {
    QCoreApplication uygulama(argc, argv);
    // toInt gives 0 for text that is not a number; the default is 1000 appointments.
    const int sayi = argc > 1 ? QByteArray(argv[1]).toInt() : 1000;
    RadicaleSunucu sunucu;
    // Without a running server there is nothing to measure, so the program exits with 1.
    if (!sunucu.Baslat()) {
        std::fprintf(stderr, "Radicale başlamadı: %s\n", qPrintable(sunucu.hata()));
        return 1;
    }
    Esitleme::Ayarlar ayar;
    ayar.sunucu = sunucu.adres();
    ayar.kullanici = RadicaleSunucu::kullanici();
    ayar.parola = RadicaleSunucu::parola();
    ayar.takvim = sunucu.takvim();

    TestVeritabani tv;
    Revizyon::Uygula(tv.db);
    tv.db.Calistir(QStringLiteral("BEGIN"));
    for (int i = 0; i < sayi; ++i) {
        AjandaKaydi k;
        // Six digits with leading zeros, for example i = 42 gives "bench000042".
        k.ajid = QStringLiteral("bench%1").arg(i, 6, 10, QLatin1Char('0'));
        // Days follow i % 365 through 2026 and hours 08:00 to 17:00; each lasts 30 minutes, and
        // every third has an alarm 10 minutes before its start.
        k.baslangic = QDateTime(QDate(2026, 1, 1).addDays(i % 365), QTime(8 + i % 10, 0));
        k.bitis = k.baslangic.addSecs(1800);
        k.aciklama = QStringLiteral("Randevu %1 — görüşme").arg(i);
        k.alarm = i % 3 == 0;
        k.alarmAni = k.baslangic.addSecs(-600);
        AjandaKayitlari::Yaz(tv.db, k);
    }
    tv.db.Calistir(QStringLiteral("COMMIT"));

    // Times one whole Esitle call and prints seconds and the sync summary.
    auto olc = [&](const char* ad, Baglanti& db) {
        QElapsedTimer t;
        t.start();
        const AktarimSonucu s = Esitleme::Esitle(db, ayar);
        std::printf("%-34s %8.2f s  (%s)\n", ad, t.elapsed() / 1000.0, qPrintable(s.Ozet()));
    };
    std::printf("%d randevu, Radicale %s\n", sayi, qPrintable(sunucu.adres()));
    olc("ilk eşitleme (buradan sunucuya)", tv.db);
    olc("değişiklik yokken eşitleme", tv.db);
    // A second, empty file with the same server settings: its first sync brings the appointments
    // written above.
    TestVeritabani ikinci;
    Revizyon::Uygula(ikinci.db);
    olc("ikinci makinede ilk eşitleme", ikinci.db);
    olc("ikinci makinede değişiklik yok", ikinci.db);
    return 0;
}
