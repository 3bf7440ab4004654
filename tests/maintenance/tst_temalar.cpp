/*
 * Tests the skin manager and the skin-choosing dialog: listing `.qss` skins from one or more
 * folders, rewriting relative picture paths, the palette header line, preview on click, going back
 * on leaving unsaved, saving to `Params`, refusing oversized sheets, and checks on every shipped
 * skin. Before each test, `init` rebuilds a temporary folder holding three skins and points the
 * shared `TemaYoneticisi::Ornek()` at it with the built-in skin in use. This matters because the
 * singleton outlives every test. Dialog tests build a `BakimOrtami` first; the dialog reads and
 * writes its database, and the tests read its recorded errors and `MesajTest` questions. Answers
 * for a question are given with `MesajTest::CevapEkle` before the click that raises it.
 */
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>
#include <cmath>

#include "bakimortami.h"
#include "tema.h"
#include "tftemalar.h"
#include "web.h"

namespace {

// Name of the built-in skin, which needs no file and is listed even for an empty or missing
// folder.
const QString kIc = QString::fromLatin1(TemaYoneticisi::kIcTema);

// On failure `QVERIFY` returns only from this helper, so the calling test goes on and the failure
// is still recorded.
void yaz(const QString& yol, const QByteArray& icerik) {
    // Makes the parent folders first, so nested paths such as `Lale/Lale.qss` can be written.
    QDir().mkpath(QFileInfo(yol).path());
    QFile f(yol);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(icerik);
}

// A skin folder with a few skins that colour the main window differently.
void temaKlasoru(const QString& klasor) {
    // With the built-in skin these three files give the four list entries that several dialog
    // tests count.
    yaz(klasor + QStringLiteral("/Ak.qss"), "QDialog { background: white; }");
    yaz(klasor + QStringLiteral("/Gece.qss"), "QDialog { background: black; }");
    yaz(klasor + QStringLiteral("/Lale/Lale.qss"), "QDialog { background: pink; }");
}

// Reads the saved skin name from `Params`, the value a save is expected to change.
QString kayitliTema(BakimOrtami& o) {
    return o.sutun(QStringLiteral("Select skinname From Params")).value(0);
}

void tikla(QListWidget* liste, const QString& ad) {
    // Exactly one exact match is required, so a misspelt or doubled name fails with the name
    // printed.
    const auto bulunan = liste->findItems(ad, Qt::MatchExactly);
    QVERIFY2(bulunan.size() == 1, qPrintable(ad));
    // Clicks the item's centre on the viewport, so selection goes through the same mouse path as a
    // user's click and starts the preview.
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {},
                      liste->visualItemRect(bulunan.first()).center());
}

}  // namespace

class TstTemalar : public QObject {
    Q_OBJECT

private slots:
    void init();
    void temaListesi_data();
    void temaListesi();
    void klasordekiResimlerinYolu();
    void kullanicininTemalari();
    void paletSatiri();
    void acilistaSeciliOgeYok();
    void onizlemeVeGeriAlma_data();
    void onizlemeVeGeriAlma();
    void cikisSorusuPencereyiAcikTutar_data();
    void cikisSorusuPencereyiAcikTutar();
    void ayniTemayaTiklamak();
    void kaydet_data();
    void kaydet();
    void uzunTemaAdiHataGosterir();
    void buyukTemaReddedilir();
    void yeniTemaSonrakiAcilistaGorunur();
    void temaIndirmeSayfasi();
    void gelenTemalar_data();
    void gelenTemalar();

private:
    // Shared by every test. `init` deletes and rebuilds its contents, so files added by one test
    // (`Yeni`, `Dev`, the long name) do not reach the next.
    QTemporaryDir klasor_;
};

void TstTemalar::init() {
    // `removeRecursively` also removes the folder itself, hence the `mkpath` right after.
    QDir(klasor_.path()).removeRecursively();
    QDir().mkpath(klasor_.path());
    temaKlasoru(klasor_.path());
    TemaYoneticisi::Ornek().setKlasor(klasor_.path());
    // Set after the folder so each test starts with the built-in skin in use and nothing
    // previewed.
    TemaYoneticisi::Ornek().setAd(kIc);
}

