/*
 * Qt Test suite for the card viewer TFCarikartlar. Each test builds a HesapOrtami and points
 * Params either at a company file written with JetYazici (Ticprogram 1) or at a local TdsSunucu
 * that answers the ERP's queries (Ticprogram 2). It then shows the window and checks the model,
 * the widgets and the messages. initTestCase switches MesajTest on so messages are recorded
 * instead of shown, and init empties that record before every test. The helpers select rows, type
 * text and drive the grid's menu and headers the way a user does.
 */
#include <sys/stat.h>

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QTableView>
#include <QtTest>

#include "arkaplan.h"
#include "cariler.h"
#include "carimodeli.h"
#include "dosyasecimi.h"
#include "hesaportam.h"
#include "logo.h"
#include "mesaj.h"
#include "moduller.h"
#include "sahtekasa.h"
#include "sorgu.h"
#include "tdssunucu.h"
#include "tfcarikartlar.h"
#include "tfparametreler.h"
#include "umainform.h"
#include "yerlesim.h"

using Yanit = TdsSunucu::Yanit;

namespace {

// The exact warning texts; compared in full, so any change to the viewer's wording has to be made
// here too.
const QString kGuncelDegil = QStringLiteral("Program sürümü güncel değil !..");
const QString kBaglantiYok =
    QStringLiteral("Lütfen önce parametrelerden ticari program bilgilerinizi güncelleyiniz !..");
const QString kZafoAcilmadi =
    QStringLiteral("Zafo veritabanı açılamadı. Parametrelerden ayarlarınızı kontrol ediniz !..");
const QString kZafoTablo = QStringLiteral(
    "Zafo cari kart tablosu açılamadı. Parametrelerden ayarlarınızı kontrol ediniz !..");
const QString kLogoAcilmadi =
    QStringLiteral("Logo veritabanı açılamadı. Parametrelerden ayarlarınızı kontrol ediniz !..");
const QString kLogoTablo = QStringLiteral(
    "Logo cari kart tablosu açılamadı. Parametrelerden ayarlarınızı kontrol ediniz !..");

// One card in CariKartTablosu's column order. Adres2 is the empty text while Adres3 and Telefon2
// are NULL, so tests can tell the two apart. The code and tax number carry no: kart(5, ...) gives
// 120.5 and V5.
QVariantList kart(int no, const QVariant& unvan, const QVariant& sehir = QStringLiteral("İzmir")) {
    return {no,
            QStringLiteral("120.%1").arg(no),
            unvan,
            QStringLiteral("Işıl Güneş"),
            QStringLiteral("Adr1"),
            QString(""),
            QVariant(),
            sehir,
            QStringLiteral("0232 1"),
            QVariant(),
            QStringLiteral("0232 9"),
            QStringLiteral("Karşıyaka"),
            QStringLiteral("V%1").arg(no)};
}

// The grid's text of a row, column by column, as the user reads it.
QStringList satirMetni(const QAbstractItemModel* m, int satir) {
    QStringList s;
    // The model's twelve columns start at Cari Kod; the card number is not among them.
    for (int c = 0; c < m->columnCount(); ++c) s << m->index(satir, c).data().toString();
    return s;
}

// Ticprogram 2 selects the ERP server, given as host and the test server's port separated by a
// comma. firma is the company number that appears in the table names, so 001 leads to
// LG_001_CLCARD.
QVariantMap logoParams(const TdsSunucu& s, const QString& firma = QStringLiteral("001")) {
    return {{QStringLiteral("Ticprogram"), 2},
            {QStringLiteral("Ticserver"), QStringLiteral("127.0.0.1,%1").arg(s.port())},
            {QStringLiteral("Ticveritab"), QStringLiteral("LOGODB")},
            {QStringLiteral("Ticuser"), QStringLiteral("sa")},
            {QStringLiteral("Ticpass"), QStringLiteral("gizli")},
            {QStringLiteral("Ticsirket"), firma}};
}

}  // namespace

class TstCarikartlar : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { MesajTest::Etkinlestir(); }
    void init() { MesajTest::Temizle(); }

    void uyarilar_data();
    void uyarilar();
    void paramsOkunamazsaHataGosterilir();
    void zafoKartlariTurkceSirada();
    void sirketDosyasiParolaSormaz();
    void logoKartlari();
    void bosListeMesajsiz();
    void yenidenGosterilinceOkunmaz();
    void basliklarVeYerlesim();
    void escKapatir();
    void anaPencereden();
    void arama_data();
    void arama();
    void aramaTemizleninceImlecKalir();
    void escAramayiTemizler();
    void basliktanSiralama();
    void tumunuSecKopyala();
    void adresDefterineEkle();
    void adresDefterineEklenemedi();
    void csvKaydet();
    void yenileOkurImlecKalir();
    void sessizSunucuIptal();
};

