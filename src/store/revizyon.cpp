#include "revizyon.h"

#include <sqlite3.h>

#include <QRegularExpression>
#include <QString>

#include "baglanti.h"
#include "dbhatasi.h"
#include "sema.h"
#include "sorgu.h"

namespace Revizyon {

namespace {

// Revision steps. Each runs inside the transaction Uygula() opens and raises
// DbHatasi through Baglanti::Calistir when a statement fails.

QString tekMetin(Baglanti& db, const QString& sql, const QString& ad) {
    Sorgu q(db);
    q.setSql(sql);
    q.paramText(QStringLiteral("ad"), ad);
    q.Open();
    return q.RecordCount() > 0 ? q.value(q.fieldNames().first()).toString() : QString();
}

// SQLite cannot change a column's CHECK in place: the table is made anew
// under its own creation text with the new limit, every row goes over with
// its Sirano, and the counter of automatic numbers keeps its place, so a
// deleted row's number is never given out again.
void sutunuGenislet(Baglanti& db, const QString& tablo, const QString& sutun, int uzunluk) {
    const QString sql = tekMetin(
        db, QStringLiteral("SELECT sql FROM sqlite_master WHERE type='table' AND name=:ad"), tablo);
    if (sql.isEmpty()) return;  // a file without the table gets it from the schema as it is
    const QRegularExpression sinir(
        QStringLiteral("(CHECK\\s*\\(\\s*length\\(\\s*%1\\s*\\)\\s*<=\\s*)(\\d+)(\\s*\\))")
            .arg(QRegularExpression::escape(sutun)),
        QRegularExpression::CaseInsensitiveOption);
    const auto m = sinir.match(sql);
    if (!m.hasMatch() || m.captured(2).toInt() >= uzunluk) return;
    QString yeni = sql;
    yeni.replace(m.capturedStart(2), m.capturedLength(2), QString::number(uzunluk));
    // "CREATE TABLE <name> (" : the new table is made under a name of its own first.
    const QRegularExpression baslik(QStringLiteral("^\\s*CREATE\\s+TABLE\\s+(\\S+)\\s*\\("),
                                    QRegularExpression::CaseInsensitiveOption);
    const auto b = baslik.match(yeni);
    if (!b.hasMatch()) throw DbHatasi(QStringLiteral("%1 tablosunun tanımı okunamadı.").arg(tablo));
    const QString gecici = tablo + QStringLiteral("_rev");
    yeni.replace(b.capturedStart(1), b.capturedLength(1), gecici);
    const bool sayacli = !tekMetin(db,
                                   QStringLiteral("SELECT name FROM sqlite_master WHERE "
                                                  "name='sqlite_sequence' AND :ad IS NOT NULL"),
                                   tablo)
                              .isEmpty();
    const QString sayac =
        sayacli
            ? tekMetin(db, QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name=:ad"), tablo)
            : QString();
    db.Calistir(QStringLiteral("DROP TABLE IF EXISTS %1").arg(gecici));
    db.Calistir(yeni);
    db.Calistir(QStringLiteral("INSERT INTO %1 SELECT * FROM %2").arg(gecici, tablo));
    db.Calistir(QStringLiteral("DROP TABLE %1").arg(tablo));
    db.Calistir(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(gecici, tablo));
    if (!sayac.isEmpty()) {
        Sorgu q(db);
        q.setSql(
            QStringLiteral("UPDATE sqlite_sequence SET seq = max(seq, :seq) WHERE name = :ad"));
        q.paramInt(QStringLiteral("seq"), sayac.toLongLong());
        q.paramText(QStringLiteral("ad"), tablo);
        q.Execute();
    }
}

// 1: a company file's path and a backup path are file paths, which are longer
// than the 75 and 150 characters Jet gave them.
void yollarGenisler(Baglanti& db) {
    sutunuGenislet(db, QStringLiteral("Params"), QStringLiteral("Ticsirket"), Sema::kYolUzunlugu);
    sutunuGenislet(db, QStringLiteral("Yedekdosyalar"), QStringLiteral("Dosyaadi"),
                   Sema::kYolUzunlugu);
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
    db.Calistir(
        QStringLiteral("CREATE TABLE IF NOT EXISTS DisKimlik (Tur TEXT NOT NULL, Uid TEXT NOT "
                       "NULL, Kimlik TEXT NOT NULL, "
                       "PRIMARY KEY (Tur, Uid))"));
    db.Calistir(
        QStringLiteral("CREATE INDEX IF NOT EXISTS DisKimlikKimlik ON DisKimlik (Tur, Kimlik)"));
    db.Calistir(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS EsitlemeDurumu (Tur TEXT NOT NULL, Kimlik TEXT NOT NULL, "
        "Href TEXT NOT NULL, Etag TEXT, Ozet TEXT, PRIMARY KEY (Tur, Kimlik))"));
    db.Calistir(QStringLiteral(
        "CREATE INDEX IF NOT EXISTS EsitlemeDurumuHref ON EsitlemeDurumu (Tur, Href)"));
    db.Calistir(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS EsitlemeAyari (Ad TEXT PRIMARY KEY NOT NULL, Deger TEXT)"));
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
        {1, "Dosya yolları için geniş sütunlar", yollarGenisler},
        {2, "alarm takibi", alarmTakibi},
        {7, "dosya ve eşitleme tabloları", dosyaVeEsitlemeTablolari},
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
                    QStringLiteral("%1: %2").arg(QString::fromUtf8(adim.aciklama), hata.mesaj()),
                    hata.kod());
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
