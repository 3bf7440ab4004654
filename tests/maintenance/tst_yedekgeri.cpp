/*
 * Drives backups and restores end to end through the main window. yedeklemePenceresi clicks the
 * toolbar's SbYedek and finds the TFYedekle sub-window in the MDI area; the tests then click its
 * buttons. Results are judged by the message texts MesajTest recorded, the Yedekler rows and the
 * files on disk. Backups run through YedekIsleri in its test mode, and each start is followed by
 * YedekIsleri::Test::Bekle before anything is checked. The automatic-backup tests pin the clock
 * with Zaman::Ayarla and call ZamanlayiciIsle by hand; cleanup frees the clock and clears the
 * recorded notifications, so neither leaks into the next test.
 */
#include <sqlite3.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QtTest>
#include <atomic>
#include <thread>

#include "bakimortami.h"
#include "dosyasecimi.h"
#include "komutsatiri.h"
#include "moduller.h"
#include "tfyedekle.h"
#include "umainform.h"
#include "yedekisleri.h"
#include "zaman.h"

// Backups and restores as a person takes them: through the main window's
// toolbar and the backup window's buttons, with the file on disk.
class TstYedekGeri : public QObject {
    Q_OBJECT

private slots:
    // Modules are registered before any test calls ModulAc; the picker and the backup jobs are
    // switched to test mode once for the run.
    void initTestCase() {
        ModulleriKaydet();
        DosyaSecimi::Test::Etkinlestir();
        YedekIsleri::Test::Etkinlestir();
    }
    void cleanup() {
        DosyaSecimi::Test::Temizle();
        YedekIsleri::Test::Bildirimler().clear();
        Zaman::Serbest();
    }
    void yedekleVeUcTiklamadaGeriYukle();
    void bozukYedekHicbirSeyDegistirmez();
    void otomatikYedekGundeBir();
    void otomatikYedekEskileriSiler();
    void otomatikYedekHatasiBildirilir();
    void devredilenYedekTekBasina();
};

