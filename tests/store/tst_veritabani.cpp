#include <QFileInfo>
#include <QtTest>

#include "sema.h"
#include "testdb.h"
#include "veritabani.h"
#include "zaman.h"

namespace {

// Writes a file as an older program left it: the tables and columns of that
// version, one Params row, and the Versiyon row (none for version 0).
void eskiDosya(Sorgu& q, int surum) {
    for (const SemaTablo& t : Sema::Tablolar()) {
        const QString tablo = QLatin1String(t.ad);
        // A table whose EklendigiSurum is above surum is left out entirely; within a kept table,
        // each column is kept only when its own EklendigiSurum is at most surum.
        if (EklendigiSurum(tablo) > surum) continue;
        QStringList sutunlar;
        for (const SemaSutun& s : t.sutunlar)
            if (EklendigiSurum(tablo, QLatin1String(s.ad)) <= surum)
                sutunlar << Sema::SutunTanimi(QLatin1String(s.ad), QLatin1String(s.tip));
        testSql(
            q,
            QStringLiteral("Create Table %1 (%2)").arg(tablo, sutunlar.join(QStringLiteral(", "))));
    }
    // Params and Adresler each get one row so the tests can see that the upgrade keeps existing
    // data: the 'Eski' skinname and the Adresler name must survive it.
    testSql(q, QStringLiteral("Insert Into Params (tuslar, skinname) Values ('x', 'Eski')"));
    testSql(q, QStringLiteral("Insert Into Adresler (Ad) Values ('Eski kayıt')"));
    if (surum > 0)
        testSql(q, QStringLiteral("Insert Into Versiyon (Versiyonno) Values (%1)").arg(surum));
}

QStringList sutunAdlari(Sorgu& q, const QString& tablo) {
    q.setSql(QStringLiteral("Select name From pragma_table_info('%1')").arg(tablo));
    q.Open();
    QStringList adlar;
    for (; !q.Eof(); q.Next()) adlar << q.fieldText(QStringLiteral("name")).toLower();
    q.Close();
    return adlar;
}

}  // namespace

class TstVeritabani : public QObject {
    Q_OBJECT

private slots:
    void init() { Zaman::Ayarla(QDateTime(QDate(2026, 3, 1), QTime(14, 5, 9))); }
    void cleanup() { Zaman::Serbest(); }

    void olusturmaVarsayilanlari();
    void dosyaSadeceSahibineAcik();
    void yazilamayanKlasor();
    void veritabaniOlmayanDosyaAcilmaz();
    void guncelleme_data();
    void guncelleme();
    void bosVersiyonTablosu();
    void hataKaydi_data();
    void hataKaydi();
    void rastgeleAnahtar();
};

