// The agenda window's work on repeating appointments: their occurrences in the
// day view, their rule in the entry window, and change, delete and drag of
// one occurrence, of it and the later ones, or of all.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimeEdit>
#include <memory>

#include "ajandasatiri.h"
#include "alanlar.h"
#include "dbhatasi.h"
#include "gunlukplan.h"
#include "mesaj.h"
#include "planyoneticisi.h"
#include "tekrar.h"
#include "tekrargrubu.h"
#include "tekrarkayit.h"
#include "tfajanda.h"
#include "tfajandanew.h"
#include "udm.h"
#include "uygulama.h"
#include "zafoputil.h"

namespace {

// The values 1 to 3 are the answers `SecimSor` returns for the three choices, so `kapsamSor` can
// map them one to one.
enum Kapsam { Vazgecildi = 0, YalnizBu = 1, Sonrakiler = 2, Tumu = 3 };

// Closing the question or Esc changes nothing.
Kapsam kapsamSor(const QString& islem) {
    const int cevap =
        SecimSor(QStringLiteral("Bu randevu tekrarlanan bir randevunun parçası. Hangilerini %1 "
                                "istiyorsunuz ?..")
                     .arg(islem),
                 QStringLiteral("Yalnızca bu randevu"), QStringLiteral("Bundan sonrakiler"),
                 QStringLiteral("Tümü"), 1);
    // Any answer other than 1, 2 or 3 becomes `Vazgecildi`, including 0 from closing the question.
    switch (cevap) {
        case 1:
            return YalnizBu;
        case 2:
            return Sonrakiler;
        case 3:
            return Tumu;
        default:
            return Vazgecildi;
    }
}

// The occurrence of an identity and its series, or nothing.
struct Tekrari {
    // The whole series as stored for the key inside the identity.
    TekrarSerisi seri;
    // The day of the occurrence that the identity names.
    QDate gun;
};
// It returns nothing when the identity does not parse as an occurrence, or when no series is
// stored for its key. The callers then go on the plain appointment path.
std::optional<Tekrari> tekrariBul(const QString& kimlik) {
    QString ajid;
    QDate gun;
    if (!TekrarKimligiCoz(kimlik, &ajid, &gun)) return std::nullopt;
    auto seri = TekrarKayit::Oku(Dm->DB_Zafo, ajid);
    if (!seri) return std::nullopt;
    return Tekrari{*seri, gun};
}

// This is how many days the first occurrence spans, never below 0. For example, a start on the 3rd
// and an end on the 5th give 2, so an occurrence on the 10th ends on the 12th.
qint64 gunSayisi(const TekrarSerisi& s) {
    return std::max<qint64>(0, s.ilk.date().daysTo(s.ilkBitis.date()));
}

// The rule of "this and later" from the occurrence on that day: a count
// keeps what is left of it.
QString kalanKural(const TekrarSerisi& s, const QDate& gun, const QDate& yeniGun) {
    // A rule that does not parse is kept unchanged.
    auto k = RRuleOku(s.kural);
    if (!k) return s.kural;
    // With a count end, it subtracts the occurrences from the first day up to the day before
    // `gun`, and keeps at least 1. For example, a count of 10 with 3 occurrences before `gun`
    // leaves 7.
    if (k->bitis == TekrarKurali::KezSayisi)
        k->adet = std::max(
            1,
            k->adet - static_cast<int>(
                          TekrarGunleri(s.kural, s.ilk, {}, s.ilk.date(), gun.addDays(-1)).size()));
    // The rule is moved from `gun` to `yeniGun`. In `tekrarDuzelt` both are the same day, so only
    // the count changes there.
    return RRuleMetni(KuraliTasi(*k, gun, yeniGun));
}

// It writes a new row through `Q_Temp`. An invalid alarm stores an empty `DuvarDakikasi`.
void satirEkle(const QString& ajid, const QDateTime& bas, const QDateTime& bit,
               const QString& aciklama, const QDateTime& alarm) {
    AjandaSatiri s;
    s.ajid = ajid;
    s.zamanKur(bas, bit);
    s.aciklama = aciklama;
    s.alarmKur(alarm.isValid() ? DuvarDakikasi::Nden(alarm) : DuvarDakikasi{});
    AjandaSatiriYaz(Dm->Q_Temp, s, true);
}

// The series is taken by value, so the caller's copy keeps its old exceptions.
void istisnaEkle(TekrarSerisi s, const QDate& gun) {
    s.istisnalar.append(gun);
    TekrarKayit::Yaz(Dm->DB_Zafo, s);
    // The row carries the first occurrence's alarm; once that occurrence is an
    // exception it must not alarm.
    if (gun == s.ilk.date()) AjandaAlarmiYaz(Dm->Q_Temp, s.ajid, {});
}

// It removes both the appointment row and the series for the key. It is run inside `islemIcinde`,
// so either both go or neither does.
void seriyiSil(const QString& ajid) {
    AjandaSatiriSil(Dm->Q_Temp, ajid);
    TekrarKayit::Sil(Dm->DB_Zafo, ajid);
}

// Runs the steps as one transaction; a failure is shown and nothing is kept.
bool islemIcinde(const std::function<void()>& adimlar) {
    Baglanti& db = Dm->DB_Zafo;
    try {
        db.AcmayaCalis();
        // All the steps run in one transaction. On a `DbHatasi`, `Q_Temp` is closed, because the
        // steps write through it.
        db.Islemde(adimlar);
    } catch (const DbHatasi&) {
        Dm->Q_Temp.Close();
        HataGoster(QStringLiteral("Kayıt yapılırken bir hata oluştu !.."), 0);
        // On false, callers skip the entry save and the list refresh. `tekrarTasindi` still
        // redraws the occurrences.
        return false;
    }
    return true;
}

}  // namespace

