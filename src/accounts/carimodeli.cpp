/*
 * Holds a snapshot of cards and shows it through three index layers. alanlar_ ties each grid
 * column to a result column, sira_ lists snapshot rows in the chosen order, and gorunen_ keeps the
 * rows of sira_ that pass the search. Doldur replaces the snapshot and reapplies the kept order
 * and search. sort rebuilds sira_ and moves persistent indexes. Suz and gorunenleriKur rebuild
 * gorunen_ with row remove and insert signals. Folded search texts are built per row on demand in
 * katli_. Metin, SekmeliMetin and Csv read cells through the same layers the grid uses.
 */
#include "carimodeli.h"

#include <algorithm>
#include <numeric>

#include "turkce.h"

// Each entry holds the result field looked up by name, the header title, and the width the window
// gives the column at start.
const std::vector<CariModeli::Sutun>& CariModeli::Sutunlar() {
    static const std::vector<Sutun> s = {
        {"Carikod", QStringLiteral("Cari Kod"), 79},
        {"Unvan", QStringLiteral("Ünvan"), 154},
        {"Yetkili", QStringLiteral("Yetkili"), 97},
        {"Adres1", QStringLiteral("Adres-1"), 109},
        {"Adres2", QStringLiteral("Adres-2"), 117},
        {"Adres3", QStringLiteral("Adres-3"), 107},
        {"Sehir", QStringLiteral("Şehir"), 99},
        {"Telefon1", QStringLiteral("Telefon-1"), 104},
        {"Telefon2", QStringLiteral("Telefon-2"), 107},
        {"Faks", QStringLiteral("Faks"), 69},
        {"Vergida", QStringLiteral("Vergi Dairesi"), 99},
        {"Vergino", QStringLiteral("Vergi No"), 89},
    };
    return s;
}

CariModeli::CariModeli(QObject* parent) : QAbstractTableModel(parent) {
    // Every column starts unbound (-1), so data() and Metin() can index alanlar_ by column before
    // any Doldur.
    alanlar_.assign(Sutunlar().size(), -1);
}

void CariModeli::Doldur(MetinTablosu tablo) {
    // The old rows are removed from the grid first, before the new snapshot takes the place of
    // tablo_.
    Bosalt();
    std::vector<int> alanlar;
    // A field that the new result lacks maps to a negative index, and that column stays empty.
    for (const Sutun& s : Sutunlar()) alanlar.push_back(tablo.sutunNo(QLatin1String(s.alan)));
    const int n = tablo.satirSayisi();
    // Rows are inserted rather than the model reset, so that the grid keeps
    // the column widths the user left it with.
    tablo_ = std::move(tablo);
    alanlar_ = std::move(alanlar);
    // sira_ starts in reading order 0..n-1 until a kept sort reorders it.
    sira_.resize(size_t(n));
    std::iota(sira_.begin(), sira_.end(), 0);
    // Folded texts of the old snapshot must not be reused; katli() refills entries as the search
    // asks for them.
    katli_.clear();
    // A new reading keeps the user's search and column order.
    if (sutun_ >= 0) {
        const int sutun = sutun_;
        // sort() returns early for the column it already has, so sutun_ is reset first to force
        // the new rows to be ordered.
        sutun_ = -1;
        sort(sutun, yon_);
    }
    gorunenleriKur();
}

void CariModeli::gorunenleriKur() {
    std::vector<int> yeni;
    yeni.reserve(sira_.size());
    for (int k : sira_) {
        // aranan_ is already folded by Suz, so only the row side is folded here.
        if (aranan_.isEmpty() || katli(k).contains(aranan_)) yeni.push_back(k);
    }
    // Rows are removed and inserted rather than the model reset, so that the
    // grid keeps the column widths the user left it with.
    if (!gorunen_.empty()) {
        // The whole list is replaced in two steps. For example, 40 shown rows narrowed to 3 become
        // one removal of rows 0..39 and one insertion of rows 0..2.
        beginRemoveRows(QModelIndex(), 0, int(gorunen_.size()) - 1);
        gorunen_.clear();
        endRemoveRows();
    }
    if (!yeni.empty()) {
        beginInsertRows(QModelIndex(), 0, int(yeni.size()) - 1);
        gorunen_ = std::move(yeni);
        endInsertRows();
    }
}

const QString& CariModeli::katli(int kaynak) const {
    // The cache starts over when its size no longer matches the snapshot or the folding mode has
    // changed. Toggling harfsiz therefore refolds rows one by one as they are searched.
    if (katli_.size() != size_t(tablo_.satirSayisi()) || katliHarfsiz_ != harfsiz_) {
        katli_.assign(size_t(tablo_.satirSayisi()), QString());
        katliHarfsiz_ = harfsiz_;
    }
    QString& k = katli_[size_t(kaynak)];
    // Null entries mark rows that have not been folded yet.
    if (k.isNull()) {
        QString hepsi;
        for (int alan : alanlar_) {
            if (alan < 0) continue;
            hepsi += tablo_.metin(kaynak, alan);
            hepsi += u'\n';  // no search spans two columns
        }
        k = Turkce::Katla(hepsi, harfsiz_);
    }
    return k;
}

void CariModeli::Suz(const QString& aranan, bool harfsiz) {
    const QString katli = Turkce::Katla(aranan, harfsiz);
    // Typing that folds to the same text in the same mode does not rebuild the rows.
    if (katli == aranan_ && harfsiz == harfsiz_) return;
    aranan_ = katli;
    harfsiz_ = harfsiz;
    gorunenleriKur();
}

