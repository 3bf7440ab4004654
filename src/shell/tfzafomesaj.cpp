/*
 * Builds the program's message dialog and its delete confirmation. TFZafoMesaj keeps three pages
 * in a tab widget, each a read-only text over a row of big buttons. hazirla stores the kind (1
 * error, 2 warning, 3 question, 4 error with the focus on its text), the number and the default
 * button, and fills that kind's page. showEvent then shows only that page and sets the focus, so
 * hazirla must run before the dialog is shown. The answer is the dialog's result: 1 for Tamam or
 * the first button, 2 or 3 for the others, and 0 or 2 when the window is closed; TFSilonay answers
 * 1 for delete, -1 for keep and 2 when closed.
 */
#include "tfzafomesaj.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// A read-only message text in its own colours; Tab moves the focus on to the buttons instead of
// stopping in the text.
QPlainTextEdit* mesajAlani(const QString& ad, const QString& yazi, const QString& zemin) {
    auto* alan = new QPlainTextEdit;
    alan->setObjectName(ad);
    alan->setReadOnly(true);
    alan->setTabChangesFocus(true);
    alan->setStyleSheet(QStringLiteral("QPlainTextEdit { color: %1; background: %2; "
                                       "font-weight: bold; font-size: 19px; }")
                            .arg(yazi, zemin));
    return alan;
}

// The style sheet's 19px bold font also sets the size hint that dugmeleriSigdir widens the
// question's buttons by; 120 by 36 is the floor.
QPushButton* buyukDugme(const QString& ad, const QString& baslik) {
    auto* d = new QPushButton(baslik);
    d->setObjectName(ad);
    d->setMinimumSize(120, 36);
    d->setStyleSheet(
        QStringLiteral("QPushButton { color: #800000; font-weight: bold; font-size: 19px; }"));
    return d;
}

// One page: the text takes all spare height (stretch 1), and the buttons sit at the left of a row
// under it, pushed there by the stretch after them. The widgets get their parent from the page's
// layouts, and dugmeleriSigdir reads the row back as the layout's item 1.
QWidget* sayfa(const QString& ad, QPlainTextEdit* alan,
               std::initializer_list<QPushButton*> dugmeler) {
    auto* s = new QWidget;
    s->setObjectName(ad);
    auto* dikey = new QVBoxLayout(s);
    dikey->addWidget(alan, 1);
    auto* yatay = new QHBoxLayout;
    for (QPushButton* d : dugmeler) yatay->addWidget(d);
    yatay->addStretch(1);
    dikey->addLayout(yatay);
    return s;
}

}  // namespace

// The title bar gets no buttons of its own (CustomizeWindowHint with only WindowTitleHint), and
// the dialog stays above other windows and is modal. Its size is fixed, and only a question may
// widen it.
TFZafoMesaj::TFZafoMesaj(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("FZafoMesaj"));
    setWindowTitle(QStringLiteral("Mesaj Ekranı ..."));
    setFixedSize(526, 248);
    setModal(true);

    const QString lacivert = QStringLiteral("rgb(165, 202, 248)");
    HataMesaj =
        mesajAlani(QStringLiteral("HataMesaj"), QStringLiteral("white"), QStringLiteral("#800000"));
    Uyarimesaj = mesajAlani(QStringLiteral("Uyarimesaj"), QStringLiteral("black"), lacivert);
    OnayMesaj = mesajAlani(QStringLiteral("OnayMesaj"), QStringLiteral("black"), lacivert);
    BHata = buyukDugme(QStringLiteral("BHata"), QStringLiteral("Tamam"));
    BUyari = buyukDugme(QStringLiteral("BUyari"), QStringLiteral("Tamam"));
    Bonay1 = buyukDugme(QStringLiteral("Bonay1"), QStringLiteral("Evet"));
    BOnay2 = buyukDugme(QStringLiteral("BOnay2"), QStringLiteral("Hayır"));
    BOnay3 = buyukDugme(QStringLiteral("BOnay3"), QStringLiteral("İptal"));
    HataMesaj->installEventFilter(this);

    // The tabs are added in the order showEvent's indexes expect: 0 error, 1 warning, 2 question.
    Sayfalar = new QTabWidget(this);
    Sayfalar->setObjectName(QStringLiteral("Sayfalar"));
    SHata = sayfa(QStringLiteral("SHata"), HataMesaj, {BHata});
    SUyari = sayfa(QStringLiteral("SUyari"), Uyarimesaj, {BUyari});
    SDialog = sayfa(QStringLiteral("SDialog"), OnayMesaj, {Bonay1, BOnay2, BOnay3});
    Sayfalar->addTab(SHata, QStringLiteral(" Hata Mesajı"));
    Sayfalar->addTab(SUyari, QStringLiteral("Uyarı"));
    Sayfalar->addTab(SDialog, QStringLiteral("Onaylayınız"));
    auto* duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->addWidget(Sayfalar);

    // Both Tamam buttons and Evet answer 1, Hayır 2 and İptal 3.
    connect(BHata, &QPushButton::clicked, this, [this] { done(1); });
    connect(BUyari, &QPushButton::clicked, this, [this] { done(1); });
    connect(Bonay1, &QPushButton::clicked, this, [this] { done(1); });
    connect(BOnay2, &QPushButton::clicked, this, [this] { done(2); });
    connect(BOnay3, &QPushButton::clicked, this, [this] { done(3); });
}

