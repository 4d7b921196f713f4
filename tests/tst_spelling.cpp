// Every text the program shows, run through a German spell checker: the
// element, compound, glossary, help and phrase tables, and what every window
// puts on the screen or hands to a screen reader (captions, tooltips,
// accessible names, window titles, menu commands). A word the dictionary
// does not know fails the test unless it is a chemical or technical word or a
// name listed below. Formulas, symbols, numbers and units are not words and
// are left out.
#include "test_support.h"

#include "app/window_catalogue.h"
#include "data/compound_record.h"
#include "data/element_record.h"
#include "data/glossary.h"
#include "data/reference_tables.h"

#include <QAbstractButton>
#include <QAction>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <hunspell.h>

#include <algorithm>
#include <memory>

using namespace kemora;
using namespace kemora::test;
using namespace Qt::StringLiterals;

namespace {

// Chemical names, technical terms, proper names and foreign words of the
// texts that the general dictionary lacks. A word made of these (and of
// dictionary words), such as "Kaliumpermanganat", is accepted as well, so
// the list holds stems rather than every compound name. Sorted; only words
// that are right as they stand belong here.
// clang-format off
const QStringList kAcceptedWords = {
    u"Acenaphthen"_s, u"Acenaphthylen"_s, u"Acet"_s, u"Acetat"_s, u"Aceton"_s, u"Acetyl"_s,
    u"Acrylnitril"_s, u"Actinium"_s, u"Actinoid"_s, u"Aggregatzust"_s, u"Aldohexose"_s, u"Amalgam"_s,
    u"Americium"_s, u"Amid"_s, u"Amin"_s, u"Ammonium"_s, u"Amphoter"_s, u"Anhydrit"_s, u"Apatit"_s,
    u"Aragonit"_s, u"Argyrodit"_s, u"Arsenid"_s, u"Arsenik"_s, u"Astat"_s, u"Auripigment"_s,
    u"Autoprotolyse"_s, u"Azid"_s, u"Baryt"_s, u"Bastnäsit"_s, u"Benz"_s, u"Berkelium"_s, u"Bertrandit"_s,
    u"Berylliose"_s, u"Bohrium"_s, u"Bor"_s, u"Borat"_s, u"Borax"_s, u"Borosilicat"_s, u"Brom"_s,
    u"Bromat"_s, u"Bromid"_s, u"Butan"_s, u"Cadmium"_s, u"Caesium"_s, u"Calcit"_s, u"Carbid"_s,
    u"Carbonat"_s, u"Carnallit"_s, u"Cassiopeium"_s, u"Cer"_s, u"Chlorat"_s, u"Chlorid"_s, u"Chr"_s,
    u"Chromat"_s, u"Chromit"_s, u"Cisplatin"_s, u"Citronen"_s, u"Coltan"_s, u"Columbium"_s,
    u"Copernicium"_s, u"Cracken"_s, u"Cumol"_s, u"Curium"_s, u"Cyan"_s, u"Cyanat"_s, u"Cyanid"_s,
    u"Cyclo"_s, u"Darmstadtium"_s, u"Deuteron"_s, u"Dichromat"_s, u"Didym"_s, u"Diethyl"_s, u"Dihydrogen"_s,
    u"Dimethyl"_s, u"Distickstoff"_s, u"Dolomit"_s, u"Dubnium"_s, u"Einsteinium"_s, u"Email"_s, u"Erbium"_s,
    u"Ester"_s, u"Ethan"_s, u"Ethanal"_s, u"Ethen"_s, u"Ethin"_s, u"Ethyl"_s, u"Euxenit"_s, u"Fermium"_s,
    u"Flerovium"_s, u"Francium"_s, u"Fructose"_s, u"Fulleren"_s, u"Fungizid"_s, u"Gadolinit"_s,
    u"Gadolinium"_s, u"Gallium"_s, u"Glucose"_s, u"Glycerin"_s, u"Hafnium"_s, u"Halogenid"_s, u"Hassium"_s,
    u"Hexan"_s, u"Holmium"_s, u"Hydrid"_s, u"Hydrogen"_s, u"Hydroxid"_s, u"Ilmenit"_s, u"Indium"_s,
    u"Iod"_s, u"Iodat"_s, u"Iodid"_s, u"Iridium"_s, u"Kemora"_s, u"Keton"_s, u"Korund"_s, u"Kryolith"_s,
    u"Krypton"_s, u"Lawrencium"_s, u"Lepidolith"_s, u"Livermorium"_s, u"Lutetium"_s, u"Magnesit"_s,
    u"Meitnerium"_s, u"Mendelevium"_s, u"Methan"_s, u"Methanal"_s, u"Methyl"_s, u"Molybdat"_s, u"Monazit"_s,
    u"Monoklin"_s, u"Moscovium"_s, u"Neptunium"_s, u"Nihonium"_s, u"Niob"_s, u"Nitrid"_s, u"Nitrit"_s,
    u"Nitro"_s, u"Nobelium"_s, u"Octan"_s, u"Oganesson"_s, u"Osmium"_s, u"Oxid"_s, u"Oxidations"_s,
    u"Palmitin"_s, u"Paramagnetisch"_s, u"Pentahydrat"_s, u"Pentan"_s, u"Pentlandit"_s, u"Pentoxid"_s,
    u"Petalit"_s, u"Phosphat"_s, u"Phthal"_s, u"Polonium"_s, u"Praseodym"_s, u"Promethium"_s, u"Propan"_s,
    u"Propanon"_s, u"Propen"_s, u"Propin"_s, u"Protactinium"_s, u"Pyrit"_s, u"Realgar"_s, u"Rhenium"_s,
    u"Rhodium"_s, u"Rhombisch"_s, u"Roentgenium"_s, u"Rubidium"_s, u"Rutherfordium"_s, u"Rutil"_s,
    u"Saccharose"_s, u"Salmiak"_s, u"Samarium"_s, u"Samarskit"_s, u"Scheelit"_s, u"Schmelztemp"_s,
    u"Seaborgium"_s, u"Selen"_s, u"Senarmontit"_s, u"Siedetemp"_s, u"Silicat"_s, u"Silicium"_s,
    u"Spodumen"_s, u"St"_s, u"Strontian"_s, u"Strontianit"_s, u"subl"_s, u"Sulfat"_s, u"Sulfid"_s,
    u"Sylvin"_s, u"Technetium"_s, u"Tellur"_s, u"Tellurid"_s, u"Tenness"_s, u"Tetrachlor"_s, u"Tetroxid"_s,
    u"Thallium"_s, u"Thio"_s, u"Thorit"_s, u"Thorium"_s, u"Thulium"_s, u"Toluol"_s, u"Trichlor"_s,
    u"Trioxid"_s, u"Tritium"_s, u"Unnilennium"_s, u"Unnilhexium"_s, u"Unniloctium"_s, u"Unnilpentium"_s,
    u"Unnilquadium"_s, u"Unnilseptium"_s, u"Uraninit"_s, u"Valentinit"_s, u"Wolframit"_s, u"Xenon"_s,
    u"Zirconium"_s, u"Zirkon"_s,
};
// clang-format on

// One shown text and where it is shown, for the failure message.
struct Shown {
    QString where;
    QString text;
};

QString q(std::string_view s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

class SpellChecker {
public:
    SpellChecker()
        : handle_(Hunspell_create("/usr/share/hunspell/de_DE.aff", "/usr/share/hunspell/de_DE.dic"),
              &Hunspell_destroy)
    {
        for (const QString &w : kAcceptedWords)
            accepted_.insert(w.toLower());
        for (const ElementRecord &e : elementTable())
            symbols_.insert(q(e.smbo));
    }

    bool usable() const { return handle_ && known(QStringLiteral("Wasser")); }

    // The words of `text` that are misspelt.
    QStringList rejected(const QString &text) const
    {
        QStringList out;
        for (const QString &token : tokens(text)) {
            if (!acceptedToken(token))
                out << token;
        }
        return out;
    }

private:
    // A text split into candidate words: access-key marks removed, split at
    // blanks, slashes, brackets and commas, punctuation stripped.
    static QStringList tokens(QString text)
    {
        text.remove(QLatin1Char('&'));
        // "Bezeichnung(en)": an optional ending belongs to its word.
        static const QRegularExpression optionalEnding(QStringLiteral("(?<=\\p{L})\\((?:en|n|e|s)\\)"));
        text.remove(optionalEnding);
        static const QRegularExpression split(QStringLiteral("[\\s/(),;:!?\\[\\]„“”\"»«…|]+"));
        QStringList out;
        for (QString t : text.split(split, Qt::SkipEmptyParts)) {
            while (!t.isEmpty() && QStringLiteral(".'*").contains(t.back()))
                t.chop(1);
            while (!t.isEmpty() && QStringLiteral(".'*").contains(t.front()))
                t.remove(0, 1);
            // "Fehling'sche": the name before the apostrophe is the word.
            const qsizetype apostrophe = t.indexOf(QStringLiteral("'sche"));
            if (apostrophe > 0)
                t.truncate(apostrophe);
            if (!t.isEmpty())
                out << t;
        }
        return out;
    }

    // Numbers, formulas, symbols, units and single letters are no words.
    bool notAWord(const QString &t) const
    {
        static const QRegularExpression digitsOrSigns(QStringLiteral("[0-9^*=+<>°%@_~#$€§]"));
        static const QRegularExpression formula(QStringLiteral("^(?:[A-Z][a-z]?){2,}-*$|^[A-Z][a-z]?-+$"));
        static const QRegularExpression roman(QStringLiteral("^[IVX]+$"));
        static const QRegularExpression dots(QStringLiteral("^[.-]+$"));
        if (t.size() < 2 || t.contains(digitsOrSigns) || roman.match(t).hasMatch() || dots.match(t).hasMatch())
            return true;
        if (symbols_.contains(t))
            return true;
        return formula.match(t).hasMatch() && t.toUpper() == t.left(1).toUpper() + t.mid(1).toUpper()
            && std::count_if(t.begin(), t.end(), [](QChar c) { return c.isUpper(); }) >= 2;
    }

    bool known(const QString &word) const
    {
        return Hunspell_spell(handle_.get(), word.toUtf8().constData()) != 0;
    }

    // The dictionary knows it as written, or with the first letter changed
    // in case (a capital at a sentence start, a noun's stem in a compound).
    bool knownAnyCase(const QString &word) const
    {
        if (known(word))
            return true;
        const QChar first = word.front();
        const QString other = (first.isUpper() ? first.toLower() : first.toUpper()) + word.mid(1);
        return known(other);
    }

    // Listed as it stands or with an inflection ending: "Actiniums",
    // "Silicaten", "Halogenide".
    bool listed(const QString &word) const
    {
        const QString w = word.toLower();
        if (accepted_.contains(w))
            return true;
        for (const QString &ending : {u"s"_s, u"e"_s, u"n"_s, u"en"_s, u"es"_s}) {
            if (w.endsWith(ending) && accepted_.contains(w.chopped(ending.size())))
                return true;
        }
        return false;
    }

    // The word is a chain of listed stems and dictionary words, such as
    // "Bariumsulfat", "Kupferraffination" or "wasserfrei": German joins words
    // freely, the dictionary knows only some of the compounds. A dictionary
    // word in the chain has at least four letters, so that a misspelling
    // does not slip through as a string of syllables.
    bool composed(const QString &word) const
    {
        const QString w = word.toLower();
        const qsizetype n = w.size();
        QList<int> pieces(n + 1, -1); // fewest pieces that reach position i
        pieces[0] = 0;
        for (qsizetype i = 0; i < n; ++i) {
            if (pieces[i] < 0)
                continue;
            for (qsizetype j = i + 3; j <= n; ++j) {
                const QString piece = w.mid(i, j - i);
                if (accepted_.contains(piece) || (piece.size() >= 4 && knownAnyCase(piece))) {
                    if (pieces[j] < 0 || pieces[j] > pieces[i] + 1)
                        pieces[j] = pieces[i] + 1;
                }
            }
        }
        return pieces[n] >= 2;
    }

    bool acceptedWord(const QString &word) const
    {
        if (notAWord(word) || knownAnyCase(word) || listed(word) || composed(word))
            return true;
        return false;
    }

    bool acceptedToken(const QString &token) const
    {
        if (notAWord(token) || acceptedWord(token))
            return true;
        // A hyphenated word, or one that ends in a hyphen standing for a
        // word left out ("Farb-, geruch- und geschmacklos"): each part.
        if (token.contains(QLatin1Char('-'))) {
            const QStringList parts = token.split(QLatin1Char('-'), Qt::SkipEmptyParts);
            return !parts.isEmpty()
                && std::all_of(parts.begin(), parts.end(), [this](const QString &p) { return acceptedWord(p); });
        }
        return false;
    }

    std::unique_ptr<Hunhandle, void (*)(Hunhandle *)> handle_;
    QSet<QString> accepted_;
    QSet<QString> symbols_;
};

// The texts of the tables, each with the place it is shown.
QList<Shown> tableTexts()
{
    QList<Shown> out;
    int z = 1;
    for (const ElementRecord &e : elementTable()) {
        const QString where = QStringLiteral("element %1").arg(z++);
        for (std::string_view t : {e.name, e.beschr1, e.beschr2, e.beschr3, e.beschr4, e.beschr5})
            out.append({where, q(t)});
    }
    int slot = 1;
    const auto addCompounds = [&](const auto &records) {
        for (const CompoundRecord &c : records) {
            const QString where = QStringLiteral("compound %1").arg(slot++);
            for (std::string_view t : {c.name, c.text1, c.text2})
                out.append({where, q(t)});
        }
    };
    addCompounds(kCompounds001to118);
    addCompounds(kCompounds119to182);
    addCompounds(kCompounds183to371);
    for (const GlossaryEntry &g : kGlossaryEntries) {
        const QString where = QStringLiteral("glossary \"%1\"").arg(q(g.word));
        for (std::string_view t : {g.word, g.text1, g.text2, g.text3})
            out.append({where, q(t)});
    }
    for (const HelpTopic &h : kHelpTopicTable) {
        const QString where = QStringLiteral("help \"%1\"").arg(q(h.title));
        for (std::string_view t : {h.title, h.text1, h.text2})
            out.append({where, q(t)});
    }
    for (const Phrase &p : kRPhrases)
        out.append({QStringLiteral("R %1").arg(p.number), q(p.text)});
    for (const Phrase &p : kSPhrases)
        out.append({QStringLiteral("S %1").arg(p.number), q(p.text)});
    return out;
}

// What a window shows of its own: its title, its controls' captions,
// tooltips and accessible names, its menu commands.
QList<Shown> windowTexts(const QWidget *window)
{
    QList<Shown> out;
    const QString name = window->objectName();
    out.append({name + QStringLiteral(" title"), window->windowTitle()});
    QList<const QWidget *> widgets {window};
    for (const QWidget *w : window->findChildren<QWidget *>())
        widgets << w;
    for (const QWidget *w : widgets) {
        const QString where = name + QLatin1Char('.') + w->objectName();
        out.append({where + QStringLiteral(" tooltip"), w->toolTip()});
        out.append({where + QStringLiteral(" accessible name"), w->accessibleName()});
        out.append({where + QStringLiteral(" accessible description"), w->accessibleDescription()});
        if (const auto *label = qobject_cast<const QLabel *>(w))
            out.append({where, label->text()});
        if (const auto *button = qobject_cast<const QAbstractButton *>(w))
            out.append({where, button->text()});
    }
    for (const QAction *a : window->findChildren<QAction *>())
        out.append({name + QStringLiteral(" menu ") + a->objectName(), a->text()});
    return out;
}

// Lists every text with a rejected word, the place it is shown and the
// words; returns how many texts have one.
int report(const SpellChecker &checker, const QList<Shown> &texts)
{
    int faults = 0;
    for (const Shown &s : texts) {
        const QStringList bad = checker.rejected(s.text);
        if (!bad.isEmpty()) {
            qWarning().noquote() << s.where + QStringLiteral(": ") + bad.join(QStringLiteral(", "));
            ++faults;
        }
    }
    return faults;
}

} // namespace

class TestSpelling : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase() { closeEverything(); }
    void checkerCatchesMistakes_data();
    void checkerCatchesMistakes();
    void tablesSpelledRight();
    void windowsSpelledRight_data();
    void windowsSpelledRight();
    void formerMistakesGone_data();
    void formerMistakesGone();

private:
    QList<Shown> allWindowTexts() const;

