// Two-way sync against a real CalDAV/CardDAV server (Radicale, started here).

#include <QTest>

#include "ajandakaydi.h"
#include "dav.h"
#include "esitleme.h"
#include "fihristkaydi.h"
#include "radicale.h"
#include "revizyon.h"
#include "testdb.h"

namespace {

// A one-hour appointment at 10:00, moved by gun days, with an alarm 900 s (15 minutes) before the
// start.
AjandaKaydi randevu(const QString& ajid, const QString& aciklama, int gun = 0) {
    AjandaKaydi k;
    k.ajid = ajid;
    k.baslangic = QDateTime(QDate(2026, 5, 4).addDays(gun), QTime(10, 0));
    k.bitis = k.baslangic.addSecs(3600);
    k.aciklama = aciklama;
    k.alarm = true;
    k.alarmAni = k.baslangic.addSecs(-900);
    return k;
}

// Another CalDAV client: it speaks to the server directly.
struct BaskaIstemci {
    // Uses the same credentials as the sync under test, so the server treats it as the same user
    // seen from a second device.
    DavIstemci dav{RadicaleSunucu::kullanici(), RadicaleSunucu::parola()};

    // PROPFIND at depth 1 asks only for getetag; entries without an etag and hrefs ending in '/'
    // (the collection itself) are dropped, and the list is sorted so counts and contents compare
    // stably.
    QStringList hrefler(const QString& koleksiyon) {
        const auto y = dav.Propfind(QUrl(koleksiyon), 1,
                                    "<?xml version=\"1.0\"?><d:propfind xmlns:d=\"DAV:\"><d:prop>"
                                    "<d:getetag/></d:prop></d:propfind>");
        QStringList h;
        for (const DavKaynak& k : CokluDurumOku(y.govde))
            if (k.ozellikler.contains(QStringLiteral("getetag")) &&
                !k.href.endsWith(QLatin1Char('/')))
                h.append(k.href);
        h.sort();
        return h;
    }
    // The href is resolved against the collection URL, so both absolute paths and relative names
    // work.
    QByteArray al(const QString& koleksiyon, const QString& href) {
        return dav.Istek("GET", QUrl(koleksiyon).resolved(QUrl(href))).govde;
    }
    // Returns the HTTP status: the tests expect 201 when the resource is new and any status below
    // 300 when it is overwritten.
    int koy(const QString& koleksiyon, const QString& ad, const QByteArray& metin) {
        return dav.Istek("PUT", QUrl(koleksiyon + ad), metin, {{"Content-Type", "text/calendar"}})
            .durum;
    }
    int sil(const QString& koleksiyon, const QString& href) {
        return dav.Istek("DELETE", QUrl(koleksiyon).resolved(QUrl(href))).durum;
    }
};

// A minimal VEVENT with a one-hour duration: arg fills %1 with uid, %2 with ozet and %3 with bas,
// a UTC time such as 20260506T070000Z.
QByteArray olay(const QString& uid, const QString& ozet, const QString& bas) {
    return QStringLiteral(
               "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Baska//EN\r\nBEGIN:VEVENT\r\n"
               "UID:%1\r\nDTSTAMP:20260101T000000Z\r\nDTSTART:%3\r\nDURATION:PT1H\r\n"
               "SUMMARY:%2\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n")
        .arg(uid, ozet, bas)
        .toUtf8();
}

}  // namespace

class TstEsitleme : public QObject {
    Q_OBJECT

private slots:
    // Each test starts its own server and an empty database at the latest revision, and points the
    // settings at that server's calendar and address book.
    void init() {
        sunucu = std::make_unique<RadicaleSunucu>();
        QVERIFY2(sunucu->Baslat(), qPrintable(sunucu->hata()));
        tv = std::make_unique<TestVeritabani>();
        QVERIFY_DB(Revizyon::Uygula(tv->db));
        ayar.sunucu = sunucu->adres();
        ayar.kullanici = RadicaleSunucu::kullanici();
        ayar.parola = RadicaleSunucu::parola();
        ayar.takvim = sunucu->takvim();
        ayar.rehber = sunucu->rehber();
    }
    void cleanup() {
        // The database is released before the server is stopped.
        tv.reset();
        sunucu.reset();
    }

    // Discovery must list exactly one calendar and one address book, at the server's own paths,
    // and report the calendar's display name.
    void kesif() {
        const Esitleme::Kesif k = Esitleme::Kesfet(ayar);
        QVERIFY2(k.hata.isEmpty(), qPrintable(k.hata));
        QCOMPARE(k.takvimler.size(), 1);
        QCOMPARE(k.takvimler.first().first, sunucu->takvim());
        QCOMPARE(k.takvimler.first().second, QStringLiteral("Takvim"));
        QCOMPARE(k.rehberler.size(), 1);
        QCOMPARE(k.rehberler.first().first, sunucu->rehber());
    }

