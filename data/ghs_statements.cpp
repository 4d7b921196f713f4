// The German texts of the hazard and precautionary statements in the
// regulation's wording (Annexes III and IV of the CLP regulation as
// consolidated on 1 July 2026), changed only where the official text speaks
// to the supplier rather than to the reader of a label. Those places follow
// one rule, applied by hand to every row, so that the table holds exactly
// what a user reads:
//
//  - An instruction in angle brackets that the supplier may follow or leave
//    (route of exposure, organs, effect; H340 to H373) is left out, as on a
//    label that has nothing to add: "Kann Krebs erzeugen." (H350).
//  - A blank that a label must fill in ("…", and the substance name of
//    EUH208) becomes a few words in round brackets naming what goes there,
//    worded so that the sentence reads on: "Nach Gebrauch (betroffene
//    Körperteile, z. B. Hände) gründlich waschen." (P264). A value and its
//    units make one blank: "(Höchsttemperatur in °C/°F)" (P411). Brackets
//    are not nested: inside round brackets the words stand bare (P320).
//  - "/…" at the end of a list of alternatives (the supplier may name
//    another) is left out, the named alternatives and their slashes stay:
//    "Sofort GIFTINFORMATIONSZENTRUM/Arzt anrufen." (P310).
//  - An optional part in square brackets stays, in round brackets:
//    "Haut mit Wasser abwaschen (oder duschen)." (P353).
//  - The blank that the regulation sets between a fill-in and the full stop
//    after it goes too: "Nicht schleifen/stoßen/reiben." (P250).
//  - Nothing else changes: no full stop is added where the regulation has
//    none (H361, P280), and its capitals stay ("BEI VERSCHLUCKEN:").
//
// P378 prints two blanks ("… zum Löschen … verwenden."); the second has no
// counterpart in the English text or in the combination P370+P378, so only
// the first is shown. Three evident printing errors of the official text are
// corrected: H371 (in a part left out here), P338 ("vorhandene") and P308
// (its colon, as in its combinations).
//
// Withdrawn and annulled statements (EUH211/EUH212 were annulled by the EU
// courts, the others removed by later amendments) are kept apart, because
// older bottles still carry them: in the wording of 2008, the year most of
// them reached labels (EUH211/EUH212 in that of 2020), under the same rule.
// Statements of the UN system that the EU never adopted have no German text
// and are not here.
#include "data/ghs_statements.h"
#include "data/exact_table.h"

#include <algorithm>

