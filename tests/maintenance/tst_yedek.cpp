/*
 * Tests the backup definition and the two backup windows against a maintenance database that each
 * test builds afresh through BakimOrtami. The kaydet rows and adimlarSirayla call
 * YedekTanim::Kaydet directly and read the Yedekdosyalar and Params tables back. The TFTanimyedek
 * tests drive the dialog by its children's object names. They feed file-picker answers queued with
 * DosyaSecimi::Test::CevapEkle, one answer per click of the add button. The TFYedekle tests check
 * the backup list model, the note shown while the folder is read in the background, and the
 * window's deferred deletion on exit.
 */
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

#include "bakimortami.h"
#include "dbhatasi.h"
#include "dosyasecimi.h"
#include "tablomodeli.h"
#include "testdb.h"
#include "tftanimyedek.h"
#include "tfyedekle.h"
#include "yedektanim.h"

namespace {

// Orders by Sirano, and the expected lists in these tests follow that order, so a comparison fails
// on order as well as on content.
QStringList kayitliDosyalar(BakimOrtami& o) {
    return o.sutun(QStringLiteral("Select Dosyaadi From Yedekdosyalar Order By Sirano"));
}

// Each path is spliced into the SQL text, so only paths without a single quote may be passed; an
// empty list inserts nothing.
void dosyalariKaydet(BakimOrtami& o, const QStringList& dosyalar) {
    for (const QString& d : dosyalar)
        o.calistir(QStringLiteral("Insert Into Yedekdosyalar (Dosyaadi) Values ('%1')").arg(d));
}

// The file only needs to exist on disk, because the dialog's add step refuses a path that does not
// exist; the QFile closes when the function returns.
QString dosyaOlustur(const QTemporaryDir& dizin, const QString& ad) {
    const QString yol = dizin.filePath(ad);
    QFile f(yol);
    f.open(QIODevice::WriteOnly);
    return yol;
}

}  // namespace

class TstYedek : public QObject {
    Q_OBJECT

private slots:
    // Switched on once for the whole run, so the add buttons take queued answers instead of
    // opening a real picker.
    void initTestCase() { DosyaSecimi::Test::Etkinlestir(); }
    // Runs after every test, so answers one test queued and never used do not reach the next test.
    void cleanup() { DosyaSecimi::Test::Temizle(); }
    void kaydet_data();
    void kaydet();
    void adimlarSirayla();
    void yeniVeritabanindaBos();
    void ekleVeCikar();
    void cikisHicbirSeyYazmaz();
    void cikarilipYenidenEklenenYeniSatirAlir();
    void uzunMusteriKoduHataGosterir();
    void yedeklePenceresi();
    void klasorArkadaOkunur();
};

// Each row gives the paths already stored, the list passed to Kaydet, and the stored paths
// expected afterwards; in every row the stored set ends up equal to the list.
void TstYedek::kaydet_data() {
    QTest::addColumn<QStringList>("kayitli");
    QTest::addColumn<QStringList>("liste");
    QTest::addColumn<QStringList>("beklenen");
    const QString a = QStringLiteral("/ev/a.txt"), b = QStringLiteral("/ev/b.txt"),
                  c = QStringLiteral("/ev/c.txt"), buyukA = QStringLiteral("/ev/A.txt");
    QTest::newRow("eklenenler") << QStringList() << QStringList{a, b} << QStringList{a, b};
    // Here a is stored and listed again: it stays a single row and b is added, giving {a, b}.
    QTest::newRow("kayıtlı olan tekrar eklenmez")
        << QStringList{a} << QStringList{a, b} << QStringList{a, b};
    QTest::newRow("çıkarılan silinir")
        << QStringList{a, b, c} << QStringList{a, c} << QStringList{a, c};
    QTest::newRow("boş liste hepsini siler") << QStringList{a, b} << QStringList() << QStringList();
    // Here a is replaced by A: a is deleted and A added, so paths are compared with case counted.
    QTest::newRow("harf farkı başka dosya")
        << QStringList{a} << QStringList{buyukA} << QStringList{buyukA};
    QTest::newRow("iki harf biçimi birlikte")
        << QStringList{a} << QStringList{a, buyukA} << QStringList{a, buyukA};
}

