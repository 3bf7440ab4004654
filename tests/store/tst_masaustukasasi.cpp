// The desktop's secret store as the program meets it, on a private session
// bus the test starts: no store there at all, and a store that takes the
// calls and never answers. Either way the interface goes on and the password
// stays in the file.
#include <gio/gio.h>

#include <QDBusConnection>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include "masaustukasasi.h"
#include "parolakasasi.h"

namespace {

// org.freedesktop.secrets that never answers: its object lives on a thread
// held until the test ends, so every call to it waits.
class SessizKasa : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Secret.Service")

public slots:
    void OpenSession() {}
};

constexpr int kSure = 500;

}  // namespace

class TstMasaustuKasasi : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void kasaYoksaDosyada();
    void cevapVermeyenKasaPencereyiTutmaz();

private:
    QTemporaryDir ayarlar_;
    QProcess hat_;
    QThread tutulan_;
    QSemaphore birak_;
    SessizKasa sessiz_;
};

void TstMasaustuKasasi::initTestCase() {
    // A bus that starts no services of its own: the desktop's keyring daemon,
    // installed on many machines, is not woken by the test.
    QVERIFY(ayarlar_.isValid());
    const QString ayar = ayarlar_.filePath(QStringLiteral("hat.conf"));
    QFile f(ayar);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(
        "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
        " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
        "<busconfig><type>session</type><listen>unix:tmpdir=/tmp</listen>"
        "<auth>EXTERNAL</auth><policy context=\"default\">"
        "<allow send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/>"
        "<allow own=\"*\"/></policy></busconfig>\n");
    f.close();
    hat_.start(QStringLiteral("dbus-daemon"),
               {QStringLiteral("--config-file=") + ayar, QStringLiteral("--nofork"),
                QStringLiteral("--print-address=1")});
    QVERIFY2(hat_.waitForStarted(5000), "dbus-daemon (package dbus-daemon) is needed");
    QTRY_VERIFY_WITH_TIMEOUT(hat_.canReadLine(), 5000);
    const QByteArray adres = hat_.readLine().trimmed();
    // The store is looked for on this bus alone, as on a desktop without a session's own.
    qputenv("DBUS_SESSION_BUS_ADDRESS", adres);
    for (const char* ad :
         {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION", "KDE_SESSION_VERSION"})
        qunsetenv(ad);
    // The secret library's connection to the bus would end the program when
    // the test stops the bus at its end.
    GError* hata = nullptr;
    GDBusConnection* gio = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &hata);
    QVERIFY2(gio, hata ? hata->message : adres.constData());
    g_dbus_connection_set_exit_on_close(gio, FALSE);  // the reference is kept to the end
}

void TstMasaustuKasasi::cleanupTestCase() {
    ParolaKasasi::Kur(nullptr);
    birak_.release();
    tutulan_.quit();
    tutulan_.wait();
    QDBusConnection::disconnectFromBus(QStringLiteral("kasa"));
    hat_.terminate();
    hat_.waitForFinished(5000);
}

// No secret store on the bus: the answer comes at once, not at the end of
// the limit, and a password saved goes to the file.
void TstMasaustuKasasi::kasaYoksaDosyada() {
    ParolaKasasi::Kur(std::make_unique<MasaustuKasasi>(5000));
    QElapsedTimer sure;
    sure.start();
    QVERIFY(!ParolaKasasi::Yaz(ParolaKasasi::kEsitleme, QStringLiteral("gizli")));
    QVERIFY2(sure.elapsed() < 4000, qPrintable(QString::number(sure.elapsed())));
    QCOMPARE(ParolaKasasi::Oku(ParolaKasasi::kEsitleme, QStringLiteral("gizli")),
             QStringLiteral("gizli"));
    // The refused write is what shows there is no store: the windows' red
    // warning that the password is in the file goes by this.
    QVERIFY(!ParolaKasasi::KasaVar());
}

// A store that takes the name and never answers holds a call no longer than
// the limit, runs no event loop meanwhile (the minute's timer, the alarm
// check, is not entered), and then counts as absent: the next calls answer at
// once and the password stays in the file.
void TstMasaustuKasasi::cevapVermeyenKasaPencereyiTutmaz() {
    QDBusConnection kasa = QDBusConnection::connectToBus(
        QString::fromUtf8(qgetenv("DBUS_SESSION_BUS_ADDRESS")), QStringLiteral("kasa"));
    QVERIFY(kasa.registerObject(QStringLiteral("/org/freedesktop/secrets"), &sessiz_,
                                QDBusConnection::ExportAllContents));
    sessiz_.moveToThread(&tutulan_);
    tutulan_.start();
    QMetaObject::invokeMethod(
        &sessiz_, [this] { birak_.acquire(); }, Qt::QueuedConnection);
    QVERIFY(kasa.registerService(QStringLiteral("org.freedesktop.secrets")));

    int tik = 0;
    QTimer zamanlayici;
    zamanlayici.setInterval(10);
    connect(&zamanlayici, &QTimer::timeout, this, [&] { ++tik; });
    zamanlayici.start();

    ParolaKasasi::Kur(std::make_unique<MasaustuKasasi>(kSure));
    QElapsedTimer sure;
    sure.start();
    QVERIFY(!ParolaKasasi::KasaVar());
    const qint64 ilk = sure.elapsed();
    QVERIFY2(ilk >= kSure - 50 && ilk < kSure + 1500, qPrintable(QString::number(ilk)));
    QCOMPARE(tik, 0);
    sure.restart();
    QVERIFY(!ParolaKasasi::Yaz(ParolaKasasi::kTicari, QStringLiteral("ticari")));
    QVERIFY(ParolaKasasi::Oku(ParolaKasasi::kTicari, QString()).isEmpty());
    QVERIFY2(sure.elapsed() < 100, qPrintable(QString::number(sure.elapsed())));
    QCOMPARE(tik, 0);
    QTRY_VERIFY(tik > 0);  // the timer was only held, never lost
}

QTEST_MAIN(TstMasaustuKasasi)
#include "tst_masaustukasasi.moc"
