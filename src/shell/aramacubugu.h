#pragma once

#include <QWidget>

class QCheckBox;
class QHeaderView;
class QLabel;
class QLineEdit;

// The search strip of a list: "Ara" with its field and the "Türkçe harfleri
// yok say" box. Ctrl+F anywhere in the window given puts the caret in the
// field; every change of the text or the box is announced at once.
class AramaCubugu : public QWidget {
    Q_OBJECT

public:
    explicit AramaCubugu(QWidget* pencere);

    QString metin() const;
    bool harfsiz() const;
    QLineEdit* alan() const { return EAra; }
    // Says "Aranıyor ..." beside the field while a search runs off the
    // interface thread.
    void setAraniyor(bool araniyor);
    bool araniyor() const;

signals:
    void degisti(const QString& metin, bool harfsiz);

private:
    QLabel* LAra;
    QLineEdit* EAra;
    QCheckBox* CHarfsiz;
    QLabel* LAraniyor;
};

// A header click orders the list by that column, a second click on it the
// other way round, a third brings the list's own order back. The model's
// sort() is called with -1 for the list's own order.
void SiralamaBasligiKur(QHeaderView* baslik);
