/*
 * Tests the address list window TFAdresler and its entry dialog TFAdreslernew, each against an
 * empty database from KayitOrtami. The tests cover Turkish ordering, adding, changing and deleting
 * contacts, input checks, keyboard movement, date storage, field limits, saved column layout and
 * how database errors are shown. Contacts are seeded with adresEkle. Dialogs opened by F7/F8 are
 * driven through ModalGelince, which must be set up before the key that opens them, because that
 * key blocks in exec. Message dialogs are answered and recorded through MesajTest, and init
 * deletes the layout file before every test.
 */
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QtTest>

#include "alanlar.h"
#include "kayitortami.h"
#include "mesaj.h"
#include "tfadresler.h"
#include "tfadreslernew.h"
#include "yerlesim.h"

namespace {

// Compared exactly against what the seam records when a contact has no name, surname or company.
const QString kAdUyarisi =
    QStringLiteral("Ad, Soyad veya Şirket bilgilerinden en az birini girmelisiniz !..");

void adresEkle(KayitOrtami& o, const QString& ad, const QString& soyad = QString()) {
    // The key is made from the name and surname, e.g. "anahtar-Ali-". Seeded rows differ as long
    // as their names differ, and none has an empty key. The tests assume rows get Sirano 1, 2, ...
    // in the order they are inserted.
    o.sql(QStringLiteral("Insert Into Adresler (Ad, Soyad, Keyvalue) Values (:p1, :p2, :p3)"),
          {ad, soyad, QStringLiteral("anahtar-%1-%2").arg(ad, soyad)});
}

// An empty list gives an empty text. When the grid row and the model's marked row differ, a text
// holding both numbers is returned, so the QCOMPARE that fails shows the mismatch.
QString guncelAd(TFAdresler& w) {
    SayfaliModel* m = w.liste();
    if (m->rowCount() == 0) return QString();
    // The grid's current row and the row indicator must agree.
    const int satir = w.izgara()->satir();
    if (satir != m->isaretli())
        return QStringLiteral("<ızgara %1, imleç %2>").arg(satir).arg(m->isaretli());
    return m->deger(satir, QStringLiteral("Ad")).toString();
}

// Each row is read as column 0, plus a space and column 1 when column 1 is not empty. For example,
// "Cem" with "Zeki" gives "Cem Zeki".
QStringList adlar(TFAdresler& w) {
    QStringList l;
    SayfaliModel* m = w.liste();
    for (int r = 0; r < m->rowCount(); ++r) {
        const QString soyad = m->hucreMetni(r, 1);
        l << (soyad.isEmpty() ? m->hucreMetni(r, 0)
                              : m->hucreMetni(r, 0) + QLatin1Char(' ') + soyad);
    }
    return l;
}

// QVERIFY only returns from this helper; the calling test goes on and records the failure.
void satirSec(TFAdresler& w, qint64 sirano) {
    const int satir = w.liste()->Bul(sirano);
    QVERIFY(satir >= 0);
    w.izgara()->satiraGit(satir);
}

}  // namespace

class TstAdresler : public QObject {
    Q_OBJECT

private slots:
    // Runs before every test function, so each window starts from its design layout and not from
    // one saved by an earlier test.
    void init() { QFile::remove(Yerlesim::DosyaYolu(QStringLiteral("Kovimaro"))); }

    void turkceSiraVeSonSatir();
    void yeniKisiSiradakiYerindeGuncel();
    void dogrulamaKaydetmez_data();
    void dogrulamaKaydetmez();
    void cikisListeyiOkumaz();
    void degisiklikSatiriIzler();
    void silme_data();
    void silme();
    void bosListe();
    void enterSirasiVeKaydet();
    void oklarSarar();
    void tarihKurali();
    void silinmisSatirYeniKayitOlur();
    void anahtarsizKisiDegisir_data();
    void anahtarsizKisiDegisir();
    void ozelTarihGunOlarakSaklanir_data();
    void ozelTarihGunOlarakSaklanir();
    void kayittanOnceSilinenSatirKaybolmaz();
    void alanSinirlari();
    void yerlesimSaklanir();
    void veritabaniHatalariGosterilir();
};

