// Painting of the day view: only the rows and columns in sight.
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include "durumresimleri.h"
#include "gunlukplan.h"
#include "turkce.h"

namespace {

// Working hours, as tested by mesaiSaati.
const QColor kMesaiRengi(255, 250, 190);  // working hours 08:00 to 17:00
const QColor kBosRenk(Qt::white);
const QColor kCizgi(218, 218, 218);
const QColor kSaatCizgisi(170, 170, 170);
const QColor kBaslikRengi(236, 236, 240);
const QColor kSecimRengi(140, 180, 235);

bool mesaiSaati(int saniye) {
    // Only a row's start time is tested: a row starting at 16:30 is coloured, a row starting at
    // 17:00 is not.
    return saniye >= 8 * 3600 && saniye < 17 * 3600;
}

QFont pikselYazi(const QFont& temel, int piksel, bool kalin = false) {
    // The size is set in pixels on a copy of the widget's font, so the text keeps its size
    // relative to the pixel-sized rows.
    QFont f(temel);
    f.setPixelSize(piksel);
    f.setBold(kalin);
    return f;
}

}  // namespace

void GunlukPlanGorunumu::paintEvent(QPaintEvent* e) {
    QPainter p(viewport());
    // Painting is handled in ciz, so the benchmark can call it with its own painter.
    ciz(p, e->rect());
}

void GunlukPlanGorunumu::ciz(QPainter& p, const QRect& alan) {
    const QRect izgara = izgaraAlani();
    const int w = kolonGenisligi();
    const int h = olcek_.satirYuksekligi();
    const int yx = horizontalScrollBar()->value();
    const int yy = verticalScrollBar()->value();
    // The visible range comes from the scroll values. For example, with w = 100, a horizontal
    // scroll of 250 and a grid 400 px wide, k1 = 2 and k2 = min(days - 1, 649 / 100 = 6).
    const int k1 = yx / w;
    // qMax(1, ...) keeps at least one column and row in range when the grid has no width or
    // height.
    const int k2 = qMin(gunSayisi_ - 1, (yx + qMax(1, izgara.width()) - 1) / w);
    // Dividing by a single row height works because every row of the scale is equally high.
    const int s1 = yy / h;
    const int s2 = qMin(olcek_.satirSayisi() - 1, (yy + qMax(1, izgara.height()) - 1) / h);

    // The window colour covers everything first, so the parts the regions below leave unpainted
    // have the window colour.
    p.fillRect(alan, palette().color(QPalette::Window));
    p.save();
    // Each region is clipped to its own area and to the exposed rectangle, so grid content
    // scrolled under a band is not painted over it.
    p.setClipRect(izgara.intersected(alan));
    cizIzgara(p, k1, k2, s1, s2);
    cizSecim(p, k1, k2, s1, s2);
    cizRandevular(p, k1, k2);
    p.restore();

    p.save();
    // The row header band sits to the left of the grid and below the top band.
    p.setClipRect(QRect(0, ustYukseklik(), solGenislik_, izgara.height()).intersected(alan));
    cizSatirBasligi(p, s1, s2);
    p.restore();

    p.save();
    // The top band spans the full width, including the corner above the row header.
    p.setClipRect(QRect(0, 0, viewport()->width(), ustYukseklik()).intersected(alan));
    cizKolonBasligi(p, k1, k2);
    p.restore();
}