// Only the fields of the given kind change; the other pages keep what an earlier call put there. A
// kind other than 1 to 4 fills nothing, and showEvent then shows no page.
void TFZafoMesaj::hazirla(const QString& metin, int tur, bool gorunur1, bool gorunur2,
                          bool gorunur3, const QString& baslik1, const QString& baslik2,
                          const QString& baslik3, int numara, int varsayilan) {
    tur_ = tur;
    numara_ = numara;
    varsayilan_ = varsayilan;
    switch (tur) {
        case 1:
        case 4:
            HataMesaj->setPlainText(metin);
            break;
        case 2:
            // A warning may name its button ("Devam"); otherwise it reads "Tamam".
            if (!baslik1.isEmpty()) BUyari->setText(baslik1);
            Uyarimesaj->setPlainText(metin);
            break;
        case 3:
            gorunur_[0] = gorunur1;
            gorunur_[1] = gorunur2;
            gorunur_[2] = gorunur3;
            Bonay1->setText(baslik1);
            BOnay2->setText(baslik2);
            BOnay3->setText(baslik3);
            OnayMesaj->setPlainText(metin);
            // Long captions may make the question wider than 526 pixels, never narrower; the
            // height stays 248.
            setFixedSize(std::max(526, dugmeleriSigdir()), 248);
            break;
        default:
            break;
    }
}

int TFZafoMesaj::dugmeleriSigdir() {
    // Each of the question's buttons as wide as its caption needs with some
    // air on both sides ("Yalnızca bu randevu" is wider than "Evet"), then
    // the row with the page's margins and the tab frame around it.
    QPushButton* const dugmeler[3] = {Bonay1, BOnay2, BOnay3};
    auto* sira = SDialog->layout()->itemAt(1)->layout();
    int genislik = 0;
    // Worked example: for captions with hints of 150, 60 and 70 pixels the widths are 166, 120 and
    // 120. With all three visible and a spacing of 6, the row needs 424; margins of 9 on each side
    // and a frame width of 1 (2 + 4 = 6) give 448, so hazirla keeps 526. A hidden button still
    // gets its minimum width but adds nothing to the sum.
    for (int i = 0; i < 3; ++i) {
        // Polishing first applies the button's style sheet, so the size hint counts its 19px bold
        // font.
        dugmeler[i]->ensurePolished();
        dugmeler[i]->setMinimumWidth(std::max(120, dugmeler[i]->sizeHint().width() + 16));
        if (gorunur_[i]) genislik += dugmeler[i]->minimumWidth() + sira->spacing();
    }
    const QMargins kenar = SDialog->layout()->contentsMargins();
    const int cerceve = 2 * Sayfalar->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 4;
    return genislik + kenar.left() + kenar.right() + cerceve;
}

