/*
 * Turns key presses in the daily plan grid into actions. Enter, Delete and the page keys only emit
 * signals. The arrow keys move a cursor cell, clamp it to the grid, scroll it into view and select
 * it, and with Shift they extend the selection from the anchor. A false result leaves the key to
 * the caller, for example when Ctrl or Alt is held.
 */
#include <QKeyEvent>
#include <QScrollBar>

#include "gunlukplan.h"

bool GunlukPlanGorunumu::tusIsle(QKeyEvent* e) {
    // The keypad flag is masked off, so the keypad's arrows and Enter act like the main keys.
    const Qt::KeyboardModifiers d = e->modifiers() & ~Qt::KeypadModifier;
    if (d != Qt::NoModifier && d != Qt::ShiftModifier) return false;
    switch (e->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Enter with no selection is left unhandled.
            if (!gecerliSecimVar()) return false;
            emit CiftTiklandi();
            return true;
        case Qt::Key_Delete:
            emit SilIstendi();
            return true;
        case Qt::Key_PageUp:
            // The page keys shift the first day shown by a whole page of gunSayisi_ days.
            emit IlkGunAdimi(-gunSayisi_);
            return true;
        case Qt::Key_PageDown:
            emit IlkGunAdimi(gunSayisi_);
            return true;
        default:
            break;
    }
    QPoint adim;
    switch (e->key()) {
        case Qt::Key_Left:
            adim = QPoint(-1, 0);
            break;
        case Qt::Key_Right:
            adim = QPoint(1, 0);
            break;
        case Qt::Key_Up:
            adim = QPoint(0, -1);
            break;
        case Qt::Key_Down:
            adim = QPoint(0, 1);
            break;
        default:
            return false;
    }
    // Without a selection the first cell is the top one of the first day.
    QPoint yeni = gecerliSecimVar() ? imlec_ + adim : QPoint(0, ustSatir());
    // With 7 days, Right from column 6 gives 7, which is clamped back to 6, so the key is still
    // consumed at an edge.
    yeni.setX(qBound(0, yeni.x(), gunSayisi_ - 1));
    yeni.setY(qBound(0, yeni.y(), olcek_.satirSayisi() - 1));
    // Shift extends only an existing selection; with no selection it moves like a plain arrow.
    const bool genislet = d == Qt::ShiftModifier && gecerliSecimVar();
    hucreyiGoster(yeni);
    // The selection is cleared before choosing, so an extended range has no selected appointment.
    seciliRandevu_.clear();
    // On a single cell the appointment there is the selected one, as a click selects it.
    if (!genislet) seciliRandevu_ = noktadakiRandevu(hucreAlani(yeni.x(), yeni.y()).center());
    hucreSec(genislet ? capa_ : yeni, yeni);
    return true;
}

void GunlukPlanGorunumu::hucreyiGoster(const QPoint& hucre) {
    // The bars are set up first, so their ranges fit the current size before values are assigned.
    kaydirmaCubuklariniAyarla();
    const QRect izgara = izgaraAlani();
    QScrollBar* dikey = verticalScrollBar();
    const int y = olcek_.satirY(hucre.y());
    const int h = olcek_.satirYuksekligi();
    if (y < dikey->value()) dikey->setValue(y);
    // A row at y 400 with h 20 in a 300-high grid at scroll 0 ends at 420, past 300, so the value
    // becomes 120 and the row's bottom meets the grid's bottom.
    if (y + h > dikey->value() + izgara.height()) dikey->setValue(y + h - izgara.height());
    QScrollBar* yatay = horizontalScrollBar();
    const int w = kolonGenisligi();
    // Columns are all kolonGenisligi wide, so a column's left edge is its index times that width.
    const int x = hucre.x() * w;
    if (x < yatay->value()) yatay->setValue(x);
    if (x + w > yatay->value() + izgara.width()) yatay->setValue(x + w - izgara.width());
}
