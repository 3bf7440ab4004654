#pragma once

#include <QObject>
#include <atomic>
#include <functional>

class QThread;

// A piece of slow work (a backup, a restore, an import, a sync) on a thread of
// its own, with progress and a cancel, the way a window or the tray starts it. The
// work's result stays with the caller's own captured state; `bitti` comes on
// the thread that made the object once the work is over.
class ArkaIs : public QObject {
    Q_OBJECT

public:
    using Bildir = std::function<void(qint64 yapilan, qint64 toplam)>;
    using Is = std::function<void(const Bildir& ilerleme, const std::atomic_bool& iptal)>;

    explicit ArkaIs(Is is, QObject* parent = nullptr);
    // Cancels work still running and waits for it.
    ~ArkaIs() override;

    void baslat();
    void iptalEt() { iptal_ = true; }
    bool calisiyor() const { return calisiyor_; }
    // Tests and the command line: waits until the work is over and `bitti` was sent.
    void bekle();

signals:
    void ilerleme(qint64 yapilan, qint64 toplam);
    void bitti();

private:
    Is is_;
    QThread* is_parcacigi_ = nullptr;
    std::atomic_bool iptal_{false};
    bool calisiyor_ = false;
};
