#pragma once

#include <QString>

// A random 20-character record key (Ajanda.Ajid, Adresler.Keyvalue, Params.keyvalue).
QString RastgeleAnahtar();

// Registers the program to start at every log-on: an XDG autostart entry named
// after the value name, running the given program. Raises std::runtime_error
// when the entry cannot be written, and refuses a path with a line break,
// which would end the Exec line and start a line of its own.
void OtomatikBaslat(const QString& degerAdi, const QString& komut);

// Whether the program runs from a build folder (a CMake build tree holds a
// CMakeCache.txt in the program's folder or up to two above it): such a copy is not
// registered to start at every log-on, only an installed one is.
bool DerlemeKlasorunde(const QString& programYolu);

// The program the autostart entry names: the running executable, unless a
// test puts another path here.
QString& OtomatikBaslatProgrami();
// Where the autostart entry goes ($XDG_CONFIG_HOME/autostart/<name>.desktop).
QString OtomatikBaslatDosyasi(const QString& degerAdi);

// The computer's network name and the logged-on user's name; empty when unknown.
QString BilgisayarAdi();
QString KullaniciAdi();
