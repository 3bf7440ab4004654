#pragma once

#include <vector>

class Baglanti;
class QString;

// The program's own storage revisions, on top of the schema version that the
// Versiyon table records. Each revision adds what a later feature of this
// program needs (a table of its own, a wider column, an index) and is counted
// in the file's PRAGMA user_version, so the file stays a plain SQLite file
// that the sqlite3 shell and DB Browser read as it is.
namespace Revizyon {

struct Adim {
    int numara;            // the user_version the file has once this step ran
    const char* aciklama;  // what it brings, for the error text when it fails
    void (*uygula)(Baglanti& db);
};

// Every revision, in order of their numbers (1, 2, 3 ...).
const std::vector<Adim>& Adimlar();

// Whether the open file's table has the column: a step that adds one runs
// again over a file that has it already.
bool SutunVar(Baglanti& db, const QString& tablo, const QString& sutun);

// Whether the open file has the table (an ordinary or a virtual one).
bool TabloVar(Baglanti& db, const QString& tablo);

// The newest revision this program knows.
int EnSon();

// The revision the open file has (its user_version).
int Okunan(Baglanti& db);

// Runs every revision the file lacks, all in one transaction: either the file
// reaches EnSon() or it stays as it was. Raises DbHatasi on a failure. A file
// written by a newer program (a larger user_version) is left untouched.
void Uygula(Baglanti& db);

}  // namespace Revizyon
