/*
 * Holds the day view's state and geometry: the manager and schedule name it shows, the first day
 * and number of days, the cell selection, the selected appointment, and the column, row and band
 * sizes. Each layout setter resets the scroll ranges through kaydirmaCubuklariniAyarla and
 * repaints; the setters that change which days are shown also call gunleriIste, so that the
 * manager prepares those days. Per-day boxes are built on demand by gunKutulari into the kutular_
 * cache, which yoneticiDegisti empties whenever the manager emits Degisti. Every geometry helper
 * maps between viewport pixels and (column, row) cells by taking off the fixed left and top bands
 * and adding the scroll bar values.
 */
#include "gunlukplan.h"

#include <QScrollBar>

#include "planyoneticisi.h"
#include "slotatayici.h"

GunlukPlanGorunumu::GunlukPlanGorunumu(QWidget* parent)
    : QAbstractScrollArea(parent), planAdi_(QStringLiteral("Kovimaro")) {
    setFocusPolicy(Qt::StrongFocus);
    // Tracking is needed so that mouseMoveEvent can change the cursor over the edges while no
    // button is held.
    viewport()->setMouseTracking(true);
    // ciz fills the whole exposed rectangle itself, so Qt does not need to erase the background
    // first.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Sets the ranges once, so that even an empty view has consistent scroll bars.
    kaydirmaCubuklariniAyarla();
}

void GunlukPlanGorunumu::setYonetici(PlanYoneticisi* yonetici) {
    // Only the old manager's connections to this view are dropped; a null manager leaves the view
    // with no appointments.
    if (yonetici_) disconnect(yonetici_, nullptr, this, nullptr);
    yonetici_ = yonetici;
    if (yonetici_)
        connect(yonetici_, &PlanYoneticisi::Degisti, this, &GunlukPlanGorunumu::yoneticiDegisti);
    yoneticiDegisti();
    gunleriIste();
}

void GunlukPlanGorunumu::setPlanAdi(const QString& ad) {
    planAdi_ = ad;
    // The name selects which appointments GunRandevulari returns, so the cached boxes no longer
    // hold and the days are asked for again.
    yoneticiDegisti();
    gunleriIste();
}

void GunlukPlanGorunumu::setIlkGun(const QDate& gun) {
    // An invalid date or the same day is ignored, so no request is repeated.
    if (!gun.isValid() || gun == ilkGun_) return;
    ilkGun_ = gun;
    gunleriIste();
    viewport()->update();
}

void GunlukPlanGorunumu::setGunSayisi(int gun) {
    // For example, 0 becomes 1 and 40 becomes 31; the lower bound also keeps the division in
    // kolonGenisligi off zero.
    gun = qBound(1, gun, kEnCokGun);
    if (gun == gunSayisi_) return;
    gunSayisi_ = gun;
    // Selected cells beyond the last day are no longer there.
    if (secimVar_ && qMax(capa_.x(), imlec_.x()) >= gunSayisi_) secimiTemizle();
    kaydirmaCubuklariniAyarla();
    gunleriIste();
    viewport()->update();
}

void GunlukPlanGorunumu::setSatirDakika(int dakika) {
    // The time at the top is read under the old scale. For example, with 30-minute rows scrolled
    // to 09:00, switching to 15-minute rows sets the bar to the row that holds 09:00.
    const int ustSaniye = olcek_.ySaniye(verticalScrollBar()->value());
    // When the scale does not take the new length, the selection, the ranges and the scroll
    // position stay as they were.
    if (!olcek_.setSatirDakika(dakika)) return;
    // A selection of rows of the old length means other times now.
    secimiTemizle();
    kaydirmaCubuklariniAyarla();
    verticalScrollBar()->setValue(olcek_.satirY(olcek_.satir(QTime(0, 0).addSecs(ustSaniye))));
    viewport()->update();
}

