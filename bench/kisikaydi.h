#pragma once

#include <QLineEdit>
#include <QString>
#include <cstdio>
#include <functional>

#include "olcum.h"
#include "sayfalimodel.h"
#include "tfadresler.h"
#include "tfadreslernew.h"

namespace Olcum {

// One new contact saved through its entry window into the open list, timed
// from the click on Kaydet until the list has read itself again (and what
// sonra does, drawing it for one); warns when the cursor is not on the new
// contact.
inline void kisiKaydet(TFAdresler* w, int tur, Kosular& kayit,
                       const std::function<void()>& sonra = {}) {
    TFAdreslernew g;
    g.Islem = 1;
    g.Goster();
    g.EAd->setText(QStringLiteral("Mehmet %1").arg(tur));
    g.ESoyad->setText(QStringLiteral("Öztürk"));
    kayit.basla();
    g.BKaydetClick();
    w->Kaydedildi(g, 1);
    if (sonra) sonra();
    kayit.bitir();
    if (w->liste()->deger(w->izgara()->satir(), QStringLiteral("Keyvalue")).toString() !=
        g.Keyvalue)
        std::fprintf(stderr, "UYARI: imleç yeni kişide değil\n");
}

}  // namespace Olcum
