// "Ara" and the header sort of the address book, the notes and the agenda's
// full list, opened as a person opens them: from the main window's toolbar.
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QtTest>

#include "aramacubugu.h"
#include "baglanti.h"
#include "kayitortami.h"
#include "listepencere.h"
#include "mesaj.h"
#include "moduller.h"
#include "sayfalimodel.h"
#include "siraanahtari.h"
#include "tfadreslernew.h"
#include "tfajanda.h"
#include "tfnotlarnew.h"
#include "umainform.h"
#include "zaman.h"

namespace {

// A few rows of each list, with the letters Turkish order and folding care about.
void ornekler(KayitOrtami& o) {
    const auto kisi = [&](const char* ad, const char* soyad, const char* sirket, const char* sehir,
                          const QVariant& dogum) {
        o.sql(QStringLiteral("Insert Into Adresler (Ad, Soyad, Sirket, Sehir, Dogumtarihi, "
                             "Keyvalue) Values (:p1, :p2, Nullif(:p3, ''), :p4, :p5, :p1)"),
              {QString::fromUtf8(ad), QString::fromUtf8(soyad), QString::fromUtf8(sirket),
               QString::fromUtf8(sehir), dogum});
    };
    kisi("İsmail", "Işık", "Öztürk Ltd.", "İzmir", QDate(1990, 1, 5));
    kisi("Irmak", "Ak", "Deniz AŞ", "Ankara", QDate(1985, 3, 10));
    kisi("Işıl", "Can", "", "Isparta", QDate(1899, 12, 30));
    kisi("Çetin", "Öz", "Cem Yapı", "Bursa", QDate(2001, 12, 31));
    kisi("Cem", "Şahin", "", "Çorum", QDate(1970, 7, 20));

    const auto not_ = [&](const QDate& gun, const char* saat, const char* aciklama,
                          const char* metin) {
        o.sql(
            QStringLiteral("Insert Into Notlar (Tarih, Saat, Aciklama, Notmetin, Durum) Values "
                           "(:p1, :p2, :p3, :p4, 0)"),
            {gun, QString::fromUtf8(saat), QString::fromUtf8(aciklama), QString::fromUtf8(metin)});
    };
    not_(QDate(2026, 3, 10), "10:00", "Öztürk ile görüşme", "fiyat teklifi");
    not_(QDate(2026, 3, 11), "08:30", "Alışveriş", "süt, ekmek");
    not_(QDate(2026, 2, 1), "09:00", "Kırtasiye", "kalem");

    const auto randevu = [&](const char* ajid, const QDate& gun, const char* saat,
                             const char* aciklama) {
        o.sql(QStringLiteral("Insert Into Ajanda (Ajid, Bastar, Bittar, Bassaat, Bitsaat, "
                             "Aciklama, Alarmvar) Values (:p1, :p2, :p2, :p3, :p3, :p4, 0)"),
              {QString::fromUtf8(ajid), gun, QString::fromUtf8(saat), QString::fromUtf8(aciklama)});
    };
    randevu("a1", QDate(2026, 3, 10), "14:00:00", "ÖZTÜRK toplantısı");
    randevu("a2", QDate(2026, 3, 9), "09:00:00", "İş görüşmesi");
    randevu("a3", QDate(2026, 3, 12), "08:00:00", "ılık su");
}

// The main window up from the tray, and a module opened by its name as its
// toolbar button opens it; the agenda shows its list of every appointment.
struct Pencereler {
    explicit Pencereler(KayitOrtami& o) : ana(*o.dm, true) {
        ana.AlertMesajKapat();
        ana.ProgramiGoster();
    }
    QWidget* ac(const QString& modul) {
        QWidget* w = ana.ModulAc(modul);
        if (auto* ajanda = qobject_cast<TFAjanda*>(w))
            ajanda->Sayfalar->setCurrentWidget(ajanda->Stumadres);
        QCoreApplication::processEvents();
        return w;
    }
    TFMainform ana;
};

// The sample book, the main window up and a module's list opened in it.
struct AcikListe {
    explicit AcikListe(const QString& modul) : p(ornekli(o)), w(p.ac(modul)) {}
    static KayitOrtami& ornekli(KayitOrtami& o) {
        ornekler(o);
        return o;
    }
    KayitOrtami o;
    Pencereler p;
    QWidget* w;
};

SayfaliIzgara* izgara(QWidget* w) {
    return w->findChild<SayfaliIzgara*>();
}

QLineEdit* araAlani(QWidget* w) {
    return w->findChild<AramaCubugu*>()->alan();
}

// The field of every row shown, in the grid's order.
QStringList alanlar(QWidget* w, const QString& alan) {
    SayfaliModel* m = izgara(w)->modeli();
    QStringList l;
    for (int r = 0; r < m->rowCount(); ++r) l << m->deger(r, alan).toString();
    return l;
}

// The field of the current row; the grid's current row and the row
// indicator must agree.
QString guncel(QWidget* w, const QString& alan) {
    SayfaliIzgara* g = izgara(w);
    if (g->satir() != g->modeli()->isaretli())
        return QStringLiteral("<ızgara %1, imleç %2>").arg(g->satir()).arg(g->modeli()->isaretli());
    return g->satir() < 0 ? QString() : g->modeli()->deger(g->satir(), alan).toString();
}

void aramaYaz(QWidget* w, const QString& metin) {
    QLineEdit* alan = araAlani(w);
    alan->clear();
    Yaz(alan, metin);
}

// The rows' Sirano, in the grid's order.
QList<qint64> siranolar(QWidget* w) {
    SayfaliModel* m = izgara(w)->modeli();
    QList<qint64> l;
    for (int r = 0; r < m->rowCount(); ++r) l << m->sirano(r);
    return l;
}

// Every list searches off the interface thread while it lives.
struct ArkadaAra {
    explicit ArkadaAra(int esik = 0) : eski(SayfaliIzgara::arkaAramaEsigi) {
        SayfaliIzgara::arkaAramaEsigi = esik;
    }
    ~ArkadaAra() { SayfaliIzgara::arkaAramaEsigi = eski; }
    ArkadaAra(const ArkadaAra&) = delete;
    ArkadaAra& operator=(const ArkadaAra&) = delete;
    int eski;
};

void basligaTikla(QWidget* w, int sutun) {
    QHeaderView* h = izgara(w)->horizontalHeader();
    const QPoint yer(h->sectionViewportPosition(sutun) + h->sectionSize(sutun) / 2,
                     h->height() / 2);
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, yer);
}

}  // namespace

