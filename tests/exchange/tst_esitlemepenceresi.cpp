// "Parametreler → Eşitleme", "Şimdi Eşitle", the timed sync and the cash book
// CSV as a user reaches them: through the main window, against a real server.

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTcpServer>
#include <QTest>

#include "ajandakaydi.h"
#include "alanlar.h"
#include "arkaplan.h"
#include "dav.h"
#include "dosyasecimi.h"
#include "esitleme.h"
#include "esitleyici.h"
#include "hesaportam.h"
#include "kayitortami.h"
#include "komutsatiri.h"
#include "moduller.h"
#include "radicale.h"
#include "sahtekasa.h"
#include "testdb.h"
#include "umainform.h"
#include "zaman.h"

namespace {

// Looks up a child widget by its object name and stops the whole run with qFatal when it is
// missing, so a renamed widget fails at once instead of giving a null pointer to the steps.
template <typename T>
T* bul(QWidget* w, const char* ad) {
    T* c = w->findChild<T*>(QLatin1String(ad));
    if (!c) qFatal("no %s", ad);
    return c;
}

// The entry runs from 09:00 on 1 July 2026 to 09:30, since 1800 seconds are added to the start;
// only the id and the description differ between the tests that use it.
AjandaKaydi randevu(const QString& ajid, const QString& aciklama) {
    AjandaKaydi k;
    k.ajid = ajid;
    k.baslangic = QDateTime(QDate(2026, 7, 1), QTime(9, 0));
    k.bitis = k.baslangic.addSecs(1800);
    k.aciklama = aciklama;
    return k;
}

// Counts what the server holds in a collection by sending a depth-1 PROPFIND that asks only for
// getetag.
int sunucudakiler(const QString& koleksiyon) {
    DavIstemci dav(RadicaleSunucu::kullanici(), RadicaleSunucu::parola());
    const auto y = dav.Propfind(QUrl(koleksiyon), 1,
                                "<?xml version=\"1.0\"?><d:propfind xmlns:d=\"DAV:\"><d:prop>"
                                "<d:getetag/></d:prop></d:propfind>");
    // Depth 1 also lists collections, whose hrefs end in '/', such as the one asked about; only
    // resources that have a getetag and are not collections are counted.
    int n = 0;
    for (const DavKaynak& k : CokluDurumOku(y.govde))
        if (k.ozellikler.contains(QStringLiteral("getetag")) && !k.href.endsWith(QLatin1Char('/')))
            ++n;
    return n;
}

// Runs the steps on the next modal dialog and closes it if they left it open
// (a failed check must not leave the test waiting on the dialog).
void DiyalogdaCalis(std::function<void(QDialog*)> adimlar) {
    // The steps are captured by value, so they still exist when the dialog opens after this
    // function has returned.
    ModalGelince([adimlar](QDialog* d) {
        adimlar(d);
        // Steps that ended with a click on a closing button have already hidden the dialog, so
        // reject runs only when a failed check stopped them early.
        if (d->isVisible()) d->reject();
    });
}

}  // namespace

