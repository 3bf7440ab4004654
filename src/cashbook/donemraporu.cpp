/*
 * Builds the cash-book period report from the database, turns its daily balances into a line
 * chart, and paints the report onto paged devices such as a printer or a PDF file.
 * DonemRaporuHazirla fills a DonemRaporu with one Sorgu and leaves that query closed.
 * BakiyeGrafigi and DonemRaporuYaz only read the struct, so a report can be prepared once and then
 * shown, printed and saved. DonemRaporuYaz lays every page out in units of one sixtieth of the
 * page height and calls BakiyeGrafigi itself for the first page.
 */
#include "donemraporu.h"

#include <QChart>
#include <QDateTimeAxis>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QLineSeries>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QValueAxis>

#include "kasatoplam.h"
#include "sorgu.h"
#include "turkce.h"

// Ceiling division by kSayfaSatiri, with at least one page so an empty range still prints its
// heading and totals: 41 movements give (41 + 39) / 40 = 2 pages.
int DonemRaporu::sayfaSayisi() const {
    const int n = int(hareketler.size());
    return n == 0 ? 1 : (n + kSayfaSatiri - 1) / kSayfaSatiri;
}

DonemRaporu DonemRaporuHazirla(Sorgu& q, const QDate& bas, const QDate& son) {
    DonemRaporu r;
    r.bas = bas;
    r.son = son;
    // The carried balance is read before the range check, so a report whose son is before bas
    // still shows the balance of every row before bas.
    r.devirBas = KasaToplamlari(q, bas).devir;
    // An invalid or reversed range returns with no movements, no days, zero totals and the query
    // closed.
    if (!bas.isValid() || !son.isValid() || son < bas) {
        q.Close();
        return r;
    }

    // The totals come from the day sums, while the movement lines and the daily balances below
    // come from the Kasahar rows read next.
    const DonemToplami t = DonemToplamlari(q, bas, son);
    r.giren = t.giren;
    r.cikan = t.cikan;

    q.Close();
    q.clearSql();
    q.addSql(QStringLiteral("Select Tarih, Saat, Giren, Cikan, Aciklama From Kasahar"));
    q.addSql(QStringLiteral("Where (Tarih >= :Bas) And (Tarih <= :Son) Order By Tarih, Sirano"));
    q.paramDate(QStringLiteral("Bas"), bas);
    q.paramDate(QStringLiteral("Son"), son);
    q.Open();
    // RecordCount only sizes the reservation; the loop below still walks the rows until Eof.
    r.hareketler.reserve(size_t(q.RecordCount()));
    for (q.First(); !q.Eof(); q.Next()) {
        DonemRaporu::Hareket h;
        h.tarih = q.fieldDate(QStringLiteral("Tarih"));
        h.saat = q.fieldText(QStringLiteral("Saat"));
        h.aciklama = q.fieldText(QStringLiteral("Aciklama"));
        h.giren = q.fieldFloat(QStringLiteral("Giren"));
        h.cikan = q.fieldFloat(QStringLiteral("Cikan"));
        r.hareketler.push_back(h);
    }
    q.Close();

    // Two-pointer walk: the movements are sorted by Tarih, so i only moves forward, and each day
    // adds the movements dated on or before it that earlier days did not take. With devirBas 100,
    // +50 on the first day and -30 on the third, the days read 150, 150, 120.
    double bakiye = r.devirBas;
    size_t i = 0;
    for (QDate g = bas; g <= son; g = g.addDays(1)) {
        for (; i < r.hareketler.size() && r.hareketler[i].tarih <= g; ++i)
            bakiye += r.hareketler[i].giren - r.hareketler[i].cikan;
        r.gunler.push_back({g, bakiye});
    }
    return r;
}

