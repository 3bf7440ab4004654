// Opening the list windows on files of 1,000 to 1,000,000 rows (5,000,000
// movements for the cash book), each file made by this program's own
// generator: the window from its creation to its first paint, saving a new
// contact and finding it again (and, the same way, a note and an appointment
// in the middle of their lists), the grid's frames at the end and in the
// middle, a key typed in "Ara" (from the key to the repainted grid, and the
// part of it the interface thread was held) and a header sort, with the
// search cleared and under one; the table viewer opening the cash movements;
// folding the generated rows into the search index once (what an upgrade or
// the first searches of a large file do) and what the index adds to the file.
// The agenda twice: with the generator's years fixed, so that the seven days
// shown hold more appointments as the table grows (about 274 a day at
// 1,000,000), and as a diary grows, eight a day over more and more years.
// Then the memory the program keeps once the window is closed. Prints medians
// in milliseconds (wall clock; the processor time of this process beside it,
// since other programs share the machine).
//
//   QT_QPA_PLATFORM=offscreen build/bench/bench_listeler [en çok satır]

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

#include "aramacubugu.h"
#include "aramadizini.h"
#include "kisikaydi.h"
#include "mesaj.h"
#include "olcum.h"
#include "siraanahtari.h"
#include "sorgu.h"
#include "tfadresler.h"
#include "tfadreslernew.h"
#include "tfajanda.h"
#include "tfkasahar.h"
#include "tfnotlar.h"
#include "tfveritabgoster.h"
#include "udm.h"
#include "uygulama.h"
#include "zaman.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

double rssMb() {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& satir : f.readAll().split('\n'))
        if (satir.startsWith("VmRSS:"))
            return satir.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}

void bekle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

// The first column of the first row of a statement over a number.
QVariant tekDeger(TDm& dm, const char* sql, int sayi) {
    Sorgu q(dm.DB_Zafo);
    q.setSql(QString::fromLatin1(sql).arg(sayi));
    q.Open();
    return q.RecordCount() > 0 ? q.hucre(0, 0) : QVariant();
}

// Every row made by SQLite itself, so that a file of millions takes seconds.
void uret(TDm& dm, const QString& sql, int adet) {
    dm.DB_Zafo.Calistir(QStringLiteral("BEGIN"));
    dm.DB_Zafo.Calistir(
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < "
                       "%1) %2")
            .arg(adet)
            .arg(sql));
    dm.DB_Zafo.Calistir(QStringLiteral("COMMIT"));
}

const char* kKisiler =
    "INSERT INTO Adresler (Ad, Soyad, Sirket, Adres1, Sehir, Telefon1, Dogumtarihi, Keyvalue) "
    "SELECT substr('AliAyşÇetCemİsmIrmŞulZeyÖmeÜnaGülHasılgOya', 1 + 3 * (abs(random()) % 14), 3) "
    "|| char(97 + abs(random()) % 26) || (abs(random()) % 500), "
    "substr('YılmazÖztürkÇelikŞahinKaya  Doğan', 1 + 6 * (abs(random()) % 6), 6), "
    "'Şirket ' || i, 'Cumhuriyet Cad. No ' || i, 'İstanbul', '0216 555 00 00', "
    "'1980-01-01 00:00:00', substr(hex(randomblob(10)), 1, 20) FROM n";
const char* kNotlar =
    "INSERT INTO Notlar (Tarih, Saat, Aciklama, Notmetin) SELECT '2020-01-01 00:00:00', '10:00', "
    "'not ' || i, 'uzun bir not metni ' || i FROM n";
const char* kRandevular =
    "INSERT INTO Ajanda (Ajid, Bastar, Bittar, Bassaat, Bitsaat, Aciklama, Alarmvar) "
    "SELECT substr(hex(randomblob(10)), 1, 20), "
    "strftime('%Y-%m-%d 00:00:00', '2026-06-15', ((i * 7919) % 3650 - 1825) || ' days'), "
    "strftime('%Y-%m-%d 00:00:00', '2026-06-15', ((i * 7919) % 3650 - 1825) || ' days'), "
    "printf('%02d:%02d:00', 8 + abs(random()) % 10, 15 * (abs(random()) % 4)), '18:00:00', "
    "'randevu ' || i, 0 FROM n";
