// The glossary ("Textdatenbank") and the help topics. Every explanation is
// kept in up to three parts that the windows show joined with nothing in
// between, so a part that continues into the next one ends with its blank.
// Texts use only characters that also exist in Windows-1252.
#include "data/glossary.h"
#include "data/exact_table.h"
#include "data/version.h"

namespace kemora {

// clang-format off
const std::array<GlossaryEntry, kGlossaryTerms> kGlossaryEntries = exactly<kGlossaryTerms, GlossaryEntry>({
    // 1
    {
        .word = "Chemische Elemente",
        .text1 = "Chemische Elemente sind Grundstoffe, die sich mit chemischen Mitteln "
                 "nicht zerlegen lassen. ",
        .text2 = "Alle Atome eines Elements haben gleich viele Protonen im Atomkern, also "
                 "dieselbe Ordnungszahl. ",
        .text3 = "Heute kennt man 118 Elemente, etwa 90 davon kommen in der Natur vor.",
    },
    // 2
    {
        .word = "chemische Gleichung",
        .text1 = "Die chemische Gleichung beschreibt eine Reaktion in Formeln: links "
                 "Edukte, rechts Produkte. ",
        .text2 = "Auf beiden Seiten müssen gleich viele Atome jeder Sorte stehen, z.B. 2 "
                 "H2 + O2 -> 2 H2O.",
        .text3 = "",
    },
    // 3
    {
        .word = "chemische Bindung",
        .text1 = "Eine chemische Bindung hält Atome oder Ionen in Molekülen und "
                 "Kristallen fest zusammen.",
        .text2 = "",
        .text3 = "",
    },
    // 4
    {
        .word = "Metall",
        .text1 = "Metalle sind Elemente, die Wärme und elektrischen Strom gut leiten, "
                 "einen typischen Glanz zeigen und sich verformen lassen, ohne zu "
                 "zerbrechen. ",
        .text2 = "Rund drei Viertel aller Elemente sind Metalle. Im Periodensystem stehen "
                 "sie links und in der Mitte, durch Halbmetalle von Nichtmetallen "
                 "getrennt. ",
        .text3 = "Bei Raumtemperatur sind alle Metalle außer Quecksilber fest. In "
                 "Verbindungen geben Metallatome Elektronen ab und bilden positiv "
                 "geladene Ionen, zum Beispiel Na+ oder Fe3+.",
    },
    // 5
    {
        .word = "Nichtmetall",
        .text1 = "Nichtmetalle sind Elemente, die meist schlecht Strom und Wärme leiten "
                 "und keinen Metallglanz haben, etwa Wasserstoff, Sauerstoff, Schwefel "
                 "und die Edelgase.",
        .text2 = "",
        .text3 = "",
    },
    // 6
    {
        .word = "Halbmetall",
        .text1 = "Halbmetalle wie Bor, Silicium, Germanium oder Arsen haben Eigenschaften "
                 "zwischen Metallen und Nichtmetallen. Viele sind Halbleiter.",
        .text2 = "",
        .text3 = "",
    },
    // 7
    {
        .word = "chemische Verbindung",
        .text1 = "Eine chemische Verbindung ist ein Reinstoff, der aus zwei oder mehr "
                 "Elementen in einem festen Zahlenverhältnis aufgebaut ist. Ihre Atome "
                 "sind chemisch gebunden. ",
        .text2 = "Eine Verbindung hat andere Eigenschaften als die Elemente, aus denen "
                 "sie entsteht: Natrium ist ein weiches Metall, Chlor ein giftiges Gas, "
                 "Natriumchlorid dagegen Kochsalz.",
        .text3 = "",
    },
    // 8
    {
        .word = "Oxid",
        .text1 = "Oxide sind Verbindungen eines Elements mit Sauerstoff, zum Beispiel CO2 "
                 "oder Fe2O3.",
        .text2 = "",
        .text3 = "",
    },
    // 9
    {
        .word = "Atome",
        .text1 = "Atome sind die kleinsten Teilchen eines Elements, die sich mit "
                 "chemischen Mitteln nicht weiter zerlegen lassen. Ein Atom besteht aus "
                 "einem sehr kleinen, positiv geladenen Kern und einer Hülle aus negativ "
                 "geladenen Elektronen. Der Kern enthält Protonen und Neutronen und trägt "
                 "fast die gesamte Masse des Atoms. ",
        .text2 = "Die Zahl der Protonen ist die Ordnungszahl und legt fest, um welches "
                 "Element es sich handelt. Im neutralen Atom gibt es gleich viele "
                 "Elektronen wie Protonen. Die Elektronen sind in Schalen um den Kern "
                 "angeordnet; die Elektronen der äußersten Schale bestimmen, wie sich ein "
                 "Atom bei chemischen Reaktionen verhält. ",
        .text3 = "Ein Atom ist etwa 10^-10 m groß, sein Kern ist rund 10 000- bis 100 "
                 "000-mal kleiner.",
    },
    // 10
    {
        .word = "absolute Atommasse",
        .text1 = "Die absolute Atommasse ist die tatsächliche Masse eines Atoms. ",
        .text2 = "Ein H-Atom wiegt 1,67*10^-27 kg.",
        .text3 = "",
    },
    // 11
    {
        .word = "Aktivierungsenergie",
        .text1 = "Die Aktivierungsenergie ist die Energie, die man zuführen muss, damit "
                 "eine chemische Reaktion in Gang kommen kann.",
        .text2 = "",
        .text3 = "",
    },
    // 12
    {
        .word = "Metallbindung",
        .text1 = "Die Metallbindung hält die Atome eines Metalls zusammen. Die "
                 "Metallatome geben ihre Außenelektronen ab und werden zu Ionen. ",
        .text2 = "Diese Metallionen ordnen sich in einem regelmäßigen Gitter an. Die "
                 "abgegebenen Elektronen gehören keinem bestimmten Atom mehr, sondern "
                 "bewegen sich frei zwischen den Ionen umher (Elektronengas). Die "
                 "Anziehung zwischen den positiven Ionen und den negativen Elektronen "
                 "hält das Gitter zusammen. ",
        .text3 = "Mit diesem Modell lassen sich typische Eigenschaften der Metalle "
                 "erklären: Die frei beweglichen Elektronen leiten Strom und Wärme, und "
                 "weil sich die Ionenschichten gegeneinander verschieben können, ohne "
                 "dass die Bindung reißt, sind Metalle gut verformbar.",
    },
    // 13
    {
        .word = "Oxidationszahl",
        .text1 = "Die Oxidationszahl gibt an, welche Ladung ein Atom in einer Verbindung "
                 "hätte, wenn diese nur aus Ionen bestünde. Dazu rechnet man die "
                 "Bindungselektronen jeweils dem elektronegativeren Partner zu. Es gelten "
                 "einfache Regeln: Atome im elementaren Zustand haben die Oxidationszahl "
                 "0. Bei einatomigen Ionen ist sie gleich der Ionenladung. Fluor hat in "
                 "Verbindungen immer -1, Sauerstoff meist -2 und Wasserstoff meist +1. In "
                 "einem neutralen Teilchen ergibt die Summe aller Oxidationszahlen 0, in "
                 "einem Ion die Ladung des Ions. Im H2O hat also O die Zahl -2 und jedes "
                 "H +1. Steigt die Oxidationszahl bei einer Reaktion, wird das Atom "
                 "oxidiert; sinkt sie, wird es reduziert.",
        .text2 = "",
        .text3 = "",
    },
    // 14
    {
        .word = "Brennstoffzellen",
        .text1 = "Eine Brennstoffzelle ist ein galvanisches Element, das chemische "
                 "Energie direkt in elektrische Energie umwandelt. Anders als eine "
                 "Batterie wird sie nicht geladen, sondern ständig mit Brennstoff und "
                 "Sauerstoff versorgt. Meist dient Wasserstoff als Brennstoff. An der "
                 "Anode gibt der Wasserstoff Elektronen ab, an der Kathode nimmt der "
                 "Sauerstoff Elektronen auf. Dazwischen liegt ein Elektrolyt. ",
        .text2 = "Als einziges Reaktionsprodukt entsteht hierbei reines Wasser: 2 H2 + O2 "
                 "-> 2 H2O. ",
        .text3 = "Die Elektronen fließen durch einen äußeren Stromkreis von der Anode zur "
                 "Kathode und können dabei einen Motor oder eine Lampe betreiben. "
                 "Brennstoffzellen erreichen einen höheren Wirkungsgrad als "
                 "Verbrennungsmotoren, weil der Umweg über die Wärme entfällt. Eingesetzt "
                 "werden sie in der Raumfahrt, in Autos und Bussen, in U-Booten und zur "
                 "Versorgung von Gebäuden mit Strom und Wärme.",
    },
    // 15
    {
        .word = "Luft",
        .text1 = "Luft ist ein Gasgemisch, das die Erde als Atmosphäre umgibt. Trockene "
                 "Luft besteht zu etwa 78 % aus Stickstoff, zu 21 % aus Sauerstoff und zu "
                 "knapp 1 % aus Argon. Dazu kommen geringe Mengen Kohlenstoffdioxid (0,04 "
                 "%) und anderer Gase. ",
        .text2 = "Außerdem enthält Luft wechselnde Mengen Wasserdampf. Den Sauerstoff der "
                 "Luft brauchen Lebewesen zum Atmen, und er ist für jede Verbrennung "
                 "notwendig.",
        .text3 = "",
    },
    // 16
    {
        .word = "Elektronegativitätswert",
        .text1 = "Der Elektronegativitätswert gibt an, wie stark ein Atom in einer "
                 "Bindung die Elektronen anzieht. ",
        .text2 = "Kemora gibt die Werte nach Pauling mit zwei Dezimalen an; Fluor hat mit "
                 "3,98 den größten. Innerhalb einer Periode steigen die Werte von links "
                 "nach rechts an, innerhalb einer Hauptgruppe nehmen sie von oben nach "
                 "unten meist ab. Nicht so in der 3. und 4. Hauptgruppe: Gallium (1,81) "
                 "liegt über Aluminium (1,61), Germanium (2,01) und Blei (2,33) liegen "
                 "über Silicium (1,90). ",
        .text3 = "Aus der Differenz der Werte zweier Bindungspartner kann man die Art der "
                 "Bindung abschätzen: Je größer die Differenz, desto polarer ist die "
                 "Bindung.",
    },
    // 17
    {
        .word = "Elektrolyse",
        .text1 = "Bei einer Elektrolyse erzwingt Gleichstrom eine Reaktion, die nicht "
                 "freiwillig abläuft. Dazu taucht man zwei Elektroden in den Elektrolyten "
                 "ein. ",
        .text2 = "Beispiele: die Zerlegung von Wasser in Wasserstoff und Sauerstoff oder "
                 "die Gewinnung von Aluminium.",
        .text3 = "",
    },
    // 18
    {
        .word = "Zersetzungsspannung",
        .text1 = "Die Zersetzungsspannung ist die Mindestspannung, die an den Elektroden "
                 "anliegen muss, damit eine Elektrolyse dauerhaft abläuft.",
        .text2 = "",
        .text3 = "",
    },
    // 19
    {
        .word = "Überspannung",
        .text1 = "Die Überspannung ist der Betrag, um den die wirkliche "
                 "Zersetzungsspannung über dem aus den Elektrodenpotentialen berechneten "
                 "Wert liegt.",
        .text2 = "",
        .text3 = "",
    },
    // 20
    {
        .word = "Mol",
        .text1 = "Mol ist die Einheit der Stoffmenge. 1 mol eines Stoffes enthält genau "
                 "6,02214076*10^23 Teilchen, zum Beispiel Atome, Moleküle oder Ionen. ",
        .text2 = "Diese Teilchenzahl pro Mol heißt Avogadro-Konstante (6,02214076*10^23 "
                 "mol^-1). Seit dem 20. Mai 2019 ist ihr Wert genau festgelegt und wird "
                 "nicht mehr gemessen. Zum Rechnen genügt meist 6,022*10^23 mol^-1. ",
        .text3 = "Früher war das Mol über den Kohlenstoff festgelegt: 1 mol enthielt so "
                 "viele Teilchen, wie Atome in 12 g des Kohlenstoffisotops C-12 enthalten "
                 "sind.",
    },
    // 21
    {
        .word = "Atomare Masseneinheit u",
        .text1 = "Die atomare Masseneinheit u ist genau ein Zwölftel der Masse eines "
                 "Atoms des Kohlenstoffisotops C-12. ",
        .text2 = "1 u = 1,66*10^-27 kg.",
        .text3 = "",
    },
    // 22
    {
        .word = "Bindungsenergie",
        .text1 = "Die Bindungsenergie ist die Energie, die aufgewendet werden muss, um "
                 "eine chemische Bindung zu spalten.",
        .text2 = "",
        .text3 = "",
    },
    // 23
    {
        .word = "Elektrochemische Korrosion",
        .text1 = "Elektrochemische Korrosion ist die Zerstörung eines Metalls durch "
                 "Reaktionen, bei denen Elektronen fließen. Sie tritt auf, wenn ein "
                 "Metall mit Wasser oder einer Elektrolytlösung in Berührung kommt. ",
        .text2 = "Dabei bildet sich ein galvanisches Element, ein Lokalelement. Berühren "
                 "sich zwei verschiedene Metalle, etwa Eisen und Kupfer, so wird das "
                 "unedlere Metall zur Anode: Es gibt Elektronen ab und geht als Ion in "
                 "Lösung, löst sich also auf. Die Elektronen wandern zum edleren Metall "
                 "und werden dort an Sauerstoff oder Wasserstoff-Ionen abgegeben. Beim "
                 "Rosten von Eisen entstehen so Fe2+-Ionen, die mit Sauerstoff und Wasser "
                 "zu Rost weiterreagieren. Salz im Wasser beschleunigt die Korrosion, "
                 "weil es die Leitfähigkeit erhöht.",
        .text3 = "",
    },
    // 24
    {
        .word = "Elektrodenpotential",
        .text1 = "Das Elektrodenpotential ist die Spannung einer Elektrode, gemessen "
                 "gegenüber der Standard-Wasserstoffelektrode, deren Potential als 0 Volt "
                 "festgelegt ist.",
        .text2 = "",
        .text3 = "",
    },
    // 25
    {
        .word = "Elektrolyte",
        .text1 = "Elektrolyte sind Stoffe, die gelöst oder geschmolzen den Strom leiten, "
                 "weil sie frei bewegliche Ionen enthalten.",
        .text2 = "",
        .text3 = "",
    },
    // 26
    {
        .word = "Nichtelektrolyte",
        .text1 = "Nichtelektrolyte sind Stoffe, die auch in Lösung oder als Schmelze den "
                 "Strom nicht leiten, weil sie keine Ionen bilden. ",
        .text2 = "Beispiele sind Zucker und Alkohol.",
        .text3 = "",
    },
    // 27
    {
        .word = "Isotope",
        .text1 = "Isotope sind Atome desselben Elements, die gleich viele Protonen, aber "
                 "eine unterschiedliche Anzahl an Neutronen im Kern haben. ",
        .text2 = "Sie haben deshalb verschiedene Massen, verhalten sich chemisch aber "
                 "fast gleich. Beispiele sind C-12 und C-14 beim Kohlenstoff.",
        .text3 = "",
    },
    // 28
    {
        .word = "Knallgas",
        .text1 = "Knallgas ist ein Gemisch aus zwei Teilen Wasserstoff und einem Teil "
                 "Sauerstoff, das leicht explodiert. ",
        .text2 = "Dabei entsteht Wasserdampf: 2 H2 + O2 -> 2 H2O (g).",
        .text3 = "",
    },
    // 29
    {
        .word = "Periodensystem der Elemente",
        .text1 = "Im Periodensystem der Elemente sind alle Elemente nach steigender "
                 "Ordnungszahl, also nach der Zahl der Protonen im Kern, angeordnet. Die "
                 "waagerechten Zeilen heißen Perioden; ihre Nummer gibt an, wie viele "
                 "Elektronenschalen die Atome besitzen. Die senkrechten Spalten heißen "
                 "Gruppen. Elemente derselben Hauptgruppe haben gleich viele "
                 "Außenelektronen und deshalb ähnliche Eigenschaften, zum Beispiel die "
                 "Alkalimetalle in der ersten oder die Edelgase in der achten "
                 "Hauptgruppe. Das System wurde 1869 unabhängig voneinander von Dmitri "
                 "Mendelejew und Lothar Meyer aufgestellt. Mendelejew ließ Lücken für "
                 "noch unbekannte Elemente und sagte deren Eigenschaften richtig voraus.",
        .text2 = "",
        .text3 = "",
    },
    // 30
    {
        .word = "Kationen",
        .text1 = "Kationen sind elektrisch positiv geladene Ionen (z. B. Na+).",
        .text2 = "",
        .text3 = "",
    },
    // 31
    {
        .word = "Anionen",
        .text1 = "Anionen nennt man negativ geladene Ionen, etwa Cl- oder OH-.",
        .text2 = "",
        .text3 = "",
    },
    // 32
    {
        .word = "Katalysator",
        .text1 = "Ein Katalysator ist ein Stoff, der eine chemische Reaktion beschleunigt "
                 "und nach der Reaktion selbst unverändert vorliegt. ",
        .text2 = "Er senkt die Aktivierungsenergie, indem er einen anderen Reaktionsweg "
                 "ermöglicht. Die Lage des chemischen Gleichgewichts verändert er nicht, "
                 "das Gleichgewicht stellt sich nur schneller ein. ",
        .text3 = "Bekannte Beispiele sind die Enzyme in Lebewesen, Platin und Rhodium im "
                 "Abgaskatalysator von Autos sowie Eisen bei der Herstellung von Ammoniak "
                 "nach dem Haber-Bosch-Verfahren.",
    },
    // 33
    {
        .word = "Autoprotolyse des Wassers",
        .text1 = "Unter der Autoprotolyse des Wassers versteht man, dass Wassermoleküle "
                 "untereinander Protonen austauschen: H2O + H2O ⇌ H3O+ + OH-. ",
        .text2 = "Bei 25 Grad Celsius gilt in reinem Wasser c(H3O+) = c(OH-) = 10^-7 "
                 "mol/l. Sein pH-Wert beträgt deshalb 7.",
        .text3 = "",
    },
    // 34
    {
        .word = "Galvanisches Element",
        .text1 = "Ein galvanisches Element wandelt chemische Energie in elektrische "
                 "Energie um. Es besteht aus zwei Halbzellen mit verschiedenen Metallen, "
                 "die jeweils in eine Lösung ihrer Ionen tauchen und über einen Draht "
                 "leitend verbunden sind. ",
        .text2 = "Ein bekanntes Beispiel ist das Daniell-Element aus Zink und Kupfer. Das "
                 "unedlere Zink gibt Elektronen ab und bildet den Minuspol, am Kupfer "
                 "werden Kupfer-Ionen zu Kupfer reduziert. Eine poröse Wand trennt die "
                 "Lösungen und lässt Ionen durch. Die Spannung beträgt etwa 1,1 V.",
        .text3 = "",
    },
    // 35
    {
        .word = "Puffersysteme",
        .text1 = "Puffersysteme sind Lösungen, deren pH-Wert sich bei Zugabe kleiner "
                 "Mengen einer Säure oder Lauge kaum verändert. ",
        .text2 = "Sie bestehen aus einer schwachen Säure und ihrer korrespondierenden "
                 "Base, etwa Essigsäure und Acetat. Auch das Blut wird durch Puffer auf "
                 "einem pH-Wert von etwa 7,4 gehalten.",
        .text3 = "",
    },
    // 36
    {
        .word = "chemisches Gleichgewicht",
        .text1 = "Viele Reaktionen laufen nicht vollständig ab, sondern können auch in "
                 "umgekehrter Richtung verlaufen. Ein chemisches Gleichgewicht ist "
                 "erreicht, wenn Hin- und Rückreaktion gleich schnell ablaufen. Dann "
                 "ändern sich die Konzentrationen der Stoffe nicht mehr, obwohl die "
                 "Reaktionen weiterlaufen. ",
        .text2 = "Man spricht deshalb von einem dynamischen Gleichgewicht. Nach dem "
                 "Prinzip von Le Chatelier weicht ein Gleichgewicht einem äußeren Zwang, "
                 "etwa einer Änderung des Drucks oder der Temperatur, aus.",
        .text3 = "",
    },
    // 37
    {
        .word = "Korrosionsschutz",
        .text1 = "Korrosionsschutz umfasst alle Maßnahmen, die Metalle vor der Zerstörung "
                 "durch Korrosion bewahren. Am einfachsten hält man Wasser und Sauerstoff "
                 "vom Metall fern. Dazu trägt man Schutzschichten auf, zum Beispiel Öl, "
                 "Fett, Lack, Kunststoff oder Email. Üblich sind auch Überzüge aus "
                 "anderen Metallen: Beim Verzinken wird Eisen mit Zink überzogen, beim "
                 "Verchromen mit Chrom. Zink schützt das Eisen sogar dann, wenn die "
                 "Schicht beschädigt ist, weil es als unedleres Metall zuerst korrodiert. "
                 "Eine Zinnschicht wie beim Weißblech schützt dagegen nur, solange sie "
                 "unverletzt ist. ",
        .text2 = "Beim kathodischen Schutz wird ein unedleres Metall, etwa Magnesium oder "
                 "Zink, leitend mit dem zu schützenden Bauteil verbunden. Dieses "
                 "Opferanode genannte Metall löst sich allmählich auf, während das "
                 "Bauteil erhalten bleibt. So schützt man Schiffe, Rohre und Tanks.",
        .text3 = "",
    },
    // 38
    {
        .word = "Verbrennung",
        .text1 = "Eine Verbrennung ist eine Reaktion eines Stoffes mit Sauerstoff, bei "
                 "der Energie als Wärme und meist auch als Licht frei wird. Sie ist also "
                 "eine Oxidation. Damit ein Stoff brennt, müssen drei Bedingungen erfüllt "
                 "sein: Ein brennbarer Stoff und genügend Sauerstoff müssen vorhanden "
                 "sein, und die Entzündungstemperatur muss erreicht sein. Fehlt eine "
                 "davon, erlischt das Feuer. Verbrennen Kohlenstoffverbindungen "
                 "vollständig, entstehen Kohlenstoffdioxid und Wasser. Bei "
                 "Sauerstoffmangel kann giftiges Kohlenstoffmonoxid entstehen.",
        .text2 = "",
        .text3 = "",
    },
    // 39
    {
        .word = "Entstehung von Elementen",
        .text1 = "Kurz nach dem Urknall entstanden fast nur die leichtesten Elemente: "
                 "Wasserstoff, Helium und etwas Lithium. Alle schwereren Elemente wurden "
                 "erst später in Sternen gebildet. Im Inneren eines Sterns herrschen "
                 "Temperaturen von vielen Millionen Grad. Dort verschmelzen "
                 "Wasserstoffkerne zu Helium; bei dieser Kernfusion wird die Energie "
                 "frei, mit der der Stern leuchtet. Ist der Wasserstoff im Kern "
                 "verbraucht, verschmilzt Helium zu Kohlenstoff und Sauerstoff. In sehr "
                 "großen Sternen entstehen Schritt für Schritt schwerere Elemente bis hin "
                 "zum Eisen. Elemente, die schwerer als Eisen sind, entstehen vor allem "
                 "durch das Einfangen von Neutronen, teils langsam in alten "
                 "Riesensternen, teils schnell bei Supernovae oder beim Zusammenstoß von "
                 "Neutronensternen. Die so gebildeten Stoffe werden ins Weltall "
                 "geschleudert und sind Bausteine für neue Sterne und Planeten.",
        .text2 = "",
        .text3 = "",
    },
    {
        .word = "GHS",
        .text1 = "GHS steht für das Global Harmonisierte System zur Einstufung und "
                 "Kennzeichnung von Chemikalien der Vereinten Nationen. Die UN haben es "
                 "2003 beschlossen, damit ein gefährlicher Stoff weltweit mit denselben "
                 "Symbolen und Sätzen gekennzeichnet wird. In der EU gilt es durch die "
                 "CLP-Verordnung (EG) Nr. 1272/2008, in Kraft seit Januar 2009. Für Stoffe "
                 "ist sie seit dem 1. Dezember 2010 verbindlich, für Gemische seit dem 1. "
                 "Juni 2015; seitdem ersetzen die H- und P-Sätze die R- und S-Sätze. ",
        .text2 = "Ein Etikett nach GHS zeigt Piktogramme, ein Signalwort und Sätze. Jedes "
                 "der neun Piktogramme ist ein schwarzes Symbol auf weißem Grund in einem "
                 "auf der Spitze stehenden Quadrat mit rotem Rand: GHS01 explodierende "
                 "Bombe, GHS02 Flamme, GHS03 Flamme über einem Kreis, GHS04 Gasflasche, "
                 "GHS05 Ätzwirkung, GHS06 Totenkopf mit gekreuzten Knochen, GHS07 "
                 "Ausrufezeichen, GHS08 Gesundheitsgefahr, GHS09 Umwelt. Das Signalwort "
                 "„Gefahr“ steht für die schwereren Gefahren, „Achtung“ für die "
                 "weniger schweren. Die H-Sätze (Gefahrenhinweise) nennen die Gefahren, "
                 "die EUH-Sätze ergänzende Hinweise, die es nur in der EU gibt. ",
        .text3 = "Im Fenster Verbindungen steht bei jeder Verbindung ihre harmonisierte "
                 "Einstufung nach VO (EG) Nr. 1272/2008, Anhang VI, i. d. F. der 23. ATP "
                 "(Anpassung an den technischen Fortschritt). Ein Stern hinter einem Code "
                 "(*) bedeutet eine Mindesteinstufung: Mit entsprechenden Daten muss der "
                 "Lieferant strenger einstufen. Zwei Sterne (**, bei H370 bis H373): Ein "
                 "Aufnahmeweg lässt sich nicht ausschließen. Drei Sterne (***, bei H360 "
                 "und H361): Genannt ist nur die Wirkung auf die Fruchtbarkeit oder auf "
                 "das Kind im Mutterleib, die schon früher eingestuft war; die andere ist "
                 "damit nicht ausgeschlossen. Ein Sammeleintrag wie „Bleiverbindungen“ "
                 "gilt für eine ganze Stoffgruppe. „Keine harmonisierte Einstufung“ "
                 "heißt: Der Stoff hat keinen Eintrag in Anhang VI, sein Lieferant stuft "
                 "ihn selbst ein, und es gelten dessen Etikett und Sicherheitsdatenblatt. "
                 "Harmlos ist der Stoff deshalb nicht. Das Fenster der H-Sätze nennt zu "
                 "einem gewählten Satz die Verbindungen von Kemora, die ihn tragen. Kemora "
                 "ersetzt weder das Sicherheitsdatenblatt noch die Gefährdungsbeurteilung.",
    },
});

// The list holds eight records, each a title and two text parts shown joined with nothing between.
// Entries 4 and 8 therefore start their second part with a blank, because the first part does not
// end with one. KEMORA_PLATFORM is spliced in by adjacent string literal concatenation, so it must
// expand to a string literal. exactly() fails the build unless kHelpTopics equals the number of
// records here.
const std::array<HelpTopic, kHelpTopics> kHelpTopicTable = exactly<kHelpTopics, HelpTopic>({
    // 1
    {
        .title = "Einleitung",
        .text1 = "Kemora ist ein Chemieprogramm für " KEMORA_PLATFORM ". Zu allen Elementen des "
                 "Periodensystems lassen sich detaillierte Informationen abfragen. In der "
                 "Verbindungsdatenbank lassen sich Informationen zu über 370 Verbindungen "
                 "abfragen. Außerdem ist eine Textdatenbank enthalten, in der zahlreiche "
                 "Chemietexte enthalten sind. Zu guter Letzt sind noch einige "
                 "Informationstafeln enthalten. ",
        .text2 = "",
    },
    // 2
    {
        .title = "Systemvoraussetzungen",
        .text1 = "Linux: Debian 12 oder ein anderes Linux mit Qt 6.4 oder neuer; etwa 35 MB "
                 "Arbeitsspeicher; 1 MB Festplattenplatz, dazu die Qt-Bibliotheken. "
                 "Windows: Windows 10 oder 11, 64 Bit; etwa 150 MB Arbeitsspeicher "
                 "(gemessen unter Wine); 21 MB Festplattenplatz, keine Installation "
                 "nötig. Bildschirm ab 800*600 Pixel. ",
        .text2 = "Auf einem kleineren oder stark vergrößerten Bildschirm zeigen die Fenster "
                 "Bildlaufleisten.",
    },
    // 3
    {
        .title = "Periodensystem",
        .text1 = "Das Periodensystem ist auch gleich der Titelbildschirm des Programms. "
                 "Alle weiteren Funktionen erreichen Sie über die Menüleiste oben. Jedes "
                 "Element hat im Periodensystem eine eigene Schaltfläche. Wenn Sie auf "
                 "die Schaltfläche eines Elements klicken, erhalten Sie Informationen zu "
                 "diesem Element. Lassen Sie den Mauszeiger einen Moment über einer "
                 "Schaltfläche ruhen, wird der Name des Elements angezeigt. Nach dem "
                 "Klick öffnet sich ein Fenster mit den Informationen zu dem gewählten "
                 "Element. Mit der Schaltfläche Kopieren legen Sie die Daten des Elements "
                 "als Text in die Zwischenablage. Von dort können Sie sie in ein "
                 "Textverarbeitungsprogramm einfügen, etwa um sie auszudrucken. Mit OK "
                 "schließen Sie das Fenster wieder. Wollen Sie nur einen Teil der "
                 "Beschreibung kopieren, markieren Sie ihn mit der Maus und kopieren Sie "
                 "ihn über das Menü der rechten Maustaste.",
        .text2 = "",
    },
    // 4
    {
        .title = "Verbindungen",
        .text1 = "Klicken Sie im Menü des Hauptbildschirms einfach auf Verbindungen und "
                 "schon gelangen Sie zu den Verbindungen. Auf der linken Seite sehen Sie "
                 "zwei Listen: In der einen stehen die Namen der Verbindungen, in der "
                 "anderen ihre Formeln. Beide Listen sind alphabetisch sortiert. Klicken "
                 "Sie einen Namen oder eine Formel an, werden auf der rechten Seite alle "
                 "verfügbaren Informationen zu dieser Verbindung angezeigt. Mit der "
                 "Schaltfläche verlassen schließen Sie die Verbindungsdatenbank und "
                 "kehren zum Hauptbildschirm zurück. Mit Kopieren legen Sie die gerade "
                 "angezeigte Verbindung mit allen ihren Daten in die Zwischenablage. Von "
                 "dort aus können Sie die Daten in ein anderes Programm, etwa eine "
                 "Textverarbeitung, einfügen.",
        .text2 = " Zu jeder Verbindung zeigt das Fenster auch ihre Kennzeichnung nach "
                 "GHS: Piktogramme, Signalwort, H- und EUH-Sätze der harmonisierten "
                 "Einstufung (VO (EG) Nr. 1272/2008, Anhang VI, i. d. F. der 23. ATP). "
                 "Steht dort „keine harmonisierte Einstufung“, stuft der Lieferant den "
                 "Stoff selbst ein; es gelten sein Etikett und sein "
                 "Sicherheitsdatenblatt, und harmlos ist der Stoff deshalb nicht. Wie man "
                 "die Angaben liest, erklärt der Eintrag GHS in der Textdatenbank. Kemora "
                 "ersetzt weder das Sicherheitsdatenblatt noch die "
                 "Gefährdungsbeurteilung.",
    },
    // 5
    {
        .title = "Textdatenbank",
        .text1 = "Über den Menüpunkt Texte gelangen Sie zur Textdatenbank mit Erklärungen "
                 "zu vielen Begriffen aus der Chemie. Auf der linken Seite sind alle "
                 "vorhandenen Texte aufgelistet. Klicken Sie ein Thema an, wird der "
                 "zugehörige Text rechts angezeigt. Mit Kopieren legen Sie den Text in "
                 "die Zwischenablage. Mit verlassen schließen Sie das Fenster.",
        .text2 = "",
    },
    // 6
    {
        .title = "Tafeln",
        .text1 = "Unter dem Menüpunkt Tafeln finden Sie noch einige Informationstafeln. "
                 "Wählen Sie mit der Maus eine aus und die Tafel wird geöffnet. Die "
                 "Elektrochemische Spannungsreihe nennt die Standardpotentiale bei 25 °C "
                 "nach dem CRC-Handbuch, 97. Auflage (2016), auf zwei Dezimalen gerundet; "
                 "jede Zeile ist als Reduktion geschrieben. Ein Klick wählt eine Zeile, "
                 "Strg+Klick wählt eine zweite dazu; mit der Tastatur wählen die "
                 "Pfeiltasten eine Zeile, die Leertaste nimmt die markierte Zeile hinzu. "
                 "Aus zwei gewählten Halbzellen berechnet das Fenster unter den Tabellen "
                 "die Zellspannung ΔE° = E°(Kathode) − E°(Anode); Kathode ist die "
                 "Halbzelle mit dem höheren Potential. Strg+C kopiert die gewählten "
                 "Zeilen mit der Zellspannung, nach Strg+A die ganze Reihe. ",
        .text2 = "Unter Gefahrstoffe stehen die R- und S-Sätze, die früher auf den "
                 "Etiketten gefährlicher Stoffe standen, und die H- und P-Sätze, die "
                 "heute gelten. Nach der CLP-Verordnung tragen in der EU Stoffe seit dem "
                 "1. Dezember 2010 und Gemische seit dem 1. Juni 2015 nur noch H- und "
                 "P-Sätze: Die H-Sätze (und die EUH-Sätze der EU) nennen die Gefahr, die "
                 "P-Sätze sagen, wie man sich schützt und was im Notfall zu tun ist. An "
                 "die Stelle der orangefarbenen Gefahrensymbole sind die Piktogramme des "
                 "GHS getreten, schwarze Symbole auf weißem Grund in einem auf der Spitze "
                 "stehenden Quadrat mit rotem Rand (siehe GHS in der Textdatenbank). "
                 "Wählen Sie einen H-Satz, nennt das Fenster die Verbindungen von Kemora, "
                 "die ihn tragen. Tippen Sie in einer Liste einen Code wie H318 ein, "
                 "springt sie zu diesem Satz.",
    },
    // 7
    {
        .title = "Tastatur",
        .text1 = "Kemora lässt sich ganz mit der Tastatur bedienen. Im Periodensystem "
                 "führen die Pfeiltasten von Element zu Element, Pos1 und Ende zum ersten "
                 "und letzten Element einer Reihe. Tippen Sie ein Symbol oder eine "
                 "Ordnungszahl ein, etwa Fe oder 26, springt die Markierung zu diesem "
                 "Element; die Eingabetaste öffnet es. Wo eine Taste nichts bewirkt, etwa "
                 "am Rand der Tabelle oder bei einer Zahl, zu der es kein Element gibt, "
                 "ertönt ein kurzer Ton. Mit Alt und dem unterstrichenen Buchstaben oder "
                 "mit F10 gelangen Sie in das Menü. ",
        .text2 = "In jedem Fenster springt die Tabulatortaste zum nächsten Feld, "
                 "Umschalt+Tab zum vorigen. Die Taste Esc schließt das Fenster, und die "
                 "Markierung steht wieder auf dem Element, von dem Sie kamen. F1 öffnet "
                 "die Hilfe zu dem Fenster, in dem Sie gerade sind; dieses Fenster "
                 "schließt sich dabei. Die angezeigten Werte und Texte lassen sich mit "
                 "der Maus markieren und mit Strg+C oder über das Menü der rechten "
                 "Maustaste kopieren. Die Schaltfläche Kopieren legt alle Daten eines "
                 "Elements oder einer Verbindung auf einmal in die Zwischenablage.",
    },
    // 8
    {
        .title = "Fehler",
        .text1 = "Das Programm wurde von uns ausführlich getestet und überprüft. Dennoch "
                 "können wir keine Garantie für die richtige Funktionsweise und die "
                 "Richtigkeit der Daten übernehmen.",
        .text2 = " Wenn Sie einen Fehler finden, schicken Sie bitte eine E-Mail mit einer "
                 "genauen Beschreibung des Fehlers an fehler@kemora.example. Fragen zum "
                 "Programm richten Sie bitte an support@kemora.example.",
    },
});
// clang-format on

} // namespace kemora
