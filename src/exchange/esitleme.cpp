/*
 * Two-way sync between the agenda and address book and CalDAV or CardDAV collections. A Tur record
 * gives each kind of row its functions for digests, file text, parsing, writing, deleting and
 * conflict copies. Koleksiyon handles one collection: it lists the server's ETags, compares them
 * and the local digests with the EsitlemeDurumu state from the last run, and then takes in new
 * server resources and sends new local rows. A Kesinti thrown from any step ends the run, carrying
 * either an error text or, when empty, a cancel. Esitle turns that into the result and stores a
 * last-result line among the sync settings.
 */
#include "esitleme.h"

#include <QHash>
#include <QRegularExpression>
#include <functional>

#include "ajandakaydi.h"
#include "ayarlar.h"
#include "dav.h"
#include "dbhatasi.h"
#include "diskimlik.h"
#include "fihristkaydi.h"
#include "kartvizit.h"
#include "parolakasasi.h"
#include "sorgu.h"
#include "takvim.h"
#include "turkce.h"
#include "veritabani.h"
#include "zaman.h"

namespace Esitleme {

namespace {

// ---- settings ------------------------------------------------------------

QString ayar(Baglanti& db, const QString& ad) {
    // Sync settings are kept by name in the Esitleme settings table, apart from the program's
    // other settings.
    return ::Ayarlar::Deger(db, ::Ayarlar::Tablo::Esitleme, ad);
}

void ayarYaz(Baglanti& db, const QString& ad, const QString& deger) {
    ::Ayarlar::Yaz(db, ad, deger, ::Ayarlar::Tablo::Esitleme);
}

// ---- the state of a row on the server ------------------------------------

struct Durum {
    QString href;
    QByteArray etag;
    QString ozet;
};

// Loads the last-sync state of every row of one kind, keyed by our row key: its href on the
// server, the ETag at that time, and the row's digest at that time.
QHash<QString, Durum> durumlar(Baglanti& db, char tur) {
    Sorgu q(db);
    q.setSql(
        QStringLiteral("SELECT Kimlik, Href, Etag, Ozet FROM EsitlemeDurumu WHERE Tur = :Tur"));
    DisKimlik::TurBagla(q, tur);
    q.Open();
    QHash<QString, Durum> sonuc;
    for (; !q.Eof(); q.Next())
        sonuc.insert(
            q.fieldText(QStringLiteral("Kimlik")),
            {q.fieldText(QStringLiteral("Href")), q.fieldText(QStringLiteral("Etag")).toUtf8(),
             q.fieldText(QStringLiteral("Ozet"))});
    return sonuc;
}

void durumYaz(Baglanti& db, char tur, const QString& anahtar, const Durum& d) {
    Sorgu q(db);
    q.setSql(
        QStringLiteral("INSERT OR REPLACE INTO EsitlemeDurumu (Tur, Kimlik, Href, Etag, Ozet) "
                       "VALUES (:Tur, :Kimlik, :Href, :Etag, :Ozet)"));
    DisKimlik::TurBagla(q, tur);
    q.paramText(QStringLiteral("Kimlik"), anahtar);
    q.paramText(QStringLiteral("Href"), d.href);
    q.paramText(QStringLiteral("Etag"), QString::fromUtf8(d.etag));
    q.paramText(QStringLiteral("Ozet"), d.ozet);
    q.Execute();
}

bool durumVar(Baglanti& db, char tur, const QString& anahtar) {
    Sorgu q(db);
    q.setSql(QStringLiteral("SELECT 1 FROM EsitlemeDurumu WHERE Tur = :Tur AND Kimlik = :Kimlik"));
    DisKimlik::TurBagla(q, tur);
    q.paramText(QStringLiteral("Kimlik"), anahtar);
    q.Open();
    return !q.Eof();
}

void durumSil(Baglanti& db, char tur, const QString& anahtar) {
    Sorgu q(db);
    q.setSql(QStringLiteral("DELETE FROM EsitlemeDurumu WHERE Tur = :Tur AND Kimlik = :Kimlik"));
    DisKimlik::TurBagla(q, tur);
    q.paramText(QStringLiteral("Kimlik"), anahtar);
    q.Execute();
}

// ---- the two kinds of rows -------------------------------------------------

// What the sync needs to know of a kind of row.
struct Tur {
    // The kind letter, bound as :Tur in both DisKimlik and EsitlemeDurumu.
    char kod;
    // Added after the file name when a local row is first put on the server.
    QString uzanti;
    // Sent as the Content-Type of each PUT.
    QByteArray icerikTuru;
    std::function<QHash<QString, QString>(Baglanti&)> ozetler;   // key -> digest
    std::function<QString(Baglanti&, const QString&)> ozet;      // one row's; empty: none
    std::function<QByteArray(Baglanti&, const QString&)> metin;  // one row as file text
    // The server's text as a row: UID and the digest it would have here.
    std::function<bool(const QByteArray&, QString&, QString&, QStringList&)> coz;
    std::function<QString(Baglanti&, const QByteArray&, QStringList&)> al;  // writes; its key
    // Forgets the outside UID first, then deletes the row; the result is what the row table's Sil
    // returns.
    std::function<bool(Baglanti&, const QString&)> sil;
    std::function<QString(Baglanti&, const QString&)> kopya;  // the copy marked "çakışma"
};

// Prefix that marks the local copy kept when both sides changed a row.
const QString kCakisma = QStringLiteral("çakışma");

Tur ajandaTuru() {
    Tur t;
    t.kod = DisKimlik::kAjanda;
    t.uzanti = QStringLiteral(".ics");
    t.icerikTuru = "text/calendar; charset=utf-8";
    t.ozetler = [](Baglanti& db) {
        QHash<QString, QString> s;
        // Digests keyed by ajid. A digest that differs from the stored one is what counts as a
        // local change.
        for (const AjandaKaydi& k : AjandaKayitlari::Hepsi(db)) s.insert(k.ajid, k.Ozet());
        return s;
    };
    t.ozet = [](Baglanti& db, const QString& anahtar) {
        const auto k = AjandaKayitlari::Bul(db, anahtar);
        return k ? k->Ozet() : QString();
    };
    t.metin = [](Baglanti& db, const QString& anahtar) {
        const auto k = AjandaKayitlari::Bul(db, anahtar);
        if (!k) return QByteArray();
        // The event is written under the UID recorded for its key, so the server gets back the UID
        // it first sent.
        return Takvim::Yaz({{DisKimlik::Uid(db, DisKimlik::kAjanda, anahtar), *k}});
    };
    t.coz = [](const QByteArray& metin, QString& uid, QString& ozet, QStringList& notlar) {
        Takvim::OkumaSonucu o = Takvim::Oku(metin);
        notlar += o.notlar;
        // Only the first event in the text is used, and text with no event counts as unreadable.
        if (o.olaylar.empty()) return false;
        uid = o.olaylar.front().uid;
        ozet = o.olaylar.front().kayit.Ozet();
        return true;
    };
    t.al = [](Baglanti& db, const QByteArray& metin, QStringList& notlar) {
        Takvim::OkumaSonucu o = Takvim::Oku(metin);
        notlar += o.notlar;
        if (o.olaylar.empty()) return QString();
        Takvim::Olay& olay = o.olaylar.front();
        // The key comes from DisKimlik, so the same UID always writes over the same row, whether
        // it is new here or not.
        olay.kayit.ajid = DisKimlik::Anahtar(db, DisKimlik::kAjanda, olay.uid);
        AjandaKayitlari::Yaz(db, olay.kayit);
        return olay.kayit.ajid;
    };
    t.sil = [](Baglanti& db, const QString& anahtar) {
        DisKimlik::Unut(db, DisKimlik::kAjanda, anahtar);
        return AjandaKayitlari::Sil(db, anahtar);
    };
    t.kopya = [](Baglanti& db, const QString& anahtar) {
        auto k = AjandaKayitlari::Bul(db, anahtar);
        if (!k) return QString();
        // The copy gets a fresh random key with no recorded UID and no sync state, so the later
        // pass for new local rows puts it on the server as a new resource.
        k->ajid = Veritabani::RastgeleAnahtar();
        // The prefix is added before cutting to the column width, so the end of a long description
        // is lost.
        k->aciklama = (kCakisma + QStringLiteral(": ") + k->aciklama)
                          .left(AjandaKayitlari::kAciklamaGenisligi);
        AjandaKayitlari::Yaz(db, *k);
        return k->ajid;
    };
    return t;
}

Tur fihristTuru() {
    Tur t;
    t.kod = DisKimlik::kFihrist;
    t.uzanti = QStringLiteral(".vcf");
    t.icerikTuru = "text/vcard; charset=utf-8";
    t.ozetler = [](Baglanti& db) {
        QHash<QString, QString> s;
        for (const FihristKaydi& k : FihristKayitlari::Hepsi(db)) s.insert(k.keyvalue, k.Ozet());
        return s;
    };
    t.ozet = [](Baglanti& db, const QString& anahtar) {
        const auto k = FihristKayitlari::Bul(db, anahtar);
        return k ? k->Ozet() : QString();
    };
    t.metin = [](Baglanti& db, const QString& anahtar) {
        const auto k = FihristKayitlari::Bul(db, anahtar);
        if (!k) return QByteArray();
        return Kartvizit::Yaz({FihristKayitlari::Karta(
            *k, DisKimlik::Uid(db, DisKimlik::kFihrist, anahtar), QStringLiteral("3.0"))});
    };
    // Shared by coz and al so both read a card the same way. A card with no UID gets an identity
    // built from its name; for example, name X and surname Y with no company give ad:X|Y|, so
    // repeated syncs still find the same row.
    auto oku = [](const QByteArray& metin, QString& uid, FihristKaydi& k, QStringList& notlar) {
        const Kartvizit::OkumaSonucu o = Kartvizit::Oku(metin);
        if (o.kartlar.empty()) return false;
        k = FihristKayitlari::Karttan(o.kartlar.front(), notlar);
        if (const auto* u = o.kartlar.front().ilk(QStringLiteral("UID")))
            uid = u->metin().trimmed();
        if (uid.isEmpty()) uid = QStringLiteral("ad:%1|%2|%3").arg(k.ad, k.soyad, k.sirket);
        return true;
    };
    t.coz = [oku](const QByteArray& metin, QString& uid, QString& ozet, QStringList& notlar) {
        FihristKaydi k;
        if (!oku(metin, uid, k, notlar)) return false;
        ozet = k.Ozet();
        return true;
    };
    t.al = [oku](Baglanti& db, const QByteArray& metin, QStringList& notlar) {
        FihristKaydi k;
        QString uid;
        if (!oku(metin, uid, k, notlar)) return QString();
        k.keyvalue = DisKimlik::Anahtar(db, DisKimlik::kFihrist, uid);
        FihristKayitlari::Yaz(db, k);
        return k.keyvalue;
    };
    t.sil = [](Baglanti& db, const QString& anahtar) {
        DisKimlik::Unut(db, DisKimlik::kFihrist, anahtar);
        return FihristKayitlari::Sil(db, anahtar);
    };
    t.kopya = [](Baglanti& db, const QString& anahtar) {
        auto k = FihristKayitlari::Bul(db, anahtar);
        if (!k) return QString();
        k->keyvalue = Veritabani::RastgeleAnahtar();
        // Notes are cut to 175 characters once the prefix is in front.
        k->notlar = (kCakisma + QStringLiteral(": ") + k->notlar).left(175);
        FihristKayitlari::Yaz(db, *k);
        return k->keyvalue;
    };
    return t;
}

// ---- one collection -------------------------------------------------------

// The server stopped answering: what is done stays recorded.
struct Kesinti {
    QString metin;
};

// 401 and 403 are taken as wrong credentials, status 0 as no connection, and any other status as a
// refusal shown with its code.
QString durumMetni(const DavIstemci::Yanit& y) {
    if (y.durum == 401 || y.durum == 403)
        return QStringLiteral("Kullanıcı adı ya da parola yanlış !..");
    if (y.durum == 0) return QStringLiteral("Sunucuya bağlanılamadı: %1 !..").arg(y.hata);
    return QStringLiteral("Sunucu isteği geri çevirdi (HTTP %1) !..").arg(y.durum);
}

// A file name on the server for a UID: the UID itself when it is plain, else
// its bytes in hexadecimal, so the same UID always lands on the same name.
QString dosyaAdi(const QString& uid) {
    // Example: abc-12@host is kept as it is. A UID with a space or slash, or longer than 200
    // characters, becomes k followed by its UTF-8 bytes in hex, so a b becomes k612062.
    static const QRegularExpression duz(QStringLiteral("^[A-Za-z0-9@._-]{1,200}$"));
    if (duz.match(uid).hasMatch()) return uid;
    return QStringLiteral("k") + QString::fromLatin1(uid.toUtf8().toHex());
}

// Syncs one collection for one kind of row. Build it and call Esitle once: sunucu_ is filled at
// the start, and the counters in the shared result grow across all three passes.
class Koleksiyon {
public:
    Koleksiyon(Baglanti& db, DavIstemci& dav, const Tur& tur, const QUrl& adres,
               AktarimSonucu& sonuc, const Ilerleme& ilerleme)
        : db_(db), dav_(dav), tur_(tur), adres_(adres), sonuc_(sonuc), ilerleme_(ilerleme) {
        // A trailing slash is added so that relative hrefs resolve inside the collection and new
        // file names can be appended to its path.
        if (!adres_.path().endsWith(QLatin1Char('/')))
            adres_.setPath(adres_.path() + QLatin1Char('/'));
    }