void TstAdresler::turkceSiraVeSonSatir() {
    KayitOrtami o;
    for (const char* ad : {"Irmak", "İsmail", "Çetin", "Ali", "Ömer", "Oya"})
        adresEkle(o, QString::fromUtf8(ad));
    adresEkle(o, QStringLiteral("Cem"), QStringLiteral("Zeki"));
    adresEkle(o, QStringLiteral("cem"), QStringLiteral("Ak"));
    TFAdresler w;
    w.show();
    QCOMPARE(adlar(w),
             QStringList({"Ali", "cem Ak", "Cem Zeki", "Çetin", "Irmak", "İsmail", "Oya", "Ömer"}));
    QCOMPARE(guncelAd(w), QStringLiteral("Ömer"));
    QCOMPARE(w.windowTitle(), QStringLiteral("Adresler"));
    QCOMPARE(w.izgara()->objectName(), QStringLiteral("DbAdresler"));
    QCOMPARE(w.izgara()->model()->headerData(14, Qt::Horizontal).toString(),
             QStringLiteral("Doğum Tarihi"));
    // A contact without a birth date holds the zero date, and the grid shows it as stored.
    QCOMPARE(w.izgara()->modeli()->hucreMetni(0, 14), QStringLiteral("30.12.1899"));
}

// F7 opens an empty entry dialog, and F9 in a field saves it. The new row takes its sorted place
// ("Cengiz" between Ali and Deniz) and becomes the current row. It gets a 20-character key with
// character codes from 42 to 121, and focus comes back to the grid.
void TstAdresler::yeniKisiSiradakiYerindeGuncel() {
    KayitOrtami o;
    for (const char* ad : {"Ali", "Deniz", "Zeynep"}) adresEkle(o, QLatin1String(ad));
    TFAdresler w;
    w.show();
    int sonuc = 0;
    ModalGelince([&](QDialog* d) {
        auto* g = qobject_cast<TFAdreslernew*>(d);
        QVERIFY(g);
        QCOMPARE(g->windowTitle(), QStringLiteral("Adres Girişi ..."));
        Yaz(g->EAd, QStringLiteral("Cengiz"));
        QTest::keyClick(g->EAd, Qt::Key_F9);
        sonuc = g->result();
    });
    QTest::keyClick(w.izgara(), Qt::Key_F7);
    QCOMPARE(sonuc, 1);
    QCOMPARE(adlar(w), QStringList({"Ali", "Cengiz", "Deniz", "Zeynep"}));
    QCOMPARE(guncelAd(w), QStringLiteral("Cengiz"));
    const QString anahtar =
        w.liste()->deger(w.izgara()->satir(), QStringLiteral("Keyvalue")).toString();
    QCOMPARE(anahtar.size(), 20);
    for (QChar c : anahtar) QVERIFY(c.unicode() >= 42 && c.unicode() <= 121);
    QVERIFY(w.izgara()->hasFocus() || w.focusWidget() == w.izgara());
}

// An e-mail or web text alone does not count as a name. A single space in the name counts, and so
// does a surname alone or a company alone.
void TstAdresler::dogrulamaKaydetmez_data() {
    QTest::addColumn<QString>("alan");
    QTest::addColumn<QString>("metin");
    QTest::addColumn<bool>("kaydedilir");
    QTest::newRow("yalnız e-posta") << "EEposta"
                                    << "a@b.com" << false;
    QTest::newRow("yalnız not") << "EWeb"
                                << "ornek.com" << false;
    QTest::newRow("bir boşluklu ad") << "EAd"
                                     << " " << true;
    QTest::newRow("yalnız soyad") << "ESoyad"
                                  << "Yılmaz" << true;
    QTest::newRow("yalnız şirket") << "ESirket"
                                   << "Kovimaro Ltd." << true;
}

