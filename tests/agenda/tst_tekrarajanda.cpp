// Repeating appointments through the agenda window, as a user meets them:
// entered once with the Tekrar group, shown on every day they fall on, listed
// once, and changed, deleted or dragged one, from one on, or all.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTimeEdit>

#include "acikajanda.h"
#include "dogumgunleri.h"
#include "mesaj.h"
#include "ozelgunler.h"
#include "planyoneticisi.h"
#include "sorgu.h"
#include "tekrar.h"
#include "tekrargrubu.h"
#include "tekrarkayit.h"
#include "tfajandanew.h"
#include "tohum.h"

namespace {

const QString kSeri = QStringLiteral("SERI");

// Every Monday 10:00-11:00 from the pinned Monday, alarm 15 minutes before.
void seriEkle(AjandaOrtami& o, const QString& kural = QStringLiteral("FREQ=WEEKLY;BYDAY=MO")) {
    o.seriEkle(kSeri, kPazartesi, true, kural, QStringLiteral("Randevu ") + kSeri);
}

QString tekrar(int hafta) {
    return TekrarKimligi(kSeri, kPazartesi.addDays(7 * hafta));
}

// The occurrence of that week picked in the day view, as a click picks it
// (the view showing the series' first Monday as its first day).
void tekrariSec(AcikAjanda& a, int hafta) {
    a->GunlukPlan->hucreSec(QPoint(7 * hafta, 20), QPoint(7 * hafta, 20));
    a->GunlukPlan->randevuSec(tekrar(hafta));
}

// The Tuesday after the series' second Monday.
const QDate kSali = kPazartesi.addDays(8);

// The second Monday's occurrence dragged to that Tuesday, 12:00-13:00.
void saliyaTasi(AcikAjanda& a) {
    emit a->GunlukPlan->RandevuTasindi(tekrar(1), QDateTime(kSali, QTime(12, 0)),
                                       QDateTime(kSali, QTime(13, 0)));
}

QString kural(AjandaOrtami& o) {
    const auto s = TekrarKayit::Oku(o.dm.DB_Zafo, kSeri);
    return s ? s->kural : QString();
}

}  // namespace