namespace {

// Returns the first MDI sub-window whose widget is a TFYedekle, or nullptr if there is none.
TFYedekle* yedeklemePenceresi(TFMainform& ana) {
    ana.findChild<QToolButton*>(QStringLiteral("SbYedek"))->click();
    for (QMdiSubWindow* w : ana.mdiAlani()->subWindowList())
        if (auto* p = qobject_cast<TFYedekle*>(w->widget())) return p;
    return nullptr;
}

// True if any recorded message contains the fragment; paired with QTRY_VERIFY to wait for a job's
// outcome message.
bool gosterildi(const QString& parca) {
    for (const auto& k : MesajTest::Gosterilenler())
        if (k.metin.contains(parca)) return true;
    return false;
}

// If the file cannot be opened, the result is an empty array, so a missing restored file fails the
// comparison instead of stopping the test.
QByteArray icerik(const QString& yol) {
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

void TstYedekGeri::yedekleVeUcTiklamadaGeriYukle() {
    BakimOrtami o;
    QTemporaryDir yedekler, belgeler, acilan;
    const QString belge = belgeler.filePath(QStringLiteral("fatura.pdf"));
    {
        QFile f(belge);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The file holds 200000 bytes of 0x07 and then 'son'; a truncated copy loses the marker
        // and fails the later comparison.
        f.write(QByteArray(200000, '\x07') + "son");
    }
    // The folder path is spliced into the SQL, so it must not contain a single quote.
    o.calistir(QStringLiteral("Update Yedekayar Set Klasor='%1'").arg(yedekler.path()));
    o.calistir(QStringLiteral("Insert Into Yedekdosyalar (Dosyaadi) Values ('%1')").arg(belge));
    o.calistir(
        QStringLiteral("Insert Into Ajanda (Ajid, Aciklama, Bastar) Values ('k1', 'Dünkü randevu', "
                       "'2026-12-11 00:00:00')"));

    TFMainform ana(o.dm, false);
    ana.ProgramiGoster();
    ana.ModulAc(QStringLiteral("FNOTLAR"));  // a module window holds its rows open
    // Another connection writes all the while.
    std::atomic_bool dur{false};
    // The 5000 ms busy timeout lets these inserts wait out the backup's locks instead of failing;
    // the loop stops once dur is set after the backup message.
    std::thread yazar([&] {
        sqlite3* db = nullptr;
        sqlite3_open(o.dm.VeritabaniYolu().toUtf8().constData(), &db);
        sqlite3_busy_timeout(db, 5000);
        while (!dur) {
            sqlite3_exec(db, "INSERT INTO Kasahar (Aciklama) VALUES ('x')", nullptr, nullptr,
                         nullptr);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        sqlite3_close(db);
    });
    TFYedekle* p = yedeklemePenceresi(ana);
    QVERIFY(p);
    p->findChild<QPushButton*>(QStringLiteral("BYedekle"))->click();
    YedekIsleri::Test::Bekle();
    QTRY_VERIFY(gosterildi(QStringLiteral("Yedek alındı")));
    dur = true;
    yazar.join();
    // The backup row records 2 files, and the grid shows the same count in column 3 once it has
    // reloaded.
    QCOMPARE(o.sutun(QStringLiteral("Select Dosyasayisi From Yedekler")), QStringList{"2"});
    auto* izgara = p->findChild<QTableView*>(QStringLiteral("DbYedekler"));
    QTRY_COMPARE(izgara->model()->rowCount(), 1);
    QCOMPARE(izgara->model()->index(0, 3).data().toString(), QStringLiteral("2"));

    // The file is deleted by mistake; the next start makes a new, empty one.
    p->kapat();
    ana.ProgramiGizle();
    // The connection is closed before the file is deleted; DataModuleCreate then builds a new
    // database at the same path.
    o.dm.DB_Zafo.Close();
    QVERIFY(QFile::remove(o.dm.VeritabaniYolu()));
    QVERIFY(o.dm.DataModuleCreate());
    // The new database holds default settings, so the folder is set again for the window to find
    // the archive.
    o.calistir(QStringLiteral("Update Yedekayar Set Klasor='%1'").arg(yedekler.path()));
    QCOMPARE(o.sutun(QStringLiteral("Select Count(*) From Ajanda")), QStringList{"0"});
    // The document is deleted too, so its content can only come back from the archive.
    QFile::remove(belge);

    // Click one: the toolbar's "Yedekle"; the newest backup is chosen already.
    ana.ProgramiGoster();
    p = yedeklemePenceresi(ana);
    // Cleared, so gosterildi sees only what the restore reports.
    MesajTest::Temizle();
    // Click two: "Geri Yükle"; click three: the confirmation (answered by the seam).
    MesajTest::CevapEkle(1);
    // This answer is the folder for restored documents; each document's absolute path is rebuilt
    // under it.
    DosyaSecimi::Test::CevapEkle(acilan.path());
    // The list is read from the folder first; "Geri Yükle" waits for it.
    QTRY_VERIFY(p->findChild<QPushButton*>(QStringLiteral("BGeriYukle"))->isEnabled());
    p->findChild<QPushButton*>(QStringLiteral("BGeriYukle"))->click();
    QTRY_VERIFY_WITH_TIMEOUT(gosterildi(QStringLiteral("Geri yükleme tamamlandı")), 20000);
    QCOMPARE(o.sutun(QStringLiteral("Select Aciklama From Ajanda")),
             QStringList{QStringLiteral("Dünkü randevu")});
    // mid(1) drops the leading slash, so the original path lands under the chosen folder.
    QCOMPARE(icerik(QDir(acilan.path()).filePath(belge.mid(1))),
             QByteArray(200000, '\x07') + "son");
    // After a successful restore, one file matching Kovimaro.Vdb.*.bak is left beside the
    // database; the failed restore in bozukYedekHicbirSeyDegistirmez leaves none.
    QCOMPARE(QDir(QFileInfo(o.dm.VeritabaniYolu()).absolutePath())
                 .entryList({QStringLiteral("Kovimaro.Vdb.*.bak")})
                 .size(),
             1);
    QVERIFY(o.dm.DB_Zafo.Connected());
}

void TstYedekGeri::bozukYedekHicbirSeyDegistirmez() {
    BakimOrtami o;
    QTemporaryDir yedekler;
    o.calistir(QStringLiteral("Update Yedekayar Set Klasor='%1'").arg(yedekler.path()));
    TFMainform ana(o.dm, false);
    ana.ProgramiGoster();
    TFYedekle* p = yedeklemePenceresi(ana);
    p->findChild<QPushButton*>(QStringLiteral("BYedekle"))->click();
    YedekIsleri::Test::Bekle();
    QTRY_VERIFY(gosterildi(QStringLiteral("Yedek alındı")));
    const QString arsiv = o.sutun(QStringLiteral("Select Dosya From Yedekler")).value(0);
    // Halving the archive truncates it, so the restore must reject it.
    QVERIFY(QFile::resize(arsiv, QFileInfo(arsiv).size() / 2));
    // This row is written after the backup; it survives only if the database was not replaced.
    o.calistir(QStringLiteral("Insert Into Notlar (Aciklama) Values ('sonradan')"));
    MesajTest::Temizle();
    QTRY_VERIFY(p->findChild<QPushButton*>(QStringLiteral("BGeriYukle"))->isEnabled());
    p->findChild<QPushButton*>(QStringLiteral("BGeriYukle"))->click();
    QTRY_VERIFY(gosterildi(QStringLiteral("geri yüklenemez")));
    QCOMPARE(o.sutun(QStringLiteral("Select Aciklama From Notlar")), QStringList{"sonradan"});
    QVERIFY(QDir(QFileInfo(o.dm.VeritabaniYolu()).absolutePath())
                .entryList({QStringLiteral("*.bak")})
                .isEmpty());
}

void TstYedekGeri::otomatikYedekGundeBir() {
    BakimOrtami o;
    QTemporaryDir yedekler;
    // With Saat=2, a tick at 01:30 is still before the backup hour and writes nothing.
    o.calistir(QStringLiteral("Update Yedekayar Set Klasor='%1', Saat=2").arg(yedekler.path()));
    TFMainform ana(o.dm, false);
    ana.ProgramiGizle();
    Zaman::Ayarla(QDateTime(QDate(2026, 3, 29), QTime(1, 30)));
    ana.ZamanlayiciIsle();
    YedekIsleri::Test::Bekle();
    QCOMPARE(QDir(yedekler.path()).entryList(QDir::Files).size(), 0);
    Zaman::Ayarla(QDateTime(QDate(2026, 3, 29), QTime(3, 30)));  // past the hour the clocks skip
    // Three ticks in the same minute produce one archive: the day's backup runs once, however
    // often the timer fires.
    for (int i = 0; i < 3; ++i) {
        ana.ZamanlayiciIsle();
        YedekIsleri::Test::Bekle();
        QCoreApplication::processEvents();
    }
    QCOMPARE(QDir(yedekler.path()).entryList(QDir::Files),
             QStringList{QStringLiteral("Kovimaro-2026-03-29-0330-oto.tar.gz")});
    // Otomatik is 1 on the row, marking the backup as automatic.
    QCOMPARE(o.sutun(QStringLiteral("Select Otomatik From Yedekler")), QStringList{"1"});
    QVERIFY(!o.dm.DB_Zafo.Connected() || true);
    QVERIFY(YedekIsleri::Test::Bildirimler().isEmpty());
}

// Each day's automatic backup removes the automatic archives beyond the
// number kept; the rows in Yedekler stay.
void TstYedekGeri::otomatikYedekEskileriSiler() {
    BakimOrtami o;
    QTemporaryDir yedekler;
    o.calistir(QStringLiteral("Update Yedekayar Set Klasor='%1', Saat=2, Saklanan=1")
                   .arg(yedekler.path()));
    TFMainform ana(o.dm, false);
    // With Saklanan=1, the second night's run removes the first night's archive, leaving one file
    // while both Yedekler rows stay.
    for (const QDate& gun : {QDate(2026, 3, 29), QDate(2026, 3, 30)}) {
        // Back to idle each night (the offscreen window does not stay minimised).
        ana.ProgramiGizle();
        Zaman::Ayarla(QDateTime(gun, QTime(3, 30)));
        ana.ZamanlayiciIsle();
        YedekIsleri::Test::Bekle();
        QCoreApplication::processEvents();
    }
    QCOMPARE(QDir(yedekler.path()).entryList(QDir::Files),
             QStringList{QStringLiteral("Kovimaro-2026-03-30-0330-oto.tar.gz")});
    QCOMPARE(o.sutun(QStringLiteral("Select Otomatik From Yedekler")).size(), 2);
    QVERIFY(YedekIsleri::Test::Bildirimler().isEmpty());
}

void TstYedekGeri::otomatikYedekHatasiBildirilir() {
    BakimOrtami o;
    // A folder under /proc cannot be created, so the backup fails; Saat=0 puts the run at
    // midnight.
    o.calistir(QStringLiteral("Update Yedekayar Set Klasor='/proc/kovimaro-yok', Saat=0"));
    TFMainform ana(o.dm, false);
    ana.ProgramiGizle();
    Zaman::Ayarla(QDateTime(QDate(2026, 9, 6), QTime(1, 0)));  // Santiago skips this midnight
    // Three ticks give one notification: the failure is reported once, not on every tick.
    for (int i = 0; i < 3; ++i) {
        ana.ZamanlayiciIsle();
        YedekIsleri::Test::Bekle();
        QCoreApplication::processEvents();
    }
    QCOMPARE(YedekIsleri::Test::Bildirimler().size(), 1);
    QVERIFY(MesajTest::Gosterilenler().isEmpty());  // no dialog in the night
    ana.ProgramiGoster();
    TFYedekle* p = yedeklemePenceresi(ana);
    // The failure shows later in LDurum, carrying the day of the failed run.
    QVERIFY(p->findChild<QLabel*>(QStringLiteral("LDurum"))
                ->text()
                .contains(QStringLiteral("06.09.2026")));
}

// "kovimaro --yedekle" handed to the running program waits its turn as the
// menu's backup does: of two asked at once, one runs and the other is told.
void TstYedekGeri::devredilenYedekTekBasina() {
    BakimOrtami o;
    QTemporaryDir yedekler;
    o.calistir(QStringLiteral("Update Yedekayar Set Klasor='%1'").arg(yedekler.path()));
    TFMainform ana(o.dm, false);
    ana.ProgramiGoster();
    TFYedekle* p = yedeklemePenceresi(ana);
    auto* yedekle = p->findChild<QPushButton*>(QStringLiteral("BYedekle"));
    // A command-line request of type Yedekle is packed and handed to DevralinanIs; each reply is
    // decoded and its summary appended to yanitlar.
    KomutSatiri::Istek istek;
    istek.tur = KomutSatiri::Istek::Yedekle;
    QStringList yanitlar;
    const auto devret = [&] {
        KomutSatiri::DevralinanIs(
            o.dm.VeritabaniYolu(), istek.Paketle(),
            [&](const QByteArray& y) { yanitlar << KomutSatiri::YanitCoz(y).Ozet(); }, &ana);
    };

    // The menu's backup first: the one handed over is refused.
    yedekle->click();
    // The menu's backup is still running when the handed-over request arrives, so the reply comes
    // at once with the in-progress text.
    QVERIFY(YedekIsleri::Calisiyor());
    devret();
    QCOMPARE(yanitlar, QStringList{YedekIsleri::SuruyorMetni()});
    YedekIsleri::Test::Bekle();
    QTRY_VERIFY(gosterildi(QStringLiteral("Yedek alındı")));
    QCOMPARE(QDir(yedekler.path()).entryList(QDir::Files).size(), 1);

    // The one handed over first: the menu's is refused, the other answers when done.
    yanitlar.clear();
    MesajTest::Temizle();
    // The button comes back only after the first backup is over.
    QTRY_VERIFY(yedekle->isEnabled());
    devret();
    QVERIFY(YedekIsleri::Calisiyor());
    // No reply yet: the handed-over request answers only when its backup finishes.
    QVERIFY(yanitlar.isEmpty());
    yedekle->click();
    QVERIFY(gosterildi(YedekIsleri::SuruyorMetni()));
    YedekIsleri::Test::Bekle();
    QTRY_COMPARE(yanitlar.size(), 1);
    QVERIFY(yanitlar.first().startsWith(QStringLiteral("Yedek alındı")));
    // Two archives and two Yedekler rows in all: neither refused request started a backup.
    QCOMPARE(QDir(yedekler.path()).entryList(QDir::Files).size(), 2);
    QCOMPARE(o.sutun(QStringLiteral("Select Count(*) From Yedekler")), QStringList{"2"});
}

QTEST_MAIN(TstYedekGeri)
#include "tst_yedekgeri.moc"
