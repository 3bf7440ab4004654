#pragma once

#include <QDialog>

#include "donemraporu.h"

class QChartView;
class QLabel;
class QPushButton;
class TarihAlani;

// "Dönem Raporu ...": the cash book over a range of days, with the carried
// balances, the range's totals and the running balance per day; printable
// and savable as PDF. Opened from the cash book as a modal dialog.
class TFDonemRaporu : public QDialog {
    Q_OBJECT

public:
    // The range starts at the first day of gun's month and ends at gun.
    explicit TFDonemRaporu(const QDate& gun, QWidget* parent = nullptr);

    TarihAlani* EBaslangic;
    TarihAlani* EBitis;
    QLabel* EDevirBas;
    QLabel* EGiren;
    QLabel* ECikan;
    QLabel* EDevirSon;
    QChartView* Grafik;
    QPushButton* BYazdir;
    QPushButton* BPdf;
    QPushButton* BCikis;

    const DonemRaporu& rapor() const { return rapor_; }
    // Reads the range again and shows it.
    void Hesapla();
    void BYazdirClick();
    void BPdfClick();

private:
    DonemRaporu rapor_;
};
