#pragma once

#include <QAbstractTableModel>
#include <QDialog>
#include <vector>

#include "alarmdeposu.h"
#include "sorgu.h"

class QPushButton;
class QTableView;

// The missed alarms of one check as rows: when each fell due, the
// appointment's start and its description.
class KacirilanModeli : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit KacirilanModeli(std::vector<GelenAlarm> alarmlar, QObject* parent = nullptr);
    int rowCount(const QModelIndex& ust = QModelIndex()) const override;
    int columnCount(const QModelIndex& ust = QModelIndex()) const override;
    QVariant data(const QModelIndex& indeks, int rol = Qt::DisplayRole) const override;
    QVariant headerData(int bolum, Qt::Orientation yon, int rol = Qt::DisplayRole) const override;

    const GelenAlarm& alarm(int satir) const { return alarmlar_[static_cast<size_t>(satir)]; }
    void cikar(int satir);

private:
    std::vector<GelenAlarm> alarmlar_;
};

// "Kaçırılan Alarmlar": many missed alarms at once (after a sleep or a
// weekend off) in one window instead of a stack of alarm windows. Each can be
// dismissed or set again; what is left when the window closes stays armed.
class TFKacirilanAlarmlar : public QDialog {
    Q_OBJECT

public:
    TFKacirilanAlarmlar(std::vector<GelenAlarm> alarmlar, const DuvarDakikasi& simdi,
                        QWidget* parent = nullptr);
    int kalan() const { return model_->rowCount(); }

    QTableView* DbAlarmlar;
    QPushButton* BKapat;
    QPushButton* BYenidenUyar;
    QPushButton* BTumunuKapat;
    QPushButton* BCikis;

private:
    int secili() const;
    void kapat(int satir);
    void BKapatClick();
    void BYenidenUyarClick();
    void BTumunuKapatClick();

    KacirilanModeli* model_;
    DuvarDakikasi simdi_;
    Sorgu Q_Temp;
};