class TstListeArama : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ModulleriKaydet(); }
    void init() { Zaman::Ayarla(QDateTime(QDate(2026, 3, 10), QTime(10, 0))); }
    void cleanup() { Zaman::Serbest(); }

    void turkceArama_data();
    void turkceArama();
    void aramaTemizleninceImlec();
    void notlarVeAjandadaArama_data();
    void notlarVeAjandadaArama();
    void basliktanSiralama_data();
    void basliktanSiralama();
    void arkadaArama_data();
    void arkadaArama();
    void sonYazilanKazanir();
    void aramadaBasliktanSiralamaArkada();
    void buyukListedeAramaVeKapatma();
    void aramadaKayittanSonra_data();
    void aramadaKayittanSonra();
    void aramadaSildiktenSonra_data();
    void aramadaSildiktenSonra();
    void yenilemedeKapatma();
    void basliktanSiralamaArkada();
    void sayiSatiri_data();
    void sayiSatiri();
    void escAramayiTemizler_data();
    void escAramayiTemizler();
};

void TstListeArama::turkceArama_data() {
    QTest::addColumn<QString>("aranan");
    QTest::addColumn<bool>("harfsiz");
    QTest::addColumn<QStringList>("beklenen");
    QTest::newRow("is: İsmail, not Irmak, Işıl or Isparta")
        << "is" << false << QStringList{"İsmail"};
    QTest::newRow("IŞI: Işıl and the surname Işık")
        << "IŞI" << false << QStringList{"Işıl", "İsmail"};
    QTest::newRow("ı: dotless in either case, Yapı too")
        << "ı" << false << QStringList{"Çetin", "Irmak", "Işıl", "İsmail"};
    QTest::newRow("ozturk without the option") << "ozturk" << false << QStringList{};
    QTest::newRow("ozturk with the option") << "ozturk" << true << QStringList{"İsmail"};
    QTest::newRow("company and first name") << "cem" << false << QStringList{"Cem", "Çetin"};
    QTest::newRow("cem with the option: Çetin's C too")
        << "ce" << true << QStringList{"Cem", "Çetin"};
    QTest::newRow("birth date as shown") << "05.01.1990" << false << QStringList{"İsmail"};
    QTest::newRow("first and last name in one") << "IRMAK AK" << false << QStringList{"Irmak"};
    QTest::newRow("percent is a letter") << "%" << false << QStringList{};
    QTest::newRow("SQL is only text") << "') Or 1=1 --" << false << QStringList{};
}

// Typing in "Ara" narrows the address book at once, in the Turkish way.
void TstListeArama::turkceArama() {
    QFETCH(QString, aranan);
    QFETCH(bool, harfsiz);
    QFETCH(QStringList, beklenen);
    AcikListe l(QStringLiteral("FADRESLER"));
    QWidget* w = l.w;
    QCOMPARE(alanlar(w, QStringLiteral("Ad")),
             QStringList({"Cem", "Çetin", "Irmak", "Işıl", "İsmail"}));
    auto* etiket = w->findChild<QLabel*>(QStringLiteral("LAra"));
    QCOMPARE(etiket->buddy(), araAlani(w));
    QCOMPARE(etiket->text(), QStringLiteral("&Ara"));
    w->findChild<QCheckBox*>(QStringLiteral("CHarfsiz"))->setChecked(harfsiz);
    aramaYaz(w, aranan);
    QCOMPARE(alanlar(w, QStringLiteral("Ad")), beklenen);
    araAlani(w)->clear();
    QCOMPARE(izgara(w)->modeli()->rowCount(), 5);
    QVERIFY(KayitOrtami::mesajlar().isEmpty());
}

