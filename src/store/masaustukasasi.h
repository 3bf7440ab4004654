#pragma once

#include "parolakasasi.h"

// The desktop's secret store (Secret Service, KWallet) through QtKeychain,
// under the service name "Kovimaro". The store's jobs run on a thread of
// their own with its own event loop; a call waits for its answer a bounded
// time without running an event loop here (no timer or window is re-entered
// meanwhile). A store that does not answer in time counts as absent for the
// rest of the run, so the password stays in the file with its warning. It
// answers only on the interface thread, and elsewhere acts as if no store ran.
class MasaustuKasasi : public ParolaKasasi::Kasa {
public:
    // sure: milliseconds a store has to answer one call.
    explicit MasaustuKasasi(int sure = kSure) : sure_(sure) {}

    bool Var() override;
    std::optional<QString> Oku(const QString& ad) override;
    bool Yaz(const QString& ad, const QString& parola) override;
    bool Sil(const QString& ad) override;

    static constexpr int kSure = 3000;

private:
    int sure_;
    std::optional<bool> var_;  // asked once per run
};
