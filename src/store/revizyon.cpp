#include "revizyon.h"

#include <sqlite3.h>

#include <QString>

#include "baglanti.h"
#include "dbhatasi.h"

namespace Revizyon {

namespace {

// Revision steps. Each runs inside the transaction Uygula() opens and raises
// DbHatasi through Baglanti::Calistir when a statement fails.

// The alarm check's catch-up: the minute up to which alarms have been checked
// (one row, "yyyy-MM-dd HH:mm" of the wall clock), and an index that bounds the
// search for armed, due alarms to the rows armed for the days in question.
void alarmTakibi(Baglanti& db) {
    db.Calistir(QStringLiteral("CREATE TABLE IF NOT EXISTS Alarmtakip (Sonkontrol TEXT NOT NULL)"));
    db.Calistir(QStringLiteral(
        "CREATE INDEX IF NOT EXISTS Ajanda_Alarm ON Ajanda (Alarmvar, Alarmgun, Alarmsaat, "
        "Alarmdak)"));
}

// Repeating appointments: the Ajanda row holds the first occurrence; this
// table holds the rule (an iCalendar RRULE value), the exception days, the
// alarm's distance from each occurrence's start and the next alarm moment
// the alarm check looks for.
void tekrarTablosu(Baglanti& db) {
    db.Calistir(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS AjandaTekrar (Ajid VARCHAR(25) PRIMARY KEY NOT NULL, "
        "Kural VARCHAR(255) NOT NULL, Istisnalar TEXT, Uyarifark INTEGER, "
        "Sonrakiuyari VARCHAR(19), Ertelenen VARCHAR(19))"));
    db.Calistir(QStringLiteral(
        "CREATE INDEX IF NOT EXISTS AjandaTekrar_Sonrakiuyari ON AjandaTekrar (Sonrakiuyari)"));
    db.Calistir(QStringLiteral(
        "CREATE INDEX IF NOT EXISTS AjandaTekrar_Ertelenen ON AjandaTekrar (Ertelenen)"));
}

// Settings of the program's own that the Params row has no column for, one
// named value a row.
void ayarTablosu(Baglanti& db) {
    db.Calistir(
        QStringLiteral("CREATE TABLE IF NOT EXISTS Ayarlar (Ad VARCHAR(50) PRIMARY KEY NOT NULL, "
                       "Deger VARCHAR(255))"));
}

}  // namespace

const std::vector<Adim>& Adimlar() {
    static const std::vector<Adim> adimlar = {
        {2, "alarm takibi", alarmTakibi},
        {8, "Tekrarlanan randevular tablosu", tekrarTablosu},
        {9, "Ayarlar tablosu", ayarTablosu},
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