// The current row stays current while the rows found hold it, and once the
// search is cleared; a search that hides it makes the first row found current;
// with nothing current the cleared list stands on its last row, as it opens.
void TstListeArama::aramaTemizleninceImlec() {
    AcikListe l(QStringLiteral("FADRESLER"));
    QVERIFY(QTest::qWaitForWindowExposed(&l.p.ana));
    QWidget* w = l.w;
    const QString ad = QStringLiteral("Ad");
    QCOMPARE(guncel(w, ad), QStringLiteral("İsmail"));
    izgara(w)->satiraGit(1);
    QCOMPARE(guncel(w, ad), QStringLiteral("Çetin"));
    l.p.ana.activateWindow();
    izgara(w)->setFocus();
    QTest::keyClick(izgara(w), Qt::Key_F, Qt::ControlModifier);
    QTRY_VERIFY(araAlani(w)->hasFocus());

    Yaz(araAlani(w), QStringLiteral("c"));  // Cem, Cem Yapı (Çetin), Can (Işıl)
    QCOMPARE(alanlar(w, ad), QStringList({"Cem", "Çetin", "Işıl"}));
    QCOMPARE(guncel(w, ad), QStringLiteral("Çetin"));
    Yaz(araAlani(w), QStringLiteral("em"));
    QCOMPARE(guncel(w, ad), QStringLiteral("Çetin"));
    araAlani(w)->clear();
    QCOMPARE(izgara(w)->modeli()->rowCount(), 5);
    QCOMPARE(guncel(w, ad), QStringLiteral("Çetin"));

    aramaYaz(w, QStringLiteral("ankara"));
    QCOMPARE(guncel(w, ad), QStringLiteral("Irmak"));
    araAlani(w)->clear();
    QCOMPARE(guncel(w, ad), QStringLiteral("Irmak"));

    // Nothing found: change and delete do nothing, as on an empty list.
    aramaYaz(w, QStringLiteral("qqq"));
    QCOMPARE(izgara(w)->modeli()->rowCount(), 0);
    QTest::keyClick(araAlani(w), Qt::Key_F3);
    QTest::keyClick(araAlani(w), Qt::Key_F8);
    QVERIFY(KayitOrtami::mesajlar().isEmpty());
    araAlani(w)->clear();
    QCOMPARE(guncel(w, ad), QStringLiteral("İsmail"));
}

void TstListeArama::notlarVeAjandadaArama_data() {
    QTest::addColumn<QString>("modul");
    QTest::addColumn<QString>("alan");
    QTest::addColumn<QString>("aranan");
    QTest::addColumn<QStringList>("beklenen");
    QTest::newRow("note: date as shown") << "FNOTLAR"
                                         << "Aciklama"
                                         << "11.03.2026" << QStringList{"Alışveriş"};
    QTest::newRow("note: the Not column") << "FNOTLAR"
                                          << "Aciklama"
                                          << "TEKLİF" << QStringList{"Öztürk ile görüşme"};
    QTest::newRow("note: time") << "FNOTLAR"
                                << "Aciklama"
                                << "08:3" << QStringList{"Alışveriş"};
    QTest::newRow("appointment: İş, not görüşmesi's üş") << "FAJANDA"
                                                         << "Ajid"
                                                         << "iş" << QStringList{"a2"};
    QTest::newRow("appointment: start date") << "FAJANDA"
                                             << "Ajid"
                                             << "12.03.2026" << QStringList{"a3"};
    QTest::newRow("appointment: oztürk with the option") << "FAJANDA"
                                                         << "Ajid"
                                                         << "oztürk" << QStringList{"a1"};
}

// The notes and the agenda's list search what their columns show; Ctrl+F
// reaches the field from the grid.
void TstListeArama::notlarVeAjandadaArama() {
    QFETCH(QString, modul);
    QFETCH(QString, alan);
    QFETCH(QString, aranan);
    QFETCH(QStringList, beklenen);
    AcikListe l(modul);
    QVERIFY(QTest::qWaitForWindowExposed(&l.p.ana));
    QWidget* w = l.w;
    l.p.ana.activateWindow();
    izgara(w)->setFocus();
    QTest::keyClick(izgara(w), Qt::Key_F, Qt::ControlModifier);
    QTRY_VERIFY(araAlani(w)->hasFocus());
    if (aranan.startsWith(QLatin1String("oz")))
        w->findChild<QCheckBox*>(QStringLiteral("CHarfsiz"))->setChecked(true);
    Yaz(araAlani(w), aranan);
    QCOMPARE(alanlar(w, alan), beklenen);
    QCOMPARE(guncel(w, alan), beklenen.value(0));
    araAlani(w)->clear();
    QCOMPARE(izgara(w)->modeli()->rowCount(), 3);
    QCOMPARE(guncel(w, alan), beklenen.value(0));
    QVERIFY(KayitOrtami::mesajlar().isEmpty());
}

