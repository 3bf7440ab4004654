/*
 * Photographs modal windows as they appear. A 40 ms timer runs bak, which takes the active modal
 * widget and handles each one once, since gorulen_ holds it until it is destroyed. The widget goes
 * to the handler registered for its object name, or else to cekVeKapat under the name from
 * pencereAdi. modalIcinde sets siradakiAd_ for windows opened by its step. kaydet and ekranKaydet
 * write PNGs under klasor_ with the current prefix, print the path and count each success in
 * sayi_.
 */
#include "cekim.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cstdio>

Cekim::Cekim(QString klasor) : klasor_(std::move(klasor)) {
    bekci_.setInterval(40);
    connect(&bekci_, &QTimer::timeout, this, &Cekim::bak);
    bekci_.start();
}

// A nested event loop, so the watch timer and pending events keep running during the wait.
void Cekim::bekle(int ms) {
    QEventLoop dongu;
    QTimer::singleShot(ms, &dongu, &QEventLoop::quit);
    dongu.exec();
}

// A dialog is ended with done so that its exec returns; other windows are closed.
void Cekim::kapat(QWidget* pencere) {
    if (auto* d = qobject_cast<QDialog*>(pencere))
        d->done(QDialog::Rejected);
    else
        pencere->close();
}

QString Cekim::Kisalt(const QString& ad) {
    static const QHash<QChar, QString> harfler = {
        {QChar(0x00E7), QStringLiteral("c")}, {QChar(0x011F), QStringLiteral("g")},
        {QChar(0x0131), QStringLiteral("i")}, {QChar(0x00F6), QStringLiteral("o")},
        {QChar(0x015F), QStringLiteral("s")}, {QChar(0x00FC), QStringLiteral("u")},
    };
    // Worked: 'Retro (internal)' is lowercased and 'retro' is kept. The space and '(' set tire, so
    // 'i' adds one dash first. The closing ')' sets tire with nothing after it, giving
    // 'retro-internal'. Characters before the first kept one add no dash; the six mapped letters
    // become ASCII, and other non-ASCII characters act as separators.
    QString sonuc;
    bool tire = false;
    for (const QChar c : ad.toLower()) {
        const QString h =
            harfler.value(c, c.isLetterOrNumber() && c.unicode() < 128 ? QString(c) : QString());
        if (h.isEmpty()) {
            tire = !sonuc.isEmpty();
            continue;
        }
        if (tire) sonuc += QLatin1Char('-');
        tire = false;
        sonuc += h;
    }
    return sonuc;
}

QString Cekim::pencereAdi(QWidget* pencere) const {
    static const QHash<QString, QString> bilinen = {
        {QStringLiteral("FTemalar"), QStringLiteral("temalar")},
        {QStringLiteral("FTanimyedek"), QStringLiteral("yedekleme-tanimlari")},
        {QStringLiteral("FHakkinda"), QStringLiteral("hakkinda")},
        {QStringLiteral("FYonetimpaneli"), QStringLiteral("yonetim-paneli")},
        {QStringLiteral("FVeritabgoster"), QStringLiteral("veritabani")},
        {QStringLiteral("FSilonay"), QStringLiteral("silme-onayi")},
        {QStringLiteral("FKacirilanAlarmlar"), QStringLiteral("kacirilan-alarmlar")},
        {QStringLiteral("FAjandaalarm"), QStringLiteral("alarm")},
    };
    // Fixed names win, then the name of the running modalIcinde step, then the object name without
    // a leading F, so 'FGenelArama' gives 'genelarama'.
    const QString ad = pencere->objectName();
    if (bilinen.contains(ad)) return bilinen.value(ad);
    if (!siradakiAd_.isEmpty()) return siradakiAd_;
    return Kisalt(ad.startsWith(QLatin1Char('F')) ? ad.mid(1) : ad);
}

void Cekim::kaydet(QWidget* pencere, const QString& ad) {
    const QString yol = QDir(klasor_).filePath(onEk_ + ad + QStringLiteral(".png"));
    QDir().mkpath(QFileInfo(yol).path());
    if (pencere->grab().save(yol)) {
        ++sayi_;
        std::printf("%s\n", qPrintable(yol));
    } else {
        std::fprintf(stderr, "could not write %s\n", qPrintable(yol));
    }
}

void Cekim::ekranKaydet(const QString& ad) {
    QScreen* ekran = QGuiApplication::primaryScreen();
    if (!ekran) return;
    const QString yol = QDir(klasor_).filePath(onEk_ + ad + QStringLiteral(".png"));
    // The right-hand strip of the screen: the notification area at the top,
    // the desktop alert at the bottom.
    const QRect alan = ekran->geometry();
    // For a 1920 pixel wide screen at x 0 the strip starts at 1919 + 1 - 520 = 1400. A failed save
    // is not reported here, unlike in kaydet.
    const int genislik = std::min(alan.width(), 520);
    if (ekran->grabWindow(0, alan.right() + 1 - genislik, alan.top(), genislik, alan.height())
            .save(yol)) {
        ++sayi_;
        std::printf("%s\n", qPrintable(yol));
    }
}

void Cekim::setIsleyici(const QString& nesneAdi, Isleyici isle) {
    isleyiciler_.insert(nesneAdi, std::move(isle));
}

void Cekim::cekVeKapat(QWidget* pencere, const QString& ad, int gecikme) {
    QPointer<QWidget> p(pencere);
    // Both the context object and the QPointer guard against a window destroyed before the delay
    // ends.
    QTimer::singleShot(gecikme, pencere, [this, p, ad] {
        if (!p) return;
        kaydet(p, ad);
        kapat(p);
    });
}

void Cekim::modalIcinde(const QString& ad, const std::function<void()>& adim) {
    siradakiAd_ = ad;
    adim();
    // The 50 ms wait outlasts one 40 ms timer period, so a window the step opened without blocking
    // is still seen while the name is set.
    bekle(50);
    siradakiAd_.clear();
}

void Cekim::bak() {
    QWidget* w = QApplication::activeModalWidget();
    if (!w || gorulen_.contains(w)) return;
    gorulen_.insert(w);
    // Forgetting a destroyed window lets a new one at the same address be handled.
    connect(w, &QObject::destroyed, this, [this, w] { gorulen_.remove(w); });
    const auto it = isleyiciler_.constFind(w->objectName());
    if (it != isleyiciler_.constEnd())
        (*it)(w);
    else
        cekVeKapat(w, pencereAdi(w));
}
