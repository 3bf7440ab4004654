// Appointments through the agenda window against a real file: adding from
// now or from the selection, changing, deleting and dragging.
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimeEdit>

#include "acikajanda.h"
#include "mesaj.h"
#include "planyoneticisi.h"
#include "tfajandanew.h"

class TstAjandaKayit : public QObject {
    Q_OBJECT

private slots:
    void ekleSecimsiz();
    void ekleGeceYarisi();
    void ekleSecimden_data();
    void ekleSecimden();
    void ciftTiklamaSecilenAraliktan();
    void cikisHicbirSeyKaydetmez();
    void secimsizDuzeltVeSil_data();
    void secimsizDuzeltVeSil();
    void sil_data();
    void sil();
    void duzelt();
    void surukleme_data();
    void surukleme();
    void yazilamayanKayitBildirilir_data();
    void yazilamayanKayitBildirilir();
};

void TstAjandaKayit::ekleSecimsiz() {
    // o is declared before a, so the window is destroyed first and the data module and the Dm
    // global are still there while it shuts down.
    AjandaOrtami o;
    AcikAjanda a;
    // The clock is pinned by AcikAjanda to Monday 14:05:30; with no selection, the entry window
    // starts at that moment and ends 25 minutes later, 14:30:30, with the alarm boxes preset to 14
    // and 05 but unticked.
    ModalSurucu surucu({[](QDialog* d) {
        auto* p = qobject_cast<TFAjandanew*>(d);
        QVERIFY(p);
        QCOMPARE(p->windowTitle(), QStringLiteral("Kayıt girişi ..."));
        QCOMPARE(p->EBastar->tarih(), kPazartesi);
        QCOMPARE(p->EBittar->tarih(), kPazartesi);
        QCOMPARE(p->EBassaat->time(), QTime(14, 5, 30));
        QCOMPARE(p->EBitsaat->time(), QTime(14, 30, 30));
        QCOMPARE(p->EUyarigun->tarih(), kPazartesi);
        QCOMPARE(p->EUyarisaat->text(), QStringLiteral("14"));
        QCOMPARE(p->EUyaridak->text(), QStringLiteral("05"));
        QVERIFY(!p->EUyari->isChecked());
        p->EAciklama->setPlainText(QStringLiteral("Diş hekimi\nsaat 14'te"));
        p->BKaydet->click();
    }});
    // The click blocks until the step has saved and closed the dialog.
    a.dugme("Bekle");
    QCOMPARE(surucu.kalan(), 0);
    QCOMPARE(o.satirSayisi(), 1);
    const QString ajid = listeAjid(a.w);
    // A new key is 20 characters long.
    QCOMPARE(ajid.size(), 20);
    const auto s = o.oku(ajid);
    QCOMPARE(s.bastar, kPazartesi);
    QCOMPARE(s.bassaat, QStringLiteral("14:05:30"));
    QCOMPARE(s.bittar, kPazartesi);
    QCOMPARE(s.bitsaat, QStringLiteral("14:30:30"));
    QCOMPARE(s.aciklama, QStringLiteral("Diş hekimi\nsaat 14'te"));
    // An unticked alarm is stored as 1 with the zero date and zero hour and minute, whatever the
    // boxes showed.
    QCOMPARE(s.alarmvar, 1);
    QCOMPARE(s.alarmgun, Zaman::SifirTarih());
    QCOMPARE(s.alarmsaat, 0);
    QCOMPARE(s.alarmdak, 0);
    // At once in the day view and as the list's current row.
    QVERIFY(a->PlanManager->Bul(ajid));
    QCOMPARE(a->GunlukPlan->randevuAlanlari(ajid).size(), 1);
    // The new row becomes the list's current row, the last one.
    QCOMPARE(a->DbKayitlar->currentIndex().row(), a->Ds_Kayitlar->rowCount() - 1);
}