void TFAjanda::serileriYukle(const QDate& ilk, const QDate& son) {
    // Each series found is expanded into its occurrences over the asked days, and each occurrence
    // is placed in the day view.
    for (const TekrarSerisi& s : TekrarKayit::Seriler(Dm->DB_Zafo, son))
        for (Randevu& r : SeriRandevulari(s, ilk, son)) PlanManager->Yerlestir(std::move(r));
}

bool TFAjanda::seriyiGunlugeAktar(const QString& ajid) {
    std::optional<TekrarSerisi> seri;
    // If the read fails quietly, it counts the same as there being no series.
    Sessizce([&] { seri = TekrarKayit::Oku(Dm->DB_Zafo, ajid); });
    TopluGuncelleme toplu(*PlanManager);
    // This drops the old occurrences before the check, so a row whose series was just removed
    // leaves none behind.
    PlanManager->SeriyiSil(ajid);
    if (!seri) return false;
    // The row's own box is dropped, because the series shows that row as its occurrences.
    PlanManager->Sil(ajid);
    // Every range the day view holds is filled again, not just the days on screen.
    for (const auto& [ilk, son] : PlanManager->YukluAraliklar())
        for (Randevu& r : SeriRandevulari(*seri, ilk, son)) PlanManager->Yerlestir(std::move(r));
    return true;
}

void TFAjanda::seriyiPenceredeGoster(const QString& ajid, TFAjandanew& pencere) {
    std::optional<TekrarSerisi> seri;
    Sessizce([&] { seri = TekrarKayit::Oku(Dm->DB_Zafo, ajid); });
    // The rule group gets the entry's start day even when the row has no series.
    pencere.GrTekrar->setBaslangic(pencere.EBastar->tarih());
    if (!seri) return;
    if (const auto k = RRuleOku(seri->kural)) pencere.GrTekrar->setKural(*k);
    // The shown alarm is the first occurrence's alarm, derived from the stored offset.
    if (seri->uyariFarki) {
        const QDateTime an = TekrarUyarisi(*seri, seri->ilk.date());
        pencere.EUyari->setChecked(true);
        pencere.EUyarigun->setTarih(an.date());
        pencere.EUyarisaat->setText(an.time().toString(QStringLiteral("HH")));
        pencere.EUyaridak->setText(an.time().toString(QStringLiteral("mm")));
    }
}

void TFAjanda::seriyiKaydet(const QString& ajid, const TFAjandanew& pencere) {
    const TekrarKurali kural = pencere.GrTekrar->kural();
    Baglanti& db = Dm->DB_Zafo;
    std::optional<TekrarSerisi> eski;
    Sessizce([&] { eski = TekrarKayit::Oku(db, ajid); });
    // A disabled rule group means "only this" from `tekrarDuzelt`. The saved row must stay plain,
    // so it gets no series.
    if (kural.siklik == TekrarKurali::Yok || !pencere.GrTekrar->isEnabled()) {
        if (eski) Sessizce([&] { TekrarKayit::Sil(db, ajid); });
        return;
    }
    TekrarSerisi s;
    s.ajid = ajid;
    s.kural = RRuleMetni(kural);
    // Exceptions already made on the old series are carried over into the new rule.
    if (eski) s.istisnalar = eski->istisnalar;
    s.ilk = QDateTime(pencere.EBastar->kayitDegeri(), pencere.EBassaat->time());
    s.ilkBitis = QDateTime(pencere.EBittar->kayitDegeri(), pencere.EBitsaat->time());
    if (pencere.EUyari->isChecked())
        s.uyariFarki = UyariFarki(s.ilk, QDateTime(pencere.EUyarigun->kayitDegeri(),
                                                   QTime(pencere.EUyarisaat->text().toInt(),
                                                         pencere.EUyaridak->text().toInt())));
    // If this write fails, the row is already stored by `AjandaKaydet` and stays, just without its
    // series.
    try {
        TekrarKayit::Yaz(db, s);
    } catch (const DbHatasi&) {
        HataGoster(QStringLiteral("Kayıt yapılırken bir hata oluştu !.."), 0);
    }
}

