/*
 * Writes a fixed set of sample rows into the database, dated relative to today. It covers
 * addresses, appointments with and without alarms, one weekly series, cash movements, notes,
 * backup files and dates, and the Params row. One Sorgu is reused throughout. For each table its
 * SQL is replaced (Close, then clearSql and addSql, or setSql), and its parameters are rebound and
 * Execute called once per row. Dates come from Zaman::Bugun and times from Zaman::SuAn and
 * Zaman::Simdi, so the rows sit around the day they are written.
 */
#include "ornekveri.h"

#include <algorithm>

#include "alarmdeposu.h"
#include "alarmkurali.h"
#include "sorgu.h"
#include "tekrar.h"
#include "tekrarkayit.h"
#include "udm.h"
#include "veritabani.h"
#include "zaman.h"

namespace {

// Raw UTF-8 literals, each converted with QString::fromUtf8 when bound.
struct Kisi {
    const char *ad, *soyad, *sirket, *sehir, *telefon, *eposta;
};

}  // namespace

void OrnekVeriYaz(TDm& dm) {
    // Opens the connection only when it is not already connected.
    if (!dm.DB_Zafo.Connected()) dm.DB_Zafo.Open();
    Sorgu q(dm.DB_Zafo);
    const Kisi kisiler[] = {
        {"Ayşe", "Yılmaz", "Güneş Tekstil", "İstanbul", "0212 000 00 01", "ayse@ornek.com.tr"},
        {"Çağrı", "Öztürk", "Işık Mühendislik", "İzmir", "0232 000 00 02", "cagri@ornek.com.tr"},
        {"Şükrü", "Demir", "Ağaç Mobilya", "Bursa", "0224 000 00 03", "sukru@ornek.com.tr"},
        {"Gülşen", "Kılıç", "", "Ankara", "0312 000 00 04", "gulsen@ornek.com.tr"},
        {"İsmail", "Çelik", "Deniz Nakliyat", "Muğla", "0252 000 00 05", "ismail@ornek.com.tr"},
    };
    q.addSql(
        QStringLiteral("Insert Into Adresler (Ad, Soyad, Sirket, Sehir, Telefon1, Eposta, "
                       "Dogumtarihi, Ozeltarih, Keyvalue)"));
    q.addSql(
        QStringLiteral("Values (:Ad, :Soyad, :Sirket, :Sehir, :Telefon1, :Eposta, :Dogumtarihi, "
                       ":Ozeltarih, :Keyvalue)"));
    // Gülşen's birthday comes in three days: the agenda's list of coming
    // birthdays has someone to show. Şükrü's is today: the day view has its
    // band, and a birthday reminder has someone to remind of.
    const QDate dogumGunu = Zaman::Bugun().addDays(3);
    const QDate bugunku = Zaman::Bugun();
    for (const Kisi& k : kisiler) {
        // Entries are matched by first name, so renaming Gülşen or Şükrü in the table loses their
        // special birthday.
        const bool yakinda = qstrcmp(k.ad, "Gülşen") == 0;
        const bool bugun = qstrcmp(k.ad, "Şükrü") == 0;
        q.paramText(QStringLiteral("Ad"), QString::fromUtf8(k.ad));
        q.paramText(QStringLiteral("Soyad"), QString::fromUtf8(k.soyad));
        q.paramText(QStringLiteral("Sirket"), QString::fromUtf8(k.sirket));
        q.paramText(QStringLiteral("Sehir"), QString::fromUtf8(k.sehir));
        q.paramText(QStringLiteral("Telefon1"), QString::fromUtf8(k.telefon));
        q.paramText(QStringLiteral("Eposta"), QString::fromUtf8(k.eposta));
        // The day is capped at 28 so the date exists in the fixed year. On 29 February, for
        // example, it gives 28 February 1978, since 1978 is not a leap year. Everyone else gets 23
        // April 1980.
        q.paramDate(QStringLiteral("Dogumtarihi"),
                    yakinda ? QDate(1985, dogumGunu.month(), std::min(dogumGunu.day(), 28))
                    : bugun ? QDate(1978, bugunku.month(), std::min(bugunku.day(), 28))
                            : QDate(1980, 4, 23));
        q.paramDate(QStringLiteral("Ozeltarih"), Zaman::SifirTarih());
        // Each address row gets a fresh random key.
        q.paramText(QStringLiteral("Keyvalue"), Veritabani::RastgeleAnahtar());
        q.Execute();
    }

    const QDate bugun = Zaman::Bugun();
    // Read once, so every alarm and note below that uses it gets the same hour and minute.
    const QTime simdi = Zaman::SuAn();
    struct OrnekRandevu {
        int gun;
        const char *bas, *bit, *aciklama;
        bool alarm;
    };
    const OrnekRandevu randevular[] = {
        {0, "09:00:00", "10:30:00", "Müşteri görüşmesi: Güneş Tekstil", true},
        {0, "13:00:00", "14:00:00", "Öğle yemeği - Çağrı ile", false},
        {1, "11:00:00", "12:00:00", "Diş hekimi randevusu", false},
        {2, "15:30:00", "17:00:00", "Şube toplantısı, ödeme planı gözden geçirilecek", false},
    };
    // Close and clearSql come before addSql, because addSql appends. Without clearing, the address
    // INSERT would stay in front of the new text.
    q.Close();
    q.clearSql();
    q.addSql(
        QStringLiteral("Insert Into Ajanda (Ajid, Bastar, Bittar, Bassaat, Bitsaat, Aciklama, "
                       "Alarmvar, Alarmgun, Alarmsaat, Alarmdak)"));
    q.addSql(
        QStringLiteral("Values (:Ajid, :Bastar, :Bittar, :Bassaat, :Bitsaat, :Aciklama, :Alarmvar, "
                       ":Alarmgun, :Alarmsaat, :Alarmdak)"));
    for (const OrnekRandevu& r : randevular) {
        q.paramText(QStringLiteral("Ajid"), Veritabani::RastgeleAnahtar());
        q.paramDate(QStringLiteral("Bastar"), bugun.addDays(r.gun));
        q.paramDate(QStringLiteral("Bittar"), bugun.addDays(r.gun));
        q.paramText(QStringLiteral("Bassaat"), QLatin1String(r.bas));
        q.paramText(QStringLiteral("Bitsaat"), QLatin1String(r.bit));
        q.paramText(QStringLiteral("Aciklama"), QString::fromUtf8(r.aciklama));
        // 2 marks an alarm and 1 none, as in the rows further down. An alarm here is set for today
        // at the current hour and minute.
        q.paramInt(QStringLiteral("Alarmvar"), r.alarm ? 2 : 1);
        q.paramDate(QStringLiteral("Alarmgun"), r.alarm ? bugun : Zaman::SifirTarih());
        q.paramInt(QStringLiteral("Alarmsaat"), r.alarm ? simdi.hour() : 0);
        q.paramInt(QStringLiteral("Alarmdak"), r.alarm ? simdi.minute() : 0);
        q.Execute();
    }

    // A weekly meeting that began a week ago: a series with its occurrences
    // in the day view and its rule in the list.
    const QString seriAnahtari = Veritabani::RastgeleAnahtar();
    // The series' own row reuses the agenda INSERT still prepared; only the parameters change.
    q.paramText(QStringLiteral("Ajid"), seriAnahtari);
    q.paramDate(QStringLiteral("Bastar"), bugun.addDays(-7));
    q.paramDate(QStringLiteral("Bittar"), bugun.addDays(-7));
    q.paramText(QStringLiteral("Bassaat"), QStringLiteral("16:00:00"));
    q.paramText(QStringLiteral("Bitsaat"), QStringLiteral("17:00:00"));
    q.paramText(QStringLiteral("Aciklama"), QStringLiteral("Haftalık ekip toplantısı"));
    q.paramInt(QStringLiteral("Alarmvar"), 1);
    q.paramDate(QStringLiteral("Alarmgun"), Zaman::SifirTarih());
    q.paramInt(QStringLiteral("Alarmsaat"), 0);
    q.paramInt(QStringLiteral("Alarmdak"), 0);
    q.Execute();
    TekrarSerisi seri;
    seri.ajid = seriAnahtari;
    // The weekly rule starts on the same date as this row, a week ago. Yaz stores it under the
    // same key as the row.
    seri.kural = RRuleMetni(VarsayilanKural(TekrarKurali::Siklik::Haftalik, bugun.addDays(-7)));
    TekrarKayit::Yaz(dm.DB_Zafo, seri);

    // Six appointments of the coming days whose alarms fell due in the last
    // hour while the program was not running: more than the alarm check
    // shows one by one, so it lists them.
    const QDateTime simdiTam = Zaman::Simdi();
    for (int i = 0; i < 6; ++i) {
        // Steps by 8 minutes from 55 minutes ago: i=0 gives -55 and i=5 gives -15, all inside the
        // last hour.
        const QDateTime alarm = simdiTam.addSecs(-60 * (55 - 8 * i));
        q.paramText(QStringLiteral("Ajid"), Veritabani::RastgeleAnahtar());
        // Dates spread over 3 to 5 days ahead (i % 3), starting 09:00 through 14:00, each half an
        // hour long.
        q.paramDate(QStringLiteral("Bastar"), bugun.addDays(3 + i % 3));
        q.paramDate(QStringLiteral("Bittar"), bugun.addDays(3 + i % 3));
        q.paramText(QStringLiteral("Bassaat"),
                    QStringLiteral("%1:00:00").arg(9 + i, 2, 10, QLatin1Char('0')));
        q.paramText(QStringLiteral("Bitsaat"),
                    QStringLiteral("%1:30:00").arg(9 + i, 2, 10, QLatin1Char('0')));
        q.paramText(QStringLiteral("Aciklama"), QStringLiteral("Tedarikçi araması %1").arg(i + 1));
        q.paramInt(QStringLiteral("Alarmvar"), 2);
        q.paramDate(QStringLiteral("Alarmgun"), alarm.date());
        q.paramInt(QStringLiteral("Alarmsaat"), alarm.time().hour());
        q.paramInt(QStringLiteral("Alarmdak"), alarm.time().minute());
        q.Execute();
    }
    q.Close();
    // The last alarm check is set to an hour ago, before all six alarm times above.
    AlarmDeposu::SonKontrolYaz(q, DuvarDakikasi::Nden(simdiTam.addSecs(-60 * 60)));

    struct Hareket {
        const char* saat;
        double giren, cikan;
        const char* aciklama;
    };
    const Hareket hareketler[] = {
        {"09:15", 1500.25, 0, "Peşin satış"},
        {"10:40", 0, 240.5, "Kırtasiye gideri"},
        {"14:05", 3200, 0, "Tahsilat: Öztürk"},
        {"16:30", 0, 75, "Çay, şeker"},
    };
    q.Close();
    q.clearSql();
    q.addSql(QStringLiteral("Insert Into Kasahar (Tarih, Saat, Giren, Cikan, Aciklama)"));
    q.addSql(QStringLiteral("Values (:Tarih, :Saat, :Giren, :Cikan, :Aciklama)"));
    // The same four movements are written for yesterday and for today, giving eight rows.
    for (int gun : {-1, 0}) {
        for (const Hareket& h : hareketler) {
            q.paramDate(QStringLiteral("Tarih"), bugun.addDays(gun));
            q.paramText(QStringLiteral("Saat"), QLatin1String(h.saat));
            q.paramFloat(QStringLiteral("Giren"), h.giren);
            q.paramFloat(QStringLiteral("Cikan"), h.cikan);
            q.paramText(QStringLiteral("Aciklama"), QString::fromUtf8(h.aciklama));
            q.Execute();
        }
    }

    q.Close();
    q.clearSql();
    q.addSql(QStringLiteral("Insert Into Notlar (Tarih, Saat, Aciklama, Notmetin)"));
    q.addSql(QStringLiteral("Values (:Tarih, :Saat, :Aciklama, :Notmetin)"));
    const char* notlar[][2] = {
        {"Alışveriş listesi", "Süt, yoğurt, peynir, ekmek, çay."},
        {"Şifre değişikliği", "Banka şifresi ay sonunda yenilenecek."},
        {"Öğretmen görüşmesi", "Perşembe 14:00, Gülşen Hanım ile."},
    };
    for (const auto& n : notlar) {
        q.paramDate(QStringLiteral("Tarih"), bugun);
        // Each note gets today's date and the time read once above, formatted as HH:mm.
        q.paramText(QStringLiteral("Saat"), simdi.toString(QStringLiteral("HH:mm")));
        q.paramText(QStringLiteral("Aciklama"), QString::fromUtf8(n[0]));
        q.paramText(QStringLiteral("Notmetin"), QString::fromUtf8(n[1]));
        q.Execute();
    }

    q.Close();
    q.setSql(QStringLiteral("Insert Into Yedekdosyalar (Dosyaadi) Values (:Dosyaadi)"));
    for (const char* d : {"/home/kullanici/Belgeler/Muhasebe/Şirket.mdb",
                          "/home/kullanici/Belgeler/Çek listesi.ods"}) {
        q.paramText(QStringLiteral("Dosyaadi"), QString::fromUtf8(d));
        q.Execute();
    }
    q.Close();
    q.setSql(QStringLiteral("Insert Into Yedekler (Tarih) Values (:Tarih)"));
    // Three past backup dates: 30, 14 and 7 days ago.
    for (int gun : {-30, -14, -7}) {
        q.paramDate(QStringLiteral("Tarih"), bugun.addDays(gun));
        q.Execute();
    }

    q.Close();
    // The UPDATE has no WHERE clause, so it changes every row of Params.
    q.setSql(
        QStringLiteral("Update Params Set Musterikod=:Musterikod, Progdizin=:Progdizin, "
                       "Kulisim=:Kulisim, Kulsirket=:Kulsirket"));
    q.paramText(QStringLiteral("Musterikod"), QStringLiteral("ZF-10427"));
    q.paramText(QStringLiteral("Progdizin"), QStringLiteral("/opt/zafo/muhasebe"));
    q.paramText(QStringLiteral("Kulisim"), QStringLiteral("Ayşe Yılmaz"));
    q.paramText(QStringLiteral("Kulsirket"), QStringLiteral("Güneş Tekstil"));
    q.Execute();
    q.Close();
}
