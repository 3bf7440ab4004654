#include "revizyon.h"

#include <QRegularExpression>
#include <QString>

#include "aramadizini.h"
#include "baglanti.h"
#include "dbhatasi.h"
#include "sema.h"
#include "siraanahtari.h"
#include "sirakovasi.h"
#include "sorgu.h"

namespace Revizyon {

namespace {

// Revision steps. Each runs inside the transaction Uygula() opens and raises
// DbHatasi through Baglanti::Calistir when a statement fails.

// The first column of the first row, or an empty text when there is none.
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
    // sqlite_sequence is there once any table of the file has AUTOINCREMENT.
    const QString sayac =
        !tekMetin(db, QStringLiteral("SELECT name FROM sqlite_master WHERE name=:ad"),
                  QStringLiteral("sqlite_sequence"))
                .isEmpty()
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
        if (!SutunVar(db, QStringLiteral("Yedekler"), QLatin1String(s.ad)))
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

// The address list reads in Turkish order through a stored key and its index.
void adresSiraAnahtari(Baglanti& db) {
    SiraAnahtari::Kur(db);
}

// The cash book's sums per day, kept by triggers in the same transaction as
// every change of a movement (whoever writes it), so that a day's carried
// balance adds up days instead of movements. Adet drops a day the moment its
// last movement goes, so no rounding remainder stays behind.
void kasaGunToplamlari(Baglanti& db) {
    db.Calistir(
        QStringLiteral("Create Table If Not Exists Kasagun (Tarih DATETIME Primary Key, "
                       "Giren REAL Not Null Default 0, Cikan REAL Not Null Default 0, "
                       "Adet INTEGER Not Null Default 0)"));
    db.Calistir(QStringLiteral("Delete From Kasagun"));
    db.Calistir(QStringLiteral(
        "Insert Into Kasagun (Tarih, Giren, Cikan, Adet) Select Tarih, total(Giren), "
        "total(Cikan), count(*) From Kasahar Where Tarih Is Not Null Group By Tarih"));
    const QString ekle = QStringLiteral(
        "Insert Into Kasagun (Tarih, Giren, Cikan, Adet) Select new.Tarih, "
        "ifnull(new.Giren, 0), ifnull(new.Cikan, 0), 1 Where new.Tarih Is Not Null "
        "On Conflict (Tarih) Do Update Set Giren = Giren + excluded.Giren, "
        "Cikan = Cikan + excluded.Cikan, Adet = Adet + 1;");
    const QString cikar = QStringLiteral(
        "Update Kasagun Set Giren = Giren - ifnull(old.Giren, 0), "
        "Cikan = Cikan - ifnull(old.Cikan, 0), Adet = Adet - 1 Where Tarih = old.Tarih; "
        "Delete From Kasagun Where Tarih = old.Tarih And Adet <= 0;");
    db.Calistir(QStringLiteral("Create Trigger If Not Exists Kasahar_Gun_Ekle After Insert On "
                               "Kasahar Begin %1 End")
                    .arg(ekle));
    db.Calistir(QStringLiteral("Create Trigger If Not Exists Kasahar_Gun_Sil After Delete On "
                               "Kasahar Begin %1 End")
                    .arg(cikar));
    db.Calistir(QStringLiteral("Create Trigger If Not Exists Kasahar_Gun_Degis After Update Of "
                               "Tarih, Giren, Cikan On Kasahar Begin %1 %2 End")
                    .arg(cikar, ekle));
}

// "Tüm Kayıtlar" reads the appointments in the order of this index.
void ajandaListeIndeksi(Baglanti& db) {
    db.Calistir(QStringLiteral(
        "Create Index If Not Exists Ajanda_Liste On Ajanda (Bastar, Bassaat, Sirano)"));
}

// The lists' row counts, kept by triggers in the same transaction as every
// insert and delete (whoever writes it, the sqlite3 shell included), so that
// a whole list learns its length from one row instead of reading its index.
// Made afresh from the tables themselves, so a file upgraded again starts right.
void satirSayilari(Baglanti& db) {
    db.Calistir(
        QStringLiteral("Create Table If Not Exists Satirsayisi (Tablo TEXT Primary Key Not Null, "
                       "Adet INTEGER Not Null Default 0)"));
    db.Calistir(QStringLiteral("Delete From Satirsayisi"));
    for (const char* ad : {"Adresler", "Notlar", "Ajanda", "Kasahar"}) {
        const QString tablo = QLatin1String(ad);
        if (tekMetin(db,
                     QStringLiteral("Select name From sqlite_master Where type='table' And "
                                    "name=:ad"),
                     tablo)
                .isEmpty())
            continue;
        // Table names are the program's own, never a user's value.
        db.Calistir(QStringLiteral("Insert Into Satirsayisi (Tablo, Adet) Select '%1', count(*) "
                                   "From %1")
                        .arg(tablo));
        db.Calistir(QStringLiteral("Create Trigger If Not Exists %1_Sayi_Ekle After Insert On %1 "
                                   "Begin Update Satirsayisi Set Adet = Adet + 1 Where Tablo = "
                                   "'%1'; End")
                        .arg(tablo));
        db.Calistir(QStringLiteral("Create Trigger If Not Exists %1_Sayi_Sil After Delete On %1 "
                                   "Begin Update Satirsayisi Set Adet = Adet - 1 Where Tablo = "
                                   "'%1'; End")
                        .arg(tablo));
    }
}

// The agenda's birthday and special-day bands find the contacts of the days
// shown by month and day ("MM-dd" of the stored "yyyy-MM-dd HH:mm:ss").
void ozelGunIndeksleri(Baglanti& db) {
    db.Calistir(
        QStringLiteral("Create Index If Not Exists Adresler_Dogumgunu On Adresler "
                       "(substr(Dogumtarihi, 6, 5))"));
    db.Calistir(QStringLiteral(
        "Create Index If Not Exists Adresler_Ozelgun On Adresler (substr(Ozeltarih, 6, 5))"));
}

// The day view reads the appointments of its days along the start's index from
// the longest appointment's length before them; this index gives that length.
void ajandaSureIndeksi(Baglanti& db) {
    db.Calistir(
        QStringLiteral("Create Index If Not Exists Ajanda_Sure On Ajanda "
                       "(julianday(Bittar) - julianday(Bastar))"));
}

// The lists' rows counted per bucket of their order, so that a row's place in
// a list of any length costs a few small counts.
void siraKovalari(Baglanti& db) {
    SiraKovasi::Kur(db);
}

// The lists' and the modules' search reads a kept fold of each row's texts
// and a trigram index over it.
void aramaDizini(Baglanti& db) {
    AramaDizini::Kur(db);
}

}  // namespace

bool SutunVar(Baglanti& db, const QString& tablo, const QString& sutun) {
    Sorgu q(db);
    q.setSql(QStringLiteral("SELECT 1 FROM pragma_table_info(:tablo) WHERE name = :sutun"));
    q.paramText(QStringLiteral("tablo"), tablo);
    q.paramText(QStringLiteral("sutun"), sutun);
    q.Open();
    return q.RecordCount() > 0;
}

bool TabloVar(Baglanti& db, const QString& tablo) {
    Sorgu q(db);
    q.setSql(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = :ad"));
    q.paramText(QStringLiteral("ad"), tablo);
    q.Open();
    return q.RecordCount() > 0;
}

const std::vector<Adim>& Adimlar() {
    static const std::vector<Adim> adimlar = {
        {1, "Dosya yolları için geniş sütunlar", yollarGenisler},
        {2, "alarm takibi", alarmTakibi},
        {3, "yedek bilgileri ve otomatik yedekleme ayarları", yedeklerIcin},
        {4, "dosya ve eşitleme tabloları", dosyaVeEsitlemeTablolari},
        {5, "Tekrarlanan randevular tablosu", tekrarTablosu},
        {6, "Ayarlar tablosu", ayarTablosu},
        {7, "adres sıralama anahtarı", &adresSiraAnahtari},
        {8, "kasa gün toplamları", &kasaGunToplamlari},
        {9, "ajanda liste dizini", &ajandaListeIndeksi},
        {10, "liste satır sayıları", &satirSayilari},
        {11, "doğum günü dizinleri", &ozelGunIndeksleri},
        {12, "ajanda süre dizini", &ajandaSureIndeksi},
        {13, "liste sıra kovaları", &siraKovalari},
        {14, "arama dizini", &aramaDizini},
    };
    return adimlar;
}

int EnSon() {
    return Adimlar().empty() ? 0 : Adimlar().back().numara;
}

int Okunan(Baglanti& db) {
    if (!db.Connected()) throw DbHatasi(QStringLiteral("Veritabanı bağlantısı açık değil."));
    Sorgu q(db);
    q.setSql(QStringLiteral("PRAGMA user_version"));
    q.Open();
    return static_cast<int>(q.fieldInt(QStringLiteral("user_version")));
}

namespace {

// Earlier builds numbered the file and sync tables 7 with nothing between 2
// and 7, so a file they wrote reads 7 without the backup settings, repeating
// appointments, settings table and sort key that now come before it. Such a
// file has no Yedekayar (which every later file has from 3 on): it has had
// steps 1, 2 and the file and sync tables only, and the rest runs over it.
int gercekOkunan(Baglanti& db) {
    const int okunan = Okunan(db);
    if (okunan != 7) return okunan;
    return TabloVar(db, QStringLiteral("Yedekayar")) ? okunan : 2;
}

}  // namespace

void Uygula(Baglanti& db) {
    const int okunan = gercekOkunan(db);
    if (okunan >= EnSon()) return;
    db.Islemde([&] {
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
    });
}

}  // namespace Revizyon
