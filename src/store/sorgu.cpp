/*
 * Runs one SQL statement on the SQLite handle of a Baglanti and, for a query, copies every result
 * row into memory at once. Text is built with setSql/addSql and named values with the param*
 * methods. Open, Requery and Execute all go through calistir, which prepares the statement, calls
 * YazmadanOnce before any statement that can write, binds, steps and finalizes. Cells are kept as
 * typed records, with all text and blob bytes in one shared buffer, and are turned into QVariants
 * only when read. The First/Next/Locate cursor methods move over that copy, and dates travel as
 * "yyyy-MM-dd HH:mm:ss" text both ways.
 */
#include "sorgu.h"

#include <sqlite3.h>

#include "baglanti.h"
#include "dbhatasi.h"
#include "zaman.h"

namespace {

// Used both when storing a value and when binding one, so ":Sirano", "Sirano" and "sirano" all
// name the same parameter.
QString anahtar(const QString& ad) {
    QString k = ad.startsWith(QLatin1Char(':')) ? ad.mid(1) : ad;
    return k.toLower();
}

// Picks the binding from the QVariant's type. An invalid QVariant becomes NULL, Int and LongLong a
// 64-bit integer, Double a real, and QByteArray a blob. Any other type, QString or bool included,
// is bound as its toString() text. SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed
// because b and s are destroyed at the end of their scope.
void bagla(sqlite3_stmt* st, int i, const QVariant& v) {
    switch (v.typeId()) {
        case QMetaType::UnknownType:
            sqlite3_bind_null(st, i);
            break;
        case QMetaType::LongLong:
        case QMetaType::Int:
            sqlite3_bind_int64(st, i, v.toLongLong());
            break;
        case QMetaType::Double:
            sqlite3_bind_double(st, i, v.toDouble());
            break;
        case QMetaType::QByteArray: {
            const QByteArray b = v.toByteArray();
            sqlite3_bind_blob(st, i, b.constData(), static_cast<int>(b.size()), SQLITE_TRANSIENT);
            break;
        }
        default: {
            const QString s = v.toString();
            // size() counts UTF-16 code units, so twice that is the byte length SQLite expects.
            sqlite3_bind_text16(st, i, s.utf16(), static_cast<int>(s.size() * 2), SQLITE_TRANSIENT);
        }
    }
}

// There is no digit check ("07" gives 7), so callers first check the string's shape and the
// validity of the result.
int ikiHane(const QChar* p) {
    return (p[0].unicode() - '0') * 10 + (p[1].unicode() - '0');
}

}  // namespace

Sorgu::Sorgu(Baglanti& baglanti) : baglanti_(&baglanti) {}

void Sorgu::Close() {
    sutunlar_.clear();
    sutunIndeksi_.clear();
    hucreler_.clear();
    metinler_.clear();
    satirSayisi_ = 0;
    imlec_ = -1;
    eof_ = bof_ = true;
    aktif_ = false;
}

// Parameters go with the text, so setSql starts from none; addSql alone keeps them.
void Sorgu::clearSql() {
    satirlar_.clear();
    parametreler_.clear();
}

void Sorgu::addSql(const QString& satir) {
    satirlar_.append(satir);
}

void Sorgu::setSql(const QString& metin) {
    clearSql();
    addSql(metin);
}

// The fields are zero-padded to a fixed width, so year 987 is written "0987" and the texts sort in
// time order as plain strings.
QString Sorgu::tarihMetni(const QDate& gun, const QTime& saat) {
    return QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d", gun.year(), gun.month(), gun.day(),
                             saat.hour(), saat.minute(), saat.second());
}

QString Sorgu::tarihMetni(const QDateTime& an) {
    // The wall time as the value holds it, whatever its zone says of it.
    return tarihMetni(an.date(), an.time());
}

// Only the first ten characters are read. A malformed or impossible day ("0005-13-01", month 13)
// gives Zaman::SifirTarih(), and so do NULL and any type other than text, QDate or QDateTime.
QDate Sorgu::gunOku(const QVariant& deger) {
    if (deger.typeId() == QMetaType::QString) {
        const QString s = deger.toString();
        if (s.size() >= 10 && s.at(4) == QLatin1Char('-') && s.at(7) == QLatin1Char('-')) {
            const QDate d(s.left(4).toInt(), ikiHane(s.constData() + 5),
                          ikiHane(s.constData() + 8));
            if (d.isValid()) return d;
        }
        return Zaman::SifirTarih();
    }
    if (deger.typeId() == QMetaType::QDate) return deger.toDate();
    if (deger.typeId() == QMetaType::QDateTime) return deger.toDateTime().date();
    return Zaman::SifirTarih();
}