const char* kHareketler =
    "INSERT INTO Kasahar (Tarih, Saat, Giren, Cikan, Aciklama) "
    "SELECT strftime('%Y-%m-%d 00:00:00', '1996-01-01', '+' || (abs(random()) % 10950) || ' "
    "days'), "
    "'10:00', CASE WHEN i % 2 = 0 THEN (abs(random()) % 100000) / 100.0 ELSE 0 END, "
    "CASE WHEN i % 2 = 1 THEN (abs(random()) % 100000) / 100.0 ELSE 0 END, 'hareket ' || i FROM n";

struct Satir {
    QString ad;
    std::vector<double> ms;            // per size; NaN: not measured
    std::vector<double> islemci = {};  // the same, this process's processor time
};

// Opens a window of type W tur times, each from creation to its first paint.
template <typename W>
Olcum::Kosular ac(const std::function<void(W*)>& sonra, int tur = 5) {
    Olcum::Kosular o;
    for (int i = 0; i < tur; ++i) {
        o.basla();
        auto* w = new W;
        w->resize(900, 500);
        w->show();
        QCoreApplication::processEvents();
        w->repaint();
        if (sonra) sonra(w);
        o.bitir();
        w->close();
        bekle();
    }
    return o;
}

// The interface thread's longest hold while it runs: a timer asks to be woken
// every millisecond, and the longest gap between its wake-ups is the longest
// the thread did something else (the wait for other programs included).
struct Nabiz {
    QTimer zamanlayici;
    QElapsedTimer t;
    qint64 son = 0;
    qint64 enUzun = 0;
    Nabiz() {
        zamanlayici.setTimerType(Qt::PreciseTimer);
        zamanlayici.setInterval(1);
        QObject::connect(&zamanlayici, &QTimer::timeout, [this] { vur(); });
    }
    void basla() {
        t.start();
        son = 0;
        enUzun = 0;
        zamanlayici.start();
    }
    void vur() {
        const qint64 simdi = t.nsecsElapsed();
        enUzun = std::max(enUzun, simdi - son);
        son = simdi;
    }
    double bitir() {
        vur();
        zamanlayici.stop();
        return double(enUzun) / 1e6;
    }
};

double kareSuresi(QTableView* g, const std::function<void()>& adim) {
    Olcum::Kosular o;
    for (int i = 0; i < 9; ++i) {
        o.basla();
        adim();
        g->viewport()->repaint();
        o.bitir();
    }
    return o.duvarOrtanca();
}

}  // namespace

