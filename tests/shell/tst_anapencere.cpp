/*
 * Tests the program's start-up and main window: the data module (TDm) creating, refusing,
 * upgrading or checking its data file; the tray-based main window (TFMainform) with its opening
 * alert, modules, hiding rules and alarm timer; and the single-copy guard (TekOrnek). Every test
 * reads shown messages back from MesajTest::Gosterilenler, which init empties, and runs under a
 * clock pinned by init and released by cleanup. The same executable also serves as the child
 * process for tekOrnekAyniAnda: main checks an environment variable first and, when it is set,
 * only takes the guard instead of running the tests.
 */
#include <unistd.h>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QThread>
#include <QtTest>
#include <cstdio>

#include "dbhatasi.h"
#include "jetfikstur.h"
#include "mesaj.h"
#include "sorgu.h"
#include "tekornek.h"
#include "udm.h"
#include "umainform.h"
#include "uygulama.h"
#include "zafofonksiyon.h"
#include "zafoputil.h"
#include "zaman.h"

namespace {

// Closes first so a query left open by an earlier step can be reused, reads the first column of
// the current row as an integer, and closes again so the next setSql on the same query starts
// clean.
qint64 tekDeger(Sorgu& q, const QString& sql) {
    q.Close();
    q.setSql(sql);
    q.Open();
    const qint64 n = q.value(q.fieldNames().first()).toLongLong();
    q.Close();
    return n;
}

// A new data file in a folder of its own, with the data module on it.
struct YeniDosya {
    // The folder is declared before the data module, so its path exists when TDm is built, and
    // hazir is set only after dm is constructed; in reverse, dm is destroyed before the folder is
    // removed.
    QTemporaryDir dizin;
    TDm dm{dizin.path()};
    const bool hazir = dm.DataModuleCreate();
};

// Brings the main window up from the tray, the opening alert closed first.
void goster(TFMainform& pencere) {
    // The alert must go first: with it open, a tray click only shows a message and leaves the
    // window hidden (see tepsiTiklamaKurali).
    pencere.AlertMesajKapat();
    pencere.ProgramiGoster();
}

// Both the full text and the number must match exactly.
bool mesajVar(const QString& metin, int numara) {
    for (const auto& k : MesajTest::Gosterilenler())
        if (k.metin == metin && k.numara == numara) return true;
    return false;
}

// The message with the number whose text starts with the given line; empty when none.
QString mesajBul(const QString& ilkSatir, int numara) {
    // A prefix match, because these messages carry further lines after the first, such as the
    // reason and the folder.
    for (const auto& k : MesajTest::Gosterilenler())
        if (k.metin.startsWith(ilkSatir) && k.numara == numara) return k.metin;
    return QString();
}

QByteArray dosyaIcerigi(const QString& yol) {
    QFile f(yol);
    // A file that cannot be opened reads as empty, so before/after comparisons still work when it
    // is missing.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A data file of the program with a few hundred contacts, closed.
QString doluDosya(const QTemporaryDir& dizin) {
    // dm is local, so the file is no longer held by any data module once this returns.
    TDm dm(dizin.path());
    if (!dm.DataModuleCreate()) return QString();
    // One transaction for all 400 inserts; 400 notes of 150 characters come to about 60 KB, so the
    // file spans many 4096-byte pages and bozukDosya's middle page falls inside real data.
    dm.Q_Temp.setSql(QStringLiteral("BEGIN"));
    dm.Q_Temp.Execute();
    dm.Q_Temp.setSql(QStringLiteral("Insert Into Adresler (Ad, Notlar) Values (:a, :n)"));
    for (int i = 0; i < 400; ++i) {
        dm.Q_Temp.paramText(QStringLiteral("a"), QStringLiteral("Kişi %1").arg(i));
        dm.Q_Temp.paramText(QStringLiteral("n"), QString(150, QLatin1Char('n')));
        dm.Q_Temp.Execute();
    }
    dm.Q_Temp.setSql(QStringLiteral("COMMIT"));
    dm.Q_Temp.Execute();
    return dm.VeritabaniYolu();
}

}  // namespace

class TstAnaPencere : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // From here on, messages are recorded for the tests to read through
        // MesajTest::Gosterilenler.
        MesajTest::Etkinlestir();
        // A factory under the key FNOTLAR that builds a bare widget named FNotlar, so the module
        // tests need no real form behind ModulAc.
        TFMainform::Moduller().insert(QStringLiteral("FNOTLAR"), [] {
            auto* w = new QWidget;
            w->setObjectName(QStringLiteral("FNotlar"));
            w->setWindowTitle(QStringLiteral("Notlar ..."));
            return w;
        });
    }
    void init() {
        // Emptied before each test, so counts such as size() == 1 reflect only that test's
        // messages.
        MesajTest::Temizle();
        // A fixed clock, so time-based behaviour such as the opening alert gives the same result
        // on every run.
        Zaman::Ayarla(QDateTime(QDate(2026, 3, 1), QTime(10, 0)));
    }
    void cleanup() { Zaman::Serbest(); }

    void yeniDosyaOlusturulur();
    void veritabaniOlmayanDosya();
    void yazilamayanKlasor();
    void bosDosyaYokSayilir_data();
    void bosDosyaYokSayilir();
    void baskaProgramDosyasi();
    void bozukDosya();
    void saltOkunurDosya();
    void eskiJetDosyasiAktarilir();
    void yanlisParolaliJetDosyasi();
    void tepsideBaslar();
    void tepsiTiklamaKurali();
    void modulTekPencere();
    void gizlemeModulleriKapatir();
    void kapatmaVeKucultmeGizler();
    void kullaniciAdlariBirlikteYazilir();
    void otomatikBaslatHatasiKaydedilir();
    void zamanlayiciAlarmKontroluYapar();
    void tekOrnek();
    void tekOrnekAyniAnda();
};

