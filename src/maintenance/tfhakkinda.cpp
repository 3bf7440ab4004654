/*
 * Builds the About dialog: the program name and icon, build facts in a two-column grid, where the
 * data file lies, contact details and an exit button. The constructor lays everything out and
 * fixes the size once. Each show then fills the labels from the running program and system through
 * FormShow. Key presses on the exit button pass through eventFilter to BCikisKeyDown: Shift+F7
 * arms kurulu_, and a later Ctrl+F6 opens the management panel. Every show disarms it again.
 */
#include "tfhakkinda.h"

#include <sys/utsname.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QSysInfo>
#include <QVBoxLayout>

#include "firma.h"
#include "kayitortak.h"
#include "sema.h"
#include "tfyonetimpaneli.h"
#include "veriyeri.h"
#include "web.h"
#include "zafofonksiyon.h"

namespace {

// Makes a bold title for the left column, aligned top-left so it stays at the top of its row when
// the value beside it wraps onto several lines.
QLabel* baslik(const QString& yazi) {
    auto* e = Kalin(Etiket(yazi));
    e->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return e;
}

}  // namespace

// Prefers the kernel name from uname; it falls back to Qt's kernel type only when that call fails.
QString TFHakkinda::SistemAdi() {
    utsname u{};
    if (uname(&u) == 0) return QString::fromLocal8Bit(u.sysname);
    return QSysInfo::kernelType();
}

QString TFHakkinda::SistemKlasoru() {
    // The root the system is installed under, with the name of the system on it.
    const QString metin = QDir::rootPath() + QStringLiteral(" — ") + QSysInfo::prettyProductName();
    // The text is capped at 255 characters; a shorter text is returned whole.
    return metin.left(255);
}

TFHakkinda::TFHakkinda(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FHakkinda"));
    setWindowTitle(QStringLiteral("Hakkında ..."));

    auto* LProgadi = Etiket(QStringLiteral("Kovimaro"), nullptr, nullptr, "LProgadi");
    // Its colour comes from the skin (the built-in one makes it maroon).
    QFont adFont = LProgadi->font();
    adFont.setPixelSize(30);
    adFont.setBold(true);
    LProgadi->setFont(adFont);
    auto* LProgacik =
        Etiket(QStringLiteral("Kişisel Ajanda Programı"), nullptr, nullptr, "LProgacik");
    QFont acikFont = LProgacik->font();
    acikFont.setBold(true);
    acikFont.setPointSizeF(acikFont.pointSizeF() * 1.2);
    LProgacik->setFont(acikFont);
    auto* simge = new QLabel;
    simge->setObjectName(QStringLiteral("Progicon"));
    const QString programSimgesi = QStringLiteral(":/simgeler/kovimaro.svg");
    // Uses the bundled icon when the resource exists and the window's own icon otherwise, drawn at
    // 56×56 in either case.
    simge->setPixmap(
        (QFile::exists(programSimgesi) ? QIcon(programSimgesi) : windowIcon()).pixmap(56, 56));

    auto* LTarih = Etiket(QStringLiteral("20/03/2012"), nullptr, nullptr, "LTarih");
    LSurum = Etiket(QString(), nullptr, nullptr, "LSurum");
    Ltuslar = Etiket(QString(), nullptr, nullptr, "Ltuslar");
    Lprogram = Etiket(QString(), nullptr, nullptr, "Lprogram");
    Lprogram->setWordWrap(true);
    Ltuslar->setWordWrap(true);
    LWindows = Etiket(QString(), nullptr, nullptr, "LWindows");
    LWindows->setWordWrap(true);
    // Value labels can be selected with the mouse so their text can be copied.
    for (QLabel* e : {LTarih, LSurum, Ltuslar, Lprogram, LWindows})
        e->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* LWindowsBaslik = baslik(SistemAdi());
    LWindowsBaslik->setObjectName(QStringLiteral("LWindowsBaslik"));

    auto* bilgiler = new QGridLayout;
    bilgiler->setHorizontalSpacing(12);
    int satir = 0;
    const auto ekle = [&](QLabel* b, QLabel* deger) {
        bilgiler->addWidget(b, satir, 0);
        bilgiler->addWidget(deger, satir++, 1);
    };
    ekle(baslik(QStringLiteral("Üretim Tarihi :")), LTarih);
    ekle(baslik(QStringLiteral("Sürüm Numarası :")), LSurum);
    ekle(baslik(QStringLiteral("Tanımlı Tuşlar")), Ltuslar);
    ekle(baslik(QStringLiteral("Program")), Lprogram);
    ekle(LWindowsBaslik, LWindows);
    // Where the user's data lies, and how to keep a copy of it.
    auto* LVeri =
        Etiket(QStringLiteral("%1\nYedek almak için program kapalıyken bu dosyayı kopyalayın; "
                              "geri yüklemek için kopyayı aynı adla bu klasöre koyun.")
                   .arg(QDir::toNativeSeparators(
                       QDir(VeriYeri::Klasor()).filePath(QLatin1String(VeriYeri::kDosyaAdi)))),
               nullptr, nullptr, "LVeri");
    LVeri->setWordWrap(true);
    LVeri->setTextInteractionFlags(Qt::TextSelectableByMouse);
    ekle(baslik(QStringLiteral("Veri Dosyası")), LVeri);
    // Only the value column takes spare width, so titles stay as narrow as their text.
    bilgiler->setColumnStretch(1, 1);

    // The change history is kept in the design but never shown: the maker's
    // details take its place.
    Grdegisiklik = new QGroupBox(QStringLiteral(" Değişiklikler "));
    Grdegisiklik->setObjectName(QStringLiteral("Grdegisiklik"));
    Grdegisiklik->hide();
    Grsirket = new QGroupBox(QStringLiteral(" İletişim "));
    Grsirket->setObjectName(QStringLiteral("Grsirket"));
    auto* sirket = new QGridLayout(Grsirket);
    auto* LSirket = Etiket(QString::fromUtf8(Firma::kAd), nullptr, nullptr, "LSirket");
    QFont sirketFont = LSirket->font();
    sirketFont.setBold(true);
    LSirket->setFont(sirketFont);
    sirket->addWidget(LSirket, 0, 0);
    // Shows the site address without its scheme: the text after the first "//", up to any later
    // "//".
    sirket->addWidget(Etiket(QString::fromLatin1(Web::kSiteAdresi).section(QLatin1String("//"), 1),
                             nullptr, nullptr, "LWeb"),
                      1, 0);
    sirket->addWidget(Etiket(QString::fromUtf8(Firma::kTelefon1), nullptr, nullptr, "LTelefon1"), 0,
                      1);
    sirket->addWidget(Etiket(QString::fromUtf8(Firma::kTelefon2), nullptr, nullptr, "LTelefon2"), 1,
                      1);

    BCikis = new QPushButton(QStringLiteral("&Çıkış"));
    BCikis->setObjectName(QStringLiteral("BCikis"));
    const QString cikisSimgesi = QStringLiteral(":/simgeler/cikis.svg");
    BCikis->setIcon(QFile::exists(cikisSimgesi)
                        ? QIcon(cikisSimgesi)
                        : style()->standardIcon(QStyle::SP_DialogCloseButton));
    BCikis->setIconSize(QSize(24, 24));
    BCikis->setMinimumSize(100, 34);
    QFont cikisFont = BCikis->font();
    cikisFont.setBold(true);
    BCikis->setFont(cikisFont);
    // The dialog watches this button's key presses through eventFilter.
    BCikis->installEventFilter(this);
    // Closes with result -1, the same code Esc gives through reject.
    connect(BCikis, &QPushButton::clicked, this, [this] { done(-1); });

    auto* ust = new QGridLayout;
    // The icon spans both title rows.
    ust->addWidget(simge, 0, 0, 2, 1, Qt::AlignTop);
    ust->addWidget(LProgadi, 0, 1);
    ust->addWidget(LProgacik, 1, 1);
    ust->setColumnStretch(1, 1);
    auto* alt = new QHBoxLayout;
    alt->addStretch(1);
    alt->addWidget(BCikis);
    auto* duzen = new QVBoxLayout(this);
    duzen->addLayout(ust);
    duzen->addSpacing(6);
    duzen->addLayout(bilgiler);
    duzen->addStretch(1);
    duzen->addWidget(Grdegisiklik);
    duzen->addWidget(Grsirket);
    duzen->addLayout(alt);

    // Sized for the design, or larger when the skin's fonts need the room.
    ensurePolished();
    // The key help is put in only so its wrapped height is measured. It is cleared afterwards, and
    // FormShow fills the label on every show.
    Ltuslar->setText(Sema::TusMetni());
    // Wrapped lines count at the width the box gets.
    const int genislik = qMax(516, minimumSizeHint().width());
    // Takes the height at the chosen width when the layout supports it. For example, a minimum
    // hint 480 wide gives a width of 516, and the height then follows the lines wrapped at 516,
    // never below 322.
    const int yukseklik = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(genislik)
                                                        : minimumSizeHint().height();
    setFixedSize(genislik, qMax(322, yukseklik));
    Ltuslar->clear();
}