QDateTime Sorgu::tarihOku(const QVariant& deger) {
    if (deger.isNull()) return Zaman::SifirTarihSaat();
    if (deger.typeId() == QMetaType::QString) {
        const QString s = deger.toString();
        // Canonical "yyyy-MM-dd HH:mm:ss"; a bare "yyyy-MM-dd" is a day at midnight.
        const QDate d = gunOku(deger);
        // The time is read only when at least 19 characters are present. An impossible time such
        // as 25:00:00 gives the zero date-time, not the day at midnight.
        if (s.size() >= 10 && d != Zaman::SifirTarih()) {
            const QChar* p = s.constData();
            QTime t(0, 0);
            if (s.size() >= 19) t = QTime(ikiHane(p + 11), ikiHane(p + 14), ikiHane(p + 17));
            if (t.isValid()) return QDateTime(d, t);
        }
        return Zaman::SifirTarihSaat();
    }
    if (deger.typeId() == QMetaType::QDateTime) return deger.toDateTime();
    return Zaman::SifirTarihSaat();
}

void Sorgu::paramDate(const QString& ad, const QDate& gun) {
    // A day, not a local midnight: a day whose midnight the clock skips
    // (a daylight-saving change at 00:00) is stored as that day all the same.
    parametreler_.insert(anahtar(ad), tarihMetni(gun.isValid() ? gun : Zaman::SifirTarih()));
}

// The time rides on the zero date, so it shares the one text format of every other date value.
void Sorgu::paramTime(const QString& ad, const QTime& saat) {
    parametreler_.insert(anahtar(ad), tarihMetni(Zaman::SifirTarih(), saat));
}

// A value with an invalid date is stored as the zero date's text, not as NULL.
void Sorgu::paramDateTime(const QString& ad, const QDateTime& an) {
    parametreler_.insert(anahtar(ad),
                         an.date().isValid() ? tarihMetni(an) : tarihMetni(Zaman::SifirTarih()));
}

void Sorgu::paramText(const QString& ad, const QString& metin) {
    // An empty text is stored as empty text, not NULL.
    parametreler_.insert(anahtar(ad),
                         QVariant(metin.isNull() ? QString(QLatin1String("")) : metin));
}

void Sorgu::paramInt(const QString& ad, qint64 sayi) {
    parametreler_.insert(anahtar(ad), QVariant(sayi));
}

void Sorgu::paramFloat(const QString& ad, double sayi) {
    parametreler_.insert(anahtar(ad), QVariant(sayi));
}

// The value is bound by bagla's type rules, so a QByteArray such as a sort key is stored as a
// blob.
void Sorgu::paramDeger(const QString& ad, const QVariant& deger) {
    parametreler_.insert(anahtar(ad), deger);
}

void Sorgu::paramNull(const QString& ad) {
    parametreler_.insert(anahtar(ad), QVariant());
}

