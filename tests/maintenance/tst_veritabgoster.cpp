/*
 * Tests the database viewer dialog and its table model against the test database `BakimOrtami`
 * provides. Each of the dialog's two panes has an editable combo of table names, an open button
 * and a grid. A typed name opens only a listed table, with case and outer spaces ignored. Anything
 * else shows one error and keeps the pane's table. Cell edits stay in the model while their row is
 * current; they are written when another row becomes current, on `Post`, or on leaving. Numbers
 * and dates are parsed and shown with comma decimals and day.month.year dates.
 */
#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

#include "bakimortami.h"
#include "tablomodeli.h"
#include "testdb.h"
#include "tfveritabgoster.h"
#include "uygulama.h"
#include "veriizgarasi.h"

namespace {

QStringList listesi(QComboBox* c) {
    QStringList adlar;
    for (int i = 0; i < c->count(); ++i) adlar << c->itemText(i);
    return adlar;
}

// Returns -1 if no header matches; several callers check for that before using the column.
int sutunNo(QAbstractItemModel* m, const QString& ad) {
    for (int i = 0; i < m->columnCount(); ++i)
        if (m->headerData(i, Qt::Horizontal).toString() == ad) return i;
    return -1;
}

}  // namespace

class TstVeritabgoster : public QObject {
    Q_OBJECT

private slots:
    void tabloListesi();
    void ayniTabloIkiKez();
    void baskaTabloBirKezSifirlanir();
    void tabloOlmayanAdReddedilir_data();
    void tabloOlmayanAdReddedilir();
    void yazilanAdBuyukKucukHarfeBakmaz();
    void hucreSatirdanCikinca_yazilir();
    void modelDuzenleme_data();
    void modelDuzenleme();
    void siraNoDuzenlenmez();
    void kapanirkenBekleyenSatirYazilir();
    void buyukTabloParcaParcaOkunur();
};

void TstVeritabgoster::tabloListesi() {
    BakimOrtami o;
    // The list still comes out full with the `DB_Zafo` connection closed, so it does not depend on
    // reading that connection.
    o.dm.DB_Zafo.Close();
    TFVeritabgoster v;
    v.show();
    QCOMPARE(v.windowTitle(), QStringLiteral("Veritabani ..."));
    auto* t1 = v.findChild<QComboBox*>(QStringLiteral("ETablo1"));
    auto* t2 = v.findChild<QComboBox*>(QStringLiteral("ETablo2"));
    // The schema's tables and the program's own.
    const QStringList beklenen{QStringLiteral("Adresler"),      QStringLiteral("Ajanda"),
                               QStringLiteral("AjandaTekrar"),  QStringLiteral("Alarmtakip"),
                               QStringLiteral("Ayarlar"),       QStringLiteral("DisKimlik"),
                               QStringLiteral("EsitlemeAyari"), QStringLiteral("EsitlemeDurumu"),
                               QStringLiteral("Hatalog"),       QStringLiteral("Kasahar"),
                               QStringLiteral("Notlar"),        QStringLiteral("Params"),
                               QStringLiteral("Sadres"),        QStringLiteral("Versiyon"),
                               QStringLiteral("Yedekayar"),     QStringLiteral("Yedekdosyalar"),
                               QStringLiteral("Yedekler")};
    QCOMPARE(listesi(t1), beklenen);
    QCOMPARE(listesi(t2), beklenen);
    QVERIFY(t1->currentText().isEmpty());
    // Starts empty but editable, so a name can be typed as well as picked.
    QVERIFY(t1->isEditable());
}

