/*
 * Exercises Sorgu, the query wrapper, and the Turkce helpers, with each test on a fresh
 * TestVeritabani whose query t.q it reuses. The order used throughout is setSql (or clearSql and
 * addSql), then the param calls, then Execute for statements that write or Open for ones that
 * read, then the field readers and cursor moves. setSql starts the next statement without a Close
 * in between. Failures surface as DbHatasi, which the tests either expect or hand to QVERIFY_DB.
 * Covered are parameter names, NULL reads, Locate, column lengths, dates, the TURKCE collation,
 * transactions through Islemde and money formatting.
 */
#include <QtTest>

#include "sema.h"
#include "testdb.h"
#include "turkce.h"
#include "zaman.h"

class TstSorgu : public QObject {
    Q_OBJECT

private slots:
    void parametreAdiBuyukKucukHarfeBakmaz();
    void nullOkumalari();
    void locate();
    void uzunMetinReddedilir_data();
    void uzunMetinReddedilir();
    void tarihKarsilastirma();
    void turkceSiralama();
    void turkceEsitlik_data();
    void turkceEsitlik();
    void kapaliBaglantidaCalistirmaHataVerir();
    void otomatikNumaraArtar();
    void islemHepsiniYaDaHicbiriniYazar();
    void bicimler_data();
    void bicimler();
};

void TstSorgu::parametreAdiBuyukKucukHarfeBakmaz() {
    TestVeritabani t;
    Sorgu& q = t.q;
    q.clearSql();
    q.addSql(QStringLiteral("Insert Into Kasahar (Tarih, Saat, Giren, Cikan, Aciklama)"));
    // The placeholders and the names given to the param calls below differ in case, and one name
    // even keeps its leading colon; all of them must still bind.
    q.addSql(QStringLiteral("Values (:TARIH, :saat, :Giren, :cikan, :AciKlama)"));
    q.paramDate(QStringLiteral("tarih"), QDate(2026, 12, 11));
    q.paramText(QStringLiteral("SAAT"), QStringLiteral("10:30"));
    q.paramFloat(QStringLiteral("giren"), 12.5);
    q.paramFloat(QStringLiteral(":Cikan"), 0);
    q.paramText(QStringLiteral("aciklama"), QStringLiteral("Çay"));
    QVERIFY_DB(q.Execute());
    q.Close();
    q.setSql(QStringLiteral("Select * From Kasahar Where Tarih = :Tarih"));
    q.paramDate(QStringLiteral("TARIH"), QDate(2026, 12, 11));
    QVERIFY_DB(q.Open());
    QCOMPARE(q.RecordCount(), 1);
    QCOMPARE(q.fieldText(QStringLiteral("ACIKLAMA")), QStringLiteral("Çay"));
    // The field readers also match column names without regard to case.
    QCOMPARE(q.fieldFloat(QStringLiteral("giren")), 12.5);
    QCOMPARE(q.fieldDate(QStringLiteral("tarih")), QDate(2026, 12, 11));
}

void TstSorgu::nullOkumalari() {
    TestVeritabani t;
    Sorgu& q = t.q;
    QVERIFY_DB(testSql(q, QStringLiteral("Insert Into Ajanda (Ajid) Values ('x')")));
    q.setSql(QStringLiteral("Select * From Ajanda"));
    QVERIFY_DB(q.Open());
    QVERIFY(q.fieldIsNull(QStringLiteral("Alarmonce")));
    QCOMPARE(q.fieldInt(QStringLiteral("Alarmonce")), 0);
    QCOMPARE(q.fieldFloat(QStringLiteral("Alarmsaat")), 0.0);
    QCOMPARE(q.fieldText(QStringLiteral("Aciklama")), QString());
    QVERIFY(!q.fieldText(QStringLiteral("Aciklama")).isNull());
    // A NULL date reads as 30 December 1899 rather than as an invalid QDate.
    QCOMPARE(q.fieldDate(QStringLiteral("Bastar")), QDate(1899, 12, 30));
    // A field that the SELECT does not have is an error, not a silent zero.
    QVERIFY_THROWS_EXCEPTION(DbHatasi, q.fieldInt(QStringLiteral("Yok")));
}

