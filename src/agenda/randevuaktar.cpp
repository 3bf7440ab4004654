/*
 * Turns the current Ajanda row into a Randevu for the schedule manager, and formats a refused row
 * for the user.
 */
#include "randevuaktar.h"

#include "ajandasatiri.h"
#include "planyoneticisi.h"
#include "sorgu.h"
#include "turkce.h"

QString RandevuAktar(PlanYoneticisi& yonetici, const Sorgu& q) {
    Randevu r;
    r.kimlik = q.fieldText(QStringLiteral("Ajid"));
    r.baslangic = AjandaBaslangici(q);
    r.bitis = AjandaBitisi(q);
    TersZamaniDuzelt(r.baslangic, r.bitis);
    r.aciklama = q.fieldText(QStringLiteral("Aciklama"));
    // Only the value 2 turns the alarm on.
    r.alarmAcik = q.fieldInt(QStringLiteral("Alarmvar")) == 2;
    r.alarmOnce = static_cast<int>(q.fieldInt(QStringLiteral("Alarmonce")));
    const QString plan = QStringLiteral("Kovimaro");
    // Plans of an appointment already held under the same Ajid carry over, and Kovimaro is added
    // only once, so importing the same row again does not repeat it.
    if (const Randevu* eski = yonetici.Bul(r.kimlik)) r.planlar = eski->planlar;
    if (!r.planlar.contains(plan)) r.planlar.append(plan);
    return yonetici.Yerlestir(std::move(r));
}

QString ReddedilenSatir(const QString& neden, const Sorgu& q) {
    // The end date and time are also written, between the start and the description.
    return neden + QLatin1Char('\n') + Turkce::Tarih(q.fieldDate(QStringLiteral("Bastar"))) +
           QLatin1Char(' ') + q.fieldText(QStringLiteral("Bassaat")) + QStringLiteral(" - ") +
           Turkce::Tarih(q.fieldDate(QStringLiteral("Bittar"))) + QLatin1Char(' ') +
           q.fieldText(QStringLiteral("Bitsaat")) + QLatin1Char('\n') +
           q.fieldText(QStringLiteral("Aciklama"));
}
