#pragma once

#include <QDate>
#include <QHash>
#include <QString>
#include <QVariant>

class Sorgu;

// The one row of Params, the program's settings with a column each, read in
// one go. Columns are found without regard to case. Reading a column the file
// lacks (a file from an older version) raises DbHatasi, as a statement's field
// does, so that each reader says what a missing setting means to it. A table
// without its row reads as NULL everywhere: 0, the empty text, the zero date.
class ParamsSatiri {
public:
    bool var(const QString& sutun) const { return degerler_.contains(sutun.toLower()); }
    qint64 sayi(const QString& sutun) const;
    QString metin(const QString& sutun) const;
    QDate gun(const QString& sutun) const;

private:
    friend ParamsSatiri ParamsOku(Sorgu& q);
    QVariant deger(const QString& sutun) const;

    QHash<QString, QVariant> degerler_;  // key: lower-case column name
};

// Reads the row through q, opening the file when it is closed; q is left
// closed. Raises DbHatasi when the table cannot be read.
[[nodiscard]] ParamsSatiri ParamsOku(Sorgu& q);
