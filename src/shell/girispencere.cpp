/*
 * Base dialog for entry windows that add or change one row, driven by Islem: 1 inserts, 2 loads
 * the row keyed by Sirano and updates it. On first show, plain one-line fields get TekSatir,
 * Goster loads the row or sets defaults through the subclass hooks, and the first field of the
 * focus order takes the focus. Kaydet checks the fields, runs Kontrol, fills the shared temp query
 * with insert or update SQL and closes with 1; an update that reached no row becomes an insert
 * when the row is gone. Keys are handled both in keyPressEvent and in a filter on the ordered
 * fields.
 */
#include "girispencere.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "alanlar.h"
#include "baglanti.h"
#include "kayitortak.h"
#include "kenar.h"
#include "mesaj.h"
#include "sorgu.h"

namespace {
bool enterMi(int tus) {
    return tus == Qt::Key_Return || tus == Qt::Key_Enter;
}

}  // namespace

GirisPencere::GirisPencere(const QString& ad, const QString& baslik, Baglanti& db, Sorgu& qTemp,
                           QWidget* parent)
    : QDialog(parent), db_(&db), qTemp_(&qTemp) {
    setObjectName(ad);
    setWindowTitle(baslik);
    setModal(true);
    // A fixed dialog whose title bar has only the close box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    BKaydet = KalinDugme("BKaydet", QStringLiteral("Kaydet - F9"), this);
    BCikis = KalinDugme("BCikis", QStringLiteral("Çıkış - Esc"), this);
    connect(BKaydet, &QPushButton::clicked, this, Kenar::Sar(this, &GirisPencere::BKaydetClick));
    connect(BCikis, &QPushButton::clicked, this, Kenar::Sar(this, &GirisPencere::BCikisClick));
}

void GirisPencere::setOdakSirasi(const QList<QWidget*>& sira, const QList<QWidget*>& tussuz) {
    sira_ = sira;
    // Tab order is chained pairwise in the order given.
    for (int i = 0; i + 1 < sira.size(); ++i) setTabOrder(sira[i], sira[i + 1]);
    // Fields in tussuz keep their own keys but stay in sira_, so odakTasi can still move onto
    // them.
    for (QWidget* w : sira)
        if (!tussuz.contains(w)) w->installEventFilter(this);
}

void GirisPencere::Goster() {
    gosterildi_ = true;
    if (Islem == 2) {
        db().AcmayaCalis();
        Sorgu& q = qTemp();
        q.Close();
        q.clearSql();
        for (const QString& satir : yuklemeSql()) q.addSql(satir);
        q.paramInt(QStringLiteral("Sirano"), Sirano);
        q.Open();
        if (q.RecordCount() == 0) {
            q.Close();
            // Islem is switched before satirBulunamadi runs, so a later save inserts instead of
            // updating a row that is not there.
            Islem = 1;
            satirBulunamadi();
        } else {
            alanlariDoldur(q);
            q.Close();
        }
    } else if (Islem == 1) {
        yeniKayitDegerleri();
    }
}

bool GirisPencere::calistir(Sorgu& q) {
    // Here the statement runs and the result is always true; BKaydetClick and
    // degisikligiYeniSatirYap stop without closing whenever it returns false.
    q.Execute();
    return true;
}

void GirisPencere::BKaydetClick() {
    // A date or time that is no date or time (a half-typed one, 31.02.2026,
    // 25:99) is refused with a message; nothing is written and the window keeps
    // what was typed.
    if (!AlanlarGecerli(this)) return;
    if (!Kontrol()) return;
    db().AcmayaCalis();
    Sorgu& q = qTemp();
    q.Close();
    q.clearSql();
    // Islem 1 takes the insert SQL; any other value takes the update SQL.
    for (const QString& satir : Islem == 1 ? eklemeSql() : guncellemeSql()) q.addSql(satir);
    parametreleriDoldur(q);
    if (!calistir(q)) return;
    // An update that touched no row is checked against the table before the window closes.
    if (Islem == 2 && q.RowsAffected() == 0 && !degisikligiYeniSatirYap(q)) return;
    // 1 closes as saved; BCikisClick closes with -1.
    done(1);
}

