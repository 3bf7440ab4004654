// The kept search index: the lists' "Ara" and the search across the modules
// find through it exactly the rows, in the order, that folding every row
// finds, also after rows are written, changed and deleted from the sqlite3
// shell; an older file gets its index when it is upgraded.
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QtTest>

#include "aramadizini.h"
#include "baglanti.h"
#include "genelarama.h"
#include "kayitortami.h"
#include "revizyon.h"
#include "sayfalimodel.h"
#include "tfadresler.h"
#include "tfajanda.h"
#include "tfnotlar.h"
#include "tohum.h"
#include "turkce.h"

namespace {

// Pieces of the texts: Turkish letters in both cases, accents, blanks and
// what SQL's LIKE and FTS5's query language would read as syntax.
const QStringList kParcalar = {
    QStringLiteral("Ali"),  QStringLiteral("veli"),   QStringLiteral("İsmail"),
    QStringLiteral("IŞIK"), QStringLiteral("ığdır"),  QStringLiteral("Öz"),
    QStringLiteral("türk"), QStringLiteral("şirket"), QStringLiteral("Çağ"),
    QStringLiteral("Âli"),  QStringLiteral("%"),      QStringLiteral("_"),
    QStringLiteral("\""),   QStringLiteral("'"),      QStringLiteral("*"),
    QStringLiteral("AND"),  QStringLiteral("NEAR("),  QStringLiteral(" "),
    QStringLiteral("0532"), QStringLiteral("ozturk"), QStringLiteral("i̇"),
    QStringLiteral("ü"),    QStringLiteral("-"),      QStringLiteral("OR"),
};

// Returns an empty string on one call in eight; otherwise it joins one to four pieces picked at
// random, so a text can mix a Turkish case pair with LIKE or FTS5 syntax. For example, "%"
// followed by "İsmail" gives "%İsmail".
QString rastgeleMetin(QRandomGenerator& r) {
    if (r.bounded(8) == 0) return QString();
    QString s;
    const int n = 1 + r.bounded(4);
    for (int i = 0; i < n; ++i) s += kParcalar[r.bounded(kParcalar.size())];
    return s;
}

// Short enough for any text column of the file.
QVariant metinYaDaBos(QRandomGenerator& r) {
    // An empty text becomes a null QVariant, so the column stores NULL and not ''. The searches
    // therefore meet both missing and filled columns.
    const QString s = rastgeleMetin(r).left(15);
    return s.isEmpty() ? QVariant() : QVariant(s);
}

// A text for SQL typed in the shell: quoted, NULL for none.
QString sqlMetni(const QVariant& v) {
    // Each single quote inside is doubled. For example, the piece "'" becomes the literal ''''. A
    // null value is written as a bare NULL with no quotes, so the shell stores a real NULL.
    if (v.isNull()) return QStringLiteral("NULL");
    return QLatin1Char('\'') + v.toString().replace(QLatin1Char('\''), QStringLiteral("''")) +
           QLatin1Char('\'');
}

// Writes adet rows into each of Adresler, Notlar, Ajanda and Kasahar, with every searched text
// drawn from the same generator r. Keyvalue takes the loop index. In Ajanda, :p2 fills both Bastar
// and Bittar, so each entry starts and ends on one day.
void satirlarEkle(KayitOrtami& o, QRandomGenerator& r, int adet) {
    // All 4 × adet inserts go inside one transaction, so the 600 rows of a 150-row call are
    // written together.
    o.sql(QStringLiteral("Begin"));
    for (int i = 0; i < adet; ++i) {
        o.sql(QStringLiteral(
                  "Insert Into Adresler (Ad, Soyad, Sirket, Sehir, Telefon1, Gsm, "
                  "Notlar, Dogumtarihi, Keyvalue) Values (:p1, :p2, :p3, :p4, :p5, :p6, :p7, "
                  ":p8, :p9)"),
              {metinYaDaBos(r), metinYaDaBos(r), metinYaDaBos(r), metinYaDaBos(r), metinYaDaBos(r),
               metinYaDaBos(r), metinYaDaBos(r),
               QDateTime(QDate(1950 + r.bounded(60), 1 + r.bounded(12), 1 + r.bounded(28)),
                         QTime(0, 0)),
               QString::number(i)});
        // Dates stay inside January, February and March 2026 by adding 0..27 days to the 1st, so
        // every generated day exists.
        o.sql(QStringLiteral("Insert Into Notlar (Tarih, Saat, Aciklama, Notmetin, Durum) Values "
                             "(:p1, '09:00', :p2, :p3, 0)"),
              {QDateTime(QDate(2026, 1, 1 + r.bounded(28)), QTime(0, 0)), metinYaDaBos(r),
               metinYaDaBos(r)});
        o.sql(QStringLiteral("Insert Into Ajanda (Ajid, Bastar, Bittar, Bassaat, Bitsaat, "
                             "Aciklama) Values (:p1, :p2, :p2, '10:00:00', '11:00:00', :p3)"),
              {QStringLiteral("a%1").arg(r.generate()),
               QDateTime(QDate(2026, 2, 1 + r.bounded(28)), QTime(0, 0)), metinYaDaBos(r)});
        o.sql(QStringLiteral("Insert Into Kasahar (Tarih, Saat, Giren, Cikan, Aciklama) Values "
                             "(:p1, '12:00', 10, 0, :p2)"),
              {QDateTime(QDate(2026, 3, 1 + r.bounded(28)), QTime(0, 0)), metinYaDaBos(r)});
    }
    // The transaction is closed only after all four tables have their rows.
    o.sql(QStringLiteral("Commit"));
}

// Writes from the sqlite3 shell: new rows, rows changed and deleted.
QString kabukYazilari(QRandomGenerator& r) {
    // Builds one script of 15 rounds. Each round inserts, updates and deletes in Adresler, updates
    // Notlar and Ajanda, and deletes and inserts in Kasahar. The rows the script touches are
    // picked by SQLite's own random(), not by r, so they differ from run to run even under one
    // seed.
    QStringList s;
    for (int i = 0; i < 15; ++i) {
        // Keyvalue is 'k' plus a random number. Only Ad, Soyad and Sirket get text, so the other
        // searched columns of these rows stay NULL.
        s << QStringLiteral(
                 "Insert Into Adresler (Ad, Soyad, Sirket, Keyvalue) Values (%1, %2, "
                 "%3, 'k%4');")
                 .arg(sqlMetni(metinYaDaBos(r)), sqlMetni(metinYaDaBos(r)),
                      sqlMetni(metinYaDaBos(r)))
                 .arg(r.generate());
        // Changes Soyad and Web on one row chosen by random(). If the table is empty, the subquery
        // yields NULL and no row changes.
        s << QStringLiteral(
                 "Update Adresler Set Soyad = %1, Web = %2 Where Sirano = (Select "
                 "Sirano From Adresler Order By random() Limit 1);")
                 .arg(sqlMetni(metinYaDaBos(r)), sqlMetni(metinYaDaBos(r)));
        s << QStringLiteral(
            "Delete From Adresler Where Sirano = (Select Sirano From Adresler "
            "Order By random() Limit 1);");
        s << QStringLiteral(
                 "Update Notlar Set Notmetin = %1 Where Sirano = (Select Sirano From "
                 "Notlar Order By random() Limit 1);")
                 .arg(sqlMetni(metinYaDaBos(r)));
        // The day digit runs from 1 to 9, so Bastar is always '2026-04-01' to '2026-04-09'. This
        // moves the entry into April while its text changes.
        s << QStringLiteral(
                 "Update Ajanda Set Aciklama = %1, Bastar = '2026-04-0%2 00:00:00' "
                 "Where Sirano = (Select Sirano From Ajanda Order By random() Limit 1);")
                 .arg(sqlMetni(metinYaDaBos(r)))
                 .arg(1 + r.bounded(9));
        s << QStringLiteral(
            "Delete From Kasahar Where Sirano = (Select Sirano From Kasahar "
            "Order By random() Limit 1);");
        s << QStringLiteral(
                 "Insert Into Kasahar (Tarih, Saat, Giren, Cikan, Aciklama) Values "
                 "('2026-03-05 00:00:00', '12:00', 0, 5, %1);")
                 .arg(sqlMetni(metinYaDaBos(r)));
    }
    // A row given another Sirano keeps no text under its old one.
    s << QStringLiteral(
        "Update Adresler Set Sirano = (Select max(Sirano) + 1000 From Adresler) "
        "Where Sirano = (Select min(Sirano) From Adresler);");
    // The statements are joined by spaces into a single argument, which the shell runs against the
    // file named before it.
    return s.join(QLatin1Char(' '));
}

// "Modül sirano" for every row found.
QStringList genelSonuc(Baglanti& db, const QString& aranan, bool harfsiz) {
    // Returns up to 1000 hits as "module Sirano", in the order Ara gives them. Comparing two such
    // lists therefore checks order as well as membership.
    QStringList l;
    for (const auto& s : GenelArama::Ara(db, aranan, harfsiz, 1000))
        l << QStringLiteral("%1 %2").arg(GenelArama::ModulAdi(s.modul)).arg(s.sirano);
    return l;
}

}  // namespace