void TstYedek::kaydet() {
    QFETCH(QStringList, kayitli);
    QFETCH(QStringList, liste);
    QFETCH(QStringList, beklenen);
    BakimOrtami o;
    dosyalariKaydet(o, kayitli);
    // Kaydet takes two queries on the same connection; besides the paths, it writes the customer
    // code and program folder into Params.
    Sorgu q(o.dm.DB_Zafo), q2(o.dm.DB_Zafo);
    QVERIFY_DB(
        YedekTanim::Kaydet(q, q2, QStringLiteral("M-42"), QStringLiteral("/opt/zafo"), liste));
    QCOMPARE(kayitliDosyalar(o), beklenen);
    QCOMPARE(o.sutun(QStringLiteral("Select musterikod From Params")),
             QStringList{QStringLiteral("M-42")});
    QCOMPARE(o.sutun(QStringLiteral("Select progdizin From Params")),
             QStringList{QStringLiteral("/opt/zafo")});
}

void TstYedek::adimlarSirayla() {
    // A path too long even for the widened column stops the save in its
    // second step: nothing of the save stays, neither the parameters nor the
    // paths before it. A long path a user really has is stored.
    BakimOrtami o;
    dosyalariKaydet(o, {QStringLiteral("/eski.txt")});
    Sorgu q(o.dm.DB_Zafo), q2(o.dm.DB_Zafo);
    // The path is 1025 characters long: one slash plus 1024 'u'.
    const QString cokUzun = QStringLiteral("/") + QString(1024, QLatin1Char('u'));
    // The failing path sits between two good ones, so the checks below show that /yeni.txt,
    // written before it, is undone and /sonra.txt is not stored.
    QVERIFY_THROWS_EXCEPTION(DbHatasi, YedekTanim::Kaydet(q, q2, QStringLiteral("K"), QString(),
                                                          {QStringLiteral("/yeni.txt"), cokUzun,
                                                           QStringLiteral("/sonra.txt")}));
    QCOMPARE(o.sutun(QStringLiteral("Select musterikod From Params")), QStringList{QString()});
    QCOMPARE(kayitliDosyalar(o), QStringList{QStringLiteral("/eski.txt")});
    // The path is 311 characters long: 11 for the prefix plus 300. It is accepted, and because the
    // list holds only this path, /eski.txt is removed.
    const QString uzun = QStringLiteral("/mnt/ortak/") + QString(300, QLatin1Char('u'));
    QVERIFY_DB(YedekTanim::Kaydet(q, q2, QStringLiteral("K"), QString(), {uzun}));
    QCOMPARE(kayitliDosyalar(o), QStringList{uzun});
}

void TstYedek::yeniVeritabanindaBos() {
    BakimOrtami o;
    TFTanimyedek d;
    d.show();
    QCOMPARE(d.windowTitle(), QStringLiteral("Yedekleme Tanımları ..."));
    QCOMPARE(d.findChild<QLineEdit*>(QStringLiteral("EMusterikodu"))->text(), QString());
    QCOMPARE(d.findChild<QLineEdit*>(QStringLiteral("EZafodizin"))->text(), QString());
    QCOMPARE(d.findChild<QListWidget*>(QStringLiteral("EDosyalar"))->count(), 0);
    // No error was reported while the dialog loaded from an empty database.
    QVERIFY(BakimOrtami::hatalar().isEmpty());
}

void TstYedek::ekleVeCikar() {
    BakimOrtami o;
    QTemporaryDir dosyalar;
    const QString bir = dosyaOlustur(dosyalar, QStringLiteral("bir.txt"));
    const QString iki = dosyaOlustur(dosyalar, QStringLiteral("iki.txt"));
    // There are five answers for five clicks: bir twice, a path that does not exist, an empty
    // answer, then iki. Only bir and iki are listed, so the duplicate, the missing file and the
    // empty answer each add nothing.
    QStringList secilecek{bir, bir, dosyalar.filePath(QStringLiteral("yok.txt")), QString(), iki};
    for (const QString& dosya : secilecek) DosyaSecimi::Test::CevapEkle(dosya);

    TFTanimyedek d;
    d.show();
    auto* liste = d.findChild<QListWidget*>(QStringLiteral("EDosyalar"));
    auto* ekle = d.findChild<QPushButton*>(QStringLiteral("BEkle"));
    for (int i = 0; i < 5; ++i) ekle->click();
    QCOMPARE(liste->count(), 2);
    QCOMPARE(liste->item(0)->text(), bir);
    QCOMPARE(liste->item(1)->text(), iki);

    auto* cikar = d.findChild<QPushButton*>(QStringLiteral("BSil"));
    cikar->click();  // nothing selected
    QCOMPARE(liste->count(), 2);
    // Removal acts on the current row: with row 0 selected, bir goes and iki moves up to row 0.
    liste->setCurrentRow(0);
    cikar->click();
    QCOMPARE(liste->count(), 1);
    QCOMPARE(liste->item(0)->text(), iki);
    // Adding and removing change only the dialog's list; nothing reaches the database before
    // BKaydet.
    QVERIFY(kayitliDosyalar(o).isEmpty());

    d.findChild<QLineEdit*>(QStringLiteral("EMusterikodu"))->setText(QStringLiteral("ZF-1"));
    d.findChild<QPushButton*>(QStringLiteral("BKaydet"))->click();
    // Saving ends the dialog with result 1, then the list and the customer code are found in the
    // database.
    QCOMPARE(d.result(), 1);
    QCOMPARE(kayitliDosyalar(o), QStringList{iki});
    QCOMPARE(o.sutun(QStringLiteral("Select musterikod From Params")),
             QStringList{QStringLiteral("ZF-1")});
}