    void Esitle() {
        sunucuyuOku();
        QHash<QString, Durum> durum = durumlar(db_, tur_.kod);
        QHash<QString, QString> yerel = tur_.ozetler(db_);
        QHash<QString, QString> bilinenHref;
        for (auto it = durum.cbegin(); it != durum.cend(); ++it)
            bilinenHref.insert(it->href, it.key());
        // The progress total is taken from the three sizes at the start. The passes skip some
        // entries and may add copies, so it only guides the progress display.
        toplam_ = durum.size() + sunucu_.size() + yerel.size();

        // Rows both sides knew at the last sync.
        for (auto it = durum.cbegin(); it != durum.cend(); ++it) {
            ilerle();
            const QString& anahtar = it.key();
            const Durum& d = it.value();
            const bool satirVar = yerel.contains(anahtar);
            const bool sunucudaVar = sunucu_.contains(d.href);
            // Changed here means the digest differs from the one stored at the last sync; changed
            // there means the server's ETag differs from the stored one.
            const bool buradaDegisti = satirVar && yerel.value(anahtar) != d.ozet;
            const bool oradaDegisti = sunucudaVar && sunucu_.value(d.href) != d.etag;
            // Deleted here. The server copy is deleted only if it is unchanged there, using
            // If-Match so that a change made in the meantime answers 412, while 404 means it is
            // already gone. On a 412, or when it changed there, the state is dropped and the
            // server's version comes back in.
            if (!satirVar) {
                if (sunucudaVar && !oradaDegisti) {
                    const auto y = dav_.Istek("DELETE", url(d.href), {}, {{"If-Match", d.etag}});
                    if (y.tamam() || y.durum == 404) {
                        durumSil(db_, tur_.kod, anahtar);
                        ++sonuc_.silinen;
                        continue;
                    }
                    // Any failure other than 412 ends the run.
                    if (y.durum != 412) hataVer(y);
                }
                durumSil(db_, tur_.kod, anahtar);
                if (sunucudaVar) sunucudanAl(d.href);  // changed there: theirs stays
            } else if (!sunucudaVar) {
                durumSil(db_, tur_.kod, anahtar);
                if (!buradaDegisti) {
                    tur_.sil(db_, anahtar);
                    ++sonuc_.silinen;
                }  // changed here: sent again below as new
            } else if (buradaDegisti && oradaDegisti) {
                cakisma(anahtar, d.href);
            } else if (buradaDegisti) {
                // A 412 on the If-Match PUT means the server changed after the listing, so the row
                // is handled as a conflict.
                if (!gonder(anahtar, d.href, d.etag)) cakisma(anahtar, d.href);
            } else if (oradaDegisti) {
                sunucudanAl(d.href);
            } else {
                ++sonuc_.ayni;
            }
        }
        // New on the server.
        for (auto it = sunucu_.cbegin(); it != sunucu_.cend(); ++it) {
            // Hrefs that some state row already points to were handled in the first pass.
            if (bilinenHref.contains(it.key())) continue;
            ilerle();
            sunucudanAl(it.key());
        }
        // New here, conflict copies included.
        durum = durumlar(db_, tur_.kod);
        yerel = tur_.ozetler(db_);
        for (auto it = yerel.cbegin(); it != yerel.cend(); ++it) {
            if (durum.contains(it.key())) continue;
            ilerle();
            // Example: a row whose UID is abc, in a collection at /cal/, goes to /cal/abc.ics.
            const QString href =
                adres_.path() + dosyaAdi(DisKimlik::Uid(db_, tur_.kod, it.key())) + tur_.uzanti;
            // If-None-Match: * answers 412 when a resource already exists at that name, for
            // example from a PUT whose answer was lost. The server's resource is then taken in
            // instead.
            if (!gonder(it.key(), href, {})) sunucudanAl(href);
        }
    }

private:
    QUrl url(const QString& href) const { return adres_.resolved(QUrl(href)); }

