/*
 * Serves the backup rows to Qt views as a flat five-column table. Setting the rows resets the
 * whole model, and each cell is worked out from its row's fields only when a view asks for it.
 */
#include "yedeklistesi.h"

#include <QFileInfo>

void YedekListesi::setSatirlar(QList<YedekKayit::Satir> satirlar) {
    beginResetModel();
    satirlar_ = std::move(satirlar);
    endResetModel();
}

int YedekListesi::rowCount(const QModelIndex& ust) const {
    return ust.isValid() ? 0 : static_cast<int>(satirlar_.size());
}

int YedekListesi::columnCount(const QModelIndex& ust) const {
    return ust.isValid() ? 0 : 5;
}

QVariant YedekListesi::data(const QModelIndex& indeks, int rol) const {
    // A row past the end of the list gives no data, so a view working from a stale index gets an
    // empty cell.
    if (!indeks.isValid() || indeks.row() >= satirlar_.size()) return {};
    const YedekKayit::Satir& s = satirlar_.at(indeks.row());
    // Every column shows the full path as its tooltip, while column 1 shows only the file name.
    if (rol == Qt::ToolTipRole) return s.yol;
    if (rol == Qt::TextAlignmentRole && (indeks.column() == 2 || indeks.column() == 3))
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    if (rol != Qt::DisplayRole) return {};
    switch (indeks.column()) {
        case 0:
            return s.tarih.toString(QStringLiteral("dd.MM.yyyy HH:mm"));
        case 1:
            // A row whose archive file is gone gets "(silinmiş)" after its name. A row with an
            // empty path is shown bare, without that mark.
            return s.dosyaVar || s.yol.isEmpty()
                       ? QFileInfo(s.yol).fileName()
                       : QStringLiteral("%1 (silinmiş)").arg(QFileInfo(s.yol).fileName());
        case 2:
            // A negative size, for example -1, leaves the cell empty instead of showing a number.
            // The file count below works the same way.
            return s.boyut < 0 ? QString() : YedekKurali::BoyutMetni(s.boyut);
        case 3:
            return s.dosyaSayisi < 0 ? QString() : QString::number(s.dosyaSayisi);
        case 4:
            return s.otomatik ? QStringLiteral("Otomatik") : QStringLiteral("Elle");
    }
    return {};
}

QVariant YedekListesi::headerData(int bolum, Qt::Orientation yon, int rol) const {
    if (yon != Qt::Horizontal || rol != Qt::DisplayRole) return {};
    static const char* const basliklar[] = {"Tarih", "Yedek Dosyası", "Boyut", "Dosya Sayısı",
                                            "Tür"};
    // Sections outside 0 to 4 get no caption.
    return bolum >= 0 && bolum < 5 ? QString::fromUtf8(basliklar[bolum]) : QVariant();
}
