#include "sayfalimodel.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <algorithm>
#include <climits>
#include <memory>
#include <optional>

#include "aramacubugu.h"
#include "aramadizini.h"
#include "arkais.h"
#include "baglanti.h"
#include "dbhatasi.h"
#include "kenar.h"
#include "sirakovasi.h"
#include "sorgu.h"
#include "turkce.h"

namespace {

// The order of a list: its columns, then the Sirano that ends it.
QString siraSqlOf(QStringList k, const QString& sirano, bool artan) {
    k << sirano;
    const QString yon = artan ? QString() : QStringLiteral(" Desc");
    for (QString& s : k) s += yon;
    return k.join(QStringLiteral(", "));
}

// The list's filter, the search (folded) and a further condition.
QString kosulSqlOf(const SayfaTanimi& tanim, const QString& arama, const QString& ek) {
    QStringList k;
    if (!tanim.kosul.isEmpty()) k << QStringLiteral("(%1)").arg(tanim.kosul);
    if (!arama.isEmpty())
        k << QStringLiteral("instr(%1, :Aranan) > 0").arg(Turkce::KatlaSql(tanim.arananlar));
    if (!ek.isEmpty()) k << ek;
    return k.isEmpty() ? QString() : QStringLiteral(" Where ") + k.join(QStringLiteral(" And "));
}

}  // namespace

std::vector<qint64> AramaGecisi::oku(Baglanti& db, const std::atomic<bool>* iptal) const {
    // One pass over the table: its count, every place and every block come
    // from it, where the keys would make each of them a pass of its own.
    // Read in the table's own order and sorted after: along an index of the
    // order every row would be fetched apart, which costs several times more.
    const Durdurucu durdurucu(db, iptal);
    Sorgu q(db);
    // The kept index gives the rows found without folding any; they are read
    // by their Sirano and put in order.
    const auto dizin = aranan.isEmpty()
                           ? std::nullopt
                           : AramaDizini::Arama::Hazirla(db, tanim.tablo, tanim.arananlar, aranan,
                                                         harfsiz, iptal != nullptr);
    if (dizin) {
        q.setSql(QStringLiteral("Select %1 From %2%3 Order By %4")
                     .arg(tanim.sirano, tanim.tablo,
                          kosulSqlOf(tanim, QString(), dizin->kosul(tanim.sirano)),
                          siraSqlOf(siralama, tanim.sirano, !azalan)));
        dizin->bagla(q);
    } else {
        q.setSql(QStringLiteral("Select %1 From %2 Not Indexed%3 Order By %4")
                     .arg(tanim.sirano, tanim.tablo, kosulSqlOf(tanim, aranan, QString()),
                          siraSqlOf(siralama, tanim.sirano, !azalan)));
    }
    if (!aranan.isEmpty() && !dizin) {
        q.paramText(QStringLiteral("Aranan"), aranan);
        q.paramInt(QStringLiteral("Harfsiz"), harfsiz ? 1 : 0);
    }
    q.Open();
    std::vector<qint64> bulunanlar(static_cast<size_t>(q.RecordCount()));
    for (int r = 0; r < q.RecordCount(); ++r)
        bulunanlar[static_cast<size_t>(r)] = q.hucre(r, 0).toLongLong();
    return bulunanlar;
}

SayfaliModel::SayfaliModel(Baglanti& db, SayfaTanimi tanim, QList<SorguSutunu> sutunlar,
                           QObject* parent)
    : SutunluModel(std::move(sutunlar), parent),
      db_(&db),
      tanim_(std::move(tanim)),
      siralama_(tanim_.siralama),
      azalan_(tanim_.azalan) {}

QString SayfaliModel::anahtarSql() const {
    QStringList k = siralama_;
    k << tanim_.sirano;
    return k.join(QStringLiteral(", "));
}

QString SayfaliModel::siraSql(bool artan) const {
    return siraSqlOf(siralama_, tanim_.sirano, artan);
}

QString SayfaliModel::kosulSql(const QString& ek) const {
    return kosulSqlOf(tanim_, arama_, ek);
}

QString SayfaliModel::tabloAdi() const {
    // A quoted name ("Adres""ler") is looked up as the table's own.
    QString ad = tanim_.tablo;
    if (ad.size() >= 2 && ad.startsWith(QLatin1Char('"')) && ad.endsWith(QLatin1Char('"')))
        ad = ad.mid(1, ad.size() - 2).replace(QStringLiteral("\"\""), QStringLiteral("\""));
    return ad;
}

