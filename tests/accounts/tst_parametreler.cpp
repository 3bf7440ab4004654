/*
 * Tests the working-parameters window TFParametreler against a fresh HesapOrtami environment in
 * each test, driving it the way a user would and then reading back the stored Params row. Message
 * boxes and file dialogs are switched into test mode once for the run and cleared before each
 * test, so a test can read the messages shown through MesajTest and queue file-dialog answers
 * through DosyaSecimi::Test. A local TdsSunucu answers the ERP check queries and records them,
 * SahteKasaKur installs a secret store, and BeklemeyiIptalEt arranges a cancel of a background
 * wait. Most tests seed kOnceki into the row first, so loading, saving and discarding can be told
 * apart.
 */
#include <sys/stat.h>

#include <QAbstractSpinBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "arkaplan.h"
#include "dosyasecimi.h"
#include "hesaportam.h"
#include "logo.h"
#include "mesaj.h"
#include "radyogrubu.h"
#include "sahtekasa.h"
#include "sema.h"
#include "tdssunucu.h"
#include "tfparametreler.h"

using Yanit = TdsSunucu::Yanit;

namespace {

// Stored row seeded before a window opens: user details plus link columns filled in the ERP
// layout. Later tests check which of these survive a save or an exit.
const QVariantMap kOnceki = {{QStringLiteral("kulisim"), QStringLiteral("Ayşe Öztürk")},
                             {QStringLiteral("kulsirket"), QStringLiteral("Çınar Ltd.")},
                             {QStringLiteral("Eposta"), QStringLiteral("ayse@ornek.com.tr")},
                             {QStringLiteral("Ticserver"), QStringLiteral("SRV01")},
                             {QStringLiteral("Ticveritab"), QStringLiteral("LOGODB")},
                             {QStringLiteral("Ticuser"), QStringLiteral("sa")},
                             {QStringLiteral("Ticpass"), QStringLiteral("eski")},
                             {QStringLiteral("Ticsirket"), QStringLiteral("001")},
                             {QStringLiteral("Ticdonem"), QStringLiteral("2024")}};

// The six link columns whose stored value depends on the chosen kind; kaydetme_data's beklenen
// lists use this same order, index by index.
const QStringList kBaglantiSutunlari = {"Ticsirket", "Ticserver", "Ticveritab",
                                        "Ticuser",   "Ticpass",   "Ticdonem"};

// Looks a child up by object name through the whole widget tree and aborts the run with qFatal if
// it is absent, so a renamed widget fails with its name instead of a null dereference.
template <typename T>
T* bul(QWidget* w, const char* ad) {
    T* c = w->findChild<T*>(QLatin1String(ad));
    if (!c) qFatal("no %s", ad);
    return c;
}

QLineEdit* e(QWidget* w, const char* ad) {
    return bul<QLineEdit>(w, ad);
}
// The company-file path is a DosyaAlani composite; its editable text lives in the inner line edit
// that alan() returns.
QLineEdit* zafoAlani(QWidget* w) {
    return bul<DosyaAlani>(w, "EZafosirket")->alan();
}

// Returns the single message shown; with zero or several it returns a record whose text is "<N
// messages>" and whose kind and number are 0, e.g. two messages give "<2 messages>". A comparison
// on metin then fails and shows the count.
MesajTest::Kayit tekMesaj() {
    if (MesajTest::Gosterilenler().size() != 1)
        return {QStringLiteral("<%1 messages>").arg(MesajTest::Gosterilenler().size()), 0, 0};
    return MesajTest::Gosterilenler().first();
}

// Snapshot of the link columns, compared before and after to prove a path wrote nothing.
QMap<QString, QVariant> baglantiDegerleri(HesapOrtami& o) {
    QMap<QString, QVariant> m;
    for (const QString& s : kBaglantiSutunlari) m[s] = o.param(s);
    return m;
}

}  // namespace

class TstParametreler : public QObject {
    Q_OBJECT

private slots:
    // Test mode is switched on once for the whole run, before any window exists.
    void initTestCase() {
        MesajTest::Etkinlestir();
        DosyaSecimi::Test::Etkinlestir();
    }
    // Runs before every test, so messages and dialog answers from one test never reach the next.
    void init() {
        MesajTest::Temizle();
        DosyaSecimi::Test::Temizle();
    }

