#pragma once

#include <QHeaderView>

class QTableView;

// A grid's column header that lays each caption out over the part of its
// column that can be seen: a column running off the grid's edge (a grid wider
// than its window scrolls sideways) keeps its centred caption in sight
// instead of centring it over the hidden part.
class GorunurBaslik : public QHeaderView {
    Q_OBJECT

public:
    explicit GorunurBaslik(QWidget* parent = nullptr);

    // The rectangle the caption of the section at that rectangle is laid out
    // in: the section cut to the header's visible width.
    QRect metinAlani(const QRect& bolum) const;

    // Puts one on the grid's top in place of the plain header; call before
    // the header is set up.
    static GorunurBaslik* Kur(QTableView* izgara);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
};
