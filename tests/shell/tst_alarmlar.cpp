// The alarms as the resident program shows them: driven through the main
// window's tick, with the clock pinned, in the situations where they used to
// be lost (window shown, sleep, program closed, hour and day turns, a locked
// file, many missed at once, a tick inside an open alarm window), and the
// alarms of repeating appointments' later occurrences and of birthdays.
#include <sqlite3.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTableView>
#include <QtTest>
#include <cstring>
#include <initializer_list>
#include <optional>

#include "ajandatest.h"
#include "alanlar.h"
#include "alarm.h"
#include "ayarlar.h"
#include "dbhatasi.h"
#include "mesaj.h"
#include "revizyon.h"
#include "sorgu.h"
#include "tekrarkayit.h"
#include "tfajandaalarm.h"
#include "tfkacirilanalarmlar.h"
#include "umainform.h"
#include "uygulama.h"
#include "uykuizleyici.h"
#include "zaman.h"

namespace {

const QDate kGun(2026, 12, 11);

void alarmEkle(AjandaOrtami& o, const QString& ajid, const QDate& gun, int saat, int dakika) {
    o.alarmliEkle(ajid, gun, QTime(14, 0), saat, dakika, ajid);
}

void saat(const QDate& gun, const QTime& t) {
    Zaman::Ayarla(QDateTime(gun, t));
}

// What an alarm window showed: the description and the missed-alarm heading.
struct Gorulen {
    QString mesaj;
    QString kacirilan;
};

// A step that notes the alarm window and closes it with "Çıkış" (dismissed).
ModalSurucu::Adim not_(QList<Gorulen>* liste) {
    return [liste](QDialog* d) {
        auto* p = qobject_cast<TFAjandaalarm*>(d);
        QVERIFY2(p, qPrintable(d->objectName()));
        liste->append({p->EMesaj->toPlainText(),
                       p->LKacirilan->isVisible() ? p->LKacirilan->text() : QString()});
        p->BCikis->click();
    };
}

QStringList mesajlar(const QList<Gorulen>& l) {
    QStringList s;
    for (const auto& g : l) s << g.mesaj;
    return s;
}

// What an alarm window showed, in full.
struct Uyarilan {
    QString mesaj;
    QString kacirilan;
    QString randevu;
    bool yenidenUyarilabilir = true;
};

// A step that notes the alarm window and then presses the named button
// ("BCikis" dismisses, "BErtele10" sets it again ten minutes on).
ModalSurucu::Adim uyarilan(QList<Uyarilan>* liste, const char* dugme = "BCikis") {
    return [liste, dugme](QDialog* d) {
        auto* p = qobject_cast<TFAjandaalarm*>(d);
        QVERIFY2(p, qPrintable(d->objectName()));
        liste->append({p->EMesaj->toPlainText(),
                       p->LKacirilan->isVisible() ? p->LKacirilan->text() : QString(),
                       p->LRandevu->text(), p->GrUyari->isVisible()});
        p->findChild<QPushButton*>(QLatin1String(dugme))->click();
    };
}

// A weekly series on Mondays from `ilk`, its description "Haftalık toplantı".
void haftalikSeri(AjandaOrtami& o, const QString& ajid, const QDate& ilk, bool ilkKurulu,
                  const QString& kural = QStringLiteral("FREQ=WEEKLY;BYDAY=MO")) {
    o.seriEkle(ajid, ilk, ilkKurulu, kural, QStringLiteral("Haftalık toplantı"));
}

// The series' row as the file holds it.
TekrarSerisi seriOku(AjandaOrtami& o, const QString& ajid) {
    o.dm.DB_Zafo.AcmayaCalis();
    return TekrarKayit::Oku(o.dm.DB_Zafo, ajid).value_or(TekrarSerisi());
}

void kisiEkle(AjandaOrtami& o, const QString& ad, const QString& soyad, const QDate& dogum) {
    o.sql(QStringLiteral("Insert Into Adresler (Ad, Soyad, Dogumtarihi, Ozeltarih) Values "
                         "('%1', '%2', '%3 00:00:00', '1899-12-30 00:00:00')")
              .arg(ad, soyad, dogum.toString(QStringLiteral("yyyy-MM-dd"))));
}

// Statements that read the program's named settings (table Ayarlar), on any
// connection opened while counting is on.
int& ayarOkumalari() {
    static int n = 0;
    return n;
}

int ayarIzle(unsigned, void*, void* komut, void*) {
    const char* sql = sqlite3_sql(static_cast<sqlite3_stmt*>(komut));
    if (sql && std::strstr(sql, "From Ayarlar")) ++ayarOkumalari();
    return 0;
}

int ayarIzleyiciKur(sqlite3* db, char**, const sqlite3_api_routines*) {
    sqlite3_trace_v2(db, SQLITE_TRACE_STMT, ayarIzle, nullptr);
    return SQLITE_OK;
}

// The main window on the test's file; its start-up check has run.
struct Program {
    explicit Program(TDm& dm, bool tepsi = true) : pencere(dm, tepsi) {
        pencere.AlertMesajKapat();
        QCoreApplication::processEvents();
    }
    TFMainform pencere;
};

// The main window's ticks at these times of a day, one after the other.
void tikla(Program& p, const QDate& gun, std::initializer_list<QTime> saatler) {
    for (const QTime& t : saatler) {
        saat(gun, t);
        p.pencere.ZamanlayiciIsle();
    }
}

// A weekly series of Mondays from 22 March 2027 without the first one's own
// alarm, written the day before; the program started on Monday 29 March at
// 09:40, before that occurrence's alarm (09:45).
struct PazartesiSerisi {
    PazartesiSerisi() {
        saat(gun.addDays(-1), QTime(12, 0));
        haftalikSeri(o, QStringLiteral("SERI"), QDate(2027, 3, 22), false);
        saat(gun, QTime(9, 40));
        p.emplace(o.dm);
    }
    AjandaOrtami o;
    const QDate gun{2027, 3, 29};
    std::optional<Program> p;
};

}  // namespace