    // Discovery and sync report the same message for a rejected login, and the local record is
    // still there afterwards.
    void yanlisParola() {
        ayar.parola = QStringLiteral("yanlis");
        QCOMPARE(Esitleme::Kesfet(ayar).hata,
                 QStringLiteral("Kullanıcı adı ya da parola yanlış !.."));
        QVERIFY_DB(
            AjandaKayitlari::Yaz(tv->db, randevu(QStringLiteral("r1"), QStringLiteral("Bir"))));
        const AktarimSonucu s = Esitleme::Esitle(tv->db, ayar);
        QCOMPARE(s.Ozet(), QStringLiteral("Kullanıcı adı ya da parola yanlış !.."));
        QCOMPARE(AjandaKayitlari::Hepsi(tv->db).size(), size_t(1));
    }

    // Both ways at the first sync, then nothing to do; a change on each side;
    // deletions on each side.
    void ikiYonlu() {
        QVERIFY_DB(AjandaKayitlari::Yaz(
            tv->db, randevu(QStringLiteral("r1"), QStringLiteral("Diş hekimi"))));
        QVERIFY_DB(AjandaKayitlari::Yaz(
            tv->db, randevu(QStringLiteral("r/2*:"), QStringLiteral("Çarşı"), 1)));
        BaskaIstemci baska;
        QCOMPARE(baska.koy(sunucu->takvim(), QStringLiteral("telefon.ics"),
                           olay(QStringLiteral("telefon-uid"), QStringLiteral("Telefondan"),
                                QStringLiteral("20260506T070000Z"))),
                 201);
        // First sync: two local appointments go up and the phone's event comes down, so eklenen is
        // 3 and both sides hold 3.
        AktarimSonucu s = Esitleme::Esitle(tv->db, ayar);
        QVERIFY2(s.basarili(), qPrintable(s.Ozet()));
        QCOMPARE(s.eklenen, 3);
        QCOMPARE(AjandaKayitlari::Hepsi(tv->db).size(), size_t(3));
        QCOMPARE(baska.hrefler(sunucu->takvim()).size(), 3);
        QVERIFY(AjandaKayitlari::Bul(tv->db, QStringLiteral("telefon-uid")));

        s = Esitleme::Esitle(tv->db, ayar);
        QCOMPARE(s.Ozet(), QStringLiteral("0 eklendi, 0 değişti, 3 aynı, 0 atlandı"));

        // A change here reaches the other client; a change there comes back.
        AjandaKaydi r1 = *AjandaKayitlari::Bul(tv->db, QStringLiteral("r1"));
        r1.aciklama = QStringLiteral("Diş hekimi (ertelendi)");
        QVERIFY_DB(AjandaKayitlari::Yaz(tv->db, r1));
        QVERIFY(baska.koy(sunucu->takvim(), QStringLiteral("telefon.ics"),
                          olay(QStringLiteral("telefon-uid"), QStringLiteral("Telefondan değişti"),
                               QStringLiteral("20260506T080000Z"))) < 300);
        s = Esitleme::Esitle(tv->db, ayar);
        QVERIFY2(s.basarili(), qPrintable(s.Ozet()));
        // One change is pushed and one pulled, so degisen is 2.
        QCOMPARE(s.degisen, 2);
        // The plain id "r1" is stored on the server as r1.ics in the calendar collection.
        QVERIFY(baska.al(sunucu->takvim(), sunucu->takvim() + QStringLiteral("r1.ics"))
                    .contains("SUMMARY:Diş hekimi (ertelendi)"));
        const auto telefon = AjandaKayitlari::Bul(tv->db, QStringLiteral("telefon-uid"));
        QCOMPARE(telefon->aciklama, QStringLiteral("Telefondan değişti"));
        QCOMPARE(telefon->baslangic.toUTC().time(), QTime(8, 0));

        // Deleted here, deleted there.
        QVERIFY(AjandaKayitlari::Sil(tv->db, QStringLiteral("r1")));
        QCOMPARE(baska.sil(sunucu->takvim(), QStringLiteral("telefon.ics")), 200);
        s = Esitleme::Esitle(tv->db, ayar);
        QVERIFY2(s.basarili(), qPrintable(s.Ozet()));
        QCOMPARE(s.silinen, 2);
        QCOMPARE(AjandaKayitlari::Hepsi(tv->db).size(), size_t(1));
        QCOMPARE(baska.hrefler(sunucu->takvim()).size(), 1);
    }