    void ilerle() {
        // The step count is passed before it is raised. A false answer throws an empty Kesinti,
        // which Esitle reads as a cancel.
        if (ilerleme_ && !ilerleme_(yapilan_++, toplam_)) throw Kesinti{};
    }

    [[noreturn]] void hataVer(const DavIstemci::Yanit& y) { throw Kesinti{durumMetni(y)}; }

    // Every resource of the collection with its ETag.
    void sunucuyuOku() {
        const auto y = dav_.Propfind(
            adres_, 1,
            "<?xml version=\"1.0\" encoding=\"utf-8\"?><d:propfind xmlns:d=\"DAV:\"><d:prop>"
            "<d:getetag/><d:resourcetype/></d:prop></d:propfind>");
        // Anything other than a 207 multistatus answer ends the run.
        if (y.durum != 207) hataVer(y);
        for (const DavKaynak& k : CokluDurumOku(y.govde)) {
            // A Depth 1 listing includes the collection itself, which is skipped by its
            // resourcetype. Resources without an ETag are skipped too.
            if (k.ozellikler.value(QStringLiteral("resourcetype"))
                    .contains(QLatin1String("collection")))
                continue;
            if (!k.bulundu || !k.ozellikler.contains(QStringLiteral("getetag"))) continue;
            sunucu_.insert(k.href, k.ozellikler.value(QStringLiteral("getetag")).toUtf8());
        }
    }

