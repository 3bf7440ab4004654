// The desktop notification of an alarm and the wake from sleep, against small
// fake services (notifications, logind) on a private bus the test starts.
#include <QDBusConnection>
#include <QDBusMessage>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QtTest>

#include "ajandatest.h"
#include "alarm.h"
#include "bildirim.h"
#include "masaustubildirimi.h"
#include "tfajandaalarm.h"
#include "uykuizleyici.h"
#include "yedekisleri.h"
#include "zaman.h"

namespace {

// The day every alarm test here uses; the expected body in alarmBildirilirVeTiklaninca prints it
// as 11.12.2026.
const QDate kGun(2026, 12, 11);

// An appointment at 10:30 on kGun whose alarm falls due at 10:15; the clock
// is set just past it.
void alarmliRandevu(AjandaOrtami& o, const QString& ajid, const QString& aciklama) {
    o.alarmliEkle(ajid, kGun, QTime(10, 30), 10, 15, aciklama);
    // The clock is pinned 3 seconds after the 10:15 due time, so the alarm is already due when
    // AlarmKontrol runs.
    Zaman::Ayarla(QDateTime(kGun, QTime(10, 15, 3)));
}

// org.freedesktop.Notifications as far as the program uses it.
class SahteBildirimler : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    // One recorded Notify call, keeping only the arguments the tests compare; replaces_id,
    // app_icon and the timeout are dropped.
    struct Cagri {
        QString uygulama, ozet, govde;
        QStringList eylemler;
        QVariantMap ipuclari;
    };
    QList<Cagri> cagrilar;
    QList<uint> kapatilanlar;
    // What GetCapabilities answers; a test may swap in a list without "body-markup" but must put
    // kIsaretli back, since init does not reset it.
    QStringList yetenekler = kIsaretli;
    // Counts GetCapabilities calls so a test can check the capabilities are asked once, not once
    // per notification.
    int yetenekSorusu = 0;
    static inline const QStringList kIsaretli = {
        QStringLiteral("body"), QStringLiteral("body-markup"), QStringLiteral("actions")};

public slots:
    QStringList GetCapabilities() {
        ++yetenekSorusu;
        return yetenekler;
    }
    uint Notify(const QString& uygulama, uint, const QString&, const QString& ozet,
                const QString& govde, const QStringList& eylemler, const QVariantMap& ipuclari,
                int) {
        cagrilar.append({uygulama, ozet, govde, eylemler, ipuclari});
        // The first call after init empties the list returns 41 (size 1 + 40), which is why the
        // tests send ActionInvoked with 41 and expect 41 to be closed.
        return uint(cagrilar.size() + 40);
    }
    // Only records the id; no NotificationClosed signal is sent back.
    void CloseNotification(uint kimlik) { kapatilanlar.append(kimlik); }
};

}  // namespace

class TstBildirim : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void alarmBildirilirVeTiklaninca();
    void cevapGelirGelmezKapatilir();
    void servisYoksaPencereYeter();
    void uyaninca();
    void yedekHatasiAyniServise();
    void isaretsizServiseOldugugibi();

private:
    QProcess hat_;
    QString adres_;
    SahteBildirimler servis_;
};

void TstBildirim::initTestCase() {
    // --print-address=1 makes the daemon write its address on standard output, read as the first
    // line below; --nofork keeps it as this QProcess, so terminate in cleanupTestCase stops it.
    hat_.start(QStringLiteral("dbus-daemon"),
               {QStringLiteral("--session"), QStringLiteral("--nofork"),
                QStringLiteral("--print-address=1")});
    QVERIFY2(hat_.waitForStarted(5000), "dbus-daemon (package dbus-daemon) is needed");
    QTRY_VERIFY_WITH_TIMEOUT(hat_.canReadLine(), 5000);
    adres_ = QString::fromUtf8(hat_.readLine()).trimmed();
    // The named "servis" connection plays every fake service: it exports servis_, owns both
    // well-known names, and the tests look it up by this name to emit signals from it.
    QDBusConnection servis = QDBusConnection::connectToBus(adres_, QStringLiteral("servis"));
    QVERIFY(servis.isConnected());
    QVERIFY(servis.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &servis_,
                                  QDBusConnection::ExportAllSlots));
    QVERIFY(servis.registerService(QStringLiteral("org.freedesktop.Notifications")));
    // Owning this name lets the PrepareForSleep signals sent from "servis" in uyaninca come from
    // its owner.
    QVERIFY(servis.registerService(QStringLiteral("org.freedesktop.login1")));
    // Hands the private bus address to MasaustuBildirimi, so the program's notifications reach
    // servis_.
    MasaustuBildirimi::HattiAyarla(adres_);
}

