/*
 * Reads and writes vCard text as cards whose properties stay close to their written form. Oku
 * drops a UTF-8 byte order mark, joins folded and soft-broken lines in mantiksalSatirlar, parses
 * each line with ozellikOku and groups the properties between BEGIN:VCARD and END into cards.
 * Values stay escaped in deger: metin and bilesenler undo the escapes when asked, while Ekle and
 * EkleBilesenli apply them with Kacir. Yaz writes each card back in UTF-8, quotes parameter values
 * where needed and folds each line with satirYaz.
 */
#include "kartvizit.h"

#include <QRegularExpression>
#include <QStringDecoder>

namespace Kartvizit {

namespace {

// Splits at the separator where it is not escaped with a backslash.
QStringList kacisizBol(const QString& s, QChar ayrac) {
    // A backslash and the character after it are copied together and never split on. So "a\;b;c"
    // gives "a\;b" and "c", and the escape is left for KacisiCoz.
    QStringList parcalar;
    QString parca;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s.at(i);
        if (c == QLatin1Char('\\') && i + 1 < s.size()) {
            parca += c;
            parca += s.at(++i);
        } else if (c == ayrac) {
            parcalar.append(parca);
            parca.clear();
        } else {
            parca += c;
        }
    }
    parcalar.append(parca);
    return parcalar;
}

// Splits the part before the value at ';' and ',' outside double quotes.
QList<QByteArray> tirnakDisindaBol(const QByteArray& s, char ayrac) {
    QList<QByteArray> parcalar;
    QByteArray parca;
    bool tirnak = false;
    // Each double quote flips the quoted state and stays in the part, so TYPE="a;b" comes through
    // a split on ';' whole.
    for (char c : s) {
        if (c == '"') tirnak = !tirnak;
        if (c == ayrac && !tirnak) {
            parcalar.append(parca);
            parca.clear();
        } else {
            parca += c;
        }
    }
    parcalar.append(parca);
    return parcalar;
}

// Each "=XX" hex pair becomes its byte, so "=C3=A7" gives the bytes C3 A7; an '=' without two hex
// digits after it is copied as it stands.
QByteArray qpCoz(const QByteArray& s) {
    QByteArray sonuc;
    sonuc.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s.at(i) == '=' && i + 2 < s.size()) {
            bool tamam = false;
            const int kod = s.mid(i + 1, 2).toInt(&tamam, 16);
            if (tamam) {
                sonuc += char(kod);
                i += 2;
                continue;
            }
        }
        sonuc += s.at(i);
    }
    return sonuc;
}