void CariModeli::sort(int column, Qt::SortOrder order) {
    // Column -1 is accepted; only columns past the last are ignored.
    if (column >= columnCount()) return;
    // A repeat of the same column and direction does nothing, and for -1 any repeat does nothing
    // whatever the direction.
    if (column == sutun_ && (column < 0 || order == yon_)) return;
    sira_.resize(size_t(tablo_.satirSayisi()));
    std::iota(sira_.begin(), sira_.end(), 0);
    sutun_ = column;
    yon_ = order;
    // Column -1, or a column whose field is absent, leaves sira_ in reading order.
    const int alan = column < 0 ? -1 : alanlar_[size_t(column)];
    if (alan >= 0) {
        // Turkish order, equal titles keeping their reading order either way.
        std::stable_sort(sira_.begin(), sira_.end(), [&](int a, int b) {
            const int k = Turkce::Karsilastir(tablo_.metin(a, alan), tablo_.metin(b, alan));
            return order == Qt::AscendingOrder ? k < 0 : k > 0;
        });
    }
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // The rows are rearranged in place rather than removed, so the current cell and the selection
    // follow their cards. yeniYer maps each snapshot row to its new grid row. For example,
    // gorunen_ {4,1,7} ordered to {1,4,7} moves grid row 0 (snapshot 4) to row 1.
    const QModelIndexList eski = persistentIndexList();
    std::vector<int> yeniYer(size_t(tablo_.satirSayisi()), -1);
    std::vector<int> yeni;
    yeni.reserve(gorunen_.size());
    for (int k : sira_) {
        if (aranan_.isEmpty() || katli(k).contains(aranan_)) {
            yeniYer[size_t(k)] = int(yeni.size());
            yeni.push_back(k);
        }
    }
    QModelIndexList tasinan;
    for (const QModelIndex& i : eski)
        tasinan << index(yeniYer[size_t(gorunen_[size_t(i.row())])], i.column());
    gorunen_ = std::move(yeni);
    changePersistentIndexList(eski, tasinan);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

int CariModeli::GorunenSatir(int kaynak) const {
    // This is a linear search; a card hidden by the search gives -1.
    const auto it = std::find(gorunen_.begin(), gorunen_.end(), kaynak);
    return it == gorunen_.end() ? -1 : int(it - gorunen_.begin());
}

QString CariModeli::Metin(int satir, int sutun) const {
    // The caller passes a shown row and an existing column; an unbound column yields the empty
    // text.
    const int alan = alanlar_[size_t(sutun)];
    if (alan < 0) return QString();
    return tablo_.metin(gorunen_[size_t(satir)], alan);
}

QString CariModeli::SekmeliMetin(const QList<int>& satirlar) const {
    QString s;
    for (int satir : satirlar) {
        QStringList hucreler;
        for (int c = 0; c < columnCount(); ++c) {
            QString h = Metin(satir, c);
            // Each card stays one line and its cells stay in their columns when pasted.
            h.replace(u'\t', u' ').replace(u'\r', u' ').replace(u'\n', u' ');
            hucreler << h;
        }
        s += hucreler.join(u'\t');
        s += u'\n';
    }
    return s;
}

namespace {

QString csvHucre(QString h) {
    // A cell is quoted only when it holds the separator, a quote or a line break, and inner quotes
    // are doubled: a;"b becomes "a;""b".
    if (h.contains(u';') || h.contains(u'"') || h.contains(u'\n') || h.contains(u'\r')) {
        h.replace(QStringLiteral("\""), QStringLiteral("\"\""));
        h = u'"' + h + u'"';
    }
    return h;
}

}  // namespace

QString CariModeli::Csv() const {
    QString s;
    QStringList satir;
    for (const Sutun& c : Sutunlar()) satir << csvHucre(c.baslik);
    s += satir.join(u';') + QStringLiteral("\r\n");
    for (int r = 0; r < rowCount(); ++r) {
        satir.clear();
        for (int c = 0; c < columnCount(); ++c) satir << csvHucre(Metin(r, c));
        s += satir.join(u';') + QStringLiteral("\r\n");
    }
    return s;
}

void CariModeli::Bosalt() {
    const int n = int(gorunen_.size());
    // beginRemoveRows is skipped for an empty grid, since a removal needs at least one row.
    if (n > 0) beginRemoveRows(QModelIndex(), 0, n - 1);
    gorunen_.clear();
    tablo_ = MetinTablosu();
    sira_.clear();
    katli_.clear();
    // Columns are unbound again, so data() shows nothing until the next Doldur.
    alanlar_.assign(Sutunlar().size(), -1);
    if (n > 0) endRemoveRows();
}

int CariModeli::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(gorunen_.size());
}

int CariModeli::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(Sutunlar().size());
}

QVariant CariModeli::data(const QModelIndex& index, int role) const {
    // The tooltip role carries the same text, so a cut-off cell can be read in full on hover.
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole)) return QVariant();
    const int alan = alanlar_[size_t(index.column())];
    if (alan < 0 || index.row() >= rowCount()) return QVariant();
    const int kaynak = gorunen_[size_t(index.row())];
    // A NULL cell gives no value at all, while Metin gives the empty text for it.
    if (tablo_.bos(kaynak, alan)) return QVariant();
    return tablo_.metin(kaynak, alan);
}

QVariant CariModeli::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return QVariant();
    if (orientation == Qt::Vertical) return QVariant();  // the row indicator has no numbers
    if (section < 0 || section >= int(Sutunlar().size())) return QVariant();
    return Sutunlar()[size_t(section)].baslik;
}

Qt::ItemFlags CariModeli::flags(const QModelIndex& index) const {
    // Cells are selectable but not editable.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}
