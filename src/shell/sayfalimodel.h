#pragma once

#include <QAbstractTableModel>
#include <QHash>
#include <QStringList>
#include <QTableView>
#include <atomic>
#include <functional>
#include <list>
#include <optional>
#include <unordered_map>
#include <vector>

#include "sorgumodeli.h"

class ArkaIs;
class Baglanti;
class QLabel;
class QLineEdit;
namespace SiraKovasi {
struct Tanim;
}

// What a windowed list reads: one table in the order of an index. Sirano ends
// the order, so every row has a place of its own and a row's keys find it.
struct SayfaTanimi {
    QString tablo;         // "Adresler"
    QString alanlar;       // select list, "Adresler.*"; holds every column the grid shows
    QStringList siralama;  // order columns before Sirano ("Siraanahtari")
    bool azalan = false;   // every order column descending
    QString kosul;         // an optional filter, SQL with no values pasted in
    QString sirano = QStringLiteral("Sirano");  // the unique integer that ends the order
    // The search ("Ara"): what the grid's columns show, as SQL expressions
    // ("strftime('%d.%m.%Y', Tarih)" for a date shown as 05.01.2026).
    QStringList arananlar;
    // The header sort: a column's own order expression, by field name, where
    // the default does not fit ("Ad": the stored sort key; a computed field).
    // Otherwise a column orders by its field, in Turkish order when the grid
    // shows it as it is and by stored value when the column formats it (dates).
    QHash<QString, QString> siralar;
};

// A search's pass over a list's table, apart from any model, so that it can
// run on a connection of its own off the interface thread: the list, the order
// in force and the search folded (Turkce::Katla).
struct AramaGecisi {
    SayfaTanimi tanim;
    QStringList siralama;  // the order columns before Sirano
    bool azalan = false;
    QString aranan;  // folded; empty finds nothing to do
    bool harfsiz = false;

    // The Sirano of every row found, in the order given. Once iptal turns true
    // the pass stops where it is and raises DbHatasi; raises it on a failing
    // statement too.
    std::vector<qint64> oku(Baglanti& db, const std::atomic<bool>* iptal = nullptr) const;
};

// A read-only table over a list of any length that reads only the rows the
// grid shows: blocks of rows are fetched by their keys (the order columns and
// Sirano) from the nearest block it already holds, or from either end, so
// opening, scrolling, jumping to the end and finding a row cost what is on
// screen, not the size of the table. A whole table's row count is kept in
// the file; a filtered list counts its index.
// A search ("Ara") is one pass over the table that keeps the Sirano of every
// row found (8 bytes a row); its count, its places and its blocks all come
// from that list. The vertical header marks the current row.
class SayfaliModel : public SutunluModel {
    Q_OBJECT

public:
    SayfaliModel(Baglanti& db, SayfaTanimi tanim, QList<SorguSutunu> sutunlar,
                 QObject* parent = nullptr);

    // Counts the rows again and forgets every row held; raises DbHatasi.
    void Yukle();
    // No rows, nothing held.
    void Bosalt();

    int rowCount(const QModelIndex& ust = QModelIndex()) const override;

    const SayfaTanimi& tanim() const { return tanim_; }
    // A field of a row by its name in the select list; NULL for none.
    QVariant deger(int satir, const QString& alan) const;
    qint64 sirano(int satir) const;

    // The place of the row with this Sirano, -1 when the list has none.
    int Bul(qint64 sirano) const;
    // The place of the first row whose field equals the value exactly (the
    // field should carry an index); -1 when none.
    int BulAlan(const QString& alan, const QVariant& deger) const;

