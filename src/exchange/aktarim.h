#pragma once

#include <QDate>
#include <QString>

#include "aktarimsonucu.h"

class Baglanti;

// Files in and out, the kind following the extension: .ics the agenda, .vcf
// the address book, .csv (export only) the address book or the cash book.
namespace Aktarim {

enum class CsvTuru { Yok, Fihrist, Kasa };

struct DisaSecenekleri {
    CsvTuru csv = CsvTuru::Yok;
    QDate bas, bit;  // the cash book's range
    QString vcardSurumu = QStringLiteral("3.0");
};

// Takes a file in, all of it or (on failure or cancel) nothing: rows of a
// known UID are updated, never duplicated.
AktarimSonucu IceAktar(Baglanti& db, const QString& yol, const Ilerleme& ilerleme = {});

// Writes the file; an existing file is replaced only once the new one is whole.
AktarimSonucu DisaAktar(Baglanti& db, const QString& yol, const DisaSecenekleri& secenek,
                        const Ilerleme& ilerleme = {});

// Imports the agenda events and the contacts of parsed text into the open
// transaction of the caller (shared by file import and sync).
void TakvimAl(Baglanti& db, const QByteArray& ics, AktarimSonucu& sonuc,
              const Ilerleme& ilerleme = {});
void KartlariAl(Baglanti& db, const QByteArray& vcf, AktarimSonucu& sonuc,
                const Ilerleme& ilerleme = {});

// The agenda and the address book as file text.
QByteArray TakvimMetni(Baglanti& db, int* sayi = nullptr);
QByteArray KartlarMetni(Baglanti& db, const QString& surum, int* sayi = nullptr);

}  // namespace Aktarim
