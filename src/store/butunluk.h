#pragma once

#include <QString>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

struct sqlite3;

// The whole-file check of the data file (PRAGMA quick_check), run at start on
// a read-only connection of its own on a worker thread, so that start-up does
// not wait for it however large the file is. Until it has passed, nothing may
// be written: a damaged file must stay as it was for the user to rescue.
class ButunlukDenetimi {
public:
    enum class Durum {
        Suruyor,     // still reading the file
        Saglam,      // the check passed
        Bozuk,       // the file is damaged: nothing may be written
        Yapilamadi,  // the check could not run (locked, unreadable); writes are let through
        Durduruldu   // stopped at the end of the run
    };

    // Starts the check at once. bitince runs on the worker thread with the
    // result; the caller passes it on to its own thread.
    ButunlukDenetimi(const QString& yol, std::function<void(Durum)> bitince = {});
    // Stops a check still running and waits for the worker.
    ~ButunlukDenetimi();
    ButunlukDenetimi(const ButunlukDenetimi&) = delete;
    ButunlukDenetimi& operator=(const ButunlukDenetimi&) = delete;

    Durum durum() const;
    // The first lines the check reported, or the engine's error text.
    QString ayrinti() const;
    // Waits up to ms milliseconds for the result and returns the state then.
    Durum Bekle(int ms) const;

    // The write gate of the data module's connection: returns when writing is
    // allowed; raises DbHatasi when the file is damaged, or when the check is
    // still running after a short wait (the step is then refused whole and
    // can be tried again a moment later).
    void YazmaIzni() const;
    static constexpr int kYazmaBeklemesiMs = 2000;

private:
    void calis(std::function<void(Durum)> bitince);

    QString yol_;
    mutable std::mutex kilit_;
    mutable std::condition_variable bitti_;
    Durum durum_ = Durum::Suruyor;
    QString ayrinti_;
    sqlite3* db_ = nullptr;  // the worker's connection, for stopping it
    bool durdur_ = false;
    std::thread is_;
};