    std::unique_ptr<SpellChecker> checker_;
    // Per catalogue window, then the main window and the splash last.
    QList<QList<Shown>> windowTexts_;
};

void TestSpelling::initTestCase()
{
    setUpApplication();
    FillElementTable();
    checker_ = std::make_unique<SpellChecker>();
    QVERIFY2(checker_->usable(), "hunspell with /usr/share/hunspell/de_DE (Debian: hunspell-de-de) is needed");
    app::startUp();
    QList<Shown> mainAndSplash = windowTexts(app::windows().frmSplash);
    forms::MainForm *main = startToMainWindow();
    QVERIFY(main);
    mainAndSplash += windowTexts(main);
    // Each secondary window as it shows itself when opened the ordinary way.
    for (const app::WindowEntry &e : app::catalogue()) {
        if (e.menuCommand.empty())
            clickButton(main, "h");
        else
            openByMenu(main, std::string(e.menuCommand).c_str());
        forms::FormWindow *w = app::openSecondaryWindow();
        QVERIFY2(w, e.description.objectName.data());
        windowTexts_.append(windowTexts(w));
        unloadOpenWindow();
    }
    windowTexts_.append(mainAndSplash);
}

QList<Shown> TestSpelling::allWindowTexts() const
{
    QList<Shown> out;
    for (const QList<Shown> &texts : windowTexts_)
        out += texts;
    return out;
}

