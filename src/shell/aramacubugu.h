#pragma once

#include <QWidget>

class QCheckBox;
class QHeaderView;
class QLabel;
class QLineEdit;

// The search strip of a list: "Ara" with its field and the "Türkçe harfleri
// yok say" box. Ctrl+F anywhere in the window given puts the caret in the
// field; every change of the text or the box is announced at once. Esc in
// the field clears the search; with the field empty it does what Esc does in
// the window (closes it).
class AramaCubugu : public QWidget {
    Q_OBJECT

public:
    explicit AramaCubugu(QWidget* pencere);

    QString metin() const;
    bool harfsiz() const;
    QLineEdit* alan() const { return EAra; }
    // Says "Aranıyor ..." (or the text given: "Sıralanıyor ...") beside the
    // field while a pass runs off the interface thread.
    void setAraniyor(bool araniyor, const QString& metin = QStringLiteral("Aranıyor ..."));
    bool araniyor() const;

signals:
    void degisti(const QString& metin, bool harfsiz);

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;
    void showEvent(QShowEvent* olay) override;

private:
    QLabel* LAra;
    QLineEdit* EAra;
    QCheckBox* CHarfsiz;
    QLabel* LAraniyor;
};

// The count line of a list: "1.245 kişi"; under a search the rows found of
// the whole list, "12 / 1.245 kişi" (toplam < 0: no search, or the whole
// list's count is not known).
QString SayiMetni(int gorunen, int toplam, const QString& birim);

// A header click orders the list by that column, a second click on it the
// other way round, a third brings the list's own order back. The model's
// sort() is called with -1 for the list's own order.
void SiralamaBasligiKur(QHeaderView* baslik);