class TstAramaDizini : public QObject {
    Q_OBJECT

private slots:
    void tamTaramaylaAyni();
    void cokBekleyenArkadaIslenir();
    void eskiDosyaDizinlenir();
};

// Compares each search on the live file with the same search on a copy whose Aramafts table is
// dropped. Round 0 uses the rows as inserted; rounds 1 and 2 each first run a shell script of
// writes. Any difference fails with the round, the typed text, the harfsiz flag and the table.
void TstAramaDizini::tamTaramaylaAyni() {
    const QString kabuk = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
    if (kabuk.isEmpty()) QSKIP("sqlite3 kabuğu yok");
    // Every row and text the test makes follows from this one seed, so a failing run can be
    // repeated.
    const quint32 t = tohum();
    TOHUMLA(t);
    QRandomGenerator r(t);
    KayitOrtami o;
    satirlarEkle(o, r, 150);

    // The lists' own searches, as their windows define them.
    std::vector<SayfaTanimi> listeler;
    {
        // The windows exist only inside this block. Only their search definitions are copied into
        // listeler before the windows are destroyed.
        TFAdresler adresler;
        listeler.push_back(adresler.izgara()->modeli()->tanim());
        TFNotlar notlar;
        listeler.push_back(notlar.izgara()->modeli()->tanim());
        TFAjanda ajanda;
        listeler.push_back(ajanda.DbKayitlar->modeli()->tanim());
    }
    Baglanti& db = Dm->DB_Zafo;
    // Each list's index is prepared once with a throwaway text before any comparison. On failure,
    // QVERIFY2 names the table.
    for (const SayfaTanimi& l : listeler)
        QVERIFY2(AramaDizini::Arama::Hazirla(db, l.tablo, l.arananlar, QStringLiteral("x"), false,
                                             false),
                 qPrintable(l.tablo));

    const QString dosya = db.databaseName();
    const QString kopya = o.dizin.filePath(QStringLiteral("tam.db"));
    for (int tur = 0; tur < 3; ++tur) {
        if (tur > 0) {
            // The program's connection is closed while the shell writes the file, and reopened
            // before anything is read.
            db.Close();
            QProcess p;
            p.start(kabuk, {dosya, kabukYazilari(r)});
            QVERIFY(p.waitForFinished(20000));
            // Any error printed by the shell, or a nonzero exit, fails the round, so every
            // statement of the script must have run.
            QCOMPARE(QString::fromUtf8(p.readAllStandardError()), QString());
            QCOMPARE(p.exitCode(), 0);
            db.Open();
        }
        // The same file without its index: every row is folded, as before it.
        QFile::remove(kopya);
        Sorgu k(db);
        // The copy is a snapshot of the file after this round's shell writes. Both sides therefore
        // hold the same rows.
        k.setSql(QStringLiteral("Vacuum Into :Dosya"));
        k.paramText(QStringLiteral("Dosya"), kopya);
        k.Execute();
        Baglanti tam;
        tam.setDatabaseName(kopya);
        tam.Open();
        // Only Aramafts is dropped in the copy.
        tam.Calistir(QStringLiteral("Drop Table Aramafts"));

        // Texts typed: fixed ones, and pieces of the rows themselves.
        QStringList aranacaklar = {
            QStringLiteral("a"),      QStringLiteral("I"),         QStringLiteral("öz"),
            QStringLiteral("oz"),     QStringLiteral("İSM"),       QStringLiteral("ısm"),
            QStringLiteral("%"),      QStringLiteral("_"),         QStringLiteral("\""),
            QStringLiteral("'"),      QStringLiteral("*"),         QStringLiteral("\"a\" AND"),
            QStringLiteral("NEAR("),  QStringLiteral("AND"),       QStringLiteral("li ve"),
            QStringLiteral(" "),      QStringLiteral("1.19"),      QStringLiteral("ozturk"),
            QStringLiteral("öztürk"), QStringLiteral("yok burada")};
        // Samples up to 30 rows of names and note texts, and takes a piece from a random start
        // with a length of 1 to 8. mid() stops at the end of the text. For example, m = "Ali
        // veli", bas = 4 and length 3 give "vel".
        Sorgu ornek(db);
        ornek.setSql(QStringLiteral(
            "Select Coalesce(Ad, '') || ' ' || Coalesce(Soyad, '') As M From Adresler Union All "
            "Select Coalesce(Notmetin, '') From Notlar"));
        ornek.Open();
        // The RecordCount() check stops the loop at once when both tables are empty, since
        // bounded(0) cannot be used.
        for (int i = 0; i < 30 && ornek.RecordCount() > 0; ++i) {
            ornek.setRecNo(r.bounded(ornek.RecordCount()));
            const QString m = ornek.fieldText(QStringLiteral("M"));
            if (m.isEmpty()) continue;
            const int bas = r.bounded(int(m.size()));
            aranacaklar << m.mid(bas, 1 + r.bounded(8));
        }

        // Every text is searched both with harfsiz off and with it on, each through every list and
        // through the search across the modules.
        for (const QString& aranan : aranacaklar) {
            for (const bool harfsiz : {false, true}) {
                const QString ne =
                    QStringLiteral("tur %1, \"%2\", harfsiz %3").arg(tur).arg(aranan).arg(harfsiz);
                for (const SayfaTanimi& l : listeler) {
                    // The list's own sort and direction are used, with the typed text folded by
                    // Turkce::Katla as the list would fold it.
                    AramaGecisi g{l, l.siralama, l.azalan, Turkce::Katla(aranan, harfsiz), harfsiz};
                    if (g.oku(db) != g.oku(tam))
                        QFAIL(qPrintable(ne + QStringLiteral(" ") + l.tablo));
                    // Under a header sort too.
                    g.siralama = {
                        QStringLiteral("Coalesce(%1, '') Collate TURKCE").arg(l.arananlar.last())};
                    g.azalan = true;
                    const auto dizinden = g.oku(db);
                    if (dizinden != g.oku(tam))
                        QFAIL(qPrintable(ne + QStringLiteral(" ") + l.tablo));
                }
                // The search across the modules is compared on both connections with the unfolded
                // text, since GenelArama is given aranan and harfsiz itself.
                const QStringList genel = genelSonuc(db, aranan, harfsiz);
                if (genel != genelSonuc(tam, aranan, harfsiz))
                    QFAIL(qPrintable(ne + QStringLiteral(" genel arama")));
            }
        }
        // Every queued row was folded by the searches.
        QCOMPARE(o.deger(QStringLiteral("Select count(*) From Aramakuyrugu")).toInt(), 0);
    }
}

