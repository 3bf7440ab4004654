// The agenda window against a real file: opening, the day and row-length
// buttons, stepping, range loads, the list and closing.
#include <QAbstractItemModelTester>
#include <QSettings>

#include "acikajanda.h"
#include "mesaj.h"
#include "planyoneticisi.h"
#include "yerlesim.h"

// Each slot makes an AjandaOrtami, adds its rows with ekle and only then opens the window with
// AcikAjanda, so the rows are in place when the window first reads. The list test shows that
// kPazartesi is 7 December 2026.
class TstTFAjanda : public QObject {
    Q_OBJECT

private slots:
    void acilis();
    void listeModeli();
    void ikinciGosterimYenidenOkumaz();
    void dugmeler_data();
    void dugmeler();
    void gunAdimi_data();
    void gunAdimi();
    void aralikYukleme_data();
    void aralikYukleme();
    void uzunRandevuYuklenir();
    void satirdanRandevu();
    void tersSatirlarCizilirBildirilmez();
    void escPencereyiKapatir();
};

// Three one-hour rows on Monday, Tuesday and Wednesday. The defaults checked are a seven-day view
// from kPazartesi, half-hour rows and the date edit on the first day shown.
void TstTFAjanda::acilis() {
    AjandaOrtami o;
    for (int i = 0; i < 3; ++i)
        o.ekle(satir(QString::number(i), kPazartesi.addDays(i), "10:00:00", kPazartesi.addDays(i),
                     "11:00:00"));
    AcikAjanda a;
    QCOMPARE(a->windowTitle(), QStringLiteral("Ajanda ..."));
    QCOMPARE(a->objectName(), QStringLiteral("FAjanda"));
    QCOMPARE(a->Sayfalar->currentWidget(), a->SGunluk);
    QCOMPARE(a->GunlukPlan->gunSayisi(), 7);
    QCOMPARE(a->GunlukPlan->ilkGun(), kPazartesi);
    QCOMPARE(a->ETarih->tarih(), kPazartesi);
    // With 30-minute rows a day has 1440 / 30 = 48 rows. The button tests expect that count
    // wherever the row length is left untouched.
    QCOMPARE(a->GunlukPlan->satirDakika(), 30);
    QCOMPARE(a->GunlukPlan->ustSatir(), 18);
    QCOMPARE(a->GunlukPlan->planAdi(), QStringLiteral("Kovimaro"));
    QCOMPARE(a->PlanManager->RandevuSayisi(), 3);
    // The whole table is read as the window opens; the list stands on its last row.
    QCOMPARE(a->Ds_Kayitlar->rowCount(), 3);
    listeyeGec(a.w);
    QCOMPARE(a->Ds_Kayitlar->rowCount(), 3);
    // The last row by start is Wednesday's, the third added by the loop, so its id is "2".
    QCOMPARE(a->DbKayitlar->currentIndex().row(), 2);
    QCOMPARE(listeAjid(a.w), QStringLiteral("2"));
}

