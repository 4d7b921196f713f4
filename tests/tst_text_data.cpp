// The texts: glossary terms and the lengths of their parts, the quoted help
// texts and the counts they name, the R- and S-phrase lists and the rows of the
// electrochemical series.
#include "test_support.h"

#include "data/compound_record.h"
#include "data/element_record.h"
#include "data/glossary.h"
#include "data/reference_tables.h"

#include <QRegularExpression>
#include <QTest>

#include <algorithm>

#include <span>

using namespace kemora;
using kemora::test::fixtureLines;

namespace {
// Decodes the view's bytes as UTF-8 and passes the size explicitly, so the view need not end in a
// null byte. Every length checked below therefore counts UTF-16 units, not bytes: the three bytes
// of "Öl" become a QString of size 2.
QString q(std::string_view s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}
} // namespace

// A QtTest class with no state of its own. Each private slot is one test. A slot ending in _data
// fills the rows that QtTest feeds, one at a time, to the slot of the same name without the
// suffix. All the texts come from the data headers included above.
class TestTextData : public QObject {
    Q_OBJECT
private slots:
    void glossaryParts_data();
    void glossaryParts();
    void ghsEntry();
    void electronegativityAgainstReference();
    void glossaryQuotedEntries();
    void helpTopics();
    void countsNamedInTexts();
    void noSupersededFacts_data();
    void noSupersededFacts();
    void compoundHazardWordsOfToday_data();
    void compoundHazardWordsOfToday();
    void compoundHazardWordsMatchLabel_data();
    void compoundHazardWordsMatchLabel();
    void rPhrases();
    void sPhrases();
    void phraseRowsQuoted_data();
    void phraseRowsQuoted();
    void series();
    void seriesAgainstHandbook_data();
    void seriesAgainstHandbook();
};

// Builds one row per glossary entry, in table order. The slot a row checks comes from its position
// in rows[], so rows[] must list the entries in the same order as kGlossaryEntries. A length of 0
// means that part must be empty.
void TestTextData::glossaryParts_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QList<int>>("lengths");
    // Pinned so that an edit that drops a sentence is noticed.
    struct Row {
        // The glossary word as UTF-8. It also serves as the row name, so a failure names the term.
        const char *word;
        // The expected sizes of text1, text2 and text3, in that order.
        int a, b, c;
    };
    const Row rows[] = {
        {"Chemische Elemente", 93, 95, 68},
        {"chemische Gleichung", 92, 87, 0},
        {"chemische Bindung", 87, 0, 0},
        {"Metall", 147, 145, 173},
        {"Nichtmetall", 157, 0, 0},
        {"Halbmetall", 129, 0, 0},
        {"chemische Verbindung", 160, 170, 0},
        {"Oxid", 81, 0, 0},
        {"Atome", 312, 314, 84},
        {"absolute Atommasse", 64, 30, 0},
        {"Aktivierungsenergie", 112, 0, 0},
        {"Metallbindung", 127, 294, 259},
        {"Oxidationszahl", 673, 0, 0},
        {"Brennstoffzellen", 399, 83, 377},
        {"Luft", 233, 152, 0},
        {"Elektronegativitätswert", 97, 372, 147},
        {"Elektrolyse", 145, 99, 0},
        {"Zersetzungsspannung", 124, 0, 0},
        {"Überspannung", 136, 0, 0},
        {"Mol", 138, 206, 147},
        {"Atomare Masseneinheit u", 102, 22, 0},
        {"Bindungsenergie", 104, 0, 0},
        {"Elektrochemische Korrosion", 198, 520, 0},
        {"Elektrodenpotential", 156, 0, 0},
        {"Elektrolyte", 112, 0, 0},
        {"Nichtelektrolyte", 120, 36, 0},
        {"Isotope", 127, 128, 0},
        {"Knallgas", 102, 51, 0},
        {"Periodensystem der Elemente", 675, 0, 0},
        {"Kationen", 59, 0, 0},
        {"Anionen", 58, 0, 0},
        {"Katalysator", 124, 192, 176},
        {"Autoprotolyse des Wassers", 130, 105, 0},
        {"Galvanisches Element", 230, 269, 0},
        {"Puffersysteme", 111, 176, 0},
        {"chemisches Gleichgewicht", 292, 193, 0},
        {"Korrosionsschutz", 565, 267, 0},
        {"Verbrennung", 520, 0, 0},
        {"Entstehung von Elementen", 855, 0, 0},
        {"GHS", 486, 611, 1060},
    };
    // Numbering starts at 1 and rises by one per row, so "Chemische Elemente" gets slot 1, "Mol"
    // slot 20 and "GHS" slot 40. The fixed indexes used in the other tests (29, 19, 15) are these
    // slots minus one.
    int slot = 1;
    for (const Row &r : rows) {
        QTest::newRow(r.word) << slot++ << QString::fromUtf8(r.word) << QList<int> {r.a, r.b, r.c};
    }
}

