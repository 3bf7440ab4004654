/*
 * Creates the program's SQLite file, tells a program file from an empty or foreign one, works out
 * and applies the schema upgrade, and writes the error log. Every function shares one Sorgu. Each
 * step closes and clears it before setting new SQL, so an earlier statement or open result does
 * not carry into the next. Single statements run under Sessizce, so one that fails is skipped and
 * the rest go on. An upgrade goes in a fixed order: GuncellemeOku reads what is needed, then
 * VersiyonKontrol runs the schema upgrade, then the indexes, then the storage revisions.
 */
#include "veritabani.h"

#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>

#include "baglanti.h"
#include "dbhatasi.h"
#include "revizyon.h"
#include "sema.h"
#include "sorgu.h"
#include "veriyeri.h"
#include "zaman.h"

namespace Veritabani {

namespace {

// Runs one statement on its own. Close and clearSql come first, so neither the previous SQL nor
// its rows survive. A failure is swallowed, so callers can chain guarded steps.
void tek(Sorgu& q, const QString& satir) {
    q.Close();
    q.clearSql();
    q.addSql(satir);
    Sessizce([&] { q.Execute(); });
}

// The table's creation lines from Sema are joined into one statement. Sessizce hides its failure,
// as with tek.
void tabloOlustur(Sorgu& q, const char* ad) {
    const SemaTablo* t = Sema::Tablo(QLatin1String(ad));
    q.Close();
    q.clearSql();
    for (const QString& satir : Sema::OlusturmaSatirlari(*t)) q.addSql(satir);
    Sessizce([&] { q.Execute(); });
}

// One ALTER statement of Jet that adds several columns becomes one guarded
// statement per column, so a column that exists already does not keep the
// others out.
void sutunlarEkle(Sorgu& q, const char* tablo,
                  std::initializer_list<std::pair<const char*, const char*>> sutunlar) {
    // Each column becomes its own ALTER through SutunTanimi. For example, {{"kolesira",
    // "Integer"}} on "params" gives "Alter Table params Add Column " followed by
    // SutunTanimi("kolesira", "Integer").
    for (const auto& [ad, tip] : sutunlar)
        tek(q, QStringLiteral("Alter Table %1 Add Column %2")
                   .arg(QLatin1String(tablo),
                        Sema::SutunTanimi(QLatin1String(ad), QLatin1String(tip))));
}

// Each index command is a separate statement, so one that fails does not block the others.
void indeksler(Sorgu& q) {
    for (const QString& k : Sema::IndeksKomutlari()) tek(q, k);
}

}  // namespace

QString UzunSaat() {
    return Zaman::SuAn().toString(QStringLiteral("HH:mm:ss"));
}
QString KisaSaat() {
    return Zaman::SuAn().toString(QStringLiteral("HH:mm"));
}

// bounded(42, 122) excludes the upper bound, so each of the 20 characters is a code from 42 to
// 121.
QString RastgeleAnahtar() {
    // The system's random source: two keys made in the same instant still differ.
    QString anahtar;
    anahtar.reserve(20);
    for (int i = 0; i < 20; ++i)
        anahtar.append(QChar(static_cast<char16_t>(QRandomGenerator::system()->bounded(42, 122))));
    return anahtar;
}

namespace {

// Names of the program's tables the open file holds.
QStringList programTablolari(Sorgu& q) {
    // sqlite_master lists every table in the file. Only names that Sema::Tablo knows are kept, so
    // tables of another program are not counted. Closes q before returning.
    q.Close();
    q.setSql(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table'"));
    q.Open();
    QStringList adlar;
    for (; !q.Eof(); q.Next()) {
        const QString ad = q.fieldText(QStringLiteral("name"));
        if (Sema::Tablo(ad)) adlar << ad;
    }
    q.Close();
    return adlar;
}

}  // namespace

// Builds the file under a temporary name, fills and checks it, renames it into place and opens it
// there. On every path, db ends named for yol.
OlusturmaSonucu VeritabaniOlustur(Baglanti& db, Sorgu& q, const QString& yol) {
    db.Close();
    // The file is made and filled under another name in the same folder and
    // only then put in place: a start cut short (killed, a full disk) leaves
    // no half-made file that later starts would take for the data file.
    const QString gecici = yol + QStringLiteral(".olusturuluyor");
    // Removing the file first means CreateDatabase starts from nothing rather than from a leftover
    // half-made file.
    QFile::remove(gecici);  // left by a creation that did not finish
    try {
        Baglanti::CreateDatabase(gecici);
    } catch (const DbHatasi&) {
        return OlusturmaSonucu::Olusturulamadi;
    }
    db.setDatabaseName(gecici);
    try {
        db.Open();
    } catch (const DbHatasi&) {
        // The temporary file is dropped and db is pointed back at the real path, so a later Open
        // does not reach the temporary name.
        QFile::remove(gecici);
        db.setDatabaseName(yol);
        return OlusturmaSonucu::Acilamadi;
    }
    TablolariOlustur(db, q);
    // Single statements of the creation may fail unnoticed: the file counts
    // only when every table and the version row are there.
    bool tamam = false;
    // Passes only when the count of known tables equals the number of tables in Sema and Versiyon
    // holds exactly one row. TablolariOlustur inserts exactly that one row.
    Sessizce([&] {
        tamam = programTablolari(q).size() == static_cast<int>(Sema::Tablolar().size());
        q.setSql(QStringLiteral("Select Count(*) As Sayi From Versiyon"));
        q.Open();
        tamam = tamam && q.fieldInt(QStringLiteral("Sayi")) == 1;
        q.Close();
    });
    // db is closed and named back to yol before the rename, so the temporary file is not held open
    // while it is renamed.
    db.Close();
    db.setDatabaseName(yol);
    // A failed check and a failed rename end the same way: the temporary file is deleted and the
    // result is Olusturulamadi.
    if (!tamam || !VeriYeri::YenidenAdlandir(gecici, yol)) {
        QFile::remove(gecici);
        return OlusturmaSonucu::Olusturulamadi;
    }
    VeriYeri::KlasoruEsitle(yol);
    try {
        db.Open();
    } catch (const DbHatasi&) {
        return OlusturmaSonucu::Acilamadi;
    }
    return OlusturmaSonucu::Tamam;
}

// Any known table makes the file a program file. Otherwise it is Bos only when sqlite_master is
// empty (no index, view or trigger either) and no storage revision is recorded. Anything else is
// Yabanci.
DosyaTuru DosyaTuruBul(Baglanti& db, Sorgu& q) {
    if (!programTablolari(q).isEmpty()) return DosyaTuru::Program;
    q.setSql(QStringLiteral("SELECT count(*) AS Sayi FROM sqlite_master"));
    q.Open();
    const bool bos = q.fieldInt(QStringLiteral("Sayi")) == 0;
    q.Close();
    return bos && Revizyon::Okunan(db) == 0 ? DosyaTuru::Bos : DosyaTuru::Yabanci;
}

void TablolariOlustur(Baglanti& db, Sorgu& q) {
    db.AcmayaCalis();
    // One transaction: the new file is written once, not once per statement.
    const bool islem = Sessizce([&] { db.Calistir(QStringLiteral("BEGIN")); });
    for (const SemaTablo& t : Sema::Tablolar()) {
        tabloOlustur(q, t.ad);
        // Params and Versiyon get their single default row right after their table's CREATE,
        // inside the same transaction.
        if (qstrcmp(t.ad, "Params") == 0) {
            q.Close();
            q.clearSql();
            q.addSql(QStringLiteral(
                "INSERT INTO Params (kurtarih, kursaat, sonbiltarih, sonbilsaat, skinname, tuslar, "
                "kolmod, gridcol1, gridcol2, gridhbackcol, gridhcol, gridcol, gridfontsize, "
                "gridfont, kolesira, ftpdeneme, gunyontem, acilismesaj, keyvalue)"));
            q.addSql(QStringLiteral(
                "Values (:kurtarih, :kursaat, :sonbiltarih, :sonbilsaat, :skinname, :tuslar, 2, "
                ":gridcol1, :gridcol2, :gridhbackcol, :gridhcol, :gridcol, :gridfontsize, "
                ":gridfont, :kolesira, 0, 0, 1, :keyvalue)"));
            q.paramDate(QStringLiteral("kurtarih"), Zaman::Bugun());
            q.paramText(QStringLiteral("kursaat"), KisaSaat());
            // sonbiltarih is set to two days before today, while kurtarih is today.
            q.paramDate(QStringLiteral("sonbiltarih"), Zaman::Bugun().addDays(-2));
            q.paramText(QStringLiteral("sonbilsaat"), KisaSaat());
            q.paramText(QStringLiteral("skinname"), QStringLiteral("Retro (internal)"));
            q.paramText(QStringLiteral("tuslar"), Sema::TusMetni());
            q.paramInt(QStringLiteral("gridcol1"), 16777215);
            q.paramInt(QStringLiteral("gridcol2"), 12639424);
            q.paramInt(QStringLiteral("gridhbackcol"), 8388608);
            q.paramInt(QStringLiteral("gridhcol"), 16777215);
            q.paramInt(QStringLiteral("gridcol"), -16777211);
            q.paramInt(QStringLiteral("gridfontsize"), 9);
            q.paramText(QStringLiteral("gridfont"), QStringLiteral("MS Sans Serif"));
            q.paramInt(QStringLiteral("kolesira"), 0);
            q.paramText(QStringLiteral("keyvalue"), RastgeleAnahtar());
            Sessizce([&] { q.Execute(); });
        } else if (qstrcmp(t.ad, "Versiyon") == 0) {
            q.Close();
            q.clearSql();
            q.addSql(QStringLiteral("INSERT INTO Versiyon (Versiyonno, Tarih, Saat, Aciklama)"));
            q.addSql(QStringLiteral("Values (:Verno, :Tarih, :Saat, :Aciklama)"));
            q.paramInt(QStringLiteral("Verno"), Sema::kSurum);
            q.paramDate(QStringLiteral("Tarih"), Zaman::Bugun());
            q.paramText(QStringLiteral("Saat"), UzunSaat());
            q.paramText(QStringLiteral("Aciklama"), QString());
            Sessizce([&] { q.Execute(); });
        }
    }
    // The indexes come after the loop because they refer to tables created in it.
    indeksler(q);
    if (islem) Sessizce([&] { db.Calistir(QStringLiteral("COMMIT")); });
    q.Close();
}

namespace {

// Opens the connection if needed. Open raises DbHatasi when Versiyon cannot be read, which is how
// GuncellemeOku and VersiyonKontrol raise it. The version comes from the row the cursor stands on,
// the first one.
int surumOku(Baglanti& db, Sorgu& q) {
    if (!db.Connected()) db.Open();
    q.Close();
    q.setSql(QStringLiteral("Select Versiyon.* From Versiyon"));
    q.Open();
    const int surum = static_cast<int>(q.fieldInt(QStringLiteral("Versiyonno")));
    q.Close();
    return surum;
}

// Whether the indexes are as IndeksKomutlari() leaves them.
bool indekslerTamam(Sorgu& q) {
    // Reads the existing index names once. Then each CREATE INDEX IF NOT EXISTS command whose name
    // is missing, or DROP INDEX IF EXISTS command whose name is present, means the indexes are not
    // as IndeksKomutlari leaves them. Commands matching neither pattern are not checked.
    static const QRegularExpression olustur(QStringLiteral("^CREATE INDEX IF NOT EXISTS (\\w+)"));
    static const QRegularExpression kaldir(QStringLiteral("^DROP INDEX IF EXISTS (\\w+)"));
    q.Close();
    q.setSql(QStringLiteral("SELECT name FROM sqlite_master WHERE type='index'"));
    q.Open();
    QStringList varolan;
    for (; !q.Eof(); q.Next()) varolan << q.fieldText(QStringLiteral("name"));
    q.Close();
    for (const QString& k : Sema::IndeksKomutlari()) {
        if (const auto m = olustur.match(k); m.hasMatch() && !varolan.contains(m.captured(1)))
            return false;
        if (const auto m = kaldir.match(k); m.hasMatch() && varolan.contains(m.captured(1)))
            return false;
    }
    return true;
}

}  // namespace

// Any one of the three reasons is enough. A file at the current version with its indexes and
// revisions in place needs nothing.
bool Guncelleme::Gerekli() const {
    return surum < Sema::kSurum || indeksler || revizyonlar;
}

// surumOku runs first: it opens the connection that the index and revision checks then use.
Guncelleme GuncellemeOku(Baglanti& db, Sorgu& q) {
    Guncelleme g;
    g.surum = surumOku(db, q);
    g.indeksler = !indekslerTamam(q);
    g.revizyonlar = Revizyon::Okunan(db) < Revizyon::EnSon();
    return g;
}

void VersiyonKontrol(Baglanti& db, Sorgu& q) {
    // Reads the needed work and applies it in one call. Callers that already hold a Guncelleme use
    // the overload instead.
    VersiyonKontrol(db, q, GuncellemeOku(db, q));
}

void VersiyonKontrol(Baglanti& db, Sorgu& q, const Guncelleme& gereken) {
    if (gereken.surum < Sema::kSurum) VeritabaniGuncelle(db, q, gereken.surum);
    // The indexes also serve files that came from elsewhere already at the
    // current version; a file that has them is not written to. An upgrade
    // from an older schema makes the tables they index, so it checks again.
    if (gereken.indeksler || (gereken.surum < Sema::kSurum && !indekslerTamam(q))) indeksler(q);
    q.Close();
    // Then the program's own storage revisions, all or none.
    if (gereken.revizyonlar) Revizyon::Uygula(db);
}

// Every step is guarded by the version it first appeared in, so a file gets every step above its
// version. For surum 44, only the steps below 45, 46, 51 and 53 run, plus the unconditional steps
// at the end. Tables are created before any columns are added, so Ajanda exists when the step
// below 45 adds its alarm columns.
void VeritabaniGuncelle(Baglanti& db, Sorgu& q, int surum) {
    db.AcmayaCalis();
    const bool islem = Sessizce([&] { db.Calistir(QStringLiteral("BEGIN")); });
    if (surum < 19) {
        tabloOlustur(q, "Hatalog");
        tabloOlustur(q, "Kasahar");
    }
    if (surum < 21) tabloOlustur(q, "Ajanda");
    if (surum < 5) {
        // The new column is filled at once, since the ALTER leaves it NULL in existing rows.
        sutunlarEkle(q, "params", {{"kolesira", "Integer"}});
        tek(q, QStringLiteral("Update params Set kolesira=0 Where (kolesira is Null)"));
    }
    if (surum < 19)
        sutunlarEkle(q, "params", {{"Bilginame", "String(25)"}, {"Kullanici", "String(25)"}});
    if (surum < 29)
        sutunlarEkle(q, "params", {{"kulisim", "String(30)"}, {"kulsirket", "String(30)"}});
    if (surum < 39) tabloOlustur(q, "Sadres");
    if (surum < 42) sutunlarEkle(q, "params", {{"gunyontem", "Integer"}});
    if (surum < 43) sutunlarEkle(q, "adresler", {{"ozeltarih", "Date"}, {"notlar", "String(175)"}});
    if (surum < 44) {
        sutunlarEkle(q, "params", {{"ftpdeneme", "Integer"}});
        tek(q, QStringLiteral("Update params Set ftpdeneme=0"));
    }
    if (surum < 45) {
        sutunlarEkle(q, "Ajanda",
                     {{"Alarmgun", "Date"}, {"Alarmsaat", "Integer"}, {"Alarmdak", "Integer"}});
        sutunlarEkle(q, "params",
                     {{"kolmod", "Integer"},
                      {"kurtarih", "Date"},
                      {"Kursaat", "String(5)"},
                      {"sonbiltarih", "Date"},
                      {"Sonbilsaat", "String(5)"},
                      {"Keyvalue", "String(20)"}});
        q.Close();
        q.clearSql();
        // Fills the columns just added in the single Params row, including a fresh record key.
        q.addSql(
            QStringLiteral("Update params Set kolmod=0, kurtarih=:kurtarih, kursaat=:kursaat, "
                           "sonbiltarih=:sonbiltarih, sonbilsaat=:sonbilsaat, keyvalue=:keyvalue"));
        q.paramDate(QStringLiteral("kurtarih"), Zaman::Bugun());
        q.paramText(QStringLiteral("kursaat"), KisaSaat());
        q.paramDate(QStringLiteral("sonbiltarih"), Zaman::Bugun());
        q.paramText(QStringLiteral("sonbilsaat"), KisaSaat());
        q.paramText(QStringLiteral("keyvalue"), RastgeleAnahtar());
        Sessizce([&] { q.Execute(); });
    }
    if (surum < 46) {
        sutunlarEkle(q, "params", {{"acilismesaj", "Integer"}});
        tek(q, QStringLiteral("Update params Set acilismesaj=0"));
    }
    if (surum < 51) {
        tabloOlustur(q, "Notlar");
        sutunlarEkle(q, "params", {{"Eposta", "String(50)"}});
    }
    if (surum < 53)
        sutunlarEkle(q, "params",
                     {{"Ticprogram", "Integer"},
                      {"Ticsirket", "String(75)"},
                      {"Ticserver", "String(50)"},
                      {"Ticveritab", "String(30)"},
                      {"Ticuser", "String(30)"},
                      {"Ticpass", "String(30)"},
                      {"Ticdonem", "String(10)"}});
    // Runs on every upgrade, whatever the starting version.
    tek(q, QStringLiteral("Update params Set ftpdeneme=0"));
    q.Close();
    q.clearSql();
    // No WHERE clause: every Versiyon row gets the current version, today's date and the time.
    q.addSql(QStringLiteral("UPDATE Versiyon Set Versiyonno=:Verno, Tarih=:Tarih, Saat=:Saat"));
    q.paramInt(QStringLiteral("Verno"), Sema::kSurum);
    q.paramDate(QStringLiteral("Tarih"), Zaman::Bugun());
    q.paramText(QStringLiteral("Saat"), UzunSaat());
    Sessizce([&] { q.Execute(); });
    if (islem) Sessizce([&] { db.Calistir(QStringLiteral("COMMIT")); });
    q.Close();
}

// AcmayaCalis is called first, so logging may be attempted with the connection closed. The row
// carries today's date and the long time. Any failure is swallowed and q is left closed.
void HataKaydet(Baglanti& db, Sorgu& q, int numara, const QString& yordam, const QString& mesaj) {
    db.AcmayaCalis();
    q.Close();
    q.clearSql();
    q.addSql(QStringLiteral(
        "Insert Into Hatalog (Tarih, Saat, Hatano, Procname, Mesaj) Values (:Tarih, :Saat, "
        ":Hatano, :Procname, :Mesaj)"));
    q.paramDate(QStringLiteral("Tarih"), Zaman::Bugun());
    q.paramText(QStringLiteral("Saat"), UzunSaat());
    q.paramInt(QStringLiteral("Hatano"), numara);
    q.paramText(QStringLiteral("Procname"), yordam);
    q.paramText(QStringLiteral("Mesaj"), mesaj);
    Sessizce([&] { q.Execute(); });
    q.Close();
}

}  // namespace Veritabani
