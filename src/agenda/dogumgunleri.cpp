/*
 * Builds a dialog that lists the address book's birthdays and special days from the given day
 * through kGun days later, filled once in the constructor. The people are read through
 * OzelGunKayit::Kisiler inside Sessizce, OzelGunleriBul turns them into dated entries, and each
 * entry is shown as its date followed by OzelGunMetni's text.
 */
#include "dogumgunleri.h"

#include <QDate>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "dbhatasi.h"
#include "ozelgunler.h"
#include "turkce.h"
#include "udm.h"

TFDogumGunleri::TFDogumGunleri(const QDate& bugun, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FDogumGunleri"));
    setWindowTitle(QStringLiteral("Yaklaşan Doğum Günleri ..."));
    LDogumGunleri = new QListWidget(this);
    LDogumGunleri->setObjectName(QStringLiteral("LDogumGunleri"));
    auto* etiket = new QLabel(QStringLiteral("Önümüzdeki %1 gün").arg(kGun), this);
    etiket->setBuddy(LDogumGunleri);
    auto* dugmeler = new QDialogButtonBox(this);
    QPushButton* kapat = dugmeler->addButton(QStringLiteral("Çıkış"), QDialogButtonBox::RejectRole);
    kapat->setObjectName(QStringLiteral("BCikis"));
    connect(dugmeler, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* l = new QVBoxLayout(this);
    l->addWidget(etiket);
    l->addWidget(LDogumGunleri, 1);
    l->addWidget(dugmeler);
    resize(420, 360);

    const QDate son = bugun.addDays(kGun);
    QVector<Kisi> kisiler;
    // When the read fails, an error line is added and kisiler stays empty, so the loop below adds
    // nothing.
    if (!Sessizce([&] { kisiler = OzelGunKayit::Kisiler(Dm->DB_Zafo, bugun, son); }))
        LDogumGunleri->addItem(QStringLiteral("Adres defteri okunamadı !.."));
    for (const OzelGun& g : OzelGunleriBul(kisiler, bugun, son))
        LDogumGunleri->addItem(Turkce::Tarih(g.gun) + QStringLiteral("  ") + OzelGunMetni(g));
    // The empty-period line appears only when neither the error line nor any day was added.
    if (LDogumGunleri->count() == 0)
        LDogumGunleri->addItem(QStringLiteral("Bu süre içinde doğum günü yok."));
}