void TstListeArama::basliktanSiralama_data() {
    QTest::addColumn<QString>("modul");
    QTest::addColumn<int>("sutun");
    QTest::addColumn<QString>("alan");
    QTest::addColumn<QStringList>("artan");
    QTest::newRow("contacts by last name: Turkish order")
        << "FADRESLER" << 1 << "Soyad" << QStringList{"Ak", "Can", "Işık", "Öz", "Şahin"};
    QTest::newRow("contacts by city: Ç after C, I before İ")
        << "FADRESLER" << 7 << "Sehir"
        << QStringList{"Ankara", "Bursa", "Çorum", "Isparta", "İzmir"};
    // As shown (dd.MM.yyyy) the texts would order 05.01.1990 first.
    QTest::newRow("contacts by birth date: by the day")
        << "FADRESLER" << 14 << "Ad" << QStringList{"Işıl", "Cem", "Irmak", "İsmail", "Çetin"};
    QTest::newRow("notes by date") << "FNOTLAR" << 0 << "Aciklama"
                                   << QStringList{"Kırtasiye", "Öztürk ile görüşme", "Alışveriş"};
    QTest::newRow("notes by time")
        << "FNOTLAR" << 1 << "Saat" << QStringList{"08:30", "09:00", "10:00"};
    QTest::newRow("appointments by description: ı, i, ö")
        << "FAJANDA" << 4 << "Aciklama"
        << QStringList{"ılık su", "İş görüşmesi", "ÖZTÜRK toplantısı"};
    QTest::newRow("appointments by end date")
        << "FAJANDA" << 2 << "Ajid" << QStringList{"a2", "a1", "a3"};
}

// A header click orders the list by that column, a second click the other way
// round, a third brings the list's own order back; the current row stays
// current throughout, and a search keeps the order chosen.
void TstListeArama::basliktanSiralama() {
    QFETCH(QString, modul);
    QFETCH(int, sutun);
    QFETCH(QString, alan);
    QFETCH(QStringList, artan);
    AcikListe l(modul);
    QVERIFY(QTest::qWaitForWindowExposed(&l.p.ana));
    QWidget* w = l.w;
    QAbstractItemModelTester denetci(izgara(w)->modeli(),
                                     QAbstractItemModelTester::FailureReportingMode::QtTest);
    const QStringList kendi = alanlar(w, alan);
    izgara(w)->satiraGit(1);
    const QString simdiki = guncel(w, QStringLiteral("Sirano"));

    basligaTikla(w, sutun);
    QCOMPARE(alanlar(w, alan), artan);
    QCOMPARE(guncel(w, QStringLiteral("Sirano")), simdiki);
    QVERIFY(izgara(w)->horizontalHeader()->isSortIndicatorShown());
    basligaTikla(w, sutun);
    QStringList azalan = artan;
    std::reverse(azalan.begin(), azalan.end());
    QCOMPARE(alanlar(w, alan), azalan);
    QCOMPARE(guncel(w, QStringLiteral("Sirano")), simdiki);
    // The search reads the rows found in the order chosen.
    aramaYaz(w, QStringLiteral("a"));
    const QStringList bulunan = alanlar(w, alan);
    QStringList beklenen;
    for (const QString& s : azalan)
        if (bulunan.contains(s)) beklenen << s;
    QCOMPARE(bulunan, beklenen);
    araAlani(w)->clear();
    basligaTikla(w, sutun);
    QCOMPARE(alanlar(w, alan), kendi);
    QVERIFY(!izgara(w)->horizontalHeader()->isSortIndicatorShown());
    QVERIFY(KayitOrtami::mesajlar().isEmpty());
}

void TstListeArama::arkadaArama_data() {
    QTest::addColumn<QString>("modul");
    QTest::addColumn<QString>("aranan");
    QTest::addColumn<bool>("harfsiz");
    QTest::newRow("contacts: IŞI") << "FADRESLER"
                                   << "IŞI" << false;
    QTest::newRow("contacts: ozturk with the option") << "FADRESLER"
                                                      << "ozturk" << true;
    QTest::newRow("contacts: nothing found") << "FADRESLER"
                                             << "qqq" << false;
    QTest::newRow("notes: date as shown") << "FNOTLAR"
                                          << "11.03.2026" << false;
    QTest::newRow("appointments: iş") << "FAJANDA"
                                      << "iş" << false;
}

// Searched off the interface thread, a list finds the very rows it finds at
// once, in the same order, under the same rules for the current row; while
// the pass runs the grid keeps its rows and the strip says it is searching.
void TstListeArama::arkadaArama() {
    QFETCH(QString, modul);
    QFETCH(QString, aranan);
    QFETCH(bool, harfsiz);
    AcikListe l(modul);
    QVERIFY(QTest::qWaitForWindowExposed(&l.p.ana));
    QWidget* w = l.w;
    auto* serit = w->findChild<AramaCubugu*>();
    w->findChild<QCheckBox*>(QStringLiteral("CHarfsiz"))->setChecked(harfsiz);
    izgara(w)->satiraGit(1);
    const QList<qint64> hepsi = siranolar(w);
    aramaYaz(w, aranan);
    const QList<qint64> beklenen = siranolar(w);
    const qint64 beklenenGuncel = izgara(w)->aktifSirano();
    araAlani(w)->clear();
    izgara(w)->satiraGit(1);
    QVERIFY(!serit->araniyor());

    ArkadaAra arka;
    araAlani(w)->setText(aranan);
    QVERIFY(izgara(w)->araniyor());
    QVERIFY(serit->araniyor());
    QVERIFY(serit->findChild<QLabel*>(QStringLiteral("LAraniyor"))->isVisible());
    QCOMPARE(siranolar(w), hepsi);
    izgara(w)->satiraGit(1);
    QTRY_VERIFY(!izgara(w)->araniyor());
    QVERIFY(!serit->araniyor());
    QCOMPARE(siranolar(w), beklenen);
    QCOMPARE(izgara(w)->aktifSirano(), beklenenGuncel);
    // Clearing needs no pass: the whole list is back at once.
    araAlani(w)->clear();
    QVERIFY(!izgara(w)->araniyor());
    QCOMPARE(siranolar(w), hepsi);
    QVERIFY(KayitOrtami::mesajlar().isEmpty());
}

