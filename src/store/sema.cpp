/*
 * Holds the fixed table layout in Jet type names and turns it into SQLite text. Tablolar is the
 * layout, and Tablo finds one table in it by name without regard to case. Uzunluk reads a text
 * column's limit from the layout. SutunTanimi writes one column's definition, and
 * OlusturmaSatirlari joins those definitions into a whole Create Table statement. IndeksKomutlari
 * and TusMetni return fixed texts and need no state.
 */
#include "sema.h"

#include <QRegularExpression>

namespace Sema {

const std::vector<SemaTablo>& Tablolar() {
    // The list is built once on the first call and returned by reference, so the pointers that
    // Tablo hands out stay valid for the rest of the run.
    static const std::vector<SemaTablo> tablolar = {
        {"Adresler",
         {{"Sirano", "Autoincrement"},
          {"Ad", "String(25)"},
          {"Soyad", "String(25)"},
          {"Sirket", "String(50)"},
          {"Adres1", "String(50)"},
          {"Adres2", "String(50)"},
          {"Adres3", "String(50)"},
          {"Semt", "String(25)"},
          {"Sehir", "String(25)"},
          {"Telefon1", "String(15)"},
          {"Telefon2", "String(15)"},
          {"Faks", "String(15)"},
          {"Gsm", "String(15)"},
          {"Eposta", "String(50)"},
          {"Dogumtarihi", "Date"},
          {"Notlar", "String(175)"},
          {"Ozeltarih", "Date"},
          {"Web", "String(50)"},
          {"Keyvalue", "String(20)"}}},
        {"Ajanda",
         {{"Sirano", "Autoincrement"},
          {"Ajid", "String(25)"},
          {"Bastar", "Date"},
          {"Bittar", "Date"},
          {"Bassaat", "String(10)"},
          {"Bitsaat", "String(10)"},
          {"Aciklama", "String(150)"},
          {"Alarmvar", "Integer"},
          {"Alarmgun", "Date"},
          {"Alarmsaat", "Integer"},
          {"Alarmdak", "Integer"},
          {"Alarmonce", "Integer"}}},
        {"Hatalog",
         {{"Sirano", "Autoincrement"},
          {"Tarih", "Date"},
          {"Saat", "String(10)"},
          {"Hatano", "Integer"},
          {"Procname", "String(30)"},
          {"Mesaj", "String(50)"}}},
        {"Kasahar",
         {{"Sirano", "Autoincrement"},
          {"Tarih", "Date"},
          {"Saat", "String(10)"},
          {"Giren", "Double"},
          {"Cikan", "Double"},
          {"Aciklama", "String(40)"}}},
        {"Notlar",
         {{"Sirano", "Autoincrement"},
          {"Tarih", "Date"},
          {"Saat", "String(5)"},
          {"Aciklama", "String(50)"},
          {"Notmetin", "String(200)"},
          {"Durum", "Integer"}}},
        {"Params",
         {{"tuslar", "String(75)"},     {"kurtarih", "Date"},          {"kursaat", "String(5)"},
          {"sonbiltarih", "Date"},      {"sonbilsaat", "String(5)"},   {"gridcol1", "Integer"},
          {"gridcol2", "Integer"},      {"gridhbackcol", "Integer"},   {"gridhcol", "Integer"},
          {"gridcol", "Integer"},       {"gridfontsize", "Integer"},   {"gridfont", "String(30)"},
          {"skinname", "String(30)"},   {"kolesira", "Integer"},       {"kolmod", "Integer"},
          {"musterikod", "String(15)"}, {"kulisim", "String(30)"},     {"kulsirket", "String(30)"},
          {"bilginame", "String(25)"},  {"kullanici", "String(25)"},   {"progdizin", "String(100)"},
          {"keyvalue", "String(20)"},   {"acilismesaj", "Integer"},    {"ftpdeneme", "Integer"},
          {"gunyontem", "Integer"},     {"Eposta", "String(50)"},      {"Ticprogram", "Integer"},
          {"Ticserver", "String(50)"},  {"Ticveritab", "String(30)"},  {"Ticuser", "String(30)"},
          {"Ticpass", "String(30)"},    {"Ticsirket", "String(1024)"}, {"Ticdonem", "String(10)"}}},
        {"Sadres", {{"Sirano", "Autoincrement"}, {"Adres", "String(40)"}, {"Durum", "Integer"}}},
        {"Yedekler", {{"Sirano", "Autoincrement"}, {"Tarih", "Date"}}},
        {"Yedekdosyalar", {{"Sirano", "Autoincrement"}, {"Dosyaadi", "String(1024)"}}},
        {"Versiyon",
         {{"Versiyonno", "Integer"},
          {"Tarih", "Date"},
          {"Saat", "String(10)"},
          {"Aciklama", "String(40)"}}},
    };
    return tablolar;
}

// Returns the first table whose name matches regardless of case, or nullptr. For example,
// "adresler" finds Adresler.
const SemaTablo* Tablo(const QString& ad) {
    for (const SemaTablo& t : Tablolar())
        if (ad.compare(QLatin1String(t.ad), Qt::CaseInsensitive) == 0) return &t;
    return nullptr;
}

namespace {

// Matches a whole type text of the form String(n) in any case, allowing spaces only before the
// parenthesis, and captures n. "String(25)" gives 25, while "String( 25 )" does not match.
const QRegularExpression& metinTipi() {
    static const QRegularExpression metin(QStringLiteral("^String\\s*\\((\\d+)\\)$"),
                                          QRegularExpression::CaseInsensitiveOption);
    return metin;
}

}  // namespace

// Returns 0 when the table or column is unknown or the column is not String(n). Kasahar's Aciklama
// gives 40, and Giren gives 0 because it is Double.
int Uzunluk(const QString& tablo, const QString& sutun) {
    const SemaTablo* t = Tablo(tablo);
    if (!t) return 0;
    for (const SemaSutun& s : t->sutunlar) {
        if (sutun.compare(QLatin1String(s.ad), Qt::CaseInsensitive) != 0) continue;
        // The type is trimmed first because the pattern is anchored at both ends. The first column
        // whose name matches decides the result.
        const auto m = metinTipi().match(QLatin1String(s.tip).trimmed());
        return m.hasMatch() ? m.captured(1).toInt() : 0;
    }
    return 0;
}

// Maps a trimmed Jet type, compared without regard to case, to a SQLite column definition. ("Ad",
// "String(25)") gives "Ad TEXT COLLATE NOCASE CHECK (length(Ad) <= 25)", which is the CHECK form
// that the revision step for widening columns searches for and raises.
QString SutunTanimi(const QString& ad, const QString& jetTipi) {
    const QRegularExpression& metin = metinTipi();
    const QString tip = jetTipi.trimmed();
    // An INTEGER PRIMARY KEY with AUTOINCREMENT makes SQLite keep the table's counter in
    // sqlite_sequence.
    if (tip.compare(QLatin1String("Autoincrement"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("%1 INTEGER PRIMARY KEY AUTOINCREMENT").arg(ad);
    if (tip.compare(QLatin1String("Integer"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("%1 INTEGER CHECK (%1 BETWEEN -2147483648 AND 2147483647)").arg(ad);
    if (tip.compare(QLatin1String("Double"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("%1 REAL").arg(ad);
    if (tip.compare(QLatin1String("Date"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("%1 DATETIME").arg(ad);
    const auto m = metin.match(tip);
    if (m.hasMatch())
        return QStringLiteral("%1 TEXT COLLATE NOCASE CHECK (length(%1) <= %2)")
            .arg(ad, m.captured(1));
    // Any other type text follows the column name unchanged. ("X", "BLOB") gives "X BLOB".
    return QStringLiteral("%1 %2").arg(ad, tip);
}

// Returns the header, one line per column with ", " after every column but the last, and the
// closing parenthesis. Yedekler gives "Create Table Yedekler (", "Sirano INTEGER PRIMARY KEY
// AUTOINCREMENT, ", "Tarih DATETIME" and ")". Put together without separators, these form one
// statement.
QStringList OlusturmaSatirlari(const SemaTablo& tablo) {
    QStringList satirlar{QStringLiteral("Create Table %1 (").arg(QLatin1String(tablo.ad))};
    const int n = static_cast<int>(tablo.sutunlar.size());
    for (int i = 0; i < n; ++i) {
        const SemaSutun& s = tablo.sutunlar[i];
        satirlar.append(SutunTanimi(QLatin1String(s.ad), QLatin1String(s.tip)) +
                        (i + 1 < n ? QStringLiteral(", ") : QString()));
    }
    satirlar.append(QStringLiteral(")"));
    return satirlar;
}

// Each statement uses IF EXISTS or IF NOT EXISTS, so running the list again over a file that
// already has these indexes changes nothing. The drop removes the index on Kasahar's Tarih alone,
// and Tarih leads the index made after it.
QStringList IndeksKomutlari() {
    return {
        QStringLiteral("CREATE INDEX IF NOT EXISTS Ajanda_Ajid ON Ajanda (Ajid)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS Ajanda_Alarmgun ON Ajanda (Alarmgun)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS Ajanda_Bastar ON Ajanda (Bastar)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS Adresler_Keyvalue ON Adresler (Keyvalue)"),
        // The cash book sums every earlier day's amounts: with the amounts in
        // the index those sums never touch the table itself.
        QStringLiteral("DROP INDEX IF EXISTS Kasahar_Tarih"),
        QStringLiteral(
            "CREATE INDEX IF NOT EXISTS Kasahar_TarihTutar ON Kasahar (Tarih, Giren, Cikan)"),
    };
}

// Returns the same literal on every call. Nothing in this file reads or checks its entries.
QString TusMetni() {
    return QStringLiteral(
        "Ü221;Ğ219;İ222;Ş186;Ç220;Ö191;.190;-189;*223;-109;+107;*106;/111;\"192;,188;");
}

}  // namespace Sema
