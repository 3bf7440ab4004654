#include "revizyon.h"

#include <sqlite3.h>

#include <QString>

#include "baglanti.h"
#include "dbhatasi.h"

namespace Revizyon {

namespace {

// Revision steps. Each runs inside the transaction Uygula() opens and raises
// DbHatasi through Baglanti::Calistir when a statement fails.

// Whether a table has a column, so a step can run again over a file that has it.
bool sutunVar(Baglanti& db, const char* tablo, const char* sutun) {
    sqlite3_stmt* st = nullptr;
    bool var = false;
    if (sqlite3_prepare_v2(db.handle(), "SELECT 1 FROM pragma_table_info(?1) WHERE name = ?2", -1,
                           &st, nullptr) == SQLITE_OK) {
        sqlite3_bind_text(st, 1, tablo, -1, SQLITE_STATIC);
        sqlite3_bind_text(st, 2, sutun, -1, SQLITE_STATIC);
        var = sqlite3_step(st) == SQLITE_ROW;
    }
    sqlite3_finalize(st);
    return var;
}

// Backups that really run: each row of Yedekler learns its archive, size, file
// count and whether the day's automatic backup made it; Yedekayar holds the
// automatic-backup settings and the day and outcome of its last attempt.
void yedeklerIcin(Baglanti& db) {
    const struct {
        const char* ad;
        const char* tanim;
    } sutunlar[] = {{"Dosya", "TEXT"},
                    {"Boyut", "INTEGER"},
                    {"Dosyasayisi", "INTEGER"},
                    {"Otomatik", "INTEGER NOT NULL DEFAULT 0"}};
    for (const auto& s : sutunlar)
        if (!sutunVar(db, "Yedekler", s.ad))
            db.Calistir(QStringLiteral("Alter Table Yedekler Add Column %1 %2")
                            .arg(QLatin1String(s.ad), QLatin1String(s.tanim)));
    db.Calistir(
        QStringLiteral("Create Table If Not Exists Yedekayar (Otomatik INTEGER NOT NULL DEFAULT 1, "
                       "Saat INTEGER NOT NULL DEFAULT 12 CHECK (Saat BETWEEN 0 AND 23), "
                       "Saklanan INTEGER NOT NULL DEFAULT 14 CHECK (Saklanan >= 1), "
                       "Klasor TEXT, Sondeneme DATETIME, Sonhata TEXT)"));
    db.Calistir(
        QStringLiteral("Insert Into Yedekayar Select 1, 12, 14, Null, Null, Null "
                       "Where Not Exists (Select 1 From Yedekayar)"));
}

// The alarm check's catch-up: the minute up to which alarms have been checked
// (one row, "yyyy-MM-dd HH:mm" of the wall clock), and an index that bounds the
// search for armed, due alarms to the rows armed for the days in question.
void alarmTakibi(Baglanti& db) {
    db.Calistir(QStringLiteral("CREATE TABLE IF NOT EXISTS Alarmtakip (Sonkontrol TEXT NOT NULL)"));
    db.Calistir(QStringLiteral(
        "CREATE INDEX IF NOT EXISTS Ajanda_Alarm ON Ajanda (Alarmvar, Alarmgun, Alarmsaat, "
        "Alarmdak)"));
}

// Files and servers: the identities other programs gave our rows, the state
// of each row on the sync server, and the sync settings.
//  DisKimlik: an outside identity (an iCalendar or vCard UID that does not fit
//    the row's key column) and the key of our row; Tur 'A' agenda, 'F' contacts.
//  EsitlemeDurumu: per row known to the server, its href, its ETag and a digest
//    of our row as it was when the two sides last agreed (a changed digest is a
//    local change; a state without its row is a local deletion).
//  EsitlemeAyari: the sync settings as name and value.
void dosyaVeEsitlemeTablolari(Baglanti& db) {
    db.Calistir(QStringLiteral(
        "CREATE TABLE DisKimlik (Tur TEXT NOT NULL, Uid TEXT NOT NULL, Kimlik TEXT NOT NULL, "
        "PRIMARY KEY (Tur, Uid))"));
    db.Calistir(QStringLiteral("CREATE INDEX DisKimlikKimlik ON DisKimlik (Tur, Kimlik)"));
    db.Calistir(
        QStringLiteral("CREATE TABLE EsitlemeDurumu (Tur TEXT NOT NULL, Kimlik TEXT NOT NULL, "
                       "Href TEXT NOT NULL, Etag TEXT, Ozet TEXT, PRIMARY KEY (Tur, Kimlik))"));
    db.Calistir(QStringLiteral("CREATE INDEX EsitlemeDurumuHref ON EsitlemeDurumu (Tur, Href)"));
    db.Calistir(
        QStringLiteral("CREATE TABLE EsitlemeAyari (Ad TEXT PRIMARY KEY NOT NULL, Deger TEXT)"));
}

}  // namespace

const std::vector<Adim>& Adimlar() {
    static const std::vector<Adim> adimlar = {
        {2, "alarm takibi", alarmTakibi},
        {6, "yedek bilgileri ve otomatik yedekleme ayarları", yedeklerIcin},
        {7, "dosya ve eşitleme tabloları", dosyaVeEsitlemeTablolari},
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
