#pragma once

#include <QPointer>

#include "modulpencere.h"
#include "yedekkayit.h"
#include "yedekleme.h"

class ArkaIs;
class QLabel;
class QProgressBar;
class QPushButton;
class QTableView;
class YedekListesi;

// The backup window: the backups taken so far, newest first, a backup now,
// and the restore of a chosen backup. Backup and restore run in the
// background with a progress bar and a cancel button.
class TFYedekle : public ModulPencere {
    Q_OBJECT

public:
    explicit TFYedekle(QWidget* parent = nullptr);

    void YedekleriGoster();
    void BYedekleClick();
    void BGeriYukleClick();
    void BCikisClick();

protected:
    void showEvent(QShowEvent* olay) override;
    void closeEvent(QCloseEvent* olay) override;

private:
    void isBasladi(ArkaIs* is, const QString& ne);
    void isBitti();
    void dugmeleriAyarla();
    void klasoruOku(const QString& klasor, const QList<YedekKayit::Satir>& kayitlar);
    void geriYuklemeyeBasla(const QString& arsiv, const Yedekleme::Icerik& icerik);
    void veritabaniniYerineKoy(const QString& gecici, const Yedekleme::GeriYuklemeSonucu& sonuc);
    QString secilenArsiv() const;

    YedekListesi* Q_Yedekler;
    QTableView* DbYedekler;
    QLabel* LKlasor;
    QLabel* LUyari;
    QLabel* LDurum;
    QLabel* LOkunuyor;
    QProgressBar* PbIlerleme;
    QPushButton* BIptal;
    QPushButton* BYedekle;
    QPushButton* BGeriYukle;
    QPointer<ArkaIs> is_;
    bool geriYukleniyor_ = false;
    bool gosterildi_ = false;
    // The folder's read under way; a newer read makes an older one's answer stale.
    bool okunuyor_ = false;
    int okuma_ = 0;
};
