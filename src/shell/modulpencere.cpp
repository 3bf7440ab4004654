#include "modulpencere.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QTimer>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "kenar.h"

ModulPencere::ModulPencere(const QString& ad, Yerlesim yerlesim, QWidget* parent)
    : QWidget(parent), yerlesim_(std::move(yerlesim)) {
    setObjectName(ad);
    setAttribute(Qt::WA_DeleteOnClose);
}

ModulPencere::~ModulPencere() {
#ifdef __GLIBC__
    // The program stays resident in the tray: what a window needed (rows of a
    // long list, a grid's layout) goes back to the system once the window and
    // its children are gone, instead of staying with the C library.
    QTimer::singleShot(0, [] { malloc_trim(0); });
#endif
}

void ModulPencere::kapat() {
    if (auto* cerceve = qobject_cast<QMdiSubWindow*>(parentWidget()))
        cerceve->close();
    else
        close();
}

void ModulPencere::showEvent(QShowEvent* olay) {
    QWidget::showEvent(olay);
    if (yuklendi_) return;
    yuklendi_ = true;
    QWidget* cerceve = qobject_cast<QMdiSubWindow*>(parentWidget());
    Kenar::Calistir([&] { yerlesim_.Yukle(cerceve ? cerceve : this, basliklar_); });
}

void ModulPencere::closeEvent(QCloseEvent* olay) {
    if (!kaydedildi_) {
        kaydedildi_ = true;
        QWidget* cerceve = qobject_cast<QMdiSubWindow*>(parentWidget());
        Kenar::Calistir([&] { yerlesim_.Kaydet(cerceve ? cerceve : this, basliklar_); });
    }
    QWidget::closeEvent(olay);
}

void ModulPencere::keyPressEvent(QKeyEvent* olay) {
    if (cikis_ && olay->key() == Qt::Key_Escape) {
        cikis_->click();
        return;
    }
    QWidget::keyPressEvent(olay);
}