void GunlukPlanGorunumu::cizIzgara(QPainter& p, int k1, int k2, int s1, int s2) const {
    // Each row is filled with a single rectangle across all visible columns, coloured by the row's
    // start time.
    const QRect ilk = hucreAlani(k1, s1);
    const int sag = hucreAlani(k2, s1).right();
    const int genislik = sag - ilk.left() + 1;
    for (int s = s1; s <= s2; ++s) {
        const QRect r = hucreAlani(k1, s);
        // For example, row 34 of 900-second rows starts at 30600 s, which is 08:30.
        const int saniye = s * olcek_.satirSaniye();
        p.fillRect(QRect(r.left(), r.top(), genislik, r.height()),
                   mesaiSaati(saniye) ? kMesaiRengi : kBosRenk);
        // With 15-minute rows, the lines at 09:00 and 10:00 are dark and those at 09:15, 09:30 and
        // 09:45 are light.
        p.setPen(saniye % 3600 == 0 ? kSaatCizgisi : kCizgi);
        p.drawLine(r.left(), r.top(), sag, r.top());
    }
    const int alt = hucreAlani(k1, s2).bottom();
    p.setPen(kSaatCizgisi);
    for (int k = k1; k <= k2; ++k) {
        // A vertical line is drawn at each visible column's right edge, from the first visible row
        // to the last.
        const int x = hucreAlani(k, s1).right();
        p.drawLine(x, ilk.top(), x, alt);
    }
    // The grid ends after the last day and the last row.
    const QRect izgara = izgaraAlani();
    // The fills happen only when there is space left past the last day or the last row.
    if (sag + 1 < izgara.right())
        p.fillRect(QRect(QPoint(sag + 1, izgara.top()), izgara.bottomRight()),
                   palette().color(QPalette::Window));
    if (alt + 1 < izgara.bottom())
        p.fillRect(QRect(QPoint(izgara.left(), alt + 1), izgara.bottomRight()),
                   palette().color(QPalette::Window));
}

void GunlukPlanGorunumu::cizSecim(QPainter& p, int k1, int k2, int s1, int s2) const {
    if (!gecerliSecimVar()) return;
    const QPoint a = ilkSeciliHucre();
    const QPoint b = sonSeciliHucre();
    QColor renk = kSecimRengi;
    renk.setAlpha(150);
    // The loop covers only the selected columns that are in sight.
    for (int k = qMax(k1, a.x()); k <= qMin(k2, b.x()); ++k) {
        // Time order: from the first cell through the following days to the last.
        const int ust = qMax(s1, k == a.x() ? a.y() : 0);
        // A selection from (1, 30) to (3, 10) paints column 1 from row 30 to the last row, all of
        // column 2, and column 3 from row 0 to row 10.
        const int alt = qMin(s2, k == b.x() ? b.y() : olcek_.satirSayisi() - 1);
        // Skips a column whose selected rows are all outside the visible rows.
        if (ust > alt) continue;
        const QRect r1 = hucreAlani(k, ust);
        const QRect r2 = hucreAlani(k, alt);
        // The top is moved down 1 px and the right in 1 px, so the grid lines stay visible through
        // the selection.
        p.fillRect(QRect(r1.topLeft() + QPoint(0, 1), r2.bottomRight() - QPoint(1, 0)), renk);
    }
}

void GunlukPlanGorunumu::cizRandevular(QPainter& p, int k1, int k2) const {
    p.setFont(pikselYazi(font(), 13));
    // The drag outline appears only after tasindi_ is set, once the pointer has moved past the
    // drag distance, so a plain click shows none.
    const bool hayalet = (surukleme_ == Surukleme::Tasima || surukleme_ == Surukleme::UstKenar ||
                          surukleme_ == Surukleme::AltKenar) &&
                         tasindi_;
    for (int k = k1; k <= k2; ++k) {
        // During a drag, the stored boxes stay where they were; the outline is drawn over them.
        for (const Kutu& kutu : gunKutulari(kolonTarihi(k))) {
            const bool secili = kutu.kimlik == seciliRandevu_;
            cizKutu(p, kutuAlani(k, kutu), kutu.aciklama, kutu.alarmAcik, kutu.degisti, secili);
        }
    }
    if (!hayalet) return;
    // The appointment at the place it is being dragged to.
    p.save();
    p.setPen(QPen(QColor(30, 70, 160), 2, Qt::DashLine));
    p.setBrush(QColor(30, 70, 160, 40));
    for (int k = k1; k <= k2; ++k) {
        const QDate gun = kolonTarihi(k);
        // The outline is clipped to each visible day between the new start and end, as in
        // gunKutulari; a default Kutu has slot 0 of 1, so it spans the full column.
        if (gun < yeniBas_.date() || gun > yeniBit_.date()) continue;
        Kutu kutu;
        kutu.bas = gun == yeniBas_.date() ? ZamanOlcegi::saniyesi(yeniBas_.time()) : 0;
        kutu.bit = gun == yeniBit_.date() ? ZamanOlcegi::saniyesi(yeniBit_.time())
                                          : ZamanOlcegi::kGunSaniye;
        p.drawRect(kutuAlani(k, kutu));
    }
    p.restore();
}