bool gecerliUtf8(const QByteArray& s) {
    QStringDecoder d(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString sonuc = d.decode(s);
    // Invalid sequences are caught both by hasError and by a replacement character in the result.
    return !d.hasError() && !sonuc.contains(QChar::ReplacementCharacter);
}

// Bytes in the charset the property names; with none, UTF-8 when they are
// UTF-8 and else the Turkish Windows code page that older phones and Outlook
// wrote.
QString coz(const QByteArray& s, const QString& karakterKumesi) {
    // A charset that Qt does not know falls through to the UTF-8 test, and Latin-1 is used only
    // when the Turkish code page is not available.
    if (!karakterKumesi.isEmpty()) {
        QStringDecoder d(karakterKumesi.toLatin1().constData());
        if (d.isValid()) return d.decode(s);
    }
    if (gecerliUtf8(s)) return QString::fromUtf8(s);
    QStringDecoder d("windows-1254");
    if (d.isValid()) return d.decode(s);
    return QString::fromLatin1(s);
}

// Logical lines: folded lines joined, and a quoted-printable line that ends in
// a soft break joined with the next.
QList<QByteArray> mantiksalSatirlar(const QByteArray& veri) {
    QList<QByteArray> satirlar;
    for (QByteArray satir : veri.split('\n')) {
        if (satir.endsWith('\r')) satir.chop(1);
        if (!satirlar.isEmpty()) {
            QByteArray& onceki = satirlar.last();
            // Only the name and parameters are searched for QUOTED-PRINTABLE. A soft-broken line
            // takes the next line raw, with its leading space kept.
            const bool qp = onceki.left(onceki.indexOf(':')).toUpper().contains("QUOTED-PRINTABLE");
            if (qp && onceki.endsWith('=')) {
                onceki.chop(1);
                onceki += satir;
                continue;
            }
            // Exactly one leading space or tab is removed from a folded continuation.
            if (!satir.isEmpty() && (satir.at(0) == ' ' || satir.at(0) == '\t')) {
                onceki += satir.mid(1);
                continue;
            }
        }
        // Blank lines are dropped only after the joining tests have run.
        if (!satir.trimmed().isEmpty()) satirlar.append(satir);
    }
    return satirlar;
}

// A colon inside a quoted parameter value does not end the name part. A line with no such free
// colon makes the function return false.
bool ozellikOku(const QByteArray& satir, Ozellik& o) {
    // The value starts at the first ':' outside quotes.
    qsizetype iki = -1;
    bool tirnak = false;
    for (qsizetype i = 0; i < satir.size(); ++i) {
        if (satir.at(i) == '"') tirnak = !tirnak;
        if (satir.at(i) == ':' && !tirnak) {
            iki = i;
            break;
        }
    }
    if (iki < 0) return false;
    const QList<QByteArray> bas = tirnakDisindaBol(satir.left(iki), ';');
    // Upper-casing comes before the split at the last dot, so "item1.TEL" gives grup "ITEM1" and
    // ad "TEL".
    QString ad = QString::fromLatin1(bas.first()).trimmed().toUpper();
    if (const qsizetype nokta = ad.lastIndexOf(QLatin1Char('.')); nokta >= 0) {
        o.grup = ad.left(nokta);
        ad = ad.mid(nokta + 1);
    }
    o.ad = ad;
    QString karakterKumesi;
    bool qp = false;
    for (qsizetype i = 1; i < bas.size(); ++i) {
        const QByteArray& p = bas.at(i);
        const qsizetype esit = p.indexOf('=');
        QString pad = QString::fromLatin1(esit < 0 ? p : p.left(esit)).trimmed().toUpper();
        QStringList degerler;
        if (esit < 0) {
            // 2.1: a bare value stands for its parameter ("TEL;CELL", "NOTE;QUOTED-PRINTABLE").
            degerler.append(pad);
            // Only QUOTED-PRINTABLE is decoded below; BASE64 and 8BIT are only recorded, and any
            // other bare word becomes a TYPE value.
            if (pad == QLatin1String("QUOTED-PRINTABLE") || pad == QLatin1String("BASE64") ||
                pad == QLatin1String("8BIT"))
                pad = QStringLiteral("ENCODING");
            else
                pad = QStringLiteral("TYPE");
        } else {
            for (QByteArray d : tirnakDisindaBol(p.mid(esit + 1), ',')) {
                d = d.trimmed();
                if (d.size() >= 2 && d.startsWith('"') && d.endsWith('"'))
                    d = d.mid(1, d.size() - 2);
                degerler.append(QString::fromUtf8(d));
            }
        }
        if (pad == QLatin1String("CHARSET") && !degerler.isEmpty())
            karakterKumesi = degerler.first();
        if (pad == QLatin1String("ENCODING") &&
            degerler.contains(QStringLiteral("QUOTED-PRINTABLE"), Qt::CaseInsensitive))
            qp = true;
        o.parametreler.append({pad, degerler});
    }
    QByteArray deger = satir.mid(iki + 1);
    // Quoted-printable is undone on the raw bytes before charset decoding, so a character written
    // as several "=XX" pairs comes out whole.
    if (qp) deger = qpCoz(deger);
    o.deger = coz(deger, karakterKumesi);
    // A quoted-printable value carries its line breaks as they are; the text
    // escape stands for them everywhere else.
    if (qp) {
        // A decoded CR LF becomes a backslash followed by n, which metin turns back into a line
        // break.
        o.deger.remove(QLatin1Char('\r'));
        o.deger.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    }
    return true;
}

// Writes one line, folded so that no line passes 75 octets and no UTF-8
// sequence is cut.
void satirYaz(QByteArray& cikti, const QByteArray& satir) {
    qsizetype i = 0;
    // The first line holds 75 octets and each continuation holds 74 after its leading space, so an
    // 80-octet line is written as 75, then a space and the last 5.
    int sinir = 75;
    while (satir.size() - i > sinir) {
        // The cut moves back off UTF-8 continuation bytes (10xxxxxx), so it falls just before a
        // character's lead byte.
        qsizetype son = i + sinir;
        while (son > i && (uchar(satir.at(son)) & 0xC0) == 0x80) --son;
        cikti += satir.mid(i, son - i);
        cikti += "\r\n ";
        i = son;
        sinir = 74;
    }
    cikti += satir.mid(i);
    cikti += "\r\n";
}

}  // namespace

// A line feed becomes "\n" and carriage returns are dropped, so "a;b\r\nc" becomes "a\;b\nc".
QString Kacir(const QString& metin) {
    QString s;
    s.reserve(metin.size());
    for (QChar c : metin) {
        if (c == QLatin1Char('\\') || c == QLatin1Char(',') || c == QLatin1Char(';')) {
            s += QLatin1Char('\\');
            s += c;
        } else if (c == QLatin1Char('\n')) {
            s += QStringLiteral("\\n");
        } else if (c != QLatin1Char('\r')) {
            s += c;
        }
    }
    return s;
}

// Both "\n" and "\N" give a line feed and any other escaped character is taken as it is; a lone
// backslash at the end is kept.
QString KacisiCoz(const QString& metin) {
    QString s;
    s.reserve(metin.size());
    for (qsizetype i = 0; i < metin.size(); ++i) {
        const QChar c = metin.at(i);
        if (c == QLatin1Char('\\') && i + 1 < metin.size()) {
            const QChar n = metin.at(++i);
            s += (n == QLatin1Char('n') || n == QLatin1Char('N')) ? QChar(QLatin1Char('\n')) : n;
        } else {
            s += c;
        }
    }
    return s;
}

