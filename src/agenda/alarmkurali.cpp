#include "alarmkurali.h"

#include "zaman.h"

DuvarDakikasi DuvarDakikasi::Simdi() {
    return Nden(Zaman::Simdi());
}

DuvarDakikasi DuvarDakikasi::Nden(const QDateTime& an) {
    return {an.date(), an.time().hour() * 60 + an.time().minute()};
}

DuvarDakikasi DuvarDakikasi::Saatten(const QDate& gun, int saat, int dakika) {
    return {gun, qBound(0, saat, 23) * 60 + qBound(0, dakika, 59)};
}

DuvarDakikasi DuvarDakikasi::Oku(const QString& metin) {
    const QDateTime an = QDateTime::fromString(metin, QStringLiteral("yyyy-MM-dd HH:mm"));
    if (!an.isValid()) {
        // A wall-clock minute that the local zone skips still reads back.
        const QDate gun = QDate::fromString(metin.left(10), QStringLiteral("yyyy-MM-dd"));
        const QTime saat = QTime::fromString(metin.mid(11), QStringLiteral("HH:mm"));
        if (!gun.isValid() || !saat.isValid()) return {};
        return Saatten(gun, saat.hour(), saat.minute());
    }
    return Nden(an);
}

QString DuvarDakikasi::Metin() const {
    return QStringLiteral("%1 %2:%3")
        .arg(gun.toString(QStringLiteral("yyyy-MM-dd")))
        .arg(saat(), 2, 10, QLatin1Char('0'))
        .arg(dakikaKismi(), 2, 10, QLatin1Char('0'));
}

QString DuvarDakikasi::Gorunen() const {
    return QStringLiteral("%1 %2:%3")
        .arg(gun.toString(QStringLiteral("dd.MM.yyyy")))
        .arg(saat(), 2, 10, QLatin1Char('0'))
        .arg(dakikaKismi(), 2, 10, QLatin1Char('0'));
}

DuvarDakikasi DuvarDakikasi::Ekle(int dakikaSayisi) const {
    const qint64 toplam = dakika + static_cast<qint64>(dakikaSayisi);
    const qint64 gunler = toplam >= 0 ? toplam / 1440 : -((1439 - toplam) / 1440);
    return {gun.addDays(gunler), static_cast<int>(toplam - gunler * 1440)};
}

qint64 DuvarDakikasi::Fark(const DuvarDakikasi& o) const {
    return o.gun.daysTo(gun) * 1440 + dakika - o.dakika;
}

namespace AlarmKurali {

int SonrakiDakikaya(const QDateTime& an) {
    const QTime t = an.time();
    const int gecen = t.second() * 1000 + t.msec();
    // A little past the turn, so the tick never lands in the minute before.
    return 60000 - gecen + 50;
}

DuvarDakikasi Baslangic(const DuvarDakikasi& kayitli, const DuvarDakikasi& simdi) {
    // Starting afresh, the check looks at this minute and the one before.
    const DuvarDakikasi oncekiDakika = simdi.Ekle(-2);
    if (!kayitli.gecerli()) return oncekiDakika;
    // When the hour repeats in autumn the clock goes back by an hour: the
    // alarms of the repeated hour were shown the first time round.
    if (kayitli.Fark(simdi) > 120) return oncekiDakika;
    return kayitli;
}

bool Kacirildi(const DuvarDakikasi& alarm, const DuvarDakikasi& simdi) {
    return simdi.Fark(alarm) > 1;
}

DuvarDakikasi YeniAlarm(const DuvarDakikasi& istenen, const DuvarDakikasi& simdi) {
    return simdi < istenen ? istenen : simdi.Ekle(1);
}

}  // namespace AlarmKurali