// Shared by Open, Requery and Execute; satirlarAl says whether rows are collected. The extended
// error code is read before finalizing, and every throw after preparation finalizes the statement
// first. Unnamed "?" placeholders have no name, are skipped and stay NULL. A named placeholder
// with no stored value throws, while stored values the text never uses are ignored.
void Sorgu::calistir(bool satirlarAl) {
    sqlite3* db = baglanti_->handle();
    if (!db) throw DbHatasi(QStringLiteral("Veritabanı bağlantısı açık değil."));
    const QString metin = sql();
    sqlite3_stmt* st = nullptr;
    int rc =
        sqlite3_prepare16_v2(db, metin.utf16(), static_cast<int>(metin.size() * 2), &st, nullptr);
    if (rc != SQLITE_OK) {
        QString hata = QString::fromUtf8(sqlite3_errmsg(db));
        rc = sqlite3_extended_errcode(db);
        sqlite3_finalize(st);
        throw DbHatasi(hata, rc);
    }
    if (!st) {  // empty statement text
        if (satirlarAl) throw DbHatasi(QStringLiteral("Sorgu metni boş."));
        return;
    }
    if (!sqlite3_stmt_readonly(st)) {
        try {
            baglanti_->YazmadanOnce();
        } catch (...) {
            sqlite3_finalize(st);
            throw;
        }
    }
    const int n = sqlite3_bind_parameter_count(st);
    for (int i = 1; i <= n; ++i) {
        const char* ad = sqlite3_bind_parameter_name(st, i);
        if (!ad) continue;
        auto it = parametreler_.constFind(anahtar(QString::fromUtf8(ad)));
        if (it == parametreler_.constEnd()) {
            sqlite3_finalize(st);
            throw DbHatasi(QStringLiteral("Parametre verilmedi: %1").arg(QString::fromUtf8(ad)));
        }
        bagla(st, i, *it);
    }
    // Close runs only when rows are collected, so an Execute leaves the previous result set
    // readable.
    if (satirlarAl) {
        Close();
        const int sutunSayisi = sqlite3_column_count(st);
        for (int i = 0; i < sutunSayisi; ++i) {
            const QString ad = QString::fromUtf8(sqlite3_column_name(st, i));
            sutunlar_.append(ad);
            const QString k = ad.toLower();
            if (!sutunIndeksi_.contains(k))
                sutunIndeksi_.insert(k, i);  // the first of equal names wins
        }
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            for (int i = 0; i < sutunSayisi; ++i) {
                Hucre h;
                h.tip = sqlite3_column_type(st, i);
                // The default branch covers SQLITE_NULL.
                switch (h.tip) {
                    case SQLITE_INTEGER:
                        h.tam = sqlite3_column_int64(st, i);
                        break;
                    case SQLITE_FLOAT:
                        h.ondalik = sqlite3_column_double(st, i);
                        break;
                    case SQLITE_TEXT:
                    case SQLITE_BLOB: {
                        // The file keeps UTF-8: the bytes are kept as they are and
                        // turned into text only when a cell is read.
                        const char* p =
                            h.tip == SQLITE_TEXT
                                ? reinterpret_cast<const char*>(sqlite3_column_text(st, i))
                                : static_cast<const char*>(sqlite3_column_blob(st, i));
                        h.uzunluk = sqlite3_column_bytes(st, i);
                        // konum is the cell's byte offset in metinler_. Cells go into hucreler_
                        // row by row, so cell (r, c) sits at r * column count + c.
                        h.konum = metinler_.size();
                        metinler_.append(p, h.uzunluk);
                        break;
                    }
                    default:
                        h.tip = SQLITE_NULL;
                        h.tam = 0;
                }
                hucreler_.push_back(h);
            }
            ++satirSayisi_;
        }
    } else {
        rc = sqlite3_step(st);
        while (rc == SQLITE_ROW) rc = sqlite3_step(st);
    }
    // A failure part way through the rows drops what was read, so the query is left inactive and
    // empty rather than half filled.
    if (rc != SQLITE_DONE) {
        QString hata = QString::fromUtf8(sqlite3_errmsg(db));
        rc = sqlite3_extended_errcode(db);
        sqlite3_finalize(st);
        if (satirlarAl) Close();
        throw DbHatasi(hata, rc);
    }
    sqlite3_finalize(st);
    if (satirlarAl) {
        aktif_ = true;
        First();
    } else {
        // The last inserted rowid is taken only for Execute; a query leaves sonEklenen_ as it was.
        sonEklenen_ = sqlite3_last_insert_rowid(db);
    }
}

void Sorgu::Open() {
    calistir(true);
}

// etkilenen_ is zeroed first, so a throw leaves 0. sqlite3_changes gives the rows changed by the
// connection's most recent INSERT, UPDATE or DELETE.
int Sorgu::Execute() {
    etkilenen_ = 0;
    calistir(false);
    etkilenen_ = sqlite3_changes(baglanti_->handle());
    return etkilenen_;
}

// Runs again with the current text and parameters and puts the cursor back on the first row.
void Sorgu::Requery() {
    calistir(true);
}

int Sorgu::sutunNo(const QString& ad) const {
    return sutunIndeksi_.value(ad.toLower(), -1);
}

QVariant Sorgu::degeri(const Hucre& h) const {
    switch (h.tip) {
        case SQLITE_INTEGER:
            return QVariant(h.tam);
        case SQLITE_FLOAT:
            return QVariant(h.ondalik);
        case SQLITE_TEXT:
            return QVariant(QString::fromUtf8(metinler_.constData() + h.konum, h.uzunluk));
        case SQLITE_BLOB:
            return QVariant(QByteArray(metinler_.constData() + h.konum, h.uzunluk));
        default:
            return QVariant();
    }
}

// Out-of-range positions read as NULL. With 3 columns, row 2 column 1 is cell 2 * 3 + 1 = 7.
QVariant Sorgu::hucre(int satir, int sutun) const {
    if (satir < 0 || satir >= satirSayisi_ || sutun < 0 || sutun >= sutunlar_.size())
        return QVariant();
    return degeri(hucreler_[static_cast<size_t>(satir) * sutunlar_.size() + sutun]);
}

// An unknown name throws even when there are no rows; a closed query or an empty result reads as
// NULL.
QVariant Sorgu::alan(const QString& ad) const {
    const int s = sutunNo(ad);
    if (s < 0) throw DbHatasi(QStringLiteral("Alan bulunamadı: %1").arg(ad));
    if (!aktif_ || imlec_ < 0) return QVariant();
    return hucre(imlec_, s);
}

