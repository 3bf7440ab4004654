/*
 * Builds a frameless, always-on-top tool window holding a title, a close button, an optional
 * picture and wrapped text, then animates it. Goster places it at the bottom right of the primary
 * screen's free area and grows it from its centre; when the growth finishes, the one-shot display
 * timer starts. The timer and the close button both lead to kapanmayaBasla, which fades the
 * opacity to zero and then closes the window. closeEvent sets bitti_, which lets kapandi go out
 * once and makes later timer or click calls return early. A left-button press pauses the timer,
 * and the release restarts it.
 */
#include "masaustuuyarisi.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QVariantAnimation>

// WA_DeleteOnClose makes the window free itself once closed, so no pointer to it stays valid after
// kapandi. WA_ShowWithoutActivating leaves keyboard focus where the user was typing.
TMasaustuUyarisi::TMasaustuUyarisi(const Ayar& ayar, QWidget* sahip)
    : QWidget(sahip, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      ayar_(ayar),
      sure_(new QTimer(this)) {
    setObjectName(QStringLiteral("MasaustuUyarisi"));
    setWindowTitle(ayar.baslik);
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating);
    // Drawn without the skin, always in the same colours.
    setStyleSheet(
        QStringLiteral("QLabel { color: #10243e; background: transparent; }"
                       "QPushButton#BKapat { border: none; color: #10243e; font-weight: bold; "
                       "font-size: 14px; }"));

    auto* baslik = new QLabel(ayar.baslik);
    baslik->setObjectName(QStringLiteral("Baslik"));
    QFont bf = baslik->font();
    bf.setPixelSize(ayar.baslikBoyu);
    bf.setBold(true);
    baslik->setFont(bf);
    auto* kapat = new QPushButton(QStringLiteral("×"));
    kapat->setObjectName(QStringLiteral("BKapat"));
    kapat->setAccessibleName(QStringLiteral("Kapat"));
    kapat->setFixedSize(22, 22);
    kapat->setCursor(Qt::PointingHandCursor);
    connect(kapat, &QPushButton::clicked, this, &TMasaustuUyarisi::kapanmayaBasla);

    auto* resim = new QLabel;
    resim->setPixmap(ayar.resim);
    // Without a picture the label is 0 pixels wide and the text takes the whole row; with a
    // picture it is fixed at 56 pixels.
    resim->setFixedWidth(ayar.resim.isNull() ? 0 : 56);
    // The text's own line breaks, blank lines included, stay as written.
    auto* metin = new QLabel(ayar.metin.trimmed());
    metin->setObjectName(QStringLiteral("Metin"));
    metin->setWordWrap(true);
    QFont mf = metin->font();
    mf.setPixelSize(ayar.metinBoyu);
    metin->setFont(mf);

    auto* ust = new QHBoxLayout;
    ust->addWidget(baslik, 1);
    ust->addWidget(kapat);
    auto* alt = new QHBoxLayout;
    alt->addWidget(resim, 0, Qt::AlignTop);
    alt->addWidget(metin, 1);
    auto* duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(10, 6, 6, 8);
    duzen->setSpacing(4);
    duzen->addLayout(ust);
    duzen->addLayout(alt, 1);

    sure_->setSingleShot(true);
    connect(sure_, &QTimer::timeout, this, &TMasaustuUyarisi::kapanmayaBasla);
}

