#pragma once

#include <QString>
#include <optional>

class Baglanti;
class Sorgu;

// Creation of the program's file, its tables and default rows, the schema
// upgrade to the current version, and the error log. All of it runs through
// the data module's connection and its general statement component.
namespace Veritabani {

enum class OlusturmaSonucu { Tamam, Olusturulamadi, Acilamadi };

// Creates the file at the given path with every table, opens it on db. The
// file is filled under a temporary name beside it and renamed into place, so
// a creation cut short leaves nothing (an empty file at the path is
// replaced). The caller shows "Veritabanı Oluşturulamadı !.." or
// "Veritabanı Açılamadı !.." (number 1) for the two failures.
OlusturmaSonucu VeritabaniOlustur(Baglanti& db, Sorgu& q, const QString& yol);

// What an open SQLite file is: one of ours (it holds at least one of the
// program's tables; an empty Versiyon table is an old file to upgrade), an
// empty database (no table at all: nothing to lose, made anew like a missing
// file), or another program's database, which is not touched.
enum class DosyaTuru { Program, Bos, Yabanci };
DosyaTuru DosyaTuruBul(Baglanti& db, Sorgu& q);

// What VersiyonKontrol has to do to an open file; nothing for a file that is
// up to date. Raises DbHatasi when the version table cannot be read.
struct Guncelleme {
    int surum = 0;             // the schema version the file holds
    bool indeksler = false;    // indexes to make or drop
    bool revizyonlar = false;  // storage revisions the file lacks
    bool Gerekli() const;
};
Guncelleme GuncellemeOku(Baglanti& db, Sorgu& q);

// Creates every table with its default rows; a table that exists stays as it is.
void TablolariOlustur(Baglanti& db, Sorgu& q);

// Reads the stored schema version and upgrades an older file. Raises DbHatasi
// when the version table cannot be read.
void VersiyonKontrol(Baglanti& db, Sorgu& q);
// The same for what GuncellemeOku found just before, without reading it again.
void VersiyonKontrol(Baglanti& db, Sorgu& q, const Guncelleme& gereken);

// Brings a file of the given version up to the current one; single failing
// statements are skipped.
void VeritabaniGuncelle(Baglanti& db, Sorgu& q, int surum);

// Appends one row to Hatalog; never reports its own failure.
void HataKaydet(Baglanti& db, Sorgu& q, int numara, const QString& yordam, const QString& mesaj);

// The time of day as the user's long time format writes it (14:05:09), and hours and minutes.
QString UzunSaat();
QString KisaSaat();

// Random 20-character record key, each character from '*' (42) to 'y' (121).
QString RastgeleAnahtar();

}  // namespace Veritabani