    void gorunum();
    void escCikisGibi();
    void yukleme_data();
    void yukleme();
    void turSecimiGrubuGosterir();
    void kaydetme_data();
    void kaydetme();
    void cikisKaydetmez();
    void sifreParolaKasasinda();
    void sigmayanMetinPencereyiKapatmaz();
    void zafoKontrol_data();
    void zafoKontrol();
    void logoKontrol_data();
    void logoKontrol();
    void dosyaSecimi();
    void logoKontrolIptal();
};

void TstParametreler::escCikisGibi() {
    // Esc leaves the window as its "Çıkış" does, not as a silent close.
    HesapOrtami o;
    TFParametreler d;
    d.show();
    QTest::keyClick(&d, Qt::Key_Escape);
    QVERIFY(!d.isVisible());
    // -1 is the same result the "Çıkış" button gives in cikisKaydetmez.
    QCOMPARE(d.result(), -1);
}

void TstParametreler::gorunum() {
    HesapOrtami o;
    TFParametreler d;
    QCOMPARE(d.windowTitle(), QStringLiteral("Çalışma Parametreleri ..."));
    // The designed width; taller than the original for the birthday
    // reminder's group.
    QCOMPARE(d.width(), 501);
    // Only a lower bound on height, so the group may grow without breaking this check.
    QVERIFY(d.height() >= 411);
    // Every field is reached through its label.
    const QList<QLabel*> etiketler = d.findChildren<QLabel*>();
    // Every QLineEdit in the window, including the inner editors of composite fields, must have a
    // label whose buddy points at it.
    for (QLineEdit* ic : d.findChildren<QLineEdit*>()) {
        // A spin box's or time box's text is reached through the box.
        QWidget* alan =
            qobject_cast<QAbstractSpinBox*>(ic->parentWidget()) ? ic->parentWidget() : ic;
        const bool var = std::any_of(etiketler.begin(), etiketler.end(),
                                     [alan](QLabel* l) { return l->buddy() == alan; });
        // The failure text names the field that has no label.
        QVERIFY2(var, qPrintable(alan->objectName()));
    }
    auto* grup = bul<RadyoGrubu>(&d, "ETicariprogram");
    QCOMPARE(grup->title(), QStringLiteral(" Cari Kart Bağlantısı "));
    QCOMPARE(grup->oge(0)->text(), QStringLiteral("Bağlantı Yok"));
    QCOMPARE(grup->oge(1)->text(), QStringLiteral("Zafo Yazılım Ürünleri"));
    QCOMPARE(grup->oge(2)->text(), QStringLiteral("Logo Yazılım Ürünleri"));
    QCOMPARE(bul<QGroupBox>(&d, "GrZafo")->title(), QStringLiteral(" Zafo Cari Bağlantısı "));
    QCOMPARE(bul<QGroupBox>(&d, "GrLogo")->title(), QStringLiteral(" Logo Cari Bağlantısı "));
    QCOMPARE(e(&d, "Eisim")->maxLength(), 30);
    QCOMPARE(e(&d, "ESirket")->maxLength(), 30);
    QCOMPARE(e(&d, "EPosta")->maxLength(), 50);
    // The company file's path takes what its column does.
    QCOMPARE(zafoAlani(&d)->maxLength(),
             Sema::Uzunluk(QStringLiteral("Params"), QStringLiteral("Ticsirket")));
    // 50 is the limit sigmayanMetinPencereyiKapatmaz relies on when it types 60 characters.
    QCOMPARE(e(&d, "ELogoserver")->maxLength(), 50);
    // The ERP password is shown in plain text rather than masked.
    QCOMPARE(e(&d, "ELogosifre")->echoMode(), QLineEdit::Normal);
    QCOMPARE(bul<QPushButton>(&d, "BKaydet")->text(), QStringLiteral("Kaydet"));
    QCOMPARE(bul<QPushButton>(&d, "BCikis")->text(), QStringLiteral("Çıkış"));
    QCOMPARE(bul<QPushButton>(&d, "SKontrolet")->text(), QStringLiteral("Kontrol Et"));
    QCOMPARE(bul<QPushButton>(&d, "BLogokontrol")->text(), QStringLiteral("Kontrol Et"));
}

