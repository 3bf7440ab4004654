#include "masaustukasasi.h"

#include <qt6keychain/keychain.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMutex>
#include <QThread>
#include <QWaitCondition>
#include <memory>

namespace {

const QString kServis = QStringLiteral("Kovimaro");

bool arayuzIpligi() {
    return QCoreApplication::instance() &&
           QThread::currentThread() == QCoreApplication::instance()->thread();
}

// An object on the thread the store's jobs run on. QtKeychain runs its jobs
// one after another on the thread that started the first, so all of ours
// start here. The thread lives as long as the program and is never waited
// for: a store that never answers keeps it busy, nothing else.
QObject* kasaIpligi() {
    static QObject* baglam = [] {
        auto* iplik = new QThread;
        iplik->setObjectName(QStringLiteral("ParolaKasasi"));
        auto* b = new QObject;
        b->moveToThread(iplik);
        iplik->start();
        return b;
    }();
    return baglam;
}

enum class Tur { Oku, Yaz, Sil };

struct Cevap {
    QKeychain::Error hata = QKeychain::OtherError;
    QString metin;
};

// Shared with the job; an answer that comes after the caller gave up is dropped.
struct Ortak {
    QMutex kilit;
    QWaitCondition geldi;
    std::optional<Cevap> cevap;
};

// Runs a job on the store's thread and waits at most `sure` milliseconds for
// its answer. nullopt: the store did not answer in time.
std::optional<Cevap> calistir(Tur tur, const QString& ad, const QString& parola, int sure) {
    auto ortak = std::make_shared<Ortak>();
    QMetaObject::invokeMethod(
        kasaIpligi(),
        [ortak, tur, ad, parola] {
            QKeychain::Job* is = nullptr;
            switch (tur) {
                case Tur::Oku:
                    is = new QKeychain::ReadPasswordJob(kServis);
                    break;
                case Tur::Yaz: {
                    auto* yazma = new QKeychain::WritePasswordJob(kServis);
                    yazma->setTextData(parola);
                    is = yazma;
                    break;
                }
                case Tur::Sil:
                    is = new QKeychain::DeletePasswordJob(kServis);
                    break;
            }
            is->setKey(ad);
            is->setAutoDelete(true);
            is->setInsecureFallback(false);  // the file fallback is ours, with its warning
            QObject::connect(is, &QKeychain::Job::finished, is, [ortak](QKeychain::Job* biten) {
                Cevap c;
                c.hata = biten->error();
                if (auto* okuma = qobject_cast<QKeychain::ReadPasswordJob*>(biten))
                    c.metin = okuma->textData();
                QMutexLocker k(&ortak->kilit);
                ortak->cevap = c;
                ortak->geldi.wakeAll();
            });
            is->start();
        },
        Qt::QueuedConnection);
    QMutexLocker k(&ortak->kilit);
    const QDeadlineTimer son(sure);
    while (!ortak->cevap)
        if (!ortak->geldi.wait(&ortak->kilit, son)) break;
    return ortak->cevap;
}

}  // namespace

bool MasaustuKasasi::Var() {
    if (!arayuzIpligi()) return false;
    if (!var_) {
        const auto c = calistir(Tur::Oku, QStringLiteral("__deneme__"), QString(), sure_);
        var_ = c && (c->hata == QKeychain::NoError || c->hata == QKeychain::EntryNotFound);
    }
    return *var_;
}

std::optional<QString> MasaustuKasasi::Oku(const QString& ad) {
    if (!Var()) return std::nullopt;
    const auto c = calistir(Tur::Oku, ad, QString(), sure_);
    if (!c) var_ = false;
    if (!c || c->hata != QKeychain::NoError) return std::nullopt;
    return c->metin;
}

bool MasaustuKasasi::Yaz(const QString& ad, const QString& parola) {
    if (!Var()) return false;
    const auto c = calistir(Tur::Yaz, ad, parola, sure_);
    // A store that refuses to keep a password is as good as none: the
    // password then stays in the file, and the windows say so in red. (With
    // no secret service at all the probe read answers "not found" as a
    // working store would, so only the write tells.)
    if (!c || c->hata != QKeychain::NoError) var_ = false;
    return c && c->hata == QKeychain::NoError;
}

bool MasaustuKasasi::Sil(const QString& ad) {
    if (!Var()) return false;
    const auto c = calistir(Tur::Sil, ad, QString(), sure_);
    if (!c) var_ = false;
    return c && (c->hata == QKeychain::NoError || c->hata == QKeychain::EntryNotFound);
}