class TstEsitlemePenceresi : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ModulleriKaydet(); }
    // Each test answers the file picker from its own queue and starts with no recorded messages,
    // so the message lists checked below hold only that test's messages.
    void init() {
        DosyaSecimi::Test::Etkinlestir();
        MesajTest::Temizle();
    }
    // Also releases the clock, because the timed tests fix it with Zaman::Ayarla and the next test
    // must not inherit a frozen time.
    void cleanup() {
        DosyaSecimi::Test::Temizle();
        DosyaSecimi::Test::Etkinlestir(false);
        Zaman::Serbest();
    }

    // The user types the server, tries the connection, picks what discovery
    // found, and syncs; without a secret store the window says the password
    // stays in the file, and it does.
    void ayarlarBaglantiVeSimdiEsitle() {
        RadicaleSunucu sunucu;
        QVERIFY2(sunucu.Baslat(), qPrintable(sunucu.hata()));
        KayitOrtami o;
        TFMainform ana(*o.dm, false);
        ana.ProgramiGoster();
        // The database is opened here so the appointment can be written before the dialog is
        // shown; the sync then has exactly one entry to send.
        QVERIFY(o.dm->DB_Zafo.AcmayaCalis());
        QVERIFY_DB(AjandaKayitlari::Yaz(
            o.dm->DB_Zafo, randevu(QStringLiteral("buradan"), QStringLiteral("Toplantı"))));

        QString baslik, baglanti, sonuc;
        bool uyari = false;
        QStringList takvimler;
        int dakika = 0;
        // Registered before the menu action is triggered, because the dialog is modal: the trigger
        // does not return until the dialog closes, and the steps run while it is open.
        DiyalogdaCalis([&](QDialog* d) {
            baslik = d->windowTitle();
            uyari = bul<QLabel>(d, "LParolaUyarisi")->isVisible();
            dakika = bul<QSpinBox>(d, "EDakika")->value();
            // Trying without an address asks for it and goes nowhere.
            bul<QPushButton>(d, "BBaglantiDene")->click();
            QTest::keyClicks(bul<QLineEdit>(d, "ESunucu"), sunucu.adres());
            QTest::keyClicks(bul<QLineEdit>(d, "EKullanici"), RadicaleSunucu::kullanici());
            QTest::keyClicks(bul<QLineEdit>(d, "EParola"), RadicaleSunucu::parola());
            bul<QPushButton>(d, "BBaglantiDene")->click();
            baglanti = bul<QLabel>(d, "LBaglanti")->text();
            auto* takvim = bul<QComboBox>(d, "ETakvim");
            for (int i = 0; i < takvim->count(); ++i) takvimler << takvim->itemText(i);
            // Only the calendar: the address book is left out.
            bul<QComboBox>(d, "ERehber")->setCurrentIndex(0);
            bul<QPushButton>(d, "BSimdiEsitle")->click();
            // The sync runs in the background and keeps the button disabled until it finishes;
            // this waits up to 30 seconds for the button to come back.
            QTRY_VERIFY_WITH_TIMEOUT(bul<QPushButton>(d, "BSimdiEsitle")->isEnabled(), 30000);
            sonuc = bul<QLabel>(d, "LSonuc")->text();
            // Saving is what writes the settings that the database checks below read back.
            bul<QPushButton>(d, "BKaydet")->click();
        });
        ana.findChild<QAction*>(QStringLiteral("MsEsitleme"))->trigger();

        QCOMPARE(baslik, QStringLiteral("Eşitleme ..."));
        QVERIFY(uyari);
        QCOMPARE(dakika, 15);
        QCOMPARE(KayitOrtami::mesajlar(),
                 QStringList{QStringLiteral("Lütfen sunucunun adresini yazınız !..")});
        QCOMPARE(baglanti, QStringLiteral("Bağlantı kuruldu: 1 takvim, 1 adres defteri bulundu."));
        QCOMPARE(takvimler,
                 (QStringList{QStringLiteral("(eşitlenmesin)"), QStringLiteral("Takvim")}));
        // Only the end of the label is compared, because the counts follow other text in the
        // label.
        QVERIFY2(sonuc.endsWith(QStringLiteral("1 eklendi, 0 değişti, 0 aynı, 0 atlandı")),
                 qPrintable(sonuc));
        QCOMPARE(sunucudakiler(sunucu.takvim()), 1);
        QCOMPARE(sunucudakiler(sunucu.rehber()), 0);
        QCOMPARE(ana.statusBar()->currentMessage(),
                 QStringLiteral("Eşitleme: 1 eklendi, 0 değişti, 0 aynı, 0 atlandı"));
        // With no secret store in place, the password is stored as a plain value in the
        // EsitlemeAyari table.
        QCOMPARE(o.deger(QStringLiteral("Select Deger From EsitlemeAyari Where Ad = 'parola'"))
                     .toString(),
                 RadicaleSunucu::parola());
        const Esitleme::Ayarlar a = Esitleme::AyarlariOku(o.dm->DB_Zafo);
        QCOMPARE(a.takvim, sunucu.takvim());
        QCOMPARE(a.rehber, QString());

        // Opened again, the window shows what was saved and the last result.
        DiyalogdaCalis([&](QDialog* d) {
            // The baslik and takvimler variables are reused here to hold the server field and the
            // selected calendar's data.
            baslik = bul<QLineEdit>(d, "ESunucu")->text();
            sonuc = bul<QLabel>(d, "LSonuc")->text();
            // The combo box item's data is the collection address, so it must equal the calendar
            // URL that was saved.
            takvimler = {bul<QComboBox>(d, "ETakvim")->currentData().toString()};
        });
        ana.findChild<QAction*>(QStringLiteral("MsEsitleme"))->trigger();
        QCOMPARE(baslik, sunucu.adres());
        QVERIFY2(sonuc.endsWith(QStringLiteral("1 eklendi, 0 değişti, 0 aynı, 0 atlandı")),
                 qPrintable(sonuc));
        QCOMPARE(takvimler, QStringList{sunucu.takvim()});
    }

    // A wrong password is reported both in the connection label and as a message, with the same
    // text in each.
    void yanlisParolaGosterilir() {
        RadicaleSunucu sunucu;
        QVERIFY2(sunucu.Baslat(), qPrintable(sunucu.hata()));
        KayitOrtami o;
        TFMainform ana(*o.dm, false);
        ana.ProgramiGoster();
        QString baglanti;
        DiyalogdaCalis([&](QDialog* d) {
            bul<QLineEdit>(d, "ESunucu")->setText(sunucu.adres());
            bul<QLineEdit>(d, "EKullanici")->setText(RadicaleSunucu::kullanici());
            bul<QLineEdit>(d, "EParola")->setText(QStringLiteral("yanlış"));
            bul<QPushButton>(d, "BBaglantiDene")->click();
            baglanti = bul<QLabel>(d, "LBaglanti")->text();
        });
        ana.findChild<QAction*>(QStringLiteral("MsEsitleme"))->trigger();
        QCOMPARE(baglanti, QStringLiteral("Kullanıcı adı ya da parola yanlış !.."));
        QCOMPARE(KayitOrtami::mesajlar(), QStringList{baglanti});
    }

    // A server that takes the connection and never answers: "İptal" ends the
    // wait at once, the window stays as it was and says so.
    void baglantiDenemesiIptal() {
        // The server listens but never answers anything. It is kept in a unique_ptr so it can be
        // destroyed at the end of the test, which drops the connection that is still waiting.
        auto sessiz = std::make_unique<QTcpServer>();
        QVERIFY(sessiz->listen(QHostAddress::LocalHost));
        KayitOrtami o;
        TFMainform ana(*o.dm, false);
        ana.ProgramiGoster();
        QString baglanti, sunucuAdresi;
        bool dugmeAcik = false;
        // The port is the one the system picked for the listener, so the address points only at
        // this silent server.
        const QString adres = QStringLiteral("http://127.0.0.1:%1/").arg(sessiz->serverPort());
        DiyalogdaCalis([&](QDialog* d) {
            bul<QLineEdit>(d, "ESunucu")->setText(adres);
            // Arranged before the click, because the click waits on a server that will never
            // reply.
            BeklemeyiIptalEt(d);
            bul<QPushButton>(d, "BBaglantiDene")->click();
            baglanti = bul<QLabel>(d, "LBaglanti")->text();
            sunucuAdresi = bul<QLineEdit>(d, "ESunucu")->text();
            dugmeAcik = bul<QPushButton>(d, "BBaglantiDene")->isEnabled();
        });
        ana.findChild<QAction*>(QStringLiteral("MsEsitleme"))->trigger();
        QCOMPARE(baglanti, QStringLiteral("Bağlantı denemesi durduruldu."));
        QCOMPARE(sunucuAdresi, adres);
        QVERIFY(dugmeAcik);
        // A cancelled attempt shows its outcome only in the label and raises no message window.
        QVERIFY(KayitOrtami::mesajlar().isEmpty());
        sessiz.reset();
        // Waits up to 35 seconds for the background work to reach zero, so the cancelled request
        // has ended before the next test starts.
        QTRY_COMPARE_WITH_TIMEOUT(ArkaPlan::SurenIsler(), 0, 35000);
    }

    // With a secret store the window gives no warning, the password goes to
    // the store and the file keeps none; the window reads it back from there.
    void parolaKasada() {
        // Installs a fake secret store for the length of this test; its contents are read through
        // kur.kasa.
        SahteKasaKur kur;
        KayitOrtami o;
        TFMainform ana(*o.dm, false);
        ana.ProgramiGoster();
        // Starts as true, so the check fails if the dialog never opens and the steps never run.
        bool uyari = true;
        DiyalogdaCalis([&](QDialog* d) {
            uyari = bul<QLabel>(d, "LParolaUyarisi")->isVisible();
            // The address is only saved here and is never contacted.
            bul<QLineEdit>(d, "ESunucu")->setText(QStringLiteral("https://dav.ornek.com.tr/"));
            bul<QLineEdit>(d, "EParola")->setText(QStringLiteral("Çok-gizli 1"));
            bul<QPushButton>(d, "BKaydet")->click();
        });
        ana.findChild<QAction*>(QStringLiteral("MsEsitleme"))->trigger();
        QVERIFY(!uyari);
        QCOMPARE(kur.kasa->icerik.value(ParolaKasasi::kEsitleme), QStringLiteral("Çok-gizli 1"));
        // With the store present, the password row in the database holds an empty value.
        QCOMPARE(o.deger(QStringLiteral("Select Deger From EsitlemeAyari Where Ad = 'parola'"))
                     .toString(),
                 QString());
        QString parola;
        DiyalogdaCalis([&](QDialog* d) { parola = bul<QLineEdit>(d, "EParola")->text(); });
        ana.findChild<QAction*>(QStringLiteral("MsEsitleme"))->trigger();
        QCOMPARE(parola, QStringLiteral("Çok-gizli 1"));
    }

    void zamaniGeldi_data() {
        QTest::addColumn<QDateTime>("son");
        QTest::addColumn<qint64>("gecen");  // seconds since the last start
        QTest::addColumn<int>("dakika");
        QTest::addColumn<bool>("gelmis");
        const QDateTime t(QDate(2026, 3, 29), QTime(1, 50));
        // An invalid last start means no sync has run yet, so one is due straight away.
        QTest::newRow("none ran yet") << QDateTime() << qint64(0) << 15 << true;
        // 14 minutes against a 15-minute interval is not yet due; the next row's exact 15 minutes
        // is due, so the limit itself counts as reached.
        QTest::newRow("a minute short") << t << qint64(14 * 60) << 15 << false;
        QTest::newRow("on the minute") << t << qint64(15 * 60) << 15 << true;
        // Zero minutes means a sync runs only on request: even after 600 minutes it is not due.
        QTest::newRow("only when asked") << t << qint64(600 * 60) << 0 << false;
        // Here the current time is an hour before the last start. A clock set back still counts as
        // due, so the sync is not held up until the clock catches up.
        QTest::newRow("clock set back") << t << qint64(-3600) << 15 << true;
    }
    void zamaniGeldi() {
        QFETCH(QDateTime, son);
        QFETCH(qint64, gecen);
        QFETCH(int, dakika);
        QFETCH(bool, gelmis);
        // The current time is the last start plus the elapsed seconds; when there is no last
        // start, a fixed time stands in for the base.
        const QDateTime simdi =
            (son.isValid() ? son : QDateTime(QDate(2026, 3, 29), QTime(1, 50))).addSecs(gecen);
        QCOMPARE(Esitleyici::ZamaniGeldi(son, simdi, dakika), gelmis);
    }

    // The timed sync never starts while an entry window is open; it starts at
    // the next check after it closed, shows its progress and result in the
    // status bar, and waits its N minutes before the next.
    void zamanliEsitleme() {
        RadicaleSunucu sunucu;
        QVERIFY2(sunucu.Baslat(), qPrintable(sunucu.hata()));
        KayitOrtami o;
        // The clock is fixed so that the advances below decide exactly when the next check is due.
        Zaman::Ayarla(QDateTime(QDate(2026, 3, 29), QTime(1, 50)));
        QVERIFY(o.dm->DB_Zafo.AcmayaCalis());
        Esitleme::Ayarlar a;
        a.sunucu = sunucu.adres();
        a.kullanici = RadicaleSunucu::kullanici();
        a.parola = RadicaleSunucu::parola();
        a.takvim = sunucu.takvim();
        a.dakika = 10;
        // The settings are written before the main window is built, so the window finds a
        // configured sync and has a syncer to return.
        QVERIFY(Esitleme::AyarlariYaz(o.dm->DB_Zafo, a));
        QVERIFY_DB(AjandaKayitlari::Yaz(
            o.dm->DB_Zafo, randevu(QStringLiteral("zamanli"), QStringLiteral("Saatli"))));
        TFMainform ana(*o.dm, false);
        ana.ProgramiGoster();
        Esitleyici* es = ana.esitleyici();
        QVERIFY(es);

        QWidget* notlar = ana.ModulAc(QStringLiteral("FNOTLAR"));
        QVERIFY(notlar);
        bool girisAcikken = true;
        // Called while the notes entry dialog is open: the check must refuse to start a sync and
        // return false.
        DiyalogdaCalis([&](QDialog*) { girisAcikken = es->Denetle(); });
        bul<QPushButton>(notlar, "BYeni")->click();
        QVERIFY(!girisAcikken);
        QVERIFY(!es->Calisiyor());

        // With the entry dialog closed and no earlier run, the first check starts a sync and sets
        // the status bar text at once.
        QVERIFY(es->Denetle());
        QVERIFY(ana.statusBar()->currentMessage().startsWith(QStringLiteral("Eşitleniyor")));
        QTRY_VERIFY_WITH_TIMEOUT(!es->Calisiyor(), 30000);
        QTRY_COMPARE(ana.statusBar()->currentMessage(),
                     QStringLiteral("Eşitleme: 1 eklendi, 0 değişti, 0 aynı, 0 atlandı"));
        QCOMPARE(sunucudakiler(sunucu.takvim()), 1);

        // The interval is 10 minutes. After 9 minutes the sync is not due; one more minute makes
        // 10, and it is due. That second run finds its entry already on the server and reports "1
        // aynı".
        Zaman::Ilerlet(9 * 60);
        QVERIFY(!es->Denetle());
        Zaman::Ilerlet(60);
        QVERIFY(es->Denetle());
        QTRY_VERIFY_WITH_TIMEOUT(!es->Calisiyor(), 30000);
        QTRY_COMPARE(ana.statusBar()->currentMessage(),
                     QStringLiteral("Eşitleme: 0 eklendi, 0 değişti, 1 aynı, 0 atlandı"));

        // "Şimdi Eşitle" of the menu, whatever the minutes say; "kovimaro
        // --esitle" handed over meanwhile gets that sync's result instead of
        // starting a second one beside it.
        QVERIFY_DB(AjandaKayitlari::Yaz(
            o.dm->DB_Zafo, randevu(QStringLiteral("menuden"), QStringLiteral("Menü"))));
        // The menu action starts a sync even though the 10 minutes have not passed; the new
        // "menuden" entry gives it something to add.
        ana.findChild<QAction*>(QStringLiteral("MsSimdiEsitle"))->trigger();
        QVERIFY(es->Calisiyor());
        KomutSatiri::Istek istek;
        istek.tur = KomutSatiri::Istek::Esitle;
        QStringList yanitlar;
        // Hands over a command-line sync request while the menu sync is still running; its reply
        // is the summary of that same run, with "menuden" added and "zamanli" unchanged.
        KomutSatiri::DevralinanIs(
            o.dm->VeritabaniYolu(), istek.Paketle(),
            [&](const QByteArray& y) { yanitlar << KomutSatiri::YanitCoz(y).Ozet(); }, &ana);
        QTRY_VERIFY_WITH_TIMEOUT(!es->Calisiyor(), 30000);
        QTRY_COMPARE(yanitlar,
                     QStringList{QStringLiteral("1 eklendi, 0 değişti, 1 aynı, 0 atlandı")});
        QCOMPARE(sunucudakiler(sunucu.takvim()), 2);
        // After a short wait there is still exactly one reply, so no second sync was started for
        // the request.
        QTest::qWait(50);
        QCOMPARE(yanitlar.size(), 1);
    }

    // The cash book's range is asked before the file; a range the wrong way
    // round is told and the window stays.
    void kasaCsvTarihAraligi() {
        KayitOrtami o;
        // With the clock set to 20 February 2026, the range offered by default runs from the first
        // of the month to today, as the checks below show.
        Zaman::Ayarla(QDateTime(QDate(2026, 2, 20), QTime(12, 0)));
        // The January row lies before the range and becomes the 1000,00 carried balance. The 3
        // February row falls outside the range chosen below.
        o.sql(
            QStringLiteral("Insert Into Kasahar (Tarih, Saat, Giren, Cikan, Aciklama) Values "
                           "('2026-01-10 00:00:00', '09:00', 1000, 0, 'Önceki'),"
                           "('2026-02-01 00:00:00', '10:15', 1500.25, 0, 'Satış'),"
                           "('2026-02-03 00:00:00', '08:00', 5, 0, 'Sonra')"));
        TFMainform ana(*o.dm, false);
        ana.ProgramiGoster();
        const QString yol = o.dizin.filePath(QStringLiteral("kasa.csv"));
        // Queues the path as the answer to the one save-file question the export will ask.
        DosyaSecimi::Test::CevapEkle(yol);
        QString baslik, ilkBas, ilkBit;
        DiyalogdaCalis([&](QDialog* d) {
            baslik = d->windowTitle();
            auto* bas = bul<TarihAlani>(d, "EBaslangic");
            auto* bit = bul<TarihAlani>(d, "EBitis");
            ilkBas = bas->text();
            ilkBit = bit->text();
            bas->setTarih(QDate(2026, 2, 2));
            // A start date after the end date must bring up the range message and leave the dialog
            // open.
            bit->setTarih(QDate(2026, 2, 1));
            bul<QPushButton>(d, "BTamam")->click();
            QVERIFY(d->isVisible());
            // A range of 1 to 1 February includes only the 10:15 sale.
            bas->setTarih(QDate(2026, 2, 1));
            bul<QPushButton>(d, "BTamam")->click();
        });
        ana.findChild<QAction*>(QStringLiteral("MsKasaDisaAktar"))->trigger();
        QCOMPARE(baslik, QStringLiteral("Kasayı Dışa Aktar ..."));
        QCOMPARE(ilkBas, QStringLiteral("01.02.2026"));
        QCOMPARE(ilkBit, QStringLiteral("20.02.2026"));
        QCOMPARE(KayitOrtami::mesajlar(),
                 (QStringList{QStringLiteral("Lütfen geçerli bir tarih aralığı giriniz: başlangıç "
                                             "tarihi bitiş tarihinden sonra olamaz !.."),
                              QStringLiteral("1 kayıt yazıldı")}));
        QCOMPARE(DosyaSecimi::Test::SoruSayisi(), 1);
        QFile f(yol);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The expected file has a UTF-8 byte order mark, semicolon separators, CRLF line ends and
        // decimal commas. The balance is 1000,00 + 1500,25 = 2500,25, and the total row repeats
        // the range's sums.
        QCOMPARE(f.readAll(), QByteArray("\xEF\xBB\xBF"
                                         "Tarih;Saat;Açıklama;Giren;Çıkan;Bakiye\r\n"
                                         "01.02.2026;;Devreden bakiye;;;1000,00\r\n"
                                         "01.02.2026;10:15;Satış;1500,25;0,00;2500,25\r\n"
                                         "01.02.2026;;Toplam;1500,25;0,00;2500,25\r\n"));

        // Cancelled at the range: no file is asked for.
        MesajTest::Temizle();
        // Leaving at the range dialog ends the export, so the question count stays at one and no
        // message is shown.
        DiyalogdaCalis([&](QDialog* d) { bul<QPushButton>(d, "BCikis")->click(); });
        ana.findChild<QAction*>(QStringLiteral("MsKasaDisaAktar"))->trigger();
        QCOMPARE(DosyaSecimi::Test::SoruSayisi(), 1);
        QVERIFY(KayitOrtami::mesajlar().isEmpty());
    }
};

KAYIT_TEST_MAIN(TstEsitlemePenceresi)
#include "tst_esitlemepenceresi.moc"
