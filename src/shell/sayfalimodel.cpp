#include "sayfalimodel.h"

#include <QItemSelectionModel>
#include <algorithm>

#include "baglanti.h"
#include "dbhatasi.h"
#include "sorgu.h"

SayfaliModel::SayfaliModel(Baglanti& db, SayfaTanimi tanim, QList<SorguSutunu> sutunlar,
                           QObject* parent)
    : SutunluModel(std::move(sutunlar), parent), db_(&db), tanim_(std::move(tanim)) {}

QString SayfaliModel::anahtarSql() const {
    QStringList k = tanim_.siralama;
    k << tanim_.sirano;
    return k.join(QStringLiteral(", "));
}

QString SayfaliModel::siraSql(bool artan) const {
    QStringList k = tanim_.siralama;
    k << tanim_.sirano;
    const QString yon = artan ? QString() : QStringLiteral(" Desc");
    for (QString& s : k) s += yon;
    return k.join(QStringLiteral(", "));
}

QString SayfaliModel::kosulSql(const QString& ek) const {
    QStringList k;
    if (!tanim_.kosul.isEmpty()) k << QStringLiteral("(%1)").arg(tanim_.kosul);
    if (!ek.isEmpty()) k << ek;
    return k.isEmpty() ? QString() : QStringLiteral(" Where ") + k.join(QStringLiteral(" And "));
}

int SayfaliModel::say() const {
    Sorgu q(*db_);
    const QString kosul = kosulSql(QString());
    if (kosul.isEmpty()) {
        // A whole table's length is kept by the file's triggers; a file
        // without the kept count is counted.
        q.setSql(QStringLiteral("Select Adet From Satirsayisi Where Tablo = :Tablo"));
        // A quoted name ("Adres""ler") is looked up as the table's own.
        QString ad = tanim_.tablo;
        if (ad.size() >= 2 && ad.startsWith(QLatin1Char('"')) && ad.endsWith(QLatin1Char('"')))
            ad = ad.mid(1, ad.size() - 2).replace(QStringLiteral("\"\""), QStringLiteral("\""));
        q.paramText(QStringLiteral("Tablo"), ad);
        if (Sessizce([&] { q.Open(); }) && q.RecordCount() > 0)
            return static_cast<int>(q.fieldInt(QStringLiteral("Adet")));
        q.Close();
    }
    q.setSql(QStringLiteral("Select count(*) As Adet From %1%2").arg(tanim_.tablo, kosul));
    q.Open();
    return static_cast<int>(q.fieldInt(QStringLiteral("Adet")));
}

void SayfaliModel::Yukle() {
    beginResetModel();
    bloklar_.clear();
    kullanim_.clear();
    satirSayisi_ = 0;
    isaretli_ = -1;
    try {
        satirSayisi_ = say();
    } catch (...) {
        endResetModel();
        throw;
    }
    endResetModel();
}

void SayfaliModel::Bosalt() {
    beginResetModel();
    bloklar_.clear();
    kullanim_.clear();
    satirSayisi_ = 0;
    isaretli_ = -1;
    endResetModel();
}

int SayfaliModel::rowCount(const QModelIndex& ust) const {
    return ust.isValid() ? 0 : satirSayisi_;
}

void SayfaliModel::alanlariBul(const QStringList& adlar) const {
    alanAdlari_ = adlar;
    anahtarBasi_ = static_cast<int>(adlar.size()) - static_cast<int>(tanim_.siralama.size()) - 1;
    sutunAlani_.assign(static_cast<size_t>(sutunlar().size()), -1);
    for (int i = 0; i < sutunlar().size(); ++i)
        for (int a = 0; a < anahtarBasi_; ++a)
            if (adlar[a].compare(sutunlar()[i].alan, Qt::CaseInsensitive) == 0) {
                sutunAlani_[static_cast<size_t>(i)] = a;
                break;
            }
}

std::vector<SayfaliModel::Satir> SayfaliModel::okuAnkordan(const Satir* ankor, bool ileri, int atla,
                                                           int adet) const {
    // Forward is the list's own order; backward reads it reversed and turns it round.
    const bool artan = ileri != tanim_.azalan;
    const int m = static_cast<int>(tanim_.siralama.size()) + 1;
    QString ek;
    if (ankor) {
        QStringList yer;
        for (int i = 0; i < m; ++i) yer << QStringLiteral(":A%1").arg(i);
        ek = QStringLiteral("(%1) %2 (%3)")
                 .arg(anahtarSql(), artan ? QStringLiteral(">") : QStringLiteral("<"),
                      yer.join(QStringLiteral(", ")));
    }
    Sorgu q(*db_);
    q.setSql(QStringLiteral("Select %1, %2 From %3%4 Order By %5 Limit :Adet Offset :Atla")
                 .arg(tanim_.alanlar, anahtarSql(), tanim_.tablo, kosulSql(ek), siraSql(artan)));
    if (ankor) {
        const size_t bas = ankor->size() - static_cast<size_t>(m);
        for (int i = 0; i < m; ++i)
            q.paramDeger(QStringLiteral("A%1").arg(i), (*ankor)[bas + static_cast<size_t>(i)]);
    }
    q.paramInt(QStringLiteral("Adet"), adet);
    q.paramInt(QStringLiteral("Atla"), atla);
    q.Open();
    if (alanAdlari_.isEmpty()) alanlariBul(q.fieldNames());
    std::vector<Satir> satirlar(static_cast<size_t>(q.RecordCount()));
    const int n = q.fieldCount();
    for (int r = 0; r < q.RecordCount(); ++r) {
        Satir& s = satirlar[static_cast<size_t>(r)];
        s.reserve(static_cast<size_t>(n));
        for (int c = 0; c < n; ++c) s.push_back(q.hucre(r, c));
    }
    if (!ileri) std::reverse(satirlar.begin(), satirlar.end());
    return satirlar;
}