// Texts typed one after the other while a pass runs: only the last one's rows
// are ever put in, and a header click meanwhile orders them.
void TstListeArama::sonYazilanKazanir() {
    AcikListe l(QStringLiteral("FADRESLER"));
    QVERIFY(QTest::qWaitForWindowExposed(&l.p.ana));
    QWidget* w = l.w;
    ArkadaAra arka;
    QStringList gorulen;
    connect(izgara(w)->modeli(), &QAbstractItemModel::modelReset, w,
            [&] { gorulen << alanlar(w, QStringLiteral("Ad")).join(QLatin1Char(',')); });
    araAlani(w)->setText(QStringLiteral("c"));
    araAlani(w)->setText(QStringLiteral("ı"));
    araAlani(w)->setText(QStringLiteral("ış"));
    QTRY_VERIFY(!izgara(w)->araniyor());
    // Let a stale pass's late word through, should any come.
    QTest::qWait(50);
    QCOMPARE(gorulen, QStringList{QStringLiteral("Işıl,İsmail")});

    gorulen.clear();
    araAlani(w)->setText(QStringLiteral("an"));  // Irmak (Ankara), Işıl (Can)
    basligaTikla(w, 1);                          // by last name, and back, while the pass runs
    basligaTikla(w, 1);
    QVERIFY(izgara(w)->araniyor());
    QTRY_VERIFY(!izgara(w)->araniyor());
    QCOMPARE(alanlar(w, QStringLiteral("Soyad")), QStringList({"Can", "Ak"}));
    QVERIFY(KayitOrtami::mesajlar().isEmpty());
}

// A header click under a search over a large table orders the rows found by
// a pass off the interface thread: the grid keeps its rows meanwhile, then
// shows them in the new order with the same row current.
void TstListeArama::aramadaBasliktanSiralamaArkada() {
    AcikListe l(QStringLiteral("FADRESLER"));
    QVERIFY(QTest::qWaitForWindowExposed(&l.p.ana));
    QWidget* w = l.w;
    const QString ad = QStringLiteral("Ad");
    aramaYaz(w, QStringLiteral("a"));
    const QStringList kendi = alanlar(w, ad);
    basligaTikla(w, 0);
    basligaTikla(w, 0);
    const QStringList azalan = alanlar(w, ad);
    QCOMPARE(azalan.size(), kendi.size());
    QVERIFY(azalan != kendi);
    izgara(w)->satiraGit(1);
    const QString simdiki = guncel(w, QStringLiteral("Sirano"));

    ArkadaAra arka;
    basligaTikla(w, 0);  // back to the list's own order
    QVERIFY(izgara(w)->araniyor());
    QVERIFY(w->findChild<AramaCubugu*>()->araniyor());
    QCOMPARE(alanlar(w, ad), azalan);
    QTRY_VERIFY(!izgara(w)->araniyor());
    QCOMPARE(alanlar(w, ad), kendi);
    QCOMPARE(guncel(w, QStringLiteral("Sirano")), simdiki);
    QVERIFY(!izgara(w)->horizontalHeader()->isSortIndicatorShown());
    QVERIFY(KayitOrtami::mesajlar().isEmpty());
}

// A book of 200,000 contacts searches off the interface thread as it is
// (no lowered threshold), finds what the pass here finds, and closing the
// window in the middle of a pass gives the pass up instead of reading the
// table to its end.
void TstListeArama::buyukListedeAramaVeKapatma() {
    KayitOrtami o;
    o.sql(QStringLiteral("Begin"));
    o.sql(QStringLiteral(
        "With Recursive n(i) As (Select 1 Union All Select i + 1 From n Where i < 200000) "
        "Insert Into Adresler (Ad, Soyad, Sehir, Keyvalue) Select 'Kişi ' || i, "
        "'Soyadı ' || (i % 977), 'İzmir', 'k' || i From n"));
    o.sql(QStringLiteral("Commit"));
    SiraAnahtari::Tamamla(o.dm->DB_Zafo);
    Pencereler p(o);
    QPointer<QWidget> w = p.ac(QStringLiteral("FADRESLER"));
    QVERIFY(QTest::qWaitForWindowExposed(&p.ana));
    QCOMPARE(izgara(w)->modeli()->rowCount(), 200000);

    QElapsedTimer sure;
    sure.start();
    araAlani(w)->setText(QStringLiteral("kişi 1234"));
    QVERIFY(izgara(w)->araniyor());
    QTRY_VERIFY_WITH_TIMEOUT(!izgara(w)->araniyor(), 30000);
    const qint64 gecis = sure.elapsed();
    const QList<qint64> arkada = siranolar(w);
    QCOMPARE(arkada.size(), 111);  // 1234, 12340-12349, 123400-123499
    {
        ArkadaAra burada(INT_MAX);
        araAlani(w)->clear();
        araAlani(w)->setText(QStringLiteral("kişi 1234"));
        QVERIFY(!izgara(w)->araniyor());
        QCOMPARE(siranolar(w), arkada);
    }

    araAlani(w)->setText(QStringLiteral("qqq"));
    QVERIFY(izgara(w)->araniyor());
    sure.restart();
    w->close();
    QTRY_VERIFY_WITH_TIMEOUT(w.isNull(), 30000);
    QVERIFY2(sure.elapsed() * 2 < gecis,
             qPrintable(
                 QStringLiteral("kapanış %1 ms, bir geçiş %2 ms").arg(sure.elapsed()).arg(gecis)));
    QVERIFY(KayitOrtami::mesajlar().isEmpty());
}

