// The day view from the keyboard: arrows move the selected cell, Enter opens
// the appointment or a new one on the cells, Delete asks to delete, and
// PageUp/PageDown step the days by the number shown.
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimeEdit>

#include "acikajanda.h"
#include "mesaj.h"
#include "planyoneticisi.h"
#include "tfajandanew.h"

// Each slot opens the agenda window over a fresh AjandaOrtami and drives the day view with key
// clicks.
class TstPlanTuslari : public QObject {
    Q_OBJECT

private slots:
    void oklar_data();
    void oklar();
    void enterYeniRandevu();
    void enterRandevuyuAcar();
    void deleteSorar();
    void sayfaTuslari_data();
    void sayfaTuslari();
};

namespace {

// Focus is set again before every press, so the key reaches the plan widget even after a dialog or
// click has moved focus.
void tus(AcikAjanda& a, Qt::Key k, Qt::KeyboardModifiers d = Qt::NoModifier) {
    a->GunlukPlan->setFocus();
    QTest::keyClick(a->GunlukPlan, k, d);
}

}  // namespace

void TstPlanTuslari::oklar_data() {
    QTest::addColumn<QList<int>>("tuslar");
    QTest::addColumn<QPoint>("ilk");
    QTest::addColumn<QPoint>("son");
    const int sag = Qt::Key_Right, sol = Qt::Key_Left, yukari = Qt::Key_Up, asagi = Qt::Key_Down;
    // -1 is not a key code. The loop reads it as holding Shift for the next key only.
    const int genis = -1;  // the next arrow with Shift
    // Every case starts from a click on cell (1, 20), day column 1 and row 20. Right moves the
    // single selected cell to column 2.
    QTest::newRow("right") << QList<int>{sag} << QPoint(2, 20) << QPoint(2, 20);
    QTest::newRow("down twice, left")
        << QList<int>{asagi, asagi, sol} << QPoint(0, 22) << QPoint(0, 22);
    // Shift+arrow widens from the anchor: the first cell stays at row 20 while the last reaches
    // 22.
    QTest::newRow("Shift+Down widens")
        << QList<int>{genis, asagi, genis, asagi} << QPoint(1, 20) << QPoint(1, 22);
    // Widening upwards moves the first cell to row 19 and leaves the anchor as the last cell.
    QTest::newRow("Shift+Up widens backwards")
        << QList<int>{genis, yukari} << QPoint(1, 19) << QPoint(1, 20);
    // Three Lefts from column 1 stop at column 0.
    QTest::newRow("stops at the first day")
        << QList<int>{sol, sol, sol} << QPoint(0, 20) << QPoint(0, 20);
}

void TstPlanTuslari::oklar() {
    QFETCH(QList<int>, tuslar);
    QFETCH(QPoint, ilk);
    QFETCH(QPoint, son);
    AjandaOrtami o;
    AcikAjanda a;
    QTest::mouseClick(a.izgara(), Qt::LeftButton, {}, a.hucre(1, 20));
    bool shift = false;
    for (int t : tuslar) {
        if (t == -1) {
            shift = true;
            continue;
        }
        // Shift is cleared after each real key, so one -1 marker affects exactly one press.
        tus(a, Qt::Key(t), shift ? Qt::ShiftModifier : Qt::NoModifier);
        shift = false;
    }
    QCOMPARE(a->GunlukPlan->ilkSeciliHucre(), ilk);
    QCOMPARE(a->GunlukPlan->sonSeciliHucre(), son);
    // The last row and the last day hold the cursor in the grid.
    for (int i = 0; i < 60; ++i) tus(a, Qt::Key_Down);
    // Sixty Downs stop at the last row. The grid is expected to have scrolled so that the last
    // row's cell overlaps the visible area.
    QCOMPARE(a->GunlukPlan->sonSeciliHucre().y(), a->GunlukPlan->satirSayisi() - 1);
    QVERIFY(a->GunlukPlan->izgaraAlani().intersects(
        a->GunlukPlan->hucreAlani(son.x(), a->GunlukPlan->satirSayisi() - 1)));
}

