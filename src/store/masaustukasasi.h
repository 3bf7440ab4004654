#pragma once

#include "parolakasasi.h"

// The desktop's secret store (Secret Service, KWallet) through QtKeychain,
// under the service name "Kovimaro". Each call waits for its answer on an
// event loop of its own; it answers only on the interface thread, where the
// store's replies arrive, and elsewhere acts as if no store ran.
class MasaustuKasasi : public ParolaKasasi::Kasa {
public:
    bool Var() override;
    std::optional<QString> Oku(const QString& ad) override;
    bool Yaz(const QString& ad, const QString& parola) override;
    bool Sil(const QString& ad) override;

private:
    std::optional<bool> var_;  // asked once per run
};
