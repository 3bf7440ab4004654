#pragma once

#include <QList>
#include <QWidget>

#include "yerlesim.h"

class QAbstractButton;
class QHeaderView;

// A module window (address book, notes, cash book, agenda, current accounts,
// backup). It lives as a child window of the main window, exists at most once
// there and frees itself when it closes. Its placement and its grid's column
// layout are restored when it is first shown and kept when it closes.
class ModulPencere : public QWidget {
    Q_OBJECT

public:
    // objectName: the window's name ("FAdresler"); the main window compares it in upper case.
    ModulPencere(const QString& ad, Yerlesim yerlesim, QWidget* parent = nullptr);
    ~ModulPencere() override;

    // Closes the window (and the child-window frame around it).
    void kapat();

    // The outer size (frame and title bar included) the window first opens at.
    QSize disBoyut() const { return disBoyut_; }
    void setDisBoyut(const QSize& boyut) {
        disBoyut_ = boyut;
        resize(boyut);
    }

protected:
    // The window's "Çıkış - Esc" button: Esc that no field of the window takes
    // presses it.
    void setCikisDugmesi(QAbstractButton* dugme) { cikis_ = dugme; }
    // The grid whose column layout is kept with the placement.
    void setYerlesimBasligi(QHeaderView* baslik) { basliklar_ = {baslik}; }
    void setYerlesimBasliklari(const QList<QHeaderView*>& basliklar) { basliklar_ = basliklar; }
    void showEvent(QShowEvent* olay) override;
    void closeEvent(QCloseEvent* olay) override;
    void keyPressEvent(QKeyEvent* olay) override;

private:
    Yerlesim yerlesim_;
    QSize disBoyut_;
    QList<QHeaderView*> basliklar_;
    QAbstractButton* cikis_ = nullptr;
    bool yuklendi_ = false;
    bool kaydedildi_ = false;
};