void TMasaustuUyarisi::Goster() {
    QScreen* ekran = QGuiApplication::primaryScreen();
    // With no primary screen a 1024×768 area is assumed. For a 1920×1040 area at the origin and
    // the default 400×150 size, right() is 1919, so x = 1919-400-8 = 1511 and y = 1039-150-8 =
    // 881.
    const QRect alan = ekran ? ekran->availableGeometry() : QRect(0, 0, 1024, 768);
    hedef_ = QRect(alan.right() - ayar_.genislik - 8, alan.bottom() - ayar_.yukseklik - 8,
                   ayar_.genislik, ayar_.yukseklik);
    // It grows from its centre in short steps.
    auto* a = new QVariantAnimation(this);
    a->setStartValue(0.1);
    a->setEndValue(1.0);
    // The duration is steps times milliseconds per step: 10×25 = 250 ms by default. The value
    // itself changes continuously.
    a->setDuration(ayar_.acilisAdimi * ayar_.acilisSuresi);
    connect(a, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        const double k = v.toDouble();
        // qMax keeps the window at least 1×1. At the start value 0.1 the default size gives 40×15.
        const QSize boy(qMax(1, int(hedef_.width() * k)), qMax(1, int(hedef_.height() * k)));
        QRect r(QPoint(), boy);
        r.moveCenter(hedef_.center());
        setGeometry(r);
    });
    // The display timer starts only once the growth has ended, so the alert stays fully open for
    // gosterim milliseconds (15400 by default).
    connect(a, &QVariantAnimation::finished, this, [this] {
        setGeometry(hedef_);
        sure_->start(ayar_.gosterim);
    });
    // DeleteWhenStopped frees the animation when it stops. The QPointer then reads null, which
    // kapanmayaBasla and mouseReleaseEvent test before touching it.
    animasyon_ = a;
    // Starting at 1×1 on the target's centre before show() keeps the window from appearing at full
    // size before the first animation frame.
    setGeometry(QRect(hedef_.center(), QSize(1, 1)));
    show();
    a->start(QAbstractAnimation::DeleteWhenStopped);
}

void TMasaustuUyarisi::kapanmayaBasla() {
    // Once the window has closed nothing more happens. Otherwise the display timer and a
    // still-running growth animation are stopped before the fade begins.
    if (bitti_) return;
    sure_->stop();
    if (animasyon_) animasyon_->stop();
    auto* a = new QVariantAnimation(this);
    a->setStartValue(1.0);
    a->setEndValue(0.0);
    // The fade takes 10×50 = 500 ms by default, lowering the opacity from 1 to 0; its end closes
    // the window, which reaches closeEvent.
    a->setDuration(ayar_.kapanisAdimi * ayar_.kapanisSuresi);
    connect(a, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& v) { setWindowOpacity(v.toDouble()); });
    connect(a, &QVariantAnimation::finished, this, &QWidget::close);
    animasyon_ = a;
    a->start(QAbstractAnimation::DeleteWhenStopped);
}

void TMasaustuUyarisi::closeEvent(QCloseEvent* olay) {
    // bitti_ makes kapandi go out once even if close events arrive more than once.
    if (!bitti_) {
        bitti_ = true;
        emit kapandi();
    }
    QWidget::closeEvent(olay);
}

void TMasaustuUyarisi::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient zemin(0, 0, 0, height());
    zemin.setColorAt(0, QColor(0xf4, 0xf8, 0xff));
    zemin.setColorAt(1, QColor(0xc8, 0xdc, 0xf8));
    p.setBrush(zemin);
    p.setPen(QPen(QColor(0x3a, 0x5f, 0x9a), 1.5));
    p.drawRoundedRect(rect().adjusted(1, 1, -1, -1), 8, 8);
}

void TMasaustuUyarisi::mousePressEvent(QMouseEvent* olay) {
    if (olay->button() == Qt::LeftButton) {
        surukleniyor_ = true;
        // tutma_ is the cursor's offset from the window's top-left corner, so dragging moves the
        // window without it jumping to the cursor.
        tutma_ = olay->globalPosition().toPoint() - frameGeometry().topLeft();
        sure_->stop();  // the user is reading it
    }
}

void TMasaustuUyarisi::mouseReleaseEvent(QMouseEvent* olay) {
    // A release with no drag started here, or of another button, is ignored.
    if (olay->button() != Qt::LeftButton || !surukleniyor_) return;
    surukleniyor_ = false;
    // Read or moved, it goes on to close by itself.
    if (!bitti_ && !sure_->isActive() &&
        !(animasyon_ && animasyon_->state() == QAbstractAnimation::Running))
        sure_->start(ayar_.gosterim);
}

void TMasaustuUyarisi::mouseMoveEvent(QMouseEvent* olay) {
    // buttons() is tested as well, so a move that arrives after the left button has been let go
    // does not keep dragging.
    if (surukleniyor_ && (olay->buttons() & Qt::LeftButton))
        move(olay->globalPosition().toPoint() - tutma_);
}