int SayfaliModel::tutulanSayi() const {
    Sorgu q(*db_);
    q.setSql(QStringLiteral("Select Adet From Satirsayisi Where Tablo = :Tablo"));
    q.paramText(QStringLiteral("Tablo"), tabloAdi());
    if (Sessizce([&] { q.Open(); }) && q.RecordCount() > 0)
        return static_cast<int>(q.fieldInt(QStringLiteral("Adet")));
    return -1;
}

int SayfaliModel::say() const {
    const QString kosul = kosulSql(QString());
    // A whole table's length is kept by the file's triggers; a file
    // without the kept count is counted.
    if (kosul.isEmpty()) {
        const int adet = tutulanSayi();
        if (adet >= 0) return adet;
    }
    Sorgu q(*db_);
    q.setSql(QStringLiteral("Select count(*) As Adet From %1%2").arg(tanim_.tablo, kosul));
    q.Open();
    return static_cast<int>(q.fieldInt(QStringLiteral("Adet")));
}

int SayfaliModel::toplam() const {
    if (arama_.isEmpty()) return satirSayisi_;
    if (!tanim_.kosul.isEmpty()) return -1;
    int adet = -1;
    Kenar::Calistir([&] { adet = tabloSatirSayisi(); }, Kenar::Yoksay);
    return adet;
}

int SayfaliModel::tabloSatirSayisi() const {
    const int adet = tutulanSayi();
    if (adet >= 0) return adet;
    Sorgu q(*db_);
    q.setSql(QStringLiteral("Select count(*) As Adet From %1").arg(tanim_.tablo));
    q.Open();
    return static_cast<int>(q.fieldInt(QStringLiteral("Adet")));
}

void SayfaliModel::aramaBagla(Sorgu& q) const {
    if (arama_.isEmpty()) return;
    q.paramText(QStringLiteral("Aranan"), arama_);
    q.paramInt(QStringLiteral("Harfsiz"), harfsiz_ ? 1 : 0);
}

void SayfaliModel::setArama(const QString& metin, bool harfsiz) {
    const AramaGecisi g = aramaGecisi(metin, harfsiz);
    arama_ = g.aranan;
    harfsiz_ = g.harfsiz;
    listeTutulu_ = false;
}

AramaGecisi SayfaliModel::aramaGecisi(const QString& metin, bool harfsiz) const {
    // A search over no columns would find nothing; such a list has none.
    return {tanim_, siralama_, azalan_,
            tanim_.arananlar.isEmpty() ? QString() : Turkce::Katla(metin, harfsiz), harfsiz};
}

void SayfaliModel::aramayiKoy(const AramaGecisi& gecis, std::vector<qint64> bulunanlar, int sutun) {
    beginResetModel();
    unut();
    alanAdlari_.clear();
    arama_ = gecis.aranan;
    harfsiz_ = gecis.harfsiz;
    siralama_ = gecis.siralama;
    azalan_ = gecis.azalan;
    siraSutunu_ = sutun >= 0 && sutun < columnCount() ? sutun : -1;
    listeTutulu_ = true;
    bulunanlar_ = std::move(bulunanlar);
    satirSayisi_ = static_cast<int>(bulunanlar_.size());
    endResetModel();
}

QString SayfaliModel::siraIfadesi(int sutun) const {
    const SorguSutunu& s = sutunlar()[sutun];
    const QString kendi = tanim_.siralar.value(s.alan);
    if (!kendi.isEmpty()) return kendi;
    // NULL would order first but compare with nothing: every key has a value.
    if (s.bicim) return QStringLiteral("Coalesce(%1, '')").arg(s.alan);
    return QStringLiteral("Coalesce(%1, '') Collate %2")
        .arg(s.alan, QLatin1String(Turkce::kHarmanlama));
}

