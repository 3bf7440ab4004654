#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "yedekkayit.h"
#include "yedekleme.h"

class ArkaIs;
class Baglanti;

// The program's side of a backup: what to back up and where, taken from the
// backup definitions; recording a finished backup; the daily automatic backup
// that the tray's minute tick starts; and the one-line summary the command
// line prints.
namespace YedekIsleri {

// The request for a backup now. klasor: where to write; empty: the folder of
// the definitions (or the default one). Raises DbHatasi.
Yedekleme::Istek Istek(Baglanti& db, bool otomatik, const QString& klasor = QString());

// Records a finished backup: its row in Yedekler, and for an automatic one the
// day's attempt and its failure. Raises DbHatasi.
void SonucuKaydet(Baglanti& db, const Yedekleme::Istek& istek, const Yedekleme::Sonuc& sonuc);

// "Yedek alındı: /yol/Kovimaro-2026-12-12-1405.tar.gz (3 dosya, 1,5 MB)" or the failure.
QString Ozet(const Yedekleme::Sonuc& sonuc);

// The current backup folder and settings; raises DbHatasi.
YedekKayit::Ayarlar Ayarlar(Baglanti& db);
QString Klasor(Baglanti& db, const YedekKayit::Ayarlar& ayarlar);

// Starts a backup in the background and calls `bitti` on this thread when it
// is over (recorded already); an automatic one also removes the oldest
// automatic archives beyond the number kept. Only one backup runs at a time.
// The work returned reports progress and can be cancelled; null when busy.
using Bitince = std::function<void(const Yedekleme::Sonuc&)>;
ArkaIs* ArkadaYedekle(Baglanti& db, bool otomatik, const QString& klasor, Bitince bitti);
bool Calisiyor();
// What a second backup asked for while one runs is told.
QString SuruyorMetni();

// The tray's minute tick: starts the day's automatic backup when it is due.
// A failure is shown once as a desktop notification and kept for the backup
// window; no dialog opens.
void OtomatikKontrol(Baglanti& db);

// Tells the desktop about a failed automatic backup.
void HataBildir(const QString& metin);

namespace Test {
// Notifications sent so far (the desktop is not asked while this is on).
void Etkinlestir(bool acik = true);
QStringList& Bildirimler();
// Waits for a background backup to end.
void Bekle();
}  // namespace Test

}  // namespace YedekIsleri
