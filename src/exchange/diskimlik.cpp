/*
 * Maps outside UIDs to row keys and back through table DisKimlik, keyed by the kind letter. A UID
 * short enough to serve as its own key is used directly and never stored.
 */
#include "diskimlik.h"

#include "sorgu.h"
#include "veritabani.h"

namespace DisKimlik {

void TurBagla(Sorgu& q, char tur) {
    q.paramText(QStringLiteral("Tur"), QString(QLatin1Char(tur)));
}

int AnahtarGenisligi(char tur) {
    // Agenda keys hold 25 characters; every other kind letter gets 20.
    return tur == kAjanda ? 25 : 20;
}

QString Anahtar(Baglanti& db, char tur, const QString& uid) {
    Sorgu q(db);
    q.setSql(QStringLiteral("SELECT Kimlik FROM DisKimlik WHERE Tur = :Tur AND Uid = :Uid"));
    TurBagla(q, tur);
    q.paramText(QStringLiteral("Uid"), uid);
    q.Open();
    if (!q.Eof()) return q.fieldText(QStringLiteral("Kimlik"));
    // An unknown UID that fits the width is returned as the key, with no insert. An empty or
    // longer UID gets a random key, and an empty UID is stored with that key as its UID too.
    if (!uid.isEmpty() && uid.size() <= AnahtarGenisligi(tur)) return uid;
    const QString anahtar = Veritabani::RastgeleAnahtar();
    q.Close();
    q.setSql(
        QStringLiteral("INSERT INTO DisKimlik (Tur, Uid, Kimlik) VALUES (:Tur, :Uid, :Kimlik)"));
    TurBagla(q, tur);
    q.paramText(QStringLiteral("Uid"), uid.isEmpty() ? anahtar : uid);
    q.paramText(QStringLiteral("Kimlik"), anahtar);
    q.Execute();
    return anahtar;
}

QString Uid(Baglanti& db, char tur, const QString& anahtar) {
    Sorgu q(db);
    q.setSql(QStringLiteral("SELECT Uid FROM DisKimlik WHERE Tur = :Tur AND Kimlik = :Kimlik"));
    TurBagla(q, tur);
    q.paramText(QStringLiteral("Kimlik"), anahtar);
    q.Open();
    // A key with no row is returned unchanged, matching the case where a short UID and the key are
    // the same.
    return q.Eof() ? anahtar : q.fieldText(QStringLiteral("Uid"));
}

void Unut(Baglanti& db, char tur, const QString& anahtar) {
    Sorgu q(db);
    q.setSql(QStringLiteral("DELETE FROM DisKimlik WHERE Tur = :Tur AND Kimlik = :Kimlik"));
    TurBagla(q, tur);
    q.paramText(QStringLiteral("Kimlik"), anahtar);
    q.Execute();
}

}  // namespace DisKimlik
