#include "alanlar.h"

#include <QCalendarWidget>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QStyle>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <QValidator>
#include <QWidgetAction>
#include <cmath>
#include <memory>

#include "mesaj.h"
#include "sema.h"
#include "turkce.h"
#include "zaman.h"

// ---------------------------------------------------------------- date field

TarihAlani::TarihAlani(QWidget* parent) : QLineEdit(parent) {
    setInputMask(QStringLiteral("00.00.0000; "));
    dugme_ = new QToolButton(this);
    dugme_->setObjectName(QStringLiteral("TakvimDugmesi"));
    dugme_->setArrowType(Qt::DownArrow);
    dugme_->setCursor(Qt::ArrowCursor);
    dugme_->setFocusPolicy(Qt::NoFocus);
    dugme_->setToolTip(QStringLiteral("Takvim (Alt+Aşağı)"));
    dugme_->setAccessibleName(QStringLiteral("Takvim"));
    setTextMargins(0, 0, 22, 0);
    setMinimumWidth(110);
    connect(dugme_, &QToolButton::clicked, this, &TarihAlani::takvimAc);
    connect(this, &QLineEdit::textChanged, this, &TarihAlani::tarihDegisti);
}

QDate TarihAlani::tarih() const {
    return QDate::fromString(displayText(), QStringLiteral("dd.MM.yyyy"));
}

void TarihAlani::setTarih(const QDate& gun) {
    if (gun.isValid())
        setText(gun.toString(QStringLiteral("dd.MM.yyyy")));
    else
        clear();
}

bool TarihAlani::bos() const {
    for (QChar c : displayText())
        if (c.isDigit()) return false;
    return true;
}

QDate TarihAlani::kayitDegeri() const {
    const QDate d = tarih();
    return d.isValid() ? d : Zaman::SifirTarih();
}

void TarihAlani::kayittanYukle(const QDate& gun) {
    setTarih(gun == Zaman::SifirTarih() ? QDate() : gun);
}

void TarihAlani::resizeEvent(QResizeEvent* olay) {
    QLineEdit::resizeEvent(olay);
    const int g = height() - 4;
    dugme_->setGeometry(width() - g - 2, 2, g, g);
}

void TarihAlani::keyPressEvent(QKeyEvent* olay) {
    if (olay->key() == Qt::Key_Down && (olay->modifiers() & Qt::AltModifier)) {
        takvimAc();
        return;
    }
    QLineEdit::keyPressEvent(olay);
}

void TarihAlani::takvimAc() {
    QMenu menu(this);
    auto* takvim = new QCalendarWidget(&menu);
    takvim->setObjectName(QStringLiteral("Takvim"));
    takvim->setLocale(Turkce::Yerel());
    takvim->setFirstDayOfWeek(Qt::Monday);
    takvim->setGridVisible(true);
    takvim->setSelectedDate(bos() ? Zaman::Bugun() : tarih());
    // The menu gives the calendar no more than its size hint, which the skin's
    // fonts may outgrow: the sixth week must stay in sight.
    takvim->ensurePolished();
    takvim->setMinimumSize(takvim->sizeHint() + QSize(8, 16));
    auto* eylem = new QWidgetAction(&menu);
    eylem->setDefaultWidget(takvim);
    menu.addAction(eylem);
    connect(takvim, &QCalendarWidget::activated, &menu, [&](const QDate& gun) {
        setTarih(gun);
        menu.close();
    });
    connect(takvim, &QCalendarWidget::clicked, &menu, [&](const QDate& gun) {
        setTarih(gun);
        menu.close();
    });
    takvim->setFocus();
    menu.exec(mapToGlobal(QPoint(0, height())));
    setFocus();
}

// ---------------------------------------------------------------- time field

SaatAlani::SaatAlani(QWidget* parent) : QLineEdit(parent) {
    // The first hour digit may be left out; the others are required.
    setInputMask(QStringLiteral("09:99;_"));
    setMaximumWidth(70);
}