void TstSorgu::locate() {
    TestVeritabani t;
    Sorgu& q = t.q;
    for (const char* ad : {"Ali", "Veli", "Ayşe"})
        QVERIFY_DB(testSql(
            q,
            QStringLiteral("Insert Into Adresler (Ad) Values ('%1')").arg(QString::fromUtf8(ad))));
    q.setSql(QStringLiteral("Select * From Adresler Order By Sirano"));
    QVERIFY_DB(q.Open());
    // Without a case flag Locate ignores case. In Sirano order the rows are Ali 0, Veli 1 and Ayşe
    // 2, so veli lands on record 1.
    QVERIFY(q.Locate(QStringLiteral("Ad"), QStringLiteral("veli")));
    QCOMPARE(q.RecNo(), 1);
    QVERIFY(!q.Locate(QStringLiteral("Ad"), QStringLiteral("Yok")));
    QCOMPARE(q.RecNo(), 1);  // stays where it was
    // Random keys differ in letter case alone: those are found exactly.
    QVERIFY(!q.Locate(QStringLiteral("Ad"), QStringLiteral("veli"), Qt::CaseSensitive));
    QCOMPARE(q.RecNo(), 1);
    QVERIFY(q.Locate(QStringLiteral("Ad"), QStringLiteral("Ali"), Qt::CaseSensitive));
    QCOMPARE(q.RecNo(), 0);
    // Sirano starts at 1 in insertion order here, so 3 is the third row, Ayşe; Locate also takes a
    // number.
    QVERIFY(q.Locate(QStringLiteral("Sirano"), 3));
    QCOMPARE(q.fieldText(QStringLiteral("Ad")), QStringLiteral("Ayşe"));
    q.Last();
    // Moving past the last record sets Eof, and First clears it without changing RecordCount.
    q.Next();
    QVERIFY(q.Eof());
    q.First();
    QVERIFY(!q.Eof());
    QCOMPARE(q.RecordCount(), 3);
}

void TstSorgu::uzunMetinReddedilir_data() {
    QTest::addColumn<QString>("tablo");
    QTest::addColumn<QString>("sutun");
    QTest::addColumn<int>("uzunluk");
    QTest::addColumn<bool>("kabul");
    // Limits count characters, not bytes: 25 ş take 50 bytes yet still fit in Ad, while one more
    // is refused.
    QTest::newRow("Ad 25 fits") << "Adresler"
                                << "Ad" << 25 << true;
    QTest::newRow("Ad 26 refused") << "Adresler"
                                   << "Ad" << 26 << false;
    // The limit belongs to each table's column, not to the column name: Aciklama takes 150 in
    // Ajanda but refuses 41 in Kasahar.
    QTest::newRow("Kasahar.Aciklama 41 refused") << "Kasahar"
                                                 << "Aciklama" << 41 << false;
    QTest::newRow("Ajanda.Aciklama 150 fits") << "Ajanda"
                                              << "Aciklama" << 150 << true;
}

void TstSorgu::uzunMetinReddedilir() {
    QFETCH(QString, tablo);
    QFETCH(QString, sutun);
    QFETCH(int, uzunluk);
    QFETCH(bool, kabul);
    TestVeritabani t;
    Sorgu& q = t.q;
    q.setSql(QStringLiteral("Insert Into %1 (%2) Values (:v)").arg(tablo, sutun));
    q.paramText(QStringLiteral("v"),
                QString(uzunluk, QChar(0x15F)));  // ş: one character, two bytes
    // Sessizce reports whether the lambda ran without error, so a refused insert compares as false
    // against kabul.
    bool oldu = Sessizce([&] { q.Execute(); });
    QCOMPARE(oldu, kabul);
}

void TstSorgu::tarihKarsilastirma() {
    TestVeritabani t;
    Sorgu& q = t.q;
    for (int gun : {9, 10, 11}) {
        q.setSql(QStringLiteral("Insert Into Kasahar (Tarih, Giren) Values (:t, 1)"));
        q.paramDate(QStringLiteral("t"), QDate(2026, 12, gun));
        QVERIFY_DB(q.Execute());
    }
    q.setSql(QStringLiteral("Insert Into Kasahar (Tarih, Giren) Values (:t, 1)"));
    q.paramDate(QStringLiteral("t"), Zaman::SifirTarih());
    QVERIFY_DB(q.Execute());
    q.setSql(QStringLiteral("Select Count(*) As n From Kasahar Where Tarih < :t"));
    q.paramDate(QStringLiteral("t"), QDate(2026, 12, 10));
    QVERIFY_DB(q.Open());
    // The zero date is stored as a value that sorts below the 10th, not as NULL, since a NULL
    // would not pass the < test.
    QCOMPARE(q.fieldInt(QStringLiteral("n")), 2);  // the 9th and the zero date
    q.setSql(QStringLiteral("Select Count(*) As n From Kasahar Where Tarih = :t"));
    // A date-time at midnight compares equal to the day stored through paramDate, so only the 10th
    // counts.
    q.paramDateTime(QStringLiteral("t"), QDateTime(QDate(2026, 12, 10), QTime(0, 0)));
    QVERIFY_DB(q.Open());
    QCOMPARE(q.fieldInt(QStringLiteral("n")), 1);
}

