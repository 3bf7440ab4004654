/*
 * Lists the windows to open, opens them, and checks each one's layout. Adimlar, IcAdimlar and
 * GirisDugmeleri are built once as function-local statics and returned by reference. Tetikle fires
 * a shortcut, toolbar button or menu action of the main window, and SeriRandevusunuSec selects a
 * series occurrence in the agenda's day plan. Once a window is shown, Cakismalar, KirpikDugmeler
 * and DarSutunlar each walk its widgets and return one message per problem, and Hatalar joins
 * them. HerSayfada runs a caller's step on every tab page, so the checks can see each page.
 */
#include "gorunum.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QWidget>

#include "gorunurbaslik.h"
#include "gunlukplan.h"
#include "tekrarkayit.h"
#include "udm.h"
#include "umainform.h"

namespace Gorunum {

const QVector<Adim>& Adimlar() {
    // Built on first call and kept for the program's life, so the returned reference stays valid.
    // Fields follow Adim's order: name, trigger, window object name, size and module flag. An
    // empty QSize leaves the dialog at the size its contents give. The "Ctrl+K" trigger contains
    // '+', so Tetikle treats it as a key sequence rather than an object name.
    static const QVector<Adim> adimlar = {
        {QStringLiteral("modul-adresler"), QStringLiteral("SbAdresler"),
         QStringLiteral("FAdresler"), QSize(728, 357), true},
        {QStringLiteral("modul-kasahar"), QStringLiteral("BKasahar"), QStringLiteral("FKasahar"),
         QSize(780, 390), true},
        {QStringLiteral("modul-ajanda"), QStringLiteral("SbAjanda"), QStringLiteral("FAjanda"),
         QSize(803, 481), true},
        {QStringLiteral("modul-notlar"), QStringLiteral("Sbnot"), QStringLiteral("FNotlar"),
         QSize(728, 354), true},
        {QStringLiteral("modul-carikartlar"), QStringLiteral("BCarikart"),
         QStringLiteral("FCarikartlar"), QSize(756, 438), true},
        {QStringLiteral("modul-yedekle"), QStringLiteral("Msyedekle"), QStringLiteral("FYedekle"),
         QSize(783, 540), true},
        {QStringLiteral("yedekleme-tanimlari"), QStringLiteral("MsYedekTanimlari"),
         QStringLiteral("FTanimyedek"), QSize(594, 353), false},
        {QStringLiteral("parametreler"), QStringLiteral("MsCalisParametre"),
         QStringLiteral("FParametreler"), QSize(501, 351), false},
        {QStringLiteral("esitleme"), QStringLiteral("MsEsitleme"), QStringLiteral("FEsitleme"),
         QSize(), false},
        {QStringLiteral("kasa-csv-araligi"), QStringLiteral("MsKasaDisaAktar"),
         QStringLiteral("FTarihAraligi"), QSize(), false},
        {QStringLiteral("genel-arama"), QStringLiteral("Ctrl+K"), QStringLiteral("FGenelArama"),
         QSize(560, 420), false},
        {QStringLiteral("temalar"), QStringLiteral("Mstemalar"), QStringLiteral("FTemalar"),
         QSize(442, 310), false},
        {QStringLiteral("hakkinda"), QStringLiteral("Mshakkinda"), QStringLiteral("FHakkinda"),
         QSize(516, 322), false},
    };
    return adimlar;
}

const QVector<IcAdim>& IcAdimlar() {
    // Same static pattern. Each entry gives the module's trigger, as used in Adimlar, before the
    // button inside that module window.
    static const QVector<IcAdim> adimlar = {
        {QStringLiteral("donem-raporu"), QStringLiteral("BKasahar"), QStringLiteral("BDonem"),
         QStringLiteral("FDonemRaporu"), QSize()},
        {QStringLiteral("dogum-gunleri"), QStringLiteral("SbAjanda"),
         QStringLiteral("BDogumGunleri"), QStringLiteral("FDogumGunleri"), QSize(420, 360)},
    };
    return adimlar;
}

const QStringList& GirisDugmeleri() {
    static const QStringList dugmeler = {QStringLiteral("BYeni"), QStringLiteral("Bekle"),
                                         QStringLiteral("BDuzelt")};
    return dugmeler;
}

// Returns at the first thing it fires, so at most one shortcut, button or action runs per call.
bool Tetikle(TFMainform& ana, const QString& tetik) {
    // PortableText parses the untranslated English form, so "Ctrl+K" reads the same under any
    // locale.
    const QKeySequence tus(tetik, QKeySequence::PortableText);
    // Only text with '+' is treated as a key sequence, because a plain object name might also
    // parse as a one-key sequence. When it is a sequence, no button or action lookup follows, even
    // if no enabled shortcut matches.
    if (tetik.contains(QLatin1Char('+')) && !tus.isEmpty()) {
        for (QShortcut* k : ana.findChildren<QShortcut*>()) {
            if (k->key() != tus || !k->isEnabled()) continue;
            // Emitting activated runs the shortcut's connected slots directly, without focus or a
            // real key event.
            emit k->activated();
            return true;
        }
        return false;
    }
    // A toolbar button takes precedence over an action with the same object name. click() emits
    // clicked and toggles a checkable button, as a mouse click does.
    if (auto* b = ana.findChild<QToolButton*>(tetik)) {
        b->click();
        return true;
    }
    for (QAction* a : ana.findChildren<QAction*>(tetik)) {
        // Actions owning a submenu are skipped, so the first leaf action with that name is the one
        // triggered.
        if (a->menu()) continue;
        a->trigger();
        return true;
    }
    return false;
}

bool SeriRandevusunuSec(QWidget* ajanda) {
    auto* plan =
        ajanda ? ajanda->findChild<GunlukPlanGorunumu*>(QStringLiteral("GunlukPlan")) : nullptr;
    // Gives false when the ajanda widget is null, has no child named "GunlukPlan", or Dm is null.
    if (!plan || !Dm) return false;
    // The day shown is taken from column 0. Only series with an occurrence on that day are tried.
    const QDate gun = plan->kolonTarihi(0);
    const QVector<TekrarSerisi> seriler = TekrarKayit::Seriler(Dm->DB_Zafo, gun);
    for (const TekrarSerisi& seri : seriler) {
        // Asks for the occurrences from that day to that same day. An empty result means the
        // series has none on the day shown.
        if (SeriRandevulari(seri, gun, gun).isEmpty()) continue;
        // The row is found by the time of day of the series' first start.
        const QTime bas = seri.ilk.time();
        for (int satir = 0; satir < plan->satirSayisi(); ++satir) {
            // A row matches when its start <= bas < its end. With rows 16:00–16:30 and
            // 16:30–17:00, a 16:00 start matches only the first.
            if (plan->satirBaslangici(satir) > bas || plan->satirBitisi(satir) <= bas) continue;
            // Scrolls the row to the top, then selects its cell, then the appointment, in the
            // order a click would. The result is read back from the selection, so a failed pick
            // returns false instead of trying later series.
            plan->ustSaatiAyarla(plan->satirBaslangici(satir));
            plan->hucreSec(QPoint(0, satir), QPoint(0, satir));
            plan->randevuSec(TekrarKimligi(seri.ajid, gun));
            return plan->seciliRandevu() == TekrarKimligi(seri.ajid, gun);
        }
    }
    return false;
}

namespace {

// Falls back from object name to button text to class name, so an unnamed widget still gets a
// readable path part.
QString adi(const QWidget* w) {
    QString ad = w->objectName();
    if (ad.isEmpty()) {
        if (const auto* b = qobject_cast<const QAbstractButton*>(w)) ad = b->text();
    }
    if (ad.isEmpty()) ad = QString::fromLatin1(w->metaObject()->className());
    return ad;
}

// Collects names from w upward and prepends each, giving a root-first path that leaves kok out. If
// kok is not an ancestor, the walk goes all the way up.
QString yol(const QWidget* w, const QWidget* kok) {
    QStringList parcalar;
    for (const QWidget* p = w; p && p != kok; p = p->parentWidget()) parcalar.prepend(adi(p));
    return parcalar.join(QLatin1Char('/'));
}

// Widgets drawn as one piece: their own children are their business.
bool butun(const QWidget* w) {
    // qobject_cast also matches subclasses, so a QTableView counts through QAbstractScrollArea and
    // a QCheckBox through QAbstractButton.
    return qobject_cast<const QAbstractScrollArea*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QTabBar*>(w);
}

QList<QWidget*> gorunenCocuklar(const QWidget* w) {
    QList<QWidget*> sonuc;
    for (QObject* o : w->children()) {
        auto* c = qobject_cast<QWidget*>(o);
        // Windows are skipped because their geometry is not in the parent's coordinates. Hidden or
        // zero-size children cannot visibly overlap anything.
        if (c && !c->isWindow() && c->isVisible() && !c->geometry().isEmpty()) sonuc.append(c);
    }
    return sonuc;
}

void cakismalar(const QWidget* w, const QWidget* kok, QStringList& sonuc) {
    const QList<QWidget*> cocuklar = gorunenCocuklar(w);
    // Each unordered pair is compared once, since j starts after i.
    for (int i = 0; i < cocuklar.size(); ++i) {
        for (int j = i + 1; j < cocuklar.size(); ++j) {
            // Siblings share their parent's coordinates, so & gives the overlap. Widgets 100 wide
            // at x=0 and x=100 only touch and give an empty rect; at x=0 and x=99 they report a
            // 1-pixel-wide overlap.
            const QRect ortak = cocuklar[i]->geometry() & cocuklar[j]->geometry();
            if (ortak.isEmpty()) continue;
            sonuc.append(QStringLiteral("%1 ile %2 üst üste (%3x%4)")
                             .arg(yol(cocuklar[i], kok), yol(cocuklar[j], kok))
                             .arg(ortak.width())
                             .arg(ortak.height()));
        }
    }
    // Recurses into every child not drawn as one piece, so siblings at each depth are compared.
    // Paths stay relative to the original root.
    for (QWidget* c : cocuklar)
        if (!butun(c)) cakismalar(c, kok, sonuc);
}

// Measures the widest line of a text that may span several lines. '&' is stripped because it marks
// a mnemonic and is not drawn, so "&Kaydet" is measured as "Kaydet".
int metinGenisligi(const QFontMetrics& fm, const QString& metin) {
    int en = 0;
    for (const QString& satir : metin.split(QLatin1Char('\n')))
        en = std::max(en, fm.horizontalAdvance(QString(satir).remove(QLatin1Char('&'))));
    return en;
}

// A column header's caption, centred as the header lays it out, lies inside
// the grid's visible width.
bool basligiGorunur(const QHeaderView* baslik, int sutun, int alan, int genislik) {
    // Starts from the whole section in viewport coordinates. A GorunurBaslik then narrows it to
    // the area where it draws the caption.
    QRect bolum(baslik->sectionViewportPosition(sutun), 0, baslik->sectionSize(sutun),
                baslik->height());
    if (const auto* g = qobject_cast<const GorunurBaslik*>(baslik)) bolum = g->metinAlani(bolum);
    // A section scrolled past the left edge, or narrower than the caption, counts as not visible.
    if (bolum.left() < 0 || bolum.width() < genislik) return false;
    // The caption is centred, so its right end is the middle plus half its width. A section at
    // x=300, 100 wide, with a 40-pixel caption ends at 350+20=370, so the grid must be at least
    // 370 wide.
    const int orta = bolum.left() + bolum.width() / 2;
    return orta + genislik / 2 <= alan;
}

}  // namespace

QStringList Cakismalar(const QWidget* pencere) {
    QStringList sonuc;
    // The window is both the start of the walk and the root for paths.
    cakismalar(pencere, pencere, sonuc);
    return sonuc;
}

QStringList KirpikDugmeler(const QWidget* pencere) {
    QStringList sonuc;
    // findChildren searches recursively, so buttons inside nested containers and tab pages are
    // included.
    for (const QAbstractButton* b : pencere->findChildren<QAbstractButton*>()) {
        if (!b->isVisible() || b->text().isEmpty() || b->isWindow()) continue;
        if (qobject_cast<const QMdiSubWindow*>(b->parentWidget())) continue;
        const QFontMetrics fm = b->fontMetrics();
        int gerek = metinGenisligi(fm, b->text());
        // Needs one font line per text line; a two-line caption needs twice fm.height().
        int yukseklik = fm.height() * int(b->text().count(QLatin1Char('\n')) + 1);
        const auto* arac = qobject_cast<const QToolButton*>(b);
        // With text under the icon, the icon adds height. Otherwise it adds its width plus a
        // 4-pixel gap beside the text.
        const bool altta = arac && arac->toolButtonStyle() == Qt::ToolButtonTextUnderIcon;
        if (!b->icon().isNull() && !altta) gerek += b->iconSize().width() + 4;
        if (!b->icon().isNull() && altta) yukseklik += b->iconSize().height();
        // Check boxes and radio buttons add the style's indicator width plus 4 pixels. Every other
        // button adds a flat 4-pixel margin.
        if (qobject_cast<const QCheckBox*>(b) || qobject_cast<const QRadioButton*>(b))
            gerek += b->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, b) + 4;
        else
            gerek += 4;
        // A 16-pixel icon beside 60 pixels of text needs 60+16+4+4=84, so an 80-wide push button
        // is reported.
        if (b->width() < gerek || b->height() < yukseklik)
            sonuc.append(QStringLiteral("%1: \"%2\" %3x%4 içine sığmıyor (%5x%6 gerek)")
                             .arg(yol(b, pencere), b->text())
                             .arg(b->width())
                             .arg(b->height())
                             .arg(gerek)
                             .arg(yukseklik));
    }
    return sonuc;
}

