#pragma once

#include <QDate>
#include <QString>
#include <vector>

class QChart;
class QPagedPaintDevice;
class Sorgu;

// The cash book over a range of days ("Dönem Raporu"): the balance carried
// in from before the first day, the range's income and expense, the balance
// carried out after the last day, every movement of the range, and the
// balance at the end of each day for the chart.
struct DonemRaporu {
    struct Hareket {
        QDate tarih;
        QString saat;
        QString aciklama;
        double giren = 0.0;
        double cikan = 0.0;
    };
    struct Gun {
        QDate gun;
        double bakiye = 0.0;  // at the end of the day
    };

    QDate bas, son;
    double devirBas = 0.0;  // every row before the first day, the zero date included
    double giren = 0.0;
    double cikan = 0.0;
    double devirSon() const { return devirBas + giren - cikan; }
    std::vector<Hareket> hareketler;  // by day, then in the order they were entered
    std::vector<Gun> gunler;          // every day of the range

    // Movement lines on one printed page.
    static constexpr int kSayfaSatiri = 40;
    int sayfaSayisi() const;
};

// Reads the report of the days bas..son (both included; an empty report when
// son is before bas). The totals are the day sums' (DonemToplamlari).
DonemRaporu DonemRaporuHazirla(Sorgu& q, const QDate& bas, const QDate& son);

// The running balance per day as a line chart; the caller owns it.
QChart* BakiyeGrafigi(const DonemRaporu& r);

// Paints the report on the device, one page per 40 movement lines: a heading
// on every page, the chart on the first, the totals after the last line.
// False when the device cannot be painted on (a file that cannot be written).
[[nodiscard]] bool DonemRaporuYaz(const DonemRaporu& r, QPagedPaintDevice& cihaz);
// Writes the report as a PDF file; false when the file cannot be written.
[[nodiscard]] bool DonemRaporuPdf(const DonemRaporu& r, const QString& dosya);