namespace {

// Eight cards of the company file, shown in the viewer.
const QList<QVariantList>& sekizKart() {
    static const QList<QVariantList> k = {
        kart(1, QStringLiteral("İsmail Usta")),
        kart(2, QStringLiteral("Çetin A.Ş.")),
        kart(3, QStringLiteral("Irmak Ltd.")),
        kart(4, QStringLiteral("Öztürk; Oğulları")),
        kart(5, QStringLiteral("Cem Yapı"), QStringLiteral("Ankara")),
        kart(6, QStringLiteral("ışık")),
        kart(7, QStringLiteral("Zeytin"), QVariant()),
        kart(8, QStringLiteral("Şule"))};
    return k;
}

void kartlarKur(HesapOrtami& o, const QList<QVariantList>& kartlar = sekizKart()) {
    const QString yol =
        o.dosya(QStringLiteral("sirket.mdb"), SirketDosyasi(CariKartTablosu(kartlar)));
    // Ticprogram 1 selects the company file, and Ticsirket gives its path.
    o.params({{QStringLiteral("Ticprogram"), 1}, {QStringLiteral("Ticsirket"), yol}});
}

QStringList unvanlar(const QAbstractItemModel* m) {
    QStringList s;
    // Column 1 is Ünvan.
    for (int r = 0; r < m->rowCount(); ++r) s << m->index(r, 1).data().toString();
    return s;
}

QTableView* izgara(QWidget* w) {
    return w->findChild<QTableView*>(QStringLiteral("DbAdresler"));
}

// Makes the row current and the only one selected, as a click on it does.
void satirSec(QWidget* w, int satir) {
    QTableView* g = izgara(w);
    g->selectionModel()->setCurrentIndex(
        g->model()->index(satir, 0),
        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

QString seciliUnvan(QWidget* w) {
    return izgara(w)->currentIndex().siblingAtColumn(1).data().toString();
}

// Opens the grid's menu over a row and picks the item of that caption;
// false when the menu had no such item.
bool menudenSec(TFCarikartlar* w, int satir, const QString& baslik) {
    bool tiklandi = false;
    // The menu runs its own event loop inside the emit below, so the zero timer is queued first
    // and fires inside that loop while the popup is active. Triggering an action there runs it
    // before the emit returns. Closing the menu ends its loop. With no popup the lambda returns
    // and tiklandi stays false.
    QTimer::singleShot(0, [&tiklandi, baslik] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        for (QAction* a : menu->actions())
            if (a->text() == baslik) {
                tiklandi = true;
                a->trigger();
            }
        menu->close();
    });
    const QRect hucre = izgara(w)->visualRect(w->model()->index(satir, 1));
    // Emitting the signal stands in for a right click at the middle of the row's title cell.
    emit izgara(w)->customContextMenuRequested(hucre.center());
    return tiklandi;
}

// Types the text into the field one character at a time, as a user does
// (the test's key clicks take only Latin-1).
void yaz(QLineEdit* alan, const QString& metin) {
    // Each insert changes the text once, so the search runs after every character, as with real
    // typing.
    for (QChar c : metin) alan->insert(QString(c));
}

void basligaTikla(QTableView* g, int sutun) {
    QHeaderView* h = g->horizontalHeader();
    // Middle of the section in viewport coordinates, which follow the header's horizontal scroll.
    const QPoint yer(h->sectionViewportPosition(sutun) + h->sectionSize(sutun) / 2,
                     h->height() / 2);
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, yer);
}

}  // namespace

// Each row names a setup that uyarilar builds and the one warning expected from it; an empty
// warning means no message at all, as for Ticprogram 3, which names neither source.
void TstCarikartlar::uyarilar_data() {
    QTest::addColumn<QString>("durum");
    QTest::addColumn<QString>("uyari");
    QTest::newRow("Ticprogram NULL") << "null" << kBaglantiYok;
    QTest::newRow("Ticprogram 0") << "0" << kBaglantiYok;
    QTest::newRow("Ticprogram 3") << "3" << QString();
    QTest::newRow("link columns missing") << "eski surum" << kGuncelDegil;
    QTest::newRow("no company file") << "dosya yok" << kZafoAcilmadi;
    QTest::newRow("random bytes") << "rastgele" << kZafoAcilmadi;
    QTest::newRow("truncated company file") << "kesik" << kZafoAcilmadi;
    QTest::newRow("no card table") << "tablo yok" << kZafoTablo;
    QTest::newRow("card table lacks Vergi_No") << "sutun eksik" << kZafoTablo;
    QTest::newRow("company file is a named pipe") << "boru" << kZafoAcilmadi;
    QTest::newRow("login refused") << "giris red" << kLogoAcilmadi;
    QTest::newRow("no such firm") << "firma yok" << kLogoTablo;
}

