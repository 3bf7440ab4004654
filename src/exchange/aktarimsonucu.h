#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// What an import, an export or a sync did, in the counts the user is told.
struct AktarimSonucu {
    int eklenen = 0;
    int degisen = 0;
    int ayni = 0;     // already as the file has it
    int atlanan = 0;  // could not be taken in
    int silinen = 0;
    int yazilan = -1;    // an export: the records written
    QStringList notlar;  // what could not be kept, one line each
    QString hata;        // set when the work failed as a whole
    QString ozetMetni;   // a summary made by another copy of the program
    bool iptal = false;

    bool basarili() const { return hata.isEmpty() && !iptal; }
    void Not(const QString& metin) { notlar.append(metin); }
    // One line: "3 eklendi, 1 değişti, 0 aynı, 2 atlandı" or the failure.
    QString Ozet() const;
};

// Progress of a long step: done and total units; returns false when the user
// asked to stop.
using Ilerleme = std::function<bool(qint64 yapilan, qint64 toplam)>;
#include <QMetaType>
Q_DECLARE_METATYPE(AktarimSonucu)
