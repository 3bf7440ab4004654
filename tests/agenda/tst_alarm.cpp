// The minute alarm check and the alarm window, driven by the pinned clock.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

#include "ajandatest.h"
#include "alanlar.h"
#include "alarm.h"
#include "alarmkurali.h"
#include "mesaj.h"
#include "tfajandaalarm.h"
#include "zaman.h"

namespace {

// Fixed day that every test pins the clock to; alarm days, prefilled dates and expected titles
// such as 11.12.2026 are all derived from it.
const QDate kBugun(2026, 12, 11);

// Builds one agenda row whose appointment runs 10:30 to 11:00 on kBugun, with its alarm on gun at
// saat:dakika. The tests treat alarmvar 2 as armed and 1 as not armed. The description is
// "Toplantı " plus the id, so a test can tell from a window's message which row it shows.
AjandaOrtami::Satir alarmSatiri(const QString& ajid, const QDate& gun, int saat, int dakika,
                                int alarmvar = 2) {
    AjandaOrtami::Satir s;
    s.ajid = ajid;
    s.bastar = s.bittar = kBugun;
    s.bassaat = QStringLiteral("10:30:00");
    s.bitsaat = QStringLiteral("11:00:00");
    s.aciklama = QStringLiteral("Toplantı ") + ajid;
    s.alarmvar = alarmvar;
    s.alarmgun = gun;
    s.alarmsaat = saat;
    s.alarmdak = dakika;
    return s;
}

// What one alarm window showed when it came up.
struct Gorunen {
    QString mesaj;
    QDate gun;
    QString saat;
    QString dakika;
    bool yenidenUyar;
    // Kept so a test can check that two alarms in one check were shown in the same window object;
    // the pointer is only compared, never deleted here.
    TFAjandaalarm* pencere;
};

// Returns a driver step that first snapshots the window's fields into gorunenler, then lets once
// edit them, then presses BCikis. Because the snapshot comes first, the recorded values are the
// window's prefill, not the edits. The lambda copies the list pointer and once, so gorunenler must
// outlive the driver that runs the step.
ModalSurucu::Adim kaydet(QList<Gorunen>* gorunenler,
                         std::function<void(TFAjandaalarm*)> once = {}) {
    return [=](QDialog* d) {
        auto* p = qobject_cast<TFAjandaalarm*>(d);
        QVERIFY(p);
        gorunenler->append({p->EMesaj->toPlainText(), p->EUyarigun->tarih(), p->EUyarisaat->text(),
                            p->EUyaridak->text(), p->EUyari->isChecked(), p});
        if (once) once(p);
        // BCikis is the exit button; as cikis shows, pressing it stores the edited message and
        // alarm fields back into the row.
        p->BCikis->click();
    };
}

}  // namespace

// Tests for the minute alarm check AlarmKontrol and its window TFAjandaalarm, each with the clock
// pinned through Zaman. Each test builds its own AjandaOrtami, sets the clock, queues one
// ModalSurucu step per window it expects, and then reads the rows back with oku.
class TstAlarm : public QObject {
    Q_OBJECT

private slots:
    // Each _data slot fills a table that the slot after it runs once per row through QFETCH.
    void kural_data();
    void kural();
    void cikis_data();
    void cikis();
    void ikiAlarmBirPenceredeSirayla();
    void sayiOlmayanSaatPencereyiAcikTutar();
    void escVeKapatmaKutusu();
    void kayitHatasiBildirilir();
    void sorguHatasiSessizBiter();
    void pencereHerSeyinUstunde();
    void ertele_data();
    void ertele();
    void randevuVeKacirilanBasligi();
    void duvarDakikasi();
    void baslangic_data();
    void baslangic();
};