// This runs on every show, so the title carries the latest number. Every tab is hidden first, and
// then only the kind's tab is made visible and current.
void TFZafoMesaj::showEvent(QShowEvent* olay) {
    QDialog::showEvent(olay);
    setWindowTitle(QStringLiteral("Mesaj Ekranı (%1) ...").arg(numara_));
    for (int i = 0; i < Sayfalar->count(); ++i) Sayfalar->setTabVisible(i, false);
    QWidget* odak = nullptr;
    switch (tur_) {
        case 1:
            Sayfalar->setTabVisible(0, true);
            Sayfalar->setCurrentWidget(SHata);
            odak = BHata;
            break;
        case 2:
            Sayfalar->setTabVisible(1, true);
            Sayfalar->setCurrentWidget(SUyari);
            odak = BUyari;
            break;
        case 3: {
            Sayfalar->setTabVisible(2, true);
            Sayfalar->setCurrentWidget(SDialog);
            Bonay1->setVisible(gorunur_[0]);
            BOnay2->setVisible(gorunur_[1]);
            BOnay3->setVisible(gorunur_[2]);
            QPushButton* dugmeler[3] = {Bonay1, BOnay2, BOnay3};
            // A default outside 1 to 3 sets no focus.
            if (varsayilan_ >= 1 && varsayilan_ <= 3) odak = dugmeler[varsayilan_ - 1];
            break;
        }
        // Kind 4 is an error whose focus stays on the text, where eventFilter keeps Enter from
        // closing it.
        case 4:
            Sayfalar->setTabVisible(0, true);
            Sayfalar->setCurrentWidget(SHata);
            odak = HataMesaj;
            break;
        default:
            break;
    }
    if (odak) odak->setFocus(Qt::OtherFocusReason);
}

void TFZafoMesaj::keyPressEvent(QKeyEvent* olay) {
    // Esc is never passed on to QDialog, which would reject with 0. When there is no cancel it is
    // swallowed; with the third button visible it clicks that button and answers 3.
    if (olay->key() == Qt::Key_Escape) {
        // Esc is the question's cancel button; on an error or a warning it does nothing.
        if (tur_ == 3 && vazgecilebilir_)
            done(0);
        else if (tur_ == 3 && BOnay3->isVisible())
            BOnay3->click();
        olay->accept();
        return;
    }
    QDialog::keyPressEvent(olay);
}

void TFZafoMesaj::closeEvent(QCloseEvent* olay) {
    // Closing through the window system answers 2 (0 for a question that may
    // be left unanswered).
    olay->accept();
    done(vazgecilebilir_ ? 0 : 2);
}

// Only key presses on the error text are filtered. Returning true drops Enter before the text or
// the dialog's default-button handling sees it; every other event goes on as usual.
bool TFZafoMesaj::eventFilter(QObject* nesne, QEvent* olay) {
    // With the focus on the message text, Enter must not close the dialog at once.
    if (nesne == HataMesaj && olay->type() == QEvent::KeyPress) {
        auto* tus = static_cast<QKeyEvent*>(olay);
        if (tus->key() == Qt::Key_Return || tus->key() == Qt::Key_Enter) return true;
    }
    return QDialog::eventFilter(nesne, olay);
}

// A fixed-size, modal box with the question and two buttons; it has no number, kind or captions to
// set.
TFSilonay::TFSilonay(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("FSilonay"));
    setWindowTitle(QStringLiteral("Lüfen Onaylayınız ..."));
    setFixedSize(461, 212);
    setModal(true);
    auto* yazi =
        new QLabel(QStringLiteral("Bu Kaydı Silmek \nİstediğinize\nEmin misiniz ?.."), this);
    yazi->setObjectName(QStringLiteral("Label1"));
    yazi->setAlignment(Qt::AlignCenter);
    yazi->setStyleSheet(
        QStringLiteral("QLabel { color: black; font-weight: bold; font-size: 24px; }"));
    auto* BSil = new QPushButton(QStringLiteral("Evet Sil "), this);
    BSil->setObjectName(QStringLiteral("BSil"));
    auto* Biptal = new QPushButton(QStringLiteral("Hayır Kaydı Silme"), this);
    Biptal->setObjectName(QStringLiteral("Biptal"));
    for (QPushButton* d : {BSil, Biptal}) {
        d->setMinimumHeight(40);
        d->setStyleSheet(QStringLiteral("QPushButton { font-weight: bold; font-size: 17px; }"));
    }
    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(yazi, 1);
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addWidget(BSil);
    dugmeler->addWidget(Biptal);
    duzen->addLayout(dugmeler);
    connect(BSil, &QPushButton::clicked, this, [this] { done(1); });
    connect(Biptal, &QPushButton::clicked, this, [this] { done(-1); });
    // Enter alone answers no.
    Biptal->setDefault(true);
    Biptal->setFocus(Qt::OtherFocusReason);
    // The focus proxy hands any focus the dialog gets to the keep button, so the dialog also opens
    // on no.
    setFocusProxy(Biptal);
}

// Esc is left to QDialog, which rejects with 0; closing through the window system answers 2, apart
// from the buttons' 1 and -1.
void TFSilonay::closeEvent(QCloseEvent* olay) {
    olay->accept();
    done(2);
}
