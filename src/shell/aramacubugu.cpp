/*
 * Builds a list's search strip and two helpers for list windows: a count line and a header whose
 * clicks sort the model. The constructor lays out the label, the field, a hidden "Aranıyor ..."
 * label and the letters box, and sends degisti with the current text and box state whenever either
 * changes. A Ctrl+F shortcut on the window passed in focuses the field and selects its text. Each
 * showEvent puts the strip's filter in front of the field's other filters, so a non-empty search
 * is cleared by Esc before the window sees the key.
 */
#include "aramacubugu.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <memory>

#include "turkce.h"

AramaCubugu::AramaCubugu(QWidget* pencere) : QWidget(pencere) {
    setObjectName(QStringLiteral("AramaCubugu"));
    LAra = new QLabel(QStringLiteral("&Ara"), this);
    LAra->setObjectName(QStringLiteral("LAra"));
    EAra = new QLineEdit(this);
    EAra->setObjectName(QStringLiteral("EAra"));
    EAra->setClearButtonEnabled(true);
    EAra->setPlaceholderText(QStringLiteral("Ctrl+F"));
    LAra->setBuddy(EAra);
    CHarfsiz = new QCheckBox(QStringLiteral("Türkçe harfleri yok say"), this);
    CHarfsiz->setObjectName(QStringLiteral("CHarfsiz"));
    LAraniyor = new QLabel(QStringLiteral("Aranıyor ..."), this);
    LAraniyor->setObjectName(QStringLiteral("LAraniyor"));
    LAraniyor->hide();

    auto* d = new QHBoxLayout(this);
    d->setContentsMargins(0, 0, 0, 0);
    d->addWidget(LAra);
    d->addWidget(EAra, 1);
    d->addWidget(LAraniyor);
    d->addWidget(CHarfsiz);

    // Both signals share one lambda, so a toggle of the box resends the unchanged text and a text
    // edit resends the box state: listeners always get the pair as it stands.
    auto bildir = [this] { emit degisti(metin(), harfsiz()); };
    connect(EAra, &QLineEdit::textChanged, this, bildir);
    connect(CHarfsiz, &QCheckBox::toggled, this, bildir);

    // The shortcut belongs to the window, not the strip; with WidgetWithChildrenShortcut it fires
    // wherever the focus sits inside that window.
    auto* ctrlF = new QShortcut(QKeySequence::Find, pencere);
    ctrlF->setContext(Qt::WidgetWithChildrenShortcut);
    connect(ctrlF, &QShortcut::activated, this, [this] {
        EAra->setFocus(Qt::ShortcutFocusReason);
        EAra->selectAll();
    });
}

QString AramaCubugu::metin() const {
    return EAra->text();
}

bool AramaCubugu::harfsiz() const {
    return CHarfsiz->isChecked();
}

void AramaCubugu::setAraniyor(bool araniyor, const QString& metin) {
    LAraniyor->setText(metin);
    LAraniyor->setVisible(araniyor);
}

void AramaCubugu::showEvent(QShowEvent* olay) {
    QWidget::showEvent(olay);
    // The window's key handlers watch the field too; put in front of them,
    // the strip sees Esc first.
    EAra->removeEventFilter(this);
    EAra->installEventFilter(this);
}

bool AramaCubugu::eventFilter(QObject* nesne, QEvent* olay) {
    if (nesne == EAra &&
        (olay->type() == QEvent::ShortcutOverride || olay->type() == QEvent::KeyPress)) {
        auto* tus = static_cast<QKeyEvent*>(olay);
        // Esc with a text clears it (the window's Esc shortcut waits);
        // with none it goes on to the window.
        if (tus->key() == Qt::Key_Escape && tus->modifiers() == Qt::NoModifier &&
            !EAra->text().isEmpty()) {
            // ShortcutOverride is accepted too, so the window's Esc shortcut does not claim the
            // key; the text is cleared only on the KeyPress that follows.
            tus->accept();
            if (olay->type() == QEvent::KeyPress) EAra->clear();
            return true;
        }
    }
    return QWidget::eventFilter(nesne, olay);
}

QString SayiMetni(int gorunen, int toplam, const QString& birim) {
    const QString sayi = Turkce::Sayi(gorunen, 0);
    // SayiMetni(12, 1245, "kişi") gives "12 / " plus Turkce::Sayi(1245, 0) plus " kişi"; with
    // toplam -1 it gives only the count and the unit.
    if (toplam < 0) return sayi + QLatin1Char(' ') + birim;
    return QStringLiteral("%1 / %2 %3").arg(sayi, Turkce::Sayi(toplam, 0), birim);
}

bool AramaCubugu::araniyor() const {
    // isHidden reads the flag setAraniyor set, even while the strip itself is not on screen.
    return !LAraniyor->isHidden();
}

void SiralamaBasligiKur(QHeaderView* baslik) {
    baslik->setSortIndicatorShown(false);
    baslik->setSectionsClickable(true);
    // The header flips its own indicator before it reports the click, so the
    // order chosen is kept here.
    struct Durum {
        int sutun = -1;
        Qt::SortOrder yon = Qt::AscendingOrder;
    };
    // Each header gets its own state, kept alive by the click lambda that holds the shared
    // pointer.
    auto durum = std::make_shared<Durum>();
    QObject::connect(baslik, &QHeaderView::sectionClicked, baslik, [baslik, durum](int sutun) {
        QAbstractItemModel* m = baslik->model();
        // A header with no model ignores the click and leaves the state as it was.
        if (!m) return;
        // Trace on column 2: the first click sorts ascending, the second descending, the third
        // sets sutun to -1, hides the indicator and calls sort(-1); a click on another column
        // always starts it ascending.
        if (durum->sutun == sutun && durum->yon == Qt::DescendingOrder) {
            durum->sutun = -1;
            baslik->setSortIndicatorShown(false);
            m->sort(-1);
            return;
        }
        durum->yon = durum->sutun == sutun ? Qt::DescendingOrder : Qt::AscendingOrder;
        durum->sutun = sutun;
        baslik->setSortIndicator(sutun, durum->yon);
        baslik->setSortIndicatorShown(true);
        m->sort(sutun, durum->yon);
    });
}
