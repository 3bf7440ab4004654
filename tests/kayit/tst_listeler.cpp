// The windowed lists, the stored Turkish sort key and the cash book's day sums
// against the plain full queries they stand for, on random files.

#include <QAbstractItemModelTester>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTest>

#include "kasatoplam.h"
#include "kayitortami.h"
#include "revizyon.h"
#include "sayfalimodel.h"
#include "siraanahtari.h"
#include "sirakovasi.h"
#include "tohum.h"
#include "turkce.h"
#include "zaman.h"

namespace {

// Names with the letters Turkish order cares about, case pairs that tie,
// and characters outside the plain set that only the collator orders.
const QStringList kParcalar = {
    QStringLiteral("ali"),   QStringLiteral("Ali"),   QStringLiteral("ALİ"),
    QStringLiteral("Çetin"), QStringLiteral("cem"),   QStringLiteral("İsmail"),
    QStringLiteral("Irmak"), QStringLiteral("ılgın"), QStringLiteral("Şule"),
    QStringLiteral("şükrü"), QStringLiteral("Öz"),    QStringLiteral("oya"),
    QStringLiteral("Üzüm"),  QStringLiteral("ğ"),     QStringLiteral("Émile"),
    QStringLiteral("Zoë"),   QStringLiteral("Ω"),     QStringLiteral("a-b"),
    QStringLiteral("a b"),   QStringLiteral("12"),    QString()};

// Takes one piece, and in one call out of three appends a second, so names range from empty (the
// null piece) to two joined pieces such as "Alicem"; left(25) caps the length.
QString rastgeleAd(QRandomGenerator& r) {
    QString s = kParcalar[r.bounded(kParcalar.size())];
    if (r.bounded(3) == 0) s += kParcalar[r.bounded(kParcalar.size())];
    return s.left(25);
}

// Closes the shared query first, so it can be called whatever state the caller left it in, and
// closes it again after, so the next caller finds it closed. The Sirano values come back in the
// order the SQL itself gives.
QList<qint64> siranolar(Sorgu& q, const QString& sql) {
    q.Close();
    q.setSql(sql);
    q.Open();
    QList<qint64> l;
    for (q.First(); !q.Eof(); q.Next()) l << q.fieldInt(QStringLiteral("Sirano"));
    q.Close();
    return l;
}

// Reads every row of the model in a shuffled order of blocks, so that rows
// come from both ends and from anchors on either side.
QList<qint64> modeldenOku(SayfaliModel& m, QRandomGenerator& r) {
    // A Fisher–Yates shuffle fixes the order in which rows are asked for. The results are written
    // back by row index, so the returned list is always in model order, however the reads jumped
    // around.
    const int n = m.rowCount();
    QList<int> satirlar;
    for (int i = 0; i < n; ++i) satirlar << i;
    // Going from the last index down, each slot swaps with a random slot at or below it. Every
    // order of the n rows is then equally likely, and each index still appears exactly once.
    for (int i = n - 1; i > 0; --i) satirlar.swapItemsAt(i, r.bounded(i + 1));
    // Slots start at -1, but the shuffled list holds every index once, so each slot is overwritten
    // by m.sirano before the return.
    std::vector<qint64> l(static_cast<size_t>(n), -1);
    for (int s : satirlar) l[static_cast<size_t>(s)] = m.sirano(s);
    return QList<qint64>(l.begin(), l.end());
}

// The address list is ordered by the stored Siraanahtari column, and kosul is passed in bare. The
// tests add "Where" themselves when they build the matching full query. Those queries order by Ad
// and Soyad in TURKCE collation, or by Siraanahtari, then Sirano, so both orders must give the
// same rows.
SayfaliModel* adresModeli(QObject* sahip, const QString& kosul = QString()) {
    return new SayfaliModel(Dm->DB_Zafo,
                            {QStringLiteral("Adresler"),
                             QStringLiteral("Adresler.*"),
                             {QStringLiteral("Siraanahtari")},
                             false,
                             kosul,
                             QStringLiteral("Sirano"),
                             {},
                             {}},
                            {{QStringLiteral("Ad"), QStringLiteral("Ad"), 80, Qt::AlignLeft, {}}},
                            sahip);
}

// The agenda list is ordered by Bastar then Bassaat. The tests expect Sirano to break the ties
// that remain, as in "Order By Bastar, Bassaat, Sirano".
SayfaliModel* ajandaModeli(QObject* sahip) {
    return new SayfaliModel(
        Dm->DB_Zafo,
        {QStringLiteral("Ajanda"),
         QStringLiteral("Ajanda.*"),
         {QStringLiteral("Bastar"), QStringLiteral("Bassaat")},
         false,
         QString(),
         QStringLiteral("Sirano"),
         {},
         {}},
        {{QStringLiteral("Aciklama"), QStringLiteral("A"), 80, Qt::AlignLeft, {}}}, sahip);
}

// Built with no order column and the flag set to true, this list is checked against "Order By
// Sirano Desc": the newest note comes first.
SayfaliModel* notModeli(QObject* sahip) {
    return new SayfaliModel(
        Dm->DB_Zafo,
        {QStringLiteral("Notlar"),
         QStringLiteral("Sirano, Aciklama"),
         {},
         true,
         QString(),
         QStringLiteral("Sirano"),
         {},
         {}},
        {{QStringLiteral("Aciklama"), QStringLiteral("A"), 80, Qt::AlignLeft, {}}}, sahip);
}

}  // namespace

// Each slot builds its own KayitOrtami, fills it from a seeded generator and checks the model, the
// kept counts or the cash sums against a direct query or a plain C++ computation over the same
// rows.
class TstListeler : public QObject {
    Q_OBJECT

private slots:
    void anahtarTurkceSiradir();
    void adresListesiTamSorguyla_data();
    void adresListesiTamSorguyla();
    void aramaVeSiralamaTamSorguyla_data();
    void aramaVeSiralamaTamSorguyla();
    void disaridanYazilanAnahtarTamamlanir();
    void ajandaVeNotlarTamSorguyla();
    void gunToplamlariTamToplamla();
    void satirSayilariTamSayimla();
    void siraKovalariTamSayimla();
    void eskiDosyaYukseltilir();
    void sqlite3KabuguOkurVeYazar();
};