bool GirisPencere::degisikligiYeniSatirYap(Sorgu& q) {
    q.Close();
    q.clearSql();
    for (const QString& satir : yuklemeSql()) q.addSql(satir);
    q.paramInt(QStringLiteral("Sirano"), Sirano);
    q.Open();
    const bool duruyor = q.RecordCount() > 0;
    q.Close();
    if (duruyor) {
        // The row is there but the change did not reach it: nothing is
        // closed as saved, and the window keeps what was typed.
        HataGoster(QStringLiteral("Kayıt değiştirilemedi !.."), 0);
        return false;
    }
    // The row is gone: the typed values are inserted as a new row under the key yeniSatirAnahtari
    // sets, and Islem becomes 1 for any save after this.
    Islem = 1;
    yeniSatirAnahtari();
    q.clearSql();
    for (const QString& satir : eklemeSql()) q.addSql(satir);
    parametreleriDoldur(q);
    return calistir(q);
}

void GirisPencere::BCikisClick() {
    done(-1);
}

void GirisPencere::showEvent(QShowEvent* olay) {
    QDialog::showEvent(olay);
    // Only the first show loads the row, so showing the dialog again does not overwrite what was
    // typed.
    if (gosterildi_) return;
    for (QLineEdit* e : findChildren<QLineEdit*>())
        if (e->inputMask().isEmpty()) TekSatir(e);
    Kenar::Calistir([this] { Goster(); });
    if (!sira_.isEmpty()) sira_.first()->setFocus(Qt::OtherFocusReason);
}

void GirisPencere::keyPressEvent(QKeyEvent* olay) {
    // Whatever holds the focus, Esc is the "Çıkış - Esc" button; Enter presses
    // no button on its own.
    if (olay->key() == Qt::Key_Escape) {
        // Clicking the button runs its own handler, so Esc behaves exactly like the button.
        BCikis->click();
        return;
    }
    if (enterMi(olay->key())) {
        // Accepting the key keeps QDialog from pressing a default button.
        olay->accept();
        return;
    }
    QDialog::keyPressEvent(olay);
}

void GirisPencere::odakTasi(QWidget* nereden, int yon) {
    const int n = static_cast<int>(sira_.size());
    int i = static_cast<int>(sira_.indexOf(nereden));
    // An empty order or a widget outside it moves nothing.
    if (n == 0 || i < 0) return;
    for (int adim = 0; adim < n; ++adim) {
        // With n 5, from index 4 forward gives 0 and from 0 backward gives (0 - 1 + 5) % 5 = 4; n
        // steps visit each widget once, the last being nereden itself.
        i = (i + yon + n) % n;
        QWidget* w = sira_[i];
        // Disabled, hidden or untabbable widgets are passed over.
        if (w->isEnabled() && w->isVisibleTo(this) && (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(yon > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    }
}

bool GirisPencere::eventFilter(QObject* nesne, QEvent* olay) {
    if (olay->type() != QEvent::KeyPress) return QDialog::eventFilter(nesne, olay);
    auto* w = qobject_cast<QWidget*>(nesne);
    auto* tus = static_cast<QKeyEvent*>(olay);
    const int k = tus->key();
    const bool dugme = w == BKaydet || w == BCikis;
    // F9 saves from any filtered field.
    if (k == Qt::Key_F9) {
        BKaydet->click();
        return true;
    }
    if (k == Qt::Key_Escape) {
        BCikis->click();
        return true;
    }
    if (enterMi(k)) {
        // Enter presses a focused button; on a field it moves to the next one like Tab.
        if (dugme)
            static_cast<QPushButton*>(w)->click();
        else
            odakTasi(w, +1);
        return true;
    }
    const bool ok = k == Qt::Key_Up || k == Qt::Key_Down || k == Qt::Key_Left || k == Qt::Key_Right;
    // Any arrow on one of the two buttons moves the focus to the other.
    if (dugme && ok) {
        (w == BKaydet ? BCikis : BKaydet)->setFocus(Qt::TabFocusReason);
        return true;
    }
    // Alt+Down opens a date field's calendar.
    if ((k == Qt::Key_Down || k == Qt::Key_Up) && !(tus->modifiers() & Qt::AltModifier)) {
        odakTasi(w, k == Qt::Key_Down ? +1 : -1);
        return true;
    }
    return QDialog::eventFilter(nesne, olay);
}
