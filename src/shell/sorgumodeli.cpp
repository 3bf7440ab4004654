/*
 * Turns a list of columns into a table model and sets up the grids that show it. SutunluModel
 * makes each cell's text with its column's formatter and puts a marker in the vertical header on
 * the row a subclass reports as marked. SorguModeli serves cells from a Sorgu's rows through a
 * column-to-field map, and SorguIzgara keeps the grid's current row and the query's record number
 * in step in both directions. IzgaraKur sets a grid up either as a row list or as an editable cell
 * grid, and SutunGenislikleri scales the column widths to the font.
 */
#include "sorgumodeli.h"

#include <QHeaderView>

#include "gorunurbaslik.h"
#include "sorgu.h"
#include "turkce.h"

SutunluModel::SutunluModel(QList<SorguSutunu> sutunlar, QObject* parent)
    : QAbstractTableModel(parent), sutunlar_(std::move(sutunlar)) {}

int SutunluModel::columnCount(const QModelIndex& ust) const {
    // A child index has no columns, so the model stays flat.
    return ust.isValid() ? 0 : static_cast<int>(sutunlar_.size());
}

QString SutunluModel::hucreMetni(int satir, int sutun) const {
    // An out-of-range column and a cell with no value (nullopt) both show empty text; a NULL value
    // still goes through the column's metin.
    if (sutun < 0 || sutun >= sutunlar_.size()) return QString();
    const std::optional<QVariant> deger = hucreDegeri(satir, sutun);
    return deger ? sutunlar_[sutun].metin(*deger) : QString();
}

QVariant SutunluModel::data(const QModelIndex& indeks, int rol) const {
    if (!indeks.isValid()) return QVariant();
    switch (rol) {
        case Qt::DisplayRole:
        case Qt::ToolTipRole:
            return hucreMetni(indeks.row(), indeks.column());
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(sutunlar_[indeks.column()].hiza);
        default:
            return QVariant();
    }
}

QVariant SutunluModel::headerData(int bolum, Qt::Orientation yon, int rol) const {
    if (rol != Qt::DisplayRole) return QVariant();
    if (yon == Qt::Horizontal)
        return bolum >= 0 && bolum < sutunlar_.size() ? sutunlar_[bolum].baslik : QVariant();
    // The row indicator.
    return bolum == isaretliSatir() ? QStringLiteral("▶") : QString();
}

SorguModeli::SorguModeli(Sorgu& sorgu, QList<SorguSutunu> sutunlar, QObject* parent)
    : SutunluModel(std::move(sutunlar), parent), sorgu_(&sorgu) {
    sutunlariBul();
}

void SorguModeli::sutunlariBul() {
    // Every column starts unmapped (-1), so a closed query leaves every cell without a value; an
    // open one looks each field up by name.
    alanNo_.assign(static_cast<size_t>(sutunlar().size()), -1);
    if (!sorgu_->Active()) return;
    for (int i = 0; i < sutunlar().size(); ++i)
        alanNo_[static_cast<size_t>(i)] = sorgu_->sutunNo(sutunlar()[i].alan);
}

int SorguModeli::rowCount(const QModelIndex& ust) const {
    if (ust.isValid() || !sorgu_->Active()) return 0;
    return sorgu_->RecordCount();
}

std::optional<QVariant> SorguModeli::hucreDegeri(int satir, int sutun) const {
    const int alan = alanNo_[static_cast<size_t>(sutun)];
    // A column whose field the query lacks yields nullopt, which shows as empty text.
    if (alan < 0) return std::nullopt;
    return sorgu_->hucre(satir, alan);
}

int SorguModeli::isaretliSatir() const {
    return sorgu_->RecNo();
}

QString SorguSutunu::metin(const QVariant& deger) const {
    // A column's own formatter takes precedence; without one, NULL shows as empty text.
    if (bicim) return bicim(deger);
    return deger.isNull() ? QString() : deger.toString();
}

void SorguModeli::yenidenCalistir(const std::function<void()>& adim) {
    beginResetModel();
    try {
        adim();
    } catch (...) {
        sutunlariBul();
        isaretli_ = -1;
        endResetModel();
        throw;
    }
    sutunlariBul();
    isaretli_ = -1;
    endResetModel();
}

void SorguModeli::imlecDegisti() {
    const int n = rowCount();
    const int yeni = sorgu_->RecNo();
    // Only the old and the new marked rows are repainted, each only while inside the row count: a
    // move from row 3 to row 7 refreshes rows 3 and 7.
    if (isaretli_ >= 0 && isaretli_ < n) emit headerDataChanged(Qt::Vertical, isaretli_, isaretli_);
    if (yeni >= 0 && yeni < n) emit headerDataChanged(Qt::Vertical, yeni, yeni);
    isaretli_ = yeni;
}

