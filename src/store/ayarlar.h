#pragma once

#include <QString>
#include <QTime>

class Baglanti;

// The program's own settings that the Params row has no column for, one named
// value a row of table Ayarlar. A file without the table (or without the
// value) reads the default.
namespace Ayarlar {

QString Oku(Baglanti& db, const QString& ad, const QString& varsayilan);
// Raises DbHatasi when the value cannot be stored.
void Yaz(Baglanti& db, const QString& ad, const QString& deger);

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