    // Used when a PUT or GET answer carries no ETag. Without one in the answer, an empty ETag is
    // stored, and the next run then sees the resource as changed there.
    QByteArray etagOku(const QString& href) {
        const auto y = dav_.Propfind(url(href), 0,
                                     "<?xml version=\"1.0\" encoding=\"utf-8\"?><d:propfind "
                                     "xmlns:d=\"DAV:\"><d:prop><d:getetag/></d:prop></d:propfind>");
        const auto k = CokluDurumOku(y.govde);
        return k.isEmpty() ? QByteArray()
                           : k.first().ozellikler.value(QStringLiteral("getetag")).toUtf8();
    }

    // PUT of our row: over the version we know (If-Match), or as new
    // (If-None-Match). False when the server has another version.
    bool gonder(const QString& anahtar, const QString& href, const QByteArray& etag) {
        const QByteArray metin = tur_.metin(db_, anahtar);
        QHash<QByteArray, QByteArray> basliklar = {{"Content-Type", tur_.icerikTuru}};
        if (etag.isEmpty())
            basliklar.insert("If-None-Match", "*");
        else
            basliklar.insert("If-Match", etag);
        const auto y = dav_.Istek("PUT", url(href), metin, basliklar);
        if (y.durum == 412) return false;
        if (!y.tamam()) hataVer(y);
        const QByteArray yeniEtag = y.etag.isEmpty() ? etagOku(href) : y.etag;
        // The state records the href, the new ETag and the digest as it is now, so the next run
        // finds both sides unchanged.
        durumYaz(db_, tur_.kod, anahtar, {href, yeniEtag, tur_.ozet(db_, anahtar)});
        if (etag.isEmpty())
            ++sonuc_.eklenen;
        else
            ++sonuc_.degisen;
        return true;
    }

