#pragma once

#include <QString>

class Baglanti;
class Sorgu;

// Identities other programs give our rows (iCalendar and vCard UIDs). A UID
// that fits the row's key column becomes the key itself; a longer one gets a
// key of ours and is remembered in table DisKimlik, so that the next import
// finds the same row and an export gives the other program its UID back.
namespace DisKimlik {

inline constexpr char kAjanda = 'A';
inline constexpr char kFihrist = 'F';

// Binds :Tur, the kind as DisKimlik and EsitlemeDurumu store it (one letter).
void TurBagla(Sorgu& q, char tur);

// The key column's width for the kind: Ajanda.Ajid and Adresler.Keyvalue.
int AnahtarGenisligi(char tur);

// Our key for an outside UID, made and remembered when new.
QString Anahtar(Baglanti& db, char tur, const QString& uid);
// The UID to give other programs for our key.
QString Uid(Baglanti& db, char tur, const QString& anahtar);
// Forgets the outside identity of a deleted row.
void Unut(Baglanti& db, char tur, const QString& anahtar);

}  // namespace DisKimlik
