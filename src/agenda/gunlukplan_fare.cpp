// The mouse and the keyboard in the day view: cell selection, picking an
// appointment, moving and resizing it, resizing rows, columns and headers,
// and the hints.
#include <QApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QToolTip>

#include "gunlukplan.h"
#include "planyoneticisi.h"
#include "turkce.h"

namespace {
// A point within 3 px of an edge counts as being on it.
constexpr int kKenarPayi = 3;

QString anMetni(const QDateTime& an) {
    return Turkce::Tarih(an.date()) + QLatin1Char(' ') +
           an.time().toString(QStringLiteral("HH:mm"));
}
}  // namespace

// Sorts the point by region. In the top band, it finds the bottom edge (UstBant) or a day column's
// right edge (Kolon). In the left band, it finds the band's right edge (SolBant) or a row's lower
// edge (Satir). In the grid, it finds an appointment's top or bottom edge or its body (Tasima).
// For Kolon and Satir, indeks receives the column or row.
GunlukPlanGorunumu::Surukleme GunlukPlanGorunumu::kenarBul(const QPoint& p, int* indeks) const {
    const int ust = ustYukseklik();
    if (p.y() < ust) {
        if (p.y() >= ust - kKenarPayi && p.x() < solGenislik_) return Surukleme::UstBant;
        if (p.y() >= kGrupBasligiYuksekligi && p.x() >= solGenislik_) {
            const int w = kolonGenisligi();
            const int x = p.x() - solGenislik_ + horizontalScrollBar()->value();
            // With w = 100 and x = 198, (198 + 3) / 100 - 1 = 1 and |198 - 200| = 2, so column 1's
            // right edge is hit; at x = 150, k = 0 but |150 - 100| = 50, so it is not.
            const int k = (x + kKenarPayi) / w - 1;  // the column whose right edge is near
            if (k >= 0 && k < gunSayisi_ && qAbs(x - (k + 1) * w) <= kKenarPayi) {
                if (indeks) *indeks = k;
                return Surukleme::Kolon;
            }
            // The column test comes first, so where a column edge meets the band's bottom edge,
            // the column is resized.
            if (p.y() >= ust - kKenarPayi) return Surukleme::UstBant;
        }
        return Surukleme::Yok;
    }
    // This test applies at the band's right edge for every point below the top band, so it comes
    // before the row and grid tests.
    if (qAbs(p.x() - solGenislik_) <= kKenarPayi) return Surukleme::SolBant;
    if (p.x() < solGenislik_) {
        const int h = olcek_.satirYuksekligi();
        const int y = p.y() - ust + verticalScrollBar()->value();
        // With h = 24 and y = 47, (47 + 3) / 24 - 1 = 1 and |47 - 48| = 1, so row 1's lower edge
        // is hit.
        const int s = (y + kKenarPayi) / h - 1;  // the row whose lower edge is near
        if (s >= 0 && s < olcek_.satirSayisi() && qAbs(y - (s + 1) * h) <= kKenarPayi) {
            if (indeks) *indeks = s;
            return Surukleme::Satir;
        }
        return Surukleme::Yok;
    }
    // An appointment's upper edge on its first day and lower edge on its last day.
    const QPoint h = hucreNoktasi(p);
    const QString kimlik = noktadakiRandevu(p);
    if (h.x() < 0 || kimlik.isEmpty()) return Surukleme::Yok;
    for (const Kutu& k : gunKutulari(kolonTarihi(h.x()))) {
        if (k.kimlik != kimlik) continue;
        const QRect r = kutuAlani(h.x(), k);
        if (!r.contains(p)) continue;
        const QDate gun = kolonTarihi(h.x());
        // The top edge counts only on the appointment's first day and only for boxes over 10 px
        // high, so a small box is moved rather than resized.
        if (gun == k.baslangic.date() && p.y() - r.top() <= kKenarPayi && r.height() > 10)
            return Surukleme::UstKenar;
        // The bottom edge counts only on the appointment's last day, with the same 10 px rule.
        if (gun == k.bitis.date() && r.bottom() - p.y() <= kKenarPayi && r.height() > 10)
            return Surukleme::AltKenar;
        return Surukleme::Tasima;
    }
    return Surukleme::Yok;
}

void GunlukPlanGorunumu::imleciAyarla(const QPoint& p) {
    switch (kenarBul(p)) {
        case Surukleme::Kolon:
        case Surukleme::SolBant:
            viewport()->setCursor(Qt::SplitHCursor);
            break;
        case Surukleme::Satir:
        case Surukleme::UstBant:
            viewport()->setCursor(Qt::SplitVCursor);
            break;
        case Surukleme::UstKenar:
        case Surukleme::AltKenar:
            viewport()->setCursor(Qt::SizeVerCursor);
            break;
        default:
            viewport()->unsetCursor();
    }
}