class TstAlarmlar : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        TFMainform::AlarmKontrolu() = [] { return AlarmKontrol(); };
        Uygulama::setQuitOnLastWindowClosed(false);
    }
    void cleanup() { Zaman::Serbest(); }

    void pencereAcikken();
    void uykudanSonra();
    void programKapaliyken();
    void yenidenBaslayincaIkinciKezYok();
    void dakikaVeGunDonumu_data();
    void dakikaVeGunDonumu();
    void aktarilanDosyaninEskiAlarmlari();
    void elliKacirilanTekListe();
    void kaydedilemeyenErtelemeListedeKalir();
    void kilitliDosyadaPencereAcikKalir_data();
    void kilitliDosyadaPencereAcikKalir();
    void kilitIkiTikBoyunca();
    void alarmPenceresindeGelenTik();
    void tepsisizMasaustu();
    void revizyonEskiDosyayiYukseltir();
    void tekrarinSonrakiUyarilari();
    void ertelenenTekrarBirKezGelir();
    void uykudaKacanTekrarBirKez();
    void kapaliykenKacanGunlukTekrarTekListe();
    void dogumGunuUyarisi_data();
    void dogumGunuUyarisi();
    void dogumGunuAyariBirKezOkunur();
    void kilitliykenOkunanAyarSaklanmaz();
    void geriAlinanAyarSaklanmaz();
};

void TstAlarmlar::pencereAcikken() {
    AjandaOrtami o;
    alarmEkle(o, QStringLiteral("bir"), kGun, 13, 30);
    saat(kGun, QTime(13, 29));
    Program p(o.dm);
    p.pencere.ProgramiGoster();
    QVERIFY(p.pencere.isVisible());
    // The ticks go on while the window is shown, each at the turn of the minute.
    QVERIFY(p.pencere.zamanlayiciAcik());
    saat(kGun, QTime(13, 29, 59, 900));
    p.pencere.ZamanlayiciIsle();
    QVERIFY(p.pencere.findChild<QTimer*>(QStringLiteral("MyTime"))->remainingTime() <= 150);
    QList<Gorulen> gorulen;
    ModalSurucu surucu({not_(&gorulen)});
    saat(kGun, QTime(13, 30, 0, 50));
    p.pencere.ZamanlayiciIsle();
    QCOMPARE(mesajlar(gorulen), QStringList{QStringLiteral("bir")});
    QCOMPARE(gorulen[0].kacirilan, QString());
    // Shown once: not again at the next minutes, nor after hiding.
    saat(kGun, QTime(13, 31));
    p.pencere.ZamanlayiciIsle();
    p.pencere.ProgramiGizle();
    saat(kGun, QTime(13, 32));
    p.pencere.ZamanlayiciIsle();
    QCOMPARE(gorulen.size(), 1);
    QCOMPARE(surucu.beklenmeyen(), 0);
    QCOMPARE(o.oku(QStringLiteral("bir")).alarmvar, 1);
}

void TstAlarmlar::uykudanSonra() {
    AjandaOrtami o;
    alarmEkle(o, QStringLiteral("uyku"), kGun, 13, 13);
    saat(kGun, QTime(13, 12, 10));
    Program p(o.dm);
    // Asleep from 13:12 to 13:15: no tick ran. Waking checks at once.
    saat(kGun, QTime(13, 15, 20));
    QList<Gorulen> gorulen;
    ModalSurucu surucu({not_(&gorulen)});
    emit p.pencere.findChild<UykuIzleyici*>()->uyandi();
    QCOMPARE(mesajlar(gorulen), QStringList{QStringLiteral("uyku")});
    QCOMPARE(gorulen[0].kacirilan, QStringLiteral("Kaçırılan alarm: 11.12.2026 13:13"));
    QCOMPARE(o.oku(QStringLiteral("uyku")).alarmvar, 1);
    saat(kGun, QTime(13, 16));
    p.pencere.ZamanlayiciIsle();
    QCOMPARE(gorulen.size(), 1);
    QCOMPARE(surucu.beklenmeyen(), 0);
}

void TstAlarmlar::programKapaliyken() {
    AjandaOrtami o;
    saat(kGun, QTime(9, 0));
    { Program p(o.dm); }
    o.dm.DB_Zafo.Close();
    // Written while the program is not running; it starts again at 14:00.
    alarmEkle(o, QStringLiteral("kapali"), kGun, 12, 0);
    o.dm.DB_Zafo.Close();
    saat(kGun, QTime(14, 0, 30));
    TDm dm(o.dizin.path());
    QVERIFY(dm.DataModuleCreate());
    Dm = &dm;
    QList<Gorulen> gorulen;
    ModalSurucu surucu({not_(&gorulen)});
    TFMainform pencere(dm, true);
    QTRY_COMPARE(gorulen.size(), 1);
    QCOMPARE(gorulen[0].mesaj, QStringLiteral("kapali"));
    QCOMPARE(gorulen[0].kacirilan, QStringLiteral("Kaçırılan alarm: 11.12.2026 12:00"));
    Dm = &o.dm;
}

