#include "masaustukasasi.h"

#include <qt6keychain/keychain.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>

namespace {

const QString kServis = QStringLiteral("Kovimaro");

bool arayuzIpligi() {
    return QCoreApplication::instance() &&
           QThread::currentThread() == QCoreApplication::instance()->thread();
}

// Runs a job to its end and gives its error code.
QKeychain::Error calistir(QKeychain::Job& is) {
    is.setAutoDelete(false);
    is.setInsecureFallback(false);  // the file fallback is ours, with its warning
    QEventLoop dongu;
    QObject::connect(&is, &QKeychain::Job::finished, &dongu, &QEventLoop::quit);
    is.start();
    dongu.exec();
    return is.error();
}

}  // namespace

bool MasaustuKasasi::Var() {
    if (!arayuzIpligi()) return false;
    if (!var_) {
        QKeychain::ReadPasswordJob is(kServis);
        is.setKey(QStringLiteral("__deneme__"));
        const QKeychain::Error e = calistir(is);
        var_ = e == QKeychain::NoError || e == QKeychain::EntryNotFound;
    }
    return *var_;
}

std::optional<QString> MasaustuKasasi::Oku(const QString& ad) {
    if (!Var()) return std::nullopt;
    QKeychain::ReadPasswordJob is(kServis);
    is.setKey(ad);
    if (calistir(is) != QKeychain::NoError) return std::nullopt;
    return is.textData();
}

bool MasaustuKasasi::Yaz(const QString& ad, const QString& parola) {
    if (!Var()) return false;
    QKeychain::WritePasswordJob is(kServis);
    is.setKey(ad);
    is.setTextData(parola);
    return calistir(is) == QKeychain::NoError;
}

bool MasaustuKasasi::Sil(const QString& ad) {
    if (!Var()) return false;
    QKeychain::DeletePasswordJob is(kServis);
    is.setKey(ad);
    const QKeychain::Error e = calistir(is);
    return e == QKeychain::NoError || e == QKeychain::EntryNotFound;
}