void TstListeler::anahtarTurkceSiradir() {
    const quint32 t = tohum();
    TOHUMLA(t);
    QRandomGenerator r(t);
    // For each of 3000 random pairs, byte order of the two stored keys must give the same sign as
    // Turkce::Karsilastir. Pairs the comparison calls equal must therefore produce identical keys,
    // not merely keys that sort close together.
    for (int i = 0; i < 3000; ++i) {
        const QString a = rastgeleAd(r), b = rastgeleAd(r);
        const QByteArray ka = SiraAnahtari::Anahtar({a}), kb = SiraAnahtari::Anahtar({b});
        const int beklenen = Turkce::Karsilastir(a, b);
        // QByteArray's operator< compares bytes lexicographically, which is also how the database
        // orders the stored blob keys.
        const int bulunan = ka < kb ? -1 : (ka == kb ? 0 : 1);
        // Karsilastir may return any magnitude, so only its sign is compared: (x > 0) - (x < 0)
        // maps it to -1, 0 or 1.
        if ((beklenen > 0) - (beklenen < 0) != bulunan)
            QFAIL(qPrintable(
                QStringLiteral("%1 / %2: %3 yerine %4").arg(a, b).arg(beklenen).arg(bulunan)));
    }
    // Fields compare one after the other: a shorter first name goes first
    // whatever the last names are.
    QVERIFY(SiraAnahtari::Anahtar({QStringLiteral("Ali"), QStringLiteral("Zeki")}) <
            SiraAnahtari::Anahtar({QStringLiteral("Alim"), QStringLiteral("Ahmet")}));
}

// The rows cover no rows, one row, exactly kBlok rows, many blocks, and a filter that keeps only
// the rows whose Sirano is not a multiple of three, about two thirds of 1500.
void TstListeler::adresListesiTamSorguyla_data() {
    QTest::addColumn<int>("adet");
    QTest::addColumn<QString>("kosul");
    QTest::newRow("boş") << 0 << QString();
    QTest::newRow("bir") << 1 << QString();
    QTest::newRow("bir blok") << SayfaliModel::kBlok << QString();
    QTest::newRow("çok blok") << 2000 << QString();
    QTest::newRow("süzgeçli") << 1500 << QStringLiteral("Sirano % 3 <> 0");
}

void TstListeler::adresListesiTamSorguyla() {
    QFETCH(int, adet);
    QFETCH(QString, kosul);
    const quint32 t = tohum();
    TOHUMLA(t);
    QRandomGenerator r(t);
    KayitOrtami o;
    // The inserts run in one transaction, so adding 2000 rows takes a single commit.
    o.sql(QStringLiteral("Begin"));
    for (int i = 0; i < adet; ++i)
        o.sql(QStringLiteral("Insert Into Adresler (Ad, Soyad, Keyvalue) Values (:p1, :p2, :p3)"),
              {rastgeleAd(r), rastgeleAd(r), QString::number(i)});
    o.sql(QStringLiteral("Commit"));
    // Rows written through SQL carry no key until Tamamla fills them, as
    // disaridanYazilanAnahtarTamamlanir checks, so the keys are completed before any list is
    // built.
    SiraAnahtari::Tamamla(Dm->DB_Zafo);

    QObject sahip;
    SayfaliModel* m = adresModeli(&sahip, kosul);
    // The tester is attached before Yukle, so every signal the load emits is checked against the
    // item-model rules, and any breach fails this test.
    QAbstractItemModelTester denetci(m, QAbstractItemModelTester::FailureReportingMode::QtTest);
    m->Yukle();
    // The reference order is Ad and then Soyad under the TURKCE collation, with Sirano breaking
    // ties. "Where" is prefixed only when a filter is given.
    const QList<qint64> beklenen = siranolar(
        o.q(), QStringLiteral("Select Sirano From Adresler %1 Order By Ad Collate TURKCE, "
                              "Soyad Collate TURKCE, Sirano")
                   .arg(kosul.isEmpty() ? QString() : QStringLiteral("Where ") + kosul));
    QCOMPARE(m->rowCount(), beklenen.size());
    QCOMPARE(modeldenOku(*m, r), beklenen);
    // After every row has been read, the model still holds no more than kEnFazlaBlok blocks, so
    // reading a long list does not keep all of it.
    QVERIFY(m->tutulanBlok() <= SayfaliModel::kEnFazlaBlok);
    // Any row is found where the full query puts it, from a fresh model too.
    for (int i = 0; i < qMin(50, static_cast<int>(beklenen.size())); ++i) {
        const int yer = r.bounded(static_cast<int>(beklenen.size()));
        QCOMPARE(m->Bul(beklenen[yer]), yer);
    }
    // After a reload, the last row must be found at size - 1, the far end from where a fresh list
    // starts reading.
    m->Yukle();
    if (!beklenen.isEmpty()) QCOMPARE(m->Bul(beklenen.last()), beklenen.size() - 1);
    // A Sirano that matches no row gives -1.
    QCOMPARE(m->Bul(999999), -1);
    // A row found in a list just read brings its block along: the rows around
    // it, and then the whole list, are the full query's.
    if (!beklenen.isEmpty()) {
        m->Yukle();
        const int yer = r.bounded(static_cast<int>(beklenen.size()));
        QCOMPARE(m->Bul(beklenen[yer]), yer);
        // The window runs from yer - 3 up to yer + 2, clipped to [0, size). For example, yer = 1
        // checks rows 0 to 3.
        for (int i = qMax(0, yer - 3); i < qMin(static_cast<int>(beklenen.size()), yer + 3); ++i)
            QCOMPARE(m->sirano(i), beklenen[i]);
        QCOMPARE(modeldenOku(*m, r), beklenen);
    }
}

void TstListeler::aramaVeSiralamaTamSorguyla_data() {
    // Column indexes follow the column list built in the test: 0 Ad, 1 Soyad, 2 Sehir, 3
    // Dogumtarihi.
    QTest::addColumn<int>("sutun");  // -1: the list's own order
    QTest::addColumn<bool>("azalan");
    QTest::addColumn<QString>("aranan");
    QTest::addColumn<bool>("harfsiz");
    QTest::addColumn<bool>("butun");  // every row read before the sort: sorted where held
    QTest::newRow("own order, searched") << -1 << false << "i" << false << false;
    QTest::newRow("city, Turkish order") << 2 << false << "" << false << false;
    QTest::newRow("city reversed, searched") << 2 << true << "ı" << false << false;
    QTest::newRow("birth date by value") << 3 << false << "" << false << false;
    QTest::newRow("birth date reversed, searched") << 3 << true << "CE" << false << false;
    QTest::newRow("first name: the stored key") << 0 << true << "s" << true << false;
    // None of kParcalar contains a q, so "qqq" matches no row and the model must be empty.
    QTest::newRow("no row found") << 1 << false << "qqq" << false << false;
    QTest::newRow("held whole: last name") << 1 << false << "" << false << true;
    QTest::newRow("held whole: city reversed, searched") << 2 << true << "a" << true << true;
    QTest::newRow("held whole: birth date") << 3 << false << "" << false << true;
}

