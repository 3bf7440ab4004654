/*
 * Tests the cash movement window TFKasahar and its entry dialog TFKasaharnew against a fresh
 * database for each test. A test writes movements with KasaHareketi, fixes the clock through ac()
 * so "today" is a chosen day, and shows the window. It then checks the four total labels, the rows
 * in the income and outgo grids, focus, the grid cursor, the messages shown and the stored rows. A
 * modal dialog is answered by a callback that ModalGelince registers before the key or click that
 * opens it.
 */
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

#include "alanlar.h"
#include "kasatoplam.h"
#include "kayitortami.h"
#include "sorgumodeli.h"
#include "tfkasahar.h"
#include "tfkasaharnew.h"
#include "turkce.h"
#include "yerlesim.h"
#include "zaman.h"

namespace {

// The day most tests treat as today.
const QDate kGun1(2026, 4, 14);

// The four values as the window shows them.
QStringList etiketler(const TFKasahar& w) {
    // The order is carry-over, day income, day outgo and cash total, the same order as every
    // expected list below.
    return {w.EDevirtop->text(), w.EGirtop->text(), w.ECiktop->text(), w.EKasatoplam->text()};
}

QStringList aciklamalar(SorguIzgara* g) {
    QStringList l;
    // Reads the shown text of column 3 for each row, which is where these grids show Aciklama.
    for (int r = 0; r < g->modeli()->rowCount(); ++r) l << g->modeli()->hucreMetni(r, 3);
    return l;
}

// The description of the row the grid's cursor stands on.
QString guncel(SorguIzgara* g) {
    Sorgu& q = g->sorgu();
    // Returns "<yok>" when the query is empty or when the grid's current row is not the query's
    // record. A check then fails if the grid's cursor and the data cursor have drifted apart.
    if (q.RecordCount() == 0 || g->currentIndex().row() != q.RecNo())
        return QStringLiteral("<yok>");
    return q.fieldText(QStringLiteral("Aciklama"));
}

void ac(TFKasahar& w, const QDate& bugun) {
    // The clock is fixed at 08:30 on bugun before the window is shown, so the window opens on that
    // day.
    Zaman::Ayarla(QDateTime(bugun, QTime(8, 30)));
    w.show();
}

}  // namespace

class TstKasa : public QObject {
    Q_OBJECT

private slots:
    // init removes the saved layout file, so column widths kept by one test never reach the next.
    // cleanup releases the fixed clock.
    void init() { QFile::remove(Yerlesim::DosyaYolu(QStringLiteral("Kovimaro"))); }
    void cleanup() { Zaman::Serbest(); }

    void bosKasa();
    void gunGunToplamlar_data();
    void gunGunToplamlar();
    void sifirTarihVeBaskaGunler();
    void oncekiGunAyBasindan();
    void bicimler_data();
    void bicimler();
    void yeniGelirSonSatirdaOdakta();
    void eksiGirenToplamiDusurur();
    void gelirGidereDonusur();
    void dogrulama_data();
    void dogrulama();
    void tarihAlanindaTuslar();
    void cikistaToplamlarYenilenir();
    void silme();
    void escPencereyiKapatir();
    void kayitHatasiGirileniKorur();
    void aciklamaSiniri();
    void ikiIzgaraninSutunlariSaklanir();
    void gecersizTarihSaatKaydedilmez_data();
    void gecersizTarihSaatKaydedilmez();
};

void TstKasa::bosKasa() {
    KayitOrtami o;
    TFKasahar w;
    ac(w, kGun1);
    QCOMPARE(w.windowTitle(), QStringLiteral("Kasa Hareketleri ..."));
    QCOMPARE(w.ETarih->text(), QStringLiteral("14.04.2026"));
    QVERIFY(w.DbGiren->bos());
    QVERIFY(w.DbCikan->bos());
    QCOMPARE(etiketler(w), QStringList({"0,00", "0,00", "0,00", "0,00"}));
    QCOMPARE(w.focusWidget(), static_cast<QWidget*>(w.DbGiren));
}

