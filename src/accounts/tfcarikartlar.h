#pragma once

#include "modulpencere.h"

class AramaCubugu;
class CariModeli;
class QLabel;
class QPushButton;
class QTableView;

// "Cari Hesaplar ...": the customer and supplier cards of the linked
// accounting program, read when the window is first shown and listed by
// title, read-only. A module window of the main window. The list can be
// searched (Ctrl+F), ordered by any column, read anew (F5), copied (Ctrl+C),
// saved as CSV, and a card added to the address book.
class TFCarikartlar : public ModulPencere {
    Q_OBJECT

public:
    explicit TFCarikartlar(QWidget* parent = nullptr);

    // Reads the link values and fills the list; a failure leaves it empty
    // with the warning shown.
    void CarileriYukle();
    void BCikisClick();
    void BYenileClick();
    // The selected rows as tab-separated text on the clipboard.
    void Kopyala();
    // Adds the selected cards to the address book.
    void AdresDefterineEkle();
    // Asks for a file and writes the rows shown into it.
    void CsvKaydet();

    CariModeli* model() const { return model_; }

protected:
    void showEvent(QShowEvent* olay) override;
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    void aramaDegisti(const QString& metin, bool harfsiz);
    void sayiyiGoster();
    void satiraGit(int satir);
    void menuGoster(const QPoint& yer);
    QList<int> seciliSatirlar() const;

    QTableView* DbAdresler;
    QPushButton* BCikis;
    QPushButton* BYenile;
    AramaCubugu* Arama;
    QLabel* LSayi;
    QLabel* LDurum;
    CariModeli* model_;
    bool yuklendi_ = false;
};