// An alarm set for minute M is shown by a check made during M or during the minute after it. For
// example, a 10:15 alarm shows at 10:15:40 and at 10:16:20, but not at 10:14:59 or 10:17:00. The
// same holds across the hour (10:59 at 11:00) and across midnight (23:59 yesterday at 00:00:30).
void TstAlarm::kural_data() {
    QTest::addColumn<QTime>("saat");
    QTest::addColumn<int>("gunFarki");
    QTest::addColumn<int>("alarmSaati");
    QTest::addColumn<int>("alarmDakikasi");
    QTest::addColumn<int>("alarmvar");
    QTest::addColumn<bool>("gosterildi");
    QTest::newRow("10:15 at 10:15:40") << QTime(10, 15, 40) << 0 << 10 << 15 << 2 << true;
    QTest::newRow("10:15 at 10:16:20, the minute before")
        << QTime(10, 16, 20) << 0 << 10 << 15 << 2 << true;
    QTest::newRow("10:15 at 10:17:00") << QTime(10, 17) << 0 << 10 << 15 << 2 << false;
    QTest::newRow("10:15 at 10:14:59") << QTime(10, 14, 59) << 0 << 10 << 15 << 2 << false;
    QTest::newRow("10:59 at 10:59:30") << QTime(10, 59, 30) << 0 << 10 << 59 << 2 << true;
    QTest::newRow("10:59 at 11:00, the minute before across the hour")
        << QTime(11, 0) << 0 << 10 << 59 << 2 << true;
    QTest::newRow("23:59 yesterday at 00:00:30, across midnight")
        << QTime(0, 0, 30) << -1 << 23 << 59 << 2 << true;
    QTest::newRow("10:15 tomorrow") << QTime(10, 15) << 1 << 10 << 15 << 2 << false;
    QTest::newRow("00:00 at 00:00:10") << QTime(0, 0, 10) << 0 << 0 << 0 << 2 << true;
    QTest::newRow("an alarm not armed (Alarmvar 1) never comes")
        << QTime(10, 15) << 0 << 10 << 15 << 1 << false;
}

void TstAlarm::kural() {
    QFETCH(QTime, saat);
    QFETCH(int, gunFarki);
    QFETCH(int, alarmSaati);
    QFETCH(int, alarmDakikasi);
    QFETCH(int, alarmvar);
    QFETCH(bool, gosterildi);
    AjandaOrtami o;
    // gunFarki moves the alarm day away from kBugun: -1 is yesterday, used by the midnight row,
    // and 1 is tomorrow, which is never due.
    o.ekle(alarmSatiri("a", kBugun.addDays(gunFarki), alarmSaati, alarmDakikasi, alarmvar));
    // A dismissed alarm is never shown, whenever the check runs.
    o.ekle(alarmSatiri("kapali", Zaman::SifirTarih(), 0, 0, 1));
    // Every time the check reads comes from this pinned value, so the outcome does not depend on
    // when the test runs.
    Zaman::Ayarla(QDateTime(kBugun, saat));
    QList<Gorunen> gorunenler;
    ModalSurucu surucu({kaydet(&gorunenler)});
    // The check runs synchronously; the window is driven to its end inside this call, so
    // gorunenler is already filled when it returns.
    AlarmKontrol();
    QCOMPARE(gorunenler.size(), gosterildi ? 1 : 0);
    QCOMPARE(surucu.beklenmeyen(), 0);
    if (!gosterildi) return;
    // Prefilled with today and the minute of the check, not the row's own alarm.
    QCOMPARE(gorunenler[0].mesaj, QStringLiteral("Toplantı a"));
    QCOMPARE(gorunenler[0].gun, kBugun);
    // The hour and minute come from the check time, not from the row. For example, a check at
    // 10:16:20 on a 10:15 alarm prefills "10" and "16".
    QCOMPARE(gorunenler[0].saat, saat.toString(QStringLiteral("HH")));
    QCOMPARE(gorunenler[0].dakika, saat.toString(QStringLiteral("mm")));
    QVERIFY(!gorunenler[0].yenidenUyar);
    // The check leaves the data module's statement closed.
    QVERIFY(!Dm->Q_Temp.Active());
}