void TestTextData::glossaryParts()
{
    QFETCH(int, slot);
    QFETCH(QString, word);
    QFETCH(QList<int>, lengths);
    // Converts the 1-based slot to the table's 0-based index.
    const GlossaryEntry &e = kGlossaryEntries.at(static_cast<std::size_t>(slot - 1));
    // The word is compared before any length, so a reordered table fails here with both words
    // shown, not with a puzzling length mismatch.
    QCOMPARE(q(e.word), word);
    const QString parts[] = {q(e.text1), q(e.text2), q(e.text3)};
    for (int i = 0; i < 3; ++i) {
        const int listed = lengths.at(i);
        // Allows about two percent, but never less than 3. For 93 the tolerance is 3, since 93/50
        // is 1. For 675 it is 13, and for 1060 it is 21. Integer division means any listed length
        // under 150 gets the floor of 3.
        const qsizetype tolerance = qMax<qsizetype>(3, listed / 50);
        // For a listed length of 0 the tolerance is forced to 0, so that part must be exactly
        // empty. The message gives the 1-based part number, its actual size and the expected size.
        QVERIFY2(qAbs(parts[i].size() - listed) <= (listed ? tolerance : 0),
            qPrintable(QStringLiteral("part %1: %2 for %3").arg(i + 1).arg(parts[i].size()).arg(listed)));
        // Parts carry no line breaks, so the window lays out each entry as running text.
        QVERIFY(!parts[i].contains(QLatin1Char('\n')));
        // A part followed by another ends in the blank that separates them.
        if (i < 2 && !parts[i + 1].isEmpty())
            QVERIFY2(parts[i].endsWith(QLatin1Char(' ')), qPrintable(QStringLiteral("part %1").arg(i + 1)));
    }
}

void TestTextData::glossaryQuotedEntries()
{
    // Slot 30 of glossaryParts_data, index 29. It only works while that order holds.
    const GlossaryEntry &kationen = kGlossaryEntries.at(29);
    QCOMPARE(
        q(kationen.text1), QStringLiteral("Kationen sind elektrisch positiv geladene Ionen (z. B. Na+)."));
    // The whole Kationen entry must fit in text1.
    QVERIFY(kationen.text2.empty() && kationen.text3.empty());
    const GlossaryEntry &mol = kGlossaryEntries.at(19);
    // The mole as defined since 20 May 2019, by the fixed Avogadro constant.
    const QString molText = q(mol.text1) + q(mol.text2) + q(mol.text3);
    // The three parts are joined so that the checked sentences may cross a part boundary. The
    // joins read correctly because each non-final part ends in a blank, as glossaryParts enforces.
    QVERIFY(molText.startsWith(QStringLiteral("Mol ist die Einheit der Stoffmenge. 1 mol eines Stoffes "
                                              "enthält genau 6,02214076*10^23 Teilchen")));
    QVERIFY(molText.contains(QStringLiteral("Avogadro-Konstante (6,02214076*10^23 mol^-1)")));
    QVERIFY(molText.contains(QStringLiteral("20. Mai 2019")));
    // The form "Teilches" must not appear anywhere in the joined entry.
    QVERIFY(!molText.contains(QStringLiteral("Teilches")));
}

// The glossary's "GHS": what it is, since when, how to read the label the
// compound window shows and where it comes from, and the nine pictograms each
// by its number and name, as the UN system names them.
void TestTextData::ghsEntry()
{
    // Looks the entry up by its word rather than by index, so this test does not depend on the
    // slot order.
    const auto found = std::find_if(kGlossaryEntries.begin(), kGlossaryEntries.end(),
        [](const GlossaryEntry &e) { return e.word == "GHS"; });
    QVERIFY(found != kGlossaryEntries.end());
    const QString text = q(found->text1) + q(found->text2) + q(found->text3);
    // Each fact is a plain substring of the joined text, not a regex. The fact itself is the
    // failure message.
    for (const char *fact : {"Global Harmonisierte System", "Vereinten Nationen", "2003",
             "(EG) Nr. 1272/2008", "Stoffe ist sie seit dem 1. Dezember 2010",
             "Gemische seit dem 1. Juni 2015", "auf der Spitze stehenden Quadrat mit rotem Rand", "„Gefahr“",
             "„Achtung“", "EUH-Sätze", "VO (EG) Nr. 1272/2008, Anhang VI, i. d. F. der 23. ATP",
             "(*) bedeutet eine Mindesteinstufung", "(**, bei H370 bis H373)", "(***, bei H360 und H361)",
             "„Bleiverbindungen“", "„Keine harmonisierte Einstufung“", "Harmlos ist der Stoff deshalb nicht",
             "Verbindungen von Kemora", "Sicherheitsdatenblatt", "Gefährdungsbeurteilung"})
        QVERIFY2(text.contains(QString::fromUtf8(fact)), fact);
    // The label shape must be described only by the wording in the fact list above, never by this
    // word.
    QVERIFY(!text.contains(QStringLiteral("Raute")));
    const char *const pictograms[]
        = {"GHS01 explodierende Bombe", "GHS02 Flamme", "GHS03 Flamme über einem Kreis", "GHS04 Gasflasche",
            "GHS05 Ätzwirkung", "GHS06 Totenkopf mit gekreuzten Knochen", "GHS07 Ausrufezeichen",
            "GHS08 Gesundheitsgefahr", "GHS09 Umwelt"};
    // Each search starts where the previous pictogram was found, so the nine must appear in
    // ascending order. If "GHS02 Flamme" stood before "GHS01 explodierende Bombe", the search for
    // GHS02 would begin past it and return -1.
    qsizetype at = 0;
    for (const char *pictogram : pictograms) {
        at = text.indexOf(QString::fromUtf8(pictogram), at);
        QVERIFY2(at >= 0, pictogram);
    }
    // No tenth number may appear.
    QVERIFY(!text.contains(QStringLiteral("GHS10")));
}