void TstVeritabani::olusturmaVarsayilanlari() {
    TestVeritabani t;
    Sorgu& q = t.q;
    q.setSql(QStringLiteral("Select Params.* From Params"));
    QVERIFY_DB(q.Open());
    QCOMPARE(q.RecordCount(), 1);
    QCOMPARE(q.fieldText(QStringLiteral("tuslar")).size(), 75);
    QVERIFY(q.fieldText(QStringLiteral("tuslar")).startsWith(QStringLiteral("Ü221;Ğ219;İ222;")));
    QVERIFY(q.fieldText(QStringLiteral("tuslar")).endsWith(QStringLiteral(",188;")));
    QCOMPARE(q.fieldDate(QStringLiteral("kurtarih")), QDate(2026, 3, 1));
    // kursaat keeps hours and minutes only, while Versiyon.Saat below keeps the seconds of the
    // same 14:05:09 clock.
    QCOMPARE(q.fieldText(QStringLiteral("kursaat")), QStringLiteral("14:05"));
    // The expected sonbiltarih lies two days before the fixed date 2026-03-01, which is 2026-02-27
    // because February 2026 has 28 days.
    QCOMPARE(q.fieldDate(QStringLiteral("sonbiltarih")), QDate(2026, 2, 27));
    QCOMPARE(q.fieldText(QStringLiteral("skinname")), QStringLiteral("Retro (internal)"));
    QCOMPARE(q.fieldInt(QStringLiteral("kolmod")), 2);
    QCOMPARE(q.fieldInt(QStringLiteral("gridcol2")), 12639424);
    QCOMPARE(q.fieldInt(QStringLiteral("gridcol")), -16777211);
    QCOMPARE(q.fieldText(QStringLiteral("gridfont")), QStringLiteral("MS Sans Serif"));
    QCOMPARE(q.fieldInt(QStringLiteral("acilismesaj")), 1);
    QCOMPARE(q.fieldText(QStringLiteral("keyvalue")).size(), 20);
    QVERIFY(q.fieldIsNull(QStringLiteral("Ticprogram")));
    q.setSql(QStringLiteral("Select Versiyon.* From Versiyon"));
    QVERIFY_DB(q.Open());
    QCOMPARE(q.RecordCount(), 1);
    // A new file carries version 53, the same number the upgrade rows expect from files older than
    // 53.
    QCOMPARE(q.fieldInt(QStringLiteral("Versiyonno")), 53);
    QCOMPARE(q.fieldText(QStringLiteral("Saat")), QStringLiteral("14:05:09"));
    QCOMPARE(q.fieldText(QStringLiteral("Aciklama")), QString());
    // Aciklama must be an empty string and not NULL, which the comparison above cannot tell apart.
    QVERIFY(!q.fieldIsNull(QStringLiteral("Aciklama")));
    // Each schema table must have exactly as many columns as the schema lists for it, no more and
    // no fewer.
    for (const SemaTablo& tablo : Sema::Tablolar())
        QCOMPARE(sutunAdlari(q, QLatin1String(tablo.ad)).size(), int(tablo.sutunlar.size()));
}