QString SaatAlani::metin() const {
    QString s = displayText();
    s.replace(QLatin1Char('_'), QLatin1Char(' '));
    return s;
}

void SaatAlani::setMetin(const QString& saat) {
    QString s = saat;
    s.replace(QLatin1Char(' '), QLatin1Char('_'));
    setText(s);
}

bool SaatAlani::bos() const {
    const QString s = displayText();
    for (QChar c : s)
        if (c.isDigit()) return false;
    return true;
}

bool SaatAlani::eksik() const {
    return !bos() && !hasAcceptableInput();
}

QTime SaatAlani::saat() const {
    if (bos() || eksik()) return QTime();
    const QString s = metin();
    return QTime(s.left(2).trimmed().toInt(), s.mid(3, 2).toInt());
}

void SaatAlani::setSaat(const QTime& saat) {
    if (saat.isValid())
        setText(saat.toString(QStringLiteral("HH:mm")));
    else
        clear();
}

void SaatAlani::focusOutEvent(QFocusEvent* olay) {
    QLineEdit::focusOutEvent(olay);
    // A half-typed time is refused: the focus comes back until it is complete or emptied.
    if (eksik() && olay->reason() != Qt::PopupFocusReason &&
        olay->reason() != Qt::ActiveWindowFocusReason) {
        QTimer::singleShot(0, this, [this] {
            setFocus(Qt::OtherFocusReason);
            setStyleSheet(QStringLiteral("SaatAlani { background: #ffd0d0; }"));
        });
    } else {
        setStyleSheet(QString());
    }
}

// ---------------------------------------------------------------- amount field