// The rows are added out of order, so only the list model's sort can put them in place. Row "a"
// also spans three days, which shows the end date comes from its own column.
void TstTFAjanda::listeModeli() {
    AjandaOrtami o;
    o.ekle(satir("b", kPazartesi.addDays(1), "09:00:00", kPazartesi.addDays(1), "10:00:00"));
    o.ekle(satir("a", kPazartesi, "15:30:00", kPazartesi.addDays(2), "08:00:00"));
    o.ekle(satir("c", kPazartesi, "08:15:00", kPazartesi, "08:45:00"));
    AcikAjanda a;
    listeyeGec(a.w);
    // From here on the tester watches the model and fails the test through QtTest on any breach of
    // the item model rules, such as bad indexes or parents.
    QAbstractItemModelTester denetci(a->Ds_Kayitlar,
                                     QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(a->Ds_Kayitlar->headerData(0, Qt::Horizontal).toString(),
             QStringLiteral("Baş.Tarihi"));
    QCOMPARE(a->Ds_Kayitlar->headerData(4, Qt::Horizontal).toString(), QStringLiteral("Açıklama"));
    // Sorted by start date, then start time; dates in Turkish form.
    const QStringList beklenen{"c", "a", "b"};
    // Expected order is c (Monday 08:15), a (Monday 15:30), then b (Tuesday 09:00). Column 4 holds
    // the description each row was stored with.
    for (int r = 0; r < 3; ++r)
        QCOMPARE(a->Ds_Kayitlar->index(r, 4).data().toString(),
                 QStringLiteral("Randevu ") + beklenen[r]);
    // Row 1 is "a", which starts on kPazartesi at 15:30 and ends two days later. Dates are shown
    // as day.month.year.
    QCOMPARE(a->Ds_Kayitlar->index(1, 0).data().toString(), QStringLiteral("07.12.2026"));
    QCOMPARE(a->Ds_Kayitlar->index(1, 1).data().toString(), QStringLiteral("15:30:00"));
    QCOMPARE(a->Ds_Kayitlar->index(1, 2).data().toString(), QStringLiteral("09.12.2026"));
    QCOMPARE(a->DbKayitlar->columnWidth(0), 89);
    QCOMPARE(a->DbKayitlar->columnWidth(4), 379);
}

// A row added after the window has read the file must not appear when the window is hidden and
// shown again, neither in the list nor among the plan's appointments.
void TstTFAjanda::ikinciGosterimYenidenOkumaz() {
    AjandaOrtami o;
    AcikAjanda a;
    listeyeGec(a.w);
    o.ekle(satir("yeni", kPazartesi, "10:00:00", kPazartesi, "11:00:00"));
    a->hide();
    a->show();
    QCOMPARE(a->Ds_Kayitlar->rowCount(), 0);
    QVERIFY(!a->PlanManager->Bul(QStringLiteral("yeni")));
}

// Each row presses the named buttons in order, then states the day count and rows per view that
// must follow. Rows equal 1440 divided by the row length in minutes, so 20-minute rows give 72.
void TstTFAjanda::dugmeler_data() {
    QTest::addColumn<QStringList>("basilanlar");
    QTest::addColumn<int>("gun");
    QTest::addColumn<int>("satir");
    QTest::newRow("31 days") << QStringList{"sSpeedButton14"} << 31 << 48;
    // Pressing the one-day button after the 31-day one must give 1 day, so the later day button
    // decides the count. The row length stays at 48.
    QTest::newRow("1 after 31") << QStringList{"sSpeedButton14", "sSpeedButton8"} << 1 << 48;
    QTest::newRow("14 days") << QStringList{"sSpeedButton13"} << 14 << 48;
    // Row-length buttons leave the seven-day default alone; 60-minute rows give 24.
    QTest::newRow("60 minutes") << QStringList{"sSpeedButton1"} << 7 << 24;
    QTest::newRow("5 minutes") << QStringList{"sSpeedButton6"} << 7 << 288;
    QTest::newRow("1 minute") << QStringList{"sSpeedButton7"} << 7 << 1440;
    QTest::newRow("20 minutes, 3 days")
        << QStringList{"sSpeedButton3", "sSpeedButton10"} << 3 << 72;
}

// Whatever is pressed, the first day shown must stay on kPazartesi.
void TstTFAjanda::dugmeler() {
    QFETCH(QStringList, basilanlar);
    QFETCH(int, gun);
    QFETCH(int, satir);
    AjandaOrtami o;
    AcikAjanda a;
    for (const QString& ad : basilanlar) a.dugme(qPrintable(ad));
    QCOMPARE(a->GunlukPlan->gunSayisi(), gun);
    QCOMPARE(a->GunlukPlan->satirSayisi(), satir);
    QCOMPARE(a->GunlukPlan->ilkGun(), kPazartesi);
}

// fark is the expected shift of the first day from kPazartesi, in days. Each step moves one day
// whatever the view length: back twice at 31 days gives -2, and -1 + 1 + 1 gives +1.
void TstTFAjanda::gunAdimi_data() {
    QTest::addColumn<QString>("gunDugmesi");
    QTest::addColumn<QStringList>("adimlar");
    QTest::addColumn<int>("fark");
    QTest::newRow("forward at 7 days") << "sSpeedButton12" << QStringList{"BSonraki"} << 1;
    QTest::newRow("forward at 31 days") << "sSpeedButton14" << QStringList{"BSonraki"} << 1;
    QTest::newRow("back twice at 31 days")
        << "sSpeedButton14" << QStringList{"sBitBtn1", "sBitBtn1"} << -2;
    QTest::newRow("back and forth at 1 day")
        << "sSpeedButton8" << QStringList{"sBitBtn1", "BSonraki", "BSonraki"} << 1;
}

void TstTFAjanda::gunAdimi() {
    QFETCH(QString, gunDugmesi);
    QFETCH(QStringList, adimlar);
    QFETCH(int, fark);
    AjandaOrtami o;
    AcikAjanda a;
    // The day count is set before stepping, so the steps happen in that view.
    a.dugme(qPrintable(gunDugmesi));
    for (const QString& ad : adimlar) a.dugme(qPrintable(ad));
    QCOMPARE(a->GunlukPlan->ilkGun(), kPazartesi.addDays(fark));
    // The date edit must follow the plan after the steps.
    QCOMPARE(a->ETarih->tarih(), kPazartesi.addDays(fark));
}

// The one appointment runs from 9 December 10:00 to 11 December 12:00. sSpeedButton12 shows seven
// days, sSpeedButton8 one and sSpeedButton10 three. kutular counts the appointment's days that
// fall inside the view.
void TstTFAjanda::aralikYukleme_data() {
    QTest::addColumn<QDate>("ilkGun");
    QTest::addColumn<QString>("gunDugmesi");
    QTest::addColumn<int>("kutular");  // boxes drawn; -1: not loaded at all
    const QDate a9(2026, 12, 9);       // the appointment runs from 9 to 11 December
    QTest::newRow("9 to 15 December") << a9 << "sSpeedButton12" << 3;
    QTest::newRow("10 December alone: began before, ends after")
        << a9.addDays(1) << "sSpeedButton8" << 1;
    // The view runs 5 to 11 December, so its last day is the appointment's last and all three days
    // are drawn.
    QTest::newRow("ends on the last day asked") << a9.addDays(-4) << "sSpeedButton12" << 3;
    // The view runs 4 to 10 December, so 11 December falls outside and only 9 and 10 remain.
    QTest::newRow("ends a day after the last day asked") << a9.addDays(-5) << "sSpeedButton12" << 2;
    QTest::newRow("began the day before the first day asked")
        << a9.addDays(2) << "sSpeedButton12" << 1;
    QTest::newRow("exactly its three days") << a9 << "sSpeedButton10" << 3;
    QTest::newRow("two of its three days") << a9 << "sSpeedButton9" << 2;
    // 2 to 8 December ends the day before the appointment starts. 12 December alone is the day
    // after it ends. Neither view loads it.
    QTest::newRow("the week before it") << a9.addDays(-7) << "sSpeedButton12" << -1;
    QTest::newRow("the day after it") << a9.addDays(3) << "sSpeedButton8" << -1;
}

void TstTFAjanda::aralikYukleme() {
    QFETCH(QDate, ilkGun);
    QFETCH(QString, gunDugmesi);
    QFETCH(int, kutular);
    AjandaOrtami o;
    o.ekle(satir("uc", QDate(2026, 12, 9), "10:00:00", QDate(2026, 12, 11), "12:00:00"));
    // Opened far away from it, so that only the request under test can bring it in.
    AcikAjanda a(QDateTime(QDate(2026, 11, 1), QTime(12, 0)));
    QVERIFY(!a->PlanManager->Bul(QStringLiteral("uc")));
    a.dugme(qPrintable(gunDugmesi));
    // Setting the date asks for the new range, and the day count pressed before decides how many
    // days that range spans.
    a->ETarih->setTarih(ilkGun);
    // The appointment must be loaded exactly when a box count is expected.
    QCOMPARE(a->PlanManager->Bul(QStringLiteral("uc")) != nullptr, kutular >= 0);
    if (kutular >= 0)
        QCOMPARE(int(a->GunlukPlan->randevuAlanlari(QStringLiteral("uc")).size()), kutular);
}

void TstTFAjanda::uzunRandevuYuklenir() {
    AjandaOrtami o;
    // Ten weeks long, it reaches the day shown from long before; the short one
    // of its first day and one of the day after it do not.
    o.ekle(satir("uzun", QDate(2026, 10, 1), "10:00:00", QDate(2026, 12, 10), "12:00:00"));
    o.ekle(satir("kisa", QDate(2026, 10, 1), "10:00:00", QDate(2026, 10, 1), "12:00:00"));
    o.ekle(satir("sonra", QDate(2026, 12, 11), "10:00:00", QDate(2026, 12, 11), "12:00:00"));
    // The window opens on 1 November. In one-day view, 10 December is then reached only by the
    // date set next.
    AcikAjanda a(QDateTime(QDate(2026, 11, 1), QTime(12, 0)));
    a.dugme("sSpeedButton8");
    a->ETarih->setTarih(QDate(2026, 12, 10));
    QVERIFY(a->PlanManager->Bul(QStringLiteral("uzun")));
    // Only the shown day gets a box, though the appointment covers ten weeks.
    QCOMPARE(int(a->GunlukPlan->randevuAlanlari(QStringLiteral("uzun")).size()), 1);
    QVERIFY(!a->PlanManager->Bul(QStringLiteral("sonra")));
    QVERIFY(!a->PlanManager->Bul(QStringLiteral("kisa")));
}

void TstTFAjanda::satirdanRandevu() {
    AjandaOrtami o;
    // The row stored with a trailing 2 comes back with its alarm on, and "alarmsiz", stored with
    // 1, with it off.
    o.ekle(satir("alarmli", kPazartesi, "09:30:00", kPazartesi.addDays(1), "10:15:45", 2));
    o.ekle(satir("alarmsiz", kPazartesi, "13:00:00", kPazartesi, "14:00:00", 1));
    o.ekle(satir("gece", kPazartesi, "22:00:00", kPazartesi, "00:00:00", 1));
    AcikAjanda a;
    // Bul gives null for an appointment that was not loaded, so the pointer is checked before use.
    const Randevu* r = a->PlanManager->Bul(QStringLiteral("alarmli"));
    QVERIFY(r);
    // Start and end are joined from their date and time columns, seconds included.
    QCOMPARE(r->baslangic, QDateTime(kPazartesi, QTime(9, 30)));
    QCOMPARE(r->bitis, QDateTime(kPazartesi.addDays(1), QTime(10, 15, 45)));
    QCOMPARE(r->aciklama, QStringLiteral("Randevu alarmli"));
    QVERIFY(r->alarmAcik);
    // The appointment's plan list holds just the plan the window opened with.
    QCOMPARE(r->planlar, QStringList{QStringLiteral("Kovimaro")});
    QVERIFY(!a->PlanManager->Bul(QStringLiteral("alarmsiz"))->alarmAcik);
    // An end at midnight closes that day.
    QCOMPARE(a->PlanManager->Bul(QStringLiteral("gece"))->bitis,
             QDateTime(kPazartesi, QTime(23, 59, 59)));
    // The two-day appointment has a box on both of its days.
    QCOMPARE(a->GunlukPlan->randevuAlanlari(QStringLiteral("alarmli")).size(), 2);
    QCOMPARE(a->GunlukPlan->randevuAlanlari(QStringLiteral("alarmsiz")).size(), 1);
}

void TstTFAjanda::tersSatirlarCizilirBildirilmez() {
    AjandaOrtami o;
    o.ekle(satir("iyi", kPazartesi, "10:00:00", kPazartesi, "11:00:00"));
    o.ekle(satir("saat", kPazartesi.addDays(1), "15:00:00", kPazartesi.addDays(1), "14:00:00"));
    o.ekle(satir("gun", kPazartesi.addDays(3), "10:00:00", kPazartesi.addDays(2), "11:00:00"));
    o.ekle(satir("ayni", kPazartesi.addDays(4), "10:00:00", kPazartesi.addDays(4), "10:00:00"));
    // The window is opened twice on the same file, so every check must hold on each opening, not
    // just the first.
    for (int acilis = 0; acilis < 2; ++acilis) {
        AcikAjanda a;
        // Rows of an older file with the end before the start are drawn where
        // they were meant to be, and nobody is told about them at every opening.
        QVERIFY(AjandaOrtami::mesajlar(-1).isEmpty());
        QVERIFY(a->PlanManager->Bul(QStringLiteral("iyi")));
        const Randevu* saat = a->PlanManager->Bul(QStringLiteral("saat"));
        QVERIFY(saat);
        // "saat" ends an hour before it starts on the same day. It is loaded with its end moved
        // one day on, to Wednesday 14:00.
        QCOMPARE(saat->bitis, QDateTime(kPazartesi.addDays(2), QTime(14, 0)));
        const Randevu* gun = a->PlanManager->Bul(QStringLiteral("gun"));
        QVERIFY(gun);
        // "gun" starts on Thursday and ends on Wednesday. Start and end are swapped, giving
        // Wednesday 11:00 to Thursday 10:00.
        QCOMPARE(gun->baslangic, QDateTime(kPazartesi.addDays(2), QTime(11, 0)));
        QCOMPARE(gun->bitis, QDateTime(kPazartesi.addDays(3), QTime(10, 0)));
        // "ayni" starts and ends at the same moment, and it comes back 15 minutes long.
        QCOMPARE(a->PlanManager->Bul(QStringLiteral("ayni"))->bitis,
                 QDateTime(kPazartesi.addDays(4), QTime(10, 15)));
        // The adjusted "saat" must still be drawn with at least one box.
        QVERIFY(!a->GunlukPlan->randevuAlanlari(QStringLiteral("saat")).isEmpty());
        // Still listed as stored.
        QCOMPARE(a->Ds_Kayitlar->rowCount(), 4);
    }
}

void TstTFAjanda::escPencereyiKapatir() {
    AjandaOrtami o;
    AcikAjanda a;
    a->GunlukPlan->setFocus();
    const QString yerlesim = Yerlesim::DosyaYolu(QStringLiteral("Ajanda"));
    // The layout file is removed first, so anything later found in it was written by this close.
    QFile::remove(yerlesim);
    // Escape goes to the plan because focus was set on it above.
    QTest::keyClick(a->GunlukPlan, Qt::Key_Escape);
    // QTRY_VERIFY keeps processing events and re-checking until the condition holds or its timeout
    // passes.
    QTRY_VERIFY(a.w.isNull());
    // Closing keeps the window's place and the list's columns in "Ajanda", section Kovimaro.
    QSettings ayarlar(yerlesim, QSettings::IniFormat);
    QVERIFY(ayarlar.childGroups().contains(QStringLiteral("Kovimaro")));
    // The layout path is built under XDG_CONFIG_HOME, so the file removed and read here is the one
    // in the folder that variable names.
    QVERIFY(yerlesim.startsWith(qEnvironmentVariable("XDG_CONFIG_HOME")));
}

// QTEST_MAIN makes the application object the widgets need and runs the private slots in order,
// each _data slot feeding the test of the same name.
QTEST_MAIN(TstTFAjanda)
#include "tst_tfajanda.moc"
