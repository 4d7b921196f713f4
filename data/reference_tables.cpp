// The hazard (R) and safety (S) phrases as printed on labels of dangerous
// substances, and the standard potentials of the electrochemical series.
//
// The phrase texts keep the label wording of the 1990s ("explosionsfähig"),
// including R 13, R 47 and S 34, which were later withdrawn, but in today's
// spelling, as the 2001 list prints them ("Unter Verschluss").
// Runs of dots stand where the label names a substance or value.
#include "data/reference_tables.h"
#include "data/exact_table.h"

namespace kemora {

// clang-format off
const std::array<Phrase, 64> kRPhrases = exactly<64, Phrase>({
    { .number = 1, .text = "In trockenem Zustand explosionsfähig" },
    { .number = 2, .text = "Durch Schlag, Reibung, Feuer oder andere Zündquellen explosionsfähig" },
    { .number = 3, .text = "Durch Schlag, Reibung, Feuer oder andere Zündquellen besonders explosionsfähig" },
    { .number = 4, .text = "Bildet hochempfindliche explosionsfähige Metallverbindungen" },
    { .number = 5, .text = "Beim Erwärmen explosionsfähig" },
    { .number = 6, .text = "Mit und ohne Luft explosionsfähig" },
    { .number = 7, .text = "Kann Brand verursachen" },
    { .number = 8, .text = "Feuergefahr bei Berührung mit brennbaren Stoffen" },
    { .number = 9, .text = "Explosionsgefahr bei Mischung mit brennbaren Stoffen" },
    { .number = 10, .text = "Entzündlich" },
    { .number = 11, .text = "Leichtentzündlich" },
    { .number = 12, .text = "Hochentzündlich" },
    { .number = 13, .text = "Hochentzündliches Flüssiggas" },
    { .number = 14, .text = "Reagiert heftig mit Wasser" },
    { .number = 15, .text = "Reagiert mit Wasser unter Bildung hochentzündlicher Gase" },
    { .number = 16, .text = "Explosionsfähig in Mischung mit brandfördernden Stoffen" },
    { .number = 17, .text = "Selbstentzündlich an der Luft" },
    { .number = 18, .text = "Bei Gebrauch Bildung explosionsfähiger/leichtentzündlicher Dampf-Luftgemische möglich" },
    { .number = 19, .text = "Kann explosionsfähige Peroxide bilden" },
    { .number = 20, .text = "Gesundheitsschädlich beim Einatmen" },
    { .number = 21, .text = "Gesundheitsschädlich bei Berührung mit der Haut" },
    { .number = 22, .text = "Gesundheitsschädlich beim Verschlucken" },
    { .number = 23, .text = "Giftig beim Einatmen" },
    { .number = 24, .text = "Giftig bei Berührung mit der Haut" },
    { .number = 25, .text = "Giftig beim Verschlucken" },
    { .number = 26, .text = "Sehr giftig beim Einatmen" },
    { .number = 27, .text = "Sehr giftig bei Berührung mit der Haut" },
    { .number = 28, .text = "Sehr giftig beim Verschlucken" },
    { .number = 29, .text = "Entwickelt bei Berührung mit Wasser giftige Gase" },
    { .number = 30, .text = "Kann bei Gebrauch leicht entzündlich werden" },
    { .number = 31, .text = "Entwickelt bei Berührung mit Säure giftige Gase" },
    { .number = 32, .text = "Entwickelt bei Berührung mit Säure sehr giftige Gase" },
    { .number = 33, .text = "Gefahr kumulativer Wirkungen" },
    { .number = 34, .text = "Verursacht Verätzungen" },
    { .number = 35, .text = "Verursacht schwere Verätzungen" },
    { .number = 36, .text = "Reizt die Augen" },
    { .number = 37, .text = "Reizt die Atmungsorgane" },
    { .number = 38, .text = "Reizt die Haut" },
    { .number = 39, .text = "Ernste Gefahr irreversiblen Schadens" },
    { .number = 40, .text = "Irreversibler Schaden möglich" },
    { .number = 41, .text = "Gefahr ernster Augenschäden" },
    { .number = 42, .text = "Sensibilisierung durch Einatmen möglich" },
    { .number = 43, .text = "Sensibilisierung durch Hautkontakt möglich" },
    { .number = 44, .text = "Explosionsgefahr bei Erhitzen unter Einschluss" },
    { .number = 45, .text = "Kann Krebs erzeugen" },
    { .number = 46, .text = "Kann vererbbare Schäden verursachen" },
    { .number = 47, .text = "Kann Missbildungen verursachen" },
    { .number = 48, .text = "Gefahr ernster Gesundheitsschäden bei längerer Exposition" },
    { .number = 49, .text = "Kann Krebs erzeugen beim Einatmen" },
    { .number = 50, .text = "Sehr giftig für Wasserorganismen" },
    { .number = 51, .text = "Giftig für Wasserorganismen" },
    { .number = 52, .text = "Schädlich für Wasserorganismen" },
    { .number = 53, .text = "Kann in Gewässern längerfristig schädliche Wirkungen haben" },
    { .number = 54, .text = "Giftig für Pflanzen" },
    { .number = 55, .text = "Giftig für Tiere" },
    { .number = 56, .text = "Giftig für Bodenorganismen" },
    { .number = 57, .text = "Giftig für Bienen" },
    { .number = 58, .text = "Kann längerfristig schädliche Wirkungen auf die Umwelt haben" },
    { .number = 59, .text = "Gefährlich für die Ozonschicht" },
    { .number = 60, .text = "Kann die Fortpflanzungsfähigkeit beeinträchtigen" },
    { .number = 61, .text = "Kann das Kind im Mutterleib schädigen" },
    { .number = 62, .text = "Kann möglicherweise die Fortpflanzungsfähigkeit beeinträchtigen" },
    { .number = 63, .text = "Kann das Kind im Mutterleib möglicherweise schädigen" },
    { .number = 64, .text = "Kann Säuglinge über die Muttermilch schädigen" },
});

// No entries for 10, 11, 19, 31, 32, 44, 54, 55 and 58. S 42 ends in a blank.
const std::array<Phrase, 53> kSPhrases = exactly<53, Phrase>({
    { .number = 1, .text = "Unter Verschluss aufbewahren" },
    { .number = 2, .text = "Darf nicht in die Hände von Kindern gelangen" },
    { .number = 3, .text = "Kühl aufbewahren" },
    { .number = 4, .text = "Von Wohnplätzen fernhalten" },
    { .number = 5, .text = "Unter ...... aufbewahren (geeignete Flüssigkeit ist vom Hersteller anzugeben)" },
    { .number = 6, .text = "Unter ...... aufbewahren (inertes Gas ist vom Hersteller anzugeben)" },
    { .number = 7, .text = "Behälter dicht geschlossen halten" },
    { .number = 8, .text = "Behälter trocken halten" },
    { .number = 9, .text = "Behälter an einem gut gelüfteten Ort aufbewahren" },
    { .number = 12, .text = "Behälter nicht gasdicht verschließen" },
    { .number = 13, .text = "Von Nahrungsmitteln, Getränken und Futtermitteln fernhalten" },
    { .number = 14, .text = "Von ....... fernhalten (inkompatible Substanzen sind vom Hersteller anzugeben)" },
    { .number = 15, .text = "Vor Hitze schützen" },
    { .number = 16, .text = "Von Zündquellen fernhalten – Nicht rauchen" },
    { .number = 17, .text = "Von brennbaren Stoffen fernhalten" },
    { .number = 18, .text = "Behälter mit Vorsicht öffnen und handhaben" },
    { .number = 20, .text = "Bei der Arbeit nicht essen und trinken" },
    { .number = 21, .text = "Bei der Arbeit nicht rauchen" },
    { .number = 22, .text = "Staub nicht einatmen" },
    { .number = 23, .text = "Gas/Rauch/Dampf/Aerosol nicht einatmen (geeignete Bezeichnung(en) vom Hersteller anzugeben)" },
    { .number = 24, .text = "Berührung mit der Haut vermeiden" },
    { .number = 25, .text = "Berührung mit den Augen vermeiden" },
    { .number = 26, .text = "Bei Berührung mit den Augen sofort gründlich mit Wasser abspülen und Arzt konsultieren" },
    { .number = 27, .text = "Beschmutzte, getränkte Kleidung sofort ausziehen" },
    { .number = 28, .text = "Bei Berührung mit der Haut sofort abwaschen mit viel ...... (vom Hersteller anzugeben)" },
    { .number = 29, .text = "Nicht in die Kanalisation gelangen lassen" },
    { .number = 30, .text = "Niemals Wasser hinzugießen" },
    { .number = 33, .text = "Maßnahmen gegen elektrostatische Aufladungen treffen" },
    { .number = 34, .text = "Schlag und Reibung vermeiden" },
    { .number = 35, .text = "Abfälle und Behälter müssen in gesicherter Weise beseitigt werden" },
    { .number = 36, .text = "Bei der Arbeit geeignete Schutzkleidung tragen" },
    { .number = 37, .text = "Geeignete Schutzhandschuhe tragen" },
    { .number = 38, .text = "Bei unzureichender Belüftung Atemschutzgerät anlegen" },
    { .number = 39, .text = "Schutzbrille/Gesichtsschutz tragen" },
    { .number = 40, .text = "Fußboden und verunreinigte Gegenstände mit ......... reinigen (Material vom Hersteller anzugeben)" },
    { .number = 41, .text = "Explosions- und Brandgase nicht einatmen" },
    { .number = 42, .text = "Beim Räuchern/Versprühen geeignetes Atemschutzgerät anlegen (geeignete Bezeichnung(en) vom Hersteller anzugeben) " },
    { .number = 43, .text = "Zum Löschen ...... (vom Hersteller anzugeben) verwenden (wenn Wasser die Gefahr erhöht, anfügen: \"Kein Wasser verwenden\")" },
    { .number = 45, .text = "Bei Unfall oder Unwohlsein sofort Arzt zuziehen (wenn möglich, dieses Etikett vorzeigen)" },
    { .number = 46, .text = "Bei Verschlucken sofort ärztlichen Rat einholen und Verpackung oder Etikett vorzeigen" },
    { .number = 47, .text = "Nicht bei Temperaturen über ...°C aufbewahren (vom Hersteller anzugeben)" },
    { .number = 48, .text = "Feucht halten mit ...... (geeignetes Mittel vom Hersteller anzugeben)" },
    { .number = 49, .text = "Nur im Originalbehälter aufbewahren" },
    { .number = 50, .text = "Nicht mischen mit ...... (vom Hersteller anzugeben)" },
    { .number = 51, .text = "Nur in gut gelüfteten Bereichen verwenden" },
    { .number = 52, .text = "Nicht großflächig für Wohn- und Aufenthaltsräume zu verwenden" },
    { .number = 53, .text = "Exposition vermeiden – vor Gebrauch besondere Anweisungen einholen" },
    { .number = 56, .text = "Dieses Produkt und seinen Behälter der Problemabfallentsorgung zuführen" },
    { .number = 57, .text = "Zur Vermeidung einer Kontamination der Umwelt geeigneten Behälter verwenden" },
    { .number = 59, .text = "Informationen zur Wiederverwendung/Wiederverwertung beim Hersteller/Lieferanten erfragen" },
    { .number = 60, .text = "Dieses Produkt und sein Behälter sind als gefährlicher Abfall zu entsorgen" },
    { .number = 61, .text = "Freisetzung in die Umwelt vermeiden. Besondere Anweisungen einholen/Sicherheitsdatenblatt zu Rate ziehen" },
    { .number = 62, .text = "Bei Verschlucken kein Erbrechen herbeiführen. Sofort ärztlichen Rat einholen und Verpackung oder dieses Etikett vorzeigen" },
});

// Every row is a reduction, Ox + z e⁻ ⇌ Red, since a standard potential
// belongs to the reduction. The potentials are those of the CRC Handbook of
// Chemistry and Physics (97th edition, 2016, "Electrochemical Series"), at
// 25 °C and 101,325 kPa, rounded to two decimals; the rows stand in the order
// of the unrounded figures, so PbO₂/PbSO₄ (1,6913 V) comes before Au⁺/Au
// (1,692 V), though both read 1,69.
const std::array<HalfReaction, kSeriesRows> kElectrochemicalSeries = exactly<kSeriesRows, HalfReaction>({
    { .left = "Li⁺ + e⁻", .right = "Li(s)", .potential = "-3,04" },  // 1
    { .left = "Ca(OH)₂ + 2e⁻", .right = "Ca + 2OH⁻", .potential = "-3,02" },  // 2
    { .left = "K⁺ + e⁻", .right = "K(s)", .potential = "-2,93" },  // 3
    { .left = "Ba²⁺ + 2e⁻", .right = "Ba(s)", .potential = "-2,91" },  // 4
    { .left = "Ca²⁺ + 2e⁻", .right = "Ca(s)", .potential = "-2,87" },  // 5
    { .left = "Na⁺ + e⁻", .right = "Na(s)", .potential = "-2,71" },  // 6
    { .left = "Mg(OH)₂ + 2e⁻", .right = "Mg + 2OH⁻", .potential = "-2,69" },  // 7
    { .left = "Mg²⁺ + 2e⁻", .right = "Mg(s)", .potential = "-2,37" },  // 8
    { .left = "Al³⁺ + 3e⁻", .right = "Al(s)", .potential = "-1,66" },  // 9
    { .left = "Zn²⁺ + 2e⁻", .right = "Zn(s)", .potential = "-0,76" },  // 10
    { .left = "Cr³⁺ + 3e⁻", .right = "Cr(s)", .potential = "-0,74" },  // 11
    { .left = "Fe²⁺ + 2e⁻", .right = "Fe(s)", .potential = "-0,45" },  // 12
    { .left = "Cd²⁺ + 2e⁻", .right = "Cd(s)", .potential = "-0,40" },  // 13
    { .left = "PbSO₄(s) + 2e⁻", .right = "Pb(s) + SO₄²⁻", .potential = "-0,36" },  // 14
    { .left = "Ni²⁺ + 2e⁻", .right = "Ni(s)", .potential = "-0,26" },  // 15
    { .left = "Cu(OH)₂ + 2e⁻", .right = "Cu + 2OH⁻", .potential = "-0,22" },  // 16
    { .left = "Sn²⁺ + 2e⁻", .right = "Sn(s)", .potential = "-0,14" },  // 17
    { .left = "Pb²⁺ + 2e⁻", .right = "Pb(s)", .potential = "-0,13" },  // 18
    { .left = "Fe³⁺ + 3e⁻", .right = "Fe(s)", .potential = "-0,04" },  // 19
    { .left = "2H⁺ + 2e⁻", .right = "H₂(g)", .potential = "0,00" },  // 20
    { .left = "Cu²⁺ + 2e⁻", .right = "Cu(s)", .potential = "0,34" },  // 21
    { .left = "O₂(g) + 2H₂O + 4e⁻", .right = "4OH⁻", .potential = "0,40" },  // 22
    { .left = "O₂ + 2H⁺ + 2e⁻", .right = "H₂O₂", .potential = "0,70" },  // 23
    { .left = "Fe³⁺ + e⁻", .right = "Fe²⁺", .potential = "0,77" },  // 24
    { .left = "Ag⁺ + e⁻", .right = "Ag(s)", .potential = "0,80" },  // 25
    { .left = "Hg²⁺ + 2e⁻", .right = "Hg(l)", .potential = "0,85" },  // 26
    { .left = "Br₂(l) + 2e⁻", .right = "2Br⁻", .potential = "1,07" },  // 27
    { .left = "Pt²⁺ + 2e⁻", .right = "Pt(s)", .potential = "1,18" },  // 28
    { .left = "O₂(g) + 4H⁺ + 4e⁻", .right = "2H₂O", .potential = "1,23" },  // 29
    { .left = "Cl₂(g) + 2e⁻", .right = "2Cl⁻", .potential = "1,36" },  // 30
    { .left = "Au³⁺ + 2e⁻", .right = "Au⁺", .potential = "1,40" },  // 31
    { .left = "PbO₂(s) + 4H⁺ + 2e⁻", .right = "Pb²⁺ + 2H₂O", .potential = "1,46" },  // 32
    { .left = "PbO₂(s) + 4H⁺ + SO₄²⁻ + 2e⁻", .right = "PbSO₄(s) + 2H₂O", .potential = "1,69" },  // 33
    { .left = "Au⁺ + e⁻", .right = "Au(s)", .potential = "1,69" },  // 34
    { .left = "H₂O₂ + 2H⁺ + 2e⁻", .right = "2H₂O", .potential = "1,78" },  // 35
    { .left = "O₃ + 2H⁺ + 2e⁻", .right = "O₂ + H₂O", .potential = "2,08" },  // 36
    { .left = "F₂(g) + 2e⁻", .right = "2F⁻", .potential = "2,87" },  // 37
});
// clang-format on

} // namespace kemora