bool TFAjanda::tekrarDuzelt(const QString& kimlik) {
    const auto t = tekrariBul(kimlik);
    if (!t) return false;
    const Kapsam kapsam = kapsamSor(QStringLiteral("değiştirmek"));
    // Returning true on cancel keeps `AjandaDuzelt` from going on to open the plain entry window.
    if (kapsam == Vazgecildi) return true;
    // "This and later" from the first occurrence covers the whole series, so it is edited as the
    // series' own row.
    if (kapsam == Tumu || (kapsam == Sonrakiler && t->gun == t->seri.ilk.date())) {
        AjandaDuzelt(t->seri.ajid);
        return true;
    }
    const TekrarSerisi& s = t->seri;
    auto pencere = std::make_unique<TFAjandanew>(this);
    // This start fills the alarm fields when the occurrence has no alarm of its own.
    const QDateTime bas(t->gun, s.ilk.time());
    pencere->EBastar->setTarih(t->gun);
    pencere->EBittar->setTarih(t->gun.addDays(gunSayisi(s)));
    pencere->EBassaat->setTime(s.ilk.time());
    pencere->EBitsaat->setTime(s.ilkBitis.time());
    pencere->EAciklama->setPlainText(s.aciklama);
    const QDateTime alarm = TekrarUyarisi(s, t->gun);
    pencere->EUyari->setChecked(alarm.isValid());
    pencere->EUyarigun->setTarih(alarm.isValid() ? alarm.date() : t->gun);
    pencere->EUyarisaat->setText(
        (alarm.isValid() ? alarm : bas).time().toString(QStringLiteral("HH")));
    pencere->EUyaridak->setText(
        (alarm.isValid() ? alarm : bas).time().toString(QStringLiteral("mm")));
    pencere->GrTekrar->setBaslangic(t->gun);
    // For "this and later", the window offers what is left of the rule from that day. For "only
    // this", the rule is locked, so saving makes a plain row.
    if (kapsam == Sonrakiler) {
        if (const auto k = RRuleOku(kalanKural(s, t->gun, t->gun))) pencere->GrTekrar->setKural(*k);
    } else {
        pencere->GrTekrar->setEnabled(false);
    }
    if (pencere->exec() != 1) return true;
    // The old series is changed before the new row is written. For "only this", the day becomes an
    // exception. For "this and later", the old rule is ended at that day.
    const bool tamam = islemIcinde([&] {
        if (kapsam == YalnizBu) {
            istisnaEkle(s, t->gun);
        } else {
            TekrarSerisi biten = s;
            biten.kural = KuraliBitir(s.kural, s.ilk, t->gun);
            TekrarKayit::Yaz(Dm->DB_Zafo, biten);
        }
    });
    if (!tamam) return true;
    // The changed occurrence (and for "this and later" the new series) is a
    // row of its own.
    AjandaKaydet(1, QString(), *pencere);
    // This redraws what is left of the old series after its change.
    seriyiGunlugeAktar(s.ajid);
    listeyiYenile();
    return true;
}

bool TFAjanda::tekrarSil(const QString& kimlik) {
    std::optional<Tekrari> t = tekrariBul(kimlik);
    // The list path, which shows a series as its row, deletes the whole series.
    Kapsam kapsam = Tumu;
    if (t) {
        kapsam = kapsamSor(QStringLiteral("silmek"));
        if (kapsam == Vazgecildi) return true;
    } else {
        // The list shows a series as its row: deleting it deletes the series.
        std::optional<TekrarSerisi> seri;
        Sessizce([&] { seri = TekrarKayit::Oku(Dm->DB_Zafo, kimlik); });
        if (!seri) return false;
        t = Tekrari{*seri, seri->ilk.date()};
    }
    // The delete confirmation comes after the scope question. Saying no there still changes
    // nothing.
    if (SilonayGoster(this) != 1) return true;
    const TekrarSerisi& s = t->seri;
    // "This and later" from the first day is the same as deleting all of it.
    if (kapsam == Sonrakiler && t->gun == s.ilk.date()) kapsam = Tumu;
    const bool tamam = islemIcinde([&] {
        if (kapsam == YalnizBu) {
            istisnaEkle(s, t->gun);
        } else if (kapsam == Sonrakiler) {
            TekrarSerisi biten = s;
            biten.kural = KuraliBitir(s.kural, s.ilk, t->gun);
            TekrarKayit::Yaz(Dm->DB_Zafo, biten);
        } else {
            seriyiSil(s.ajid);
        }
    });
    if (!tamam) return true;
    if (kapsam == Tumu) {
        // With no series left to expand, its occurrences and its row's box are removed directly.
        PlanManager->SeriyiSil(s.ajid);
        PlanManager->Sil(s.ajid);
    } else {
        // What is left of the series is drawn again without the deleted occurrences.
        seriyiGunlugeAktar(s.ajid);
    }
    listeyiYenile();
    return true;
}

