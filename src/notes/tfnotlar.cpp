#include "tfnotlar.h"

#include "tfnotlarnew.h"
#include "turkce.h"
#include "udm.h"

namespace {

ListePencere::Tanim tanim() {
    const Qt::Alignment sol = Qt::AlignLeft | Qt::AlignVCenter;
    // The "Not" column: the start of the note's text.
    const QString notKisa = QStringLiteral("substr(Notmetin, 1, 50)");
    const QList<SorguSutunu> sutunlar = {
        {QStringLiteral("Tarih"), QStringLiteral("Tarih"), 68, sol, &SorguModeli::TarihBicimi},
        {QStringLiteral("Saat"), QStringLiteral("Saat"), 69, sol, {}},
        {QStringLiteral("Aciklama"), QStringLiteral("Açıklama"), 322, sol, {}},
        {QStringLiteral("Notkisa"), QStringLiteral("Not"), 277, sol, {}},
    };
    return {QStringLiteral("FNotlar"),
            QStringLiteral("Notlar"),
            QStringLiteral("Notlar"),
            QStringLiteral("DbNotlar"),
            // The newest note first.
            {QStringLiteral("Notlar"),
             QStringLiteral("Sirano, Tarih, Saat, Aciklama, %1 As Notkisa").arg(notKisa),
             {},
             true,
             QString(),
             QStringLiteral("Sirano"),
             {QStringLiteral("strftime('%d.%m.%Y', Tarih)"), QStringLiteral("Saat"),
              QStringLiteral("Aciklama"), notKisa},
             {{QStringLiteral("Notkisa"), QStringLiteral("Coalesce(%1, '') Collate %2")
                                              .arg(notKisa, QLatin1String(Turkce::kHarmanlama))}}},
            sutunlar,
            QSize(728, 354),
            QStringLiteral("not")};
}

}  // namespace

TFNotlar::TFNotlar(QWidget* parent) : ListePencere(tanim(), Dm->DB_Zafo, Dm->Q_Temp, parent) {}

QString TFNotlar::silSql() const {
    return QStringLiteral("Delete From Notlar Where Sirano=:Sirano");
}

std::unique_ptr<GirisPencere> TFNotlar::girisPenceresi() {
    return std::make_unique<TFNotlarnew>(this);
}

std::function<int()> TFNotlar::kayittanSonra(const GirisPencere& giris, int istenen) {
    // A changed note by its Sirano. A new note is the newest, the first row
    // in the list's own order: found by its Sirano, the highest, it is found
    // in any order too. So is a change that found its note gone and saved it anew.
    const qint64 sirano = istenen == 2 && giris.Islem == 2 ? giris.Sirano : 0;
    return [this, sirano] {
        if (sirano) return liste()->Bul(sirano);
        Sorgu q(db());
        q.setSql(QStringLiteral("Select Coalesce(max(Sirano), 0) As Son From Notlar"));
        q.Open();
        return liste()->Bul(q.fieldInt(QStringLiteral("Son")));
    };
}

int TFNotlar::silmedenSonra(qint64) {
    // The list stands on its first row, the newest note.
    return 0;
}