void TstYedek::cikisHicbirSeyYazmaz() {
    BakimOrtami o;
    QTemporaryDir dosyalar;
    const QString yeni = dosyaOlustur(dosyalar, QStringLiteral("yeni.txt"));
    dosyalariKaydet(o, {QStringLiteral("/eski.txt")});
    DosyaSecimi::Test::CevapEkle(yeni);
    TFTanimyedek d;
    d.show();
    auto* liste = d.findChild<QListWidget*>(QStringLiteral("EDosyalar"));
    // The dialog opens with the one stored path, so it loads Yedekdosyalar when shown.
    QCOMPARE(liste->count(), 1);
    d.findChild<QPushButton*>(QStringLiteral("BEkle"))->click();
    liste->setCurrentRow(0);
    d.findChild<QPushButton*>(QStringLiteral("BSil"))->click();
    d.findChild<QLineEdit*>(QStringLiteral("EMusterikodu"))->setText(QStringLiteral("X"));
    // BCikis ends with result -1, and the add, the removal and the typed code are all dropped:
    // /eski.txt stays and the code stays empty.
    d.findChild<QPushButton*>(QStringLiteral("BCikis"))->click();
    QCOMPARE(d.result(), -1);
    QCOMPARE(kayitliDosyalar(o), QStringList{QStringLiteral("/eski.txt")});
    QCOMPARE(o.sutun(QStringLiteral("Select musterikod From Params")), QStringList{QString()});
}

void TstYedek::cikarilipYenidenEklenenYeniSatirAlir() {
    BakimOrtami o;
    QTemporaryDir dosyalar;
    const QString yol = dosyaOlustur(dosyalar, QStringLiteral("a.txt"));
    dosyalariKaydet(o, {yol});
    const QStringList ilkNo = o.sutun(QStringLiteral("Select Sirano From Yedekdosyalar"));
    {
        // Scoped, so the first dialog is destroyed before the second one opens on the same
        // database.
        TFTanimyedek d;
        d.show();
        d.findChild<QListWidget*>(QStringLiteral("EDosyalar"))->setCurrentRow(0);
        d.findChild<QPushButton*>(QStringLiteral("BSil"))->click();
        d.findChild<QPushButton*>(QStringLiteral("BKaydet"))->click();
    }
    QVERIFY(kayitliDosyalar(o).isEmpty());
    DosyaSecimi::Test::CevapEkle(yol);
    TFTanimyedek d;
    d.show();
    d.findChild<QPushButton*>(QStringLiteral("BEkle"))->click();
    d.findChild<QPushButton*>(QStringLiteral("BKaydet"))->click();
    QCOMPARE(kayitliDosyalar(o), QStringList{yol});
    // A different Sirano shows the path came back as a newly inserted row, not as the old row
    // kept.
    QVERIFY(o.sutun(QStringLiteral("Select Sirano From Yedekdosyalar")) != ilkNo);
}

// The customer code takes no more than its column; a save the file refuses
// (here a trigger) shows the error and keeps the window as it was.
void TstYedek::uzunMusteriKoduHataGosterir() {
    BakimOrtami o;
    dosyalariKaydet(o, {QStringLiteral("/eski.txt")});
    TFTanimyedek d;
    d.show();
    auto* kod = d.findChild<QLineEdit*>(QStringLiteral("EMusterikodu"));
    // Sixteen characters typed, fifteen kept: the field caps input at fifteen.
    kod->setText(QString(16, QLatin1Char('7')));
    QCOMPARE(kod->text(), QString(15, QLatin1Char('7')));
    // The trigger aborts any update of Params, so the failure happens inside the dialog's save.
    QVERIFY_THROWS_NO_EXCEPTION(
        o.dm.DB_Zafo.Calistir(QStringLiteral("Create Trigger Kilit Before Update On Params Begin "
                                             "Select Raise(Abort, 'yazılamaz'); End")));
    d.findChild<QPushButton*>(QStringLiteral("BKaydet"))->click();
    // One error is reported, the dialog stays open with its one listed path, and Params keeps its
    // empty code.
    QCOMPARE(BakimOrtami::hatalar().size(), 1);
    QVERIFY(d.isVisible());
    QCOMPARE(d.findChild<QListWidget*>(QStringLiteral("EDosyalar"))->count(), 1);
    QCOMPARE(o.sutun(QStringLiteral("Select musterikod From Params")), QStringList{QString()});
}

