/*
 * Makes and restores backups. Yedekle takes a consistent copy of the database through SQLite's
 * backup API, streams it and the chosen files into a temporary compressed tar beside the target,
 * and adds a manifest with each entry's size and SHA-256; it then flushes the archive to disk and
 * only after that renames it into place. Incele and GeriYukle both use oku, which reads the
 * archive in one pass, hashes every entry and checks each one against the manifest. GeriYukle
 * writes entries through QSaveFile while it reads. VeritabaniniDegistir and EskisiniGeriKoy swap a
 * restored database with the current one, which they keep under a .bak name.
 */
#include "yedekleme.h"

#include <sqlite3.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStorageInfo>
#include <QTemporaryFile>

#include "arsiv.h"
#include "revizyon.h"
#include "sema.h"
#include "yedekkurali.h"

namespace Yedekleme {

namespace {

// 256 KiB per read and write; it is also the unit between cancel checks and progress calls.
constexpr qint64 kParca = 256 * 1024;
const QString kManifest = QStringLiteral("manifest.json");
// Written into the manifest as "bicim"; manifestiOku refuses a manifest that carries any other
// value.
const QString kBicim = QStringLiteral("kovimaro-yedek");

// A null flag means the caller cannot cancel.
bool istendi(const std::atomic_bool* iptal) {
    return iptal && iptal->load();
}

// A consistent copy of the open database into `hedef`, through a read-only
// connection of its own. One step copies every page under one read lock, so
// the copy is the file as of one moment.
bool veritabaniniKopyala(const QString& kaynak, const QString& hedef, QString* hata) {
    sqlite3* k = nullptr;
    sqlite3* h = nullptr;
    auto kapat = [&] {
        sqlite3_close(k);
        sqlite3_close(h);
    };
    if (sqlite3_open_v2(kaynak.toUtf8().constData(), &k, SQLITE_OPEN_READONLY, nullptr) !=
        SQLITE_OK) {
        *hata =
            QStringLiteral("Veritabanı açılamadı: %1").arg(QString::fromUtf8(sqlite3_errmsg(k)));
        kapat();
        return false;
    }
    // Waits up to 10 seconds for locks held by other connections before a call reports busy.
    sqlite3_busy_timeout(k, 10000);
    if (sqlite3_open_v2(hedef.toUtf8().constData(), &h, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                        nullptr) != SQLITE_OK) {
        *hata =
            QStringLiteral("Geçici dosya yazılamadı: %1").arg(QString::fromUtf8(sqlite3_errmsg(h)));
        kapat();
        return false;
    }
    sqlite3_backup* b = sqlite3_backup_init(h, "main", k, "main");
    int rc = SQLITE_ERROR;
    if (b) {
        // A step of -1 copies every page in one go. When the source is busy or locked, the step is
        // retried up to 50 times at 200 ms intervals, about 10 seconds in all.
        for (int deneme = 0; deneme < 50; ++deneme) {
            rc = sqlite3_backup_step(b, -1);
            if (rc != SQLITE_BUSY && rc != SQLITE_LOCKED) break;
            sqlite3_sleep(200);
        }
        sqlite3_backup_finish(b);
    }
    // Only SQLITE_DONE means every page was copied; still being busy after the last try also ends
    // here. The message is read from the target connection.
    if (rc != SQLITE_DONE) {
        *hata = QStringLiteral("Veritabanının kopyası alınamadı: %1")
                    .arg(QString::fromUtf8(sqlite3_errmsg(h)));
        kapat();
        return false;
    }
    kapat();
    return true;
}

// Streams a file into the open entry, hashing it on the way.
bool dosyayiYaz(QFile& f, qint64 boyut, ArsivYazici& yazici, QByteArray* sha, qint64& yapilan,
                qint64 toplam, const Ilerleme& ilerleme, const std::atomic_bool* iptal,
                QString* hata) {
    // The hash covers exactly the bytes written into the entry, so the manifest's sha256 describes
    // the archived data.
    QCryptographicHash h(QCryptographicHash::Sha256);
    QByteArray tampon(kParca, Qt::Uninitialized);
    qint64 kalan = boyut;
    while (kalan > 0) {
        if (istendi(iptal)) return false;
        // Never reads past the declared size, so a file that grew after it was listed is cut to
        // the size already written in the header. A file that shrank reads 0 and fails, because
        // the entry must hold exactly boyut bytes.
        const qint64 n = f.read(tampon.data(), qMin(kalan, kParca));
        if (n <= 0) {
            *hata =
                QStringLiteral("%1 yedekleme sırasında okunamadı veya kısaldı").arg(f.fileName());
            return false;
        }
        h.addData(QByteArrayView(tampon.constData(), n));
        if (!yazici.Yaz(tampon.constData(), n)) {
            *hata = QStringLiteral("Yedek yazılamadı (disk dolu olabilir): %1").arg(yazici.hata());
            return false;
        }
        kalan -= n;
        yapilan += n;
        // yapilan runs across all entries, so progress covers the whole backup rather than one
        // file.
        if (ilerleme) ilerleme(yapilan, toplam);
    }
    *sha = h.result().toHex();
    return true;
}

// The absolute path becomes the entry name under "dosyalar/": "/home/a/b.pdf" gives
// "dosyalar/home/a/b.pdf". cleanPath removes "." and ".." parts, so the name passes guvenliAd when
// it is restored.
QString girdiAdi(const QString& yol) {
    QString goreli = QDir::cleanPath(QFileInfo(yol).absoluteFilePath());
    while (goreli.startsWith(QLatin1Char('/'))) goreli.remove(0, 1);
    return QStringLiteral("dosyalar/") + goreli;
}

// An entry name that would land outside the chosen folder is refused.
bool guvenliAd(const QString& ad) {
    // Empty, absolute and backslash names are refused.
    if (ad.isEmpty() || ad.startsWith(QLatin1Char('/')) || ad.contains(QLatin1Char('\\')))
        return false;
    const QStringList parcalar = ad.split(QLatin1Char('/'));
    for (const QString& p : parcalar)
        if (p.isEmpty() || p == QLatin1String(".") || p == QLatin1String("..")) return false;
    return true;
}

QJsonObject manifestYaz(const Istek& istek, const QList<Girdi>& girdiler,
                        const QStringList& eksikler) {
    QJsonArray dosyalar;
    for (const Girdi& g : girdiler) {
        QJsonObject o{{QStringLiteral("ad"), g.ad},
                      {QStringLiteral("tur"),
                       g.veritabani ? QStringLiteral("veritabani") : QStringLiteral("dosya")},
                      {QStringLiteral("boyut"), g.boyut},
                      {QStringLiteral("sha256"), QString::fromLatin1(g.sha256)}};
        // Only ordinary files record their original path; the database entry comes from a
        // temporary copy.
        if (!g.veritabani) o.insert(QStringLiteral("yol"), g.yol);
        dosyalar.append(o);
    }
    return QJsonObject{
        {QStringLiteral("bicim"), kBicim},
        {QStringLiteral("bicimSurumu"), 1},
        {QStringLiteral("program"), QStringLiteral("Kovimaro")},
        {QStringLiteral("programSurumu"), QStringLiteral(KOVIMARO_SURUM)},
        {QStringLiteral("semaSurumu"), Sema::kSurum},
        {QStringLiteral("revizyon"), Revizyon::EnSon()},
        {QStringLiteral("tarih"), istek.an.toString(Qt::ISODate)},
        {QStringLiteral("otomatik"), istek.otomatik},
        {QStringLiteral("dosyalar"), dosyalar},
        {QStringLiteral("eksikler"), QJsonArray::fromStringList(eksikler)},
    };
}

// Flushes the finished archive, so its bytes are on disk before the rename gives it its final
// name; a file that cannot be opened counts as a failure.
bool dosyayiDiskeIndir(const QString& yol) {
    QFile f(yol);
    if (!f.open(QIODevice::ReadOnly)) return false;
    return ::fsync(f.handle()) == 0;
}

}  // namespace

// The first entry marked as the database, or null; oku accepts a backup only when there is one.
const Girdi* Icerik::veritabani() const {
    for (const Girdi& g : girdiler)
        if (g.veritabani) return &g;
    return nullptr;
}

Sonuc Yedekle(const Istek& istek, const Ilerleme& ilerleme, const std::atomic_bool* iptal) {
    Sonuc sonuc;
    if (!QDir().mkpath(istek.klasor)) {
        sonuc.hata = QStringLiteral("Yedek klasörü oluşturulamadı: %1").arg(istek.klasor);
        return sonuc;
    }
    const QString hedef = YedekKurali::YeniArsivYolu(istek.klasor, istek.an, istek.otomatik);

    // The consistent copy of the database, beside the archive so it needs no other disk.
    QTemporaryFile vdbKopya(QDir(istek.klasor).filePath(QStringLiteral(".Kovimaro-XXXXXX.vdb")));
    // Opened only to create the file and reserve a name, then closed, so that SQLite can open it
    // by its path. QTemporaryFile deletes it when the function returns.
    if (!vdbKopya.open()) {
        sonuc.hata = QStringLiteral("Yedek klasörüne yazılamıyor: %1").arg(istek.klasor);
        return sonuc;
    }
    vdbKopya.close();
    if (!veritabaniniKopyala(istek.veritabani, vdbKopya.fileName(), &sonuc.hata)) return sonuc;

    struct Kaynak {
        QString yol;
        QString ad;
        bool veritabani;
        qint64 boyut;
    };
    // The database copy is listed first, and its size is measured after the copy is made.
    QList<Kaynak> kaynaklar{{vdbKopya.fileName(), QString::fromLatin1(kVeritabaniGirdisi), true,
                             QFileInfo(vdbKopya.fileName()).size()}};
    QSet<QString> adlar;
    for (const QString& yol : istek.dosyalar) {
        const QFileInfo bilgi(yol);
        // Missing or unreadable files go into eksikler and are skipped; they do not fail the
        // backup.
        if (!bilgi.exists()) {
            sonuc.eksikler << QStringLiteral("%1: dosya yok").arg(yol);
            continue;
        }
        if (!bilgi.isFile() || !bilgi.isReadable()) {
            sonuc.eksikler << QStringLiteral("%1: okunamıyor").arg(yol);
            continue;
        }
        const QString ad = girdiAdi(yol);
        // Two paths that come to the same entry name, such as a relative and an absolute spelling
        // of one file, are archived once.
        if (adlar.contains(ad)) continue;
        adlar.insert(ad);
        kaynaklar.append({yol, ad, false, bilgi.size()});
    }
    qint64 toplam = 0;
    for (const Kaynak& k : kaynaklar) toplam += k.boyut;

    // The archive is written under a ".part" name that AdiCoz does not accept, so an unfinished
    // backup never appears among the archives that Arsivler lists. On any early return, the
    // temporary file removes it.
    QTemporaryFile gecici(hedef + QStringLiteral(".XXXXXX.part"));
    if (!gecici.open()) {
        sonuc.hata = QStringLiteral("Yedek klasörüne yazılamıyor: %1").arg(istek.klasor);
        return sonuc;
    }
    gecici.close();
    ArsivYazici yazici;
    if (!yazici.Ac(gecici.fileName())) {
        sonuc.hata = QStringLiteral("Yedek dosyası açılamadı: %1").arg(yazici.hata());
        return sonuc;
    }
    QList<Girdi> girdiler;
    qint64 yapilan = 0;
    if (ilerleme) ilerleme(0, toplam);
    for (const Kaynak& k : kaynaklar) {
        if (istendi(iptal)) break;
        QFile f(k.yol);
        if (!f.open(QIODevice::ReadOnly)) {
            // It vanished or became unreadable after the listing.
            sonuc.eksikler << QStringLiteral("%1: okunamıyor").arg(k.yol);
            // The skipped file's size is taken out of the total, so the progress can still reach
            // it.
            toplam -= k.boyut;
            continue;
        }
        Girdi g{k.ad, k.veritabani ? QString() : k.yol, k.boyut, {}, k.veritabani};
        // The header declares the size measured at listing time, and dosyayiWrite then writes
        // exactly that many bytes.
        if (!yazici.GirdiBaslat(k.ad, k.boyut,
                                QFileInfo(k.yol).lastModified().toSecsSinceEpoch())) {
            sonuc.hata =
                QStringLiteral("Yedek yazılamadı (disk dolu olabilir): %1").arg(yazici.hata());
            return sonuc;
        }
        if (!dosyayiYaz(f, k.boyut, yazici, &g.sha256, yapilan, toplam, ilerleme, iptal,
                        &sonuc.hata)) {
            // A cancel inside dosyayiYaz falls through to the cancel check below, so the result is
            // marked iptal; any other failure has already set sonuc.hata.
            if (istendi(iptal)) break;
            return sonuc;
        }
        girdiler.append(g);
    }
    if (istendi(iptal)) {
        sonuc.iptal = true;
        sonuc.hata = QStringLiteral("Yedekleme iptal edildi.");
        return sonuc;
    }
    // The manifest is the last entry, so it lists only the entries actually written, along with
    // the eksikler gathered while writing.
    const QByteArray manifest =
        QJsonDocument(manifestYaz(istek, girdiler, sonuc.eksikler)).toJson(QJsonDocument::Indented);
    if (!yazici.GirdiBaslat(kManifest, manifest.size(), istek.an.toSecsSinceEpoch()) ||
        !yazici.Yaz(manifest.constData(), manifest.size()) || !yazici.Kapat()) {
        sonuc.hata = QStringLiteral("Yedek yazılamadı (disk dolu olabilir): %1").arg(yazici.hata());
        return sonuc;
    }
    if (!dosyayiDiskeIndir(gecici.fileName())) {
        sonuc.hata = QStringLiteral("Yedek diske yazılamadı.");
        return sonuc;
    }
    // The complete archive takes its name in one step.
    if (!gecici.rename(hedef)) {
        sonuc.hata = QStringLiteral("Yedek dosyası adlandırılamadı: %1").arg(hedef);
        return sonuc;
    }
    // After the rename, the temporary file is the archive; without this line, its destructor would
    // delete it.
    gecici.setAutoRemove(false);
    sonuc.tamam = true;
    sonuc.arsiv = hedef;
    // The size of the compressed archive on disk.
    sonuc.boyut = QFileInfo(hedef).size();
    sonuc.dosyaSayisi = static_cast<int>(girdiler.size());
    return sonuc;
}

namespace {

// Bad JSON or another bicim returns false, and oku reports the file as not a backup of this
// program.
bool manifestiOku(const QByteArray& veri, Icerik* icerik) {
    QJsonParseError hata;
    const QJsonDocument belge = QJsonDocument::fromJson(veri, &hata);
    const QJsonObject o = belge.object();
    if (hata.error != QJsonParseError::NoError || o.value(QStringLiteral("bicim")) != kBicim)
        return false;
    icerik->tarih = QDateTime::fromString(o.value(QStringLiteral("tarih")).toString(), Qt::ISODate);
    icerik->programSurumu = o.value(QStringLiteral("programSurumu")).toString();
    icerik->semaSurumu = o.value(QStringLiteral("semaSurumu")).toInt();
    icerik->revizyon = o.value(QStringLiteral("revizyon")).toInt();
    icerik->otomatik = o.value(QStringLiteral("otomatik")).toBool();
    for (const QJsonValue& v : o.value(QStringLiteral("eksikler")).toArray())
        icerik->eksikler << v.toString();
    for (const QJsonValue& v : o.value(QStringLiteral("dosyalar")).toArray()) {
        const QJsonObject d = v.toObject();
        Girdi g;
        g.ad = d.value(QStringLiteral("ad")).toString();
        g.yol = d.value(QStringLiteral("yol")).toString();
        // A missing or non-integer size reads as -1 and fails the check below.
        g.boyut = d.value(QStringLiteral("boyut")).toInteger(-1);
        g.sha256 = d.value(QStringLiteral("sha256")).toString().toLatin1();
        g.veritabani = d.value(QStringLiteral("tur")).toString() == QLatin1String("veritabani");
        // The database entry must carry the fixed name, and every other name must pass guvenliAd,
        // so a manifest cannot send a restore outside the target folder.
        if (g.veritabani ? g.ad != QLatin1String(kVeritabaniGirdisi) : !guvenliAd(g.ad))
            return false;
        // A hex SHA-256 has 64 characters; any other length rejects the whole manifest.
        if (g.boyut < 0 || g.sha256.size() != 64) return false;
        icerik->girdiler.append(g);
    }
    return true;
}

const QString kBozuk = QStringLiteral("Yedek dosyası bozuk veya eksik: %1");
const QString kYabanci = QStringLiteral("Bu dosya bir Kovimaro yedeği değil.");

// Reads the archive from the start, handing each entry's data to `isle` (may
// be empty). Returns the manifest's reading of it, with every entry checked.
Icerik oku(const QString& arsiv,
           const std::function<bool(const QString& ad, const char* veri, qint64 n, bool son)>& isle,
           const Ilerleme& ilerleme, const std::atomic_bool* iptal) {
    Icerik icerik;
    ArsivOkuyucu okuyucu;
    if (!okuyucu.Ac(arsiv)) {
        QFile f(arsiv);
        // When libarchive cannot open the file, its first two bytes decide the message: the
        // compressed form Yedekle writes means a damaged backup, and anything else means a foreign
        // file.
        if (!f.open(QIODevice::ReadOnly))
            icerik.hata = QStringLiteral("Yedek dosyası açılamadı: %1").arg(arsiv);
        else if (f.read(2) == QByteArray("\x1f\x8b", 2))
            icerik.hata = kBozuk.arg(okuyucu.hata());  // ours in its compression, cut short
        else
            icerik.hata = kYabanci;
        return icerik;
    }
    // Progress counts uncompressed entry bytes against the compressed file size, so the reported
    // value is capped at toplam.
    const qint64 toplam = QFileInfo(arsiv).size();
    struct Okunan {
        qint64 boyut;
        QByteArray sha256;
    };
    QHash<QString, Okunan> okunanlar;
    QByteArray manifest;
    bool manifestVar = false;
    QByteArray tampon(kParca, Qt::Uninitialized);
    qint64 yapilan = 0;
    for (;;) {
        if (istendi(iptal)) {
            icerik.hata = QStringLiteral("İşlem iptal edildi.");
            return icerik;
        }
        const int r = okuyucu.Sonraki();
        if (r == 0) break;
        if (r < 0) {
            // No entry could be read at all: not an archive of ours.
            icerik.hata =
                okunanlar.isEmpty() && !manifestVar ? kYabanci : kBozuk.arg(okuyucu.hata());
            return icerik;
        }
        const QString ad = okuyucu.ad();
        // Entries other than regular files are skipped without being read.
        if (!okuyucu.duzDosya()) continue;
        const bool manifestMi = ad == kManifest;
        if (manifestMi && manifestVar) {
            icerik.hata = kBozuk.arg(QStringLiteral("iki manifest"));
            return icerik;
        }
        QCryptographicHash h(QCryptographicHash::Sha256);
        qint64 boyut = 0;
        for (;;) {
            // Oku returns 0 at the end of an entry. That last call still reaches isle with son
            // true, even for an empty entry, so the writer can check the file and commit it.
            const qint64 n = okuyucu.Oku(tampon.data(), tampon.size());
            if (n < 0) {
                icerik.hata = kBozuk.arg(okuyucu.hata());
                return icerik;
            }
            if (manifestMi) {
                // A manifest larger than 16 MiB is treated as foreign instead of being held in
                // memory.
                if (manifest.size() + n > 16 * 1024 * 1024) {
                    icerik.hata = kYabanci;
                    return icerik;
                }
                manifest.append(tampon.constData(), n);
            } else {
                h.addData(QByteArrayView(tampon.constData(), n));
                if (isle && !isle(ad, tampon.constData(), n, n == 0)) {
                    icerik.hata = QStringLiteral("Dosya yazılamadı: %1").arg(ad);
                    return icerik;
                }
            }
            if (n == 0) break;
            boyut += n;
            if (ilerleme) {
                yapilan += n;
                ilerleme(qMin(yapilan, toplam), toplam);
            }
            if (istendi(iptal)) {
                icerik.hata = QStringLiteral("İşlem iptal edildi.");
                return icerik;
            }
        }
        if (manifestMi)
            manifestVar = true;
        else
            okunanlar.insert(ad, {boyut, h.result().toHex()});
    }
    if (!manifestVar) {
        // Our database without its manifest is one of ours cut short.
        icerik.hata = okunanlar.contains(QString::fromLatin1(kVeritabaniGirdisi))
                          ? kBozuk.arg(QStringLiteral("manifest yok"))
                          : kYabanci;
        return icerik;
    }
    if (!manifestiOku(manifest, &icerik)) {
        // Entries parsed before the failing one are cleared, so the caller never sees a partial
        // list.
        icerik.girdiler.clear();
        icerik.hata = kYabanci;
        return icerik;
    }
    // Every manifest entry must be present with the same size and hash; entries that the manifest
    // does not list are ignored.
    for (const Girdi& g : std::as_const(icerik.girdiler)) {
        const auto o = okunanlar.constFind(g.ad);
        if (o == okunanlar.cend()) {
            icerik.hata = kBozuk.arg(QStringLiteral("%1 yedekte yok").arg(g.ad));
            return icerik;
        }
        if (o->boyut != g.boyut || o->sha256 != g.sha256) {
            icerik.hata = kBozuk.arg(QStringLiteral("%1 değişmiş").arg(g.ad));
            return icerik;
        }
    }
    if (!icerik.veritabani()) {
        icerik.hata = kBozuk.arg(QStringLiteral("veritabanı yedekte yok"));
        return icerik;
    }
    icerik.tamam = true;
    return icerik;
}

}  // namespace

Icerik Incele(const QString& arsiv, const Ilerleme& ilerleme, const std::atomic_bool* iptal) {
    return oku(arsiv, {}, ilerleme, iptal);
}

// Removes the "dosyalar/" prefix: "dosyalar/home/a/b.pdf" restored into "/geri" becomes
// "/geri/home/a/b.pdf". A name without the prefix goes under the folder as it stands.
QString HedefYolu(const QString& klasor, const Girdi& girdi) {
    QString goreli = girdi.ad;
    if (goreli.startsWith(QLatin1String("dosyalar/"))) goreli.remove(0, 9);
    return QDir(klasor).filePath(goreli);
}

GeriYuklemeSonucu GeriYukle(const QString& arsiv, const Icerik& icerik, const GeriYukleme& hedef,
                            const Ilerleme& ilerleme, const std::atomic_bool* iptal) {
    GeriYuklemeSonucu sonuc;
    QHash<QString, const Girdi*> istenen;
    // Only the entries to write are kept: those the user skipped, and those whose target (the
    // database target or the file folder) is empty, are left out, and isle passes their data by.
    // The pointers point into icerik, which outlives the read.
    for (const Girdi& g : icerik.girdiler) {
        if (hedef.atlanacaklar.contains(g.ad)) continue;
        if (g.veritabani ? hedef.veritabaniHedefi.isEmpty() : hedef.klasor.isEmpty()) continue;
        istenen.insert(g.ad, &g);
    }
    // Each entry is written beside its target and checked against the manifest
    // before it takes the target's name.
    struct Acik {
        std::unique_ptr<QSaveFile> dosya;
        QCryptographicHash h{QCryptographicHash::Sha256};
    };
    std::unique_ptr<Acik> acik;
    QString acikAd;
    QStringList yazilanlar;
    QString yazmaHatasi;
    // oku calls this for each piece of each entry in archive order, and an entry's pieces arrive
    // together, so one open QSaveFile at a time is enough.
    auto isle = [&](const QString& ad, const char* veri, qint64 n, bool son) -> bool {
        const Girdi* g = istenen.value(ad);
        if (!g) return true;
        // A new name marks the first piece of the next wanted entry: its folder is created and a
        // QSaveFile is opened at the target.
        if (acikAd != ad) {
            const QString yol =
                g->veritabani ? hedef.veritabaniHedefi : HedefYolu(hedef.klasor, *g);
            if (!QDir().mkpath(QFileInfo(yol).absolutePath())) {
                yazmaHatasi = yol;
                return false;
            }
            acik = std::make_unique<Acik>();
            acik->dosya = std::make_unique<QSaveFile>(yol);
            if (!acik->dosya->open(QIODevice::WriteOnly)) {
                yazmaHatasi = yol;
                return false;
            }
            acikAd = ad;
        }
        if (n > 0) {
            acik->h.addData(QByteArrayView(veri, n));
            if (acik->dosya->write(veri, n) != n) {
                yazmaHatasi = acik->dosya->fileName();
                return false;
            }
        }
        if (son) {
            // Compared with the manifest's hash because oku checks its own hashes only after the
            // whole archive has been read. A mismatch stops before commit, so the target keeps its
            // former content.
            if (acik->h.result().toHex() != g->sha256) {
                yazmaHatasi = QStringLiteral("%1 (yedekteki özetle uyuşmuyor)").arg(ad);
                return false;
            }
            if (!acik->dosya->commit()) {
                yazmaHatasi = acik->dosya->fileName();
                return false;
            }
            // The database target is not listed in yazilanlar.
            if (!g->veritabani) yazilanlar << acik->dosya->fileName();
            acik.reset();
            acikAd.clear();
        }
        return true;
    };
    const Icerik okunan = oku(arsiv, isle, ilerleme, iptal);
    // Drops a QSaveFile that is still open after a failure, so its uncommitted data never reaches
    // the target.
    acik.reset();
    sonuc.yazilanlar = yazilanlar;
    if (!okunan.tamam) {
        // On any failure, the database target is removed, even if it was committed before the
        // failure; files already committed stay and are reported in yazilanlar.
        if (!hedef.veritabaniHedefi.isEmpty()) QFile::remove(hedef.veritabaniHedefi);
        sonuc.iptal = istendi(iptal);
        // A write failure is reported in place of oku's general message, because it names the path
        // that could not be written.
        sonuc.hata = yazmaHatasi.isEmpty()
                         ? okunan.hata
                         : QStringLiteral("Dosya yazılamadı: %1").arg(yazmaHatasi);
        return sonuc;
    }
    sonuc.tamam = true;
    return sonuc;
}

bool VeritabaniniDegistir(const QString& yeni, const QString& hedef, const QDateTime& an,
                          QString* saklanan, QString* hata) {
    saklanan->clear();
    if (QFileInfo::exists(hedef)) {
        // The stamp has seconds; when the name is taken, "-2", "-3" … is added before ".bak".
        const QString damga = an.toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
        QString ad = QStringLiteral("%1.%2.bak").arg(hedef, damga);
        for (int i = 2; QFileInfo::exists(ad); ++i)
            ad = QStringLiteral("%1.%2-%3.bak").arg(hedef, damga).arg(i);
        // If the current file cannot be moved aside, nothing has changed yet.
        if (!QFile::rename(hedef, ad)) {
            *hata = QStringLiteral("Şimdiki veritabanı saklanamadı: %1").arg(hedef);
            return false;
        }
        *saklanan = ad;
        // A journal left beside the file belongs to it, never to the restored one.
        for (const char* ek : {"-journal", "-wal", "-shm"})
            if (QFileInfo::exists(hedef + QLatin1String(ek)))
                QFile::rename(hedef + QLatin1String(ek), ad + QLatin1String(ek));
    }
    if (!QFile::rename(yeni, hedef)) {
        *hata = QStringLiteral("Yedekteki veritabanı yerine konamadı: %1").arg(hedef);
        // If the new file cannot take its place, the old one and its journal files are moved back.
        EskisiniGeriKoy(*saklanan, hedef);
        saklanan->clear();
        return false;
    }
    return true;
}

bool EskisiniGeriKoy(const QString& saklanan, const QString& hedef) {
    // With nothing kept, putting things back means removing the restored file.
    if (saklanan.isEmpty()) return QFile::remove(hedef);
    // The restored file is removed first, so the name is free for the rename back.
    QFile::remove(hedef);
    for (const char* ek : {"-journal", "-wal", "-shm"})
        if (QFileInfo::exists(saklanan + QLatin1String(ek)))
            QFile::rename(saklanan + QLatin1String(ek), hedef + QLatin1String(ek));
    return QFile::rename(saklanan, hedef);
}

bool AyniDiskte(const QString& a, const QString& b) {
    // Climbs from a path that does not exist yet to its nearest existing folder, so a folder that
    // is still to be created is judged by the disk it would be on.
    auto var = [](QString yol) {
        while (!yol.isEmpty() && !QFileInfo::exists(yol)) yol = QFileInfo(yol).absolutePath();
        return yol;
    };
    const QStorageInfo x(var(a)), y(var(b));
    // Both paths must resolve to valid storage on the same device; if either one is invalid, the
    // answer is false.
    return x.isValid() && y.isValid() && x.device() == y.device();
}

}  // namespace Yedekleme
