#pragma once

#include <QDateTime>
#include <QObject>
#include <functional>
#include <memory>

#include "aktarimsonucu.h"
#include "esitleme.h"

class ArkaPlanIsi;
class QTimer;

// Runs the sync off the interface thread, one at a time: asked for ("Şimdi
// Eşitle") or every N minutes of the settings. The settings and the password
// are read here, on the interface thread, where the desktop's secret store
// answers; the worker gets them ready.
class Esitleyici : public QObject {
    Q_OBJECT

public:
    explicit Esitleyici(QString veritabaniYolu, QObject* parent = nullptr);
    ~Esitleyici() override;

    // Starts a sync with the stored settings, or with the ones given. False
    // (and nothing started) while one is running.
    bool Baslat();
    bool Baslat(const Esitleme::Ayarlar& ayarlar);
    bool Calisiyor() const;
    void Iptal();

    // The timed sync: a check at every minute. mesgul tells when a save may
    // be half done (an entry window open); the sync then waits for the next
    // check.
    void ZamanlamayiAc(std::function<bool()> mesgul);
    // One check of the timed sync; true when it started one.
    bool Denetle();

    // Whether a timed sync is due: never with 0 minutes, at once when none ran yet.
    static bool ZamaniGeldi(const QDateTime& son, const QDateTime& simdi, int dakika);

    QDateTime sonDeneme() const { return son_; }

signals:
    void basladi();
    void ilerledi(qint64 yapilan, qint64 toplam);
    void bitti(const AktarimSonucu& sonuc);

private:
    QString yol_;
    std::unique_ptr<ArkaPlanIsi> is_;
    QTimer* zamanlayici_;
    std::function<bool()> mesgul_;
    QDateTime son_;  // when the last sync started
};