void TstAnaPencere::yeniDosyaOlusturulur() {
    YeniDosya yeni;
    QVERIFY(yeni.hazir);
    TDm& dm = yeni.dm;
    QVERIFY(QFileInfo::exists(yeni.dizin.filePath(QStringLiteral("Kovimaro.Vdb"))));
    QCOMPARE(tekDeger(dm.Q_Temp, QStringLiteral("Select Versiyonno From Versiyon")), 53);
    QVERIFY(MesajTest::Gosterilenler().isEmpty());
}

// Content that is not a database: opening fails with warning 10001, and the file must be left
// byte-for-byte as it was.
void TstAnaPencere::veritabaniOlmayanDosya() {
    QTemporaryDir dizin;
    const QString yol = dizin.filePath(QStringLiteral("Kovimaro.Vdb"));
    QFile f(yol);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("Standard Jet DB, but not really");
    f.close();
    TDm dm(dizin.path());
    QVERIFY(!dm.DataModuleCreate());
    QVERIFY(mesajVar(QStringLiteral("Veritabanı Açılamadı !.."), 10001));
    QCOMPARE(MesajTest::Gosterilenler().first().tur, int(MesajTest::Uyari));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("Standard Jet DB, but not really"));
}

void TstAnaPencere::yazilamayanKlasor() {
    // A folder under /proc cannot be created, so creating the file fails with message number 1.
    TDm dm(QStringLiteral("/proc/kovimaro-yok"));
    QVERIFY(!dm.DataModuleCreate());
    // The reason and the folder are said, not only that it failed.
    const QString metin = mesajBul(QStringLiteral("Veritabanı Oluşturulamadı !.."), 1);
    QVERIFY(metin.contains(QLatin1String("/proc/kovimaro-yok")));
    // Exactly one message: the failure is reported once, with no second follow-up message.
    QCOMPARE(MesajTest::Gosterilenler().size(), 1);
}

void TstAnaPencere::bosDosyaYokSayilir_data() {
    QTest::addColumn<bool>("sqlite");
    QTest::newRow("0 bayt") << false;
    QTest::newRow("tablosuz SQLite dosyası") << true;  // an earlier start cut short
}

