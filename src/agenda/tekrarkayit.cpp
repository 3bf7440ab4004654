/*
 * Keeps the repeat rows of appointments in the AjandaTekrar table, joined to their Ajanda row, and
 * turns a series into the occurrences and alarm moments the day view and the alarm check use. An
 * occurrence is named by its series' Ajid and its day, so it needs no row of its own. Each series
 * carries two alarm moments: the stored next alarm and one re-armed alarm. DolanUyarilar,
 * UyariGosterildi and UyariErtele move these on and write them back through uyariSakla. The
 * TekrarKayit functions other than Yaz first ask TabloVar, directly or through Oku, so a file
 * without the table yields nothing.
 */
#include "tekrarkayit.h"

#include <QSet>
#include <QStringList>

#include "baglanti.h"
#include "sorgu.h"
#include "tekrar.h"
#include "zaman.h"

namespace {

// Null, blank text and the zero date all read as an invalid moment, which the callers take as no
// alarm.
QDateTime anOku(const Sorgu& q, const QString& ad) {
    if (q.fieldIsNull(ad) || q.fieldText(ad).trimmed().isEmpty()) return QDateTime();
    const QDateTime an = q.fieldDateTime(ad);
    // The text is a reading of the wall clock: taken back on the local one.
    return an.date() == Zaman::SifirTarih() ? QDateTime() : QDateTime(an.date(), an.time());
}

// The mirror of anOku: an invalid moment is stored as NULL, so it reads back as invalid.
void anYaz(Sorgu& q, const QString& ad, const QDateTime& an) {
    if (an.isValid())
        q.paramText(ad, Sorgu::tarihMetni(an));
    else
        q.paramNull(ad);
}

// The columns seriOku reads; each caller appends its own Where clause with addSql. The inner join
// leaves out a repeat row that has no Ajanda row.
const QString kSecim = QStringLiteral(
    "Select Ajanda.Ajid, Ajanda.Bastar, Ajanda.Bassaat, Ajanda.Bittar, Ajanda.Bitsaat, "
    "Ajanda.Aciklama, AjandaTekrar.Kural, AjandaTekrar.Istisnalar, AjandaTekrar.Uyarifark, "
    "AjandaTekrar.Sonrakiuyari, AjandaTekrar.Ertelenen "
    "From AjandaTekrar Join Ajanda On Ajanda.Ajid = AjandaTekrar.Ajid");

// Reads the query's current record. uyariFarki stays empty when Uyarifark is NULL, and the first
// occurrence's start and end join each date column with its time text.
TekrarSerisi seriOku(const Sorgu& q) {
    TekrarSerisi s;
    s.ajid = q.fieldText(QStringLiteral("Ajid"));
    s.kural = q.fieldText(QStringLiteral("Kural"));
    s.istisnalar = IstisnalariOku(q.fieldText(QStringLiteral("Istisnalar")));
    if (!q.fieldIsNull(QStringLiteral("Uyarifark")))
        s.uyariFarki = static_cast<int>(q.fieldInt(QStringLiteral("Uyarifark")));
    s.sonrakiUyari = anOku(q, QStringLiteral("Sonrakiuyari"));
    s.ertelenen = anOku(q, QStringLiteral("Ertelenen"));
    s.ilk = QDateTime(q.fieldDate(QStringLiteral("Bastar")),
                      SaatOku(q.fieldText(QStringLiteral("Bassaat"))));
    s.ilkBitis = QDateTime(q.fieldDate(QStringLiteral("Bittar")),
                           SaatOku(q.fieldText(QStringLiteral("Bitsaat"))));
    s.aciklama = q.fieldText(QStringLiteral("Aciklama"));
    return s;
}

// Writes only the two alarm columns, so the rule, the exceptions and the distance are left as
// stored.
void uyariSakla(Baglanti& db, const QString& ajid, const QDateTime& sonraki,
                const QDateTime& ertelenen) {
    Sorgu q(db);
    q.setSql(QStringLiteral(
        "Update AjandaTekrar Set Sonrakiuyari=:Sonraki, Ertelenen=:Ertelenen Where Ajid=:Ajid"));
    anYaz(q, QStringLiteral("Sonraki"), sonraki);
    anYaz(q, QStringLiteral("Ertelenen"), ertelenen);
    q.paramText(QStringLiteral("Ajid"), ajid);
    q.Execute();
}

}  // namespace