// Any order and search, read block by block from anchors on either side,
// gives the rows the plain filter and sort give over the whole table.
void TstListeler::aramaVeSiralamaTamSorguyla() {
    // With 1500 rows over eight cities and forty days, ties on the sorted column are common. Each
    // order is therefore checked down to its Sirano tie-break, both ascending and reversed.
    QFETCH(int, sutun);
    QFETCH(bool, azalan);
    QFETCH(QString, aranan);
    QFETCH(bool, harfsiz);
    QFETCH(bool, butun);
    const quint32 t = tohum();
    TOHUMLA(t);
    QRandomGenerator r(t);
    KayitOrtami o;
    o.sql(QStringLiteral("Begin"));
    // Few cities and days, so that ties fall back on Sirano; some of both missing.
    for (int i = 0; i < 1500; ++i)
        o.sql(QStringLiteral("Insert Into Adresler (Ad, Soyad, Sehir, Dogumtarihi, Keyvalue) "
                             "Values (:p1, :p2, :p3, :p4, :p5)"),
              {rastgeleAd(r), rastgeleAd(r),
               r.bounded(6) == 0 ? QVariant() : QVariant(kParcalar[r.bounded(8)]),
               r.bounded(6) == 0 ? QVariant() : QVariant(QDate(1990, 1, 1).addDays(r.bounded(40))),
               QString::number(i)});
    o.sql(QStringLiteral("Commit"));
    SiraAnahtari::Tamamla(Dm->DB_Zafo);

    const Qt::Alignment sol = Qt::AlignLeft;
    QObject sahip;
    // The search runs over Ad, Soyad and Sehir. The pair {Ad, Siraanahtari} makes a sort on the Ad
    // column use the stored key, which the reference also uses in its default case. Dogumtarihi is
    // shown through SorguModeli::TarihBicimi.
    SayfaliModel m(Dm->DB_Zafo,
                   {QStringLiteral("Adresler"),
                    QStringLiteral("Adresler.*"),
                    {QStringLiteral("Siraanahtari")},
                    false,
                    QString(),
                    QStringLiteral("Sirano"),
                    {QStringLiteral("Ad"), QStringLiteral("Soyad"), QStringLiteral("Sehir")},
                    {{QStringLiteral("Ad"), QStringLiteral("Siraanahtari")}}},
                   {{QStringLiteral("Ad"), QStringLiteral("Ad"), 80, sol, {}},
                    {QStringLiteral("Soyad"), QStringLiteral("Soyad"), 80, sol, {}},
                    {QStringLiteral("Sehir"), QStringLiteral("Şehir"), 80, sol, {}},
                    {QStringLiteral("Dogumtarihi"), QStringLiteral("Doğum"), 80, sol,
                     &SorguModeli::TarihBicimi}});
    QAbstractItemModelTester denetci(&m, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The search is set before Yukle, so the first load is already filtered.
    m.setArama(aranan, harfsiz);
    m.Yukle();
    if (butun) {
        modeldenOku(m, r);
        // Held whole, the list is ordered without the database.
        Dm->DB_Zafo.Close();
    }
    // When butun is set, the database is closed at this point, so the sort has to work only from
    // the rows already held.
    m.sort(sutun, azalan ? Qt::DescendingOrder : Qt::AscendingOrder);
    const QList<qint64> okunan = modeldenOku(m, r);
    // The file is reopened before the plain reference read below, which needs it.
    Dm->DB_Zafo.Open();

    // The same in plain C++: every row, the search by Turkce::Eslesir, the sort
    // by Turkish comparison (or the stored text of the day), ties by Sirano.
    struct Kisi {
        qint64 sirano;
        QString ad, soyad, sehir, gun;
        QByteArray anahtar;
    };
    std::vector<Kisi> kisiler;
    o.q().Close();
    o.q().setSql(QStringLiteral("Select * From Adresler"));
    o.q().Open();
    for (o.q().First(); !o.q().Eof(); o.q().Next()) {
        const Kisi k{o.q().fieldInt(QStringLiteral("Sirano")),
                     o.q().fieldText(QStringLiteral("Ad")),
                     o.q().fieldText(QStringLiteral("Soyad")),
                     o.q().fieldText(QStringLiteral("Sehir")),
                     o.q().value(QStringLiteral("Dogumtarihi")).toString(),
                     o.q().value(QStringLiteral("Siraanahtari")).toByteArray()};
        // The search string is Ad, Soyad and Sehir joined by single spaces, the same three columns
        // given to the model as its search columns.
        if (Turkce::Eslesir(k.ad + QLatin1Char(' ') + k.soyad + QLatin1Char(' ') + k.sehir, aranan,
                            harfsiz))
            kisiler.push_back(k);
    }
    o.q().Close();
    // Compares on the chosen column and falls back to Sirano ascending. The default case serves
    // both -1 and 0, since the Ad column sorts by the stored key.
    const auto once = [sutun](const Kisi& a, const Kisi& b) {
        int c = 0;
        switch (sutun) {
            case 1:
                c = Turkce::Karsilastir(a.soyad, b.soyad);
                break;
            case 2:
                c = Turkce::Karsilastir(a.sehir, b.sehir);
                break;
            case 3:
                c = QString::compare(a.gun, b.gun);
                break;
            default:
                c = a.anahtar < b.anahtar ? -1 : (a.anahtar == b.anahtar ? 0 : 1);
        }
        // Returning c < 0 when the column differs and comparing Sirano otherwise gives std::sort a
        // strict weak order with no two rows equal.
        return c != 0 ? c < 0 : a.sirano < b.sirano;
    };
    std::sort(kisiler.begin(), kisiler.end(), once);
    // The whole ascending list is reversed, so ties run by Sirano descending too. For two rows
    // with the same city and Sirano 5 and 9, a reversed city sort expects 9 before 5.
    if (azalan) std::reverse(kisiler.begin(), kisiler.end());
    QList<qint64> beklenen;
    for (const Kisi& k : kisiler) beklenen << k.sirano;

    QCOMPARE(m.rowCount(), beklenen.size());
    QCOMPARE(okunan, beklenen);
    for (int i = 0; i < qMin(30, static_cast<int>(beklenen.size())); ++i) {
        const int yer = r.bounded(static_cast<int>(beklenen.size()));
        QCOMPARE(m.Bul(beklenen[yer]), yer);
    }
    // Back to the list's own order, the search still in force.
    m.sort(-1);
    QCOMPARE(m.siraSutunu(), -1);
    // The stored key decides first and Sirano only breaks ties, mirroring the own order's
    // Siraanahtari plus the Sirano tie-break.
    std::sort(kisiler.begin(), kisiler.end(), [&](const Kisi& a, const Kisi& b) {
        return a.anahtar != b.anahtar ? a.anahtar < b.anahtar : a.sirano < b.sirano;
    });
    beklenen.clear();
    for (const Kisi& k : kisiler) beklenen << k.sirano;
    QCOMPARE(modeldenOku(m, r), beklenen);
}

void TstListeler::disaridanYazilanAnahtarTamamlanir() {
    KayitOrtami o;
    // :p1 is bound to both Ad and Keyvalue, so each name also serves as its own Keyvalue.
    for (const char* ad : {"Cem", "Çetin", "Irmak", "İsmail"})
        o.sql(QStringLiteral("Insert Into Adresler (Ad, Keyvalue) Values (:p1, :p1)"),
              {QString::fromUtf8(ad)});
    SiraAnahtari::Tamamla(Dm->DB_Zafo);
    // Written past the program: a new row with a bogus key, a renamed one.
    o.sql(QStringLiteral("Insert Into Adresler (Ad, Siraanahtari) Values ('Ahmet', x'FFFF')"));
    o.sql(QStringLiteral("Update Adresler Set Ad = 'Zerrin' Where Ad = 'Cem'"));
    QCOMPARE(
        o.deger(QStringLiteral("Select count(*) From Adresler Where Siraanahtari Is Null")).toInt(),
        2);
    SiraAnahtari::Tamamla(Dm->DB_Zafo);
    QObject sahip;
    SayfaliModel* m = adresModeli(&sahip);
    m->Yukle();
    QStringList adlar;
    for (int i = 0; i < m->rowCount(); ++i) adlar << m->deger(i, QStringLiteral("Ad")).toString();
    QCOMPARE(adlar,
             QStringList({QStringLiteral("Ahmet"), QStringLiteral("Çetin"), QStringLiteral("Irmak"),
                          QStringLiteral("İsmail"), QStringLiteral("Zerrin")}));
    // A file whose keys were made by another collator version gets them all anew.
    o.sql(QStringLiteral("Update Harmanlama Set Surum = 'eski'"));
    // Marking the collator version as old and setting every key to x'00' checks that Tamamla
    // rebuilds every key, not only null ones, and writes the current Surum back.
    o.sql(QStringLiteral("Update Adresler Set Siraanahtari = x'00'"));
    SiraAnahtari::Tamamla(Dm->DB_Zafo);
    QCOMPARE(
        o.deger(QStringLiteral("Select count(*) From Adresler Where Siraanahtari = x'00'")).toInt(),
        0);
    QCOMPARE(o.deger(QStringLiteral("Select Surum From Harmanlama")).toString(),
             SiraAnahtari::Surum());
}

void TstListeler::ajandaVeNotlarTamSorguyla() {
    const quint32 t = tohum();
    TOHUMLA(t);
    QRandomGenerator r(t);
    KayitOrtami o;
    o.sql(QStringLiteral("Begin"));
    // Each round adds one agenda row, twenty days by three hours, and one note, so both tables
    // reach 1200 rows before the deletes.
    for (int i = 0; i < 1200; ++i) {
        // Few days and times, so that ties fall back on Sirano.
        o.sql(QStringLiteral("Insert Into Ajanda (Ajid, Bastar, Bassaat, Aciklama) Values "
                             "(:p1, :p2, :p3, 'x')"),
              {QString::number(i), QDate(2026, 1, 1).addDays(r.bounded(20)),
               QStringLiteral("%1:00:00").arg(8 + r.bounded(3), 2, 10, QLatin1Char('0'))});
        o.sql(QStringLiteral("Insert Into Notlar (Aciklama) Values (:p1)"), {QString::number(i)});
    }
    // Deleting every seventh Sirano leaves gaps, so positions cannot be worked out from Sirano
    // values.
    o.sql(QStringLiteral("Delete From Notlar Where Sirano % 7 = 0"));
    o.sql(QStringLiteral("Commit"));
    QObject sahip;
    auto* ajanda = ajandaModeli(&sahip);
    auto* notlar = notModeli(&sahip);
    ajanda->Yukle();
    notlar->Yukle();
    QCOMPARE(modeldenOku(*ajanda, r),
             siranolar(o.q(), QStringLiteral("Select Sirano From Ajanda Order By Bastar, "
                                             "Bassaat, Sirano")));
    QCOMPARE(modeldenOku(*notlar, r),
             siranolar(o.q(), QStringLiteral("Select Sirano From Notlar Order By Sirano Desc")));
    // Sirano 1 survives the seventh-row delete and is the smallest, so in the descending list it
    // sits on the last row. Sirano 7 was deleted and gives -1.
    QCOMPARE(notlar->Bul(1), notlar->rowCount() - 1);
    QCOMPARE(notlar->Bul(7), -1);
    // Found in a list just read (ties on the day and hour, a descending order),
    // the row and its block are where the full query puts them.
    for (SayfaliModel* m : {ajanda, notlar}) {
        const QList<qint64> beklenen = siranolar(
            o.q(), m == ajanda ? QStringLiteral(
                                     "Select Sirano From Ajanda Order By Bastar, Bassaat, Sirano")
                               : QStringLiteral("Select Sirano From Notlar Order By Sirano Desc"));
        // Each round reloads before Bul, so the row is looked up in a list that has only just been
        // read, then checked at that same row.
        for (int tur = 0; tur < 5; ++tur) {
            m->Yukle();
            const int yer = r.bounded(static_cast<int>(beklenen.size()));
            QCOMPARE(m->Bul(beklenen[yer]), yer);
            QCOMPARE(m->sirano(yer), beklenen[yer]);
        }
        QCOMPARE(modeldenOku(*m, r), beklenen);
    }
    // The list's order is the index's: no sorting step in the plan.
    o.q().Close();
    // The plan is taken for a row-value comparison from a starting point, with the list's order
    // and a limit.
    o.q().setSql(
        QStringLiteral("Explain Query Plan Select Ajanda.* From Ajanda Where "
                       "(Bastar, Bassaat, Sirano) > ('2026', '', 0) Order By Bastar, "
                       "Bassaat, Sirano Limit 10"));
    o.q().Open();
    QString plan;
    // The detail column of each plan row is joined into one text. In SQLite plans, "TEMP B-TREE"
    // marks an ORDER BY that needs a separate sort, so its absence together with the index name
    // shows that Ajanda_Liste alone gives the order.
    for (o.q().First(); !o.q().Eof(); o.q().Next())
        plan += o.q().fieldText(QStringLiteral("detail"));
    QVERIFY2(plan.contains(QLatin1String("Ajanda_Liste")) &&
                 !plan.contains(QLatin1String("TEMP B-TREE")),
             qPrintable(plan));
}

void TstListeler::gunToplamlariTamToplamla() {
    const quint32 t = tohum();
    TOHUMLA(t);
    QRandomGenerator r(t);
    KayitOrtami o;
    const QDate bas(2025, 12, 20);
    // One movement in eight gets Zaman::SifirTarih(); the others fall on one of thirty days from
    // bas.
    const auto gun = [&] {
        return r.bounded(8) == 0 ? Zaman::SifirTarih() : bas.addDays(r.bounded(30));
    };
    // Amounts are whole cents from 0.00 to 999.99.
    const auto tutar = [&] { return r.bounded(100000) / 100.0; };
    // Adds, changes (of day, of side, of amount) and deletes in random order.
    for (int i = 0; i < 1500; ++i) {
        const int secim = r.bounded(10);
        // Six in ten rounds add a movement on one side only. Two in ten move a random movement to
        // another day and give it a new Giren, leaving Cikan, so some rows end with both sides.
        // Two in ten delete a random movement.
        if (secim < 6) {
            const bool giren = r.bounded(2);
            o.sql(QStringLiteral("Insert Into Kasahar (Tarih, Saat, Giren, Cikan) Values (:p1, "
                                 "'10:00', :p2, :p3)"),
                  {gun(), giren ? tutar() : 0.0, giren ? 0.0 : tutar()});
        } else if (secim < 8) {
            o.sql(QStringLiteral("Update Kasahar Set Tarih = :p1, Giren = :p2 Where Sirano = "
                                 "(Select Sirano From Kasahar Order By random() Limit 1)"),
                  {gun(), tutar()});
        } else {
            o.sql(
                QStringLiteral("Delete From Kasahar Where Sirano = (Select Sirano From Kasahar "
                               "Order By random() Limit 1)"));
        }
    }
    // Setting Cikan to null on every eleventh Sirano leaves nulls in the sums. SQLite's total()
    // counts them as 0.0 and never returns null, so both sides compare as numbers.
    o.sql(QStringLiteral("Update Kasahar Set Cikan = Null Where Sirano % 11 = 0"));
    // Every day's sums equal the movements' own sums, and no empty day stays behind.
    QCOMPARE(o.deger(QStringLiteral(
                         "Select count(*) From (Select Tarih, total(Giren) G, total(Cikan) C, "
                         "count(*) A From Kasahar Group By Tarih) k Full Join Kasagun g Using "
                         "(Tarih) Where g.Tarih Is Null Or k.Tarih Is Null Or k.A <> g.Adet Or "
                         "abs(k.G - g.Giren) > 1e-6 Or abs(k.C - g.Cikan) > 1e-6"))
                 .toInt(),
             0);
    // And the window's four figures equal the sums over every movement.
    for (int i = -1; i < 32; ++i) {
        const QDate d = i < 0 ? Zaman::SifirTarih() : bas.addDays(i);
        // Of the figures returned for day d, devir must equal Giren minus Cikan over every
        // movement before d, and gunGiren the Giren of d itself.
        const KasaToplami k = KasaToplamlari(o.q(), d);
        const double devir =
            o.deger(QStringLiteral(
                        "Select total(Giren) - total(Cikan) From Kasahar Where Tarih < :p1"),
                    {d})
                .toDouble();
        const double giren =
            o.deger(QStringLiteral("Select total(Giren) From Kasahar Where Tarih = :p1"), {d})
                .toDouble();
        QVERIFY2(qAbs(k.devir - devir) < 1e-6, qPrintable(d.toString()));
        QVERIFY2(qAbs(k.gunGiren - giren) < 1e-6, qPrintable(d.toString()));
    }
}

namespace {

// Tables whose whole list reads its length from the kept count.
const QStringList kSayilanlar = {QStringLiteral("Adresler"), QStringLiteral("Notlar"),
                                 QStringLiteral("Ajanda"), QStringLiteral("Kasahar")};

// Every kept row count against count(*); empty when they agree.
QString sayilarFarki(KayitOrtami& o) {
    // For each table, the count kept in Satirsayisi is compared with a fresh count(*). Every
    // mismatch adds "table: kept <> counted" to the returned text.
    QString fark;
    for (const QString& tablo : kSayilanlar) {
        const int tutulan =
            o.deger(QStringLiteral("Select Adet From Satirsayisi Where Tablo = :p1"), {tablo})
                .toInt();
        const int sayilan = o.deger(QStringLiteral("Select count(*) From %1").arg(tablo)).toInt();
        if (tutulan != sayilan)
            fark += QStringLiteral("%1: %2 <> %3 ").arg(tablo).arg(tutulan).arg(sayilan);
    }
    return fark;
}

// Every kept bucket count against the count of its rows; empty when they agree.
QString kovaFarki(KayitOrtami& o) {
    // Each of the three lists must have a SiraKovasi definition. Its bucket expression groups the
    // real rows, and a full join with the Kovasayisi rows for that table counts buckets missing on
    // either side or with differing counts.
    QString fark;
    for (const char* ad : {"Adresler", "Ajanda", "Notlar"}) {
        const SiraKovasi::Tanim* t = SiraKovasi::Bul(QLatin1String(ad));
        // A table with no bucket definition ends the check at once with a message, so the
        // comparison fails, not passes silently.
        if (!t) return QStringLiteral("%1: kovası yok").arg(QLatin1String(ad));
        const int farkli =
            o.deger(QStringLiteral("Select count(*) From (Select %1 As K, count(*) As A From %2 "
                                   "Group By 1) s Full Join (Select Kova As K, Adet As A From "
                                   "Kovasayisi Where Tablo = '%2') k Using (K) Where s.K Is "
                                   "Null Or k.K Is Null Or s.A <> k.A")
                        .arg(SiraKovasi::Kova(*t, QLatin1String(t->sutun)), QLatin1String(ad)))
                .toInt();
        if (farkli != 0) fark += QStringLiteral("%1: %2 kova ").arg(QLatin1String(ad)).arg(farkli);
    }
    return fark;
}

}  // namespace

void TstListeler::satirSayilariTamSayimla() {
    const quint32 t = tohum();
    TOHUMLA(t);
    QRandomGenerator r(t);
    KayitOrtami o;
    const QStringList ekle = {
        QStringLiteral("Insert Into Adresler (Ad, Keyvalue) Values (:p1, :p1)"),
        QStringLiteral("Insert Into Notlar (Aciklama) Values (:p1)"),
        QStringLiteral("Insert Into Ajanda (Ajid, Bastar, Bassaat) Values (:p1, '2026-01-01 "
                       "00:00:00', '10:00:00')"),
        QStringLiteral("Insert Into Kasahar (Tarih, Giren, Cikan) Values ('2026-01-01 "
                       "00:00:00', 1, 0)")};
    // Adds, single and bulk deletes, updates and a rolled-back batch, in random order.
    for (int i = 0; i < 1200; ++i) {
        // Each round picks one of the four counted tables, so every table sees every kind of
        // write.
        const int k = r.bounded(static_cast<int>(kSayilanlar.size()));
        const int secim = r.bounded(20);
        // Out of twenty, twelve add a row, four delete one random row, one deletes every row with
        // a given Sirano mod 5, and one moves the highest Sirano up by 100000, which must leave
        // the count alone. The remaining two run a batch that is rolled back.
        if (secim < 12) {
            o.sql(ekle[k], {QStringLiteral("k%1").arg(i)});
        } else if (secim < 16) {
            // On an empty table the subquery gives null and nothing is deleted, so the count must
            // not change either.
            o.sql(QStringLiteral("Delete From %1 Where Sirano = (Select Sirano From %1 Order By "
                                 "random() Limit 1)")
                      .arg(kSayilanlar[k]));
        } else if (secim < 17) {
            o.sql(QStringLiteral("Delete From %1 Where Sirano % 5 = :p1").arg(kSayilanlar[k]),
                  {r.bounded(5)});
        } else if (secim < 18) {
            o.sql(QStringLiteral("Update %1 Set Sirano = Sirano + 100000 Where Sirano = (Select "
                                 "max(Sirano) From %1)")
                      .arg(kSayilanlar[k]));
        } else {
            // Rollback undoes both the insert and the bulk delete, so the kept count must return
            // to what it was before Begin.
            o.sql(QStringLiteral("Begin"));
            o.sql(ekle[k], {QStringLiteral("g%1").arg(i)});
            o.sql(QStringLiteral("Delete From %1 Where Sirano % 3 = 0").arg(kSayilanlar[k]));
            o.sql(QStringLiteral("Rollback"));
        }
    }
    QCOMPARE(sayilarFarki(o), QString());
    // A whole list takes the kept count; a filtered one counts its rows.
    SiraAnahtari::Tamamla(Dm->DB_Zafo);
    QObject sahip;
    SayfaliModel* tum = adresModeli(&sahip);
    SayfaliModel* suzgecli = adresModeli(&sahip, QStringLiteral("Sirano % 2 = 0"));
    tum->Yukle();
    suzgecli->Yukle();
    QCOMPARE(tum->rowCount(), o.deger(QStringLiteral("Select count(*) From Adresler")).toInt());
    QCOMPARE(suzgecli->rowCount(),
             o.deger(QStringLiteral("Select count(*) From Adresler Where Sirano % 2 = 0")).toInt());
    // Deleting everything leaves zero behind, and a file without the kept
    // counts still lists its rows.
    for (const QString& tablo : kSayilanlar) o.sql(QStringLiteral("Delete From %1").arg(tablo));
    QCOMPARE(sayilarFarki(o), QString());
    o.sql(QStringLiteral("Insert Into Adresler (Ad, Keyvalue) Values ('Ali', 'a')"));
    // The table is dropped after the insert, so the count of 1 that the list reports cannot come
    // from the kept count.
    o.sql(QStringLiteral("Drop Table Satirsayisi"));
    tum->Yukle();
    QCOMPARE(tum->rowCount(), 1);
}

// The rows counted per bucket of each list's order stay equal to the rows
// themselves whoever writes them, and a row's place taken from them is the
// full query's, with keys of every type (NULL, numbers, texts, bytes) about.
void TstListeler::siraKovalariTamSayimla() {
    // Random inserts, renames, day moves, renumbering, deletes and rolled-back batches over three
    // tables keep the per-bucket counts under test. Writes from the sqlite3 shell are then added
    // on top.
    const quint32 t = tohum();
    TOHUMLA(t);
    QRandomGenerator r(t);
    KayitOrtami o;
    // Many small writes: the file of a test needs no wait for the disk.
    o.sql(QStringLiteral("Pragma synchronous = Off"));
    const auto gun = [&]() -> QVariant {
        // Over fourteen months, so that the agenda spans many buckets; some without a day.
        return r.bounded(15) == 0 ? QVariant()
                                  : QVariant(QDate(2025, 1, 1).addDays(r.bounded(420)));
    };
    const auto saat = [&] {
        return QStringLiteral("%1:00:00").arg(8 + r.bounded(3), 2, 10, QLatin1Char('0'));
    };
    // Out of twenty, ten insert into all three tables, two rename an address, two move an agenda
    // day, one renumbers a note to 100000 + i, which is unique for each round, three delete from
    // each table and two roll back a bulk change.
    for (int i = 0; i < 600; ++i) {
        const int secim = r.bounded(20);
        if (secim < 10) {
            o.sql(
                QStringLiteral("Insert Into Adresler (Ad, Soyad, Keyvalue) Values (:p1, :p2, :p3)"),
                {rastgeleAd(r), rastgeleAd(r), QStringLiteral("k%1").arg(i)});
            o.sql(
                QStringLiteral("Insert Into Ajanda (Ajid, Bastar, Bassaat) Values (:p1, :p2, :p3)"),
                {QStringLiteral("a%1").arg(i), gun(), saat()});
            o.sql(QStringLiteral("Insert Into Notlar (Aciklama) Values (:p1)"), {i});
        } else if (secim < 12) {
            o.sql(QStringLiteral("Update Adresler Set Ad = :p1 Where Sirano = (Select Sirano From "
                                 "Adresler Order By random() Limit 1)"),
                  {rastgeleAd(r)});
            // The renamed address has its key recomputed at once, so later rounds work on rows
            // with current keys.
            SiraAnahtari::Tamamla(Dm->DB_Zafo);
        } else if (secim < 14) {
            o.sql(QStringLiteral("Update Ajanda Set Bastar = :p1 Where Sirano = (Select Sirano "
                                 "From Ajanda Order By random() Limit 1)"),
                  {gun()});
        } else if (secim < 15) {
            o.sql(QStringLiteral("Update Notlar Set Sirano = :p1 Where Sirano = (Select Sirano "
                                 "From Notlar Order By random() Limit 1)"),
                  {100000 + i});
        } else if (secim < 18) {
            for (const char* ad : {"Adresler", "Ajanda", "Notlar"})
                o.sql(QStringLiteral("Delete From %1 Where Sirano = (Select Sirano From %1 Order "
                                     "By random() Limit 1)")
                          .arg(QLatin1String(ad)));
        } else {
            o.sql(QStringLiteral("Begin"));
            // A rollback undoes moving every agenda row to one day and deleting every third note,
            // so the bucket counts must come back unchanged.
            o.sql(QStringLiteral("Update Ajanda Set Bastar = '2030-01-01 00:00:00'"));
            o.sql(QStringLiteral("Delete From Notlar Where Sirano % 3 = 0"));
            o.sql(QStringLiteral("Rollback"));
        }
    }
    SiraAnahtari::Tamamla(Dm->DB_Zafo);
    QCOMPARE(kovaFarki(o), QString());

    // Written past the program: a day as a number, a key as a text, rows
    // added, moved and deleted in bulk.
    const QString kabuk = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
    if (!kabuk.isEmpty()) {
        // The file is closed before the shell opens it, and opened again only after the shell has
        // finished.
        const QString dosya = Dm->DB_Zafo.databaseName();
        Dm->DB_Zafo.Close();
        QProcess p;
        // The shell writes a day as a number, a missing day, a partial date, and a text key over a
        // blob one. It also renumbers notes to negative Sirano values, so buckets must hold keys
        // of every storage type.
        p.start(kabuk,
                {dosya, QStringLiteral(
                            "Insert Into Ajanda (Ajid, Bastar, Bassaat) Values ('s1', 20260101, "
                            "'10:00:00'), ('s2', Null, '09:00:00'), ('s3', '2025-03', '09:00:00'); "
                            "Update Ajanda Set Bastar = '2027-05-05 00:00:00' Where Sirano = "
                            "(Select min(Sirano) From Ajanda); "
                            "Update Adresler Set Siraanahtari = 'metin' Where Sirano = "
                            "(Select max(Sirano) From Adresler); "
                            "Insert Into Adresler (Ad, Keyvalue) Values ('Ayşe', 'kabuk'); "
                            "Delete From Adresler Where Sirano % 9 = 0; "
                            "Delete From Notlar Where Sirano % 4 = 1; "
                            "Update Notlar Set Sirano = -Sirano Where Sirano % 5 = 0;")});
        QVERIFY(p.waitForFinished(10000));
        // An empty stderr and exit code 0 show that every trigger fired by these statements ran
        // inside the plain shell without error.
        QCOMPARE(QString::fromUtf8(p.readAllStandardError()), QString());
        QCOMPARE(p.exitCode(), 0);
        Dm->DB_Zafo.Open();
        QCOMPARE(kovaFarki(o), QString());
    }
    // The shell-inserted Ayşe row and any row whose key the shell changed are given keys before
    // the lists are compared.
    SiraAnahtari::Tamamla(Dm->DB_Zafo);

    QObject sahip;
    const struct {
        SayfaliModel* model;
        QString sira;
    } listeler[] = {
        {adresModeli(&sahip), QStringLiteral("Select Sirano From Adresler Order By Siraanahtari, "
                                             "Sirano")},
        {ajandaModeli(&sahip),
         QStringLiteral("Select Sirano From Ajanda Order By Bastar, Bassaat, Sirano")},
        {notModeli(&sahip), QStringLiteral("Select Sirano From Notlar Order By Sirano Desc")}};
    // For each list, every chosen row must be found by Bul at the position the full query gives
    // it.
    for (const auto& l : listeler) {
        const QList<qint64> beklenen = siranolar(o.q(), l.sira);
        l.model->Yukle();
        QCOMPARE(l.model->rowCount(), beklenen.size());
        // Every row whose first key is a text, bytes or a number in its bucket.
        const QString ilk = l.model == listeler[0].model   ? QStringLiteral("Siraanahtari")
                            : l.model == listeler[1].model ? QStringLiteral("Bastar")
                                                           : QStringLiteral("Sirano");
        // When ilk is Sirano, "%2 = Sirano" is true for every row, so every note is checked. For
        // the other two lists, only rows whose first key is text or bytes are checked.
        const QList<qint64> kovali = siranolar(
            o.q(), QStringLiteral("Select Sirano From %1 Where typeof(%2) In ('text', 'blob') Or "
                                  "%2 = Sirano")
                       .arg(l.model->tanim().tablo, ilk));
        // The check must cover at least one row, so an empty selection cannot pass unnoticed.
        QVERIFY(!kovali.isEmpty());
        for (qint64 s : kovali) QCOMPARE(l.model->Bul(s), beklenen.indexOf(s));
    }
}

void TstListeler::eskiDosyaYukseltilir() {
    // Dropping every bucket, key, day-sum and count object and setting user_version to 0 leaves a
    // file without them. The rows inserted afterwards carry no key and no day sum.
    KayitOrtami o;
    // A file as the program left it before these revisions: no key, no day sums.
    for (const char* s : {"Drop Table Kovasayisi",
                          "Drop Trigger Adresler_Kova_Ekle",
                          "Drop Trigger Adresler_Kova_Sil",
                          "Drop Trigger Adresler_Kova_Degis",
                          "Drop Trigger Ajanda_Kova_Ekle",
                          "Drop Trigger Ajanda_Kova_Sil",
                          "Drop Trigger Ajanda_Kova_Degis",
                          "Drop Trigger Notlar_Kova_Ekle",
                          "Drop Trigger Notlar_Kova_Sil",
                          "Drop Trigger Notlar_Kova_Degis",
                          "Drop Trigger Adresler_Siraanahtari_Ekle",
                          "Drop Trigger Adresler_Siraanahtari_Degis",
                          "Drop Index Adresler_Siraanahtari",
                          "Alter Table Adresler Drop Column Siraanahtari",
                          "Drop Table Harmanlama",
                          "Drop Trigger Kasahar_Gun_Ekle",
                          "Drop Trigger Kasahar_Gun_Sil",
                          "Drop Trigger Kasahar_Gun_Degis",
                          "Drop Table Kasagun",
                          "Drop Index Ajanda_Liste",
                          "Drop Table Satirsayisi",
                          "Drop Trigger Adresler_Sayi_Ekle",
                          "Drop Trigger Adresler_Sayi_Sil",
                          "Drop Trigger Notlar_Sayi_Ekle",
                          "Drop Trigger Notlar_Sayi_Sil",
                          "Drop Trigger Ajanda_Sayi_Ekle",
                          "Drop Trigger Ajanda_Sayi_Sil",
                          "Drop Trigger Kasahar_Sayi_Ekle",
                          "Drop Trigger Kasahar_Sayi_Sil",
                          "Pragma user_version = 0"})
        o.sql(QString::fromUtf8(s));
    o.sql(QStringLiteral(
        "Insert Into Adresler (Ad, Keyvalue) Values ('İsmail', 'a'), ('Irmak', 'b')"));
    // Both cash rows bind :p1 to the same day, so the upgraded Kasagun must hold one day with 100
    // in and 30 out, 70 in all.
    o.sql(QStringLiteral(
              "Insert Into Kasahar (Tarih, Giren, Cikan) Values (:p1, 100, 0), (:p1, 0, 30)"),
          {QDate(2026, 1, 5)});
    // The old module is destroyed and Dm is cleared before a new one is made on the same folder,
    // so Dm never points at a destroyed module. DataModuleCreate is then expected to bring the
    // file up to Revizyon::EnSon().
    o.dm.reset();
    Dm = nullptr;
    o.dm = std::make_unique<TDm>(o.dizin.path());
    QVERIFY(o.dm->DataModuleCreate());
    Dm = o.dm.get();
    QCOMPARE(o.deger(QStringLiteral("Pragma user_version")).toInt(), Revizyon::EnSon());
    QCOMPARE(
        o.deger(QStringLiteral("Select count(*) From Adresler Where Siraanahtari Is Null")).toInt(),
        0);
    QCOMPARE(
        o.deger(QStringLiteral("Select Ad From Adresler Order By Siraanahtari Limit 1")).toString(),
        QStringLiteral("Irmak"));
    QCOMPARE(o.deger(QStringLiteral("Select Giren - Cikan From Kasagun")).toDouble(), 70.0);
    QCOMPARE(sayilarFarki(o), QString());
    QCOMPARE(kovaFarki(o), QString());
    QCOMPARE(
        o.deger(QStringLiteral("Select Adet From Satirsayisi Where Tablo = 'Adresler'")).toInt(),
        2);
    // A revision run again (a file restored from an older backup) starts its counts afresh.
    o.sql(QStringLiteral("Update Satirsayisi Set Adet = 99"));
    o.sql(QStringLiteral("Update Kovasayisi Set Adet = 99"));
    o.sql(QStringLiteral("Pragma user_version = 9"));
    o.dm.reset();
    Dm = nullptr;
    o.dm = std::make_unique<TDm>(o.dizin.path());
    QVERIFY(o.dm->DataModuleCreate());
    Dm = o.dm.get();
    QCOMPARE(sayilarFarki(o), QString());
    QCOMPARE(kovaFarki(o), QString());
}

void TstListeler::sqlite3KabuguOkurVeYazar() {
    const QString kabuk = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
    // Without a sqlite3 executable on the PATH, the test is skipped rather than failed.
    if (kabuk.isEmpty()) QSKIP("sqlite3 kabuğu yok");
    KayitOrtami o;
    const QString dosya = Dm->DB_Zafo.databaseName();
    o.sql(QStringLiteral("Insert Into Adresler (Ad, Keyvalue) Values ('Zeki', 'z')"));
    Dm->DB_Zafo.Close();
    QProcess p;
    // The shell first checks the file's integrity, which prints "ok" first on success. It then
    // writes without the program: an address with no key, a note, Zeki deleted and added again,
    // and a cash movement.
    p.start(kabuk, {dosya, QStringLiteral("Pragma integrity_check; "
                                          "Insert Into Adresler (Ad) Values ('Ayşe'); "
                                          "Insert Into Notlar (Aciklama) Values ('n'); "
                                          "Delete From Adresler Where Ad = 'Zeki'; "
                                          "Insert Into Adresler (Ad) Values ('Zeki'); "
                                          "Insert Into Kasahar (Tarih, Giren, Cikan) Values "
                                          "('2026-01-05 00:00:00', 40, 0); "
                                          "Select Ad From Adresler Order By Siraanahtari;")});
    QVERIFY(p.waitForFinished(10000));
    QCOMPARE(p.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(p.readAllStandardError()), QString());
    QVERIFY(p.readAllStandardOutput().startsWith("ok\n"));
    Dm->DB_Zafo.Open();
    // The cash row written by the shell already appears in Kasagun, so the day-sum triggers ran
    // inside the shell as well.
    QCOMPARE(o.deger(QStringLiteral("Select Giren From Kasagun")).toDouble(), 40.0);
    QCOMPARE(sayilarFarki(o), QString());
    // Rows added by the shell have no key until Tamamla. After it, Ayşe sorts before Zeki.
    SiraAnahtari::Tamamla(Dm->DB_Zafo);
    QCOMPARE(
        o.deger(QStringLiteral("Select Ad From Adresler Order By Siraanahtari Limit 1")).toString(),
        QStringLiteral("Ayşe"));
}

KAYIT_TEST_MAIN(TstListeler)
#include "tst_listeler.moc"