void TstKasa::gunGunToplamlar_data() {
    QTest::addColumn<int>("gun");
    QTest::addColumn<QStringList>("beklenen");
    // Day 1: 100 − 30 = 70. Day 2 carries 70 over and adds 50, giving 120. Day 3 has no rows. Day
    // 4 pays out 200 from 120, leaving −80.
    QTest::newRow("1. gün") << 1 << QStringList({"0,00", "100,00", "30,00", "70,00"});
    QTest::newRow("2. gün") << 2 << QStringList({"70,00", "50,00", "0,00", "120,00"});
    QTest::newRow("3. gün") << 3 << QStringList({"120,00", "0,00", "0,00", "120,00"});
    QTest::newRow("eksi kasa") << 4 << QStringList({"120,00", "0,00", "200,00", "-80,00"});
}

void TstKasa::gunGunToplamlar() {
    QFETCH(int, gun);
    QFETCH(QStringList, beklenen);
    KayitOrtami o;
    KasaHareketi(o, kGun1, 100, 0);
    KasaHareketi(o, kGun1, 0, 30);
    KasaHareketi(o, kGun1.addDays(1), 50, 0);
    KasaHareketi(o, kGun1.addDays(3), 0, 200);
    const QDate d = kGun1.addDays(gun - 1);
    const KasaToplami t = KasaToplamlari(o.q(), d);
    QCOMPARE(QStringList({Turkce::Tutar(t.devir), Turkce::Tutar(t.gunGiren),
                          Turkce::Tutar(t.gunCikan), Turkce::Tutar(t.kasa())}),
             beklenen);
    // The window reaches the day from today by its arrows, and shows the same.
    TFKasahar w;
    ac(w, kGun1.addDays(1));
    // The window opens on day 2. SOnceki is clicked once for day 1, and SSonraki is clicked gun −
    // 2 times for days 3 and 4.
    for (int i = 2; i > gun; --i) w.SOnceki->click();
    for (int i = 2; i < gun; ++i) w.SSonraki->click();
    QCOMPARE(w.Gun(), d);
    QCOMPARE(etiketler(w), beklenen);
}

void TstKasa::sifirTarihVeBaskaGunler() {
    KayitOrtami o;
    KasaHareketi(o, Zaman::SifirTarih(), 1000, 0, QStringLiteral("açılış"));
    KasaHareketi(o, kGun1.addDays(-400), 0, 10);
    KasaHareketi(o, kGun1, 5, 0, QStringLiteral("bugün"));
    KasaHareketi(o, kGun1.addDays(1), 7, 0);
    TFKasahar w;
    ac(w, kGun1);
    // Carry-over is 1000 on the zero date minus 10 paid 400 days earlier, which gives 990. The
    // next day's 7 is not counted yet.
    QCOMPARE(etiketler(w), QStringList({"990,00", "5,00", "0,00", "995,00"}));
    QCOMPARE(aciklamalar(w.DbGiren), QStringList({"bugün"}));
    // A cleared field is the zero date: that day's rows, nothing before them.
    w.ETarih->clear();
    QCOMPARE(w.Gun(), Zaman::SifirTarih());
    QCOMPARE(aciklamalar(w.DbGiren), QStringList({"açılış"}));
    QCOMPARE(etiketler(w), QStringList({"0,00", "1.000,00", "0,00", "1.000,00"}));
    w.ETarih->setTarih(kGun1.addDays(30));
    // Thirty days on, everything before the day is carried over: 1000 − 10 + 5 + 7 = 1002.
    QCOMPARE(etiketler(w), QStringList({"1.002,00", "0,00", "0,00", "1.002,00"}));
}

void TstKasa::oncekiGunAyBasindan() {
    KayitOrtami o;
    TFKasahar w;
    // 2024 is a leap year, so the day before 1 March is 29 February. Two steps forward reach 2
    // March.
    ac(w, QDate(2024, 3, 1));
    w.SOnceki->click();
    QCOMPARE(w.ETarih->text(), QStringLiteral("29.02.2024"));
    w.SSonraki->click();
    w.SSonraki->click();
    QCOMPARE(w.ETarih->text(), QStringLiteral("02.03.2024"));
}