// NULL reads as 0 and a real is cut toward zero (2.9 gives 2, -2.9 gives -2). Text goes through
// toLongLong, which gives 0 for text that is not a number.
qint64 Sorgu::sayiOku(const QVariant& v) {
    if (v.isNull()) return 0;
    if (v.typeId() == QMetaType::Double) return static_cast<qint64>(v.toDouble());
    return v.toLongLong();
}

// NULL reads as an empty but non-null string. A real keeps 15 significant digits, so 0.1 reads
// "0.1", not its full binary expansion.
QString Sorgu::metinOku(const QVariant& v) {
    if (v.isNull()) return QString(QLatin1String(""));
    if (v.typeId() == QMetaType::Double) return QString::number(v.toDouble(), 'g', 15);
    return v.toString();
}

qint64 Sorgu::fieldInt(const QString& ad) const {
    return sayiOku(alan(ad));
}

double Sorgu::fieldFloat(const QString& ad) const {
    const QVariant v = alan(ad);
    return v.isNull() ? 0.0 : v.toDouble();
}

QString Sorgu::fieldText(const QString& ad) const {
    return metinOku(alan(ad));
}

QDateTime Sorgu::fieldDateTime(const QString& ad) const {
    return tarihOku(alan(ad));
}

QDate Sorgu::fieldDate(const QString& ad) const {
    return gunOku(alan(ad));  // NULL reads as the zero date
}

bool Sorgu::fieldIsNull(const QString& ad) const {
    return alan(ad).isNull();
}

QVariant Sorgu::value(const QString& ad) const {
    return alan(ad);
}

// Bof is true even when there are rows; Eof is true only for an empty result, where the cursor is
// -1.
void Sorgu::First() {
    imlec_ = satirSayisi_ > 0 ? 0 : -1;
    eof_ = satirSayisi_ == 0;
    bof_ = true;
}

void Sorgu::Last() {
    imlec_ = satirSayisi_ - 1;
    eof_ = satirSayisi_ == 0;
    bof_ = satirSayisi_ == 0;
}

// Stepping past the last row sets Eof but leaves the cursor on that row, so fields still read the
// last row.
void Sorgu::Next() {
    bof_ = false;
    if (imlec_ + 1 < satirSayisi_) {
        ++imlec_;
        eof_ = false;
    } else {
        eof_ = true;
    }
}

// At the first row Bof is set and the cursor stays at 0.
void Sorgu::Prior() {
    eof_ = false;
    if (imlec_ > 0) {
        --imlec_;
        bof_ = false;
    } else {
        bof_ = true;
    }
}

bool Sorgu::Eof() const {
    return eof_;
}
bool Sorgu::Bof() const {
    return bof_;
}

// The row is clamped into range: 10 on a five-row result lands on row 4. Both flags are cleared,
// and an empty result is left untouched.
void Sorgu::setRecNo(int satir) {
    if (satirSayisi_ == 0) return;
    imlec_ = qBound(0, satir, satirSayisi_ - 1);
    eof_ = bof_ = false;
}

// Dates are turned into the stored text form so they compare with stored text. A text search
// compares as text with the given case rule. A number searched against a text cell compares their
// strings, so 5 matches "5". Other values compare as doubles, and NULL matches only NULL. The
// first matching row becomes current; with no match the cursor does not move.
bool Sorgu::Locate(const QString& ad, const QVariant& deger, Qt::CaseSensitivity harf) {
    const int s = sutunNo(ad);
    if (s < 0) throw DbHatasi(QStringLiteral("Alan bulunamadı: %1").arg(ad));
    QVariant aranan = deger;
    if (deger.typeId() == QMetaType::QDate)
        aranan = tarihMetni(deger.toDate());
    else if (deger.typeId() == QMetaType::QDateTime)
        aranan = tarihMetni(deger.toDateTime());
    const bool metin = aranan.typeId() == QMetaType::QString;
    for (int r = 0; r < satirSayisi_; ++r) {
        const QVariant v = hucre(r, s);
        bool esit;
        if (v.isNull() || aranan.isNull())
            esit = v.isNull() && aranan.isNull();
        else if (metin)
            esit = v.toString().compare(aranan.toString(), harf) == 0;
        else if (v.typeId() == QMetaType::QString)
            esit = v.toString() == aranan.toString();
        else
            esit = v.toDouble() == aranan.toDouble();
        if (esit) {
            setRecNo(r);
            return true;
        }
    }
    return false;
}
