#include "butunluk.h"

#include <sqlite3.h>

#include <QFile>
#include <QStringList>

#include "dbhatasi.h"

ButunlukDenetimi::ButunlukDenetimi(const QString& yol, std::function<void(Durum)> bitince)
    : yol_(yol) {
    // is_ is the last member, so yol_, kilit_ and the state are built before the thread can touch
    // them.
    is_ = std::thread([this, b = std::move(bitince)]() mutable { calis(std::move(b)); });
}

ButunlukDenetimi::~ButunlukDenetimi() {
    {
        std::lock_guard<std::mutex> k(kilit_);
        durdur_ = true;
        if (db_) sqlite3_interrupt(db_);
    }
    if (is_.joinable()) is_.join();
}

void ButunlukDenetimi::calis(std::function<void(Durum)> bitince) {
    sqlite3* db = nullptr;
    Durum sonuc = Durum::Yapilamadi;
    QStringList satirlar;
    int rc = sqlite3_open_v2(QFile::encodeName(yol_).constData(), &db,
                             SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc == SQLITE_OK) {
        // Another program may hold the file for a while (a backup tool).
        sqlite3_busy_timeout(db, 30000);
        {
            std::lock_guard<std::mutex> k(kilit_);
            db_ = db;
            // Covers a stop that came before db_ was stored, when the destructor had no handle to
            // interrupt.
            if (durdur_) sqlite3_interrupt(db);
        }
        sqlite3_stmt* st = nullptr;
        // At most 20 problem lines come back; a sound file gives exactly one row, "ok".
        rc = sqlite3_prepare_v2(db, "PRAGMA quick_check(20)", -1, &st, nullptr);
        if (rc == SQLITE_OK) {
            while ((rc = sqlite3_step(st)) == SQLITE_ROW)
                satirlar << QString::fromUtf8(
                    reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        }
        sqlite3_finalize(st);
        if (rc == SQLITE_DONE)
            sonuc = satirlar == QStringList{QStringLiteral("ok")} ? Durum::Saglam : Durum::Bozuk;
        else if ((rc & 0xff) == SQLITE_CORRUPT || (rc & 0xff) == SQLITE_NOTADB)
            sonuc = Durum::Bozuk;
        else if ((rc & 0xff) == SQLITE_INTERRUPT)
            sonuc = Durum::Durduruldu;
        if (rc != SQLITE_DONE) satirlar << QString::fromUtf8(sqlite3_errmsg(db));
    } else {
        satirlar << QString::fromUtf8(sqlite3_errstr(rc));
    }
    {
        std::lock_guard<std::mutex> k(kilit_);
        // db_ is cleared and the connection closed under the lock, so the destructor never
        // interrupts a closed handle.
        db_ = nullptr;
        sqlite3_close_v2(db);
        // A requested stop overrides even a completed Saglam; only a Bozuk finding is kept.
        if (durdur_ && sonuc != Durum::Bozuk) sonuc = Durum::Durduruldu;
        durum_ = sonuc;
        ayrinti_ = satirlar.join(QLatin1Char('\n'));
    }
    bitti_.notify_all();
    // Called outside the lock, so bitince may call durum() or ayrinti() without deadlock.
    if (bitince) bitince(sonuc);
}

ButunlukDenetimi::Durum ButunlukDenetimi::durum() const {
    std::lock_guard<std::mutex> k(kilit_);
    return durum_;
}

QString ButunlukDenetimi::ayrinti() const {
    std::lock_guard<std::mutex> k(kilit_);
    return ayrinti_;
}

ButunlukDenetimi::Durum ButunlukDenetimi::Bekle(int ms) const {
    std::unique_lock<std::mutex> k(kilit_);
    // On time-out the predicate is still false and Suruyor is returned.
    bitti_.wait_for(k, std::chrono::milliseconds(ms), [this] { return durum_ != Durum::Suruyor; });
    return durum_;
}

void ButunlukDenetimi::YazmaIzni() const {
    switch (Bekle(kYazmaBeklemesiMs)) {
        case Durum::Saglam:
        case Durum::Yapilamadi:
            return;
        case Durum::Suruyor:
            throw DbHatasi(QStringLiteral(
                "Veritabanı dosyası açılışta denetleniyor; denetim bitmeden hiçbir şey yazılmaz. "
                "Birkaç saniye sonra işlemi yeniden deneyin; yazdıklarınız kaybolmadı."));
        case Durum::Bozuk:
            throw DbHatasi(QStringLiteral("quick_check: %1").arg(ayrinti()), SQLITE_CORRUPT);
        case Durum::Durduruldu:
            throw DbHatasi(QStringLiteral("Program kapanıyor; kayıt yazılmadı."));
    }
}