QDateTime GunlukPlanGorunumu::noktaZamani(const QPoint& p, bool yuvarla) const {
    const int w = kolonGenisligi();
    const int x = p.x() - solGenislik_ + horizontalScrollBar()->value();
    // The column is clamped, so a point left or right of the grid maps to the first or last day.
    const int kolon = qBound(0, x < 0 ? 0 : x / w, gunSayisi_ - 1);
    const int y = p.y() - ustYukseklik() + verticalScrollBar()->value();
    int saniye = olcek_.ySaniye(y);
    if (yuvarla) saniye = olcek_.yuvarla(saniye);
    // The seconds, rounded by the scale when yuvarla is set, are added to midnight of that day
    // through DuvarSaatiEkle.
    return DuvarSaatiEkle(QDateTime(kolonTarihi(kolon), QTime(0, 0)), saniye);
}

void GunlukPlanGorunumu::mousePressEvent(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    // Focus is taken first, so that keyPressEvent gets Esc during the drag that may start here.
    setFocus(Qt::MouseFocusReason);
    // A second button pressed during a drag is ignored.
    if (surukleme_ != Surukleme::Yok) return;
    if (e->button() == Qt::RightButton) {
        // The pop-up menu acts on what is under the pointer, unless the
        // pointer is on the selection already.
        const QPoint h = hucreNoktasi(p);
        const QString kimlik = noktadakiRandevu(p);
        // A press outside the grid changes nothing; contextMenuEvent can still open the menu.
        if (h.x() < 0) return;
        const bool secimde =
            gecerliSecimVar() && once(ilkSeciliHucre(), h) && once(h, sonSeciliHucre());
        // On an appointment, or off the selection, only the clicked cell is selected and the
        // appointment selection follows the click (an empty id clears it); on an empty cell inside
        // the selection, both stay.
        if (!kimlik.isEmpty() || !secimde) {
            seciliRandevu_ = kimlik;
            hucreSec(h, h);
        }
        return;
    }
    if (e->button() != Qt::LeftButton) return;
    int indeks = -1;
    // Band, column and row edges take precedence; each stores its starting size in ilkDeger_, so
    // that moves add their offset to it and Esc can put it back.
    const Surukleme tur = kenarBul(p, &indeks);
    basNokta_ = p;
    suruklenenIndeks_ = indeks;
    tasindi_ = false;
    switch (tur) {
        case Surukleme::Kolon:
            surukleme_ = tur;
            ilkDeger_ = kolonGenisligi();
            return;
        case Surukleme::Satir:
            surukleme_ = tur;
            ilkDeger_ = olcek_.satirYuksekligi();
            return;
        case Surukleme::SolBant:
            surukleme_ = tur;
            ilkDeger_ = solGenislik_;
            return;
        case Surukleme::UstBant:
            surukleme_ = tur;
            ilkDeger_ = kolonBasligiYuksekligi_;
            return;
        default:
            break;
    }
    const QPoint h = hucreNoktasi(p);
    if (h.x() < 0) return;
    seciliRandevu_ = noktadakiRandevu(p);
    if (seciliRandevu_.isEmpty()) {
        // A press on an empty cell of the selection keeps it, so that a
        // double-click adds an appointment over the whole selected range; a
        // drag from there starts a new selection.
        const bool secimde =
            gecerliSecimVar() && once(ilkSeciliHucre(), h) && once(h, sonSeciliHucre());
        if (secimde) {
            secimdenBasla_ = true;
            viewport()->update();
        } else {
            secimdenBasla_ = false;
            hucreSec(h, h);
        }
        surukleme_ = Surukleme::Secim;
        return;
    }
    // A press on an appointment also selects its cell.
    hucreSec(h, h);
    const Randevu* r = yonetici_ ? yonetici_->Bul(seciliRandevu_) : nullptr;
    // No drag starts when the manager does not find the appointment.
    if (!r) return;
    // When kenarBul gave Yok while an appointment is under the pointer, the press starts a move.
    surukleme_ = tur == Surukleme::Yok ? Surukleme::Tasima : tur;
    eskiBas_ = yeniBas_ = r->baslangic;
    eskiBit_ = yeniBit_ = r->bitis;
    // The time under the pointer is kept unrounded, so the move is measured from the exact point
    // where the appointment was grabbed.
    tutulanAn_ = noktaZamani(p, false);
}