void TstAdresler::dogrulamaKaydetmez() {
    QFETCH(QString, alan);
    QFETCH(QString, metin);
    QFETCH(bool, kaydedilir);
    KayitOrtami o;
    TFAdreslernew g;
    // Islem 1 is the new-entry mode; the edit tests below expect 2.
    g.Islem = 1;
    g.show();
    Yaz(g.findChild<QLineEdit*>(alan), metin);
    QTest::keyClick(g.BKaydet, Qt::Key_F9);
    QCOMPARE(o.deger(QStringLiteral("Select Count(*) From Adresler")).toInt(), kaydedilir ? 1 : 0);
    QCOMPARE(g.result(), kaydedilir ? 1 : 0);
    // A saved dialog closes with result 1 and shows no message. A refused one stays open with
    // result 0, shows exactly the warning as an error-kind message and keeps the typed text.
    QCOMPARE(g.isVisible(), !kaydedilir);
    QCOMPARE(KayitOrtami::mesajlar(), kaydedilir ? QStringList() : QStringList{kAdUyarisi});
    if (!kaydedilir) {
        QCOMPARE(MesajTest::Gosterilenler().first().tur, int(MesajTest::Hata));
        QCOMPARE(g.findChild<QLineEdit*>(alan)->text(), metin);  // the window keeps what was typed
    }
}

// Esc in any field leaves with result -1 and writes nothing. The list is not reloaded, so the
// "Başka" row inserted meanwhile does not show, and the current row stays Deniz.
void TstAdresler::cikisListeyiOkumaz() {
    KayitOrtami o;
    for (const char* ad : {"Ali", "Deniz", "Zeynep"}) adresEkle(o, QLatin1String(ad));
    TFAdresler w;
    w.show();
    satirSec(w, 2);
    int sonuc = 0;
    ModalGelince([&](QDialog* d) {
        auto* g = qobject_cast<TFAdreslernew*>(d);
        QCOMPARE(g->EAd->text(), QStringLiteral("Deniz"));
        // Changed fields, a row added elsewhere meanwhile, then Esc in a field.
        g->EAd->setText(QStringLiteral("Değişti"));
        adresEkle(o, QStringLiteral("Başka"));
        QTest::keyClick(g->ESehir, Qt::Key_Escape);
        sonuc = g->result();
    });
    QTest::keyClick(w.izgara(), Qt::Key_F8);
    QCOMPARE(sonuc, -1);
    QCOMPARE(adlar(w), QStringList({"Ali", "Deniz", "Zeynep"}));
    QCOMPARE(guncelAd(w), QStringLiteral("Deniz"));
    QCOMPARE(o.deger(QStringLiteral("Select Ad From Adresler Where Sirano=2")).toString(),
             QStringLiteral("Deniz"));
    QVERIFY(MesajTest::Gosterilenler().isEmpty());
}

// F8 opens the current row in edit mode with its Sirano and key. After a rename the row moves to
// its new sorted place ("Şule" after "Deniz"), stays current and keeps its key in the database.
void TstAdresler::degisiklikSatiriIzler() {
    KayitOrtami o;
    for (const char* ad : {"Ali", "Deniz", "Zeynep"}) adresEkle(o, QLatin1String(ad));
    const QString anahtar =
        o.deger(QStringLiteral("Select Keyvalue From Adresler Where Sirano=1")).toString();
    TFAdresler w;
    w.show();
    satirSec(w, 1);
    ModalGelince([&](QDialog* d) {
        auto* g = qobject_cast<TFAdreslernew*>(d);
        QCOMPARE(g->Islem, 2);
        QCOMPARE(g->Keyvalue, anahtar);
        g->EAd->setText(QStringLiteral("Şule"));
        QTest::keyClick(g->EAd, Qt::Key_F9);
    });
    QTest::keyClick(w.izgara(), Qt::Key_F8);
    QCOMPARE(adlar(w), QStringList({"Deniz", "Şule", "Zeynep"}));
    QCOMPARE(guncelAd(w), QStringLiteral("Şule"));
    QCOMPARE(w.izgara()->aktifSirano(), 1);
    QCOMPARE(o.deger(QStringLiteral("Select Keyvalue From Adresler Where Sirano=1")).toString(),
             anahtar);
}

