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

// Words of the texts that Debian's German dictionary lacks: chemical names
// and the stems compound names are made of, minerals, technical terms,
// former and systematic element names and symbols, names of people,
// places and programs ("Qt", "Wine"), the Latin and Greek words element
// names come from, the caption abbreviations ("Schmelztemp.") and a few
// right German words the dictionary does not have ("silbrig", "zuschrieb",
// "fortpflanzungsgefährdend"). A word made of these and
// of dictionary words, such as "Bariumsulfat", is accepted as well, so the
// list holds stems rather than every compound name. Sorted; only words that
// are right as they stand belong here.
// clang-format off
const QStringList kAcceptedWords = {
    u"Abelson"_s, u"Abgereichert"_s, u"Acenaphthen"_s, u"Acenaphthylen"_s, u"Acet"_s, u"Acetanilid"_s,
    u"Acetat"_s, u"Acetonitril"_s, u"Acetyl"_s, u"Acrylnitril"_s, u"Actinium"_s, u"Actinoid"_s, u"Adair"_s,
    u"Aggregatzust"_s, u"al"_s, u"Albertus"_s, u"Aldohexose"_s, u"Alkan"_s, u"Alkohol"_s, u"Almadén"_s,
    u"Alvarez"_s, u"Amalgam"_s, u"Americium"_s, u"Amid"_s, u"Amin"_s, u"Amino"_s, u"Amphoter"_s,
    u"Anatole"_s, u"André"_s, u"Anhydrit"_s, u"Anlagerung"_s, u"Antoine"_s, u"Apatit"_s, u"Aragonit"_s,
    u"Arfwedson"_s, u"argentum"_s, u"argos"_s, u"Argyrodit"_s, u"Armbruster"_s, u"Arsenid"_s, u"Arsenik"_s,
    u"Astat"_s, u"astatos"_s, u"Auer"_s, u"Auftrugen"_s, u"Auguste"_s, u"Auripigment"_s, u"aurum"_s,
    u"Ausgefällt"_s, u"Autoprotolyse"_s, u"Azid"_s, u"Balard"_s, u"Barium"_s, u"Bartlett"_s, u"barys"_s,
    u"Baryt"_s, u"Bastnäsit"_s, u"Benz"_s, u"Benzaldehyd"_s, u"Benzoesäure"_s, u"Berkelium"_s, u"Bernard"_s,
    u"Berthollet"_s, u"Bertrandit"_s, u"Berylliose"_s, u"Berzelius"_s, u"blassblau"_s, u"Blei"_s,
    u"Bohrium"_s, u"Boisbaudran"_s, u"Bor"_s, u"Borat"_s, u"Borax"_s, u"Borosilicat"_s, u"Brambach"_s,
    u"Branntkalk"_s, u"Brom"_s, u"Bromat"_s, u"Bromid"_s, u"bromos"_s, u"Bussy"_s, u"Bychowez"_s,
    u"Bémont"_s, u"Cadmia"_s, u"Cadmium"_s, u"Caesium"_s, u"caesius"_s, u"Calcit"_s, u"calx"_s, u"Carbid"_s,
    u"Carl"_s, u"Carnallit"_s, u"Cassiopeium"_s, u"Cavendish"_s, u"Cer"_s, u"Ceres"_s, u"Chatelier"_s,
    u"Chlorat"_s, u"chloros"_s, u"Choppin"_s, u"Chr"_s, u"chroma"_s, u"Chromat"_s, u"Chromit"_s,
    u"Cisplatin"_s, u"Citronen"_s, u"Claus"_s, u"Cleve"_s, u"Coltan"_s, u"Columbium"_s, u"Conrad"_s,
    u"Copernicium"_s, u"Corson"_s, u"Coryell"_s, u"Coster"_s, u"Courtois"_s, u"Cp"_s, u"Cracken"_s, u"Cranston"_s,
    u"Crawford"_s, u"Cronstedt"_s, u"Crookes"_s, u"Cumol"_s, u"cuprum"_s, u"Curium"_s, u"Curl"_s,
    u"Cyanat"_s, u"Cyanid"_s, u"Cyanobakterien"_s, u"Cyclo"_s, u"Dale"_s, u"Daniell"_s, u"Darmstadtium"_s,
    u"Davy"_s, u"Debierne"_s, u"del"_s, u"Delafontaine"_s, u"Demarçay"_s, u"Dephlogistiert"_s,
    u"Deuteron"_s, u"Diboran"_s, u"Dichlor"_s, u"Dichlorid"_s, u"Dichromat"_s, u"Didym"_s, u"didymos"_s, u"Diethyl"_s,
    u"Difluorid"_s, u"Dihydrogen"_s, u"Dimethyl"_s, u"Distickstoff"_s, u"Disulfid"_s, u"Dmitri"_s,
    u"Dolomit"_s, u"Dreiprotonig"_s, u"Dubna"_s, u"Dubnium"_s, u"dysprositos"_s, u"Döbereiner"_s,
    u"Dürkheimer"_s, u"Edwin"_s, u"Einatomig"_s, u"Einsteinium"_s, u"Eisartig"_s, u"Eka"_s, u"Ekeberg"_s,
    u"Elektrolyt"_s, u"Elektronegativer"_s, u"Elektronegativität"_s, u"Elektronenmikroskopie"_s,
    u"Elhuyar"_s, u"Email"_s, u"Emaille"_s, u"Emilio"_s, u"Eniwetok"_s, u"Enrico"_s, u"Entladung"_s,
    u"Entschwefeln"_s, u"Entzündungstemperatur"_s, u"Erbin"_s, u"Erbium"_s, u"Ernest"_s, u"Ester"_s,
    u"Ethan"_s, u"Ethanal"_s, u"Ethen"_s, u"Ether"_s, u"Ethin"_s, u"Ethyl"_s, u"Eugène"_s, u"Euxenit"_s,
    u"Evangelista"_s, u"Fajans"_s, u"Fausto"_s, u"Fehling"_s, u"Feldspatgrube"_s, u"Feldspäte"_s,
    u"Fermium"_s, u"Flammschutzmittel"_s, u"Flerovium"_s, u"Fljorow"_s, u"Flussspat"_s,
    u"Flüssigchromatographie"_s, u"Fortpflanzungsgefährdend"_s, u"Francium"_s, u"François"_s,
    u"Frederick"_s, u"Fredrik"_s, u"Freya"_s,
    u"Fructose"_s, u"Fulleren"_s, u"Fungizid"_s, u"Gadolin"_s, u"Gadolinit"_s, u"Gadolinium"_s, u"Gahn"_s,
    u"Galissard"_s, u"Gallertartig"_s, u"Gallium"_s, u"Galvanotechnik"_s, u"Gasdicht"_s,
    u"Gasentladungsröhren"_s, u"Gastein"_s, u"Gay"_s, u"Geoffroy"_s, u"Georgi"_s, u"Ghiorso"_s, u"Glendenin"_s, u"Glenn"_s,
    u"Glucose"_s, u"Glycerin"_s, u"Goldräusche"_s, u"Gottlieb"_s, u"Grauspießglanz"_s, u"Gregory"_s,
    u"Gräberfeld"_s, u"Gustaf"_s, u"Gustav"_s, u"Göhring"_s, u"Ha"_s, u"Haber"_s, u"Hafnia"_s, u"Hafnium"_s,
    u"Hahnium"_s, u"Halogenid"_s, u"Hamm"_s, u"Hassia"_s, u"Hassium"_s, u"Hatchett"_s, u"helios"_s,
    u"Hennig"_s, u"Henri"_s, u"Hevesy"_s, u"Hexadecan"_s, u"Hexafluoroplatinat"_s, u"Hexan"_s,
    u"Hisinger"_s, u"Hjelm"_s, u"hochempfindlich"_s, u"hochentzündlich"_s, u"Holmia"_s, u"Holmium"_s,
    u"Humphry"_s, u"Hyde"_s, u"hydrargyrum"_s, u"Hydrid"_s, u"Hydrogen"_s, u"Hydrogène"_s, u"Hydroxid"_s,
    u"Hygroskopisch"_s, u"Härteste"_s, u"Héroult"_s, u"Hüllrohre"_s, u"Ida"_s, u"Ilmenit"_s,
    u"Indigoblau"_s, u"Indium"_s, u"Inert"_s, u"Iod"_s, u"Iodat"_s, u"Iodhaltig"_s, u"Iodid"_s,
    u"Iodiert"_s, u"ioeides"_s, u"Ionenaustauscher"_s, u"Iridium"_s, u"Itai"_s, u"Ivy"_s, u"Janssen"_s,
    u"Joachimsthal"_s, u"Johan"_s, u"José"_s, u"Juan"_s, u"Juri"_s, u"Jérôme"_s, u"Jöns"_s, u"Kali"_s,
    u"Kamerlingh"_s, u"Karamellisiert"_s, u"Kasan"_s, u"Kasimir"_s, u"Kathodisch"_s, u"Kation"_s,
    u"Kemora"_s, u"Kenneth"_s, u"Keton"_s, u"Ketoxim"_s, u"Klaproth"_s, u"Knochenmetastasen"_s,
    u"Kohlenstoffhaltig"_s, u"Korrosionsbeständigste"_s, u"Korrosionsschutz"_s, u"Korund"_s, u"Kosuke"_s,
    u"Kroto"_s, u"Kryolith"_s, u"Krypton"_s, u"Ku"_s, u"Kupfervitriol"_s, u"Kurtschatovium"_s, u"Käsig"_s,
    u"Laboratory"_s, u"Lamy"_s, u"lanthanein"_s, u"lauchgrün"_s, u"Lavoisier"_s, u"Lawrence"_s,
    u"Lawrencium"_s, u"Le"_s, u"Lecoq"_s, u"Leon"_s, u"Lepidolith"_s, u"Lise"_s, u"lithos"_s,
    u"Litwinenko"_s, u"Livermore"_s, u"Livermorium"_s, u"Lockyer"_s, u"Luis"_s, u"Lussac"_s, u"Lutetia"_s,
    u"Lutetium"_s, u"Lutetiumhaltig"_s, u"Löwig"_s, u"MacKenzie"_s, u"Magnesia"_s, u"Magnesit"_s,
    u"Magnus"_s, u"Mangan"_s, u"Manuel"_s, u"Marggraf"_s, u"Marguerite"_s, u"Marignac"_s, u"Marinsky"_s, u"Marsfahrzeug"_s,
    u"Marsh"_s, u"McMillan"_s, u"Meersalz"_s, u"Meitner"_s, u"Meitnerium"_s, u"Melchior"_s, u"Mendelejew"_s,
    u"Mendelevium"_s, u"Mennige"_s, u"Metabor"_s, u"Meteorit"_s, u"Methanal"_s, u"Methyl"_s, u"Mike"_s,
    u"Milliliter"_s, u"Minamata"_s, u"Mineral"_s, u"Minuspol"_s, u"Moissan"_s, u"Molmasse"_s, u"Molybdat"_s, u"molybdos"_s,
    u"Monazit"_s, u"Monoklin"_s, u"Monosilan"_s, u"Monoxid"_s, u"Morgan"_s, u"Morita"_s, u"Mosander"_s, u"Moscovium"_s,
    u"Münzenberg"_s, u"Nachweisreagenz"_s, u"Narkosegas"_s, u"Neil"_s, u"neos"_s, u"Neptunium"_s,
    u"Neutronenabsorber"_s, u"Nicolas"_s, u"Niels"_s, u"Nihon"_s, u"Nihonium"_s, u"Nilson"_s, u"Niob"_s,
    u"Nitrid"_s, u"Nitrit"_s, u"Nitro"_s, u"nitrogenium"_s, u"Nobelium"_s, u"Noddack"_s, u"Norman"_s, u"Nr"_s,
    u"Nuggets"_s, u"Oak"_s, u"Octadecan"_s, u"Octan"_s, u"oe"_s, u"Oganessjan"_s, u"Oganesson"_s,
    u"Onnes"_s, u"orangerot"_s, u"osme"_s, u"Osmium"_s, u"Oswald"_s, u"Oxal"_s, u"Oxid"_s, u"Oxidations"_s,
    u"Oxim"_s, u"oxygène"_s, u"Palmitin"_s, u"Paläogen"_s, u"Paraffinöl"_s, u"Paramagnetisch"_s, u"Patina"_s, u"Pauling"_s,
    u"Pechblende"_s, u"Peltier"_s, u"Pentahydrat"_s, u"Pentan"_s, u"Pentlandit"_s, u"Pentoxid"_s,
    u"Perey"_s, u"Perrier"_s, u"Petalit"_s, u"Philip"_s, u"Phosphan"_s, u"Phosphorig"_s, u"Phosphorpenta"_s,
    u"Phosphortri"_s, u"Phthal"_s, u"Pierre"_s, u"platina"_s, u"plumbum"_s, u"Polonium"_s, u"Poly"_s,
    u"Pottasche"_s, u"Praseodym"_s, u"prasios"_s, u"Priestley"_s, u"Prometheus"_s, u"Promethium"_s, u"Propan"_s,
    u"Propanon"_s, u"Propen"_s, u"Propin"_s, u"Protactinium"_s, u"Pyrit"_s, u"Péligot"_s, u"Pökeln"_s,
    u"Pökelsalz"_s, u"qali"_s, u"Qt"_s, u"quecsilabar"_s, u"Radionuklid"_s, u"Radiumemanation"_s,
    u"Radonhaltig"_s,
    u"Raffination"_s, u"Ramsay"_s, u"Rayleigh"_s, u"Reaktionsträge"_s, u"Realgar"_s, u"Reduktionsmittel"_s,
    u"Reibfläche"_s, u"Reinstoff"_s, u"Rhenium"_s, u"Rhodium"_s, u"rhodon"_s, u"Rhombisch"_s, u"Ridge"_s,
    u"Roentgenium"_s, u"Rosafärbung"_s, u"Rostumwandler"_s, u"Rubidium"_s, u"rubidus"_s, u"Ruthenia"_s,
    u"Rutherford"_s, u"Rutherfordium"_s, u"Rutil"_s, u"Rußend"_s, u"Río"_s, u"Saccharose"_s, u"Salmiak"_s,
    u"Salpeterbildner"_s, u"Salpetrig"_s, u"Salzlakritz"_s, u"Samarium"_s, u"Samarski"_s, u"Samarskit"_s,
    u"Scheelit"_s, u"Schmelztemp"_s, u"schwarzgrau"_s, u"Seaborg"_s, u"Seaborgium"_s, u"Sefström"_s,
    u"Segrè"_s, u"Selen"_s, u"Senarmontit"_s, u"Siedetemp"_s, u"Sigismund"_s, u"Sigurd"_s, u"Silberchen"_s,
    u"silbergrau"_s, u"Silbrig"_s, u"Silicat"_s, u"Silicium"_s, u"Silikon"_s, u"Smalley"_s, u"Smithson"_s,
    u"Soddy"_s, u"Sole"_s, u"Solvay"_s, u"Sonargeräte"_s, u"Soret"_s, u"Spodumen"_s, u"St"_s, u"Stanley"_s,
    u"stannum"_s, u"stibium"_s, u"Straßmann"_s, u"Street"_s, u"Stromeyer"_s, u"Strontian"_s,
    u"Strontianit"_s, u"Stähle"_s, u"subl"_s, u"Sylvin"_s, u"Synthesegas"_s, u"Szintillator"_s,
    u"Säuerungsmittel"_s, u"Säurebildner"_s, u"Sèvres"_s, u"Tacke"_s, u"Tantalos"_s, u"Tantalus"_s,
    u"Tausendstel"_s, u"Technetium"_s, u"technetos"_s, u"Tellur"_s, u"Tellurid"_s, u"tellus"_s,
    u"Tennant"_s, u"Tenness"_s, u"Teodor"_s, u"Terfenol"_s, u"Tetra"_s, u"Tetroxid"_s, u"Thallium"_s,
    u"thallos"_s, u"Thio"_s, u"Thompson"_s, u"Thorit"_s, u"Thorium"_s, u"Thule"_s, u"Thulium"_s,
    u"Thyroxin"_s, u"Thénard"_s, u"tiefviolett"_s, u"Toluol"_s, u"Torricelli"_s, u"Transuran"_s,
    u"Travers"_s, u"Trichlor"_s, u"Trioxid"_s, u"Tritium"_s, u"Trübungsmittel"_s, u"Uentrop"_s, u"Ulloa"_s,
    u"Une"_s, u"Unh"_s, u"Unnilennium"_s, u"Unnilhexium"_s, u"Unniloctium"_s, u"Unnilpentium"_s,
    u"Unnilquadium"_s, u"Unnilseptium"_s, u"Uno"_s, u"Unp"_s, u"Unq"_s, u"Ununbium"_s, u"Ununhexium"_s,
    u"Ununnilium"_s, u"Ununoctium"_s, u"Ununpentium"_s, u"Ununquadium"_s, u"Ununseptium"_s, u"Ununtrium"_s,
    u"Unununium"_s, u"Uppsala"_s, u"Uranhexafluorid"_s, u"Uraninit"_s, u"Uranus"_s, u"Urbain"_s,
    u"Urkilogramm"_s, u"Urmeter"_s, u"Uub"_s, u"Uuh"_s, u"Uun"_s, u"Uuo"_s, u"Uup"_s, u"Uuq"_s, u"Uus"_s,
    u"Uut"_s, u"Uuu"_s, u"Valentinit"_s, u"Vanadis"_s, u"Vauquelin"_s, u"Verbleit"_s, u"Verchromen"_s,
    u"Verhütten"_s, u"Verätzt"_s, u"vielhundertfach"_s, u"Vinyl"_s, u"Voyager"_s, u"Vulkanisieren"_s,
    u"Wako"_s, u"Warna"_s, u"Wasserbildner"_s, u"wasserfrei"_s, u"Wassili"_s, u"Welsbach"_s, u"Wine"_s,
    u"Winkler"_s,
    u"Wismut"_s, u"Wolframit"_s, u"Wollaston"_s, u"Wood"_s, u"Wöhler"_s, u"Xenon"_s, u"xenos"_s, u"Ypern"_s,
    u"Ytterby"_s, u"Yttererde"_s, u"zartviolett"_s, u"Zirconium"_s, u"Zirkon"_s, u"Zugeschmolzen"_s,
    u"Zuschrieb"_s, u"Ätzkali"_s, u"Ätznatron"_s, u"Ätzwirkung"_s, u"Émile"_s, u"Ørsted"_s,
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
        if (t.size() < 2 || t.contains(digitsOrSigns) || roman.match(t).hasMatch()
            || dots.match(t).hasMatch())
            return true;
        if (symbols_.contains(t))
            return true;
        // "NaCl", "COOH", "Cl-", and capitals only: "DDT", "IUPAC".
        return formula.match(t).hasMatch();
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
    // "Silicaten", "Halogenide", "gallertartiger".
    bool listed(const QString &word) const
    {
        const QString w = word.toLower();
        if (accepted_.contains(w))
            return true;
        for (const QString &ending : {u"s"_s, u"e"_s, u"n"_s, u"en"_s, u"es"_s, u"er"_s, u"em"_s}) {
            // Not on abbreviations and short stems: "St" + "e" is no word.
            const QString stem = w.chopped(ending.size());
            if (w.endsWith(ending) && stem.size() >= 4 && accepted_.contains(stem))
                return true;
        }
        return false;
    }

    // The word is a chain of listed stems and dictionary words, such as
    // "Bariumsulfat", "Kupferraffination" or "Schwefelsäurefabrik": the
    // dictionary knows only some of the compounds that German and chemistry
    // make. A listed stem in the chain has at least three letters (not "St"
    // or "Le"), a dictionary word at least four, and a chain without a listed
    // stem only words of five or more, so that a misspelling does not slip
    // through as a string of syllables ("Mole" + "kühle").
    bool composed(const QString &word) const
    {
        const QString w = word.toLower();
        const qsizetype n = w.size();
        // reach[i]: 0 = position i cannot be reached, 1 = only through
        // short dictionary words, 2 = through long ones only, 3 = through a
        // listed stem.
        QList<int> reach(n + 1, 0);
        reach[0] = 2;
        for (qsizetype i = 0; i < n; ++i) {
            if (!reach[i])
                continue;
            for (qsizetype j = i + 2; j <= n; ++j) {
                const QString piece = w.mid(i, j - i);
                if (piece.size() >= 3 && listed(piece)) {
                    reach[j] = 3;
                } else if (piece.size() >= 4 && knownAnyCase(piece)) {
                    const int via = reach[i] == 3 ? 3 : (piece.size() >= 5 ? reach[i] : 1);
                    reach[j] = std::max(reach[j], via);
                }
            }
        }
        return reach[n] >= 2;
    }

    bool acceptedWord(const QString &word) const
    {
        if (notAWord(word) || knownAnyCase(word) || listed(word) || composed(word))
            return true;
        // The genitive of a noun the dictionary knows only bare: "des Kaliums".
        return word.front().isUpper() && word.endsWith(QLatin1Char('s')) && word.size() > 4
            && knownAnyCase(word.chopped(1));
    }

    bool acceptedToken(const QString &token) const
    {
        if (notAWord(token) || acceptedWord(token))
            return true;
        // A hyphenated word, or one that ends in a hyphen standing for a
        // word left out ("Farb-, geruch- und geschmacklos"): each part.
        if (token.contains(QLatin1Char('-'))) {
            const QStringList parts = token.split(QLatin1Char('-'), Qt::SkipEmptyParts);
            return !parts.isEmpty() && std::all_of(parts.begin(), parts.end(), [this](const QString &p) {
                return acceptedWord(p);
            });
        }
        return false;
    }

    std::unique_ptr<Hunhandle, void (*)(Hunhandle *)> handle_;
    QSet<QString> accepted_;
    QSet<QString> symbols_;
};

