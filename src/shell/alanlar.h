#pragma once

#include <QDate>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <optional>

class QToolButton;
class QCalendarWidget;

// A date field: day, month and year with dots ("  .  .    " when empty) and a
// drop-down calendar. Its value is a day without time. The date rule of the
// entry windows: an empty field stands for the zero date (30.12.1899), and the
// zero date shows empty. A field with digits that make no date (31.02.2026,
// "12.05.") is not empty: the entry windows refuse to save it (AlanlarGecerli).
class TarihAlani : public QLineEdit {
    Q_OBJECT

public:
    explicit TarihAlani(QWidget* parent = nullptr);

    QDate tarih() const;  // null when empty or not a date
    void setTarih(const QDate& gun);
    // The date rule, both ways.
    QDate kayitDegeri() const;             // empty -> the zero date
    void kayittanYukle(const QDate& gun);  // the zero date -> empty
    bool bos() const;                      // no digit typed
    bool gecersiz() const { return !bos() && !tarih().isValid(); }

signals:
    void tarihDegisti();

protected:
    void resizeEvent(QResizeEvent* olay) override;
    void keyPressEvent(QKeyEvent* olay) override;

private:
    void takvimAc();
    QToolButton* dugme_;
};

// A time field with hours and minutes ("!90:00": the first hour digit may be
// left out, the others are required). It can be empty ("  :  "), but it will
// not be left with a required digit missing.
class SaatAlani : public QLineEdit {
    Q_OBJECT

public:
    explicit SaatAlani(QWidget* parent = nullptr);

    // The text as stored: "HH:mm", " 9:30", or "  :  " when empty.
    QString metin() const;
    void setMetin(const QString& saat);
    QTime saat() const;  // invalid when empty or incomplete
    void setSaat(const QTime& saat);
    bool bos() const;
    bool eksik() const;  // some digits typed, a required one missing
    // Not empty, and not a time of day (incomplete, or 25:99).
    bool gecersiz() const { return !bos() && !saat().isValid(); }

protected:
    void focusOutEvent(QFocusEvent* olay) override;
};

// Reads an amount written in either convention: "1.234,56", "1,234.56",
// "1234.56", "12,5", "-3". A lone separator before one or two digits is the
// decimal one, before three it groups thousands. Nothing when the text is not
// an amount: letters, more than two decimals, or more than kTutarRakam digits.
inline constexpr int kTutarRakam = 15;
std::optional<double> TutarOku(const QString& metin);

// An amount: right-aligned, at most two decimals, a minus sign, shown with
// thousands separators (",0.##") also while it is typed; 0 shows empty. A
// pasted amount is read with TutarOku, or refused with a message, the field
// keeping what it held; typing stops at kTutarRakam digits.
class TutarAlani : public QLineEdit {
    Q_OBJECT

public:
    explicit TutarAlani(QWidget* parent = nullptr);

    double deger() const;
    void setDeger(double deger);

signals:
    void degerDegisti(double deger);

private:
    void yazilirken(const QString& metin);
    bool yapistirildi(const QString& yazilan);
    QString onceki_;
};

// Keeps a multi-line box within a number of characters (the width of the
// column it is stored in; line breaks count). Typing or pasting past it drops
// the end of what was just put in, never the text that was there before.
void MetinSiniriKoy(QPlainTextEdit* kutu, int enCok);

// A multi-line note: Enter starts a new line, Tab leaves the field, and it
// holds no more characters than its column does (MetinSiniriKoy).
class NotAlani : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit NotAlani(int enFazla, QWidget* parent = nullptr);

    int enFazla() const { return enFazla_; }

private:
    int enFazla_;
};

// One-line fields keep one line: a line break pasted into one becomes a space.
// The entry windows give this to every plain text field they hold.
void TekSatir(QLineEdit* alan);

// Limits a field to its column's length in the schema (Sema::Uzunluk).
void SutunSiniri(QLineEdit* alan, const QString& tablo, const QString& sutun);

// Puts a chosen path into a field: one longer than the field takes is not cut
// short but refused with a message (false), the field keeping what it held.
bool YoluYaz(QLineEdit* alan, const QString& yol);

// The check every entry window makes before it saves: every date and time
// field in the window is empty or holds a real date or time. The first that
// does not gets the focus and a message that names it; the window keeps
// everything typed. Fields whose value the save leaves out are named in haric.
bool AlanlarGecerli(QWidget* pencere, const QList<QWidget*>& haric = {});