// Three outcomes of the exit button. With the tick cleared, the alarm is dropped: alarmvar 1, the
// zero date, 0 and 0. With the tick set, the chosen day, hour and minute are stored. Out-of-range
// text is clamped, so 31:77 becomes 23:59.
void TstAlarm::cikis_data() {
    QTest::addColumn<bool>("yenidenUyar");
    QTest::addColumn<QString>("saat");
    QTest::addColumn<QString>("dakika");
    QTest::addColumn<qint64>("alarmvar");
    QTest::addColumn<QDate>("alarmgun");
    QTest::addColumn<qint64>("alarmsaat");
    QTest::addColumn<qint64>("alarmdak");
    QTest::newRow("Yeniden Uyar clear")
        << false << "9"
        << "5" << qint64(1) << Zaman::SifirTarih() << qint64(0) << qint64(0);
    QTest::newRow("Yeniden Uyar at 9:5")
        << true << "9"
        << "5" << qint64(2) << kBugun.addDays(1) << qint64(9) << qint64(5);
    QTest::newRow("Yeniden Uyar, hour and minute too high")
        << true << "31"
        << "77" << qint64(2) << kBugun.addDays(1) << qint64(23) << qint64(59);
}

void TstAlarm::cikis() {
    QFETCH(bool, yenidenUyar);
    QFETCH(QString, saat);
    QFETCH(QString, dakika);
    QFETCH(qint64, alarmvar);
    QFETCH(QDate, alarmgun);
    QFETCH(qint64, alarmsaat);
    QFETCH(qint64, alarmdak);
    AjandaOrtami o;
    o.ekle(alarmSatiri("a", kBugun, 10, 15));
    Zaman::Ayarla(QDateTime(kBugun, QTime(10, 15, 40)));
    QList<Gorunen> gorunenler;
    QString sonSaat, sonDakika;
    // Edits every field before the exit is pressed, so the checks on the row show exactly what the
    // button wrote.
    ModalSurucu surucu({kaydet(&gorunenler, [&](TFAjandaalarm* p) {
        p->EMesaj->setPlainText(QStringLiteral("Toplantı ertelendi"));
        p->EUyari->setChecked(yenidenUyar);
        p->EUyarigun->setTarih(kBugun.addDays(1));
        p->EUyarisaat->setText(saat);
        p->EUyaridak->setText(dakika);
    })});
    AlarmKontrol();
    QCOMPARE(gorunenler.size(), 1);
    const auto s = o.oku(QStringLiteral("a"));
    QCOMPARE(s.aciklama, QStringLiteral("Toplantı ertelendi"));
    QCOMPARE(s.alarmvar, alarmvar);
    QCOMPARE(s.alarmgun, alarmgun);
    QCOMPARE(s.alarmsaat, alarmsaat);
    QCOMPARE(s.alarmdak, alarmdak);
    // The appointment itself is not touched.
    QCOMPARE(s.bassaat, QStringLiteral("10:30:00"));
    // A dismissed alarm is not shown by the next check of the same minute.
    Zaman::Ilerlet(15);
    AlarmKontrol();
    QCOMPARE(gorunenler.size(), 1);
    QCOMPARE(surucu.beklenmeyen(), 0);
}

