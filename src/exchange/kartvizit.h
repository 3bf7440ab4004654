#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <vector>

// vCard text (2.1 read, 3.0 and 4.0 read and written; RFC 2426 / RFC 6350):
// line folding, escaping, parameters, quoted-printable and charsets other than
// UTF-8 in the 2.1 manner. It knows nothing of our tables.
namespace Kartvizit {

struct Ozellik {
    QString grup;                                     // "item1" of "item1.TEL"
    QString ad;                                       // upper case: "TEL"
    QList<QPair<QString, QStringList>> parametreler;  // upper-case names, values as written
    QString deger;  // decoded to text, still escaped as the property's type escapes it

    QStringList parametre(const QString& ad) const;
    // TYPE values in lower case, bare 2.1 types ("TEL;CELL") included.
    QStringList tipler() const;
    bool tipVar(const QString& tip) const { return tipler().contains(tip); }
    // The value as text, escapes undone.
    QString metin() const;
    // A structured value (N, ADR, ORG): components split on ';', escapes undone.
    QStringList bilesenler() const;
};

struct Kart {
    QString surum;  // "2.1", "3.0", "4.0"
    QList<Ozellik> ozellikler;

    const Ozellik* ilk(const QString& ad) const;
    QList<const Ozellik*> hepsi(const QString& ad) const;
    // Adds a text property; the value is escaped here.
    void Ekle(const QString& ad, const QString& metin, const QStringList& tipler = {});
    // Adds a structured property; each component is escaped here.
    void EkleBilesenli(const QString& ad, const QStringList& bilesenler,
                       const QStringList& tipler = {});
};

struct OkumaSonucu {
    std::vector<Kart> kartlar;
    QStringList notlar;
};

// Reads every BEGIN:VCARD ... END:VCARD of the text.
OkumaSonucu Oku(const QByteArray& veri);
// Writes the cards in UTF-8 with CRLF lines folded at 75 octets.
QByteArray Yaz(const std::vector<Kart>& kartlar);

// Text escaping of RFC 6350 3.4 (backslash, comma, semicolon, line break).
QString Kacir(const QString& metin);
QString KacisiCoz(const QString& metin);

}  // namespace Kartvizit