    // The search: only rows whose shown texts hold the text, folded the
    // Turkish way (Turkce::Katla); an empty text shows every row. Takes
    // effect at the next Yukle.
    void setArama(const QString& metin, bool harfsiz);
    const QString& arama() const { return arama_; }
    // The pass that would read the rows of this search in the order now in
    // force (empty aranan: the search is cleared or the list has no columns to search).
    AramaGecisi aramaGecisi(const QString& metin, bool harfsiz) const;
    // Whether the pass's rows are in the order now in force.
    bool siraTutar(const AramaGecisi& gecis) const {
        return gecis.siralama == siralama_ && gecis.azalan == azalan_;
    }
    // The same pass in the order now in force.
    AramaGecisi buSirada(AramaGecisi gecis) const {
        gecis.siralama = siralama_;
        gecis.azalan = azalan_;
        return gecis;
    }
    // The pass that reads the list as it is now: its search, in its order.
    AramaGecisi gecerliGecis() const { return {tanim_, siralama_, azalan_, arama_, harfsiz_}; }
    // Who orders the list when the header asks: given the pass in the new
    // order (with the search in force) and the column (-1: the list's own
    // order), it returns true when it took the ordering over (off the
    // interface thread; it puts the rows in with aramayiKoy, and until then
    // the list keeps its order and its rows). Unset, or returning false, the
    // list is ordered here before sort returns.
    void setSiralayici(std::function<bool(const AramaGecisi&, int)> siralayici) {
        siralayici_ = std::move(siralayici);
    }
    // Puts in force the search and the order the pass was for (sutun: the
    // column ordered by, -1 for the list's own order), with the rows it found:
    // the list is reset to them and holds them from then on, as a search does.
    void aramayiKoy(const AramaGecisi& gecis, std::vector<qint64> bulunanlar, int sutun);
    // Whether the list is held as the Sirano of its rows (a search, or an
    // order read by a pass): reading it again is then a pass over the table.
    bool tutuyor() const { return !arama_.isEmpty() || listeTutulu_; }
    // The rows of the list without the search, for the count line; -1 when
    // it is not known without a pass (a list with a filter of its own).
    int toplam() const;
    // The rows of the whole table, without the list's filter or the search:
    // the file keeps this count, so it costs no pass. Raises DbHatasi.
    int tabloSatirSayisi() const;
    Baglanti& baglanti() const { return *db_; }
    // Orders the rows by a column (see SayfaTanimi::siralar), -1 for the
    // list's own order; rows keep their places in the grid's selection and
    // current row. The list is not counted again, and a list held whole is
    // ordered where it is held, without reading it again.
    void sort(int sutun, Qt::SortOrder yon = Qt::AscendingOrder) override;
    int siraSutunu() const { return siraSutunu_; }
    bool azalanSira() const { return azalan_; }

    // The row the indicator marks (-1: none).
    void isaretle(int satir);
    int isaretli() const { return isaretli_; }

    // Rows held at most (blocks of kBlok): the memory of a list of any size.
    static constexpr int kBlok = 128;
    static constexpr int kEnFazlaBlok = 48;
    int tutulanBlok() const { return static_cast<int>(bloklar_.size()); }

protected:
    std::optional<QVariant> hucreDegeri(int satir, int sutun) const override;
    int isaretliSatir() const override { return isaretli_; }

private:
    using Satir = std::vector<QVariant>;
    struct Blok {
        std::vector<Satir> satirlar;
        std::list<int>::iterator yer;  // in kullanim_
    };

    // The rows of the list; raises DbHatasi.
    int say() const;
    // Counts the table's rows kept by the file's triggers; -1 when the file keeps none.
    int tutulanSayi() const;
    // The table's own name, unquoted, as the file's kept counts name it.
    QString tabloAdi() const;
    // The buckets the file keeps for this list's order; nullptr when the list
    // is filtered, searched or ordered otherwise, or its table has none.
    const SiraKovasi::Tanim* kovasi() const;
    // The place of the row with these keys (order columns and Sirano) whose
    // first order column falls in the bucket kovaDegeri, from the kept bucket
    // counts; nothing when the file keeps none.
    std::optional<int> kovadanYer(const SiraKovasi::Tanim& kova, const Satir& anahtar,
                                  const QVariant& kovaDegeri) const;
    // Forgets every row held and the marked row (inside a reset).
    void unut();
    const Satir* satir(int satir) const;
    const Blok& blok(int no) const;
    // Holds a block read, forgetting the least recently used beyond kEnFazlaBlok.
    const Blok& sakla(int no, std::vector<Satir> satirlar) const;
    // Reads the block of the row at yer whose keys (order columns and Sirano)
    // are given, from those keys: a row found costs no walk from an end.
    void blokuOku(const Satir& anahtar, int yer) const;
    std::vector<Satir> oku(int bas, int adet) const;
    // Rows of a search by their places in bulunanlar_.
    std::vector<Satir> okuBulunan(int bas, int adet) const;
    // The search's rows, in order: Sirano of each (raises DbHatasi).
    void bulunanlariOku();
    // Rows from after (ileri) or before the anchor row's keys, skipping atla of them.
    std::vector<Satir> okuAnkordan(const Satir* ankor, bool ileri, int atla, int adet) const;
    QString siraSql(bool artan) const;
    QString anahtarSql() const;
    QString kosulSql(const QString& ek) const;
    // Fills the search's parameters of a statement built over kosulSql.
    void aramaBagla(Sorgu& q) const;
    QString siraIfadesi(int sutun) const;
    // The header sort of a list held whole, done on the rows held; false when
    // the list or the column needs the database.
    bool bellekteSirala(int sutun, bool azalan);
    void alanlariBul(const QStringList& adlar) const;