void TstVeritabgoster::ayniTabloIkiKez() {
    BakimOrtami o;
    o.calistir(QStringLiteral("Insert Into Notlar (Aciklama) Values ('Süt al')"));
    TFVeritabgoster v;
    v.show();
    auto* t1 = v.findChild<QComboBox*>(QStringLiteral("ETablo1"));
    auto* t2 = v.findChild<QComboBox*>(QStringLiteral("ETablo2"));
    auto* sayfalar = v.findChild<QTabWidget*>(QStringLiteral("Sayfalar"));
    t1->setCurrentText(QStringLiteral("Notlar"));
    t2->setCurrentText(QStringLiteral("Notlar"));
    sayfalar->setCurrentIndex(0);
    v.findChild<QPushButton*>(QStringLiteral("BAc1"))->click();
    v.findChild<QPushButton*>(QStringLiteral("BAc2"))->click();
    // Opening in the second pane does not switch the tab page away from the first.
    QCOMPARE(sayfalar->currentIndex(), 0);
    QVERIFY(BakimOrtami::hatalar().isEmpty());
    auto* m1 = v.findChild<QTableView*>(QStringLiteral("DbTablo1"))->model();
    auto* m2 = v.findChild<QTableView*>(QStringLiteral("DbTablo2"))->model();
    // The same table in both panes gets two separate models.
    QVERIFY(m1 != m2);
    QCOMPARE(m1->rowCount(), 1);
    QCOMPARE(m2->rowCount(), 1);
    const int aciklama = sutunNo(m1, QStringLiteral("Aciklama"));
    QVERIFY(aciklama >= 0);
    QCOMPARE(m1->columnCount(), 6);
    QCOMPARE(m2->index(0, aciklama).data().toString(), QStringLiteral("Süt al"));
}

void TstVeritabgoster::baskaTabloBirKezSifirlanir() {
    // Another table opened over one shown: the grid is laid out once, for the
    // new table's rows and columns.
    BakimOrtami o;
    o.calistir(QStringLiteral("Insert Into Notlar (Aciklama) Values ('Süt al')"));
    o.calistir(QStringLiteral("Insert Into Notlar (Aciklama) Values ('Ekmek al')"));
    TFVeritabgoster v;
    v.show();
    auto* t1 = v.findChild<QComboBox*>(QStringLiteral("ETablo1"));
    auto* ac = v.findChild<QPushButton*>(QStringLiteral("BAc1"));
    t1->setCurrentText(QStringLiteral("Ajanda"));
    ac->click();
    auto* m = v.findChild<QTableView*>(QStringLiteral("DbTablo1"))->model();
    const int ajandaSutunlari = m->columnCount();
    // Attached after the first open, so only the second open's reset is counted.
    QSignalSpy sifirlanan(m, &QAbstractItemModel::modelReset);
    t1->setCurrentText(QStringLiteral("Notlar"));
    ac->click();
    QVERIFY(BakimOrtami::hatalar().isEmpty());
    // The same model object is reused and reset once for the new table.
    QCOMPARE(sifirlanan.count(), 1);
    QCOMPARE(m->rowCount(), 2);
    QCOMPARE(m->columnCount(), 6);
    QVERIFY(m->columnCount() != ajandaSutunlari);
    QCOMPARE(m->index(1, sutunNo(m, QStringLiteral("Aciklama"))).data().toString(),
             QStringLiteral("Ekmek al"));
}

void TstVeritabgoster::tabloOlmayanAdReddedilir_data() {
    QTest::addColumn<QString>("yazilan");
    QTest::newRow("boş") << QString();
    QTest::newRow("boşluk") << QStringLiteral("   ");
    QTest::newRow("olmayan tablo") << QStringLiteral("Musteriler");
    QTest::newRow("SQLite'ın kendi tablosu") << QStringLiteral("sqlite_master");
    // The last check confirms the appended `Drop` did not run: `Notlar` still exists.
    QTest::newRow("ek komut") << QStringLiteral("Notlar; Drop Table Notlar");
    QTest::newRow("alt sorgu") << QStringLiteral("(Select * From Params)");
}