QString SorguModeli::TarihBicimi(const QVariant& deger) {
    // A stored day shows as, for example, 05.01.2026.
    return Sorgu::gunOku(deger).toString(QStringLiteral("dd.MM.yyyy"));
}

QString SorguModeli::TutarBicimi(const QVariant& deger) {
    // A NULL amount shows as zero.
    return Turkce::KisaTutar(deger.isNull() ? 0.0 : deger.toDouble());
}

// ---------------------------------------------------------------- grid

SorguIzgara::SorguIzgara(Sorgu& sorgu, QList<SorguSutunu> sutunlar, QWidget* parent)
    : QTableView(parent), model_(new SorguModeli(sorgu, std::move(sutunlar), this)) {
    setModel(model_);
    IzgaraKur(this, model_->sutunlar());
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &SorguIzgara::satirDegisti);
}

void IzgaraKur(QTableView* izgara, const QList<SorguSutunu>& sutunlar) {
    IzgaraKur(izgara);
    SutunGenislikleri(izgara, sutunlar);
}

void IzgaraKur(QTableView* izgara, IzgaraTuru tur) {
    const bool liste = tur == IzgaraTuru::Liste;
    GorunurBaslik::Kur(izgara);
    izgara->setSelectionMode(QAbstractItemView::SingleSelection);
    izgara->setShowGrid(true);
    izgara->setWordWrap(false);
    izgara->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    izgara->horizontalHeader()->setHighlightSections(false);
    izgara->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    if (liste) {
        izgara->setEditTriggers(QAbstractItemView::NoEditTriggers);
        izgara->setSelectionBehavior(QAbstractItemView::SelectRows);
        izgara->setTabKeyNavigation(false);
        izgara->horizontalHeader()->setSectionsMovable(true);
        izgara->verticalHeader()->setDefaultSectionSize(izgara->fontMetrics().height() + 6);
        // The narrow vertical header only needs room for the row marker.
        izgara->verticalHeader()->setFixedWidth(16);
        izgara->verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    } else {
        izgara->setEditTriggers(QAbstractItemView::DoubleClicked |
                                QAbstractItemView::EditKeyPressed |
                                QAbstractItemView::AnyKeyPressed);
        izgara->setSelectionBehavior(QAbstractItemView::SelectItems);
        izgara->setTabKeyNavigation(true);
        // Room for the editor of a cell being typed in.
        izgara->verticalHeader()->setDefaultSectionSize(izgara->fontMetrics().height() + 8);
    }
}

void SutunGenislikleri(QTableView* izgara, const QList<SorguSutunu>& sutunlar) {
    // Column widths are given for a small dialog font (five pixels a
    // character); a desktop with a larger font widens them in proportion, so a
    // date or an amount still fits its column.
    const double olcek = qMax(1.0, izgara->fontMetrics().averageCharWidth() / 5.0);
    for (int i = 0; i < sutunlar.size(); ++i)
        izgara->setColumnWidth(i, qRound(sutunlar[i].genislik * olcek));
}

void SorguIzgara::genislikleriUygula() {
    SutunGenislikleri(this, model_->sutunlar());
}

bool SorguIzgara::bos() const {
    return model_->rowCount() == 0;
}

void SorguIzgara::yenidenCalistir(const std::function<void()>& adim) {
    model_->yenidenCalistir(adim);
    imleciGoster();
}

void SorguIzgara::imleciGoster() {
    const int satir = sorgu().RecNo();
    // A record number outside the rows (-1 on an empty query) leaves the selection as it is.
    if (satir < 0 || satir >= model_->rowCount()) return;
    // tasiniyor_ keeps satirDegisti from writing the row back into the query while this move is
    // made programmatically.
    tasiniyor_ = true;
    // The current column is kept, or column 0 when none is current.
    const QModelIndex hedef = model_->index(satir, qMax(0, currentIndex().column()));
    selectionModel()->setCurrentIndex(
        hedef, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    tasiniyor_ = false;
    model_->imlecDegisti();
    scrollTo(hedef);
}

void SorguIzgara::satirDegisti(const QModelIndex& yeni, const QModelIndex& eski) {
    Q_UNUSED(eski);
    if (tasiniyor_ || !yeni.isValid()) return;
    // A row the user picks becomes the query's record, and then the header marker follows it.
    sorgu().setRecNo(yeni.row());
    model_->imlecDegisti();
}