void TstAjandaKayit::ekleGeceYarisi() {
    AjandaOrtami o;
    AcikAjanda a(QDateTime(kPazartesi, QTime(23, 50)));
    ModalSurucu surucu({[](QDialog* d) {
        auto* p = qobject_cast<TFAjandanew*>(d);
        // 25 minutes on is the next day.
        QCOMPARE(p->EBitsaat->time(), QTime(0, 15));
        QCOMPARE(p->EBittar->tarih(), kPazartesi.addDays(1));
        p->BKaydet->click();
    }});
    a.dugme("Bekle");
    QCOMPARE(o.satirSayisi(), 1);
    const QString ajid = listeAjid(a.w);
    QCOMPARE(o.oku(ajid).bittar, kPazartesi.addDays(1));
    // The pinned 23:50 has no seconds, so 23:50 plus 25 minutes is stored as "00:15:00" on
    // Tuesday.
    QCOMPARE(o.oku(ajid).bitsaat, QStringLiteral("00:15:00"));
    // Crossing midnight shows no error.
    QVERIFY(AjandaOrtami::mesajlar(-1).isEmpty());
    QVERIFY(a->PlanManager->Bul(ajid));
}

void TstAjandaKayit::ekleSecimden_data() {
    QTest::addColumn<int>("dakikaDugmesi");
    QTest::addColumn<QPoint>("capa");
    QTest::addColumn<QPoint>("imlec");
    QTest::addColumn<QDateTime>("bas");
    QTest::addColumn<QDateTime>("bit");
    const QDate sali = kPazartesi.addDays(1), cars = kPazartesi.addDays(2);
    // Points are (column, row) cells, column 0 being Monday. With button 2 the rows are 30
    // minutes: row 20 starts at 20 × 30 = 600 minutes, 10:00, and row 23 ends at 12:00, which is
    // given one second earlier as 11:59:59.
    QTest::newRow("Monday 10:00 to Wednesday 11:30")
        << 2 << QPoint(0, 20) << QPoint(2, 23) << QDateTime(kPazartesi, QTime(10, 0))
        << QDateTime(cars, QTime(11, 59, 59));
    // Dragging backwards gives the same range; the earlier cell is always the start.
    QTest::newRow("dragged backwards")
        << 2 << QPoint(2, 23) << QPoint(0, 20) << QDateTime(kPazartesi, QTime(10, 0))
        << QDateTime(cars, QTime(11, 59, 59));
    // With button 4 the rows are 15 minutes: row 41 is 41 × 15 = 615 minutes, 10:15 to 10:29:59.
    QTest::newRow("one cell at 15 minutes")
        << 4 << QPoint(1, 41) << QPoint(1, 41) << QDateTime(sali, QTime(10, 15))
        << QDateTime(sali, QTime(10, 29, 59));
    // With button 1 the rows are an hour: row 23 is 23:00 to 23:59:59, the last row of the day.
    QTest::newRow("last row of the day")
        << 1 << QPoint(0, 23) << QPoint(0, 23) << QDateTime(kPazartesi, QTime(23, 0))
        << QDateTime(kPazartesi, QTime(23, 59, 59));
}

void TstAjandaKayit::ekleSecimden() {
    QFETCH(int, dakikaDugmesi);
    QFETCH(QPoint, capa);
    QFETCH(QPoint, imlec);
    QFETCH(QDateTime, bas);
    QFETCH(QDateTime, bit);
    AjandaOrtami o;
    AcikAjanda a;
    a.dugme(qPrintable(QStringLiteral("sSpeedButton%1").arg(dakikaDugmesi)));
    // The selection is set directly from the anchor and cursor cells rather than with the mouse.
    a->GunlukPlan->hucreSec(capa, imlec);
    // Ticking the alarm without touching it sets it at the start.
    ModalSurucu surucu({[&](QDialog* d) {
        auto* p = qobject_cast<TFAjandanew*>(d);
        QCOMPARE(QDateTime(p->EBastar->tarih(), p->EBassaat->time()), bas);
        QCOMPARE(QDateTime(p->EBittar->tarih(), p->EBitsaat->time()), bit);
        p->EUyari->setChecked(true);
        p->BKaydet->click();
    }});
    // The pop-up menu's "Yeni Kayıt Ekle" is the same command as "Ekle".
    a->Mspyenikayekle->trigger();
    QCOMPARE(surucu.kalan(), 0);
    const auto s = o.oku(listeAjid(a.w));
    // The ticked alarm is stored as 2, with the day, hour and minute of the selection's start.
    QCOMPARE(s.alarmvar, 2);
    QCOMPARE(s.alarmgun, bas.date());
    QCOMPARE(s.alarmsaat, bas.time().hour());
    QCOMPARE(s.alarmdak, bas.time().minute());
}

