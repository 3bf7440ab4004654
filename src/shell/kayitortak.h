#pragma once

#include <QObject>
#include <initializer_list>

class QAbstractButton;
class QLabel;
class QPushButton;
class QString;
class QWidget;

// The keys of a record window's four actions (address book, notes, cash
// book): Esc presses the close button, F3 delete, F7 new and F8 change,
// whatever Shift, Ctrl or Alt say. Every other key keeps its usual meaning.
class IslemTuslari : public QObject {
    Q_OBJECT

public:
    IslemTuslari(QAbstractButton* yeni, QAbstractButton* duzelt, QAbstractButton* sil,
                 QAbstractButton* cikis, QObject* parent);

    // The widgets pass their key presses through here first.
    void izle(std::initializer_list<QWidget*> parcalar);

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    QAbstractButton* yeni_;
    QAbstractButton* duzelt_;
    QAbstractButton* sil_;
    QAbstractButton* cikis_;
};

// The program's bold command button ("Kaydet - F9", "Yeni - F7", "Çıkış"),
// every window's. Enter is the key handler's business: no button presses
// itself for another control.
QPushButton* KalinDugme(const char* ad, const QString& baslik, QWidget* sahip = nullptr);

// The program's label. alan: the field it names (Alt and the underlined
// letter move there); ad: the object name the tests and the skin look for.
QLabel* Etiket(const QString& metin, QWidget* sahip = nullptr, QWidget* alan = nullptr,
               const char* ad = nullptr);

// Sets a button's or a label's caption in bold; returns the same widget.
QWidget* KalinYap(QWidget* parca);
template <typename Parca>
Parca* Kalin(Parca* parca) {
    KalinYap(parca);
    return parca;
}