// Two rows due in the same minute come one after the other in a single window, in the order they
// were added. The 10:20 row is not due at 10:15:05 and stays untouched.
void TstAlarm::ikiAlarmBirPenceredeSirayla() {
    AjandaOrtami o;
    o.ekle(alarmSatiri("bir", kBugun, 10, 15));
    o.ekle(alarmSatiri("iki", kBugun, 10, 15));
    o.ekle(alarmSatiri("baska", kBugun, 10, 20));
    Zaman::Ayarla(QDateTime(kBugun, QTime(10, 15, 5)));
    QList<Gorunen> gorunenler;
    // The first step ticks the box and sets hour 11, so "bir" is stored as 11:15 today from the
    // prefill. The second step changes nothing, so "iki" is stored from its prefill with the tick
    // carried over.
    ModalSurucu surucu({kaydet(&gorunenler,
                               [](TFAjandaalarm* p) {
                                   p->EUyari->setChecked(true);
                                   p->EUyarisaat->setText(QStringLiteral("11"));
                               }),
                        kaydet(&gorunenler)});
    AlarmKontrol();
    QCOMPARE(gorunenler.size(), 2);
    QCOMPARE(gorunenler[0].pencere, gorunenler[1].pencere);
    QCOMPARE(gorunenler[0].mesaj, QStringLiteral("Toplantı bir"));
    QCOMPARE(gorunenler[1].mesaj, QStringLiteral("Toplantı iki"));
    // The boxes are filled again for the second one; the tick stays.
    QCOMPARE(gorunenler[1].saat, QStringLiteral("10"));
    QCOMPARE(gorunenler[1].dakika, QStringLiteral("15"));
    QVERIFY(gorunenler[1].yenidenUyar);
    QCOMPARE(o.oku(QStringLiteral("bir")).alarmsaat, 11);
    // Set again for the minute of the check (the prefill): the next minute,
    // since the check has passed this one.
    QCOMPARE(o.oku(QStringLiteral("iki")).alarmvar, 2);
    QCOMPARE(o.oku(QStringLiteral("iki")).alarmsaat, 10);
    // The prefilled 10:15 has already been passed by this check, so the expected stored minute is
    // 10:15 plus one, that is 16.
    QCOMPARE(o.oku(QStringLiteral("iki")).alarmdak, 16);
    QCOMPARE(o.oku(QStringLiteral("baska")).alarmdak, 20);
    QCOMPARE(surucu.beklenmeyen(), 0);
}

// A non-number in the minute box makes the exit show one message and keep the same window open
// with "b" still in the box. The row stays armed at its old values until the second step puts in
// 45 and the store succeeds.
void TstAlarm::sayiOlmayanSaatPencereyiAcikTutar() {
    AjandaOrtami o;
    o.ekle(alarmSatiri("a", kBugun, 10, 15));
    Zaman::Ayarla(QDateTime(kBugun, QTime(10, 15)));
    ModalSurucu surucu({[](QDialog* d) {
                            auto* p = qobject_cast<TFAjandaalarm*>(d);
                            p->EUyari->setChecked(true);
                            p->EUyaridak->setText(QStringLiteral("b"));
                            p->BCikis->click();
                        },
                        [&](QDialog* d) {
                            auto* p = qobject_cast<TFAjandaalarm*>(d);
                            QCOMPARE(p->EUyaridak->text(), QStringLiteral("b"));
                            QCOMPARE(o.oku(QStringLiteral("a")).alarmvar, 2);
                            p->EUyaridak->setText(QStringLiteral("45"));
                            p->BCikis->click();
                        }});
    AlarmKontrol();
    QCOMPARE(surucu.kalan(), 0);
    QCOMPARE(AjandaOrtami::mesajlar(-1).size(), 1);
    QCOMPARE(o.oku(QStringLiteral("a")).alarmdak, 45);
}

// Esc neither closes the window nor stores anything; the close box ends the window without
// writing. So the message typed in the first step never reaches the row.
void TstAlarm::escVeKapatmaKutusu() {
    AjandaOrtami o;
    o.ekle(alarmSatiri("a", kBugun, 10, 15));
    Zaman::Ayarla(QDateTime(kBugun, QTime(10, 15)));
    ModalSurucu surucu({[](QDialog* d) {
                            auto* p = qobject_cast<TFAjandaalarm*>(d);
                            p->EMesaj->setPlainText(QStringLiteral("yazılmamalı"));
                            QTest::keyClick(p, Qt::Key_Escape);
                        },
                        [](QDialog* d) {
                            // Esc did nothing; the close box ends it without storing.
                            d->close();
                        }});
    AlarmKontrol();
    QCOMPARE(surucu.kalan(), 0);
    const auto s = o.oku(QStringLiteral("a"));
    QCOMPARE(s.aciklama, QStringLiteral("Toplantı a"));
    QCOMPARE(s.alarmvar, 2);
    QCOMPARE(s.alarmdak, 15);
}