void TstAjandaKayit::ciftTiklamaSecilenAraliktan() {
    AjandaOrtami o;
    AcikAjanda a;
    // Drag over 10:00 to 11:30 of Tuesday, then double-click inside it.
    QTest::mousePress(a.izgara(), Qt::LeftButton, {}, a.hucre(1, 20));
    QTest::mouseMove(a.izgara(), a.hucre(1, 22));
    QTest::mouseMove(a.izgara(), a.hucre(1, 23));
    QTest::mouseRelease(a.izgara(), Qt::LeftButton, {}, a.hucre(1, 23));
    // With the default rows the drag covers rows 20 to 23 of Tuesday, which are 10:00 to 11:59:59.
    QCOMPARE(a->GunlukPlan->ilkSeciliHucre(), QPoint(1, 20));
    QCOMPARE(a->GunlukPlan->sonSeciliHucre(), QPoint(1, 23));
    ModalSurucu surucu({[](QDialog* d) {
        auto* p = qobject_cast<TFAjandanew*>(d);
        QCOMPARE(p->EBastar->tarih(), kPazartesi.addDays(1));
        QCOMPARE(p->EBittar->tarih(), kPazartesi.addDays(1));
        QCOMPARE(p->EBassaat->time(), QTime(10, 0));
        QCOMPARE(p->EBitsaat->time(), QTime(11, 59, 59));
        p->BCikis->click();
    }});
    // A double-click at row 21, inside the selection, opens the window for the whole selection and
    // not just that cell.
    QTest::mouseDClick(a.izgara(), Qt::LeftButton, {}, a.hucre(1, 21));
    QCOMPARE(surucu.kalan(), 0);
    // Çıkış stores nothing.
    QCOMPARE(o.satirSayisi(), 0);
}

void TstAjandaKayit::cikisHicbirSeyKaydetmez() {
    AjandaOrtami o;
    o.ekle(satir("var", kPazartesi, "10:00:00", kPazartesi, "11:00:00"));
    AcikAjanda a;
    listeyeGec(a.w);
    // Row 0 is made current so that the edit button has a row to open.
    a->DbKayitlar->setCurrentIndex(a->Ds_Kayitlar->index(0, 0));
    ModalSurucu surucu({[](QDialog* d) { qobject_cast<TFAjandanew*>(d)->BCikis->click(); },
                        [](QDialog* d) {
                            auto* p = qobject_cast<TFAjandanew*>(d);
                            p->EAciklama->setPlainText(QStringLiteral("değişmemeli"));
                            // Esc rejects the dialog, so the changed text is thrown away.
                            QTest::keyClick(p, Qt::Key_Escape);
                        }});
    a.dugme("BGridekle");
    a.dugme("BGridduzelt");
    QCOMPARE(surucu.kalan(), 0);
    QCOMPARE(o.satirSayisi(), 1);
    QCOMPARE(o.oku(QStringLiteral("var")).aciklama, QStringLiteral("Randevu var"));
    // Both the file and the day view keep the old text after the two cancelled windows.
    QCOMPARE(a->PlanManager->Bul(QStringLiteral("var"))->aciklama, QStringLiteral("Randevu var"));
}

void TstAjandaKayit::secimsizDuzeltVeSil_data() {
    QTest::addColumn<QString>("dugme");
    QTest::addColumn<QString>("mesaj");
    QTest::newRow("Düzelt") << "BDuzelt"
                            << "Önce düzeltilecek kaydı seçin.";
    QTest::newRow("Sil") << "BSil"
                         << "Önce silinecek kaydı seçin.";
}

