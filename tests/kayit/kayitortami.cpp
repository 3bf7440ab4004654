/*
 * Gives each test its own database and helper routines. The constructor opens a data module on a
 * file in a fresh temporary folder and publishes it through the global Dm. It then turns on the
 * message seam and empties it; the destructor clears both again. sql and deger bind a list of
 * values in order to parameters named p1, p2 and so on, and fail the running test when DbHatasi is
 * thrown. The free helpers answer modal dialogs, press keys on the focused widget and type text.
 */
#include "kayitortami.h"

#include <QApplication>
#include <QTimer>

#include "dbhatasi.h"

KayitOrtami::KayitOrtami() {
    // dizin is declared before dm, so the folder already exists when the module is built here and
    // is removed only after dm is gone.
    dm = std::make_unique<TDm>(dizin.path());
    if (!dm->DataModuleCreate())
        qFatal("test database could not be made in %s", qPrintable(dizin.path()));
    // Dm is cleared in the destructor body, which runs before the unique_ptr member frees the
    // module.
    Dm = dm.get();
    MesajTest::Etkinlestir();
    MesajTest::Temizle();
}

KayitOrtami::~KayitOrtami() {
    Dm = nullptr;
    MesajTest::Temizle();
}

void KayitOrtami::sql(const QString& metin, const QVariantList& degerler) {
    Sorgu& s = q();
    // q() is the module's shared Q_Temp, which an earlier call may have left open, so it is closed
    // before new SQL is set.
    s.Close();
    s.setSql(metin);
    for (int i = 0; i < degerler.size(); ++i) {
        const QVariant& d = degerler[i];
        const QString ad = QStringLiteral("p%1").arg(i + 1);
        // Binding follows the variant's type. {QDate, 12.5, 3, "x"} becomes p1 date, p2 float, p3
        // int and p4 text; any other type goes through toString.
        if (d.typeId() == QMetaType::QDate)
            s.paramDate(ad, d.toDate());
        else if (d.typeId() == QMetaType::Double)
            s.paramFloat(ad, d.toDouble());
        else if (d.typeId() == QMetaType::Int || d.typeId() == QMetaType::LongLong)
            s.paramInt(ad, d.toLongLong());
        else
            s.paramText(ad, d.toString());
    }
    try {
        s.Execute();
    } catch (const DbHatasi& h) {
        QTest::qFail(qPrintable(metin + QStringLiteral(": ") + h.mesaj()), __FILE__, __LINE__);
    }
}

QVariant KayitOrtami::deger(const QString& metin, const QVariantList& degerler) {
    // A separate Sorgu on DB_Zafo is used, so reading a value leaves q() as it was. Here a double
    // takes the text branch, because this list has no float case.
    Sorgu s(dm->DB_Zafo);
    s.setSql(metin);
    for (int i = 0; i < degerler.size(); ++i) {
        const QVariant& d = degerler[i];
        const QString ad = QStringLiteral("p%1").arg(i + 1);
        if (d.typeId() == QMetaType::QDate)
            s.paramDate(ad, d.toDate());
        else if (d.typeId() == QMetaType::Int || d.typeId() == QMetaType::LongLong)
            s.paramInt(ad, d.toLongLong());
        else
            s.paramText(ad, d.toString());
    }
    try {
        s.Open();
    } catch (const DbHatasi& h) {
        QTest::qFail(qPrintable(metin + QStringLiteral(": ") + h.mesaj()), __FILE__, __LINE__);
        // The failure is recorded and an invalid QVariant is returned to the caller.
        return QVariant();
    }
    // With no rows the result is an invalid QVariant, so toInt() gives 0 and toString() gives an
    // empty text.
    return s.RecordCount() ? s.hucre(0, 0) : QVariant();
}

QStringList KayitOrtami::mesajlar() {
    QStringList l;
    for (const MesajTest::Kayit& k : MesajTest::Gosterilenler()) l << k.metin;
    return l;
}

// The timer has no parent and fires every 5 ms. It is returned through a QPointer, so the caller
// can test for it or delete it safely after it has removed itself with deleteLater.
QPointer<QTimer> ModalGelince(std::function<void(QDialog*)> adim) {
    auto* zamanlayici = new QTimer;
    auto sayac = std::make_shared<int>(0);
    QObject::connect(zamanlayici, &QTimer::timeout, [zamanlayici, adim, sayac] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // The counter only rises on ticks with no modal dialog. After 2000 such ticks the wait
        // ends and adim is never called.
        if (!d && ++*sayac < 2000) return;
        // The timer stops before adim runs. A nested event loop inside adim, such as a dialog's
        // exec, therefore cannot fire this handler again.
        zamanlayici->stop();
        zamanlayici->deleteLater();
        if (d) adim(d);
    });
    zamanlayici->start(5);
    return zamanlayici;
}

void KasaHareketi(KayitOrtami& o, const QDate& gun, double giren, double cikan,
                  const QString& aciklama) {
    o.sql(QStringLiteral("Insert Into Kasahar (Tarih, Saat, Giren, Cikan, Aciklama) Values (:p1, "
                         "'10:00', :p2, :p3, :p4)"),
          {gun, giren, cikan, aciklama});
}

void OdagaTus(QWidget* pencere, Qt::Key tus, Qt::KeyboardModifiers degistirici) {
    // If nothing in the window has focus, the key goes to the window itself.
    QWidget* hedef = pencere->focusWidget() ? pencere->focusWidget() : pencere;
    QTest::keyClick(hedef, tus, degistirici);
}

void Yaz(QWidget* alan, const QString& metin) {
    for (QChar c : metin) {
        // ASCII characters go through keyClick. Any other character, such as 'ş', is sent as a
        // press and release of Key_unknown carrying that text.
        if (c.unicode() < 128) {
            QTest::keyClick(alan, c.toLatin1());
        } else {
            QTest::sendKeyEvent(QTest::Press, alan, Qt::Key_unknown, QString(c), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, alan, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
}
