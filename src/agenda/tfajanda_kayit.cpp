// The agenda window's work on the table: the range load of the day view, new
// and changed appointments, deletes and stored drags.
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTimeEdit>
#include <cmath>
#include <memory>

#include "ajandasatiri.h"
#include "alanlar.h"
#include "dbhatasi.h"
#include "gunlukplan.h"
#include "mesaj.h"
#include "planyoneticisi.h"
#include "randevu.h"
#include "randevuaktar.h"
#include "tekrarkayit.h"
#include "tfajanda.h"
#include "tfajandanew.h"
#include "udm.h"
#include "uygulama.h"
#include "zafoputil.h"
#include "zaman.h"

void TFAjanda::PlanManagerLoadBatch(const QString&, const QDate& ilk, const QDate& son) {
    QStringList reddedilenler;
    try {
        // No appointment is longer than the longest one (found through its
        // index): one touching the days began at most that long before them,
        // so the start's index bounds the rows read.
        QDate enErken;
        {
            Sorgu q(Dm->DB_Zafo);
            q.setSql(QStringLiteral(
                "Select max(julianday(Bittar) - julianday(Bastar)) As Sure From Ajanda"));
            q.Open();
            if (!q.fieldIsNull(QStringLiteral("Sure"))) {
                const double sure = qMax(0.0, q.fieldFloat(QStringLiteral("Sure")));
                enErken = ilk.addDays(-static_cast<qint64>(std::ceil(sure)) - 1);
            }
        }
        Q_Ajanda.Close();
        Q_Ajanda.clearSql();
        Q_Ajanda.addSql(QStringLiteral("Select Ajanda.* From Ajanda"));
        // Every appointment that touches one of the days, also one that began
        // earlier or ends later.
        Q_Ajanda.addSql(QStringLiteral("Where Bastar <= :Bittar And Bittar >= :Bastar"));
        if (enErken.isValid()) {
            Q_Ajanda.addSql(QStringLiteral("And Bastar >= :Enerken"));
            Q_Ajanda.paramDate(QStringLiteral("Enerken"), enErken);
        }
        // A repeating appointment's row comes in as its occurrences below.
        const bool seriler = TekrarKayit::TabloVar(Dm->DB_Zafo);
        if (seriler)
            Q_Ajanda.addSql(QStringLiteral("And Ajid Not In (Select Ajid From AjandaTekrar)"));
        Q_Ajanda.paramDate(QStringLiteral("Bastar"), ilk);
        Q_Ajanda.paramDate(QStringLiteral("Bittar"), son);
        Q_Ajanda.Open();
        TopluGuncelleme toplu(*PlanManager);
        // A row the day view refuses stays out; the others still come in.
        for (Q_Ajanda.First(); !Q_Ajanda.Eof(); Q_Ajanda.Next()) {
            const QString neden = RandevuAktar(*PlanManager, Q_Ajanda);
            if (!neden.isEmpty()) reddedilenler.append(ReddedilenSatir(neden, Q_Ajanda));
        }
        Q_Ajanda.Close();
        if (seriler) serileriYukle(ilk, son);
    } catch (const DbHatasi& hata) {
        Q_Ajanda.Close();
        HataPenceresi(hata);
        return;
    }
    if (!reddedilenler.isEmpty()) HataPenceresi(reddedilenler.join(QStringLiteral("\n\n")));
}

void TFAjanda::AjandaEkle() {
    auto pencere = std::make_unique<TFAjandanew>(this);
    QDate basGun, bitGun;
    QTime basSaat, bitSaat;
    if (GunlukPlan->gecerliSecimVar()) {
        const QPoint ilk = GunlukPlan->ilkSeciliHucre();
        const QPoint son = GunlukPlan->sonSeciliHucre();
        basGun = GunlukPlan->kolonTarihi(ilk.x());
        bitGun = GunlukPlan->kolonTarihi(son.x());
        basSaat = GunlukPlan->satirBaslangici(ilk.y());
        bitSaat = GunlukPlan->satirBitisi(son.y());
    } else {
        const QTime simdi = Zaman::SuAn();
        basGun = bitGun = Zaman::Bugun();
        basSaat = QTime(simdi.hour(), simdi.minute(), simdi.second());
        // 25 minutes on; late in the evening the end falls on the next day.
        const QDateTime bitis = DuvarSaatiEkle(QDateTime(basGun, basSaat), 25 * 60);
        bitGun = bitis.date();
        bitSaat = bitis.time();
    }
    pencere->EBastar->setTarih(basGun);
    pencere->EBittar->setTarih(bitGun);
    pencere->EBassaat->setTime(basSaat);
    pencere->EBitsaat->setTime(bitSaat);
    pencere->EUyarigun->setTarih(basGun);
    pencere->EUyarisaat->setText(basSaat.toString(QStringLiteral("HH")));
    pencere->EUyaridak->setText(basSaat.toString(QStringLiteral("mm")));
    if (pencere->exec() == 1) {
        AjandaKaydet(1, QString(), *pencere);
        listeyiYenile();
    }
}