// Writes 2500 addresses in one transaction, leaving 2500 rows queued. The method then checks that
// a search on the interface thread falls back to folding every row, that a search given a cancel
// flag works through the queue, and that the prepared index then finds the same rows.
void TstAramaDizini::cokBekleyenArkadaIslenir() {
    KayitOrtami o;
    o.sql(QStringLiteral("Begin"));
    for (int i = 0; i < 2500; ++i)
        o.sql(QStringLiteral("Insert Into Adresler (Ad, Soyad, Keyvalue) Values (:p1, :p2, :p3)"),
              {i % 2 ? QStringLiteral("İsmail") : QStringLiteral("Irmak"),
               QStringLiteral("Öztürk %1").arg(i), QString::number(i)});
    o.sql(QStringLiteral("Commit"));
    TFAdresler adresler;
    const SayfaTanimi l = adresler.izgara()->modeli()->tanim();
    // "ztürk 12" matches only a Soyad whose number starts with 12. Below 2500 those are 12, 120 to
    // 129 and 1200 to 1299, which makes 1 + 10 + 100 = 111.
    const AramaGecisi g{l, l.siralama, l.azalan, Turkce::Katla(QStringLiteral("ztürk 12"), false),
                        false};
    const auto bekleyen = [&] {
        return o.deger(QStringLiteral("Select count(*) From Aramakuyrugu")).toInt();
    };
    // So many rows waiting are not folded on the interface thread: the
    // search folds every row there, as it did before the index.
    const std::vector<qint64> tam = g.oku(Dm->DB_Zafo);
    QCOMPARE(tam.size(), size_t(111));  // 12, 120..129, 1200..1299
    QCOMPARE(bekleyen(), 2500);
    // A search off the interface thread waits for them, and finds the same.
    const std::atomic<bool> iptal{false};
    QVERIFY(g.oku(Dm->DB_Zafo, &iptal) == tam);
    QCOMPARE(bekleyen(), 0);
    // With the queue empty, Hazirla must succeed, and the plain search must return the same 111
    // ids from the index.
    QVERIFY(AramaDizini::Arama::Hazirla(Dm->DB_Zafo, l.tablo, l.arananlar, g.aranan, false, false));
    QVERIFY(g.oku(Dm->DB_Zafo) == tam);
}