void GunlukPlanGorunumu::ustSaatiAyarla(const QTime& saat) {
    // The ranges are set first, so that setValue is not clamped to an outdated maximum.
    kaydirmaCubuklariniAyarla();
    verticalScrollBar()->setValue(olcek_.satirY(olcek_.satir(saat)));
}

int GunlukPlanGorunumu::ustSatir() const {
    return olcek_.ySatir(verticalScrollBar()->value());
}

bool GunlukPlanGorunumu::gecerliSecimVar() const {
    auto var = [&](const QPoint& h) {
        // Both ends are checked because the number of days or rows may have shrunk since the cells
        // were chosen.
        return h.x() >= 0 && h.x() < gunSayisi_ && h.y() >= 0 && h.y() < olcek_.satirSayisi();
    };
    return secimVar_ && var(capa_) && var(imlec_);
}

QPoint GunlukPlanGorunumu::ilkSeciliHucre() const {
    // For a drag from (2, 5) back to (1, 10), the first cell is (1, 10), since day 1 comes before
    // day 2.
    return once(capa_, imlec_) ? capa_ : imlec_;
}
QPoint GunlukPlanGorunumu::sonSeciliHucre() const {
    return once(capa_, imlec_) ? imlec_ : capa_;
}

void GunlukPlanGorunumu::hucreSec(const QPoint& ilk, const QPoint& son) {
    capa_ = ilk;
    imlec_ = son;
    secimVar_ = true;
    viewport()->update();
    emit SecimDegisti();
}

void GunlukPlanGorunumu::secimiTemizle() {
    // When there is nothing to clear, it returns without repainting and without emitting
    // SecimDegisti.
    if (!secimVar_ && seciliRandevu_.isEmpty()) return;
    secimVar_ = false;
    seciliRandevu_.clear();
    viewport()->update();
    emit SecimDegisti();
}

void GunlukPlanGorunumu::randevuSec(const QString& kimlik) {
    // Unlike hucreSec, this emits no signal and leaves the cell selection as it is.
    seciliRandevu_ = kimlik;
    viewport()->update();
}

int GunlukPlanGorunumu::kolonGenisligi() const {
    // A fixed width wins; otherwise the grid width is shared, with at least 60 px per day. For
    // example, a viewport 764 px wide with a 64 px band and 7 days gives 700 / 7 = 100 px; with 31
    // days, 700 / 31 = 22 is raised to 60 and the horizontal bar scrolls.
    if (kolonGenisligi_ > 0) return kolonGenisligi_;
    const int kullanilabilir = viewport()->width() - solGenislik_;
    return qMax(60, kullanilabilir / gunSayisi_);
}

void GunlukPlanGorunumu::setKolonGenisligi(int piksel) {
    // Zero or a negative value returns to shared widths; any positive value is raised to at least
    // 30 px.
    kolonGenisligi_ = piksel <= 0 ? 0 : qMax(30, piksel);
    kaydirmaCubuklariniAyarla();
    viewport()->update();
}

void GunlukPlanGorunumu::setSatirYuksekligi(int piksel) {
    olcek_.setSatirYuksekligi(piksel);
    kaydirmaCubuklariniAyarla();
    viewport()->update();
}

void GunlukPlanGorunumu::setSatirBasligiGenisligi(int piksel) {
    solGenislik_ = qBound(30, piksel, 200);
    kaydirmaCubuklariniAyarla();
    viewport()->update();
}

void GunlukPlanGorunumu::setKolonBasligiYuksekligi(int piksel) {
    kolonBasligiYuksekligi_ = qBound(18, piksel, 80);
    kaydirmaCubuklariniAyarla();
    viewport()->update();
}

QRect GunlukPlanGorunumu::izgaraAlani() const {
    // qMax keeps the size from going negative when the viewport is smaller than the bands.
    return QRect(solGenislik_, ustYukseklik(), qMax(0, viewport()->width() - solGenislik_),
                 qMax(0, viewport()->height() - ustYukseklik()));
}

