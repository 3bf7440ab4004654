// The appointment entry window on its own: tidying the alarm time, the
// minutes box, the description's width and the window's answers.
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimeEdit>
#include <QtTest>

#include "ajandatest.h"
#include "alanlar.h"
#include "mesaj.h"
#include "tfajandanew.h"
#include "uyarisaati.h"

// QtTest runs each private slot as a test, calls init before each one and cleanup after it, and
// runs each test once for every row its _data slot adds.
class TstAjandaGiris : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void uyariSaati_data();
    void uyariSaati();
    void sayiOlmayanSaatPencereyiAcikTutar();
    void kaydetVeCikisSonucu();
    void dakikaKutusuBitisiTasir_data();
    void dakikaKutusuBitisiTasir();
    void aciklama150Karakter();
    void sekmeSirasi();
    void tersZamanReddedilir_data();
    void tersZamanReddedilir();
    void uyariGunuBaslangictan();
};

namespace {

// A start and an end the window accepts.
void gecerliZaman(TFAjandanew& p) {
    // 9 December 2026, 10:00 to 11:00: the end is after the start on the same day, so Kaydet
    // passes the time checks.
    p.EBastar->setTarih(QDate(2026, 12, 9));
    p.EBittar->setTarih(QDate(2026, 12, 9));
    p.EBassaat->setTime(QTime(10, 0));
    p.EBitsaat->setTime(QTime(11, 0));
}

}  // namespace

void TstAjandaGiris::init() {
    // No AjandaOrtami is used in this file, so the seam is turned on and emptied here; mesajlar
    // then sees only the current test's messages.
    MesajTest::Etkinlestir(true);
    MesajTest::Temizle();
}

void TstAjandaGiris::cleanup() {
    MesajTest::Temizle();
}

void TstAjandaGiris::uyariSaati_data() {
    QTest::addColumn<QString>("saat");
    QTest::addColumn<QString>("dakika");
    QTest::addColumn<bool>("tamam");
    QTest::addColumn<QString>("sonSaat");
    QTest::addColumn<QString>("sonDakika");
    // The rows cover each case: an hour above 23 becomes 23, a minute above 59 becomes 59, one
    // digit gets a leading zero, empty boxes become 00, and text that is not a number, or is
    // negative, is refused.
    QTest::newRow("one digit gets its zero") << "7"
                                             << "5" << true << "07"
                                             << "05";
    QTest::newRow("hour above 23") << "99"
                                   << "30" << true << "23"
                                   << "30";
    QTest::newRow("minute above 59") << "10"
                                     << "75" << true << "10"
                                     << "59";
    QTest::newRow("both too high") << "24"
                                   << "60" << true << "23"
                                   << "59";
    QTest::newRow("empty boxes") << ""
                                 << "" << true << "00"
                                 << "00";
    QTest::newRow("already tidy") << "23"
                                  << "59" << true << "23"
                                  << "59";
    QTest::newRow("hour not a number") << "x"
                                       << "5" << false << "x"
                                       << "5";
    QTest::newRow("minute not a number") << "7"
                                         << "x" << false << "7"
                                         << "x";
    QTest::newRow("negative hour") << "-5"
                                   << "00" << false << "-5"
                                   << "00";
    // Spaces are trimmed before padding: " 7" becomes "07" and "5 " becomes "05".
    QTest::newRow("spaces around a digit") << " 7"
                                           << "5 " << true << "07"
                                           << "05";
}

void TstAjandaGiris::uyariSaati() {
    QFETCH(QString, saat);
    QFETCH(QString, dakika);
    QFETCH(bool, tamam);
    QFETCH(QString, sonSaat);
    QFETCH(QString, sonDakika);
    QString s = saat, d = dakika;
    // UyariSaatiDuzenle edits both strings in place and returns an error text; an empty text means
    // the boxes were accepted.
    const QString hata = UyariSaatiDuzenle(s, d);
    QCOMPARE(hata.isEmpty(), tamam);
    // A refused box leaves both boxes exactly as typed.
    QCOMPARE(s, sonSaat);
    QCOMPARE(d, sonDakika);
}

