#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class Baglanti;
class Sorgu;

// The kept search index of the lists' "Ara" and of the search across the
// modules: for every row of a searched table, the fold (Turkce::Katla) of the
// texts a search looks in, and a trigram index (SQLite's FTS5) over its
// letter-free fold, so that a search reads the rows it finds, not the table.
//
// The file keeps it with plain SQL: the tables' triggers queue every row
// inserted or changed (Aramakuyrugu) and take a deleted row's texts out; the
// program folds the queued rows before a search (Isle). A write from the
// sqlite3 shell is thus folded at the next search, and a search never misses
// it. Each indexed text is one source: a table and its expressions in order,
// the very ones a search names (the texts joined by a blank, as KATLA joins
// them); a search over any other expressions is not served here.
namespace AramaDizini {

// The searched tables: their triggers feed the queue.
const QStringList& Tablolar();

// Creates the index, its queue and the tables' triggers, and queues every row
// there is (a step of the file's revisions); a small file's rows are folded
// at once, a large one's by the searches off the interface thread.
void Kur(Baglanti& db);

// Folds the queued rows (of one table, or of all with yalniz empty) into the
// index, in committed parts (or inside the caller's transaction). Raises
// DbHatasi.
void Isle(Baglanti& db, const QString& yalniz = QString());

// A search through the index: the Sirano of the rows of the source whose fold
// holds the search, as a condition on the table's Sirano.
class Arama {
public:
    // For the expressions of tablo and the search folded (Turkce::Katla with
    // harfsiz): the table's queued rows are folded first, however many when
    // the caller may wait (a search off the interface thread), otherwise only
    // a few. None when the index does not serve this search (no such source,
    // a file without the index, rows waiting that may not be folded now); the
    // caller then folds every row itself.
    static std::optional<Arama> Hazirla(Baglanti& db, const QString& tablo,
                                        const QStringList& ifadeler, const QString& aranan,
                                        bool harfsiz, bool bekleyebilir);

    // "<sirano> In (Select ...)": the parameters it names are set by bagla.
    QString kosul(const QString& sirano) const;
    void bagla(Sorgu& q) const;

private:
    qint64 taban_ = 0;  // the source's first key: its number shifted past any Sirano
    QString aranan_;
    QString esleme_;  // the FTS5 query: the search's trigrams, each a quoted string
    bool harfsiz_ = false;
};

}  // namespace AramaDizini
