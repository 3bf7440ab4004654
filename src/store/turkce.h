#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QStringView>

class QCollator;

// Turkish text order and Turkish display formats, whatever the machine's locale.
namespace Turkce {

const QLocale& Yerel();

// Compares two texts in Turkish alphabetical order, without regard to case
// (Çetin after Cem, İsmail after Irmak; İ equals i and I equals ı).
int Karsilastir(QStringView a, QStringView b);
bool Esit(QStringView a, QStringView b);
// The same order over UTF-8 texts, as the database hands them to its collation.
int KarsilastirUtf8(const char* a, int uzA, const char* b, int uzB);

// The collator behind this order (tr_TR, case ignored), for sort keys.
const QCollator& Harmanlayici();
// The order of a character that sorts on its own (the printable ASCII
// characters and the Turkish letters), case ignored: comparing two such texts
// character by character by these weights gives the collator's answer. 0 for
// any other character, which only the collator orders.
quint16 Agirlik(char16_t c);

// The name under which the data module's connection knows this order in SQL:
// "ORDER BY Ad COLLATE TURKCE".
inline constexpr const char* kHarmanlama = "TURKCE";
// The function that folds a text in SQL, as Katla does: "KATLA(Ad, 0)".
inline constexpr const char* kKatlama = "KATLA";

// A text folded for searching: lower case the Turkish way (I is ı, İ is i) and
// accents dropped from every letter but the Turkish ones ("Â" is "a", "Ç" is
// "ç"). With harfsiz (the "Türkçe harfleri yok say" option) the Turkish
// letters fold to their plain Latin ones as well: ç→c, ğ→g, ı→i, ö→o, ş→s, ü→u.
// A text matches a search when its fold contains the search's fold.
QString Katla(QStringView metin, bool harfsiz = false);
// Whether metin matches the search aranan (an empty search matches all).
bool Eslesir(QStringView metin, QStringView aranan, bool harfsiz = false);
// The same fold in SQL over several expressions at once, for a search in all
// of them: "KATLA(A, B, :Harfsiz)", the texts joined by a blank, a NULL one
// empty. A row matches when instr(<this>, :Aranan) > 0, :Aranan being the
// search's Katla.
QString KatlaSql(const QStringList& ifadeler);

QString Tarih(const QDate& gun);          // 11.12.2026, empty for the zero date
QString Sayi(double deger, int ondalik);  // 1.500,25 with the given decimals
QString Tutar(double deger);              // "#,##0.00": 1.500,00
QString KisaTutar(double deger);          // ",0.##": 1.500,25 / 12,5 / 0 shown as 0

}  // namespace Turkce
