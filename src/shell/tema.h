#pragma once

#include <QObject>
#include <QPalette>
#include <QStringList>

// The skin manager: the built-in "Retro (internal)" skin and the skins found in
// the skin folders ("Temalar" in the user's data folder and beside the
// executable), as Qt style sheets. A skin
// is a file "<name>.qss" or a folder "<name>/" holding a style sheet and its
// pictures, which the sheet names relative to that folder. Setting the active
// skin restyles every window of the program at once.
//
// A sheet may also give the colours that custom-drawn parts of the windows
// (day view, calendars, grids) take from the palette, in a comment line:
//   /* @palet Window=#2b303b WindowText=#e8e8e8 Base=#1f232b Highlight=#4a90d9 */
// Roles it leaves out keep the standard palette's colours.
class TemaYoneticisi : public QObject {
    Q_OBJECT

public:
    static constexpr const char* kIcTema = "Retro (internal)";
    // A sheet larger than this is no skin: Qt takes seconds and hundreds of
    // megabytes to apply one of a few megabytes, and the program would freeze.
    static constexpr qint64 kEnBuyukSayfa = 256 * 1024;

    static TemaYoneticisi& Ornek();

    void setKlasor(const QString& klasor);
    // Several skin folders: the user's own first (~/.local/share/Kovimaro/Temalar),
    // then the shipped ones; a skin in an earlier folder hides one of the same
    // name in a later folder.
    void setKlasorler(const QStringList& klasorler);
    QString klasor() const { return klasorler_.value(0); }
    QStringList klasorler() const { return klasorler_; }

    // The built-in skin and the skins of the folder, sorted without regard to case.
    QStringList Temalar() const;

    QString ad() const { return ad_; }
    // An unknown name, or a skin that cannot be used (Engel), falls back to the built-in skin.
    void setAd(const QString& ad);

    // Why a skin of the list cannot be used (its sheet is too large), as the
    // message to show; empty when it can.
    QString Engel(const QString& ad) const;

    // Off: windows are drawn without a skin (the desktop alert is).
    bool aktif() const { return aktif_; }
    void setAktif(bool aktif);

    // The style sheet of a skin, with its pictures' paths made absolute; empty
    // for an unknown name.
    QString StilMetni(const QString& ad) const;

    // The palette a style sheet asks for, on top of the given base palette.
    static QPalette Palet(const QString& stilMetni, const QPalette& temel);

signals:
    void temaDegisti(const QString& ad);

private:
    TemaYoneticisi() = default;
    QString sayfaYolu(const QString& ad) const;  // the skin's sheet file; empty when none
    void uygula();

    QStringList klasorler_;
    QString ad_ = QString::fromLatin1(kIcTema);
    bool aktif_ = true;
};
