#include "aramadizini.h"

#include <QSet>
#include <vector>

#include "baglanti.h"
#include "dbhatasi.h"
#include "revizyon.h"
#include "sorgu.h"
#include "turkce.h"

namespace AramaDizini {

namespace {

// A source: the texts one search looks in. Its keys in the index are its
// number shifted past any Sirano, plus the row's Sirano, so that a source's
// rows lie together and a row's key is found without a second index.
struct Kaynak {
    int no;
    const char* tablo;
    QStringList ifadeler;
};

constexpr int kKaydirma = 40;
// Rows waiting that a search folds wherever it runs: a moment's work.
constexpr int kAzBekleyen = 2000;
// The rows an upgrade folds at once (a few seconds at most).
constexpr int kKucukDosya = 30000;

qint64 tabanOf(int no) {
    return qint64(no) << kKaydirma;
}

// The lists' "Ara" (what their columns show) and the search across the
// modules. A new source may be added with a new number; the texts of one
// never change under its number, since the file keeps their folds.
const std::vector<Kaynak>& kaynaklar() {
    static const std::vector<Kaynak> k = {
        {1,
         "Adresler",
         {"Ad", "Soyad", "Sirket", "Adres1", "Adres2", "Adres3", "Semt", "Sehir", "Telefon1",
          "Telefon2", "Gsm", "Faks", "Eposta", "Web", "strftime('%d.%m.%Y', Dogumtarihi)"}},
        {2,
         "Adresler",
         {"Ad", "Soyad", "Sirket", "Adres1", "Adres2", "Adres3", "Semt", "Sehir", "Telefon1",
          "Telefon2", "Faks", "Gsm", "Eposta", "Notlar", "Web"}},
        {3,
         "Notlar",
         {"strftime('%d.%m.%Y', Tarih)", "Saat", "Aciklama", "substr(Notmetin, 1, 50)"}},
        {4, "Notlar", {"Aciklama", "Notmetin"}},
        {5,
         "Ajanda",
         {"Nullif(strftime('%d.%m.%Y', Bastar), '30.12.1899')", "Bassaat",
          "Nullif(strftime('%d.%m.%Y', Bittar), '30.12.1899')", "Bitsaat", "Aciklama"}},
        {6, "Ajanda", {"Aciklama"}},
        {7, "Kasahar", {"Aciklama"}},
    };
    return k;
}

// The columns the sources of a table read: a change to any other (a sort
// key, a state) leaves the folds as they are and queues nothing.
QString sutunlarOf(const QString& tablo) {
    if (tablo == QLatin1String("Adresler"))
        return QStringLiteral(
            "Sirano, Ad, Soyad, Sirket, Adres1, Adres2, Adres3, Semt, Sehir, Telefon1, Telefon2, "
            "Gsm, Faks, Eposta, Web, Dogumtarihi, Notlar");
    if (tablo == QLatin1String("Notlar"))
        return QStringLiteral("Sirano, Tarih, Saat, Aciklama, Notmetin");
    if (tablo == QLatin1String("Ajanda"))
        return QStringLiteral("Sirano, Bastar, Bassaat, Bittar, Bitsaat, Aciklama");
    return QStringLiteral("Sirano, Aciklama");
}

// The letter-free fold of a fold (Turkce::Katla with harfsiz is this of the
// plain one): ç ğ ı ö ş ü to their Latin letters.
const char16_t kHarfler[][2] = {{u'ç', u'c'}, {u'ğ', u'g'}, {u'ı', u'i'},
                                {u'ö', u'o'}, {u'ş', u's'}, {u'ü', u'u'}};

QString harfsizSql(const QString& ifade) {
    QString s = ifade;
    for (const auto& h : kHarfler)
        s = QStringLiteral("replace(%1, '%2', '%3')").arg(s, QChar(h[0]), QChar(h[1]));
    return s;
}

QString harfsiz(QString metin) {
    for (const auto& h : kHarfler) metin.replace(QChar(h[0]), QChar(h[1]));
    return metin;
}

// The rows of a table waiting in the queue, counted up to sinir.
int bekleyen(Baglanti& db, const QString& tablo, int sinir) {
    Sorgu q(db);
    q.setSql(
        QStringLiteral("Select count(*) As Adet From (Select 1 From Aramakuyrugu Where Tablo "
                       "= :Tablo Limit :Sinir)"));
    q.paramText(QStringLiteral("Tablo"), tablo);
    q.paramInt(QStringLiteral("Sinir"), sinir);
    q.Open();
    return static_cast<int>(q.fieldInt(QStringLiteral("Adet")));
}

}  // namespace

const QStringList& Tablolar() {
    static const QStringList t = {QStringLiteral("Adresler"), QStringLiteral("Notlar"),
                                  QStringLiteral("Ajanda"), QStringLiteral("Kasahar")};
    return t;
}

void Kur(Baglanti& db) {
    db.Calistir(QStringLiteral(
        "Create Table If Not Exists Aramakuyrugu (Tablo TEXT Not Null, Sirano INTEGER Not Null)"));
    // A table's waiting rows are counted and read by its name while others wait too.
    db.Calistir(QStringLiteral(
        "Create Index If Not Exists Aramakuyrugu_Tablo On Aramakuyrugu (Tablo)"));
    // The letter-free fold is computed when read, not stored.
    db.Calistir(QStringLiteral("Create Table If Not Exists Aramametni (Anahtar INTEGER Primary "
                               "Key, Katli TEXT, Harfsiz TEXT Generated Always As (%1) Virtual)")
                    .arg(harfsizSql(QStringLiteral("Katli"))));
    // The trigram index keeps only which rows hold a trigram (detail none);
    // its texts are Aramametni's, so that the sqlite3 shell reads it, checks it
    // and can build it again ('integrity-check', 'rebuild').
    db.Calistir(QStringLiteral(
        "Create Virtual Table If Not Exists Aramafts Using fts5(Harfsiz, tokenize = 'trigram "
        "case_sensitive 1', detail = none, content = 'Aramametni', content_rowid = 'Anahtar', "
        "columnsize = 0)"));
    db.Calistir(
        QStringLiteral("Create Trigger If Not Exists Aramametni_Ekle After Insert On "
                       "Aramametni Begin Insert Into Aramafts (rowid, Harfsiz) Values "
                       "(new.Anahtar, new.Harfsiz); End"));
    db.Calistir(
        QStringLiteral("Create Trigger If Not Exists Aramametni_Sil After Delete On "
                       "Aramametni Begin Insert Into Aramafts (Aramafts, rowid, Harfsiz) "
                       "Values ('delete', old.Anahtar, old.Harfsiz); End"));
    db.Calistir(
        QStringLiteral("Create Trigger If Not Exists Aramametni_Degis After Update On "
                       "Aramametni Begin Insert Into Aramafts (Aramafts, rowid, Harfsiz) "
                       "Values ('delete', old.Anahtar, old.Harfsiz); Insert Into Aramafts "
                       "(rowid, Harfsiz) Values (new.Anahtar, new.Harfsiz); End"));
    for (const QString& tablo : Tablolar()) {
        if (!Revizyon::TabloVar(db, tablo)) continue;
        QStringList anahtarlar;
        for (const Kaynak& k : kaynaklar())
            if (tablo == QLatin1String(k.tablo))
                anahtarlar << QStringLiteral("%1 + old.Sirano").arg(tabanOf(k.no));
        // Table names are the program's own, never a user's value.
        db.Calistir(QStringLiteral("Create Trigger If Not Exists %1_Ara_Ekle After Insert On %1 "
                                   "Begin Insert Into Aramakuyrugu (Tablo, Sirano) Values ('%1', "
                                   "new.Sirano); End")
                        .arg(tablo));
        db.Calistir(QStringLiteral("Create Trigger If Not Exists %1_Ara_Degis After Update Of %2 "
                                   "On %1 Begin Insert Into Aramakuyrugu (Tablo, Sirano) Values "
                                   "('%1', old.Sirano), ('%1', new.Sirano); End")
                        .arg(tablo, sutunlarOf(tablo)));
        db.Calistir(QStringLiteral("Create Trigger If Not Exists %1_Ara_Sil After Delete On %1 "
                                   "Begin Delete From Aramametni Where Anahtar In (%2); End")
                        .arg(tablo, anahtarlar.join(QStringLiteral(", "))));
        db.Calistir(QStringLiteral("Insert Into Aramakuyrugu (Tablo, Sirano) Select '%1', Sirano "
                                   "From %1")
                        .arg(tablo));
    }
    // A small file is folded here, in a moment; a large one would hold the
    // start for as long as folding every row takes.
    Sorgu q(db);
    q.setSql(QStringLiteral("Select count(*) As Adet From Aramakuyrugu"));
    q.Open();
    if (q.fieldInt(QStringLiteral("Adet")) <= kKucukDosya) Isle(db);
}

void Isle(Baglanti& db, const QString& yalniz) {
    // In parts, each committed: a pass stopped (a newer search) keeps what it
    // has folded, and many rows written at once (an import) hold the file
    // for a moment at a time.
    constexpr int kParti = 50000;
    const QString secilen = QStringLiteral("(:Yalniz = '' Or Tablo = :Yalniz)");
    for (bool bitti = false; !bitti;) {
        db.Islemde([&] {
            Sorgu son(db);
            son.setSql(QStringLiteral("Select max(rowid) As Son From (Select rowid From "
                                      "Aramakuyrugu Where %1 Order By rowid Limit :Parti)")
                           .arg(secilen));
            son.paramInt(QStringLiteral("Parti"), kParti);
            son.paramText(QStringLiteral("Yalniz"), yalniz);
            son.Open();
            if (son.value(QStringLiteral("Son")).isNull()) {
                bitti = true;
                return;
            }
            const qint64 sinir = son.fieldInt(QStringLiteral("Son"));
            Sorgu tablolar(db);
            tablolar.setSql(QStringLiteral("Select Distinct Tablo From Aramakuyrugu Where rowid "
                                           "<= :Son And %1")
                                .arg(secilen));
            tablolar.paramInt(QStringLiteral("Son"), sinir);
            tablolar.paramText(QStringLiteral("Yalniz"), yalniz);
            tablolar.Open();
            QSet<QString> bekleyen;
            for (tablolar.First(); !tablolar.Eof(); tablolar.Next())
                bekleyen.insert(tablolar.fieldText(QStringLiteral("Tablo")));
            const QString kuyruk = QStringLiteral(
                "(Select Sirano From Aramakuyrugu Where Tablo = :Tablo And rowid <= :Son)");
            for (const Kaynak& k : kaynaklar()) {
                const QString tablo = QLatin1String(k.tablo);
                if (!bekleyen.contains(tablo)) continue;
                // The row's old fold goes (its trigrams with it) and the new
                // one, the very text KATLA gives the full pass, comes in; a row
                // deleted since it was queued has none.
                Sorgu q(db);
                q.setSql(
                    QStringLiteral("Delete From Aramametni Where Anahtar In (Select :Taban "
                                   "+ Sirano From Aramakuyrugu Where Tablo = :Tablo And rowid "
                                   "<= :Son)"));
                q.paramInt(QStringLiteral("Taban"), tabanOf(k.no));
                q.paramText(QStringLiteral("Tablo"), tablo);
                q.paramInt(QStringLiteral("Son"), sinir);
                q.Execute();
                q.setSql(
                    QStringLiteral("Insert Into Aramametni (Anahtar, Katli) Select Anahtar, "
                                   "Katli From (Select :Taban + Sirano As Anahtar, %1 As Katli "
                                   "From %2 Where Sirano In %3) Where Katli <> ''")
                        .arg(Turkce::KatlaSql(k.ifadeler), tablo, kuyruk));
                q.paramInt(QStringLiteral("Taban"), tabanOf(k.no));
                q.paramText(QStringLiteral("Tablo"), tablo);
                q.paramInt(QStringLiteral("Son"), sinir);
                q.paramInt(QStringLiteral("Harfsiz"), 0);
                q.Execute();
            }
            Sorgu sil(db);
            sil.setSql(
                QStringLiteral("Delete From Aramakuyrugu Where rowid <= :Son And %1").arg(secilen));
            sil.paramInt(QStringLiteral("Son"), sinir);
            sil.paramText(QStringLiteral("Yalniz"), yalniz);
            sil.Execute();
        });
    }
}

std::optional<Arama> Arama::Hazirla(Baglanti& db, const QString& tablo, const QStringList& ifadeler,
                                    const QString& aranan, bool harfsizMi, bool bekleyebilir) {
    const Kaynak* kaynak = nullptr;
    for (const Kaynak& k : kaynaklar())
        if (tablo == QLatin1String(k.tablo) && ifadeler == k.ifadeler) kaynak = &k;
    if (!kaynak || aranan.isEmpty()) return std::nullopt;
    // A file without the index (one opened read-only before its revision), or
    // one with rows queued that may not be written now, is searched in full.
    // Many rows waiting (an older file's, just upgraded; a large import) are
    // folded only by a search off the interface thread, which may wait for
    // them; the interface thread folds every row as before meanwhile.
    bool hazir = false;
    Sessizce([&] {
        if (!Revizyon::TabloVar(db, QStringLiteral("Aramafts"))) return;
        const int n = bekleyen(db, tablo, kAzBekleyen + 1);
        if (n > 0) {
            if (db.SaltOkunur() || (n > kAzBekleyen && !bekleyebilir)) return;
            Isle(db, tablo);
        }
        hazir = true;
    });
    if (!hazir) return std::nullopt;

    Arama a;
    a.taban_ = tabanOf(kaynak->no);
    a.aranan_ = aranan;
    a.harfsiz_ = harfsizMi;
    // Trigrams of the letter-free fold: each a quoted string, so that nothing
    // typed (quotes, *, AND, NEAR) is read as the query's syntax. A row must
    // hold every one; whether it holds the text itself is checked after.
    const QList<uint> harfler = harfsiz(aranan).toUcs4();
    QStringList uclular;
    for (qsizetype i = 0; i + 3 <= harfler.size(); ++i) {
        const QString u = QString::fromUcs4(reinterpret_cast<const char32_t*>(&harfler[i]), 3);
        const QString s = QLatin1Char('"') +
                          QString(u).replace(QLatin1Char('"'), QStringLiteral("\"\"")) +
                          QLatin1Char('"');
        if (!uclular.contains(s)) uclular << s;
    }
    a.esleme_ = uclular.join(QStringLiteral(" AND "));
    return a;
}

QString Arama::kosul(const QString& sirano) const {
    // The plain fold holds the plain search; the letter-free search is looked
    // for in the fold's letter-free form.
    const QString metin = harfsiz_ ? QStringLiteral("m.Harfsiz") : QStringLiteral("m.Katli");
    if (esleme_.isEmpty())
        // Shorter than a trigram: the kept folds are read, none folded again.
        return QStringLiteral(
                   "%1 In (Select m.Anahtar - :DizinTaban From Aramametni m Where "
                   "m.Anahtar Between :DizinTaban And :DizinSon And instr(%2, "
                   ":DizinAranan) > 0)")
            .arg(sirano, metin);
    return QStringLiteral(
               "%1 In (Select m.Anahtar - :DizinTaban From Aramafts Join Aramametni m "
               "On m.Anahtar = Aramafts.rowid Where Aramafts Match :DizinEsleme And "
               "Aramafts.rowid Between :DizinTaban And :DizinSon And instr(%2, "
               ":DizinAranan) > 0)")
        .arg(sirano, metin);
}

void Arama::bagla(Sorgu& q) const {
    q.paramInt(QStringLiteral("DizinTaban"), taban_);
    q.paramInt(QStringLiteral("DizinSon"), taban_ + (qint64(1) << kKaydirma) - 1);
    q.paramText(QStringLiteral("DizinAranan"), aranan_);
    if (!esleme_.isEmpty()) q.paramText(QStringLiteral("DizinEsleme"), esleme_);
}

}  // namespace AramaDizini