QRect GunlukPlanGorunumu::hucreAlani(int kolon, int satir) const {
    const int w = kolonGenisligi();
    // The x is the left band plus kolon whole columns, less the horizontal scroll; the y is the
    // row's offset from the scale below the top band, less the vertical scroll.
    return QRect(solGenislik_ + kolon * w - horizontalScrollBar()->value(),
                 ustYukseklik() + olcek_.satirY(satir) - verticalScrollBar()->value(), w,
                 olcek_.satirYuksekligi());
}

QPoint GunlukPlanGorunumu::hucreNoktasi(const QPoint& p) const {
    // Points on the bands give (-1, -1), as do points right of the last day or below the last row
    // when the grid is larger than its content.
    if (!izgaraAlani().contains(p)) return QPoint(-1, -1);
    const int x = p.x() - solGenislik_ + horizontalScrollBar()->value();
    const int y = p.y() - ustYukseklik() + verticalScrollBar()->value();
    // For example, with 100 px columns and x = 250 after scrolling, the point is in column 2.
    const int kolon = x / kolonGenisligi();
    if (kolon >= gunSayisi_ || y >= olcek_.toplamYukseklik()) return QPoint(-1, -1);
    return QPoint(kolon, olcek_.ySatir(y));
}

// Returns the cached boxes of the day; otherwise it builds them from the manager's appointments,
// clipped to the day, and places them side by side through SlotAtayici::Ata. The slots are copied
// back by index, so Ata's result must keep the order of araliklar. Without a manager, an empty
// list is cached for the day.
const QVector<GunlukPlanGorunumu::Kutu>& GunlukPlanGorunumu::gunKutulari(const QDate& gun) const {
    auto it = kutular_.constFind(gun);
    if (it != kutular_.constEnd()) return *it;
    QVector<Kutu> liste;
    if (yonetici_) {
        const auto randevular = yonetici_->GunRandevulari(gun, planAdi_);
        QVector<SlotAtayici::Aralik> araliklar;
        for (const Randevu* r : randevular) {
            Kutu k;
            k.kimlik = r->kimlik;
            k.aciklama = r->aciklama;
            k.baslangic = r->baslangic;
            k.bitis = r->bitis;
            // An appointment from 22:00 on Monday to 02:00 on Tuesday gives Monday bas 79200 and
            // bit kGunSaniye, and Tuesday bas 0 and bit 7200.
            k.bas = r->baslangic.date() == gun ? ZamanOlcegi::saniyesi(r->baslangic.time()) : 0;
            k.bit = r->bitis.date() == gun ? ZamanOlcegi::saniyesi(r->bitis.time())
                                           : ZamanOlcegi::kGunSaniye;
            k.alarmAcik = r->alarmAcik;
            k.degisti = r->degisti;
            araliklar.append({k.bas, k.bit});
            liste.append(k);
        }
        const auto yerler = SlotAtayici::Ata(araliklar);
        for (int i = 0; i < liste.size(); ++i) {
            liste[i].slot = yerler[i].slot;
            liste[i].slotSayisi = yerler[i].slotSayisi;
        }
    }
    // The list is stored, so later calls for the same day return it until yoneticiDegisti clears
    // the cache.
    return *kutular_.insert(gun, std::move(liste));
}

QRect GunlukPlanGorunumu::kutuAlani(int kolon, const Kutu& k) const {
    const int w = kolonGenisligi();
    const int x0 = solGenislik_ + kolon * w - horizontalScrollBar()->value();
    const int y0 = ustYukseklik() - verticalScrollBar()->value();
    // With w = 100 and two slots, slot 0 runs from x0 + 4 to x0 + 50 and slot 1 from x0 + 50 to x0
    // + 96, which leaves a 4 px margin at each side of the column.
    const int x1 = x0 + 4 + (w - 8) * k.slot / k.slotSayisi;
    const int x2 = x0 + 4 + (w - 8) * (k.slot + 1) / k.slotSayisi;
    const int y1 = y0 + olcek_.saniyeY(k.bas);
    // A box is at least a few pixels high, so that a short appointment can be grabbed.
    const int y2 = qMax(y0 + olcek_.saniyeY(k.bit + 1), y1 + 6);
    // Taking 2 px off the right and 1 px off the bottom leaves a gap between neighbouring boxes.
    return QRect(QPoint(x1, y1), QPoint(x2 - 2, y2 - 1));
}