// Dropping the table makes the store fail. The window must stay visible with Kaydedildi() false,
// exactly one plain message with the error text must be shown, and only the later close box ends
// the dialog.
void TstAlarm::kayitHatasiBildirilir() {
    AjandaOrtami o;
    o.ekle(alarmSatiri("a", kBugun, 10, 15));
    Zaman::Ayarla(QDateTime(kBugun, QTime(10, 15)));
    // Starts at 1 so that reading 0 afterwards proves finished fired with result 0 when the close
    // box was used.
    int sonuc = 1;
    bool acikKaldi = false;
    ModalSurucu surucu({[&](QDialog* d) {
                            // The row cannot be written any more.
                            o.sql(QStringLiteral("Drop Table Ajanda"));
                            connect(d, &QDialog::finished, d, [&](int s) { sonuc = s; });
                            qobject_cast<TFAjandaalarm*>(d)->BCikis->click();
                            // Not stored: the window stays, nothing pretends it was.
                            acikKaldi =
                                d->isVisible() && !qobject_cast<TFAjandaalarm*>(d)->Kaydedildi();
                        },
                        // The user gives up with the close box.
                        [](QDialog* d) { d->close(); }});
    AlarmKontrol();
    QCOMPARE(surucu.kalan(), 0);
    QVERIFY(acikKaldi);
    QCOMPARE(sonuc, 0);
    QCOMPARE(AjandaOrtami::mesajlar(MesajTest::Duz),
             QStringList{QStringLiteral("Kayıt yapılırken bir hata oluştu !..")});
}

// The first part shows that the check opens a closed connection by itself and still shows the due
// alarm. The second part drops the table, so the query fails; the check must then open no window
// and show no message.
void TstAlarm::sorguHatasiSessizBiter() {
    AjandaOrtami o;
    o.ekle(alarmSatiri("a", kBugun, 10, 15));
    Zaman::Ayarla(QDateTime(kBugun, QTime(10, 15)));
    // The tray closes the connection between checks: the check opens it itself.
    Dm->DB_Zafo.Close();
    {
        QList<Gorunen> gorunenler;
        ModalSurucu surucu({kaydet(&gorunenler)});
        AlarmKontrol();
        QCOMPARE(gorunenler.size(), 1);
    }
    o.sql(QStringLiteral("Drop Table Ajanda"));
    // A driver with no steps, since a failing query must lead to no window at all.
    ModalSurucu surucu({});
    AlarmKontrol();
    QCOMPARE(surucu.beklenmeyen(), 0);
    QVERIFY(MesajTest::Gosterilenler().isEmpty());
}

// The alarm window must carry the stay-on-top flag, become the active window within 1000 ms, and
// have this fixed title.
void TstAlarm::pencereHerSeyinUstunde() {
    AjandaOrtami o;
    o.ekle(alarmSatiri("a", kBugun, 10, 15));
    Zaman::Ayarla(QDateTime(kBugun, QTime(10, 15)));
    bool ustte = false, etkin = false;
    QString baslik;
    ModalSurucu surucu({[&](QDialog* d) {
        ustte = d->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        baslik = d->windowTitle();
        etkin = QTest::qWaitForWindowActive(d, 1000);
        qobject_cast<TFAjandaalarm*>(d)->BCikis->click();
    }});
    AlarmKontrol();
    QVERIFY(ustte);
    QVERIFY(etkin);
    QCOMPARE(baslik, QStringLiteral("Dikkat ! ..."));
}

