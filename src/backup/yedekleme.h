#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>

// Backups of the program's file and of the files the user listed, into one
// archive with a manifest, and their restore. Plain code without windows: it
// runs in a worker thread, reports progress and stops when asked to.
namespace Yedekleme {

// Bytes done and bytes in all; called from the thread doing the work.
using Ilerleme = std::function<void(qint64 yapilan, qint64 toplam)>;

// The name of the database entry in every archive.
inline const char* const kVeritabaniGirdisi = "Kovimaro.Vdb";

struct Istek {
    QString veritabani;    // the program's file
    QStringList dosyalar;  // the files of the backup definitions
    QString klasor;        // where the archive goes
    QDateTime an;          // the moment the archive is named after
    bool otomatik = false;
};

struct Girdi {
    QString ad;   // entry name in the archive
    QString yol;  // original path (empty for the database)
    qint64 boyut = 0;
    QByteArray sha256;  // hex
    bool veritabani = false;
};

struct Sonuc {
    bool tamam = false;
    bool iptal = false;
    QString hata;          // why it failed, in Turkish
    QString arsiv;         // the archive written
    qint64 boyut = 0;      // size of the archive
    int dosyaSayisi = 0;   // entries backed up (the database included)
    QStringList eksikler;  // "path: reason" for each listed file left out
};

// Writes the archive under a temporary name and gives it its own name only
// when it is complete, so a failure or a cancel leaves nothing behind. The
// database is copied with SQLite's online backup API from a connection of its
// own, so it is consistent even while the program writes. A listed file that
// is missing or unreadable is left out and named in the result.
Sonuc Yedekle(const Istek& istek, const Ilerleme& ilerleme = {},
              const std::atomic_bool* iptal = nullptr);

// What an archive holds, after reading all of it and checking every entry
// against the manifest (size and SHA-256).
struct Icerik {
    bool tamam = false;
    QString hata;
    QDateTime tarih;
    QString programSurumu;
    int semaSurumu = 0;
    int revizyon = 0;
    bool otomatik = false;
    QList<Girdi> girdiler;
    QStringList eksikler;  // files that were missing when the backup was taken
    const Girdi* veritabani() const;
};
Icerik Incele(const QString& arsiv, const Ilerleme& ilerleme = {},
              const std::atomic_bool* iptal = nullptr);

struct GeriYukleme {
    QString veritabaniHedefi;    // a new file that receives the database; empty: skipped
    QString klasor;              // where the other files go; empty: they are skipped
    QSet<QString> atlanacaklar;  // entry names not to write (existing files kept)
};
struct GeriYuklemeSonucu {
    bool tamam = false;
    bool iptal = false;
    QString hata;
    QStringList yazilanlar;  // paths of the other files written
};

// Where a listed file lands under the chosen folder: its original path below it.
QString HedefYolu(const QString& klasor, const Girdi& girdi);

// Writes the chosen entries, checking each against the manifest again. Files
// are written under a temporary name and renamed when their hash is right; on
// a failure the files written so far stay and the database target is removed.
GeriYuklemeSonucu GeriYukle(const QString& arsiv, const Icerik& icerik, const GeriYukleme& hedef,
                            const Ilerleme& ilerleme = {}, const std::atomic_bool* iptal = nullptr);

// Puts a restored database file in place of the program's file: the current
// file (and a journal left beside it) is kept as "<file>.<date>.bak", whose
// path goes to `saklanan` (empty when there was no file). On a failure `hata`
// says why and the program's file is as it was.
[[nodiscard]] bool VeritabaniniDegistir(const QString& yeni, const QString& hedef,
                                        const QDateTime& an, QString* saklanan, QString* hata);
// Undoes VeritabaniniDegistir: the kept file goes back in place.
bool EskisiniGeriKoy(const QString& saklanan, const QString& hedef);

// Whether two paths lie on the same disk (a backup there is lost with the disk).
bool AyniDiskte(const QString& a, const QString& b);

}  // namespace Yedekleme