QStringList Ozellik::parametre(const QString& pad) const {
    QStringList degerler;
    for (const auto& p : parametreler)
        if (p.first == pad) degerler += p.second;
    return degerler;
}

QStringList Ozellik::tipler() const {
    QStringList tipler;
    for (const QString& t : parametre(QStringLiteral("TYPE")))
        for (const QString& parca : t.split(QLatin1Char(',')))
            tipler.append(parca.trimmed().toLower());
    return tipler;
}

QString Ozellik::metin() const {
    return KacisiCoz(deger);
}

// Splitting comes before unescaping, so "Ali\;Veli;Can" gives "Ali;Veli" and "Can".
QStringList Ozellik::bilesenler() const {
    QStringList parcalar = kacisizBol(deger, QLatin1Char(';'));
    for (QString& p : parcalar) p = KacisiCoz(p);
    return parcalar;
}

// The pointers that ilk and hepsi return point into ozellikler and hold only while that list is
// not changed.
const Ozellik* Kart::ilk(const QString& ad) const {
    for (const Ozellik& o : ozellikler)
        if (o.ad == ad) return &o;
    return nullptr;
}

QList<const Ozellik*> Kart::hepsi(const QString& ad) const {
    QList<const Ozellik*> sonuc;
    for (const Ozellik& o : ozellikler)
        if (o.ad == ad) sonuc.append(&o);
    return sonuc;
}

void Kart::Ekle(const QString& ad, const QString& metin, const QStringList& tipler) {
    Ozellik o;
    o.ad = ad;
    if (!tipler.isEmpty()) o.parametreler.append({QStringLiteral("TYPE"), tipler});
    o.deger = Kacir(metin);
    ozellikler.append(o);
}

void Kart::EkleBilesenli(const QString& ad, const QStringList& bilesenler,
                         const QStringList& tipler) {
    Ozellik o;
    o.ad = ad;
    if (!tipler.isEmpty()) o.parametreler.append({QStringLiteral("TYPE"), tipler});
    QStringList kacik;
    for (const QString& b : bilesenler) kacik.append(Kacir(b));
    // Each component is escaped before the join, so a ';' of its own is written as "\;" and stays
    // inside it.
    o.deger = kacik.join(QLatin1Char(';'));
    ozellikler.append(o);
}

OkumaSonucu Oku(const QByteArray& veri) {
    OkumaSonucu sonuc;
    QByteArray metin = veri;
    if (metin.startsWith("\xEF\xBB\xBF")) metin.remove(0, 3);
    Kart* kart = nullptr;
    int satirNo = 0;
    for (const QByteArray& satir : mantiksalSatirlar(metin)) {
        ++satirNo;
        Ozellik o;
        if (!ozellikOku(satir, o)) {
            sonuc.notlar.append(
                QStringLiteral("Okunamayan satır: %1").arg(QString::fromUtf8(satir.left(60))));
            continue;
        }
        if (o.ad == QLatin1String("BEGIN") &&
            o.metin().compare(QLatin1String("VCARD"), Qt::CaseInsensitive) == 0) {
            // Every BEGIN:VCARD opens a new card, even inside an open one. The pointer is taken
            // again because the vector may move its cards as it grows. A card counts as 3.0 until
            // its VERSION line.
            sonuc.kartlar.emplace_back();
            kart = &sonuc.kartlar.back();
            kart->surum = QStringLiteral("3.0");
            continue;
        }
        // Lines outside a card are skipped without a note.
        if (!kart) continue;
        if (o.ad == QLatin1String("END")) {
            kart = nullptr;
            continue;
        }
        if (o.ad == QLatin1String("VERSION")) {
            kart->surum = o.metin().trimmed();
            continue;
        }
        kart->ozellikler.append(o);
    }
    return sonuc;
}

QByteArray Yaz(const std::vector<Kart>& kartlar) {
    QByteArray cikti;
    for (const Kart& k : kartlar) {
        // BEGIN, VERSION and END come from the card itself, because the reader keeps them out of
        // the property list.
        satirYaz(cikti, "BEGIN:VCARD");
        satirYaz(cikti, "VERSION:" + k.surum.toLatin1());
        for (const Ozellik& o : k.ozellikler) {
            QString satir = o.grup.isEmpty() ? o.ad : o.grup + QLatin1Char('.') + o.ad;
            for (const auto& p : o.parametreler) {
                QStringList degerler;
                // A value holding ':', ';' or ',' is quoted, so the values "a,b" and "c" are
                // written TYPE="a,b",c.
                for (const QString& d : p.second)
                    degerler.append(d.contains(QRegularExpression(QStringLiteral("[:;,]")))
                                        ? QLatin1Char('"') + d + QLatin1Char('"')
                                        : d);
                satir +=
                    QLatin1Char(';') + p.first + QLatin1Char('=') + degerler.join(QLatin1Char(','));
            }
            satir += QLatin1Char(':') + o.deger;
            satirYaz(cikti, satir.toUtf8());
        }
        satirYaz(cikti, "END:VCARD");
    }
    return cikti;
}

}  // namespace Kartvizit
