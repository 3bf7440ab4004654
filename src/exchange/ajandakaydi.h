#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <optional>
#include <vector>

class Baglanti;

// One row of Ajanda as files and the server see it.
struct AjandaKaydi {
    QString ajid;
    QDateTime baslangic;  // local wall-clock time
    QDateTime bitis;
    QString aciklama;
    bool alarm = false;
    QDateTime alarmAni;  // the alarm's day, hour and minute when alarm is set

    // The contents without the key, for telling a changed row from the same one.
    QString Ozet() const;
    bool operator==(const AjandaKaydi& o) const { return ajid == o.ajid && Ozet() == o.Ozet(); }
};

// Reads and writes Ajanda rows; writes go through AjandaSatiriYaz, so the
// rows look as if typed in.
namespace AjandaKayitlari {

inline constexpr int kAciklamaGenisligi = 150;

std::vector<AjandaKaydi> Hepsi(Baglanti& db);
std::optional<AjandaKaydi> Bul(Baglanti& db, const QString& ajid);

enum class Yazim { Eklendi, Degisti, Ayni };
// Inserts the row of a new key, updates the row of a known one. Raises DbHatasi.
Yazim Yaz(Baglanti& db, const AjandaKaydi& kayit);
// Deletes the row; true when there was one.
bool Sil(Baglanti& db, const QString& ajid);

}  // namespace AjandaKayitlari