// Each snooze button adds its minutes to the check's minute, dropping the seconds. For example,
// 10:15:40 plus 5 gives 10:20, 10:45 plus 30 gives 11:15, and 23:30:10 plus 60 gives 00:30 on the
// next day.
void TstAlarm::ertele_data() {
    QTest::addColumn<QTime>("saat");
    QTest::addColumn<QString>("dugme");
    QTest::addColumn<QDate>("gun");
    QTest::addColumn<qint64>("alarmsaat");
    QTest::addColumn<qint64>("alarmdak");
    QTest::newRow("5 dk") << QTime(10, 15, 40) << "BErtele5" << kBugun << qint64(10) << qint64(20);
    QTest::newRow("10 dk") << QTime(10, 15, 40) << "BErtele10" << kBugun << qint64(10)
                           << qint64(25);
    QTest::newRow("30 dk across the hour")
        << QTime(10, 45) << "BErtele30" << kBugun << qint64(11) << qint64(15);
    QTest::newRow("1 saat across midnight")
        << QTime(23, 30, 10) << "BErtele60" << kBugun.addDays(1) << qint64(0) << qint64(30);
}

void TstAlarm::ertele() {
    QFETCH(QTime, saat);
    QFETCH(QString, dugme);
    QFETCH(QDate, gun);
    QFETCH(qint64, alarmsaat);
    QFETCH(qint64, alarmdak);
    AjandaOrtami o;
    // The alarm is set for the check's own minute, so the window comes up and the snooze button
    // can be pressed.
    o.ekle(alarmSatiri("a", kBugun, saat.hour(), saat.minute()));
    Zaman::Ayarla(QDateTime(kBugun, saat));
    {
        // The snooze button is found by its object name taken from the data column.
        ModalSurucu surucu({[&](QDialog* d) { d->findChild<QPushButton*>(dugme)->click(); }});
        AlarmKontrol();
        QCOMPARE(surucu.kalan(), 0);
    }
    const auto s = o.oku(QStringLiteral("a"));
    QCOMPARE(s.alarmvar, 2);
    QCOMPARE(s.alarmgun, gun);
    QCOMPARE(s.alarmsaat, alarmsaat);
    QCOMPARE(s.alarmdak, alarmdak);
    // It comes again at that minute, and not before.
    QList<Gorunen> gorunenler;
    ModalSurucu sonra({kaydet(&gorunenler)});
    // One minute before the snoozed time, for example 10:19:00 for a 10:20 snooze, the check must
    // not show the row. Moving on 60 seconds brings the clock to the snoozed minute itself, and
    // the row must show.
    Zaman::Ayarla(QDateTime(gun, QTime(int(alarmsaat), int(alarmdak))).addSecs(-60));
    AlarmKontrol();
    QCOMPARE(gorunenler.size(), 0);
    Zaman::Ilerlet(60);
    AlarmKontrol();
    QCOMPARE(gorunenler.size(), 1);
}

// Checks at 10:12 and then at 10:15 leave 10:13 outside the 10:15 check's own window. That row
// therefore shows a visible missed-alarm label, while the 10:15 row shows none. The missed one
// comes first even though it was added second, and both windows show the appointment's start.
void TstAlarm::randevuVeKacirilanBasligi() {
    AjandaOrtami o;
    o.ekle(alarmSatiri("zamaninda", kBugun, 10, 15));
    o.ekle(alarmSatiri("kacan", kBugun, 10, 13));
    // The last check got to 10:12; the next one runs at 10:15.
    Zaman::Ayarla(QDateTime(kBugun, QTime(10, 12, 5)));
    // No driver is set up, since nothing is due at 10:12:05; this check only moves the
    // last-checked minute forward.
    AlarmKontrol();
    Zaman::Ayarla(QDateTime(kBugun, QTime(10, 15, 2)));
    QStringList basliklar, randevular;
    auto oku = [&](QDialog* d) {
        auto* k = d->findChild<QLabel*>(QStringLiteral("LKacirilan"));
        // A hidden label is recorded as an empty string, so "not shown" and "empty" compare the
        // same.
        basliklar << (k->isVisible() ? k->text() : QString());
        randevular << d->findChild<QLabel*>(QStringLiteral("LRandevu"))->text();
        qobject_cast<TFAjandaalarm*>(d)->BCikis->click();
    };
    ModalSurucu surucu({oku, oku});
    AlarmKontrol();
    QCOMPARE(surucu.kalan(), 0);
    QCOMPARE(basliklar,
             QStringList({QStringLiteral("Kaçırılan alarm: 11.12.2026 10:13"), QString()}));
    QCOMPARE(randevular, QStringList(2, QStringLiteral("Randevu: 11.12.2026 10:30")));
}

