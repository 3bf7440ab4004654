#pragma once

#include <QList>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

#include "modulpencere.h"
#include "sayfalimodel.h"
#include "sorgu.h"

class Baglanti;
class GirisPencere;
class AramaCubugu;
class QLabel;
class QPushButton;

// The record windows' delete: after the delete confirmation, deletes the row
// whose Sirano hangisi gives (asked only then) through silSql (":Sirano"),
// opening the file when it is closed. Returns that Sirano; nothing when the
// user said no. Raises DbHatasi.
std::optional<qint64> OnayliSil(QWidget* pencere, Sorgu& q, const QString& silSql,
                                const std::function<qint64()>& hangisi);

// A list window: one read-only grid over the window's own statement, and the
// four actions new (F7), change (F8 or a double-click), delete (F3, after the
// delete confirmation) and close (Esc). New and change go through the
// module's entry window; after a save or a delete the list is read again and
// the module says which row becomes current. The grid reads only the rows it
// shows, so a list of any length opens at once. "Ara" (Ctrl+F) narrows the
// list to the rows holding a text, and a header click orders it by a column.
class ListePencere : public ModulPencere {
    Q_OBJECT

public:
    struct Tanim {
        QString ad;         // object name ("FAdresler")
        QString baslik;     // title ("Adresler")
        QString bolum;      // section in the settings file "Kovimaro"
        QString izgaraAdi;  // the grid's name ("DbAdresler")
        SayfaTanimi liste;  // the table and its order
        QList<SorguSutunu> sutunlar;
        QSize boyut;    // first outer size, before a saved placement applies
        QString birim;  // what the count line counts ("kişi")
    };

    ListePencere(const Tanim& tanim, Baglanti& db, Sorgu& qTemp, QWidget* parent = nullptr);
    ~ListePencere() override;

    SayfaliIzgara* izgara() const { return izgara_; }
    SayfaliModel* liste() const { return izgara_->modeli(); }

    AramaCubugu* Arama;
    QPushButton* BYeni;
    QPushButton* BDuzelt;
    QPushButton* BSil;
    QPushButton* BCikis;
    QLabel* LSayi;  // the count line

    // The load routine: reads the list and stands on the last row.
    void Yukle();
    void BYeniClick();
    void BDuzeltClick();
    // After an entry window saved (istenen: 1 new, 2 change): reads the list
    // again and moves to the row the module names.
    void Kaydedildi(const GirisPencere& giris, int istenen);
    void BSilClick();
    void BCikisClick();
    // Makes the row with that Sirano current (the search across the modules
    // opens its rows here); false when the list does not hold it.
    bool SiranoyaGit(qint64 sirano);

protected:
    // What each module adds to the pattern.
    // Before the list is read: brings derived data of the table up to date.
    virtual void listedenOnce() {}
    virtual QString silSql() const = 0;
    virtual std::unique_ptr<GirisPencere> girisPenceresi() = 0;
    // After a saved entry (istenen: 1 new, 2 change, as the list asked for it):
    // what finds, with the list read again, the row to stand on (-1: none;
    // a search that hides it is cleared, then the first row). The list may be
    // read off the interface thread, after the entry window is gone.
    virtual std::function<int()> kayittanSonra(const GirisPencere& giris, int istenen) = 0;
    // After a delete, with the list read again: the row to stand on (-1: the first row).
    virtual int silmedenSonra(qint64 sirano) = 0;

    Baglanti& db() const { return *db_; }
    Sorgu& qTemp() const { return *qTemp_; }

    void showEvent(QShowEvent* olay) override;

private:
    // Reads the list again, then stands on the row hedef gives.
    void listeyiOku(std::function<int()> hedef, bool aramayiAc);
    void girisAc(int sirano, int islem);

    Baglanti* db_;
    Sorgu* qTemp_;
    SayfaliIzgara* izgara_;
    bool yuklendi_ = false;
};
