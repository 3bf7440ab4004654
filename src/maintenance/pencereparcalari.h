#pragma once

#include <QString>
#include <initializer_list>

class QBoxLayout;
class QPushButton;
class QWidget;

// Small pieces the maintenance windows share.
namespace Pencere {

// A dialog's bold command button: the program's bold button, at least 90
// pixels wide, that Enter presses when it has the focus.
QPushButton* KalinDugme(const char* ad, const QString& baslik);
// A row of buttons pushed to the right edge.
QBoxLayout* SagaDayali(std::initializer_list<QWidget*> parcalar);

}  // namespace Pencere
