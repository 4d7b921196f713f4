// German descriptions of the elements 53 (Iod) to 118 (Oganesson), shown
// in the element details window. The five parts of a description are
// displayed joined with nothing in between, so a part that is followed by
// another one ends with its own blank.
#include "data/element_record.h"
#include "data/exact_table.h"

namespace kemora {

// clang-format off
constexpr std::array<ElementText, 66> kElementTexts053to118 = exactly<66, ElementText>({
    // 53 Iod
    {
        .beschr1 = "Iod bildet grauschwarze, metallisch glänzende Kristallschuppen mit stechendem "
                   "Geruch. Schon bei leichtem Erwärmen sublimiert es zu einem violetten Dampf, "
                   "dem es seinen Namen verdankt (griechisch ioeides, „veilchenfarben“). Entdeckt "
                   "wurde es 1811 von dem französischen Salpeterhersteller Bernard Courtois, als "
                   "er die Asche von Meeresalgen mit Schwefelsäure behandelte. In Wasser löst "
                   "sich Iod kaum, gut dagegen in Alkohol (Iodtinktur) und in Kaliumiodidlösung. "
                   "Mit Stärke ergibt es eine tiefblaue Färbung, die als Nachweis dient. Gewonnen "
                   "wird Iod vor allem aus den Iodaten im Chilesalpeter und aus iodhaltigen "
                   "Solen. ",
        .beschr2 = "Für den Menschen ist Iod ein lebenswichtiges Spurenelement: Die Schilddrüse "
                   "baut es in ihre Hormone, etwa das Thyroxin, ein. Iodmangel kann zu einem "
                   "Kropf führen, weshalb iodiertes Speisesalz angeboten wird. In der Medizin "
                   "dient Iod zur Desinfektion von Wunden und Haut, Iodverbindungen sind "
                   "Bestandteil vieler Röntgenkontrastmittel. Das radioaktive Isotop Iod-131 mit "
                   "einer Halbwertszeit von rund acht Tagen wird zur Behandlung von "
                   "Schilddrüsenerkrankungen eingesetzt; bei Reaktorunfällen wie 1986 in "
                   "Tschernobyl wird es freigesetzt. Tabletten mit Kaliumiodid sättigen dann die "
                   "Schilddrüse mit nicht radioaktivem Iod.",
        .beschr3 = "",
        .beschr4 = "",
        .beschr5 = "",
    },
    // 54 Xenon
    {
        .beschr1 = "Xenon ist ein farbloses, geruchloses Edelgas. William Ramsay und Morris "
                   "Travers fanden es 1898 in London bei der Destillation verflüssigter Luft, "
                   "kurz nach Krypton und Neon; der Name kommt vom griechischen xenos, „fremd“. "
                   "Ein Kubikmeter Luft enthält nur rund 0,09 Milliliter Xenon, damit ist es das "
                   "seltenste der stabilen Edelgase. Neil Bartlett stellte 1962 mit "
                   "Xenonhexafluoroplatinat die erste Edelgasverbindung her und widerlegte die "
                   "Lehrmeinung, Edelgase gingen keine Bindungen ein; heute kennt man unter "
                   "anderem Xenondifluorid und Xenontetrafluorid. Xenon füllt Blitzlampen und "
                   "Hochdrucklampen für Kinoprojektoren und Autoscheinwerfer, es dient als gut "
                   "verträgliches Narkosegas und als Treibstoff für die Ionentriebwerke von "
                   "Raumsonden.",
        .beschr2 = "",
        .beschr3 = "",
        .beschr4 = "",
        .beschr5 = "",
    },
    // 55 Caesium
    {
        .beschr1 = "Caesium ist ein sehr weiches, goldgelb glänzendes Alkalimetall und das "
                   "reaktionsfreudigste der beständigen Metalle: An der Luft entzündet es sich "
                   "von selbst, mit Wasser reagiert es explosionsartig. Man bewahrt es deshalb in "
                   "zugeschmolzenen Glasampullen unter Schutzgas auf. Robert Bunsen und Gustav "
                   "Kirchhoff entdeckten es 1860 in Heidelberg im Dürkheimer Mineralwasser; es "
                   "war das erste Element, das mit der von ihnen entwickelten Spektralanalyse "
                   "gefunden wurde. Zwei kräftige blaue Spektrallinien gaben ihm den Namen "
                   "(lateinisch caesius, „himmelblau“). Seit 1967 ist die Sekunde über die "
                   "Frequenz einer Strahlung des Caesium-133-Atoms festgelegt, und "
                   "Caesium-Atomuhren liefern die gesetzliche Zeit. Das radioaktive Caesium-137 "
                   "mit einer Halbwertszeit von rund 30 Jahren entsteht bei der Kernspaltung; "
                   "nach dem Unglück von Tschernobyl belastete es weite Gebiete Europas.",
        .beschr2 = "",
        .beschr3 = "",
        .beschr4 = "",
        .beschr5 = "",
    },
    // 56 Barium
    {
        .beschr1 = "Barium ist ein silbrig-weißes, weiches Erdalkalimetall, das an der Luft rasch "
                   "anläuft und mit Wasser unter Bildung von Wasserstoff reagiert; man bewahrt es "
                   "deshalb unter Paraffinöl auf. Carl Wilhelm Scheele erkannte 1774 die "
                   "Bariumerde als eigenständigen Stoff, das Metall selbst gewann Humphry Davy "
                   "1808 durch Elektrolyse. Der Name geht auf das griechische barys, „schwer“, "
                   "zurück, denn das wichtigste Bariummineral, der Schwerspat (Baryt, "
                   "Bariumsulfat), fällt durch sein hohes Gewicht auf. Bariumsulfat ist praktisch "
                   "unlöslich und daher ungiftig; es dient als Röntgenkontrastmittel für Magen "
                   "und Darm, als Weißpigment und als Füllstoff. Wasserlösliche "
                   "Bariumverbindungen wie Bariumchlorid sind dagegen giftig. Bariumsalze färben "
                   "Flammen grün und werden deshalb in Feuerwerken verwendet.",
        .beschr2 = "",
        .beschr3 = "",
        .beschr4 = "",
        .beschr5 = "",
    },
    // 57 Lanthan
    {
        .beschr1 = "Lanthan ist ein silbrig-weißes, weiches und gut verformbares Metall, das an "
                   "feuchter Luft schnell anläuft. Der schwedische Chemiker Carl Gustav Mosander "
                   "entdeckte es 1839 als Beimengung in einem Cerpräparat. Weil es sich so lange "
                   "versteckt hatte, benannte er es nach dem griechischen lanthanein, „verborgen "
                   "sein“. Nach dem Lanthan ist die Gruppe der Lanthanoide benannt. Es kommt "
                   "zusammen mit anderen Seltenerdmetallen in den Mineralen Monazit und Bastnäsit "
                   "vor. Lanthanoxid macht optische Gläser stark lichtbrechend und wird für "
                   "hochwertige Kameraobjektive verwendet; Lanthan-Nickel-Legierungen speichern "
                   "Wasserstoff und stecken in Nickel-Metallhydrid-Akkus. Außerdem dient Lanthan "
                   "in Katalysatoren für das Cracken von Erdöl.",
        .beschr2 = "",
        .beschr3 = "",
        .beschr4 = "",
        .beschr5 = "",
    },
    // 58 Cer
    {
        .beschr1 = "Cer ist ein eisengraues, weiches Metall und das "
                   "häufigste Seltenerdmetall; in der Erdkruste kommt es häufiger vor als Blei "
                   "oder Zinn. Jöns Jakob Berzelius und Wilhelm Hisinger entdeckten es 1803 in "
                   "Schweden, unabhängig von ihnen auch Martin Heinrich Klaproth. Benannt ist es "
                   "nach dem kurz zuvor entdeckten Kleinplaneten Ceres. Ritzt man Cer, so "
                   "sprühen Funken: Carl Auer von Welsbach entwickelte daraus Anfang des 20. "
                   "Jahrhunderts das Cer-Eisen (Auermetall), aus dem die Zündsteine von "
                   "Feuerzeugen bestehen. Ceroxid ist ein wichtiges Poliermittel für Glas und "
                   "Linsen und wirkt in Autoabgaskatalysatoren als Sauerstoffspeicher. Gewonnen "
                   "wird Cer aus Monazit und Bastnäsit.",
        .beschr2 = "",
        .beschr3 = "",
        .beschr4 = "",
        .beschr5 = "",
    },
    // 59 Praseodym
    {
        .beschr1 = "Praseodym ist ein silbrig glänzendes, weiches Seltenerdmetall, das an der "
                   "Luft langsam anläuft. Carl Auer von Welsbach zerlegte 1885 in Wien das "
                   "vermeintliche Element Didym in zwei neue Elemente. Eines davon benannte er "
                   "nach der Farbe seiner Salze: Griechisch prasios heißt „lauchgrün“, didymos "
                   "„Zwilling“. Praseodym färbt Glas und Keramikglasuren gelbgrün. Zusammen "
                   "mit Neodym steckt es in Schutzbrillen für Glasbläser und Schweißer, die "
                   "das grelle gelbe Natriumlicht herausfiltern. Außerdem wird es in starken "
                   "Dauermagneten und in Magnesiumlegierungen für Flugzeugtriebwerke verwendet.",
        .beschr2 = "",
        .beschr3 = "",
        .beschr4 = "",
        .beschr5 = "",
    },
    // 60 Neodym
    {
        .beschr1 = "Neodym ist ein silbrig glänzendes Seltenerdmetall, das an der Luft rasch "
                   "anläuft. Carl Auer von Welsbach trennte es 1885 zusammen mit dem Praseodym "
                   "aus dem Didym ab; der Name bedeutet „neuer Zwilling“. Seine Salze sind "
                   "zartviolett bis rosa gefärbt. Große Bedeutung hat Neodym durch die in den "
                   "1980er-Jahren entwickelten Neodym-Eisen-Bor-Magnete, die stärksten bekannten "
                   "Dauermagnete. Sie stecken in Festplatten, Kopfhörern und Lautsprechern, in "
                   "Elektromotoren und in den Generatoren vieler Windkraftanlagen. Mit Neodym "
                   "dotierte Kristalle bilden den Nd:YAG-Laser, einen weit verbreiteten "
                   "Festkörperlaser für Industrie und Medizin.",
        .beschr2 = "",
        .beschr3 = "",
        .beschr4 = "",
        .beschr5 = "",
    },
    // 61 Promethium
    {
        .beschr1 = "Promethium ist ein radioaktives Seltenerdmetall ohne stabiles Isotop. J. A. "
                   "Marinsky, L. E. Glendenin und C. D. Coryell wiesen es 1945 in Oak Ridge (USA) "
                   "unter den Spaltprodukten des Urans nach; benannt ist es nach Prometheus, der "
                   "den Menschen das Feuer brachte. In der Natur kommt es nur in winzigen Spuren "
                   "in Uranerzen vor, wo es bei der spontanen Spaltung von Uran entsteht. Alles "
                   "Promethium, das man nutzt, wird künstlich in Kernreaktoren gewonnen. ",
        .beschr2 = "",
        .beschr3 = "",
        .beschr4 = "",
        .beschr5 = "",
    },
    // 62 Samarium
    {
        .beschr1 = "Samarium ist ein silbrig glänzendes Seltenerdmetall, das an der Luft nur "
                   "langsam anläuft. Paul Émile Lecoq de Boisbaudran entdeckte es 1879 im Mineral "
                   "Samarskit, das nach dem russischen Bergbeamten Wassili Samarski-Bychowez "
                   "benannt ist; so trägt Samarium als erstes Element, wenn auch auf Umwegen, den "
                   "Namen eines Menschen. Samarium-Cobalt-Magnete sind sehr stark und behalten "
                   "ihre Magnetkraft auch bei hohen Temperaturen, weshalb man sie in Motoren, "
                   "Sensoren und in der Raumfahrt schätzt. Das radioaktive Samarium-153 lindert "
                   "in der Nuklearmedizin die Schmerzen bei Knochenmetastasen. Weil Samarium "
                   "Neutronen gut einfängt, dient es außerdem in Steuerstäben von Kernreaktoren.",
        .beschr2 = "",
        .beschr3 = "",
        .beschr4 = "",
        .beschr5 = "",
    },
    // 63 Europium
    {
        .beschr1 = "Europium ist ein silbrig-weißes, weiches Metall und das reaktionsfreudigste "
                   "der Seltenerdmetalle: An der Luft oxidiert es rasch, mit Wasser reagiert es "
                   "ähnlich heftig wie Calcium. Der französische Chemiker Eugène-Anatole Demarçay "
                   "wies es 1901 nach und benannte es nach dem Erdteil Europa. "
                   "Europiumverbindungen leuchten unter Anregung kräftig: Sie lieferten den roten "
                   "Farbton in den Bildröhren von Farbfernsehern und in Leuchtstofflampen und "
                   "stecken heute in Sicherheitsmerkmalen von Banknoten, die unter UV-Licht "
                   "aufleuchten.",
        .beschr2 = "",
        .beschr3 = "",
        .beschr4 = "",
        .beschr5 = "",
    },
    // 64 Gadolinium
    {
        .beschr1 = "Gadolinium ist ein silbrig-weißes, dehnbares Seltenerdmetall. Jean Charles "
                   "Galissard de Marignac entdeckte sein Oxid 1880; Paul Émile Lecoq de "
                   "Boisbaudran benannte es 1886 nach dem Mineral Gadolinit, das an den "
                   "finnischen Chemiker Johan Gadolin erinnert. Unterhalb von rund 20 °C ist "
                   "Gadolinium ferromagnetisch, verhält sich also magnetisch wie Eisen. "
                   "Gadoliniumverbindungen werden als Kontrastmittel für die "
                   "Magnetresonanztomographie gespritzt. Da das Isotop Gadolinium-157 Neutronen "
                   "stärker einfängt als jeder andere stabile Atomkern, setzt man Gadolinium in "
                   "der Kerntechnik als Neutronenabsorber ein.",
        .beschr2 = "",
        .beschr3 = "",
        .beschr4 = "",
        .beschr5 = "",
    },
    // 65 Terbium
    {
        .beschr1 = "Terbium ist ein silbrig-graues Seltenerdmetall, so weich, dass es sich mit "
                   "dem Messer schneiden lässt. Carl Gustav Mosander fand es 1843 als Oxid in der "
                   "Yttererde. Benannt ist es, wie Yttrium, Erbium und Ytterbium, nach dem "
                   "schwedischen Dorf Ytterby, in dessen Feldspatgrube die Ausgangsminerale "
                   "gefunden wurden. Terbiumverbindungen leuchten grün und dienten als "
                   "Leuchtstoffe in Bildröhren und Energiesparlampen, die in der EU seit 2023 "
                   "nicht mehr verkauft werden dürfen. Eine Legierung aus "
                   "Terbium, Dysprosium und Eisen (Terfenol-D) ändert im Magnetfeld deutlich ihre "
                   "Länge und wird für Sonargeräte und Stellglieder genutzt.",
        .beschr2 = "",
        .beschr3 = "",
        .beschr4 = "",
        .beschr5 = "",
    },
    // 66 Dysprosium
    {
        .beschr1 = "Dysprosium ist ein silbrig glänzendes, relativ weiches Seltenerdmetall. Paul "
                   "Émile Lecoq de Boisbaudran erkannte es 1886 in einem Holmiumpräparat, konnte "
                   "es aber erst nach zahlreichen mühsamen Fällungen abtrennen; daher der Name "
                   "nach dem griechischen dysprositos, „schwer zugänglich“. Reines "
                   "Dysprosiummetall gelang erst in den 1950er-Jahren mit Hilfe von "
                   "Ionenaustauschern. Heute setzt man Dysprosium vor allem "
                   "Neodym-Eisen-Bor-Magneten zu, damit diese auch warm stark magnetisch bleiben, "
                   "etwa in Elektroautos und Windkraftanlagen. Dysprosiumiodid dient in "
                   "Hochleistungs-Entladungslampen, und in der Kerntechnik wird Dysprosium als "
                   "Neutronenabsorber verwendet.",
        .beschr2 = "",
        .beschr3 = "",
        .beschr4 = "",
        .beschr5 = "",
    },
    // 67 Holmium
    {
        .beschr1 = "Holmium ist ein silbrig glänzendes, weiches Seltenerdmetall. Die Schweizer "
                   "Chemiker Marc Delafontaine und Jacques-Louis Soret bemerkten es 1878 an "
                   "seinen Spektrallinien; unabhängig davon isolierte Per Teodor Cleve 1879 sein "
                   "Oxid und benannte das Element nach Holmia, dem lateinischen Namen Stockholms. "
                   "Holmium hat das größte magnetische Moment aller natürlichen Elemente und "
                   "bündelt deshalb als Polschuh das Feld besonders starker Elektromagnete. "
                   "Holmium-YAG-Laser werden in der Medizin eingesetzt, etwa zum Zertrümmern von "
                   "Nierensteinen. Holmiumoxid dient als Wellenlängenstandard zum Prüfen von "
                   "Spektralphotometern.",
        .beschr2 = "",
        .beschr3 = "",
        .beschr4 = "",
        .beschr5 = "",
    },
    // 68 Erbium
    {
        .beschr1 = "Erbium ist ein silbrig-graues, weiches Seltenerdmetall. Carl Gustav Mosander "
                   "fand es 1843 in der Yttererde aus der Grube von Ytterby bei Stockholm, nach "
                   "der es benannt ist. Erbiumsalze sind rosa, und Erbiumoxid gibt Gläsern und "
                   "Porzellanglasuren eine zarte Rosafärbung. Große Bedeutung hat Erbium in der "
                   "Nachrichtentechnik: Mit Erbium dotierte Glasfasern verstärken die "
                   "Lichtsignale in Glasfaserkabeln direkt, ohne sie in elektrische Signale "
                   "umzuwandeln. Erbium-YAG-Laser nutzt man in der Zahnmedizin und zur Behandlung "
                   "der Haut.",
        .beschr2 = "",
        .beschr3 = "",
        .beschr4 = "",
        .beschr5 = "",
    },
    // 69 Thulium
    {
        .beschr1 = "Thulium ist ein silbrig-graues, weiches Metall und eines der seltensten "
                   "Seltenerdmetalle. Per Teodor Cleve entdeckte es 1879 in Uppsala in der "
                   "Erbinerde und benannte es nach Thule, dem sagenhaften Land im hohen Norden. "
                   "Weil es so selten und teuer ist, hat es nur wenige Anwendungen: Das "
                   "radioaktive Thulium-170 dient als Strahlenquelle in tragbaren Röntgengeräten, "
                   "außerdem wird Thulium in Lasern und Leuchtstoffen verwendet.",
        .beschr2 = "",
        .beschr3 = "",
        .beschr4 = "",
        .beschr5 = "",
    },
    // 70 Ytterbium
    {
        .beschr1 = "Ytterbium ist ein silbrig glänzendes, weiches und dehnbares Seltenerdmetall. "
                   "Jean Charles Galissard de Marignac trennte es 1878 in Genf aus der Erbinerde "
                   "ab und benannte es nach dem schwedischen Ort Ytterby, dem insgesamt vier "
                   "Elemente ihren Namen verdanken. Reines Ytterbiummetall wurde erst 1953 "
                   "hergestellt. Ytterbium dient zur Dotierung von Faserlasern für die "
                   "Materialbearbeitung, und in der Forschung arbeiten besonders genaue optische "
                   "Atomuhren mit Ytterbiumatomen.",
        .beschr2 = "",
        .beschr3 = "",
        .beschr4 = "",
        .beschr5 = "",
    },
    // 71 Lutetium
    {
        .beschr1 = "Lutetium ist das letzte und härteste der Lanthanoide, ein silbrig-weißes, an "
                   "der Luft recht beständiges Metall. Georges Urbain in Paris, Carl Auer von "
                   "Welsbach in Österreich und Charles James in den USA trennten es 1907 fast "
                   "gleichzeitig aus dem Ytterbium ab. Urbain benannte es nach Lutetia, dem "
                   "lateinischen Namen von Paris; Auer von Welsbach nannte es Cassiopeium, und "
                   "dieser Name blieb im deutschen Sprachraum noch lange gebräuchlich. Lutetium "
                   "ist selten und teuer. Das radioaktive Lutetium-177 wird zur Therapie "
                   "bestimmter Tumoren eingesetzt, und lutetiumhaltige Kristalle dienen als "
                   "Szintillatoren in PET-Scannern.",
        .beschr2 = "",
        .beschr3 = "",
        .beschr4 = "",
        .beschr5 = "",
    },
    // 72 Hafnium
    {
        .beschr1 = "Hafnium ist ein silbergrau glänzendes, korrosionsbeständiges Metall. Es "
                   "ähnelt dem Zirconium chemisch so sehr, dass es in dessen Mineralen über ein "
                   "Jahrhundert lang unbemerkt blieb. Erst 1923 wiesen Dirk Coster und George de "
                   "Hevesy es in Kopenhagen mit Röntgenspektroskopie nach und benannten es nach "
                   "Hafnia, dem lateinischen Namen der Stadt. Anders als Zirconium fängt Hafnium "
                   "Neutronen sehr stark ein: Man verwendet es für Steuerstäbe in Kernreaktoren, "
                   "muss es aber aus dem Zirconium für die Hüllen der Brennstäbe sorgfältig "
                   "entfernen. Hafniumoxid dient als Isolierschicht in modernen Mikrochips, "
                   "Hafnium selbst in hitzebeständigen Legierungen.",
        .beschr2 = "",
        .beschr3 = "",
        .beschr4 = "",
        .beschr5 = "",
    },
    // 73 Tantal
    {
        .beschr1 = "Tantal ist ein grau glänzendes, hartes und zugleich sehr dehnbares Metall, "
                   "das von fast allen Säuren, selbst von Königswasser, nicht angegriffen wird. "
                   "Der Schwede Anders Gustaf Ekeberg entdeckte es 1802. Er benannte es nach "
                   "Tantalos aus der griechischen Sage, der im Wasser stand und doch nicht "
                   "trinken konnte, denn auch das Oxid des Metalls nimmt keine Säure auf. Lange "
                   "hielt man Tantal und das sehr ähnliche Niob für dasselbe Element; erst "
                   "Heinrich Rose und Jean Charles Galissard de Marignac klärten Mitte des 19. "
                   "Jahrhunderts den Unterschied. Gewonnen wird Tantal vor allem aus Coltan, "
                   "dessen Abbau in Zentralafrika teilweise Bürgerkriege finanziert. Es dient für "
                   "kleine, leistungsfähige Kondensatoren in Mobiltelefonen und Computern, für "
                   "Implantate in der Chirurgie und für Apparate der chemischen Industrie.",
        .beschr2 = "",
        .beschr3 = "",
        .beschr4 = "",
        .beschr5 = "",
    },
    // 74 Wolfram
    {
        .beschr1 = "Wolfram ist ein grauweiß glänzendes, sehr hartes Schwermetall; kein anderes "
                   "Metall hält so hohe Temperaturen aus, ohne zu schmelzen. Carl Wilhelm Scheele "
                   "gewann 1781 aus dem später nach ihm benannten Mineral Scheelit die "
                   "Wolframsäure, und 1783 stellten die spanischen Brüder Juan José und Fausto "
                   "Elhuyar aus dem Mineral Wolframit erstmals das Metall her. Den Namen prägten "
                   "Bergleute: Das Begleitmineral störte die Zinngewinnung, es „fraß“ das Zinn "
                   "wie ein Wolf und hinterließ nur Schaum (Rahm). Auf diesen Namen geht auch das "
                   "Symbol W zurück. Lange bestanden die Glühfäden der Glühlampen aus Wolfram. "
                   "Wolframcarbid ist fast so hart wie Diamant und bildet die Schneiden von "
                   "Bohrern, Fräsen und Sägen. Außerdem dient Wolfram für Schweißelektroden, als "
                   "Anode in Röntgenröhren und für schwere Ausgleichsgewichte.",
        .beschr2 = "",
        .beschr3 = "",
        .beschr4 = "",
        .beschr5 = "",
    },
    // 75 Rhenium
    {
        .beschr1 = "Rhenium ist ein silbrig-weiß glänzendes, sehr hartes und hitzebeständiges "
                   "Metall und eines der seltensten Elemente der Erdkruste. Walter Noddack, Ida "
                   "Tacke und Otto Berg wiesen es 1925 in Berlin mit Röntgenspektroskopie in "
                   "Erzen nach und benannten es nach dem Rhein. Es war das letzte Element mit "
                   "einem stabilen Isotop, das entdeckt wurde. Eigene Erze bildet Rhenium kaum; "
                   "es fällt als Nebenprodukt bei der Aufarbeitung von Molybdänglanz an. Rhenium "
                   "verbessert Nickel-Superlegierungen für die Turbinenschaufeln von "
                   "Flugzeugtriebwerken, und Platin-Rhenium-Katalysatoren helfen in Raffinerien, "
                   "klopffestes Benzin herzustellen.",
        .beschr2 = "",
        .beschr3 = "",
        .beschr4 = "",
        .beschr5 = "",
    },
    // 76 Osmium
    {
        .beschr1 = "Osmium ist ein bläulich-weiß glänzendes, sehr hartes und sprödes "
                   "Platinmetall. Der englische Chemiker Smithson Tennant entdeckte es 1803 "
                   "zusammen mit dem Iridium im schwarzen Rückstand, der beim Auflösen von "
                   "Rohplatin in Königswasser zurückbleibt. Der Name kommt vom griechischen osme, "
                   "„Geruch“: Fein verteiltes Osmium bildet an der Luft das stechend riechende "
                   "Osmiumtetroxid. Diese flüchtige Verbindung ist sehr giftig und schädigt "
                   "besonders die Augen; in der Elektronenmikroskopie färbt und fixiert man damit "
                   "biologische Präparate. Harte Legierungen aus Osmium und Iridium dienten für "
                   "die Spitzen von Füllfederhaltern und für Plattenspielernadeln.",
        .beschr2 = "",
        .beschr3 = "",
        .beschr4 = "",
        .beschr5 = "",
    },
    // 77 Iridium
    {
        .beschr1 = "Iridium ist ein silbrig-weißes, sehr hartes und sprödes Platinmetall und das "
                   "korrosionsbeständigste aller Metalle; nicht einmal Königswasser greift es an. "
                   "Smithson Tennant entdeckte es 1803 zusammen mit dem Osmium in Rückständen von "
                   "Rohplatin. Wegen der vielen Farben seiner Salze benannte er es nach Iris, der "
                   "griechischen Göttin des Regenbogens. Aus einer Legierung von Platin mit "
                   "Iridium bestehen das Urmeter und das Urkilogramm in Sèvres bei Paris, die "
                   "bis 1960 das Meter und bis 2019 das Kilogramm festlegten. Außerdem dient Iridium für langlebige Zündkerzenelektroden und für Tiegel zur "
                   "Kristallzucht. 1980 deuteten Luis und Walter Alvarez eine auffällig "
                   "iridiumreiche Tonschicht, die weltweit an der Kreide-Paläogen-Grenze "
                   "liegt, als Spur eines gewaltigen Asteroideneinschlags, der vor rund 66 "
                   "Millionen Jahren wohl das Aussterben der Dinosaurier auslöste.",
        .beschr2 = "",
        .beschr3 = "",
        .beschr4 = "",
        .beschr5 = "",
    },
    // 78 Platin
    {
        .beschr1 = "Platin ist ein grauweiß glänzendes, weiches und gut verformbares Edelmetall. "
                   "Es läuft an der Luft nicht an und löst sich nur in heißem Königswasser. Schon "
                   "Ureinwohner im heutigen Ecuador und Kolumbien verarbeiteten es zu Schmuck. "
                   "Spanische Eroberer hielten die hellen Körner, die beim Goldwaschen störten, "
                   "für wertlos und nannten sie abschätzig platina, „Silberchen“. Um die Mitte "
                   "des 18. Jahrhunderts kamen Proben nach Europa; Antonio de Ulloa beschrieb das "
                   "Metall 1748, und bald erkannte man es als eigenes Element. Platin kommt "
                   "gediegen und in Nickel-Kupfer-Erzen vor; die größten Vorkommen liegen in "
                   "Südafrika und Russland. ",
        .beschr2 = "Ein großer Teil des Platins wird heute in Abgaskatalysatoren von Autos "
                   "verbraucht. Netze aus Platin und Rhodium beschleunigen in der chemischen "
                   "Industrie die Herstellung von Salpetersäure, Platinelektroden arbeiten in "
                   "Brennstoffzellen, und Platin-Widerstandsthermometer messen Temperaturen sehr "
                   "genau. Daneben wird Platin zu Schmuck, zu Laborgeräten wie Tiegeln und "
                   "Schalen sowie zu Anlagebarren verarbeitet. Bereits 1823 zeigte Johann "
                   "Wolfgang Döbereiner, dass fein verteiltes Platin Wasserstoff an der Luft "
                   "entzündet. Die Platinverbindung Cisplatin ist seit Ende der 1970er-Jahre ein "
                   "wichtiges Medikament gegen Krebs.",
        .beschr3 = "",
        .beschr4 = "",
        .beschr5 = "",
    },
    // 79 Gold
    {
        .beschr1 = "Gold ist ein gelb glänzendes, sehr weiches Edelmetall, das sich besser "
                   "verformen lässt als jedes andere Metall: Aus einem einzigen Gramm kann man "
                   "Blattgold von fast einem Quadratmeter Fläche schlagen. Es gehört zu den "
                   "ersten Metallen, die der Mensch bearbeitete; Goldschmuck aus einem Gräberfeld "
                   "bei Warna in Bulgarien ist über 6000 Jahre alt. Das Symbol Au kommt vom "
                   "lateinischen aurum. Luft, Wasser und die meisten Säuren greifen Gold nicht "
                   "an, Königswasser und Cyanidlösungen lösen es jedoch. In der Natur kommt es "
                   "meist gediegen vor, in Quarzgängen oder als Körner und Nuggets in "
                   "Flusssanden; große Funde lösten Goldräusche aus, etwa 1848 in Kalifornien. ",
        .beschr2 = "Den Goldgehalt einer Legierung gibt man in Karat oder in Tausendsteln an: "
                   "Reines Gold hat 24 Karat, 750er-Gold (18 Karat) enthält drei Viertel Gold. "
                   "Zusätze von Silber und Kupfer machen es härter und verändern die Farbe. Gold "
                   "dient für Schmuck, Münzen und Barren, in der Elektronik für zuverlässige "
                   "Kontakte und in der Zahnmedizin für Kronen. ",
        .beschr3 = "Streuversuche an einer dünnen Goldfolie führten Ernest Rutherford 1911 zu dem "
                   "Schluss, dass fast die gesamte Masse eines Atoms in einem winzigen Kern "
                   "steckt.",
        .beschr4 = "",
        .beschr5 = "",
    },
    // 80 Quecksilber
    {
        .beschr1 = "Quecksilber ist das einzige Metall, das bei Zimmertemperatur flüssig ist. Es "
                   "glänzt silbrig und bildet runde Tropfen, die über Glas rollen, ohne es zu "
                   "benetzen. Der Name kommt vom althochdeutschen quecsilabar, „lebendiges "
                   "Silber“, das Symbol Hg vom lateinischen hydrargyrum, „Wassersilber“. Seit der "
                   "Antike gewinnt man es durch Rösten seines roten Erzes Zinnober "
                   "(Quecksilbersulfid), über Jahrhunderte vor allem im spanischen Almadén. 1911 "
                   "entdeckte Heike Kamerlingh Onnes an tiefgekühltem Quecksilber die "
                   "Supraleitung. ",
        .beschr2 = "Quecksilber füllte lange Thermometer und Barometer; Evangelista Torricelli "
                   "baute 1643 das erste Quecksilberbarometer. Mit vielen Metallen bildet es "
                   "Legierungen, die Amalgame; Amalgam diente lange für Zahnfüllungen, die in der "
                   "EU seit dem 1. Januar 2025 nicht mehr gelegt werden dürfen. Quecksilberdampf "
                   "leuchtete in Leuchtstoff- und Energiesparlampen, die in der EU seit 2023 "
                   "weitgehend verboten sind. ",
        .beschr3 = "Quecksilber und seine Verbindungen sind sehr giftig. Es verdunstet schon bei "
                   "Zimmertemperatur, und der eingeatmete Dampf schädigt Nerven und Nieren; "
                   "verschüttetes Quecksilber bindet man deshalb zum Beispiel mit Schwefel- oder "
                   "Zinkpulver. Besonders gefährlich ist Methylquecksilber, das sich in Fischen "
                   "anreichert: In Minamata in Japan erkrankten ab den 1950er-Jahren Tausende "
                   "Menschen durch die Abwässer einer Fabrik.",
        .beschr4 = "",
        .beschr5 = "",
    },
    // 81 Thallium
    {
        .beschr1 = "Thallium ist ein weiches, bläulich-weißes Schwermetall, das sich mit dem "
                   "Messer schneiden lässt und an der Luft schnell grau anläuft. William Crookes "
                   "entdeckte es 1861 in London an einer leuchtend grünen Spektrallinie und "
                   "benannte es danach (griechisch thallos, „grüner Zweig“). Claude-Auguste Lamy "
                   "stellte 1862 als Erster das Metall her. Thallium und seine Verbindungen sind "
                   "äußerst giftig; typische Anzeichen einer Vergiftung sind Nervenschäden und "
                   "Haarausfall. Thalliumsulfat wurde früher als Rattengift verwendet und ist "
                   "heute in vielen Ländern verboten. Das radioaktive Thallium-201 dient in der "
                   "Nuklearmedizin zur Untersuchung der Herzdurchblutung.",
        .beschr2 = "",
        .beschr3 = "",
        .beschr4 = "",
        .beschr5 = "",
    },
    // 82 Blei
    {
        .beschr1 = "Blei ist ein bläulich-graues, sehr weiches Schwermetall, das sich mit dem "
                   "Fingernagel ritzen lässt. Frische Schnittflächen glänzen, laufen aber an der "
                   "Luft rasch matt grau an. Blei ist seit Jahrtausenden bekannt, denn es lässt "
                   "sich leicht aus seinem wichtigsten Erz, dem Bleiglanz (Bleisulfid), gewinnen. "
                   "Die Römer fertigten daraus Wasserleitungen; das lateinische plumbum lieferte "
                   "das Symbol Pb. Drei der vier stabilen Bleiisotope bilden das Ende der "
                   "natürlichen Zerfallsreihen von Uran und Thorium. ",
        .beschr2 = "Heute steckt der größte Teil des Bleis in Autobatterien (Bleiakkumulatoren). "
                   "Außerdem schirmt Blei Röntgen- und Gammastrahlung ab, etwa in Schürzen beim "
                   "Röntgen, und dient für Kabelmäntel, Gewichte und Munition. Früher waren "
                   "Bleiweiß als Malerfarbe, Mennige als Rostschutz und Bleitetraethyl als Zusatz "
                   "im Benzin weit verbreitet; verbleites Benzin ist in der Europäischen Union "
                   "seit 2000 verboten. Blei und seine Verbindungen sind giftig: Sie reichern "
                   "sich in den Knochen an und schädigen vor allem bei Kindern das Nervensystem.",
        .beschr3 = "",
        .beschr4 = "",
        .beschr5 = "",
    },
    // 83 Bismut
    {
        .beschr1 = "Bismut ist ein rötlich-silbern glänzendes, sprödes Metall. Aus der Schmelze "
                   "wachsen treppenartige Kristalle, die durch eine dünne Oxidschicht in allen "
                   "Regenbogenfarben schillern. Bergleute im Erzgebirge kannten es schon im 15. "
                   "Jahrhundert als Wismut, verwechselten es aber oft mit Zinn und Blei; erst "
                   "1753 wies Claude François Geoffroy nach, dass es ein eigenes Element ist. "
                   "Lange galt es als schwerstes stabiles Element, doch 2003 stellten "
                   "französische Forscher fest, dass es äußerst schwach radioaktiv ist: Seine "
                   "Halbwertszeit ist über eine Milliarde Mal so lang wie das Alter des "
                   "Universums. Für ein Schwermetall ist Bismut wenig giftig und ersetzt "
                   "zunehmend Blei in Loten und Schrot. Bismutverbindungen stecken in "
                   "Magenmitteln, Kosmetik und gelben Farbpigmenten; Legierungen mit Blei, Zinn "
                   "und Cadmium wie das Wood'sche Metall schmelzen schon in heißem Wasser.",
        .beschr2 = "",
        .beschr3 = "",
        .beschr4 = "",
        .beschr5 = "",
    },
    // 84 Polonium
    {
        .beschr1 = "Polonium ist ein silbrig glänzendes, stark radioaktives Metall. Marie und "
                   "Pierre Curie entdeckten es 1898 in Paris, als sie Pechblende aus St. "
                   "Joachimsthal in Böhmen untersuchten, die stärker strahlte, als ihr Urangehalt "
                   "erklärte. Marie Curie benannte das Element nach ihrem Heimatland Polen, das "
                   "damals nicht als eigener Staat bestand. In Uranerzen kommt es nur in winzigen "
                   "Spuren vor; man erzeugt es heute in Kernreaktoren aus Bismut. Das Isotop "
                   "Polonium-210 hat eine Halbwertszeit von 138 Tagen und sendet so viel "
                   "Alphastrahlung aus, dass es sich selbst erwärmt. Schon kleinste aufgenommene "
                   "Mengen sind tödlich, wie der Giftmord an Alexander Litwinenko 2006 in London "
                   "zeigte. Polonium ist auch im Tabakrauch enthalten. Mit Beryllium gemischt "
                   "dient es als Neutronenquelle.",
        .beschr2 = "",
        .beschr3 = "",
        .beschr4 = "",
        .beschr5 = "",
    },
    // 85 Astat
    {
        .beschr1 = "Astat ist das schwerste Halogen und ein äußerst seltenes Element: In der "
                   "gesamten Erdkruste gibt es zu jedem Zeitpunkt nur winzige Mengen, die beim "
                   "Zerfall von Uran und Thorium entstehen. Dale R. Corson, Kenneth R. MacKenzie "
                   "und Emilio Segrè stellten es 1940 in Berkeley künstlich her, indem sie Bismut "
                   "mit Alphateilchen beschossen. Der Name kommt vom griechischen astatos, "
                   "„unbeständig“, denn alle Isotope sind radioaktiv; das langlebigste, "
                   "Astat-210, hat eine Halbwertszeit von nur etwa acht Stunden. Wie Astat in "
                   "größerer Menge aussieht, weiß niemand. Astat-211 wird für die gezielte "
                   "Bestrahlung von Krebszellen erprobt.",
        .beschr2 = "",
        .beschr3 = "",
        .beschr4 = "",
        .beschr5 = "",
    },
    // 86 Radon
    {
        .beschr1 = "Radon ist ein farbloses, geruchloses, radioaktives Edelgas. Friedrich Ernst "
                   "Dorn entdeckte es 1900 in Halle als gasförmiges Zerfallsprodukt des Radiums, "
                   "das man zunächst Radiumemanation nannte. Radon entsteht ständig beim Zerfall "
                   "von Uran und Radium in Gesteinen und Böden; das wichtigste Isotop Radon-222 "
                   "hat eine Halbwertszeit von 3,8 Tagen. In schlecht gelüfteten Kellern und "
                   "Häusern kann sich das Gas anreichern. Nach dem Rauchen gilt es als häufigste "
                   "Ursache von Lungenkrebs, weil seine radioaktiven Folgeprodukte beim Einatmen "
                   "in der Lunge bleiben. Radonhaltiges Wasser und radonhaltige Luft nutzen "
                   "einige Heilbäder, etwa Bad Gastein oder Bad Brambach, für Kuren.",
        .beschr2 = "",
        .beschr3 = "",
        .beschr4 = "",
        .beschr5 = "",
    },
    // 87 Francium
    {
        .beschr1 = "Francium ist ein radioaktives Alkalimetall, das wegen seiner Kurzlebigkeit "
                   "noch nie in wägbarer Menge hergestellt werden konnte. Marguerite Perey fand "
                   "es 1939 am Radium-Institut in Paris unter den Zerfallsprodukten des Actiniums "
                   "und benannte es nach ihrem Heimatland Frankreich. Es war das letzte Element, "
                   "das in der Natur entdeckt wurde. Das langlebigste Isotop, Francium-223, hat "
                   "eine Halbwertszeit von nur 22 Minuten; in Uranerzen kommen daher nur "
                   "winzigste Spuren vor. Francium wird ausschließlich in der Forschung "
                   "untersucht; chemisch ähnelt es dem Caesium.",
        .beschr2 = "",
        .beschr3 = "",
        .beschr4 = "",
        .beschr5 = "",
    },
    // 88 Radium
    {
        .beschr1 = "Radium ist ein silbrig-weißes, stark radioaktives Erdalkalimetall, das im "
                   "Dunkeln schwach bläulich leuchtet. Marie und Pierre Curie entdeckten es 1898 "
                   "zusammen mit Gustave Bémont in der Pechblende; aus Tonnen von Erzrückständen "
                   "gewann Marie Curie bis 1902 nur ein Zehntelgramm Radiumchlorid. 1910 stellten "
                   "Marie Curie und André-Louis Debierne das Metall her. Der Name kommt vom "
                   "lateinischen radius, „Strahl“. Das häufigste Isotop Radium-226 hat eine "
                   "Halbwertszeit von rund 1600 Jahren. Radium wurde früher zur Krebsbestrahlung "
                   "und in Leuchtfarben für Uhrzifferblätter verwendet; viele Arbeiterinnen, die "
                   "diese Farben auftrugen, erkrankten schwer. Heute setzt man Radium-223 in der "
                   "Nuklearmedizin gegen Knochenmetastasen ein.",
        .beschr2 = "",
        .beschr3 = "",
        .beschr4 = "",
        .beschr5 = "",
    },
    // 89 Actinium
    {
        .beschr1 = "Actinium ist ein silbrig-weißes, radioaktives Metall, das im Dunkeln "
                   "blassblau leuchtet. André-Louis Debierne entdeckte es 1899 in Paris in "
                   "Uranerzrückständen.",
        .beschr2 = "",
        .beschr3 = "",
        .beschr4 = "",
        .beschr5 = "",
    },
    // 90 Thorium
    {
        .beschr1 = "Thorium ist ein silbrig-weißes, weiches, schwach radioaktives Metall, das an "
                   "der Luft langsam grau bis schwarz anläuft. Jöns Jakob Berzelius entdeckte es "
                   "1828 in einem Mineral aus Norwegen, dem Thorit, und benannte es nach Thor, "
                   "dem nordischen Gott des Donners. Seine Radioaktivität erkannten 1898 "
                   "unabhängig voneinander Gerhard Carl Schmidt und Marie Curie. Thorium ist etwa "
                   "dreimal so häufig wie Uran und wird vor allem aus Monazitsand gewonnen. Das "
                   "Isotop Thorium-232 hat eine Halbwertszeit von rund 14 Milliarden Jahren. "
                   "Thoriumoxid bringt die Glühstrümpfe von Gaslampen zum hellen Leuchten und "
                   "steckt in manchen Schweißelektroden. In Kernreaktoren lässt sich Thorium in "
                   "spaltbares Uran-233 umwandeln; der Hochtemperaturreaktor in Hamm-Uentrop lief "
                   "in den 1980er-Jahren mit Thorium.",
        .beschr2 = "",
        .beschr3 = "",
        .beschr4 = "",
        .beschr5 = "",
    },
    // 91 Protactinium
    {
        .beschr1 = "Protactinium ist ein silbrig "
                   "glänzendes, radioaktives Metall. Kasimir Fajans und Oswald Göhring fanden "
                   "1913 ein kurzlebiges Isotop. 1918 berichteten Otto Hahn und Lise Meitner in "
                   "Berlin über das langlebige Isotop 231, unabhängig von ihnen auch Frederick "
                   "Soddy und John Cranston. Der Name bedeutet „vor dem Actinium“, denn beim "
                   "Zerfall dieses Isotops entsteht Actinium. Protactinium-231 hat eine "
                   "Halbwertszeit von rund 33 000 Jahren. Das Element ist sehr selten und giftig "
                   "und wird nur in der Forschung verwendet, etwa zur Altersbestimmung von "
                   "Meeressedimenten.",
        .beschr2 = "",
        .beschr3 = "",
        .beschr4 = "",
        .beschr5 = "",
    },
    // 92 Uran
    {
        .beschr1 = "Uran ist ein silbrig-weißes, radioaktives Schwermetall, das an der Luft "
                   "anläuft. Martin Heinrich Klaproth entdeckte es 1789 in Berlin in Pechblende "
                   "aus dem Erzgebirge und benannte es nach dem wenige Jahre zuvor entdeckten "
                   "Planeten Uranus; als Metall stellte es Eugène-Melchior Péligot 1841 her. An "
                   "Uransalzen entdeckte Henri Becquerel 1896 die Radioaktivität. Natürliches "
                   "Uran besteht zu 99,3 % aus Uran-238 mit einer Halbwertszeit von 4,5 "
                   "Milliarden Jahren und zu 0,7 % aus dem spaltbaren Uran-235. Wichtigstes Erz "
                   "ist die Pechblende (Uraninit). ",
        .beschr2 = "Ende 1938 entdeckten Otto Hahn und Fritz Straßmann in Berlin die Kernspaltung "
                   "des Urans, die Lise Meitner und Otto Frisch physikalisch deuteten. Seitdem "
                   "dient Uran, das auf einige Prozent Uran-235 angereichert ist, als Brennstoff "
                   "in Kernkraftwerken; hoch angereichertes Uran wurde in der Atombombe von "
                   "Hiroshima 1945 eingesetzt. Abgereichertes Uran verwendet man für "
                   "panzerbrechende Munition und Gegengewichte. Früher färbte Uran Glas und "
                   "Glasuren gelbgrün. In der DDR förderte die SDAG Wismut große Mengen Uranerz "
                   "für die Sowjetunion. Uran ist nicht nur radioaktiv, sondern als Schwermetall "
                   "auch chemisch giftig.",
        .beschr3 = "",
        .beschr4 = "",
        .beschr5 = "",
    },
    // 93 Neptunium
    {
        .beschr1 = "Neptunium ist ein silbrig glänzendes, radioaktives Metall und das erste "
                   "Transuran, also das erste Element jenseits des Urans. Edwin McMillan und "
                   "Philip Abelson erzeugten es 1940 in Berkeley, indem sie Uran mit Neutronen "
                   "bestrahlten. So wie Uran nach dem Planeten Uranus benannt ist, erhielt das "
                   "folgende Element den Namen des nächsten Planeten, Neptun. Das langlebigste "
                   "Isotop Neptunium-237 hat eine Halbwertszeit von etwa 2,1 Millionen Jahren. "
                   "Neptunium fällt in Kernreaktoren als Nebenprodukt an, in Uranerzen gibt es "
                   "nur Spuren. Aus Neptunium-237 gewinnt man Plutonium-238 für "
                   "Radionuklidbatterien.",
        .beschr2 = "",
        .beschr3 = "",
        .beschr4 = "",
        .beschr5 = "",
    },
    // 94 Plutonium
    {
        .beschr1 = "Plutonium ist ein silbrig glänzendes, radioaktives Metall, das an der Luft "
                   "matt anläuft und sich durch seine eigene Strahlung erwärmt. Glenn T. Seaborg, "
                   "Edwin McMillan, Joseph W. Kennedy und Arthur Wahl erzeugten es 1940/41 in "
                   "Berkeley, indem sie Uran mit Deuteronen beschossen, und benannten es nach "
                   "Pluto, der damals als neunter Planet nach Neptun galt; seit 2006 zählt Pluto "
                   "zu den Zwergplaneten. Plutonium-239 entsteht in "
                   "Kernreaktoren aus Uran-238 und hat eine Halbwertszeit von rund 24 000 Jahren. "
                   "Es ist spaltbar: Die Atombombe von Nagasaki 1945 enthielt Plutonium, und als "
                   "Mischoxid-Brennstoff (MOX) wird es in Kernkraftwerken genutzt. Plutonium-238 "
                   "liefert Wärme und Strom für Raumsonden wie Voyager. Eingeatmeter "
                   "Plutoniumstaub ist sehr gefährlich und kann Lungenkrebs verursachen.",
        .beschr2 = "",
        .beschr3 = "",
        .beschr4 = "",
        .beschr5 = "",
    },
    // 95 Americium
    {
        .beschr1 = "Americium ist ein silbrig glänzendes, radioaktives Metall. Glenn T. Seaborg, "
                   "Ralph James, Leon Morgan und Albert Ghiorso erzeugten es 1944 in Chicago "
                   "durch Bestrahlung von Plutonium mit Neutronen. Den Namen erhielt es nach "
                   "Amerika, so wie das im Periodensystem über ihm stehende Europium nach Europa "
                   "benannt ist. Öffentlich bekannt wurde die Entdeckung 1945 in einer "
                   "Radio-Quizsendung für Kinder, in der Seaborg davon erzählte. Americium-241 "
                   "hat eine Halbwertszeit von 432 Jahren. Winzige Mengen davon stecken in "
                   "Ionisations-Rauchmeldern; außerdem dient es in Messgeräten für Materialdicken "
                   "und als Neutronenquelle.",
        .beschr2 = "",
        .beschr3 = "",
        .beschr4 = "",
        .beschr5 = "",
    },
    // 96 Curium
    {
        .beschr1 = "Curium ist ein silbrig glänzendes, stark radioaktives Metall. Glenn T. "
                   "Seaborg, Ralph James und Albert Ghiorso erzeugten es 1944, indem sie im "
                   "Zyklotron von Berkeley Plutonium mit Alphateilchen beschossen. Benannt ist es "
                   "nach Marie und Pierre Curie, so wie das im Periodensystem darüber stehende "
                   "Gadolinium an Johan Gadolin erinnert. Das langlebigste Isotop Curium-247 hat "
                   "eine Halbwertszeit von rund 16 Millionen Jahren. Curium-244 diente als "
                   "Strahlenquelle in Messgeräten, mit denen Marsfahrzeuge die Zusammensetzung "
                   "von Gesteinen untersuchten.",
        .beschr2 = "",
        .beschr3 = "",
        .beschr4 = "",
        .beschr5 = "",
    },
    // 97 Berkelium
    {
        .beschr1 = "Berkelium ist ein künstlich erzeugtes, radioaktives Metall. Stanley G. "
                   "Thompson, Albert Ghiorso und Glenn T. Seaborg stellten es im Dezember 1949 in "
                   "Berkeley her, indem sie Americium-241 mit Alphateilchen beschossen, und "
                   "benannten es nach dieser Stadt. Berkelium dient nur der Forschung.",
        .beschr2 = "",
        .beschr3 = "",
        .beschr4 = "",
        .beschr5 = "",
    },
    // 98 Californium
    {
        .beschr1 = "Californium ist ein radioaktives Metall, das Stanley G. Thompson, Kenneth "
                   "Street, Albert Ghiorso und Glenn T. Seaborg 1950 in Berkeley durch Beschuss "
                   "von Curium-242 mit Alphateilchen erzeugten. Benannt ist es nach dem "
                   "Bundesstaat Kalifornien und seiner Universität. Das Isotop Californium-252 "
                   "mit einer Halbwertszeit von rund 2,6 Jahren zerfällt zum Teil durch spontane "
                   "Kernspaltung und setzt dabei viele Neutronen frei. Es dient deshalb als "
                   "starke Neutronenquelle, etwa zum Anfahren von Kernreaktoren, zur Untersuchung "
                   "von Bohrlöchern und zur Durchleuchtung von Werkstoffen.",
        .beschr2 = "",
        .beschr3 = "",
        .beschr4 = "",
        .beschr5 = "",
    },
    // 99 Einsteinium
    {
        .beschr1 = "Einsteinium ist ein radioaktives Metall, das 1952 unerwartet in den Trümmern "
                   "der ersten Wasserstoffbombe („Ivy Mike“) auf dem Eniwetok-Atoll im Pazifik "
                   "entdeckt wurde. Ein Team um Albert Ghiorso wies es nach, doch die Entdeckung "
                   "blieb bis 1955 geheim. Benannt ist das Element nach dem Physiker Albert "
                   "Einstein. Es wird nur in winzigen Mengen in Forschungsreaktoren erzeugt; "
                   "Einsteinium-253 hat eine Halbwertszeit von rund 20 Tagen, das langlebigere "
                   "Einsteinium-252 von etwa 470 Tagen.",
        .beschr2 = "",
        .beschr3 = "",
        .beschr4 = "",
        .beschr5 = "",
    },
    // 100 Fermium
    {
        .beschr1 = "Fermium ist ein radioaktives Metall, das wie das Einsteinium 1952 in den "
                   "Überresten der ersten Wasserstoffbombe auf dem Eniwetok-Atoll von Albert "
                   "Ghiorso und Mitarbeitern entdeckt wurde. Benannt ist es nach dem "
                   "italienischen Physiker Enrico Fermi, der 1942 in Chicago den ersten "
                   "Kernreaktor in Betrieb nahm. Fermium ist das schwerste Element, das sich "
                   "durch Neutroneneinfang in Reaktoren erzeugen lässt. Das langlebigste Isotop "
                   "Fermium-257 hat eine Halbwertszeit von rund 100 Tagen; wägbare Mengen wurden "
                   "nie hergestellt.",
        .beschr2 = "",
        .beschr3 = "",
        .beschr4 = "",
        .beschr5 = "",
    },
    // 101 Mendelevium
    {
        .beschr1 = "Mendelevium ist ein radioaktives Metall, das 1955 in Berkeley von Albert "
                   "Ghiorso, Bernard Harvey, Gregory Choppin, Stanley G. Thompson und Glenn T. "
                   "Seaborg durch Beschuss von Einsteinium-253 mit Alphateilchen erzeugt wurde. "
                   "Es war das erste Element, das nur Atom für Atom nachgewiesen werden konnte: "
                   "In den ersten Versuchen entstanden insgesamt 17 Atome. Benannt ist es nach "
                   "Dmitri Mendelejew, der 1869 das Periodensystem der Elemente aufstellte. Das "
                   "langlebigste Isotop Mendelevium-258 hat eine Halbwertszeit von etwa 51 Tagen.",
        .beschr2 = "",
        .beschr3 = "",
        .beschr4 = "",
        .beschr5 = "",
    },
    // 102 Nobelium
    {
        .beschr1 = "Nobelium ist ein künstlich erzeugtes, radioaktives Element. Seine Entdeckung "
                   "war lange umstritten: 1957 meldete eine Forschergruppe am Nobel-Institut in "
                   "Stockholm das Element und schlug den Namen nach Alfred Nobel vor, doch ihre "
                   "Ergebnisse ließen sich nicht bestätigen. 1958 berichteten Forscher in "
                   "Berkeley, ab 1963 Georgi Fljorow und Mitarbeiter in Dubna über Nachweise. Die "
                   "Internationale Union für reine und angewandte Chemie (IUPAC) erkannte "
                   "schließlich die Arbeiten aus Dubna an, behielt aber den Namen Nobelium bei. "
                   "Das langlebigste Isotop Nobelium-259 hat eine Halbwertszeit von knapp einer "
                   "Stunde.",
        .beschr2 = "",
        .beschr3 = "",
        .beschr4 = "",
        .beschr5 = "",
    },
    // 103 Lawrencium
    {
        .beschr1 = "Lawrencium ist das letzte Actinoid, ein künstlich erzeugtes, radioaktives "
                   "Metall. Albert Ghiorso und Mitarbeiter meldeten 1961 in Berkeley seine "
                   "Herstellung aus Californium und Borkernen, Forscher um Georgi Fljorow in "
                   "Dubna berichteten ab 1965 über eigene Versuche. Eine Arbeitsgruppe von IUPAC "
                   "und IUPAP schrieb die Entdeckung 1992 beiden Laboratorien gemeinsam zu. Der "
                   "Name ehrt Ernest O. Lawrence, den Erfinder des Zyklotrons. Das langlebigste "
                   "Isotop Lawrencium-266 hat eine Halbwertszeit von etwa elf Stunden.",
        .beschr2 = "",
        .beschr3 = "",
        .beschr4 = "",
        .beschr5 = "",
    },
    // 104 Rutherfordium
    {
        .beschr1 = "Rutherfordium ist ein künstlich erzeugtes, radioaktives Element. 1964 meldete "
                   "eine Gruppe um Georgi Fljorow am Vereinigten Institut für Kernforschung in Dubna "
                   "(Sowjetunion) seine Herstellung, 1969 eine Gruppe um Albert Ghiorso in Berkeley, "
                   "Kalifornien (USA); 1993 wurde beiden die Entdeckung gemeinsam zuerkannt. Bis "
                   "1997 hieß es vorläufig Unnilquadium (Unq), in der DDR Kurtschatovium (Ku). Der "
                   "heutige Name ehrt den britischen Physiker Ernest Rutherford. Das langlebigste "
                   "Isotop Rutherfordium-267 hat eine Halbwertszeit von etwa 48 Minuten. Da stets "
                   "nur einzelne Atome entstanden, sind Dichte, Schmelz- und Siedetemperatur "
                   "unbekannt; die Elektronenkonfiguration ist berechnet, nicht gemessen.",
        .beschr2 = "",
        .beschr3 = "",
        .beschr4 = "",
        .beschr5 = "",
    },
    // 105 Dubnium
    {
        .beschr1 = "Dubnium ist ein künstlich erzeugtes, radioaktives Element. Eine Gruppe um Georgi "
                   "Fljorow in Dubna (Sowjetunion) berichtete 1968, eine Gruppe um Albert Ghiorso in "
                   "Berkeley (USA) 1970 über seine Herstellung; seit 1993 gilt die Entdeckung als "
                   "gemeinsame Leistung. Bis 1997 hieß es vorläufig Unnilpentium (Unp), in "
                   "westlichen Büchern meist Hahnium (Ha). Benannt ist es nach der Stadt Dubna bei "
                   "Moskau, dem Sitz des Vereinigten Instituts für Kernforschung. Das langlebigste "
                   "Isotop Dubnium-268 hat eine Halbwertszeit von etwa 16 Stunden. Da nur einzelne "
                   "Atome erzeugt wurden, sind Dichte, Schmelz- und Siedetemperatur unbekannt; die "
                   "Elektronenkonfiguration ist berechnet, nicht gemessen.",
        .beschr2 = "",
        .beschr3 = "",
        .beschr4 = "",
        .beschr5 = "",
    },
    // 106 Seaborgium
    {
        .beschr1 = "Seaborgium ist ein künstlich erzeugtes, radioaktives Element. Forscher um Albert "
                   "Ghiorso aus Berkeley und Livermore stellten es 1974 in Berkeley, Kalifornien "
                   "(USA), her; eine Meldung aus Dubna vom Juni desselben Jahres wurde nicht "
                   "anerkannt. Bis 1997 hieß es vorläufig Unnilhexium (Unh). Der Name ehrt den "
                   "amerikanischen Kernchemiker Glenn T. Seaborg; es war das erste Element, das nach "
                   "einem damals lebenden Menschen benannt wurde. Das langlebigste Isotop "
                   "Seaborgium-269 hat eine Halbwertszeit von etwa 14 Minuten. Weil nur einzelne "
                   "Atome entstanden, sind Dichte, Schmelz- und Siedetemperatur unbekannt; die "
                   "Elektronenkonfiguration ist berechnet, nicht gemessen.",
        .beschr2 = "",
        .beschr3 = "",
        .beschr4 = "",
        .beschr5 = "",
    },
    // 107 Bohrium
    {
        .beschr1 = "Bohrium ist ein künstlich erzeugtes, radioaktives Element. Peter Armbruster, "
                   "Gottfried Münzenberg und ihre Mitarbeiter stellten es 1981 an der Gesellschaft "
                   "für Schwerionenforschung (GSI) in Darmstadt her; eine ältere Meldung aus Dubna "
                   "von 1976 wurde nicht anerkannt. Bis 1997 hieß es vorläufig Unnilseptium (Uns). "
                   "Die Entdecker schlugen den Namen Nielsbohrium nach dem dänischen Physiker Niels "
                   "Bohr vor, die IUPAC kürzte ihn zu Bohrium. Das langlebigste Isotop Bohrium-270 "
                   "hat eine Halbwertszeit von etwa 2,4 Minuten. Von Bohrium gab es immer nur "
                   "einzelne Atome; Dichte, Schmelz- und Siedetemperatur sind unbekannt, die "
                   "Elektronenkonfiguration ist berechnet, nicht gemessen.",
        .beschr2 = "",
        .beschr3 = "",
        .beschr4 = "",
        .beschr5 = "",
    },
    // 108 Hassium
    {
        .beschr1 = "Hassium ist ein künstlich erzeugtes, radioaktives Element. Eine Gruppe um Peter "
                   "Armbruster und Gottfried Münzenberg erzeugte es 1984 an der Gesellschaft für "
                   "Schwerionenforschung (GSI) in Darmstadt. Bis 1997 hieß es vorläufig Unniloctium "
                   "(Uno). Sein Name kommt von Hassia, dem lateinischen Namen des Landes Hessen, in "
                   "dem die GSI liegt. Welches Isotop am längsten lebt, ist noch nicht sicher "
                   "geklärt; Hassium-269 hat eine Halbwertszeit von etwa 13 Sekunden. Es wurden nur "
                   "einzelne Atome hergestellt, sodass Dichte, Schmelz- und Siedetemperatur "
                   "unbekannt sind; die Elektronenkonfiguration ist berechnet, nicht gemessen.",
        .beschr2 = "",
        .beschr3 = "",
        .beschr4 = "",
        .beschr5 = "",
    },
    // 109 Meitnerium
    {
        .beschr1 = "Meitnerium ist ein künstlich erzeugtes, radioaktives Element. Am 29. August 1982 "
                   "wies eine Gruppe um Peter Armbruster und Gottfried Münzenberg an der "
                   "Gesellschaft für Schwerionenforschung (GSI) in Darmstadt das erste Atom nach. "
                   "Bis 1997 hieß es vorläufig Unnilennium (Une). Benannt ist es nach der "
                   "österreichisch-schwedischen Physikerin Lise Meitner. Das langlebigste bekannte "
                   "Isotop Meitnerium-278 hat eine Halbwertszeit von etwa 4,5 Sekunden; die "
                   "Messdaten dazu sind noch unsicher. Weil immer nur einzelne Atome entstanden, "
                   "kennt man weder Dichte noch Schmelz- und Siedetemperatur; die "
                   "Elektronenkonfiguration ist berechnet, nicht gemessen.",
        .beschr2 = "",
        .beschr3 = "",
        .beschr4 = "",
        .beschr5 = "",
    },
    // 110 Darmstadtium
    {
        .beschr1 = "Darmstadtium ist ein künstlich erzeugtes, radioaktives Element. Eine Gruppe um "
                   "Sigurd Hofmann an der Gesellschaft für Schwerionenforschung (GSI) in Darmstadt "
                   "wies am 9. November 1994 die ersten Atome nach. Zunächst trug es den "
                   "systematischen Namen Ununnilium (Uun); 2003 wurde es nach der hessischen Stadt "
                   "Darmstadt benannt, dem Sitz der GSI. Das langlebigste gesicherte Isotop "
                   "Darmstadtium-281 hat eine Halbwertszeit von etwa 14 Sekunden. Da nur einzelne "
                   "Atome hergestellt wurden, sind Dichte, Schmelz- und Siedetemperatur unbekannt; "
                   "die Elektronenkonfiguration ist berechnet, nicht gemessen.",
        .beschr2 = "",
        .beschr3 = "",
        .beschr4 = "",
        .beschr5 = "",
    },
    // 111 Roentgenium
    {
        .beschr1 = "Roentgenium ist ein künstlich erzeugtes, radioaktives Element. Am 8. Dezember "
                   "1994 erzeugte eine Gruppe um Sigurd Hofmann an der GSI in Darmstadt die ersten "
                   "Atome. Zunächst hieß es Unununium (Uuu); 2004 wurde es nach Wilhelm Conrad "
                   "Röntgen benannt, dem deutschen Physiker, der die Röntgenstrahlen entdeckte. Im "
                   "Deutschen schreibt man den Namen mit „oe“. Das langlebigste gesicherte Isotop "
                   "Roentgenium-282 hat eine Halbwertszeit von etwa zwei Minuten. Nur einzelne Atome "
                   "wurden je erzeugt; Dichte, Schmelz- und Siedetemperatur sind unbekannt. Die "
                   "Elektronenkonfiguration ist berechnet, nicht gemessen: Anders als beim Gold, das "
                   "im Periodensystem darüber steht, erwartet man zwei 7s-Elektronen.",
        .beschr2 = "",
        .beschr3 = "",
        .beschr4 = "",
        .beschr5 = "",
    },
    // 112 Copernicium
    {
        .beschr1 = "Copernicium ist ein künstlich erzeugtes, radioaktives Element. Eine Gruppe um "
                   "Sigurd Hofmann an der GSI in Darmstadt wies am 9. Februar 1996 das erste Atom "
                   "nach. Zunächst hieß es Ununbium (Uub). Am 19. Februar 2010, dem 537. Geburtstag "
                   "von Nikolaus Kopernikus, erhielt es den Namen des Astronomen; das zuerst "
                   "vorgeschlagene Symbol Cp wurde durch Cn ersetzt. Das langlebigste Isotop "
                   "Copernicium-285 hat eine Halbwertszeit von etwa 30 Sekunden. An einzelnen Atomen "
                   "lassen sich Dichte, Schmelz- und Siedetemperatur nicht messen; auch die "
                   "Elektronenkonfiguration ist nur berechnet. Nach Rechnungen von 2019 wäre "
                   "Copernicium bei Raumtemperatur flüssig, früher hielt man es für ein Gas.",
        .beschr2 = "",
        .beschr3 = "",
        .beschr4 = "",
        .beschr5 = "",
    },
    // 113 Nihonium
    {
        .beschr1 = "Nihonium ist ein künstlich erzeugtes, radioaktives Element und das erste, das in "
                   "Asien entdeckt wurde. Eine Gruppe um Kosuke Morita am Forschungszentrum RIKEN in "
                   "Wako (Japan) beobachtete am 23. Juli 2004 das erste Atom; 2015 wurde ihr die "
                   "Entdeckung zuerkannt, nicht früheren Meldungen aus Dubna und Livermore. Bis 2016 "
                   "hieß das Element Ununtrium (Uut), dann wurde es nach Nihon benannt, dem "
                   "japanischen Namen Japans. Das langlebigste Isotop Nihonium-286 hat eine "
                   "Halbwertszeit von etwa 10 Sekunden. Da nur einzelne Atome entstanden, sind "
                   "Dichte, Schmelz- und Siedetemperatur unbekannt; die Elektronenkonfiguration ist "
                   "berechnet, nicht gemessen.",
        .beschr2 = "",
        .beschr3 = "",
        .beschr4 = "",
        .beschr5 = "",
    },
    // 114 Flerovium
    {
        .beschr1 = "Flerovium ist ein künstlich erzeugtes, radioaktives Element. Forscher um Juri "
                   "Oganessjan in Dubna (Russland) meldeten im Dezember 1998, gemeinsam mit "
                   "Forschern aus Livermore (USA), ein erstes Atom; dieses Ereignis wurde nie "
                   "bestätigt. Die Entdeckung beruht auf späteren Versuchen der Gruppen aus Dubna "
                   "und Livermore und wurde 2011 anerkannt. Zunächst hieß es Ununquadium (Uuq). Seit 2012 trägt es den Namen des "
                   "Fljorow-Laboratoriums für Kernreaktionen in Dubna, das nach dem Physiker Georgi "
                   "Fljorow benannt ist. Das langlebigste gesicherte Isotop Flerovium-289 hat eine "
                   "Halbwertszeit von etwa zwei Sekunden. Da nur einzelne Atome entstanden, sind "
                   "Dichte, Schmelz- und Siedetemperatur unbekannt; die Elektronenkonfiguration ist "
                   "berechnet. Nach neueren Rechnungen wäre Flerovium bei Raumtemperatur flüssig.",
        .beschr2 = "",
        .beschr3 = "",
        .beschr4 = "",
        .beschr5 = "",
    },
    // 115 Moscovium
    {
        .beschr1 = "Moscovium ist ein künstlich erzeugtes, radioaktives Element. Forscher des "
                   "Vereinigten Instituts für Kernforschung in Dubna (Russland) und des Lawrence "
                   "Livermore National Laboratory (USA) erzeugten es 2003 und berichteten im Februar "
                   "2004 darüber. 2015 wurde die Entdeckung dieser Zusammenarbeit, ergänzt um das "
                   "Oak Ridge National Laboratory, zuerkannt. Bis 2016 hieß es Ununpentium (Uup); "
                   "dann wurde es nach dem Gebiet Moskau benannt, in dem Dubna liegt. Das "
                   "langlebigste Isotop Moscovium-290 hat eine Halbwertszeit von etwa 0,65 Sekunden. "
                   "Weil nur einzelne Atome entstanden, sind Dichte, Schmelz- und Siedetemperatur "
                   "unbekannt; die Elektronenkonfiguration ist berechnet, nicht gemessen.",
        .beschr2 = "",
        .beschr3 = "",
        .beschr4 = "",
        .beschr5 = "",
    },
    // 116 Livermorium
    {
        .beschr1 = "Livermorium ist ein künstlich erzeugtes, radioaktives Element. Im Juli 2000 "
                   "erzeugten Forscher in Dubna (Russland) gemeinsam mit dem Lawrence Livermore "
                   "National Laboratory (USA) das erste Atom und gaben es im Dezember 2000 bekannt. "
                   "Eine Meldung aus Berkeley von 1999 wurde wegen gefälschter Daten zurückgezogen. "
                   "Zunächst hieß das Element Ununhexium (Uuh); seit 2012 trägt es den Namen des "
                   "Livermore-Laboratoriums und der Stadt Livermore in Kalifornien. Das langlebigste "
                   "Isotop Livermorium-293 hat eine Halbwertszeit von nur etwa 50 bis 70 "
                   "Millisekunden. Da es nur einzelne Atome gab, sind Dichte, Schmelz- und "
                   "Siedetemperatur unbekannt; die Elektronenkonfiguration ist berechnet, nicht "
                   "gemessen.",
        .beschr2 = "",
        .beschr3 = "",
        .beschr4 = "",
        .beschr5 = "",
    },
    // 117 Tenness
    {
        .beschr1 = "Tenness ist ein künstlich erzeugtes, radioaktives Element. Forscher aus Dubna "
                   "und den USA berichteten im April 2010 über seine Herstellung; das nötige "
                   "Berkelium-249 stammte aus dem Oak Ridge National Laboratory. Bis 2016 hieß es "
                   "Ununseptium (Uus). Der Name erinnert an den US-Bundesstaat Tennessee, den Sitz "
                   "mehrerer beteiligter Einrichtungen. Die deutsche Form Tenness schlug im April "
                   "2017 eine Expertenrunde bei der Gesellschaft Deutscher Chemiker vor. Das "
                   "langlebigste Isotop Tenness-294 hat eine Halbwertszeit von etwa 70 bis 80 "
                   "Millisekunden. Es gab nur einzelne Atome, daher sind Dichte, Schmelz- und "
                   "Siedetemperatur unbekannt; die Elektronenkonfiguration ist berechnet, nicht "
                   "gemessen.",
        .beschr2 = "",
        .beschr3 = "",
        .beschr4 = "",
        .beschr5 = "",
    },
    // 118 Oganesson
    {
        .beschr1 = "Oganesson ist ein künstlich erzeugtes, radioaktives Element. Forscher in Dubna "
                   "(Russland) erzeugten es 2002 gemeinsam mit dem Lawrence Livermore National "
                   "Laboratory (USA); veröffentlicht wurde der Nachweis 2006. Zunächst hieß es "
                   "Ununoctium (Uuo). Seit 2016 ist es nach dem russisch-armenischen Kernphysiker "
                   "Juri Oganessjan benannt; nach Seaborgium ist es erst das zweite Element, das "
                   "den Namen eines damals lebenden Menschen erhielt. Das langlebigste Isotop "
                   "Oganesson-294 hat eine Halbwertszeit von etwa 0,7 Millisekunden, beobachtet "
                   "wurden nur etwa fünf Atome. Dichte, Schmelz- und Siedetemperatur sind daher "
                   "unbekannt, die Elektronenkonfiguration ist berechnet. Anders als die übrigen "
                   "Elemente seiner Gruppe wäre es nach neueren Rechnungen bei Raumtemperatur fest.",
        .beschr2 = "",
        .beschr3 = "",
        .beschr4 = "",
        .beschr5 = "",
    },
});
// clang-format on

} // namespace kemora