// The checker itself: a planted misspelling is caught however it is dressed,
// a right chemical name or formula passes.
void TestSpelling::checkerCatchesMistakes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("rejected");
    QTest::newRow("tooltip Flour") << "Flour" << QStringList {"Flour"};
    QTest::newRow("in a compound name") << "Flourwasserstoff" << QStringList {"Flourwasserstoff"};
    QTest::newRow("in a caption") << "Freie Standard-Bildungsentahlpie:"
                                   << QStringList {"Standard-Bildungsentahlpie"};
    QTest::newRow("in a sentence") << "1mol sind so viele Teilches, wie Atome" << QStringList {"Teilches"};
    QTest::newRow("adjective") << "als gallertariger Niederschlag" << QStringList {"gallertariger"};
    QTest::newRow("old spelling") << "Unter Verschluß aufbewahren" << QStringList {"Verschluß"};
    QTest::newRow("swapped letters") << "Bsimut, Frnacium und Holium" << QStringList {"Bsimut", "Frnacium", "Holium"};
    QTest::newRow("right names") << "Kaliumpermanganat, Chrom(III)-chlorid, 2-Aminoethansäure" << QStringList {};
    QTest::newRow("formulas and units")
        << "2 H2 + O2 ---> 2 H2O; Cl- und OH-; g*cm^-3 bei 25 °C; s=fest" << QStringList {};
    QTest::newRow("access key and capital") << "&Kopieren. Wasserfrei" << QStringList {};
}