// Every failure leaves the window open with an empty list and one warning.
void TstCarikartlar::uyarilar() {
    QFETCH(QString, durum);
    QFETCH(QString, uyari);
    HesapOrtami o;
    TdsSunucu sunucu;
    // Any query that reaches the server is refused with error 208, invalid object name, as if the
    // firm's table were missing; the firm 002 case relies on this.
    sunucu.setYanitlayici([](const QString&) {
        return Yanit::Hata(208, QStringLiteral("Invalid object name 'LG_002_CLCARD'."));
    });
    const QString zafo = o.yol(QStringLiteral("sirket.mdb"));
    // A valid one-card company file; its first bytes feed the truncated case.
    const QByteArray iyi = SirketDosyasi(CariKartTablosu({kart(1, QStringLiteral("Ağaç"))}));
    if (durum == "null") o.params({{QStringLiteral("Ticprogram"), QVariant()}});
    if (durum == "0") o.params({{QStringLiteral("Ticprogram"), 0}});
    if (durum == "3")
        o.params({{QStringLiteral("Ticprogram"), 3}, {QStringLiteral("Ticsirket"), zafo}});
    if (durum == "eski surum") {
        o.params({{QStringLiteral("Ticprogram"), 1}});
        // Dropping Ticdonem gives Params the columns of an older program, which the viewer reports
        // as not up to date.
        QVERIFY_THROWS_NO_EXCEPTION(
            o.dm.DB_Zafo.Calistir(QStringLiteral("Alter Table Params Drop Column Ticdonem")));
    }
    if (durum == "dosya yok" || durum == "rastgele" || durum == "kesik" || durum == "tablo yok" ||
        durum == "sutun eksik" || durum == "boru")
        o.params({{QStringLiteral("Ticprogram"), 1}, {QStringLiteral("Ticsirket"), zafo}});
    if (durum == "rastgele") {
        QByteArray b(20000, '\0');
        // A fixed byte pattern, the same on every run, that is not a company file.
        for (int i = 0; i < b.size(); ++i) b[i] = char((i * 7919 + 13) & 0xFF);
        o.dosya(QStringLiteral("sirket.mdb"), b);
    }
    if (durum == "kesik")
        o.dosya(QStringLiteral("sirket.mdb"), iyi.left(2 * JetYazici::kSayfa + 100));
    if (durum == "tablo yok") {
        JetYazici::Tablo baska = CariKartTablosu({kart(1, QStringLiteral("Ağaç"))});
        // The same table under another name, so the file has no Carikart table.
        baska.ad = QStringLiteral("Cariler");
        o.dosya(QStringLiteral("sirket.mdb"), SirketDosyasi(baska));
    }
    if (durum == "sutun eksik")
        o.dosya(QStringLiteral("sirket.mdb"),
                SirketDosyasi(CariKartTablosu({kart(1, QStringLiteral("Ağaç"))},
                                              QStringLiteral("Vergi_No"))));
    // A named pipe at the file's path; the test finishing with the expected warning shows the
    // viewer did not wait on it.
    if (durum == "boru") QCOMPARE(::mkfifo(QFile::encodeName(zafo).constData(), 0600), 0);
    if (durum == "giris red") {
        sunucu.setGirisReddet(true);
        o.params(logoParams(sunucu));
    }
    if (durum == "firma yok") o.params(logoParams(sunucu, QStringLiteral("002")));

    TFCarikartlar w;
    w.show();
    // No card in any case, including Ticprogram 3.
    QCOMPARE(w.model()->rowCount(), 0);
    if (uyari.isEmpty()) {
        QVERIFY(MesajTest::Gosterilenler().isEmpty());
    } else {
        QCOMPARE(MesajTest::Gosterilenler().size(), 1);
        const MesajTest::Kayit k = MesajTest::Gosterilenler().first();
        QCOMPARE(k.metin, uyari);
        QCOMPARE(k.tur, int(MesajTest::Uyari));
        QCOMPARE(k.numara, 0);
    }
    // A failure warns but never closes the window.
    QVERIFY(w.isVisible());
}

void TstCarikartlar::paramsOkunamazsaHataGosterilir() {
    HesapOrtami o;
    // Without Params the viewer cannot read its settings at all.
    QVERIFY_THROWS_NO_EXCEPTION(o.dm.DB_Zafo.Calistir(QStringLiteral("Drop Table Params")));
    TFCarikartlar w;
    w.show();
    QCOMPARE(MesajTest::Gosterilenler().size(), 1);
    QCOMPARE(MesajTest::Gosterilenler().first().tur, -1);  // the application's error display
    QCOMPARE(w.model()->rowCount(), 0);
}