void TstBildirim::cleanupTestCase() {
    // An empty address is set back before the bus goes away.
    MasaustuBildirimi::HattiAyarla(QString());
    QDBusConnection::disconnectFromBus(QStringLiteral("servis"));
    hat_.terminate();
    hat_.waitForFinished(5000);
}

void TstBildirim::init() {
    // Only the recorded calls are reset; yetenekler and yetenekSorusu keep their values from one
    // test to the next.
    servis_.cagrilar.clear();
    servis_.kapatilanlar.clear();
}

void TstBildirim::alarmBildirilirVeTiklaninca() {
    AjandaOrtami o;
    alarmliRandevu(o, QStringLiteral("a"), QStringLiteral("Diş <hekimi> & kontrol"));
    bool onde = false;
    // Runs once the alarm window is up; it first waits for the notification to reach servis_, so
    // id 41 has been handed out before the click is sent.
    ModalSurucu surucu({[&](QDialog* d) {
        QTRY_COMPARE(servis_.cagrilar.size(), 1);
        // A click on the notification brings the alarm window up.
        d->lower();
        QDBusMessage tik = QDBusMessage::createSignal(
            QStringLiteral("/org/freedesktop/Notifications"),
            QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("ActionInvoked"));
        // 41 is what the fake Notify returned for this first call; "default" is the action key for
        // a click on the notification itself.
        tik << uint(41) << QStringLiteral("default");
        QDBusConnection(QStringLiteral("servis")).send(tik);
        // Up to 2 seconds for the lowered window to become active; the outcome is kept in onde and
        // checked after AlarmKontrol returns.
        onde = QTest::qWaitFor([&] { return QApplication::activeWindow() == d; }, 2000);
        qobject_cast<TFAjandaalarm*>(d)->BCikis->click();
    }});
    AlarmKontrol();
    QCOMPARE(surucu.kalan(), 0);
    QVERIFY(onde);
    const auto& c = servis_.cagrilar.first();
    QCOMPARE(c.uygulama, QStringLiteral("Kovimaro"));
    QCOMPARE(c.ozet, QStringLiteral("Kovimaro"));
    // The description is shown as typed, never read as markup.
    QCOMPARE(c.govde, QStringLiteral("Diş &lt;hekimi&gt; &amp; kontrol\n11.12.2026 10:30"));
    QCOMPARE(c.ipuclari.value(QStringLiteral("urgency")).toInt(), 2);
    QCOMPARE(c.ipuclari.value(QStringLiteral("sound-name")).toString(),
             QStringLiteral("alarm-clock-elapsed"));
    QVERIFY(c.eylemler.contains(QStringLiteral("default")));
    // Dealt with in the window: the notification goes away.
    QTRY_COMPARE(servis_.kapatilanlar, QList<uint>{41});
}

// The window is closed while the service's answer has reached the bus but not
// yet our event loop: the notification is still taken down.
void TstBildirim::cevapGelirGelmezKapatilir() {
    AjandaOrtami o;
    alarmliRandevu(o, QStringLiteral("c"), QStringLiteral("c"));
    ModalSurucu surucu({[&](QDialog* d) {
        QTRY_COMPARE(servis_.cagrilar.size(), 1);
        // Blocks this thread for 300 ms without running events, so the Notify reply can reach the
        // socket but stays unread when BCikis is clicked.
        QThread::msleep(300);
        qobject_cast<TFAjandaalarm*>(d)->BCikis->click();
    }});
    AlarmKontrol();
    QCOMPARE(surucu.kalan(), 0);
    // Still 41: the id carried by the late reply is the one closed.
    QTRY_COMPARE(servis_.kapatilanlar, QList<uint>{41});
}

void TstBildirim::servisYoksaPencereYeter() {
    // With the name released, Notify has no receiver and only the alarm window is left.
    QDBusConnection(QStringLiteral("servis"))
        .unregisterService(QStringLiteral("org.freedesktop.Notifications"));
    AjandaOrtami o;
    alarmliRandevu(o, QStringLiteral("b"), QStringLiteral("b"));
    int gorulen = 0;
    ModalSurucu surucu({[&](QDialog* d) {
        ++gorulen;
        qobject_cast<TFAjandaalarm*>(d)->BCikis->click();
    }});
    AlarmKontrol();
    QCOMPARE(gorulen, 1);
    // The appointment keeps alarmvar at 1 after the window is closed with BCikis.
    QCOMPARE(o.oku(QStringLiteral("b")).alarmvar, 1);
    // The name is taken back so the later tests find the service again.
    QVERIFY(QDBusConnection(QStringLiteral("servis"))
                .registerService(QStringLiteral("org.freedesktop.Notifications")));
}

