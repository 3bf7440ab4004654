#include "tablomodeli.h"

#include <QDateTime>
#include <algorithm>

#include "baglanti.h"
#include "dbhatasi.h"
#include "sayfalimodel.h"
#include "turkce.h"
#include "uygulama.h"

namespace {

const QString kSatirAlani = QStringLiteral("Kovimaro_Satir");

// Only text shaped like "2024-03-10..." counts as a stored date; "10.03.2024" or a number is shown
// as it stands.
bool kanonikTarih(const QVariant& v) {
    if (v.typeId() != QMetaType::QString) return false;
    const QString s = v.toString();
    return s.size() >= 10 && s.at(4) == QLatin1Char('-') && s.at(7) == QLatin1Char('-');
}

}  // namespace

TabloModeli::TabloModeli(Baglanti& db, QObject* parent) : QAbstractTableModel(parent), db_(db) {}

// Inner double quotes are doubled, so a"b becomes "a""b".
QString TabloModeli::Tanimlayici(const QString& ad) {
    QString t = ad;
    t.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + t + QLatin1Char('"');
}

void TabloModeli::alanlariOku(const QString& tablo) {
    // The fields of "T.*" in their order; the declared types tell how a field
    // is shown and how a typed text is stored.
    Sorgu q(db_);
    q.setSql(QStringLiteral("Select name, type, pk From pragma_table_info(:Tablo) Order By cid"));
    q.paramText(QStringLiteral("Tablo"), tablo);
    q.Open();
    for (; !q.Eof(); q.Next()) {
        Alan a;
        a.ad = q.fieldText(QStringLiteral("name"));
        const QString tip = q.fieldText(QStringLiteral("type")).toUpper();
        // The declared type is tested by substring with INT first, so BIGINT is an integer, DOUBLE
        // PRECISION is a decimal and DATETIME is a date.
        if (tip.contains(QLatin1String("INT")))
            a.tur = Tur::Tamsayi;
        else if (tip.contains(QLatin1String("REAL")) || tip.contains(QLatin1String("DOUB")) ||
                 tip.contains(QLatin1String("FLOA")))
            a.tur = Tur::Ondalik;
        else if (tip.contains(QLatin1String("DATE")) || tip.contains(QLatin1String("TIME")))
            a.tur = Tur::Tarih;
        // Only an integer primary key counts as a key here, and flags makes such a column
        // read-only.
        a.anahtar = q.fieldInt(QStringLiteral("pk")) > 0 && a.tur == Tur::Tamsayi;
        alanlar_.push_back(a);
    }
}

void TabloModeli::Ac(const QString& tablo) {
    // One reset for the table closed and the one opened: the grid lays out
    // its rows and columns once.
    beginResetModel();
    bosalt();
    const QString t = Tanimlayici(tablo);
    // The rowid ends each row read, so that an edited row can be found again.
    SayfaTanimi tanim;
    tanim.tablo = t;
    tanim.alanlar = QStringLiteral("%1.*").arg(t);
    tanim.sirano = QStringLiteral("rowid");
    // The SayfaliModel is parented to this model, but it is deleted by hand in bosalt and when a
    // load fails.
    auto* satirlar = new SayfaliModel(db_, std::move(tanim), {}, this);
    try {
        alanlariOku(tablo);
        satirlar->Yukle();
    } catch (const DbHatasi&) {
        delete satirlar;
        alanlar_.clear();
        endResetModel();
        throw;
    }
    satirlar_ = satirlar;
    tablo_ = tablo;
    endResetModel();
}

void TabloModeli::Kapat() {
    beginResetModel();
    bosalt();
    endResetModel();
}

// Edits that were not posted are dropped.
void TabloModeli::bosalt() {
    tablo_.clear();
    alanlar_.clear();
    delete satirlar_;
    satirlar_ = nullptr;
    degisenler_.clear();
    duzenSatiri_ = -1;
    eskiDegerler_.clear();
}

QVariant TabloModeli::hucre(int satir, int sutun) const {
    // An edited cell returns its new value from the overlay, also after Post, so the grid shows
    // written values without a reload.
    const auto d = degisenler_.constFind(satir);
    if (d != degisenler_.cend()) {
        const auto h = d->constFind(sutun);
        if (h != d->cend()) return *h;
    }
    if (!satirlar_) return QVariant();
    // A read that fails leaves the cell empty; the grid keeps painting.
    QVariant deger;
    Sessizce([&] { deger = satirlar_->deger(satir, alanlar_[sutun].ad); });
    return deger;
}