// Cards of the company file, whatever their order in the file, come by title
// in Turkish order (a title left NULL first); NULL and the empty text both
// show empty; the file's column names land under the grid's titles.
void TstCarikartlar::zafoKartlariTurkceSirada() {
    HesapOrtami o;
    // N is the NULL value.
    const QVariant N;
    JetYazici::Tablo t = CariKartTablosu(
        {kart(1, QStringLiteral("İsmail Usta")), kart(2, QStringLiteral("Çetin A.Ş.")),
         kart(3, QStringLiteral("Irmak Ltd.")), kart(4, N), kart(5, QStringLiteral("Cem Yapı")),
         kart(6, QStringLiteral("ışık")), kart(7, QStringLiteral("Zeytin"), N),
         kart(8, QStringLiteral("Şule"))});
    // Titles in the plain two-byte form as well as the compressed one.
    t.sutunlar[2].sikistir = false;
    const QString yol = o.dosya(QStringLiteral("sirket.dat"), SirketDosyasi(t));
    o.params({{QStringLiteral("Ticprogram"), 1}, {QStringLiteral("Ticsirket"), yol}});

    TFCarikartlar w;
    w.show();
    QVERIFY2(MesajTest::Gosterilenler().isEmpty(),
             qPrintable(MesajTest::Gosterilenler().value(0).metin));
    const CariModeli* m = w.model();
    // From here on, the tester checks every change the model reports against Qt's model rules.
    QAbstractItemModelTester tester(w.model(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(m->rowCount(), 8);
    QStringList unvanlar;
    for (int r = 0; r < m->rowCount(); ++r) unvanlar << m->index(r, 1).data().toString();
    QCOMPARE(unvanlar, QStringList({"", "Cem Yapı", "Çetin A.Ş.", "Irmak Ltd.", "ışık",
                                    "İsmail Usta", "Şule", "Zeytin"}));
    // Cari Kod, Ünvan, Yetkili, Adres-1..3, Şehir, Telefon-1..2, Faks, Vergi Dairesi, Vergi No
    QCOMPARE(satirMetni(m, 1), QStringList({"120.5", "Cem Yapı", "Işıl Güneş", "Adr1", "", "",
                                            "İzmir", "0232 1", "", "0232 9", "Karşıyaka", "V5"}));
    // Both show empty, but the empty text and NULL stay apart (Adres2 '', Adres3 NULL).
    QCOMPARE(m->index(1, 4).data(), QVariant(QString("")));
    // Column 5 is Adres-3, NULL in every card.
    QCOMPARE(m->index(1, 5).data(), QVariant());
    // Row 7 is Zeytin, and column 6 is Şehir.
    QCOMPARE(m->index(7, 6).data(), QVariant());  // Zeytin's city is NULL
}

// The ERP's cards: the city under "Adres-3", "Yetkili" and "Şehir" empty; the
// list comes in the server's order, which the statement asks to be by title.
// The company file needs no password: reading its cards does not ask the
// desktop's secret store, which may keep the interface waiting (or ask to be
// unlocked) for nothing.
void TstCarikartlar::sirketDosyasiParolaSormaz() {
    struct SayanKasa : SahteKasa {
        int okuma = 0;
        // Counts every read of the secret store while still answering as SahteKasa does.
        std::optional<QString> Oku(const QString& ad) override {
            ++okuma;
            return SahteKasa::Oku(ad);
        }
    };
    auto kasa = std::make_unique<SayanKasa>();
    SayanKasa* sayan = kasa.get();
    // The previous store comes back from Kur and is put back after the window is gone.
    std::unique_ptr<ParolaKasasi::Kasa> onceki = ParolaKasasi::Kur(std::move(kasa));
    HesapOrtami o;
    kartlarKur(o);
    {
        TFCarikartlar w;
        w.show();
        QCOMPARE(w.model()->rowCount(), 8);
    }
    // Restoring hands back the counting store and drops it, so the count is read before the
    // restore.
    const int okuma = sayan->okuma;
    ParolaKasasi::Kur(std::move(onceki));
    QCOMPARE(okuma, 0);
}

void TstCarikartlar::logoKartlari() {
    HesapOrtami o;
    TdsSunucu sunucu;
    sunucu.setYanitlayici([](const QString& sql) {
        // Only a query on firm 001's card table is answered; any other gets error 208.
        if (!sql.contains(QLatin1String("FROM [LG_001_CLCARD]")))
            return Yanit::Hata(208, QStringLiteral("Invalid object name."));
        return Yanit::Sonuc(
            LogoCariSutunlari(),
            {{11, QStringLiteral("120.01"), QStringLiteral("Çağlar Işık Ltd. Şti."),
              QStringLiteral("Gül Sk. 5"), QString(), QStringLiteral("İZMİR"),
              QStringLiteral("0232 111"), QVariant(), QStringLiteral("0232 112"),
              QStringLiteral("1234567890"), QStringLiteral("Karşıyaka")},
             {12, QStringLiteral("120.02"), QStringLiteral("Ödemiş Gıda"), QVariant(), QVariant(),
              QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant()}});
    });
    o.params(logoParams(sunucu));
    TFCarikartlar w;
    w.show();
    QVERIFY2(MesajTest::Gosterilenler().isEmpty(),
             qPrintable(MesajTest::Gosterilenler().value(0).metin));
    // Exactly one query, whose text is the viewer's statement for firm 001 with its lines joined
    // by newlines.
    QCOMPARE(sunucu.sorgular(),
             QStringList(Logo::CariSorgusu(QStringLiteral("001")).join(QLatin1Char('\n'))));
    const CariModeli* m = w.model();
    QCOMPARE(m->rowCount(), 2);
    // The city lands under Adres-3 with Yetkili and Şehir empty. The tax number, sent before the
    // tax office, shows last under Vergi No. The server's NULL seventh value shows under
    // Telefon-2, and 0232 112 under Faks.
    QCOMPARE(satirMetni(m, 0),
             QStringList({"120.01", "Çağlar Işık Ltd. Şti.", "", "Gül Sk. 5", "", "İZMİR", "",
                          "0232 111", "", "0232 112", "Karşıyaka", "1234567890"}));
    // A row of NULLs but for its code and title still shows its title.
    QCOMPARE(satirMetni(m, 1)[1], QStringLiteral("Ödemiş Gıda"));
    const QList<TdsSunucu::Giris> girisler = sunucu.girisler();
    // One login, with the database, user and password taken from Params.
    QCOMPARE(girisler.size(), 1);
    QCOMPARE(girisler[0].veritabani, QStringLiteral("LOGODB"));
    QCOMPARE(girisler[0].kullanici, QStringLiteral("sa"));
    QCOMPARE(girisler[0].sifre, QStringLiteral("gizli"));
}

void TstCarikartlar::bosListeMesajsiz() {
    HesapOrtami o;
    // A card table with no rows: an empty list is not an error.
    const QString yol = o.dosya(QStringLiteral("sirket.mdb"), SirketDosyasi(CariKartTablosu({})));
    o.params({{QStringLiteral("Ticprogram"), 1}, {QStringLiteral("Ticsirket"), yol}});
    TFCarikartlar w;
    w.show();
    QVERIFY(MesajTest::Gosterilenler().isEmpty());
    QCOMPARE(w.model()->rowCount(), 0);
}

// The list is a snapshot of the first showing.
void TstCarikartlar::yenidenGosterilinceOkunmaz() {
    HesapOrtami o;
    TdsSunucu sunucu;
    sunucu.setYanitlayici([](const QString&) { return Yanit::Sonuc(LogoCariSutunlari(), {}); });
    o.params(logoParams(sunucu));
    TFCarikartlar w;
    w.show();
    w.hide();
    w.show();
    // Hiding and showing again sends no second query.
    QCOMPARE(sunucu.sorgular().size(), 1);
}

void TstCarikartlar::basliklarVeYerlesim() {
    HesapOrtami o;
    // Ticprogram 0 names no source, so the window can be checked without reading cards.
    o.params({{QStringLiteral("Ticprogram"), 0}});
    // On the heap and watched by QPointer because closing deletes the window; the pointer turns
    // null when it is gone.
    QPointer<TFCarikartlar> w = new TFCarikartlar;
    QCOMPARE(w->windowTitle(), QStringLiteral("Cari Hesaplar ..."));
    QCOMPARE(w->objectName(), QStringLiteral("FCarikartlar"));
    auto* grid = w->findChild<QTableView*>(QStringLiteral("DbAdresler"));
    QVERIFY(grid);
    QVERIFY(grid->editTriggers() == QAbstractItemView::NoEditTriggers);
    QCOMPARE(grid->selectionBehavior(), QAbstractItemView::SelectRows);
    const QStringList basliklar = {"Cari Kod",  "Ünvan",   "Yetkili",       "Adres-1",
                                   "Adres-2",   "Adres-3", "Şehir",         "Telefon-1",
                                   "Telefon-2", "Faks",    "Vergi Dairesi", "Vergi No"};
    // The default column widths in pixels, in the order of the titles above.
    const QList<int> genislikler = {79, 154, 97, 109, 117, 107, 99, 104, 107, 69, 99, 89};
    for (int c = 0; c < basliklar.size(); ++c) {
        QCOMPARE(grid->model()->headerData(c, Qt::Horizontal).toString(), basliklar[c]);
        QCOMPARE(grid->horizontalHeader()->sectionSize(c), genislikler[c]);
    }
    auto* cikis = w->findChild<QPushButton*>(QStringLiteral("BCikis"));
    QVERIFY(cikis);
    QCOMPARE(cikis->text(), QStringLiteral("Çıkış - Esc"));

    // The column layout the user leaves is there the next time.
    w->show();
    grid->horizontalHeader()->resizeSection(1, 300);
    // Closing through the button stores the layout, including the 300-pixel Ünvan column, under
    // the Carikartlar group.
    cikis->click();
    QTRY_VERIFY(w.isNull());
    QVERIFY(QFile::exists(Yerlesim::DosyaYolu(QStringLiteral("Kovimaro"))));
    QSettings ayar(Yerlesim::DosyaYolu(QStringLiteral("Kovimaro")), QSettings::IniFormat);
    QVERIFY(ayar.childGroups().contains(QStringLiteral("Carikartlar")));
    TFCarikartlar yeni;
    yeni.show();
    QCOMPARE(yeni.findChild<QTableView*>(QStringLiteral("DbAdresler"))
                 ->horizontalHeader()
                 ->sectionSize(1),
             300);
}

void TstCarikartlar::escKapatir() {
    HesapOrtami o;
    o.params({{QStringLiteral("Ticprogram"), 0}});
    QPointer<TFCarikartlar> w = new TFCarikartlar;
    w->show();
    // Waits until the window is on screen, so the key event reaches a widget that really has
    // focus.
    QVERIFY(QTest::qWaitForWindowExposed(w));
    w->activateWindow();
    w->findChild<QTableView*>(QStringLiteral("DbAdresler"))->setFocus();
    QTest::keyClick(w->findChild<QTableView*>(QStringLiteral("DbAdresler")), Qt::Key_Escape);
    QTRY_VERIFY(w.isNull());
}

// From the main window: the viewer opens once and a second opening brings
// the same window forward without reading the list again; the working
// parameters open as a modal dialog of the menu.
void TstCarikartlar::anaPencereden() {
    HesapOrtami o;
    TdsSunucu sunucu;
    sunucu.setYanitlayici([](const QString&) { return Yanit::Sonuc(LogoCariSutunlari(), {}); });
    o.params(logoParams(sunucu));
    // Registers the modules so ModulAc can find FCARIKARTLAR by name.
    ModulleriKaydet();
    TFMainform pencere(o.dm, true);
    pencere.AlertMesajKapat();
    pencere.ProgramiGoster();
    QWidget* ilk = pencere.ModulAc(QStringLiteral("FCARIKARTLAR"));
    QVERIFY(qobject_cast<TFCarikartlar*>(ilk));
    // The second opening returns the same widget, with one subwindow and still one query.
    QCOMPARE(pencere.ModulAc(QStringLiteral("FCARIKARTLAR")), ilk);
    QCOMPARE(pencere.mdiAlani()->subWindowList().size(), 1);
    QCOMPARE(sunucu.sorgular().size(), 1);

    bool acildi = false;
    // The dialog runs modally inside the call below, so the check is queued first and runs inside
    // the dialog's loop. It checks that the dialog is modal and that the server field shows the
    // address from Params. It then closes the dialog with BCikis so the call returns.
    QTimer::singleShot(0, [&acildi] {
        auto* d = qobject_cast<TFParametreler*>(QApplication::activeModalWidget());
        if (!d) return;
        acildi = d->isModal() && d->findChild<QLineEdit*>(QStringLiteral("ELogoserver"))
                                     ->text()
                                     .startsWith(QLatin1String("127.0.0.1,"));
        d->findChild<QPushButton*>(QStringLiteral("BCikis"))->click();
    });
    const auto diyalog = TFMainform::Diyaloglar().value(QStringLiteral("TFParametreler"));
    QVERIFY(diyalog);
    diyalog(&pencere);
    QVERIFY(acildi);
}

void TstCarikartlar::arama_data() {
    QTest::addColumn<QString>("aranan");
    QTest::addColumn<bool>("harfsiz");
    QTest::addColumn<QStringList>("beklenen");
    // Case folding follows Turkish rules, pairing i with İ and ı with I, so "is" misses Irmak and
    // ışık. CHarfsiz also lets plain letters match the marked ones, so ozturk finds Öztürk.
    QTest::newRow("is: İsmail, not Irmak or ışık") << "is" << false << QStringList({"İsmail Usta"});
    QTest::newRow("IŞIK: ışık, not Işıl") << "IŞIK" << false << QStringList({"ışık"});
    QTest::newRow("ozturk without the option") << "ozturk" << false << QStringList();
    QTest::newRow("ozturk with the option")
        << "ozturk" << true << QStringList({"Öztürk; Oğulları"});
    // The search looks through every column; Ankara is only card 5's city.
    QTest::newRow("another column: the city") << "ankara" << false << QStringList({"Cem Yapı"});
    QTest::newRow("card code") << "120.8" << false << QStringList({"Şule"});
    // Every card's tax office is Karşıyaka, so the whole list comes back in title order.
    QTest::newRow("every card") << "karşıyaka" << false
                                << QStringList({"Cem Yapı", "Çetin A.Ş.", "Irmak Ltd.", "ışık",
                                                "İsmail Usta", "Öztürk; Oğulları", "Şule",
                                                "Zeytin"});
}

// Typing in "Ara" narrows the list at once, and the status line counts the
// cards shown.
void TstCarikartlar::arama() {
    QFETCH(QString, aranan);
    QFETCH(bool, harfsiz);
    QFETCH(QStringList, beklenen);
    HesapOrtami o;
    kartlarKur(o);
    TFCarikartlar w;
    w.show();
    QAbstractItemModelTester tester(w.model(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    auto* sayi = w.findChild<QLabel*>(QStringLiteral("LSayi"));
    // Before a search the status line gives the total only.
    QCOMPARE(sayi->text(), QStringLiteral("8 kart"));
    w.findChild<QCheckBox*>(QStringLiteral("CHarfsiz"))->setChecked(harfsiz);
    auto* ara = w.findChild<QLineEdit*>(QStringLiteral("EAra"));
    // The label's buddy is the field, so the label's shortcut moves focus there.
    QCOMPARE(w.findChild<QLabel*>(QStringLiteral("LAra"))->buddy(), ara);
    yaz(ara, aranan);
    QCOMPARE(unvanlar(w.model()), beklenen);
    // A search shows shown and total: "is" leaves one card, giving "1 / 8 kart".
    QCOMPARE(sayi->text(), aranan.isEmpty() ? QStringLiteral("8 kart")
                                            : QStringLiteral("%1 / 8 kart").arg(beklenen.size()));
    ara->clear();
    // Clearing the field brings every card back.
    QCOMPARE(w.model()->rowCount(), 8);
}

// Ctrl+F puts the caret in "Ara"; the card current before the search is
// current again once the search is cleared.
void TstCarikartlar::aramaTemizleninceImlecKalir() {
    HesapOrtami o;
    kartlarKur(o);
    TFCarikartlar w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.activateWindow();
    izgara(&w)->setFocus();
    // Row 6 in title order is Şule.
    satirSec(&w, 6);
    QCOMPARE(seciliUnvan(&w), QStringLiteral("Şule"));
    QTest::keyClick(izgara(&w), Qt::Key_F, Qt::ControlModifier);
    auto* ara = w.findChild<QLineEdit*>(QStringLiteral("EAra"));
    QTRY_VERIFY(ara->hasFocus());
    yaz(ara, QStringLiteral("ş"));  // Şule and Öztürk; Oğulları ... and Karşıyaka
    QCOMPARE(seciliUnvan(&w), QStringLiteral("Şule"));
    yaz(ara, QStringLiteral("ule"));
    QCOMPARE(seciliUnvan(&w), QStringLiteral("Şule"));
    ara->clear();
    QCOMPARE(w.model()->rowCount(), 8);
    QCOMPARE(seciliUnvan(&w), QStringLiteral("Şule"));
    // A search that hides the current card makes the first card shown current.
    yaz(ara, QStringLiteral("cem"));
    // "cem" hides Şule.
    QCOMPARE(seciliUnvan(&w), QStringLiteral("Cem Yapı"));
}

// Esc in "Ara" with a text clears the search, the card current staying
// current; Esc in the empty field closes the window.
void TstCarikartlar::escAramayiTemizler() {
    HesapOrtami o;
    kartlarKur(o);
    TFCarikartlar w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.activateWindow();
    auto* ara = w.findChild<QLineEdit*>(QStringLiteral("EAra"));
    ara->setFocus();
    QTRY_VERIFY(ara->hasFocus());
    // "ş" matches every card through Karşıyaka, so all eight rows stay and row 1 is Çetin A.Ş.
    yaz(ara, QStringLiteral("ş"));
    satirSec(&w, 1);
    const QString simdiki = seciliUnvan(&w);
    // The first Esc clears the text and keeps the window open; the second, in the empty field,
    // hides it.
    QTest::keyClick(ara, Qt::Key_Escape);
    QVERIFY(w.isVisible());
    QCOMPARE(ara->text(), QString());
    QCOMPARE(w.model()->rowCount(), 8);
    QCOMPARE(seciliUnvan(&w), simdiki);
    QCOMPARE(w.findChild<QLabel*>(QStringLiteral("LSayi"))->text(), QStringLiteral("8 kart"));
    QTest::keyClick(ara, Qt::Key_Escape);
    QVERIFY(!w.isVisible());
}

// A header click orders by that column in Turkish order, a second click the
// other way round, a third brings the order by title back.
void TstCarikartlar::basliktanSiralama() {
    HesapOrtami o;
    kartlarKur(o);
    TFCarikartlar w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QAbstractItemModelTester tester(w.model(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    const QStringList baslikSirasi = unvanlar(w.model());
    QStringList ters = baslikSirasi;
    std::reverse(ters.begin(), ters.end());
    // Row 0 in title order.
    satirSec(&w, 0);  // Cem Yapı
    basligaTikla(izgara(&w), 1);
    // The first click on Ünvan sorts ascending, which equals the title order already shown.
    QCOMPARE(unvanlar(w.model()), baslikSirasi);
    basligaTikla(izgara(&w), 1);
    QCOMPARE(unvanlar(w.model()), ters);
    QCOMPARE(seciliUnvan(&w), QStringLiteral("Cem Yapı"));  // the selection follows its card
    basligaTikla(izgara(&w), 1);
    // A third click brings back the title order rather than ascending again.
    QCOMPARE(unvanlar(w.model()), baslikSirasi);
    // By city: NULL (Zeytin) first, then Ankara, then the İzmir cards by title.
    basligaTikla(izgara(&w), 6);
    // NULL sorts before any text, so Zeytin comes first, then Ankara's card, then the İzmir cards
    // by title.
    QCOMPARE(unvanlar(w.model()).mid(0, 3), QStringList({"Zeytin", "Cem Yapı", "Çetin A.Ş."}));
    // A search keeps the order chosen.
    yaz(w.findChild<QLineEdit*>(QStringLiteral("EAra")), QStringLiteral("i"));
    // Zeytin contains an i, so it stays first under the city order.
    QCOMPARE(unvanlar(w.model()).first(), QStringLiteral("Zeytin"));
}

void TstCarikartlar::tumunuSecKopyala() {
    HesapOrtami o;
    kartlarKur(o);
    TFCarikartlar w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.activateWindow();
    izgara(&w)->setFocus();
    QTest::keyClick(izgara(&w), Qt::Key_A, Qt::ControlModifier);
    // Ctrl+A then Ctrl+C copies the rows in grid order, fields split by tabs. NULL and the empty
    // text both copy as empty fields, as the first line, card 5, shows.
    QTest::keyClick(izgara(&w), Qt::Key_C, Qt::ControlModifier);
    const QStringList satirlar =
        QGuiApplication::clipboard()->text().split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(satirlar.size(), 8);
    QCOMPARE(satirlar[0], QStringLiteral("120.5\tCem Yapı\tIşıl Güneş\tAdr1\t\t\tAnkara\t"
                                         "0232 1\t\t0232 9\tKarşıyaka\tV5"));
    // One row selected: that row alone.
    satirSec(&w, 3);
    QTest::keyClick(izgara(&w), Qt::Key_C, Qt::ControlModifier);
    // Row 3 is card 6; "120.6", a tab, "ışık" and a tab make the 11 characters.
    QCOMPARE(QGuiApplication::clipboard()->text().left(11), QStringLiteral("120.6\tışık\t"));
}

// Through the grid's menu: the card becomes a contact of the address book.
void TstCarikartlar::adresDefterineEkle() {
    HesapOrtami o;
    QList<QVariantList> kartlar = sekizKart();
    // A title over 50 characters for card 1, so the address book's company name is cut to 50. It
    // also moves the card to row 6 in title order.
    kartlar[0][2] =
        QString(QStringLiteral("Uzun Ünvanlı Ticaret ve Sanayi Anonim Şirketi "
                               "Karşıyaka Şubesi"));
    kartlarKur(o, kartlar);
    TFCarikartlar w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    satirSec(&w, 6);  // after Şule, before Zeytin
    QVERIFY(menudenSec(&w, 6, QStringLiteral("Adres Defterine Ekle")));
    Sorgu q(o.dm.DB_Zafo);
    q.setSql(QStringLiteral("Select * From Adresler"));
    q.Open();
    QCOMPARE(q.RecordCount(), 1);
    QCOMPARE(q.fieldText(QStringLiteral("Sirket")), kartlar[0][2].toString().left(50));
    // Yetkili is split at the space into first and last name.
    QCOMPARE(q.fieldText(QStringLiteral("Ad")), QStringLiteral("Işıl"));
    QCOMPARE(q.fieldText(QStringLiteral("Soyad")), QStringLiteral("Güneş"));
    QCOMPARE(q.fieldText(QStringLiteral("Telefon1")), QStringLiteral("0232 1"));
    QCOMPARE(q.fieldText(QStringLiteral("Faks")), QStringLiteral("0232 9"));
    QCOMPARE(q.fieldText(QStringLiteral("Sehir")), QStringLiteral("İzmir"));
    // The card code goes into the notes.
    QCOMPARE(q.fieldText(QStringLiteral("Notlar")), QStringLiteral("Cari Kod: 120.1"));
    QCOMPARE(q.fieldText(QStringLiteral("Keyvalue")).size(), 20);
    QVERIFY(MesajTest::Gosterilenler().isEmpty());
}

// A contact that cannot be written is reported in Turkish, with what to do,
// and nothing is half added.
void TstCarikartlar::adresDefterineEklenemedi() {
    HesapOrtami o;
    kartlarKur(o);
    TFCarikartlar w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    satirSec(&w, 0);
    Sorgu q(o.dm.DB_Zafo);
    q.setSql(QStringLiteral("PRAGMA query_only = 1"));
    q.Execute();
    QVERIFY(menudenSec(&w, 0, QStringLiteral("Adres Defterine Ekle")));
    q.setSql(QStringLiteral("PRAGMA query_only = 0"));
    q.Execute();
    QCOMPARE(MesajTest::Gosterilenler().size(), 1);
    const QString metin = MesajTest::Gosterilenler().first().metin;
    QVERIFY2(metin.startsWith(QStringLiteral("Kart adres defterine eklenemedi !..")),
             qPrintable(metin));
    // The message explains the read-only state in Turkish and carries no English database text.
    QVERIFY2(metin.contains(QStringLiteral("salt okunur")), qPrintable(metin));
    QVERIFY2(!metin.contains(QStringLiteral("readonly")), qPrintable(metin));
    // No success status is shown.
    QVERIFY(w.findChild<QLabel*>(QStringLiteral("LDurum"))->text().isEmpty());
    q.setSql(QStringLiteral("Select count(*) As n From Adresler"));
    q.Open();
    // No contact row was left behind.
    QCOMPARE(q.fieldInt(QStringLiteral("n")), 0);
}

// The rows shown, in the grid's order, with the titles; values holding the
// separator are quoted.
void TstCarikartlar::csvKaydet() {
    HesapOrtami o;
    kartlarKur(o);
    TFCarikartlar w;
    w.show();
    // "u" leaves three cards: İsmail Usta, Öztürk; Oğulları and Şule.
    yaz(w.findChild<QLineEdit*>(QStringLiteral("EAra")), QStringLiteral("u"));
    // The file dialog is answered by the test with the path given next.
    DosyaSecimi::Test::Etkinlestir();
    const QString yol = o.yol(QStringLiteral("kartlar.csv"));
    DosyaSecimi::Test::CevapEkle(yol);
    w.CsvKaydet();
    DosyaSecimi::Test::Etkinlestir(false);
    QFile f(yol);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray veri = f.readAll();
    // The file starts with the UTF-8 byte order mark, and its lines end in CRLF.
    QVERIFY(veri.startsWith("\xEF\xBB\xBF"));
    const QStringList satirlar = QString::fromUtf8(veri.mid(3)).split(QStringLiteral("\r\n"));
    // The last line's CRLF leaves an empty fifth piece.
    QCOMPARE(satirlar.size(), 5);  // titles, three cards, and the end of the last line
    QCOMPARE(satirlar[0], QStringLiteral("Cari Kod;Ünvan;Yetkili;Adres-1;Adres-2;Adres-3;Şehir;"
                                         "Telefon-1;Telefon-2;Faks;Vergi Dairesi;Vergi No"));
    QVERIFY(satirlar[1].startsWith(QStringLiteral("120.1;İsmail Usta;")));
    // The title holding the ';' separator is quoted.
    QVERIFY(satirlar[2].startsWith(QStringLiteral("120.4;\"Öztürk; Oğulları\";Işıl Güneş")));
    QVERIFY(satirlar[3].startsWith(QStringLiteral("120.8;Şule;")));
    QCOMPARE(satirlar[4], QString());
    // A folder that cannot be written: a message, nothing else.
    DosyaSecimi::Test::Etkinlestir();
    // The folder yok does not exist, so writing fails and only an error message follows.
    DosyaSecimi::Test::CevapEkle(o.yol(QStringLiteral("yok/kartlar.csv")));
    w.CsvKaydet();
    DosyaSecimi::Test::Etkinlestir(false);
    QCOMPARE(MesajTest::Gosterilenler().size(), 1);
    QCOMPARE(MesajTest::Gosterilenler().first().tur, int(MesajTest::Hata));
}

// F5 reads the source again; the current card stays current.
void TstCarikartlar::yenileOkurImlecKalir() {
    HesapOrtami o;
    TdsSunucu sunucu;
    int okuma = 0;
    sunucu.setYanitlayici([&okuma](const QString&) {
        ++okuma;
        QList<QVariantList> satirlar = {
            {1, QStringLiteral("120.01"), QStringLiteral("Bora"), QVariant(), QVariant(),
             QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant()},
            {2, QStringLiteral("120.02"), QStringLiteral("Doğa"), QVariant(), QVariant(),
             QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant()}};
        // From the second read on, Ada comes first and moves Doğa from row 1 to row 2; the current
        // card has to follow Doğa, not the row number.
        if (okuma > 1)
            satirlar.prepend({3, QStringLiteral("120.03"), QStringLiteral("Ada"), QVariant(),
                              QVariant(), QVariant(), QVariant(), QVariant(), QVariant(),
                              QVariant(), QVariant()});
        return Yanit::Sonuc(LogoCariSutunlari(), satirlar);
    });
    o.params(logoParams(sunucu));
    TFCarikartlar w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.activateWindow();
    izgara(&w)->setFocus();
    satirSec(&w, 1);
    QTest::keyClick(izgara(&w), Qt::Key_F5);
    // Waited for, because the re-read runs in the background.
    QTRY_COMPARE(sunucu.sorgular().size(), 2);
    QTRY_COMPARE(w.model()->rowCount(), 3);
    QCOMPARE(w.findChild<QLabel*>(QStringLiteral("LSayi"))->text(), QStringLiteral("3 kart"));
    QCOMPARE(seciliUnvan(&w), QStringLiteral("Doğa"));
}

// A server that never answers: "İptal" in the waiting window leaves the list
// empty without a message, at once.
void TstCarikartlar::sessizSunucuIptal() {
    HesapOrtami o;
    TdsSunucu sunucu;
    // The server accepts the connection but never answers.
    sunucu.setSessiz(true);
    o.params(logoParams(sunucu));
    TFCarikartlar w;
    // Set up before show(), which does not return while the waiting window is open.
    BeklemeyiIptalEt(&w);
    QElapsedTimer sure;
    sure.start();
    w.show();
    // Cancelling has to end the wait well within the login timeout: under half of
    // Logo::kGirisSuresi seconds, counted in milliseconds.
    QVERIFY2(sure.elapsed() < Logo::kGirisSuresi * 1000 / 2,
             qPrintable(QString::number(sure.elapsed())));
    QVERIFY(w.isVisible());
    QCOMPARE(w.model()->rowCount(), 0);
    QVERIFY(MesajTest::Gosterilenler().isEmpty());
    // The background job still ends, within three login timeouts.
    QTRY_COMPARE_WITH_TIMEOUT(ArkaPlan::SurenIsler(), 0, 3 * Logo::kGirisSuresi * 1000);
}

// Runs the suite under a QApplication, which the widgets need.
QTEST_MAIN(TstCarikartlar)
#include "tst_carikartlar.moc"