namespace kemora {

// clang-format off
const std::array<GhsStatement, kHStatementCount> kHStatements = exactly<kHStatementCount, GhsStatement>({
    // H2..: physical hazards
    { .code = "H200", .text = "Instabil, explosiv.", .group = GhsGroup::Physical },
    { .code = "H201", .text = "Explosiv, Gefahr der Massenexplosion.", .group = GhsGroup::Physical },
    { .code = "H202", .text = "Explosiv; große Gefahr durch Splitter, Spreng- und Wurfstücke.", .group = GhsGroup::Physical },
    { .code = "H203", .text = "Explosiv; Gefahr durch Feuer, Luftdruck oder Splitter, Spreng- und Wurfstücke.", .group = GhsGroup::Physical },
    { .code = "H204", .text = "Gefahr durch Feuer oder Splitter, Spreng- und Wurfstücke.", .group = GhsGroup::Physical },
    { .code = "H205", .text = "Gefahr der Massenexplosion bei Feuer.", .group = GhsGroup::Physical },
    { .code = "H206", .text = "Gefahr durch Feuer, Druckstoß oder Sprengstücke; erhöhte Explosionsgefahr wenn das Desensibilisierungsmittel reduziert wird.", .group = GhsGroup::Physical },
    { .code = "H207", .text = "Gefahr durch Feuer oder Sprengstücke; erhöhte Explosionsgefahr wenn das Desensibilisierungsmittel reduziert wird.", .group = GhsGroup::Physical },
    { .code = "H208", .text = "Gefahr durch Feuer; erhöhte Explosionsgefahr wenn das Desensibilisierungsmittel reduziert wird.", .group = GhsGroup::Physical },
    { .code = "H220", .text = "Extrem entzündbares Gas.", .group = GhsGroup::Physical },
    { .code = "H221", .text = "Entzündbares Gas.", .group = GhsGroup::Physical },
    { .code = "H222", .text = "Extrem entzündbares Aerosol.", .group = GhsGroup::Physical },
    { .code = "H223", .text = "Entzündbares Aerosol.", .group = GhsGroup::Physical },
    { .code = "H224", .text = "Flüssigkeit und Dampf extrem entzündbar.", .group = GhsGroup::Physical },
    { .code = "H225", .text = "Flüssigkeit und Dampf leicht entzündbar.", .group = GhsGroup::Physical },
    { .code = "H226", .text = "Flüssigkeit und Dampf entzündbar.", .group = GhsGroup::Physical },
    { .code = "H228", .text = "Entzündbarer Feststoff.", .group = GhsGroup::Physical },
    { .code = "H229", .text = "Behälter steht unter Druck: Kann bei Erwärmung bersten.", .group = GhsGroup::Physical },
    { .code = "H230", .text = "Kann auch in Abwesenheit von Luft explosionsartig reagieren.", .group = GhsGroup::Physical },
    { .code = "H231", .text = "Kann auch in Abwesenheit von Luft bei erhöhtem Druck und/oder erhöhter Temperatur explosionsartig reagieren.", .group = GhsGroup::Physical },
    { .code = "H232", .text = "Kann sich bei Kontakt mit Luft spontan entzünden.", .group = GhsGroup::Physical },
    { .code = "H240", .text = "Erwärmung kann Explosion verursachen.", .group = GhsGroup::Physical },
    { .code = "H241", .text = "Erwärmung kann Brand oder Explosion verursachen.", .group = GhsGroup::Physical },
    { .code = "H242", .text = "Erwärmung kann Brand verursachen.", .group = GhsGroup::Physical },
    { .code = "H250", .text = "Entzündet sich in Berührung mit Luft von selbst.", .group = GhsGroup::Physical },
    { .code = "H251", .text = "Selbsterhitzungsfähig; kann in Brand geraten.", .group = GhsGroup::Physical },
    { .code = "H252", .text = "In großen Mengen selbsterhitzungsfähig; kann in Brand geraten.", .group = GhsGroup::Physical },
    { .code = "H260", .text = "In Berührung mit Wasser entstehen entzündbare Gase, die sich spontan entzünden können.", .group = GhsGroup::Physical },
    { .code = "H261", .text = "In Berührung mit Wasser entstehen entzündbare Gase.", .group = GhsGroup::Physical },
    { .code = "H270", .text = "Kann Brand verursachen oder verstärken; Oxidationsmittel.", .group = GhsGroup::Physical },
    { .code = "H271", .text = "Kann Brand oder Explosion verursachen; starkes Oxidationsmittel.", .group = GhsGroup::Physical },
    { .code = "H272", .text = "Kann Brand verstärken; Oxidationsmittel.", .group = GhsGroup::Physical },
    { .code = "H280", .text = "Enthält Gas unter Druck; kann bei Erwärmung explodieren.", .group = GhsGroup::Physical },
    { .code = "H281", .text = "Enthält tiefgekühltes Gas; kann Kälteverbrennungen oder -verletzungen verursachen.", .group = GhsGroup::Physical },
    { .code = "H290", .text = "Kann gegenüber Metallen korrosiv sein.", .group = GhsGroup::Physical },

    // H3..: health hazards
    { .code = "H300", .text = "Lebensgefahr bei Verschlucken.", .group = GhsGroup::Health },
    { .code = "H300+H310", .text = "Lebensgefahr bei Verschlucken oder Hautkontakt", .group = GhsGroup::Health },
    { .code = "H300+H330", .text = "Lebensgefahr bei Verschlucken oder Einatmen", .group = GhsGroup::Health },
    { .code = "H300+H310+H330", .text = "Lebensgefahr bei Verschlucken, Hautkontakt oder Einatmen", .group = GhsGroup::Health },
    { .code = "H301", .text = "Giftig bei Verschlucken.", .group = GhsGroup::Health },
    { .code = "H301+H311", .text = "Giftig bei Verschlucken oder Hautkontakt", .group = GhsGroup::Health },
    { .code = "H301+H331", .text = "Giftig bei Verschlucken oder Einatmen", .group = GhsGroup::Health },
    { .code = "H301+H311+H331", .text = "Giftig bei Verschlucken, Hautkontakt oder Einatmen", .group = GhsGroup::Health },
    { .code = "H302", .text = "Gesundheitsschädlich bei Verschlucken.", .group = GhsGroup::Health },
    { .code = "H302+H312", .text = "Gesundheitsschädlich bei Verschlucken oder Hautkontakt", .group = GhsGroup::Health },
    { .code = "H302+H332", .text = "Gesundheitsschädlich bei Verschlucken oder Einatmen", .group = GhsGroup::Health },
    { .code = "H302+H312+H332", .text = "Gesundheitsschädlich bei Verschlucken, Hautkontakt oder Einatmen", .group = GhsGroup::Health },
    { .code = "H304", .text = "Kann bei Verschlucken und Eindringen in die Atemwege tödlich sein.", .group = GhsGroup::Health },
    { .code = "H310", .text = "Lebensgefahr bei Hautkontakt.", .group = GhsGroup::Health },
    { .code = "H310+H330", .text = "Lebensgefahr bei Hautkontakt oder Einatmen", .group = GhsGroup::Health },
    { .code = "H311", .text = "Giftig bei Hautkontakt.", .group = GhsGroup::Health },
    { .code = "H311+H331", .text = "Giftig bei Hautkontakt oder Einatmen", .group = GhsGroup::Health },
    { .code = "H312", .text = "Gesundheitsschädlich bei Hautkontakt.", .group = GhsGroup::Health },
    { .code = "H312+H332", .text = "Gesundheitsschädlich bei Hautkontakt oder Einatmen", .group = GhsGroup::Health },
    { .code = "H314", .text = "Verursacht schwere Verätzungen der Haut und schwere Augenschäden.", .group = GhsGroup::Health },
    { .code = "H315", .text = "Verursacht Hautreizungen.", .group = GhsGroup::Health },
    { .code = "H317", .text = "Kann allergische Hautreaktionen verursachen.", .group = GhsGroup::Health },
    { .code = "H318", .text = "Verursacht schwere Augenschäden.", .group = GhsGroup::Health },
    { .code = "H319", .text = "Verursacht schwere Augenreizung.", .group = GhsGroup::Health },
    { .code = "H330", .text = "Lebensgefahr bei Einatmen.", .group = GhsGroup::Health },
    { .code = "H331", .text = "Giftig bei Einatmen.", .group = GhsGroup::Health },
    { .code = "H332", .text = "Gesundheitsschädlich bei Einatmen.", .group = GhsGroup::Health },
    { .code = "H334", .text = "Kann bei Einatmen Allergie, asthmaartige Symptome oder Atembeschwerden verursachen.", .group = GhsGroup::Health },
    { .code = "H335", .text = "Kann die Atemwege reizen.", .group = GhsGroup::Health },
    { .code = "H336", .text = "Kann Schläfrigkeit und Benommenheit verursachen.", .group = GhsGroup::Health },
    { .code = "H340", .text = "Kann genetische Defekte verursachen.", .group = GhsGroup::Health },
    { .code = "H341", .text = "Kann vermutlich genetische Defekte verursachen.", .group = GhsGroup::Health },
    { .code = "H350", .text = "Kann Krebs erzeugen.", .group = GhsGroup::Health },
    { .code = "H350i", .text = "Kann bei Einatmen Krebs erzeugen.", .group = GhsGroup::Health },
    { .code = "H351", .text = "Kann vermutlich Krebs erzeugen.", .group = GhsGroup::Health },
    { .code = "H360", .text = "Kann die Fruchtbarkeit beeinträchtigen oder das Kind im Mutterleib schädigen.", .group = GhsGroup::Health },
    { .code = "H360D", .text = "Kann das Kind im Mutterleib schädigen.", .group = GhsGroup::Health },
    { .code = "H360Df", .text = "Kann das Kind im Mutterleib schädigen. Kann vermutlich die Fruchtbarkeit beeinträchtigen.", .group = GhsGroup::Health },
    { .code = "H360F", .text = "Kann die Fruchtbarkeit beeinträchtigen.", .group = GhsGroup::Health },
    { .code = "H360FD", .text = "Kann die Fruchtbarkeit beeinträchtigen. Kann das Kind im Mutterleib schädigen.", .group = GhsGroup::Health },
    { .code = "H360Fd", .text = "Kann die Fruchtbarkeit beeinträchtigen. Kann vermutlich das Kind im Mutterleib schädigen.", .group = GhsGroup::Health },
    { .code = "H361", .text = "Kann vermutlich die Fruchtbarkeit beeinträchtigen oder das Kind im Mutterleib schädigen", .group = GhsGroup::Health },
    { .code = "H361d", .text = "Kann vermutlich das Kind im Mutterleib schädigen.", .group = GhsGroup::Health },
    { .code = "H361f", .text = "Kann vermutlich die Fruchtbarkeit beeinträchtigen.", .group = GhsGroup::Health },
    { .code = "H361fd", .text = "Kann vermutlich die Fruchtbarkeit beeinträchtigen. Kann vermutlich das Kind im Mutterleib schädigen.", .group = GhsGroup::Health },
    { .code = "H362", .text = "Kann Säuglinge über die Muttermilch schädigen.", .group = GhsGroup::Health },
    { .code = "H370", .text = "Schädigt die Organe.", .group = GhsGroup::Health },
    { .code = "H371", .text = "Kann die Organe schädigen.", .group = GhsGroup::Health },
    { .code = "H372", .text = "Schädigt die Organe bei längerer oder wiederholter Exposition.", .group = GhsGroup::Health },
    { .code = "H373", .text = "Kann die Organe schädigen bei längerer oder wiederholter Exposition.", .group = GhsGroup::Health },

    // H4..: environmental hazards
    { .code = "H400", .text = "Sehr giftig für Wasserorganismen.", .group = GhsGroup::Environmental },
    { .code = "H410", .text = "Sehr giftig für Wasserorganismen mit langfristiger Wirkung.", .group = GhsGroup::Environmental },
    { .code = "H411", .text = "Giftig für Wasserorganismen, mit langfristiger Wirkung.", .group = GhsGroup::Environmental },
    { .code = "H412", .text = "Schädlich für Wasserorganismen, mit langfristiger Wirkung.", .group = GhsGroup::Environmental },
    { .code = "H413", .text = "Kann für Wasserorganismen schädlich sein, mit langfristiger Wirkung.", .group = GhsGroup::Environmental },
    { .code = "H420", .text = "Schädigt die öffentliche Gesundheit und die Umwelt durch Ozonabbau in der äußeren Atmosphäre", .group = GhsGroup::Environmental },

    // EUH: the EU's own statements
    { .code = "EUH014", .text = "Reagiert heftig mit Wasser.", .group = GhsGroup::EuSupplement },
    { .code = "EUH018", .text = "Kann bei Verwendung explosionsfähige/entzündbare Dampf/Luft-Gemische bilden.", .group = GhsGroup::EuSupplement },
    { .code = "EUH019", .text = "Kann explosionsfähige Peroxide bilden.", .group = GhsGroup::EuSupplement },
    { .code = "EUH029", .text = "Entwickelt bei Berührung mit Wasser giftige Gase.", .group = GhsGroup::EuSupplement },
    { .code = "EUH031", .text = "Entwickelt bei Berührung mit Säure giftige Gase.", .group = GhsGroup::EuSupplement },
    { .code = "EUH032", .text = "Entwickelt bei Berührung mit Säure sehr giftige Gase.", .group = GhsGroup::EuSupplement },
    { .code = "EUH044", .text = "Explosionsgefahr bei Erhitzen unter Einschluss.", .group = GhsGroup::EuSupplement },
    { .code = "EUH066", .text = "Wiederholter Kontakt kann zu spröder oder rissiger Haut führen.", .group = GhsGroup::EuSupplement },
    { .code = "EUH070", .text = "Giftig bei Berührung mit den Augen.", .group = GhsGroup::EuSupplement },
    { .code = "EUH071", .text = "Wirkt ätzend auf die Atemwege.", .group = GhsGroup::EuSupplement },
    { .code = "EUH201", .text = "Enthält Blei. Nicht für den Anstrich von Gegenständen verwenden, die von Kindern gekaut oder gelutscht werden könnten.", .group = GhsGroup::EuSupplement },
    { .code = "EUH201A", .text = "Achtung! Enthält Blei.", .group = GhsGroup::EuSupplement },
    { .code = "EUH202", .text = "Cyanacrylat. Gefahr. Klebt innerhalb von Sekunden Haut und Augenlider zusammen. Darf nicht in die Hände von Kindern gelangen.", .group = GhsGroup::EuSupplement },
    { .code = "EUH203", .text = "Enthält Chrom (VI). Kann allergische Reaktionen hervorrufen.", .group = GhsGroup::EuSupplement },
    { .code = "EUH204", .text = "Enthält Isocyanate. Kann allergische Reaktionen hervorrufen.", .group = GhsGroup::EuSupplement },
    { .code = "EUH205", .text = "Enthält epoxidhaltige Verbindungen. Kann allergische Reaktionen hervorrufen.", .group = GhsGroup::EuSupplement },
    { .code = "EUH206", .text = "Achtung! Nicht zusammen mit anderen Produkten verwenden, da gefährliche Gase (Chlor) freigesetzt werden können.", .group = GhsGroup::EuSupplement },
    { .code = "EUH207", .text = "Achtung! Enthält Cadmium. Bei der Verwendung entstehen gefährliche Dämpfe. Hinweise des Herstellers beachten. Sicherheitsanweisungen einhalten.", .group = GhsGroup::EuSupplement },
    { .code = "EUH208", .text = "Enthält (Name des sensibilisierenden Stoffes). Kann allergische Reaktionen hervorrufen.", .group = GhsGroup::EuSupplement },
    { .code = "EUH209", .text = "Kann bei Verwendung leicht entzündbar werden.", .group = GhsGroup::EuSupplement },
    { .code = "EUH209A", .text = "Kann bei Verwendung entzündbar werden.", .group = GhsGroup::EuSupplement },
    { .code = "EUH210", .text = "Sicherheitsdatenblatt auf Anfrage erhältlich.", .group = GhsGroup::EuSupplement },
    { .code = "EUH380", .text = "Kann beim Menschen endokrine Störungen verursachen", .group = GhsGroup::EuSupplement },
    { .code = "EUH381", .text = "Steht in dem Verdacht, beim Menschen endokrine Störungen zu verursachen", .group = GhsGroup::EuSupplement },
    { .code = "EUH401", .text = "Zur Vermeidung von Risiken für Mensch und Umwelt die Gebrauchsanleitung einhalten.", .group = GhsGroup::EuSupplement },
    { .code = "EUH430", .text = "Kann endokrine Störungen in der Umwelt verursachen", .group = GhsGroup::EuSupplement },
    { .code = "EUH431", .text = "Steht in dem Verdacht, endokrine Störungen in der Umwelt zu verursachen", .group = GhsGroup::EuSupplement },
    { .code = "EUH440", .text = "Anreicherung in der Umwelt und in lebenden Organismen einschließlich Menschen", .group = GhsGroup::EuSupplement },
    { .code = "EUH441", .text = "Starke Anreicherung in der Umwelt und in lebenden Organismen einschließlich Menschen", .group = GhsGroup::EuSupplement },
    { .code = "EUH450", .text = "Kann lang anhaltende und diffuse Verschmutzung von Wasserressourcen verursachen", .group = GhsGroup::EuSupplement },
    { .code = "EUH451", .text = "Kann sehr lang anhaltende und diffuse Verschmutzung von Wasserressourcen verursachen", .group = GhsGroup::EuSupplement },
});

const std::array<GhsStatement, kPStatementCount> kPStatements = exactly<kPStatementCount, GhsStatement>({
    // P1..: general
    { .code = "P101", .text = "Ist ärztlicher Rat erforderlich, Verpackung oder Kennzeichnungsetikett bereithalten.", .group = GhsGroup::General },
    { .code = "P102", .text = "Darf nicht in die Hände von Kindern gelangen.", .group = GhsGroup::General },
    { .code = "P103", .text = "Lesen Sie sämtliche Anweisungen aufmerksam und befolgen Sie diese.", .group = GhsGroup::General },

    // P2..: prevention
    { .code = "P201", .text = "Vor Gebrauch besondere Anweisungen einholen.", .group = GhsGroup::Prevention },
    { .code = "P202", .text = "Vor Gebrauch alle Sicherheitshinweise lesen und verstehen.", .group = GhsGroup::Prevention },
    { .code = "P210", .text = "Von Hitze, heißen Oberflächen, Funken, offenen Flammen und anderen Zündquellen fernhalten. Nicht rauchen.", .group = GhsGroup::Prevention },
    { .code = "P211", .text = "Nicht gegen offene Flamme oder andere Zündquelle sprühen.", .group = GhsGroup::Prevention },
    { .code = "P212", .text = "Erhitzen unter Einschluss und Reduzierung des Desensibilisierungsmittels vermeiden.", .group = GhsGroup::Prevention },
    { .code = "P220", .text = "Von Kleidung und anderen brennbaren Materialien fernhalten.", .group = GhsGroup::Prevention },
    { .code = "P222", .text = "Keinen Kontakt mit Luft zulassen.", .group = GhsGroup::Prevention },
    { .code = "P223", .text = "Keinen Kontakt mit Wasser zulassen.", .group = GhsGroup::Prevention },
    { .code = "P230", .text = "Feucht halten mit (geeignetem Mittel)", .group = GhsGroup::Prevention },
    { .code = "P231", .text = "Inhalt unter inertem Gas handhaben und aufbewahren.", .group = GhsGroup::Prevention },
    { .code = "P231+P232", .text = "Inhalt unter inertem Gas handhaben und aufbewahren. Vor Feuchtigkeit schützen.", .group = GhsGroup::Prevention },
    { .code = "P232", .text = "Vor Feuchtigkeit schützen.", .group = GhsGroup::Prevention },
    { .code = "P233", .text = "Behälter dicht verschlossen halten.", .group = GhsGroup::Prevention },
    { .code = "P234", .text = "Nur in Originalverpackung aufbewahren.", .group = GhsGroup::Prevention },
    { .code = "P235", .text = "Kühl halten.", .group = GhsGroup::Prevention },
    { .code = "P240", .text = "Behälter und zu befüllende Anlage erden.", .group = GhsGroup::Prevention },
    { .code = "P241", .text = "Explosionsgeschützte (elektrische/Lüftungs-/Beleuchtungs-) Geräte verwenden.", .group = GhsGroup::Prevention },
    { .code = "P242", .text = "Funkenarmes Werkzeug verwenden.", .group = GhsGroup::Prevention },
    { .code = "P243", .text = "Maßnahmen gegen elektrostatische Entladungen treffen.", .group = GhsGroup::Prevention },
    { .code = "P244", .text = "Ventile und Ausrüstungsteile öl- und fettfrei halten.", .group = GhsGroup::Prevention },
    { .code = "P250", .text = "Nicht schleifen/stoßen/reiben.", .group = GhsGroup::Prevention },
    { .code = "P251", .text = "Nicht durchstechen oder verbrennen, auch nicht nach Gebrauch.", .group = GhsGroup::Prevention },
    { .code = "P260", .text = "Staub/Rauch/Gas/Nebel/Dampf/Aerosol nicht einatmen.", .group = GhsGroup::Prevention },
    { .code = "P261", .text = "Einatmen von Staub/Rauch/Gas/Nebel/Dampf/Aerosol vermeiden.", .group = GhsGroup::Prevention },
    { .code = "P262", .text = "Nicht in die Augen, auf die Haut oder auf die Kleidung gelangen lassen.", .group = GhsGroup::Prevention },
    { .code = "P263", .text = "Berührung während Schwangerschaft und Stillzeit vermeiden.", .group = GhsGroup::Prevention },
    { .code = "P264", .text = "Nach Gebrauch (betroffene Körperteile, z. B. Hände) gründlich waschen.", .group = GhsGroup::Prevention },
    { .code = "P270", .text = "Bei Gebrauch nicht essen, trinken oder rauchen.", .group = GhsGroup::Prevention },
    { .code = "P271", .text = "Nur im Freien oder in gut belüfteten Räumen verwenden.", .group = GhsGroup::Prevention },
    { .code = "P272", .text = "Kontaminierte Arbeitskleidung nicht außerhalb des Arbeitsplatzes tragen.", .group = GhsGroup::Prevention },
    { .code = "P273", .text = "Freisetzung in die Umwelt vermeiden.", .group = GhsGroup::Prevention },
    { .code = "P280", .text = "Schutzhandschuhe/Schutzkleidung/Augenschutz/Gesichtsschutz/Gehörschutz tragen", .group = GhsGroup::Prevention },
    { .code = "P282", .text = "Schutzhandschuhe mit Kälteisolierung und zusätzlich Gesichtsschild oder Augenschutz tragen.", .group = GhsGroup::Prevention },
    { .code = "P283", .text = "Schwer entflammbare oder flammhemmende Kleidung tragen.", .group = GhsGroup::Prevention },
    { .code = "P284", .text = "(Bei unzureichender Belüftung) Atemschutz tragen.", .group = GhsGroup::Prevention },

    // P3..: response
    { .code = "P301", .text = "BEI VERSCHLUCKEN:", .group = GhsGroup::Response },
    { .code = "P301+P310", .text = "BEI VERSCHLUCKEN: Sofort GIFTINFORMATIONSZENTRUM/Arzt anrufen.", .group = GhsGroup::Response },
    { .code = "P301+P312", .text = "BEI VERSCHLUCKEN: Bei Unwohlsein GIFTINFORMATIONSZENTRUM/Arzt anrufen.", .group = GhsGroup::Response },
    { .code = "P301+P330+P331", .text = "BEI VERSCHLUCKEN: Mund ausspülen. KEIN Erbrechen herbeiführen.", .group = GhsGroup::Response },
    { .code = "P302", .text = "BEI BERÜHRUNG MIT DER HAUT:", .group = GhsGroup::Response },
    { .code = "P302+P334", .text = "BEI BERÜHRUNG MIT DER HAUT: In kaltes Wasser tauchen oder nassen Verband anlegen.", .group = GhsGroup::Response },
    { .code = "P302+P352", .text = "BEI BERÜHRUNG MIT DER HAUT: Mit viel Wasser waschen.", .group = GhsGroup::Response },
    { .code = "P302+P335+P334", .text = "BEI BERÜHRUNG MIT DER HAUT: Lose Partikel von der Haut abbürsten. In kaltes Wasser tauchen (oder nassen Verband anlegen).", .group = GhsGroup::Response },
    { .code = "P303", .text = "BEI BERÜHRUNG MIT DER HAUT (oder dem Haar):", .group = GhsGroup::Response },
    { .code = "P303+P361+P353", .text = "BEI BERÜHRUNG MIT DER HAUT (oder dem Haar): Alle kontaminierten Kleidungsstücke sofort ausziehen. Haut mit Wasser abwaschen (oder duschen).", .group = GhsGroup::Response },
    { .code = "P304", .text = "BEI EINATMEN:", .group = GhsGroup::Response },
    { .code = "P304+P340", .text = "BEI EINATMEN: Die Person an die frische Luft bringen und für ungehinderte Atmung sorgen.", .group = GhsGroup::Response },
    { .code = "P305", .text = "BEI KONTAKT MIT DEN AUGEN:", .group = GhsGroup::Response },
    { .code = "P305+P351+P338", .text = "BEI KONTAKT MIT DEN AUGEN: Einige Minuten lang behutsam mit Wasser spülen. Eventuell vorhandene Kontaktlinsen nach Möglichkeit entfernen. Weiter spülen.", .group = GhsGroup::Response },
    { .code = "P306", .text = "BEI KONTAKT MIT DER KLEIDUNG:", .group = GhsGroup::Response },
    { .code = "P306+P360", .text = "BEI KONTAKT MIT DER KLEIDUNG: Kontaminierte Kleidung und Haut sofort mit viel Wasser abwaschen und danach Kleidung ausziehen.", .group = GhsGroup::Response },
    { .code = "P308", .text = "BEI Exposition oder falls betroffen:", .group = GhsGroup::Response },
    { .code = "P308+P311", .text = "BEI Exposition oder falls betroffen: GIFTINFORMATIONSZENTRUM/Arzt anrufen.", .group = GhsGroup::Response },
    { .code = "P308+P313", .text = "BEI Exposition oder falls betroffen: Ärztlichen Rat einholen/ärztliche Hilfe hinzuziehen.", .group = GhsGroup::Response },
    { .code = "P310", .text = "Sofort GIFTINFORMATIONSZENTRUM/Arzt anrufen.", .group = GhsGroup::Response },
    { .code = "P311", .text = "GIFTINFORMATIONSZENTRUM/Arzt anrufen.", .group = GhsGroup::Response },
    { .code = "P312", .text = "Bei Unwohlsein GIFTINFORMATIONSZENTRUM/Arzt anrufen.", .group = GhsGroup::Response },
    { .code = "P313", .text = "Ärztlichen Rat einholen/ärztliche Hilfe hinzuziehen.", .group = GhsGroup::Response },
    { .code = "P314", .text = "Bei Unwohlsein ärztlichen Rat einholen/ärztliche Hilfe hinzuziehen.", .group = GhsGroup::Response },
    { .code = "P315", .text = "Sofort ärztlichen Rat einholen/ärztliche Hilfe hinzuziehen.", .group = GhsGroup::Response },
    { .code = "P320", .text = "Besondere Behandlung dringend erforderlich (siehe ergänzende Hinweise auf diesem Kennzeichnungsetikett).", .group = GhsGroup::Response },
    { .code = "P321", .text = "Besondere Behandlung (siehe ergänzende Hinweise auf diesem Kennzeichnungsetikett).", .group = GhsGroup::Response },
    { .code = "P330", .text = "Mund ausspülen.", .group = GhsGroup::Response },
    { .code = "P331", .text = "KEIN Erbrechen herbeiführen.", .group = GhsGroup::Response },
    { .code = "P332", .text = "Bei Hautreizung:", .group = GhsGroup::Response },
    { .code = "P332+P313", .text = "Bei Hautreizung: Ärztlichen Rat einholen/ärztliche Hilfe hinzuziehen.", .group = GhsGroup::Response },
    { .code = "P333", .text = "Bei Hautreizung oder -ausschlag:", .group = GhsGroup::Response },
    { .code = "P333+P313", .text = "Bei Hautreizung oder -ausschlag: Ärztlichen Rat einholen/ärztliche Hilfe hinzuziehen.", .group = GhsGroup::Response },
    { .code = "P334", .text = "In kaltes Wasser tauchen (oder nassen Verband anlegen).", .group = GhsGroup::Response },
    { .code = "P335", .text = "Lose Partikel von der Haut abbürsten.", .group = GhsGroup::Response },
    { .code = "P336", .text = "Vereiste Bereiche mit lauwarmem Wasser auftauen. Betroffenen Bereich nicht reiben.", .group = GhsGroup::Response },
    { .code = "P336+P315", .text = "Vereiste Bereiche mit lauwarmem Wasser auftauen. Betroffenen Bereich nicht reiben. Sofort ärztlichen Rat einholen/ärztliche Hilfe hinzuziehen.", .group = GhsGroup::Response },
    { .code = "P337", .text = "Bei anhaltender Augenreizung:", .group = GhsGroup::Response },
    { .code = "P337+P313", .text = "Bei anhaltender Augenreizung: Ärztlichen Rat einholen/ärztliche Hilfe hinzuziehen.", .group = GhsGroup::Response },
    { .code = "P338", .text = "Eventuell vorhandene Kontaktlinsen nach Möglichkeit entfernen. Weiter ausspülen.", .group = GhsGroup::Response },
    { .code = "P340", .text = "Die Person an die frische Luft bringen und für ungehinderte Atmung sorgen.", .group = GhsGroup::Response },
    { .code = "P342", .text = "Bei Symptomen der Atemwege:", .group = GhsGroup::Response },
    { .code = "P342+P311", .text = "Bei Symptomen der Atemwege: GIFTINFORMATIONSZENTRUM/Arzt anrufen.", .group = GhsGroup::Response },
    { .code = "P351", .text = "Einige Minuten lang behutsam mit Wasser ausspülen.", .group = GhsGroup::Response },
    { .code = "P352", .text = "Mit viel Wasser waschen.", .group = GhsGroup::Response },
    { .code = "P353", .text = "Haut mit Wasser abwaschen (oder duschen).", .group = GhsGroup::Response },
    { .code = "P360", .text = "Kontaminierte Kleidung und Haut sofort mit viel Wasser abwaschen und danach Kleidung ausziehen.", .group = GhsGroup::Response },
    { .code = "P361", .text = "Alle kontaminierten Kleidungsstücke sofort ausziehen.", .group = GhsGroup::Response },
    { .code = "P361+P364", .text = "Alle kontaminierten Kleidungsstücke sofort ausziehen und vor erneutem Tragen waschen.", .group = GhsGroup::Response },
    { .code = "P362", .text = "Kontaminierte Kleidung ausziehen.", .group = GhsGroup::Response },
    { .code = "P362+P364", .text = "Kontaminierte Kleidung ausziehen und vor erneutem Tragen waschen.", .group = GhsGroup::Response },
    { .code = "P363", .text = "Kontaminierte Kleidung vor erneutem Tragen waschen.", .group = GhsGroup::Response },
    { .code = "P364", .text = "Und vor erneutem Tragen waschen.", .group = GhsGroup::Response },
    { .code = "P370", .text = "Bei Brand:", .group = GhsGroup::Response },
    { .code = "P370+P376", .text = "Bei Brand: Undichtigkeit beseitigen, wenn gefahrlos möglich.", .group = GhsGroup::Response },
    { .code = "P370+P378", .text = "Bei Brand: (geeignetes Löschmittel) zum Löschen verwenden.", .group = GhsGroup::Response },
    { .code = "P370+P380+P375", .text = "Bei Brand: Umgebung räumen. Wegen Explosionsgefahr Brand aus der Entfernung bekämpfen.", .group = GhsGroup::Response },
    { .code = "P370+P372+P380+P373", .text = "Bei Brand: Explosionsgefahr. Umgebung räumen. KEINE Brandbekämpfung, wenn das Feuer explosive Stoffe/Gemische/Erzeugnisse erreicht.", .group = GhsGroup::Response },
    { .code = "P370+P380+P375[+P378]", .text = "Bei Brand: Umgebung räumen. Wegen Explosionsgefahr Brand aus der Entfernung bekämpfen. (Geeignetes Löschmittel zum Löschen verwenden.)", .group = GhsGroup::Response },
    { .code = "P371", .text = "Bei Großbrand und großen Mengen:", .group = GhsGroup::Response },
    { .code = "P371+P380+P375", .text = "Bei Großbrand und großen Mengen: Umgebung räumen. Wegen Explosionsgefahr Brand aus der Entfernung bekämpfen.", .group = GhsGroup::Response },
    { .code = "P372", .text = "Explosionsgefahr.", .group = GhsGroup::Response },
    { .code = "P373", .text = "KEINE Brandbekämpfung, wenn das Feuer explosive Stoffe/Gemische/Erzeugnisse erreicht.", .group = GhsGroup::Response },
    { .code = "P375", .text = "Wegen Explosionsgefahr Brand aus der Entfernung bekämpfen.", .group = GhsGroup::Response },
    { .code = "P376", .text = "Undichtigkeit beseitigen, wenn gefahrlos möglich.", .group = GhsGroup::Response },
    { .code = "P377", .text = "Brand von ausströmendem Gas: Nicht löschen, bis Undichtigkeit gefahrlos beseitigt werden kann.", .group = GhsGroup::Response },
    { .code = "P378", .text = "(Geeignetes Löschmittel) zum Löschen verwenden.", .group = GhsGroup::Response },
    { .code = "P380", .text = "Umgebung räumen.", .group = GhsGroup::Response },
    { .code = "P381", .text = "Bei Undichtigkeit alle Zündquellen entfernen.", .group = GhsGroup::Response },
    { .code = "P390", .text = "Verschüttete Mengen aufnehmen, um Materialschäden zu vermeiden.", .group = GhsGroup::Response },
    { .code = "P391", .text = "Verschüttete Mengen aufnehmen.", .group = GhsGroup::Response },

    // P4..: storage
    { .code = "P401", .text = "Aufbewahren gemäß (geltenden Vorschriften).", .group = GhsGroup::Storage },
    { .code = "P402", .text = "An einem trockenen Ort aufbewahren.", .group = GhsGroup::Storage },
    { .code = "P402+P404", .text = "An einem trockenen Ort aufbewahren. In einem geschlossenen Behälter aufbewahren.", .group = GhsGroup::Storage },
    { .code = "P403", .text = "An einem gut belüfteten Ort aufbewahren.", .group = GhsGroup::Storage },
    { .code = "P403+P233", .text = "An einem gut belüfteten Ort aufbewahren. Behälter dicht verschlossen halten.", .group = GhsGroup::Storage },
    { .code = "P403+P235", .text = "An einem gut belüfteten Ort aufbewahren. Kühl halten.", .group = GhsGroup::Storage },
    { .code = "P404", .text = "In einem geschlossenen Behälter aufbewahren.", .group = GhsGroup::Storage },
    { .code = "P405", .text = "Unter Verschluss aufbewahren.", .group = GhsGroup::Storage },
    { .code = "P406", .text = "In korrosionsbeständigem Behälter mit korrosionsbeständiger Innenauskleidung aufbewahren.", .group = GhsGroup::Storage },
    { .code = "P407", .text = "Luftspalt zwischen Stapeln oder Paletten lassen.", .group = GhsGroup::Storage },
    { .code = "P410", .text = "Vor Sonnenbestrahlung schützen.", .group = GhsGroup::Storage },
    { .code = "P410+P403", .text = "Vor Sonnenbestrahlung schützen. An einem gut belüfteten Ort aufbewahren.", .group = GhsGroup::Storage },
    { .code = "P410+P412", .text = "Vor Sonnenbestrahlung schützen und nicht Temperaturen über 50 °C/122 °F aussetzen.", .group = GhsGroup::Storage },
    { .code = "P411", .text = "Bei Temperaturen nicht über (Höchsttemperatur in °C/°F) aufbewahren.", .group = GhsGroup::Storage },
    { .code = "P412", .text = "Nicht Temperaturen über 50 °C/122 °F aussetzen.", .group = GhsGroup::Storage },
    { .code = "P413", .text = "Schüttgut in Mengen von mehr als (Menge in kg/lbs) bei Temperaturen nicht über (Höchsttemperatur in °C/°F) aufbewahren.", .group = GhsGroup::Storage },
    { .code = "P420", .text = "Getrennt aufbewahren.", .group = GhsGroup::Storage },

    // P5..: disposal
    { .code = "P501", .text = "Inhalt/Behälter (einer geeigneten Entsorgung) zuführen.", .group = GhsGroup::Disposal },
    { .code = "P502", .text = "Informationen zur Wiederverwendung oder Wiederverwertung beim Hersteller oder Lieferanten erfragen.", .group = GhsGroup::Disposal },
});

const std::array<GhsStatement, kWithdrawnHStatementCount> kWithdrawnHStatements = exactly<kWithdrawnHStatementCount, GhsStatement>({
    { .code = "EUH001", .text = "In trockenem Zustand explosionsgefährlich.", .group = GhsGroup::EuSupplement, .withdrawn = true },
    { .code = "EUH006", .text = "Mit und ohne Luft explosionsfähig.", .group = GhsGroup::EuSupplement, .withdrawn = true },
    { .code = "EUH059", .text = "Die Ozonschicht schädigend.", .group = GhsGroup::EuSupplement, .withdrawn = true },
    { .code = "EUH211", .text = "Achtung! Beim Sprühen können gefährliche lungengängige Tröpfchen entstehen. Aerosol oder Nebel nicht einatmen.", .group = GhsGroup::EuSupplement, .withdrawn = true },
    { .code = "EUH212", .text = "Achtung! Bei der Verwendung kann gefährlicher lungengängiger Staub entstehen. Staub nicht einatmen.", .group = GhsGroup::EuSupplement, .withdrawn = true },
});

const std::array<GhsStatement, kWithdrawnPStatementCount> kWithdrawnPStatements = exactly<kWithdrawnPStatementCount, GhsStatement>({
    { .code = "P221", .text = "Mischen mit brennbaren Stoffen unbedingt verhindern.", .group = GhsGroup::Prevention, .withdrawn = true },
    { .code = "P235+P410", .text = "Kühl halten. Vor Sonnenbestrahlung schützen.", .group = GhsGroup::Prevention, .withdrawn = true },
    { .code = "P281", .text = "Vorgeschriebene persönliche Schutzausrüstung verwenden.", .group = GhsGroup::Prevention, .withdrawn = true },
    { .code = "P285", .text = "Bei unzureichender Belüftung Atemschutz tragen.", .group = GhsGroup::Prevention, .withdrawn = true },
    { .code = "P302+P350", .text = "BEI KONTAKT MIT DER HAUT: Behutsam mit viel Wasser und Seife waschen.", .group = GhsGroup::Response, .withdrawn = true },
    { .code = "P304+P341", .text = "BEI EINATMEN: Bei Atembeschwerden an die frische Luft bringen und in einer Position ruhigstellen, die das Atmen erleichtert.", .group = GhsGroup::Response, .withdrawn = true },
    { .code = "P307", .text = "BEI Exposition:", .group = GhsGroup::Response, .withdrawn = true },
    { .code = "P307+P311", .text = "BEI Exposition: GIFTINFORMATIONSZENTRUM oder Arzt anrufen.", .group = GhsGroup::Response, .withdrawn = true },
    { .code = "P309", .text = "BEI Exposition oder Unwohlsein:", .group = GhsGroup::Response, .withdrawn = true },
    { .code = "P309+P311", .text = "BEI Exposition oder Unwohlsein: GIFTINFORMATIONSZENTRUM oder Arzt anrufen.", .group = GhsGroup::Response, .withdrawn = true },
    { .code = "P322", .text = "Gezielte Maßnahmen (siehe ergänzende Hinweise auf diesem Kennzeichnungsetikett).", .group = GhsGroup::Response, .withdrawn = true },
    { .code = "P335+P334", .text = "Lose Partikel von der Haut abbürsten. In kaltes Wasser tauchen/nassen Verband anlegen.", .group = GhsGroup::Response, .withdrawn = true },
    { .code = "P341", .text = "Bei Atembeschwerden an die frische Luft bringen und in einer Position ruhigstellen, die das Atmen erleichtert.", .group = GhsGroup::Response, .withdrawn = true },
    { .code = "P350", .text = "Behutsam mit viel Wasser und Seife waschen.", .group = GhsGroup::Response, .withdrawn = true },
    { .code = "P370+P380", .text = "Bei Brand: Umgebung räumen.", .group = GhsGroup::Response, .withdrawn = true },
    { .code = "P374", .text = "Brandbekämpfung mit üblichen Vorsichtsmaßnahmen aus angemessener Entfernung.", .group = GhsGroup::Response, .withdrawn = true },
    { .code = "P411+P235", .text = "Kühl und bei Temperaturen von nicht mehr als (Höchsttemperatur in °C) aufbewahren.", .group = GhsGroup::Storage, .withdrawn = true },
    { .code = "P422", .text = "Inhalt in/unter (geeigneter Flüssigkeit oder inertem Gas) aufbewahren.", .group = GhsGroup::Storage, .withdrawn = true },
});
// clang-format on

std::string_view ghsGroupName(GhsGroup group)
{
    switch (group) {
    case GhsGroup::Physical:
        return "Physikalische Gefahren";
    case GhsGroup::Health:
        return "Gesundheitsgefahren";
    case GhsGroup::Environmental:
        return "Umweltgefahren";
    case GhsGroup::EuSupplement:
        return "Ergänzende Hinweise der EU (EUH)";
    case GhsGroup::General:
        return "Allgemein";
    case GhsGroup::Prevention:
        return "Prävention";
    case GhsGroup::Response:
        return "Reaktion";
    case GhsGroup::Storage:
        return "Lagerung";
    case GhsGroup::Disposal:
        return "Entsorgung";
    }
    return {};
}

std::string spokenStatement(const GhsStatement &statement)
{
    std::string spoken(statement.code);
    if (statement.withdrawn) {
        spoken += " (";
        spoken += kWithdrawnMark;
        spoken += ')';
    }
    spoken += ": ";
    spoken += statement.text;
    return spoken;
}

namespace {

// Codes are ASCII; what is typed may not be, and then simply matches nothing.
bool isAsciiLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

char asciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

// The code as someone types it who leaves out the letters: the letters before
// each number go, those after it stay ("H300+H310" -> "300+310", "H360Fd" ->
// "360Fd", "EUH201A" -> "201A").
std::string numbersOnly(std::string_view code)
{
    std::string out;
    bool inNumber = false;
    for (const char c : code) {
        if (c == '+')
            inNumber = false;
        else if (c >= '0' && c <= '9')
            inNumber = true;
        else if (isAsciiLetter(c) && !inNumber)
            continue;
        out += c;
    }
    return out;
}

bool startsWith(std::string_view text, std::string_view prefix, bool ignoreCase)
{
    if (prefix.size() > text.size())
        return false;
    return std::equal(prefix.begin(), prefix.end(), text.begin(),
        [ignoreCase](char a, char b) { return ignoreCase ? asciiLower(a) == asciiLower(b) : a == b; });
}

} // namespace

std::optional<std::size_t> findStatement(std::span<const GhsStatement> list, std::string_view typed)
{
    std::string key;
    for (const char c : typed)
        if (c != ' ')
            key += c;
    if (key.empty())
        return std::nullopt;
    const bool withLetters = isAsciiLetter(key.front());
    for (const bool ignoreCase : {false, true}) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            const std::string_view code = list[i].code;
            if (withLetters ? startsWith(code, key, ignoreCase)
                            : startsWith(numbersOnly(code), key, ignoreCase))
                return i;
        }
    }
    return std::nullopt;
}

} // namespace kemora