// The glossary's electronegativity figures, "Gallium (1,81)", are the Pauling
// values of the reference table, and the entry names the scale and the groups
// where the values do not fall from top to bottom.
void TestTextData::electronegativityAgainstReference()
{
    // Maps column 1 of each fixture row to its column 9. mid(1) skips the header line.
    QHash<QString, QString> bySymbol;
    for (const QStringList &cells : fixtureLines(QStringLiteral("element_reference.tsv")).mid(1))
        bySymbol.insert(cells.at(1), cells.at(9));
    // Index 15 is slot 16 of glossaryParts_data. The QCOMPARE on the word guards against a shifted
    // table.
    const GlossaryEntry &e = kGlossaryEntries.at(15);
    QCOMPARE(q(e.word), QStringLiteral("Elektronegativitätswert"));
    const QString text = q(e.text1) + q(e.text2) + q(e.text3);
    QVERIFY(text.contains(QStringLiteral("nach Pauling")));
    QVERIFY(text.contains(QStringLiteral("3. und 4. Hauptgruppe")));
    // Matches a capitalised word, a blank and a figure with one digit, a comma and two digits in
    // brackets, as in "Gallium (1,81)". A figure with one decimal, such as "4,0", is not matched
    // and so not checked here.
    QRegularExpressionMatchIterator it
        = QRegularExpression(QStringLiteral("(\\p{Lu}\\p{Ll}+) \\((\\d,\\d\\d)\\)")).globalMatch(text);
    int checked = 0;
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        // The German name is resolved through kElementValues to the element's symbol, and the
        // symbol picks the fixture row. The name must equal the table's name exactly.
        const auto element = std::find_if(kElementValues.begin(), kElementValues.end(),
            [&](const ElementValues &v) { return q(v.name) == m.captured(1); });
        QVERIFY2(element != kElementValues.end(), qPrintable(m.captured(1)));
        QString reference = bySymbol.value(q(element->smbo));
        // Pads a one-decimal reference to two decimals so it compares equal to the text's form.
        // "3.2" has its dot at index 1, which is size - 2, so it becomes "3.20" and then "3,20".
        // "1.81" has its dot at index 1, not 2, so it stays as it is.
        if (reference.indexOf(QLatin1Char('.')) == reference.size() - 2)
            reference += QLatin1Char('0');
        QCOMPARE(m.captured(2), reference.replace(QLatin1Char('.'), QLatin1Char(',')));
        ++checked;
    }
    // At least four figures must have been compared, so a text or regex that stops matching cannot
    // pass with nothing checked.
    QVERIFY(checked >= 4);
    // Unlike the loop above, the fluorine figure is not padded. Only the dot becomes a comma, so
    // the text must carry the reference's own digits after "Fluor hat mit".
    const QString fluorine = bySymbol.value(QStringLiteral("F")).replace(QLatin1Char('.'), QLatin1Char(','));
    QVERIFY2(text.contains(QStringLiteral("Fluor hat mit %1").arg(fluorine)), qPrintable(fluorine));
}

