#pragma once

#include <QString>
#include <QTime>

class Baglanti;

// The program's own settings that the Params row has no column for, one named
// value a row of table Ayarlar; the sync's settings are kept the same way in
// a table of their own, EsitlemeAyari.
namespace Ayarlar {

enum class Tablo { Program, Esitleme };

// The value under the name; a missing one reads the default. Raises DbHatasi
// when the table cannot be read.
QString Deger(Baglanti& db, Tablo tablo, const QString& ad, const QString& varsayilan = {});
// The program's value; a file without the table (or any failure) reads the default.
QString Oku(Baglanti& db, const QString& ad, const QString& varsayilan);
// Raises DbHatasi when the value cannot be stored.
void Yaz(Baglanti& db, const QString& ad, const QString& deger, Tablo tablo = Tablo::Program);

// The reminder of birthdays and special days from the address book.
struct DogumGunuHatirlatma {
    bool acik = true;
    QTime saat = QTime(9, 0);
    int onceGun = 0;  // also this many days before; 0: only on the day
};
// Read from the file once, and again only after something was committed to
// it (this program's save in "Çalışma Parametreleri", a restore, another
// program), so the alarm check of every minute does not read it each time.
DogumGunuHatirlatma DogumGunuOku(Baglanti& db);
void DogumGunuYaz(Baglanti& db, const DogumGunuHatirlatma& ayar);

}  // namespace Ayarlar