QStringList DarSutunlar(const QWidget* pencere) {
    QStringList sonuc;
    for (const QTableView* t : pencere->findChildren<QTableView*>()) {
        if (!t->isVisible() || !t->model()) continue;
        const QAbstractItemModel* m = t->model();
        const QHeaderView* baslik = t->horizontalHeader();
        const QFontMetrics hfm = baslik->fontMetrics();
        // The viewport width is the visible cell area, excluding the vertical scroll bar and the
        // row header.
        const int alan = t->viewport()->width();
        // Only rows in view are measured. rowAt gives -1 above an empty grid, which is clamped to
        // 0. It also gives -1 below the last row when the rows do not fill the viewport; the last
        // model row then ends the range.
        const int ilkSatir = std::max(0, t->rowAt(0));
        int sonSatir = t->rowAt(t->viewport()->height() - 1);
        if (sonSatir < 0) sonSatir = m->rowCount() - 1;
        for (int c = 0; c < m->columnCount(); ++c) {
            if (t->isColumnHidden(c)) continue;
            const int x = t->columnViewportPosition(c);
            const int w = t->columnWidth(c);
            // Columns of zero width, or starting past the right edge, are not on screen and are
            // not checked.
            if (w <= 0 || x >= alan) continue;
            const QString basMetni = m->headerData(c, Qt::Horizontal).toString();
            // The needed width starts at the caption plus 6 pixels and grows to the widest visible
            // cell. Each cell is measured in its own FontRole font when it has one, otherwise in
            // the grid's font.
            int gerek = metinGenisligi(hfm, basMetni) + 6;
            int enGenis = -1;
            for (int r = ilkSatir; r <= sonSatir && r < m->rowCount(); ++r) {
                const QModelIndex i = m->index(r, c);
                const QVariant yf = i.data(Qt::FontRole);
                const QFontMetrics fm(yf.isValid() ? yf.value<QFont>() : t->font());
                const int g = metinGenisligi(fm, i.data(Qt::DisplayRole).toString()) + 6;
                if (g > gerek) {
                    gerek = g;
                    // Keeps the row of the widest cell for the message. It stays -1 when the
                    // caption is widest.
                    enGenis = r;
                }
            }
            const QString ne = QStringLiteral("%1: sütun \"%2\"").arg(yol(t, pencere), basMetni);
            // A column cut by the grid's right edge (a grid wider than its
            // window scrolls sideways) shows the start of a text; a figure,
            // right-aligned, would lose its last digits.
            const bool kesik = x + w > alan;
            // Alignment is read from the first visible row only and applied to the whole column.
            const bool sagaDayali =
                m->index(ilkSatir, c).data(Qt::TextAlignmentRole).toInt() & Qt::AlignRight;
            // With x=500, w=120 and alan=580, the column is cut (620 > 580). It is reported only
            // if right-aligned or if its caption is not fully visible. Width shortage is judged
            // only for columns wholly in view.
            if (kesik &&
                (sagaDayali || !basligiGorunur(baslik, c, alan, metinGenisligi(hfm, basMetni) + 6)))
                sonuc.append(QStringLiteral("%1 görünen alanın dışına taşıyor (%2 + %3 > %4)")
                                 .arg(ne)
                                 .arg(x)
                                 .arg(w)
                                 .arg(alan));
            else if (!kesik && w < gerek)
                sonuc.append(QStringLiteral("%1 %2 piksel, %3 gerek%4")
                                 .arg(ne)
                                 .arg(w)
                                 .arg(gerek)
                                 .arg(enGenis >= 0 ? QStringLiteral(" (satır %1)").arg(enGenis)
                                                   : QString()));
        }
    }
    return sonuc;
}

void HerSayfada(QWidget* pencere, const std::function<void(const QString& sekme)>& adim) {
    // The step runs first on the window as shown, with an empty tab name.
    adim(QString());
    // Each QTabWidget, nested ones included, is cycled on its own while the others keep their
    // current page. Mixed page combinations across two tab widgets are therefore not visited.
    for (auto* sekmeler : pencere->findChildren<QTabWidget*>()) {
        const int ilk = sekmeler->currentIndex();
        for (int i = 0; i < sekmeler->count(); ++i) {
            if (i == ilk) continue;
            sekmeler->setCurrentIndex(i);
            // Lets the new page's show and layout events run before the step measures it.
            QCoreApplication::processEvents();
            adim(sekmeler->tabText(i));
        }
        // Restores the starting page before the next tab widget is cycled.
        sekmeler->setCurrentIndex(ilk);
        QCoreApplication::processEvents();
    }
}

QStringList Hatalar(const QWidget* pencere) {
    // Messages come in a fixed order: overlaps, then buttons, then columns.
    return Cakismalar(pencere) + KirpikDugmeler(pencere) + DarSutunlar(pencere);
}

}  // namespace Gorunum