void TstVeritabgoster::tabloOlmayanAdReddedilir() {
    QFETCH(QString, yazilan);
    BakimOrtami o;
    TFVeritabgoster v;
    v.show();
    auto* t2 = v.findChild<QComboBox*>(QStringLiteral("ETablo2"));
    // A table opened before stays as it was.
    t2->setCurrentText(QStringLiteral("Params"));
    // A table is opened first to show that a refused name leaves it in place.
    v.findChild<QPushButton*>(QStringLiteral("BAc2"))->click();
    auto* m2 = v.findChild<QTableView*>(QStringLiteral("DbTablo2"))->model();
    QCOMPARE(m2->rowCount(), 1);

    t2->setCurrentText(yazilan);
    v.findChild<QPushButton*>(QStringLiteral("BAc2"))->click();
    QCOMPARE(BakimOrtami::hatalar().size(), 1);
    QVERIFY(v.isVisible());
    QCOMPARE(m2->rowCount(), 1);
    QCOMPARE(o.sutun(QStringLiteral("Select Count(*) From sqlite_master Where name='Notlar'")),
             QStringList{QStringLiteral("1")});
}

void TstVeritabgoster::yazilanAdBuyukKucukHarfeBakmaz() {
    BakimOrtami o;
    TFVeritabgoster v;
    v.show();
    v.findChild<QComboBox*>(QStringLiteral("ETablo1"))
        ->setCurrentText(QStringLiteral(" versiyon "));
    v.findChild<QPushButton*>(QStringLiteral("BAc1"))->click();
    QVERIFY(BakimOrtami::hatalar().isEmpty());
    auto* m = v.findChild<QTableView*>(QStringLiteral("DbTablo1"))->model();
    QCOMPARE(m->rowCount(), 1);
    QCOMPARE(m->index(0, sutunNo(m, QStringLiteral("Versiyonno"))).data().toString(),
             QStringLiteral("53"));
}

void TstVeritabgoster::hucreSatirdanCikinca_yazilir() {
    BakimOrtami o;
    o.calistir(QStringLiteral("Insert Into Kasahar (Aciklama, Giren) Values ('Çay', 12.5)"));
    o.calistir(QStringLiteral("Insert Into Kasahar (Aciklama, Giren) Values ('Simit', 5)"));
    TFVeritabgoster v;
    v.show();
    v.findChild<QComboBox*>(QStringLiteral("ETablo1"))->setCurrentText(QStringLiteral("Kasahar"));
    v.findChild<QPushButton*>(QStringLiteral("BAc1"))->click();
    auto* izgara = v.findChild<QTableView*>(QStringLiteral("DbTablo1"));
    QAbstractItemModel* m = izgara->model();
    const int aciklama = sutunNo(m, QStringLiteral("Aciklama"));
    const int giren = sutunNo(m, QStringLiteral("Giren"));
    // 12.5 in the file is shown with a decimal comma.
    QCOMPARE(m->index(0, giren).data().toString(), QStringLiteral("12,5"));

    izgara->setCurrentIndex(m->index(0, aciklama));
    QVERIFY(m->setData(m->index(0, aciklama), QStringLiteral("Demlik çay")));
    // The dot is read as a thousands separator and the comma as the decimal: "1.500,25" is stored
    // as 1500.25.
    QVERIFY(m->setData(m->index(0, giren), QStringLiteral("1.500,25")));
    // Nothing is written while the row is being edited.
    QCOMPARE(o.sutun(QStringLiteral("Select Aciklama From Kasahar Order By Sirano")).first(),
             QStringLiteral("Çay"));
    // Moving the current cell to another row writes the edited row.
    izgara->setCurrentIndex(m->index(1, aciklama));
    QCOMPARE(o.sutun(QStringLiteral("Select Aciklama From Kasahar Order By Sirano")).first(),
             QStringLiteral("Demlik çay"));
    QCOMPARE(o.sutun(QStringLiteral("Select Giren From Kasahar Order By Sirano")).first(),
             QStringLiteral("1500.25"));
    QVERIFY(BakimOrtami::hatalar().isEmpty());
}