void TstListeArama::aramadaKayittanSonra_data() {
    QTest::addColumn<QString>("modul");
    QTest::addColumn<QString>("alan");
    QTest::addColumn<QString>("aranan");
    QTest::addColumn<QString>("yeni");
    QTest::addColumn<bool>("aramaKalir");
    QTest::addColumn<int>("satirSayisi");
    QTest::newRow("contact the search finds") << "FADRESLER"
                                              << "Ad"
                                              << "ı"
                                              << "Kırmızı" << true << 5;
    QTest::newRow("contact the search hides") << "FADRESLER"
                                              << "Ad"
                                              << "ı"
                                              << "Zeki" << false << 6;
    QTest::newRow("note the search finds") << "FNOTLAR"
                                           << "Aciklama"
                                           << "alış"
                                           << "Alış listesi" << true << 2;
    QTest::newRow("note the search hides") << "FNOTLAR"
                                           << "Aciklama"
                                           << "alış"
                                           << "Bakkal" << false << 4;
}

// A new row saved under a search: the rows found are read again off the
// interface thread while the grid keeps what it shows; then the new row is
// current, under the search when it finds the row, otherwise with the search
// cleared so that the row is seen.
void TstListeArama::aramadaKayittanSonra() {
    QFETCH(QString, modul);
    QFETCH(QString, alan);
    QFETCH(QString, aranan);
    QFETCH(QString, yeni);
    QFETCH(bool, aramaKalir);
    QFETCH(int, satirSayisi);
    KayitOrtami o;
    ornekler(o);
    Pencereler p(o);
    QWidget* w = p.ac(modul);
    QVERIFY(QTest::qWaitForWindowExposed(&p.ana));
    ArkadaAra arka;
    araAlani(w)->setText(aranan);
    QTRY_VERIFY(!izgara(w)->araniyor());
    const QList<qint64> bulunan = siranolar(w);

    bool kaydedildi = false;
    ModalGelince([&](QDialog* d) {
        QLineEdit* e = nullptr;
        if (auto* a = qobject_cast<TFAdreslernew*>(d)) e = a->EAd;
        if (auto* n = qobject_cast<TFNotlarnew*>(d)) e = n->EAciklama;
        QVERIFY(e);
        Yaz(e, yeni);
        QTest::keyClick(e, Qt::Key_F9);
        kaydedildi = d->result() == 1;
    });
    QTest::keyClick(izgara(w), Qt::Key_F7);
    QVERIFY(kaydedildi);
    QVERIFY(izgara(w)->araniyor());
    QVERIFY(w->findChild<AramaCubugu*>()->araniyor());
    QCOMPARE(w->findChild<QLabel*>(QStringLiteral("LAraniyor"))->text(),
             QStringLiteral("Aranıyor ..."));
    QCOMPARE(siranolar(w), bulunan);
    QTRY_VERIFY(!izgara(w)->araniyor());
    QVERIFY(!w->findChild<AramaCubugu*>()->araniyor());
    QCOMPARE(guncel(w, alan), yeni);
    QCOMPARE(araAlani(w)->text(), aramaKalir ? aranan : QString());
    QCOMPARE(izgara(w)->modeli()->rowCount(), satirSayisi);
    QVERIFY(KayitOrtami::mesajlar().isEmpty());
}

void TstListeArama::aramadaSildiktenSonra_data() {
    QTest::addColumn<QString>("silinecek");
    QTest::addColumn<QString>("beklenen");
    // "ı" finds Çetin (4, Cem Yapı), Irmak (2), Işıl (3), İsmail (1); the row before by Sirano
    // becomes current, or, when the search hides it, the row before in the grid.
    QTest::newRow("Sirano - 1 found") << "Işıl"
                                      << "Irmak";
    QTest::newRow("Sirano - 1 not there") << "İsmail"
                                          << "Işıl";
    QTest::newRow("Sirano - 1 found after it") << "Irmak"
                                               << "İsmail";
    QTest::newRow("first row") << "Çetin"
                               << "Işıl";
}