void TstKasa::bicimler_data() {
    QTest::addColumn<double>("tutar");
    QTest::addColumn<QString>("izgarada");
    QTest::addColumn<QString>("toplamda");
    // The grid drops trailing zeros, while the totals always show two decimals, both with a dot
    // for thousands. The 0.1 + 0.2 row expects 0,3, and the last row expects ,005 to show as ,01.
    QTest::newRow("1500") << 1500.0 << "1.500"
                          << "1.500,00";
    QTest::newRow("12.5") << 12.5 << "12,5"
                          << "12,50";
    QTest::newRow("0.1+0.2") << 0.1 + 0.2 << "0,3"
                             << "0,30";
    QTest::newRow("-1234567.891") << -1234567.891 << "-1.234.567,89"
                                  << "-1.234.567,89";
    QTest::newRow("0.005 yukarı") << 1234.005 << "1.234,01"
                                  << "1.234,01";
}

void TstKasa::bicimler() {
    QFETCH(double, tutar);
    QFETCH(QString, izgarada);
    QFETCH(QString, toplamda);
    KayitOrtami o;
    KasaHareketi(o, kGun1, tutar, 0);
    KasaHareketi(o, kGun1, 0, tutar);
    TFKasahar w;
    ac(w, kGun1);
    QCOMPARE(w.DbGiren->modeli()->hucreMetni(0, 2), izgarada);
    QCOMPARE(w.DbCikan->modeli()->hucreMetni(0, 2), izgarada);
    QCOMPARE(w.EGirtop->text(), toplamda);
    QCOMPARE(w.ECiktop->text(), toplamda);
    QCOMPARE(w.DbGiren->modeli()->hucreMetni(0, 0), QStringLiteral("14.04.2026"));
    // The amount column is right-aligned and vertically centred.
    QCOMPARE(w.DbGiren->model()
                 ->data(w.DbGiren->model()->index(0, 2), Qt::TextAlignmentRole)
                 .value<Qt::Alignment>(),
             Qt::AlignRight | Qt::AlignVCenter);
}

void TstKasa::yeniGelirSonSatirdaOdakta() {
    KayitOrtami o;
    KasaHareketi(o, kGun1, 10, 0, QStringLiteral("eski"));
    KasaHareketi(o, kGun1, 0, 4, QStringLiteral("gider"));
    TFKasahar w;
    ac(w, kGun1);
    // The clock moves to 16:45 after the window has opened, and the dialog's Saat must take this
    // new time, not the 08:30 of opening.
    Zaman::Ayarla(QDateTime(kGun1, QTime(16, 45)));
    w.DbCikan->setFocus();
    ModalGelince([](QDialog* d) {
        auto* g = qobject_cast<TFKasaharnew*>(d);
        QCOMPARE(g->windowTitle(), QStringLiteral("Kasa Hareketi Girişi ..."));
        QCOMPARE(g->ETarih->text(), QStringLiteral("14.04.2026"));
        QCOMPARE(g->ESaat->metin(), QStringLiteral("16:45"));
        QVERIFY(g->EGiren->text().isEmpty());
        g->EGiren->setFocus();
        QTest::keyClicks(g->EGiren, QStringLiteral("1500"));
        // Typing "1500" shows "1.500" while entering.
        QCOMPARE(g->EGiren->text(), QStringLiteral("1.500"));
        g->EAciklama->setText(QStringLiteral("satış"));
        OdagaTus(g, Qt::Key_F9);
    });
    // F7 opens a new entry even while focus is on the outgo grid. The saved income lands as the
    // last row of the income grid, which then takes focus with its cursor on it. Totals become 10
    // + 1500 = 1510 and 1510 − 4 = 1506.
    OdagaTus(&w, Qt::Key_F7);
    QCOMPARE(aciklamalar(w.DbGiren), QStringList({"eski", "satış"}));
    QCOMPARE(w.focusWidget(), static_cast<QWidget*>(w.DbGiren));
    QCOMPARE(guncel(w.DbGiren), QStringLiteral("satış"));
    QCOMPARE(etiketler(w), QStringList({"0,00", "1.510,00", "4,00", "1.506,00"}));
    QCOMPARE(o.deger(QStringLiteral("Select Saat From Kasahar Where Aciklama='satış'")).toString(),
             QStringLiteral("16:45"));
}