void TstVeritabgoster::modelDuzenleme_data() {
    QTest::addColumn<QString>("alan");
    QTest::addColumn<QString>("yazilan");
    QTest::addColumn<bool>("kabul");          // the cell takes the text
    QTest::addColumn<int>("hata");            // messages on the error display, posting included
    QTest::addColumn<QString>("gosterilen");  // what the cell shows after the post
    QTest::addColumn<QString>("kayitli");     // what the file holds after the post
    // A short day.month.year date is accepted, then shown zero-padded and stored as a full date
    // and time.
    QTest::newRow("tarih") << "Tarih"
                           << "7.3.2026" << true << 0 << "07.03.2026"
                           << "2026-03-07 00:00:00";
    // 31 February is refused by `setData` with one error, so both cell and file keep the old date.
    QTest::newRow("geçersiz tarih") << "Tarih"
                                    << "31.02.2026" << false << 1 << "01.03.2026"
                                    << "2026-03-01 00:00:00";
    // Empty text is stored as NULL, which reads back as empty.
    QTest::newRow("boş metin NULL olur") << "Aciklama"
                                         << "" << true << 0 << ""
                                         << "";
    // A 41-character text is taken by the cell but refused when posted; the cell then shows the
    // old text again.
    QTest::newRow("alana sığmayan metin")
        << "Aciklama" << QString(41, QLatin1Char('x')) << true << 1 << "Eski"
        << "Eski";
    // The row was inserted without `Cikan`, so after the refusal it is still empty.
    QTest::newRow("sayı değil") << "Cikan"
                                << "on lira" << false << 1 << ""
                                << "";
}