void SayfaliModel::sort(int sutun, Qt::SortOrder yon) {
    const bool kendi = sutun < 0 || sutun >= columnCount();
    const QStringList yeni = kendi ? tanim_.siralama : QStringList{siraIfadesi(sutun)};
    const bool azalan = kendi ? tanim_.azalan : yon == Qt::DescendingOrder;
    // Ordered elsewhere: the order and its rows come in later together.
    if (siralayici_ &&
        siralayici_(AramaGecisi{tanim_, yeni, azalan, arama_, harfsiz_}, kendi ? -1 : sutun))
        return;
    if (yeni == siralama_ && azalan == azalan_) {
        siraSutunu_ = kendi ? -1 : sutun;
        return;
    }
    if (!kendi && bellekteSirala(sutun, azalan)) return;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // The rows the grid holds on to (current, selected) are followed by Sirano.
    // A failing read leaves a row without a place: the grid then has none current.
    const auto siranoGuvenli = [this](int satirNo) {
        qint64 s = 0;
        Kenar::Calistir([&] { s = sirano(satirNo); }, Kenar::Yoksay);
        return s;
    };
    const QModelIndexList eski = persistentIndexList();
    std::vector<qint64> siranolar;
    siranolar.reserve(static_cast<size_t>(eski.size()));
    for (const QModelIndex& i : eski) siranolar.push_back(siranoGuvenli(i.row()));
    const qint64 isaretliSirano = isaretli_ >= 0 ? siranoGuvenli(isaretli_) : 0;

    siralama_ = yeni;
    azalan_ = azalan;
    siraSutunu_ = kendi ? -1 : sutun;
    bloklar_.clear();
    kullanim_.clear();
    alanAdlari_.clear();
    // The rows found, in the new order (the same rows: the count stays).
    if (!bulunanlar_.empty()) {
        const size_t adet = bulunanlar_.size();
        Kenar::Calistir([&] { bulunanlariOku(); }, Kenar::Yoksay);
        if (bulunanlar_.size() != adet) {
            bulunanlar_.resize(adet, 0);
            satirSayisi_ = static_cast<int>(adet);
        }
    }

    std::unordered_map<qint64, int> yerler;
    const auto yeri = [&](qint64 s) {
        if (s == 0) return -1;
        auto it = yerler.find(s);
        if (it != yerler.end()) return it->second;
        int y = -1;
        Kenar::Calistir([&] { y = Bul(s); }, Kenar::Yoksay);
        return yerler.emplace(s, y).first->second;
    };
    QModelIndexList yeniler;
    yeniler.reserve(eski.size());
    for (qsizetype i = 0; i < eski.size(); ++i) {
        const int y = yeri(siranolar[static_cast<size_t>(i)]);
        yeniler << (y < 0 ? QModelIndex() : index(y, eski[i].column()));
    }
    changePersistentIndexList(eski, yeniler);
    isaretli_ = yeri(isaretliSirano);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

bool SayfaliModel::bellekteSirala(int sutun, bool azalan) {
    // Only a list held whole, ordered by a field it holds, in the order the
    // database would give (the same Turkish comparison, the same NULL rule).
    const SorguSutunu& s = sutunlar()[sutun];
    if (satirSayisi_ == 0 || tanim_.siralar.contains(s.alan) || alanAdlari_.isEmpty()) return false;
    const int alan = sutunAlani_[static_cast<size_t>(sutun)];
    if (alan < 0) return false;
    const int blokSayisi = (satirSayisi_ + kBlok - 1) / kBlok;
    if (blokSayisi > kEnFazlaBlok) return false;
    std::vector<Satir> hepsi;
    hepsi.reserve(static_cast<size_t>(satirSayisi_));
    for (int no = 0; no < blokSayisi; ++no) {
        auto it = bloklar_.find(no);
        const int adet = std::min(kBlok, satirSayisi_ - no * kBlok);
        if (it == bloklar_.end() || static_cast<int>(it->second.satirlar.size()) != adet)
            return false;
        for (const Satir& r : it->second.satirlar) hepsi.push_back(r);
    }

    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::vector<qint64> eskiSirano(hepsi.size());  // to follow the rows to their new places
    for (size_t i = 0; i < hepsi.size(); ++i) eskiSirano[i] = hepsi[i].back().toLongLong();
    const bool metin = !s.bicim;
    const auto anahtar = [alan](const Satir& r) {
        const QVariant& v = r[static_cast<size_t>(alan)];
        return v.isNull() ? QVariant(QString()) : v;
    };
    // SQLite's order of stored values: numbers before texts, texts by their code units.
    const auto deger = [](const QVariant& a, const QVariant& b) {
        const bool sa = a.typeId() == QMetaType::QString, sb = b.typeId() == QMetaType::QString;
        if (sa != sb) return sa ? 1 : -1;
        if (!sa) {
            const double x = a.toDouble(), y = b.toDouble();
            return x < y ? -1 : (x > y ? 1 : 0);
        }
        return QString::compare(a.toString(), b.toString());
    };
    const int anahtarBas = anahtarBasi_;
    for (Satir& r : hepsi) {
        const QVariant k = anahtar(r);
        const QVariant sira = r.back();
        r.resize(static_cast<size_t>(anahtarBas));
        r.push_back(k);
        r.push_back(sira);
    }
    std::stable_sort(hepsi.begin(), hepsi.end(), [&](const Satir& a, const Satir& b) {
        const QVariant& ka = a[a.size() - 2];
        const QVariant& kb = b[b.size() - 2];
        int c = metin && ka.typeId() == QMetaType::QString && kb.typeId() == QMetaType::QString
                    ? Turkce::Karsilastir(ka.toString(), kb.toString())
                    : deger(ka, kb);
        if (c == 0) {
            const qint64 x = a.back().toLongLong(), y = b.back().toLongLong();
            c = x < y ? -1 : (x > y ? 1 : 0);
        }
        return azalan ? c > 0 : c < 0;
    });
    std::unordered_map<qint64, int> yeniYer;
    for (size_t i = 0; i < hepsi.size(); ++i)
        yeniYer.emplace(hepsi[i].back().toLongLong(), static_cast<int>(i));
    if (!bulunanlar_.empty())
        for (size_t i = 0; i < hepsi.size(); ++i) bulunanlar_[i] = hepsi[i].back().toLongLong();

    siralama_ = QStringList{siraIfadesi(sutun)};
    azalan_ = azalan;
    siraSutunu_ = sutun;
    QStringList adlar = alanAdlari_.mid(0, anahtarBas);
    adlar << siralama_.first() << tanim_.sirano;
    alanAdlari_ = adlar;
    bloklar_.clear();
    kullanim_.clear();
    for (int no = 0; no < blokSayisi; ++no) {
        Blok b;
        const auto bas = hepsi.begin() + no * kBlok;
        const auto son = no == blokSayisi - 1 ? hepsi.end() : bas + kBlok;
        b.satirlar.assign(std::make_move_iterator(bas), std::make_move_iterator(son));
        kullanim_.push_back(no);
        b.yer = std::prev(kullanim_.end());
        bloklar_.emplace(no, std::move(b));
    }

    const auto yeri = [&](int eski) {
        if (eski < 0 || eski >= static_cast<int>(eskiSirano.size())) return -1;
        auto it = yeniYer.find(eskiSirano[static_cast<size_t>(eski)]);
        return it == yeniYer.end() ? -1 : it->second;
    };
    const QModelIndexList eski = persistentIndexList();
    QModelIndexList yeniler;
    yeniler.reserve(eski.size());
    for (const QModelIndex& i : eski) {
        const int y = yeri(i.row());
        yeniler << (y < 0 ? QModelIndex() : index(y, i.column()));
    }
    changePersistentIndexList(eski, yeniler);
    isaretli_ = yeri(isaretli_);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    return true;
}

void SayfaliModel::bulunanlariOku() {
    bulunanlar_ = AramaGecisi{tanim_, siralama_, azalan_, arama_, harfsiz_}.oku(*db_);
    satirSayisi_ = static_cast<int>(bulunanlar_.size());
}

void SayfaliModel::unut() {
    bloklar_.clear();
    kullanim_.clear();
    satirSayisi_ = 0;
    isaretli_ = -1;
    bulunanlar_.clear();
}

void SayfaliModel::Yukle() {
    beginResetModel();
    unut();
    try {
        if (tutuyor())
            bulunanlariOku();
        else
            satirSayisi_ = say();
    } catch (...) {
        endResetModel();
        throw;
    }
    endResetModel();
}

void SayfaliModel::Bosalt() {
    beginResetModel();
    unut();
    endResetModel();
}

int SayfaliModel::rowCount(const QModelIndex& ust) const {
    return ust.isValid() ? 0 : satirSayisi_;
}

void SayfaliModel::alanlariBul(const QStringList& adlar) const {
    alanAdlari_ = adlar;
    anahtarBasi_ = static_cast<int>(adlar.size()) - static_cast<int>(siralama_.size()) - 1;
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
    const bool artan = ileri != azalan_;
    const int m = static_cast<int>(siralama_.size()) + 1;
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
    aramaBagla(q);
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
    if (!bulunanlar_.empty()) return okuBulunan(bas, adet);
    const int son = bas + adet;  // one past the last row wanted
    // The cheapest start: either end, or a row already held next to the window.
    int enIyi = bas;
    const Satir* ankor = nullptr;
    bool ileri = true;
    if (satirSayisi_ - son < enIyi) {
        enIyi = satirSayisi_ - son;
        ileri = false;
    }
    const size_t m = static_cast<size_t>(siralama_.size()) + 1;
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

std::vector<SayfaliModel::Satir> SayfaliModel::okuBulunan(int bas, int adet) const {
    const int son = std::min(bas + adet, static_cast<int>(bulunanlar_.size()));
    QStringList yer;
    std::unordered_map<qint64, size_t> sira;
    for (int i = bas; i < son; ++i) {
        yer << QStringLiteral(":S%1").arg(i - bas);
        sira.emplace(bulunanlar_[static_cast<size_t>(i)], static_cast<size_t>(i - bas));
    }
    std::vector<Satir> satirlar(sira.size());
    if (yer.isEmpty()) return satirlar;
    Sorgu q(*db_);
    q.setSql(QStringLiteral("Select %1, %2 From %3 Where %4 In (%5)")
                 .arg(tanim_.alanlar, anahtarSql(), tanim_.tablo, tanim_.sirano,
                      yer.join(QStringLiteral(", "))));
    for (int i = bas; i < son; ++i)
        q.paramInt(QStringLiteral("S%1").arg(i - bas), bulunanlar_[static_cast<size_t>(i)]);
    q.Open();
    if (alanAdlari_.isEmpty()) alanlariBul(q.fieldNames());
    const int n = q.fieldCount();
    for (int r = 0; r < q.RecordCount(); ++r) {
        Satir s;
        s.reserve(static_cast<size_t>(n));
        for (int c = 0; c < n; ++c) s.push_back(q.hucre(r, c));
        auto it = sira.find(s.back().toLongLong());
        if (it != sira.end()) satirlar[it->second] = std::move(s);
    }
    // A row deleted from outside since the search leaves a short block, as
    // for the keyed reads.
    std::vector<Satir> dolu;
    for (Satir& s : satirlar)
        if (!s.empty()) dolu.push_back(std::move(s));
    return dolu;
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
    if (!bulunanlar_.empty()) {
        const auto it = std::find(bulunanlar_.begin(), bulunanlar_.end(), siranoDegeri);
        return it == bulunanlar_.end() ? -1 : static_cast<int>(it - bulunanlar_.begin());
    }
    // The whole table in its own order counts its rows from the buckets the
    // file keeps: the row's bucket comes with its keys.
    const SiraKovasi::Tanim* kova = kovasi();
    QString kovaSql;
    if (kova) {
        const QString ilk = siralama_.isEmpty() ? tanim_.sirano : siralama_.first();
        kovaSql = QStringLiteral(", %1 As Kova, %2 As Sinirli")
                      .arg(SiraKovasi::Kova(*kova, ilk), SiraKovasi::Sinirli(*kova, ilk));
    }
    Sorgu q(*db_);
    q.setSql(QStringLiteral("Select %1%2 From %3%4")
                 .arg(anahtarSql(), kovaSql, tanim_.tablo,
                      kosulSql(QStringLiteral("%1 = :Sirano").arg(tanim_.sirano))));
    q.paramInt(QStringLiteral("Sirano"), siranoDegeri);
    aramaBagla(q);
    q.Open();
    if (q.RecordCount() == 0) return -1;
    const int m = static_cast<int>(siralama_.size()) + 1;
    Satir anahtar;
    for (int i = 0; i < m; ++i) anahtar.push_back(q.hucre(0, i));
    if (kova && q.hucre(0, m + 1).toInt() == 1) {
        if (const std::optional<int> yer = kovadanYer(*kova, anahtar, q.hucre(0, m))) {
            // Rows written from outside since the count can put it past the list.
            if (*yer < 0 || *yer >= satirSayisi_) return -1;
            blokuOku(anahtar, *yer);
            return *yer;
        }
    }
    // Rows before it are counted along the index from whichever end is
    // nearer: the count stops at half the list.
    const auto say = [&](bool once, int sinir) {
        QStringList yer;
        for (int i = 0; i < m; ++i) yer << QStringLiteral(":A%1").arg(i);
        const bool kucuk = once != azalan_;
        Sorgu c(*db_);
        c.setSql(QStringLiteral("Select count(*) As Adet From (Select 1 From %1%2 Limit :Sinir)")
                     .arg(tanim_.tablo,
                          kosulSql(QStringLiteral("(%1) %2 (%3)")
                                       .arg(anahtarSql(),
                                            kucuk ? QStringLiteral("<") : QStringLiteral(">"),
                                            yer.join(QStringLiteral(", "))))));
        for (int i = 0; i < m; ++i) c.paramDeger(QStringLiteral("A%1").arg(i), anahtar[size_t(i)]);
        c.paramInt(QStringLiteral("Sinir"), sinir);
        aramaBagla(c);
        c.Open();
        return static_cast<int>(c.fieldInt(QStringLiteral("Adet")));
    };
    const int yarim = satirSayisi_ / 2 + 1;
    int yer = say(true, yarim);
    if (yer >= yarim) yer = satirSayisi_ - 1 - say(false, INT_MAX);
    if (yer < 0 || yer >= satirSayisi_) return -1;
    blokuOku(anahtar, yer);
    return yer;
}

const SiraKovasi::Tanim* SayfaliModel::kovasi() const {
    // Only the whole table in its own order: a filter or a search leaves rows
    // of a bucket out, another order has no buckets.
    if (!tanim_.kosul.isEmpty() || !arama_.isEmpty() || siralama_ != tanim_.siralama ||
        azalan_ != tanim_.azalan)
        return nullptr;
    const SiraKovasi::Tanim* kova = SiraKovasi::Bul(tabloAdi());
    if (!kova) return nullptr;
    const QString ilk = siralama_.isEmpty() ? tanim_.sirano : siralama_.first();
    return ilk.compare(QLatin1String(kova->sutun), Qt::CaseInsensitive) == 0 ? kova : nullptr;
}

std::optional<int> SayfaliModel::kovadanYer(const SiraKovasi::Tanim& kova, const Satir& anahtar,
                                            const QVariant& kovaDegeri) const {
    // Rows before it in ascending order: those of every lower bucket, and
    // those of its own bucket from the bucket's lowest value up to its keys.
    // Every value between the two starts the way the row's own does, so it
    // falls in the same bucket.
    const int m = static_cast<int>(anahtar.size());
    const QString ilk = siralama_.isEmpty() ? tanim_.sirano : siralama_.first();
    QStringList yer;
    for (int i = 0; i < m; ++i) yer << QStringLiteral(":A%1").arg(i);
    Sorgu q(*db_);
    q.setSql(QStringLiteral("Select (Select coalesce(sum(Adet), 0) From Kovasayisi Where Tablo = "
                            ":Tablo And Kova < :Kova) + (Select count(*) From %1 Where %2 >= %3 "
                            "And (%4) < (%5)) As Adet")
                 .arg(tanim_.tablo, ilk, SiraKovasi::Alt(kova, QStringLiteral(":Kova")),
                      anahtarSql(), yer.join(QStringLiteral(", "))));
    q.paramText(QStringLiteral("Tablo"), tabloAdi());
    q.paramDeger(QStringLiteral("Kova"), kovaDegeri);
    for (int i = 0; i < m; ++i) q.paramDeger(QStringLiteral("A%1").arg(i), anahtar[size_t(i)]);
    // A file without the kept buckets is counted along the index.
    if (!Sessizce([&] { q.Open(); }) || q.RecordCount() == 0) return std::nullopt;
    const int once = static_cast<int>(q.fieldInt(QStringLiteral("Adet")));
    // A list in descending order is the same rows turned round.
    return azalan_ ? satirSayisi_ - 1 - once : once;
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
    oncesi.back() = anahtar.back().toLongLong() + (azalan_ ? 1 : -1);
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
    q.setSql(QStringLiteral("Select %1 As Anahtar, %2 As Deger From %3%4 Order By %1")
                 .arg(tanim_.sirano, alan, tanim_.tablo,
                      kosulSql(QStringLiteral("%1 = :Deger").arg(alan))));
    q.paramDeger(QStringLiteral("Deger"), deger);
    aramaBagla(q);
    q.Open();
    // The column's own collation may match more loosely (NOCASE); the value
    // found must be the very one asked for.
    for (q.First(); !q.Eof(); q.Next())
        if (q.value(QStringLiteral("Deger")) == deger)
            return Bul(q.fieldInt(QStringLiteral("Anahtar")));
    return -1;
}

// ---------------------------------------------------------------- grid

SayfaliIzgara::SayfaliIzgara(Baglanti& db, SayfaTanimi tanim, QList<SorguSutunu> sutunlar,
                             QWidget* parent)
    : QTableView(parent), model_(new SayfaliModel(db, std::move(tanim), sutunlar, this)) {
    setModel(model_);
    IzgaraKur(this, sutunlar);
    // A large list is ordered by a pass off the interface thread, as a
    // search is: the pass reads the rows in the new order, and the order
    // comes in with them. A click while a pass runs runs it again in the
    // order clicked; the last click wins.
    model_->setSiralayici([this](const AramaGecisi& gecis, int sutun) {
        if (gecis_) {
            AramaGecisi g = calisan_;
            g.siralama = gecis.siralama;
            g.azalan = gecis.azalan;
            arkadaAra(g, sutun);
        } else {
            if (model_->siraTutar(gecis) || model_->tabloSatirSayisi() <= arkaAramaEsigi)
                return false;
            arkadaAra(gecis, sutun);
        }
        // Until then the arrow keeps to the order in force.
        basligiGoster();
        return true;
    });
    connect(
        selectionModel(), &QItemSelectionModel::currentRowChanged, this,
        [this](const QModelIndex& yeni) { model_->isaretle(yeni.isValid() ? yeni.row() : -1); });
}

SayfaliIzgara::~SayfaliIzgara() {
    durdur();
}

void SayfaliIzgara::Yukle(int satirNo) {
    model_->Yukle();
    satiraGit(satirNo);
    // A search running read the list as it was: it reads it again.
    if (gecis_) arkadaAra(calisan_, calisanSutun_);
}

void SayfaliIzgara::Yenile(std::function<int()> hedef, QLineEdit* aramaAlani) {
    // A pass running read the list as it was: it reads it again, and so does
    // a large list held as its rows; a small one, or one read by its keys, is
    // read here.
    if (gecis_ || (model_->tutuyor() && model_->tabloSatirSayisi() > arkaAramaEsigi)) {
        const AramaGecisi g = gecis_ ? calisan_ : model_->gecerliGecis();
        const int sutun = gecis_ ? calisanSutun_ : model_->siraSutunu();
        arkadaAra(g, sutun);
    } else {
        durdur();
        model_->Yukle();
    }
    Goster(std::move(hedef), aramaAlani);
}

void SayfaliIzgara::Goster(std::function<int()> hedef, QLineEdit* aramaAlani) {
    QPointer<QLineEdit> alan = aramaAlani;
    auto yerlestir = [this, hedef = std::move(hedef), alan] {
        int satirNo = -1;
        Kenar::Calistir([&] { satirNo = hedef(); });
        if (satirNo < 0 && alan && !model_->arama().isEmpty()) {
            // The search hides the row: cleared, the whole list shows it.
            {
                const QSignalBlocker sessiz(alan.data());
                alan->clear();
            }
            Ara(QString(), model_->gecerliGecis().harfsiz, [this, hedef] {
                int s = -1;
                Kenar::Calistir([&] { s = hedef(); });
                satiraGit(qMax(0, s));
            });
            return;
        }
        satiraGit(qMax(0, satirNo));
    };
    if (gecis_)
        sonra_ = std::move(yerlestir);
    else
        yerlestir();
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

void SayfaliIzgara::Ara(const QString& metin, bool harfsiz, std::function<void()> sonra) {
    // A newer search puts its own rows in under its own rules.
    sonra_ = std::move(sonra);
    AramaGecisi g = model_->aramaGecisi(metin, harfsiz);
    int sutun = model_->siraSutunu();
    if (gecis_) {
        // An order clicked while a pass runs stays what was clicked.
        g.siralama = calisan_.siralama;
        g.azalan = calisan_.azalan;
        sutun = calisanSutun_;
    }
    // A small table is searched at once; so is a search cleared in the
    // list's own order, which the kept counts and the index give.
    if (model_->tabloSatirSayisi() <= arkaAramaEsigi ||
        (g.aranan.isEmpty() && sutun < 0 && model_->siraSutunu() < 0)) {
        durdur();
        const qint64 simdiki = aktifSirano();
        model_->setArama(metin, harfsiz);
        model_->Yukle();
        imleciYerlestir(simdiki);
        return;
    }
    arkadaAra(g, sutun);
}

void SayfaliIzgara::imleciKoy(qint64 simdiki) {
    int satirNo = simdiki ? model_->Bul(simdiki) : -1;
    if (satirNo < 0) satirNo = model_->arama().isEmpty() ? model_->rowCount() - 1 : 0;
    satiraGit(satirNo);
}

void SayfaliIzgara::imleciYerlestir(qint64 simdiki) {
    if (!sonra_) {
        imleciKoy(simdiki);
        return;
    }
    const std::function<void()> sonra = std::move(sonra_);
    sonra_ = nullptr;
    sonra();
}

void SayfaliIzgara::basligiGoster() {
    QHeaderView* baslik = horizontalHeader();
    const int sutun = model_->siraSutunu();
    const QSignalBlocker sessiz(baslik);
    if (sutun >= 0)
        baslik->setSortIndicator(sutun,
                                 model_->azalanSira() ? Qt::DescendingOrder : Qt::AscendingOrder);
    baslik->setSortIndicatorShown(sutun >= 0);
}

QString SayfaliIzgara::gecisMetni() const {
    const AramaGecisi g = model_->gecerliGecis();
    const bool ayniArama = calisan_.aranan == g.aranan && calisan_.harfsiz == g.harfsiz;
    return ayniArama && !model_->siraTutar(calisan_) ? QStringLiteral("Sıralanıyor ...")
                                                     : QStringLiteral("Aranıyor ...");
}

void SayfaliIzgara::sayiyiGoster(QLabel* etiket, const QString& birim) {
    const auto yaz = [this, etiket, birim] {
        const bool aranmis = !model_->arama().isEmpty();
        etiket->setText(SayiMetni(model_->rowCount(), aranmis ? model_->toplam() : -1, birim));
    };
    connect(model_, &QAbstractItemModel::modelReset, etiket, yaz);
    connect(model_, &QAbstractItemModel::layoutChanged, etiket, yaz);
    yaz();
}

void SayfaliIzgara::durdur() {
    if (!gecis_) return;
    gecis_->iptalEt();
    gecis_ = nullptr;
    emit aramaBitti();
}

void SayfaliIzgara::arkadaAra(const AramaGecisi& gecis, int sutun) {
    durdur();
    calisan_ = gecis;
    calisanSutun_ = sutun;
    struct Sonuc {
        std::vector<qint64> bulunanlar;
        bool tamam = false;
        std::optional<DbHatasi> hata;
    };
    auto sonuc = std::make_shared<Sonuc>();
    // The pass reads on a connection of its own: the grid's stays with the
    // interface thread, which goes on reading the rows it shows.
    auto* is = new ArkaIs(
        [gecis, dosya = model_->baglanti().databaseName(), sonuc](const ArkaIs::Bildir&,
                                                                  const std::atomic_bool& iptal) {
            try {
                Baglanti db;
                db.setDatabaseName(dosya);
                db.Open();
                sonuc->bulunanlar = gecis.oku(db, &iptal);
                sonuc->tamam = true;
            } catch (const DbHatasi& hata) {
                if (!iptal) sonuc->hata = hata;
            } catch (const std::exception& hata) {
                if (!iptal) sonuc->hata = DbHatasi(QString::fromLocal8Bit(hata.what()));
            }
        },
        this);
    gecis_ = is;
    connect(is, &ArkaIs::bitti, is, &QObject::deleteLater);
    connect(is, &ArkaIs::bitti, this, [this, is, gecis, sutun, sonuc] {
        // A pass stopped for a newer search, or for none, puts nothing in.
        if (is != gecis_) return;
        gecis_ = nullptr;
        if (!sonuc->tamam) {
            // The list keeps what it showed, and the cursor where it is.
            sonra_ = nullptr;
            basligiGoster();
            emit aramaBitti();
            if (sonuc->hata) Kenar::Yonlendir(*sonuc->hata, Kenar::Ilet, QString());
            return;
        }
        Kenar::Calistir([&] {
            const qint64 simdiki = aktifSirano();
            model_->aramayiKoy(gecis, std::move(sonuc->bulunanlar), sutun);
            basligiGoster();
            imleciYerlestir(simdiki);
        });
        // The cursor's placing may have started a pass of its own.
        if (!gecis_) emit aramaBitti();
    });
    is->baslat();
    emit aramaBasladi();
}

qint64 SayfaliIzgara::aktifSirano() const {
    const int s = satir();
    return s < 0 ? 0 : model_->sirano(s);
}