void TstKasa::eksiGirenToplamiDusurur() {
    KayitOrtami o;
    KasaHareketi(o, kGun1, 100, 0);
    TFKasahar w;
    ac(w, kGun1);
    ModalGelince([](QDialog* d) {
        auto* g = qobject_cast<TFKasaharnew*>(d);
        QTest::keyClicks(g->EGiren, QStringLiteral("-20"));
        QCOMPARE(g->EGiren->deger(), -20.0);
        QTest::keyClick(g->EGiren, Qt::Key_F9);
    });
    // A negative income is saved without any message and lowers the day's income: 100 − 20 = 80.
    w.BYeni->click();
    QCOMPARE(w.DbGiren->modeli()->rowCount(), 2);
    QCOMPARE(w.DbGiren->modeli()->hucreMetni(1, 2), QStringLiteral("-20"));
    QCOMPARE(etiketler(w), QStringList({"0,00", "80,00", "0,00", "80,00"}));
    QVERIFY(MesajTest::Gosterilenler().isEmpty());
}

void TstKasa::gelirGidereDonusur() {
    KayitOrtami o;
    KasaHareketi(o, kGun1, 40, 0, QStringLiteral("a"));
    KasaHareketi(o, kGun1, 60, 0, QStringLiteral("dönecek"));
    KasaHareketi(o, kGun1, 0, 5, QStringLiteral("b"));
    TFKasahar w;
    ac(w, kGun1);
    // Sirano 2 is the second movement written, "dönecek".
    QVERIFY(w.Q_Giren.Locate(QStringLiteral("Sirano"), 2));
    w.DbGiren->imleciGoster();
    ModalGelince([](QDialog* d) {
        auto* g = qobject_cast<TFKasaharnew*>(d);
        // A dialog opened by BDuzelt has Islem 2 and is filled with the row's values.
        QCOMPARE(g->Islem, 2);
        QCOMPARE(g->EGiren->text(), QStringLiteral("60"));
        QVERIFY(g->ECikan->text().isEmpty());
        g->EGiren->clear();
        g->ECikan->setFocus();
        QTest::keyClicks(g->ECikan, QStringLiteral("60"));
        OdagaTus(g, Qt::Key_F9);
    });
    // The button takes no focus: the income grid stays the active control.
    w.BDuzelt->click();
    // Moving the 60 from Giren to Cikan moves the row into the outgo grid, and focus follows it
    // there. The totals become 40 in, 5 + 60 = 65 out, and 40 − 65 = −25.
    QCOMPARE(aciklamalar(w.DbGiren), QStringList({"a"}));
    QCOMPARE(aciklamalar(w.DbCikan), QStringList({"dönecek", "b"}));
    QCOMPARE(w.focusWidget(), static_cast<QWidget*>(w.DbCikan));
    QCOMPARE(guncel(w.DbCikan), QStringLiteral("dönecek"));
    QCOMPARE(etiketler(w), QStringList({"0,00", "40,00", "65,00", "-25,00"}));
}

