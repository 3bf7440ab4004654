#pragma once

#include <QHash>
#include <memory>

#include "parolakasasi.h"

// A secret store for tests, in memory: it can be switched off to stand for a
// desktop whose store does not answer. Installed for the lifetime of the
// object; the one before comes back afterwards.
class SahteKasa : public ParolaKasasi::Kasa {
public:
    bool acik = true;
    QHash<QString, QString> icerik;

    bool Var() override { return acik; }
    std::optional<QString> Oku(const QString& ad) override {
        if (!acik || !icerik.contains(ad)) return std::nullopt;
        return icerik.value(ad);
    }
    bool Yaz(const QString& ad, const QString& parola) override {
        if (acik) icerik.insert(ad, parola);
        return acik;
    }
    bool Sil(const QString& ad) override {
        if (acik) icerik.remove(ad);
        return acik;
    }
};

// Installs a SahteKasa for a scope.
class SahteKasaKur {
public:
    SahteKasaKur() {
        auto k = std::make_unique<SahteKasa>();
        kasa = k.get();
        onceki_ = ParolaKasasi::Kur(std::move(k));
    }
    ~SahteKasaKur() { ParolaKasasi::Kur(std::move(onceki_)); }
    SahteKasaKur(const SahteKasaKur&) = delete;
    SahteKasaKur& operator=(const SahteKasaKur&) = delete;

    SahteKasa* kasa;

private:
    std::unique_ptr<ParolaKasasi::Kasa> onceki_;
};
