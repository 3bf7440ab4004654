/*
 * Qt Test cases for a notes list window (TFNotlar) and its entry dialog (TFNotlarnew), driven
 * through a KayitOrtami that holds the Notlar table. Each test seeds rows with notEkle, opens the
 * window or dialog and presses the keys the code answers to: F7 for a new note, F8 to edit, F3 to
 * delete, F9 to save and Esc to close. It then checks the grid order, the row the cursor stands on
 * and what reached the table. A dialog opened modally is handled by a callback passed to
 * ModalGelince before the key press that opens it. A clock fixed with Zaman::Ayarla is released
 * after each test.
 */
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "alanlar.h"
#include "kayitortami.h"
#include "tfnotlar.h"
#include "tfnotlarnew.h"
#include "yerlesim.h"
#include "zaman.h"

namespace {

// The single message dogrulama expects when both the description and the note are empty.
const QString kNotUyarisi =
    QStringLiteral("Açıklama veya not alanlarından en az birini girmelisiniz !..");

// Every row gets the time '10:00' and, unless given, the same date, so rows differ only by
// insertion order; the tests take Sirano to follow that order (1, 2, 3 …).
void notEkle(KayitOrtami& o, const QString& aciklama, const QString& metin = QString(),
             const QDate& tarih = QDate(2026, 1, 10)) {
    o.sql(
        QStringLiteral(
            "Insert Into Notlar (tarih, saat, aciklama, Notmetin) Values (:p1, '10:00', :p2, :p3)"),
        {tarih, aciklama, metin});
}

// The descriptions down the grid, and the one the cursor stands on.
QStringList aciklamalar(TFNotlar& w) {
    QStringList l;
    // Column 2 of the grid model is the description column, as the header check in
    // enYeniUstteEnEskiGuncel shows.
    for (int r = 0; r < w.izgara()->modeli()->rowCount(); ++r)
        l << w.izgara()->modeli()->hucreMetni(r, 2);
    return l;
}

QString guncel(TFNotlar& w) {
    SayfaliModel* m = w.liste();
    const int satir = w.izgara()->satir();
    // "<yok>" also comes back when the grid cursor and the model's marked row disagree, so such a
    // mismatch fails the comparison instead of passing silently.
    if (m->rowCount() == 0 || satir < 0 || satir != m->isaretli()) return QStringLiteral("<yok>");
    return m->deger(satir, QStringLiteral("Aciklama")).toString();
}

}  // namespace

class TstNotlar : public QObject {
    Q_OBJECT

private slots:
    // The file Yerlesim::DosyaYolu gives for "Kovimaro" is removed before each test, so nothing
    // one test leaves there reaches the next.
    void init() { QFile::remove(Yerlesim::DosyaYolu(QStringLiteral("Kovimaro"))); }
    // Undoes any Zaman::Ayarla, so later tests see the real clock.
    void cleanup() { Zaman::Serbest(); }

    void enYeniUstteEnEskiGuncel();
    void yeniNotBugunVeSimdiIleAcilir();
    void dogrulama_data();
    void dogrulama();
    void tarihDegisinceYeriDegismez();
    void silmeEnYeniyeGider();
    void silinmisNotYeniKayitOlur();
    void bosTarihSifirTarihOlur();
    void yarimSaatBirakilmaz();
    void notSiniri();
    void escPencereyiKapatir();
};