void TstBildirim::uyaninca() {
    // A second connection to the private bus, named "sistem", is the one UykuIzleyici listens on.
    QDBusConnection hat = QDBusConnection::connectToBus(adres_, QStringLiteral("sistem"));
    UykuIzleyici izleyici(hat);
    QVERIFY(izleyici.dinliyor());
    QSignalSpy uyandi(&izleyici, &UykuIzleyici::uyandi);
    // true is sent before sleeping, false after waking, as logind does.
    auto yayinla = [](bool uyuyacak) {
        QDBusMessage m = QDBusMessage::createSignal(
            QStringLiteral("/org/freedesktop/login1"),
            QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PrepareForSleep"));
        m << uyuyacak;
        QDBusConnection(QStringLiteral("servis")).send(m);
    };
    yayinla(true);
    yayinla(false);
    // Only the false signal counts as waking: the pair gives exactly one uyandi.
    QTRY_COMPARE(uyandi.size(), 1);
    // A further 50 ms with events running shows no late second emission.
    QTest::qWait(50);
    QCOMPARE(uyandi.size(), 1);
    // No system bus at all: nothing to listen to, nothing fails.
    UykuIzleyici yok{QDBusConnection(QStringLiteral("olmayan"))};
    QVERIFY(!yok.dinliyor());
}

QTEST_MAIN(TstBildirim)
// A failed automatic backup goes to the same notification service as an
// alarm, its text shown as written.
void TstBildirim::yedekHatasiAyniServise() {
    servis_.cagrilar.clear();
    // The path holds <, & and > to show how the body is escaped.
    YedekIsleri::HataBildir(QStringLiteral("Klasör yazılamadı: /yedek/<Ali & Veli>"));
    QTRY_COMPARE(servis_.cagrilar.size(), 1);
    const SahteBildirimler::Cagri& c = servis_.cagrilar.front();
    QCOMPARE(c.uygulama, QStringLiteral("Kovimaro"));
    QCOMPARE(c.ozet, QStringLiteral("Kovimaro: otomatik yedekleme yapılamadı"));
    // Escaped because the fake service still lists "body-markup"; a fixed second line is appended.
    QCOMPARE(c.govde, QStringLiteral("Klasör yazılamadı: /yedek/&lt;Ali &amp; Veli&gt;\n"
                                     "Ayrıntılar Yedekleme penceresinde."));
    // A backup error carries no actions, unlike the alarm's "default".
    QVERIFY(c.eylemler.isEmpty());
}

#include "tst_bildirim.moc"

// A service that shows the body as sent (no "body-markup") gets the text as
// written, not escaped; it is asked once.
void TstBildirim::isaretsizServiseOldugugibi() {
    servis_.yetenekler = {QStringLiteral("body"), QStringLiteral("actions")};
    MasaustuBildirimi::HattiAyarla(adres_);  // what the former service could do is forgotten
    // Counting starts here, so the check below sees only asks about the new capabilities.
    servis_.yetenekSorusu = 0;
    MasaustuBildirimi::YetenekleriSor();
    // The answer arrives asynchronously; GovdeIsaretli stays empty until it does.
    QTRY_VERIFY(MasaustuBildirimi::GovdeIsaretli().has_value());
    // false, because the list lacks "body-markup".
    QVERIFY(!*MasaustuBildirimi::GovdeIsaretli());
    YedekIsleri::HataBildir(QStringLiteral("Klasör yazılamadı: /yedek/<Ali & Veli>"));
    YedekIsleri::HataBildir(QStringLiteral("Ali & Veli"));
    QTRY_COMPARE(servis_.cagrilar.size(), 2);
    // Without markup support the text goes out unchanged, < and & included.
    QCOMPARE(servis_.cagrilar.at(0).govde, QStringLiteral("Klasör yazılamadı: /yedek/<Ali & Veli>\n"
                                                          "Ayrıntılar Yedekleme penceresinde."));
    QCOMPARE(servis_.cagrilar.at(1).govde,
             QStringLiteral("Ali & Veli\nAyrıntılar Yedekleme penceresinde."));
    // One ask in all: the answer to YetenekleriSor serves both notifications.
    QCOMPARE(servis_.yetenekSorusu, 1);

    // Put back and asked again, so GovdeIsaretli ends true as the other tests expect.
    servis_.yetenekler = SahteBildirimler::kIsaretli;
    MasaustuBildirimi::HattiAyarla(adres_);
    MasaustuBildirimi::YetenekleriSor();
    QTRY_VERIFY(MasaustuBildirimi::GovdeIsaretli().value_or(false));
}
