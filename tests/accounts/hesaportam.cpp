/*
 * Fixtures for the account viewer tests. HesapOrtami builds a data module on a new database in a
 * temporary folder and installs it as the program's global Dm. It also writes and reads the Params
 * row and writes files beside the database. CariKartTablosu and SirketDosyasi build a company file
 * through JetYazici. BeklemeyiIptalEt polls for the waiting window and presses its cancel button.
 */
#include "hesaportam.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "sorgu.h"

// dm is built from dizin.path(), which already exists because dizin is declared, and so
// constructed, before dm. A failed creation aborts the whole run, so later checks never fail for
// an unrelated reason.
HesapOrtami::HesapOrtami() : dm(dizin.path()) {
    if (!dm.DataModuleCreate())
        qFatal("test database could not be created in %s", qPrintable(dizin.path()));
    Dm = &dm;
}

HesapOrtami::~HesapOrtami() {
    // The global is cleared only while it still points at this fixture, so a fixture installed
    // later is not cleared by an older one's end.
    if (Dm == &dm) Dm = nullptr;
}

void HesapOrtami::params(const QVariantMap& degerler) {
    Sorgu q(dm.DB_Zafo);
    for (auto it = degerler.begin(); it != degerler.end(); ++it) {
        // The query is closed before each new statement so it can be reused for the next key.
        q.Close();
        // The column name is pasted into the statement, since a parameter cannot name a column.
        // With no Where, every row of Params gets the value.
        q.setSql(QStringLiteral("Update Params Set %1 = :deger").arg(it.key()));
        // An invalid QVariant binds NULL, and an Int binds as an integer; anything else binds as
        // its text. So Ticprogram 1 stays numeric while a file path is stored as text.
        if (!it.value().isValid())
            q.paramNull(QStringLiteral("deger"));
        else if (it.value().typeId() == QMetaType::Int)
            q.paramInt(QStringLiteral("deger"), it.value().toInt());
        else
            q.paramText(QStringLiteral("deger"), it.value().toString());
        q.Execute();
    }
}

QVariant HesapOrtami::param(const QString& sutun) {
    Sorgu q(dm.DB_Zafo);
    q.setSql(QStringLiteral("Select %1 From Params").arg(sutun));
    q.Open();
    // The value comes from the row the opened query stands on, for the column asked.
    return q.value(sutun);
}

QString HesapOrtami::dosya(const QString& ad, const QByteArray& icerik) const {
    const QString y = yol(ad);
    QFile f(y);
    // An existing file of that name is overwritten. The file closes when f leaves scope, so the
    // bytes are on disk once the path is returned.
    if (!f.open(QIODevice::WriteOnly)) qFatal("cannot write %s", qPrintable(y));
    f.write(icerik);
    return y;
}

JetYazici::Tablo CariKartTablosu(const QList<QVariantList>& satirlar, const QString& eksik) {
    using JetYazici::Tip;
    const QList<JetYazici::Sutun> hepsi = {
        {QStringLiteral("Crsirano"), Tip::Uzun, 0, true},
        {QStringLiteral("Carikod"), Tip::Metin, 20},
        {QStringLiteral("Unvan"), Tip::Metin, 60},
        {QStringLiteral("Yetkili"), Tip::Metin, 30, false, false},
        {QStringLiteral("Adres1"), Tip::Metin, 50},
        {QStringLiteral("Adres2"), Tip::Metin, 50},
        {QStringLiteral("Adres3"), Tip::Metin, 50},
        {QStringLiteral("Sehir"), Tip::Metin, 25},
        {QStringLiteral("Telefon1"), Tip::Metin, 15},
        {QStringLiteral("Telefon2"), Tip::Metin, 15},
        {QStringLiteral("Faxno"), Tip::Metin, 15},
        {QStringLiteral("Vergi_Da"), Tip::Metin, 30},
        {QStringLiteral("Vergi_No"), Tip::Metin, 15},
    };
    JetYazici::Tablo t;
    t.ad = QStringLiteral("Carikart");
    // Holds the left-out column's position so the same position can be cut from every row. For
    // example, eksik "Vergi_No" gives 12. It stays -1 when eksik names no column or is empty, and
    // rows then stay whole.
    int atla = -1;
    for (int i = 0; i < hepsi.size(); ++i) {
        if (hepsi[i].ad == eksik) {
            atla = i;
            continue;
        }
        t.sutunlar << hepsi[i];
    }
    // Each row is a copy, so removeAt leaves the caller's list untouched; a row too short to have
    // that position is kept as it is.
    for (QVariantList satir : satirlar) {
        if (atla >= 0 && atla < satir.size()) satir.removeAt(atla);
        t.satirlar << satir;
    }
    return t;
}

QByteArray SirketDosyasi(const JetYazici::Tablo& carikart) {
    // A one-row table beside the card table, so the file holds more than the table the viewer
    // reads.
    JetYazici::Tablo stok;
    stok.ad = QStringLiteral("Stok");
    stok.sutunlar = {{QStringLiteral("Kod"), JetYazici::Tip::Metin, 10}};
    stok.satirlar = {{QStringLiteral("S1")}};
    JetYazici::Dosya d;
    d.tablolar = {carikart, stok};
    return JetYazici::Yaz(d);
}

void BeklemeyiIptalEt(QObject* sahip) {
    auto* t = new QTimer(sahip);
    // Polls every 20 ms because the waiting window is made by the code under test while show() is
    // still running.
    t->setInterval(20);
    // The lambda's context is the timer itself, so the connection ends when sahip deletes the
    // timer.
    QObject::connect(t, &QTimer::timeout, t, [t] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            // Only a visible window named FBekleme counts; a hidden one left from earlier work is
            // skipped.
            if (w->objectName() != QLatin1String("FBekleme") || !w->isVisible()) continue;
            if (auto* b = w->findChild<QPushButton*>(QStringLiteral("BIptal"))) {
                // Stopped before the click, so the timer cannot fire again while the click's
                // effects run and the button is pressed once.
                t->stop();
                b->click();
                return;
            }
        }
    });
    t->start();
}