void TestTextData::helpTopics()
{
    // The expected titles, in order. The list holds eight names, so the loop assumes kHelpTopics
    // is at most eight.
    const QStringList titles = {"Einleitung", "Systemvoraussetzungen", "Periodensystem", "Verbindungen",
        "Textdatenbank", "Tafeln", "Tastatur", "Fehler"};
    for (int i = 0; i < kHelpTopics; ++i)
        QCOMPARE(q(kHelpTopicTable.at(std::size_t(i)).title), titles.at(i));
    const HelpTopic &intro = kHelpTopicTable.at(0);
    // The opening sentence must name the same systems that the test support reports as built for,
    // so text and build cannot drift apart.
    QVERIFY(q(intro.text1)
                .startsWith(
                    QStringLiteral("Kemora ist ein Chemieprogramm für %1. ").arg(kemora::test::builtFor())));
    QVERIFY(q(intro.text1)
                .endsWith(QStringLiteral("Zu guter Letzt sind noch einige Informationstafeln enthalten. ")));
    // What the builds need: the systems they are built and tested for, the
    // Qt the Linux build asks for (CMakeLists.txt), the screen the main
    // window fits on; smaller screens scroll (tst_small_screen).
    const QString needs = q(kHelpTopicTable.at(1).text1) + q(kHelpTopicTable.at(1).text2);
    for (const char *fact : {"Linux: Debian 12", "Qt 6.4 oder neuer", "Windows: Windows 10 oder 11, 64 Bit",
             "keine Installation", "800*600 Pixel", "Bildlaufleisten"})
        QVERIFY2(needs.contains(QString::fromUtf8(fact)), fact);
    // None of these words may appear in the requirements topic, in either part.
    for (const char *gone : {"486", "Pentium", "ACHTUNG"})
        QVERIFY2(!needs.contains(QString::fromUtf8(gone)), gone);
    // The opening of the tables topic is quoted in full. It also states the rounding to two
    // decimals, which series and seriesAgainstHandbook check against the data.
    QVERIFY(q(kHelpTopicTable.at(5).text1)
                .startsWith(QStringLiteral(
                    "Unter dem Menüpunkt Tafeln finden Sie noch einige Informationstafeln. Wählen Sie mit "
                    "der Maus eine aus und die Tafel wird geöffnet. Die Elektrochemische Spannungsreihe "
                    "nennt die Standardpotentiale bei 25 °C nach dem CRC-Handbuch, 97. Auflage (2016), auf "
                    "zwei Dezimalen gerundet; jede Zeile ist als Reduktion geschrieben. ")));
    // The change from the R- and S-phrases to today's statements, in the
    // paragraph after the opening sentences: the dates and names a student
    // looks for there.
    const QString today = q(kHelpTopicTable.at(5).text2);
    for (const char *fact : {"Stoffe seit dem 1. Dezember 2010", "Gemische seit dem 1. Juni 2015",
             "CLP-Verordnung", "H- und P-Sätze", "Piktogramme", "GHS", "auf der Spitze stehenden Quadrat",
             "Verbindungen von Kemora", "H318"})
        QVERIFY2(today.contains(QString::fromUtf8(fact)), fact);
    QVERIFY(!today.contains(QStringLiteral("Raute")));
    // The keys: the table's own, those of every window, and that values can
    // be selected and copied. No search yet, so no Strg+F.
    const QString keys = q(kHelpTopicTable.at(6).text1) + q(kHelpTopicTable.at(6).text2);
    for (const char *fact : {"Pfeiltasten", "Pos1 und Ende", "Symbol oder eine Ordnungszahl", "Eingabetaste",
             "kurzer Ton", "F10", "Tabulatortaste", "Umschalt+Tab", "Esc schließt", "F1 öffnet", "markieren",
             "Strg+C", "Zwischenablage"})
        QVERIFY2(keys.contains(QString::fromUtf8(fact)), fact);
    QVERIFY(!keys.contains(QStringLiteral("Strg+F")));
    // The disclaimer is compared exactly, with no trailing blank. The blank between it and the
    // contact part is instead required at the start of text2.
    QCOMPARE(q(kHelpTopicTable.at(7).text1),
        QStringLiteral(
            "Das Programm wurde von uns ausführlich getestet und überprüft. Dennoch können wir keine "
            "Garantie für die richtige Funktionsweise und die Richtigkeit der Daten übernehmen."));
    const QString contact = q(kHelpTopicTable.at(7).text2);
    QVERIFY(contact.startsWith(QLatin1Char(' ')));
    // Unlike the guides below, the contact part uses a fixed tolerance: 192 to 200 units.
    QVERIFY(qAbs(contact.size() - 196) <= 4);
    QVERIFY(contact.contains(QStringLiteral("@kemora.example")));
    // The guides: their openings and lengths.
    struct Guide {
        // Index into kHelpTopicTable.
        int slot;
        // Required opening of text1. An empty string always satisfies startsWith, so for that
        // guide only the length is checked.
        const char *start;
        // Expected size of text1, allowed to differ by length/50, with no floor. That gives 17 for
        // 856, 14 for 716 and 6 for 331.
        int length;
    };
    const Guide guides[] = {
        {2, "Das Periodensystem ist auch gleich der Titelbildschirm des Programms.", 856},
        {3,
            "Klicken Sie im Menü des Hauptbildschirms einfach auf Verbindungen und schon gelangen Sie zu den "
            "Verbindungen.",
            716},
        {4, "", 331},
    };
    for (const Guide &g : guides) {
        const QString text = q(kHelpTopicTable.at(std::size_t(g.slot)).text1);
        QVERIFY(text.startsWith(QString::fromUtf8(g.start)));
        QVERIFY2(qAbs(text.size() - g.length) <= g.length / 50, qPrintable(QString::number(text.size())));
    }
    // Topics 2 and 4 use only text1. Topic 3 goes on in text2, which is checked next.
    QVERIFY(kHelpTopicTable.at(2).text2.empty() && kHelpTopicTable.at(4).text2.empty());
    // The compound window's guide goes on to the hazard label beside each
    // compound: its source, and what it does not replace.
    const QString label = q(kHelpTopicTable.at(3).text2);
    QVERIFY(label.startsWith(QLatin1Char(' ')));
    for (const char *fact : {"Piktogramme, Signalwort, H- und EUH-Sätze",
             "VO (EG) Nr. 1272/2008, Anhang VI, i. d. F. der 23. ATP", "„keine harmonisierte Einstufung“",
             "Sicherheitsdatenblatt", "Gefährdungsbeurteilung", "Eintrag GHS in der Textdatenbank"})
        QVERIFY2(label.contains(QString::fromUtf8(fact)), fact);
}

