/*
 * Drives the message, choice and delete-confirmation dialogs by keyboard and by their buttons, and
 * checks the number each call returns. Each test passes dialogla one call that opens a dialog and
 * one step that acts on it. A zero-delay timer, queued before the blocking call, runs the step
 * from inside the dialog's own modal loop. Steps that need it copy the title, the visible tab and
 * the focused widget's name into the file-level sonDurum, which the test compares once the dialog
 * has returned. The last test turns on the test gate, so answers come from a queue and no window
 * opens.
 */
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

#include "mesaj.h"
#include "tfzafomesaj.h"

namespace {

// Runs `adim` on the dialog as soon as it is up, then returns the dialog's answer.
template <typename F>
int dialogla(int (*ac)(), F adim) {
    // The timer is queued before ac() blocks, so it fires inside the dialog's modal loop. A
    // QVERIFY in this lambda returns from the lambda only, not from the test function.
    QTimer::singleShot(0, [adim] {
        // The dialog is found as the active modal widget, so the step needs no pointer from the
        // code that built it.
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        QVERIFY(d);
        // Key clicks go to the focused widget of the active window, so the dialog is activated and
        // awaited before the step sends any keys.
        d->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(d));
        adim(d);
    });
    // This is the value the opening function returns after the step has closed the dialog.
    return ac();
}

// A snapshot taken inside the step while the dialog is still shown. gorunenSekme stays -1 when
// there is no tab widget named "Sayfalar" or none of its tabs is visible.
struct Durum {
    QString baslik;
    int gorunenSekme = -1;
    QString odak;
};

Durum durum(QDialog* d) {
    Durum s;
    s.baslik = d->windowTitle();
    auto* sayfalar = d->findChild<QTabWidget*>(QStringLiteral("Sayfalar"));
    // The loop keeps the last visible index, so with several visible tabs the highest one is
    // reported.
    if (sayfalar)
        for (int i = 0; i < sayfalar->count(); ++i)
            if (sayfalar->isTabVisible(i)) s.gorunenSekme = i;
    // focusWidget() can be null; odak then stays empty.
    if (QWidget* f = d->focusWidget()) s.odak = f->objectName();
    return s;
}

// Kept at file scope so that captureless step lambdas can write it. Each test that reads it also
// sets it in its own step.
Durum sonDurum;

}  // namespace

class TstMesaj : public QObject {
    Q_OBJECT

private slots:
    void uyariEnterIleKapanir();
    void soruVarsayilanDugme();
    void soruEscIptal();
    void secimSorulmadanKapanir_data();
    void secimSorulmadanKapanir();
    void hataEscIleKapanmaz();
    void metinOdakliHataEnterIleKapanmaz();
    void silmeOnayiEnterHayir();
    void silmeOnayiEvet();
    void testKapisiCevaplar();
};

void TstMesaj::uyariEnterIleKapanir() {
    // The ninth argument (0) appears in the title as "(0)". Enter on the focused "BUyari" returns
    // 1, and tab 1 is the one visible.
    const int cevap = dialogla(
        [] {
            return MesajGoster(QStringLiteral("Uyarı metni"), 2, true, true, true, QString(),
                               QString(), QString(), 0, 1);
        },
        [](QDialog* d) {
            sonDurum = durum(d);
            QTest::keyClick(d->focusWidget(), Qt::Key_Return);
        });
    QCOMPARE(cevap, 1);
    QCOMPARE(sonDurum.baslik, QStringLiteral("Mesaj Ekranı (0) ..."));
    QCOMPARE(sonDurum.gorunenSekme, 1);
    QCOMPARE(sonDurum.odak, QStringLiteral("BUyari"));
}

void TstMesaj::soruVarsayilanDugme() {
    // The last argument (2) picks the default button: focus starts on "BOnay2" and Enter returns
    // 2. The ninth argument (7) appears in the title.
    const int cevap = dialogla(
        [] {
            return MesajGoster(QStringLiteral("Soru?"), 3, true, true, true, QStringLiteral("Evet"),
                               QStringLiteral("Hayır"), QStringLiteral("İptal"), 7, 2);
        },
        [](QDialog* d) {
            sonDurum = durum(d);
            QTest::keyClick(d->focusWidget(), Qt::Key_Return);
        });
    QCOMPARE(cevap, 2);
    QCOMPARE(sonDurum.odak, QStringLiteral("BOnay2"));
    QCOMPARE(sonDurum.gorunenSekme, 2);
    QCOMPARE(sonDurum.baslik, QStringLiteral("Mesaj Ekranı (7) ..."));
}

void TstMesaj::soruEscIptal() {
    // Escape returns 3, the third button's number, even though the default passed here is 1.
    const int cevap = dialogla(
        [] {
            return MesajGoster(QStringLiteral("Soru?"), 3, true, true, true, QStringLiteral("A"),
                               QStringLiteral("B"), QStringLiteral("C"), 0, 1);
        },
        [](QDialog* d) { QTest::keyClick(d->focusWidget(), Qt::Key_Escape); });
    QCOMPARE(cevap, 3);
}

