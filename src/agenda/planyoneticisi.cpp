/*
 * Holds appointments in memory by identity and keeps them indexed for day lookups. Short
 * appointments are listed under each day they touch; long ones are kept in a separate list. It
 * also records which days have been requested and reports changes through Degisti. Every insert
 * and removal goes through dizineEkle and dizindenCikar, which use the same span test, so removal
 * must use the dates an entry was indexed with. GuncellemeBaslat and GuncellemeBitir nest through
 * a counter, and haberVer holds the signal back until the outermost end, which emits once.
 */
#include "planyoneticisi.h"

#include <QStringList>
#include <algorithm>

PlanYoneticisi::PlanYoneticisi(QObject* parent) : QObject(parent) {}

void PlanYoneticisi::GunleriHazirla(const QString& plan, const QDate& ilk, const QDate& son) {
    // An invalid or reversed range neither requests nor marks any day.
    if (!ilk.isValid() || !son.isValid() || son < ilk) return;
    // Mark the whole range first: a handler that makes a view ask again
    // while it loads must not start the same request twice.
    QVector<QPair<QDate, QDate>> istekler;
    QDate kosuBasi;
    // With day 3 already held and a range of 1 to 5, days 1–2 form a run closed by 3, and 4–5 are
    // closed after the loop. That makes two requests: (1,2) and (4,5).
    for (QDate g = ilk; g <= son; g = g.addDays(1)) {
        if (yuklenenler_.contains(g)) {
            if (kosuBasi.isValid()) istekler.append({kosuBasi, g.addDays(-1)});
            kosuBasi = QDate();
            continue;
        }
        yuklenenler_.insert(g);
        if (!kosuBasi.isValid()) kosuBasi = g;
    }
    if (kosuBasi.isValid()) istekler.append({kosuBasi, son});
    if (istekler.isEmpty()) return;
    // The requests are emitted inside a batch, so changes their handlers make produce a single
    // Degisti afterwards.
    TopluGuncelleme toplu(*this);
    for (const auto& [a, b] : istekler) emit TopluYukleme(plan, a, b);
}

const Randevu* PlanYoneticisi::Bul(const QString& kimlik) const {
    auto it = randevular_.constFind(kimlik);
    return it == randevular_.constEnd() ? nullptr : &*it;
}

QString PlanYoneticisi::Yerlestir(Randevu randevu) {
    const QString hata = RandevuZamaniDenetle(randevu.baslangic, randevu.bitis);
    if (!hata.isEmpty()) return hata;
    auto it = randevular_.find(randevu.kimlik);
    if (it != randevular_.end()) {
        // The old entry is unindexed under its old dates before being overwritten, because the new
        // dates may differ.
        dizindenCikar(*it);
        *it = std::move(randevu);
        dizineEkle(*it);
    } else {
        // The index is built from the hash's stored copy, because randevu has been moved from.
        dizineEkle(*randevular_.insert(randevu.kimlik, std::move(randevu)));
    }
    haberVer();
    return QString();
}

void PlanYoneticisi::Sil(const QString& kimlik) {
    auto it = randevular_.find(kimlik);
    if (it == randevular_.end()) return;
    dizindenCikar(*it);
    randevular_.erase(it);
    haberVer();
}

void PlanYoneticisi::SeriyiSil(const QString& ajid) {
    // Adding '#' keeps series "12" from matching keys of series "123".
    const QString onek = ajid + QLatin1Char('#');
    QStringList silinecekler;
    for (auto it = randevular_.cbegin(); it != randevular_.cend(); ++it)
        if (it.key().startsWith(onek)) silinecekler.append(it.key());
    // The Degisti from each Sil is folded into one. If nothing matched, no signal is sent.
    TopluGuncelleme toplu(*this);
    for (const QString& k : silinecekler) Sil(k);
}

QVector<QPair<QDate, QDate>> PlanYoneticisi::YukluAraliklar() const {
    QList<QDate> gunler(yuklenenler_.cbegin(), yuklenenler_.cend());
    std::sort(gunler.begin(), gunler.end());
    QVector<QPair<QDate, QDate>> araliklar;
    for (const QDate& g : gunler) {
        // Adjacent days merge into runs: {1,2,3,5} gives (1,3) and (5,5).
        if (!araliklar.isEmpty() && araliklar.last().second.addDays(1) == g)
            araliklar.last().second = g;
        else
            araliklar.append({g, g});
    }
    return araliklar;
}

QVector<const Randevu*> PlanYoneticisi::GunRandevulari(const QDate& gun,
                                                       const QString& plan) const {
    QVector<const Randevu*> sonuc;
    auto it = gunDizini_.constFind(gun);
    if (it != gunDizini_.constEnd()) {
        sonuc.reserve(it->size());
        for (const QString& k : *it) {
            const Randevu* r = Bul(k);
            // Identities with no stored appointment, or outside the schedule, are skipped.
            if (r && r->planlar.contains(plan)) sonuc.append(r);
        }
    }
    for (const QString& k : uzunlar_) {
        const Randevu* r = Bul(k);
        // Long appointments are tested against the day by date range on every call.
        if (r && r->planlar.contains(plan) && r->baslangic.date() <= gun && gun <= r->bitis.date())
            sonuc.append(r);
    }
    return sonuc;
}

void PlanYoneticisi::GuncellemeBitir() {
    // A GuncellemeBitir without a matching start is ignored, and the signal fires only if a change
    // was recorded.
    if (guncelleme_ > 0 && --guncelleme_ == 0 && bekleyenHaber_) {
        bekleyenHaber_ = false;
        emit Degisti();
    }
}

void PlanYoneticisi::haberVer() {
    if (guncelleme_ > 0)
        bekleyenHaber_ = true;
    else
        emit Degisti();
}

void PlanYoneticisi::dizineEkle(const Randevu& r) {
    // A date difference of 62 or more, for example 1 January to 4 March in a common year, goes to
    // uzunlar_.
    if (r.baslangic.date().daysTo(r.bitis.date()) >= kDizinGunu) {
        uzunlar_.append(r.kimlik);
        return;
    }
    for (QDate g = r.baslangic.date(); g <= r.bitis.date(); g = g.addDays(1))
        gunDizini_[g].append(r.kimlik);
}

void PlanYoneticisi::dizindenCikar(const Randevu& r) {
    if (r.baslangic.date().daysTo(r.bitis.date()) >= kDizinGunu) {
        uzunlar_.removeOne(r.kimlik);
        return;
    }
    for (QDate g = r.baslangic.date(); g <= r.bitis.date(); g = g.addDays(1)) {
        auto it = gunDizini_.find(g);
        if (it == gunDizini_.end()) continue;
        it->removeOne(r.kimlik);
        // Emptied day lists are erased, so gunDizini_ holds only days that have entries.
        if (it->isEmpty()) gunDizini_.erase(it);
    }
}