// What the texts say about the program's own tables holds for those tables.
void TestTextData::countsNamedInTexts()
{
    // Index 0 is "Chemische Elemente". match() takes the first "kennt man N Elemente" in the
    // joined entry, and N must equal kElementCount exactly.
    const GlossaryEntry &elements = kGlossaryEntries.at(0);
    const QString elementText = q(elements.text1) + q(elements.text2) + q(elements.text3);
    const QRegularExpressionMatch known
        = QRegularExpression(QStringLiteral("kennt man (\\d+) Elemente")).match(elementText);
    QVERIFY2(known.hasMatch(), qPrintable(elementText));
    QCOMPARE(known.captured(1).toInt(), kElementCount);

    const QString intro = q(kHelpTopicTable.at(0).text1);
    const QRegularExpressionMatch compounds
        = QRegularExpression(QStringLiteral("zu über (\\d+) Verbindungen")).match(intro);
    QVERIFY2(compounds.hasMatch(), qPrintable(intro));
    // "über N" must stay true and close: N must be below kCompoundCount and at most 10 below it.
    // With 371 compounds, 361 to 370 pass, while 371 and 360 fail.
    const int atLeast = compounds.captured(1).toInt();
    QVERIFY2(
        atLeast < kCompoundCount && atLeast >= kCompoundCount - 10, qPrintable(QString::number(atLeast)));
}

// Every text a reader can open: glossary, help and element descriptions.
static QStringList allTexts()
{
    QStringList out;
    for (const GlossaryEntry &e : kGlossaryEntries)
        out << q(e.word) + QStringLiteral(": ") + q(e.text1) + q(e.text2) + q(e.text3);
    for (const HelpTopic &h : kHelpTopicTable)
        out << q(h.title) + QStringLiteral(": ") + q(h.text1) + q(h.text2);
    // A generic lambda, so both element tables go through the same loop whatever their exact
    // types.
    auto addElements = [&out](const auto &table) {
        for (const ElementText &t : table)
            out << q(t.beschr1) + q(t.beschr2) + q(t.beschr3) + q(t.beschr4) + q(t.beschr5);
    };
    addElements(kElementTexts001to052);
    addElements(kElementTexts053to118);
    return out;
}

// Facts that changed since the texts were first written (SI of 2019, bismuth's
// radioactivity found in 2003) may appear only as history, never as today's.
void TestTextData::noSupersededFacts_data()
{
    // stated is a regex searched in every text.
    QTest::addColumn<QString>("stated");
    // A plain substring that excuses a match when it occurs anywhere in the same text. Empty means
    // no excuse.
    QTest::addColumn<QString>("unlessAlso");
    QTest::newRow("mole by 12 g of carbon-12 as today's definition")
        << "(ist|sind|enthält) so ?viele? Teilche\\w*, wie Atome in 12 ?g"
        << "";
    // Matches any figure that continues past "6,0221" with a digit other than the start of "4076".
    // "6,022136" matches, "6,02214076" does not, and "6,0221" followed by a non-digit does not
    // either.
    QTest::newRow("a measured Avogadro constant") << "6,0221(?!4076)\\d"
                                                  << "";
    QTest::newRow("the kilogram prototype without its end in 2019") << "Urkilogramm"
                                                                    << "2019";
    // A text that says the statement "galt" is allowed to keep it.
    QTest::newRow("bismuth as the heaviest stable element") << "schwerste\\w* stabile\\w* Element"
                                                            << "galt";
    QTest::newRow("R- and S-phrases until 2015 for substances too") << "[Bb]is 2015"
                                                                    << "";
    QTest::newRow("the pictograms in a red diamond") << "Raute"
                                                     << "";
    QTest::newRow("fluorine's 4,0 of Pauling's first scale") << "Fluor\\w* mit 4,0"
                                                             << "";
}

// For every text the pattern matches, the same text must also contain unlessAlso. With an empty
// unlessAlso, any match fails. The excuse holds for the whole text, so one "2019" in an entry
// clears every "Urkilogramm" in it. The first failing text ends the row.
void TestTextData::noSupersededFacts()
{
    QFETCH(QString, stated);
    QFETCH(QString, unlessAlso);
    const QRegularExpression pattern(stated);
    QVERIFY(pattern.isValid());
    for (const QString &text : allTexts()) {
        if (pattern.match(text).hasMatch())
            QVERIFY2(!unlessAlso.isEmpty() && text.contains(unlessAlso), qPrintable(text.left(120)));
    }
}

