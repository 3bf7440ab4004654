// The search across the modules: what it finds, grouped by module, and the
// row it opens in its own window through the main window.
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include "aramacubugu.h"
#include "dbhatasi.h"
#include "genelarama.h"
#include "gunlukplan.h"
#include "mesaj.h"
#include "moduller.h"
#include "sorgu.h"
#include "sorgumodeli.h"
#include "tfadresler.h"
#include "tfajanda.h"
#include "tfgenelarama.h"
#include "tfkasahar.h"
#include "tfnotlar.h"
#include "udm.h"
#include "umainform.h"
#include "zaman.h"

namespace {

// Every inserted note, appointment and cash row is dated this day; anaPenceredenAcar pins the
// clock to a different day.
const QDate kGun(2026, 3, 10);

// A data file with a few rows of every module, set as the program's Dm.
struct AramaOrtami {
    // hazir keeps DataModuleCreate's result for the tests to check, and Dm is pointed at this
    // instance for program code that reaches the data through it.
    AramaOrtami() {
        hazir = dm.DataModuleCreate();
        Dm = &dm;
        ekle(
            QStringLiteral("Insert Into Adresler (Ad, Soyad, Sirket, Sehir, Keyvalue) Values "
                           "('İsmail', 'Işık', 'Öztürk Ltd.', 'İzmir', 'k1'), "
                           "('Irmak', 'Ak', 'Deniz AŞ', 'Ankara', 'k2'), "
                           "('Şule', 'Can', NULL, 'Isparta', 'k3')"));
        ekle(QStringLiteral("Insert Into Notlar (Tarih, Saat, Aciklama, Notmetin, Durum) Values "
                            "(:p1, '09:00', 'Öztürk ile görüşme', 'fiyat teklifi', 0), "
                            "(:p1, '10:00', 'Alışveriş', 'süt, ekmek', 0)"),
             {kGun});
        ekle(QStringLiteral("Insert Into Ajanda (Ajid, Bastar, Bittar, Bassaat, Bitsaat, "
                            "Aciklama, Alarmvar) Values ('a1', :p1, :p1, '14:00:00', "
                            "'15:00:00', 'ÖZTÜRK toplantısı', 1)"),
             {kGun});
        // Three cash rows: 250 out, 1500 in, 40 out; Kırtasiye, the 40 outgoing row, is the one
        // FKasahar must show as current.
        ekle(QStringLiteral("Insert Into Kasahar (Tarih, Saat, Giren, Cikan, Aciklama) Values "
                            "(:p1, '11:00', 0, 250, 'Öztürk kira'), "
                            "(:p1, '12:00', 1500, 0, 'Satış'), "
                            "(:p1, '13:00', 0, 40, 'Kırtasiye')"),
             {kGun});
    }
    ~AramaOrtami() {
        // Cleared only if Dm still points here.
        if (Dm == &dm) Dm = nullptr;
    }
    // Each value in d binds as a date to :p1, :p2 and on in order; one value may fill :p1 several
    // times, as in the multi-row inserts.
    void ekle(const QString& sql, const QVariantList& d = {}) {
        Sorgu q(dm.DB_Zafo);
        q.setSql(sql);
        for (int i = 0; i < d.size(); ++i)
            q.paramDate(QStringLiteral("p%1").arg(i + 1), d[i].toDate());
        q.Execute();
    }
    // Declared before dm, so the directory exists when dm is built from its path.
    QTemporaryDir dizin;
    TDm dm{dizin.path()};
    bool hazir = false;
};

// "Modül: başlık" for every row found.
QStringList bulunanlar(const std::vector<GenelArama::Sonuc>& s) {
    QStringList l;
    for (const auto& r : s) l << GenelArama::ModulAdi(r.modul) + QStringLiteral(": ") + r.baslik;
    return l;
}

}  // namespace

class TstGenelArama : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // Turns on MesajTest, whose Gosterilenler list anaPenceredenAcar expects empty at its end.
        MesajTest::Etkinlestir();
        ModulleriKaydet();
    }
    // Frees the clock that anaPenceredenAcar pins.
    void cleanup() { Zaman::Serbest(); }
    void arama_data();
    void arama();
    void aramaMetniParametreOlarak();
    void durdurulanArama();
    void anaPenceredenAcar_data();
    void anaPenceredenAcar();
};

