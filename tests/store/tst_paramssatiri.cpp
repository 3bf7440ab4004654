/*
 * Checks ParamsOku, which reads the Params table's row into a ParamsSatiri. Its metin, sayi and
 * gun look values up by column name without regard to case, and var reports whether a column
 * exists. A missing column or table throws DbHatasi, while an empty table gives empty defaults.
 */
#include <QtTest>

#include "paramssatiri.h"
#include "testdb.h"
#include "zaman.h"

class TstParamsSatiri : public QObject {
    Q_OBJECT

private slots:
    void kapaliDosyadanOkur();
    void eksikSutunHataVerir();
    void satirsizTabloBosOkunur();
    void tabloYoksaHataVerir();
};

void TstParamsSatiri::kapaliDosyadanOkur() {
    TestVeritabani t;
    testSql(t.q, QStringLiteral("Update Params Set Skinname='Koyu', Gridfontsize=11, "
                                "Kurtarih='2026-03-01 00:00:00', Ticpass=Null"));
    t.db.Close();
    ParamsSatiri p;
    QVERIFY_DB(p = ParamsOku(t.q));
    // Column names as the callers spell them, whatever the schema's case.
    QCOMPARE(p.metin(QStringLiteral("skinNAME")), QStringLiteral("Koyu"));
    QCOMPARE(p.sayi(QStringLiteral("GRIDFONTSIZE")), 11);
    QCOMPARE(p.gun(QStringLiteral("kurtarih")), QDate(2026, 3, 1));
    QCOMPARE(p.metin(QStringLiteral("Ticpass")), QString());
    // A NULL column reads as an empty but non-null string.
    QVERIFY(!p.metin(QStringLiteral("Ticpass")).isNull());
    // ParamsOku opened the connection closed above, left it open, and closed its query after
    // reading.
    QVERIFY(t.db.Connected());
    QVERIFY(!t.q.Active());
}

void TstParamsSatiri::eksikSutunHataVerir() {
    // A file from before the program's folder was kept.
    TestVeritabani t(false);
    testSql(t.q, QStringLiteral("Create Table Params (tuslar Text, skinname Text)"));
    testSql(t.q, QStringLiteral("Insert Into Params Values ('abc', 'Eski')"));
    ParamsSatiri p;
    QVERIFY_DB(p = ParamsOku(t.q));
    QVERIFY(p.var(QStringLiteral("Skinname")));
    // var answers without throwing for an absent column, while the readers below throw instead of
    // giving a default.
    QVERIFY(!p.var(QStringLiteral("progdizin")));
    QCOMPARE(p.metin(QStringLiteral("Tuslar")), QStringLiteral("abc"));
    QVERIFY_THROWS_EXCEPTION(DbHatasi, p.metin(QStringLiteral("progdizin")));
    QVERIFY_THROWS_EXCEPTION(DbHatasi, p.sayi(QStringLiteral("kolmod")));
}

void TstParamsSatiri::satirsizTabloBosOkunur() {
    TestVeritabani t;
    testSql(t.q, QStringLiteral("Delete From Params"));
    ParamsSatiri p;
    QVERIFY_DB(p = ParamsOku(t.q));
    QCOMPARE(p.metin(QStringLiteral("Skinname")), QString());
    QCOMPARE(p.sayi(QStringLiteral("Acilismesaj")), 0);
    // With no row, each reader gives its type's empty value, and the date is Zaman::SifirTarih.
    QCOMPARE(p.gun(QStringLiteral("Kurtarih")), Zaman::SifirTarih());
}

void TstParamsSatiri::tabloYoksaHataVerir() {
    TestVeritabani t(false);
    QVERIFY_THROWS_EXCEPTION(DbHatasi, (void)ParamsOku(t.q));
    QVERIFY(!t.q.Active());
}

QTEST_GUILESS_MAIN(TstParamsSatiri)
#include "tst_paramssatiri.moc"