void TestSpelling::checkerCatchesMistakes()
{
    QFETCH(QString, text);
    QFETCH(QStringList, rejected);
    QCOMPARE(checker_->rejected(text), rejected);
}

void TestSpelling::tablesSpelledRight()
{
    QCOMPARE(report(*checker_, tableTexts()), 0);
}

void TestSpelling::windowsSpelledRight_data()
{
    addCatalogueRows();
    QTest::newRow("main window and splash") << -1;
}

void TestSpelling::windowsSpelledRight()
{
    QFETCH(int, window);
    const QList<Shown> &texts = windowTexts_.at(window < 0 ? app::kWindowCount : window);
    QCOMPARE(report(*checker_, texts), 0);
}

// Misspellings that were once shown, searched for as plain text in
// everything shown, so that neither the dictionary nor the accepted list can
// let them back in.
void TestSpelling::formerMistakesGone_data()
{
    QTest::addColumn<QString>("mistake");
    for (const char *m : {"Flour", "Stroncium", "Molydän", "Bsimut", "Holium", "Frnacium", "Proactinium",
             "Entahlpie", "Atomasse", "Massezahl", "gallertariger", "zum fortfahren", "s=solid", "Silberiodit",
             "Stickstoffmonooxid", "Elektronennegativität", "Uranium", "Cäsium", "Titanium"})
        QTest::newRow(m) << QString::fromUtf8(m);
}

void TestSpelling::formerMistakesGone()
{
    QFETCH(QString, mistake);
    const QList<Shown> texts = tableTexts() + allWindowTexts();
    for (const Shown &s : texts)
        QVERIFY2(!s.text.contains(mistake), qPrintable(s.where + QStringLiteral(": ") + s.text));
}

QTEST_MAIN(TestSpelling)
#include "tst_spelling.moc"