std::vector<SayfaliModel::Satir> SayfaliModel::oku(int bas, int adet) const {
    const int son = bas + adet;  // one past the last row wanted
    // The cheapest start: either end, or a row already held next to the window.
    int enIyi = bas;
    const Satir* ankor = nullptr;
    bool ileri = true;
    if (satirSayisi_ - son < enIyi) {
        enIyi = satirSayisi_ - son;
        ileri = false;
    }
    const size_t m = static_cast<size_t>(tanim_.siralama.size()) + 1;
    // A key that is NULL orders first but compares with nothing: such a row is no anchor.
    const auto anahtarVar = [m](const Satir& s) {
        for (size_t i = s.size() - m; i < s.size(); ++i)
            if (s[i].isNull()) return false;
        return true;
    };
    for (const auto& [no, b] : bloklar_) {
        if (b.satirlar.empty()) continue;
        const int bBas = no * kBlok;
        const int bSon = bBas + static_cast<int>(b.satirlar.size());
        if (bSon <= bas && bas - bSon < enIyi && anahtarVar(b.satirlar.back())) {
            enIyi = bas - bSon;
            ankor = &b.satirlar.back();
            ileri = true;
        } else if (bBas >= son && bBas - son < enIyi && anahtarVar(b.satirlar.front())) {
            enIyi = bBas - son;
            ankor = &b.satirlar.front();
            ileri = false;
        }
    }
    return okuAnkordan(ankor, ileri, enIyi, adet);
}

const SayfaliModel::Blok& SayfaliModel::blok(int no) const {
    auto it = bloklar_.find(no);
    if (it != bloklar_.end()) {
        kullanim_.splice(kullanim_.begin(), kullanim_, it->second.yer);
        return it->second;
    }
    const int bas = no * kBlok;
    const int adet = std::min(kBlok, satirSayisi_ - bas);
    Blok yeni;
    yeni.satirlar = oku(bas, adet);
    // Rows added or removed since the count (a write from outside) leave a
    // short block; the grid shows those rows empty until the list is read again.
    while (static_cast<int>(yeni.satirlar.size()) > adet) yeni.satirlar.pop_back();
    return sakla(no, std::move(yeni.satirlar));
}

const SayfaliModel::Blok& SayfaliModel::sakla(int no, std::vector<Satir> satirlar) const {
    if (static_cast<int>(kullanim_.size()) >= kEnFazlaBlok) {
        bloklar_.erase(kullanim_.back());
        kullanim_.pop_back();
    }
    kullanim_.push_front(no);
    Blok yeni;
    yeni.satirlar = std::move(satirlar);
    yeni.yer = kullanim_.begin();
    return bloklar_.emplace(no, std::move(yeni)).first->second;
}

const SayfaliModel::Satir* SayfaliModel::satir(int satir) const {
    if (satir < 0 || satir >= satirSayisi_) return nullptr;
    const Blok& b = blok(satir / kBlok);
    const size_t i = static_cast<size_t>(satir % kBlok);
    return i < b.satirlar.size() ? &b.satirlar[i] : nullptr;
}

QVariant SayfaliModel::deger(int satirNo, const QString& alan) const {
    const Satir* s = satir(satirNo);
    if (!s) return QVariant();
    for (int a = 0; a < anahtarBasi_; ++a)
        if (alanAdlari_[a].compare(alan, Qt::CaseInsensitive) == 0) return (*s)[a];
    return QVariant();
}

qint64 SayfaliModel::sirano(int satirNo) const {
    const Satir* s = satir(satirNo);
    return s ? s->back().toLongLong() : 0;
}

std::optional<QVariant> SayfaliModel::hucreDegeri(int satirNo, int sutun) const {
    const Satir* s = satir(satirNo);
    if (!s) return std::nullopt;
    const int alan = sutunAlani_[static_cast<size_t>(sutun)];
    if (alan < 0) return std::nullopt;
    return (*s)[static_cast<size_t>(alan)];
}

void SayfaliModel::isaretle(int satirNo) {
    const int eski = isaretli_;
    isaretli_ = satirNo >= 0 && satirNo < satirSayisi_ ? satirNo : -1;
    if (eski >= 0 && eski < satirSayisi_) emit headerDataChanged(Qt::Vertical, eski, eski);
    if (isaretli_ >= 0) emit headerDataChanged(Qt::Vertical, isaretli_, isaretli_);
}