QChart* BakiyeGrafigi(const DonemRaporu& r) {
    auto* grafik = new QChart;
    grafik->setTitle(QStringLiteral("Günlük Kasa Bakiyesi"));
    grafik->legend()->hide();
    // The series and both axes are parented to the chart, so deleting the chart frees them too.
    auto* seri = new QLineSeries(grafik);
    // Both bounds start at 0, so the value axis always includes zero, even when every balance is
    // positive or every balance is negative.
    double enAz = 0.0, enCok = 0.0;
    for (const DonemRaporu::Gun& g : r.gunler) {
        // Each day is plotted at noon, in the middle of the x range that runs from midnight of the
        // first day to 23:59 of the last.
        seri->append(double(QDateTime(g.gun, QTime(12, 0)).toMSecsSinceEpoch()), g.bakiye);
        enAz = qMin(enAz, g.bakiye);
        enCok = qMax(enCok, g.bakiye);
    }
    grafik->addSeries(seri);
    auto* x = new QDateTimeAxis(grafik);
    x->setFormat(QStringLiteral("dd.MM"));
    // Between 2 and 8 ticks: 5 days give 5 ticks, a month gives 8.
    x->setTickCount(qBound(2, int(r.gunler.size()), 8));
    if (!r.gunler.empty())
        x->setRange(QDateTime(r.gunler.front().gun, QTime(0, 0)),
                    QDateTime(r.gunler.back().gun, QTime(23, 59)));
    auto* y = new QValueAxis(grafik);
    // A flat series, for example all zeros, would give an empty range, so in that case the top is
    // raised by 1.
    y->setRange(enAz, enCok > enAz ? enCok : enAz + 1.0);
    // Round steps, and figures written as the window writes its amounts:
    // "8.000", not "8770" beside "8.769,50".
    y->applyNiceNumbers();
    y->setLabelFormat(QStringLiteral("%.0f"));
    grafik->setLocalizeNumbers(true);
    grafik->setLocale(Turkce::Yerel());
    grafik->addAxis(x, Qt::AlignBottom);
    grafik->addAxis(y, Qt::AlignLeft);
    seri->attachAxis(x);
    seri->attachAxis(y);
    return grafik;
}

namespace {

// The "from - to" text shared by the page heading and the PDF title.
QString tarihAraligi(const DonemRaporu& r) {
    return Turkce::Tarih(r.bas) + QStringLiteral(" - ") + Turkce::Tarih(r.son);
}

}  // namespace