void TstAjandaKayit::secimsizDuzeltVeSil() {
    QFETCH(QString, dugme);
    QFETCH(QString, mesaj);
    AjandaOrtami o;
    AcikAjanda a;
    // Before any click: nothing at all.
    a.dugme(qPrintable(dugme));
    // Without any click on the grid, both buttons show nothing.
    QVERIFY(MesajTest::Gosterilenler().isEmpty());
    // After a click on an empty cell: the plain message box.
    QTest::mouseClick(a.izgara(), Qt::LeftButton, {}, a.hucre(0, 20));
    a.dugme(qPrintable(dugme));
    QCOMPARE(AjandaOrtami::mesajlar(MesajTest::Duz), QStringList{mesaj});
}

void TstAjandaKayit::sil_data() {
    QTest::addColumn<bool>("listeden");
    QTest::addColumn<int>("cevap");
    // cevap is the answer queued for the confirmation: 1 is Evet Sil, -1 is Hayır and 2 is the
    // close box; only 1 deletes.
    QTest::newRow("day view, Hayır Kaydı Silme") << false << -1;
    QTest::newRow("day view, closed with the close box") << false << 2;
    QTest::newRow("day view, Evet Sil") << false << 1;
    QTest::newRow("list, Hayır Kaydı Silme") << true << -1;
    QTest::newRow("list, Evet Sil") << true << 1;
}

void TstAjandaKayit::sil() {
    QFETCH(bool, listeden);
    QFETCH(int, cevap);
    AjandaOrtami o;
    o.ekle(satir("sil", kPazartesi, "10:00:00", kPazartesi, "11:00:00"));
    o.ekle(satir("kal", kPazartesi, "12:00:00", kPazartesi, "13:00:00"));
    AcikAjanda a;
    if (listeden) {
        a->Sayfalar->setCurrentWidget(a->Stumadres);
        a->DbKayitlar->setCurrentIndex(a->Ds_Kayitlar->index(0, 0));
    } else {
        // The "sil" box on the grid is clicked, which must make it the selected appointment.
        const QRect kutu = a->GunlukPlan->randevuAlanlari(QStringLiteral("sil")).value(0);
        QTest::mouseClick(a.izgara(), Qt::LeftButton, {}, kutu.center());
        QCOMPARE(a->GunlukPlan->seciliRandevu(), QStringLiteral("sil"));
    }
    // The seam answers dialogs in advance, so the answer is queued before the button is clicked.
    MesajTest::CevapEkle(cevap);
    a.dugme(listeden ? "BSil2" : "BSil");
    // Exactly one confirmation is asked, whatever the answer.
    QCOMPARE(AjandaOrtami::mesajlar(MesajTest::Silonay).size(), 1);
    const bool silindi = cevap == 1;
    QCOMPARE(o.oku(QStringLiteral("sil")).ajid.isEmpty(), silindi);
    QCOMPARE(a->PlanManager->Bul(QStringLiteral("sil")) == nullptr, silindi);
    listeyeGec(a.w);
    // The list loses the row only when it was deleted: 1 row left instead of 2.
    QCOMPARE(a->Ds_Kayitlar->rowCount(), silindi ? 1 : 2);
    // The other appointment stays in both the file and the day view.
    QVERIFY(!o.oku(QStringLiteral("kal")).ajid.isEmpty());
    QVERIFY(a->PlanManager->Bul(QStringLiteral("kal")));
}

