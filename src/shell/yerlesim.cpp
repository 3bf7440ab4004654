/*
 * Saves and restores a window's geometry and its grids' header states through QSettings. Each call
 * builds its own QSettings with ayarlar: either an INI file at DosyaYolu, with one group per
 * bolum_, or the native store under dosya_ and bolum_, with no group. Saving writes "Geometri" and
 * one key per grid position, and loading reads the same keys, skipping empty ones so that a window
 * seen for the first time keeps its own size. Kaydet writes nothing while kayitAcik is false.
 */
#include "yerlesim.h"

#include <QHeaderView>
#include <QScreen>
#include <QSettings>
#include <QWidget>

#include "veriyeri.h"

Yerlesim::Yerlesim(QString dosya, QString bolum, Depo depo)
    : dosya_(std::move(dosya)), bolum_(std::move(bolum)), depo_(depo) {}

QString Yerlesim::DosyaYolu(const QString& dosya) {
    return VeriYeri::AyarKlasoru() + QLatin1Char('/') + dosya + QStringLiteral(".ini");
}

std::unique_ptr<QSettings> Yerlesim::ayarlar() const {
    // In the native store, dosya_ and bolum_ are the organization and application names, which
    // already set the window apart, so no group is begun.
    if (depo_ == Depo::Yerel) return std::make_unique<QSettings>(dosya_, bolum_);
    return std::make_unique<QSettings>(DosyaYolu(dosya_), QSettings::IniFormat);
}

namespace {
// The first grid's columns are kept under "Sutunlar", further grids' under "Sutunlar2", ...
QString sutunAnahtari(int sira) {
    return sira == 0 ? QStringLiteral("Sutunlar") : QStringLiteral("Sutunlar%1").arg(sira + 1);
}
}  // namespace

void Yerlesim::Yukle(QWidget* pencere, QHeaderView* baslik) const {
    // A null header becomes an empty list, so only the geometry is read.
    Yukle(pencere, baslik ? QList<QHeaderView*>{baslik} : QList<QHeaderView*>{});
}

void Yerlesim::Kaydet(const QWidget* pencere, const QHeaderView* baslik) const {
    if (!kayitAcik) return;
    auto s = ayarlar();
    if (depo_ == Depo::Dosya) s->beginGroup(bolum_);
    s->setValue(QStringLiteral("Geometri"), pencere->saveGeometry());
    if (baslik) s->setValue(sutunAnahtari(0), baslik->saveState());
}

void Yerlesim::Yukle(QWidget* pencere, const QList<QHeaderView*>& basliklar) const {
    auto s = ayarlar();
    if (depo_ == Depo::Dosya) s->beginGroup(bolum_);
    const QByteArray geometri = s->value(QStringLiteral("Geometri")).toByteArray();
    if (!geometri.isEmpty()) pencere->restoreGeometry(geometri);
    for (int i = 0; i < basliklar.size(); ++i) {
        const QByteArray sutunlar = s->value(sutunAnahtari(i)).toByteArray();
        // A null header is skipped without shifting the rest, so each grid keeps the key of its
        // position.
        if (!basliklar[i] || sutunlar.isEmpty()) continue;
        basliklar[i]->restoreState(sutunlar);
        // A list opens in its own order: the header sort of an earlier visit
        // is not marked again.
        basliklar[i]->setSortIndicatorShown(false);
    }
}

void Yerlesim::Kaydet(const QWidget* pencere, const QList<QHeaderView*>& basliklar) const {
    if (!kayitAcik) return;
    auto s = ayarlar();
    if (depo_ == Depo::Dosya) s->beginGroup(bolum_);
    s->setValue(QStringLiteral("Geometri"), pencere->saveGeometry());
    for (int i = 0; i < basliklar.size(); ++i)
        if (basliklar[i]) s->setValue(sutunAnahtari(i), basliklar[i]->saveState());
}
