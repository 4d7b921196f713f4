// German descriptions of the elements 1 to 52, shown in the element details
// window. The five parts of a description are displayed joined as they are,
// with nothing put between them: a part that must be followed by a blank
// carries that blank itself, and a boundary may fall inside a sentence.
// Melting and boiling points, density, atomic mass and electronegativity have
// fields of their own and are deliberately not repeated in these texts; the one
// exception is the note on diamond that opens the Kohlenstoff text, because the
// fields of that record describe graphite.
#include "data/element_record.h"
#include "data/exact_table.h"

namespace kemora {

// clang-format off
constexpr std::array<ElementText, 52> kElementTexts001to052 = exactly<52, ElementText>({
    // 1 Wasserstoff
    {
        .beschr1 = "Wasserstoff ist das leichteste und zugleich das häufigste Element im Weltall: "
                   "Rund drei Viertel der Masse aller sichtbaren Materie bestehen aus ihm. In der "
                   "Sonne und den übrigen Sternen verschmilzt er durch Kernfusion zu Helium und "
                   "liefert so ihre Energie. Unter Normalbedingungen ist Wasserstoff ein Gas aus "
                   "zweiatomigen Molekülen (H2), geruchlos, geschmacklos und farblos. ",
        .beschr2 = "Man kennt drei natürliche Isotope: den gewöhnlichen Wasserstoff, dessen Kern "
                   "nur aus einem Proton besteht, das Deuterium mit einem zusätzlichen Neutron und "
                   "das radioaktive Tritium mit zwei Neutronen, das in Spuren in der Atmosphäre "
                   "entsteht. Schwerere Isotope wurden nur künstlich erzeugt; sie zerfallen fast "
                   "augenblicklich. Als eigenen Stoff beschrieb Henry "
                   "Cavendish das Gas 1766 und nannte es brennbare Luft. Den Namen Hydrogène, "
                   "Wasserbildner, gab ihm Antoine Lavoisier, weil bei seiner Verbrennung Wasser "
                   "entsteht. ",
        .beschr3 = "Mit Sauerstoff reagiert Wasserstoff heftig; ein Gemisch beider Gase, das "
                   "Knallgas, explodiert schon durch einen Funken. Technisch gewinnt man "
                   "Wasserstoff vor allem aus Erdgas oder durch Elektrolyse von Wasser. Große "
                   "Mengen werden zur Herstellung von Ammoniak und Methanol, zur Fetthärtung und "
                   "in Erdölraffinerien gebraucht. Als Energieträger treibt Wasserstoff "
                   "Brennstoffzellen und Raketen an.",
        .beschr4 = "",
        .beschr5 = " ",
    },
    // 2 Helium
    {
        .beschr1 = "Helium ist ein farbloses, geruchloses Edelgas und nach Wasserstoff das "
                   "zweithäufigste Element im Weltall. Entdeckt wurde es 1868 nicht auf der Erde, "
                   "sondern im Licht der Sonne: Während einer Sonnenfinsternis beobachtete Pierre "
                   "Janssen eine unbekannte gelbe Spektrallinie, die Norman Lockyer einem neuen "
                   "Element zuschrieb und nach dem griechischen Wort helios (Sonne) benannte. Auf "
                   "der Erde wies William Ramsay es erst 1895 in einem Uranmineral nach. Helium "
                   "entsteht beim Alphazerfall radioaktiver Elemente und sammelt sich in manchen "
                   "Erdgaslagerstätten, aus denen es gewonnen wird. Es brennt nicht und geht "
                   "praktisch keine Verbindungen ein. Man füllt es in Ballons und Luftschiffe, "
                   "verwendet es als Schutzgas beim Schweißen und in Atemgasen für Taucher; "
                   "flüssiges Helium kühlt die supraleitenden Magnete von Kernspintomographen. ",
        .beschr2 = "",
        .beschr3 = "",
        .beschr4 = "",
        .beschr5 = "",
    },
    // 3 Lithium
    {
        .beschr1 = "Lithium ist ein silbrig glänzendes, weiches Alkalimetall und das leichteste "
                   "aller Metalle; es schwimmt sogar auf Petroleum. Johan August Arfwedson "
                   "entdeckte es 1817 im Mineral Petalit, daher der Name nach dem griechischen "
                   "lithos (Stein). An der Luft läuft Lithium rasch an, mit Wasser reagiert es "
                   "unter Bildung von Wasserstoff, aber deutlich ruhiger als Natrium. Seine "
                   "Verbindungen färben eine Flamme karminrot. Gewonnen wird es aus den "
                   "Salzlaugen südamerikanischer Salzseen und aus Gesteinen wie Spodumen. Der "
                   "größte Teil steckt heute in Lithium-Ionen-Akkus für Handys, Laptops und "
                   "Elektroautos; daneben dient Lithium in Glas und Keramik, in Schmierfetten und "
                   "in Legierungen für den Flugzeugbau. Lithiumsalze werden als Arzneimittel "
                   "gegen manisch-depressive Erkrankungen eingesetzt. ",
        .beschr2 = "",
        .beschr3 = "",
        .beschr4 = "",
        .beschr5 = "",
    },
    // 4 Beryllium
    {
        .beschr1 = "Beryllium ist ein stahlgraues, hartes, aber sprödes Leichtmetall. "
                   "Louis-Nicolas Vauquelin fand 1798 im Beryll und im Smaragd ein bis dahin "
                   "unbekanntes Oxid; das Metall stellten 1828 Friedrich Wöhler und Antoine Bussy "
                   "unabhängig voneinander her. Wichtige Erze sind Beryll und Bertrandit. Da "
                   "Röntgenstrahlen Beryllium fast ungehindert durchdringen, dient es als Fenster "
                   "von Röntgenröhren. Legierungen aus Kupfer und wenig Beryllium sind hart und "
                   "federnd und schlagen keine Funken; man fertigt daraus Federn, Kontakte und "
                   "Werkzeuge für explosionsgefährdete Bereiche. Beryllium und seine Verbindungen "
                   "sind sehr giftig: Eingeatmeter Staub kann eine schwere Lungenkrankheit, die "
                   "Berylliose, und Krebs hervorrufen. ",
        .beschr2 = "",
        .beschr3 = "",
        .beschr4 = "",
        .beschr5 = "",
    },
    // 5 Bor
    {
        .beschr1 = "Bor ist ein schwarzgraues, sehr hartes und sprödes Halbmetall. Joseph Louis "
                   "Gay-Lussac und Louis Jacques Thénard sowie Humphry Davy gewannen es 1808 "
                   "unabhängig voneinander aus Borsäure. In der Natur kommt Bor nur gebunden vor, "
                   "vor allem als Borax und andere Borate, die in Kalifornien und in der Türkei "
                   "abgebaut werden. Borosilicatglas, aus dem Laborgeräte und feuerfestes "
                   "Geschirr bestehen, verträgt schnelle Temperaturwechsel. Borcarbid und "
                   "kubisches Bornitrid gehören zu den härtesten bekannten Stoffen und dienen als "
                   "Schleifmittel. Weil Bor Neutronen einfängt, steckt es in den Steuerstäben von "
                   "Kernreaktoren. Für Pflanzen ist es ein unentbehrliches Spurenelement. ",
        .beschr2 = "",
        .beschr3 = "",
        .beschr4 = "",
        .beschr5 = "",
    },
    // 6 Kohlenstoff
    {
        .beschr1 = "Diamant: Dichte 3,51g*cm^-3; Schmelztemperatur > 3550°C",
        .beschr2 = ". Graphit, die beständigste Form des Kohlenstoffs, ist schwarzgrau, weich, "
                   "fühlt sich fettig an und leitet elektrischen Strom. Seine Schichten aus "
                   "Sechsecken gleiten leicht gegeneinander. Man braucht ihn für Bleistiftminen, "
                   "Elektroden und als Schmiermittel. ",
        .beschr3 = "Die zweite natürliche Form, der Diamant, ist der härteste natürliche Stoff, "
                   "weil in ihm jedes Atom fest an vier Nachbarn gebunden ist. Antoine Lavoisier "
                   "zeigte 1772, dass beim Verbrennen von Diamant Kohlenstoffdioxid entsteht; "
                   "Smithson Tennant bewies 1797, dass er aus reinem Kohlenstoff besteht. 1985 "
                   "entdeckten Harold Kroto, Robert Curl und Richard Smalley die Fullerene, "
                   "fußballartige Moleküle wie C60; 2004 wurde Graphen, eine einzelne "
                   "Graphitschicht, hergestellt. In der Natur findet man Kohlenstoff in Kohle, "
                   "Erdöl und Erdgas, in Kalkstein und Marmor sowie als Kohlenstoffdioxid in der "
                   "Luft. ",
        .beschr4 = "Weil sich seine Atome zu Ketten und Ringen verknüpfen, bildet Kohlenstoff "
                   "Millionen Verbindungen; mit ihnen befasst sich die organische Chemie, und "
                   "alle Lebewesen bestehen aus ihnen. Mit dem radioaktiven Isotop C-14 bestimmt "
                   "man das Alter organischer Funde. Beim Verbrennen von Kohle, Öl und Gas "
                   "entsteht Kohlenstoffdioxid, das den Treibhauseffekt verstärkt. ",
        .beschr5 = "",
    },
    // 7 Stickstoff
    {
        .beschr1 = "Stickstoff ist ein farbloses, geruchloses und geschmackloses Gas aus "
                   "zweiatomigen Molekülen (N2). Mit rund 78 Volumenprozent ist er der "
                   "Hauptbestandteil der Luft. Entdeckt hat ihn 1772 der schottische Arzt Daniel "
                   "Rutherford. ",
        .beschr2 = "Sein deutscher Name erinnert daran, dass in reinem Stickstoff eine Flamme "
                   "erlischt und Tiere ersticken. Das Symbol N kommt vom lateinischen "
                   "nitrogenium, Salpeterbildner. Die beiden Atome des Moleküls sind durch eine "
                   "Dreifachbindung fest verbunden; deshalb ist Stickstoff reaktionsträge und "
                   "dient als Schutzgas. ",
        .beschr3 = "Flüssiger Stickstoff wird als Kühlmittel verwendet. Seit Fritz Haber und Carl "
                   "Bosch um 1910 die Ammoniaksynthese entwickelten, gewinnt man aus "
                   "Luftstickstoff und Wasserstoff Ammoniak und daraus Düngemittel, "
                   "Salpetersäure, Kunststoffe und Sprengstoffe. ",
        .beschr4 = "Stickstoff ist Bestandteil aller Eiweiße und der Erbsubstanz. Pflanzen können "
                   "den Stickstoff der Luft nicht selbst nutzen und nehmen ihn als Nitrat oder "
                   "Ammonium aus dem Boden auf; nur einige Bakterien, etwa die Knöllchenbakterien "
                   "an den Wurzeln von Hülsenfrüchten, binden ihn direkt. Stickoxide aus Motoren "
                   "und Kraftwerken tragen zu Smog und saurem Regen bei. ",
        .beschr5 = "",
    },
    // 8 Sauerstoff
    {
        .beschr1 = "Sauerstoff ist ein farbloses, geruchloses und geschmackloses Gas aus "
                   "zweiatomigen Molekülen (O2). Die Luft enthält etwa 21 Volumenprozent "
                   "Sauerstoff, und in der Erdkruste ist er mit knapp der Hälfte der Masse das "
                   "häufigste Element, gebunden in Wasser, Silicaten, Oxiden und Carbonaten. ",
        .beschr2 = "Entdeckt wurde er mehrfach: Carl Wilhelm Scheele stellte ihn um 1772 her, "
                   "veröffentlichte das aber erst 1777; Joseph Priestley gewann ihn 1774 aus "
                   "Quecksilberoxid. Antoine Lavoisier erkannte, dass eine Verbrennung eine "
                   "Reaktion mit Sauerstoff ist. Er nannte ihn oxygène, Säurebildner, weil er ihn "
                   "für einen Bestandteil aller Säuren hielt; daher der deutsche Name. ",
        .beschr3 = "Fast alle Lebewesen brauchen Sauerstoff zur Atmung, bei der sie Nährstoffe zu "
                   "Kohlenstoffdioxid und Wasser oxidieren. Erzeugt wird er von Pflanzen, Algen "
                   "und Cyanobakterien bei der Photosynthese. In großer Höhe bildet sich aus "
                   "Sauerstoff Ozon (O3), das die Erde vor ultravioletter Strahlung schützt. ",
        .beschr4 = "Technisch gewinnt man Sauerstoff durch Verflüssigen und Destillieren von "
                   "Luft. Er wird vor allem zur Stahlherstellung, zum Schweißen und Schneiden von "
                   "Metallen, in der Medizin zur Beatmung und als Oxidationsmittel in "
                   "Raketentriebwerken gebraucht. Flüssiger Sauerstoff ist hellblau ",
        .beschr5 = "und paramagnetisch, daher wird er von einem Magneten angezogen. ",
    },
    // 9 Fluor
    {
        .beschr1 = "Fluor ist ein blassgelbes, stechend riechendes und sehr giftiges Gas. Es ist "
                   "das reaktionsfähigste aller Elemente und reagiert mit fast allen Stoffen, oft "
                   "unter Feuererscheinung; selbst Glas und Wasser werden angegriffen. Seine "
                   "Verbindung Flussspat war lange bekannt, doch das Element selbst ließ sich "
                   "erst 1886 von Henri Moissan durch Elektrolyse isolieren, wofür er 1906 den "
                   "Nobelpreis erhielt. ",
        .beschr2 = "Wichtigste Minerale sind Flussspat (Calciumfluorid) und Kryolith. "
                   "Fluorwasserstoff, gelöst als Flusssäure, ätzt Glas. Fluor wird zur "
                   "Anreicherung von Uran als Uranhexafluorid, für den Kunststoff "
                   "Polytetrafluorethylen (PTFE) in Antihaftbeschichtungen und für Arzneimittel "
                   "gebraucht. Fluoride in Zahnpasta härten den Zahnschmelz. Die früher als "
                   "Kältemittel und Treibgas verwendeten FCKW zerstören die Ozonschicht und sind "
                   "heute weitgehend verboten. ",
        .beschr3 = "",
        .beschr4 = "",
        .beschr5 = "",
    },
    // 10 Neon
    {
        .beschr1 = "Neon ist ein farbloses, geruchloses Edelgas, das keine beständigen "
                   "Verbindungen eingeht. William Ramsay und Morris Travers entdeckten es 1898 "
                   "beim Zerlegen verflüssigter Luft; der Name kommt vom griechischen neos (neu). "
                   "Die Luft enthält nur etwa 0,0018 Volumenprozent Neon. In Gasentladungsröhren "
                   "leuchtet es kräftig rotorange, weshalb es für Leuchtreklame verwendet wird. "
                   "Außerdem dient es in Glimmlampen, im Helium-Neon-Laser und in flüssiger Form "
                   "als Kühlmittel. ",
        .beschr2 = "",
        .beschr3 = "",
        .beschr4 = "",
        .beschr5 = "",
    },
    // 11 Natrium
    {
        .beschr1 = "Natrium ist ein silbrig glänzendes, weiches Alkalimetall, das sich mit dem "
                   "Messer schneiden lässt. An der Luft überzieht es sich sofort mit einer grauen "
                   "Schicht, mit Wasser reagiert es heftig zu Natronlauge und Wasserstoff. "
                   "Deshalb bewahrt man es unter Paraffinöl auf. ",
        .beschr2 = "Humphry Davy gewann das Metall 1807 durch Elektrolyse von geschmolzenem "
                   "Natriumhydroxid. Das Symbol Na leitet sich von Natron ab. In der Natur kommt "
                   "Natrium wegen seiner Reaktionsfähigkeit nur in Verbindungen vor, vor allem "
                   "als Natriumchlorid im Meerwasser und im Steinsalz sowie in Feldspäten; es "
                   "gehört zu den häufigsten Elementen der Erdkruste. ",
        .beschr3 = "Natriumverbindungen färben eine Flamme kräftig gelb; dieses Licht nutzen "
                   "Natriumdampflampen in der Straßenbeleuchtung. Wichtige Verbindungen sind "
                   "Kochsalz, Soda für die Glasherstellung, Natron im Backpulver und Natronlauge. "
                   "Flüssiges Natrium kühlt manche Kernreaktoren. Im Körper sind Natrium-Ionen "
                   "unentbehrlich für die Weiterleitung von Nervensignalen und den "
                   "Wasserhaushalt. ",
        .beschr4 = "",
        .beschr5 = "",
    },
    // 12 Magnesium
    {
        .beschr1 = "Magnesium ist ein silbrig glänzendes Leichtmetall. Angezündet verbrennt es "
                   "mit grellweißem Licht, das früher für Blitzlichter genutzt wurde und heute "
                   "noch in Feuerwerk und Leuchtmunition dient; brennendes Magnesium darf man "
                   "nicht mit Wasser löschen. Humphry Davy stellte es 1808 in unreiner Form her, "
                   "Antoine Bussy gewann es 1831 in größerer Menge. Der Name geht auf die "
                   "griechische Landschaft Magnesia zurück. Magnesium kommt in Dolomit und "
                   "Magnesit sowie gelöst im Meerwasser vor. Leichte Magnesiumlegierungen werden "
                   "im Fahrzeug- und Flugzeugbau verwendet. Im Chlorophyll der Pflanzen sitzt ein "
                   "Magnesium-Ion im Zentrum, und auch Menschen brauchen es für Muskeln und "
                   "Knochen. ",
        .beschr2 = "",
        .beschr3 = "",
        .beschr4 = "",
        .beschr5 = "",
    },
    // 13 Aluminium
    {
        .beschr1 = "Aluminium ist ein silbrig weißes Leichtmetall und das häufigste Metall der "
                   "Erdkruste; nur Sauerstoff und Silicium sind dort häufiger. Hans Christian "
                   "Ørsted stellte 1825 erstmals unreines Aluminium her, Friedrich Wöhler 1827 "
                   "ein reineres Pulver. Um 1850 war es sogar teurer als Gold. Erst seit 1886 das "
                   "Verfahren von Charles Martin Hall und Paul Héroult bekannt ist, wird es in "
                   "großen Mengen durch Schmelzflusselektrolyse aus Tonerde gewonnen, die man aus "
                   "Bauxit herstellt. Das kostet viel Strom, Recycling spart dagegen den größten "
                   "Teil der Energie. Eine dünne, dichte Oxidschicht schützt das Metall vor "
                   "Korrosion. Aluminium dient für Folien, Getränkedosen, Fahrzeuge, Flugzeuge, "
                   "Fensterrahmen und Stromleitungen. ",
        .beschr2 = "",
        .beschr3 = "",
        .beschr4 = "",
        .beschr5 = "",
    },
    // 14 Silicium
    {
        .beschr1 = "Silicium ist ein dunkelgrau glänzendes, hartes und sprödes Halbmetall. Jöns "
                   "Jakob Berzelius stellte es 1824 erstmals in reiner Form her. Nach Sauerstoff "
                   "ist es das zweithäufigste Element der Erdkruste, von der es gut ein Viertel "
                   "ausmacht. Es kommt nicht frei vor, sondern als Quarz, Sand und in den "
                   "Silicaten, aus denen die meisten Gesteine bestehen. ",
        .beschr2 = "Hochreines Silicium ist ein Halbleiter und der wichtigste Grundstoff der "
                   "Elektronik: Aus dünnen Scheiben werden Computerchips und Solarzellen "
                   "gefertigt. Weniger reines Silicium dient zum Legieren von Stahl und Aluminium "
                   "und zur Herstellung von Silikonen. Siliciumdioxid ist der Rohstoff für Glas; "
                   "Silicate stecken in Zement, Ziegeln und Porzellan. ",
        .beschr3 = "",
        .beschr4 = "",
        .beschr5 = "",
    },
    // 15 Phosphor
    {
        .beschr1 = "Weißer Phosphor ist eine wachsartige, farblose bis gelbliche Masse, die im "
                   "Dunkeln leuchtet und sich an der Luft von selbst entzündet; man bewahrt ihn "
                   "deshalb unter Wasser auf. Er ist sehr giftig und verursacht schwere "
                   "Brandwunden. Der Hamburger Alchemist Hennig Brand entdeckte ihn 1669, als er "
                   "eingedampften Harn erhitzte; der Name bedeutet Lichtträger. ",
        .beschr2 = "Roter Phosphor ist viel beständiger und kaum giftig; er befindet sich in der "
                   "Reibfläche von Zündholzschachteln. In der Natur kommt Phosphor nur in "
                   "Phosphaten vor, vor allem im Apatit. Der größte Teil dient zur Herstellung "
                   "von Düngemitteln. Phosphate sind Bausteine der Erbsubstanz, des "
                   "Energieträgers ATP und der Knochen und Zähne. Gelangen zu viele Phosphate in "
                   "Gewässer, wachsen Algen übermäßig. ",
        .beschr3 = "",
        .beschr4 = "",
        .beschr5 = "",
    },
    // 16 Schwefel
    {
        .beschr1 = "Schwefel ist ein gelber, spröder Feststoff ohne Geruch, der in Wasser "
                   "unlöslich ist. Bei Raumtemperatur ist rhombischer Schwefel beständig; beim "
                   "Erwärmen wandelt er sich in die monokline Form mit nadelförmigen Kristallen "
                   "um, die beim Abkühlen langsam wieder rhombisch wird. Beide Formen bestehen "
                   "aus ringförmigen S8-Molekülen. ",
        .beschr2 = "Schwefel ist seit dem Altertum bekannt, denn er kommt gediegen vor, besonders "
                   "in der Nähe von Vulkanen. Als Element erkannte ihn Antoine Lavoisier 1777. "
                   "Gebunden findet man ihn in Sulfiden wie Pyrit und Bleiglanz, in Sulfaten wie "
                   "Gips sowie in Erdöl und Erdgas. ",
        .beschr3 = "Heute gewinnt man Schwefel überwiegend beim Entschwefeln von Erdgas und "
                   "Erdöl. Der größte Teil wird zu Schwefelsäure verarbeitet, einer der "
                   "wichtigsten Grundchemikalien. Schwefel dient außerdem zum Vulkanisieren von "
                   "Kautschuk, in Schwarzpulver und Zündhölzern und als Pflanzenschutzmittel im "
                   "Weinbau. ",
        .beschr4 = "Beim Verbrennen entsteht stechend riechendes Schwefeldioxid, das zum sauren "
                   "Regen beiträgt. Schwefelwasserstoff riecht nach faulen Eiern und ist sehr "
                   "giftig. Für Lebewesen ist Schwefel unentbehrlich, denn er ist Bestandteil "
                   "mehrerer Aminosäuren und damit der Eiweiße. ",
        .beschr5 = "",
    },
    // 17 Chlor
    {
        .beschr1 = "Chlor ist ein gelbgrünes, stechend riechendes, sehr giftiges Gas, das "
                   "schwerer als Luft ist und sich am Boden sammelt. Schon in geringer "
                   "Konzentration reizt es Augen und Atemwege, in höherer schädigt es die Lunge "
                   "tödlich. Carl Wilhelm Scheele stellte es 1774 aus Salzsäure und Braunstein "
                   "her und nannte es dephlogistierte Salzsäure; Berthollet und Lavoisier hielten "
                   "es für eine Sauerstoffverbindung. Erst Humphry Davy wies 1810 nach, dass es "
                   "ein Element ist, und benannte es nach dem griechischen chloros, gelbgrün. Als "
                   "Halogen ist Chlor sehr reaktionsfähig: Mit den meisten Metallen bildet es "
                   "unmittelbar Chloride, mit Natrium unter heller Flamme Kochsalz, und "
                   "Chlorknallgas, ein Gemisch aus Chlor und Wasserstoff, explodiert schon im "
                   "Sonnenlicht. In der Natur kommt Chlor daher nur gebunden vor, vor allem als "
                   "Natriumchlorid im Meerwasser, in Steinsalz und in Kalisalzen. Technisch "
                   "gewinnt man es durch Chloralkali-Elektrolyse einer Kochsalzlösung, bei der "
                   "zugleich Natronlauge und Wasserstoff entstehen. ",
        .beschr2 = "Der größte Teil des Chlors wird zu Kunststoffen wie Polyvinylchlorid (PVC), "
                   "zu Lösungsmitteln und Arzneimitteln verarbeitet. Weil Chlor Bakterien "
                   "abtötet, desinfiziert man damit Trinkwasser und Schwimmbadwasser. ",
        .beschr3 = "Im Ersten Weltkrieg wurde Chlorgas 1915 bei Ypern als Kampfgas eingesetzt. "
                   "Manche Chlorverbindungen wie DDT, PCB und die Dioxine sind langlebige "
                   "Umweltgifte. ",
        .beschr4 = "",
        .beschr5 = "",
    },
    // 18 Argon
    {
        .beschr1 = "Argon ist ein farbloses, geruchloses Edelgas und mit knapp einem Prozent der "
                   "dritthäufigste Bestandteil der Luft. Lord Rayleigh und William Ramsay "
                   "entdeckten es 1894 als Beimengung des Luftstickstoffs. Der Name stammt vom "
                   "griechischen argos, träge. Man verwendet es als Schutzgas beim Schweißen und "
                   "als Füllgas in Glühlampen und Isolierfenstern. ",
        .beschr2 = "",
        .beschr3 = "",
        .beschr4 = "",
        .beschr5 = "",
    },
    // 19 Kalium
    {
        .beschr1 = "Kalium ist ein silbrig weißes, sehr weiches Alkalimetall, das noch heftiger "
                   "reagiert als Natrium: Auf Wasser entzündet sich der entstehende Wasserstoff "
                   "und verbrennt mit violetter Flamme. Humphry Davy gewann Kalium 1807 durch "
                   "Elektrolyse von geschmolzenem Kaliumhydroxid; es war das erste Metall, das "
                   "auf diese Weise hergestellt wurde. ",
        .beschr2 = "Der Name kommt vom arabischen al-qali, Pflanzenasche, aus der man früher "
                   "Pottasche gewann. Große Lager von Kalisalzen wie Sylvin und Carnallit gibt es "
                   "auch in Deutschland. Der größte Teil wird zu Düngemitteln verarbeitet; "
                   "Kaliumnitrat ist ein Bestandteil des Schwarzpulvers. Im Körper regelt Kalium "
                   "zusammen mit Natrium die Erregung von Nerven und Muskeln. Ein kleiner Teil "
                   "des natürlichen Kaliums ist das radioaktive Isotop K-40. ",
        .beschr3 = "",
        .beschr4 = "",
        .beschr5 = "",
    },
    // 20 Calcium
    {
        .beschr1 = "Calcium ist ein silbrig weißes, weiches Erdalkalimetall, das mit Wasser unter "
                   "Bildung von Wasserstoff reagiert, jedoch ruhiger als Natrium. Seine "
                   "Verbindungen färben eine Flamme ziegelrot. ",
        .beschr2 = "Humphry Davy stellte Calcium 1808 durch Elektrolyse her; der Name kommt vom "
                   "lateinischen calx, Kalk. Es gehört zu den fünf häufigsten Elementen der "
                   "Erdkruste. Calciumcarbonat bildet Kalkstein, Kreide und Marmor, in Höhlen "
                   "auch Tropfsteine; weitere wichtige Minerale sind Gips, Dolomit, Flussspat und "
                   "Apatit. Gelöste Calciumsalze machen das Wasser hart und hinterlassen "
                   "Kalkflecken. ",
        .beschr3 = "Gebrannter und gelöschter Kalk, Zement und Gips sind wichtige Baustoffe. Das "
                   "Metall selbst dient als Reduktionsmittel bei der Herstellung anderer Metalle. "
                   "Im menschlichen Körper ist Calcium der häufigste Mineralstoff: Es festigt "
                   "Knochen und Zähne und wird für die Muskelarbeit und die Blutgerinnung "
                   "gebraucht; Milchprodukte sind gute Calciumquellen. ",
        .beschr4 = "",
        .beschr5 = "",
    },
    // 21 Scandium
    {
        .beschr1 = "Scandium ist ein silbrig weißes, weiches Leichtmetall. Lars Fredrik Nilson "
                   "fand es 1879 in den skandinavischen Mineralen Euxenit und Gadolinit und "
                   "benannte es nach Skandinavien. Dmitri Mendelejew hatte das Element zuvor als "
                   "Eka-Bor vorhergesagt. Scandium ist selten und teuer. Schon kleine Zusätze "
                   "machen Aluminium deutlich fester; solche Legierungen werden für Fahrradrahmen "
                   "und Sportgeräte genutzt. Scandiumverbindungen dienen außerdem in "
                   "Halogen-Metalldampflampen. ",
        .beschr2 = "",
        .beschr3 = "",
        .beschr4 = "",
        .beschr5 = "",
    },
    // 22 Titan
    {
        .beschr1 = "Titan ist ein silbrig glänzendes, "
                   "leichtes und zugleich sehr festes Metall, das kaum korrodiert. William Gregor "
                   "entdeckte es 1791 in einem Sand aus Cornwall, Martin Heinrich Klaproth fand "
                   "es 1795 im Rutil und benannte es nach den Titanen der griechischen Sage. Es "
                   "gehört zu den zehn häufigsten Elementen der Erdkruste; wichtige Erze sind "
                   "Ilmenit und Rutil. Das reine Metall ist schwierig herzustellen und deshalb "
                   "teuer. Man verwendet es im Flugzeug- und Raketenbau, für chemische Apparate, "
                   "Brillengestelle und Sportgeräte und, weil der Körper es gut verträgt, für "
                   "künstliche Gelenke und Zahnimplantate. Titandioxid ist das wichtigste weiße "
                   "Farbpigment in Farben, Papier, Kunststoffen und Zahnpasta. ",
        .beschr2 = "",
        .beschr3 = "",
        .beschr4 = "",
        .beschr5 = "",
    },
    // 23 Vanadium
    {
        .beschr1 = "Vanadium ist ein stahlgraues, hartes Metall. Andrés Manuel del Río fand es "
                   "1801 in einem mexikanischen Bleierz, zog seine Entdeckung aber zurück; 1830 "
                   "entdeckte Nils Gabriel Sefström es in schwedischem Eisenerz erneut und "
                   "benannte es nach Vanadis, einem Beinamen der nordischen Göttin Freya. Seine "
                   "Verbindungen sind auffallend vielfarbig. Der größte Teil wird Stahl "
                   "zugesetzt, der dadurch zäh und fest wird, etwa für Werkzeuge und Federn. "
                   "Vanadiumpentoxid dient als Katalysator bei der Herstellung von Schwefelsäure. ",
        .beschr2 = "",
        .beschr3 = "",
        .beschr4 = "",
        .beschr5 = "",
    },
    // 24 Chrom
    {
        .beschr1 = "Chrom ist ein silbrig glänzendes, sehr "
                   "hartes Metall, das an der Luft nicht rostet. Louis-Nicolas Vauquelin "
                   "entdeckte es 1797 im sibirischen Rotbleierz; der Name kommt vom griechischen "
                   "chroma, Farbe, weil seine Verbindungen so vielfarbig sind. Auch das Rot des "
                   "Rubins und das Grün des Smaragds gehen auf Chrom zurück. Wichtigstes Erz ist "
                   "Chromit. Chrom schützt als glänzender Überzug Armaturen und Werkzeuge und "
                   "macht Stahl rostfrei: Nichtrostender Stahl enthält mindestens 10,5 Prozent "
                   "Chrom. Chromverbindungen dienen zum Gerben von Leder und als Farbpigmente. "
                   "Chrom(VI)-Verbindungen sind giftig und krebserregend. ",
        .beschr2 = "",
        .beschr3 = "",
        .beschr4 = "",
        .beschr5 = "",
    },
    // 25 Mangan
    {
        .beschr1 = "Mangan ist ein silbrig graues, hartes und sehr sprödes Metall. Carl Wilhelm "
                   "Scheele erkannte 1774, dass Braunstein ein unbekanntes Element enthält, und "
                   "noch im selben Jahr gewann Johan Gottlieb Gahn daraus das Metall. Braunstein "
                   "ist bis heute eines der wichtigsten Manganerze; große Mengen liegen außerdem "
                   "als Manganknollen auf dem Tiefseeboden. Rund neun Zehntel des Mangans werden "
                   "in der Stahlindustrie gebraucht, denn es bindet Schwefel und Sauerstoff und "
                   "macht Stahl fester und zäher. Braunstein steckt in Batterien, und "
                   "Kaliumpermanganat ist ein tiefviolettes Oxidations- und Desinfektionsmittel. "
                   "Für Pflanzen und Tiere ist Mangan ein Spurenelement. ",
        .beschr2 = "",
        .beschr3 = "",
        .beschr4 = "",
        .beschr5 = "",
    },
    // 26 Eisen
    {
        .beschr1 = "Reines Eisen ist ein silbrig glänzendes, recht weiches Metall, das von "
                   "Magneten angezogen wird und selbst magnetisiert werden kann. Eisen aus "
                   "Meteoriten wurde schon vor über 5000 Jahren zu Schmuck verarbeitet; seit etwa "
                   "1200 v. Chr. konnte man es im Vorderen Orient in größerem Umfang aus Erzen "
                   "gewinnen, womit die Eisenzeit begann. ",
        .beschr2 = "Eisen ist das vierthäufigste Element der Erdkruste, und der Erdkern besteht "
                   "größtenteils aus Eisen und Nickel. Wichtige Erze sind Magneteisenstein, "
                   "Roteisenstein und Brauneisenstein. Im Hochofen wird das Erz mit Koks zu "
                   "Roheisen reduziert; senkt man dessen Kohlenstoffgehalt, erhält man Stahl. ",
        .beschr3 = "Eisen ist mit großem Abstand das meistgebrauchte Metall: für Bauwerke, "
                   "Brücken, Schiffe, Fahrzeuge, Maschinen und Werkzeuge. Sein Nachteil ist das "
                   "Rosten an feuchter Luft. Für den Menschen ist Eisen lebenswichtig, denn es "
                   "bindet im roten Blutfarbstoff Hämoglobin den Sauerstoff; Eisenmangel führt zu "
                   "Blutarmut. ",
        .beschr4 = "",
        .beschr5 = "",
    },
    // 27 Cobalt
    {
        .beschr1 = "Cobalt ist ein silbrig graues, hartes und magnetisches Metall. Der "
                   "schwedische Chemiker Georg Brandt erkannte es um 1735 als eigenes Element. "
                   "Sein Name erinnert an den Kobold: Bergleute glaubten, böse Geister hätten das "
                   "Silbererz verhext, weil es sich nicht verhütten ließ und giftige Dämpfe "
                   "abgab. Cobaltverbindungen färben Glas seit dem Altertum tiefblau, später auch "
                   "Porzellan. Heute dient Cobalt vor allem in Akkus für Mobiltelefone und "
                   "Elektroautos, in hitzebeständigen Legierungen für Turbinen, in Hartmetallen "
                   "und in Dauermagneten. Das radioaktive Isotop Co-60 wird zur Krebsbestrahlung "
                   "und zum Sterilisieren verwendet. Ein großer Teil der Weltförderung stammt aus "
                   "der Demokratischen Republik Kongo. Cobalt ist das Zentralatom von Vitamin "
                   "B12. ",
        .beschr2 = "",
        .beschr3 = "",
        .beschr4 = "",
        .beschr5 = "",
    },
    // 28 Nickel
    {
        .beschr1 = "Nickel ist ein silbrig glänzendes, hartes, aber gut verformbares Metall, das "
                   "magnetisch ist und kaum korrodiert. Axel Fredrik Cronstedt gewann es 1751 aus "
                   "dem Erz Kupfernickel, das die Bergleute so nannten, weil es wie Kupfererz "
                   "aussah, aber kein Kupfer lieferte; ein Nickel war ein Berggeist. Nickel "
                   "findet man in Erzen wie Pentlandit, in Eisenmeteoriten und im Erdkern. Der "
                   "größte Teil wird für nichtrostenden Stahl gebraucht, daneben für Münzen, "
                   "galvanische Überzüge, Akkus und als Katalysator bei der Fetthärtung. Nickel "
                   "ist eine häufige Ursache von Kontaktallergien, etwa durch Modeschmuck. ",
        .beschr2 = "",
        .beschr3 = "",
        .beschr4 = "",
        .beschr5 = "",
    },
    // 29 Kupfer
    {
        .beschr1 = "Kupfer ist ein weiches, gut formbares Metall von hellroter Farbe. Es gehört "
                   "zu den ersten Metallen, die der Mensch nutzte: Die ältesten Schmuckstücke aus "
                   "Kupfer sind rund 10 000 Jahre alt. Legiert mit Zinn ergab es Bronze, die "
                   "einer ganzen Epoche, der Bronzezeit, den Namen gab. ",
        .beschr2 = "Das lateinische cuprum erinnert an die Insel Zypern, auf der die Römer Kupfer "
                   "abbauten. Kupfer kommt gelegentlich gediegen vor, meist aber in Erzen wie "
                   "Kupferkies; das wichtigste Förderland ist Chile. An der Luft überzieht es "
                   "sich mit einer grünen Patina, die Kupferdächer schützt. ",
        .beschr3 = "Nach Silber leitet Kupfer Strom und Wärme am besten. Deshalb besteht der "
                   "größte Teil der elektrischen Leitungen, Kabel und Motorwicklungen daraus, "
                   "außerdem Wasser- und Heizungsrohre. Messing ist eine Legierung aus Kupfer und "
                   "Zink. Als Spurenelement braucht der Mensch geringe Mengen Kupfer; für viele "
                   "Kleinlebewesen sind Kupfer-Ionen dagegen giftig. ",
        .beschr4 = "",
        .beschr5 = "",
    },
    // 30 Zink
    {
        .beschr1 = "Zink ist ein bläulich weißes Metall, das bei Raumtemperatur ziemlich spröde "
                   "ist. Messing, eine Legierung aus Kupfer und Zink, stellte man schon im "
                   "Altertum her, und in Indien gewann man das Metall lange vor Europa. ",
        .beschr2 = "In Europa beschrieb Andreas Sigismund Marggraf 1746 die Gewinnung von reinem "
                   "Zink. Wichtigstes Erz ist die Zinkblende. Etwa die Hälfte des Zinks dient zum "
                   "Verzinken von Stahl, der dadurch vor Rost geschützt ist. Man nutzt Zink "
                   "außerdem für Dachrinnen, Batterien und Druckguss. Zinkoxid ist in Wundsalben "
                   "und Sonnencremes enthalten. Für den Menschen ist Zink ein wichtiges "
                   "Spurenelement. ",
        .beschr3 = "",
        .beschr4 = "",
        .beschr5 = "",
    },
    // 31 Gallium
    {
        .beschr1 = "Gallium ist ein silbrig weißes, weiches Metall, das schon in der warmen Hand "
                   "schmilzt und über einen großen Temperaturbereich flüssig bleibt. Wie Wasser "
                   "dehnt es sich beim Erstarren aus. Paul-Émile Lecoq de Boisbaudran entdeckte "
                   "es 1875 durch Spektralanalyse in Zinkblende und benannte es nach Gallien, dem "
                   "lateinischen Namen Frankreichs. Mendelejew hatte es als Eka-Aluminium "
                   "vorhergesagt. Gallium fällt als Nebenprodukt bei der Aluminiumgewinnung an. "
                   "Galliumarsenid und Galliumnitrid sind Halbleiter für Leuchtdioden, "
                   "Laserdioden, Solarzellen und schnelle Chips. ",
        .beschr2 = "",
        .beschr3 = "",
        .beschr4 = "",
        .beschr5 = "",
    },
    // 32 Germanium
    {
        .beschr1 = "Germanium ist ein grauweißes, glänzendes und sprödes Halbmetall. Clemens "
                   "Winkler entdeckte es 1886 in Freiberg im Mineral Argyrodit und benannte es "
                   "nach Deutschland. Seine Eigenschaften stimmten genau mit denen überein, die "
                   "Mendelejew für das Eka-Silicium vorausgesagt hatte, was dem Periodensystem "
                   "zum Durchbruch verhalf. Germanium ist ein Halbleiter; der erste Transistor "
                   "von 1947 bestand daraus. Heute wird es für Linsen von Wärmebildkameras, in "
                   "Glasfasern, in Solarzellen für Satelliten und als Katalysator gebraucht. Man "
                   "gewinnt es als Nebenprodukt aus Zinkerzen. ",
        .beschr2 = "",
        .beschr3 = "",
        .beschr4 = "",
        .beschr5 = "",
    },
    // 33 Arsen
    {
        .beschr1 = "Graues Arsen ist die beständigste Form des Elements: ein stahlgraues, "
                   "metallisch glänzendes und sprödes Halbmetall. Beim Erhitzen geht es, ohne zu "
                   "schmelzen, in Dampf über, der nach Knoblauch riecht. Die gelben und roten "
                   "Arsenminerale Auripigment und Realgar dienten schon im Altertum als "
                   "Farbstoffe; das Element selbst soll Albertus Magnus um 1250 dargestellt "
                   "haben. Arsen kommt in Erzen wie Arsenkies vor und gelangt in manchen Regionen "
                   "ins Grundwasser. Arsenik, ein Oxid des Arsens, war jahrhundertelang ein "
                   "berüchtigtes Mordgift, bis man es ab 1836 durch die Marsh'sche Probe "
                   "nachweisen konnte. Arsen und seine Verbindungen sind giftig und "
                   "krebserregend. Verwendet wird es für Halbleiter wie Galliumarsenid und als "
                   "Zusatz, der Blei härtet. ",
        .beschr2 = "",
        .beschr3 = "",
        .beschr4 = "",
        .beschr5 = "",
    },
    // 34 Selen
    {
        .beschr1 = "Graues Selen ist ein metallisch glänzender Halbleiter, dessen elektrische "
                   "Leitfähigkeit bei Belichtung stark zunimmt. Jöns Jakob Berzelius entdeckte "
                   "das Element 1817 im Schlamm einer Schwefelsäurefabrik und nannte es nach dem "
                   "griechischen selene, Mond, weil es dem nach der Erde benannten Tellur ähnelt. "
                   "Man gewinnt Selen aus dem Anodenschlamm der Kupferraffination. Früher steckte "
                   "es in Fotokopierern und Belichtungsmessern; heute dient es zum Entfärben und "
                   "Rotfärben von Glas, in Dünnschicht-Solarzellen und in Schuppenshampoos. Selen "
                   "ist ein lebenswichtiges Spurenelement, in größeren Mengen aber giftig. ",
        .beschr2 = "",
        .beschr3 = "",
        .beschr4 = "",
        .beschr5 = "",
    },
    // 35 Brom
    {
        .beschr1 = "Brom ist eine dunkelrotbraune Flüssigkeit; außer Quecksilber ist es das "
                   "einzige Element, das bei Raumtemperatur flüssig ist. Es verdampft leicht zu "
                   "braunen, stechend riechenden und sehr giftigen Dämpfen und verätzt die Haut. "
                   "Antoine-Jérôme Balard entdeckte es 1826 in der Mutterlauge von Meersalz, "
                   "unabhängig von Carl Löwig, der es kurz zuvor aus Quellwasser gewonnen hatte. ",
        .beschr2 = "Der Name kommt vom griechischen bromos, Gestank. Gewonnen wird Brom aus "
                   "Meerwasser und Salzseen wie dem Toten Meer. Es dient vor allem zur "
                   "Herstellung von Flammschutzmitteln, Arzneimitteln und Desinfektionsmitteln "
                   "für Schwimmbäder. Silberbromid ist die lichtempfindliche Substanz in "
                   "Fotofilmen. Der antike Purpurfarbstoff aus Meeresschnecken ist eine "
                   "Bromverbindung. ",
        .beschr3 = "",
        .beschr4 = "",
        .beschr5 = "",
    },
    // 36 Krypton
    {
        .beschr1 = "Krypton ist ein farbloses, geruchloses Edelgas, das nur zu etwa einem "
                   "Millionstel in der Luft enthalten ist. William Ramsay und Morris Travers "
                   "entdeckten es 1898 im Rückstand verdampfender flüssiger Luft; der Name "
                   "bedeutet das Verborgene. Krypton verbessert als Füllgas die Lichtausbeute von "
                   "Glühlampen und die Wärmedämmung von Isolierfenstern und wird in Lasern und "
                   "Blitzlampen genutzt. Von 1960 bis 1983 war der Meter über die Wellenlänge "
                   "einer orangeroten Spektrallinie des Isotops Kr-86 festgelegt. ",
        .beschr2 = "",
        .beschr3 = "",
        .beschr4 = "",
        .beschr5 = "",
    },
    // 37 Rubidium
    {
        .beschr1 = "Rubidium ist ein silbrig weißes, sehr weiches Alkalimetall, das sich an der "
                   "Luft von selbst entzündet und mit Wasser explosionsartig reagiert. Robert "
                   "Bunsen und Gustav Kirchhoff entdeckten es 1861 mit der Spektralanalyse in "
                   "Dürkheimer Mineralwasser und im Lepidolith; benannt ist es nach seinen "
                   "dunkelroten Spektrallinien (lateinisch rubidus). Rubidium dient in Atomuhren, "
                   "zum Beispiel in Navigationssatelliten, und in der physikalischen Forschung. "
                   "Das natürliche, schwach radioaktive Isotop Rb-87 wird zur Altersbestimmung "
                   "von Gesteinen genutzt. ",
        .beschr2 = "",
        .beschr3 = "",
        .beschr4 = "",
        .beschr5 = "",
    },
    // 38 Strontium
    {
        .beschr1 = "Strontium ist ein silbrig weißes, weiches Erdalkalimetall, das mit Wasser "
                   "reagiert. Benannt ist es nach dem schottischen Dorf Strontian, wo man das "
                   "Mineral Strontianit fand; Adair Crawford erkannte darin 1790 eine neue Erde, "
                   "und Humphry Davy gewann das Metall 1808 durch Elektrolyse. Strontiumsalze "
                   "färben Flammen leuchtend rot und werden deshalb in Feuerwerk und "
                   "Signalfackeln verwendet. Das radioaktive Isotop Sr-90 aus Atombombentests und "
                   "Reaktorunfällen ist gefährlich, weil der Körper es anstelle von Calcium in "
                   "die Knochen einbaut. ",
        .beschr2 = "",
        .beschr3 = "",
        .beschr4 = "",
        .beschr5 = "",
    },
    // 39 Yttrium
    {
        .beschr1 = "Yttrium ist ein silbrig glänzendes Metall aus der Gruppe der "
                   "Seltenerdmetalle. Johan Gadolin fand 1794 in einem Mineral aus dem Steinbruch "
                   "von Ytterby bei Stockholm eine neue Erde; nach diesem Ort sind auch "
                   "Ytterbium, Terbium und Erbium benannt. Yttriumverbindungen erzeugten das Rot "
                   "in Leuchtstofflampen und früheren Farbfernsehern, Yttrium-Aluminium-Granat "
                   "ist der Kristall vieler Festkörperlaser, und mit Yttrium stabilisiertes "
                   "Zirconiumdioxid ist eine zähe Hochleistungskeramik. ",
        .beschr2 = "",
        .beschr3 = "",
        .beschr4 = "",
        .beschr5 = "",
    },
    // 40 Zirconium
    {
        .beschr1 = "Zirconium ist ein silbrig glänzendes, gegen Korrosion sehr beständiges "
                   "Metall. Martin Heinrich Klaproth entdeckte es 1789 im Edelstein Zirkon, Jöns "
                   "Jakob Berzelius stellte 1824 erstmals das Metall her. Weil es kaum Neutronen "
                   "einfängt, bestehen die Hüllrohre der Brennstäbe in Kernreaktoren aus "
                   "Zirconiumlegierungen. Zirconiumdioxid ist eine harte Keramik für Zahnkronen "
                   "und Messer; seine Kristalle sind ein preiswerter Ersatz für Diamanten. ",
        .beschr2 = "",
        .beschr3 = "",
        .beschr4 = "",
        .beschr5 = "",
    },
    // 41 Niob
    {
        .beschr1 = "Niob ist ein grau glänzendes, gut "
                   "verformbares Metall. Charles Hatchett fand es 1801 in einem Mineral aus "
                   "Nordamerika und nannte es Columbium. Heinrich Rose zeigte 1844, dass es sich "
                   "vom ähnlichen Tantal unterscheidet, und benannte es nach Niobe, der Tochter "
                   "des Tantalus. Schon kleine Zusätze machen Stahl für Pipelines und Autos "
                   "fester. Supraleitende Niob-Legierungen bilden die Magnetspulen von "
                   "Kernspintomographen und Teilchenbeschleunigern. ",
        .beschr2 = "",
        .beschr3 = "",
        .beschr4 = "",
        .beschr5 = "",
    },
    // 42 Molybdän
    {
        .beschr1 = "Molybdän ist ein silbrig weißes, hartes Metall. Sein wichtigstes Erz, der "
                   "Molybdänglanz, wurde lange mit Graphit und Bleiglanz verwechselt, daher der "
                   "Name nach dem griechischen molybdos, Blei. Carl Wilhelm Scheele erkannte 1778 "
                   "das neue Element, Peter Jacob Hjelm stellte 1781 das Metall her. Molybdän "
                   "macht Stahl hart, zäh und hitzebeständig und wird vor allem für Werkzeuge, "
                   "Turbinen und nichtrostende Stähle gebraucht. Molybdändisulfid ist ein "
                   "Schmiermittel. Als Spurenelement hilft Molybdän Bakterien, den Stickstoff der "
                   "Luft zu binden. ",
        .beschr2 = "",
        .beschr3 = "",
        .beschr4 = "",
        .beschr5 = "",
    },
    // 43 Technetium
    {
        .beschr1 = "Technetium war das erste künstlich hergestellte Element: Emilio Segrè und "
                   "Carlo Perrier fanden es 1937 in einer Molybdänfolie, die in einem Zyklotron "
                   "beschossen worden war; der Name kommt vom griechischen technetos, künstlich. "
                   "Alle Isotope sind radioaktiv, auf der Erde gibt es nur winzige Spuren in "
                   "Uranerzen. Man erzeugt es in Kernreaktoren. Das Isotop Tc-99m ist der "
                   "wichtigste Strahler der nuklearmedizinischen Diagnostik, etwa für Knochen- "
                   "und Schilddrüsenuntersuchungen. ",
        .beschr2 = "",
        .beschr3 = "",
        .beschr4 = "",
        .beschr5 = "",
    },
    // 44 Ruthenium
    {
        .beschr1 = "Ruthenium ist ein hartes, sprödes, silbrig weißes und sehr seltenes "
                   "Platinmetall. Karl Ernst Claus entdeckte es 1844 in Kasan in Rückständen von "
                   "Platinerz aus dem Ural und benannte es nach Ruthenia, dem lateinischen Namen "
                   "Russlands. Es härtet Platin- und Palladiumlegierungen für elektrische "
                   "Kontakte. ",
        .beschr2 = "",
        .beschr3 = "",
        .beschr4 = "",
        .beschr5 = "",
    },
    // 45 Rhodium
    {
        .beschr1 = "Rhodium ist ein silbrig weißes, hartes und sehr korrosionsbeständiges "
                   "Platinmetall, eines der seltensten und teuersten Metalle. William Hyde "
                   "Wollaston entdeckte es 1803 in Platinerz; den Namen gab er ihm nach dem "
                   "griechischen rhodon, Rose, wegen der rosaroten Farbe seiner Salze. Der größte "
                   "Teil wird in Autokatalysatoren gebraucht, wo Rhodium Stickoxide zerlegt. "
                   "Außerdem veredelt es als glänzender Überzug Schmuck und Spiegel und dient als "
                   "Katalysator in der chemischen Industrie. ",
        .beschr2 = "",
        .beschr3 = "",
        .beschr4 = "",
        .beschr5 = "",
    },
    // 46 Palladium
    {
        .beschr1 = "Palladium ist ein silbrig weißes, weiches und gut formbares Platinmetall. "
                   "William Hyde Wollaston entdeckte es 1803 in Platinerz und benannte es nach "
                   "dem kurz zuvor entdeckten Kleinplaneten Pallas. Palladium kann ein "
                   "Vielhundertfaches seines eigenen Volumens an Wasserstoff aufnehmen. Der "
                   "größte Teil wird in Autokatalysatoren gebraucht; außerdem dient es in der "
                   "Elektronik, in Zahnersatz und Weißgold sowie als Katalysator in der "
                   "organischen Chemie. ",
        .beschr2 = "",
        .beschr3 = "",
        .beschr4 = "",
        .beschr5 = "",
    },
    // 47 Silber
    {
        .beschr1 = "Silber ist ein weiß glänzendes, weiches Edelmetall, das seit dem Altertum "
                   "bekannt ist. Von allen Metallen leitet es Strom und Wärme am besten und "
                   "spiegelt Licht am stärksten. Das Symbol Ag kommt vom lateinischen argentum; "
                   "auch Argentinien ist nach dem Silber benannt. In Luft, die Spuren von "
                   "Schwefelwasserstoff enthält, läuft Silber schwarz an. ",
        .beschr2 = "Silber kommt gediegen und im Silberglanz vor, wird heute aber meist als "
                   "Nebenprodukt beim Abbau von Blei-, Zink- und Kupfererzen gewonnen; führend "
                   "sind Mexiko und Peru. Man verarbeitet es zu Schmuck, Besteck und Münzen, zu "
                   "elektrischen Kontakten, Spiegeln und Solarzellen. Silberbromid war die "
                   "Grundlage der Fotografie. Silber-Ionen töten Bakterien und werden deshalb in "
                   "Wundauflagen genutzt. ",
        .beschr3 = "",
        .beschr4 = "",
        .beschr5 = "",
    },
    // 48 Cadmium
    {
        .beschr1 = "Cadmium ist ein silbrig weißes, weiches Metall mit bläulichem Schimmer. "
                   "Friedrich Stromeyer entdeckte es 1817 in Göttingen in Zinkcarbonat, das "
                   "früher Cadmia hieß. Es fällt als Nebenprodukt bei der Zinkgewinnung an. "
                   "Cadmium wurde für Nickel-Cadmium-Akkus, gelbe und rote Farbpigmente und als "
                   "Rostschutz verwendet; heute dient es noch in Solarzellen und in Steuerstäben "
                   "von Kernreaktoren. Cadmium ist sehr giftig und reichert sich in den Nieren "
                   "an. In Japan verursachte mit Cadmium belasteter Reis die Itai-Itai-Krankheit. ",
        .beschr2 = "",
        .beschr3 = "",
        .beschr4 = "",
        .beschr5 = "",
    },
    // 49 Indium
    {
        .beschr1 = "Indium ist ein silbrig weißes Metall, so weich, dass man es mit dem "
                   "Fingernagel ritzen kann. Ferdinand Reich und Theodor Richter entdeckten es "
                   "1863 in Freiberg durch Spektralanalyse in Zinkblende und benannten es nach "
                   "seiner indigoblauen Spektrallinie. Indium fällt als Nebenprodukt der "
                   "Zinkgewinnung an. Indiumzinnoxid ist durchsichtig und leitet Strom; es bildet "
                   "die Elektrodenschicht von Touchscreens, Flachbildschirmen und Solarzellen. ",
        .beschr2 = "",
        .beschr3 = "",
        .beschr4 = "",
        .beschr5 = "",
    },
    // 50 Zinn
    {
        .beschr1 = "Zinn ist ein silbrig weißes, weiches Metall, das seit dem Altertum bekannt "
                   "ist: Zusammen mit Kupfer bildet es die Bronze. Beim Biegen einer Zinnstange "
                   "hört man ein knirschendes Geräusch, das Zinngeschrei. Bei großer Kälte "
                   "zerfällt Zinn langsam zu grauem Pulver; man nennt das Zinnpest. ",
        .beschr2 = "Das Symbol Sn kommt vom lateinischen stannum. Wichtigstes Erz ist der "
                   "Zinnstein; früher wurde er auch im Erzgebirge abgebaut, heute vor allem in "
                   "China und Indonesien. Zinn dient für Lote in der Elektronik, als Überzug von "
                   "Weißblech für Konservendosen, für Zinngeschirr und Zinnfiguren. Viele "
                   "organische Zinnverbindungen sind sehr giftig. ",
        .beschr3 = "",
        .beschr4 = "",
        .beschr5 = "",
    },
    // 51 Antimon
    {
        .beschr1 = "Antimon ist ein silbrig glänzendes, sprödes Halbmetall, das sich beim "
                   "Erstarren ausdehnt. Sein Sulfid, der Grauspießglanz, diente schon im alten "
                   "Ägypten als schwarze Augenschminke; daher stammt auch das Symbol Sb vom "
                   "lateinischen stibium. Antimon macht Blei hart und wurde deshalb mit Blei und "
                   "Zinn im Letternmetall für den Buchdruck verwendet; später härtete es auch "
                   "Blei in Autobatterien. Antimonoxid ist ein wichtiges Flammschutzmittel für "
                   "Kunststoffe und Textilien. Viele Antimonverbindungen sind giftig. ",
        .beschr2 = "",
        .beschr3 = "",
        .beschr4 = "",
        .beschr5 = "",
    },
    // 52 Tellur
    {
        .beschr1 = "Tellur ist ein silbrig weißes, sprödes Halbmetall. Franz Joseph Müller von "
                   "Reichenstein entdeckte es 1782 in Golderz aus Siebenbürgen; Martin Heinrich "
                   "Klaproth bestätigte 1798 das neue Element und benannte es nach dem "
                   "lateinischen tellus, Erde. Tellur ist sehr selten und wird aus dem "
                   "Anodenschlamm der Kupferraffination gewonnen. Es dient in "
                   "Dünnschicht-Solarzellen aus Cadmiumtellurid, in Peltier-Elementen und in "
                   "wiederbeschreibbaren DVDs. Wer Tellurverbindungen aufnimmt, riecht lange nach "
                   "Knoblauch. ",
        .beschr2 = "",
        .beschr3 = "",
        .beschr4 = "",
        .beschr5 = "",
    },
});
// clang-format on

} // namespace kemora