// The first step types "1x" and saves; the refusal keeps the same dialog open, so the second step
// gets it again, types "9" and saves, and exec() returns 1.
void TstAjandaGiris::sayiOlmayanSaatPencereyiAcikTutar() {
    TFAjandanew p;
    gecerliZaman(p);
    int sonuc = 0;
    ModalSurucu surucu(
        {[&](QDialog* d) {
             d->findChild<QLineEdit*>(QStringLiteral("EUyarisaat"))->setText(QStringLiteral("1x"));
             d->findChild<QPushButton*>(QStringLiteral("BKaydet"))->click();
         },
         [&](QDialog* d) {
             // Still open, with what the user typed.
             QCOMPARE(d->findChild<QLineEdit*>(QStringLiteral("EUyarisaat"))->text(),
                      QStringLiteral("1x"));
             d->findChild<QLineEdit*>(QStringLiteral("EUyarisaat"))->setText(QStringLiteral("9"));
             d->findChild<QPushButton*>(QStringLiteral("BKaydet"))->click();
         }});
    // These values are set before exec(); the first step then replaces the hour with "1x" while
    // the minute stays "5".
    p.EUyarisaat->setText(QStringLiteral("10"));
    p.EUyaridak->setText(QStringLiteral("5"));
    // exec() blocks here, and the driver's timer runs both steps inside it.
    sonuc = p.exec();
    QCOMPARE(sonuc, 1);
    QCOMPARE(surucu.kalan(), 0);
    const QStringList hatalar = AjandaOrtami::mesajlar(-1);
    QCOMPARE(hatalar.size(), 1);
    // Exactly one error is shown, and it quotes the refused text in double quotes.
    QVERIFY(hatalar[0].contains(QStringLiteral("\"1x\"")));
    // The accepted "9" is padded to "09", and the untouched "5" to "05".
    QCOMPARE(p.EUyarisaat->text(), QStringLiteral("09"));
    QCOMPARE(p.EUyaridak->text(), QStringLiteral("05"));
}

void TstAjandaGiris::kaydetVeCikisSonucu() {
    TFAjandanew p;
    gecerliZaman(p);
    {
        // Each driver lives in its own block, so its destructor runs and its leftover steps are
        // gone before the next exec() on the same window.
        ModalSurucu cikis(
            {[](QDialog* d) { d->findChild<QPushButton*>(QStringLiteral("BCikis"))->click(); }});
        // Çıkış makes exec() return -1, and Kaydet on the same window returns 1.
        QCOMPARE(p.exec(), -1);
    }
    {
        ModalSurucu kaydet(
            {[](QDialog* d) { d->findChild<QPushButton*>(QStringLiteral("BKaydet"))->click(); }});
        QCOMPARE(p.exec(), 1);
    }
    // Shown once, the window tidies the empty alarm boxes.
    QCOMPARE(p.EUyarisaat->text(), QStringLiteral("00"));
    QCOMPARE(p.EUyaridak->text(), QStringLiteral("00"));
}

void TstAjandaGiris::dakikaKutusuBitisiTasir_data() {
    QTest::addColumn<QDate>("gun");
    QTest::addColumn<QTime>("baslangic");
    QTest::addColumn<int>("dakika");
    QTest::addColumn<QDate>("bitisGunu");
    QTest::addColumn<QTime>("bitis");
    const QDate g(2026, 12, 9);
    // The box sets the end to the start plus its minutes: 10:00 plus 90 is 11:30, and 23:50 plus
    // 30 is 00:20 on the next day.
    QTest::newRow("within the day") << g << QTime(10, 0) << 90 << g << QTime(11, 30);
    QTest::newRow("past midnight moves the day")
        << g << QTime(23, 50) << 30 << g.addDays(1) << QTime(0, 20);
    QTest::newRow("seconds kept") << g << QTime(14, 5, 30) << 1 << g << QTime(14, 6, 30);
    // 2880 minutes are 48 hours, so the end is the same time two days later.
    QTest::newRow("two days") << g << QTime(8, 0) << 2880 << g.addDays(2) << QTime(8, 0);
    // Clocks go forward at 02:00 in Berlin, back at 03:00: the wall clock counts.
    const QDate ilkbahar(2026, 3, 29);
    const QDate sonbahar(2026, 10, 25);
    QTest::newRow("over the spring gap")
        << ilkbahar << QTime(1, 0) << 180 << ilkbahar << QTime(4, 0);
    QTest::newRow("over the autumn hour")
        << sonbahar << QTime(1, 0) << 180 << sonbahar << QTime(4, 0);
    QTest::newRow("into the next day from the spring day")
        << ilkbahar << QTime(22, 0) << 180 << ilkbahar.addDays(1) << QTime(1, 0);
}