void TstTemalar::kullanicininTemalari() {
    // The user's own skins (in the data folder) beside the shipped ones; the
    // user's wins over a shipped one of the same name.
    QTemporaryDir kullanici;
    yaz(kullanici.filePath(QStringLiteral("Gece.qss")), "QDialog { background: navy; }");
    yaz(kullanici.filePath(QStringLiteral("Benim.qss")), "QDialog { background: teal; }");
    TemaYoneticisi& tema = TemaYoneticisi::Ornek();
    // The user's folder is listed first; the shipped folder's `Gece` must then appear once and
    // read as navy.
    tema.setKlasorler({kullanici.path(), klasor_.path()});
    const QStringList adlar = tema.Temalar();
    QCOMPARE(adlar.count(QStringLiteral("Gece")), 1);
    QVERIFY(adlar.contains(QStringLiteral("Benim")));
    QVERIFY(adlar.contains(QStringLiteral("Ak")));
    QVERIFY(adlar.contains(QStringLiteral("Lale")));
    QVERIFY(tema.StilMetni(QStringLiteral("Gece")).contains(QLatin1String("navy")));
    QVERIFY(tema.StilMetni(QStringLiteral("Ak")).contains(QLatin1String("white")));
    // Points the manager back at the single test folder.
    tema.setKlasor(klasor_.path());
}

void TstTemalar::temaListesi_data() {
    QTest::addColumn<QStringList>("dosyalar");
    QTest::addColumn<QStringList>("beklenen");
    // An empty folder lists only the built-in skin.
    QTest::newRow("boş klasör") << QStringList() << QStringList{kIc};
    // Upper-case `.QSS` counts, a folder counts by its name whether or not its sheet matches that
    // name (`Bulut/tema.qss`), and a folder with only pictures, a text file, a hidden file and
    // `Retro (internal).qss` do not. The expected list is in alphabetical order with Turkish
    // letters beside their Latin ones, and the built-in name sits among the others, not first.
    QTest::newRow("dosyalar, klasörler ve ilgisizler")
        << QStringList{QStringLiteral("zeytin.QSS"),           QStringLiteral("Çini/Çini.qss"),
                       QStringLiteral("Çini/desen.png"),       QStringLiteral("Açık.qss"),
                       QStringLiteral("Bulut/tema.qss"),       QStringLiteral("Resimsiz/desen.png"),
                       QStringLiteral("beni-oku.txt"),         QStringLiteral(".gizli.qss"),
                       QStringLiteral("Retro (internal).qss"), QStringLiteral("ısırgan.qss")}
        << QStringList{QStringLiteral("Açık"),
                       QStringLiteral("Bulut"),
                       QStringLiteral("Çini"),
                       QStringLiteral("ısırgan"),
                       kIc,
                       QStringLiteral("zeytin")};
}

void TstTemalar::temaListesi() {
    QFETCH(QStringList, dosyalar);
    QFETCH(QStringList, beklenen);
    QTemporaryDir dizin;
    // Every file gets the same sheet, so only names decide the listing.
    for (const QString& d : dosyalar) yaz(dizin.filePath(d), "QWidget { color: black; }");
    TemaYoneticisi::Ornek().setKlasor(dizin.path());
    QCOMPARE(TemaYoneticisi::Ornek().Temalar(), beklenen);

    // A folder that does not exist leaves only the built-in skin.
    TemaYoneticisi::Ornek().setKlasor(dizin.filePath(QStringLiteral("olmayan")));
    QCOMPARE(TemaYoneticisi::Ornek().Temalar(), QStringList{kIc});
}

void TstTemalar::klasordekiResimlerinYolu() {
    // Covers one unquoted relative `url`, one quoted relative `url` in a subfolder, and one Qt
    // resource path.
    yaz(klasor_.filePath(QStringLiteral("Çini/Çini.qss")),
        "QMdiArea { background: url(desen.png); }\n"
        "QComboBox::down-arrow { image: url(\"resimler/ok.png\"); }\n"
        "QCheckBox::indicator { image: url(:/sabit.png); }");
    const QString metin = TemaYoneticisi::Ornek().StilMetni(QStringLiteral("Çini"));
    // The folder is made absolute so the expected text matches the rewritten `url`s exactly.
    const QString kok = QDir(klasor_.filePath(QStringLiteral("Çini"))).absolutePath();
    QVERIFY2(metin.contains(QStringLiteral("url(\"%1/desen.png\")").arg(kok)), qPrintable(metin));
    QVERIFY2(metin.contains(QStringLiteral("url(\"%1/resimler/ok.png\")").arg(kok)),
             qPrintable(metin));
    // Resource paths beginning `:/` are left as written, unquoted.
    QVERIFY(metin.contains(QStringLiteral("url(:/sabit.png)")));
}