void TstParametreler::yukleme_data() {
    QTest::addColumn<QVariant>("tur");
    QTest::addColumn<int>("indeks");
    // Stored Ticprogram maps to a radio index: NULL and negatives give 0, 7 is clamped to the last
    // item 2, and 0 to 2 map to themselves.
    QTest::newRow("NULL (upgraded file)") << QVariant() << 0;
    QTest::newRow("0") << QVariant(0) << 0;
    QTest::newRow("1") << QVariant(1) << 1;
    QTest::newRow("2") << QVariant(2) << 2;
    QTest::newRow("above 2: the last item") << QVariant(7) << 2;
    QTest::newRow("negative: no link") << QVariant(-1) << 0;
}

// Only the stored kind's fields are filled; the other kind's start empty.
void TstParametreler::yukleme() {
    QFETCH(QVariant, tur);
    QFETCH(int, indeks);
    HesapOrtami o;
    o.params(kOnceki);
    // The second call sets only Ticprogram; the later checks on the user's details show the seeded
    // row is still there.
    o.params({{QStringLiteral("Ticprogram"), tur}});
    TFParametreler d;
    // The window is shown so that isVisible on the groups reflects the window's own choice;
    // children of a hidden window always report hidden.
    d.show();
    QCOMPARE(e(&d, "Eisim")->text(), QStringLiteral("Ayşe Öztürk"));
    QCOMPARE(e(&d, "ESirket")->text(), QStringLiteral("Çınar Ltd."));
    QCOMPARE(e(&d, "EPosta")->text(), QStringLiteral("ayse@ornek.com.tr"));
    QCOMPARE(bul<RadyoGrubu>(&d, "ETicariprogram")->itemIndex(), indeks);
    QCOMPARE(bul<QGroupBox>(&d, "GrZafo")->isVisible(), indeks == 1);
    QCOMPARE(bul<QGroupBox>(&d, "GrLogo")->isVisible(), indeks == 2);
    // For example with index 2, Ticsirket's "001" appears in ELogosirket while this company-file
    // path stays empty.
    QCOMPARE(zafoAlani(&d)->text(), indeks == 1 ? QStringLiteral("001") : QString());
    QCOMPARE(e(&d, "ELogosirket")->text(), indeks == 2 ? QStringLiteral("001") : QString());
    QCOMPARE(e(&d, "ELogoserver")->text(), indeks == 2 ? QStringLiteral("SRV01") : QString());
    QCOMPARE(e(&d, "ELogoveritab")->text(), indeks == 2 ? QStringLiteral("LOGODB") : QString());
    QCOMPARE(e(&d, "ELogokullanici")->text(), indeks == 2 ? QStringLiteral("sa") : QString());
    QCOMPARE(e(&d, "ELogosifre")->text(), indeks == 2 ? QStringLiteral("eski") : QString());
}

void TstParametreler::turSecimiGrubuGosterir() {
    HesapOrtami o;
    TFParametreler d;
    d.show();
    auto* grup = bul<RadyoGrubu>(&d, "ETicariprogram");
    auto* zafo = bul<QGroupBox>(&d, "GrZafo");
    auto* logo = bul<QGroupBox>(&d, "GrLogo");
    // Each click alone decides which group shows: item 2 the ERP group, item 1 the company-file
    // group, item 0 neither.
    QTest::mouseClick(grup->oge(2), Qt::LeftButton);
    QVERIFY(logo->isVisible() && !zafo->isVisible());
    QTest::mouseClick(grup->oge(1), Qt::LeftButton);
    QVERIFY(zafo->isVisible() && !logo->isVisible());
    QTest::mouseClick(grup->oge(0), Qt::LeftButton);
    QVERIFY(!zafo->isVisible() && !logo->isVisible());
}