namespace {

// Builds the shown text from what the user typed: digits, one decimal comma
// (a dot typed is taken as the comma), at most two decimals, a leading minus.
QString tutarMetni(const QString& yazilan) {
    const QChar virgul = QLatin1Char(',');
    bool eksi = false;
    QString tam, ondalik;
    bool ondalikta = false;
    for (QChar c : yazilan) {
        if (c == QLatin1Char('-') && tam.isEmpty() && !ondalikta)
            eksi = true;
        else if (c.isDigit())
            (ondalikta ? ondalik : tam) += c;
        else if ((c == virgul) && !ondalikta)
            ondalikta = true;
    }
    if (ondalik.size() > 2) ondalik.truncate(2);
    while (tam.size() > 1 && tam.startsWith(QLatin1Char('0'))) tam.remove(0, 1);
    QString gruplu;
    for (int i = 0; i < tam.size(); ++i) {
        if (i > 0 && (tam.size() - i) % 3 == 0) gruplu += QLatin1Char('.');
        gruplu += tam.at(i);
    }
    QString sonuc = (eksi ? QStringLiteral("-") : QString()) + gruplu;
    if (ondalikta) sonuc += virgul + ondalik;
    return sonuc;
}

bool rakam(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

int rakamSayisi(const QString& metin) {
    int n = 0;
    for (QChar c : metin)
        if (rakam(c)) ++n;
    return n;
}

}  // namespace

std::optional<double> TutarOku(const QString& metin) {
    QString s = metin.trimmed();
    for (QChar bosluk : {QChar(u' '), QChar(0x00A0), QChar(0x202F), QChar(0x2009)})
        s.remove(bosluk);
    bool eksi = false;
    if (s.startsWith(QLatin1Char('-'))) {
        eksi = true;
        s.remove(0, 1);
    }
    for (QChar c : s)
        if (!rakam(c) && c != QLatin1Char('.') && c != QLatin1Char(',')) return std::nullopt;
    const QChar nokta = QLatin1Char('.'), virgul = QLatin1Char(',');
    const qsizetype sonNokta = s.lastIndexOf(nokta), sonVirgul = s.lastIndexOf(virgul);
    // Which separator, if any, is the decimal one.
    QChar ondalik;
    if (sonNokta >= 0 && sonVirgul >= 0) {
        ondalik = sonNokta > sonVirgul ? nokta : virgul;
    } else if (sonNokta >= 0 || sonVirgul >= 0) {
        const QChar ayirac = sonNokta >= 0 ? nokta : virgul;
        const qsizetype sonra = s.size() - s.lastIndexOf(ayirac) - 1;
        if (s.count(ayirac) == 1 && sonra != 3) ondalik = ayirac;
    }
    QString tam = s, kesir;
    if (!ondalik.isNull()) {
        const qsizetype i = s.lastIndexOf(ondalik);
        tam = s.left(i);
        kesir = s.mid(i + 1);
        if (tam.contains(ondalik)) return std::nullopt;
    }
    // Thousands come in threes after the first group.
    static const QRegularExpression ayiraclar(QStringLiteral("[.,]"));
    const QStringList gruplar = tam.split(ayiraclar);
    if (gruplar.size() > 1) {
        if (gruplar.first().isEmpty() || gruplar.first().size() > 3) return std::nullopt;
        for (qsizetype i = 1; i < gruplar.size(); ++i)
            if (gruplar.at(i).size() != 3) return std::nullopt;
    }
    QString rakamlar = gruplar.join(QString());
    if (rakamlar.isEmpty() && kesir.isEmpty()) return std::nullopt;
    if (kesir.size() > 2) return std::nullopt;
    while (rakamlar.size() > 1 && rakamlar.startsWith(QLatin1Char('0'))) rakamlar.remove(0, 1);
    if (rakamlar.size() + kesir.size() > kTutarRakam) return std::nullopt;
    if (rakamlar.isEmpty()) rakamlar = QStringLiteral("0");
    bool tamam = false;
    const double d =
        (rakamlar + nokta + (kesir.isEmpty() ? QStringLiteral("0") : kesir)).toDouble(&tamam);
    if (!tamam) return std::nullopt;
    return eksi ? -d : d;
}

TutarAlani::TutarAlani(QWidget* parent) : QLineEdit(parent) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    connect(this, &QLineEdit::textEdited, this, &TutarAlani::yazilirken);
    // textEdited comes before textChanged: while an edit is handled, onceki_
    // still holds the text before it. The edit's own textChanged comes after
    // our correction of it, with the text as typed: the field's text is what counts.
    connect(this, &QLineEdit::textChanged, this, [this] { onceki_ = text(); });
}

bool TutarAlani::yapistirildi(const QString& yazilan) {
    // What the edit put in: the text between the unchanged start and end.
    qsizetype bas = 0;
    while (bas < yazilan.size() && bas < onceki_.size() && yazilan.at(bas) == onceki_.at(bas))
        ++bas;
    qsizetype son = 0;
    while (son < yazilan.size() - bas && son < onceki_.size() - bas &&
           yazilan.at(yazilan.size() - 1 - son) == onceki_.at(onceki_.size() - 1 - son))
        ++son;
    const QString eklenen = yazilan.mid(bas, yazilan.size() - bas - son);
    if (eklenen.size() < 2) return false;  // typed, a key at a time
    bool yalnizRakam = true;
    for (QChar c : eklenen)
        if (!rakam(c)) yalnizRakam = false;
    // Digits go in like typed ones, as long as they fit.
    if (yalnizRakam && rakamSayisi(tutarMetni(yazilan)) <= kTutarRakam) return false;
    // A pasted amount replaces the field's; pasted into the middle of one it
    // would make a different number.
    const bool tumu = bas == 0 && son == 0;
    const std::optional<double> d = tumu && !yalnizRakam ? TutarOku(eklenen) : std::nullopt;
    const QString eski = onceki_;
    if (!d) {
        setText(eski);
        HataGoster(QStringLiteral("Yapıştırılan \"%1\" bir tutar olarak okunamadı. Lütfen tutarı "
                                  "1.234,56 gibi en fazla %2 rakamla giriniz !..")
                       .arg(eklenen.simplified().left(40))
                       .arg(kTutarRakam),
                   0);
        emit degerDegisti(deger());
        return true;
    }
    setDeger(*d);
    return true;
}

