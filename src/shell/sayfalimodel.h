#pragma once

#include <QAbstractTableModel>
#include <QHash>
#include <QStringList>
#include <QTableView>
#include <list>
#include <unordered_map>
#include <vector>

#include "sorgumodeli.h"

class Baglanti;

// What a windowed list reads: one table in the order of an index. Sirano ends
// the order, so every row has a place of its own and a row's keys find it.
struct SayfaTanimi {
    QString tablo;         // "Adresler"
    QString alanlar;       // select list, "Adresler.*"; holds every column the grid shows
    QStringList siralama;  // order columns before Sirano ("Siraanahtari")
    bool azalan = false;   // every order column descending
    QString kosul;         // an optional filter, SQL with no values pasted in
    // The search ("Ara"): what the grid's columns show, as SQL expressions
    // ("strftime('%d.%m.%Y', Tarih)" for a date shown as 05.01.2026).
    QStringList arananlar;
    // The header sort: a column's own order expression, by field name, where
    // the default does not fit ("Ad": the stored sort key; a computed field).
    // Otherwise a column orders by its field, in Turkish order when the grid
    // shows it as it is and by stored value when the column formats it (dates).
    QHash<QString, QString> siralar;
    QString sirano = QStringLiteral("Sirano");  // the unique integer that ends the order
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
    // Orders the rows by a column (see SayfaTanimi::siralar), -1 for the
    // list's own order; rows keep their places in the grid's selection and
    // current row. The list is not counted again, and a list held whole is
    // ordered where it is held, without reading it again.
    void sort(int sutun, Qt::SortOrder yon = Qt::AscendingOrder) override;
    int siraSutunu() const { return siraSutunu_; }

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
};

// A read-only grid over a windowed model: whole rows are selected; the current
// row is the model's marked row.
class SayfaliIzgara : public QTableView {
    Q_OBJECT

public:
    SayfaliIzgara(Baglanti& db, SayfaTanimi tanim, QList<SorguSutunu> sutunlar,
                  QWidget* parent = nullptr);

    SayfaliModel* modeli() const { return model_; }
    // Reads the list again and makes the row current (clamped to the list; none when empty).
    void Yukle(int satir);
    // Reads the rows the search finds (SayfaliModel::setArama). The current row
    // stays current when it is among them; otherwise the first row found is,
    // or, with the search cleared, the last row, where a list opens.
    void Ara(const QString& metin, bool harfsiz);
    // Makes the row current and shows it.
    void satiraGit(int satir);
    int satir() const { return currentIndex().isValid() ? currentIndex().row() : -1; }
    bool bos() const { return model_->rowCount() == 0; }
    // The Sirano of the current row; 0 when there is none.
    qint64 aktifSirano() const;

private:
    SayfaliModel* model_;
};
