#pragma once

#include <QString>
#include <QStringList>

// Where the program keeps what belongs to the user: the data file, the
// settings files and the user's own skins.
//
// Normally all of it lives in the user's folders (the data file and the
// skins in ~/.local/share/Kovimaro, the settings in ~/.config/Kovimaro), so
// that removing or rebuilding the program never touches it. Portable use: a
// Kovimaro.Vdb beside the executable, with none in the user's data folder, is
// used where it lies, and the settings and skins then live beside it too.
namespace VeriYeri {

inline constexpr const char* kDosyaAdi = "Kovimaro.Vdb";

// The user's data folder ($XDG_DATA_HOME/Kovimaro, ~/.local/share/Kovimaro).
QString KullaniciKlasoru();

// A data file that counts: present and not empty (a 0-byte file is what an
// interrupted copy or creation leaves, and stands for no file).
bool DosyaVar(const QString& yol);

// The folder of this run's data file, by the rule above.
QString Sec(const QString& programKlasoru);

// Fixes the choice for the run (start-up does, once); settings and skins follow it.
void Kur(const QString& veriKlasoru, const QString& programKlasoru);
QString Klasor();
bool Tasinabilir();

// The folder of the settings files: beside the data file in portable use,
// else $XDG_CONFIG_HOME/Kovimaro.
QString AyarKlasoru();

// The skin folders, the user's own first: "<data folder>/Temalar", then the
// shipped ones beside the executable.
QStringList TemaKlasorleri();

// Makes the folder when it is missing, readable by its owner only. Returns
// false with the system's reason when it cannot be made.
bool KlasorHazirla(const QString& klasor, QString* neden = nullptr);

// Puts a file in place under another name in one step (rename(2)): the new
// name holds either the old file or the new one, never half of one.
bool YenidenAdlandir(const QString& eski, const QString& yeni);

// Makes the renames in the folder of the file at yol outlive a power cut,
// like the data written before them.
void KlasoruEsitle(const QString& yol);

}  // namespace VeriYeri
