#pragma once

#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>

class QWidget;
class TFMainform;

// What a person sees of a window, checked as plain rules: the screenshot
// driver and the suite walk the same path through the main window and ask
// the same questions of every window that opens.
namespace Gorunum {

// One way into a window: a toolbar button or a menu entry of the main window.
struct Adim {
    QString ad;       // the picture's name ("modul-adresler")
    QString tetik;    // object name of the toolbar button or menu entry
    QString pencere;  // object name of the window that opens ("FAdresler")
    QSize boyut;      // outer size for a module window, client size for a dialog
    bool modul;       // a child window in the frame, else a modal dialog
};

// Every module window and settings dialog, in the order of the toolbar and
// the menus.
const QVector<Adim>& Adimlar();

// Presses the toolbar button or triggers the menu entry of that object name,
// as a click does. False when the main window has no such thing.
bool Tetikle(TFMainform& ana, const QString& tetik);

// Two visible widgets side by side (children of one parent) that overlap.
QStringList Cakismalar(const QWidget* pencere);
// Buttons whose text (and icon) does not fit inside them.
QStringList KirpikDugmeler(const QWidget* pencere);
// Grid columns narrower than their header or their widest shown value, and
// figures (right-aligned columns) running under the grid's edge or scroll bar.
QStringList DarSutunlar(const QWidget* pencere);
// All three.
QStringList Hatalar(const QWidget* pencere);

}  // namespace Gorunum