    Baglanti* db_;
    SayfaTanimi tanim_;
    QStringList siralama_;  // the order in force: the list's own or a column's
    bool azalan_ = false;
    int siraSutunu_ = -1;
    QString arama_;  // the search, folded
    // While a search is in force: the Sirano of every row found, in order.
    std::vector<qint64> bulunanlar_;
    bool harfsiz_ = false;
    int satirSayisi_ = 0;
    int isaretli_ = -1;
    mutable std::unordered_map<int, Blok> bloklar_;
    mutable std::list<int> kullanim_;      // block numbers, most recently used first
    mutable QStringList alanAdlari_;       // the select list's field names
    mutable std::vector<int> sutunAlani_;  // field of each grid column; -1 when missing
    mutable int anahtarBasi_ = 0;          // first key field (the keys close each row)
    // The rows are held in bulunanlar_ though no search is in force: an
    // order a pass read (a large table ordered by a column).
    bool listeTutulu_ = false;
    std::function<bool(const AramaGecisi&, int)> siralayici_;
};

// A read-only grid over a windowed model: whole rows are selected; the current
// row is the model's marked row.
class SayfaliIzgara : public QTableView {
    Q_OBJECT

public:
    SayfaliIzgara(Baglanti& db, SayfaTanimi tanim, QList<SorguSutunu> sutunlar,
                  QWidget* parent = nullptr);
    // A search still running is stopped where it is, not read to its end.
    ~SayfaliIzgara() override;

    SayfaliModel* modeli() const { return model_; }
    // Reads the list again and makes the row current (clamped to the list; none when empty).
    void Yukle(int satir);
    // Reads the list again after a save or a delete, then makes the row
    // hedef gives current (-1: the first row). A list held as its rows (a
    // search, an order read by a pass) over a table of more than
    // arkaAramaEsigi rows is read by a pass off the interface thread, as a
    // search is: the grid keeps what it shows meanwhile. When a search hides
    // the row and the search field is given, the search is cleared, so that
    // the row is seen. Raises DbHatasi.
    void Yenile(std::function<int()> hedef, QLineEdit* aramaAlani = nullptr);
    // Makes the row hedef gives current once the rows are in (at once when
    // no pass runs); with the search field given, a row the search hides is
    // shown with the search cleared. -1 from hedef: the first row.
    void Goster(std::function<int()> hedef, QLineEdit* aramaAlani = nullptr);
    // Reads the rows the search finds (SayfaliModel::setArama). The current row
    // stays current when it is among them; otherwise the first row found is,
    // or, with the search cleared, the last row, where a list opens.
    // Over a table of more than arkaAramaEsigi rows the pass runs on a connection
    // of its own off the interface thread: the grid keeps the rows it shows
    // and stays usable meanwhile, a newer search stops the one running, and
    // only the latest one's rows are put in, in the order last clicked.
    // Clearing the search needs no pass in the list's own order; ordered by
    // a column, the whole list is read in that order by a pass.
    // sonra, when given, places the cursor in place of those rules.
    void Ara(const QString& metin, bool harfsiz, std::function<void()> sonra = {});
    // Whether a search is running off the interface thread.
    bool araniyor() const { return gecis_ != nullptr; }
    // What the strip says while a pass runs: "Sıralanıyor ..." for an
    // order, "Aranıyor ..." for a search or for reading the rows found again.
    QString gecisMetni() const;
    // Keeps the label saying how many rows the list shows ("1.245 kişi";
    // under a search "12 / 1.245 kişi").
    void sayiyiGoster(QLabel* etiket, const QString& birim);
    // Makes the row current and shows it.
    void satiraGit(int satir);
    int satir() const { return currentIndex().isValid() ? currentIndex().row() : -1; }
    bool bos() const { return model_->rowCount() == 0; }
    // The Sirano of the current row; 0 when there is none.
    qint64 aktifSirano() const;

    // The table size above which a search runs off the interface thread
    // (tests lower it to see small lists do so).
    static inline int arkaAramaEsigi = 20000;

signals:
    // A search off the interface thread started, and ended (its rows put in,
    // or failed: the list then keeps what it showed).
    void aramaBasladi();
    void aramaBitti();

private:
    // The search's own rules for the current row, once its rows are in.
    void imleciKoy(qint64 simdiki);
    // The cursor once the rows are in: the caller's placing when one waits,
    // otherwise the search's rules.
    void imleciYerlestir(qint64 simdiki);
    // Starts the pass off the interface thread, for the order of sutun (-1:
    // the list's own); a running one is stopped.
    void arkadaAra(const AramaGecisi& gecis, int sutun);
    // The header's arrow shows the order in force.
    void basligiGoster();
    // Stops the running pass; its rows, should they come, are not put in.
    void durdur();

    SayfaliModel* model_;
    ArkaIs* gecis_ = nullptr;  // the pass running, the latest asked for
    // The search the running pass is for, to run again when the list or its
    // order changed under it.
    AramaGecisi calisan_;
    int calisanSutun_ = -1;
    // Places the cursor once the running pass's rows are in (a save, a delete).
    std::function<void()> sonra_;
};