// "üçüncü" is dated 2020 yet shows on top: the grid orders by insertion, newest first, not by
// date, while the cursor opens on the oldest row at the bottom.
void TstNotlar::enYeniUstteEnEskiGuncel() {
    KayitOrtami o;
    const QString uzun =
        QString::fromUtf8("Çarşamba günü İstanbul'da toplantı var; öncesinde ğüşiöç yazılacak.");
    notEkle(o, QStringLiteral("ilk"), uzun);
    notEkle(o, QStringLiteral("ikinci"));
    notEkle(o, QStringLiteral("üçüncü"), QStringLiteral("kısa"), QDate(2020, 2, 29));
    TFNotlar w;
    w.show();
    QCOMPARE(w.windowTitle(), QStringLiteral("Notlar"));
    QCOMPARE(aciklamalar(w), QStringList({"üçüncü", "ikinci", "ilk"}));
    QCOMPARE(guncel(w), QStringLiteral("ilk"));
    SayfaliModel* m = w.liste();
    // The Not column shows only the first 50 characters of the note text; a row with no text shows
    // an empty cell.
    QCOMPARE(m->hucreMetni(2, 3), uzun.left(50));
    QCOMPARE(m->hucreMetni(1, 3), QString());
    QCOMPARE(m->hucreMetni(0, 0), QStringLiteral("29.02.2020"));
    QCOMPARE(m->hucreMetni(0, 1), QStringLiteral("10:00"));
    QCOMPARE(m->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Açıklama"));
    QCOMPARE(m->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Not"));
}

void TstNotlar::yeniNotBugunVeSimdiIleAcilir() {
    KayitOrtami o;
    notEkle(o, QStringLiteral("eski"));
    notEkle(o, QStringLiteral("daha yeni"));
    // With the clock at 09:07:40 the dialog shows 09:07, seconds dropped, and the date is stored
    // as midnight of that day.
    Zaman::Ayarla(QDateTime(QDate(2026, 3, 5), QTime(9, 7, 40)));
    TFNotlar w;
    w.show();
    QCOMPARE(guncel(w), QStringLiteral("eski"));  // scrolled to the oldest note
    // Registered before F7, because the dialog runs modally and the key press does not return
    // until it closes.
    ModalGelince([](QDialog* d) {
        auto* g = qobject_cast<TFNotlarnew*>(d);
        QCOMPARE(g->windowTitle(), QStringLiteral("Not Girişi ..."));
        QCOMPARE(g->ETarih->text(), QStringLiteral("05.03.2026"));
        QCOMPARE(g->ESaat->metin(), QStringLiteral("09:07"));
        QCOMPARE(g->focusWidget(), static_cast<QWidget*>(g->ETarih));
        Yaz(g->EAciklama, QStringLiteral("Süt al"));
        QTest::keyClick(g->EAciklama, Qt::Key_F9);
    });
    QTest::keyClick(w.izgara(), Qt::Key_F7);
    QCOMPARE(aciklamalar(w), QStringList({"Süt al", "daha yeni", "eski"}));
    QCOMPARE(guncel(w), QStringLiteral("Süt al"));
    // Two seeded rows take Sirano 1 and 2, so the new note is 3.
    QCOMPARE(o.deger(QStringLiteral("Select tarih || ' ' || saat From Notlar Where Sirano=3"))
                 .toString(),
             QStringLiteral("2026-03-05 00:00:00 09:07"));
}

void TstNotlar::dogrulama_data() {
    QTest::addColumn<QString>("aciklama");
    QTest::addColumn<QString>("metin");
    QTest::addColumn<bool>("kaydedilir");
    QTest::newRow("ikisi de boş") << ""
                                  << "" << false;
    QTest::newRow("yalnız açıklama") << "Başlık"
                                     << "" << true;
    QTest::newRow("yalnız not") << ""
                                << "Gövde" << true;
    // A description of one space counts as filled and is saved as it is.
    QTest::newRow("boşluk dolu sayılır") << " "
                                         << "" << true;
}

void TstNotlar::dogrulama() {
    QFETCH(QString, aciklama);
    QFETCH(QString, metin);
    QFETCH(bool, kaydedilir);
    KayitOrtami o;
    TFNotlarnew g;
    g.show();
    Yaz(g.EAciklama, aciklama);
    g.ENot->setPlainText(metin);
    QTest::keyClick(g.EAciklama, Qt::Key_F9);
    // Result 1 means the dialog accepted and closed; 0 means it refused and stayed open.
    QCOMPARE(g.result(), kaydedilir ? 1 : 0);
    QCOMPARE(o.deger(QStringLiteral("Select Count(*) From Notlar")).toInt(), kaydedilir ? 1 : 0);
    QCOMPARE(KayitOrtami::mesajlar(), kaydedilir ? QStringList() : QStringList{kNotUyarisi});
    if (kaydedilir)
        QCOMPARE(
            o.deger(QStringLiteral("Select aciklama || '|' || Notmetin From Notlar")).toString(),
            aciklama + QLatin1Char('|') + metin);
}

// Moving a note's date to 2030 leaves it where it was in the grid, and the cursor stays on it.
void TstNotlar::tarihDegisinceYeriDegismez() {
    KayitOrtami o;
    for (const char* a : {"bir", "iki", "üç"}) notEkle(o, QString::fromUtf8(a));
    TFNotlar w;
    w.show();
    // Bul returns the grid row of Sirano 2; a negative result would send satiraGit to no row.
    QVERIFY(w.liste()->Bul(2) >= 0);
    w.izgara()->satiraGit(w.liste()->Bul(2));
    ModalGelince([](QDialog* d) {
        auto* g = qobject_cast<TFNotlarnew*>(d);
        QCOMPARE(g->EAciklama->text(), QStringLiteral("iki"));
        QCOMPARE(g->ETarih->text(), QStringLiteral("10.01.2026"));
        g->ETarih->setTarih(QDate(2030, 12, 31));
        g->EAciklama->setText(QStringLiteral("iki+"));
        QTest::keyClick(g->ETarih, Qt::Key_F9);
    });
    QTest::keyClick(w.izgara(), Qt::Key_F8);
    QCOMPARE(aciklamalar(w), QStringList({"üç", "iki+", "bir"}));
    QCOMPARE(guncel(w), QStringLiteral("iki+"));
    QCOMPARE(o.deger(QStringLiteral("Select tarih From Notlar Where Sirano=2")).toString(),
             QStringLiteral("2030-12-31 00:00:00"));
}

void TstNotlar::silmeEnYeniyeGider() {
    KayitOrtami o;
    for (const char* a : {"bir", "iki", "üç", "dört"}) notEkle(o, QString::fromUtf8(a));
    TFNotlar w;
    w.show();
    QVERIFY(w.liste()->Bul(2) >= 0);
    w.izgara()->satiraGit(w.liste()->Bul(2));
    // Queues the answer 1 for the delete confirmation before F3 raises it.
    MesajTest::CevapEkle(1);
    QTest::keyClick(w.izgara(), Qt::Key_F3);
    QCOMPARE(aciklamalar(w), QStringList({"dört", "üç", "bir"}));
    // Deleting a middle row puts the cursor on the newest note at the top, not on a neighbour.
    QCOMPARE(guncel(w), QStringLiteral("dört"));
}

void TstNotlar::silinmisNotYeniKayitOlur() {
    KayitOrtami o;
    notEkle(o, QStringLiteral("gidecek"));
    notEkle(o, QStringLiteral("kalan"));
    Zaman::Ayarla(QDateTime(QDate(2026, 3, 5), QTime(9, 7)));
    TFNotlar w;
    w.show();
    QCOMPARE(guncel(w), QStringLiteral("gidecek"));
    // The row is deleted behind the window's back, so the grid still shows it when F8 is pressed.
    o.sql(QStringLiteral("Delete From Notlar Where Sirano=1"));
    ModalGelince([](QDialog* d) {
        auto* g = qobject_cast<TFNotlarnew*>(d);
        // Islem 1 is the value a new entry carries, though F8 was pressed on an existing row.
        QCOMPARE(g->Islem, 1);
        // No new-entry defaults: the date and time stay empty.
        QVERIFY(g->ETarih->bos());
        QVERIFY(g->ESaat->bos());
        g->EAciklama->setText(QStringLiteral("yeniden"));
        QTest::keyClick(g->EAciklama, Qt::Key_F9);
    });
    QTest::keyClick(w.izgara(), Qt::Key_F8);
    QCOMPARE(
        o.deger(QStringLiteral("Select tarih || '|' || saat From Notlar Where aciklama='yeniden'"))
            .toString(),
        QStringLiteral("1899-12-30 00:00:00|  :  "));
    QCOMPARE(aciklamalar(w), QStringList({"yeniden", "kalan"}));
    QCOMPARE(guncel(w), QStringLiteral("yeniden"));
}

void TstNotlar::bosTarihSifirTarihOlur() {
    KayitOrtami o;
    notEkle(o, QStringLiteral("tarihli"));
    {
        TFNotlarnew g;
        g.Sirano = 1;
        g.Islem = 2;
        g.show();
        g.ETarih->clear();
        // A cleared date field shows only its mask, dots and spaces.
        QCOMPARE(g.ETarih->displayText(), QStringLiteral("  .  .    "));
        QTest::keyClick(g.ETarih, Qt::Key_F9);
        QCOMPARE(g.result(), 1);
    }
    QCOMPARE(o.deger(QStringLiteral("Select tarih From Notlar")).toString(),
             QStringLiteral("1899-12-30 00:00:00"));
    TFNotlar w;
    w.show();
    QCOMPARE(w.izgara()->modeli()->hucreMetni(0, 0), QStringLiteral("30.12.1899"));
    TFNotlarnew g;
    g.Sirano = 1;
    g.Islem = 2;
    g.show();
    // Reading 1899-12-30 back into the dialog gives an empty field again, so the round trip holds.
    QVERIFY(g.ETarih->bos());
}

void TstNotlar::yarimSaatBirakilmaz() {
    KayitOrtami o;
    TFNotlarnew g;
    g.show();
    // The field's own check works on real focus changes, so the window must be active.
    g.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&g));
    g.EAciklama->setText(QStringLiteral("saatli"));
    g.ESaat->setFocus();
    g.ESaat->clear();
    g.ESaat->setCursorPosition(0);
    // One digit leaves the time half filled ("1 :  "), which eksik reports.
    QTest::keyClick(g.ESaat, Qt::Key_1);
    QVERIFY(g.ESaat->eksik());
    QTest::keyClick(g.ESaat, Qt::Key_Return);
    // Return would move focus on, but the field's check keeps it; QTRY waits because focus events
    // arrive asynchronously.
    QTRY_COMPARE(g.focusWidget(), static_cast<QWidget*>(g.ESaat));
    // F9 inside the field does not slip the half time past its check.
    QTest::keyClick(g.ESaat, Qt::Key_F9);
    QCOMPARE(g.result(), 0);
    QCOMPARE(o.deger(QStringLiteral("Select Count(*) From Notlar")).toInt(), 0);
    // Typing 4, 1, 5 after the 1 already there completes the mask to 14:15.
    Yaz(g.ESaat, QStringLiteral("415"));
    QCOMPARE(g.ESaat->metin(), QStringLiteral("14:15"));
    QTest::keyClick(g.ESaat, Qt::Key_F9);
    QCOMPARE(g.result(), 1);
    QCOMPARE(o.deger(QStringLiteral("Select saat From Notlar")).toString(),
             QStringLiteral("14:15"));
}