void TstParametreler::kaydetme_data() {
    QTest::addColumn<int>("tur");
    QTest::addColumn<QStringList>(
        "beklenen");  // Ticsirket, Ticserver, Ticveritab, Ticuser, Ticpass, Ticdonem
    // Every row empties Ticdonem; only the ERP row keeps a server, database, user and password,
    // and the company-file row keeps just the path in Ticsirket.
    QTest::newRow("no link empties all six") << 0 << QStringList{"", "", "", "", "", ""};
    QTest::newRow("company file") << 1
                                  << QStringList{"/veri/prodata/ŞİRKET.MDB", "", "", "", "", ""};
    QTest::newRow("ERP") << 2
                         << QStringList{"002", "YENİSRV\\LOGO", "GOLD", "muhasebe", "şifre;1", ""};
}

// Whatever was stored, the link columns the chosen kind does not use become
// empty texts (not NULL), the period is emptied, and the user's details stay.
void TstParametreler::kaydetme() {
    QFETCH(int, tur);
    QFETCH(QStringList, beklenen);
    HesapOrtami o;
    o.params(kOnceki);
    // Stored as ERP, so at load every ERP field is filled before the kind is changed.
    o.params({{QStringLiteral("Ticprogram"), 2}});
    TFParametreler d;
    d.show();
    e(&d, "Eisim")->setText(QStringLiteral("Ali Işık"));
    // Fields of both kinds are then filled whatever the chosen kind, so the save must pick only
    // the chosen kind's values.
    QTest::mouseClick(bul<RadyoGrubu>(&d, "ETicariprogram")->oge(tur), Qt::LeftButton);
    zafoAlani(&d)->setText(QStringLiteral("/veri/prodata/ŞİRKET.MDB"));
    e(&d, "ELogoserver")->setText(QStringLiteral("YENİSRV\\LOGO"));
    e(&d, "ELogoveritab")->setText(QStringLiteral("GOLD"));
    e(&d, "ELogokullanici")->setText(QStringLiteral("muhasebe"));
    e(&d, "ELogosifre")->setText(QStringLiteral("şifre;1"));
    e(&d, "ELogosirket")->setText(QStringLiteral("002"));
    bul<QPushButton>(&d, "BKaydet")->click();
    // A successful save shows no message at all.
    QVERIFY(MesajTest::Gosterilenler().isEmpty());
    // Result 1 means the window was accepted.
    QCOMPARE(d.result(), 1);
    QVERIFY(!d.isVisible());

    QCOMPARE(o.param(QStringLiteral("Ticprogram")).toInt(), tur);
    QCOMPARE(o.param(QStringLiteral("kulisim")).toString(), QStringLiteral("Ali Işık"));
    QCOMPARE(o.param(QStringLiteral("kulsirket")).toString(), QStringLiteral("Çınar Ltd."));
    QCOMPARE(o.param(QStringLiteral("Eposta")).toString(), QStringLiteral("ayse@ornek.com.tr"));
    for (int i = 0; i < kBaglantiSutunlari.size(); ++i) {
        const QVariant v = o.param(kBaglantiSutunlari[i]);
        // Checked before the text, because a NULL column would also read back as an empty text.
        QVERIFY2(!v.isNull(), qPrintable(kBaglantiSutunlari[i]));
        QCOMPARE(v.toString(), beklenen[i]);
    }
}

// "Çıkış", even after a successful test, stores nothing.
void TstParametreler::cikisKaydetmez() {
    HesapOrtami o;
    o.params(kOnceki);
    o.params({{QStringLiteral("Ticprogram"), 2}});
    TdsSunucu sunucu;
    // The server answers every query with the card columns and no rows, which is enough for the
    // check to succeed.
    sunucu.setYanitlayici([](const QString&) { return Yanit::Sonuc(LogoCariSutunlari(), {}); });
    const auto once = baglantiDegerleri(o);
    TFParametreler d;
    d.show();
    // "host,port" in the server field points the check at this local server.
    e(&d, "ELogoserver")->setText(QStringLiteral("127.0.0.1,%1").arg(sunucu.port()));
    e(&d, "Eisim")->setText(QStringLiteral("Başka"));
    bul<QPushButton>(&d, "BLogokontrol")->click();
    // The check passes first, so any stored change afterwards would have come from "Çıkış".
    QCOMPARE(tekMesaj().metin,
             QStringLiteral("Logo bilgileri doğru girilmiş. Şimdi kayıt edebilirsiniz."));
    bul<QPushButton>(&d, "BCikis")->click();
    QCOMPARE(d.result(), -1);
    QCOMPARE(baglantiDegerleri(o), once);
    QCOMPARE(o.param(QStringLiteral("kulisim")).toString(), QStringLiteral("Ayşe Öztürk"));
    QCOMPARE(o.param(QStringLiteral("Ticprogram")).toInt(), 2);
}

