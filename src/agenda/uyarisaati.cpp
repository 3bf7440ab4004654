/*
 * Builds the alarm switch, day, hour and minute boxes shared by the entry and alarm windows, and
 * tidies the hour and minute text. The tidying works on copies and writes both boxes back only
 * when both pass, so a failure leaves what the user typed.
 */
#include "uyarisaati.h"

#include <QCheckBox>
#include <QLineEdit>

#include "alanlar.h"
#include "uygulama.h"

UyariKutulari UyariKutulariKur(const QString& secimYazisi, QWidget* sahip) {
    UyariKutulari k;
    k.EUyari = new QCheckBox(secimYazisi, sahip);
    k.EUyari->setObjectName(QStringLiteral("EUyari"));
    k.EUyarigun = new TarihAlani(sahip);
    k.EUyarigun->setObjectName(QStringLiteral("EUyarigun"));
    k.EUyarisaat = new QLineEdit(sahip);
    k.EUyarisaat->setObjectName(QStringLiteral("EUyarisaat"));
    k.EUyaridak = new QLineEdit(sahip);
    k.EUyaridak->setObjectName(QStringLiteral("EUyaridak"));
    // Its caption is the colon between hour and minute; a reader needs a name.
    k.EUyaridak->setAccessibleName(QStringLiteral("Uyarı Dakikası"));
    for (QLineEdit* e : {k.EUyarisaat, k.EUyaridak}) {
        // Two characters each, matching the padded two-digit form of an hour or minute.
        e->setMaxLength(2);
        e->setMaximumWidth(40);
        e->setAlignment(Qt::AlignCenter);
    }
    return k;
}

namespace {

// Fills in and checks one box; false when it is not a whole number.
bool duzenle(QString& kutu, int enCok) {
    QString s = kutu.trimmed();
    // Empty becomes "00". Only ASCII 0 to 9 pass, so a sign, an inner space or another script's
    // digits fail.
    if (s.isEmpty()) s = QStringLiteral("00");
    for (QChar c : s)
        if (!c.isDigit() || c.unicode() > '9') return false;
    // A single digit is padded before the range check: "7" becomes "07", an hour of "45" becomes
    // "23", and a minute of "75" becomes "59".
    if (s.size() == 1) s.prepend(QLatin1Char('0'));
    if (s.toInt() > enCok) s = QString::number(enCok);
    kutu = s;
    return true;
}

}  // namespace

QString UyariSaatiDuzenle(QString& saat, QString& dakika, int* hataliKutu) {
    QString yeniSaat = saat;
    QString yeniDakika = dakika;
    if (hataliKutu) *hataliKutu = 0;
    // The hour is checked first, so when both boxes are wrong only the hour is reported.
    if (!duzenle(yeniSaat, 23)) {
        if (hataliKutu) *hataliKutu = 1;
        // The message quotes the box as typed, not the trimmed copy.
        return QStringLiteral("Uyarı saati için \"%1\" geçerli bir tam sayı değil !..").arg(saat);
    }
    if (!duzenle(yeniDakika, 59)) {
        if (hataliKutu) *hataliKutu = 2;
        return QStringLiteral("Uyarı dakikası için \"%1\" geçerli bir tam sayı değil !..")
            .arg(dakika);
    }
    saat = yeniSaat;
    dakika = yeniDakika;
    return QString();
}

bool UyariKutulariniDuzenle(QLineEdit* saatKutusu, QLineEdit* dakikaKutusu) {
    QString saat = saatKutusu->text();
    QString dakika = dakikaKutusu->text();
    int hatali = 0;
    const QString hata = UyariSaatiDuzenle(saat, dakika, &hatali);
    if (!hata.isEmpty()) {
        HataPenceresi(hata);
        (hatali == 1 ? saatKutusu : dakikaKutusu)->setFocus();
        return false;
    }
    saatKutusu->setText(saat);
    dakikaKutusu->setText(dakika);
    return true;
}