// cevap is the answer queued for the delete confirmation: 1 deletes, while -1 and 2 keep the row.
// After a delete, the row with the next lower Sirano becomes current, e.g. 7 (Bora) gives 6 (Nur).
// If that number is missing (6 removed earlier, or deleting 1), the first sorted row, Ali, is
// current.
void TstAdresler::silme_data() {
    QTest::addColumn<qint64>("silinecek");
    QTest::addColumn<qint64>("onceSilinen");  // removed behind the window's back; 0 none
    QTest::addColumn<int>("cevap");
    QTest::addColumn<QString>("guncel");
    QTest::addColumn<int>("kalan");
    // Siranos 1..7 are Gül, Ali, Zeki, Can, Ece, Nur, Bora.
    QTest::newRow("bir eksik numara güncel") << qint64(7) << qint64(0) << 1 << "Nur" << 6;
    QTest::newRow("bir eksik yoksa ilk satır") << qint64(7) << qint64(6) << 1 << "Ali" << 5;
    QTest::newRow("ilk kayıt silinince ilk satır") << qint64(1) << qint64(0) << 1 << "Ali" << 6;
    QTest::newRow("onaylanmazsa silinmez") << qint64(3) << qint64(0) << -1 << "Zeki" << 7;
    QTest::newRow("pencere kapatılırsa silinmez") << qint64(3) << qint64(0) << 2 << "Zeki" << 7;
}

void TstAdresler::silme() {
    QFETCH(qint64, silinecek);
    QFETCH(qint64, onceSilinen);
    QFETCH(int, cevap);
    QFETCH(QString, guncel);
    QFETCH(int, kalan);
    KayitOrtami o;
    for (const char* ad : {"Gül", "Ali", "Zeki", "Can", "Ece", "Nur", "Bora"})
        adresEkle(o, QString::fromUtf8(ad));
    TFAdresler w;
    w.show();
    // The row is removed behind the window, and AdresleriYukle reloads it, so the list shows 6
    // rows before the delete.
    if (onceSilinen) {
        o.sql(QStringLiteral("Delete From Adresler Where Sirano=:p1"), {onceSilinen});
        w.AdresleriYukle();
    }
    satirSec(w, silinecek);
    // The answer is queued before F3, so the seam returns it to the confirmation that F3 raises.
    MesajTest::CevapEkle(cevap);
    QTest::keyClick(w.izgara(), Qt::Key_F3);
    // Whatever the answer, exactly one message is shown, and it is of the delete-confirmation
    // kind.
    QCOMPARE(MesajTest::Gosterilenler().size(), 1);
    QCOMPARE(MesajTest::Gosterilenler().first().tur, int(MesajTest::Silonay));
    QCOMPARE(w.liste()->rowCount(), kalan);
    QCOMPARE(o.deger(QStringLiteral("Select Count(*) From Adresler")).toInt(), kalan);
    QCOMPARE(guncelAd(w), guncel);
}

// On an empty grid, F8, F3 and a double click open no dialog and show no message.
void TstAdresler::bosListe() {
    KayitOrtami o;
    TFAdresler w;
    w.show();
    QVERIFY(w.izgara()->bos());
    bool acildi = false;
    QPointer<QTimer> bekleyen = ModalGelince([&](QDialog* d) {
        acildi = true;
        d->reject();
    });
    QTest::keyClick(w.izgara(), Qt::Key_F8);
    QTest::keyClick(w.izgara(), Qt::Key_F3);
    QTest::mouseDClick(w.izgara()->viewport(), Qt::LeftButton);
    // The wait is cancelled here. Otherwise it would still be polling when F7 opens the entry
    // dialog and would catch that dialog, setting acildi by mistake.
    delete bekleyen;
    QVERIFY(!acildi);
    QVERIFY(MesajTest::Gosterilenler().isEmpty());
    // F7 still opens the entry window.
    ModalGelince([&](QDialog* d) {
        acildi = true;
        QTest::keyClick(d->focusWidget(), Qt::Key_Escape);
    });
    QTest::keyClick(w.izgara(), Qt::Key_F7);
    QVERIFY(acildi);
}