// The row cannot be written (here a trigger refuses it): the error is shown,
// nothing is written, and the window stays open with the user's edits. A
// server name longer than its column never gets that far: the field takes
// no more than the column.
void TstParametreler::sigmayanMetinPencereyiKapatmaz() {
    HesapOrtami o;
    o.params(kOnceki);
    o.params({{QStringLiteral("Ticprogram"), 2}});
    const auto once = baglantiDegerleri(o);
    // The trigger aborts every update of Params, so the save fails at the write itself.
    QVERIFY_THROWS_NO_EXCEPTION(
        o.dm.DB_Zafo.Calistir(QStringLiteral("Create Trigger Kilit Before Update On Params Begin "
                                             "Select Raise(Abort, 'yazılamaz'); End")));
    TFParametreler d;
    d.show();
    e(&d, "ELogoserver")->setText(QString(60, QLatin1Char('s')));
    // Of the 60 characters typed, the field keeps only its 50-character limit.
    QCOMPARE(e(&d, "ELogoserver")->text(), QString(50, QLatin1Char('s')));
    bul<QPushButton>(&d, "BKaydet")->click();
    // Exactly one message is shown, and its kind is -1.
    QCOMPARE(tekMesaj().tur, -1);
    QVERIFY(d.isVisible());
    // Result 0: the window was neither accepted nor rejected.
    QCOMPARE(d.result(), 0);
    QCOMPARE(e(&d, "ELogoserver")->text(), QString(50, QLatin1Char('s')));
    QCOMPARE(baglantiDegerleri(o), once);
}

void TstParametreler::zafoKontrol_data() {
    QTest::addColumn<QString>("durum");
    QTest::addColumn<QString>("mesaj");
    // Only the empty path gets the "please choose" text; every broken or wrong file gets the
    // "choose correctly" text.
    const QString secin = QStringLiteral(
        "Lütfen Zafo programının yüklü olduğu dizindeki prodata altından çalıştığınız şirket "
        "dosyasını seçiniz !..");
    const QString yanlis = QStringLiteral("Lütfen Zafo şirketini doğru seçiniz !..");
    QTest::newRow("empty path") << "bos" << secin;
    // "yok" writes nothing, so the path names a file that does not exist.
    QTest::newRow("no such file") << "yok" << yanlis;
    QTest::newRow("random bytes") << "rastgele" << yanlis;
    QTest::newRow("truncated") << "kesik" << yanlis;
    QTest::newRow("absurd page numbers") << "sayfalar" << yanlis;
    QTest::newRow("no card table") << "tablo yok" << yanlis;
    // Opening a named pipe waits for a writer that never comes.
    QTest::newRow("named pipe") << "boru" << yanlis;
    QTest::newRow("right file, any extension")
        << "dogru" << QStringLiteral("Zafo şirketi doğru seçilmiş. Şimdi kayıt edebilirsiniz.");
}

