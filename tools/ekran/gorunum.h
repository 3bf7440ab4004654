#pragma once

#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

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
    QSize boyut;      // outer size for a module window, client size for a dialog;
                      // empty for a dialog its contents size
    bool modul;       // a child window in the frame, else a modal dialog
};

// Every module window and settings dialog, in the order of the toolbar and
// the menus.
const QVector<Adim>& Adimlar();

// A window opened by a button inside a module window: the module window
// first, through its toolbar button or menu entry, then its button.
struct IcAdim {
    QString ad;       // the picture's name ("donem-raporu")
    QString modul;    // the trigger of the module window, as in Adim
    QString dugme;    // object name of the button inside the module window
    QString pencere;  // object name of the dialog that opens
    QSize boyut;      // its client size as it opens
};

// The dialogs the modules' own buttons open, beyond their entry windows.
const QVector<IcAdim>& IcAdimlar();

// The buttons of a module window that open its entry window: "Yeni", "Ekle"
// and "Düzelt" by their object names.
const QStringList& GirisDugmeleri();

// Presses the toolbar button or triggers the menu entry of that object name,
// as a click does, or presses the main window's key of that sequence
// ("Ctrl+K"). False when the main window has no such thing.
bool Tetikle(TFMainform& ana, const QString& tetik);

// In the agenda window, picks today's occurrence of the first repeating
// appointment in the day view, as a click on it does. False when there is
// none.
bool SeriRandevusunuSec(QWidget* ajanda);

// Two visible widgets side by side (children of one parent) that overlap.
QStringList Cakismalar(const QWidget* pencere);
// Buttons whose text (and icon) does not fit inside them.
QStringList KirpikDugmeler(const QWidget* pencere);
// Grid columns narrower than their header or their widest shown value, and
// figures (right-aligned columns) running under the grid's edge or scroll bar.
QStringList DarSutunlar(const QWidget* pencere);
// All three.
QStringList Hatalar(const QWidget* pencere);

// Shows each page of the window's tabs in turn, as a click on its tab does,
// and calls adim on it with the tab's text (empty for the page shown first);
// the first page is shown again at the end. A window without tabs is one page.
void HerSayfada(QWidget* pencere, const std::function<void(const QString& sekme)>& adim);

}  // namespace Gorunum