void TstSorgu::turkceSiralama() {
    TestVeritabani t;
    Sorgu& q = t.q;
    const QStringList karisik = {
        QStringLiteral("İsmail"), QStringLiteral("Çetin"), QStringLiteral("Irmak"),
        QStringLiteral("Cem"),    QStringLiteral("Zeki"),  QStringLiteral("Şule"),
        QStringLiteral("Sema"),   QStringLiteral("ımran"), QStringLiteral("Ömer"),
        QStringLiteral("Oya"),    QStringLiteral("Ğ"),     QStringLiteral("Gül"),
        QStringLiteral("Ülkü"),   QStringLiteral("Umut")};
    for (const QString& ad : karisik) {
        q.setSql(QStringLiteral("Insert Into Adresler (Ad) Values (:Ad)"));
        q.paramText(QStringLiteral("Ad"), ad);
        QVERIFY_DB(q.Execute());
    }
    q.setSql(QStringLiteral("Select Ad From Adresler Order By Ad COLLATE TURKCE"));
    QVERIFY_DB(q.Open());
    QStringList sirali;
    for (; !q.Eof(); q.Next()) sirali << q.fieldText(QStringLiteral("Ad"));
    const QStringList beklenen = {
        QStringLiteral("Cem"),    QStringLiteral("Çetin"), QStringLiteral("Gül"),
        QStringLiteral("Ğ"),      QStringLiteral("ımran"), QStringLiteral("Irmak"),
        QStringLiteral("İsmail"), QStringLiteral("Oya"),   QStringLiteral("Ömer"),
        QStringLiteral("Sema"),   QStringLiteral("Şule"),  QStringLiteral("Umut"),
        QStringLiteral("Ülkü"),   QStringLiteral("Zeki")};
    QCOMPARE(sirali, beklenen);
}

void TstSorgu::turkceEsitlik_data() {
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("esit");
    QTest::newRow("İ = i") << "İSTANBUL"
                           << "istanbul" << true;
    QTest::newRow("I = ı") << "IŞIK"
                           << "ışık" << true;
    QTest::newRow("I != i") << "I"
                            << "i" << false;
    QTest::newRow("Ç = ç") << "ÇAĞ"
                           << "çağ" << true;
    QTest::newRow("Ö Ş Ü") << "ÖŞÜ"
                           << "öşü" << true;
    QTest::newRow("C != Ç") << "Cem"
                            << "Çem" << false;
}

void TstSorgu::turkceEsitlik() {
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, esit);
    // The same pair goes through Turkce::Esit and through the SQL collation, so the two
    // comparisons must agree row by row.
    QCOMPARE(Turkce::Esit(a, b), esit);
    TestVeritabani t;
    Sorgu& q = t.q;
    // The comparison yields 1 or 0, which is read back as an int.
    q.setSql(QStringLiteral("Select (:a = :b COLLATE TURKCE) As e"));
    q.paramText(QStringLiteral("a"), a);
    q.paramText(QStringLiteral("b"), b);
    QVERIFY_DB(q.Open());
    QCOMPARE(q.fieldInt(QStringLiteral("e")) == 1, esit);
}

void TstSorgu::kapaliBaglantidaCalistirmaHataVerir() {
    TestVeritabani t;
    // Unlike ParamsOku, a plain Execute or Open on the closed connection throws instead of
    // reopening it.
    t.db.Close();
    t.q.setSql(QStringLiteral("Update Params Set kolmod=1"));
    QVERIFY_THROWS_EXCEPTION(DbHatasi, t.q.Execute());
    QVERIFY_THROWS_EXCEPTION(DbHatasi, t.q.Open());
}

