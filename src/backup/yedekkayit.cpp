/*
 * Reads and writes the backup settings and history kept in the program's own file, always through
 * a Sorgu that the caller passes in. Each function closes that statement, sets its own SQL and
 * closes it again, so one Sorgu can serve every call here. Liste joins the Yedekler rows with the
 * archives found on disk. Kayitlar needs only the file and KlasorleBirlestir only the folder.
 */
#include "yedekkayit.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <algorithm>

#include "sorgu.h"

namespace YedekKayit {

Ayarlar Oku(Sorgu& q) {
    q.Close();
    q.setSql(QStringLiteral("Select Yedekayar.* From Yedekayar"));
    q.Open();
    Ayarlar a;
    // With no row in Yedekayar, the defaults of Ayarlar are returned.
    if (q.RecordCount() > 0) {
        a.otomatik = q.fieldInt(QStringLiteral("Otomatik")) != 0;
        a.saat = static_cast<int>(q.fieldInt(QStringLiteral("Saat")));
        a.saklanan = static_cast<int>(q.fieldInt(QStringLiteral("Saklanan")));
        a.klasor = q.fieldText(QStringLiteral("Klasor"));
        // A null Sondeneme leaves an invalid date, which never equals today in OtomatikZamaniMi,
        // so the day's automatic backup counts as not yet tried.
        if (!q.fieldIsNull(QStringLiteral("Sondeneme")))
            a.sonDeneme = q.fieldDate(QStringLiteral("Sondeneme"));
        a.sonHata = q.fieldText(QStringLiteral("Sonhata"));
    }
    q.Close();
    return a;
}

void Kaydet(Sorgu& q, const Ayarlar& a) {
    q.Close();
    // No Where clause: every row of Yedekayar is updated, and no row is added.
    q.setSql(QStringLiteral(
        "Update Yedekayar Set Otomatik=:Otomatik, Saat=:Saat, Saklanan=:Saklanan, Klasor=:Klasor"));
    q.paramInt(QStringLiteral("Otomatik"), a.otomatik ? 1 : 0);
    // Values are clamped before they are stored: an hour of 25 is saved as 23, and a kept count of
    // 0 as 1.
    q.paramInt(QStringLiteral("Saat"), qBound(0, a.saat, 23));
    q.paramInt(QStringLiteral("Saklanan"), qMax(1, a.saklanan));
    q.paramText(QStringLiteral("Klasor"), a.klasor);
    q.Execute();
    q.Close();
}

void DenemeKaydet(Sorgu& q, const QDate& gun, const QString& hata) {
    q.Close();
    // Only the outcome columns change, so recording an attempt leaves the user's settings as they
    // were.
    q.setSql(QStringLiteral("Update Yedekayar Set Sondeneme=:Sondeneme, Sonhata=:Sonhata"));
    q.paramDate(QStringLiteral("Sondeneme"), gun);
    q.paramText(QStringLiteral("Sonhata"), hata);
    q.Execute();
    q.Close();
}

void YedekEkle(Sorgu& q, const QDateTime& an, const Yedekleme::Sonuc& sonuc, bool otomatik) {
    q.Close();
    q.clearSql();
    q.addSql(QStringLiteral("Insert Into Yedekler (Tarih, Dosya, Boyut, Dosyasayisi, Otomatik)"));
    q.addSql(QStringLiteral("Values (:Tarih, :Dosya, :Boyut, :Dosyasayisi, :Otomatik)"));
    q.paramDateTime(QStringLiteral("Tarih"), an);
    q.paramText(QStringLiteral("Dosya"), sonuc.arsiv);
    q.paramInt(QStringLiteral("Boyut"), sonuc.boyut);
    q.paramInt(QStringLiteral("Dosyasayisi"), sonuc.dosyaSayisi);
    q.paramInt(QStringLiteral("Otomatik"), otomatik ? 1 : 0);
    q.Execute();
    q.Close();
}

QString VarsayilanKlasor(const QString& veritabaniYolu) {
    return QFileInfo(veritabaniYolu).absoluteDir().filePath(QStringLiteral("Yedekler"));
}

QString Klasor(const Ayarlar& a, const QString& veritabaniYolu) {
    return a.klasor.trimmed().isEmpty() ? VarsayilanKlasor(veritabaniYolu) : a.klasor.trimmed();
}

YedekKurali::OtomatikAyar OtomatikAyari(const Ayarlar& a) {
    return {a.otomatik, a.saat, a.sonDeneme};
}

QList<Satir> Liste(Sorgu& q, const QString& klasor) {
    return KlasorleBirlestir(Kayitlar(q), klasor);
}

QList<Satir> Kayitlar(Sorgu& q) {
    QList<Satir> liste;
    q.Close();
    q.setSql(QStringLiteral(
        "Select Tarih, Dosya, Boyut, Dosyasayisi, Otomatik From Yedekler Order By Tarih Desc"));
    q.Open();
    for (; !q.Eof(); q.Next()) {
        Satir s;
        s.tarih = q.fieldDateTime(QStringLiteral("Tarih"));
        s.yol = q.fieldText(QStringLiteral("Dosya"));
        // A null column leaves -1, the "unknown" of Satir.
        if (!q.fieldIsNull(QStringLiteral("Boyut"))) s.boyut = q.fieldInt(QStringLiteral("Boyut"));
        if (!q.fieldIsNull(QStringLiteral("Dosyasayisi")))
            s.dosyaSayisi = static_cast<int>(q.fieldInt(QStringLiteral("Dosyasayisi")));
        s.otomatik = q.fieldInt(QStringLiteral("Otomatik")) != 0;
        liste.append(s);
    }
    q.Close();
    return liste;
}

QList<Satir> KlasorleBirlestir(QList<Satir> liste, const QString& klasor) {
    QSet<QString> bilinen;
    for (Satir& s : liste) {
        // Checked on each listing, so a row whose archive was deleted or moved is still shown,
        // with dosyaVar false.
        s.dosyaVar = !s.yol.isEmpty() && QFileInfo::exists(s.yol);
        // Paths are compared in absolute form, so a relative spelling and an absolute spelling of
        // the same archive are listed once.
        if (!s.yol.isEmpty()) bilinen.insert(QFileInfo(s.yol).absoluteFilePath());
    }
    for (const YedekKurali::Arsiv& a : YedekKurali::Arsivler(klasor)) {
        if (bilinen.contains(QFileInfo(a.yol).absoluteFilePath())) continue;
        Satir s;
        s.tarih = a.tarih;
        s.yol = a.yol;
        // An archive found only in the folder has no recorded file count, so dosyaSayisi stays -1.
        s.boyut = QFileInfo(a.yol).size();
        s.otomatik = a.otomatik;
        s.dosyaVar = true;
        liste.append(s);
    }
    // The sort is stable, so rows with equal times keep their order, and recorded rows stay ahead
    // of archives found only in the folder.
    std::stable_sort(liste.begin(), liste.end(),
                     [](const Satir& x, const Satir& y) { return x.tarih > y.tarih; });
    return liste;
}

}  // namespace YedekKayit