    // GET of a resource into our rows. A row of the same UID that the server
    // did not know of (a copy made here, or a PUT whose answer was lost) is
    // either the same, or kept as a conflict copy.
    void sunucudanAl(const QString& href) {
        const auto y = dav_.Istek("GET", url(href));
        if (!y.tamam()) hataVer(y);
        QString uid, ozet;
        // Text that cannot be parsed is counted as skipped, with no state written, so the next run
        // fetches it again as new.
        if (!tur_.coz(y.govde, uid, ozet, sonuc_.notlar)) {
            ++sonuc_.atlanan;
            return;
        }
        const QString anahtar = DisKimlik::Anahtar(db_, tur_.kod, uid);
        const QString simdiki = tur_.ozet(db_, anahtar);
        const bool vardi = !simdiki.isEmpty();
        const bool durumuVardi = durumVar(db_, tur_.kod, anahtar);
        // A local row with the same UID, no recorded state and a different digest is saved as a
        // conflict copy before the server's version overwrites it.
        if (vardi && simdiki != ozet && !durumuVardi) cakismaKopyasi(anahtar);
        tur_.al(db_, y.govde, sonuc_.notlar);
        const QByteArray etag = y.etag.isEmpty() ? etagOku(href) : y.etag;
        durumYaz(db_, tur_.kod, anahtar, {href, etag, tur_.ozet(db_, anahtar)});
        // Counted as added when there was no row, changed when the digest differed, and the same
        // otherwise.
        if (!vardi)
            ++sonuc_.eklenen;
        else if (simdiki != ozet)
            ++sonuc_.degisen;
        else
            ++sonuc_.ayni;
    }