int TabloModeli::rowCount(const QModelIndex& ust) const {
    return ust.isValid() || !satirlar_ ? 0 : satirlar_->rowCount();
}

int TabloModeli::columnCount(const QModelIndex& ust) const {
    return ust.isValid() ? 0 : static_cast<int>(alanlar_.size());
}

QString TabloModeli::metin(const Alan& alan, const QVariant& deger, bool duzenleme) const {
    if (deger.isNull()) return QString();
    switch (alan.tur) {
        case Tur::Tarih: {
            if (!kanonikTarih(deger)) return deger.toString();
            const QDateTime an = Sorgu::tarihOku(deger);
            // A date at midnight is shown without a time, so "2024-03-10 00:00:00" gives
            // "10.03.2024".
            return an.time() == QTime(0, 0) ? an.toString(QStringLiteral("dd.MM.yyyy"))
                                            : an.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
        }
        case Tur::Ondalik:
            if (deger.typeId() != QMetaType::Double && deger.typeId() != QMetaType::LongLong)
                return deger.toString();
            {
                // Thousands separators are shown, but not put into the text being edited.
                QString sayi =
                    Turkce::Yerel().toString(deger.toDouble(), 'f', QLocale::FloatingPointShortest);
                // In the Turkish locale 1234.5 is shown as "1.234,5" and edited as "1234,5", so
                // the text that cevir reads back has no group separator.
                if (duzenleme) sayi.remove(Turkce::Yerel().groupSeparator());
                return sayi;
            }
        case Tur::Tamsayi:
        case Tur::Metin:
            break;
    }
    return deger.toString();
}

QVariant TabloModeli::data(const QModelIndex& indeks, int rol) const {
    if (!indeks.isValid() || indeks.row() >= rowCount() || indeks.column() >= columnCount())
        return QVariant();
    const Alan& alan = alanlar_[indeks.column()];
    const QVariant deger = hucre(indeks.row(), indeks.column());
    switch (rol) {
        case Qt::DisplayRole:
            return metin(alan, deger, false);
        case Qt::EditRole:
            return metin(alan, deger, true);
        case Qt::TextAlignmentRole:
            if (alan.tur == Tur::Tamsayi || alan.tur == Tur::Ondalik)
                return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
            return QVariant();
        default:
            return QVariant();
    }
}

QVariant TabloModeli::headerData(int bolum, Qt::Orientation yon, int rol) const {
    if (rol != Qt::DisplayRole) return QVariant();
    if (yon == Qt::Horizontal)
        return bolum >= 0 && bolum < columnCount() ? QVariant(alanlar_[bolum].ad) : QVariant();
    // Row headers are row numbers counted from 1.
    return bolum + 1;
}

