/*
 * The table model behind the backup window's list. It keeps its own list of the rows handed in and
 * answers every view request from that list.
 */
#pragma once

#include <QAbstractTableModel>
#include <QList>

#include "yedekkayit.h"

// The backup window's list: date, archive, size, file count and kind, newest first.
class YedekListesi : public QAbstractTableModel {
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    void setSatirlar(QList<YedekKayit::Satir> satirlar);
    // Has no range check: i must be below rowCount(), for example the row of a selected index.
    const YedekKayit::Satir& satir(int i) const { return satirlar_.at(i); }

    int rowCount(const QModelIndex& ust = QModelIndex()) const override;
    int columnCount(const QModelIndex& ust = QModelIndex()) const override;
    QVariant data(const QModelIndex& indeks, int rol = Qt::DisplayRole) const override;
    QVariant headerData(int bolum, Qt::Orientation yon, int rol = Qt::DisplayRole) const override;

private:
    QList<YedekKayit::Satir> satirlar_;
};
