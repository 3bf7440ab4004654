// Backup, check and restore of a program file of a given size (MB, default
// 100) with rows of mixed text, as the backup window runs them:
//   build/bench/bench_yedek [MB]
#include <sqlite3.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>

#include "yedekleme.h"

// Builds a SQLite file of about the requested size in a temporary directory, then times backup,
// check and restore through Yedekleme in that order, each step using the previous result: the
// archive from Yedekle goes to Incele, and both go to GeriYukle. It prints the sizes and times and
// exits with 1 if the backup or the restore fails.
int main(int argc, char** argv) {
    QCoreApplication uygulama(argc, argv);
    const qint64 mb = argc > 1 ? QByteArray(argv[1]).toLongLong() : 100;
    QTemporaryDir dizin;
    const QString vdb = dizin.filePath(QStringLiteral("Kovimaro.Vdb"));
    sqlite3* db = nullptr;
    sqlite3_open(vdb.toUtf8().constData(), &db);
    // The BEGIN opened here and the COMMIT after the loop keep every insert in one transaction.
    sqlite3_exec(db, "CREATE TABLE Notlar (Sirano INTEGER PRIMARY KEY, Aciklama TEXT); BEGIN;",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(
        db, "INSERT INTO Notlar (Aciklama) VALUES (printf('%d %s', ?1, hex(randomblob(240))))", -1,
        &st, nullptr);
    // Each row is taken as about 520 bytes, mostly the 480 hex characters of 240 random bytes; 100
    // MB gives 104,857,600 / 520 = 201,649 rows.
    const qint64 satir = mb * 1024 * 1024 / 520;
    for (qint64 i = 0; i < satir; ++i) {
        sqlite3_bind_int64(st, 1, i);
        sqlite3_step(st);
        // Resetting lets the same statement run again with the next bound number.
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    // The size is read after the file is closed, so it counts the committed rows.
    const qint64 boyut = QFileInfo(vdb).size();

    QElapsedTimer t;
    t.start();
    const auto sonuc = Yedekleme::Yedekle(
        {vdb, {}, dizin.filePath(QStringLiteral("yedek")), QDateTime::currentDateTime(), false});
    const qint64 yedekMs = t.elapsed();
    if (!sonuc.tamam) {
        std::fprintf(stderr, "%s\n", qPrintable(sonuc.hata));
        return 1;
    }
    t.restart();
    const auto icerik = Yedekleme::Incele(sonuc.arsiv);
    const qint64 inceleMs = t.elapsed();
    t.restart();
    const auto geri = Yedekleme::GeriYukle(
        sonuc.arsiv, icerik, {dizin.filePath(QStringLiteral("geri.vdb")), QString(), {}});
    const qint64 geriMs = t.elapsed();
    std::printf("file %.1f MB, archive %.1f MB\n", boyut / 1048576.0, sonuc.boyut / 1048576.0);
    std::printf("backup  %6lld ms\ncheck   %6lld ms\nrestore %6lld ms (%s)\n",
                static_cast<long long>(yedekMs), static_cast<long long>(inceleMs),
                static_cast<long long>(geriMs), geri.tamam ? "ok" : qPrintable(geri.hata));
    return geri.tamam ? 0 : 1;
}
