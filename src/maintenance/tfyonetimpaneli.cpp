/*
 * An administration dialog of fixed size holding two test status labels, a button that opens the
 * database viewer dialog modally, and Save and Exit buttons. Save ends the dialog with 1, while
 * Exit, Esc and the title-bar close end it with -1. Both labels return to "Yapılmadı" on every
 * show.
 */
#include "tfyonetimpaneli.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "kayitortak.h"
#include "kenar.h"
#include "pencereparcalari.h"
#include "tfveritabgoster.h"

TFYonetimpaneli::TFYonetimpaneli(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FYonetimpaneli"));
    setWindowTitle(QStringLiteral("Yönetim Paneli ..."));

    LFtptest = new QLabel(QStringLiteral("Yapılmadı"));
    LFtptest->setObjectName(QStringLiteral("LFtptest"));
    LMtest = new QLabel(QStringLiteral("Yapılmadı"));
    LMtest->setObjectName(QStringLiteral("LMtest"));
    auto* testler = new QGroupBox(QStringLiteral(" Testler "));
    testler->setObjectName(QStringLiteral("GrTestler"));
    auto* form = new QFormLayout(testler);
    auto* ftpBaslik = new QLabel(QStringLiteral("Ftp Test"));
    auto* mBaslik = new QLabel(QStringLiteral("M-Test"));
    for (QLabel* b : {ftpBaslik, mBaslik}) KalinYap(b);
    form->addRow(ftpBaslik, LFtptest);
    form->addRow(mBaslik, LMtest);

    auto* BTest = Pencere::KalinDugme("BTest", QStringLiteral("Testleri Yap"));
    auto* BKaydet = Pencere::KalinDugme("BKaydet", QStringLiteral("Kaydet"));
    auto* BVeritabani = Pencere::KalinDugme("BVeritabani", QStringLiteral("Veritabanı"));
    auto* BCikis = Pencere::KalinDugme("BCikis", QStringLiteral("Çıkış - Esc"));
    // With autoDefault off, no button becomes the dialog's default, so Enter presses none of them.
    for (QPushButton* d : {BTest, BKaydet, BVeritabani, BCikis}) d->setAutoDefault(false);

    auto* yan = new QVBoxLayout;
    yan->addWidget(BTest);
    yan->addWidget(BVeritabani);
    yan->addStretch(1);
    auto* orta = new QHBoxLayout;
    orta->addWidget(testler, 1);
    orta->addLayout(yan);
    auto* duzen = new QVBoxLayout(this);
    duzen->addLayout(orta, 1);
    duzen->addLayout(Pencere::SagaDayali({BKaydet, BCikis}));

    connect(BTest, &QPushButton::clicked, this,
            [this] { LFtptest->setText(QStringLiteral("Yapılıyor. Bekleyiniz ...")); });
    connect(BKaydet, &QPushButton::clicked, this, [this] { done(1); });
    connect(BVeritabani, &QPushButton::clicked, this, [this] {
        Kenar::Calistir([this] {
            // The viewer is a modal dialog on the stack, destroyed as soon as exec returns.
            TFVeritabgoster gosterici(this);
            gosterici.exec();
        });
    });
    connect(BCikis, &QPushButton::clicked, this, [this] { done(-1); });

    // Polishing first lets the style's sizes count in minimumSizeHint.
    ensurePolished();
    // The size is at least 473×242 and grows to the layout's minimum if the fonts need more room.
    setFixedSize(QSize(473, 242).expandedTo(minimumSizeHint()));
}

void TFYonetimpaneli::showEvent(QShowEvent* olay) {
    QDialog::showEvent(olay);
    // Reset on every show, so a dialog shown again does not keep an earlier status.
    LFtptest->setText(QStringLiteral("Yapılmadı"));
    LMtest->setText(QStringLiteral("Yapılmadı"));
}

// Esc and the title-bar close return -1, as Exit does, rather than QDialog's rejected value of 0.
void TFYonetimpaneli::reject() {
    done(-1);
}