// Both kinds of empty file count as no file at all: a fresh file is built over them at version 53,
// with exactly one Params row.
void TstAnaPencere::bosDosyaYokSayilir() {
    QFETCH(bool, sqlite);
    QTemporaryDir dizin;
    const QString yol = dizin.filePath(QStringLiteral("Kovimaro.Vdb"));
    if (sqlite) {
        Baglanti::CreateDatabase(yol);
        // A bare SQLite file of a single 4096-byte page, holding no tables.
        QCOMPARE(QFileInfo(yol).size(), 4096);
    } else {
        // Creates a 0-byte file; the temporary QFile closes it at the end of the statement.
        QFile(yol).open(QIODevice::WriteOnly);
    }
    TDm dm(dizin.path());
    QVERIFY(dm.DataModuleCreate());
    QVERIFY(MesajTest::Gosterilenler().isEmpty());
    QCOMPARE(tekDeger(dm.Q_Temp, QStringLiteral("Select Versiyonno From Versiyon")), 53);
    QCOMPARE(tekDeger(dm.Q_Temp, QStringLiteral("Select Count(*) From Params")), 1);
}

void TstAnaPencere::baskaProgramDosyasi() {
    QTemporaryDir dizin;
    const QString yol = dizin.filePath(QStringLiteral("Kovimaro.Vdb"));
    {
        Baglanti::CreateDatabase(yol);
        Baglanti db;
        db.setDatabaseName(yol);
        db.Open();
        // A valid SQLite file, but with none of this program's tables; it must be refused and left
        // unchanged.
        db.Calistir(QStringLiteral("Create Table moz_places (id INTEGER, url TEXT)"));
    }
    const QByteArray once = dosyaIcerigi(yol);
    TDm dm(dizin.path());
    QVERIFY(!dm.DataModuleCreate());
    const QString metin = mesajBul(QStringLiteral("Veritabanı Açılamadı !.."), 10001);
    QVERIFY(metin.contains(QDir::toNativeSeparators(dizin.path())));
    QCOMPARE(dosyaIcerigi(yol), once);
    // Hidden files are listed too, so a journal or backup left next to the file would fail this
    // comparison.
    QCOMPARE(QDir(dizin.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("Kovimaro.Vdb")});
}

void TstAnaPencere::bozukDosya() {
    QTemporaryDir dizin;
    const QString yol = doluDosya(dizin);
    QVERIFY(!yol.isEmpty());
    // One page in the middle overwritten, as a bad sector or a cut copy leaves it.
    {
        QFile f(yol);
        QVERIFY(f.open(QIODevice::ReadWrite));
        // Page-aligned middle: for a 61440-byte file, 61440 / 4096 = 15, 15 / 2 = 7, so the offset
        // is 7 * 4096 = 28672.
        f.seek((f.size() / 4096 / 2) * 4096);
        f.write(QByteArray(4096, '\x5a'));
    }
    const QByteArray once = dosyaIcerigi(yol);
    TDm dm(dizin.path());
    bool bitti = false;
    // Replaces the program's exit with a flag, so the test can see the check end the program and
    // keep running.
    dm.ProgramiBitir = [&] { bitti = true; };
    // Start-up does not wait for the check; the check then ends the program.
    QVERIFY(dm.DataModuleCreate());
    // The check runs after DataModuleCreate has returned; the test waits up to 30 seconds for it.
    QTRY_VERIFY_WITH_TIMEOUT(bitti, 30000);
    QVERIFY(dm.bozuk());
    const QString metin = mesajBul(QStringLiteral("Veritabanı Açılamadı !.."), 10001);
    QVERIFY(metin.contains(QLatin1String("bozuk")));
    QVERIFY(metin.contains(QDir::toNativeSeparators(dizin.path())));
    QVERIFY2(metin.contains(QStringLiteral("yedeğinizden")), qPrintable(metin));
    dm.DB_Zafo.Open();
    dm.Q_Temp.setSql(QStringLiteral("Update Params Set kolmod = 9"));
    // Once the file is found broken, writes are refused with a DbHatasi exception, so the file
    // stays exactly as it was found.
    QVERIFY_THROWS_EXCEPTION(DbHatasi, dm.Q_Temp.Execute());
    dm.DB_Zafo.Close();
    QCOMPARE(dosyaIcerigi(yol), once);
}