void GunlukPlanGorunumu::mouseMoveEvent(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    if (surukleme_ == Surukleme::Yok) {
        // Without a drag, a move only updates the cursor shape.
        imleciAyarla(p);
        return;
    }
    const int dx = p.x() - basNokta_.x();
    const int dy = p.y() - basNokta_.y();
    switch (surukleme_) {
        case Surukleme::Kolon:
            setKolonGenisligi(ilkDeger_ + dx);
            return;
        case Surukleme::Satir: {
            // The row whose edge was taken stays where it was on the screen.
            const int ekranUstu = olcek_.satirY(suruklenenIndeks_) - verticalScrollBar()->value();
            setSatirYuksekligi(ilkDeger_ + dy);
            verticalScrollBar()->setValue(olcek_.satirY(suruklenenIndeks_) - ekranUstu);
            return;
        }
        case Surukleme::SolBant:
            setSatirBasligiGenisligi(ilkDeger_ + dx);
            return;
        case Surukleme::UstBant:
            setKolonBasligiYuksekligi(ilkDeger_ + dy);
            return;
        case Surukleme::Secim: {
            QPoint h = hucreNoktasi(p);
            if (h.x() < 0) {
                // Past the edge of the grid: the nearest cell.
                const int x = p.x() - solGenislik_ + horizontalScrollBar()->value();
                const int y = p.y() - ustYukseklik() + verticalScrollBar()->value();
                // Columns are clamped to the grid; rows come from ySatir on the unclamped y.
                h = QPoint(qBound(0, x < 0 ? 0 : x / kolonGenisligi(), gunSayisi_ - 1),
                           olcek_.ySatir(y));
            }
            // Staying on the pressed cell keeps the old selection; the first move to another cell
            // starts a new selection anchored at the pressed cell.
            if (secimdenBasla_) {
                if (h == hucreNoktasi(basNokta_)) return;
                secimdenBasla_ = false;
                capa_ = hucreNoktasi(basNokta_);
            }
            if (h != imlec_) {
                imlec_ = h;
                viewport()->update();
                emit SecimDegisti();
            }
            return;
        }
        default:
            break;
    }
    // Below the drag distance nothing moves; once passed, tasindi_ keeps later moves from being
    // held back.
    if (!tasindi_ && (p - basNokta_).manhattanLength() < QApplication::startDragDistance()) return;
    tasindi_ = true;
    const int adim = olcek_.satirSaniye();
    if (surukleme_ == Surukleme::Tasima) {
        const qint64 fark = DuvarSaatiFarki(tutulanAn_, noktaZamani(p, false));
        // The shift is rounded to whole rows: with 900-second rows, a drag of 4800 s gives 5.33,
        // then 5 rows, so 4500 s; start and end move together, keeping the length.
        const qint64 kayma = qRound64(static_cast<double>(fark) / adim) * adim;
        yeniBas_ = DuvarSaatiEkle(eskiBas_, kayma);
        yeniBit_ = DuvarSaatiEkle(eskiBit_, kayma);
        // An end that lands on midnight closes the day before; stored as
        // 00:00:00 it would stand for the whole next day.
        if (yeniBit_.time() == QTime(0, 0) && yeniBit_.date() > yeniBas_.date())
            yeniBit_ = DuvarSaatiEkle(yeniBit_, -1);
    } else if (surukleme_ == Surukleme::UstKenar) {
        QDateTime an = noktaZamani(p, true);
        // The start may not reach the old end, so it stops one row before it.
        if (an >= eskiBit_) an = DuvarSaatiEkle(eskiBit_, -adim);
        yeniBas_ = an;
    } else {
        QDateTime an = noktaZamani(p, true);
        // A boundary at midnight ends the day itself, not the next one.
        if (an.time() == QTime(0, 0) && an.date() > eskiBas_.date()) an = DuvarSaatiEkle(an, -1);
        // The end is kept at least one row after the start.
        if (an <= eskiBas_) an = DuvarSaatiEkle(eskiBas_, adim);
        yeniBit_ = an;
    }
    viewport()->update();
}

void GunlukPlanGorunumu::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    // Releases of other buttons leave a drag running.
    suruklemeyiBitir(true);
}

