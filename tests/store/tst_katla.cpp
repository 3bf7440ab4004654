/*
 * Table-driven checks of Turkce::Katla, which folds one text, and Turkce::Eslesir, which tells
 * whether a search string occurs in a text. Each _data slot declares typed columns and adds named
 * rows. QtTest then runs the slot of the same name once per row, and QFETCH must read each column
 * under the same name and type as declared.
 */
#include <QtTest>

#include "turkce.h"

// Searching folds text the Turkish way: the dotted and dotless i are two
// letters in either case, other accents do not count, and the Turkish
// letters fold to plain Latin ones only when the user asks for it.
class TstKatla : public QObject {
    Q_OBJECT

private slots:
    void katla_data();
    void katla();
    void eslesir_data();
    void eslesir();
};

void TstKatla::katla_data() {
    QTest::addColumn<QString>("metin");
    QTest::addColumn<bool>("harfsiz");
    QTest::addColumn<QString>("beklenen");
    QTest::newRow("İ is i") << "İSMAİL" << false << "ismail";
    QTest::newRow("I is ı") << "IŞIL" << false << "ışıl";
    QTest::newRow("Turkish letters kept") << "ÇĞÖŞÜçğöşü" << false << "çğöşüçğöşü";
    // With harfsiz set, the Turkish letters here land on plain Latin ones: the nine letters give
    // nine, and I, İ, ı and i all become i.
    QTest::newRow("option folds them") << "ÇĞÖŞÜIİıi" << true << "cgosuiiii";
    QTest::newRow("circumflex dropped") << "Kâzım Îmâm Ûmit" << false << "kazım imam umit";
    QTest::newRow("other accents dropped") << "Renée Muñoz" << false << "renee munoz";
    QTest::newRow("decomposed İ") << QString::fromUtf8("I\xCC\x87stanbul") << false << "istanbul";
    QTest::newRow("digits and marks kept") << "0232-1 A/B" << false << "0232-1 a/b";
    QTest::newRow("empty") << "" << true << "";
}

void TstKatla::katla() {
    QFETCH(QString, metin);
    QFETCH(bool, harfsiz);
    QFETCH(QString, beklenen);
    QCOMPARE(Turkce::Katla(metin, harfsiz), beklenen);
}

void TstKatla::eslesir_data() {
    QTest::addColumn<QString>("metin");
    QTest::addColumn<QString>("aranan");
    QTest::addColumn<bool>("harfsiz");
    QTest::addColumn<bool>("beklenen");
    QTest::newRow("is finds İsmail") << "İsmail Er"
                                     << "is" << false << true;
    QTest::newRow("IS finds İsmail") << "İsmail Er"
                                     << "İS" << false << true;
    QTest::newRow("işıl does not find Işıl") << "Işıl"
                                             << "işıl" << false << false;
    QTest::newRow("ışıl finds IŞIL") << "IŞIL"
                                     << "ışıl" << false << true;
    QTest::newRow("isparta misses ISPARTA") << "ISPARTA"
                                            << "isparta" << false << false;
    // With the option both sides fold to isparta, which is why this row matches where the one
    // above does not.
    QTest::newRow("with option it finds it") << "ISPARTA"
                                             << "isparta" << true << true;
    QTest::newRow("ozturk misses Öztürk") << "Mehmet Öztürk"
                                          << "ozturk" << false << false;
    QTest::newRow("ozturk finds Öztürk with option") << "Mehmet Öztürk"
                                                     << "ozturk" << true << true;
    // The search string is folded as well, so an all-capitals search finds lower-case text.
    QTest::newRow("Öztürk finds ozturk with option") << "ozturk"
                                                     << "ÖZTÜRK" << true << true;
    QTest::newRow("kazim finds Kâzım with option") << "Kâzım"
                                                   << "kazim" << true << true;
    // A match may start anywhere, not only at the start of a word: ŞIYA folds to şıya, which is
    // found inside karşıyaka.
    QTest::newRow("middle of a word") << "Karşıyaka"
                                      << "ŞIYA" << false << true;
    QTest::newRow("empty search matches") << "abc"
                                          << "" << false << true;
    QTest::newRow("no match") << "Ankara"
                              << "izmir" << true << false;
}

void TstKatla::eslesir() {
    QFETCH(QString, metin);
    QFETCH(QString, aranan);
    QFETCH(bool, harfsiz);
    QFETCH(bool, beklenen);
    QCOMPARE(Turkce::Eslesir(metin, aranan, harfsiz), beklenen);
}

QTEST_GUILESS_MAIN(TstKatla)
#include "tst_katla.moc"
