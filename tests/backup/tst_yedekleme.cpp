/*
 * Tests the program's backup. Yedekleme::Yedekle packs the database and chosen files into a
 * .tar.gz named from the request's moment, Incele checks an archive and reads its manifest, and
 * GeriYukle writes the contents back out. Each test builds its data in temporary folders, with a
 * source database from Kaynak and file contents from fixed random seeds, and compares restored
 * files byte for byte and databases through dokum. Other tests cover cut, foreign and hand-made
 * archives, a failing write, cancelling, YedekKurali's pruning and timing of automatic runs,
 * swapping the database file, and the settings and list kept by YedekKayit.
 */
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QtTest>
#include <atomic>
#include <csignal>
#include <thread>

#include "arsiv.h"
#include "revizyon.h"
#include "testdb.h"
#include "veritabani.h"
#include "yedekkayit.h"
#include "yedekkurali.h"
#include "yedekleme.h"

namespace {

// Every row of every table, as text, in a fixed order: two files with equal
// dumps hold the same data.
QStringList dokum(const QString& yol) {
    Baglanti db;
    db.setDatabaseName(yol);
    db.Open();
    Sorgu q(db);
    // Tables are listed by name, so two dumps come out in the same order whatever order the tables
    // were created in.
    q.setSql(QStringLiteral("Select name From sqlite_master Where type='table' Order By name"));
    q.Open();
    QStringList tablolar;
    for (; !q.Eof(); q.Next()) tablolar << q.fieldText(QStringLiteral("name"));
    QStringList satirlar;
    for (const QString& t : tablolar) {
        // Sorted as text: a table without rowid (an index's own) has no other order.
        Sorgu s(db);
        s.setSql(QStringLiteral("Select * From \"%1\"").arg(t));
        s.Open();
        QStringList tablonun;
        for (; !s.Eof(); s.Next()) {
            // Each row becomes its table name followed by every column, joined with '|', so rows
            // from different tables never compare equal.
            QStringList hucreler{t};
            for (int i = 0; i < s.fieldCount(); ++i) hucreler << s.hucre(s.RecNo(), i).toString();
            tablonun << hucreler.join(QLatin1Char('|'));
        }
        tablonun.sort();
        satirlar << tablonun;
    }
    return satirlar;
}

QByteArray dosyaIcerigi(const QString& yol) {
    QFile f(yol);
    // A file that cannot be opened reads as empty, so a missing file and an empty one compare
    // equal. Callers check existence separately where it matters.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void dosyaYaz(const QString& yol, const QByteArray& veri) {
    // Parent folders are made first, so paths in subfolders such as belgeler/ can be written
    // directly. A failed QVERIFY here only returns from this helper; the test is already marked
    // failed.
    QDir().mkpath(QFileInfo(yol).absolutePath());
    QFile f(yol);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(veri);
}

QByteArray rastgele(qint64 boyut, quint32 tohum) {
    QRandomGenerator r(tohum);
    // Words are counted rounding up, and the array keeps only the first boyut bytes. For 3 MiB +
    // 17 bytes that is 786437 words, 3145748 bytes, cut to 3145745. The seed fixes the contents,
    // so each run writes the same data.
    QList<quint32> sozcukler((boyut + 3) / 4);
    r.fillRange(sozcukler.data(), sozcukler.size());
    return QByteArray(reinterpret_cast<const char*>(sozcukler.constData()), boyut);
}

// A program file with the current schema and a few rows of its own.
struct Kaynak {
    // VersiyonKontrol brings the test database to the current schema before the rows go in. The 50
    // notes carry non-ASCII text and dates from 1 March 2026, so a restore must keep both intact.
    Kaynak() {
        Veritabani::VersiyonKontrol(v.db, v.q);
        for (int i = 0; i < 50; ++i) {
            v.q.Close();
            v.q.setSql(QStringLiteral("Insert Into Notlar (Aciklama, Tarih) Values (:A, :T)"));
            v.q.paramText(QStringLiteral("A"), QStringLiteral("Not %1 — ğüşiöç").arg(i));
            v.q.paramDate(QStringLiteral("T"), QDate(2026, 3, 1).addDays(i));
            v.q.Execute();
        }
        v.q.Close();
    }
    TestVeritabani v;
};

Yedekleme::Istek istek(const QString& vdb, const QStringList& dosyalar, const QString& klasor,
                       bool otomatik = false) {
    // Every request uses 12 December 2026, 14:05 as its moment, which gidisDonus expects to see as
    // Kovimaro-2026-12-12-1405.tar.gz. otomatik stays off unless a caller asks for it.
    return {vdb, dosyalar, klasor, QDateTime(QDate(2026, 12, 12), QTime(14, 5)), otomatik};
}

QStringList klasorIcerigi(const QString& klasor) {
    // Hidden files count too, so a temporary file left by a failed or cancelled backup keeps the
    // folder from comparing equal to an empty list.
    return QDir(klasor).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// An archive written by hand: entries in order, then an optional manifest text.
void elleArsiv(const QString& yol, const QList<QPair<QString, QByteArray>>& girdiler) {
    // Entries are written in the given order, each declared with its exact size before its bytes,
    // so a caller puts manifest.json last by passing it as the last pair.
    ArsivYazici y;
    QVERIFY(y.Ac(yol));
    for (const auto& [ad, veri] : girdiler) {
        QVERIFY(y.GirdiBaslat(ad, veri.size(), 0));
        QVERIFY(y.Yaz(veri.constData(), veri.size()));
    }
    QVERIFY(y.Kapat());
}

QByteArray sha(const QByteArray& b) {
    // Gives the SHA-256 as lowercase hex, the form put in the manifest's sha256 field here.
    return QCryptographicHash::hash(b, QCryptographicHash::Sha256).toHex();
}

QByteArray manifest(const QList<QPair<QString, QByteArray>>& girdiler) {
    // The manifest is built as text by hand, so tests can give it values that disagree with the
    // archive's entries.
    QByteArray m = R"({"bicim":"kovimaro-yedek","bicimSurumu":1,"program":"Kovimaro","dosyalar":[)";
    for (int i = 0; i < girdiler.size(); ++i) {
        const auto& [ad, veri] = girdiler[i];
        // Kovimaro.Vdb is typed veritabani and every other name dosya. Each entry claims the path
        // /x, and all but the first get a leading comma.
        const bool vdb = ad == QLatin1String("Kovimaro.Vdb");
        // The first arg fills %1 to %3 at once, then the size and hash fill %4 and %5. For
        // Kovimaro.Vdb holding "SQLite format 3" that gives boyut 15 and the hex hash of those 15
        // bytes.
        m += QStringLiteral(R"(%1{"ad":"%2","tur":"%3","boyut":%4,"sha256":"%5","yol":"/x"})")
                 .arg(i ? QStringLiteral(",") : QString(), ad,
                      vdb ? QStringLiteral("veritabani") : QStringLiteral("dosya"))
                 .arg(veri.size())
                 .arg(QString::fromLatin1(sha(veri)))
                 .toUtf8();
    }
    return m + "]}";
}

}  // namespace

// Slots with a matching _data slot run once per row it adds. The slots that touch files keep them
// in their own temporary folders.
class TstYedekleme : public QObject {
    Q_OBJECT

private slots:
    void gidisDonus();
    void yazilirkenTutarliKopya();
    void kesikArsiv_data();
    void kesikArsiv();
    void yabanciArsiv_data();
    void yabanciArsiv();
    void diskDolu();
    void iptalHicbirSeyBirakmaz();
    void dondurme_data();
    void dondurme();
    void otomatikZamani_data();
    void otomatikZamani();
    void veritabaniDegisir();
    void revizyonAyarlari();
    void listeKlasordekileriDeGosterir();
};

void TstYedekleme::gidisDonus() {
    Kaynak k;
    QTemporaryDir dosyalar, hedef, geri;
    const QString buyuk = dosyalar.filePath(QStringLiteral("belgeler/büyük dosya.bin"));
    const QString bos = dosyalar.filePath(QStringLiteral("boş.txt"));
    const QString yok = dosyalar.filePath(QStringLiteral("olmayan.txt"));
    // The inputs are a file just over 3 MiB in a subfolder whose name has a space and non-ASCII
    // letters, an empty file, and a path never written. The backup must carry the first two and
    // report the third.
    dosyaYaz(buyuk, rastgele(3 * 1024 * 1024 + 17, 17));
    dosyaYaz(bos, QByteArray());

    QList<qint64> adimlar;
    const auto sonuc = Yedekleme::Yedekle(istek(k.v.yol, {buyuk, bos, yok}, hedef.path()),
                                          [&](qint64 y, qint64) { adimlar << y; });
    QVERIFY2(sonuc.tamam, qPrintable(sonuc.hata));
    QCOMPARE(QFileInfo(sonuc.arsiv).fileName(), QStringLiteral("Kovimaro-2026-12-12-1405.tar.gz"));
    QCOMPARE(sonuc.dosyaSayisi, 3);
    // The missing file is reported as its path with the reason, and the backup still succeeds.
    QCOMPARE(sonuc.eksikler, QStringList{yok + QStringLiteral(": dosya yok")});
    QVERIFY(std::is_sorted(adimlar.begin(), adimlar.end()));
    // The target folder holds only the archive; nothing else is left beside it.
    QCOMPARE(klasorIcerigi(hedef.path()), QStringList{QFileInfo(sonuc.arsiv).fileName()});

    const auto icerik = Yedekleme::Incele(sonuc.arsiv);
    QVERIFY2(icerik.tamam, qPrintable(icerik.hata));
    QCOMPARE(icerik.girdiler.size(), 3);
    QCOMPARE(icerik.semaSurumu, 53);
    // Incele reads back the revision and moment stored at backup time, and keeps the missing-file
    // report.
    QCOMPARE(icerik.revizyon, Revizyon::EnSon());
    QCOMPARE(icerik.tarih, QDateTime(QDate(2026, 12, 12), QTime(14, 5)));
    QCOMPARE(icerik.eksikler.size(), 1);

    const QString yeniVdb = geri.filePath(QStringLiteral("geri.vdb"));
    const auto yuklenen = Yedekleme::GeriYukle(
        sonuc.arsiv, icerik, {yeniVdb, geri.filePath(QStringLiteral("dosyalar")), {}});
    QVERIFY2(yuklenen.tamam, qPrintable(yuklenen.hata));
    QCOMPARE(yuklenen.yazilanlar.size(), 2);
    for (const QString& asil : {buyuk, bos}) {
        // Files come back under the files folder at their original absolute path without its
        // leading slash, so /tmp/x/boş.txt returns as dosyalar/tmp/x/boş.txt.
        const QString donen = QDir(geri.filePath(QStringLiteral("dosyalar"))).filePath(asil.mid(1));
        QVERIFY2(QFileInfo::exists(donen), qPrintable(donen));
        QCOMPARE(dosyaIcerigi(donen), dosyaIcerigi(asil));
    }
    k.v.db.Close();
    // Every row of every table must match between the restored file and the source.
    QCOMPARE(dokum(yeniVdb), dokum(k.v.yol));
}

// Another connection commits pairs of rows while the backup runs: the copy is a
// whole file holding whole pairs.
void TstYedekleme::yazilirkenTutarliKopya() {
    Kaynak k;
    QTemporaryDir dosyalar, hedef, geri;
    const QString buyuk = dosyalar.filePath(QStringLiteral("b.bin"));
    dosyaYaz(buyuk, rastgele(512 * 1024, 3));

    // The program's connection holds the rows of a list open, as a module window does.
    Sorgu liste(k.v.db);
    liste.setSql(QStringLiteral("Select * From Notlar"));
    liste.Open();
    QCOMPARE(liste.RecordCount(), 50);

    std::atomic_bool dur{false};
    std::atomic_int ciftler{0};
    // A separate sqlite3 connection in another thread writes to the same file, so its commits race
    // with the backup's reading.
    std::thread yazar([&] {
        sqlite3* db = nullptr;
        sqlite3_open(k.v.yol.toUtf8().constData(), &db);
        // The 10-second busy timeout lets the writer wait out locks instead of failing at once.
        sqlite3_busy_timeout(db, 10000);
        while (!dur) {
            // BEGIN IMMEDIATE takes the write lock before the inserts, so the two rows of a pair
            // commit together or not at all. A failed pair is rolled back so no transaction stays
            // open into the next round, and ciftler counts committed pairs only.
            if (sqlite3_exec(db,
                             "BEGIN IMMEDIATE; INSERT INTO Kasahar (Aciklama) VALUES ('a');"
                             "INSERT INTO Kasahar (Aciklama) VALUES ('b'); COMMIT;",
                             nullptr, nullptr, nullptr) == SQLITE_OK)
                ++ciftler;
            else
                sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        sqlite3_close(db);
    });
    while (ciftler < 5) QThread::msleep(1);
    const auto sonuc = Yedekleme::Yedekle(istek(k.v.yol, {buyuk}, hedef.path()));
    const int yedekBittiginde = ciftler;
    while (ciftler < yedekBittiginde + 5) QThread::msleep(1);
    dur = true;
    yazar.join();
    QVERIFY2(sonuc.tamam, qPrintable(sonuc.hata));

    const auto icerik = Yedekleme::Incele(sonuc.arsiv);
    QVERIFY2(icerik.tamam, qPrintable(icerik.hata));
    const QString yeniVdb = geri.filePath(QStringLiteral("geri.vdb"));
    QVERIFY(Yedekleme::GeriYukle(sonuc.arsiv, icerik, {yeniVdb, QString(), {}}).tamam);
    Baglanti db;
    db.setDatabaseName(yeniVdb);
    db.Open();
    Sorgu q(db);
    q.setSql(QStringLiteral("PRAGMA integrity_check"));
    q.Open();
    // integrity_check gives a single row reading ok for a sound file.
    QCOMPARE(q.fieldText(q.fieldNames().first()), QStringLiteral("ok"));
    q.setSql(QStringLiteral("Select Count(*) As n From Kasahar"));
    q.Open();
    QVERIFY(q.fieldInt(QStringLiteral("n")) > 0);
    // An even count means no pair was copied half-written.
    QCOMPARE(q.fieldInt(QStringLiteral("n")) % 2, 0);
}

void TstYedekleme::kesikArsiv_data() {
    // For oran, 0 empties the file and -100 keeps the first 100 bytes. Any other negative value is
    // the number of bytes cut from the end, and a value between 0 and 1 is the fraction kept.
    QTest::addColumn<double>("oran");
    QTest::newRow("boş dosya") << 0.0;
    QTest::newRow("ilk yüz bayt") << -100.0;
    QTest::newRow("yarısı") << 0.5;
    QTest::newRow("son on bayt eksik") << -10.0;
}

// A cut archive is refused, and a restore from it changes nothing.
void TstYedekleme::kesikArsiv() {
    QFETCH(double, oran);
    Kaynak k;
    QTemporaryDir dosyalar, hedef, geri;
    const QString d = dosyalar.filePath(QStringLiteral("d.bin"));
    dosyaYaz(d, rastgele(700 * 1024, 9));
    const auto sonuc = Yedekleme::Yedekle(istek(k.v.yol, {d}, hedef.path()));
    QVERIFY(sonuc.tamam);
    const qint64 boyut = QFileInfo(sonuc.arsiv).size();
    // For a 400000-byte archive, 0 gives 0 bytes, -100 gives 100, 0.5 gives 200000 and -10 gives
    // 399990.
    const qint64 kalan = oran == 0.0 ? 0
                         : oran < 0  ? (oran == -100.0 ? 100 : boyut + qint64(oran))
                                     : qint64(boyut * oran);
    QVERIFY(QFile::resize(sonuc.arsiv, kalan));

    const auto icerik = Yedekleme::Incele(sonuc.arsiv);
    QVERIFY(!icerik.tamam);
    // Depending on where the cut falls, the check fails either as damaged or as not a Kovimaro
    // backup.
    QVERIFY2(icerik.hata.contains(QStringLiteral("bozuk")) ||
                 icerik.hata.contains(QStringLiteral("Kovimaro yedeği değil")),
             qPrintable(icerik.hata));

    // Even when handed the manifest of the whole archive, the restore stops.
    const auto tam = Yedekleme::Yedekle(istek(k.v.yol, {d}, hedef.path()));
    const auto dogru = Yedekleme::Incele(tam.arsiv);
    QVERIFY(dogru.tamam);
    const QString yeniVdb = geri.filePath(QStringLiteral("geri.vdb"));
    // The cut archive is paired with the manifest of a whole one, so only the restore's own
    // reading of the archive can stop it.
    const auto yuklenen = Yedekleme::GeriYukle(sonuc.arsiv, dogru, {yeniVdb, QString(), {}});
    QVERIFY(!yuklenen.tamam);
    // Nothing may be left behind: no database file and no partial files in the restore folder.
    QVERIFY(!QFileInfo::exists(yeniVdb));
    QCOMPARE(klasorIcerigi(geri.path()), QStringList());
}

void TstYedekleme::yabanciArsiv_data() {
    // tur picks how the archive is built in yabanciArsiv, and beklenen is text the error must
    // contain.
    QTest::addColumn<int>("tur");
    QTest::addColumn<QString>("beklenen");
    QTest::newRow("düz metin") << 0 << QStringLiteral("Kovimaro yedeği değil");
    QTest::newRow("manifestsiz arşiv") << 1 << QStringLiteral("Kovimaro yedeği değil");
    QTest::newRow("özeti tutmayan dosya") << 2 << QStringLiteral("değişmiş");
    QTest::newRow("klasör dışına çıkan ad") << 3 << QStringLiteral("Kovimaro yedeği değil");
    QTest::newRow("veritabanı yok") << 4 << QStringLiteral("veritabanı yedekte yok");
}

void TstYedekleme::yabanciArsiv() {
    QFETCH(int, tur);
    QFETCH(QString, beklenen);
    QTemporaryDir d;
    // The file is named as a real backup would be, so only its contents decide the outcome.
    const QString yol = d.filePath(QStringLiteral("Kovimaro-2026-01-01-0000.tar.gz"));
    const QByteArray vdb = "SQLite format 3";
    const QList<QPair<QString, QByteArray>> dogru{{QStringLiteral("Kovimaro.Vdb"), vdb}};
    switch (tur) {
        case 0:
            dosyaYaz(yol, "bu bir yedek değil\n");
            break;
        case 1:
            elleArsiv(yol, {{QStringLiteral("a.txt"), "merhaba"}});
            break;
        case 2:
            // This has the same 15-byte length as the manifest's "SQLite format 3", so the size
            // agrees and only the hash reveals the change.
            elleArsiv(yol, {{QStringLiteral("Kovimaro.Vdb"), "SQLite format 4"},
                            {QStringLiteral("manifest.json"), manifest(dogru)}});
            break;
        case 3: {
            // An entry name that climbs out of the restore folder with .. is listed in the
            // manifest with the right size and hash, yet the archive must still be refused.
            const QList<QPair<QString, QByteArray>> g{{QStringLiteral("Kovimaro.Vdb"), vdb},
                                                      {QStringLiteral("dosyalar/../../x"), "x"}};
            elleArsiv(yol, {g[0], g[1], {QStringLiteral("manifest.json"), manifest(g)}});
            break;
        }
        case 4: {
            // The manifest lists only a plain file and no database entry.
            const QList<QPair<QString, QByteArray>> g{{QStringLiteral("dosyalar/a"), "a"}};
            elleArsiv(yol, {g[0], {QStringLiteral("manifest.json"), manifest(g)}});
            break;
        }
    }
    const auto icerik = Yedekleme::Incele(yol);
    QVERIFY(!icerik.tamam);
    QVERIFY2(icerik.hata.contains(beklenen), qPrintable(icerik.hata));
}

// A write that fails part-way (the file size limit stands in for a full disk)
// ends the backup with a message and leaves no archive, whole or partial.
void TstYedekleme::diskDolu() {
    Kaynak k;
    QTemporaryDir dosyalar, hedef;
    const QString d = dosyalar.filePath(QStringLiteral("d.bin"));
    // Random data barely compresses, so the 4 MiB input pushes the archive past the 1 MiB
    // file-size limit set in the child.
    dosyaYaz(d, rastgele(4 * 1024 * 1024, 5));
    const QString hataDosyasi = dosyalar.filePath(QStringLiteral("hata.txt"));
    // The limit is set in a forked child so it does not bind the test process. The child reports
    // back through a file and its exit code.
    const pid_t cocuk = fork();
    QVERIFY(cocuk >= 0);
    if (cocuk == 0) {
        // With SIGXFSZ ignored, a write past the limit fails with an error instead of killing the
        // process, and that error is what the backup must handle.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit sinir{1024 * 1024, 1024 * 1024};
        setrlimit(RLIMIT_FSIZE, &sinir);
        const auto sonuc = Yedekleme::Yedekle(istek(k.v.yol, {d}, hedef.path()));
        QFile f(hataDosyasi);
        // The error text is short, far under the limit, so this write goes through.
        if (f.open(QIODevice::WriteOnly)) f.write(sonuc.hata.toUtf8());
        f.close();
        // _exit skips destructors and exit handlers, so the child's copies of the QTemporaryDir
        // objects do not delete folders the parent still uses. Exit code 3 marks a failed backup.
        _exit(sonuc.tamam ? 0 : 3);
    }
    int durum = 0;
    QCOMPARE(waitpid(cocuk, &durum, 0), cocuk);
    QVERIFY(WIFEXITED(durum));
    QCOMPARE(WEXITSTATUS(durum), 3);
    QVERIFY2(dosyaIcerigi(hataDosyasi).contains("disk dolu"),
             dosyaIcerigi(hataDosyasi).constData());
    // Neither the archive nor any partial or temporary file may remain.
    QCOMPARE(klasorIcerigi(hedef.path()), QStringList());
}

void TstYedekleme::iptalHicbirSeyBirakmaz() {
    Kaynak k;
    QTemporaryDir dosyalar, hedef;
    const QString d = dosyalar.filePath(QStringLiteral("d.bin"));
    dosyaYaz(d, rastgele(2 * 1024 * 1024, 2));
    // The flag's address goes to Yedekle, and the callback sets it once more than 300 KiB are
    // done, partway through the 2 MiB input.
    std::atomic_bool iptal{false};
    const auto sonuc = Yedekleme::Yedekle(
        istek(k.v.yol, {d}, hedef.path()),
        [&](qint64 y, qint64) {
            if (y > 300 * 1024) iptal = true;
        },
        &iptal);
    QVERIFY(!sonuc.tamam);
    // iptal tells a cancel apart from other failures, and a cancel too must leave the folder
    // empty.
    QVERIFY(sonuc.iptal);
    QCOMPARE(klasorIcerigi(hedef.path()), QStringList());
}

void TstYedekleme::dondurme_data() {
    // otomatik is the number of automatic archives made, saklanan the number to keep, and kalan
    // how many must remain. 20 with 14 kept leaves 14, 2 stays 2 because fewer than the limit are
    // never removed, and 5 with 1 kept leaves only the newest.
    QTest::addColumn<int>("otomatik");
    QTest::addColumn<int>("saklanan");
    QTest::addColumn<int>("kalan");
    QTest::newRow("yirmiden on dört") << 20 << 14 << 14;
    QTest::newRow("az olan silinmez") << 2 << 14 << 2;
    QTest::newRow("tam sayı") << 14 << 14 << 14;
    QTest::newRow("bir") << 5 << 1 << 1;
}

// Only the automatic archives of ours count and go; manual ones and every
// other file of the folder stay.
void TstYedekleme::dondurme() {
    QFETCH(int, otomatik);
    QFETCH(int, saklanan);
    QFETCH(int, kalan);
    QTemporaryDir d;
    const QDateTime bas(QDate(2026, 1, 1), QTime(3, 0));
    QStringList otolar;
    for (int i = 0; i < otomatik; ++i) {
        // Automatic archive names are made one day apart from 1 January 2026 03:00. Prepending
        // keeps the list newest first, so its first kalan names are the ones that must stay.
        const QString yol = YedekKurali::YeniArsivYolu(d.path(), bas.addDays(i), true);
        dosyaYaz(yol, "x");
        otolar.prepend(QFileInfo(yol).fileName());  // newest first
    }
    // These are manual archives, names that only look alike, and a .bak copy of an automatic name.
    // None may be counted or removed.
    const QStringList digerleri{QStringLiteral("Kovimaro-2025-01-01-0000.tar.gz"),
                                QStringLiteral("Kovimaro-2025-01-01-0000-2.tar.gz"),
                                QStringLiteral("Kovimaro-oto.tar.gz"),
                                QStringLiteral("notlar-oto.tar.gz"),
                                QStringLiteral("Kovimaro-2024-01-01-0000-oto.tar.gz.bak")};
    for (const QString& ad : digerleri) dosyaYaz(d.filePath(ad), "y");

    YedekKurali::Dondur(d.path(), saklanan);
    QStringList beklenen = otolar.mid(0, kalan) + digerleri;
    // Sorted to match klasorIcerigi's by-name order.
    beklenen.sort();
    QCOMPARE(klasorIcerigi(d.path()), beklenen);
}

void TstYedekleme::otomatikZamani_data() {
    // Each row gives automatic backups on or off, the hour set, the day of the last try (invalid
    // if never tried), the moment checked, and whether a run is due.
    QTest::addColumn<bool>("acik");
    QTest::addColumn<int>("saat");
    QTest::addColumn<QDate>("sonDeneme");
    QTest::addColumn<QDateTime>("simdi");
    QTest::addColumn<bool>("zamani");
    const QDate gun(2026, 3, 29);  // Berlin moves its clocks on this day
    // At 11:59 with the hour at 12 and the last try yesterday, a run is not due; at 12:00 it is.
    QTest::newRow("saatten önce") << true << 12 << gun.addDays(-1) << QDateTime(gun, QTime(11, 59))
                                  << false;
    QTest::newRow("saatinde") << true << 12 << gun.addDays(-1) << QDateTime(gun, QTime(12, 0))
                              << true;
    // After a try today, no run is due again that day, even late in the evening.
    QTest::newRow("bugün denendi") << true << 12 << gun << QDateTime(gun, QTime(23, 0)) << false;
    QTest::newRow("hiç denenmedi") << true << 12 << QDate() << QDateTime(gun, QTime(13, 0)) << true;
    QTest::newRow("kapalı") << false << 12 << QDate() << QDateTime(gun, QTime(13, 0)) << false;
    // On 29 March Berlin clocks jump from 02:00 to 03:00, so a 02:00 hour never comes and 03:00
    // must count as past it.
    QTest::newRow("atlanan saatte")
        << true << 2 << gun.addDays(-1) << QDateTime(gun, QTime(3, 0)) << true;
    // With the hour at 0 and the last try on 5 September, 01:00 on 6 September is past that day's
    // hour, so a run is due.
    QTest::newRow("gece yarısı atlanan gün")
        << true << 0 << QDate(2026, 9, 5) << QDateTime(QDate(2026, 9, 6), QTime(1, 0)) << true;
    // Here the last try lies three days after the moment checked, as when the clock has been set
    // back. A try dated in the future must not block runs.
    QTest::newRow("saat geri alınmış")
        << true << 12 << gun.addDays(3) << QDateTime(gun, QTime(12, 30)) << true;
}

void TstYedekleme::otomatikZamani() {
    QFETCH(bool, acik);
    QFETCH(int, saat);
    QFETCH(QDate, sonDeneme);
    QFETCH(QDateTime, simdi);
    QFETCH(bool, zamani);
    // The settings are passed as a braced list of on, hour and last try.
    QCOMPARE(YedekKurali::OtomatikZamaniMi({acik, saat, sonDeneme}, simdi), zamani);
}

void TstYedekleme::veritabaniDegisir() {
    QTemporaryDir d;
    const QString hedef = d.filePath(QStringLiteral("Kovimaro.Vdb"));
    const QString yeni = d.filePath(QStringLiteral("yeni"));
    dosyaYaz(hedef, "eski");
    // A -journal file sits beside the target, as SQLite leaves one, so the test can see where it
    // goes.
    dosyaYaz(hedef + QStringLiteral("-journal"), "gunluk");
    dosyaYaz(yeni, "yeni");
    const QDateTime an(QDate(2026, 12, 13), QTime(9, 30, 15));
    QString saklanan, hata;
    QVERIFY(Yedekleme::VeritabaniniDegistir(yeni, hedef, an, &saklanan, &hata));
    // The old file is kept beside the target with the moment appended as year-month-day then hour,
    // minute and second, so 13 December 2026 09:30:15 gives .2026-12-13-093015.bak.
    QCOMPARE(saklanan, hedef + QStringLiteral(".2026-12-13-093015.bak"));
    QCOMPARE(dosyaIcerigi(hedef), QByteArray("yeni"));
    QCOMPARE(dosyaIcerigi(saklanan), QByteArray("eski"));
    // The old file's journal must never be replayed onto the restored file.
    QVERIFY(!QFileInfo::exists(hedef + QStringLiteral("-journal")));
    // The journal moves with the old file under the kept name.
    QCOMPARE(dosyaIcerigi(saklanan + QStringLiteral("-journal")), QByteArray("gunluk"));

    // EskisiniGeriKoy undoes the swap, returning both the old file and its journal to their
    // places.
    QVERIFY(Yedekleme::EskisiniGeriKoy(saklanan, hedef));
    QCOMPARE(dosyaIcerigi(hedef), QByteArray("eski"));
    QCOMPARE(dosyaIcerigi(hedef + QStringLiteral("-journal")), QByteArray("gunluk"));

    // With no file in place (deleted by mistake) nothing is kept.
    QFile::remove(hedef);
    dosyaYaz(yeni, "yeni");
    QVERIFY(Yedekleme::VeritabaniniDegistir(yeni, hedef, an, &saklanan, &hata));
    QVERIFY(saklanan.isEmpty());
    QCOMPARE(dosyaIcerigi(hedef), QByteArray("yeni"));
}

namespace {
// Counts the rows of Yedekayar, leaving the shared query closed for the next caller.
int ayarSatirlari(TestVeritabani& v) {
    v.q.Close();
    v.q.setSql(QStringLiteral("Select Count(*) As n From Yedekayar"));
    v.q.Open();
    const int n = static_cast<int>(v.q.fieldInt(QStringLiteral("n")));
    v.q.Close();
    return n;
}
}  // namespace

void TstYedekleme::revizyonAyarlari() {
    TestVeritabani v;
    // The schema must be current before the settings table can be read.
    QVERIFY_DB(Veritabani::VersiyonKontrol(v.db, v.q));
    YedekKayit::Ayarlar a;
    QVERIFY_DB(a = YedekKayit::Oku(v.q));
    // A fresh file gives the defaults: automatic on, hour 12, 14 kept, no folder and no try yet.
    QVERIFY(a.otomatik);
    QCOMPARE(a.saat, 12);
    QCOMPARE(a.saklanan, 14);
    QVERIFY(a.klasor.isEmpty());
    QVERIFY(!a.sonDeneme.isValid());
    a.otomatik = false;
    a.saat = 23;
    a.saklanan = 3;
    a.klasor = QStringLiteral("/yedek/yer");
    QVERIFY_DB(YedekKayit::Kaydet(v.q, a));
    // A try is recorded with its day and error text, apart from the settings saved above.
    QVERIFY_DB(YedekKayit::DenemeKaydet(v.q, QDate(2026, 5, 1), QStringLiteral("disk dolu")));
    const auto b = YedekKayit::Oku(v.q);
    QCOMPARE(b.otomatik, false);
    QCOMPARE(b.saat, 23);
    QCOMPARE(b.saklanan, 3);
    QCOMPARE(b.klasor, a.klasor);
    QCOMPARE(b.sonDeneme, QDate(2026, 5, 1));
    QCOMPARE(b.sonHata, QStringLiteral("disk dolu"));
    // Running the revisions again over a file that has them changes nothing.
    QVERIFY_DB(v.db.Calistir(QStringLiteral("PRAGMA user_version = 0")));
    // With user_version reset to 0, Uygula runs every revision again. Afterwards the file must
    // read the latest revision, and both the saved hour and the single settings row must survive.
    QVERIFY_DB(Revizyon::Uygula(v.db));
    QCOMPARE(Revizyon::Okunan(v.db), Revizyon::EnSon());
    QCOMPARE(YedekKayit::Oku(v.q).saat, 23);
    QCOMPARE(ayarSatirlari(v), 1);
}

void TstYedekleme::listeKlasordekileriDeGosterir() {
    Kaynak k;
    QTemporaryDir hedef;
    // With no files requested, s1 is recorded below as a manual backup.
    const auto s1 = Yedekleme::Yedekle(istek(k.v.yol, {}, hedef.path()));
    QVERIFY(s1.tamam);
    QVERIFY_DB(
        YedekKayit::YedekEkle(k.v.q, QDateTime(QDate(2026, 12, 12), QTime(14, 5)), s1, false));
    auto ist = istek(k.v.yol, {}, hedef.path(), true);
    // The moment is a day later, so the two archives get different names and s2 is the newer.
    ist.an = ist.an.addDays(1);
    const auto s2 = Yedekleme::Yedekle(ist);  // not recorded: a restored file would not know it
    QVERIFY(s2.tamam);
    const auto liste = YedekKayit::Liste(k.v.q, hedef.path());
    // Liste joins the recorded backups with archives found in the folder, newest first.
    QCOMPARE(liste.size(), 2);
    QCOMPARE(liste[0].yol, s2.arsiv);
    QVERIFY(liste[0].otomatik);
    // An archive found only in the folder is still marked automatic, but has no recorded file
    // count, shown as -1.
    QCOMPARE(liste[0].dosyaSayisi, -1);
    QCOMPARE(liste[1].yol, s1.arsiv);
    // The recorded archive carries the count and size stored by YedekEkle.
    QCOMPARE(liste[1].dosyaSayisi, 1);
    QCOMPARE(liste[1].boyut, s1.boyut);
}

// QTEST_GUILESS_MAIN runs the slots with a core application and no GUI.
QTEST_GUILESS_MAIN(TstYedekleme)
#include "tst_yedekleme.moc"