void GunlukPlanGorunumu::suruklemeyiBitir(bool kaydet) {
    // The drag state is cleared before the repaint, so the outline disappears.
    const Surukleme tur = surukleme_;
    surukleme_ = Surukleme::Yok;
    const bool tasindi = tasindi_;
    tasindi_ = false;
    viewport()->update();
    if (!kaydet || !tasindi) return;
    // Band, row and column resizes were already applied while moving, so only appointment drags
    // remain to be stored.
    if (tur != Surukleme::Tasima && tur != Surukleme::UstKenar && tur != Surukleme::AltKenar)
        return;
    // A drag that returns to the old times stores nothing.
    if (yeniBas_ == eskiBas_ && yeniBit_ == eskiBit_) return;
    const Randevu* r = yonetici_ ? yonetici_->Bul(seciliRandevu_) : nullptr;
    if (!r) return;
    // Shown at once where it was dropped, marked as not stored yet.
    Randevu tasinan = *r;
    tasinan.baslangic = yeniBas_;
    tasinan.bitis = yeniBit_;
    tasinan.degisti = true;
    // When Yerlestir returns a non-empty string, RandevuTasindi is not emitted.
    if (!yonetici_->Yerlestir(tasinan).isEmpty()) return;
    emit RandevuTasindi(tasinan.kimlik, yeniBas_, yeniBit_);
}

void GunlukPlanGorunumu::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    // The drag state is dropped without suruklemeyiBitir, so nothing is stored on a double-click.
    surukleme_ = Surukleme::Yok;
    emit CiftTiklandi();
}

void GunlukPlanGorunumu::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape && surukleme_ != Surukleme::Yok) {
        // Esc during a drag puts everything back as it was before the press.
        const Surukleme tur = surukleme_;
        // Resizes are rolled back from ilkDeger_; appointment drags need no rollback, because only
        // the release stores them.
        if (tur == Surukleme::Kolon) setKolonGenisligi(ilkDeger_);
        if (tur == Surukleme::Satir) setSatirYuksekligi(ilkDeger_);
        if (tur == Surukleme::SolBant) setSatirBasligiGenisligi(ilkDeger_);
        if (tur == Surukleme::UstBant) setKolonBasligiYuksekligi(ilkDeger_);
        suruklemeyiBitir(false);
        e->accept();
        return;
    }
    // Everything else, Esc included, is the window's.
    e->ignore();
}

void GunlukPlanGorunumu::contextMenuEvent(QContextMenuEvent* e) {
    // Without a menu, the event is not handled here.
    if (acilirMenu_) acilirMenu_->exec(e->globalPos());
}

QString GunlukPlanGorunumu::ipucu(const QPoint& p) const {
    // Over an appointment, the hint shows its full start, end and text, even when the box is
    // clipped to the day.
    const QString kimlik = noktadakiRandevu(p);
    if (!kimlik.isEmpty() && yonetici_) {
        if (const Randevu* r = yonetici_->Bul(kimlik))
            return anMetni(r->baslangic) + QStringLiteral(" - ") + anMetni(r->bitis) +
                   QLatin1Char('\n') + r->aciklama;
    }
    const QPoint h = hucreNoktasi(p);
    if (h.x() < 0 || !gecerliSecimVar()) return QString();
    const QPoint a = ilkSeciliHucre();
    const QPoint b = sonSeciliHucre();
    // Over an empty cell, a hint appears only inside the selection, and it shows the whole
    // selected range.
    if (!once(a, h) || !once(h, b)) return QString();
    return anMetni(QDateTime(kolonTarihi(a.x()), satirBaslangici(a.y()))) + QStringLiteral(" - ") +
           anMetni(QDateTime(kolonTarihi(b.x()), satirBitisi(b.y()).addSecs(1)));
}

bool GunlukPlanGorunumu::event(QEvent* e) {
    // Esc during a drag belongs to the view, not to the window's shortcut.
    if (e->type() == QEvent::ShortcutOverride && surukleme_ != Surukleme::Yok &&
        static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
        e->accept();
        return true;
    }
    return QAbstractScrollArea::event(e);
}

bool GunlukPlanGorunumu::viewportEvent(QEvent* e) {
    if (e->type() == QEvent::ToolTip) {
        auto* he = static_cast<QHelpEvent*>(e);
        // An empty hint hides any tooltip already shown; returning true stops the base class from
        // handling the event as well.
        const QString metin = ipucu(he->pos());
        if (metin.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(he->globalPos(), metin, viewport());
        return true;
    }
    // The cursor is reset on leaving only when no drag is running, so a resize cursor stays while
    // the drag continues outside.
    if (e->type() == QEvent::Leave && surukleme_ == Surukleme::Yok) viewport()->unsetCursor();
    return QAbstractScrollArea::viewportEvent(e);
}