// Every compound description with its slot, 1 to 371.
static QList<std::pair<int, QString>> compoundDescriptions()
{
    // Slots are numbered by append order across the three tables: table 1 gives 1 to 118, then the
    // others go on from 119. These numbers must match the first column of the hazard fixture.
    QList<std::pair<int, QString>> out;
    auto add = [&out](const auto &records) {
        for (const CompoundRecord &r : records)
            out.append({int(out.size()) + 1, q(r.text1) + q(r.text2)});
    };
    add(kCompounds001to118);
    add(kCompounds119to182);
    add(kCompounds183to371);
    return out;
}

// The hazard words of the directive that the CLP regulation replaced stay out
// of the compound descriptions, which stand beside today's label. The H
// statements' own "gesundheitsschädlich bei(m) ..." is today's wording.
void TestTextData::compoundHazardWordsOfToday_data()
{
    QTest::addColumn<QString>("abolished");
    // Also catches compound forms such as "hochentzündlich". Today's "entzündbar" has a different
    // ending and is not hit.
    QTest::newRow("(hoch-, leicht-, selbst-)entzündlich") << "entzündlich";
    QTest::newRow("reizend") << "reizend";
    // The lookahead spares the H-statement wording. "gesundheitsschädlich beim Verschlucken"
    // passes, while "gesundheitsschädlich." or "gesundheitsschädlich und" fails. The test is
    // case-insensitive.
    QTest::newRow("gesundheitsschädlich as a class") << "gesundheitsschädlich(?! beim? )";
    QTest::newRow("brandfördernd") << "brandfördernd";
    QTest::newRow("umweltgefährlich") << "umweltgefährlich";
    QTest::newRow("explosionsgefährlich") << "explosionsgefährlich";
    QTest::newRow("mindergiftig") << "mindergiftig";
}

void TestTextData::compoundHazardWordsOfToday()
{
    QFETCH(QString, abolished);
    // Case-insensitive, so a word at the start of a sentence is caught too.
    const QRegularExpression pattern(abolished, QRegularExpression::CaseInsensitiveOption);
    QVERIFY(pattern.isValid());
    for (const auto &[slot, text] : compoundDescriptions())
        QVERIFY2(
            !pattern.match(text).hasMatch(), qPrintable(QStringLiteral("slot %1: %2").arg(slot).arg(text)));
}

// A description that names a hazard in the words of an H statement names one
// that the compound's harmonised label carries (tests/fixtures/compound_ghs.tsv,
// a copy of the reference classification): "extrem entzündbar" goes with
// H220, H222 or H224, "leicht entzündbar" with H225, and so on.
void TestTextData::compoundHazardWordsMatchLabel_data()
{
    // Case-insensitive regex for the hazard wording.
    QTest::addColumn<QString>("words");
    // At least one of these codes must be on the matching compound's label.
    QTest::addColumn<QStringList>("codes");
    QTest::newRow("extrem entzündbar") << "extrem entzündbar" << QStringList {"H220", "H222", "H224"};
    QTest::newRow("leicht entzündbar") << "leicht entzündbar" << QStringList {"H225"};
    // The lookbehind keeps this row from matching the two stronger forms, which have rows of their
    // own, so plain "entzündbar" is tied to H226 alone.
    QTest::newRow("entzündbar") << "(?<!extrem |leicht )entzündbar" << QStringList {"H226"};
    QTest::newRow("kann einen Brand verstärken")
        << "einen Brand verstärken" << QStringList {"H270", "H271", "H272"};
    QTest::newRow("sehr giftig für Wasserorganismen")
        << "sehr giftig für Wasserorganismen" << QStringList {"H400", "H410"};
    QTest::newRow("gesundheitsschädlich beim Verschlucken")
        << "gesundheitsschädlich beim (Einatmen und )?Verschlucken" << QStringList {"H302"};
    QTest::newRow("Krebs") << "Krebs zu erzeugen|Krebs erzeugen|krebserregend"
                           << QStringList {"H350", "H350i", "H351"};
    QTest::newRow("schwere Augenreizung") << "schwere Augenreizung" << QStringList {"H319"};
}

