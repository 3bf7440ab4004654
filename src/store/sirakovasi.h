#pragma once

#include <QString>

class Baglanti;

// The rows of a list counted per bucket of its order, kept by triggers in the
// same transaction as every insert, change and delete (whoever writes it, the
// sqlite3 shell included), so that a row's place in its list costs the sum of
// the buckets before it and a count inside its own bucket instead of a walk
// over every row before it.
//
// A bucket is a stretch of the first order column: a short prefix of a text
// or of bytes (so the buckets follow one another in the column's order), or
// for a number its high bits. Values of other types share one bucket that
// orders before every other (NULL and numbers order before texts and bytes).
namespace SiraKovasi {

struct Tanim {
    const char* tablo;  // "Adresler"
    const char* sutun;  // the first order column, "Siraanahtari"
    int uzunluk;        // prefix length of a text or bytes; 0: a number's high bits
};

// The bucket definition of a table; nullptr when its rows are not bucketed.
const Tanim* Bul(const QString& tablo);

// SQL of the bucket of a value of the column (deger: "new.Siraanahtari").
QString Kova(const Tanim& t, const QString& deger);
// SQL true when the value's bucket holds only values from Alt(its bucket) on:
// such a value's place is counted from its bucket.
QString Sinirli(const Tanim& t, const QString& deger);
// SQL of the lowest value a bucket can hold (kova: ":Kova").
QString Alt(const Tanim& t, const QString& kova);

// Revision step: the table, its triggers and its counts made afresh from the
// tables. Runs inside the caller's transaction.
void Kur(Baglanti& db);

}  // namespace SiraKovasi
