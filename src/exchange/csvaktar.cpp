/*
 * Builds the two spreadsheet exports as byte arrays. Each one starts with the byte order mark and
 * a header row, then adds one ';'-joined row per record, each ending in CRLF. Text cells go
 * through hucre for quoting and the formula guard, and amounts go through tutar. The cash book
 * also carries a running balance that starts from the amount carried into the range.
 */
#include "csvaktar.h"

#include <QStringList>

#include "fihristkaydi.h"
#include "kasatoplam.h"
#include "sorgu.h"
#include "turkce.h"

namespace CsvAktar {

namespace {

// A text cell. A cell that a spreadsheet would take for a formula gets a
// leading apostrophe, so opening the file never runs what a description says.
QString hucre(const QString& metin) {
    QString s = metin;
    // The apostrophe goes in before any quoting, so it ends up inside the quotes. For example, -5
    // TL becomes '-5 TL.
    if (!s.isEmpty() && QStringLiteral("=+-@").contains(s.at(0))) s.prepend(QLatin1Char('\''));
    // A cell that holds the separator, a quote or a line break is wrapped in quotes, with inner
    // quotes doubled: a;"b becomes "a;""b".
    if (s.contains(QLatin1Char(';')) || s.contains(QLatin1Char('"')) ||
        s.contains(QLatin1Char('\n')) || s.contains(QLatin1Char('\r')))
        s = QLatin1Char('"') + s.replace(QLatin1Char('"'), QStringLiteral("\"\"")) +
            QLatin1Char('"');
    return s;
}

QString tutar(double deger) {
    // Built once from the Turkce::Yerel locale with grouping turned off, and always printed with
    // two decimals, so 1500.25 comes out with no thousands mark.
    static const QLocale yerel = [] {
        QLocale l = Turkce::Yerel();
        l.setNumberOptions(QLocale::OmitGroupSeparator);
        return l;
    }();
    return yerel.toString(deger, 'f', 2);
}

void satir(QByteArray& cikti, const QStringList& hucreler) {
    cikti += hucreler.join(QLatin1Char(';')).toUtf8();
    cikti += "\r\n";
}

QByteArray bom() {
    return QByteArray("\xEF\xBB\xBF");
}

}  // namespace

QByteArray Kasa(Baglanti& db, const QDate& bas, const QDate& bit) {
    Sorgu q(db);
    // The opening balance comes from KasaToplamlari for the start date. Each movement then adds
    // Giren and subtracts Cikan: a carry of 100, then 50 in and 20 out, gives a balance of 130.
    const KasaToplami devir = KasaToplamlari(q, bas);
    double bakiye = devir.devir;
    double giren = 0.0;
    double cikan = 0.0;
    QByteArray cikti = bom();
    satir(cikti, {QStringLiteral("Tarih"), QStringLiteral("Saat"), QStringLiteral("Açıklama"),
                  QStringLiteral("Giren"), QStringLiteral("Çıkan"), QStringLiteral("Bakiye")});
    satir(cikti, {Turkce::Tarih(bas), QString(), QStringLiteral("Devreden bakiye"), QString(),
                  QString(), tutar(bakiye)});
    // The same query object is reused for the movement list, so the earlier result is closed
    // before the new SQL is set.
    q.Close();
    q.setSql(QStringLiteral("Select Tarih, Saat, Giren, Cikan, Aciklama From Kasahar"));
    q.addSql(QStringLiteral("Where Tarih >= :Bas And Tarih <= :Bit"));
    q.addSql(QStringLiteral("Order By Tarih, Saat, Sirano"));
    q.paramDate(QStringLiteral("Bas"), bas);
    q.paramDate(QStringLiteral("Bit"), bit);
    q.Open();
    for (; !q.Eof(); q.Next()) {
        const double g = q.fieldFloat(QStringLiteral("Giren"));
        const double c = q.fieldFloat(QStringLiteral("Cikan"));
        giren += g;
        cikan += c;
        bakiye += g - c;
        satir(cikti,
              {Turkce::Tarih(q.fieldDate(QStringLiteral("Tarih"))),
               hucre(q.fieldText(QStringLiteral("Saat"))),
               hucre(q.fieldText(QStringLiteral("Aciklama"))), tutar(g), tutar(c), tutar(bakiye)});
    }
    // The closing row's in and out columns cover only the range's movements, while its balance
    // also includes the carried-over amount.
    satir(cikti, {Turkce::Tarih(bit), QString(), QStringLiteral("Toplam"), tutar(giren),
                  tutar(cikan), tutar(bakiye)});
    return cikti;
}

QByteArray Fihrist(Baglanti& db) {
    QByteArray cikti = bom();
    QStringList baslik;
    for (const FihristSutunu& s : FihristSutunlari()) baslik.append(QString::fromUtf8(s.baslik));
    baslik << QStringLiteral("Doğum Tarihi") << QStringLiteral("Özel Tarih");
    satir(cikti, baslik);
    for (const FihristKaydi& k : FihristKayitlari::Hepsi(db)) {
        QStringList hucreler;
        // Each address column is read through its member pointer in FihristSutunlari order, the
        // same order used for the header row.
        for (const FihristSutunu& s : FihristSutunlari()) hucreler.append(hucre(k.*s.alan));
        hucreler << Turkce::Tarih(k.dogumtarihi) << Turkce::Tarih(k.ozeltarih);
        satir(cikti, hucreler);
    }
    return cikti;
}

}  // namespace CsvAktar
