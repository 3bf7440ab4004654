#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

#include "aktarimsonucu.h"

class ArkaIs;
class Baglanti;

// Runs a file or sync step off the interface thread on an ArkaIs, on a
// connection of its own to the program's file (SQLite's lock keeps the two
// writers apart), with progress and a way to stop it.
class ArkaPlanIsi : public QObject {
    Q_OBJECT

public:
    using Is = std::function<AktarimSonucu(Baglanti& db, const Ilerleme& ilerleme)>;

    ArkaPlanIsi(QString veritabaniYolu, Is is, QObject* parent = nullptr);
    ~ArkaPlanIsi() override;

    void Baslat();
    void Iptal();
    bool Calisiyor() const;

signals:
    void ilerledi(qint64 yapilan, qint64 toplam);
    void bitti(const AktarimSonucu& sonuc);

private:
    AktarimSonucu sonuc_;
    // Declared last: its end waits for the work before sonuc_ goes away.
    std::unique_ptr<ArkaIs> is_;
};