// The day is written as eight digits after the '#', so the key sorts and splits without a
// separator inside the date.
QString TekrarKimligi(const QString& ajid, const QDate& gun) {
    return ajid + QLatin1Char('#') + gun.toString(QStringLiteral("yyyyMMdd"));
}

// Splits at the last '#', so an Ajid holding a '#' still comes back whole. Text after it that is
// not a valid yyyyMMdd day gives false, and a null out-pointer is skipped.
bool TekrarKimligiCoz(const QString& kimlik, QString* ajid, QDate* gun) {
    const int i = kimlik.lastIndexOf(QLatin1Char('#'));
    if (i < 0) return false;
    const QDate g = QDate::fromString(kimlik.mid(i + 1), QStringLiteral("yyyyMMdd"));
    if (!g.isValid()) return false;
    if (ajid) *ajid = kimlik.left(i);
    if (gun) *gun = g;
    return true;
}

// gunSayisi is how many days the first occurrence spans, never below 0. The search starts that
// many days before `bas`, so a series that ends on the second day after its start, searched from a
// Wednesday, is searched from Monday, and an occurrence that starts that Monday still overlaps.
// Every occurrence keeps the first one's start and end times, and its end falls gunSayisi days
// after its own day.
QVector<Randevu> SeriRandevulari(const TekrarSerisi& seri, const QDate& bas, const QDate& son) {
    QVector<Randevu> sonuc;
    const qint64 gunSayisi = std::max<qint64>(0, seri.ilk.date().daysTo(seri.ilkBitis.date()));
    const QVector<QDate> gunler =
        TekrarGunleri(seri.kural, seri.ilk, seri.istisnalar, bas.addDays(-gunSayisi), son);
    sonuc.reserve(gunler.size());
    for (const QDate& g : gunler) {
        Randevu r;
        r.kimlik = TekrarKimligi(seri.ajid, g);
        r.baslangic = QDateTime(g, seri.ilk.time());
        r.bitis = QDateTime(g.addDays(gunSayisi), seri.ilkBitis.time());
        r.aciklama = seri.aciklama;
        r.alarmAcik = seri.uyariFarki.has_value();
        // The plan name matches the one TFAjanda gives the day view in PlanHazirla.
        r.planlar = {QStringLiteral("Kovimaro")};
        sonuc.append(std::move(r));
    }
    return sonuc;
}

// The wall-clock difference is in seconds and the division truncates: an alarm at 09:45 before a
// 10:00 start gives 900 / 60 = 15.
int UyariFarki(const QDateTime& baslangic, const QDateTime& uyari) {
    return static_cast<int>(DuvarSaatiFarki(uyari, baslangic) / 60);
}

QDateTime TekrarUyarisi(const TekrarSerisi& seri, const QDate& gun) {
    if (!seri.uyariFarki) return QDateTime();
    // The occurrence's start is that day at the first occurrence's time, and the distance is taken
    // off on the wall clock.
    return DuvarSaatiEkle(QDateTime(gun, seri.ilk.time()), -qint64(*seri.uyariFarki) * 60);
}

QDateTime SonrakiUyari(const TekrarSerisi& seri, const QDateTime& sonra) {
    if (!seri.uyariFarki || !seri.ilk.isValid()) return QDateTime();
    // The alarm is later than `sonra` when the start is later than `sonra`
    // plus the distance: no earlier day can qualify.
    const QDate enErken = DuvarSaatiEkle(sonra, qint64(*seri.uyariFarki) * 60).date().addDays(-1);
    // The search also never starts before the series' first day.
    QDate gun = std::max(enErken, seri.ilk.date());
    // Each pass asks for the occurrence after the last one tried. After four occurrences whose
    // alarm is not later than `sonra`, the search gives up with an invalid moment.
    for (int deneme = 0; deneme < 4; ++deneme) {
        gun = SonrakiTekrarGunu(seri.kural, seri.ilk, seri.istisnalar, gun);
        if (!gun.isValid()) return QDateTime();
        const QDateTime an = TekrarUyarisi(seri, gun);
        if (an > sonra) return an;
    }
    return QDateTime();
}