void TstAlarmlar::yenidenBaslayincaIkinciKezYok() {
    AjandaOrtami o;
    alarmEkle(o, QStringLiteral("bir"), kGun, 10, 15);
    saat(kGun, QTime(10, 15, 5));
    int gorulen = 0;
    {
        // Closed with the close box: nothing stored, the row stays armed.
        ModalSurucu surucu({[&](QDialog* d) {
            ++gorulen;
            d->close();
        }});
        Program p(o.dm);
        QCOMPARE(gorulen, 1);
        // Quiet minutes after it.
        for (int dk = 16; dk < 20; ++dk) {
            saat(kGun, QTime(10, dk));
            p.pencere.ZamanlayiciIsle();
        }
    }
    // The file itself keeps that the alarm was shown (a new process starts from it).
    {
        Sorgu q(o.dm.DB_Zafo);
        o.dm.DB_Zafo.AcmayaCalis();
        q.setSql(QStringLiteral("Select Sonkontrol From Alarmtakip"));
        q.Open();
        QVERIFY(q.fieldText(QStringLiteral("Sonkontrol")) >= QStringLiteral("2026-12-11 10:15"));
    }
    o.dm.DB_Zafo.Close();
    saat(kGun, QTime(10, 20, 30));
    TDm dm(o.dizin.path());
    QVERIFY(dm.DataModuleCreate());
    Dm = &dm;
    ModalSurucu surucu({});
    {
        TFMainform pencere(dm, true);
        QTest::qWait(50);
    }
    QCOMPARE(surucu.beklenmeyen(), 0);
    QCOMPARE(o.oku(QStringLiteral("bir")).alarmvar, 2);
    Dm = &o.dm;
}

void TstAlarmlar::dakikaVeGunDonumu_data() {
    QTest::addColumn<QDateTime>("ilk");
    QTest::addColumn<QDate>("alarmGunu");
    QTest::addColumn<int>("alarmSaati");
    QTest::addColumn<int>("alarmDakikasi");
    QTest::addColumn<QDateTime>("sonra");
    QTest::addColumn<int>("ilkte");
    QTest::addColumn<int>("sonrakinde");
    QTest::newRow("minute 59, checked at minute 0")
        << QDateTime(kGun, QTime(10, 58, 30)) << kGun << 10 << 59
        << QDateTime(kGun, QTime(11, 0, 0, 50)) << 0 << 1;
    QTest::newRow("23:59, checked after midnight")
        << QDateTime(kGun, QTime(23, 58, 30)) << kGun << 23 << 59
        << QDateTime(kGun.addDays(1), QTime(0, 0, 0, 50)) << 0 << 1;
    // Santiago skips 00:00-00:59 on 8 September 2024: an alarm set in the
    // skipped hour comes at the first tick after it.
    QTest::newRow("an alarm in a skipped midnight hour")
        << QDateTime(QDate(2024, 9, 7), QTime(23, 59, 30)) << QDate(2024, 9, 8) << 0 << 30
        << QDateTime(QDate(2024, 9, 8), QTime(1, 0, 10)) << 0 << 1;
    // Berlin repeats 02:00-02:59 on 25 October 2026: shown the first time round only.
    QTest::newRow("the repeated autumn hour")
        << QDateTime(QDate(2026, 10, 25), QTime(2, 30, 5)) << QDate(2026, 10, 25) << 2 << 30
        << QDateTime(QDate(2026, 10, 25), QTime(2, 31)).addSecs(3600) << 1 << 0;
}

void TstAlarmlar::dakikaVeGunDonumu() {
    QFETCH(QDateTime, ilk);
    QFETCH(QDate, alarmGunu);
    QFETCH(int, alarmSaati);
    QFETCH(int, alarmDakikasi);
    QFETCH(QDateTime, sonra);
    QFETCH(int, ilkte);
    QFETCH(int, sonrakinde);
    AjandaOrtami o;
    Zaman::Ayarla(ilk.addSecs(-60));
    Program p(o.dm);
    alarmEkle(o, QStringLiteral("a"), alarmGunu, alarmSaati, alarmDakikasi);
    QList<Gorulen> gorulen;
    // The close box: nothing is stored, and the alarm is not shown again.
    ModalSurucu surucu({[&](QDialog* d) {
        gorulen.append({qobject_cast<TFAjandaalarm*>(d)->EMesaj->toPlainText(), QString()});
        d->close();
    }});
    Zaman::Ayarla(ilk);
    p.pencere.ZamanlayiciIsle();
    QCOMPARE(gorulen.size(), ilkte);
    Zaman::Ayarla(sonra);
    p.pencere.ZamanlayiciIsle();
    QCOMPARE(gorulen.size(), ilkte + sonrakinde);
    QCOMPARE(surucu.beklenmeyen(), 0);
}

void TstAlarmlar::aktarilanDosyaninEskiAlarmlari() {
    AjandaOrtami o;
    // A file that was never checked (new, or imported from the old program)
    // with armed alarms of years past.
    for (int yil = 2019; yil <= 2025; ++yil)
        alarmEkle(o, QStringLiteral("eski%1").arg(yil), QDate(yil, 5, 1), 9, 0);
    alarmEkle(o, QStringLiteral("dun"), kGun.addDays(-1), 9, 0);
    saat(kGun, QTime(10, 0));
    ModalSurucu surucu({});
    Program p(o.dm);
    saat(kGun, QTime(10, 1));
    p.pencere.ZamanlayiciIsle();
    QCOMPARE(surucu.beklenmeyen(), 0);
    QCOMPARE(o.oku(QStringLiteral("dun")).alarmvar, 2);
}

// "Yeniden Uyar" from the list of missed alarms that the file refuses: the
// user is told and the alarm stays in the list, not dropped as if stored.
void TstAlarmlar::kaydedilemeyenErtelemeListedeKalir() {
    AjandaOrtami o;
    saat(kGun, QTime(8, 0));
    Program p(o.dm);
    for (int i = 0; i < 6; ++i) alarmEkle(o, QStringLiteral("k%1").arg(i), kGun, 8, i + 1);
    int kalan = -1;
    ModalSurucu surucu({[&](QDialog* d) {
                            auto* l = qobject_cast<TFKacirilanAlarmlar*>(d);
                            QVERIFY(l);
                            o.sql(
                                QStringLiteral("Create Trigger kilit Before Update On Ajanda "
                                               "Begin Select Raise(Abort, 'kilitli'); End"));
                            QTimer::singleShot(0, l->BYenidenUyar, &QPushButton::click);
                        },
                        [&](QDialog* d) {
                            auto* a = qobject_cast<TFAjandaalarm*>(d);
                            QVERIFY(a);
                            a->findChild<QPushButton*>(QStringLiteral("BErtele10"))->click();
                            // Not stored: the window stays until the user gives up.
                            QVERIFY(a->isVisible());
                            a->close();
                        },
                        [&](QDialog* d) {
                            auto* l = qobject_cast<TFKacirilanAlarmlar*>(d);
                            QVERIFY(l);
                            kalan = l->kalan();
                            l->BCikis->click();
                        }});
    saat(kGun, QTime(10, 0, 10));
    p.pencere.ZamanlayiciIsle();
    QCOMPARE(surucu.kalan(), 0);
    QCOMPARE(surucu.beklenmeyen(), 0);
    QCOMPARE(AjandaOrtami::mesajlar(MesajTest::Duz),
             QStringList{QStringLiteral("Kayıt yapılırken bir hata oluştu !..")});
    QCOMPARE(kalan, 6);
    QCOMPARE(o.oku(QStringLiteral("k0")).alarmdak, 1);
}

