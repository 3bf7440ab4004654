#include "arkaplan.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QLabel>
#include <QMutex>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <atomic>
#include <thread>

namespace ArkaPlan {

namespace {

std::atomic<int> surenIsler{0};

// Shared between the interface and the worker; the worker only sets the flag
// and wakes the interface, which alone looks at the loop.
struct Ortak {
    QMutex kilit;
    bool bitti = false;
    QPointer<QEventLoop> dongu;
};

QDialog* beklemePenceresi(QWidget* sahip, const QString& metin, QEventLoop& dongu, bool& iptal) {
    auto* p = new QDialog(sahip ? sahip->window() : nullptr);
    p->setObjectName(QStringLiteral("FBekleme"));
    p->setWindowTitle(QStringLiteral("Lütfen Bekleyiniz ..."));
    p->setWindowModality(Qt::WindowModal);
    p->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* yazi = new QLabel(metin, p);
    yazi->setObjectName(QStringLiteral("LBekleme"));
    auto* cubuk = new QProgressBar(p);
    cubuk->setRange(0, 0);
    cubuk->setTextVisible(false);
    auto* dugme = new QPushButton(QStringLiteral("İptal"), p);
    dugme->setObjectName(QStringLiteral("BIptal"));
    auto* alt = new QHBoxLayout;
    alt->addStretch();
    alt->addWidget(dugme);
    auto* duzen = new QVBoxLayout(p);
    duzen->addWidget(yazi);
    duzen->addWidget(cubuk);
    duzen->addLayout(alt);
    const auto vazgec = [&dongu, &iptal] {
        iptal = true;
        dongu.quit();
    };
    QObject::connect(dugme, &QPushButton::clicked, &dongu, vazgec);
    // Esc and the window system's close mean the same as "İptal".
    QObject::connect(p, &QDialog::rejected, &dongu, vazgec);
    return p;
}

}  // namespace

int SurenIsler() {
    return surenIsler.load();
}

bool Bekle(QWidget* sahip, const QString& metin, const std::function<void()>& is) {
    auto ortak = std::make_shared<Ortak>();
    QEventLoop dongu;
    ortak->dongu = &dongu;
    ++surenIsler;
    std::thread([ortak, is] {
        // Calistir hands the work's own failures back; nothing may leave the thread.
        try {
            is();
        } catch (...) {
        }
        --surenIsler;
        QMutexLocker k(&ortak->kilit);
        ortak->bitti = true;
        if (QCoreApplication* uygulama = QCoreApplication::instance()) {
            QMetaObject::invokeMethod(
                uygulama,
                [ortak] {
                    if (ortak->dongu) ortak->dongu->quit();
                },
                Qt::QueuedConnection);
        }
    }).detach();

    const QPointer<QWidget> sahipVar(sahip);
    bool iptal = false;
    // Until the window shows, the user's clicks and keys wait for later:
    // nothing the user does can pull the owner away from under the work.
    {
        QEventLoop kisa;
        QTimer::singleShot(kPencereGecikmesi, &kisa, &QEventLoop::quit);
        ortak->dongu = &kisa;
        {
            QMutexLocker k(&ortak->kilit);
            if (ortak->bitti) return true;
        }
        kisa.exec(QEventLoop::ExcludeUserInputEvents);
        ortak->dongu = &dongu;
    }
    {
        QMutexLocker k(&ortak->kilit);
        if (ortak->bitti) return true;
    }
    // The owner closed meanwhile (the main window went to the tray): stop waiting.
    if (sahip) QObject::connect(sahip, &QObject::destroyed, &dongu, &QEventLoop::quit);
    const QPointer<QDialog> pencere = beklemePenceresi(sahip, metin, dongu, iptal);
    pencere->show();
    dongu.exec();
    delete pencere.data();
    if (!sahipVar && sahip) return false;
    if (iptal) {
        QMutexLocker k(&ortak->kilit);
        return ortak->bitti;
    }
    return true;
}

}  // namespace ArkaPlan