    // Changed on both sides: the server's version stays, ours is kept as a
    // copy marked "çakışma" and travels to the server as a new appointment.
    void cakisma() {
        // The first sync gives "ortak" a common starting state; after that the local copy and the
        // server copy are both changed.
        QVERIFY_DB(
            AjandaKayitlari::Yaz(tv->db, randevu(QStringLiteral("ortak"), QStringLiteral("İlk"))));
        QVERIFY(Esitleme::Esitle(tv->db, ayar).basarili());
        AjandaKaydi k = *AjandaKayitlari::Bul(tv->db, QStringLiteral("ortak"));
        k.aciklama = QStringLiteral("Buradan");
        QVERIFY_DB(AjandaKayitlari::Yaz(tv->db, k));
        BaskaIstemci baska;
        QVERIFY(baska.koy(sunucu->takvim(), QStringLiteral("ortak.ics"),
                          olay(QStringLiteral("ortak"), QStringLiteral("Oradan"),
                               QStringLiteral("20260504T070000Z"))) < 300);
        const AktarimSonucu s = Esitleme::Esitle(tv->db, ayar);
        QVERIFY2(s.basarili(), qPrintable(s.Ozet()));
        QCOMPARE(s.notlar.filter(QStringLiteral("çakışma")).size(), 1);
        const auto kayitlar = AjandaKayitlari::Hepsi(tv->db);
        QCOMPARE(kayitlar.size(), size_t(2));
        QStringList aciklamalar;
        for (const auto& r : kayitlar) aciklamalar.append(r.aciklama);
        aciklamalar.sort();
        QCOMPARE(aciklamalar,
                 (QStringList{QStringLiteral("Oradan"), QStringLiteral("çakışma: Buradan")}));
        QCOMPARE(baska.hrefler(sunucu->takvim()).size(), 2);
        // After the conflict both sides hold the same two appointments, so the next sync finds
        // both identical.
        QCOMPARE(Esitleme::Esitle(tv->db, ayar).ayni, 2);
    }

    // A contact with every field and Turkish letters reaches a second machine unchanged.
    void tamKisi() {
        FihristKaydi k;
        k.keyvalue = QStringLiteral("kisi-1");
        k.ad = QStringLiteral("Ayşe Gül");
        k.soyad = QStringLiteral("Işıkoğlu");
        k.sirket = QStringLiteral("Öztürk; Çelik, A.Ş.");
        k.adres1 = QStringLiteral("Gül Sk. 5");
        k.adres2 = QStringLiteral("Daire 3");
        k.adres3 = QStringLiteral("Üst kat");
        k.semt = QStringLiteral("Kadıköy");
        k.sehir = QStringLiteral("İstanbul");
        k.telefon1 = QStringLiteral("0216 111 22 33");
        k.telefon2 = QStringLiteral("0216 444 55 66");
        k.faks = QStringLiteral("0216 777 88 99");
        k.gsm = QStringLiteral("0532 000 11 22");
        k.eposta = QStringLiteral("ayse@ornek.tr");
        k.notlar = QStringLiteral("Ğ ü ş ı ö ç\nikinci satır");
        k.web = QStringLiteral("https://ornek.tr");
        k.dogumtarihi = QDate(1980, 2, 29);
        k.ozeltarih = QDate(2010, 6, 1);
        QVERIFY_DB(FihristKayitlari::Yaz(tv->db, k));
        QVERIFY(Esitleme::Esitle(tv->db, ayar).basarili());

        // A second empty database stands for another machine; it receives the contact only through
        // the server. The birth date is a leap day.
        TestVeritabani ikinci;
        QVERIFY_DB(Revizyon::Uygula(ikinci.db));
        const AktarimSonucu s = Esitleme::Esitle(ikinci.db, ayar);
        QVERIFY2(s.basarili(), qPrintable(s.Ozet()));
        const auto geri = FihristKayitlari::Bul(ikinci.db, QStringLiteral("kisi-1"));
        QVERIFY(geri);
        QCOMPARE(geri->Ozet(), k.Ozet());
    }

    // The server goes away half way; the next sync finishes the job without duplicates.
    void yaridaKesilen() {
        // Twenty appointments on twenty days give the sync enough steps to be interrupted part
        // way.
        for (int i = 0; i < 20; ++i)
            QVERIFY_DB(AjandaKayitlari::Yaz(
                tv->db,
                randevu(QStringLiteral("seri%1").arg(i), QStringLiteral("Randevu %1").arg(i), i)));
        int adim = 0;
        // The progress callback counts calls, stops the server on the eighth and returns true each
        // time; the sync must then fail with a connection error.
        AktarimSonucu s = Esitleme::Esitle(tv->db, ayar, [&](qint64, qint64) {
            if (++adim == 8) sunucu->Durdur();
            return true;
        });
        QVERIFY(!s.basarili());
        QVERIFY2(s.Ozet().startsWith(QStringLiteral("Sunucuya bağlanılamadı")),
                 qPrintable(s.Ozet()));
        // After a restart, one more sync has to leave exactly 20 on each side with no duplicates,
        // and the sync after that must find all 20 identical.
        QVERIFY(sunucu->Baslat());
        s = Esitleme::Esitle(tv->db, ayar);
        QVERIFY2(s.basarili(), qPrintable(s.Ozet()));
        BaskaIstemci baska;
        QCOMPARE(baska.hrefler(sunucu->takvim()).size(), 20);
        QCOMPARE(AjandaKayitlari::Hepsi(tv->db).size(), size_t(20));
        QCOMPARE(Esitleme::Esitle(tv->db, ayar).ayni, 20);
    }

private:
    // Started in init and stopped in cleanup.
    std::unique_ptr<RadicaleSunucu> sunucu;
    std::unique_ptr<TestVeritabani> tv;
    // Filled in init from the running server; tests change fields such as parola before syncing.
    Esitleme::Ayarlar ayar;
};

QTEST_GUILESS_MAIN(TstEsitleme)
#include "tst_esitleme.moc"
