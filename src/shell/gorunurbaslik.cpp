#include "gorunurbaslik.h"

#include <QTableView>

GorunurBaslik::GorunurBaslik(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}

QRect GorunurBaslik::metinAlani(const QRect& bolum) const {
    const QRect gorunen = bolum.intersected(viewport()->rect());
    return gorunen.isEmpty() ? bolum : gorunen;
}

void GorunurBaslik::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    // What lies beyond the visible width is never seen: drawing the section
    // over the visible part only centres its caption there.
    QHeaderView::paintSection(painter, metinAlani(rect), logicalIndex);
}

GorunurBaslik* GorunurBaslik::Kur(QTableView* izgara) {
    if (auto* b = qobject_cast<GorunurBaslik*>(izgara->horizontalHeader())) return b;
    auto* b = new GorunurBaslik(izgara);
    izgara->setHorizontalHeader(b);
    return b;
}