void TFHakkinda::showEvent(QShowEvent* olay) {
    QDialog::showEvent(olay);
    FormShow();
}

void TFHakkinda::FormShow() {
    Grdegisiklik->hide();
    Grsirket->show();
    Ltuslar->setText(TusTanimlari);
    Lprogram->setText(QCoreApplication::applicationFilePath());
    LSurum->setText(QString::number(Sema::kSurum));
    LWindows->setText(SistemKlasoru());
    // Each show disarms the Shift+F7 step, so both keys are needed again after the dialog is
    // reopened.
    kurulu_ = false;
    BCikis->setFocus(Qt::OtherFocusReason);
}

void TFHakkinda::reject() {
    // Esc is the "Çıkış" button.
    done(-1);
}

bool TFHakkinda::eventFilter(QObject* nesne, QEvent* olay) {
    if (nesne == BCikis && olay->type() == QEvent::KeyPress) {
        auto* tus = static_cast<QKeyEvent*>(olay);
        BCikisKeyDown(tus->key(), tus->modifiers());
    }
    // The base filter's result is returned, so the button still receives the key after it has been
    // inspected here.
    return QDialog::eventFilter(nesne, olay);
}

void TFHakkinda::BCikisKeyDown(int tus, Qt::KeyboardModifiers tuslar) {
    // Shift+F7 only arms. Ctrl+F6 opens the panel modally only when it has been armed since the
    // last show; otherwise it does nothing.
    if (tus == Qt::Key_F7 && tuslar.testFlag(Qt::ShiftModifier)) {
        kurulu_ = true;
    } else if (tus == Qt::Key_F6 && tuslar.testFlag(Qt::ControlModifier) && kurulu_) {
        TFYonetimpaneli panel(this);
        panel.exec();
    }
}