void TstSorgu::otomatikNumaraArtar() {
    TestVeritabani t;
    Sorgu& q = t.q;
    QVERIFY_DB(testSql(q, QStringLiteral("Insert Into Notlar (Aciklama) Values ('a')")));
    QVERIFY_DB(testSql(q, QStringLiteral("Insert Into Notlar (Aciklama) Values ('b')")));
    QVERIFY_DB(testSql(q, QStringLiteral("Delete From Notlar Where Aciklama = 'b'")));
    QVERIFY_DB(testSql(q, QStringLiteral("Insert Into Notlar (Aciklama) Values ('c')")));
    q.setSql(QStringLiteral("Select Sirano From Notlar Where Aciklama = 'c'"));
    QVERIFY_DB(q.Open());
    // a gets 1 and b gets 2; after b is deleted, c gets 3, so a freed number is not reused.
    QCOMPARE(q.fieldInt(QStringLiteral("Sirano")), 3);  // numbers are never given twice
}

void TstSorgu::islemHepsiniYaDaHicbiriniYazar() {
    TestVeritabani t;
    Sorgu& q = t.q;
    const auto notSayisi = [&] {
        q.setSql(QStringLiteral("Select count(*) As n From Notlar"));
        q.Open();
        const qint64 n = q.fieldInt(QStringLiteral("n"));
        // notSayisi closes the query after each count, leaving t.q free for the next statement.
        q.Close();
        return n;
    };
    // A failure halfway leaves nothing of the transaction behind.
    QVERIFY_THROWS_EXCEPTION(DbHatasi, t.db.Islemde([&] {
        testSql(q, QStringLiteral("Insert Into Notlar (Aciklama) Values ('a')"));
        testSql(q, QStringLiteral("Insert Into Yok (x) Values (1)"));
    }));
    QCOMPARE(notSayisi(), 0);
    // Inside the caller's transaction it is part of that one: the caller's
    // rollback takes it back too.
    QVERIFY_DB(t.db.Calistir(QStringLiteral("BEGIN")));
    QVERIFY_DB(t.db.Islemde(
        [&] { testSql(q, QStringLiteral("Insert Into Notlar (Aciklama) Values ('b')")); }));
    QCOMPARE(notSayisi(), 1);
    QVERIFY_DB(t.db.Calistir(QStringLiteral("ROLLBACK")));
    QCOMPARE(notSayisi(), 0);
    // With no transaction of the caller's open, Islemde commits its own, and the row stays.
    QVERIFY_DB(t.db.Islemde(
        [&] { testSql(q, QStringLiteral("Insert Into Notlar (Aciklama) Values ('c')")); }));
    QCOMPARE(notSayisi(), 1);
    // Nothing stays open: a transaction of the caller's own starts as usual.
    QVERIFY_DB(t.db.Calistir(QStringLiteral("BEGIN")));
    QVERIFY_DB(t.db.Calistir(QStringLiteral("COMMIT")));
}

void TstSorgu::bicimler_data() {
    QTest::addColumn<double>("deger");
    QTest::addColumn<QString>("tutar");
    QTest::addColumn<QString>("kisa");
    // Tutar shows two decimals, with dots between thousands and a decimal comma. KisaTutar drops
    // trailing decimal zeros and the comma with them, so 1500 gives 1.500.
    QTest::newRow("1500") << 1500.0 << "1.500,00"
                          << "1.500";
    QTest::newRow("12.5") << 12.5 << "12,50"
                          << "12,5";
    // 0.1 + 0.2 is not exactly 0.3 in a double, yet the two forms round it to 0,30 and 0,3.
    QTest::newRow("0.1+0.2") << (0.1 + 0.2) << "0,30"
                             << "0,3";
    // The third decimal is rounded off in both forms, so .891 becomes ,89.
    QTest::newRow("-1234567.891") << -1234567.891 << "-1.234.567,89"
                                  << "-1.234.567,89";
    QTest::newRow("0") << 0.0 << "0,00"
                       << "0";
}

void TstSorgu::bicimler() {
    QFETCH(double, deger);
    QFETCH(QString, tutar);
    QFETCH(QString, kisa);
    QCOMPARE(Turkce::Tutar(deger), tutar);
    QCOMPARE(Turkce::KisaTutar(deger), kisa);
}

QTEST_GUILESS_MAIN(TstSorgu)
#include "tst_sorgu.moc"
