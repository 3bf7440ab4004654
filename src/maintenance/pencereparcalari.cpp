/*
 * Gives the maintenance dialogs their command button, which is the program's bold button set to
 * auto-default and at least 90 pixels wide, and a row that pushes its widgets to the right.
 */
#include "pencereparcalari.h"

#include <QHBoxLayout>
#include <QPushButton>

#include "kayitortak.h"

namespace Pencere {

QPushButton* KalinDugme(const char* ad, const QString& baslik) {
    QPushButton* d = ::KalinDugme(ad, baslik);
    d->setAutoDefault(true);
    d->setMinimumWidth(90);
    return d;
}

QBoxLayout* SagaDayali(std::initializer_list<QWidget*> parcalar) {
    auto* satir = new QHBoxLayout;
    satir->addStretch(1);
    for (QWidget* p : parcalar) satir->addWidget(p);
    return satir;
}

}  // namespace Pencere