void TstKasa::dogrulama_data() {
    QTest::addColumn<QString>("giren");
    QTest::addColumn<QString>("cikan");
    QTest::addColumn<QString>("mesaj");
    QTest::newRow("ikisi boş") << ""
                               << ""
                               << "Giren veya Çıkan hanelerinden birine değer girmelisiniz.";
    QTest::newRow("ikisi dolu")
        << "100"
        << "5"
        << "Giren veya Çıkan hanelerinden sadece birine değer girmelisiniz.";
    // "0" and "0,00" count as empty, so this row gets the same message as two empty fields. The
    // "yalnız çıkan" row saves one movement with no message.
    QTest::newRow("sıfır boş sayılır")
        << "0"
        << "0,00"
        << "Giren veya Çıkan hanelerinden birine değer girmelisiniz.";
    QTest::newRow("yalnız çıkan") << ""
                                  << "5"
                                  << "";
}

void TstKasa::dogrulama() {
    QFETCH(QString, giren);
    QFETCH(QString, cikan);
    QFETCH(QString, mesaj);
    KayitOrtami o;
    TFKasaharnew g;
    g.ETarih->setTarih(kGun1);
    g.show();
    QTest::keyClicks(g.EGiren, giren);
    QTest::keyClicks(g.ECikan, cikan);
    // F9 is pressed from the description field, so the check does not rely on the amount fields
    // having focus.
    QTest::keyClick(g.EAciklama, Qt::Key_F9);
    QCOMPARE(o.deger(QStringLiteral("Select Count(*) From Kasahar")).toInt(),
             mesaj.isEmpty() ? 1 : 0);
    QCOMPARE(KayitOrtami::mesajlar(), mesaj.isEmpty() ? QStringList() : QStringList{mesaj});
    // On a refused save, the message is a warning and the dialog stays open.
    if (!mesaj.isEmpty()) {
        QCOMPARE(MesajTest::Gosterilenler().first().tur, int(MesajTest::Uyari));
        QVERIFY(g.isVisible());
    }
}

void TstKasa::tarihAlanindaTuslar() {
    KayitOrtami o;
    KasaHareketi(o, kGun1, 10, 0);
    TFKasahar w;
    ac(w, kGun1);
    w.ETarih->setFocus();
    bool acildi = false;
    QPointer<QTimer> bekleyen = ModalGelince([&](QDialog* d) {
        acildi = true;
        d->reject();
    });
    // With focus in the date field, F8 opens no dialog and F3 deletes nothing, so the single row
    // stays.
    OdagaTus(&w, Qt::Key_F8);
    OdagaTus(&w, Qt::Key_F3);
    // The unused callback is removed so it cannot answer the dialog that F7 opens next. QPointer
    // makes the delete harmless if it is already gone.
    delete bekleyen;
    QVERIFY(!acildi);
    QVERIFY(MesajTest::Gosterilenler().isEmpty());
    QCOMPARE(o.deger(QStringLiteral("Select Count(*) From Kasahar")).toInt(), 1);
    ModalGelince([&](QDialog* d) {
        acildi = true;
        QTest::keyClick(d->focusWidget(), Qt::Key_Escape);
    });
    OdagaTus(&w, Qt::Key_F7);
    QVERIFY(acildi);
}

void TstKasa::cikistaToplamlarYenilenir() {
    KayitOrtami o;
    KasaHareketi(o, kGun1, 10, 0, QStringLiteral("ilk"));
    TFKasahar w;
    ac(w, kGun1);
    w.DbGiren->setFocus();
    ModalGelince([&](QDialog* d) {
        // Written elsewhere while the entry window is open, then Esc.
        KasaHareketi(o, kGun1.addDays(-1), 3, 0);
        KasaHareketi(o, kGun1, 7, 0, QStringLiteral("sonra"));
        QTest::keyClick(d->focusWidget(), Qt::Key_Escape);
    });
    // The grid still lists only "ilk", but the totals are read again after the dialog closes. The
    // day before gives a carry-over of 3, income is 10 + 7 = 17, and the total is 20.
    OdagaTus(&w, Qt::Key_F8);
    QCOMPARE(aciklamalar(w.DbGiren), QStringList({"ilk"}));
    QCOMPARE(etiketler(w), QStringList({"3,00", "17,00", "0,00", "20,00"}));
}