void TstTemalar::paletSatiri() {
    const QPalette temel(Qt::white);
    // The header comment sets roles by name for every colour group, since both `Active` and
    // `Inactive` are checked. An unknown role name and a colour that does not parse are skipped.
    const QPalette p = TemaYoneticisi::Palet(
        QStringLiteral("/* @palet Window=#202020 Text=#f0f0f0 Bilinmeyen=#123456 Base=yanlis */\n"
                       "QWidget { color: red; }"),
        temel);
    QCOMPARE(p.color(QPalette::Active, QPalette::Window), QColor(0x20, 0x20, 0x20));
    QCOMPARE(p.color(QPalette::Inactive, QPalette::Text), QColor(0xf0, 0xf0, 0xf0));
    // `Base=yanlis` is not a colour, so `Base` keeps the base palette's value.
    QCOMPARE(p.color(QPalette::Active, QPalette::Base),
             temel.color(QPalette::Active, QPalette::Base));
    // A sheet without the header gives back the base palette unchanged.
    QCOMPARE(TemaYoneticisi::Palet(QStringLiteral("QWidget { color: red; }"), temel), temel);
}

void TstTemalar::acilistaSeciliOgeYok() {
    BakimOrtami o;
    // Set after `BakimOrtami` so the dialog opens with `Gece` in use. It must remember `Gece`
    // without selecting it, so no preview starts on opening.
    TemaYoneticisi::Ornek().setAd(QStringLiteral("Gece"));
    TFTemalar d;
    d.show();
    auto* liste = d.findChild<QListWidget*>(QStringLiteral("Skinlist"));
    QCOMPARE(liste->count(), 4);
    QVERIFY(liste->selectedItems().isEmpty());
    QCOMPARE(d.focusWidget(), liste);
    QVERIFY(!d.degisti());
    QCOMPARE(d.acilistakiTema(), QStringLiteral("Gece"));
}

void TstTemalar::onizlemeVeGeriAlma_data() {
    // "Çıkış" and Esc leave the window the same way: the question, then the
    // skin in use before the preview.
    QTest::addColumn<bool>("esc");
    QTest::newRow("Çıkış") << false;
    QTest::newRow("Esc") << true;
}

void TstTemalar::onizlemeVeGeriAlma() {
    QFETCH(bool, esc);
    BakimOrtami o;
    auto* uyg = qApp;
    // Read before the dialog exists so the revert can be compared with the sheet in use before any
    // preview.
    const QString acilisStili = uyg->styleSheet();
    TFTemalar d;
    d.show();
    auto* liste = d.findChild<QListWidget*>(QStringLiteral("Skinlist"));
    tikla(liste, QStringLiteral("Ak"));
    QCOMPARE(TemaYoneticisi::Ornek().ad(), QStringLiteral("Ak"));
    // Clicking applies the skin to the whole application at once, before any save.
    QCOMPARE(uyg->styleSheet(), QStringLiteral("QDialog { background: white; }"));
    tikla(liste, QStringLiteral("Lale"));
    QCOMPARE(TemaYoneticisi::Ornek().ad(), QStringLiteral("Lale"));

    // Answer 1 accepts dropping the preview and lets the window close; 2 and 3 keep it open (next
    // test).
    MesajTest::CevapEkle(1);
    if (esc)
        QTest::keyClick(liste, Qt::Key_Escape);
    else
        d.findChild<QPushButton*>(QStringLiteral("BCikis"))->click();
    QCOMPARE(MesajTest::Gosterilenler().size(), 1);
    const auto soru = MesajTest::Gosterilenler().first();
    QCOMPARE(soru.tur, int(MesajTest::Soru));
    // The question is asked exactly once whichever way the window is left.
    QCOMPARE(soru.numara, 0);
    QCOMPARE(soru.metin, QStringLiteral("Değiştirdiğiniz temayı kayıt etmediniz. Seçiminizi iptal "
                                        "ederek devam etmek istiyor musunuz ?.."));
    QVERIFY(!d.isVisible());
    QCOMPARE(d.result(), -1);
    // Going back restores the skin in use at opening (set by `init`), not the first previewed one,
    // and `Params` stays untouched.
    QCOMPARE(TemaYoneticisi::Ornek().ad(), kIc);
    QCOMPARE(uyg->styleSheet(), acilisStili);
    QCOMPARE(kayitliTema(o), kIc);
}