    void cakismaKopyasi(const QString& anahtar) {
        const QString kopya = tur_.kopya(db_, anahtar);
        sonuc_.Not(QStringLiteral("Her iki tarafta değişen bir kayıt: sunucudaki alındı, buradaki "
                                  "\"%1\" işaretli kopya olarak saklandı")
                       .arg(kCakisma));
        Q_UNUSED(kopya);
    }

    void cakisma(const QString& anahtar, const QString& href) {
        // The server's version wins; ours is kept as a copy unless the two agree.
        durumSil(db_, tur_.kod, anahtar);
        const auto y = dav_.Istek("GET", url(href));
        if (!y.tamam()) hataVer(y);
        QString uid, ozet;
        // The copy is made only when the server's digest differs from ours; when the two agree,
        // our row is simply overwritten.
        if (tur_.coz(y.govde, uid, ozet, sonuc_.notlar) && ozet != tur_.ozet(db_, anahtar))
            cakismaKopyasi(anahtar);
        tur_.al(db_, y.govde, sonuc_.notlar);
        const QByteArray etag = y.etag.isEmpty() ? etagOku(href) : y.etag;
        durumYaz(db_, tur_.kod, anahtar, {href, etag, tur_.ozet(db_, anahtar)});
        // Always counted as changed, even when both sides already agreed.
        ++sonuc_.degisen;
    }