void TstVeritabgoster::modelDuzenleme() {
    QFETCH(QString, alan);
    QFETCH(QString, yazilan);
    QFETCH(bool, kabul);
    QFETCH(int, hata);
    QFETCH(QString, gosterilen);
    QFETCH(QString, kayitli);
    BakimOrtami o;
    o.calistir(QStringLiteral(
        "Insert Into Kasahar (Tarih, Aciklama) Values ('2026-03-01 00:00:00', 'Eski')"));
    TabloModeli m(o.dm.DB_Zafo);
    // Checks the model's consistency on each of its signals and fails the test on any breach.
    QAbstractItemModelTester denetci(&m, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QVERIFY_DB(m.Ac(QStringLiteral("Kasahar")));
    const int s = sutunNo(&m, alan);
    QVERIFY(s >= 0);
    QCOMPARE(m.setData(m.index(0, s), yazilan), kabul);
    // `Post` reports a database failure by throwing; showing its message here makes it count among
    // the recorded errors, as it would in the dialog.
    try {
        m.Post();
    } catch (const DbHatasi& h) {
        HataPenceresi(h.mesaj());
    }
    QCOMPARE(BakimOrtami::hatalar().size(), hata);
    // Editing ends even when the post failed.
    QVERIFY(!m.duzenleniyor());
    QCOMPARE(m.index(0, s).data().toString(), gosterilen);
    QCOMPARE(o.sutun(QStringLiteral("Select %1 From Kasahar").arg(alan)), QStringList{kayitli});
}

void TstVeritabgoster::siraNoDuzenlenmez() {
    BakimOrtami o;
    o.calistir(QStringLiteral("Insert Into Notlar (Aciklama) Values ('Eski')"));
    TabloModeli m(o.dm.DB_Zafo);
    QVERIFY_DB(m.Ac(QStringLiteral("Notlar")));
    const QModelIndex sirano = m.index(0, sutunNo(&m, QStringLiteral("Sirano")));
    // `Sirano` is not editable, and writing it is refused without an error message: only the
    // `Durum` refusal below is counted.
    QVERIFY(!(m.flags(sirano) & Qt::ItemIsEditable));
    QVERIFY(!m.setData(sirano, QStringLiteral("9")));
    const QModelIndex durum = m.index(0, sutunNo(&m, QStringLiteral("Durum")));
    QVERIFY(!m.setData(durum, QStringLiteral("iki")));
    QCOMPARE(BakimOrtami::hatalar().size(), 1);
    // The same cell takes a number after refusing text.
    QVERIFY(m.setData(durum, QStringLiteral("2")));
    QVERIFY_DB(m.Post());
    QCOMPARE(o.sutun(QStringLiteral("Select Durum From Notlar")), QStringList{QStringLiteral("2")});
}

void TstVeritabgoster::kapanirkenBekleyenSatirYazilir() {
    BakimOrtami o;
    o.calistir(QStringLiteral("Insert Into Sadres (Adres) Values ('Eski')"));
    TFVeritabgoster v;
    v.show();
    v.findChild<QComboBox*>(QStringLiteral("ETablo2"))->setCurrentText(QStringLiteral("Sadres"));
    v.findChild<QPushButton*>(QStringLiteral("BAc2"))->click();
    auto* m = v.findChild<QTableView*>(QStringLiteral("DbTablo2"))->model();
    QVERIFY(m->setData(m->index(0, sutunNo(m, QStringLiteral("Adres"))), QStringLiteral("Yeni")));
    // Leaving writes the pending row before the window closes with result -1.
    v.findChild<QPushButton*>(QStringLiteral("BCikis"))->click();
    QCOMPARE(v.result(), -1);
    QCOMPARE(o.sutun(QStringLiteral("Select Adres From Sadres")),
             QStringList{QStringLiteral("Yeni")});
}

void TstVeritabgoster::buyukTabloParcaParcaOkunur() {
    BakimOrtami o;
    // Many blocks of rows, with gaps in the row numbers left by deletes.
    o.calistir(QStringLiteral(
        "With Recursive n(i) As (Select 1 Union All Select i + 1 From n Where i < 3000) "
        "Insert Into Notlar (Aciklama) Select 'not ' || i From n"));
    // Of 3000 rows, the 428 multiples of 7 and the 429 other rows from 900 to 1400 are deleted,
    // leaving 2143. Row positions and `Sirano` values then no longer agree.
    o.calistir(
        QStringLiteral("Delete From Notlar Where Sirano % 7 = 0 Or Sirano Between 900 And "
                       "1400"));
    const QStringList beklenen =
        o.sutun(QStringLiteral("Select Aciklama From Notlar Order By rowid"));
    TFVeritabgoster v;
    v.show();
    v.findChild<QComboBox*>(QStringLiteral("ETablo1"))->setCurrentText(QStringLiteral("Notlar"));
    v.findChild<QPushButton*>(QStringLiteral("BAc1"))->click();
    auto* izgara = v.findChild<QTableView*>(QStringLiteral("DbTablo1"));
    QAbstractItemModel* m = izgara->model();
    const int aciklama = sutunNo(m, QStringLiteral("Aciklama"));
    QCOMPARE(m->rowCount(), beklenen.size());
    // Read from the end, the middle and the start, every row is the full query's.
    const int n = static_cast<int>(beklenen.size());
    // With n = 2143 these are rows 2142, 1071, 0, 714 and 1943, read out of order before the full
    // pass.
    for (int i : {n - 1, n / 2, 0, n / 3, n - 200})
        QCOMPARE(m->index(i, aciklama).data(), beklenen[i]);
    QStringList okunan;
    for (int i = 0; i < n; ++i) okunan << m->index(i, aciklama).data().toString();
    QCOMPARE(okunan, beklenen);
    // A far row edited and left is written to its own row, and shows its new text.
    const int yer = n - 5;
    izgara->setCurrentIndex(m->index(yer, aciklama));
    QVERIFY(m->setData(m->index(yer, aciklama), QStringLiteral("düzeltildi")));
    // Moving to row 3 writes the edit; it must land at the same position in `rowid` order and
    // change exactly one row.
    izgara->setCurrentIndex(m->index(3, aciklama));
    QCOMPARE(m->index(yer, aciklama).data().toString(), QStringLiteral("düzeltildi"));
    QCOMPARE(o.sutun(QStringLiteral("Select Aciklama From Notlar Order By rowid")).at(yer),
             QStringLiteral("düzeltildi"));
    QCOMPARE(o.sutun(QStringLiteral("Select count(*) From Notlar Where Aciklama = 'düzeltildi'")),
             QStringList{QStringLiteral("1")});
    QVERIFY(BakimOrtami::hatalar().isEmpty());
}

QTEST_MAIN(TstVeritabgoster)
#include "tst_veritabgoster.moc"