void TstTemalar::cikisSorusuPencereyiAcikTutar_data() {
    QTest::addColumn<int>("cevap");
    QTest::newRow("Hayır") << 2;
    QTest::newRow("İptal") << 3;
}

void TstTemalar::cikisSorusuPencereyiAcikTutar() {
    QFETCH(int, cevap);
    BakimOrtami o;
    TFTemalar d;
    d.show();
    tikla(d.findChild<QListWidget*>(QStringLiteral("Skinlist")), QStringLiteral("Gece"));
    // Refusing or cancelling the question keeps the preview applied and saves nothing.
    MesajTest::CevapEkle(cevap);
    d.findChild<QPushButton*>(QStringLiteral("BCikis"))->click();
    QVERIFY(d.isVisible());
    QCOMPARE(TemaYoneticisi::Ornek().ad(), QStringLiteral("Gece"));
    QCOMPARE(kayitliTema(o), kIc);
}

void TstTemalar::ayniTemayaTiklamak() {
    BakimOrtami o;
    TFTemalar d;
    d.show();
    int uygulanan = 0;
    // The dialog as context ties this connection's lifetime to `d`.
    connect(&TemaYoneticisi::Ornek(), &TemaYoneticisi::temaDegisti, &d, [&] { ++uygulanan; });
    tikla(d.findChild<QListWidget*>(QStringLiteral("Skinlist")), kIc);
    // Clicking the skin already in use applies nothing, yet still marks the dialog changed, so
    // leaving asks the question.
    QCOMPARE(uygulanan, 0);
    QVERIFY(d.degisti());
    MesajTest::CevapEkle(1);
    d.findChild<QPushButton*>(QStringLiteral("BCikis"))->click();
    QCOMPARE(MesajTest::Gosterilenler().size(), 1);
    // Going back on leaving applies the opening skin once even though its name did not change.
    QCOMPARE(uygulanan, 1);
    QCOMPARE(TemaYoneticisi::Ornek().ad(), kIc);
    QVERIFY(!d.isVisible());
}

void TstTemalar::kaydet_data() {
    QTest::addColumn<QString>("tiklanan");
    QTest::addColumn<QString>("beklenen");
    // Saving without a click stores the skin already in use.
    QTest::newRow("tıklamadan") << QString() << kIc;
    QTest::newRow("önizlenen") << QStringLiteral("Gece") << QStringLiteral("Gece");
    // A folder skin is saved under its folder's name.
    QTest::newRow("klasör tema") << QStringLiteral("Lale") << QStringLiteral("Lale");
}

void TstTemalar::kaydet() {
    QFETCH(QString, tiklanan);
    QFETCH(QString, beklenen);
    BakimOrtami o;
    TFTemalar d;
    d.show();
    if (!tiklanan.isEmpty()) tikla(d.findChild<QListWidget*>(QStringLiteral("Skinlist")), tiklanan);
    d.findChild<QPushButton*>(QStringLiteral("BKaydet"))->click();
    QCOMPARE(d.result(), 1);
    QVERIFY(!d.isVisible());
    // Saving closes with result 1 and asks no question.
    QVERIFY(MesajTest::Gosterilenler().isEmpty());
    QCOMPARE(kayitliTema(o), beklenen);
    QCOMPARE(TemaYoneticisi::Ornek().ad(), beklenen);
}

void TstTemalar::uzunTemaAdiHataGosterir() {
    BakimOrtami o;
    const QString uzun = QStringLiteral("Çok Uzun Adı Olan Bir Güzel Tema");  // 32 characters
    QCOMPARE(uzun.size(), 32);
    yaz(klasor_.filePath(uzun + QStringLiteral(".qss")), "QDialog { background: gray; }");
    TFTemalar d;
    d.show();
    // Previewing the long name works; only the save below refuses it.
    tikla(d.findChild<QListWidget*>(QStringLiteral("Skinlist")), uzun);
    d.findChild<QPushButton*>(QStringLiteral("BKaydet"))->click();
    // The refusal shows one error, keeps the window open and the preview applied, and leaves
    // `Params` as it was.
    QCOMPARE(BakimOrtami::hatalar().size(), 1);
    QVERIFY(d.isVisible());
    QCOMPARE(TemaYoneticisi::Ornek().ad(), uzun);
    QCOMPARE(kayitliTema(o), kIc);
}