void TstGenelArama::arama_data() {
    QTest::addColumn<QString>("aranan");
    QTest::addColumn<bool>("harfsiz");
    QTest::addColumn<QStringList>("beklenen");
    // Rows come grouped in module order Fihrist, Notlar, Ajanda, Kasa; İsmail is found through
    // Sirket Öztürk Ltd., and ÖZTÜRK matches without regard to case.
    QTest::newRow("öztürk in every module")
        << "öztürk" << false
        << QStringList{"Fihrist: İsmail Işık", "Notlar: Öztürk ile görüşme",
                       "Ajanda: ÖZTÜRK toplantısı", "Kasa: Öztürk kira"};
    // Without harfsiz, o does not match ö.
    QTest::newRow("ozturk needs the option") << "ozturk" << false << QStringList{};
    // With harfsiz, uppercase OZTURK matches Öztürk and ÖZTÜRK, giving the same rows as the first
    // case.
    QTest::newRow("ozturk with the option")
        << "OZTURK" << true
        << QStringList{"Fihrist: İsmail Işık", "Notlar: Öztürk ile görüşme",
                       "Ajanda: ÖZTÜRK toplantısı", "Kasa: Öztürk kira"};
    // Turkish casing: is matches İsmail and İzmir (one contact, so one row), while Irmak and
    // Isparta begin with dotless I, whose lowercase is ı.
    QTest::newRow("is: İsmail and İzmir, not Irmak or Isparta")
        << "is" << false << QStringList{"Fihrist: İsmail Işık"};
    // ı also matches uppercase I; within Fihrist the rows run Irmak, İsmail, Şule (Şule through
    // Isparta), the Turkish alphabetical order.
    QTest::newRow("ı: Işık, Irmak, Isparta, Alışveriş, toplantısı, Kırtasiye, Satış")
        << "ı" << false
        << QStringList{"Fihrist: Irmak Ak", "Fihrist: İsmail Işık",      "Fihrist: Şule Can",
                       "Notlar: Alışveriş", "Ajanda: ÖZTÜRK toplantısı", "Kasa: Kırtasiye",
                       "Kasa: Satış"};
    // Found through Notmetin, listed by its Aciklama.
    QTest::newRow("note text") << "EKMEK" << false << QStringList{"Notlar: Alışveriş"};
    // Input of only spaces yields no rows.
    QTest::newRow("blank finds nothing") << "  " << false << QStringList{};
}

void TstGenelArama::arama() {
    QFETCH(QString, aranan);
    QFETCH(bool, harfsiz);
    QFETCH(QStringList, beklenen);
    AramaOrtami o;
    QVERIFY(o.hazir);
    QCOMPARE(bulunanlar(GenelArama::Ara(o.dm.DB_Zafo, aranan, harfsiz)), beklenen);
}

// Quotes, percent signs and SQL in the search are only text to look for.
void TstGenelArama::aramaMetniParametreOlarak() {
    AramaOrtami o;
    // The doubled quote in the SQL literal stores one apostrophe: the title is %50 O'Neil.
    o.ekle(QStringLiteral("Insert Into Notlar (Tarih, Aciklama) Values (:p1, '%50 O''Neil')"),
           {kGun});
    QCOMPARE(bulunanlar(GenelArama::Ara(o.dm.DB_Zafo, QStringLiteral("%50 o'n"), false)),
             QStringList{"Notlar: %50 O'Neil"});
    // % is matched as a character, so only the new note comes back, not every row.
    QCOMPARE(GenelArama::Ara(o.dm.DB_Zafo, QStringLiteral("%"), false).size(), size_t(1));
    // The text is only searched for and matches nothing.
    QVERIFY(GenelArama::Ara(o.dm.DB_Zafo, QStringLiteral("') Or 1=1 --"), false).empty());
    QCOMPARE(bulunanlar(GenelArama::Ara(o.dm.DB_Zafo, QStringLiteral("kira"), false, 1)),
             QStringList{"Kasa: Öztürk kira"});
}

// A search the user has typed past stops instead of reading its tables to the
// end; an unset flag changes nothing.
void TstGenelArama::durdurulanArama() {
    AramaOrtami o;
    // Passed by pointer as the stop flag; while false the search returns its rows as usual.
    std::atomic<bool> iptal{false};
    QCOMPARE(GenelArama::Ara(o.dm.DB_Zafo, QStringLiteral("öztürk"), false, 50, &iptal).size(),
             size_t(4));
    iptal = true;
    // With the flag set, Ara ends by throwing DbHatasi rather than returning rows.
    QVERIFY_THROWS_EXCEPTION(
        DbHatasi, GenelArama::Ara(o.dm.DB_Zafo, QStringLiteral("öztürk"), false, 50, &iptal));
    // The connection is left as it was: the next search runs in full.
    QCOMPARE(GenelArama::Ara(o.dm.DB_Zafo, QStringLiteral("öztürk"), false).size(), size_t(4));
}