    Baglanti& db_;
    DavIstemci& dav_;
    const Tur& tur_;
    QUrl adres_;
    AktarimSonucu& sonuc_;
    const Ilerleme& ilerleme_;
    // Filled once by sunucuyuOku: href mapped to ETag for each non-collection resource that has
    // one.
    QHash<QString, QByteArray> sunucu_;  // href -> ETag
    qint64 yapilan_ = 0;
    qint64 toplam_ = 0;
};

// ---- discovery -----------------------------------------------------------

QByteArray propfindGovdesi(const char* ozellikler) {
    // The prefixes d, c and a are bound to the DAV, CalDAV and CardDAV namespaces, so callers can
    // name properties from all three.
    return QByteArray(
               "<?xml version=\"1.0\" encoding=\"utf-8\"?><d:propfind xmlns:d=\"DAV:\" "
               "xmlns:c=\"urn:ietf:params:xml:ns:caldav\" "
               "xmlns:a=\"urn:ietf:params:xml:ns:carddav\"><d:prop>") +
           ozellikler + "</d:prop></d:propfind>";
}

}  // namespace

Ayarlar AyarlariOku(Baglanti& db, bool parolaIle) {
    Ayarlar a;
    a.sunucu = ayar(db, QStringLiteral("sunucu"));
    a.kullanici = ayar(db, QStringLiteral("kullanici"));
    if (parolaIle)
        a.parola = ParolaKasasi::Oku(ParolaKasasi::kEsitleme, ayar(db, QStringLiteral("parola")));
    a.takvim = ayar(db, QStringLiteral("takvim"));
    a.rehber = ayar(db, QStringLiteral("rehber"));
    const QString dakika = ayar(db, QStringLiteral("dakika"));
    // The interval defaults to 15 minutes when it is not set; text that is not a number gives 0.
    a.dakika = dakika.isEmpty() ? 15 : dakika.toInt();
    return a;
}

bool AyarlariYaz(Baglanti& db, const Ayarlar& a) {
    const bool kasada = ParolaKasasi::Yaz(ParolaKasasi::kEsitleme, a.parola);
    ayarYaz(db, QStringLiteral("sunucu"), a.sunucu);
    ayarYaz(db, QStringLiteral("kullanici"), a.kullanici);
    // The password is kept in the settings table only when the vault did not take it.
    ayarYaz(db, QStringLiteral("parola"), kasada ? QString() : a.parola);
    ayarYaz(db, QStringLiteral("takvim"), a.takvim);
    ayarYaz(db, QStringLiteral("rehber"), a.rehber);
    ayarYaz(db, QStringLiteral("dakika"), QString::number(a.dakika));
    // True when a non-empty password had to go to the settings table instead of the vault.
    return !kasada && !a.parola.isEmpty();
}

QString SonSonuc(Baglanti& db) {
    return ayar(db, QStringLiteral("sonsonuc"));
}

Kesif Kesfet(const Ayarlar& a) {
    Kesif k;
    DavIstemci dav(a.kullanici, a.parola);
    const QUrl taban = QUrl::fromUserInput(a.sunucu);
    QString asil;
    // Tries the server address, then the well-known CalDAV and CardDAV paths, and stops at the
    // first one that names a current user principal.
    for (const QUrl& adres : {taban, taban.resolved(QUrl(QStringLiteral("/.well-known/caldav"))),
                              taban.resolved(QUrl(QStringLiteral("/.well-known/carddav")))}) {
        const auto y = dav.Propfind(adres, 0, propfindGovdesi("<d:current-user-principal/>"));
        // Wrong credentials or no connection end discovery at once; any other status moves on to
        // the next address.
        if (y.durum == 401 || y.durum == 403 || y.durum == 0) {
            k.hata = durumMetni(y);
            return k;
        }
        for (const DavKaynak& r : CokluDurumOku(y.govde))
            if (!r.ozellikler.value(QStringLiteral("current-user-principal")).isEmpty())
                asil = r.ozellikler.value(QStringLiteral("current-user-principal"));
        if (!asil.isEmpty()) break;
    }
    if (asil.isEmpty()) {
        k.hata = QStringLiteral("Sunucuda takvim ya da adres defteri bulunamadı !..");
        return k;
    }
    // The principal is resolved against the server address and asked for its calendar and address
    // book home sets.
    const auto y = dav.Propfind(taban.resolved(QUrl(asil)), 0,
                                propfindGovdesi("<c:calendar-home-set/><a:addressbook-home-set/>"));
    QStringList evler;
    for (const DavKaynak& r : CokluDurumOku(y.govde))
        for (const char* ad : {"calendar-home-set", "addressbook-home-set"}) {
            const QString ev = r.ozellikler.value(QLatin1String(ad));
            // A home that serves both kinds is listed only once.
            if (!ev.isEmpty() && !evler.contains(ev)) evler.append(ev);
        }
    for (const QString& ev : evler) {
        // Each home is listed at Depth 1. The child element names of resourcetype decide whether
        // an entry is a calendar or an address book.
        const auto e = dav.Propfind(taban.resolved(QUrl(ev)), 1,
                                    propfindGovdesi("<d:resourcetype/><d:displayname/>"));
        for (const DavKaynak& r : CokluDurumOku(e.govde)) {
            const QString tip = r.ozellikler.value(QStringLiteral("resourcetype"));
            const QString adres = taban.resolved(QUrl(r.href)).toString();
            QString ad = r.ozellikler.value(QStringLiteral("displayname"));
            // A resource with no display name is shown by its href.
            if (ad.isEmpty()) ad = r.href;
            // A resource of both types is listed only as a calendar, because that test comes
            // first.
            if (tip.contains(QLatin1String("calendar")))
                k.takvimler.append({adres, ad});
            else if (tip.contains(QLatin1String("addressbook")))
                k.rehberler.append({adres, ad});
        }
    }
    if (k.takvimler.isEmpty() && k.rehberler.isEmpty())
        k.hata = QStringLiteral("Sunucuda takvim ya da adres defteri bulunamadı !..");
    return k;
}

AktarimSonucu Esitle(Baglanti& db, const Ilerleme& ilerleme) {
    AktarimSonucu s;
    Ayarlar a;
    try {
        // The password is read along with the settings; if reading fails, that becomes the
        // result's error instead of a thrown exception.
        a = AyarlariOku(db);
    } catch (const DbHatasi& hata) {
        s.hata = QStringLiteral("Eşitleme ayarları okunamadı: %1 !..").arg(hata.mesaj());
        return s;
    }
    return Esitle(db, a, ilerleme);
}

AktarimSonucu Esitle(Baglanti& db, const Ayarlar& a, const Ilerleme& ilerleme) {
    AktarimSonucu s;
    if (!a.tamam()) {
        s.hata = QStringLiteral("Eşitleme ayarları yapılmamış (Parametreler → Eşitleme) !..");
        return s;
    }
    DavIstemci dav(a.kullanici, a.parola);
    try {
        // The calendar goes first. A Kesinti or a database error there also skips the address
        // book, while the counts so far are kept.
        if (!a.takvim.isEmpty()) {
            const Tur t = ajandaTuru();
            Koleksiyon(db, dav, t, QUrl(a.takvim), s, ilerleme).Esitle();
        }
        if (!a.rehber.isEmpty()) {
            const Tur t = fihristTuru();
            Koleksiyon(db, dav, t, QUrl(a.rehber), s, ilerleme).Esitle();
        }
    } catch (const Kesinti& k) {
        // An empty text comes only from a stopped progress callback, so it is reported as a
        // cancel.
        if (k.metin.isEmpty())
            s.iptal = true;
        else
            s.hata = k.metin;
    } catch (const DbHatasi& hata) {
        s.hata = QStringLiteral("Veritabanına yazılamadı: %1 !..").arg(hata.mesaj());
    }
    // The last-result line, made of today's date, the time as HH:mm and the summary, is written
    // whether the run succeeded, failed or was cancelled.
    Sessizce([&] {
        ayarYaz(db, QStringLiteral("sonsonuc"),
                QStringLiteral("%1 %2: %3")
                    .arg(Turkce::Tarih(Zaman::Bugun()),
                         Zaman::SuAn().toString(QStringLiteral("HH:mm")), s.Ozet()));
    });
    return s;
}

}  // namespace Esitleme