void TstYedek::yedeklePenceresi() {
    BakimOrtami o;
    o.calistir(QStringLiteral("Insert Into Yedekler (Tarih) Values ('2026-03-01 00:00:00')"));
    o.calistir(QStringLiteral("Insert Into Yedekler (Tarih) Values ('2026-03-08 00:00:00')"));
    // Made on the heap because exit deletes the window later; the QPointer below sees that
    // deletion.
    auto* p = new TFYedekle;
    p->show();
    QCOMPARE(p->objectName().toUpper(), QStringLiteral("FYEDEKLE"));
    QCOMPARE(p->windowTitle(), QStringLiteral("Yedekleme"));
    auto* izgara = p->findChild<QTableView*>(QStringLiteral("DbYedekler"));
    QAbstractItemModel* m = izgara->model();
    // Newest first, with the columns a person reads.
    QTRY_COMPARE(m->rowCount(), 2);
    QStringList basliklar;
    for (int i = 0; i < m->columnCount(); ++i)
        basliklar << m->headerData(i, Qt::Horizontal).toString();
    QCOMPARE(basliklar, (QStringList{"Tarih", "Yedek Dosyası", "Boyut", "Dosya Sayısı", "Tür"}));
    // Newest first: the later of the two inserted dates is row 0, shown as day.month.year
    // hour:minute.
    QCOMPARE(m->index(0, 0).data().toString(), QStringLiteral("08.03.2026 00:00"));
    QCOMPARE(m->index(1, 0).data().toString(), QStringLiteral("01.03.2026 00:00"));
    // A row inserted with only Tarih shows Elle in the type column.
    QCOMPARE(m->index(0, 4).data().toString(), QStringLiteral("Elle"));
    QPointer<TFYedekle> izle(p);
    p->findChild<QPushButton*>(QStringLiteral("BCikis"))->click();
    // Runs the pending deferred deletions now, so izle is null if BCikis asked for deleteLater.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(izle.isNull());
}

// The folder is read off the interface thread: the window opens at once with
// an empty list and a note, "Geri Yükle" waits for the list, and a window
// closed before the answer comes does not wait for it.
void TstYedek::klasorArkadaOkunur() {
    BakimOrtami o;
    o.calistir(QStringLiteral("Insert Into Yedekler (Tarih) Values ('2026-03-01 00:00:00')"));
    auto* p = new TFYedekle;
    p->show();
    auto* m = p->findChild<QTableView*>(QStringLiteral("DbYedekler"))->model();
    auto* not_ = p->findChild<QLabel*>(QStringLiteral("LOkunuyor"));
    auto* geriYukle = p->findChild<QPushButton*>(QStringLiteral("BGeriYukle"));
    // Checked straight after show(), before events are processed, so the list is still empty and
    // the note is up.
    QCOMPARE(m->rowCount(), 0);
    QVERIFY(not_->isVisible());
    QCOMPARE(not_->text(), QStringLiteral("Yedek klasörü okunuyor ..."));
    QVERIFY(!geriYukle->isEnabled());
    QTRY_COMPARE(m->rowCount(), 1);
    QVERIFY(!not_->isVisible());
    QVERIFY(geriYukle->isEnabled());
    // The default folder sits beside the data file: the warning comes with the answer.
    QVERIFY(p->findChild<QLabel*>(QStringLiteral("LUyari"))->isVisible());
    delete p;

    // This window is closed before its folder read can answer, and its deletion is forced at once.
    QPointer<TFYedekle> ikinci = new TFYedekle;
    ikinci->show();
    ikinci->findChild<QPushButton*>(QStringLiteral("BCikis"))->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(ikinci.isNull());
    QTest::qWait(200);  // the late answer finds no window and is dropped
}

QTEST_MAIN(TstYedek)
#include "tst_yedek.moc"