void TestTextData::compoundHazardWordsMatchLabel()
{
    QFETCH(QString, words);
    QFETCH(QStringList, codes);
    // Built once, on the first row, and reused for every later row. Column 0 is the slot. The
    // codes column is found by its header name, so column order in the fixture does not matter. A
    // missing cell or header gives an empty list. "H225 H319" splits into two codes, and doubled
    // blanks give no empty codes.
    static const QHash<int, QStringList> label = [] {
        QHash<int, QStringList> out;
        const QList<QStringList> lines = fixtureLines(QStringLiteral("compound_ghs.tsv"));
        const QStringList header = lines.value(0);
        const qsizetype h = header.indexOf(QStringLiteral("h_codes"));
        for (const QStringList &cells : lines.mid(1))
            out.insert(cells.at(0).toInt(), cells.value(h).split(QLatin1Char(' '), Qt::SkipEmptyParts));
        return out;
    }();
    // One label per compound. Duplicate slot numbers in the fixture collapse into one key and make
    // this fail.
    QCOMPARE(label.size(), kCompoundCount);
    const QRegularExpression pattern(words, QRegularExpression::CaseInsensitiveOption);
    QVERIFY(pattern.isValid());
    int found = 0;
    for (const auto &[slot, text] : compoundDescriptions()) {
        if (!pattern.match(text).hasMatch())
            continue;
        ++found;
        // A slot missing from the fixture yields an empty list, so any match there fails.
        const QStringList carried = label.value(slot);
        QVERIFY2(
            std::any_of(codes.begin(), codes.end(), [&](const QString &c) { return carried.contains(c); }),
            qPrintable(QStringLiteral("slot %1 carries %2").arg(slot).arg(carried.join(QLatin1Char(' ')))));
    }
    // Each wording must occur at least once, so a mistyped pattern cannot pass with no description
    // checked.
    QVERIFY(found > 0);
}

void TestTextData::rPhrases()
{
    // Only the first 64 entries are checked. They must be numbered 1 to 64 without gaps, and each
    // must be 11 to 85 units long with no final period or blank.
    for (int i = 0; i < 64; ++i) {
        const Phrase &p = kRPhrases.at(std::size_t(i));
        QCOMPARE(p.number, i + 1);
        const QString text = q(p.text);
        QVERIFY2(text.size() >= 11 && text.size() <= 85, qPrintable(text));
        QVERIFY2(!text.endsWith(QLatin1Char('.')) && !text.endsWith(QLatin1Char(' ')), qPrintable(text));
    }
}

void TestTextData::sPhrases()
{
    // Collects the numbers in table order, so the comparison below also catches reordering and
    // duplicates.
    QList<int> numbers;
    for (const Phrase &p : kSPhrases) {
        numbers << p.number;
        const QString text = q(p.text);
        QVERIFY2(text.size() >= 16 && text.size() <= 121, qPrintable(text));
        QVERIFY(!text.endsWith(QLatin1Char('.')));
        // Exactly one phrase, S 42, ends in a blank. Any other with a trailing blank fails, and so
        // does S 42 without one.
        QCOMPARE(text.endsWith(QLatin1Char(' ')), p.number == 42);
    }
    QList<int> expected;
    // Each pair is an inclusive range. Together they expect 53 numbers: 9, 7, 11, 11, 9, 2 and 4.
    for (auto [from, to] : {std::pair {1, 9}, {12, 18}, {20, 30}, {33, 43}, {45, 53}, {56, 57}, {59, 62}})
        for (int n = from; n <= to; ++n)
            expected << n;
    QCOMPARE(numbers, expected);
}

void TestTextData::phraseRowsQuoted_data()
{
    // 'R' selects kRPhrases. Any other letter selects kSPhrases.
    QTest::addColumn<char>("letter");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("text");
    // R 1 names its hazard, in the label wording of the time.
    QTest::newRow("R 1") << 'R' << 1 << "In trockenem Zustand explosionsfähig";
    QTest::newRow("R 10") << 'R' << 10 << "Entzündlich";
    QTest::newRow("R 18")
        << 'R' << 18
        << "Bei Gebrauch Bildung explosionsfähiger/leichtentzündlicher Dampf-Luftgemische möglich";
    QTest::newRow("R 50") << 'R' << 50 << "Sehr giftig für Wasserorganismen";
    QTest::newRow("R 64") << 'R' << 64 << "Kann Säuglinge über die Muttermilch schädigen";
    QTest::newRow("S 1") << 'S' << 1 << "Unter Verschluss aufbewahren";
    QTest::newRow("S 3") << 'S' << 3 << "Kühl aufbewahren";
    QTest::newRow("S 5") << 'S' << 5
                         << "Unter ...... aufbewahren (geeignete Flüssigkeit ist vom Hersteller anzugeben)";
    QTest::newRow("S 47") << 'S' << 47
                          << "Nicht bei Temperaturen über ...°C aufbewahren (vom Hersteller anzugeben)";
    QTest::newRow("S 62")
        << 'S' << 62
        << "Bei Verschlucken kein Erbrechen herbeiführen. Sofort ärztlichen Rat einholen und Verpackung oder "
           "dieses Etikett vorzeigen";
}

void TestTextData::phraseRowsQuoted()
{
    QFETCH(char, letter);
    QFETCH(int, number);
    QFETCH(QString, text);
    // A span over either array lets one loop serve both lists.
    const auto &list
        = letter == 'R' ? std::span<const Phrase>(kRPhrases) : std::span<const Phrase>(kSPhrases);
    // Each phrase carrying the row's number is compared with the quoted text.
    for (const Phrase &p : list)
        if (p.number == number)
            QCOMPARE(q(p.text), text);
}

