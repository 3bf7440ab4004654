/*
 * Builds the one line shown to the user. A cancel outranks a failure, which outranks a ready-made
 * summary, then an export count, then the import counts.
 */
#include "aktarimsonucu.h"

QString AktarimSonucu::Ozet() const {
    if (iptal) return QStringLiteral("İşlem iptal edildi !..");
    if (!hata.isEmpty()) return hata;
    if (!ozetMetni.isEmpty()) return ozetMetni;
    if (yazilan >= 0) return QStringLiteral("%1 kayıt yazıldı").arg(yazilan);
    QString metin = QStringLiteral("%1 eklendi, %2 değişti, %3 aynı, %4 atlandı")
                        .arg(eklenen)
                        .arg(degisen)
                        .arg(ayni)
                        .arg(atlanan);
    // Deletions are shown only when there were any, so a plain file import, which never sets
    // silinen here, keeps the four-part line.
    if (silinen > 0) metin += QStringLiteral(", %1 silindi").arg(silinen);
    return metin;
}
