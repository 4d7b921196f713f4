// Organic compounds in slots 119 to 182, with all values filled where a
// reliable figure exists. Thermodynamic values refer to the state at 25 °C
// unless marked "(g)". Densities of the gases are in g/l at 0 °C, or, marked
// "(l, ...)", that of the liquefied gas (under its own vapour pressure where
// the temperature lies above the boiling point); a temperature in brackets
// behind a density is that of the measurement.
#include "data/compound_record.h"
#include "data/exact_table.h"

#include <algorithm>

namespace kemora {

// clang-format off
constexpr std::array<CompoundRecord, 64> kCompounds119to182 = exactly<64, CompoundRecord>({
    // 119
    { .name = "2-Aminoethansäure", .state = "s", .formula = "NH2CH2COOH", .density = "1,61",
      .molar_mass = "75,07", .melting_point = "233z", .boiling_point = "-",
      .enthalpy_of_formation = "-528,5", .entropy = "103,5", .free_enthalpy_of_formation = "-369",
      .text1 = "",
      .text2 = "" },
    // 120
    { .name = "Aminobenzol", .state = "l", .formula = "C6H5NH2", .density = "1,022(20°C)",
      .molar_mass = "93,13", .melting_point = "-6", .boiling_point = "184,1",
      .enthalpy_of_formation = "31", .entropy = "192", .free_enthalpy_of_formation = "149",
      .text1 = "",
      .text2 = "" },
    // 121
    { .name = "Benzaldehyd", .state = "l", .formula = "C6H5CHO", .density = "1,044",
      .molar_mass = "106,12", .melting_point = "-57", .boiling_point = "179",
      .enthalpy_of_formation = "-87", .entropy = "221", .free_enthalpy_of_formation = "7",
      .text1 = "",
      .text2 = "" },
    // 122
    { .name = "Benzoesäure", .state = "s", .formula = "C6H5COOH", .density = "1,266(15°C)",
      .molar_mass = "122,12", .melting_point = "122,4", .boiling_point = "249,2",
      .enthalpy_of_formation = "-385", .entropy = "168", .free_enthalpy_of_formation = "-245",
      .text1 = "",
      .text2 = "" },
    // 123
    { .name = "Benzol (Benzen)", .state = "l", .formula = "C6H6", .density = "0,874",
      .molar_mass = "78,1", .melting_point = "5,5", .boiling_point = "80,1",
      .enthalpy_of_formation = "83(g)", .entropy = "269(g)", .free_enthalpy_of_formation = "130(g)",
      .text1 = "Benzol ist eine farblose, leicht flüchtige Flüssigkeit mit aromatischem "
               "Geruch. In Wasser ist es kaum löslich, mit organischen Lösungsmitteln "
               "mischbar; es brennt mit stark rußender Flamme. Statt Addition zeigt es meist "
               "Substitution, z. B. C6H6 + Br2 ---> C6H5Br + HBr (mit FeBr3). Grundstoff für "
               "Kunststoffe und Farbstoffe. Leicht entzündbar; kann Krebs erzeugen und das "
               "Erbgut schädigen.",
      .text2 = "" },
    // 124
    { .name = "Bromethan", .state = "l", .formula = "C2H5Br", .density = "1,460(20°C)",
      .molar_mass = "108,97", .melting_point = "-118,6", .boiling_point = "38,5",
      .enthalpy_of_formation = "-90,5", .entropy = "199", .free_enthalpy_of_formation = "-26",
      .text1 = "",
      .text2 = "" },
    // 125
    { .name = "Brommethan", .state = "g", .formula = "CH3Br", .density = "1,676(l, 20°C)",
      .molar_mass = "94,94", .melting_point = "-93,7", .boiling_point = "3,6",
      .enthalpy_of_formation = "-35", .entropy = "246", .free_enthalpy_of_formation = "-26",
      .text1 = "",
      .text2 = "" },
    // 126
    { .name = "2-Brompropan", .state = "l", .formula = "C3H7Br", .density = "1,31",
      .molar_mass = "122,99", .melting_point = "-89", .boiling_point = "59,5",
      .enthalpy_of_formation = "-130,5", .entropy = "-", .free_enthalpy_of_formation = "-",
      .text1 = "",
      .text2 = "" },
    // 127
    { .name = "1,3-Butadien", .state = "g", .formula = "C4H6", .density = "0,615(l, 25°C)",
      .molar_mass = "54,09", .melting_point = "-108,9", .boiling_point = "-4,4",
      .enthalpy_of_formation = "110", .entropy = "279", .free_enthalpy_of_formation = "151",
      .text1 = "",
      .text2 = "" },
    // 128
    { .name = "Butan", .state = "g", .formula = "C4H10", .density = "2,71g*l^-1",
      .molar_mass = "58,12", .melting_point = "-138,3", .boiling_point = "-0,5",
      .enthalpy_of_formation = "-126", .entropy = "310", .free_enthalpy_of_formation = "-17",
      .text1 = "",
      .text2 = "" },
    // 129
    { .name = "Butansäure", .state = "l", .formula = "C3H7COOH", .density = "0,953",
      .molar_mass = "88,11", .melting_point = "-5,1", .boiling_point = "163,7",
      .enthalpy_of_formation = "-534", .entropy = "222", .free_enthalpy_of_formation = "-376",
      .text1 = "",
      .text2 = "" },
    // 130
    { .name = "Butansäureethylester", .state = "l", .formula = "C3H7COOC2H5", .density = "0,879(20°C)",
      .molar_mass = "116,16", .melting_point = "-98", .boiling_point = "121",
      .enthalpy_of_formation = "-", .entropy = "-", .free_enthalpy_of_formation = "-",
      .text1 = "",
      .text2 = "" },
    // 131
    { .name = "1-Buten", .state = "g", .formula = "C4H8", .density = "0,595(l, 20°C)",
      .molar_mass = "56,11", .melting_point = "-185,3", .boiling_point = "-6,3",
      .enthalpy_of_formation = "-0,1", .entropy = "306", .free_enthalpy_of_formation = "71",
      .text1 = "",
      .text2 = "" },
    // 132
    { .name = "Chlorbenzol", .state = "l", .formula = "C6H5Cl", .density = "1,106(20°C)",
      .molar_mass = "112,56", .melting_point = "-45,3", .boiling_point = "131,7",
      .enthalpy_of_formation = "11", .entropy = "209", .free_enthalpy_of_formation = "90",
      .text1 = "",
      .text2 = "" },
    // 133
    { .name = "Chlorethan", .state = "g", .formula = "C2H5Cl", .density = "0,92(l, 0°C)",
      .molar_mass = "64,51", .melting_point = "-138,4", .boiling_point = "12,3",
      .enthalpy_of_formation = "-112", .entropy = "276", .free_enthalpy_of_formation = "-60",
      .text1 = "",
      .text2 = "" },
    // 134
    { .name = "Chlorethansäure", .state = "s", .formula = "ClCH2COOH", .density = "1,58(20°C)",
      .molar_mass = "94,49", .melting_point = "63", .boiling_point = "189,3",
      .enthalpy_of_formation = "-", .entropy = "-", .free_enthalpy_of_formation = "-",
      .text1 = "",
      .text2 = "" },
    // 135
    { .name = "Chlorethen", .state = "g", .formula = "C2H3Cl", .density = "0,911(l, 20°C)",
      .molar_mass = "62,5", .melting_point = "-153,8", .boiling_point = "-13,4",
      .enthalpy_of_formation = "37", .entropy = "264", .free_enthalpy_of_formation = "54",
      .text1 = "",
      .text2 = "" },
    // 136
    { .name = "Chlormethan", .state = "g", .formula = "CH3Cl", .density = "2,31g*l^-1",
      .molar_mass = "50,48", .melting_point = "-97,7", .boiling_point = "-24,1",
      .enthalpy_of_formation = "-82", .entropy = "235", .free_enthalpy_of_formation = "-58",
      .text1 = "",
      .text2 = "" },
    // 137
    { .name = "Citronensäure", .state = "s", .formula = "C6H8O7", .density = "1,665",
      .molar_mass = "192,12", .melting_point = "153", .boiling_point = "z",
      .enthalpy_of_formation = "-1544", .entropy = "-", .free_enthalpy_of_formation = "-",
      .text1 = "",
      .text2 = "" },
    // 138
    { .name = "Cyclohexan", .state = "l", .formula = "C6H12", .density = "0,774",
      .molar_mass = "84,16", .melting_point = "6,6", .boiling_point = "80,7",
      .enthalpy_of_formation = "-156", .entropy = "204", .free_enthalpy_of_formation = "27",
      .text1 = "",
      .text2 = "" },
    // 139
    { .name = "1,2-Dibromethan", .state = "l", .formula = "C2H4Br2", .density = "2,18(20°C)",
      .molar_mass = "187,86", .melting_point = "9,8", .boiling_point = "131,6",
      .enthalpy_of_formation = "-79", .entropy = "223", .free_enthalpy_of_formation = "-19",
      .text1 = "",
      .text2 = "" },
    // 140
    { .name = "1,2-Dichlorbenzol", .state = "l", .formula = "C6H4Cl2", .density = "1,306(20°C)",
      .molar_mass = "147", .melting_point = "-17", .boiling_point = "180,5",
      .enthalpy_of_formation = "-17,5", .entropy = "-", .free_enthalpy_of_formation = "-",
      .text1 = "",
      .text2 = "" },
    // 141
    { .name = "1,2-Dichlorethan", .state = "l", .formula = "C2H4Cl2", .density = "1,245",
      .molar_mass = "98,95", .melting_point = "-35,7", .boiling_point = "83,5",
      .enthalpy_of_formation = "-165", .entropy = "209", .free_enthalpy_of_formation = "-80",
      .text1 = "",
      .text2 = "" },
    // 142
    { .name = "Dichlorethansäure", .state = "l", .formula = "Cl2CHCOOH", .density = "1,563(20°C)",
      .molar_mass = "128,94", .melting_point = "13,5", .boiling_point = "194",
      .enthalpy_of_formation = "-", .entropy = "-", .free_enthalpy_of_formation = "-",
      .text1 = "",
      .text2 = "" },
    // 143
    { .name = "Dichlormethan", .state = "l", .formula = "CH2Cl2", .density = "1,327(20°C)",
      .molar_mass = "84,93", .melting_point = "-97,2", .boiling_point = "40",
      .enthalpy_of_formation = "-121", .entropy = "178", .free_enthalpy_of_formation = "-67",
      .text1 = "",
      .text2 = "" },
    // 144
    { .name = "Diethylether", .state = "l", .formula = "C2H5OC2H5", .density = "0,713(20°C)",
      .molar_mass = "74,12", .melting_point = "-116,3", .boiling_point = "34,6",
      .enthalpy_of_formation = "-279", .entropy = "253", .free_enthalpy_of_formation = "-123",
      .text1 = "",
      .text2 = "" },
    // 145
    { .name = "Dimethylether", .state = "g", .formula = "CH3OCH3", .density = "2,11g*l^-1",
      .molar_mass = "46,07", .melting_point = "-141,5", .boiling_point = "-24,8",
      .enthalpy_of_formation = "-184", .entropy = "266", .free_enthalpy_of_formation = "-113",
      .text1 = "",
      .text2 = "" },
    // 146
    { .name = "Ethan", .state = "g", .formula = "C2H6", .density = "1,356g*l^-1",
      .molar_mass = "30,07", .melting_point = "-182,8", .boiling_point = "-88,6",
      .enthalpy_of_formation = "-85", .entropy = "230", .free_enthalpy_of_formation = "-33",
      .text1 = "",
      .text2 = "" },
    // 147
    { .name = "Ethanal", .state = "g", .formula = "CH3CHO", .density = "0,784(l, 20°C)",
      .molar_mass = "44,05", .melting_point = "-123,4", .boiling_point = "20,1",
      .enthalpy_of_formation = "-166", .entropy = "264", .free_enthalpy_of_formation = "-133",
      .text1 = "",
      .text2 = "" },
    // 148
    { .name = "1,2-Ethandiol", .state = "l", .formula = "C2H4(OH)2", .density = "1,11",
      .molar_mass = "62,07", .melting_point = "-12,9", .boiling_point = "197,3",
      .enthalpy_of_formation = "-455", .entropy = "167", .free_enthalpy_of_formation = "-323",
      .text1 = "",
      .text2 = "" },
    // 149
    { .name = "Ethanol", .state = "l", .formula = "C2H5OH", .density = "0,789(20°C)",
      .molar_mass = "46,07", .melting_point = "-114,1", .boiling_point = "78,3",
      .enthalpy_of_formation = "-278", .entropy = "161", .free_enthalpy_of_formation = "-175",
      .text1 = "Ethanol (Ethylalkohol, Trinkalkohol) ist eine farblose, brennbare Flüssigkeit "
               "mit typischem Geruch, die sich mit Wasser in jedem Verhältnis mischt. Es "
               "entsteht bei der alkoholischen Gärung von Zucker durch Hefen: C6H12O6 ---> 2 "
               "C2H5OH + 2 CO2. Technisch wird es auch durch Anlagerung von Wasser an Ethen "
               "gewonnen. Ethanol verbrennt mit bläulicher, schwach leuchtender Flamme. "
               "Verwendung als Lösungsmittel, Desinfektionsmittel, Kraftstoffzusatz und in "
               "alkoholischen Getränken. Leicht entzündbar; in größeren Mengen berauschend und "
               "giftig.",
      .text2 = "" },
    // 150
    { .name = "Ethansäure", .state = "l", .formula = "CH3COOH", .density = "1,049(20°C)",
      .molar_mass = "60,05", .melting_point = "16,6", .boiling_point = "117,9",
      .enthalpy_of_formation = "-484,5", .entropy = "160", .free_enthalpy_of_formation = "-390",
      .text1 = "Ethansäure (Essigsäure) ist eine farblose, stechend riechende Flüssigkeit, die "
               "unterhalb von 16,6 °C zu eisartigen Kristallen erstarrt (Eisessig). Sie mischt "
               "sich mit Wasser in jedem Verhältnis und ist eine schwache Säure: CH3COOH + H2O "
               "⇌ CH3COO- + H3O+. Mit Basen bildet sie Acetate, mit Alkoholen Ester. "
               "Speiseessig ist eine etwa fünfprozentige wässrige Lösung, die durch Oxidation "
               "von Ethanol mit Essigsäurebakterien entsteht. Konzentriert wirkt sie ätzend; "
               "Eisessig ist entzündbar.",
      .text2 = "" },
    // 151
    { .name = "Ethansäuremethylester", .state = "l", .formula = "CH3COOCH3", .density = "0,934(20°C)",
      .molar_mass = "74,08", .melting_point = "-98,1", .boiling_point = "56,9",
      .enthalpy_of_formation = "-446", .entropy = "-", .free_enthalpy_of_formation = "-",
      .text1 = "",
      .text2 = "" },
    // 152
    { .name = "Ethen", .state = "g", .formula = "C2H4", .density = "1,261g*l^-1",
      .molar_mass = "28,05", .melting_point = "-169,2", .boiling_point = "-103,7",
      .enthalpy_of_formation = "52", .entropy = "220", .free_enthalpy_of_formation = "68",
      .text1 = "",
      .text2 = "" },
    // 153
    { .name = "Ethin", .state = "g", .formula = "C2H2", .density = "1,17g*l^-1",
      .molar_mass = "26,04", .melting_point = "-80,8p", .boiling_point = "-84subl.",
      .enthalpy_of_formation = "227", .entropy = "201", .free_enthalpy_of_formation = "209",
      .text1 = "",
      .text2 = "" },
    // 154
    { .name = "Ethylbenzol", .state = "l", .formula = "C6H5C2H5", .density = "0,867(20°C)",
      .molar_mass = "106,17", .melting_point = "-95", .boiling_point = "136,2",
      .enthalpy_of_formation = "-12", .entropy = "255", .free_enthalpy_of_formation = "120",
      .text1 = "",
      .text2 = "" },
    // 155
    { .name = "Glucose", .state = "s", .formula = "C6H12O6", .density = "1,56",
      .molar_mass = "180,16", .melting_point = "146", .boiling_point = "z",
      .enthalpy_of_formation = "-1274", .entropy = "212", .free_enthalpy_of_formation = "-910",
      .text1 = "Glucose (Traubenzucker) ist ein farbloser, süß schmeckender, kristalliner "
               "Feststoff, der sich gut in Wasser löst. Als Einfachzucker (Aldohexose) ist sie "
               "der wichtigste Energielieferant der Zellen. Pflanzen bilden sie bei der "
               "Photosynthese: 6 CO2 + 6 H2O ---> C6H12O6 + 6 O2. Glucose ist der Baustein von "
               "Stärke und Cellulose und zusammen mit Fructose von Saccharose. Ihre Lösung "
               "reduziert Fehling'sche Lösung und gibt die Silberspiegelprobe. Beim starken "
               "Erhitzen karamellisiert sie und verkohlt schließlich.",
      .text2 = "" },
    // 156
    { .name = "Harnstoff", .state = "s", .formula = "CO(NH2)2", .density = "1,32",
      .molar_mass = "60,06", .melting_point = "133", .boiling_point = "z",
      .enthalpy_of_formation = "-333,5", .entropy = "104,6", .free_enthalpy_of_formation = "-197",
      .text1 = "Harnstoff ist ein farbloser, geruchloser, kristalliner Feststoff, der sehr gut "
               "in Wasser löslich ist. Er ist das Endprodukt des Eiweißstoffwechsels der "
               "Säugetiere und wird mit dem Harn ausgeschieden. Wöhler stellte ihn 1828 aus "
               "Ammoniumcyanat her, die erste Synthese eines Naturstoffs aus anorganischen "
               "Stoffen. Technisch entsteht er aus Ammoniak und Kohlenstoffdioxid: 2 NH3 + CO2 "
               "---> CO(NH2)2 + H2O. Verwendung als Stickstoffdünger, für Kunstharze und in "
               "Hautpflegemitteln. Oberhalb des Schmelzpunkts zersetzt er sich unter Abgabe "
               "von Ammoniak.",
      .text2 = "" },
    // 157
    { .name = "Hexadecansäure (Palmitinsäure)", .state = "s", .formula = "C15H31COOH", .density = "0,853(62°C)",
      .molar_mass = "256,43", .melting_point = "63", .boiling_point = "351,5",
      .enthalpy_of_formation = "-892", .entropy = "452", .free_enthalpy_of_formation = "-314",
      .text1 = "",
      .text2 = "" },
    // 158
    { .name = "Hexan", .state = "l", .formula = "C6H14", .density = "0,655",
      .molar_mass = "86,18", .melting_point = "-95,3", .boiling_point = "68,7",
      .enthalpy_of_formation = "-199", .entropy = "296", .free_enthalpy_of_formation = "-4",
      .text1 = "",
      .text2 = "" },
    // 159
    { .name = "1-Hexen", .state = "l", .formula = "C6H12", .density = "0,673(20°C)",
      .molar_mass = "84,16", .melting_point = "-139,8", .boiling_point = "63,5",
      .enthalpy_of_formation = "-74", .entropy = "295", .free_enthalpy_of_formation = "82",
      .text1 = "",
      .text2 = "" },
    // 160
    { .name = "Methan", .state = "g", .formula = "CH4", .density = "0,717g*l^-1",
      .molar_mass = "16,04", .melting_point = "-182,5", .boiling_point = "-161,5",
      .enthalpy_of_formation = "-75", .entropy = "186", .free_enthalpy_of_formation = "-51",
      .text1 = "Methan ist ein farb- und geruchloses, brennbares Gas und der einfachste "
               "Kohlenwasserstoff aus der Reihe der Alkane. Es ist der Hauptbestandteil des "
               "Erdgases und entsteht bei der Fäulnis organischer Stoffe unter Luftabschluss "
               "(Sumpfgas, Biogas). Es verbrennt mit blauer Flamme: CH4 + 2 O2 ---> CO2 + 2 "
               "H2O. Mit Luft bildet es explosive Gemische (Schlagwetter im Bergbau). Methan "
               "dient als Brennstoff und als Rohstoff für Wasserstoff und Synthesegas und ist "
               "ein starkes Treibhausgas. In Wasser kaum löslich; extrem entzündbar.",
      .text2 = "" },
    // 161
    { .name = "Methanal", .state = "g", .formula = "HCHO", .density = "0,815(l, -20°C)",
      .molar_mass = "30,03", .melting_point = "-92", .boiling_point = "-19,1",
      .enthalpy_of_formation = "-109", .entropy = "219", .free_enthalpy_of_formation = "-103",
      .text1 = "-",
      .text2 = "" },
    // 162
    { .name = "Methanol", .state = "l", .formula = "CH3OH", .density = "0,791(20°C)",
      .molar_mass = "32,04", .melting_point = "-97,7", .boiling_point = "64,7",
      .enthalpy_of_formation = "-239", .entropy = "127", .free_enthalpy_of_formation = "-166",
      .text1 = "Methanol (Methylalkohol) ist eine farblose, brennbare Flüssigkeit mit "
               "alkoholartigem Geruch, die sich mit Wasser in jedem Verhältnis mischt. "
               "Technisch wird es aus Synthesegas hergestellt: CO + 2 H2 ⇌ CH3OH. Es brennt "
               "mit kaum sichtbarer, blassblauer Flamme. Verwendung als Lösungsmittel, "
               "Kraftstoff und Ausgangsstoff für Methanal, Essigsäure und viele weitere "
               "Chemikalien. Giftig beim Verschlucken, Einatmen und bei Hautkontakt: Schon "
               "kleine Mengen können zur Erblindung führen, größere wirken tödlich. "
               "Leicht entzündbar.",
      .text2 = "" },
    // 163
    { .name = "Methansäure (Ameisensäure)", .state = "l", .formula = "HCOOH", .density = "1,220(20°C)",
      .molar_mass = "46,02", .melting_point = "8,4", .boiling_point = "100,8",
      .enthalpy_of_formation = "-425", .entropy = "129", .free_enthalpy_of_formation = "-361",
      .text1 = "",
      .text2 = "" },
    // 164
    { .name = "Methylbenzol (Toluol)", .state = "l", .formula = "C6H5CH3", .density = "0,867(20°C)",
      .molar_mass = "92,14", .melting_point = "-95", .boiling_point = "110,6",
      .enthalpy_of_formation = "12", .entropy = "221", .free_enthalpy_of_formation = "114",
      .text1 = "",
      .text2 = "" },
    // 165
    { .name = "Milchsäure", .state = "-", .formula = "C3H6O3", .density = "-",
      .molar_mass = "90,08", .melting_point = "16,8", .boiling_point = "-",
      .enthalpy_of_formation = "-", .entropy = "-", .free_enthalpy_of_formation = "-",
      .text1 = "",
      .text2 = "" },
    // 166
    { .name = "Nitrobenzol", .state = "l", .formula = "C6H5NO2", .density = "1,204(20°C)",
      .molar_mass = "123,11", .melting_point = "5,7", .boiling_point = "210,8",
      .enthalpy_of_formation = "12,5", .entropy = "224", .free_enthalpy_of_formation = "143",
      .text1 = "",
      .text2 = "" },
    // 167
    { .name = "Octadecansäure", .state = "s", .formula = "C17H35COOH", .density = "0,941(20°C)",
      .molar_mass = "284,48", .melting_point = "69,3", .boiling_point = "361",
      .enthalpy_of_formation = "-948", .entropy = "436", .free_enthalpy_of_formation = "-284",
      .text1 = "",
      .text2 = "" },
    // 168
    { .name = "Octan", .state = "l", .formula = "C8H18", .density = "0,703(20°C)",
      .molar_mass = "114,23", .melting_point = "-56,8", .boiling_point = "125,7",
      .enthalpy_of_formation = "-250", .entropy = "361", .free_enthalpy_of_formation = "7",
      .text1 = "",
      .text2 = "" },
    // 169
    { .name = "Oxalsäure", .state = "s", .formula = "(COOH)2", .density = "1,90",
      .molar_mass = "90,03", .melting_point = "189,5z", .boiling_point = "157subl.",
      .enthalpy_of_formation = "-822", .entropy = "110", .free_enthalpy_of_formation = "-690",
      .text1 = "",
      .text2 = "" },
    // 170
    { .name = "Pentan", .state = "l", .formula = "C5H12", .density = "0,626(20°C)",
      .molar_mass = "72,15", .melting_point = "-129,7", .boiling_point = "36,1",
      .enthalpy_of_formation = "-173,5", .entropy = "263", .free_enthalpy_of_formation = "-10",
      .text1 = "",
      .text2 = "" },
    // 171
    { .name = "Phenol", .state = "s", .formula = "C6H5OH", .density = "1,07",
      .molar_mass = "94,11", .melting_point = "40,9", .boiling_point = "181,8",
      .enthalpy_of_formation = "-165", .entropy = "144", .free_enthalpy_of_formation = "-50",
      .text1 = "",
      .text2 = "" },
    // 172
    { .name = "Phthalsäure", .state = "s", .formula = "C6H4(COOH)2", .density = "1,59",
      .molar_mass = "166,13", .melting_point = "191z", .boiling_point = "-",
      .enthalpy_of_formation = "-782", .entropy = "208", .free_enthalpy_of_formation = "-591",
      .text1 = "",
      .text2 = "" },
    // 173
    { .name = "Propan", .state = "g", .formula = "C3H8", .density = "2,01g*l^-1",
      .molar_mass = "44,1", .melting_point = "-187,7", .boiling_point = "-42,1",
      .enthalpy_of_formation = "-104", .entropy = "270", .free_enthalpy_of_formation = "-23",
      .text1 = "Propan ist ein farbloses, fast geruchloses, brennbares Gas aus der Reihe der "
               "Alkane. Es kommt im Erdgas und Erdöl vor und fällt bei der Erdölverarbeitung "
               "an. Schon unter geringem Druck lässt es sich verflüssigen und wird so, oft mit "
               "Butan gemischt, als Flüssiggas in Flaschen gehandelt. Verbrennung: C3H8 + 5 O2 "
               "---> 3 CO2 + 4 H2O. Verwendung als Heiz-, Koch- und Treibgas sowie als "
               "Kältemittel. Propan ist schwerer als Luft und bildet mit ihr explosive "
               "Gemische; extrem entzündbar.",
      .text2 = "" },
    // 174
    { .name = "1-Propanol", .state = "l", .formula = "C3H7OH", .density = "0,804(20°C)",
      .molar_mass = "60,1", .melting_point = "-124,4", .boiling_point = "97,2",
      .enthalpy_of_formation = "-303", .entropy = "194", .free_enthalpy_of_formation = "-169",
      .text1 = "",
      .text2 = "" },
    // 175
    { .name = "Propanon (Aceton)", .state = "l", .formula = "CH3COCH3", .density = "0,790(20°C)",
      .molar_mass = "58,08", .melting_point = "-94,7", .boiling_point = "56,1",
      .enthalpy_of_formation = "-248", .entropy = "200", .free_enthalpy_of_formation = "-155",
      .text1 = "Propanon (Aceton) ist eine farblose, leicht flüchtige Flüssigkeit mit "
               "süßlichem Geruch und der einfachste Vertreter der Ketone. Es mischt sich mit "
               "Wasser und den meisten organischen Lösungsmitteln in jedem Verhältnis. Aceton "
               "entsteht bei der Oxidation von 2-Propanol, technisch vor allem zusammen mit "
               "Phenol aus Cumol. Es ist ein wichtiges Lösungsmittel für Lacke, Harze, Fette "
               "und Kunststoffe (Nagellackentferner) und Ausgangsstoff für Kunststoffe wie "
               "Plexiglas. Seine Dämpfe bilden mit Luft explosive Gemische; leicht entzündbar.",
      .text2 = "" },
    // 176
    { .name = "1,2,3-Propantriol (Glycerin)", .state = "l", .formula = "C3H5(OH)3", .density = "1,261(20°C)",
      .molar_mass = "92,09", .melting_point = "18,2", .boiling_point = "290",
      .enthalpy_of_formation = "-670", .entropy = "206", .free_enthalpy_of_formation = "-478",
      .text1 = "",
      .text2 = "" },
    // 177
    { .name = "Propen", .state = "g", .formula = "C3H6", .density = "1,91g*l^-1",
      .molar_mass = "42,08", .melting_point = "-185,2", .boiling_point = "-47,6",
      .enthalpy_of_formation = "20", .entropy = "267", .free_enthalpy_of_formation = "63",
      .text1 = "",
      .text2 = "" },
    // 178
    { .name = "Propin", .state = "g", .formula = "C3H4", .density = "0,706(l, -50°C)",
      .molar_mass = "40,06", .melting_point = "-102,7", .boiling_point = "-23,2",
      .enthalpy_of_formation = "185", .entropy = "248", .free_enthalpy_of_formation = "194",
      .text1 = "",
      .text2 = "" },
    // 179
    { .name = "Saccharose", .state = "s", .formula = "C12H22O11", .density = "1,59",
      .molar_mass = "342,3", .melting_point = "186z", .boiling_point = "-",
      .enthalpy_of_formation = "-2226", .entropy = "360", .free_enthalpy_of_formation = "-1548",
      .text1 = "",
      .text2 = "" },
    // 180
    { .name = "Tetrachlormethan", .state = "l", .formula = "CCl4", .density = "1,594(20°C)",
      .molar_mass = "153,81", .melting_point = "-22,6", .boiling_point = "76,8",
      .enthalpy_of_formation = "-135", .entropy = "216", .free_enthalpy_of_formation = "-65",
      .text1 = "",
      .text2 = "" },
    // 181
    { .name = "Trichlormethan (Chloroform)", .state = "l", .formula = "CHCl3", .density = "1,483(20°C)",
      .molar_mass = "119,37", .melting_point = "-63,5", .boiling_point = "61,2",
      .enthalpy_of_formation = "-134", .entropy = "202", .free_enthalpy_of_formation = "-74",
      .text1 = "",
      .text2 = "" },
    // 182
    { .name = "Trichlorethansäure", .state = "s", .formula = "Cl3CCOOH", .density = "1,62",
      .molar_mass = "163,38", .melting_point = "57,5", .boiling_point = "196,5",
      .enthalpy_of_formation = "-", .entropy = "-", .free_enthalpy_of_formation = "-",
      .text1 = "",
      .text2 = "" },
});
// clang-format on

static_assert(std::ranges::all_of(kCompounds119to182, isFilled),
    "every compound in slots 119 to 182 has a name and a formula");

} // namespace kemora