void TstAjandaGiris::dakikaKutusuBitisiTasir() {
    QFETCH(QDate, gun);
    QFETCH(QTime, baslangic);
    QFETCH(int, dakika);
    QFETCH(QDate, bitisGunu);
    QFETCH(QTime, bitis);
    TFAjandanew p;
    p.EBastar->setTarih(gun);
    p.EBassaat->setTime(baslangic);
    p.EBittar->setTarih(gun);
    // The end is set to 12:00 so that the check below shows the box did not follow the fields:
    // 10:00 to 12:00 would be 120, yet the box still reads its 25.
    p.EBitsaat->setTime(QTime(12, 0));
    // 25 is the box's own value, the same 25 minutes the agenda tests see between 14:05:30 and
    // 14:30:30.
    QCOMPARE(p.EDakika->value(), 25);
    // Only a change of the box moves the end; with a 14:05:30 start, 1 minute gives 14:06:30 and
    // keeps the seconds.
    p.EDakika->setValue(dakika);
    QCOMPARE(p.EBittar->tarih(), bitisGunu);
    QCOMPARE(p.EBitsaat->time(), bitis);
}

void TstAjandaGiris::aciklama150Karakter() {
    TFAjandanew p;
    p.show();
    QVERIFY(QTest::qWaitForWindowExposed(&p));
    p.EAciklama->setFocus();
    // 160 characters are typed, but the text stops at AciklamaUzunlugu(), which the paste case
    // below shows is 150.
    QTest::keyClicks(p.EAciklama, QString(160, QLatin1Char('a')));
    QCOMPARE(p.aciklama().size(), TFAjandanew::AciklamaUzunlugu());

    // Pasting into the middle drops the end of what was pasted, not the old text.
    p.EAciklama->setPlainText(QStringLiteral("Başı") + QString(140, QLatin1Char('.')) +
                              QStringLiteral("Sonu"));
    // "Başı" (4) plus 140 dots plus "Sonu" (4) is 148, two short of the limit.
    QCOMPARE(p.aciklama().size(), 148);
    QTextCursor imlec = p.EAciklama->textCursor();
    imlec.setPosition(4);
    p.EAciklama->setTextCursor(imlec);
    // Six characters go in after "Başı", but only two fit (148 + 2 = 150), so "AB" is kept, "CDEF"
    // is dropped and the old ending "Sonu" survives.
    p.EAciklama->insertPlainText(QStringLiteral("ABCDEF"));
    QCOMPARE(p.aciklama().size(), 150);
    QVERIFY(p.aciklama().startsWith(QStringLiteral("BaşıAB.")));
    QVERIFY(p.aciklama().endsWith(QStringLiteral("Sonu")));
}

void TstAjandaGiris::sekmeSirasi() {
    TFAjandanew p;
    p.show();
    QVERIFY(QTest::qWaitForWindowExposed(&p));
    const QStringList beklenen{
        "EBastar",      "EBassaat",      "EDakika",     "EBittar",     "EBitsaat",
        "EAciklama",    "EUyari",        "EUyarigun",   "EUyarisaat",  "EUyaridak",
        "ETekrar",      "ETekrarAralik", "ETekrarGun1", "ETekrarGun2", "ETekrarGun3",
        "ETekrarGun4",  "ETekrarGun5",   "ETekrarGun6", "ETekrarGun7", "ETekrarAyTuru",
        "ETekrarBitis", "ETekrarSon",    "ETekrarAdet", "BKaydet",     "BCikis"};
    QWidget* w = p.EBastar;
    // The count starts at 1 because w already stands on beklenen[0].
    for (int i = 1; i < beklenen.size(); ++i) {
        w = w->nextInFocusChain();
        // Inner pieces of a field (the date field's calendar button, a spin
        // box's line edit) take no focus of their own.
        while (w->focusPolicy() == Qt::NoFocus || w->focusProxy() || w->objectName().isEmpty() ||
               w->objectName().startsWith(QLatin1String("qt_")))
            w = w->nextInFocusChain();
        // Each name in the list must be the next focusable named widget in the chain after the one
        // before it.
        QCOMPARE(w->objectName(), beklenen[i]);
    }
}

