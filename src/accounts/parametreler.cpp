/*
 * Reads and writes the single Params row for the parameters window and tests the two kinds of
 * link. Oku and Kaydet work through the given Sorgu, and ParolaKasasi stands between the Ticpass
 * column and the ERP password in both directions. The two tests open the company file or an ERP
 * session without touching Params. They return a message and flags for the window to show.
 */
#include "parametreler.h"

#include "baglanti.h"
#include "dbhatasi.h"
#include "jetdosyasi.h"
#include "logooturum.h"
#include "paramssatiri.h"
#include "parolakasasi.h"
#include "sorgu.h"

namespace Parametreler {

QString TicariParola(const QString& sutundaki) {
    return ParolaKasasi::Oku(ParolaKasasi::kTicari, sutundaki);
}

Degerler Oku(Sorgu& q) {
    const ParamsSatiri p = ParamsOku(q);
    Degerler d;
    d.kulisim = p.metin(QStringLiteral("kulisim"));
    d.kulsirket = p.metin(QStringLiteral("kulsirket"));
    d.eposta = p.metin(QStringLiteral("Eposta"));
    const qint64 tur = p.sayi(QStringLiteral("Ticprogram"));
    // Out-of-range kinds are clamped: a stored 5 reads as 2, and -3 reads as 0.
    d.ticprogram = tur < 0 ? 0 : (tur > 2 ? 2 : int(tur));
    // Only the stored kind's link fields are filled, so the window shows the other kind's fields
    // blank.
    if (d.ticprogram == 1) d.zafoSirket = p.metin(QStringLiteral("Ticsirket"));
    if (d.ticprogram == 2) {
        d.logoServer = p.metin(QStringLiteral("Ticserver"));
        d.logoVeritab = p.metin(QStringLiteral("Ticveritab"));
        d.logoKullanici = p.metin(QStringLiteral("Ticuser"));
        // The password is resolved only for kind 2, so the secret store is not asked otherwise.
        d.logoSifre = TicariParola(p.metin(QStringLiteral("Ticpass")));
        d.logoSirket = p.metin(QStringLiteral("Ticsirket"));
    }
    // When Params has no progdizin column, progdizin stays empty instead of the read failing.
    if (p.var(QStringLiteral("progdizin"))) d.progdizin = p.metin(QStringLiteral("progdizin"));
    return d;
}

void Kaydet(Sorgu& q, const Degerler& d) {
    // Normally still open from the window's showing; if not, open it as every step does.
    q.baglanti().AcmayaCalis();
    // The shared component is closed and cleared, so no earlier statement's text or result is
    // carried into this update.
    q.Close();
    q.clearSql();
    // There is no WHERE clause, so the update sets every row of Params, which holds one.
    q.addSql(
        QStringLiteral("Update params set kulisim=:kulisim, kulsirket=:kulsirket, "
                       "Eposta=:Eposta, Ticprogram=:Ticprogram,"));
    q.addSql(
        QStringLiteral("Ticserver=:Ticserver, Ticveritab=:Ticveritab, Ticuser=:Ticuser, "
                       "Ticpass=:Ticpass, Ticsirket=:Ticsirket, Ticdonem=:Ticdonem"));
    q.paramText(QStringLiteral("kulisim"), d.kulisim);
    q.paramText(QStringLiteral("kulsirket"), d.kulsirket);
    q.paramText(QStringLiteral("Eposta"), d.eposta);
    q.paramInt(QStringLiteral("Ticprogram"), d.ticprogram);
    // The value is an empty text rather than a null QString, so unused columns are written as
    // empty strings and not NULL.
    const QString bos = QLatin1String("");
    const bool logo = d.ticprogram == 2;
    // Ticsirket serves both kinds: the company file for kind 1 and the ERP firm for kind 2.
    q.paramText(QStringLiteral("Ticsirket"), d.ticprogram == 1 ? d.zafoSirket
                                             : logo            ? d.logoSirket
                                                               : bos);
    q.paramText(QStringLiteral("Ticserver"), logo ? d.logoServer : bos);
    q.paramText(QStringLiteral("Ticveritab"), logo ? d.logoVeritab : bos);
    q.paramText(QStringLiteral("Ticuser"), logo ? d.logoKullanici : bos);
    // The password goes to the desktop's secret store when one takes it.
    const QString sifre = logo ? d.logoSifre : bos;
    // Yaz is called even with an empty password, so the store's entry follows what is being saved.
    const bool kasada = ParolaKasasi::Yaz(ParolaKasasi::kTicari, sifre);
    // When the store took the password, the column is emptied; otherwise the password is written
    // to the column.
    q.paramText(QStringLiteral("Ticpass"), kasada ? bos : sifre);
    q.paramText(QStringLiteral("Ticdonem"), bos);
    q.Execute();
    q.Close();
}

Kontrol ZafoKontrol(const QString& dosya) {
    if (dosya.isEmpty())
        return {QStringLiteral("Lütfen Zafo programının yüklü olduğu dizindeki prodata altından "
                               "çalıştığınız şirket dosyasını seçiniz !.."),
                false, false};
    const Kontrol yanlis{QStringLiteral("Lütfen Zafo şirketini doğru seçiniz !.."), false, false};
    // The file must open as a Jet database and have the card table; its rows are not read.
    if (!Jet::JetMi(dosya)) return yanlis;
    QStringList tablolar;
    // Sessizce turns a failure into false instead of an exception, so a damaged file gets the same
    // message as a wrong one.
    if (!Sessizce([&] { tablolar = Jet::Tablolar(dosya); })) return yanlis;
    if (!tablolar.contains(QStringLiteral("Carikart"), Qt::CaseInsensitive)) return yanlis;
    return {QStringLiteral("Zafo şirketi doğru seçilmiş. Şimdi kayıt edebilirsiniz."), false, true};
}

Kontrol LogoKontrol(const Logo::Bilgiler& bilgi, const QString& firma) {
    Logo::Oturum o;
    try {
        o.Ac(bilgi);
    } catch (const Logo::Hata&) {
        return {QStringLiteral("Lütfen Logo bağlantı bilgilerini doğru giriniz !.."), false, false};
    }
    try {
        o.Sorgula(Logo::KontrolSorgusu(firma).join(QLatin1Char('\n')));
    } catch (const Logo::Hata&) {
        // The session opened, so only the card table is at fault; the flag marks this outcome for
        // a warning rather than the error dialog.
        return {
            QStringLiteral("Logo cari kart tablosu açılamadı. Bilgilerinizi kontrol ediniz !.."),
            true, false};
    }
    return {QStringLiteral("Logo bilgileri doğru girilmiş. Şimdi kayıt edebilirsiniz."), false,
            true};
}

}  // namespace Parametreler