void TFAjanda::AjandaDuzelt(const QString& ajid) {
    if (tekrarDuzelt(ajid)) return;
    auto pencere = std::make_unique<TFAjandanew>(this);
    Sorgu& q = Dm->Q_Temp;
    try {
        AjandaSatiriOku(q, ajid);
    } catch (const DbHatasi& hata) {
        q.Close();
        HataPenceresi(hata);
        return;
    }
    // Deleted meanwhile: there is nothing left to change.
    if (q.RecordCount() == 0) {
        q.Close();
        return;
    }
    pencere->EBastar->kayittanYukle(q.fieldDate(QStringLiteral("Bastar")));
    pencere->EBittar->kayittanYukle(q.fieldDate(QStringLiteral("Bittar")));
    pencere->EBassaat->setTime(SaatOku(q.fieldText(QStringLiteral("Bassaat"))));
    pencere->EBitsaat->setTime(SaatOku(q.fieldText(QStringLiteral("Bitsaat"))));
    pencere->EAciklama->setPlainText(q.fieldText(QStringLiteral("Aciklama")));
    pencere->EUyari->setChecked(q.fieldInt(QStringLiteral("Alarmvar")) == 2);
    pencere->EUyarigun->kayittanYukle(q.fieldDate(QStringLiteral("Alarmgun")));
    pencere->EUyarisaat->setText(QString::number(q.fieldInt(QStringLiteral("Alarmsaat"))));
    pencere->EUyaridak->setText(QString::number(q.fieldInt(QStringLiteral("Alarmdak"))));
    q.Close();
    seriyiPenceredeGoster(ajid, *pencere);
    if (pencere->exec() == 1) {
        AjandaKaydet(2, ajid, *pencere);
        listeyiYenile(ajid);
    }
}

void TFAjanda::AjandaKaydet(int tur, const QString& ajid, const TFAjandanew& pencere) {
    const QString anahtar = tur == 1 ? RastgeleAnahtar() : ajid;
    const bool uyari = pencere.EUyari->isChecked();
    Sorgu& q = Dm->Q_Temp;
    try {
        AjandaSatiri s;
        s.ajid = anahtar;
        s.bastar = pencere.EBastar->kayitDegeri();
        s.bittar = pencere.EBittar->kayitDegeri();
        s.bassaat = pencere.EBassaat->time();
        s.bitsaat = pencere.EBitsaat->time();
        s.aciklama = pencere.aciklama();
        s.alarmvar = uyari ? 2 : 1;
        s.alarmgun = uyari ? pencere.EUyarigun->kayitDegeri() : Zaman::SifirTarih();
        s.alarmsaat = uyari ? pencere.EUyarisaat->text().toInt() : 0;
        s.alarmdak = uyari ? pencere.EUyaridak->text().toInt() : 0;
        AjandaSatiriYaz(q, s, tur == 1);
    } catch (const DbHatasi&) {
        // The user must not go on believing the appointment is stored.
        HataGoster(QStringLiteral("Kayıt yapılırken bir hata oluştu !.."), 0);
        return;
    }
    seriyiKaydet(anahtar, pencere);
    satiriGunlugeAktar(anahtar);
}

void TFAjanda::satiriGunlugeAktar(const QString& ajid) {
    if (seriyiGunlugeAktar(ajid)) return;
    QString neden;
    try {
        AjandaSatiriOku(Q_Ajanda, ajid);
        if (Q_Ajanda.RecordCount() > 0) {
            neden = RandevuAktar(*PlanManager, Q_Ajanda);
            if (!neden.isEmpty()) neden = ReddedilenSatir(neden, Q_Ajanda);
        }
    } catch (const DbHatasi& hata) {
        neden = hata.mesaj();
    }
    if (!neden.isEmpty()) HataPenceresi(neden);
}

void TFAjanda::AjandaSil(const QString& ajid) {
    if (tekrarSil(ajid)) return;
    if (SilonayGoster(this) != 1) return;
    Sorgu& q = Dm->Q_Temp;
    try {
        AjandaSatiriSil(q, ajid);
    } catch (const DbHatasi&) {
        // The row is still there: the day view keeps showing it.
        HataGoster(QStringLiteral("Kayıt silinirken bir hata oluştu !.."), 0);
        listeyiYenile(ajid);
        return;
    }
    PlanManager->Sil(ajid);
    listeyiYenile();
}

void TFAjanda::RandevuTasindi(const QString& ajid, const QDateTime& baslangic,
                              const QDateTime& bitis) {
    if (tekrarTasindi(ajid, baslangic, bitis)) return;
    // A drag changes only the start and the end; the rest is written back as stored.
    Sorgu& q = Dm->Q_Temp;
    try {
        AjandaSatiriOku(q, ajid);
        if (q.RecordCount() == 0) {
            q.Close();
            PlanManager->Sil(ajid);
            return;
        }
        AjandaSatiri s;
        s.ajid = ajid;
        s.zamanKur(baslangic, bitis);
        s.aciklama = q.fieldText(QStringLiteral("Aciklama"));
        s.alarmvar = q.fieldInt(QStringLiteral("Alarmvar"));
        s.alarmgun = q.fieldDate(QStringLiteral("Alarmgun"));
        s.alarmsaat = q.fieldInt(QStringLiteral("Alarmsaat"));
        s.alarmdak = q.fieldInt(QStringLiteral("Alarmdak"));
        AjandaSatiriYaz(q, s, false);
    } catch (const DbHatasi&) {
        // The box keeps its changed picture: it is not stored.
        q.Close();
        HataGoster(QStringLiteral("Kayıt yapılırken bir hata oluştu !.."), 0);
        return;
    }
    satiriGunlugeAktar(ajid);
    listeyiYenile(ajid);
}
