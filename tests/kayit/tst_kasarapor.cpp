/*
 * Tests the cash book's period report against the database's own sums and against what a person
 * sees. The first test builds the report over random movements and checks every total and daily
 * balance against plain SQL totals. The PDF test writes the report and reads it back with the
 * poppler tools `pdfinfo` and `pdftotext`. The window tests drive `TFKasahar` under a fixed clock
 * set by `Zaman::Ayarla`, answering the report dialog through a `ModalGelince` handler. `cleanup`
 * clears that clock after every test.
 */
#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QLineSeries>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QtTest>

#include "alanlar.h"
#include "baglanti.h"
#include "donemraporu.h"
#include "dosyasecimi.h"
#include "kayitortami.h"
#include "tfdonemraporu.h"
#include "tfkasahar.h"
#include "turkce.h"
#include "yerlesim.h"
#include "zaman.h"

namespace {

// Start of the period the report tests build; the movements are placed relative to it.
const QDate kBas(2026, 3, 1);

// A program of poppler-utils run on a file; its output as text.
QString poppler(const QString& program, const QStringList& argumanlar) {
    QProcess p;
    p.start(program, argumanlar);
    // A tool that is missing, runs past 30 seconds or exits non-zero gives an empty string, so the
    // checks fail instead of the test hanging.
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

int sayfaSayisi(const QString& pdf) {
    const QString bilgi = poppler(QStringLiteral("pdfinfo"), {pdf});
    for (const QString& satir : bilgi.split(u'\n'))
        if (satir.startsWith(QLatin1String("Pages:"))) return satir.mid(6).trimmed().toInt();
    // -1 when no "Pages:" line is found, so it never matches an expected page count.
    return -1;
}

}  // namespace

class TstKasaRapor : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { Zaman::Serbest(); }
    void rastgeleHareketlerSqlToplamiyla();
    void pdfSayfalari_data();
    void pdfSayfalari();
    void kasaPenceresinden();
    void kilitliDosyadaRapor();
};

// Sums, carried balances and the day-by-day balance against the database's
// own plain sums, on random movements (some on the zero date, some before
// the range, some after it).
void TstKasaRapor::rastgeleHareketlerSqlToplamiyla() {
    // A fixed seed makes every run produce the same 600 movements; the seed goes into each failure
    // message through mesaj.
    const quint32 tohum = 20261212;
    QRandomGenerator rnd(tohum);
    KayitOrtami o;
    // Begin and Commit wrap the 600 inserts in one transaction.
    o.sql(QStringLiteral("Begin"));
    for (int i = 0; i < 600; ++i) {
        // Gives -60..119: -60 becomes the zero date, -59..-1 fall before the range, 0..59 inside
        // it and 60..119 after it.
        const int gun = rnd.bounded(-60, 120);
        const QDate tarih = gun == -60 ? Zaman::SifirTarih() : kBas.addDays(gun);
        // Amounts in whole cents, from 0.01 to 9999.99.
        const double tutar = double(rnd.bounded(1, 1000000)) / 100.0;
        // A coin flip decides whether the amount goes into Giren or into Cikan.
        if (rnd.bounded(2))
            KasaHareketi(o, tarih, tutar, 0);
        else
            KasaHareketi(o, tarih, 0, tutar);
    }
    o.sql(QStringLiteral("Commit"));
    // kBas plus 59 days gives a 60-day inclusive range, which matches the 60 entries expected in
    // gunler.
    const QDate son = kBas.addDays(59);
    const DonemRaporu r = DonemRaporuHazirla(o.q(), kBas, son);
    // SQLite's Total() returns 0.0 when no row matches, so an empty side sums to zero rather than
    // NULL.
    const auto toplam = [&o](const QString& sutun, const QString& kosul, const QVariantList& d) {
        return o
            .deger(QStringLiteral("Select Total(%1) From Kasahar Where %2").arg(sutun, kosul), d)
            .toDouble();
    };
    const QString once = QStringLiteral("Tarih < :p1");
    const QString aralik = QStringLiteral("Tarih >= :p1 And Tarih <= :p2");
    const QString mesaj = QStringLiteral("tohum %1").arg(tohum);
    // Half a cent of tolerance for the floating-point sums.
    const auto yakin = [](double a, double b) { return qAbs(a - b) < 0.005; };
    QVERIFY2(yakin(r.devirBas, toplam("Giren", once, {kBas}) - toplam("Cikan", once, {kBas})),
             qPrintable(mesaj));
    QVERIFY2(yakin(r.giren, toplam("Giren", aralik, {kBas, son})), qPrintable(mesaj));
    QVERIFY2(yakin(r.cikan, toplam("Cikan", aralik, {kBas, son})), qPrintable(mesaj));
    const QDate ertesi = son.addDays(1);
    // The closing balance must equal everything strictly before the day after son, that is,
    // everything up to and including son.
    QVERIFY2(yakin(r.devirSon(), toplam("Giren", once, {ertesi}) - toplam("Cikan", once, {ertesi})),
             qPrintable(mesaj));
    QCOMPARE(qsizetype(r.hareketler.size()),
             o.deger(QStringLiteral("Select Count(*) From Kasahar Where ") + aralik, {kBas, son})
                 .toLongLong());
    QCOMPARE(r.gunler.size(), size_t(60));
    // Each day's closing balance is what the cash book shows as the next day's carried balance.
    for (const int i : {0, 17, 59}) {
        const QDate g = kBas.addDays(i);
        const QDate sonraki = g.addDays(1);
        // Day i's balance is the net of all rows before day i+1; days 0, 17 and 59 cover the
        // first, a middle and the last entry.
        QVERIFY2(yakin(r.gunler[size_t(i)].bakiye,
                       toplam("Giren", once, {sonraki}) - toplam("Cikan", once, {sonraki})),
                 qPrintable(mesaj + QStringLiteral(", gün %1").arg(i)));
    }
    // A range that ends before it starts has no movements.
    const DonemRaporu bos = DonemRaporuHazirla(o.q(), son, kBas);
    QVERIFY(bos.hareketler.empty());
    QCOMPARE(bos.giren, 0.0);
}