QVector<QRect> GunlukPlanGorunumu::randevuAlanlari(const QString& kimlik) const {
    // An appointment that spans several shown days gives one rectangle per column; one that is not
    // shown gives an empty list.
    QVector<QRect> alanlar;
    for (int kolon = 0; kolon < gunSayisi_; ++kolon)
        for (const Kutu& k : gunKutulari(kolonTarihi(kolon)))
            if (k.kimlik == kimlik) alanlar.append(kutuAlani(kolon, k));
    return alanlar;
}

QString GunlukPlanGorunumu::noktadakiRandevu(const QPoint& p) const {
    const QPoint h = hucreNoktasi(p);
    if (h.x() < 0) return QString();
    const auto& liste = gunKutulari(kolonTarihi(h.x()));
    // The box painted last lies on top.
    for (auto it = liste.crbegin(); it != liste.crend(); ++it)
        if (kutuAlani(h.x(), *it).contains(p)) return it->kimlik;
    return QString();
}

void GunlukPlanGorunumu::yoneticiDegisti() {
    // The boxes are rebuilt at the next paint; the selected identity is dropped when the manager
    // is gone or no longer finds it, without emitting SecimDegisti.
    kutular_.clear();
    if (!seciliRandevu_.isEmpty() && (!yonetici_ || !yonetici_->Bul(seciliRandevu_)))
        seciliRandevu_.clear();
    viewport()->update();
}

void GunlukPlanGorunumu::gunleriIste() {
    // The range includes both ends; 7 days from a Monday ask for Monday to Sunday.
    if (yonetici_ && ilkGun_.isValid())
        yonetici_->GunleriHazirla(planAdi_, ilkGun_, ilkGun_.addDays(gunSayisi_ - 1));
}

void GunlukPlanGorunumu::kaydirmaCubuklariniAyarla() {
    const QRect izgara = izgaraAlani();
    QScrollBar* d = verticalScrollBar();
    // For example, a total height of 1152 px over a visible grid 600 px high gives a range of 0 to
    // 552.
    d->setRange(0, qMax(0, olcek_.toplamYukseklik() - izgara.height()));
    d->setPageStep(qMax(1, izgara.height()));
    d->setSingleStep(olcek_.satirYuksekligi());
    QScrollBar* y = horizontalScrollBar();
    // With shared widths the columns fill the grid, so the range stays 0 unless the 60 px minimum
    // makes them wider.
    y->setRange(0, qMax(0, gunSayisi_ * kolonGenisligi() - izgara.width()));
    y->setPageStep(qMax(1, izgara.width()));
    y->setSingleStep(kolonGenisligi());
}

void GunlukPlanGorunumu::resizeEvent(QResizeEvent* e) {
    QAbstractScrollArea::resizeEvent(e);
    // The shared column width and the visible grid depend on the viewport size, so the ranges must
    // follow each resize.
    kaydirmaCubuklariniAyarla();
}

void GunlukPlanGorunumu::scrollContentsBy(int, int) {
    // No pixels are moved; every position is derived from the bar values at paint time, so the
    // whole viewport is repainted.
    viewport()->update();
}

void GunlukPlanGorunumu::setGunBantlari(const QHash<QDate, QStringList>& bantlar) {
    // The whole set is replaced; a day missing from the new hash loses its band.
    bantlar_ = bantlar;
    viewport()->update();
}