// Works through the minute-of-day values: adding one minute to 23:59 on 31 December reaches 00:00
// on 1 January. Subtracting 2881 minutes lands on the 29th, because 2880 minutes is exactly two
// days and one more minute moves back to 23:58.
void TstAlarm::duvarDakikasi() {
    const DuvarDakikasi gece{QDate(2026, 12, 31), 23 * 60 + 59};
    QCOMPARE(gece.Ekle(1), (DuvarDakikasi{QDate(2027, 1, 1), 0}));
    QCOMPARE(gece.Ekle(1).Ekle(-1), gece);
    QCOMPARE(gece.Ekle(-1440 * 2 - 1).gun, QDate(2026, 12, 29));
    QCOMPARE(gece.Ekle(1).Fark(gece), qint64(1));
    QCOMPARE(DuvarDakikasi::Oku(gece.Metin()), gece);
    QCOMPARE(gece.Gorunen(), QStringLiteral("31.12.2026 23:59"));
    // A minute that Santiago's clock skips still reads back.
    QCOMPARE(DuvarDakikasi::Oku(QStringLiteral("2024-09-08 00:30")),
             (DuvarDakikasi{QDate(2024, 9, 8), 30}));
    QVERIFY(!DuvarDakikasi::Oku(QStringLiteral("bozuk")).gecerli());
    // Milliseconds to the next minute boundary plus 50. At 10:15:40.500 that is 19500 + 50 =
    // 19550; exactly on a minute it is 60000 + 50.
    QCOMPARE(AlarmKurali::SonrakiDakikaya(QDateTime(kBugun, QTime(10, 15, 40, 500))), 19550);
    QCOMPARE(AlarmKurali::SonrakiDakikaya(QDateTime(kBugun, QTime(10, 15))), 60050);
}

// Where a check resumes. If nothing is stored, or the stored minute is a day ahead of now (10:15),
// it resumes two minutes back at 10:13. An older minute, even one from last year, is kept as
// stored, and so is 11:14, which is less than an hour ahead.
void TstAlarm::baslangic_data() {
    QTest::addColumn<QString>("kayitli");
    QTest::addColumn<QString>("beklenen");
    QTest::newRow("never checked: this minute and the one before")
        << QString() << "2026-12-11 10:13";
    QTest::newRow("checked an hour ago") << "2026-12-11 09:15"
                                         << "2026-12-11 09:15";
    QTest::newRow("checked last year") << "2025-12-11 10:15"
                                       << "2025-12-11 10:15";
    QTest::newRow("the repeated autumn hour") << "2026-12-11 11:14"
                                              << "2026-12-11 11:14";
    QTest::newRow("clock put back by a day") << "2026-12-12 10:15"
                                             << "2026-12-11 10:13";
}

void TstAlarm::baslangic() {
    QFETCH(QString, kayitli);
    QFETCH(QString, beklenen);
    const DuvarDakikasi simdi = DuvarDakikasi::Oku(QStringLiteral("2026-12-11 10:15"));
    // The result is compared through Metin, and an empty string read with Oku stands for "never
    // checked".
    QCOMPARE(AlarmKurali::Baslangic(DuvarDakikasi::Oku(kayitli), simdi).Metin(), beklenen);
}

// QTEST_MAIN supplies main(), which creates the application object the widgets need and runs the
// private slots. The moc include after it is needed because the Q_OBJECT class is declared in this
// .cpp file.
QTEST_MAIN(TstAlarm)
#include "tst_alarm.moc"