double TutarAlani::deger() const {
    QString s = text();
    s.remove(QLatin1Char('.'));
    s.replace(QLatin1Char(','), QLatin1Char('.'));
    if (s.isEmpty() || s == QLatin1String("-")) return 0.0;
    bool tamam = false;
    const double d = s.toDouble(&tamam);
    return tamam ? d : 0.0;
}

void TutarAlani::setDeger(double deger) {
    const double yuvarlak = std::round(deger * 100.0) / 100.0;
    setText(yuvarlak == 0.0 ? QString() : Turkce::KisaTutar(yuvarlak));
    emit degerDegisti(yuvarlak);
}

void TutarAlani::yazilirken(const QString& yazilan) {
    if (yapistirildi(yazilan)) return;
    // Keep the cursor after the same number of digits it stood after.
    const int imlec = cursorPosition();
    int rakamlar = 0;
    for (int i = 0; i < imlec && i < yazilan.size(); ++i) {
        const QChar c = yazilan.at(i);
        if (c.isDigit() || c == QLatin1Char(',') || c == QLatin1Char('-')) ++rakamlar;
    }
    QString duzeltilmis = yazilan;
    // A dot typed after the last group, or where no group can stand, is a decimal comma.
    if (yazilan.size() > onceki_.size() && imlec > 0 && imlec <= yazilan.size() &&
        yazilan.at(imlec - 1) == QLatin1Char('.') && !yazilan.contains(QLatin1Char(','))) {
        duzeltilmis[imlec - 1] = QLatin1Char(',');
        ++rakamlar;
    }
    const QString yeni = tutarMetni(duzeltilmis);
    if (rakamSayisi(yeni) > kTutarRakam) {
        // One digit too many: the key is not taken.
        const QString eski = onceki_;
        setText(eski);
        setCursorPosition(qMax(0, imlec - 1));
        return;
    }
    if (yeni != yazilan) {
        setText(yeni);
        int konum = 0, sayac = 0;
        while (konum < yeni.size() && sayac < rakamlar) {
            const QChar c = yeni.at(konum);
            if (c.isDigit() || c == QLatin1Char(',') || c == QLatin1Char('-')) ++sayac;
            ++konum;
        }
        setCursorPosition(konum);
    }
    emit degerDegisti(deger());
}

// ---------------------------------------------------------------- note field

NotAlani::NotAlani(int enFazla, QWidget* parent) : QPlainTextEdit(parent), enFazla_(enFazla) {
    setTabChangesFocus(true);
    MetinSiniriKoy(this, enFazla);
}

void MetinSiniriKoy(QPlainTextEdit* kutu, int enCok) {
    // Where the last change put text and how much; the trimming itself waits
    // for textChanged, when the document is done with the change.
    auto sonEkleme = std::make_shared<std::pair<int, int>>(0, 0);
    QObject::connect(kutu->document(), &QTextDocument::contentsChange, kutu,
                     [sonEkleme](int yer, int, int eklenen) {
                         *sonEkleme = {yer, eklenen};
                     });
    QObject::connect(kutu, &QPlainTextEdit::textChanged, kutu, [kutu, enCok, sonEkleme] {
        QTextDocument* belge = kutu->document();
        const int uzunluk = belge->characterCount() - 1;
        const int fazla = uzunluk - enCok;
        if (fazla <= 0) return;
        const int son = qBound(0, sonEkleme->first + sonEkleme->second, uzunluk);
        const int bas = qBound(0, qMax(sonEkleme->first, son - fazla), uzunluk);
        QTextCursor imlec(belge);
        if (son - bas == fazla) {
            imlec.setPosition(bas);
            imlec.setPosition(son, QTextCursor::KeepAnchor);
        } else {
            // The change put in less than the excess (the box held too much
            // already): what stands past the limit goes.
            imlec.setPosition(enCok);
            imlec.setPosition(uzunluk, QTextCursor::KeepAnchor);
        }
        imlec.removeSelectedText();
    });
}

