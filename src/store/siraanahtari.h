#pragma once

#include <QByteArray>
#include <QStringList>

class Baglanti;

// The stored sort key of the address book: Turkish order ("Ad, Soyad" through
// the Turkish collation) as plain bytes, so that an ordinary index over
// Adresler.Siraanahtari gives the list its order and the file needs no
// collation of ours to be read or sorted by other SQLite tools.
//
// The program fills the key; triggers in the file (plain SQL, fired by every
// SQLite writer, the sqlite3 shell included) clear it whenever a row is added
// or its Ad or Soyad changes, and the list fills what is missing before it
// reads. The collator's version is kept beside the keys: a file opened with
// another version of the collation rules gets all its keys made afresh.
namespace SiraAnahtari {

// The key of a row whose sort fields are parcalar, in their order: comparing
// two keys byte by byte gives Turkce::Karsilastir's answer field by field.
QByteArray Anahtar(const QStringList& parcalar);

// The collation the keys were made with ("icu 153.112.0.0 / 1").
QString Surum();

// Revision step: the key column, its index, the triggers and the version
// table; every key is made. Runs inside the caller's transaction.
void Kur(Baglanti& db);

// Makes the keys that are missing (all of them when the collator's version
// changed). Costs one indexed look-up when nothing is missing. Raises DbHatasi.
void Tamamla(Baglanti& db);

}  // namespace SiraAnahtari