void TstMesaj::secimSorulmadanKapanir_data() {
    QTest::addColumn<QString>("nasil");
    QTest::addColumn<int>("beklenen");
    // A close through the window system and Escape both give 0. Each button gives its own number.
    QTest::newRow("closed through the window system") << "kapat" << 0;
    QTest::newRow("Esc") << "esc" << 0;
    QTest::newRow("first button") << "Bonay1" << 1;
    QTest::newRow("second button") << "BOnay2" << 2;
    QTest::newRow("third button") << "BOnay3" << 3;
}

void TstMesaj::secimSorulmadanKapanir() {
    QFETCH(QString, nasil);
    QFETCH(int, beklenen);
    // Static so that the captureless step can read this row's choice. It is reassigned for every
    // row.
    static QString secim;
    secim = nasil;
    const int cevap = dialogla(
        [] {
            return SecimSor(QStringLiteral("Hangileri?"), QStringLiteral("Yalnızca bu randevu"),
                            QStringLiteral("Bundan sonrakiler"), QStringLiteral("Tümü"), 1);
        },
        [](QDialog* d) {
            if (secim == QLatin1String("kapat"))
                d->close();
            else if (secim == QLatin1String("esc"))
                QTest::keyClick(d->focusWidget(), Qt::Key_Escape);
            else
                d->findChild<QPushButton*>(secim)->click();
        });
    QCOMPARE(cevap, beklenen);
}

void TstMesaj::hataEscIleKapanmaz() {
    // For type 1, Escape leaves the dialog open and tab 0 is the visible one. Only the "BHata"
    // button ends it, returning 1.
    const int cevap = dialogla(
        [] {
            return MesajGoster(QStringLiteral("Hata"), 1, true, true, true, QString(), QString(),
                               QString(), 1, 1);
        },
        [](QDialog* d) {
            QTest::keyClick(d->focusWidget(), Qt::Key_Escape);
            QVERIFY(d->isVisible());
            sonDurum = durum(d);
            d->findChild<QPushButton*>(QStringLiteral("BHata"))->click();
        });
    QCOMPARE(cevap, 1);
    QCOMPARE(sonDurum.gorunenSekme, 0);
}

void TstMesaj::metinOdakliHataEnterIleKapanmaz() {
    // For type 4, focus starts on the "HataMesaj" widget and Enter does not close the dialog. A
    // close through the window system then returns 2.
    const int cevap = dialogla(
        [] {
            return MesajGoster(QStringLiteral("Uzun hata"), 4, true, true, true, QString(),
                               QString(), QString(), 0, 1);
        },
        [](QDialog* d) {
            sonDurum = durum(d);
            QTest::keyClick(d->focusWidget(), Qt::Key_Return);
            QVERIFY(d->isVisible());
            d->close();  // through the window system
        });
    QCOMPARE(sonDurum.odak, QStringLiteral("HataMesaj"));
    QCOMPARE(cevap, 2);
}

void TstMesaj::silmeOnayiEnterHayir() {
    // Focus starts on "Biptal", so Enter answers -1. Deleting needs an explicit click.
    const int cevap = dialogla([] { return SilonayGoster(); },
                               [](QDialog* d) {
                                   sonDurum = durum(d);
                                   QTest::keyClick(d->focusWidget(), Qt::Key_Return);
                               });
    QCOMPARE(cevap, -1);
    QCOMPARE(sonDurum.odak, QStringLiteral("Biptal"));
    QCOMPARE(sonDurum.baslik, QStringLiteral("Lüfen Onaylayınız ..."));
}

void TstMesaj::silmeOnayiEvet() {
    const int cevap =
        dialogla([] { return SilonayGoster(); },
                 [](QDialog* d) { d->findChild<QPushButton*>(QStringLiteral("BSil"))->click(); });
    QCOMPARE(cevap, 1);
}

void TstMesaj::testKapisiCevaplar() {
    MesajTest::Etkinlestir();
    MesajTest::Temizle();
    // The queued 3 answers the first call. The second call, with nothing queued, gets 2, the
    // default passed last. SilonayGoster then gets -1, as Enter would give it.
    MesajTest::CevapEkle(3);
    QCOMPARE(MesajGoster(QStringLiteral("S"), 3, true, true, true, QString(), QString(), QString(),
                         0, 2),
             3);
    QCOMPARE(MesajGoster(QStringLiteral("S"), 3, true, true, true, QString(), QString(), QString(),
                         0, 2),
             2);
    QCOMPARE(SilonayGoster(), -1);
    UyariGoster(QStringLiteral("U"), 10001);
    // All four calls are recorded, the warning included, with its number and type.
    QCOMPARE(MesajTest::Gosterilenler().size(), 4);
    QCOMPARE(MesajTest::Gosterilenler().last().numara, 10001);
    QCOMPARE(MesajTest::Gosterilenler().last().tur, int(MesajTest::Uyari));
    // Switched off again so that dialogs show for real for any later test.
    MesajTest::Etkinlestir(false);
}

QTEST_MAIN(TstMesaj)
#include "tst_mesaj.moc"