void TstGenelArama::anaPenceredenAcar_data() {
    QTest::addColumn<QString>("aranan");
    QTest::addColumn<QString>("pencere");
    // Each term matches exactly one row, in the module of the expected window.
    QTest::newRow("contact") << "deniz"
                             << "FAdresler";
    QTest::newRow("note") << "ekmek"
                          << "FNotlar";
    QTest::newRow("appointment") << "toplantı"
                                 << "FAjanda";
    QTest::newRow("cash movement") << "kırtasiye"
                                   << "FKasahar";
}

// Ctrl+K in the main window, the search typed, Enter: the row's own window
// opens with that row current.
void TstGenelArama::anaPenceredenAcar() {
    QFETCH(QString, aranan);
    QFETCH(QString, pencere);
    AramaOrtami o;
    // A day other than kGun, so FAjanda and FKasahar have to move to the found row's day.
    Zaman::Ayarla(QDateTime(QDate(2026, 4, 20), QTime(10, 0)));
    TFMainform ana(o.dm, true);
    ana.AlertMesajKapat();
    ana.ProgramiGoster();
    QVERIFY(QTest::qWaitForWindowExposed(&ana));
    ana.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&ana));
    bool bulundu = false;
    // Queued before Ctrl+K because the search dialog runs modally and keyClick returns only after
    // it closes; this timer fires inside the dialog's loop.
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<TFGenelArama*>(QApplication::activeModalWidget());
        // If another modal widget is up, bulundu stays false and the check after keyClick fails.
        if (!d) return;
        d->Arama->alan()->setText(aranan);
        // Up to 100 waits of 50 ms (5 seconds) while the search is running or has no rows yet.
        for (int i = 0; i < 100 && (d->calisiyor() || d->Sonuclar->topLevelItemCount() == 0); ++i)
            QTest::qWait(50);
        // Exactly one row is expected, so Enter opens it with no further choice.
        bulundu = d->Sonuclar->topLevelItemCount() == 1;
        QTest::keyClick(d->Arama->alan(), Qt::Key_Return);
    });
    QTest::keyClick(&ana, Qt::Key_K, Qt::ControlModifier);
    QVERIFY(bulundu);
    // After the dialog closes, the row's window is the active MDI subwindow.
    QMdiSubWindow* alt = ana.mdiAlani()->activeSubWindow();
    QVERIFY(alt);
    QCOMPARE(alt->widget()->objectName(), pencere);
    if (pencere == QLatin1String("FAdresler")) {
        auto* w = qobject_cast<TFAdresler*>(alt->widget());
        const int satir = w->izgara()->currentIndex().row();
        QCOMPARE(w->liste()->deger(satir, QStringLiteral("Sirket")).toString(),
                 QStringLiteral("Deniz AŞ"));
    } else if (pencere == QLatin1String("FNotlar")) {
        auto* w = qobject_cast<TFNotlar*>(alt->widget());
        const int satir = w->izgara()->currentIndex().row();
        QCOMPARE(w->liste()->deger(satir, QStringLiteral("Aciklama")).toString(),
                 QStringLiteral("Alışveriş"));
    } else if (pencere == QLatin1String("FAjanda")) {
        auto* w = qobject_cast<TFAjanda*>(alt->widget());
        // The plan starts on the appointment's day, not on the pinned 20 April.
        QCOMPARE(w->GunlukPlan->ilkGun(), kGun);
        QCOMPARE(w->GunlukPlan->seciliRandevu(), QStringLiteral("a1"));
        QVERIFY(w->GunlukPlan->gecerliSecimVar());
    } else {
        auto* w = qobject_cast<TFKasahar*>(alt->widget());
        QCOMPARE(w->Gun(), kGun);
        QCOMPARE(w->Q_Cikan.fieldText(QStringLiteral("Aciklama")), QStringLiteral("Kırtasiye"));
        // The grid's current row equals the query's RecNo, so the row shown is the one selected.
        QCOMPARE(w->DbCikan->currentIndex().row(), w->Q_Cikan.RecNo());
    }
    // No message was raised along the way.
    QVERIFY(MesajTest::Gosterilenler().isEmpty());
}

QTEST_MAIN(TstGenelArama)
#include "tst_genelarama.moc"
