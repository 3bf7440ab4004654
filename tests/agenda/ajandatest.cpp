/*
 * Sets up and tears down the agenda test environment and drives modal windows for the tests.
 * AjandaOrtami builds a data module on a file in its temporary folder, publishes it through the
 * global Dm and turns the message seam on; its destructor clears Dm and the seam and frees the
 * pinned clock. Its helpers open the connection when needed, then write, read, count or run raw
 * SQL through a Sorgu on DB_Zafo. ModalSurucu checks every 5 ms for the active modal dialog and
 * hands it to the next queued step, rejecting any dialog that comes up when no step is left.
 */
#include "ajandatest.h"

#include <QApplication>
#include <QtTest>

#include "ajandasatiri.h"
#include "dbhatasi.h"
#include "mesaj.h"
#include "sorgu.h"
#include "tekrarkayit.h"
#include "zaman.h"

// dm is built from dizin.path(), so dizin must stay declared before dm in the struct: members
// start in declaration order, and this puts the folder in place before the module uses it.
AjandaOrtami::AjandaOrtami() : dm(dizin.path()) {
    // qFatal ends the whole test run, because no test can work without its database.
    if (!dm.DataModuleCreate())
        qFatal("test database could not be created in %s", qPrintable(dizin.path()));
    Dm = &dm;
    MesajTest::Etkinlestir(true);
    MesajTest::Temizle();
}

AjandaOrtami::~AjandaOrtami() {
    // The destructor body runs before dm is destroyed, so Dm is cleared while the module is still
    // alive and never points at a destroyed one.
    Dm = nullptr;
    MesajTest::Temizle();
    Zaman::Serbest();
}

void AjandaOrtami::ekle(const Satir& s) {
    // Each helper opens the connection on first use, so tests may call any helper before the
    // window has opened it.
    if (!dm.DB_Zafo.Connected()) dm.DB_Zafo.Open();
    const QString saatBicimi = QStringLiteral("HH:mm:ss");
    AjandaSatiri r;
    r.ajid = s.ajid;
    r.bastar = s.bastar;
    r.bittar = s.bittar;
    // QTime::fromString gives an invalid time when the text does not match HH:mm:ss; for example
    // "10:00" without seconds would be stored as an invalid time.
    r.bassaat = QTime::fromString(s.bassaat, saatBicimi);
    r.bitsaat = QTime::fromString(s.bitsaat, saatBicimi);
    r.aciklama = s.aciklama;
    r.alarmvar = s.alarmvar;
    // A row without an alarm day gets Zaman::SifirTarih(), which the tests expect to read back for
    // unarmed rows, instead of a null date.
    r.alarmgun = s.alarmgun.isValid() ? s.alarmgun : Zaman::SifirTarih();
    r.alarmsaat = s.alarmsaat;
    r.alarmdak = s.alarmdak;
    Sorgu q(dm.DB_Zafo);
    AjandaSatiriYaz(q, r, true);
}

AjandaOrtami::Satir AjandaOrtami::oku(const QString& ajid) {
    if (!dm.DB_Zafo.Connected()) dm.DB_Zafo.Open();
    Sorgu q(dm.DB_Zafo);
    q.setSql(QStringLiteral("Select * From Ajanda Where Ajid=:Ajid"));
    q.paramText(QStringLiteral("Ajid"), ajid);
    q.Open();
    Satir s;
    // With no matching row, a default Satir comes back with an empty ajid, and the tests check
    // that to see whether a row was deleted.
    if (q.RecordCount() == 0) return s;
    s.ajid = q.fieldText(QStringLiteral("Ajid"));
    s.bastar = q.fieldDate(QStringLiteral("Bastar"));
    // Times come back as text, so the tests compare them as "HH:mm:ss" strings.
    s.bassaat = q.fieldText(QStringLiteral("Bassaat"));
    s.bittar = q.fieldDate(QStringLiteral("Bittar"));
    s.bitsaat = q.fieldText(QStringLiteral("Bitsaat"));
    s.aciklama = q.fieldText(QStringLiteral("Aciklama"));
    s.alarmvar = q.fieldInt(QStringLiteral("Alarmvar"));
    s.alarmgun = q.fieldDate(QStringLiteral("Alarmgun"));
    s.alarmsaat = q.fieldInt(QStringLiteral("Alarmsaat"));
    s.alarmdak = q.fieldInt(QStringLiteral("Alarmdak"));
    return s;
}