void TstKasaRapor::pdfSayfalari_data() {
    QTest::addColumn<int>("hareketSayisi");
    QTest::addColumn<int>("sayfa");
    // Expected pages: 0 or 40 lines give one page, 41 lines give two, and 95 lines give three, at
    // 40 lines per page.
    QTest::newRow("no movements") << 0 << 1;
    QTest::newRow("40 lines") << 40 << 1;
    QTest::newRow("41 lines") << 41 << 2;
    QTest::newRow("95 lines") << 95 << 3;
}

// One page per 40 movement lines; pdftotext reads the totals back.
void TstKasaRapor::pdfSayfalari() {
    QFETCH(int, hareketSayisi);
    QFETCH(int, sayfa);
    KayitOrtami o;
    // A single income the day before kBas, written outside the transaction, is the opening balance
    // of 1500.25.
    KasaHareketi(o, kBas.addDays(-1), 1500.25, 0, QStringLiteral("devir"));
    o.sql(QStringLiteral("Begin"));
    for (int i = 0; i < hareketSayisi; ++i)
        KasaHareketi(o, kBas.addDays(i % 28), i % 2 ? 0 : 1000, i % 2 ? 10.5 : 0,
                     QStringLiteral("Hareket %1 ığüşöç").arg(i + 1));
    o.sql(QStringLiteral("Commit"));
    // kBas plus 30 days is the range end the title check expects, 01.03.2026 - 31.03.2026.
    const DonemRaporu r = DonemRaporuHazirla(o.q(), kBas, kBas.addDays(30));
    const QString pdf = o.dizin.filePath(QStringLiteral("rapor.pdf"));
    QVERIFY(DonemRaporuPdf(r, pdf));
    QCOMPARE(sayfaSayisi(pdf), sayfa);
    const QString metin =
        poppler(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    QVERIFY(metin.contains(QStringLiteral("Kasa Dönem Raporu: 01.03.2026 - 31.03.2026")));
    // Example: 41 movements give 21 even indices × 1000 = 21000 in and 20 odd × 10.5 = 210 out.
    const int giren = (hareketSayisi + 1) / 2 * 1000;
    const double cikan = hareketSayisi / 2 * 10.5;
    // pdftotext separates pages with form feeds; the totals are looked for on the last page, and a
    // missing page gives an empty string.
    const QString son = metin.split(u'\f').value(sayfa - 1);
    const auto satir = [&son](const QString& baslik, double deger) {
        // Title, any run of whitespace, then the amount as Turkce::Tutar formats it, both escaped
        // so that dots and commas match literally.
        const QRegularExpression re(QRegularExpression::escape(baslik) + QStringLiteral("\\s+") +
                                    QRegularExpression::escape(Turkce::Tutar(deger)));
        return re.match(son).hasMatch();
    };
    QVERIFY2(satir(QStringLiteral("Dönem Başı Devir"), 1500.25), qPrintable(son));
    QVERIFY2(satir(QStringLiteral("Giren Toplamı"), giren), qPrintable(son));
    QVERIFY2(satir(QStringLiteral("Çıkan Toplamı"), cikan), qPrintable(son));
    QVERIFY2(satir(QStringLiteral("Dönem Sonu Devir"), 1500.25 + giren - cikan), qPrintable(son));
    if (hareketSayisi > 0)
        QVERIFY(metin.contains(QStringLiteral("Hareket %1 ığüşöç").arg(hareketSayisi)));
    // A file that cannot be written is reported as such.
    QVERIFY(!DonemRaporuPdf(r, o.dizin.filePath(QStringLiteral("yok/rapor.pdf"))));
}

// From the cash book: the "Dönem" lines under the grids sum the month up to
// the day shown; "Dönem Raporu" opens the report of the month so far, and
// its PDF is written where the user says.
void TstKasaRapor::kasaPenceresinden() {
    QFile::remove(Yerlesim::DosyaYolu(QStringLiteral("Kovimaro")));
    KayitOrtami o;
    // 28 February lies before the month, 9 March after the clock's day; the month so far brings in
    // 40 and takes out 15.50 + 1000.
    KasaHareketi(o, QDate(2026, 2, 28), 100, 0);
    KasaHareketi(o, QDate(2026, 3, 2), 40, 0);
    KasaHareketi(o, QDate(2026, 3, 3), 0, 15.5);
    KasaHareketi(o, QDate(2026, 3, 5), 0, 1000);
    KasaHareketi(o, QDate(2026, 3, 9), 5, 0);
    Zaman::Ayarla(QDateTime(QDate(2026, 3, 5), QTime(8, 30)));
    TFKasahar w;
    w.show();
    QCOMPARE(w.LDonemGiren->text(), QStringLiteral("Dönem: 40,00"));
    QCOMPARE(w.LDonemCikan->text(), QStringLiteral("Dönem: 1.015,50"));
    // After one step back, the 1000 dated 5 March no longer counts, leaving 15,50.
    w.SOncekiClick();
    QCOMPARE(w.LDonemCikan->text(), QStringLiteral("Dönem: 15,50"));
    w.SSonrakiClick();

    DosyaSecimi::Test::Etkinlestir();
    const QString pdf = o.dizin.filePath(QStringLiteral("mart.pdf"));
    // The next file dialog is answered with this path, so the PDF lands in the test's directory.
    DosyaSecimi::Test::CevapEkle(pdf);
    QStringList gorulen;
    int noktalar = -1;
    ModalGelince([&](QDialog* d) {
        auto* r = qobject_cast<TFDonemRaporu*>(d);
        // Other dialogs are ignored; the report dialog is read, then its PDF button and its exit
        // button are clicked.
        if (!r) return;
        gorulen << r->windowTitle() << r->EBaslangic->text() << r->EBitis->text()
                << r->EDevirBas->text() << r->EGiren->text() << r->ECikan->text()
                << r->EDevirSon->text();
        const auto seriler = r->Grafik->chart()->series();
        // noktalar stays -1 when the chart has no series, which fails the count check.
        if (!seriler.isEmpty()) noktalar = int(static_cast<QLineSeries*>(seriler[0])->count());
        r->BPdf->click();
        r->BCikis->click();
    });
    w.BDonem->click();
    DosyaSecimi::Test::Etkinlestir(false);
    QCOMPARE(gorulen, QStringList({"Dönem Raporu ...", "01.03.2026", "05.03.2026", "100,00",
                                   "40,00", "1.015,50", "-875,50"}));
    QCOMPARE(noktalar, 5);
    QCOMPARE(sayfaSayisi(pdf), 1);
    QVERIFY(KayitOrtami::mesajlar().isEmpty());
}

// A file another program holds locked: the report says in Turkish what
// happened and what to do, not the engine's English text.
void TstKasaRapor::kilitliDosyadaRapor() {
    KayitOrtami o;
    KasaHareketi(o, QDate(2026, 3, 2), 40, 0);
    Zaman::Ayarla(QDateTime(QDate(2026, 3, 5), QTime(8, 30)));
    TFKasahar w;
    w.show();
    // With a busy timeout of 0, SQLite reports the lock at once instead of waiting.
    o.dm->DB_Zafo.Calistir(QStringLiteral("PRAGMA busy_timeout = 0"));
    Baglanti baska;
    baska.setDatabaseName(o.dm->DB_Zafo.databaseName());
    baska.Open();
    // A second connection holds an exclusive lock, so preparing the report fails while the dialog
    // is opened.
    baska.Calistir(QStringLiteral("BEGIN EXCLUSIVE"));
    ModalGelince([](QDialog* d) {
        if (auto* r = qobject_cast<TFDonemRaporu*>(d)) r->BCikis->click();
    });
    w.BDonem->click();
    // The lock is released before the messages are read.
    baska.Calistir(QStringLiteral("ROLLBACK"));
    const QStringList mesajlar = KayitOrtami::mesajlar();
    QCOMPARE(mesajlar.size(), 1);
    QVERIFY2(mesajlar[0].startsWith(QStringLiteral("Rapor hazırlanamadı !..")),
             qPrintable(mesajlar[0]));
    QVERIFY2(mesajlar[0].contains(QStringLiteral("kilitli")), qPrintable(mesajlar[0]));
    QVERIFY2(!mesajlar[0].contains(QStringLiteral("locked")), qPrintable(mesajlar[0]));
}

KAYIT_TEST_MAIN(TstKasaRapor)
#include "tst_kasarapor.moc"
