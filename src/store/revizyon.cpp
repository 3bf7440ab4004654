#include "revizyon.h"

#include <sqlite3.h>

#include <QString>

#include "baglanti.h"
#include "dbhatasi.h"

namespace Revizyon {

namespace {

// Revision steps. Each runs inside the transaction Uygula() opens and raises
// DbHatasi through Baglanti::Calistir when a statement fails.

// Backups that really run: each row of Yedekler learns its archive, size, file
// count and whether the day's automatic backup made it; Yedekayar holds the
// automatic-backup settings and the day and outcome of its last attempt.
void yedeklerIcin(Baglanti& db) {
    db.Calistir(QStringLiteral("Alter Table Yedekler Add Column Dosya TEXT"));
    db.Calistir(QStringLiteral("Alter Table Yedekler Add Column Boyut INTEGER"));
    db.Calistir(QStringLiteral("Alter Table Yedekler Add Column Dosyasayisi INTEGER"));
    db.Calistir(
        QStringLiteral("Alter Table Yedekler Add Column Otomatik INTEGER NOT NULL DEFAULT 0"));
    db.Calistir(
        QStringLiteral("Create Table Yedekayar (Otomatik INTEGER NOT NULL DEFAULT 1, "
                       "Saat INTEGER NOT NULL DEFAULT 12 CHECK (Saat BETWEEN 0 AND 23), "
                       "Saklanan INTEGER NOT NULL DEFAULT 14 CHECK (Saklanan >= 1), "
                       "Klasor TEXT, Sondeneme DATETIME, Sonhata TEXT)"));
    db.Calistir(QStringLiteral("Insert Into Yedekayar Default Values"));
}

}  // namespace

const std::vector<Adim>& Adimlar() {
    static const std::vector<Adim> adimlar = {
        {6, "yedek bilgileri ve otomatik yedekleme ayarları", yedeklerIcin},
    };
    return adimlar;
}

int EnSon() {
    return Adimlar().empty() ? 0 : Adimlar().back().numara;
}

int Okunan(Baglanti& db) {
    if (!db.Connected()) throw DbHatasi(QStringLiteral("Veritabanı bağlantısı açık değil."));
    sqlite3_stmt* st = nullptr;
    int surum = 0;
    if (sqlite3_prepare_v2(db.handle(), "PRAGMA user_version", -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW)
        surum = sqlite3_column_int(st, 0);
    const bool tamam = st != nullptr;
    sqlite3_finalize(st);
    if (!tamam) throw DbHatasi(QString::fromUtf8(sqlite3_errmsg(db.handle())));
    return surum;
}

void Uygula(Baglanti& db) {
    const int okunan = Okunan(db);
    if (okunan >= EnSon()) return;
    db.Calistir(QStringLiteral("BEGIN IMMEDIATE"));
    try {
        for (const Adim& adim : Adimlar()) {
            if (adim.numara <= okunan) continue;
            try {
                adim.uygula(db);
            } catch (const DbHatasi& hata) {
                throw DbHatasi(
                    QStringLiteral("%1: %2").arg(QString::fromUtf8(adim.aciklama), hata.mesaj()));
            }
        }
        db.Calistir(QStringLiteral("PRAGMA user_version = %1").arg(EnSon()));
        db.Calistir(QStringLiteral("COMMIT"));
    } catch (...) {
        Sessizce([&] { db.Calistir(QStringLiteral("ROLLBACK")); });
        throw;
    }
}

}  // namespace Revizyon