namespace TekrarKayit {

// Only a positive answer is kept, keyed by the file's name. A file without the table is asked
// again on each call, so a table made later is found.
bool TabloVar(Baglanti& db) {
    // Once there, the table stays for the run (no step of the program drops
    // it), so each file is asked only until it has it; the minute check and
    // every range of the day view would otherwise ask again and again.
    static QSet<QString> olanlar;
    if (olanlar.contains(db.databaseName())) return true;
    Sorgu q(db);
    q.setSql(QStringLiteral(
        "Select name From sqlite_master Where type='table' And name='AjandaTekrar'"));
    q.Open();
    const bool var = q.RecordCount() > 0;
    q.Close();
    if (var) olanlar.insert(db.databaseName());
    return var;
}

std::optional<TekrarSerisi> Oku(Baglanti& db, const QString& ajid) {
    if (!TabloVar(db)) return std::nullopt;
    Sorgu q(db);
    q.setSql(kSecim);
    q.addSql(QStringLiteral("Where AjandaTekrar.Ajid=:Ajid"));
    q.paramText(QStringLiteral("Ajid"), ajid);
    q.Open();
    // No row means the appointment does not repeat; with several rows, only the first is read.
    if (q.RecordCount() == 0) return std::nullopt;
    return seriOku(q);
}

QVector<TekrarSerisi> Seriler(Baglanti& db, const QDate& son) {
    QVector<TekrarSerisi> sonuc;
    if (!TabloVar(db)) return sonuc;
    Sorgu q(db);
    q.setSql(kSecim);
    // A series that starts after `son` cannot have an occurrence up to it; callers expand each
    // series with SeriRandevulari.
    q.addSql(QStringLiteral("Where Ajanda.Bastar <= :Son"));
    q.paramDate(QStringLiteral("Son"), son);
    q.Open();
    sonuc.reserve(q.RecordCount());
    for (q.First(); !q.Eof(); q.Next()) sonuc.append(seriOku(q));
    return sonuc;
}

void Yaz(Baglanti& db, TekrarSerisi seri) {
    // The caller's next alarm is replaced by one worked out from now, while ertelenen is written
    // as given.
    seri.sonrakiUyari = SonrakiUyari(seri, Zaman::Simdi());
    Sorgu q(db);
    q.setSql(QStringLiteral(
        "Insert Or Replace Into AjandaTekrar (Ajid, Kural, Istisnalar, Uyarifark, Sonrakiuyari, "
        "Ertelenen)"));
    q.addSql(
        QStringLiteral("Values (:Ajid, :Kural, :Istisnalar, :Uyarifark, :Sonraki, :Ertelenen)"));
    q.paramText(QStringLiteral("Ajid"), seri.ajid);
    q.paramText(QStringLiteral("Kural"), seri.kural);
    q.paramText(QStringLiteral("Istisnalar"), IstisnaMetni(seri.istisnalar));
    if (seri.uyariFarki)
        q.paramInt(QStringLiteral("Uyarifark"), *seri.uyariFarki);
    else
        q.paramNull(QStringLiteral("Uyarifark"));
    anYaz(q, QStringLiteral("Sonraki"), seri.sonrakiUyari);
    anYaz(q, QStringLiteral("Ertelenen"), seri.ertelenen);
    q.Execute();
}

// Removes only the repeat row; the appointment's Ajanda row stays.
void Sil(Baglanti& db, const QString& ajid) {
    if (!TabloVar(db)) return;
    Sorgu q(db);
    q.setSql(QStringLiteral("Delete From AjandaTekrar Where Ajid=:Ajid"));
    q.paramText(QStringLiteral("Ajid"), ajid);
    q.Execute();
}

// Each EXDATE value carries the series' start time with no zone, such as a day's eight digits
// followed by T143000 for a 14:30 start. Two exceptions give two values joined by a comma, and no
// CRLF follows the last line.
QString IcalSatirlari(Baglanti& db, const QString& ajid) {
    const auto seri = Oku(db, ajid);
    if (!seri) return QString();
    QString satirlar = QStringLiteral("RRULE:") + seri->kural;
    if (!seri->istisnalar.isEmpty()) {
        QStringList gunler;
        const QString saat = seri->ilk.time().toString(QStringLiteral("HHmmss"));
        for (const QDate& g : seri->istisnalar)
            gunler.append(g.toString(QStringLiteral("yyyyMMdd")) + QLatin1Char('T') + saat);
        satirlar += QStringLiteral("\r\nEXDATE:") + gunler.join(QLatin1Char(','));
    }
    return satirlar;
}

// A re-armed alarm in (bas, son] is reported, and one at or before `bas` is cleared. A stored next
// alarm at or before `bas` is moved past `bas`, so missed alarms are never reported. The loop then
// reports each alarm up to `son`, with its start found by adding the distance back, but it leaves
// the stored next alarm on the first one until UyariGosterildi moves it. Changed series are
// written only after the select is closed.
QVector<DolanUyari> DolanUyarilar(Baglanti& db, const QDateTime& bas, const QDateTime& son) {
    QVector<DolanUyari> sonuc;
    if (!TabloVar(db)) return sonuc;
    Sorgu q(db);
    q.setSql(kSecim);
    q.addSql(QStringLiteral(
        "Where AjandaTekrar.Sonrakiuyari <= :Son Or AjandaTekrar.Ertelenen <= :Son"));
    q.paramText(QStringLiteral("Son"), Sorgu::tarihMetni(son));
    q.Open();
    QVector<TekrarSerisi> eskiler;
    for (q.First(); !q.Eof(); q.Next()) {
        TekrarSerisi s = seriOku(q);
        bool degisti = false;
        if (s.ertelenen.isValid() && s.ertelenen <= son) {
            if (s.ertelenen > bas)
                sonuc.append({s.ajid, s.ertelenen.date(), s.ertelenen, s.aciklama, s.ilk.time()});
            else
                s.ertelenen = QDateTime(), degisti = true;
        }
        if (s.sonrakiUyari.isValid() && s.sonrakiUyari <= bas) {
            s.sonrakiUyari = SonrakiUyari(s, bas);
            degisti = true;
        }
        for (QDateTime an = s.sonrakiUyari; an.isValid() && an <= son; an = SonrakiUyari(s, an)) {
            const QDateTime baslangic = DuvarSaatiEkle(an, qint64(s.uyariFarki.value_or(0)) * 60);
            sonuc.append({s.ajid, baslangic.date(), an, s.aciklama, baslangic.time()});
        }
        if (degisti) eskiler.append(std::move(s));
    }
    q.Close();
    for (const TekrarSerisi& s : eskiler) uyariSakla(db, s.ajid, s.sonrakiUyari, s.ertelenen);
    return sonuc;
}

// Each moment at or before `an` is cleared or moved on, and later ones are kept. A next alarm
// stored at 09:45 and shown at 09:45 becomes the first alarm after 09:45, which belongs to a later
// occurrence.
void UyariGosterildi(Baglanti& db, const QString& ajid, const QDateTime& an) {
    auto seri = Oku(db, ajid);
    if (!seri) return;
    const QDateTime ertelenen =
        seri->ertelenen.isValid() && seri->ertelenen <= an ? QDateTime() : seri->ertelenen;
    const QDateTime sonraki = seri->sonrakiUyari.isValid() && seri->sonrakiUyari <= an
                                  ? SonrakiUyari(*seri, an)
                                  : seri->sonrakiUyari;
    uyariSakla(db, ajid, sonraki, ertelenen);
}

// A series has a single re-armed slot, so a second postponement replaces the first.
void UyariErtele(Baglanti& db, const QString& ajid, const QDateTime& yeni) {
    auto seri = Oku(db, ajid);
    if (!seri) return;
    uyariSakla(db, ajid, seri->sonrakiUyari, yeni);
}

}  // namespace TekrarKayit