bool DonemRaporuYaz(const DonemRaporu& r, QPagedPaintDevice& cihaz) {
    QPainter p(&cihaz);
    if (!p.isActive()) return false;
    const QRectF sayfa(0, 0, p.device()->width(), p.device()->height());
    // The page is 60 line heights: 3 for the heading, 10 for the chart on
    // the first page, 40 movement lines, and 6 for the totals on the last.
    const double s = sayfa.height() / 60.0;
    QFont yazi = p.font();
    // Text is 0.6 of a line height so that neighbouring rows do not touch.
    yazi.setPixelSize(int(s * 0.6));
    p.setFont(yazi);
    QFont kalin = yazi;
    kalin.setBold(true);

    const double w = sayfa.width();
    // Columns: date, time, description, income, expense.
    const double sutun[] = {0, w * 0.14, w * 0.24, w * 0.70, w * 0.85, w};
    // Draws one row of up to five cells, each inset 4 pixels on either side. Missing cells are
    // blank because value() returns an empty string. The amount columns are right-aligned, and
    // text too wide for its column is cut with an ellipsis.
    const auto satirYaz = [&](double y, const QStringList& hucreler) {
        for (int c = 0; c < 5; ++c) {
            const QRectF k(sutun[c] + 4, y, sutun[c + 1] - sutun[c] - 8, s);
            const int hiza = (c >= 3 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
            p.drawText(
                k, hiza,
                p.fontMetrics().elidedText(hucreler.value(c), Qt::ElideRight, int(k.width())));
        }
    };

    const int sayfalar = r.sayfaSayisi();
    for (int n = 0; n < sayfalar; ++n) {
        // Every page but the first needs newPage before painting on it; the same painter stays
        // active across all pages.
        if (n > 0) cihaz.newPage();
        double y = 0;
        p.setFont(kalin);
        p.drawText(QRectF(0, y, w, s), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("Kasa Dönem Raporu: ") + tarihAraligi(r));
        // The page number shares the title's row, aligned to the right edge instead of the left.
        p.drawText(QRectF(0, y, w, s), Qt::AlignRight | Qt::AlignVCenter,
                   QStringLiteral("Sayfa %1 / %2").arg(n + 1).arg(sayfalar));
        y += s;
        satirYaz(y, {QStringLiteral("Tarih"), QStringLiteral("Saat"), QStringLiteral("Açıklama"),
                     QStringLiteral("Giren"), QStringLiteral("Çıkan")});
        p.setFont(yazi);
        y += s;
        p.drawLine(QPointF(0, y), QPointF(w, y));
        y += s;
        if (n == 0) {
            // The scene takes ownership of the chart added to it and deletes it when the scene
            // goes out of scope at the end of this block.
            QGraphicsScene sahne;
            QChart* grafik = BakiyeGrafigi(r);
            sahne.addItem(grafik);
            grafik->resize(w, s * 9.5);
            sahne.render(&p, QRectF(0, y, w, s * 9.5), QRectF(0, 0, w, s * 9.5));
        }
        // The chart's ten line heights are skipped on every page. Movement lines therefore always
        // start at 13 line heights, and 40 of them end at 53, above the totals rule at 54.
        y += 10 * s;
        const int ilk = n * DonemRaporu::kSayfaSatiri;
        const int sonSatir = qMin(int(r.hareketler.size()), ilk + DonemRaporu::kSayfaSatiri);
        for (int i = ilk; i < sonSatir; ++i, y += s) {
            const DonemRaporu::Hareket& h = r.hareketler[size_t(i)];
            // Zero amounts are left blank instead of printed as 0,00.
            satirYaz(y, {Turkce::Tarih(h.tarih), h.saat, h.aciklama,
                         h.giren != 0.0 ? Turkce::Tutar(h.giren) : QString(),
                         h.cikan != 0.0 ? Turkce::Tutar(h.cikan) : QString()});
        }
        // Only the last page gets the totals block.
        if (n + 1 < sayfalar) continue;
        y = s * 54;
        p.drawLine(QPointF(0, y), QPointF(w, y));
        p.setFont(kalin);
        const auto toplam = [&](int i, const QString& baslik, double deger) {
            // Four rows in the right 55% of the width, starting 0.3 of a line below the rule, from
            // 54.3 to 58.3 line heights, which fits within the 60.
            const QRectF k(w * 0.45, y + s * (0.3 + i), w * 0.55 - 4, s);
            p.drawText(k, Qt::AlignLeft | Qt::AlignVCenter, baslik);
            p.drawText(k, Qt::AlignRight | Qt::AlignVCenter, Turkce::Tutar(deger));
        };
        toplam(0, QStringLiteral("Dönem Başı Devir"), r.devirBas);
        toplam(1, QStringLiteral("Giren Toplamı"), r.giren);
        toplam(2, QStringLiteral("Çıkan Toplamı"), r.cikan);
        toplam(3, QStringLiteral("Dönem Sonu Devir"), r.devirSon());
        p.setFont(yazi);
    }
    // Returns the result of ending the painter, so a device that cannot be finished reports false.
    return p.end();
}

bool DonemRaporuPdf(const DonemRaporu& r, const QString& dosya) {
    {
        QPdfWriter pdf(dosya);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        // At 300 dots per inch, the device's width and height, and so the line height s in
        // DonemRaporuYaz, are counted in 300ths of an inch.
        pdf.setResolution(300);
        pdf.setTitle(QStringLiteral("Kasa Dönem Raporu ") + tarihAraligi(r));
        pdf.setCreator(QStringLiteral("Kovimaro"));
        if (!DonemRaporuYaz(r, pdf)) return false;
    }
    return QFileInfo(dosya).size() > 0;
}