void TstNotlar::notSiniri() {
    KayitOrtami o;
    TFNotlarnew g;
    g.show();
    g.ENot->setFocus();
    // Typing stops at 200 characters, here with a non-ASCII one as the 200th.
    Yaz(g.ENot, QString(199, QLatin1Char('a')) + QStringLiteral("ğ"));
    QCOMPARE(g.ENot->toPlainText().size(), 200);
    // A key pressed at the limit is dropped, so the last character stays "ğ".
    Yaz(g.ENot, QStringLiteral("z"));
    QCOMPARE(g.ENot->toPlainText().size(), 200);
    QVERIFY(g.ENot->toPlainText().endsWith(QStringLiteral("ğ")));
    // Text set in code is cut to 200 as well, not only typed text.
    g.ENot->setPlainText(QString(230, QLatin1Char('b')));
    QCOMPARE(g.ENot->toPlainText().size(), 200);
    // The description takes 50 of the 55 typed characters.
    Yaz(g.EAciklama, QString(55, QLatin1Char('c')));
    QCOMPARE(g.EAciklama->text().size(), 50);
    QTest::keyClick(g.EAciklama, Qt::Key_F9);
    QCOMPARE(g.result(), 1);
    QCOMPARE(o.deger(QStringLiteral("Select length(Notmetin) From Notlar")).toInt(), 200);
}

void TstNotlar::escPencereyiKapatir() {
    KayitOrtami o;
    notEkle(o, QStringLiteral("bir"));
    // Created with new because the window frees itself on close; the QPointer turns null once that
    // happens.
    QPointer<TFNotlar> w = new TFNotlar;
    w->show();
    // Esc that no field takes presses "Çıkış - Esc": the window closes and frees itself.
    QTest::keyClick(w.data(), Qt::Key_Escape);
    QTRY_VERIFY(w.isNull());
}

KAYIT_TEST_MAIN(TstNotlar)
#include "tst_notlar.moc"