// Shift+Down selects rows 20 and 21. Enter on empty cells opens the new-appointment dialog with
// the selection's day and times, 10:00 to 10:59:59.
void TstPlanTuslari::enterYeniRandevu() {
    AjandaOrtami o;
    AcikAjanda a;
    QTest::mouseClick(a.izgara(), Qt::LeftButton, {}, a.hucre(1, 20));
    tus(a, Qt::Key_Down, Qt::ShiftModifier);
    // ModalSurucu gets one function for the dialog that opens; kalan() reaching 0 shows it was
    // handled.
    ModalSurucu surucu({[](QDialog* d) {
        auto* p = qobject_cast<TFAjandanew*>(d);
        QCOMPARE(p->EBastar->tarih(), kPazartesi.addDays(1));
        QCOMPARE(p->EBassaat->time(), QTime(10, 0));
        QCOMPARE(p->EBitsaat->time(), QTime(10, 59, 59));
        p->EAciklama->setPlainText(QStringLiteral("klavyeden"));
        p->BKaydet->click();
    }});
    tus(a, Qt::Key_Return);
    QCOMPARE(surucu.kalan(), 0);
    // Saving adds exactly one row to the store.
    QCOMPARE(o.satirSayisi(), 1);
}

// Arrowing onto an appointment selects it; Enter opens it for a change.
void TstPlanTuslari::enterRandevuyuAcar() {
    AjandaOrtami o;
    // The appointment fills column 0 from 10:00, so a Left from (1, 20) lands on it.
    o.ekle(satir("var", kPazartesi, "10:00:00", kPazartesi, "11:00:00"));
    AcikAjanda a;
    QTest::mouseClick(a.izgara(), Qt::LeftButton, {}, a.hucre(1, 20));
    QVERIFY(a->GunlukPlan->seciliRandevu().isEmpty());
    tus(a, Qt::Key_Left);
    QCOMPARE(a->GunlukPlan->seciliRandevu(), QStringLiteral("var"));
    QString aciklama;
    ModalSurucu surucu({[&aciklama](QDialog* d) {
        auto* p = qobject_cast<TFAjandanew*>(d);
        aciklama = p->EAciklama->toPlainText();
        p->BCikis->click();
    }});
    // Keypad Enter arrives as Key_Enter with KeypadModifier and must act as Return.
    tus(a, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(surucu.kalan(), 0);
    // The dialog shows the stored description and is closed with BCikis, so nothing is changed.
    QCOMPARE(aciklama, QStringLiteral("Randevu var"));
}

void TstPlanTuslari::deleteSorar() {
    AjandaOrtami o;
    o.ekle(satir("sil", kPazartesi, "10:00:00", kPazartesi, "11:00:00"));
    AcikAjanda a;
    // From row 18, two Downs reach row 20, the appointment's start.
    QTest::mouseClick(a.izgara(), Qt::LeftButton, {}, a.hucre(0, 18));
    tus(a, Qt::Key_Down);
    tus(a, Qt::Key_Down);
    QCOMPARE(a->GunlukPlan->seciliRandevu(), QStringLiteral("sil"));
    // The queued answer -1 declines the confirmation, so the record stays.
    MesajTest::CevapEkle(-1);  // "Hayır Kaydı Silme"
    tus(a, Qt::Key_Delete);
    QCOMPARE(AjandaOrtami::mesajlar(MesajTest::Silonay).size(), 1);
    QVERIFY(!o.oku(QStringLiteral("sil")).ajid.isEmpty());
    // Answer 1 confirms, and the row is gone, which shows as an empty ajid.
    MesajTest::CevapEkle(1);
    tus(a, Qt::Key_Delete);
    QVERIFY(o.oku(QStringLiteral("sil")).ajid.isEmpty());
}

void TstPlanTuslari::sayfaTuslari_data() {
    QTest::addColumn<QString>("gunDugmesi");
    QTest::addColumn<int>("gunSayisi");
    // Each row names the button that sets how many days the view shows.
    QTest::newRow("7 days") << "sSpeedButton12" << 7;
    QTest::newRow("31 days") << "sSpeedButton14" << 31;
    QTest::newRow("1 day") << "sSpeedButton8" << 1;
}

void TstPlanTuslari::sayfaTuslari() {
    QFETCH(QString, gunDugmesi);
    QFETCH(int, gunSayisi);
    AjandaOrtami o;
    AcikAjanda a;
    a.dugme(qPrintable(gunDugmesi));
    QCOMPARE(a->GunlukPlan->gunSayisi(), gunSayisi);
    // PageDown moves the first shown day forward by the number of days shown, and the date field
    // follows. Two PageUps then land one step before the start.
    tus(a, Qt::Key_PageDown);
    QCOMPARE(a->GunlukPlan->ilkGun(), kPazartesi.addDays(gunSayisi));
    QCOMPARE(a->ETarih->tarih(), kPazartesi.addDays(gunSayisi));
    tus(a, Qt::Key_PageUp);
    tus(a, Qt::Key_PageUp);
    QCOMPARE(a->GunlukPlan->ilkGun(), kPazartesi.addDays(-gunSayisi));
}

QTEST_MAIN(TstPlanTuslari)
#include "tst_plantuslari.moc"