void TstTemalar::yeniTemaSonrakiAcilistaGorunur() {
    BakimOrtami o;
    {
        // The block destroys this first dialog before `Yeni.qss` is written.
        TFTemalar d;
        d.show();
        QCOMPARE(d.findChild<QListWidget*>(QStringLiteral("Skinlist"))->count(), 4);
    }
    // The list is built when a dialog opens, so the new file must show in the second dialog only.
    yaz(klasor_.filePath(QStringLiteral("Yeni.qss")), "QDialog { background: green; }");
    TFTemalar d;
    d.show();
    QCOMPARE(d.findChild<QListWidget*>(QStringLiteral("Skinlist"))
                 ->findItems(QStringLiteral("Yeni"), Qt::MatchExactly)
                 .size(),
             1);
}

void TstTemalar::temaIndirmeSayfasi() {
    BakimOrtami o;
    QStringList acilan;
    // Replaces the function that opens addresses, so the click records the address instead of
    // opening it.
    Web::AcmaYoluAyarla([&](const QString& adres) { acilan << adres; });
    TFTemalar d;
    d.show();
    d.findChild<QPushButton*>(QStringLiteral("STemalar"))->click();
    // Reset right after the click and before any check, because a failing `QCOMPARE` returns and
    // would leave the recorder pointing at the local `acilan`.
    Web::AcmaYoluAyarla([](const QString&) {});
    QCOMPARE(acilan.size(), 1);
    // Only the end is checked: the page and its fixed query parameters.
    QVERIFY2(acilan.first().endsWith(QStringLiteral(
                 "/KovimaroTemaYukle.aspx?utm_source=ATema&utm_medium="
                 "Tiklama&utm_content=ATema&utm_campaign=ATema&Versiyon=53&p1=0_0_0")),
             qPrintable(acilan.first()));
    // Opening the page leaves the dialog open.
    QVERIFY(d.isVisible());
}