// Return and Enter move focus to the next field and are used up, so the text stays "Ali". From
// EWeb the next field is the birth date, then the save button, where Return saves.
void TstAdresler::enterSirasiVeKaydet() {
    KayitOrtami o;
    TFAdreslernew g;
    g.show();
    QCOMPARE(g.focusWidget(), g.EAd);
    Yaz(g.EAd, QStringLiteral("Ali"));
    QTest::keyClick(g.EAd, Qt::Key_Return);
    QCOMPARE(g.focusWidget(), g.ESoyad);
    QCOMPARE(g.EAd->text(), QStringLiteral("Ali"));  // the Enter never reaches the text
    g.EWeb->setFocus();
    OdagaTus(&g, Qt::Key_Return);
    QCOMPARE(g.focusWidget(), static_cast<QWidget*>(g.EDogumtarihi));
    OdagaTus(&g, Qt::Key_Enter);
    QCOMPARE(g.focusWidget(), static_cast<QWidget*>(g.BKaydet));
    OdagaTus(&g, Qt::Key_Return);
    QCOMPARE(g.result(), 1);
    QCOMPARE(o.deger(QStringLiteral("Select Ad From Adresler")).toString(), QStringLiteral("Ali"));
}

// Up on the first field wraps to the note. The note keeps Enter and the arrows for its own text.
// From the birth date, Down goes to save, then to exit, and Up comes back. Left on save goes to
// exit, and Up from the special date also reaches exit. Return on exit closes with -1 and saves
// nothing.
void TstAdresler::oklarSarar() {
    KayitOrtami o;
    TFAdreslernew g;
    g.show();
    OdagaTus(&g, Qt::Key_Up);
    QCOMPARE(g.focusWidget(), static_cast<QWidget*>(g.ENot));
    // The note keeps Enter and the arrows for its text.
    Yaz(g.ENot, QStringLiteral("bir"));
    QTest::keyClick(g.ENot, Qt::Key_Return);
    Yaz(g.ENot, QStringLiteral("iki"));
    QTest::keyClick(g.ENot, Qt::Key_Up);
    QCOMPARE(g.focusWidget(), static_cast<QWidget*>(g.ENot));
    QCOMPARE(g.ENot->toPlainText(), QStringLiteral("bir\niki"));
    g.EDogumtarihi->setFocus();
    OdagaTus(&g, Qt::Key_Down);
    QCOMPARE(g.focusWidget(), static_cast<QWidget*>(g.BKaydet));
    OdagaTus(&g, Qt::Key_Down);
    QCOMPARE(g.focusWidget(), static_cast<QWidget*>(g.BCikis));
    OdagaTus(&g, Qt::Key_Up);
    QCOMPARE(g.focusWidget(), static_cast<QWidget*>(g.BKaydet));
    OdagaTus(&g, Qt::Key_Left);
    QCOMPARE(g.focusWidget(), static_cast<QWidget*>(g.BCikis));
    g.EOzeltarih->setFocus();
    OdagaTus(&g, Qt::Key_Up);
    QCOMPARE(g.focusWidget(), static_cast<QWidget*>(g.BCikis));
    OdagaTus(&g, Qt::Key_Return);  // Enter on "Çıkış - Esc" leaves
    QCOMPARE(g.result(), -1);
    QCOMPARE(o.deger(QStringLiteral("Select Count(*) From Adresler")).toInt(), 0);
}