void TstVeritabani::dosyaSadeceSahibineAcik() {
    TestVeritabani t;
    QFileInfo bilgi(t.yol);
    // The mask keeps only the group and other read and write bits; an empty result means only the
    // owner may read or write the file.
    QCOMPARE(bilgi.permissions() &
                 (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
             QFile::Permissions());
}

void TstVeritabani::yazilamayanKlasor() {
    Baglanti db;
    Sorgu q(db);
    // A file under /proc cannot be created, so creation must report Olusturulamadi and leave no
    // file behind.
    const auto sonuc =
        Veritabani::VeritabaniOlustur(db, q, QStringLiteral("/proc/yok/Kovimaro.Vdb"));
    QCOMPARE(sonuc, Veritabani::OlusturmaSonucu::Olusturulamadi);
    QVERIFY(!QFileInfo::exists(QStringLiteral("/proc/yok/Kovimaro.Vdb")));
}

void TstVeritabani::veritabaniOlmayanDosyaAcilmaz() {
    QTemporaryDir dizin;
    const QString yol = dizin.filePath(QStringLiteral("Kovimaro.Vdb"));
    QFile f(yol);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // 4096 bytes of 'x' are not an SQLite header, so opening must throw DbHatasi, leave the
    // connection closed and keep the file unchanged byte for byte.
    f.write(QByteArray(4096, 'x'));
    f.close();
    Baglanti db;
    db.setDatabaseName(yol);
    QVERIFY_THROWS_EXCEPTION(DbHatasi, db.Open());
    QVERIFY(!db.Connected());
    QFile okunan(yol);
    QVERIFY(okunan.open(QIODevice::ReadOnly));
    QCOMPARE(okunan.readAll(), QByteArray(4096, 'x'));  // nothing written
}

void TstVeritabani::guncelleme_data() {
    QTest::addColumn<int>("surum");
    QTest::addColumn<int>("beklenenSurum");
    QTest::addColumn<int>("acilismesaj");  // -1: NULL
    // A version 44 file gets acilismesaj from the upgrade and expects 0; files of 52 and 53 have
    // it cleared to NULL and it must stay NULL; a version 60 file, newer than 53, keeps its own
    // number.
    QTest::newRow("44") << 44 << 53 << 0;
    QTest::newRow("52") << 52 << 53 << -1;
    QTest::newRow("53") << 53 << 53 << -1;
    QTest::newRow("60") << 60 << 60 << -1;
}

void TstVeritabani::guncelleme() {
    QFETCH(int, surum);
    QFETCH(int, beklenenSurum);
    QFETCH(int, acilismesaj);
    TestVeritabani t(false);
    Sorgu& q = t.q;
    QVERIFY_DB(eskiDosya(q, surum));
    // Files of version 46 and above get a NULL acilismesaj, so the 52 and 53 rows show whether the
    // upgrade leaves an existing NULL as it is.
    if (surum >= 46) QVERIFY_DB(testSql(q, QStringLiteral("Update Params Set acilismesaj=NULL")));
    // The clock moves to 2026-12-11 09:30 before the upgrade, so values the upgrade writes can be
    // told from those of the test's start.
    Zaman::Ayarla(QDateTime(QDate(2026, 12, 11), QTime(9, 30, 0)));
    QVERIFY_DB(Veritabani::VersiyonKontrol(t.db, q));

    q.setSql(QStringLiteral("Select Versiyon.* From Versiyon"));
    QVERIFY_DB(q.Open());
    QCOMPARE(q.fieldInt(QStringLiteral("Versiyonno")), beklenenSurum);
    // Only files below 53 are upgraded, so only then are Tarih and Saat compared with the moved
    // clock.
    if (surum < 53) {
        QCOMPARE(q.fieldDate(QStringLiteral("Tarih")), QDate(2026, 12, 11));
        QCOMPARE(q.fieldText(QStringLiteral("Saat")), QStringLiteral("09:30:00"));
    }
    if (surum <= 53) {
        // Every table and column of the current schema is there.
        for (const SemaTablo& tablo : Sema::Tablolar()) {
            const QStringList var = sutunAdlari(q, QLatin1String(tablo.ad));
            for (const SemaSutun& s : tablo.sutunlar) {
                // Params columns that no upgrade step adds stay absent in an old file.
                if (qstrcmp(tablo.ad, "Params") == 0 &&
                    EklendigiSurum(QStringLiteral("params"), QLatin1String(s.ad)) == 0)
                    continue;
                QVERIFY2(var.contains(QString::fromLatin1(s.ad).toLower()),
                         qPrintable(QStringLiteral("%1.%2").arg(QLatin1String(tablo.ad),
                                                                QLatin1String(s.ad))));
            }
        }
    }
    q.setSql(QStringLiteral("Select * From Params"));
    QVERIFY_DB(q.Open());
    QCOMPARE(q.RecordCount(), 1);
    QCOMPARE(q.fieldText(QStringLiteral("skinname")), QStringLiteral("Eski"));
    // A negative value stands for NULL; the column may also be missing, which the hasField check
    // allows.
    if (acilismesaj < 0)
        QVERIFY(!q.hasField(QStringLiteral("acilismesaj")) ||
                q.fieldIsNull(QStringLiteral("acilismesaj")));
    else
        QCOMPARE(q.fieldInt(QStringLiteral("acilismesaj")), acilismesaj);
    // Files older than 45 get these Params values from the upgrade: install date and time from the
    // moved clock, a fresh 20-character key, and zero for kolmod and ftpdeneme.
    if (surum < 45) {
        QCOMPARE(q.fieldDate(QStringLiteral("kurtarih")), QDate(2026, 12, 11));
        QCOMPARE(q.fieldText(QStringLiteral("kursaat")), QStringLiteral("09:30"));
        QCOMPARE(q.fieldText(QStringLiteral("keyvalue")).size(), 20);
        QCOMPARE(q.fieldInt(QStringLiteral("kolmod")), 0);
        QCOMPARE(q.fieldInt(QStringLiteral("ftpdeneme")), 0);
    }
    q.setSql(QStringLiteral("Select * From Adresler"));
    QVERIFY_DB(q.Open());
    QCOMPARE(q.fieldText(QStringLiteral("Ad")), QStringLiteral("Eski kayıt"));
    q.setSql(QStringLiteral(
        "Select count(*) As n From sqlite_master Where type = 'index' And tbl_name = 'Ajanda' "
        "And name Like 'Ajanda_%'"));
    QVERIFY_DB(q.Open());
    // Ajid, Alarmgun and Bastar, the armed alarms' index, the list's order and
    // the appointments' length, of the revisions.
    QCOMPARE(q.fieldInt(QStringLiteral("n")), 6);
}

void TstVeritabani::bosVersiyonTablosu() {
    TestVeritabani t(false);
    Sorgu& q = t.q;
    // A version 0 file has the tables but no Versiyon row, so the upgrade has to run from its
    // first step.
    QVERIFY_DB(eskiDosya(q, 0));
    QVERIFY_DB(Veritabani::VersiyonKontrol(t.db, q));
    // Every step ran: the newest tables and columns are there.
    QVERIFY(sutunAdlari(q, QStringLiteral("Notlar")).contains(QStringLiteral("notmetin")));
    QVERIFY(sutunAdlari(q, QStringLiteral("Params")).contains(QStringLiteral("ticdonem")));
    QVERIFY(sutunAdlari(q, QStringLiteral("Params")).contains(QStringLiteral("kolesira")));
    q.setSql(QStringLiteral("Select Count(*) As n From Versiyon"));
    QVERIFY_DB(q.Open());
    QCOMPARE(q.fieldInt(QStringLiteral("n")), 0);  // the UPDATE found no row to change
    q.setSql(QStringLiteral("Select kolesira From Params"));
    QVERIFY_DB(q.Open());
    // kolesira is added as 0 for the existing Params row rather than left NULL.
    QCOMPARE(q.fieldInt(QStringLiteral("kolesira")), 0);
    QVERIFY(!q.fieldIsNull(QStringLiteral("kolesira")));
}

void TstVeritabani::hataKaydi_data() {
    QTest::addColumn<int>("no");
    QTest::addColumn<QString>("yordam");
    QTest::addColumn<QString>("mesaj");
    QTest::newRow("5") << 5 << "MainFormCreate"
                       << "Registry update yapılamadı.";
    QTest::newRow("6") << 6 << "ReadParams"
                       << "Parametre okunamadı.";
}

void TstVeritabani::hataKaydi() {
    QFETCH(int, no);
    QFETCH(QString, yordam);
    QFETCH(QString, mesaj);
    TestVeritabani t;
    t.db.Close();  // opens it itself
    Veritabani::HataKaydet(t.db, t.q, no, yordam, mesaj);
    t.q.setSql(QStringLiteral("Select * From Hatalog"));
    QVERIFY_DB(t.q.Open());
    QCOMPARE(t.q.RecordCount(), 1);
    QCOMPARE(t.q.fieldInt(QStringLiteral("Hatano")), no);
    QCOMPARE(t.q.fieldText(QStringLiteral("Procname")), yordam);
    QCOMPARE(t.q.fieldText(QStringLiteral("Mesaj")), mesaj);
    // The log row is stamped from the fixed clock, with the date and with the time to the second.
    QCOMPARE(t.q.fieldDate(QStringLiteral("Tarih")), QDate(2026, 3, 1));
    QCOMPARE(t.q.fieldText(QStringLiteral("Saat")), QStringLiteral("14:05:09"));
}

void TstVeritabani::rastgeleAnahtar() {
    // Two calls must differ, and each gives 20 characters whose codes lie from 42 to 121
    // inclusive.
    const QString a = Veritabani::RastgeleAnahtar();
    const QString b = Veritabani::RastgeleAnahtar();
    QCOMPARE(a.size(), 20);
    QVERIFY(a != b);
    for (QChar c : a) QVERIFY(c.unicode() >= 42 && c.unicode() <= 121);
}

QTEST_GUILESS_MAIN(TstVeritabani)
#include "tst_veritabani.moc"