void GunlukPlanGorunumu::cizKutu(QPainter& p, const QRect& r, const QString& aciklama,
                                 bool alarmAcik, bool degisti, bool secili) const {
    // The white fill hides the grid lines and any box painted earlier underneath.
    p.fillRect(r, Qt::white);
    p.setPen(secili ? QPen(QColor(30, 70, 160), 2) : QPen(QColor(110, 110, 110), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
    // The picture and the text start at the top of the part in sight, so a
    // box that begins above the scrolled grid still says what it is.
    const int gorunurUst = qMax(r.top(), izgaraAlani().top());
    int x = r.left() + 3;
    const int y = gorunurUst + 2;
    // The icons are drawn only when at least 12 px of the box is in sight below the visible top;
    // each icon takes 17 px of the line.
    if (r.bottom() - gorunurUst >= 12) {
        p.drawPixmap(x, y,
                     DurumResimleri::Al(alarmAcik ? DurumResimleri::AlarmAcik
                                                  : DurumResimleri::AlarmKapali));
        x += 17;
        if (degisti) {
            p.drawPixmap(x, y, DurumResimleri::Al(DurumResimleri::Degisti));
            x += 17;
        }
    }
    p.setPen(Qt::black);
    const QRect yazi(QPoint(x, gorunurUst + 1), r.bottomRight() - QPoint(2, 1));
    // Text is skipped when the room left after the icons is 4 px or less in either direction.
    if (yazi.width() > 4 && yazi.height() > 4)
        p.drawText(yazi, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, aciklama);
}

void GunlukPlanGorunumu::cizSatirBasligi(QPainter& p, int s1, int s2) const {
    const QFont saatYazisi = pikselYazi(font(), 21);
    const QFont dakikaYazisi = pikselYazi(font(), 11);
    const QFontMetrics saatOlcu(saatYazisi);
    // The width of "00" fixes the hour's column, so every hour label is right-aligned at the same
    // x.
    const int saatGenisligi = saatOlcu.horizontalAdvance(QStringLiteral("00"));
    for (int s = s1; s <= s2; ++s) {
        const QRect hucre = hucreAlani(0, s);
        const QRect r(0, hucre.top(), solGenislik_, hucre.height());
        p.fillRect(r, kBaslikRengi);
        p.setPen(kSaatCizgisi);
        p.drawLine(r.left(), r.top(), r.right(), r.top());
        const QTime t = olcek_.satirBaslangici(s);
        // Every row carries its label: the hour large, the minutes small beside it.
        const int x = qMax(2, solGenislik_ - saatGenisligi - 22);
        p.setPen(Qt::black);
        p.setFont(saatYazisi);
        p.drawText(QRect(x, r.top(), saatGenisligi, r.height()), Qt::AlignRight | Qt::AlignTop,
                   t.toString(QStringLiteral("HH")));
        p.setFont(dakikaYazisi);
        p.drawText(QRect(x + saatGenisligi + 2, r.top() + 2, 20, r.height() - 2),
                   Qt::AlignLeft | Qt::AlignTop, t.toString(QStringLiteral("mm")));
    }
    p.setPen(kSaatCizgisi);
    // The band's right edge line runs from below the top band to the bottom of the viewport.
    p.drawLine(solGenislik_ - 1, ustYukseklik(), solGenislik_ - 1, viewport()->height());
}

void GunlukPlanGorunumu::cizKolonBasligi(QPainter& p, int k1, int k2) const {
    const int ust = kGrupBasligiYuksekligi;
    const QRect kose(0, 0, solGenislik_, ustYukseklik());
    p.fillRect(QRect(0, 0, viewport()->width(), ustYukseklik()), kBaslikRengi);
    p.setPen(kSaatCizgisi);
    p.setFont(pikselYazi(font(), 12, true));
    // The schedule's name over all its day columns.
    const QRect ilk = hucreAlani(0, 0);
    // The group box starts at column 0's scrolled x and spans every day, so it scrolls with the
    // grid.
    const QRect grup(ilk.left(), 0, gunSayisi_ * kolonGenisligi(), ust);
    p.drawRect(grup.adjusted(0, 0, -1, -1));
    p.setPen(Qt::black);
    // The name is centred in the part of the group right of the left band, so it stays readable
    // while the view is scrolled.
    p.drawText(grup.intersected(QRect(solGenislik_, 0, viewport()->width(), ust)), Qt::AlignCenter,
               planAdi_);
    p.setFont(pikselYazi(font(), 12));
    for (int k = k1; k <= k2; ++k) {
        const QRect h = hucreAlani(k, 0);
        const QRect r(h.left(), ust, h.width(), kolonBasligiYuksekligi_);
        p.setPen(kSaatCizgisi);
        p.drawRect(r.adjusted(0, 0, -1, -1));
        p.setPen(Qt::black);
        const QStringList bant = bantlar_.value(kolonTarihi(k));
        if (bant.isEmpty()) {
            p.drawText(r, Qt::AlignCenter,
                       KolonBasligi(kolonTarihi(k), p.fontMetrics(), r.width() - 4));
            continue;
        }
        // With a band, the date takes the upper half and a pink strip takes the rest, listing the
        // day's entries joined by "; " and cut with an ellipsis at the strip's width.
        const QRect tarih(r.left(), r.top(), r.width(), r.height() / 2);
        const QRect serit(r.left() + 1, tarih.bottom() + 1, r.width() - 2,
                          r.bottom() - tarih.bottom() - 1);
        p.drawText(tarih, Qt::AlignCenter,
                   KolonBasligi(kolonTarihi(k), p.fontMetrics(), tarih.width() - 4));
        p.fillRect(serit, QColor(255, 228, 235));
        p.drawText(serit.adjusted(3, 0, -3, 0), Qt::AlignVCenter | Qt::AlignLeft,
                   p.fontMetrics().elidedText(bant.join(QStringLiteral("; ")), Qt::ElideRight,
                                              serit.width() - 6));
    }
    // The corner is painted after the day headers, so a header scrolled under the left band is
    // covered.
    p.fillRect(kose, kBaslikRengi);
    p.setPen(kSaatCizgisi);
    p.drawLine(0, ustYukseklik() - 1, viewport()->width(), ustYukseklik() - 1);
}

QString KolonBasligi(const QDate& gun, const QFontMetrics& olcu, int genislik) {
    static const char* const gunAdlari[] = {"Pzt", "Sal", "Çar", "Per", "Cum", "Cmt", "Paz"};
    // dayOfWeek runs from 1 for Monday to 7 for Sunday; (d + 6) % 7 maps Monday to 0 and Sunday to
    // 6.
    const QString ad = QString::fromUtf8(gunAdlari[(gun.dayOfWeek() + 6) % 7]);
    const QString tarih = Turkce::Tarih(gun);
    const QString kisa = gun.toString(QStringLiteral("dd.MM"));
    const QString adaylar[] = {ad + QLatin1Char(' ') + tarih, tarih, ad + QLatin1Char(' ') + kisa,
                               kisa, QString::number(gun.day())};
    // The candidates are tried from longest to shortest, and the first that fits the width is
    // used.
    for (const QString& a : adaylar)
        if (olcu.horizontalAdvance(a) <= genislik) return a;
    // When nothing fits, the day number is still returned, even though it is wider than the
    // column.
    return adaylar[4];
}