void TstAjandaKayit::duzelt() {
    AjandaOrtami o;
    auto s = satir("d", kPazartesi, "10:00:00", kPazartesi, "11:00:00", 2);
    s.alarmgun = kPazartesi;
    s.alarmsaat = 7;
    s.alarmdak = 5;
    o.ekle(s);
    o.ekle(satir("x", kPazartesi.addDays(1), "10:00:00", kPazartesi.addDays(1), "11:00:00"));
    o.ekle(satir("y", kPazartesi.addDays(2), "10:00:00", kPazartesi.addDays(2), "11:00:00"));
    AcikAjanda a;
    a->Sayfalar->setCurrentWidget(a->Stumadres);
    // "d" on Monday is the earliest of the three rows, so it is row 0; moved to the Saturday it
    // comes after Tuesday's and Wednesday's rows.
    a->DbKayitlar->setCurrentIndex(a->Ds_Kayitlar->index(0, 0));
    ModalSurucu surucu({[](QDialog* d) {
        auto* p = qobject_cast<TFAjandanew*>(d);
        QCOMPARE(p->EBastar->tarih(), kPazartesi);
        QCOMPARE(p->EBassaat->time(), QTime(10, 0));
        QCOMPARE(p->EBitsaat->time(), QTime(11, 0));
        QVERIFY(p->EUyari->isChecked());
        QCOMPARE(p->EUyarigun->tarih(), kPazartesi);
        QCOMPARE(p->EUyarisaat->text(), QStringLiteral("07"));
        QCOMPARE(p->EUyaridak->text(), QStringLiteral("05"));
        // Moved after the others, without its alarm.
        p->EBastar->setTarih(kPazartesi.addDays(5));
        p->EBittar->setTarih(kPazartesi.addDays(5));
        p->EAciklama->setPlainText(QStringLiteral("Ertelendi"));
        p->EUyari->setChecked(false);
        p->BKaydet->click();
    }});
    // The list tab was just brought to the front, and QTRY_VERIFY waits until its viewport is
    // shown before points on it are used.
    QTRY_VERIFY(a->DbKayitlar->viewport()->isVisible());
    // The double-click goes to the middle of row 0's fifth column.
    const QPoint yer = a->DbKayitlar->visualRect(a->Ds_Kayitlar->index(0, 4)).center();
    // As a desktop delivers it: the second press comes before the double-click.
    QTest::mouseClick(a->DbKayitlar->viewport(), Qt::LeftButton, {}, yer);
    QTest::mousePress(a->DbKayitlar->viewport(), Qt::LeftButton, {}, yer);
    QMouseEvent cift(QEvent::MouseButtonDblClick, yer, a->DbKayitlar->viewport()->mapToGlobal(yer),
                     Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // sendEvent delivers the event at once, so the edit window and the driver's step run before it
    // returns, and the release comes after the window has closed.
    QApplication::sendEvent(a->DbKayitlar->viewport(), &cift);
    QTest::mouseRelease(a->DbKayitlar->viewport(), Qt::LeftButton, {}, yer);
    QCOMPARE(surucu.kalan(), 0);
    const auto sonra = o.oku(QStringLiteral("d"));
    QCOMPARE(sonra.bastar, kPazartesi.addDays(5));
    QCOMPARE(sonra.aciklama, QStringLiteral("Ertelendi"));
    // Unticking the alarm resets all four alarm fields to the unarmed values.
    QCOMPARE(sonra.alarmvar, 1);
    QCOMPARE(sonra.alarmgun, Zaman::SifirTarih());
    QCOMPARE(sonra.alarmsaat, 0);
    QCOMPARE(sonra.alarmdak, 0);
    // The list follows the changed row to its new place.
    QCOMPARE(a->DbKayitlar->currentIndex().row(), 2);
    QCOMPARE(listeAjid(a.w), QStringLiteral("d"));
    const Randevu* r = a->PlanManager->Bul(QStringLiteral("d"));
    QCOMPARE(r->aciklama, QStringLiteral("Ertelendi"));
    QCOMPARE(r->baslangic.date(), kPazartesi.addDays(5));
    // The day view takes the new text, day and unticked alarm from the same save.
    QVERIFY(!r->alarmAcik);
}

void TstAjandaKayit::surukleme_data() {
    QTest::addColumn<QString>("tutma");  // where the box is taken: orta, alt
    QTest::addColumn<QPoint>("kayma");   // columns and rows
    QTest::addColumn<bool>("esc");
    QTest::addColumn<QString>("bas");
    QTest::addColumn<QString>("bit");
    QTest::addColumn<int>("gun");
    QTest::addColumn<QDate>("tarih");
    // The rows are 30 minutes here: dragging the middle two rows down moves 10:00–11:00 to
    // 11:00–12:00, and one column moves it to the next day at the same times.
    QTest::newRow("two rows down") << "orta" << QPoint(0, 2) << false << "11:00:00"
                                   << "12:00:00" << 0 << kPazartesi;
    QTest::newRow("to the next day") << "orta" << QPoint(1, 0) << false << "10:00:00"
                                     << "11:00:00" << 1 << kPazartesi;
    // Taking the lower edge and moving one row down only moves the end, from 11:00 to 11:30.
    QTest::newRow("lower edge one row down") << "alt" << QPoint(0, 1) << false << "10:00:00"
                                             << "11:30:00" << 0 << kPazartesi;
    QTest::newRow("Esc puts it back") << "orta" << QPoint(0, 2) << true << "10:00:00"
                                      << "11:00:00" << 0 << kPazartesi;
    // Clocks go forward in Berlin that night, and back in October.
    QTest::newRow("two rows down on the spring day")
        << "orta" << QPoint(0, 2) << false << "11:00:00"
        << "12:00:00" << 0 << QDate(2026, 3, 29);
    QTest::newRow("lower edge on the autumn day") << "alt" << QPoint(0, 1) << false << "10:00:00"
                                                  << "11:30:00" << 0 << QDate(2026, 10, 25);
    QTest::newRow("to the day after the spring day")
        << "orta" << QPoint(1, 0) << false << "10:00:00"
        << "11:00:00" << 1 << QDate(2026, 3, 29);
}

void TstAjandaKayit::surukleme() {
    QFETCH(QString, tutma);
    QFETCH(QPoint, kayma);
    QFETCH(bool, esc);
    QFETCH(QString, bas);
    QFETCH(QString, bit);
    QFETCH(int, gun);
    QFETCH(QDate, tarih);
    AjandaOrtami o;
    auto s = satir("t", tarih, "10:00:00", tarih, "11:00:00", 2);
    s.alarmgun = tarih;
    s.alarmsaat = 9;
    s.alarmdak = 45;
    o.ekle(s);
    AcikAjanda a(QDateTime(tarih, QTime(14, 5, 30)));
    const QRect kutu = a->GunlukPlan->randevuAlanlari(QStringLiteral("t")).value(0);
    QVERIFY(!kutu.isEmpty());
    // One pixel above the box's bottom takes its lower edge; the centre takes the whole box.
    const QPoint tut = tutma == QLatin1String("alt") ? QPoint(kutu.center().x(), kutu.bottom() - 1)
                                                     : kutu.center();
    // The shift in pixels is the column width times the columns plus the row height times the
    // rows.
    const QPoint adim(a->GunlukPlan->kolonGenisligi() * kayma.x(),
                      a->GunlukPlan->satirYuksekligi() * kayma.y());
    QTest::mousePress(a.izgara(), Qt::LeftButton, {}, tut);
    // A move halfway comes before the move to the target, so the view sees the mouse travel rather
    // than a single jump.
    QTest::mouseMove(a.izgara(), tut + adim / 2);
    QTest::mouseMove(a.izgara(), tut + adim);
    // Esc during the drag puts the box back, so after the release the row still reads 10:00 to
    // 11:00.
    if (esc) QTest::keyClick(a->GunlukPlan, Qt::Key_Escape);
    QTest::mouseRelease(a.izgara(), Qt::LeftButton, {}, tut + adim);
    // a.w is a QPointer, so it becomes null if the window was deleted.
    QVERIFY(a.w);  // Esc during a drag does not close the window
    const auto sonra = o.oku(QStringLiteral("t"));
    QCOMPARE(sonra.bastar, tarih.addDays(gun));
    QCOMPARE(sonra.bassaat, bas);
    QCOMPARE(sonra.bitsaat, bit);
    // The rest of the row is left as it was.
    QCOMPARE(sonra.aciklama, QStringLiteral("Randevu t"));
    QCOMPARE(sonra.alarmvar, 2);
    QCOMPARE(sonra.alarmsaat, 9);
    QCOMPARE(sonra.alarmdak, 45);
    const Randevu* r = a->PlanManager->Bul(QStringLiteral("t"));
    QCOMPARE(r->baslangic, QDateTime(tarih.addDays(gun), QTime::fromString(bas)));
    // degisti stays false after a successful save; the failing-drag test below shows it set when
    // the file refuses the row.
    QVERIFY(!r->degisti);
}

void TstAjandaKayit::yazilamayanKayitBildirilir_data() {
    QTest::addColumn<QString>("islem");
    QTest::addColumn<QString>("mesaj");
    // islem names the SQL statement the trigger blocks; change and drag both need UPDATE.
    QTest::newRow("new appointment") << "INSERT"
                                     << "Kayıt yapılırken bir hata oluştu !..";
    QTest::newRow("change") << "UPDATE"
                            << "Kayıt yapılırken bir hata oluştu !..";
    QTest::newRow("drag") << "UPDATE"
                          << "Kayıt yapılırken bir hata oluştu !..";
    QTest::newRow("delete") << "DELETE"
                            << "Kayıt silinirken bir hata oluştu !..";
}

void TstAjandaKayit::yazilamayanKayitBildirilir() {
    QFETCH(QString, islem);
    QFETCH(QString, mesaj);
    AjandaOrtami o;
    o.ekle(satir("v", kPazartesi, "10:00:00", kPazartesi, "11:00:00"));
    // The file refuses the step, as a full disk or a locked file would.
    o.sql(QStringLiteral(
              "Create Trigger Engel Before %1 On Ajanda Begin Select Raise(Abort, 'engel'); End")
              .arg(islem));
    AcikAjanda a;
    // The data tag picks the action, because change and drag share the same statement and cannot
    // be told apart by islem.
    const QString test = QString::fromLatin1(QTest::currentDataTag());
    const QRect kutu = a->GunlukPlan->randevuAlanlari(QStringLiteral("v")).value(0);
    if (test == QLatin1String("new appointment")) {
        ModalSurucu surucu({[](QDialog* d) { qobject_cast<TFAjandanew*>(d)->BKaydet->click(); }});
        a.dugme("Bekle");
        // The refused insert leaves only "v" in the day view.
        QCOMPARE(a->PlanManager->RandevuSayisi(), 1);
    } else if (test == QLatin1String("change")) {
        QTest::mouseClick(a.izgara(), Qt::LeftButton, {}, kutu.center());
        ModalSurucu surucu({[](QDialog* d) {
            auto* p = qobject_cast<TFAjandanew*>(d);
            p->EAciklama->setPlainText(QStringLiteral("yeni"));
            p->BKaydet->click();
        }});
        a.dugme("BDuzelt");
        // The refused update leaves the old text in the day view.
        QCOMPARE(a->PlanManager->Bul(QStringLiteral("v"))->aciklama, QStringLiteral("Randevu v"));
    } else if (test == QLatin1String("drag")) {
        const QPoint adim(0, 2 * a->GunlukPlan->satirYuksekligi());
        QTest::mousePress(a.izgara(), Qt::LeftButton, {}, kutu.center());
        QTest::mouseMove(a.izgara(), kutu.center() + adim);
        QTest::mouseRelease(a.izgara(), Qt::LeftButton, {}, kutu.center() + adim);
        // Shown where it was dropped, marked as not stored.
        QVERIFY(a->PlanManager->Bul(QStringLiteral("v"))->degisti);
    } else {
        QTest::mouseClick(a.izgara(), Qt::LeftButton, {}, kutu.center());
        // Evet is queued so that the delete is really tried.
        MesajTest::CevapEkle(1);
        a.dugme("BSil");
        // The refused delete leaves the appointment in the day view.
        QVERIFY(a->PlanManager->Bul(QStringLiteral("v")));
    }
    // Each refusal shows exactly one error message.
    QCOMPARE(AjandaOrtami::mesajlar(MesajTest::Hata), QStringList{mesaj});
    const auto s = o.oku(QStringLiteral("v"));
    // The file still holds the row as it was stored, and only that one row.
    QCOMPARE(s.bassaat, QStringLiteral("10:00:00"));
    QCOMPARE(s.aciklama, QStringLiteral("Randevu v"));
    QCOMPARE(o.satirSayisi(), 1);
}

// QTEST_MAIN makes the program's main run this class; the moc include is needed because the
// Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TstAjandaKayit)
#include "tst_ajandakayit.moc"