void TstParametreler::zafoKontrol() {
    QFETCH(QString, durum);
    QFETCH(QString, mesaj);
    HesapOrtami o;
    // A valid company file holding one card row, reused for the truncated, page and right cases.
    const QByteArray iyi = SirketDosyasi(CariKartTablosu({{1, "C1", QStringLiteral("Ağaç")}}));
    QString yol = o.yol(QStringLiteral("sirket.zfd"));
    if (durum == "bos") yol.clear();
    // 9000 identical bytes, which do not form a database file.
    if (durum == "rastgele") o.dosya(QStringLiteral("sirket.zfd"), QByteArray(9000, '\x5A'));
    // One page plus 17 bytes of the valid file, cut inside the second page.
    if (durum == "kesik") o.dosya(QStringLiteral("sirket.zfd"), iyi.left(JetYazici::kSayfa + 17));
    if (durum == "sayfalar") {
        // Every page number in the catalogue's page points far past the file's end.
        QByteArray b = iyi;
        // Walks the third page from offset 8 in 4-byte steps, staying inside that page; a group of
        // three zero bytes followed by a nonzero byte has that last byte raised.
        for (int i = 2 * JetYazici::kSayfa + 8; i + 4 < 3 * JetYazici::kSayfa; i += 4)
            if (b[i] == 0 && b[i + 1] == 0 && b[i + 2] == 0 && b[i + 3] != 0) b[i + 3] = '\x7F';
        o.dosya(QStringLiteral("sirket.zfd"), b);
    }
    if (durum == "tablo yok") {
        JetYazici::Tablo t = CariKartTablosu({});
        // Same layout as the card table under another name, so the card table cannot be found.
        t.ad = QStringLiteral("Stoklar");
        o.dosya(QStringLiteral("sirket.zfd"), SirketDosyasi(t));
    }
    if (durum == "dogru") o.dosya(QStringLiteral("sirket.zfd"), iyi);
    // Creates a named pipe at the path; mkfifo must return 0 for the row to be meaningful.
    if (durum == "boru") QCOMPARE(::mkfifo(QFile::encodeName(yol).constData(), 0600), 0);

    TFParametreler d;
    d.show();
    // Choosing the company-file kind first, as a user would, before typing the path.
    QTest::mouseClick(bul<RadyoGrubu>(&d, "ETicariprogram")->oge(1), Qt::LeftButton);
    zafoAlani(&d)->setText(yol);
    bul<QPushButton>(&d, "SKontrolet")->click();
    const MesajTest::Kayit k = tekMesaj();
    QCOMPARE(k.metin, mesaj);
    // Every row, the right file included, expects the Hata kind with number 0.
    QCOMPARE(k.tur, int(MesajTest::Hata));
    QCOMPARE(k.numara, 0);
    QVERIFY(d.isVisible());
}

void TstParametreler::logoKontrol_data() {
    QTest::addColumn<QString>("durum");
    QTest::addColumn<QString>("firma");
    QTest::addColumn<QString>("mesaj");
    QTest::addColumn<int>("tur");
    // An empty FROM line means no query may reach the server at all.
    QTest::addColumn<QString>("tablo");  // the FROM line the server must have received
    const QString tablo =
        QStringLiteral("Logo cari kart tablosu açılamadı. Bilgilerinizi kontrol ediniz !..");
    // Kind 1 comes with the success and connection messages, kind 2 with the missing-table
    // message.
    QTest::newRow("right") << ""
                           << "001"
                           << "Logo bilgileri doğru girilmiş. Şimdi kayıt edebilirsiniz." << 1
                           << "FROM [LG_001_CLCARD]";
    QTest::newRow("login refused")
        << "red"
        << "001"
        << "Lütfen Logo bağlantı bilgilerini doğru giriniz !.." << 1 << "";
    QTest::newRow("nobody listening")
        << "kapali"
        << "001"
        << "Lütfen Logo bağlantı bilgilerini doğru giriniz !.." << 1 << "";
    // The firm text goes into the table name unchanged between "LG_" and "_CLCARD", blanks
    // included, and a "]" in it is doubled so the text stays inside the brackets.
    QTest::newRow("no such firm") << ""
                                  << "002" << tablo << 2 << "FROM [LG_002_CLCARD]";
    QTest::newRow("firm with a blank") << ""
                                       << " 001" << tablo << 2 << "FROM [LG_ 001_CLCARD]";
    QTest::newRow("firm with a bracket")
        << ""
        << "001]; DROP TABLE X--" << tablo << 2 << "FROM [LG_001]]; DROP TABLE X--_CLCARD]";
}

