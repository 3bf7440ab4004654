#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include "aktarimsonucu.h"

class Baglanti;

// Two-way sync of the agenda with a CalDAV calendar and of the address book
// with a CardDAV address book. Each row knows its href and ETag on the server
// and a digest of itself as it was when both sides last agreed (table
// EsitlemeDurumu): a changed digest is a change here, a changed ETag a change
// there. Changes travel with If-Match / If-None-Match, so neither side's
// newer version is overwritten unseen; a change on both sides keeps the
// server's version and keeps ours as a copy marked "çakışma". Every step is
// recorded as soon as the server has taken it, so a sync broken off half way
// is finished by the next one without duplicates.
namespace Esitleme {

struct Ayarlar {
    QString sunucu;  // the address the user gave
    QString kullanici;
    QString parola;
    QString takvim;   // the calendar collection's address; empty: the agenda is not synced
    QString rehber;   // the address book collection's address
    int dakika = 15;  // "her N dakikada"; 0: only when asked

    bool tamam() const { return !sunucu.isEmpty() && (!takvim.isEmpty() || !rehber.isEmpty()); }
};

// The settings as stored, the password from the file or the desktop's secret
// store (asked on the interface thread only: elsewhere the file's alone).
// Without parolaIle the password is left empty and no store is asked.
Ayarlar AyarlariOku(Baglanti& db, bool parolaIle = true);
// Saves them; true when the password went into the file because no secret
// store took it.
bool AyarlariYaz(Baglanti& db, const Ayarlar& ayarlar);
// The last sync's result line, for the settings window.
QString SonSonuc(Baglanti& db);

struct Kesif {
    QString hata;                              // empty when the server answered
    QList<QPair<QString, QString>> takvimler;  // address, display name
    QList<QPair<QString, QString>> rehberler;
};
// Finds the user's calendars and address books: .well-known, the principal,
// the home sets.
Kesif Kesfet(const Ayarlar& ayarlar);

// Syncs with the stored settings.
AktarimSonucu Esitle(Baglanti& db, const Ilerleme& ilerleme = {});
AktarimSonucu Esitle(Baglanti& db, const Ayarlar& ayarlar, const Ilerleme& ilerleme = {});

}  // namespace Esitleme
