#pragma once

#include <QAbstractTableModel>
#include <vector>

#include "metintablosu.h"

// The viewer's grid columns over a snapshot of cards. Each column is bound to
// a result field by name, without regard to case; a column whose field the
// result lacks stays empty, and fields no column names (the sequence number)
// are not shown. Read-only. The rows shown can be narrowed by a search over
// every shown column (Turkish folding) and ordered by any column, both over
// the snapshot in memory.
class CariModeli : public QAbstractTableModel {
    Q_OBJECT

public:
    struct Sutun {
        const char* alan;
        QString baslik;
        int genislik;
    };
    // Carikod, Unvan, Yetkili, Adres1-3, Sehir, Telefon1-2, Faks, Vergida, Vergino.
    static const std::vector<Sutun>& Sutunlar();

    explicit CariModeli(QObject* parent = nullptr);

    // Takes the cards; the rows are added to the grid at once.
    void Doldur(MetinTablosu tablo);
    void Bosalt();
    const MetinTablosu& tablo() const { return tablo_; }

    // Shows only the cards one of whose shown columns holds the search
    // (Turkce::Eslesir); an empty search shows all.
    void Suz(const QString& aranan, bool harfsiz);
    const QString& aranan() const { return aranan_; }
    // Column -1 brings back the order the cards were read in (by title).
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;
    int siralamaSutunu() const { return sutun_; }
    Qt::SortOrder siralamaYonu() const { return yon_; }

    // The snapshot's row behind a grid row, and back (-1 when not shown).
    int KaynakSatir(int satir) const { return gorunen_[size_t(satir)]; }
    int GorunenSatir(int kaynak) const;
    // A cell's text as the grid shows it (NULL as the empty text).
    QString Metin(int satir, int sutun) const;
    // The rows, in the order given, one line each with the columns separated
    // by tabs (tabs and line breaks inside a value become blanks).
    QString SekmeliMetin(const QList<int>& satirlar) const;
    // Every row shown, in the grid's order, with the column titles first:
    // separated by semicolons (the list separator of Turkish spreadsheets),
    // quoted where needed, lines ending in CR LF.
    QString Csv() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    // Fills gorunen_ from the sort order and the search, telling the grid.
    void gorunenleriKur();
    const QString& katli(int kaynak) const;

    MetinTablosu tablo_;
    std::vector<int> gorunen_;  // grid row -> snapshot row
    std::vector<int> sira_;     // snapshot rows in the chosen order
    int sutun_ = -1;
    Qt::SortOrder yon_ = Qt::AscendingOrder;
    QString aranan_;
    bool harfsiz_ = false;
    mutable std::vector<QString> katli_;  // each row's shown columns folded, on demand
    mutable bool katliHarfsiz_ = false;
    std::vector<int> alanlar_;  // grid column -> result column, -1 when absent
};
