#pragma once

#include <QByteArray>
#include <QDate>

class Baglanti;

// Lists for spreadsheets and the accountant: ';'-separated, UTF-8 with a byte
// order mark, dates as 31.12.2026 and amounts as 1500,25, which LibreOffice
// and other spreadsheet programs in a Turkish locale read as dates and numbers.
namespace CsvAktar {

// The cash book from bas to bit: the balance carried over into bas first,
// each movement with the balance after it, and the totals last. Raises DbHatasi.
QByteArray Kasa(Baglanti& db, const QDate& bas, const QDate& bit);

// The address book, one contact a line, in the address list's order.
QByteArray Fihrist(Baglanti& db);

}  // namespace CsvAktar