// A delete under a search reads the rows found again off the interface
// thread; the search stays, and the pattern's row is current.
void TstListeArama::aramadaSildiktenSonra() {
    QFETCH(QString, silinecek);
    QFETCH(QString, beklenen);
    KayitOrtami o;
    ornekler(o);
    Pencereler p(o);
    QWidget* w = p.ac(QStringLiteral("FADRESLER"));
    QVERIFY(QTest::qWaitForWindowExposed(&p.ana));
    ArkadaAra arka;
    araAlani(w)->setText(QStringLiteral("ı"));
    QTRY_VERIFY(!izgara(w)->araniyor());
    const QString ad = QStringLiteral("Ad");
    QCOMPARE(alanlar(w, ad), QStringList({"Çetin", "Irmak", "Işıl", "İsmail"}));
    izgara(w)->satiraGit(alanlar(w, ad).indexOf(silinecek));
    const QStringList once = alanlar(w, ad);
    MesajTest::CevapEkle(1);
    QTest::keyClick(izgara(w), Qt::Key_F3);
    QVERIFY(izgara(w)->araniyor());
    QCOMPARE(izgara(w)->modeli()->rowCount(), 4);
    QTRY_VERIFY(!izgara(w)->araniyor());
    QStringList kalan = once;
    kalan.removeOne(silinecek);
    QCOMPARE(alanlar(w, ad), kalan);
    QCOMPARE(guncel(w, ad), beklenen);
    QCOMPARE(araAlani(w)->text(), QStringLiteral("ı"));
}

// The window closed while the rows found are read again gives the pass up:
// nothing is put in, nothing is reported.
void TstListeArama::yenilemedeKapatma() {
    KayitOrtami o;
    ornekler(o);
    Pencereler p(o);
    QPointer<QWidget> w = p.ac(QStringLiteral("FADRESLER"));
    QVERIFY(QTest::qWaitForWindowExposed(&p.ana));
    ArkadaAra arka;
    araAlani(w)->setText(QStringLiteral("ı"));
    QTRY_VERIFY(!izgara(w)->araniyor());
    izgara(w)->satiraGit(0);
    MesajTest::CevapEkle(1);
    QTest::keyClick(izgara(w), Qt::Key_F3);
    QVERIFY(izgara(w)->araniyor());
    w->close();
    QTRY_VERIFY(w.isNull());
    QTest::qWait(50);
    QCOMPARE(o.deger(QStringLiteral("Select Count(*) From Adresler")).toInt(), 4);
    QCOMPARE(MesajTest::Gosterilenler().size(), 1);  // the delete confirmation alone
}

// A header click on a large list without a search orders it by a pass off
// the interface thread: the grid keeps its rows and its arrow meanwhile, the
// last of quick clicks is the order that comes in, and the row current stays
// current.
void TstListeArama::basliktanSiralamaArkada() {
    KayitOrtami o;
    ornekler(o);
    Pencereler p(o);
    QWidget* w = p.ac(QStringLiteral("FADRESLER"));
    QVERIFY(QTest::qWaitForWindowExposed(&p.ana));
    const QString ad = QStringLiteral("Ad");
    const QString soyad = QStringLiteral("Soyad");
    QHeaderView* baslik = izgara(w)->horizontalHeader();
    izgara(w)->satiraGit(1);
    QCOMPARE(guncel(w, ad), QStringLiteral("Çetin"));
    const QStringList kendi = alanlar(w, ad);
    int yenilenen = 0;
    connect(izgara(w)->modeli(), &QAbstractItemModel::modelReset, w, [&] { ++yenilenen; });

    ArkadaAra arka;
    basligaTikla(w, 1);
    basligaTikla(w, 1);  // by last name, descending: the last click
    QVERIFY(izgara(w)->araniyor());
    QCOMPARE(w->findChild<QLabel*>(QStringLiteral("LAraniyor"))->text(),
             QStringLiteral("Sıralanıyor ..."));
    QCOMPARE(alanlar(w, ad), kendi);
    QVERIFY(!baslik->isSortIndicatorShown());
    QTRY_VERIFY(!izgara(w)->araniyor());
    QTest::qWait(50);
    QCOMPARE(yenilenen, 1);
    QCOMPARE(alanlar(w, soyad), QStringList({"Şahin", "Öz", "Işık", "Can", "Ak"}));
    QVERIFY(baslik->isSortIndicatorShown());
    QCOMPARE(baslik->sortIndicatorSection(), 1);
    QCOMPARE(baslik->sortIndicatorOrder(), Qt::DescendingOrder);
    QCOMPARE(guncel(w, ad), QStringLiteral("Çetin"));
    QCOMPARE(w->findChild<QLabel*>(QStringLiteral("LSayi"))->text(), QStringLiteral("5 kişi"));

    // A search typed while an order is read comes in in that order.
    basligaTikla(w, 0);
    aramaYaz(w, QStringLiteral("c"));  // Cem, Cem Yapı (Çetin), Can (Işıl)
    QTRY_VERIFY(!izgara(w)->araniyor());
    QCOMPARE(alanlar(w, ad), QStringList({"Cem", "Çetin", "Işıl"}));
    QCOMPARE(baslik->sortIndicatorSection(), 0);
    QCOMPARE(baslik->sortIndicatorOrder(), Qt::AscendingOrder);
    QCOMPARE(guncel(w, ad), QStringLiteral("Çetin"));

    // Cleared under that order, the whole list is read in it by a pass.
    araAlani(w)->clear();
    QVERIFY(izgara(w)->araniyor());
    QTRY_VERIFY(!izgara(w)->araniyor());
    QCOMPARE(alanlar(w, ad), kendi);  // by first name: the list's own order here
    QCOMPARE(baslik->sortIndicatorSection(), 0);
    QVERIFY(baslik->isSortIndicatorShown());
    QCOMPARE(guncel(w, ad), QStringLiteral("Çetin"));

    // Two more clicks, descending then the list's own order, without the arrow.
    basligaTikla(w, 0);
    basligaTikla(w, 0);
    QTRY_VERIFY(!izgara(w)->araniyor());
    QCOMPARE(alanlar(w, ad), kendi);
    QVERIFY(!baslik->isSortIndicatorShown());
    QCOMPARE(guncel(w, ad), QStringLiteral("Çetin"));
    QVERIFY(KayitOrtami::mesajlar().isEmpty());
}