void TstParametreler::logoKontrol() {
    QFETCH(QString, durum);
    QFETCH(QString, firma);
    QFETCH(QString, mesaj);
    QFETCH(int, tur);
    QFETCH(QString, tablo);
    HesapOrtami o;
    // Held by pointer so "kapali" can destroy the server while keeping its port, leaving nothing
    // listening there.
    auto sunucu = std::make_unique<TdsSunucu>();
    const quint16 port = sunucu->port();
    sunucu->setGirisReddet(durum == "red");
    // Only a query with the LG_001 card table on a FROM line of its own gets a result; any other
    // gets error 208.
    sunucu->setYanitlayici([](const QString& sql) {
        if (sql.contains(QLatin1String("\nFROM [LG_001_CLCARD]\n")))
            return Yanit::Sonuc(LogoCariSutunlari(), {});
        return Yanit::Hata(208, QStringLiteral("Invalid object name."));
    });
    if (durum == "kapali") sunucu.reset();

    TFParametreler d;
    d.show();
    QTest::mouseClick(bul<RadyoGrubu>(&d, "ETicariprogram")->oge(2), Qt::LeftButton);
    e(&d, "ELogoserver")->setText(QStringLiteral("127.0.0.1,%1").arg(port));
    e(&d, "ELogoveritab")->setText(QStringLiteral("LOGODB"));
    e(&d, "ELogokullanici")->setText(QStringLiteral("sa"));
    e(&d, "ELogosifre")->setText(QStringLiteral("gizli"));
    e(&d, "ELogosirket")->setText(firma);
    bul<QPushButton>(&d, "BLogokontrol")->click();
    const MesajTest::Kayit k = tekMesaj();
    QCOMPARE(k.metin, mesaj);
    QCOMPARE(k.tur, tur);
    QCOMPARE(k.numara, 0);
    // With the server destroyed there are no recorded queries to check.
    if (sunucu) {
        const QStringList sorgular = sunucu->sorgular();
        if (tablo.isEmpty()) {
            QVERIFY(sorgular.isEmpty());
        } else {
            QCOMPARE(sorgular.size(), 1);
            // The one query is KontrolSorgusu's lines joined by newlines, and its third line
            // (section 2) is the FROM line.
            QCOMPARE(sorgular.first(), Logo::KontrolSorgusu(firma).join(QLatin1Char('\n')));
            QCOMPARE(sorgular.first().section(QLatin1Char('\n'), 2, 2), tablo);
        }
    }
}

// The file button asks through the dialog door, starting in the program's
// prodata folder, and takes the chosen file; a cancel keeps what was there.
void TstParametreler::dosyaSecimi() {
    HesapOrtami o;
    // The program folder with its prodata subfolder must exist for the dialog to start there.
    QVERIFY(QDir(o.dizin.path()).mkpath(QStringLiteral("Zafo/prodata")));
    o.params({{QStringLiteral("progdizin"), o.yol(QStringLiteral("Zafo"))},
              {QStringLiteral("Ticprogram"), 1}});
    TFParametreler d;
    d.show();
    auto* dugme =
        bul<DosyaAlani>(&d, "EZafosirket")->findChild<QPushButton*>(QStringLiteral("DosyaSec"));
    QVERIFY(dugme);
    const QString secilen = o.yol(QStringLiteral("Zafo/prodata/sirket01.mdb"));
    // One queued answer; the second click finds none, which counts as a cancel.
    DosyaSecimi::Test::CevapEkle(secilen);
    dugme->click();
    QCOMPARE(DosyaSecimi::Test::SonKlasor(), o.yol(QStringLiteral("Zafo/prodata")));
    QCOMPARE(zafoAlani(&d)->text(), secilen);
    dugme->click();  // cancelled
    // Both clicks asked, the cancelled one included.
    QCOMPARE(DosyaSecimi::Test::SoruSayisi(), 2);
    QCOMPARE(zafoAlani(&d)->text(), secilen);
}