// An empty date shows its mask and is stored as the zero date 1899-12-30. Digits typed as ddMMyyyy
// are stored as that day at midnight. Each block destroys its dialog before the next one opens.
// Reopening with Islem 2 shows the zero date as empty and a real date as dd.MM.yyyy.
void TstAdresler::tarihKurali() {
    KayitOrtami o;
    {
        TFAdreslernew g;
        g.show();
        QCOMPARE(g.EDogumtarihi->displayText(), QStringLiteral("  .  .    "));
        g.EAd->setText(QStringLiteral("Boş"));
        QTest::keyClick(g.EAd, Qt::Key_F9);
    }
    {
        TFAdreslernew g;
        g.EAd->setText(QStringLiteral("Dolu"));
        g.show();
        Yaz(g.EDogumtarihi, QStringLiteral("15031980"));
        Yaz(g.EOzeltarih, QStringLiteral("01012030"));
        QTest::keyClick(g.EAd, Qt::Key_F9);
    }
    QCOMPARE(o.deger(QStringLiteral(
                         "Select Dogumtarihi || '|' || Ozeltarih From Adresler Where Ad='Boş'"))
                 .toString(),
             QStringLiteral("1899-12-30 00:00:00|1899-12-30 00:00:00"));
    QCOMPARE(o.deger(QStringLiteral(
                         "Select Dogumtarihi || '|' || Ozeltarih From Adresler Where Ad='Dolu'"))
                 .toString(),
             QStringLiteral("1980-03-15 00:00:00|2030-01-01 00:00:00"));
    for (int sirano : {1, 2}) {
        TFAdreslernew g;
        g.Sirano = sirano;
        g.Islem = 2;
        g.show();
        QCOMPARE(g.EDogumtarihi->bos(), sirano == 1);
        QCOMPARE(g.EOzeltarih->bos(), sirano == 1);
        if (sirano == 2) QCOMPARE(g.EDogumtarihi->text(), QStringLiteral("15.03.1980"));
    }
}

// The row is deleted before F8, so the dialog opens in new-entry mode with empty fields and a
// fresh 20-character key. Saving stores that same key and makes the new row current.
void TstAdresler::silinmisSatirYeniKayitOlur() {
    KayitOrtami o;
    adresEkle(o, QStringLiteral("Ali"));
    TFAdresler w;
    w.show();
    satirSec(w, 1);
    // The contact goes away behind the list's back; changing it falls back to a new entry.
    o.sql(QStringLiteral("Delete From Adresler"));
    QString anahtar;
    ModalGelince([&](QDialog* d) {
        auto* g = qobject_cast<TFAdreslernew*>(d);
        QCOMPARE(g->Islem, 1);
        QCOMPARE(g->EAd->text(), QString());
        QCOMPARE(g->Keyvalue.size(), 20);
        anahtar = g->Keyvalue;
        Yaz(g->EAd, QStringLiteral("Yeniden"));
        QTest::keyClick(g->EAd, Qt::Key_F9);
    });
    QTest::keyClick(w.izgara(), Qt::Key_F8);
    QCOMPARE(o.deger(QStringLiteral("Select Keyvalue From Adresler Where Ad='Yeniden'")).toString(),
             anahtar);
    QCOMPARE(guncelAd(w), QStringLiteral("Yeniden"));
    // Two new contacts never share a key.
    TFAdreslernew a, b;
    a.show();
    b.show();
    // Each dialog gets its own key once shown.
    QVERIFY(a.Keyvalue != b.Keyvalue);
}

// One row covers a key stored as SQL NULL, the other an empty text.
void TstAdresler::anahtarsizKisiDegisir_data() {
    QTest::addColumn<QString>("anahtar");
    QTest::newRow("NULL") << QString();
    QTest::newRow("boş") << QStringLiteral("");
}

