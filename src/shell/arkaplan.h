#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

// Work that waits on the outside world (a company file on a share that does
// not answer, an ERP server that keeps silent) runs on a thread of its own
// while the interface goes on. After a moment a small window says what is
// being waited for and offers "İptal". Cancelling returns at once: the work
// runs on to its own end (its time-outs bound it) and its result is dropped,
// so it must hold copies of what it reads and touch nothing of the windows'.
namespace ArkaPlan {

// Milliseconds before the waiting window shows: a quick answer shows none.
inline constexpr int kPencereGecikmesi = 300;

// Works still running, cancelled ones included (tests wait for them to end).
int SurenIsler();

// Runs the work and waits for it without blocking the interface. False when
// the user cancelled or the owner went away meanwhile; then the caller must
// return without touching the owner.
bool Bekle(QWidget* sahip, const QString& metin, const std::function<void()>& is);

// The same with a result; an exception the work raised is raised here again.
template <typename T>
std::optional<T> Calistir(QWidget* sahip, const QString& metin, std::function<T()> is) {
    struct Durum {
        std::optional<T> sonuc;
        std::exception_ptr hata;
    };
    auto durum = std::make_shared<Durum>();
    const bool bitti = Bekle(sahip, metin, [durum, is = std::move(is)] {
        try {
            durum->sonuc.emplace(is());
        } catch (...) {
            durum->hata = std::current_exception();
        }
    });
    if (!bitti) return std::nullopt;
    if (durum->hata) std::rethrow_exception(durum->hata);
    return std::move(durum->sonuc);
}

}  // namespace ArkaPlan