// Turns a fresh file back into one without the index: the tables, the twelve triggers and
// user_version 12. It then writes rows and reopens the file through a new TDm, so DataModuleCreate
// runs the upgrade over them.
void TstAramaDizini::eskiDosyaDizinlenir() {
    KayitOrtami o;
    // A file as the program left it before the index.
    for (const char* s : {"Drop Table Aramafts", "Drop Table Aramametni", "Drop Table Aramakuyrugu",
                          "Drop Trigger Adresler_Ara_Ekle", "Drop Trigger Adresler_Ara_Degis",
                          "Drop Trigger Adresler_Ara_Sil", "Drop Trigger Notlar_Ara_Ekle",
                          "Drop Trigger Notlar_Ara_Degis", "Drop Trigger Notlar_Ara_Sil",
                          "Drop Trigger Ajanda_Ara_Ekle", "Drop Trigger Ajanda_Ara_Degis",
                          "Drop Trigger Ajanda_Ara_Sil", "Drop Trigger Kasahar_Ara_Ekle",
                          "Drop Trigger Kasahar_Ara_Degis", "Drop Trigger Kasahar_Ara_Sil",
                          "Pragma user_version = 12"})
        o.sql(QString::fromUtf8(s));
    o.sql(
        QStringLiteral("Insert Into Adresler (Ad, Soyad, Keyvalue) Values ('İsmail', 'Öztürk', "
                       "'a'), ('Irmak', 'Oz', 'b')"));
    o.sql(QStringLiteral("Insert Into Kasahar (Tarih, Giren, Cikan, Aciklama) Values (:p1, 100, "
                         "0, 'Öztürk kira')"),
          {QDate(2026, 1, 5)});
    // Dm stays null while no module exists, and is set again only after DataModuleCreate has
    // succeeded.
    o.dm.reset();
    Dm = nullptr;
    o.dm = std::make_unique<TDm>(o.dizin.path());
    QVERIFY(o.dm->DataModuleCreate());
    Dm = o.dm.get();
    QCOMPARE(o.deger(QStringLiteral("Pragma user_version")).toInt(), Revizyon::EnSon());
    // The rows there were are folded by the upgrade, not left for a search.
    QCOMPARE(o.deger(QStringLiteral("Select count(*) From Aramakuyrugu")).toInt(), 0);
    // At least three rows are expected: the two addresses and the one Kasahar movement written
    // above.
    QVERIFY(o.deger(QStringLiteral("Select count(*) From Aramametni")).toInt() >= 3);
    // Without harfsiz, "öztü" finds only the two "Öztürk" texts. With harfsiz, "oz" also reaches
    // them, so both Öztürk rows join 'Oz'.
    const QStringList bulunan = genelSonuc(Dm->DB_Zafo, QStringLiteral("öztü"), false);
    QCOMPARE(bulunan, (QStringList{QStringLiteral("Fihrist 1"), QStringLiteral("Kasa 1")}));
    QCOMPARE(genelSonuc(Dm->DB_Zafo, QStringLiteral("oz"), false),
             (QStringList{QStringLiteral("Fihrist 2")}));
    QCOMPARE(genelSonuc(Dm->DB_Zafo, QStringLiteral("oz"), true),
             (QStringList{QStringLiteral("Fihrist 2"), QStringLiteral("Fihrist 1"),
                          QStringLiteral("Kasa 1")}));
    // The sqlite3 shell reads the file, its index included.
    const QString kabuk = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
    // Without a sqlite3 shell the test ends here as passed, not skipped.
    if (kabuk.isEmpty()) return;
    Dm->DB_Zafo.Close();
    QProcess p;
    // integrity_check prints "ok", and FTS5's 'integrity-check' command prints nothing when the
    // index matches its content. The last query must count 3 rows for "ztu", read by the shell's
    // own FTS5.
    p.start(kabuk, {Dm->DB_Zafo.databaseName(),
                    QStringLiteral("Pragma integrity_check; Insert Into Aramafts(Aramafts) "
                                   "Values ('integrity-check'); Select count(*) From Aramafts "
                                   "Where Aramafts Match '\"ztu\"';")});
    QVERIFY(p.waitForFinished(10000));
    QCOMPARE(QString::fromUtf8(p.readAllStandardError()), QString());
    QCOMPARE(QString::fromUtf8(p.readAllStandardOutput()), QStringLiteral("ok\n3\n"));
    Dm->DB_Zafo.Open();
}

KAYIT_TEST_MAIN(TstAramaDizini)
#include "tst_aramadizini.moc"