void TstAdresler::anahtarsizKisiDegisir() {
    // A contact written by the table viewer or an old file, without a key.
    QFETCH(QString, anahtar);
    KayitOrtami o;
    o.sql(QStringLiteral("Insert Into Adresler (Ad, Keyvalue) Values ('Ali', :p1)"),
          {anahtar.isNull() ? QVariant() : QVariant(anahtar)});
    TFAdresler w;
    w.show();
    satirSec(w, 1);
    ModalGelince([&](QDialog* d) {
        auto* g = qobject_cast<TFAdreslernew*>(d);
        QCOMPARE(g->Islem, 2);
        Yaz(g->EAd, QStringLiteral("Veli"));
        QTest::keyClick(g->EAd, Qt::Key_F9);
    });
    QTest::keyClick(w.izgara(), Qt::Key_F8);
    // The edit changes the existing row rather than adding one, and gives it a 20-character key
    // without showing any message.
    QCOMPARE(o.deger(QStringLiteral("Select Count(*) From Adresler")).toInt(), 1);
    QCOMPARE(o.deger(QStringLiteral("Select Ad From Adresler")).toString(), QStringLiteral("Veli"));
    QCOMPARE(o.deger(QStringLiteral("Select length(Keyvalue) From Adresler")).toInt(), 20);
    QVERIFY(MesajTest::Gosterilenler().isEmpty());
    QCOMPARE(guncelAd(w), QStringLiteral("Veli"));
}

// Both days are typed as ddMMyyyy and must be stored as that day at 00:00:00.
void TstAdresler::ozelTarihGunOlarakSaklanir_data() {
    QTest::addColumn<QString>("yazilan");
    QTest::addColumn<QString>("saklanan");
    // Days whose midnight the clock skips in Cairo and in Santiago.
    QTest::newRow("Kahire") << QStringLiteral("26042024") << QStringLiteral("2024-04-26 00:00:00");
    QTest::newRow("Santiago") << QStringLiteral("08092024")
                              << QStringLiteral("2024-09-08 00:00:00");
}

void TstAdresler::ozelTarihGunOlarakSaklanir() {
    QFETCH(QString, yazilan);
    QFETCH(QString, saklanan);
    KayitOrtami o;
    {
        TFAdreslernew g;
        g.EAd->setText(QStringLiteral("Gün"));
        g.show();
        Yaz(g.EOzeltarih, yazilan);
        Yaz(g.EDogumtarihi, yazilan);
        QTest::keyClick(g.EAd, Qt::Key_F9);
    }
    QCOMPARE(
        o.deger(QStringLiteral("Select Ozeltarih || '|' || Dogumtarihi From Adresler")).toString(),
        saklanan + QLatin1Char('|') + saklanan);
    TFAdreslernew g;
    g.Sirano = 1;
    g.Islem = 2;
    g.show();
    // Reopening the saved row in edit mode shows the same day back as dd.MM.yyyy.
    QCOMPARE(g.EOzeltarih->text(), QDate::fromString(yazilan, QStringLiteral("ddMMyyyy"))
                                       .toString(QStringLiteral("dd.MM.yyyy")));
}

// The row is deleted while the edit dialog is open. Saving still writes one row with the typed
// name, and that row becomes current.
void TstAdresler::kayittanOnceSilinenSatirKaybolmaz() {
    KayitOrtami o;
    adresEkle(o, QStringLiteral("Ali"));
    TFAdresler w;
    w.show();
    satirSec(w, 1);
    ModalGelince([&](QDialog* d) {
        auto* g = qobject_cast<TFAdreslernew*>(d);
        QCOMPARE(g->Islem, 2);
        Yaz(g->EAd, QStringLiteral("Değişti"));
        // The contact goes away while the window is open: what was typed stays.
        o.sql(QStringLiteral("Delete From Adresler"));
        QTest::keyClick(g->EAd, Qt::Key_F9);
    });
    QTest::keyClick(w.izgara(), Qt::Key_F8);
    QCOMPARE(o.deger(QStringLiteral("Select Count(*) From Adresler Where Ad='Değişti'")).toInt(),
             1);
    QCOMPARE(guncelAd(w), QStringLiteral("Değişti"));
}