// QTEST_MAIN makes the program's main run this class; the moc include is needed because a Q_OBJECT
// class is declared in this .cpp.
QTEST_MAIN(TstAjandaGiris)
#include "tst_ajandagiris.moc"

void TstAjandaGiris::tersZamanReddedilir_data() {
    QTest::addColumn<QDate>("bitisGunu");
    QTest::addColumn<QTime>("bitis");
    QTest::addColumn<QString>("mesaj");
    const QDate g(2026, 12, 9);
    const QString saat = QStringLiteral("Bitiş saati başlangıç saatinden sonra olmalıdır !..");
    // Every row starts on 9 December at 15:00; an end of 14:00, or one equal to the start, gets
    // the time message.
    QTest::newRow("15:00 to 14:00") << g << QTime(14, 0) << saat;
    QTest::newRow("end equal to start") << g << QTime(15, 0) << saat;
    QTest::newRow("end day before start day")
        << g.addDays(-1) << QTime(16, 0)
        << QStringLiteral("Bitiş tarihi başlangıç tarihinden önce olamaz !..");
    // A null QDate leaves the end date field empty, which is refused with the message asking for
    // both dates.
    QTest::newRow("no end day") << QDate() << QTime(16, 0)
                                << QStringLiteral("Başlangıç ve bitiş tarihlerini giriniz !..");
}

void TstAjandaGiris::tersZamanReddedilir() {
    QFETCH(QDate, bitisGunu);
    QFETCH(QTime, bitis);
    QFETCH(QString, mesaj);
    TFAjandanew p;
    p.EBastar->setTarih(QDate(2026, 12, 9));
    p.EBassaat->setTime(QTime(15, 0));
    p.EBittar->setTarih(bitisGunu);
    p.EBitsaat->setTime(bitis);
    p.EAciklama->setPlainText(QStringLiteral("Toplantı"));
    // The first step saves the bad times; the dialog stays open, and the second step checks the
    // message and fields, moves the end to 16:00 on the start day and saves, so exec() returns 1.
    ModalSurucu surucu(
        {[](QDialog* d) { d->findChild<QPushButton*>(QStringLiteral("BKaydet"))->click(); },
         [&](QDialog* d) {
             // Refused in Turkish, still open with what was typed.
             QCOMPARE(AjandaOrtami::mesajlar(MesajTest::Hata), QStringList{mesaj});
             QCOMPARE(p.EBitsaat->time(), bitis);
             QCOMPARE(p.EBittar->tarih(), bitisGunu);
             QCOMPARE(p.aciklama(), QStringLiteral("Toplantı"));
             p.EBittar->setTarih(QDate(2026, 12, 9));
             p.EBitsaat->setTime(QTime(16, 0));
             d->findChild<QPushButton*>(QStringLiteral("BKaydet"))->click();
         }});
    QCOMPARE(p.exec(), 1);
    QCOMPARE(surucu.kalan(), 0);
}

void TstAjandaGiris::uyariGunuBaslangictan() {
    TFAjandanew p;
    gecerliZaman(p);
    // A new window opens with the alarm day empty.
    QVERIFY(p.EUyarigun->bos());
    // Ticking the alarm of an appointment that had none fills in its first day.
    p.EUyari->setChecked(true);
    QCOMPARE(p.EUyarigun->tarih(), QDate(2026, 12, 9));
    // A ticked alarm without a day is not stored: it could never go off.
    p.EUyarigun->setTarih(QDate());
    ModalSurucu surucu(
        {[](QDialog* d) { d->findChild<QPushButton*>(QStringLiteral("BKaydet"))->click(); },
         [&](QDialog* d) {
             QCOMPARE(AjandaOrtami::mesajlar(MesajTest::Hata),
                      QStringList{QStringLiteral("Uyarı günü boş bırakılamaz !..")});
             // After the refusal the second step closes with Çıkış, so exec() returns -1 and
             // nothing is accepted.
             d->findChild<QPushButton*>(QStringLiteral("BCikis"))->click();
         }});
    QCOMPARE(p.exec(), -1);
}