// With a secret store the ERP password goes there and the column stays
// empty; a save while the store does not answer goes to the column, and that
// newer password is the one read back once the store answers again.
void TstParametreler::sifreParolaKasasinda() {
    HesapOrtami o;
    o.params(kOnceki);
    o.params({{QStringLiteral("Ticprogram"), 2}});
    // Installs the secret store for as long as kur lives; acik switches whether it answers.
    SahteKasaKur kur;
    {
        // Each window lives in its own block, so it is destroyed before the stored values are
        // checked.
        TFParametreler d;
        d.show();
        // The plain password of an older file is still read and shown.
        QCOMPARE(e(&d, "ELogosifre")->text(), QStringLiteral("eski"));
        QVERIFY(!bul<QLabel>(&d, "LSifreUyarisi")->isVisible());
        e(&d, "ELogosifre")->setText(QStringLiteral("şifre;1"));
        bul<QPushButton>(&d, "BKaydet")->click();
    }
    // With the store answering, the column is emptied and the password goes to the store under
    // kTicari.
    QCOMPARE(o.param(QStringLiteral("Ticpass")).toString(), QString());
    QCOMPARE(kur.kasa->icerik.value(ParolaKasasi::kTicari), QStringLiteral("şifre;1"));
    // With an empty column, TicariParola reads the password from the store.
    QCOMPARE(Parametreler::TicariParola(QString()), QStringLiteral("şifre;1"));
    {
        TFParametreler d;
        d.show();
        QCOMPARE(e(&d, "ELogosifre")->text(), QStringLiteral("şifre;1"));
        // The store stops answering after the window has loaded, so this save falls back to the
        // column.
        kur.kasa->acik = false;
        e(&d, "ELogosifre")->setText(QStringLiteral("yeni"));
        bul<QPushButton>(&d, "BKaydet")->click();
    }
    QCOMPARE(o.param(QStringLiteral("Ticpass")).toString(), QStringLiteral("yeni"));
    kur.kasa->acik = true;
    TFParametreler d;
    d.show();
    // The column's newer "yeni" wins over the older value still in the store, with no message
    // shown.
    QCOMPARE(e(&d, "ELogosifre")->text(), QStringLiteral("yeni"));
    QVERIFY(MesajTest::Gosterilenler().isEmpty());
    // Without a store the window says where the password goes.
    kur.kasa->acik = false;
    TFParametreler uyarili;
    uyarili.show();
    QVERIFY(bul<QLabel>(&uyarili, "LSifreUyarisi")->isVisible());
}

// A server that takes the connection and never answers: the test waits in
// the background, the program goes on, and "İptal" ends the wait at once
// with nothing shown and the window as it was.
void TstParametreler::logoKontrolIptal() {
    HesapOrtami o;
    TdsSunucu sunucu;
    // The silent server accepts the connection and never answers, so the check would wait for its
    // login timeout.
    sunucu.setSessiz(true);
    TFParametreler d;
    d.show();
    QTest::mouseClick(bul<RadyoGrubu>(&d, "ETicariprogram")->oge(2), Qt::LeftButton);
    e(&d, "ELogoserver")->setText(QStringLiteral("127.0.0.1,%1").arg(sunucu.port()));
    e(&d, "ELogokullanici")->setText(QStringLiteral("sa"));
    int tikler = 0;
    // Ticks every 10 ms; ten or more ticks during the click show the event loop kept running while
    // the check waited.
    QTimer canli;
    connect(&canli, &QTimer::timeout, this, [&] { ++tikler; });
    canli.start(10);
    // Set up before the click, because the click returns only after the wait has ended.
    BeklemeyiIptalEt(&d);
    QElapsedTimer sure;
    sure.start();
    bul<QPushButton>(&d, "BLogokontrol")->click();
    const qint64 gecen = sure.elapsed();
    // The click must return in under half the login timeout, given in seconds and turned into
    // milliseconds here.
    QVERIFY2(gecen < Logo::kGirisSuresi * 1000 / 2, qPrintable(QString::number(gecen)));
    QVERIFY(tikler >= 10);
    QVERIFY(MesajTest::Gosterilenler().isEmpty());
    QVERIFY(d.isVisible());
    QCOMPARE(e(&d, "ELogokullanici")->text(), QStringLiteral("sa"));
    // The background job may outlive the click, but it must finish within three login timeouts.
    QTRY_COMPARE_WITH_TIMEOUT(ArkaPlan::SurenIsler(), 0, 3 * Logo::kGirisSuresi * 1000);
}

// QTEST_MAIN creates the application; the moc include is needed because the Q_OBJECT class is
// declared in this source file.
QTEST_MAIN(TstParametreler)
#include "tst_parametreler.moc"
