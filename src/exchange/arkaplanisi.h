#pragma once

#include <QObject>
#include <QString>
#include <atomic>
#include <functional>

#include "aktarimsonucu.h"

class Baglanti;
class QThread;

// Runs a file or sync step off the interface thread, on a connection of its
// own to the program's file (SQLite's lock keeps the two writers apart), with
// progress and a way to stop it.
class ArkaPlanIsi : public QObject {
    Q_OBJECT

public:
    using Is = std::function<AktarimSonucu(Baglanti& db, const Ilerleme& ilerleme)>;

    ArkaPlanIsi(QString veritabaniYolu, Is is, QObject* parent = nullptr);
    ~ArkaPlanIsi() override;

    void Baslat();
    void Iptal() { iptal_ = true; }
    bool Calisiyor() const;

signals:
    void ilerledi(qint64 yapilan, qint64 toplam);
    void bitti(const AktarimSonucu& sonuc);

private:
    QString yol_;
    Is is_;
    QThread* is_parcacigi_ = nullptr;
    std::atomic_bool iptal_{false};
    AktarimSonucu sonuc_;
};
