/*
 * Maps the record windows' action keys onto their buttons, and builds the bold buttons and labels
 * those windows share. IslemTuslari is installed as an event filter on each widget that izle
 * names, and a matching key press clicks the button given for that key at construction.
 */
#include "kayitortak.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

IslemTuslari::IslemTuslari(QAbstractButton* yeni, QAbstractButton* duzelt, QAbstractButton* sil,
                           QAbstractButton* cikis, QObject* parent)
    : QObject(parent), yeni_(yeni), duzelt_(duzelt), sil_(sil), cikis_(cikis) {}

void IslemTuslari::izle(std::initializer_list<QWidget*> parcalar) {
    for (QWidget* w : parcalar) w->installEventFilter(this);
}

bool IslemTuslari::eventFilter(QObject* nesne, QEvent* olay) {
    if (olay->type() != QEvent::KeyPress) return QObject::eventFilter(nesne, olay);
    QAbstractButton* dugme = nullptr;
    switch (static_cast<QKeyEvent*>(olay)->key()) {
        case Qt::Key_Escape:
            dugme = cikis_;
            break;
        case Qt::Key_F3:
            dugme = sil_;
            break;
        case Qt::Key_F7:
            dugme = yeni_;
            break;
        case Qt::Key_F8:
            dugme = duzelt_;
            break;
        default:
            return QObject::eventFilter(nesne, olay);
    }
    // The key is taken even when its button is null, so Esc or F3 with no button does nothing and
    // never reaches the widget.
    if (dugme) dugme->click();
    return true;
}

QWidget* KalinYap(QWidget* parca) {
    QFont f = parca->font();
    f.setBold(true);
    parca->setFont(f);
    return parca;
}

QLabel* Etiket(const QString& metin, QWidget* sahip, QWidget* alan, const char* ad) {
    auto* l = new QLabel(metin, sahip);
    if (alan) l->setBuddy(alan);
    if (ad) l->setObjectName(QLatin1String(ad));
    return l;
}

QPushButton* KalinDugme(const char* ad, const QString& baslik, QWidget* sahip) {
    auto* b = Kalin(new QPushButton(baslik, sahip));
    b->setObjectName(QLatin1String(ad));
    // With neither flag set, Enter in a field of the same window never clicks this button.
    b->setAutoDefault(false);
    b->setDefault(false);
    return b;
}