void TstKasa::silme() {
    KayitOrtami o;
    for (const char* a : {"g1", "g2", "g3"}) KasaHareketi(o, kGun1, 10, 0, QLatin1String(a));
    for (const char* a : {"c1", "c2"}) KasaHareketi(o, kGun1, 0, 1, QLatin1String(a));
    TFKasahar w;
    ac(w, kGun1);
    QVERIFY(w.Q_Giren.Locate(QStringLiteral("Aciklama"), QStringLiteral("g2")));
    w.DbGiren->imleciGoster();
    w.DbGiren->setFocus();
    // The first answer refuses the deletion, so all three rows stay.
    MesajTest::CevapEkle(-1);
    w.BSil->click();
    QCOMPARE(aciklamalar(w.DbGiren), QStringList({"g1", "g2", "g3"}));
    MesajTest::CevapEkle(1);
    // With the second answer, F3 deletes g2. Two confirmations have been shown in total. The
    // cursor lands on g3, and the totals become 20 in, 2 out and 18.
    OdagaTus(&w, Qt::Key_F3);
    QCOMPARE(MesajTest::Gosterilenler().size(), 2);
    QCOMPARE(aciklamalar(w.DbGiren), QStringList({"g1", "g3"}));
    QCOMPARE(guncel(w.DbGiren), QStringLiteral("g3"));
    QCOMPARE(guncel(w.DbCikan), QStringLiteral("c2"));
    QCOMPARE(w.focusWidget(), static_cast<QWidget*>(w.DbGiren));
    QCOMPARE(etiketler(w), QStringList({"0,00", "20,00", "2,00", "18,00"}));
}

void TstKasa::escPencereyiKapatir() {
    KayitOrtami o;
    // Allocated on the heap so the window can free itself. QPointer turns null once it is deleted,
    // and QTRY_VERIFY polls until then.
    QPointer<TFKasahar> w = new TFKasahar;
    ac(*w, kGun1);
    // Esc that no field takes presses "Çıkış - Esc": the window closes and frees itself.
    QTest::keyClick(w.data(), Qt::Key_Escape);
    QTRY_VERIFY(w.isNull());
}

void TstKasa::kayitHatasiGirileniKorur() {
    KayitOrtami o;
    TFKasaharnew g;
    g.ETarih->setTarih(kGun1);
    g.show();
    QTest::keyClicks(g.EGiren, QStringLiteral("75"));
    g.EAciklama->setText(QStringLiteral("kaybolmasın"));
    // Renaming the table makes the dialog's insert fail.
    o.sql(QStringLiteral("Alter Table Kasahar Rename To KasaharYedek"));
    QTest::keyClick(g.EGiren, Qt::Key_F9);
    QCOMPARE(KayitOrtami::mesajlar(), QStringList({"Kayıt edilirken bir hata oluştu."}));
    QCOMPARE(MesajTest::Gosterilenler().first().tur, int(MesajTest::Uyari));
    QVERIFY(g.isVisible());
    QCOMPARE(g.EGiren->deger(), 75.0);
    QCOMPARE(g.EAciklama->text(), QStringLiteral("kaybolmasın"));
    // Once the file takes it again, the same window saves it.
    o.sql(QStringLiteral("Alter Table KasaharYedek Rename To Kasahar"));
    QTest::keyClick(g.EGiren, Qt::Key_F9);
    // Result 1 means the dialog was accepted after the save.
    QCOMPARE(g.result(), 1);
    QCOMPARE(o.deger(QStringLiteral("Select Aciklama From Kasahar Where Giren=75")).toString(),
             QStringLiteral("kaybolmasın"));
}

void TstKasa::gecersizTarihSaatKaydedilmez_data() {
    QTest::addColumn<QString>("tarih");
    QTest::addColumn<QString>("saat");
    // The cases are an impossible day, an all-zero date, a date without a year, and a time typed
    // as "2599" that shows as 25:99.
    QTest::newRow("31.02.2026") << "31.02.2026"
                                << "";
    QTest::newRow("00.00.0000") << "00.00.0000"
                                << "";
    QTest::newRow("12.05.") << "12.05."
                            << "";
    QTest::newRow("25:99") << "01.03.2026"
                           << "2599";
}