int main(int argc, char** argv) {
    Uygulama uygulama(argc, argv);
    MesajTest::Etkinlestir();
    const int enCok = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 5000000;
    const std::vector<int> boylar = {1000, 10000, 100000, 1000000, 5000000};
    Zaman::Ayarla(QDateTime(QDate(2026, 6, 15), QTime(12, 0)));

    std::vector<Satir> tablo = {{QStringLiteral("adres listesi"), {}},
                                {QStringLiteral("  yeni kişiyi kaydedip bulmak"), {}},
                                {QStringLiteral("  Ctrl+End (kare)"), {}},
                                {QStringLiteral("  kaydırma çubuğu ortaya (kare)"), {}},
                                {QStringLiteral("  sürükleme adımı (kare)"), {}},
                                {QStringLiteral("  Ara: bir tuş, çok satır bulunur"), {}},
                                {QStringLiteral("    arayüzün beklediği"), {}},
                                {QStringLiteral("  Ara: bir tuş, bir satır bulunur"), {}},
                                {QStringLiteral("    arayüzün beklediği"), {}},
                                {QStringLiteral("  Ara: harfsiz, bir satır bulunur"), {}},
                                {QStringLiteral("    arayüzün beklediği"), {}},
                                {QStringLiteral("  Ara: temizlemek"), {}},
                                {QStringLiteral("  başlıkla sıralama (Soyad)"), {}},
                                {QStringLiteral("    arayüzün beklediği"), {}},
                                {QStringLiteral("  kendi sırasına dönmek"), {}},
                                {QStringLiteral("    arayüzün beklediği"), {}},
                                {QStringLiteral("  Ara altında başlıkla sıralama"), {}},
                                {QStringLiteral("    arayüzün beklediği"), {}},
                                {QStringLiteral("  Ara altında kaydetmek"), {}},
                                {QStringLiteral("    arayüzün beklediği"), {}},
                                {QStringLiteral("  Ara altında silmek"), {}},
                                {QStringLiteral("    arayüzün beklediği"), {}},
                                {QStringLiteral("  Ara'da Esc"), {}},
                                {QStringLiteral("notlar listesi"), {}},
                                {QStringLiteral("  ortadaki notu bulmak"), {}},
                                {QStringLiteral("ajanda (7 gün + Tüm Kayıtlar)"), {}},
                                {QStringLiteral("  Tüm Kayıtlar'da ortadaki randevuyu bulmak"), {}},
                                {QStringLiteral("ajanda, günde 8 randevu (7 gün + Tüm K.)"), {}},
                                {QStringLiteral("kasa (gün listeleri + dört toplam)"), {}},
                                {QStringLiteral("  kasada bir gün ileri"), {}},
                                {QStringLiteral("tablo görüntüleyici (Kasahar)"), {}},
                                {QStringLiteral("  tablonun sonuna (kare)"), {}},
                                {QStringLiteral("arama dizinine tüm satırlar (bir kez)"), {}}};
    std::vector<Satir> bellek = {{QStringLiteral("adres: boşta MB, açıp kapattıktan sonra"), {}},
                                 {QStringLiteral("adres: açıkken MB"), {}},
                                 {QStringLiteral("dosyaya arama dizini MB"), {}}};
    for (Satir& s : tablo) s.ms.assign(boylar.size(), std::nan("")), s.islemci = s.ms;
    for (Satir& s : bellek) s.ms.assign(boylar.size(), std::nan(""));

    for (size_t b = 0; b < boylar.size(); ++b) {
        const int n = boylar[b];
        if (n > enCok) break;
        QTemporaryDir dizin;
        TDm dm(dizin.path());
        if (!dm.DataModuleCreate()) return 1;
        Dm = &dm;
        QElapsedTimer t;
        t.start();
        if (n <= 1000000) {
            uret(dm, QLatin1String(kKisiler), n);
            SiraAnahtari::Tamamla(dm.DB_Zafo);
            uret(dm, QLatin1String(kNotlar), n);
            uret(dm, QLatin1String(kRandevular), n);
        }
        uret(dm, QLatin1String(kHareketler), n);
        std::fprintf(stderr, "%d satır üretildi (%.0f ms)\n", n, static_cast<double>(t.elapsed()));
        // The rows made wait in the search index's queue; they are folded once,
        // as the file's revision folds an older file's rows.
        {
            const double boyut = double(QFileInfo(dm.DB_Zafo.databaseName()).size()) / 1e6;
            Olcum::Kosular k;
            k.basla();
            AramaDizini::Isle(dm.DB_Zafo);
            k.bitir();
            tablo[32].ms[b] = k.duvarOrtanca();
            tablo[32].islemci[b] = k.islemciOrtanca();
            bellek[2].ms[b] = double(QFileInfo(dm.DB_Zafo.databaseName()).size()) / 1e6 - boyut;
        }
#ifdef __GLIBC__
        malloc_trim(0);
#endif
        bekle();

        if (n <= 1000000) {
            const double once = rssMb();
            double acikken = 0;
            const Olcum::Kosular o = ac<TFAdresler>([&](TFAdresler*) { acikken = rssMb(); });
            tablo[0].ms[b] = o.duvarOrtanca();
            tablo[0].islemci[b] = o.islemciOrtanca();
            bekle();
            bellek[0].ms[b] = rssMb() - once;
            bellek[1].ms[b] = acikken - once;

            auto* w = new TFAdresler;
            w->resize(900, 500);
            w->show();
            QCoreApplication::processEvents();
            Olcum::Kosular kayit;
            for (int tur = 0; tur < 5; ++tur)
                Olcum::kisiKaydet(w, tur, kayit, [w] { w->repaint(); });
            tablo[1].ms[b] = kayit.duvarOrtanca();
            tablo[1].islemci[b] = kayit.islemciOrtanca();
            SayfaliIzgara* g = w->izgara();
            QScrollBar* cubuk = g->verticalScrollBar();
            tablo[2].ms[b] = kareSuresi(g, [&] {
                g->satiraGit(0);
                QKeyEvent son(QEvent::KeyPress, Qt::Key_End, Qt::ControlModifier);
                QCoreApplication::sendEvent(g, &son);
            });
            tablo[3].ms[b] = kareSuresi(g, [&] {
                // From either end to the middle and back: the farthest jump there is.
                cubuk->setValue(cubuk->value() < cubuk->maximum() / 4 ? cubuk->maximum() / 2 : 0);
            });
            int adim = 0;
            tablo[4].ms[b] = kareSuresi(g, [&] {
                cubuk->setValue(cubuk->maximum() / 3 + (++adim) * cubuk->maximum() / 300);
            });
            // The search as typed: the last key of a text, from the key to the
            // repainted grid showing the rows found, and the longest the
            // interface thread was held meanwhile (a large list searches on a
            // thread of its own, then puts the rows in); then clearing it and
            // a header sort.
            QLineEdit* ara = w->Arama->alan();
            const auto aramayiBekle = [&] {
                while (g->araniyor())
                    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            };
            const auto adim3 = [&](Satir& satir, const std::function<void()>& hazirla,
                                   const std::function<void()>& olculen,
                                   Satir* bekleyen = nullptr) {
                Olcum::Kosular k;
                std::vector<double> tutulan;
                Nabiz nabiz;
                for (int tur = 0; tur < 3; ++tur) {
                    if (hazirla) hazirla();
                    aramayiBekle();
                    nabiz.basla();
                    k.basla();
                    olculen();
                    aramayiBekle();
                    g->viewport()->repaint();
                    k.bitir();
                    tutulan.push_back(nabiz.bitir());
                }
                satir.ms[b] = k.duvarOrtanca();
                satir.islemci[b] = k.islemciOrtanca();
                if (bekleyen) bekleyen->ms[b] = Olcum::ortanca(tutulan);
            };
            QCheckBox* harfsiz = w->findChild<QCheckBox*>(QStringLiteral("CHarfsiz"));
            const QString tek = QStringLiteral("şirket %1").arg(n / 2 + 1);
            adim3(
                tablo[5], [&] { ara->setText(QStringLiteral("ö")); },
                [&] { ara->insert(QStringLiteral("z")); }, &tablo[6]);
            adim3(
                tablo[7], [&] { ara->setText(tek.chopped(1)); }, [&] { ara->insert(tek.right(1)); },
                &tablo[8]);
            adim3(
                tablo[9],
                [&] {
                    harfsiz->setChecked(true);
                    ara->setText(QStringLiteral("sirket %1").arg(n / 2 + 1).chopped(1));
                },
                [&] { ara->insert(tek.right(1)); }, &tablo[10]);
            harfsiz->setChecked(false);
            adim3(
                tablo[11], [&] { ara->setText(tek); }, [&] { ara->clear(); });
            adim3(
                tablo[12], [&] { w->liste()->sort(-1); },
                [&] { w->liste()->sort(1, Qt::AscendingOrder); }, &tablo[13]);
            adim3(
                tablo[14], [&] { w->liste()->sort(1, Qt::AscendingOrder); },
                [&] { w->liste()->sort(-1); }, &tablo[15]);
            // The same under a search that finds many rows: they are ordered
            // again by a pass of their own.
            adim3(
                tablo[16],
                [&] {
                    w->liste()->sort(-1);
                    ara->setText(QStringLiteral("ö"));
                },
                [&] { w->liste()->sort(1, Qt::AscendingOrder); }, &tablo[17]);
            // Saving a contact and deleting one under that search: the rows
            // found are read again, then the cursor is placed.
            w->liste()->sort(-1);
            aramayiBekle();
            int kayitTuru = 10;
            adim3(
                tablo[18], [&] { ara->setText(QStringLiteral("ö")); },
                [&] {
                    TFAdreslernew giris;
                    giris.Islem = 1;
                    giris.Goster();
                    giris.EAd->setText(QStringLiteral("Mehmet %1").arg(++kayitTuru));
                    giris.ESoyad->setText(QStringLiteral("Öztürk"));
                    giris.BKaydetClick();
                    w->Kaydedildi(giris, 1);
                },
                &tablo[19]);
            if (!w->liste()
                     ->deger(g->satir(), QStringLiteral("Ad"))
                     .toString()
                     .startsWith(QStringLiteral("Mehmet")))
                std::fprintf(stderr, "UYARI: Ara altında kaydedince imleç yeni kişide değil\n");
            adim3(
                tablo[20],
                [&] {
                    ara->setText(QStringLiteral("ö"));
                    aramayiBekle();
                    g->satiraGit(g->modeli()->rowCount() / 2);
                    MesajTest::CevapEkle(1);
                },
                [&] { w->BSilClick(); }, &tablo[21]);
            // Esc in the field clears the search: the whole list is back.
            adim3(
                tablo[22], [&] { ara->setText(QStringLiteral("ö")); },
                [&] {
                    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                    QCoreApplication::sendEvent(ara, &esc);
                });
            w->close();
            bekle();

            const Olcum::Kosular notlar = ac<TFNotlar>({});
            tablo[23].ms[b] = notlar.duvarOrtanca();
            tablo[23].islemci[b] = notlar.islemciOrtanca();
            {
                // After a note is changed: the list read again, the note found
                // and made current, the grid painted.
                auto* nw = new TFNotlar;
                nw->resize(900, 500);
                nw->show();
                QCoreApplication::processEvents();
                const qint64 orta = tekDeger(dm,
                                             "Select Sirano From Notlar Where Sirano >= %1 "
                                             "Order By Sirano Limit 1",
                                             n / 2)
                                        .toLongLong();
                Olcum::Kosular bul;
                for (int tur = 0; tur < 5; ++tur) {
                    bul.basla();
                    nw->izgara()->Yukle(0);
                    nw->izgara()->satiraGit(nw->liste()->Bul(orta));
                    nw->repaint();
                    bul.bitir();
                }
                if (nw->izgara()->aktifSirano() != orta)
                    std::fprintf(stderr, "UYARI: imleç ortadaki notta değil\n");
                tablo[24].ms[b] = bul.duvarOrtanca();
                tablo[24].islemci[b] = bul.islemciOrtanca();
                nw->close();
                bekle();
            }
            const auto ajandaAc = [&](Satir& satir, Satir* bulma) {
                const Olcum::Kosular ajanda = ac<TFAjanda>([](TFAjanda* a) {
                    a->Sayfalar->setCurrentWidget(a->Stumadres);
                    a->repaint();
                });
                satir.ms[b] = ajanda.duvarOrtanca();
                satir.islemci[b] = ajanda.islemciOrtanca();
                if (!bulma) return;
                // After an appointment is saved: "Tüm Kayıtlar" read again and
                // the appointment found by its Ajid and made current.
                auto* a = new TFAjanda;
                a->resize(900, 500);
                a->show();
                QCoreApplication::processEvents();
                a->Sayfalar->setCurrentWidget(a->Stumadres);
                QCoreApplication::processEvents();
                const QString ajid = tekDeger(dm,
                                              "Select Ajid From Ajanda Where Sirano >= %1 "
                                              "Order By Sirano Limit 1",
                                              n / 2)
                                         .toString();
                Olcum::Kosular bul;
                for (int tur = 0; tur < 5; ++tur) {
                    bul.basla();
                    a->Ds_Kayitlar->Yukle();
                    a->DbKayitlar->satiraGit(a->Ds_Kayitlar->BulAlan(QStringLiteral("Ajid"), ajid));
                    a->repaint();
                    bul.bitir();
                }
                if (a->Ds_Kayitlar->deger(a->DbKayitlar->satir(), QStringLiteral("Ajid"))
                        .toString() != ajid)
                    std::fprintf(stderr, "UYARI: imleç ortadaki randevuda değil\n");
                bulma->ms[b] = bul.duvarOrtanca();
                bulma->islemci[b] = bul.islemciOrtanca();
                a->close();
                bekle();
            };
            ajandaAc(tablo[25], &tablo[26]);
            // The same agenda as a diary keeps it: eight appointments a day,
            // the years growing with the table, so the seven days shown hold
            // the same number of appointments at every size.
            dm.DB_Zafo.Calistir(QStringLiteral("Delete From Ajanda"));
            const int gunler = qMax(1, n / 8);
            uret(dm,
                 QString::fromLatin1(kRandevular)
                     .replace(QLatin1String("% 3650 - 1825"),
                              QStringLiteral("% %1 - %2").arg(gunler).arg(gunler / 2)),
                 n);
            ajandaAc(tablo[27], nullptr);
        }
        const Olcum::Kosular kasa = ac<TFKasahar>({});
        tablo[28].ms[b] = kasa.duvarOrtanca();
        tablo[28].islemci[b] = kasa.islemciOrtanca();
        {
            auto* k = new TFKasahar;
            k->show();
            QCoreApplication::processEvents();
            tablo[29].ms[b] = kareSuresi(k->DbGiren, [&] { k->SSonraki->click(); });
            k->close();
            bekle();
        }
        {
            // The table viewer: the window, the table typed and "Aç", the first paint.
            const auto gor = [](TFVeritabgoster* v) {
                v->setAttribute(Qt::WA_DeleteOnClose);
                v->findChild<QComboBox*>(QStringLiteral("ETablo1"))
                    ->setCurrentText(QStringLiteral("Kasahar"));
                v->findChild<QPushButton*>(QStringLiteral("BAc1"))->click();
                v->repaint();
            };
            const Olcum::Kosular o = ac<TFVeritabgoster>(gor);
            tablo[30].ms[b] = o.duvarOrtanca();
            tablo[30].islemci[b] = o.islemciOrtanca();
            auto* v = new TFVeritabgoster;
            v->resize(900, 500);
            v->show();
            QCoreApplication::processEvents();
            gor(v);
            auto* g = v->findChild<QTableView*>(QStringLiteral("DbTablo1"));
            tablo[31].ms[b] = kareSuresi(g, [&] {
                g->scrollToTop();
                g->scrollToBottom();
            });
            v->close();
            bekle();
        }
        Dm = nullptr;
    }

    const auto baslik = [&](const char* ne) {
        std::printf("\n%-44s", ne);
        for (int n : boylar) std::printf("%11d", n);
        std::printf("\n");
    };
    const auto yazSatir = [&](const QString& ad, const std::vector<double>& degerler) {
        // Padded by characters, not bytes: the names hold Turkish letters.
        std::printf("%s", qPrintable(ad.leftJustified(44)));
        for (double v : degerler)
            std::isnan(v) ? std::printf("%11s", "-") : std::printf("%11.1f", v);
        std::printf("\n");
    };
    baslik("pencere, ms (ortanca, duvar saati)");
    for (const Satir& s : tablo) yazSatir(s.ad, s.ms);
    baslik("pencere, ms (ortanca, bu sürecin işlemcisi)");
    for (const Satir& s : tablo)
        if (!s.islemci.empty() && !std::isnan(s.islemci[0])) yazSatir(s.ad, s.islemci);
    baslik("bellek, MB (boşta, üretilmiş dosyayla açılıştan önceye göre)");
    for (const Satir& s : bellek) yazSatir(s.ad, s.ms);
    for (const MesajTest::Kayit& k : MesajTest::Gosterilenler())
        std::printf("Gösterilen ileti: %s\n", qPrintable(k.metin));
    return 0;
}