// ---------------------------------------------------------------- checks

namespace {

// Takes what is typed or pasted as it comes, with line breaks as spaces.
class TekSatirDenetcisi : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& metin, int&) const override {
        static const QRegularExpression satirSonu(QStringLiteral("[\\r\\n\\x{2028}\\x{2029}]+"));
        if (metin.contains(satirSonu)) metin.replace(satirSonu, QStringLiteral(" "));
        return Acceptable;
    }
};

// The caption a person knows the field by: its label, else its accessible name.
QString alanAdi(QWidget* pencere, QWidget* alan, const QString& varsayilan) {
    for (QLabel* etiket : pencere->findChildren<QLabel*>()) {
        if (etiket->buddy() != alan) continue;
        QString ad = etiket->text();
        ad.remove(QLatin1Char('&'));
        ad = ad.trimmed();
        if (ad.endsWith(QLatin1Char(':'))) ad.chop(1);
        if (!ad.isEmpty()) return ad;
    }
    return alan->accessibleName().isEmpty() ? varsayilan : alan->accessibleName();
}

bool reddet(QWidget* pencere, QLineEdit* alan, const QString& varsayilanAd, const QString& yazilan,
            const QString& mesaj) {
    HataGoster(mesaj.arg(alanAdi(pencere, alan, varsayilanAd), yazilan.trimmed()), 0);
    alan->setFocus(Qt::OtherFocusReason);
    return false;
}

}  // namespace

void TekSatir(QLineEdit* alan) {
    if (!alan->validator()) alan->setValidator(new TekSatirDenetcisi(alan));
}

void SutunSiniri(QLineEdit* alan, const QString& tablo, const QString& sutun) {
    const int n = Sema::Uzunluk(tablo, sutun);
    Q_ASSERT(n > 0);
    if (n > 0) alan->setMaxLength(n);
}

bool YoluYaz(QLineEdit* alan, const QString& yol) {
    if (yol.size() > alan->maxLength()) {
        HataGoster(QStringLiteral("Seçilen yol %1 karakterden uzun, kaydedilemez. Lütfen daha "
                                  "kısa bir yoldakini seçiniz !..")
                       .arg(alan->maxLength()),
                   0);
        return false;
    }
    alan->setText(yol);
    return true;
}

bool AlanlarGecerli(QWidget* pencere, const QList<QWidget*>& haric) {
    for (QLineEdit* e : pencere->findChildren<QLineEdit*>()) {
        // A field the window does not offer is not saved either.
        if (!e->isEnabled() || !e->isVisibleTo(pencere) || haric.contains(e)) continue;
        if (auto* t = qobject_cast<TarihAlani*>(e); t && t->gecersiz())
            return reddet(pencere, e, QStringLiteral("Tarih"), t->displayText(),
                          QStringLiteral("%1 alanındaki \"%2\" geçerli bir tarih değil. Lütfen "
                                         "tarihi gün.ay.yıl olarak eksiksiz giriniz ya da alanı "
                                         "boş bırakınız !.."));
        if (auto* s = qobject_cast<SaatAlani*>(e); s && s->gecersiz())
            return reddet(pencere, e, QStringLiteral("Saat"), s->metin(),
                          QStringLiteral("%1 alanındaki \"%2\" geçerli bir saat değil. Lütfen "
                                         "saati 00:00 ile 23:59 arasında giriniz ya da alanı boş "
                                         "bırakınız !.."));
    }
    return true;
}