void TstAnaPencere::saltOkunurDosya() {
    // The superuser can write regardless of file modes, so the read-only case cannot be produced.
    if (::geteuid() == 0) QSKIP("file modes do not bind the superuser");
    QTemporaryDir dizin;
    const QString yol = doluDosya(dizin);
    QVERIFY(QFile::setPermissions(yol, QFile::ReadOwner));
    TDm dm(dizin.path());
    // A read-only file still starts: opening succeeds and only warning 0, naming the folder, is
    // shown.
    QVERIFY(dm.DataModuleCreate());
    const QString metin = mesajBul(QStringLiteral("Veritabanı dosyasına yazılamıyor !.."), 0);
    QVERIFY(metin.contains(QDir::toNativeSeparators(dizin.path())));
    // Gives back the owner write right taken away above.
    QFile::setPermissions(yol, QFile::ReadOwner | QFile::WriteOwner);
}

void TstAnaPencere::eskiJetDosyasiAktarilir() {
    QTemporaryDir dizin;
    const QString yol = dizin.filePath(QStringLiteral("Kovimaro.Vdb"));
    // An old Jet-format file at schema version 44; DataModuleCreate converts it, and the new file
    // reaches 53 with its 6 contacts carried over.
    QVERIFY(JetYazici::DosyayaYaz(yol, JetFikstur::KovimaroVdb(44)));
    QFile jet(yol);
    QVERIFY(jet.open(QIODevice::ReadOnly));
    const QByteArray ozgun = jet.readAll();
    jet.close();
    TDm dm(dizin.path());
    QVERIFY(dm.DataModuleCreate());
    QVERIFY(MesajTest::Gosterilenler().isEmpty());
    // The old file is kept untouched beside the new one, which is upgraded.
    QFile kopya(yol + QStringLiteral(".jet"));
    QVERIFY(kopya.open(QIODevice::ReadOnly));
    QCOMPARE(kopya.readAll(), ozgun);
    // It holds the accounting link's password: its owner only, like the new file.
    QCOMPARE(kopya.permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
    QCOMPARE(tekDeger(dm.Q_Temp, QStringLiteral("Select Versiyonno From Versiyon")), 53);
    QCOMPARE(tekDeger(dm.Q_Temp, QStringLiteral("Select Count(*) From Adresler")), 6);
    QCOMPARE(tekDeger(dm.Q_Temp, QStringLiteral("Select acilismesaj From Params")), 0);
}

void TstAnaPencere::yanlisParolaliJetDosyasi() {
    QTemporaryDir dizin;
    const QString yol = dizin.filePath(QStringLiteral("Kovimaro.Vdb"));
    // A Jet file that is already at version 53 but has a different password: it cannot be opened,
    // and the equal file list shows no .jet copy or other file was added.
    JetYazici::Dosya dosya = JetFikstur::KovimaroVdb(53);
    dosya.parola = QStringLiteral("baska");
    QVERIFY(JetYazici::DosyayaYaz(yol, dosya));
    const QStringList once = QDir(dizin.path()).entryList(QDir::Files);
    TDm dm(dizin.path());
    QVERIFY(!dm.DataModuleCreate());
    QVERIFY(mesajVar(QStringLiteral("Veritabanı Açılamadı !.."), 10001));
    QCOMPARE(QDir(dizin.path()).entryList(QDir::Files), once);
}

void TstAnaPencere::tepsideBaslar() {
    YeniDosya yeni;
    QVERIFY(yeni.hazir);
    TDm& dm = yeni.dm;
    TFMainform pencere(dm, true);
    // The window starts hidden in the tray, with the alarm timer running and the database
    // connection closed.
    QVERIFY(!pencere.isVisible());
    QVERIFY(pencere.zamanlayiciAcik());
    QVERIFY(!dm.DB_Zafo.Connected());
    // First days after installation: the opening alert is up.
    QVERIFY(pencere.alertAcik());
    // 2 is the count a fresh file gives under the pinned clock; gizlemeModulleriKapatir expects it
    // to drop by one on each return to the tray.
    QCOMPARE(AcilisSayaci, 2);
    QVERIFY(!TusTanimlari.isEmpty());
}

void TstAnaPencere::tepsiTiklamaKurali() {
    YeniDosya yeni;
    QVERIFY(yeni.hazir);
    TDm& dm = yeni.dm;
    TFMainform pencere(dm, true);
    QVERIFY(pencere.alertAcik());
    // With the alert still open, a left click only shows a request to close it first; a context
    // click never shows the window, and only a left click after the alert is closed does.
    pencere.JvTrayClick(QSystemTrayIcon::Trigger);
    QVERIFY(mesajVar(QStringLiteral("Lütfen önce mesaj ekranını kapatın."), 0));
    QVERIFY(!pencere.isVisible());
    pencere.AlertMesajKapat();
    pencere.JvTrayClick(QSystemTrayIcon::Context);
    QVERIFY(!pencere.isVisible());
    pencere.JvTrayClick(QSystemTrayIcon::Trigger);
    QVERIFY(pencere.isVisible());
    // The alarms are checked while the window is shown too.
    QVERIFY(pencere.zamanlayiciAcik());
}

void TstAnaPencere::modulTekPencere() {
    YeniDosya yeni;
    QVERIFY(yeni.hazir);
    TDm& dm = yeni.dm;
    TFMainform pencere(dm, true);
    goster(pencere);
    QWidget* ilk = pencere.ModulAc(QStringLiteral("FNOTLAR"));
    QVERIFY(ilk);
    // A second open of the same module returns the existing widget instead of adding a second
    // subwindow.
    QCOMPARE(pencere.ModulAc(QStringLiteral("FNOTLAR")), ilk);
    QCOMPARE(pencere.mdiAlani()->subWindowList().size(), 1);
}

void TstAnaPencere::gizlemeModulleriKapatir() {
    YeniDosya yeni;
    QVERIFY(yeni.hazir);
    TDm& dm = yeni.dm;
    TFMainform pencere(dm, true);
    goster(pencere);
    // QPointer turns null when the widget is deleted, which proves hiding destroys the modules
    // rather than only hiding them.
    QPointer<QWidget> modul = pencere.ModulAc(QStringLiteral("FNOTLAR"));
    const int onceki = AcilisSayaci;
    pencere.ProgramiGizle();
    QVERIFY(!pencere.isVisible());
    QVERIFY(pencere.mdiAlani()->subWindowList().isEmpty());
    QVERIFY(modul.isNull());
    QVERIFY(pencere.zamanlayiciAcik());
    // Still in the first days: going back to the tray shows the alert again.
    QCOMPARE(AcilisSayaci, onceki - 1);
    goster(pencere);
    QVERIFY(pencere.mdiAlani()->subWindowList().isEmpty());
}

void TstAnaPencere::kapatmaVeKucultmeGizler() {
    YeniDosya yeni;
    QVERIFY(yeni.hazir);
    TDm& dm = yeni.dm;
    TFMainform pencere(dm, true);
    goster(pencere);
    // close() returns false: the close is refused and the window goes back to the tray, with the
    // timer still running.
    QVERIFY(!pencere.close());
    QVERIFY(!pencere.isVisible());
    QVERIFY(pencere.zamanlayiciAcik());
    goster(pencere);
    pencere.setWindowState(Qt::WindowMinimized);
    // QTRY because the state change reaches the window through events; afterwards the window is
    // hidden and no longer minimized.
    QTRY_VERIFY(!pencere.isVisible());
    QVERIFY(!pencere.isMinimized());
}

void TstAnaPencere::kullaniciAdlariBirlikteYazilir() {
    QTemporaryDir dizin;
    {
        TDm dm(dizin.path());
        QVERIFY(dm.DataModuleCreate());
        // A file written on another machine with no user set; the scope closes it before it is
        // opened again.
        dm.Q_Temp.setSql(
            QStringLiteral("Update Params Set Bilginame='eski-makine', Kullanici=NULL"));
        dm.Q_Temp.Execute();
    }
    TDm dm(dizin.path());
    QVERIFY(dm.DataModuleCreate());
    // Just constructing the window writes the current host name and a non-empty user name into
    // Params.
    TFMainform pencere(dm, true);
    dm.DB_Zafo.Open();
    dm.Q_Temp.setSql(QStringLiteral("Select Bilginame, Kullanici From Params"));
    dm.Q_Temp.Open();
    QCOMPARE(dm.Q_Temp.fieldText(QStringLiteral("Bilginame")), QSysInfo::machineHostName());
    QVERIFY(!dm.Q_Temp.fieldText(QStringLiteral("Kullanici")).isEmpty());
}

void TstAnaPencere::otomatikBaslatHatasiKaydedilir() {
    YeniDosya yeni;
    QVERIFY(yeni.hazir);
    TDm& dm = yeni.dm;
    // Saved so the variable can be restored for the tests that follow.
    const QByteArray onceki = qgetenv("XDG_CONFIG_HOME");
    // A file where the settings folder should be: no autostart entry can be written.
    const QString engel = yeni.dizin.filePath(QStringLiteral("engel"));
    // A plain file where the config folder should be, so no folder beneath it can be created.
    QFile(engel).open(QIODevice::WriteOnly);
    qputenv("XDG_CONFIG_HOME", engel.toUtf8());
    // As an installed program: one run from a build folder registers nothing.
    OtomatikBaslatProgrami() = QStringLiteral("/usr/bin/kovimaro");
    { TFMainform pencere(dm, true); }
    OtomatikBaslatProgrami().clear();
    qputenv("XDG_CONFIG_HOME", onceki);
    dm.DB_Zafo.Open();
    dm.Q_Temp.setSql(QStringLiteral("Select * From Hatalog"));
    dm.Q_Temp.Open();
    // Exactly one Hatalog row: error 5 from MainFormCreate, meaning start-up logged the failure
    // and carried on.
    QCOMPARE(dm.Q_Temp.RecordCount(), 1);
    QCOMPARE(dm.Q_Temp.fieldInt(QStringLiteral("Hatano")), 5);
    QCOMPARE(dm.Q_Temp.fieldText(QStringLiteral("Procname")), QStringLiteral("MainFormCreate"));
    QCOMPARE(dm.Q_Temp.fieldText(QStringLiteral("Mesaj")),
             QStringLiteral("Registry update yapılamadı."));
}

void TstAnaPencere::zamanlayiciAlarmKontroluYapar() {
    YeniDosya yeni;
    QVERIFY(yeni.hazir);
    TDm& dm = yeni.dm;
    TFMainform pencere(dm, true);
    int sayac = 0;
    // A check that counts its calls, opens the database and then throws; ZamanlayiciIsle must
    // absorb the exception, keep the timer running and leave the connection closed.
    TFMainform::AlarmKontrolu() = [&]() -> AlarmSonucu {
        ++sayac;
        // Already set for the next minute: a long check does not stop the clock.
        [&] { QVERIFY(pencere.zamanlayiciAcik()); }();
        dm.DB_Zafo.Open();
        throw std::runtime_error("ignored");
    };
    pencere.ZamanlayiciIsle();
    // Cleared so later tests run the normal alarm check.
    TFMainform::AlarmKontrolu() = nullptr;
    QCOMPARE(sayac, 1);
    QVERIFY(pencere.zamanlayiciAcik());
    QVERIFY(!dm.DB_Zafo.Connected());
}

// The guard lives in the user's runtime folder: the first copy keeps the lock
// and its socket there; a second, whether started later or at the same
// instant, wakes the first and ends. Leftovers do not disable it: a plain
// file at the socket's place or at the old place in /tmp, a lock whose holder
// is gone.
void TstAnaPencere::tekOrnek() {
    QTemporaryDir klasor;
    QVERIFY(klasor.isValid());
    // The old guard place is written only if nothing is there, and removed only if this test wrote
    // it, so an existing file belonging to the user is never touched.
    const QString eski = QStringLiteral("/tmp/kovimaro-%1").arg(::getuid());
    QFile eskiDosya(eski);
    const bool eskiYazildi = !QFileInfo::exists(eski) && eskiDosya.open(QIODevice::WriteOnly);
    eskiDosya.close();
    // A plain file where the socket should be.
    QFile bozuk(QDir(klasor.path()).filePath(QStringLiteral("kovimaro.soket")));
    QVERIFY(bozuk.open(QIODevice::WriteOnly));
    bozuk.close();
    {
        // A lock left by a copy that died.
        QFile k(QDir(klasor.path()).filePath(QStringLiteral("kovimaro.lock")));
        QVERIFY(k.open(QIODevice::WriteOnly));
        // The named holder is not a live copy, so the guard must treat this lock as stale and take
        // it.
        k.write("999999\nkovimaro\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    }
    TekOrnek ilk(klasor.path());
    QVERIFY(ilk.Al());
    QVERIFY(ilk.soketYolu().startsWith(klasor.path()));
    // The spy is attached before the second copy starts, so its wake-up request is caught.
    QSignalSpy istek(&ilk, &TekOrnek::gosterIstendi);
    TekOrnek ikinci(klasor.path());
    QVERIFY(!ikinci.Al());
    // QTRY runs the event loop so the first copy can receive the second copy's request.
    QTRY_COMPARE(istek.size(), 1);
    if (eskiYazildi) eskiDosya.remove();
}

// Two copies started in the same instant: exactly one stays.
void TstAnaPencere::tekOrnekAyniAnda() {
    QTemporaryDir klasor;
    QStringList ciktilar;
    QList<QProcess*> surecler;
    // Both children get the same folder through the variable that main checks for.
    for (int i = 0; i < 2; ++i) {
        auto* p = new QProcess(this);
        QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
        ortam.insert(QStringLiteral("KOVIMARO_TEKORNEK_DENEME"), klasor.path());
        p->setProcessEnvironment(ortam);
        surecler << p;
    }
    // Started back to back so that both race for the guard.
    for (QProcess* p : surecler) p->start(QCoreApplication::applicationFilePath(), {});
    int kalan = 0, biten = 0;
    for (QProcess* p : surecler) {
        QVERIFY(p->waitForStarted());
        // Each child writes one line, kaldi or bitti, as soon as it knows whether it got the
        // guard.
        QVERIFY(p->waitForReadyRead(10000));
        const QByteArray satir = p->readLine().trimmed();
        if (satir == "kaldi") ++kalan;
        if (satir == "bitti") ++biten;
    }
    QCOMPARE(kalan, 1);
    QCOMPARE(biten, 1);
    for (QProcess* p : surecler) {
        p->closeWriteChannel();
        // The copy that stayed is still sleeping, holding the guard; killing it ends the test
        // without the full wait.
        p->kill();
        p->waitForFinished();
    }
}

int main(int argc, char** argv) {
    // Built before anything else, both in a child copy and when the tests run.
    Uygulama uygulama(argc, argv);
    // A copy started by tekOrnekAyniAnda: takes the guard, says whether it
    // stayed, and the one that stayed holds it until it is ended.
    const QString deneme = qEnvironmentVariable("KOVIMARO_TEKORNEK_DENEME");
    if (!deneme.isEmpty()) {
        TekOrnek t(deneme);
        const bool kaldi = t.Al();
        std::fputs(kaldi ? "kaldi\n" : "bitti\n", stdout);
        std::fflush(stdout);
        // Keeps the guard held so the other copy sees it taken; the parent kills this process
        // before the 30 seconds run out.
        if (kaldi) QThread::sleep(30);
        return 0;
    }
    // Hiding or closing the window during tests must not quit the application.
    Uygulama::setQuitOnLastWindowClosed(false);
    TstAnaPencere test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_anapencere.moc"