namespace {

double parlaklik(const QColor& c) {
    // Each channel from 0 to 1 is made linear: small values are divided by 12.92, the rest go
    // through the 2.4 power curve.
    const auto kanal = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    // Weighted sum of the linear channels; white gives 1.0 and black 0.
    return 0.2126 * kanal(c.redF()) + 0.7152 * kanal(c.greenF()) + 0.0722 * kanal(c.blueF());
}

// The contrast ratio of two colours (1 to 21); text wants 4.5 or more.
double karsitlik(const QColor& a, const QColor& b) {
    const double x = parlaklik(a), y = parlaklik(b);
    // Brightest over darkest, so argument order does not matter. White on black gives (1 + 0.05) /
    // (0 + 0.05) = 21; equal colours give 1.
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

// At namespace scope so the plain-function message handler below can reach it.
QStringList uyarilar;
void uyariTopla(QtMsgType, const QMessageLogContext&, const QString& metin) {
    uyarilar << metin;
}

}  // namespace

void TstTemalar::gelenTemalar_data() {
    QTest::addColumn<QString>("ad");
    // Rows come from listing the shipped skin folder at run time.
    TemaYoneticisi::Ornek().setKlasor(QStringLiteral(KOVIMARO_TEMALAR));
    const QStringList adlar = TemaYoneticisi::Ornek().Temalar();
    // Requiring at least six stops a wrong or empty folder from passing with no rows at all.
    QVERIFY(adlar.size() >= 6);
    for (const QString& ad : adlar) QTest::newRow(qPrintable(ad)) << ad;
}

// Every skin that ships: its sheet parses, its pictures are there, and its
// texts stand out from their backgrounds.
void TstTemalar::gelenTemalar() {
    QFETCH(QString, ad);
    TemaYoneticisi& tema = TemaYoneticisi::Ornek();
    tema.setKlasor(QStringLiteral(KOVIMARO_TEMALAR));
    const QString metin = tema.StilMetni(ad);
    // An empty text would mean the skin could not be read.
    QVERIFY(!metin.isEmpty());

    uyarilar.clear();
    // Captures every Qt message while the skin is applied and a window is drawn, so sheet parse
    // warnings make the test fail.
    const QtMessageHandler onceki = qInstallMessageHandler(uyariTopla);
    tema.setAd(ad);
    QWidget pencere;
    pencere.show();
    QCoreApplication::processEvents();
    // The old handler is put back before any check, so failures are reported normally.
    qInstallMessageHandler(onceki);
    // The name must stick; a skin refused by `setAd` (for example an oversized one) would leave
    // another name in use.
    QCOMPARE(tema.ad(), ad);
    QVERIFY2(uyarilar.isEmpty(), qPrintable(uyarilar.join(QLatin1Char('\n'))));

    // Only quoted `url`s are checked: those are the rewritten absolute paths, while unquoted
    // resource paths stay as they were.
    static const QRegularExpression resim(QStringLiteral("url\\(\"([^\"]+)\"\\)"));
    for (auto it = resim.globalMatch(metin); it.hasNext();) {
        const QString yol = it.next().captured(1);
        QVERIFY2(QFileInfo::exists(yol), qPrintable(yol));
    }

    const QPalette p = TemaYoneticisi::Palet(metin, QPalette(Qt::white));
    // On failure `QVERIFY2` returns only from this lambda.
    const auto yeterli = [&](QPalette::ColorRole yazi, QPalette::ColorRole zemin, double sinir) {
        const double k = karsitlik(p.color(yazi), p.color(zemin));
        QVERIFY2(k >= sinir, qPrintable(QStringLiteral("%1 on %2: %3")
                                            .arg(p.color(yazi).name(), p.color(zemin).name())
                                            .arg(k)));
    };
    // Body text needs 7, tooltips 4.5, and selection highlight and links 3.
    yeterli(QPalette::WindowText, QPalette::Window, 7);
    yeterli(QPalette::Text, QPalette::Base, 7);
    yeterli(QPalette::Text, QPalette::AlternateBase, 7);
    yeterli(QPalette::ButtonText, QPalette::Button, 7);
    yeterli(QPalette::HighlightedText, QPalette::Highlight, 3);
    yeterli(QPalette::ToolTipText, QPalette::ToolTipBase, 4.5);
    yeterli(QPalette::Link, QPalette::Window, 3);
}

// A skin sheet of megabytes froze the program for seconds while Qt applied
// it: it is refused with a message, the skin in use stays, and a saved one
// falls back to the built-in skin at start.
void TstTemalar::buyukTemaReddedilir() {
    BakimOrtami o;
    const QByteArray kural = "QDialog { background: red; }\n";
    QByteArray buyuk;
    while (buyuk.size() <= TemaYoneticisi::kEnBuyukSayfa) buyuk += kural;
    // Rules are appended until the file is just over `kEnBuyukSayfa` bytes.
    yaz(klasor_.path() + QStringLiteral("/Dev.qss"), buyuk);
    TFTemalar d;
    d.show();
    auto* liste = d.findChild<QListWidget*>(QStringLiteral("Skinlist"));
    // `Ak` is applied first, so there is a skin in use that must stay.
    tikla(liste, QStringLiteral("Ak"));
    const QString stil = qApp->styleSheet();
    tikla(liste, QStringLiteral("Dev"));
    QCOMPARE(TemaYoneticisi::Ornek().ad(), QStringLiteral("Ak"));
    QCOMPARE(qApp->styleSheet(), stil);
    QCOMPARE(MesajTest::Gosterilenler().size(), 1);
    QCOMPARE(MesajTest::Gosterilenler().first().tur, int(MesajTest::Hata));
    QVERIFY(MesajTest::Gosterilenler().first().metin.startsWith(
        QStringLiteral("\"Dev\" teması kullanılamaz")));
    // The list's current item goes back to the skin still in use.
    QCOMPARE(liste->currentItem()->text(), QStringLiteral("Ak"));
    // Setting the name directly, as a saved name would be at start, falls back to the built-in
    // skin, not to `Ak`.
    TemaYoneticisi::Ornek().setAd(QStringLiteral("Dev"));
    QCOMPARE(TemaYoneticisi::Ornek().ad(), kIc);
}

// Builds the application and runs each private slot, with `init` before each.
QTEST_MAIN(TstTemalar)
#include "tst_temalar.moc"