void TestTextData::series()
{
    // Every row is whole: both sides and a potential.
    for (const HalfReaction &r : kElectrochemicalSeries)
        QVERIFY2(!r.left.empty() && !r.right.empty() && !r.potential.empty(), qPrintable(q(r.left)));
    // Turns the German decimal comma into a dot before parsing. "-0,13" becomes "-0.13", which
    // parses as -0.13.
    auto value = [](const HalfReaction &r) {
        return q(r.potential).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
    };
    // Rounded to two decimals, PbO₂/PbSO₄ and Au⁺/Au both read 1,69.
    for (std::size_t i = 1; i < kElectrochemicalSeries.size(); ++i)
        QVERIFY2(value(kElectrochemicalSeries[i]) >= value(kElectrochemicalSeries[i - 1]),
            qPrintable(QString::number(i + 1)));
    // kSeriesLeftRows splits the table, and these checks pin the split between Pb²⁺ at -0,13 and
    // Fe³⁺ at -0,04. A row moved across it fails here.
    const HalfReaction &lastLeft = kElectrochemicalSeries.at(kSeriesLeftRows - 1);
    const HalfReaction &firstRight = kElectrochemicalSeries.at(kSeriesLeftRows);
    QCOMPARE(q(lastLeft.left), QStringLiteral("Pb²⁺ + 2e⁻"));
    QCOMPARE(q(lastLeft.potential), QStringLiteral("-0,13"));
    QCOMPARE(q(firstRight.left), QStringLiteral("Fe³⁺ + 3e⁻"));
    QCOMPARE(q(firstRight.potential), QStringLiteral("-0,04"));
    // Index 19 is row 20, the hydrogen row, whose handbook value below is 0.0.
    QCOMPARE(q(kElectrochemicalSeries.at(19).right), QStringLiteral("H₂(g)"));
    QCOMPARE(q(kElectrochemicalSeries.at(22).left), QStringLiteral("O₂ + 2H⁺ + 2e⁻"));
    QCOMPARE(q(kElectrochemicalSeries.at(22).potential), QStringLiteral("0,70"));
    QCOMPARE(q(kElectrochemicalSeries.at(34).potential), QStringLiteral("1,78"));
    QCOMPARE(q(kElectrochemicalSeries.at(32).left), QStringLiteral("PbO₂(s) + 4H⁺ + SO₄²⁻ + 2e⁻"));
    QCOMPARE(q(kElectrochemicalSeries.front().left), QStringLiteral("Li⁺ + e⁻"));
    QCOMPARE(q(kElectrochemicalSeries.back().potential), QStringLiteral("2,87"));
}

// The standard potentials of the CRC Handbook's "Electrochemical Series" (in V,
// at 25 °C), row by row. The table shows them rounded to two decimals; more
// than 0,005 V off is an error.
void TestTextData::seriesAgainstHandbook_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<double>("handbook");
    // One value per row, in table order. row - 1 indexes both this array and
    // kElectrochemicalSeries.
    const double crc[] = {-3.0401, -3.02, -2.931, -2.912, -2.868, -2.71, -2.690, -2.372, -1.662, -0.7618,
        -0.744, -0.447, -0.4030, -0.3588, -0.257, -0.222, -0.1375, -0.1262, -0.037, 0.0, 0.3419, 0.401, 0.695,
        0.771, 0.7996, 0.851, 1.066, 1.18, 1.229, 1.35827, 1.401, 1.455, 1.6913, 1.692, 1.776, 2.076, 2.866};
    // Ties the array length to the table size when compiling, so adding a row without its value
    // fails the build rather than reading past the array.
    static_assert(std::size(crc) == kSeriesRows);
    for (int row = 1; row <= kSeriesRows; ++row) {
        const HalfReaction &r = kElectrochemicalSeries.at(std::size_t(row - 1));
        // Row names read like "1 Li⁺ + e⁻", giving the 1-based row and its left side.
        QTest::addRow("%d %s", row, qPrintable(q(r.left))) << row << crc[row - 1];
    }
}

void TestTextData::seriesAgainstHandbook()
{
    QFETCH(int, row);
    QFETCH(double, handbook);
    const HalfReaction &r = kElectrochemicalSeries.at(std::size_t(row - 1));
    // The same comma-to-dot parsing as in series.
    const double shown = q(r.potential).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
    // The 1e-9 admits exact half-step roundings despite binary error. Row 23 lists 0.695 and shows
    // "0,70", a difference of 0.005 that in doubles can come out a little above 0.005.
    QVERIFY2(qAbs(shown - handbook) <= 0.005 + 1e-9, qPrintable(q(r.potential)));
}

// Generates a main that runs the tests without creating an application object, since no test here
// opens a window.
QTEST_APPLESS_MAIN(TestTextData)
#include "tst_text_data.moc"