class TstTekrarAjanda : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { Zaman::Serbest(); }

    void birKezGirilirHerHaftaGorunur() {
        AjandaOrtami o;
        AcikAjanda a;
        a.dugme("sSpeedButton14");                              // 31 days
        a->GunlukPlan->hucreSec(QPoint(0, 20), QPoint(0, 21));  // Monday 10:00-10:59
        ModalSurucu surucu({[](QDialog* d) {
            auto* p = qobject_cast<TFAjandanew*>(d);
            p->EAciklama->setPlainText(QStringLiteral("Haftalık toplantı"));
            p->EUyari->setChecked(true);
            p->EUyaridak->setText(QStringLiteral("45"));
            p->EUyarisaat->setText(QStringLiteral("09"));
            p->GrTekrar->ETekrar->setCurrentIndex(TekrarKurali::Haftalik);
            // The weekday of the start is ticked for the user.
            QVERIFY(p->GrTekrar->ETekrarGun[0]->isChecked());
            QCOMPARE(p->GrTekrar->ETekrarCumle->text(), QStringLiteral("Her hafta Pazartesi"));
            p->BKaydet->click();
        }});
        a.dugme("Bekle");
        QCOMPARE(surucu.kalan(), 0);
        const QString ajid = listeAjid(a.w);
        const auto seri = TekrarKayit::Oku(o.dm.DB_Zafo, ajid);
        QVERIFY(seri);
        QCOMPARE(seri->kural, QStringLiteral("FREQ=WEEKLY;BYDAY=MO"));
        QCOMPARE(seri->uyariFarki, std::optional<int>(15));
        QCOMPARE(seri->sonrakiUyari, QDateTime(kPazartesi.addDays(7), QTime(9, 45)));
        for (int hafta = 0; hafta < 5; ++hafta) {
            const auto gun = a->PlanManager->GunRandevulari(kPazartesi.addDays(7 * hafta),
                                                            QStringLiteral("Kovimaro"));
            QCOMPARE(gun.size(), 1);
            QCOMPARE(gun[0]->baslangic, QDateTime(kPazartesi.addDays(7 * hafta), QTime(10, 0)));
        }
        QVERIFY(a->PlanManager->GunRandevulari(kPazartesi.addDays(1), QStringLiteral("Kovimaro"))
                    .isEmpty());
        // A later range asked for by moving the view brings its occurrences in.
        a->ETarih->setTarih(kPazartesi.addDays(365));
        QVERIFY(!a->PlanManager->GunRandevulari(kPazartesi.addDays(371), QStringLiteral("Kovimaro"))
                     .isEmpty());
        // Listed once, with its rule.
        listeyeGec(a.w);
        QCOMPARE(a->Ds_Kayitlar->rowCount(), 1);
        QCOMPARE(a->Ds_Kayitlar->index(0, 5).data().toString(),
                 QStringLiteral("Her hafta Pazartesi"));
    }

    void sil_data() {
        QTest::addColumn<int>("cevap");
        QTest::addColumn<QStringList>("kalanlar");
        QTest::newRow("yalnızca bu") << 1 << QStringList{tekrar(0), tekrar(2), tekrar(3)};
        QTest::newRow("bundan sonrakiler") << 2 << QStringList{tekrar(0)};
        QTest::newRow("tümü") << 3 << QStringList{};
    }
    void sil() {
        QFETCH(int, cevap);
        QFETCH(QStringList, kalanlar);
        AjandaOrtami o;
        seriEkle(o);
        AcikAjanda a;
        a.dugme("sSpeedButton14");  // 31 days
        tekrariSec(a, 1);
        MesajTest::CevapEkle(cevap);
        MesajTest::CevapEkle(1);  // the delete confirmation
        a.dugme("BSil");
        QCOMPARE(AjandaOrtami::mesajlar(MesajTest::Soru).size(), 1);
        QStringList gorunen;
        for (int hafta = 0; hafta < 4; ++hafta)
            if (a->PlanManager->Bul(tekrar(hafta))) gorunen << tekrar(hafta);
        QCOMPARE(gorunen, kalanlar);
        QCOMPARE(o.oku(kSeri).ajid.isEmpty(), cevap == 3);
        if (cevap == 1) QCOMPARE(TekrarKayit::Oku(o.dm.DB_Zafo, kSeri)->istisnalar.size(), 1);
        if (cevap == 2) QVERIFY(kural(o).contains(QStringLiteral("UNTIL=20261213T235959")));
    }

    void yalnizcaBuDegisir() {
        AjandaOrtami o;
        seriEkle(o);
        AcikAjanda a;
        a.dugme("sSpeedButton13");  // 14 days
        tekrariSec(a, 0);
        MesajTest::CevapEkle(1);
        ModalSurucu surucu({[](QDialog* d) {
            auto* p = qobject_cast<TFAjandanew*>(d);
            QCOMPARE(p->EBastar->tarih(), kPazartesi);
            QVERIFY(!p->GrTekrar->isEnabled());
            QCOMPARE(p->EUyarisaat->text(), QStringLiteral("09"));
            QCOMPARE(p->EUyaridak->text(), QStringLiteral("45"));
            p->EBassaat->setTime(QTime(14, 0));
            p->EBitsaat->setTime(QTime(15, 0));
            p->BKaydet->click();
        }});
        a.dugme("BDuzelt");
        QCOMPARE(surucu.kalan(), 0);
        // The first Monday is an exception and a row of its own at 14:00; the
        // series' row no longer alarms for it.
        QVERIFY(!a->PlanManager->Bul(tekrar(0)));
        QVERIFY(a->PlanManager->Bul(tekrar(1)));
        const auto gun = a->PlanManager->GunRandevulari(kPazartesi, QStringLiteral("Kovimaro"));
        QCOMPARE(gun.size(), 1);
        QCOMPARE(gun[0]->baslangic.time(), QTime(14, 0));
        QCOMPARE(o.oku(kSeri).alarmvar, 1);
        QCOMPARE(o.satirSayisi(), 2);
    }

    void tasima_data() {
        QTest::addColumn<int>("cevap");
        QTest::addColumn<QString>("kural");
        QTest::newRow("yalnızca bu") << 1 << "FREQ=WEEKLY;BYDAY=MO";
        QTest::newRow("bundan sonrakiler") << 2 << "FREQ=WEEKLY;UNTIL=20261213T235959;BYDAY=MO";
        QTest::newRow("tümü") << 3 << "FREQ=WEEKLY;BYDAY=TU";
    }
    void tasima() {
        QFETCH(int, cevap);
        QFETCH(QString, kural);
        AjandaOrtami o;
        seriEkle(o);
        AcikAjanda a;
        a.dugme("sSpeedButton13");  // 14 days
        MesajTest::CevapEkle(cevap);
        saliyaTasi(a);
        QCOMPARE(::kural(o), kural);
        const auto gun = a->PlanManager->GunRandevulari(kSali, QStringLiteral("Kovimaro"));
        QCOMPARE(gun.size(), 1);
        QCOMPARE(gun[0]->baslangic, QDateTime(kSali, QTime(12, 0)));
        QVERIFY(!a->PlanManager->Bul(tekrar(1)));
        // "All" moves the first one too; the others keep the first Monday.
        QCOMPARE(a->PlanManager->GunRandevulari(kPazartesi, QStringLiteral("Kovimaro")).size(),
                 cevap == 3 ? 0 : 1);
        QCOMPARE(o.satirSayisi(), cevap == 3 ? 1 : 2);
    }

    // An occurrence dragged on its own keeps its alarm's distance on the wall
    // clock: two days before 10:00 is 10:00 two days before, also when the
    // clock changes in between (the night of 28 March 2027 in Berlin).
    void tasinanKendiAlariminiTutar() {
        AjandaOrtami o;
        o.seriEkle(kSeri, kPazartesi, true, QStringLiteral("FREQ=WEEKLY;BYDAY=MO"),
                   QStringLiteral("Randevu ") + kSeri, 2 * 24 * 60);
        AcikAjanda a;
        a.dugme("sSpeedButton13");  // 14 days
        const QDate gun(2027, 3, 29);
        MesajTest::CevapEkle(1);  // this one only
        emit a->GunlukPlan->RandevuTasindi(tekrar(1), QDateTime(gun, QTime(10, 0)),
                                           QDateTime(gun, QTime(11, 0)));
        QCOMPARE(o.satirSayisi(), 2);
        const auto tasinan = a->PlanManager->GunRandevulari(gun, QStringLiteral("Kovimaro"));
        QCOMPARE(tasinan.size(), 1);
        const AjandaOrtami::Satir r = o.oku(tasinan[0]->kimlik);
        QCOMPARE(r.alarmvar, 2);
        QCOMPARE(r.alarmgun, gun.addDays(-2));
        QCOMPARE(r.alarmsaat, 10);
        QCOMPARE(r.alarmdak, 0);
    }

    // The question left unanswered (closed, Esc): nothing changes, whatever
    // the user was about to do with the occurrence.
    void vazgecilirse_data() {
        QTest::addColumn<QString>("islem");
        QTest::newRow("taşıma") << "tasi";
        QTest::newRow("silme") << "sil";
        QTest::newRow("değiştirme") << "duzelt";
    }
    void vazgecilirse() {
        QFETCH(QString, islem);
        AjandaOrtami o;
        seriEkle(o);
        AcikAjanda a;
        a.dugme("sSpeedButton13");  // 14 days
        MesajTest::CevapEkle(0);
        ModalSurucu surucu({});
        if (islem == QLatin1String("tasi")) {
            saliyaTasi(a);
        } else {
            tekrariSec(a, 1);
            a.dugme(islem == QLatin1String("sil") ? "BSil" : "BDuzelt");
        }
        // Asked once; no delete confirmation, no entry window after it.
        QCOMPARE(AjandaOrtami::mesajlar(MesajTest::Soru).size(), 1);
        QCOMPARE(AjandaOrtami::mesajlar(MesajTest::Silonay).size(), 0);
        QCOMPARE(surucu.beklenmeyen(), 0);
        QCOMPARE(kural(o), QStringLiteral("FREQ=WEEKLY;BYDAY=MO"));
        QVERIFY(TekrarKayit::Oku(o.dm.DB_Zafo, kSeri)->istisnalar.isEmpty());
        QCOMPARE(o.satirSayisi(), 1);
        const auto pazartesi = a->PlanManager->Bul(tekrar(1));
        QVERIFY(pazartesi);
        QCOMPARE(pazartesi->baslangic, QDateTime(kPazartesi.addDays(7), QTime(10, 0)));
        QVERIFY(a->PlanManager->GunRandevulari(kSali, QStringLiteral("Kovimaro")).isEmpty());
    }

    // Birthdays come from the address book: a band on their day and the list
    // of the next 30 days, 29 February on the 28th in other years.
    void dogumGunleri() {
        AjandaOrtami o;
        o.sql(
            QStringLiteral("Insert Into Adresler (Ad, Soyad, Dogumtarihi, Ozeltarih, Keyvalue) "
                           "Values ('Çağrı', 'Öztürk', '1990-12-09 00:00:00', "
                           "'1899-12-30 00:00:00', 'K1')"));
        o.sql(
            QStringLiteral("Insert Into Adresler (Ad, Soyad, Dogumtarihi, Ozeltarih, Keyvalue) "
                           "Values ('Deniz', '', '1992-02-29 00:00:00', '1899-12-30 00:00:00', "
                           "'K2')"));
        AcikAjanda a;
        QCOMPARE(a->GunlukPlan->gunBandi(kPazartesi.addDays(2)),
                 QStringList{QStringLiteral("🎂 Çağrı Öztürk — 36 yaşında")});
        QVERIFY(a->GunlukPlan->gunBandi(kPazartesi).isEmpty());
        a->ETarih->setTarih(QDate(2027, 2, 27));
        QCOMPARE(a->GunlukPlan->gunBandi(QDate(2027, 2, 28)),
                 QStringList{QStringLiteral("🎂 Deniz — 35 yaşında")});
        QStringList liste;
        ModalSurucu surucu({[&](QDialog* d) {
            QCOMPARE(d->windowTitle(), QStringLiteral("Yaklaşan Doğum Günleri ..."));
            auto* l = bul<QListWidget>(d, "LDogumGunleri");
            for (int i = 0; i < l->count(); ++i) liste << l->item(i)->text();
            d->reject();
        }});
        a.dugme("BDogumGunleri");
        QCOMPARE(liste, QStringList{QStringLiteral("09.12.2026  🎂 Çağrı Öztürk — 36 yaşında")});
    }

    // The contacts looked up for the days shown give the very bands the whole
    // address book gives, on random dates (29 February, the zero date, none),
    // over ranges across a year's end, through February and longer than a year.
    void dogumGunleriGunlereGoreAranir() {
        AjandaOrtami o;
        const quint32 t = tohum();
        TOHUMLA(t);
        QRandomGenerator r(t);
        const auto tarih = [&]() -> QVariant {
            switch (r.bounded(8)) {
                case 0:
                    return QVariant();
                case 1:
                    return QStringLiteral("1899-12-30 00:00:00");
                case 2:
                    return QStringLiteral("%1-02-29 00:00:00").arg(1960 + 4 * r.bounded(15));
                default:
                    return QDate(1950 + r.bounded(70), 1, 1)
                        .addDays(r.bounded(365))
                        .toString(QStringLiteral("yyyy-MM-dd 00:00:00"));
            }
        };
        o.sql(QStringLiteral("Begin"));
        for (int i = 0; i < 600; ++i) {
            Sorgu q(o.dm.DB_Zafo);
            q.setSql(
                QStringLiteral("Insert Into Adresler (Ad, Dogumtarihi, Ozeltarih, Keyvalue) "
                               "Values (:Ad, :Dogum, :Ozel, :Ad)"));
            q.paramText(QStringLiteral("Ad"), QStringLiteral("K%1").arg(i));
            q.paramDeger(QStringLiteral("Dogum"), tarih());
            q.paramDeger(QStringLiteral("Ozel"), tarih());
            q.Execute();
        }
        o.sql(QStringLiteral("Commit"));
        const auto metinler = [](const QVector<OzelGun>& gunler) {
            QStringList l;
            for (const OzelGun& g : gunler)
                l << g.gun.toString(Qt::ISODate) + QLatin1Char(' ') + OzelGunMetni(g);
            return l;
        };
        const QVector<Kisi> hepsi = OzelGunKayit::Kisiler(o.dm.DB_Zafo);
        QList<QPair<QDate, int>> araliklar = {{QDate(2026, 12, 28), 7},
                                              {QDate(2027, 2, 25), 7},
                                              {QDate(2028, 2, 27), 3},
                                              {QDate(2027, 2, 28), 1},
                                              {QDate(2026, 3, 1), 400}};
        for (int i = 0; i < 20; ++i)
            araliklar.append({QDate(2026, 1, 1).addDays(r.bounded(730)), 1 + r.bounded(10)});
        for (const auto& [bas, gun] : araliklar) {
            const QDate son = bas.addDays(gun - 1);
            QCOMPARE(
                metinler(OzelGunleriBul(OzelGunKayit::Kisiler(o.dm.DB_Zafo, bas, son), bas, son)),
                metinler(OzelGunleriBul(hepsi, bas, son)));
        }
        // The days are found through the indexes, not by reading every contact.
        Sorgu q(o.dm.DB_Zafo);
        q.setSql(QStringLiteral(
            "Explain Query Plan Select Ad From Adresler Where (substr(Dogumtarihi, 6, 5) In "
            "('06-15') And Dogumtarihi > '1900') Or (substr(Ozeltarih, 6, 5) In ('06-15') And "
            "Ozeltarih > '1900')"));
        q.Open();
        QString plan;
        for (; !q.Eof(); q.Next()) plan += q.fieldText(QStringLiteral("detail")) + QLatin1Char(';');
        QVERIFY2(plan.contains(QLatin1String("Adresler_Dogumgunu")) &&
                     plan.contains(QLatin1String("Adresler_Ozelgun")),
                 qPrintable(plan));
    }
};

QTEST_MAIN(TstTekrarAjanda)
#include "tst_tekrarajanda.moc"