Qt::ItemFlags TabloModeli::flags(const QModelIndex& indeks) const {
    if (!indeks.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    if (!alanlar_[indeks.column()].anahtar) f |= Qt::ItemIsEditable;
    return f;
}

bool TabloModeli::cevir(const Alan& alan, const QString& yazi, QVariant* deger) const {
    const QString s = yazi.trimmed();
    // Blank input stores NULL for every type; otherwise a text field keeps the input untrimmed.
    if (s.isEmpty()) {
        *deger = QVariant();
        return true;
    }
    bool tamam = false;
    switch (alan.tur) {
        case Tur::Metin:
            *deger = yazi;
            return true;
        case Tur::Tamsayi: {
            const qint64 n = s.toLongLong(&tamam);
            if (tamam) *deger = n;
            return tamam;
        }
        case Tur::Ondalik: {
            // The Turkish reading is tried first, so "3,5" gives 3.5; the C locale is tried only
            // when that reading fails.
            double d = Turkce::Yerel().toDouble(s, &tamam);
            if (!tamam) d = QLocale::c().toDouble(s, &tamam);
            if (tamam) *deger = d;
            return tamam;
        }
        case Tur::Tarih:
            // The formats are tried in order: "10.3.2024" gives a date at midnight and "10.3.2024
            // 14:05" matches the third. The value is stored in Sorgu::tarihMetni form.
            for (const char* bicim : {"d.M.yyyy", "d.M.yyyy H:mm:ss", "d.M.yyyy H:mm"}) {
                const QDateTime an = QDateTime::fromString(s, QLatin1String(bicim));
                if (an.isValid()) {
                    *deger = Sorgu::tarihMetni(an);
                    return true;
                }
            }
            return false;
    }
    return false;
}

bool TabloModeli::setData(const QModelIndex& indeks, const QVariant& deger, int rol) {
    if (!indeks.isValid() || rol != Qt::EditRole || !(flags(indeks) & Qt::ItemIsEditable))
        return false;
    const int satir = indeks.row(), sutun = indeks.column();
    const Alan& alan = alanlar_[sutun];
    QVariant yeni;
    if (!cevir(alan, deger.toString(), &yeni)) {
        const QString yazi = deger.toString().trimmed();
        switch (alan.tur) {
            case Tur::Tarih:
                HataPenceresi(
                    QStringLiteral("\"%1\" geçerli bir tarih değil (gg.aa.yyyy).").arg(yazi));
                break;
            case Tur::Tamsayi:
                HataPenceresi(QStringLiteral("\"%1\" geçerli bir tam sayı değil.").arg(yazi));
                break;
            default:
                HataPenceresi(QStringLiteral("\"%1\" geçerli bir sayı değil.").arg(yazi));
                break;
        }
        return false;
    }
    // A post that fails shows its error and refuses this edit, so changes to two rows are never
    // mixed.
    if (duzenSatiri_ >= 0 && duzenSatiri_ != satir) {
        // The grid posts on leaving a row; a row left behind some other way is posted now.
        try {
            Post();
        } catch (const DbHatasi& hata) {
            HataPenceresi(hata);
            return false;
        }
    }
    const QVariant eski = hucre(satir, sutun);
    // Null-ness is compared as well, so an empty text replaced by NULL still counts as a change.
    if (eski == yeni && eski.isNull() == yeni.isNull()) return true;
    // Only the first old value of a column is kept, so a cell edited twice rolls back to the value
    // that was loaded.
    if (!eskiDegerler_.contains(sutun)) eskiDegerler_.insert(sutun, eski);
    degisenler_[satir][sutun] = yeni;
    duzenSatiri_ = satir;
    emit dataChanged(indeks, indeks);
    return true;
}

void TabloModeli::Post() {
    if (duzenSatiri_ < 0) return;
    const int satir = duzenSatiri_;
    // The columns are sorted so the parameters are numbered in column order: edits to columns 3
    // and 1 give column 1 =:Alan0 and column 3 =:Alan1.
    QList<int> sutunlar = eskiDegerler_.keys();
    std::sort(sutunlar.begin(), sutunlar.end());
    Sorgu q(db_);
    QStringList atamalar;
    for (int i = 0; i < sutunlar.size(); ++i)
        atamalar << QStringLiteral("%1=:Alan%2").arg(Tanimlayici(alanlar_[sutunlar[i]].ad)).arg(i);
    q.addSql(QStringLiteral("Update %1 Set %2")
                 .arg(Tanimlayici(tablo_), atamalar.join(QStringLiteral(", "))));
    q.addSql(QStringLiteral("Where rowid=:%1").arg(kSatirAlani));
    for (int i = 0; i < sutunlar.size(); ++i) {
        const QVariant v = hucre(satir, sutunlar[i]);
        const QString ad = QStringLiteral("Alan%1").arg(i);
        // Each value is bound by its variant type: integer, real, text or NULL.
        if (v.isNull())
            q.paramNull(ad);
        else if (v.typeId() == QMetaType::LongLong)
            q.paramInt(ad, v.toLongLong());
        else if (v.typeId() == QMetaType::Double)
            q.paramFloat(ad, v.toDouble());
        else
            q.paramText(ad, v.toString());
    }
    q.paramInt(kSatirAlani, satirlar_->sirano(satir));
    // On failure the kept old values go back into the overlay, the edit state is cleared and the
    // whole row is repainted before the error is passed on.
    const auto geriAl = [&] {
        for (auto it = eskiDegerler_.cbegin(); it != eskiDegerler_.cend(); ++it)
            degisenler_[satir][it.key()] = it.value();
        duzenSatiri_ = -1;
        eskiDegerler_.clear();
        emit dataChanged(index(satir, 0), index(satir, columnCount() - 1));
    };
    try {
        q.Execute();
    } catch (const DbHatasi&) {
        geriAl();
        throw;
    }
    // On success the overlay keeps the new values, which now match the table.
    duzenSatiri_ = -1;
    eskiDegerler_.clear();
}