void TstListeArama::sayiSatiri_data() {
    QTest::addColumn<QString>("modul");
    QTest::addColumn<QString>("aranan");
    QTest::addColumn<QString>("hepsi");
    QTest::addColumn<QString>("bulunan");
    QTest::newRow("contacts") << "FADRESLER"
                              << "ı"
                              << "5 kişi"
                              << "4 / 5 kişi";
    QTest::newRow("notes") << "FNOTLAR"
                           << "alış"
                           << "3 not"
                           << "1 / 3 not";
    QTest::newRow("appointments") << "FAJANDA"
                                  << "qqq"
                                  << "3 randevu"
                                  << "0 / 3 randevu";
}

// The count line under each list: the rows of the list, under a search the
// rows found of them; searched at once or off the interface thread alike.
void TstListeArama::sayiSatiri() {
    QFETCH(QString, modul);
    QFETCH(QString, aranan);
    QFETCH(QString, hepsi);
    QFETCH(QString, bulunan);
    QCOMPARE(SayiMetni(1245, -1, QStringLiteral("kişi")), QStringLiteral("1.245 kişi"));
    QCOMPARE(SayiMetni(12, 1245, QStringLiteral("kişi")), QStringLiteral("12 / 1.245 kişi"));
    KayitOrtami o;
    ornekler(o);
    Pencereler p(o);
    QWidget* w = p.ac(modul);
    QVERIFY(QTest::qWaitForWindowExposed(&p.ana));
    auto* sayi = w->findChild<QLabel*>(QStringLiteral("LSayi"));
    QVERIFY(sayi && sayi->isVisible());
    QCOMPARE(sayi->text(), hepsi);
    aramaYaz(w, aranan);
    QCOMPARE(sayi->text(), bulunan);
    araAlani(w)->clear();
    QCOMPARE(sayi->text(), hepsi);
    ArkadaAra arka;
    araAlani(w)->setText(aranan);
    QCOMPARE(sayi->text(), hepsi);  // the rows shown until the pass is over
    QTRY_COMPARE(sayi->text(), bulunan);
}

void TstListeArama::escAramayiTemizler_data() {
    QTest::addColumn<QString>("modul");
    QTest::addColumn<QString>("aranan");
    QTest::addColumn<QString>("alan");
    QTest::newRow("contacts") << "FADRESLER"
                              << "ış"
                              << "Ad";
    QTest::newRow("notes") << "FNOTLAR"
                           << "ş"
                           << "Aciklama";
    QTest::newRow("appointments") << "FAJANDA"
                                  << "ı"
                                  << "Aciklama";
}

// Esc in the search field with a text clears the search, the row current
// staying current; the second Esc, in the empty field, closes the window.
void TstListeArama::escAramayiTemizler() {
    QFETCH(QString, modul);
    QFETCH(QString, aranan);
    QFETCH(QString, alan);
    KayitOrtami o;
    ornekler(o);
    Pencereler p(o);
    QPointer<QWidget> w = p.ac(modul);
    QVERIFY(QTest::qWaitForWindowExposed(&p.ana));
    const int hepsi = izgara(w)->modeli()->rowCount();
    p.ana.activateWindow();
    izgara(w)->setFocus();
    QTest::keyClick(izgara(w), Qt::Key_F, Qt::ControlModifier);
    QTRY_VERIFY(araAlani(w)->hasFocus());
    Yaz(araAlani(w), aranan);
    QCOMPARE(izgara(w)->modeli()->rowCount(), 2);
    izgara(w)->satiraGit(1);
    const QString simdiki = guncel(w, alan);

    QTest::keyClick(araAlani(w), Qt::Key_Escape);
    QVERIFY(!w.isNull());
    QVERIFY(w->isVisible());
    QCOMPARE(araAlani(w)->text(), QString());
    QCOMPARE(izgara(w)->modeli()->rowCount(), hepsi);
    QCOMPARE(guncel(w, alan), simdiki);
    QVERIFY(araAlani(w)->hasFocus());

    QTest::keyClick(araAlani(w), Qt::Key_Escape);
    QTRY_VERIFY(w.isNull() || !w->isVisible());
    QVERIFY(KayitOrtami::mesajlar().isEmpty());
}

KAYIT_TEST_MAIN(TstListeArama)
#include "tst_listearama.moc"