// Sixty characters are typed into each field, and each keeps only its limit (25, 50, 15 and 50).
// The note stops at 175, and that length reaches the database.
void TstAdresler::alanSinirlari() {
    KayitOrtami o;
    TFAdreslernew g;
    g.show();
    const QString uzun(60, QLatin1Char('x'));
    const QList<QPair<QLineEdit*, int>> alanlar = {
        {g.EAd, 25}, {g.ESirket, 50}, {g.ETelefon1, 15}, {g.EWeb, 50}};
    for (const auto& [alan, sinir] : alanlar) {
        Yaz(alan, uzun);
        QCOMPARE(alan->text().size(), sinir);
    }
    g.ENot->setFocus();
    Yaz(g.ENot, QString(180, QLatin1Char('n')));
    QCOMPARE(g.ENot->toPlainText().size(), 175);
    QTest::keyClick(g.EAd, Qt::Key_F9);
    QCOMPARE(g.result(), 1);
    QCOMPARE(o.deger(QStringLiteral("Select length(Notlar) From Adresler")).toInt(), 175);
}

// The window is closed with its exit button, which writes an "Adresler" group to the layout file.
// A new window has its design width (at least 208) until show restores the saved 301.
void TstAdresler::yerlesimSaklanir() {
    KayitOrtami o;
    {
        auto* w = new TFAdresler;
        w->show();
        w->izgara()->setColumnWidth(2, 301);
        w->BCikis->click();
    }
    QSettings ayar(Yerlesim::DosyaYolu(QStringLiteral("Kovimaro")), QSettings::IniFormat);
    QVERIFY(ayar.childGroups().contains(QStringLiteral("Adresler")));
    TFAdresler w;
    // The design width (widened for a larger font) until the saved layout comes back on show.
    QVERIFY(w.izgara()->columnWidth(2) >= 208);
    QVERIFY(w.izgara()->columnWidth(2) != 301);
    w.show();
    QCOMPARE(w.izgara()->columnWidth(2), 301);
}

// Renaming the table makes both saving and deleting fail. Each failure adds one message of kind
// -1, and the entry dialog stays open with result 0 and the typed text. After the delete there are
// 3 messages: the save error, the confirmation and the delete error. Once the name is restored,
// the same dialog saves, and a reload shows both contacts.
void TstAdresler::veritabaniHatalariGosterilir() {
    KayitOrtami o;
    adresEkle(o, QStringLiteral("Ali"));
    TFAdresler w;
    w.show();
    TFAdreslernew g;
    g.show();
    Yaz(g.EAd, QStringLiteral("Veli"));
    o.sql(QStringLiteral("Alter Table Adresler Rename To AdreslerYedek"));
    // A save the file refuses reaches the error display; the window keeps what was typed.
    QTest::keyClick(g.EAd, Qt::Key_F9);
    QCOMPARE(MesajTest::Gosterilenler().size(), 1);
    QCOMPARE(MesajTest::Gosterilenler().first().tur, -1);
    QVERIFY(g.isVisible());
    QCOMPARE(g.result(), 0);
    QCOMPARE(g.EAd->text(), QStringLiteral("Veli"));
    // So does a delete; the list window stays usable.
    MesajTest::CevapEkle(1);
    QTest::keyClick(w.izgara(), Qt::Key_F3);
    QCOMPARE(MesajTest::Gosterilenler().size(), 3);
    QCOMPARE(MesajTest::Gosterilenler().last().tur, -1);
    o.sql(QStringLiteral("Alter Table AdreslerYedek Rename To Adresler"));
    QTest::keyClick(g.EAd, Qt::Key_F9);
    QCOMPARE(g.result(), 1);
    w.AdresleriYukle();
    QCOMPARE(adlar(w), QStringList({"Ali", "Veli"}));
}

KAYIT_TEST_MAIN(TstAdresler)
#include "tst_adresler.moc"