// A movement dated 31.02.2026 used to be stored on the zero date, out of its
// day and into every carried-over balance: now the save is refused, with a
// message, and everything typed stays for the user to mend.
void TstKasa::gecersizTarihSaatKaydedilmez() {
    QFETCH(QString, tarih);
    QFETCH(QString, saat);
    KayitOrtami o;
    TFKasaharnew g;
    g.show();
    g.ETarih->setText(tarih);
    // The time field is emptied and its cursor put at the start, so typed digits fill it from the
    // left. An empty saat leaves the field empty.
    g.ESaat->clear();
    g.ESaat->setCursorPosition(0);
    QTest::keyClicks(g.ESaat, saat);
    QTest::keyClicks(g.EGiren, QStringLiteral("75"));
    g.EAciklama->setText(QStringLiteral("kaybolmasın"));
    QTest::keyClick(g.EAciklama, Qt::Key_F9);
    QCOMPARE(o.deger(QStringLiteral("Select Count(*) From Kasahar")).toInt(), 0);
    QCOMPARE(MesajTest::Gosterilenler().size(), 1);
    QCOMPARE(MesajTest::Gosterilenler().first().tur, int(MesajTest::Hata));
    // The error text names the rejected date, or "25:99" in the time case.
    QVERIFY(MesajTest::Gosterilenler().first().metin.contains(saat.isEmpty() ? tarih : "25:99"));
    QVERIFY(g.isVisible());
    QCOMPARE(g.result(), 0);
    QCOMPARE(g.EGiren->deger(), 75.0);
    QCOMPARE(g.EAciklama->text(), QStringLiteral("kaybolmasın"));
    // Mended, the same window saves it.
    g.ETarih->setTarih(kGun1);
    // The time is left empty, and the save below still succeeds, so an empty time is accepted.
    g.ESaat->clear();
    QTest::keyClick(g.EAciklama, Qt::Key_F9);
    QCOMPARE(g.result(), 1);
    QCOMPARE(
        o.deger(QStringLiteral("Select Count(*) From Kasahar Where Tarih=:p1"), {kGun1}).toInt(),
        1);
}

void TstKasa::aciklamaSiniri() {
    KayitOrtami o;
    TFKasaharnew g;
    g.show();
    // Of the 45 keys typed, the field keeps 40, and exactly 40 characters are stored.
    QTest::keyClicks(g.EAciklama, QString(45, QLatin1Char('k')));
    QCOMPARE(g.EAciklama->text().size(), 40);
    QTest::keyClicks(g.EGiren, QStringLiteral("1"));
    QTest::keyClick(g.EAciklama, Qt::Key_F9);
    QCOMPARE(g.result(), 1);
    QCOMPARE(o.deger(QStringLiteral("Select length(Aciklama) From Kasahar")).toInt(), 40);
}

void TstKasa::ikiIzgaraninSutunlariSaklanir() {
    KayitOrtami o;
    {
        auto* w = new TFKasahar;
        ac(*w, kGun1);
        // The description fills what is left; the other columns are the user's.
        w->DbGiren->setColumnWidth(2, 150);
        // The widths are set on the first window, which is then closed with BCikis. A second
        // window opened five days later must show the same widths.
        w->DbCikan->setColumnWidth(1, 122);
        w->BCikis->click();
    }
    TFKasahar w;
    ac(w, kGun1.addDays(5));
    QCOMPARE(w.DbGiren->columnWidth(2), 150);
    QCOMPARE(w.DbCikan->columnWidth(1), 122);
    // The day is not kept: every opening starts at today.
    QCOMPARE(w.Gun(), kGun1.addDays(5));
}

KAYIT_TEST_MAIN(TstKasa)
#include "tst_kasa.moc"