int SayfaliModel::Bul(qint64 siranoDegeri) const {
    if (satirSayisi_ == 0) return -1;
    Sorgu q(*db_);
    q.setSql(QStringLiteral("Select %1 From %2%3")
                 .arg(anahtarSql(), tanim_.tablo,
                      kosulSql(QStringLiteral("%1 = :Sirano").arg(tanim_.sirano))));
    q.paramInt(QStringLiteral("Sirano"), siranoDegeri);
    q.Open();
    if (q.RecordCount() == 0) return -1;
    const int m = q.fieldCount();
    Satir anahtar;
    for (int i = 0; i < m; ++i) anahtar.push_back(q.hucre(0, i));
    // Its place is the number of rows before its keys, counted along the index.
    QStringList yer;
    for (int i = 0; i < m; ++i) yer << QStringLiteral(":A%1").arg(i);
    Sorgu c(*db_);
    c.setSql(QStringLiteral("Select count(*) As Adet From %1%2")
                 .arg(tanim_.tablo,
                      kosulSql(QStringLiteral("(%1) %2 (%3)")
                                   .arg(anahtarSql(),
                                        tanim_.azalan ? QStringLiteral(">") : QStringLiteral("<"),
                                        yer.join(QStringLiteral(", "))))));
    for (int i = 0; i < m; ++i) c.paramDeger(QStringLiteral("A%1").arg(i), anahtar[i]);
    c.Open();
    const int once = static_cast<int>(c.fieldInt(QStringLiteral("Adet")));
    if (once >= satirSayisi_) return -1;
    blokuOku(anahtar, once);
    return once;
}

void SayfaliModel::blokuOku(const Satir& anahtar, int yer) const {
    const int no = yer / kBlok;
    if (bloklar_.count(no)) return;
    // A key that is NULL compares with nothing: the block is read when it is shown.
    for (const QVariant& v : anahtar)
        if (v.isNull()) return;
    const int bas = no * kBlok;
    const int adet = std::min(kBlok, satirSayisi_ - bas);
    const int once = yer - bas;
    std::vector<Satir> satirlar = okuAnkordan(&anahtar, false, 0, once);
    // The row itself on: Sirano one step back in the list's order is a key
    // just before it that no other row can sit between.
    Satir oncesi = anahtar;
    oncesi.back() = anahtar.back().toLongLong() + (tanim_.azalan ? 1 : -1);
    std::vector<Satir> sonra = okuAnkordan(&oncesi, true, 0, adet - once);
    // Rows written from outside since the count: the block is left to the grid.
    if (static_cast<int>(satirlar.size()) != once ||
        static_cast<int>(satirlar.size() + sonra.size()) != adet)
        return;
    satirlar.insert(satirlar.end(), std::make_move_iterator(sonra.begin()),
                    std::make_move_iterator(sonra.end()));
    sakla(no, std::move(satirlar));
}

int SayfaliModel::BulAlan(const QString& alan, const QVariant& deger) const {
    Sorgu q(*db_);
    q.setSql(QStringLiteral("Select Sirano, %1 As Deger From %2%3 Order By Sirano")
                 .arg(alan, tanim_.tablo, kosulSql(QStringLiteral("%1 = :Deger").arg(alan))));
    q.paramDeger(QStringLiteral("Deger"), deger);
    q.Open();
    // The column's own collation may match more loosely (NOCASE); the value
    // found must be the very one asked for.
    for (q.First(); !q.Eof(); q.Next())
        if (q.value(QStringLiteral("Deger")) == deger)
            return Bul(q.fieldInt(QStringLiteral("Sirano")));
    return -1;
}

// ---------------------------------------------------------------- grid

SayfaliIzgara::SayfaliIzgara(Baglanti& db, SayfaTanimi tanim, QList<SorguSutunu> sutunlar,
                             QWidget* parent)
    : QTableView(parent), model_(new SayfaliModel(db, std::move(tanim), sutunlar, this)) {
    setModel(model_);
    IzgaraKur(this, sutunlar);
    connect(
        selectionModel(), &QItemSelectionModel::currentRowChanged, this,
        [this](const QModelIndex& yeni) { model_->isaretle(yeni.isValid() ? yeni.row() : -1); });
}

void SayfaliIzgara::Yukle(int satirNo) {
    model_->Yukle();
    satiraGit(satirNo);
}

void SayfaliIzgara::satiraGit(int satirNo) {
    const int n = model_->rowCount();
    if (n == 0) return;
    satirNo = std::clamp(satirNo, 0, n - 1);
    const QModelIndex hedef = model_->index(satirNo, qMax(0, currentIndex().column()));
    selectionModel()->setCurrentIndex(
        hedef, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    model_->isaretle(satirNo);
    scrollTo(hedef);
}

qint64 SayfaliIzgara::aktifSirano() const {
    const int s = satir();
    return s < 0 ? 0 : model_->sirano(s);
}