// The texts of the tables, each with the place it is shown, by table.
QHash<QString, QList<Shown>> tableTexts()
{
    QHash<QString, QList<Shown>> out;
    int z = 1;
    for (const ElementRecord &e : elementTable()) {
        const QString where = QStringLiteral("element %1").arg(z++);
        for (std::string_view t : {e.name, e.beschr1, e.beschr2, e.beschr3, e.beschr4, e.beschr5})
            out[u"elements"_s].append({where, q(t)});
    }
    int slot = 1;
    const auto addCompounds = [&](const auto &records) {
        for (const CompoundRecord &c : records) {
            const QString where = QStringLiteral("compound %1").arg(slot++);
            for (std::string_view t : {c.name, c.text1, c.text2})
                out[u"compounds"_s].append({where, q(t)});
        }
    };
    addCompounds(kCompounds001to118);
    addCompounds(kCompounds119to182);
    addCompounds(kCompounds183to371);
    for (const GlossaryEntry &g : kGlossaryEntries) {
        const QString where = QStringLiteral("glossary \"%1\"").arg(q(g.word));
        for (std::string_view t : {g.word, g.text1, g.text2, g.text3})
            out[u"glossary"_s].append({where, q(t)});
    }
    for (const HelpTopic &h : kHelpTopicTable) {
        const QString where = QStringLiteral("help \"%1\"").arg(q(h.title));
        for (std::string_view t : {h.title, h.text1, h.text2})
            out[u"help"_s].append({where, q(t)});
    }
    for (const Phrase &p : kRPhrases)
        out[u"R phrases"_s].append({QStringLiteral("R %1").arg(p.number), q(p.text)});
    for (const Phrase &p : kSPhrases)
        out[u"S phrases"_s].append({QStringLiteral("S %1").arg(p.number), q(p.text)});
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
    void tablesSpelledRight_data();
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
    QVERIFY2(
        checker_->usable(), "hunspell with /usr/share/hunspell/de_DE (Debian: hunspell-de-de) is needed");
    app::startUp();
    QList<Shown> mainAndSplash = windowTexts(app::windows().frmSplash);
    forms::MainForm *main = startToMainWindow();
    QVERIFY(main);
    mainAndSplash += windowTexts(main);
    // Each secondary window as it shows itself when opened the ordinary way.
    for (const app::WindowEntry &e : app::catalogue()) {
        forms::FormWindow *w = openAsUser(e.window);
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
    QTest::newRow("swapped letters") << "Bsimut, Frnacium und Holium"
                                     << QStringList {"Bsimut", "Frnacium", "Holium"};
    QTest::newRow("in compounds of listed stems")
        << "Kaliumiodidd, Cadmiumsulfad und Natriumhydroxit"
        << QStringList {"Kaliumiodidd", "Cadmiumsulfad", "Natriumhydroxit"};
    QTest::newRow("doubled and dropped letters")
        << "Kohlenstofff und Molekühle, Elektronegativiät"
        << QStringList {"Kohlenstofff", "Molekühle", "Elektronegativiät"};
    QTest::newRow("right names") << "Kaliumpermanganat, Chrom(III)-chlorid, 2-Aminoethansäure"
                                 << QStringList {};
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

void TestSpelling::tablesSpelledRight_data()
{
    QTest::addColumn<QString>("table");
    for (const char *table : {"elements", "compounds", "glossary", "help", "R phrases", "S phrases"})
        QTest::newRow(table) << QString::fromLatin1(table);
}

void TestSpelling::tablesSpelledRight()
{
    QFETCH(QString, table);
    const QList<Shown> texts = tableTexts().value(table);
    QVERIFY(!texts.isEmpty());
    QCOMPARE(report(*checker_, texts), 0);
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
    for (const char *m :
        {"Flour", "Stroncium", "Molydän", "Bsimut", "Holium", "Frnacium", "Proactinium", "Entahlpie",
            "Atomasse", "Massezahl", "gallertariger", "zum fortfahren", "s=solid", "Silberiodit",
            "Stickstoffmonooxid", "Elektronennegativität", "Uranium", "Cäsium", "Titanium", "Teilches"})
        QTest::newRow(m) << QString::fromUtf8(m);
}

void TestSpelling::formerMistakesGone()
{
    QFETCH(QString, mistake);
    QList<Shown> texts = allWindowTexts();
    for (const QList<Shown> &table : tableTexts())
        texts += table;
    for (const Shown &s : texts)
        QVERIFY2(!s.text.contains(mistake), qPrintable(s.where + QStringLiteral(": ") + s.text));
}

QTEST_MAIN(TestSpelling)
#include "tst_spelling.moc"