void AjandaOrtami::alarmliEkle(const QString& ajid, const QDate& gun, const QTime& baslangic,
                               int saat, int dakika, const QString& aciklama) {
    Satir s;
    s.ajid = ajid;
    s.bastar = s.bittar = gun;
    s.bassaat = baslangic.toString(QStringLiteral("HH:mm:ss"));
    // The end is one hour after the start on the same day: 09:30 gives 10:30:00. From 23:00 on,
    // QTime wraps past midnight while bittar stays gun.
    s.bitsaat = baslangic.addSecs(3600).toString(QStringLiteral("HH:mm:ss"));
    s.aciklama = aciklama;
    // 2 is the stored value of a ticked alarm; the entry window tests read back 2 for ticked and 1
    // for unticked.
    s.alarmvar = 2;
    s.alarmgun = gun;
    s.alarmsaat = saat;
    s.alarmdak = dakika;
    ekle(s);
}

void AjandaOrtami::seriEkle(const QString& ajid, const QDate& ilk, bool ilkKurulu,
                            const QString& kural, const QString& aciklama, int uyariFarki) {
    Satir r;
    r.ajid = ajid;
    r.bastar = r.bittar = ilk;
    r.bassaat = QStringLiteral("10:00:00");
    r.bitsaat = QStringLiteral("11:00:00");
    r.aciklama = aciklama;
    r.alarmvar = ilkKurulu ? 2 : 1;
    if (ilkKurulu) {
        r.alarmgun = ilk;
        r.alarmsaat = 9;
        r.alarmdak = 45;
    }
    ekle(r);
    TekrarSerisi s;
    s.ajid = ajid;
    s.kural = kural;
    s.ilk = QDateTime(ilk, QTime(10, 0));
    s.ilkBitis = QDateTime(ilk, QTime(11, 0));
    s.aciklama = aciklama;
    s.uyariFarki = uyariFarki;
    // QVERIFY inside a helper only returns from seriEkle; the calling test keeps running after a
    // failure unless it checks for one itself.
    QVERIFY(Sessizce([&] { TekrarKayit::Yaz(dm.DB_Zafo, s); }));
}

int AjandaOrtami::satirSayisi() {
    if (!dm.DB_Zafo.Connected()) dm.DB_Zafo.Open();
    Sorgu q(dm.DB_Zafo);
    q.setSql(QStringLiteral("Select Count(*) As Sayi From Ajanda"));
    q.Open();
    // Count(*) always gives exactly one row, so the field is read without checking RecordCount.
    return static_cast<int>(q.fieldInt(QStringLiteral("Sayi")));
}

void AjandaOrtami::sql(const QString& metin) {
    if (!dm.DB_Zafo.Connected()) dm.DB_Zafo.Open();
    Sorgu q(dm.DB_Zafo);
    q.setSql(metin);
    q.Execute();
}

QStringList AjandaOrtami::mesajlar(int tur) {
    QStringList sonuc;
    // Recorded messages of one kind are kept in the order they were shown.
    for (const auto& k : MesajTest::Gosterilenler())
        if (k.tur == tur) sonuc.append(k.metin);
    return sonuc;
}

ModalSurucu::ModalSurucu(QList<Adim> adimlar) : adimlar_(std::move(adimlar)) {
    // The timer keeps firing inside the nested event loop of QDialog::exec(), so steps run while
    // the test is blocked in exec() or in a click that opened a dialog.
    zamanlayici_.setInterval(5);
    connect(&zamanlayici_, &QTimer::timeout, this, &ModalSurucu::bak);
    zamanlayici_.start();
}

ModalSurucu::~ModalSurucu() {
    // Leftover steps mean an expected dialog never came up; this is only a warning, so tests also
    // check kalan() themselves.
    if (!adimlar_.isEmpty())
        qWarning("%d step(s) for modal windows were never taken", int(adimlar_.size()));
}

void ModalSurucu::bak() {
    auto* pencere = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    // A dialog that is not yet visible is left for a later tick.
    if (!pencere || !pencere->isVisible()) return;
    if (adimlar_.isEmpty()) {
        ++beklenmeyen_;
        // reject() makes exec() return, so a test whose dialog has no step left ends instead of
        // hanging.
        pencere->reject();
        return;
    }
    // The step is taken off the queue before it runs, so a step that leaves the same dialog open
    // hands that dialog to the next step on the following tick.
    Adim adim = adimlar_.takeFirst();
    adim(pencere);
}