bool TFAjanda::tekrarTasindi(const QString& kimlik, const QDateTime& baslangic,
                             const QDateTime& bitis) {
    const auto t = tekrariBul(kimlik);
    if (!t) return false;
    // This is not const, because the check on the first day below can widen "this and later" to
    // all.
    Kapsam kapsam = kapsamSor(QStringLiteral("taşımak"));
    const TekrarSerisi& s = t->seri;
    if (kapsam == Vazgecildi) {
        // The occurrence goes back where it was in the view.
        seriyiGunlugeAktar(s.ajid);
        return true;
    }
    if (kapsam == Sonrakiler && t->gun == s.ilk.date()) kapsam = Tumu;
    // The alarm keeps the same minutes before the new start. For example, an offset of 15 with a
    // drop at 10:00 gives 09:45.
    const QDateTime alarm =
        s.uyariFarki ? DuvarSaatiEkle(baslangic, -qint64(*s.uyariFarki) * 60) : QDateTime();
    QString yeniAnahtar;
    const bool tamam = islemIcinde([&] {
        if (kapsam == YalnizBu) {
            istisnaEkle(s, t->gun);
            // The moved occurrence becomes a plain row under a new key, and its old day becomes an
            // exception.
            yeniAnahtar = RastgeleAnahtar();
            satirEkle(yeniAnahtar, baslangic, bitis, s.aciklama, alarm);
        } else if (kapsam == Sonrakiler) {
            TekrarSerisi biten = s;
            biten.kural = KuraliBitir(s.kural, s.ilk, t->gun);
            TekrarKayit::Yaz(Dm->DB_Zafo, biten);
            // The new series starts at the dropped time. It has no exceptions and no postponement,
            // and its count is what was left.
            TekrarSerisi yeni = s;
            yeni.ajid = yeniAnahtar = RastgeleAnahtar();
            yeni.kural = kalanKural(s, t->gun, baslangic.date());
            yeni.istisnalar.clear();
            yeni.ertelenen = QDateTime();
            yeni.ilk = baslangic;
            yeni.ilkBitis = bitis;
            satirEkle(yeni.ajid, baslangic, bitis, s.aciklama, alarm);
            TekrarKayit::Yaz(Dm->DB_Zafo, yeni);
        } else {
            // The whole series moves as the occurrence did: by as many days,
            // to the new time of day, with the new length.
            const qint64 kayma = t->gun.daysTo(baslangic.date());
            TekrarSerisi tasinan = s;
            tasinan.ilk = QDateTime(s.ilk.date().addDays(kayma), baslangic.time());
            // The first occurrence takes the dragged length in days and its end time.
            tasinan.ilkBitis = QDateTime(
                tasinan.ilk.date().addDays(baslangic.date().daysTo(bitis.date())), bitis.time());
            if (auto k = RRuleOku(s.kural))
                tasinan.kural = RRuleMetni(KuraliTasi(*k, t->gun, baslangic.date()));
            // Exception days shift by the same amount, so they stay on the same occurrences.
            for (QDate& g : tasinan.istisnalar) g = g.addDays(kayma);
            // The row's own times follow the new first occurrence, so the row and the series
            // agree.
            AjandaZamaniYaz(Dm->Q_Temp, s.ajid, tasinan.ilk, tasinan.ilkBitis);
            TekrarKayit::Yaz(Dm->DB_Zafo, tasinan);
        }
    });
    // Stored or not, the view shows what the file holds.
    seriyiGunlugeAktar(s.ajid);
    if (tamam && !yeniAnahtar.isEmpty()) {
        // A new key is a series after "this and later" and a plain row after "only this". The
        // plain row fails the series path and is shown on its own.
        if (!seriyiGunlugeAktar(yeniAnahtar)) satiriGunlugeAktar(yeniAnahtar);
    }
    // The list stands on the new row when one was stored, otherwise on the series' row.
    listeyiYenile(tamam && !yeniAnahtar.isEmpty() ? yeniAnahtar : s.ajid);
    return true;
}
