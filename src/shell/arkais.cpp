/*
 * Runs one Is callback on a fresh low-priority QThread per baslat, handing it a thinned progress
 * callback and the shared cancel flag. The thread's finished signal, handled on this object's
 * thread, clears calisiyor_ and sends bitti.
 */
#include "arkais.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>

ArkaIs::ArkaIs(Is is, QObject* parent) : QObject(parent), is_(std::move(is)) {}

ArkaIs::~ArkaIs() {
    if (is_parcacigi_) {
        iptal_ = true;
        is_parcacigi_->wait();
        delete is_parcacigi_;
    }
}

void ArkaIs::baslat() {
    // A call while the work still runs is ignored.
    if (calisiyor_) return;
    calisiyor_ = true;
    iptal_ = false;
    delete is_parcacigi_;
    is_parcacigi_ = QThread::create([this] {
        // Progress is passed on at most every few hundredths of the whole.
        qint64 sonBildirilen = -1;
        is_(
            [this, &sonBildirilen](qint64 yapilan, qint64 toplam) {
                // Steps of half a percent: with toplam 1000, yapilan 4 gives step 0 and 5 gives
                // step 1, so at most 201 reports; a toplam of 0 or less reports once.
                const qint64 adim = toplam > 0 ? yapilan * 200 / toplam : 0;
                if (adim == sonBildirilen) return;
                sonBildirilen = adim;
                emit ilerleme(yapilan, toplam);
            },
            iptal_);
    });
    connect(is_parcacigi_, &QThread::finished, this, [this] {
        calisiyor_ = false;
        emit bitti();
    });
    is_parcacigi_->start(QThread::LowPriority);
}

void ArkaIs::bekle() {
    if (!calisiyor_) return;
    QEventLoop dongu;
    connect(this, &ArkaIs::bitti, &dongu, &QEventLoop::quit);
    if (calisiyor_) dongu.exec();
}