// Another program holds the file when the user dismisses the alarm or sets
// it again: the user is told, and the window stays with what was chosen, so
// that "Çıkış" once the lock has gone stores it; the alarm is not lost.
void TstAlarmlar::kilitliDosyadaPencereAcikKalir_data() {
    QTest::addColumn<QString>("dugme");
    QTest::addColumn<bool>("yenidenUyar");
    QTest::addColumn<QString>("kutulardaki");
    QTest::addColumn<int>("alarmvar");
    QTest::addColumn<int>("alarmdak");
    QTest::newRow("dismissed") << QStringLiteral("BCikis") << false
                               << QStringLiteral("11.12.2026 10:15") << 1 << 15;
    QTest::newRow("set again ten minutes on")
        << QStringLiteral("BErtele10") << true << QStringLiteral("11.12.2026 10:25") << 2 << 25;
}

void TstAlarmlar::kilitliDosyadaPencereAcikKalir() {
    QFETCH(QString, dugme);
    QFETCH(bool, yenidenUyar);
    QFETCH(QString, kutulardaki);
    QFETCH(int, alarmvar);
    QFETCH(int, alarmdak);
    AjandaOrtami o;
    alarmEkle(o, QStringLiteral("kilitli"), kGun, 10, 15);
    saat(kGun, QTime(10, 14));
    Program p(o.dm);
    sqlite3* baska = nullptr;
    QCOMPARE(sqlite3_open(o.dm.VeritabaniYolu().toUtf8().constData(), &baska), SQLITE_OK);
    bool acikKaldi = false;
    bool isaretli = !yenidenUyar;
    QString mesaj, kutular;
    ModalSurucu surucu(
        {[&](QDialog* d) {
             auto* a = qobject_cast<TFAjandaalarm*>(d);
             QVERIFY(a);
             // The lock is taken while the window is up; the program's wait
             // for it is cut short to keep the test quick.
             sqlite3_busy_timeout(o.dm.DB_Zafo.handle(), 100);
             QCOMPARE(sqlite3_exec(baska, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
             a->findChild<QPushButton*>(dugme)->click();
             acikKaldi = a->isVisible() && !a->Kaydedildi();
             mesaj = a->EMesaj->toPlainText();
             isaretli = a->EUyari->isChecked();
             kutular = a->EUyarigun->text() + QLatin1Char(' ') + a->EUyarisaat->text() +
                       QLatin1Char(':') + a->EUyaridak->text();
             sqlite3_exec(baska, "ROLLBACK", nullptr, nullptr, nullptr);
             sqlite3_busy_timeout(o.dm.DB_Zafo.handle(), 5000);
         },
         // Tried again, the lock gone.
         [](QDialog* d) { qobject_cast<TFAjandaalarm*>(d)->BCikis->click(); }});
    saat(kGun, QTime(10, 15, 3));
    p.pencere.ZamanlayiciIsle();
    sqlite3_close(baska);
    QCOMPARE(surucu.kalan(), 0);
    QCOMPARE(surucu.beklenmeyen(), 0);
    QVERIFY(acikKaldi);
    QCOMPARE(AjandaOrtami::mesajlar(MesajTest::Duz),
             QStringList{QStringLiteral("Kayıt yapılırken bir hata oluştu !..")});
    QCOMPARE(mesaj, QStringLiteral("kilitli"));
    QCOMPARE(isaretli, yenidenUyar);
    QCOMPARE(kutular, kutulardaki);
    const auto satir = o.oku(QStringLiteral("kilitli"));
    QCOMPARE(satir.alarmvar, alarmvar);
    if (alarmvar == 2) QCOMPARE(satir.alarmsaat * 60 + satir.alarmdak, 10 * 60 + alarmdak);
}

void TstAlarmlar::elliKacirilanTekListe() {
    AjandaOrtami o;
    saat(kGun, QTime(8, 0));
    Program p(o.dm);
    for (int i = 0; i < 50; ++i) alarmEkle(o, QStringLiteral("k%1").arg(i), kGun, 8, i + 1);
    alarmEkle(o, QStringLiteral("simdi"), kGun, 10, 0);
    int listeSatiri = -1;
    QString baslik;
    QList<Gorulen> gorulen;
    ModalSurucu surucu({[&](QDialog* d) {
                            auto* l = qobject_cast<TFKacirilanAlarmlar*>(d);
                            QVERIFY(l);
                            baslik = l->windowTitle();
                            listeSatiri = l->kalan();
                            // Dismiss the first, set the next again, then all the rest.
                            l->BKapat->click();
                            QCOMPARE(l->kalan(), 49);
                            QTimer::singleShot(0, l->BYenidenUyar, &QPushButton::click);
                        },
                        [&](QDialog* d) {
                            auto* a = qobject_cast<TFAjandaalarm*>(d);
                            QVERIFY(a);
                            QCOMPARE(a->EMesaj->toPlainText(), QStringLiteral("k1"));
                            a->findChild<QPushButton*>(QStringLiteral("BErtele10"))->click();
                        },
                        [&](QDialog* d) {
                            auto* l = qobject_cast<TFKacirilanAlarmlar*>(d);
                            QVERIFY(l);
                            QCOMPARE(l->kalan(), 48);
                            l->BTumunuKapat->click();
                        },
                        not_(&gorulen)});
    saat(kGun, QTime(10, 0, 10));
    p.pencere.ZamanlayiciIsle();
    QCOMPARE(surucu.kalan(), 0);
    QCOMPARE(surucu.beklenmeyen(), 0);
    QCOMPARE(baslik, QStringLiteral("Kaçırılan Alarmlar"));
    QCOMPARE(listeSatiri, 50);
    // The alarm due now still comes in its own window, after the list.
    QCOMPARE(mesajlar(gorulen), QStringList{QStringLiteral("simdi")});
    const auto k1 = o.oku(QStringLiteral("k1"));
    QCOMPARE(k1.alarmvar, 2);
    QCOMPARE(k1.alarmsaat, 10);
    QCOMPARE(k1.alarmdak, 10);
    for (int i : {0, 2, 49}) QCOMPARE(o.oku(QStringLiteral("k%1").arg(i)).alarmvar, 1);
}

void TstAlarmlar::kilitIkiTikBoyunca() {
    AjandaOrtami o;
    alarmEkle(o, QStringLiteral("kilit"), kGun, 10, 15);
    saat(kGun, QTime(10, 14));
    Program p(o.dm);
    // Another program (a backup tool, the sqlite3 shell) holds the file.
    sqlite3* baska = nullptr;
    QCOMPARE(sqlite3_open(o.dm.VeritabaniYolu().toUtf8().constData(), &baska), SQLITE_OK);
    QCOMPARE(sqlite3_exec(baska, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    QList<Gorulen> gorulen;
    ModalSurucu surucu({not_(&gorulen)});
    auto* zamanlayici = p.pencere.findChild<QTimer*>(QStringLiteral("MyTime"));
    for (const QTime& t : {QTime(10, 15), QTime(10, 16)}) {
        saat(kGun, t);
        p.pencere.ZamanlayiciIsle();
        QCOMPARE(gorulen.size(), 0);
        // Tried again well before the next minute.
        QVERIFY(zamanlayici->remainingTime() <= TFMainform::kYenidenDeneme);
    }
    sqlite3_exec(baska, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(baska);
    saat(kGun, QTime(10, 17, 15));
    p.pencere.ZamanlayiciIsle();
    QCOMPARE(mesajlar(gorulen), QStringList{QStringLiteral("kilit")});
    QCOMPARE(gorulen[0].kacirilan, QStringLiteral("Kaçırılan alarm: 11.12.2026 10:15"));
    saat(kGun, QTime(10, 18));
    p.pencere.ZamanlayiciIsle();
    QCOMPARE(gorulen.size(), 1);
    QCOMPARE(surucu.beklenmeyen(), 0);
}

void TstAlarmlar::alarmPenceresindeGelenTik() {
    AjandaOrtami o;
    alarmEkle(o, QStringLiteral("ilk"), kGun, 10, 15);
    alarmEkle(o, QStringLiteral("ikinci"), kGun, 10, 16);
    saat(kGun, QTime(10, 14));
    Program p(o.dm);
    QList<Gorulen> gorulen;
    int acikPencere = 0;
    ModalSurucu surucu({[&](QDialog* d) {
                            // The next minute's tick (or a second copy's "show")
                            // is handled inside this window's loop.
                            saat(kGun, QTime(10, 16, 1));
                            p.pencere.ZamanlayiciIsle();
                            for (QWidget* w : QApplication::topLevelWidgets())
                                if (qobject_cast<TFAjandaalarm*>(w) && w->isVisible())
                                    ++acikPencere;
                            not_ (&gorulen)(d);
                        },
                        not_(&gorulen)});
    saat(kGun, QTime(10, 15, 2));
    p.pencere.ZamanlayiciIsle();
    QCOMPARE(acikPencere, 1);
    // What fell due meanwhile comes once the first check is over, once.
    QTRY_COMPARE(gorulen.size(), 2);
    QCOMPARE(mesajlar(gorulen), (QStringList{QStringLiteral("ilk"), QStringLiteral("ikinci")}));
    saat(kGun, QTime(10, 17));
    p.pencere.ZamanlayiciIsle();
    QTest::qWait(50);
    QCOMPARE(gorulen.size(), 2);
    QCOMPARE(surucu.beklenmeyen(), 0);
}

void TstAlarmlar::tepsisizMasaustu() {
    AjandaOrtami o;
    alarmEkle(o, QStringLiteral("gnome"), kGun, 10, 15);
    saat(kGun, QTime(10, 14));
    Program p(o.dm, false);
    // The window is up from the start, with a way to end the program.
    QTRY_VERIFY(p.pencere.isVisible());
    auto* cik = p.pencere.menuBar()->findChild<QAction*>(QStringLiteral("MsProgramdanCik"));
    QVERIFY(cik);
    QVERIFY(cik->isVisible());
    QCOMPARE(cik->text(), QStringLiteral("Programdan Çık"));
    QList<Gorulen> gorulen;
    ModalSurucu surucu({not_(&gorulen), not_(&gorulen)});
    saat(kGun, QTime(10, 15));
    p.pencere.ZamanlayiciIsle();
    // Minimised by the window manager: still shown.
    p.pencere.showMinimized();
    alarmEkle(o, QStringLiteral("kucuk"), kGun, 10, 16);
    saat(kGun, QTime(10, 16));
    p.pencere.ZamanlayiciIsle();
    QCOMPARE(mesajlar(gorulen), (QStringList{QStringLiteral("gnome"), QStringLiteral("kucuk")}));
    // The opening alert points to no tray icon.
    for (QLabel* l : p.pencere.findChildren<QLabel*>())
        QVERIFY2(!l->text().contains(QStringLiteral("simgesini")), qPrintable(l->text()));
    // With a notification area the item is not there: the tray menu ends it.
    Program tepsili(o.dm, true);
    QVERIFY(!tepsili.pencere.menuBar()
                 ->findChild<QAction*>(QStringLiteral("MsProgramdanCik"))
                 ->isVisible());
    cik->trigger();
}

void TstAlarmlar::revizyonEskiDosyayiYukseltir() {
    QTemporaryDir dizin;
    {
        TDm dm(dizin.path());
        QVERIFY(dm.DataModuleCreate());
        dm.DB_Zafo.AcmayaCalis();
        // As a file of the program before this revision.
        dm.DB_Zafo.Calistir(QStringLiteral(
            "DROP TABLE Alarmtakip; DROP INDEX Ajanda_Alarm; PRAGMA user_version = 0"));
    }
    TDm dm(dizin.path());
    QVERIFY(dm.DataModuleCreate());
    dm.DB_Zafo.AcmayaCalis();
    QCOMPARE(Revizyon::Okunan(dm.DB_Zafo), Revizyon::EnSon());
    dm.DB_Zafo.Close();
    // The sqlite3 shell reads the file, the new table and the index, and the
    // search for due alarms goes through the index.
    QProcess kabuk;
    kabuk.start(QStringLiteral("sqlite3"),
                {dm.VeritabaniYolu(),
                 QStringLiteral("SELECT count(*) FROM Alarmtakip; SELECT name FROM sqlite_master "
                                "WHERE name='Ajanda_Alarm'; EXPLAIN QUERY PLAN SELECT Ajid FROM "
                                "Ajanda WHERE Alarmvar=2 AND Alarmgun>='2026-12-11' AND "
                                "Alarmgun<'2026-12-12';")});
    QVERIFY(kabuk.waitForFinished(10000));
    QCOMPARE(kabuk.exitCode(), 0);
    const QString cikti = QString::fromUtf8(kabuk.readAllStandardOutput());
    QVERIFY2(cikti.startsWith(QStringLiteral("0\nAjanda_Alarm\n")), qPrintable(cikti));
    QVERIFY2(cikti.contains(QStringLiteral("USING INDEX Ajanda_Alarm")), qPrintable(cikti));
}

void TstAlarmlar::tekrarinSonrakiUyarilari() {
    AjandaOrtami o;
    // Mondays 15, 22 and 29 March 2027; Berlin moves its clocks on the 28th.
    const QDate ilk(2027, 3, 15);
    saat(ilk, QTime(9, 0));
    haftalikSeri(o, QStringLiteral("SERI"), ilk, true);
    Program p(o.dm);
    QList<Uyarilan> gorulen;
    ModalSurucu surucu({uyarilan(&gorulen), uyarilan(&gorulen), uyarilan(&gorulen)});
    for (int hafta = 0; hafta < 3; ++hafta) {
        const QDate gun = ilk.addDays(7 * hafta);
        saat(gun, QTime(9, 44, 10));
        p.pencere.ZamanlayiciIsle();
        QCOMPARE(gorulen.size(), hafta);
        saat(gun, QTime(9, 45, 5));
        p.pencere.ZamanlayiciIsle();
        QCOMPARE(gorulen.size(), hafta + 1);
        QCOMPARE(gorulen.last().mesaj, QStringLiteral("Haftalık toplantı"));
        QCOMPARE(gorulen.last().kacirilan, QString());
        QCOMPARE(
            gorulen.last().randevu,
            QStringLiteral("Randevu: %1 10:00").arg(gun.toString(QStringLiteral("dd.MM.yyyy"))));
        saat(gun, QTime(9, 46));
        p.pencere.ZamanlayiciIsle();
        QCOMPARE(gorulen.size(), hafta + 1);
    }
    QCOMPARE(surucu.beklenmeyen(), 0);
    // Dismissed: the series waits for the next Monday.
    QCOMPARE(seriOku(o, QStringLiteral("SERI")).sonrakiUyari,
             QDateTime(QDate(2027, 4, 5), QTime(9, 45)));
}

void TstAlarmlar::ertelenenTekrarBirKezGelir() {
    PazartesiSerisi s;
    AjandaOrtami& o = s.o;
    Program& p = *s.p;
    const QDate gun = s.gun;
    QList<Uyarilan> gorulen;
    ModalSurucu surucu({uyarilan(&gorulen, "BErtele10"), uyarilan(&gorulen), uyarilan(&gorulen)});
    saat(gun, QTime(9, 45, 3));
    p.pencere.ZamanlayiciIsle();
    QCOMPARE(gorulen.size(), 1);
    QVERIFY(gorulen[0].yenidenUyarilabilir);
    // That occurrence alone is set again; the first row stays as it was.
    QCOMPARE(seriOku(o, QStringLiteral("SERI")).ertelenen, QDateTime(gun, QTime(9, 55)));
    QCOMPARE(o.oku(QStringLiteral("SERI")).alarmvar, 1);
    tikla(p, gun, {QTime(9, 50), QTime(9, 54, 30)});
    QCOMPARE(gorulen.size(), 1);
    saat(gun, QTime(9, 55, 2));
    p.pencere.ZamanlayiciIsle();
    QCOMPARE(gorulen.size(), 2);
    QCOMPARE(gorulen[1].kacirilan, QString());
    QCOMPARE(gorulen[1].randevu, QStringLiteral("Randevu: 29.03.2027 10:00"));
    // Back once: not again that day.
    tikla(p, gun, {QTime(9, 56), QTime(10, 5), QTime(23, 0)});
    QCOMPARE(gorulen.size(), 2);
    // The series goes on the next Monday.
    saat(gun.addDays(7), QTime(9, 45, 1));
    p.pencere.ZamanlayiciIsle();
    QCOMPARE(gorulen.size(), 3);
    QCOMPARE(gorulen[2].randevu, QStringLiteral("Randevu: 05.04.2027 10:00"));
    QCOMPARE(surucu.beklenmeyen(), 0);
}

void TstAlarmlar::uykudaKacanTekrarBirKez() {
    PazartesiSerisi s;
    Program& p = *s.p;
    const QDate gun = s.gun;
    QList<Uyarilan> gorulen;
    ModalSurucu surucu({uyarilan(&gorulen)});
    // Asleep from 9:40 to 10:30.
    saat(gun, QTime(10, 30, 20));
    emit p.pencere.findChild<UykuIzleyici*>()->uyandi();
    QCOMPARE(gorulen.size(), 1);
    QCOMPARE(gorulen[0].kacirilan, QStringLiteral("Kaçırılan alarm: 29.03.2027 09:45"));
    QCOMPARE(gorulen[0].randevu, QStringLiteral("Randevu: 29.03.2027 10:00"));
    saat(gun, QTime(10, 31));
    p.pencere.ZamanlayiciIsle();
    emit p.pencere.findChild<UykuIzleyici*>()->uyandi();
    QCOMPARE(gorulen.size(), 1);
    QCOMPARE(surucu.beklenmeyen(), 0);
}

void TstAlarmlar::kapaliykenKacanGunlukTekrarTekListe() {
    AjandaOrtami o;
    const QDate gun(2027, 3, 22);
    saat(gun, QTime(9, 0));
    haftalikSeri(o, QStringLiteral("GUNLUK"), gun, true, QStringLiteral("FREQ=DAILY"));
    { Program p(o.dm); }
    o.dm.DB_Zafo.Close();
    // A week away: the daily alarms of eight days come as one list.
    saat(gun.addDays(7), QTime(12, 0, 30));
    int satir = 0;
    ModalSurucu surucu({[&](QDialog* d) {
        auto* l = qobject_cast<TFKacirilanAlarmlar*>(d);
        QVERIFY(l);
        satir = l->kalan();
        l->BTumunuKapat->click();
    }});
    {
        Program p(o.dm);
        QTRY_COMPARE(surucu.kalan(), 0);
        saat(gun.addDays(7), QTime(12, 1));
        p.pencere.ZamanlayiciIsle();
    }
    QCOMPARE(satir, 8);
    QCOMPARE(surucu.beklenmeyen(), 0);
    QCOMPARE(o.oku(QStringLiteral("GUNLUK")).alarmvar, 1);
    QCOMPARE(seriOku(o, QStringLiteral("GUNLUK")).sonrakiUyari,
             QDateTime(gun.addDays(8), QTime(9, 45)));
}

void TstAlarmlar::dogumGunuUyarisi_data() {
    QTest::addColumn<int>("onceGun");
    QTest::addColumn<QStringList>("beklenen");
    const QString gununde = QStringLiteral("🎂 Çağrı Öztürk — 37 yaşında");
    QTest::newRow("on the day") << 0 << QStringList{gununde};
    QTest::newRow("and two days before")
        << 2 << QStringList{QStringLiteral("2 gün sonra: ") + gununde, gununde};
}

void TstAlarmlar::dogumGunuUyarisi() {
    QFETCH(int, onceGun);
    QFETCH(QStringList, beklenen);
    AjandaOrtami o;
    const QDate dogumGunu(2027, 3, 20);
    kisiEkle(o, QStringLiteral("Çağrı"), QStringLiteral("Öztürk"), QDate(1990, 3, 20));
    Ayarlar::DogumGunuHatirlatma ayar;
    ayar.saat = QTime(8, 30);
    ayar.onceGun = onceGun;
    QVERIFY(Sessizce([&] { Ayarlar::DogumGunuYaz(o.dm.DB_Zafo, ayar); }));
    saat(dogumGunu.addDays(-3), QTime(8, 0));
    QList<Uyarilan> gorulen;
    {
        QList<ModalSurucu::Adim> adimlar;
        for (int i = 0; i < beklenen.size(); ++i) adimlar << uyarilan(&gorulen);
        ModalSurucu surucu(adimlar);
        Program p(o.dm);
        // Minute by minute around the chosen time of each day up to the birthday.
        for (QDate g = dogumGunu.addDays(-3); g <= dogumGunu; g = g.addDays(1)) {
            tikla(p, g, {QTime(8, 29), QTime(8, 30, 4), QTime(8, 31), QTime(23, 59)});
        }
        QCOMPARE(surucu.beklenmeyen(), 0);
    }
    QStringList mesajlar;
    for (const Uyarilan& u : gorulen) {
        mesajlar << u.mesaj;
        QCOMPARE(u.kacirilan, QString());
        // No row to set again: dismissing is all there is.
        QVERIFY(!u.yenidenUyarilabilir);
    }
    QCOMPARE(mesajlar, beklenen);
    QCOMPARE(gorulen.last().randevu, QStringLiteral("Gün: 20.03.2027"));

    // The file taken up by a new process that morning, with the minute kept
    // rolled back (a program ended before it could note where it got to):
    // the reminder dismissed is not shown a second time.
    o.dm.DB_Zafo.Close();
    QTemporaryDir baska;
    const QString kopya = QDir(baska.path()).filePath(QStringLiteral("Kovimaro.Vdb"));
    QVERIFY(QFile::copy(o.dm.VeritabaniYolu(), kopya));
    sqlite3* db = nullptr;
    QCOMPARE(sqlite3_open(kopya.toUtf8().constData(), &db), SQLITE_OK);
    QCOMPARE(sqlite3_exec(db, "UPDATE Alarmtakip SET Sonkontrol='2027-03-20 08:00'", nullptr,
                          nullptr, nullptr),
             SQLITE_OK);
    sqlite3_close(db);
    saat(dogumGunu, QTime(8, 40));
    TDm dm(baska.path());
    QVERIFY(dm.DataModuleCreate());
    Dm = &dm;
    ModalSurucu yeniden({});
    {
        TFMainform pencere(dm, true);
        QTest::qWait(50);
    }
    Dm = &o.dm;
    QCOMPARE(yeniden.beklenmeyen(), 0);
}

int main(int argc, char** argv) {
    Uygulama uygulama(argc, argv);
    TstAlarmlar test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_alarmlar.moc"

// The birthday reminder's setting is read once, not at every minute's check
// (the resident program closes the file between checks), and read again
// once the file's settings change: by another program, or by this one's
// save as "Çalışma Parametreleri" makes it.
void TstAlarmlar::dogumGunuAyariBirKezOkunur() {
    AjandaOrtami o;
    const QDate gun(2027, 3, 20);
    kisiEkle(o, QStringLiteral("Çağrı"), QStringLiteral("Öztürk"), QDate(1990, 3, 20));
    kisiEkle(o, QStringLiteral("Ayşe"), QStringLiteral("Işık"), QDate(1985, 3, 21));
    Ayarlar::DogumGunuHatirlatma ayar;
    ayar.saat = QTime(8, 30);
    QVERIFY(Sessizce([&] { Ayarlar::DogumGunuYaz(o.dm.DB_Zafo, ayar); }));
    saat(gun, QTime(7, 58));
    QList<Uyarilan> gorulen;
    ModalSurucu surucu({uyarilan(&gorulen), uyarilan(&gorulen)});
    Program p(o.dm);
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(ayarIzleyiciKur));
    saat(gun, QTime(7, 59));
    p.pencere.ZamanlayiciIsle();
    ayarOkumalari() = 0;
    for (int dk = 0; dk < 10; ++dk) {
        saat(gun, QTime(8, dk));
        p.pencere.ZamanlayiciIsle();
    }
    const int okuma = ayarOkumalari();
    sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(ayarIzleyiciKur));
    QCOMPARE(okuma, 0);

    // Another program moves the reminder to 08:40.
    sqlite3* baska = nullptr;
    QCOMPARE(sqlite3_open(o.dm.VeritabaniYolu().toUtf8().constData(), &baska), SQLITE_OK);
    QCOMPARE(sqlite3_exec(baska, "UPDATE Ayarlar SET Deger='08:40' WHERE Ad='DogumGunuSaati'",
                          nullptr, nullptr, nullptr),
             SQLITE_OK);
    sqlite3_close(baska);
    tikla(p, gun, {QTime(8, 30), QTime(8, 31), QTime(8, 39)});
    QCOMPARE(gorulen.size(), 0);
    saat(gun, QTime(8, 40, 2));
    p.pencere.ZamanlayiciIsle();
    QCOMPARE(gorulen.size(), 1);
    QCOMPARE(gorulen[0].randevu, QStringLiteral("Gün: 20.03.2027"));

    // The next day's reminder set to 08:20 in this program.
    ayar.saat = QTime(8, 20);
    o.dm.DB_Zafo.AcmayaCalis();
    QVERIFY(Sessizce([&] { Ayarlar::DogumGunuYaz(o.dm.DB_Zafo, ayar); }));
    tikla(p, gun.addDays(1), {QTime(8, 0), QTime(8, 19)});
    QCOMPARE(gorulen.size(), 1);
    saat(gun.addDays(1), QTime(8, 20, 2));
    p.pencere.ZamanlayiciIsle();
    QCOMPARE(gorulen.size(), 2);
    QCOMPARE(gorulen[1].randevu, QStringLiteral("Gün: 21.03.2027"));
    QCOMPARE(surucu.beklenmeyen(), 0);
}

// Read while another program holds the file, the setting comes back as the
// defaults; those are not kept for the next minutes as if the file said so.
void TstAlarmlar::kilitliykenOkunanAyarSaklanmaz() {
    AjandaOrtami o;
    Ayarlar::DogumGunuHatirlatma ayar;
    ayar.saat = QTime(7, 45);
    ayar.onceGun = 2;
    QVERIFY(Sessizce([&] { Ayarlar::DogumGunuYaz(o.dm.DB_Zafo, ayar); }));
    sqlite3* baska = nullptr;
    QCOMPARE(sqlite3_open(o.dm.VeritabaniYolu().toUtf8().constData(), &baska), SQLITE_OK);
    QCOMPARE(sqlite3_exec(baska, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_busy_timeout(o.dm.DB_Zafo.handle(), 50);
    QCOMPARE(Ayarlar::DogumGunuOku(o.dm.DB_Zafo).saat, QTime(9, 0));
    sqlite3_exec(baska, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(baska);
    sqlite3_busy_timeout(o.dm.DB_Zafo.handle(), 5000);
    const Ayarlar::DogumGunuHatirlatma okunan = Ayarlar::DogumGunuOku(o.dm.DB_Zafo);
    QCOMPARE(okunan.saat, QTime(7, 45));
    QCOMPARE(okunan.onceGun, 2);
}

// Read inside a transaction that is then rolled back, the setting the
// transaction wrote is not kept: the next read gives what the file holds.
void TstAlarmlar::geriAlinanAyarSaklanmaz() {
    AjandaOrtami o;
    Ayarlar::DogumGunuHatirlatma ayar;
    ayar.saat = QTime(7, 45);
    QVERIFY(Sessizce([&] { Ayarlar::DogumGunuYaz(o.dm.DB_Zafo, ayar); }));
    QCOMPARE(Ayarlar::DogumGunuOku(o.dm.DB_Zafo).saat, QTime(7, 45));
    o.dm.DB_Zafo.Calistir(QStringLiteral("BEGIN"));
    Ayarlar::Yaz(o.dm.DB_Zafo, QStringLiteral("DogumGunuSaati"), QStringLiteral("06:00"));
    QCOMPARE(Ayarlar::DogumGunuOku(o.dm.DB_Zafo).saat, QTime(6, 0));
    o.dm.DB_Zafo.Calistir(QStringLiteral("ROLLBACK"));
    QCOMPARE(Ayarlar::DogumGunuOku(o.dm.DB_Zafo).saat, QTime(7, 45));
}
