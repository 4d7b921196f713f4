// Compounds in slots 1 to 118: the inorganic compounds with every value.
// Each key formula is that of the named compound, so a search by formula
// shows the substance whose values stand in the record. A density marked
// "(l)" is that of the liquid, "(l, 20°C)" gives the temperature it was
// measured at as well. A melting point marked "p" is reached only under
// pressure: at normal pressure the solid sublimes first, at the temperature
// marked "subl.".
#include "data/compound_record.h"
#include "data/exact_table.h"

#include <algorithm>

namespace kemora {

// clang-format off
constexpr std::array<CompoundRecord, 118> kCompounds001to118 = exactly<118, CompoundRecord>({
    // 1
    { .name = "Aluminiumbromid", .state = "s", .formula = "AlBr3", .density = "3,2",
      .molar_mass = "266,7", .melting_point = "97,4", .boiling_point = "257",
      .enthalpy_of_formation = "-516", .entropy = "163", .free_enthalpy_of_formation = "-488",
      .text1 = "",
      .text2 = "" },
    // 2
    { .name = "Aluminiumchlorid", .state = "s", .formula = "AlCl3", .density = "2,48",
      .molar_mass = "133,3", .melting_point = "192,6p", .boiling_point = "180subl.",
      .enthalpy_of_formation = "-704", .entropy = "111", .free_enthalpy_of_formation = "-629",
      .text1 = "",
      .text2 = "" },
    // 3
    { .name = "Aluminiumhydroxid", .state = "s", .formula = "Al(OH)3", .density = "2,4",
      .molar_mass = "78", .melting_point = ">170", .boiling_point = "-",
      .enthalpy_of_formation = "-1277", .entropy = "-", .free_enthalpy_of_formation = "-",
      .text1 = "Aluminiumhydroxid kann aus Lösungen als gallertartiger Niederschlag ausgefällt werden. ",
      .text2 = "Reagiert mit starken Säuren und Basen unter Salzbildung." },
    // 4
    { .name = "Aluminiumoxid", .state = "s", .formula = "Al2O3", .density = "3,99",
      .molar_mass = "102", .melting_point = "2053", .boiling_point = "ca. 3000",
      .enthalpy_of_formation = "-1676", .entropy = "51", .free_enthalpy_of_formation = "-1582",
      .text1 = "Weißes, sehr hartes und hochschmelzendes Pulver, in Wasser unlöslich. "
               "In der Natur kommt es als Korund vor, durch Spuren anderer Metalle gefärbt "
               "als Rubin und Saphir. ",
      .text2 = "Aus ihm wird Aluminium durch Schmelzflusselektrolyse gewonnen; außerdem "
               "dient es als Schleifmittel, feuerfester Werkstoff und Katalysatorträger." },
    // 5
    { .name = "Aluminiumsulfat", .state = "s", .formula = "Al2(SO4)3", .density = "2,71",
      .molar_mass = "342,1", .melting_point = "770z", .boiling_point = "-",
      .enthalpy_of_formation = "-3441", .entropy = "239", .free_enthalpy_of_formation = "-3100",
      .text1 = "",
      .text2 = "" },
    // 6
    { .name = "Ammoniak", .state = "g", .formula = "NH3", .density = "0,77g*l^-1",
      .molar_mass = "17", .melting_point = "-77,7", .boiling_point = "-33,3",
      .enthalpy_of_formation = "-46", .entropy = "193", .free_enthalpy_of_formation = "-16",
      .text1 = "Farbloses, stechend riechendes Gas, leichter als Luft und sehr gut "
               "wasserlöslich; die Lösung reagiert basisch: NH3 + H2O ⇌ NH4+ + OH-. ",
      .text2 = "Technisch wird es nach dem Haber-Bosch-Verfahren aus den Elementen "
               "hergestellt (N2 + 3 H2 ⇌ 2 NH3) und vor allem zu Düngemitteln und "
               "Salpetersäure weiterverarbeitet. Das Gas ist giftig beim Einatmen und "
               "verätzt Haut und Augen." },
    // 7
    { .name = "Ammoniumchlorid", .state = "s", .formula = "NH4Cl", .density = "1,52",
      .molar_mass = "53,5", .melting_point = "520p", .boiling_point = "338subl.",
      .enthalpy_of_formation = "-314", .entropy = "95", .free_enthalpy_of_formation = "-203",
      .text1 = "Weißes, kristallines Salz (Salmiak), gut wasserlöslich; die Lösung "
               "reagiert schwach sauer. ",
      .text2 = "Beim Erhitzen zerfällt es in Ammoniak und Chlorwasserstoff, die sich beim "
               "Abkühlen wieder vereinigen: NH4Cl ⇌ NH3 + HCl. Verwendung als Lötsalz, "
               "in Trockenbatterien und in Salzlakritz." },
    // 8
    { .name = "Ammoniumnitrat", .state = "s", .formula = "NH4NO3", .density = "1,72",
      .molar_mass = "80", .melting_point = "169,6", .boiling_point = "200z",
      .enthalpy_of_formation = "-366", .entropy = "151", .free_enthalpy_of_formation = "-184",
      .text1 = "",
      .text2 = "" },
    // 9
    { .name = "Ammoniumsulfat", .state = "s", .formula = "(NH4)2SO4", .density = "1,77",
      .molar_mass = "132,1", .melting_point = "235z", .boiling_point = "-",
      .enthalpy_of_formation = "-1181", .entropy = "220", .free_enthalpy_of_formation = "-902",
      .text1 = "Farblose, gut wasserlösliche Kristalle, die beim Erhitzen unter Abgabe "
               "von Ammoniak zerfallen. ",
      .text2 = "Wichtiges Stickstoffdüngemittel; es entsteht aus Ammoniak und "
               "Schwefelsäure: 2 NH3 + H2SO4 ---> (NH4)2SO4." },
    // 10
    { .name = "Arsentrioxid", .state = "s", .formula = "As2O3", .density = "3,86",
      .molar_mass = "197,8", .melting_point = "312", .boiling_point = "465",
      .enthalpy_of_formation = "-657", .entropy = "107", .free_enthalpy_of_formation = "-576",
      .text1 = "",
      .text2 = "" },
    // 11
    { .name = "Bariumcarbonat", .state = "s", .formula = "BaCO3", .density = "4,29",
      .molar_mass = "197,3", .melting_point = "1360z", .boiling_point = "-",
      .enthalpy_of_formation = "-1216", .entropy = "112", .free_enthalpy_of_formation = "-1138",
      .text1 = "",
      .text2 = "" },
    // 12
    { .name = "Bariumchlorid", .state = "s", .formula = "BaCl2", .density = "3,86",
      .molar_mass = "208,2", .melting_point = "962", .boiling_point = "1560",
      .enthalpy_of_formation = "-859", .entropy = "124", .free_enthalpy_of_formation = "-810",
      .text1 = "",
      .text2 = "" },
    // 13
    { .name = "Bariumhydroxid", .state = "s", .formula = "Ba(OH)2", .density = "3,74",
      .molar_mass = "171,3", .melting_point = "408", .boiling_point = "-",
      .enthalpy_of_formation = "-945", .entropy = "-", .free_enthalpy_of_formation = "-",
      .text1 = "",
      .text2 = "" },
    // 14
    { .name = "Bariumoxid", .state = "s", .formula = "BaO", .density = "5,72",
      .molar_mass = "153,3", .melting_point = "1973", .boiling_point = "ca. 2000",
      .enthalpy_of_formation = "-548", .entropy = "72", .free_enthalpy_of_formation = "-520",
      .text1 = "",
      .text2 = "" },
    // 15
    { .name = "Bariumsulfat", .state = "s", .formula = "BaSO4", .density = "4,49",
      .molar_mass = "233,4", .melting_point = "1580", .boiling_point = "-",
      .enthalpy_of_formation = "-1473", .entropy = "132", .free_enthalpy_of_formation = "-1362",
      .text1 = "",
      .text2 = "" },
    // 16
    { .name = "Blei(II)-chlorid", .state = "s", .formula = "PbCl2", .density = "5,85",
      .molar_mass = "278,1", .melting_point = "501", .boiling_point = "950",
      .enthalpy_of_formation = "-359", .entropy = "136", .free_enthalpy_of_formation = "-314",
      .text1 = "",
      .text2 = "" },
    // 17
    { .name = "Blei(II)-nitrat", .state = "s", .formula = "Pb(NO3)2", .density = "4,53",
      .molar_mass = "331,2", .melting_point = "470z", .boiling_point = "-",
      .enthalpy_of_formation = "-452", .entropy = "-", .free_enthalpy_of_formation = "-",
      .text1 = "",
      .text2 = "" },
    // 18
    { .name = "Blei(II)-oxid", .state = "s", .formula = "PbO", .density = "9,53",
      .molar_mass = "223,2", .melting_point = "888", .boiling_point = "1477",
      .enthalpy_of_formation = "-219", .entropy = "67", .free_enthalpy_of_formation = "-189",
      .text1 = "",
      .text2 = "" },
    // 19
    { .name = "Blei(II,IV)-oxid", .state = "s", .formula = "Pb3O4", .density = "9,1",
      .molar_mass = "685,6", .melting_point = "500z", .boiling_point = "-",
      .enthalpy_of_formation = "-718", .entropy = "211", .free_enthalpy_of_formation = "-601",
      .text1 = "",
      .text2 = "" },
    // 20
    { .name = "Blei(IV)-oxid", .state = "s", .formula = "PbO2", .density = "9,64",
      .molar_mass = "239,2", .melting_point = "290z", .boiling_point = "-",
      .enthalpy_of_formation = "-277", .entropy = "69", .free_enthalpy_of_formation = "-217",
      .text1 = "",
      .text2 = "" },
    // 21
    { .name = "Blei(II)-sulfat", .state = "s", .formula = "PbSO4", .density = "6,29",
      .molar_mass = "303,3", .melting_point = "1087", .boiling_point = "-",
      .enthalpy_of_formation = "-920", .entropy = "149", .free_enthalpy_of_formation = "-813",
      .text1 = "",
      .text2 = "" },
    // 22
    { .name = "Blei(II)-sulfid", .state = "s", .formula = "PbS", .density = "7,6",
      .molar_mass = "239,3", .melting_point = "1118", .boiling_point = "1281",
      .enthalpy_of_formation = "-100", .entropy = "91", .free_enthalpy_of_formation = "-99",
      .text1 = "",
      .text2 = "" },
    // 23
    { .name = "Borsäure", .state = "s", .formula = "H3BO3", .density = "1,44",
      .molar_mass = "61,8", .melting_point = "171z", .boiling_point = "-",
      .enthalpy_of_formation = "-1094", .entropy = "89", .free_enthalpy_of_formation = "-969",
      .text1 = "Farblose, schuppige Kristalle, die sich in heißem Wasser weit besser lösen "
               "als in kaltem. Sehr schwache Säure; beim Erhitzen geht sie unter "
               "Wasserabgabe in Metaborsäure und schließlich in Bortrioxid über. "
               "Verwendung für Glas und Emaille und als Flammschutzmittel; früher auch als "
               "mildes Desinfektionsmittel (Borwasser). Heute gilt sie als "
               "fortpflanzungsgefährdend.",
      .text2 = "" },
    // 24
    { .name = "Bromwasserstoff", .state = "g", .formula = "HBr", .density = "3,64g*l^-1",
      .molar_mass = "80,9", .melting_point = "-86,8", .boiling_point = "-66,4",
      .enthalpy_of_formation = "-36", .entropy = "199", .free_enthalpy_of_formation = "-53",
      .text1 = "Farbloses, stechend riechendes Gas, das an feuchter Luft raucht. In Wasser "
               "löst es sich sehr gut zu Bromwasserstoffsäure, einer starken Säure. Ätzend.",
      .text2 = "" },
    // 25
    { .name = "Calciumbromid", .state = "s", .formula = "CaBr2", .density = "3,35",
      .molar_mass = "199,9", .melting_point = "742", .boiling_point = "1815",
      .enthalpy_of_formation = "-683", .entropy = "130", .free_enthalpy_of_formation = "-664",
      .text1 = "",
      .text2 = "" },
    // 26
    { .name = "Calciumcarbid", .state = "s", .formula = "CaC2", .density = "2,22",
      .molar_mass = "64,1", .melting_point = "2160", .boiling_point = "2300",
      .enthalpy_of_formation = "-60", .entropy = "70", .free_enthalpy_of_formation = "-65",
      .text1 = "Grauer bis schwarzer Feststoff, der aus Branntkalk und Koks im "
               "Lichtbogenofen gewonnen wird. Mit Wasser entsteht Ethin (Acetylen): "
               "CaC2 + 2 H2O ---> C2H2 + Ca(OH)2. Ausgangsstoff für Acetylen und "
               "Kalkstickstoff.",
      .text2 = "" },
    // 27
    { .name = "Calciumcarbonat", .state = "s", .formula = "CaCO3", .density = "2,71",
      .molar_mass = "100,09", .melting_point = "825z", .boiling_point = "-",
      .enthalpy_of_formation = "-1207", .entropy = "93", .free_enthalpy_of_formation = "-1129",
      .text1 = "Weißer, in reinem Wasser fast unlöslicher Feststoff; in der Natur als "
               "Kalkstein, Marmor, Kreide, Calcit und Aragonit. Säuren setzen "
               "Kohlenstoffdioxid frei: CaCO3 + 2 HCl ---> CaCl2 + H2O + CO2. Beim Brennen "
               "entsteht Branntkalk: CaCO3 ---> CaO + CO2. Wichtiger Baustoff und Füllstoff.",
      .text2 = "" },
    // 28
    { .name = "Calciumchlorid", .state = "s", .formula = "CaCl2", .density = "2,15",
      .molar_mass = "111", .melting_point = "772", .boiling_point = "1935",
      .enthalpy_of_formation = "-796", .entropy = "105", .free_enthalpy_of_formation = "-748",
      .text1 = "",
      .text2 = "" },
    // 29
    { .name = "Calciumfluorid", .state = "s", .formula = "CaF2", .density = "3,18",
      .molar_mass = "78,1", .melting_point = "1418", .boiling_point = "2533",
      .enthalpy_of_formation = "-1228", .entropy = "69", .free_enthalpy_of_formation = "-1176",
      .text1 = "",
      .text2 = "" },
    // 30
    { .name = "Calciumhydroxid", .state = "s", .formula = "Ca(OH)2", .density = "2,21",
      .molar_mass = "74,1", .melting_point = "580z", .boiling_point = "-",
      .enthalpy_of_formation = "-985", .entropy = "83", .free_enthalpy_of_formation = "-898",
      .text1 = "Weißes Pulver (gelöschter Kalk), wenig wasserlöslich; die Lösung heißt "
               "Kalkwasser und reagiert stark basisch. Mit Kohlenstoffdioxid fällt "
               "Calciumcarbonat aus, ein Nachweis für CO2: Ca(OH)2 + CO2 ---> CaCO3 + H2O. "
               "Bestandteil von Kalkmörtel. Staub und Lösung greifen Haut und besonders "
               "die Augen an.",
      .text2 = "" },
    // 31
    { .name = "Calciumnitrat", .state = "s", .formula = "Ca(NO3)2", .density = "2,5",
      .molar_mass = "164,1", .melting_point = "561", .boiling_point = "-",
      .enthalpy_of_formation = "-938", .entropy = "193", .free_enthalpy_of_formation = "-743",
      .text1 = "",
      .text2 = "" },
    // 32
    { .name = "Calciumoxid", .state = "s", .formula = "CaO", .density = "3,34",
      .molar_mass = "56,1", .melting_point = "2613", .boiling_point = "2850",
      .enthalpy_of_formation = "-635", .entropy = "38", .free_enthalpy_of_formation = "-603",
      .text1 = "Weißer Feststoff (Branntkalk), der durch Brennen von Kalkstein gewonnen "
               "wird. Mit Wasser reagiert er unter starker Wärmeentwicklung zu gelöschtem "
               "Kalk: CaO + H2O ---> Ca(OH)2. Verwendung im Bauwesen und in der Metallurgie. "
               "Mit der Feuchtigkeit von Haut und Augen bildet er gelöschten Kalk und "
               "greift sie dabei an.",
      .text2 = "" },
    // 33
    { .name = "Calciumphosphat", .state = "s", .formula = "Ca3(PO4)2", .density = "3,14",
      .molar_mass = "310,2", .melting_point = "1670", .boiling_point = "-",
      .enthalpy_of_formation = "-4121", .entropy = "236", .free_enthalpy_of_formation = "-3885",
      .text1 = "",
      .text2 = "" },
    // 34
    { .name = "Calciumsulfat", .state = "s", .formula = "CaSO4", .density = "2,96",
      .molar_mass = "136,1", .melting_point = "1460", .boiling_point = "-",
      .enthalpy_of_formation = "-1434", .entropy = "107", .free_enthalpy_of_formation = "-1322",
      .text1 = "Weißer, wenig wasserlöslicher Feststoff; in der Natur als Anhydrit und als "
               "Gips (CaSO4·2H2O). Gebrannter Gips nimmt Wasser wieder auf und erhärtet "
               "dabei; daher Verwendung als Baustoff und für Gipsverbände.",
      .text2 = "" },
    // 35
    { .name = "Chlorwasserstoff", .state = "g", .formula = "HCl", .density = "1,64g*l^-1",
      .molar_mass = "36,5", .melting_point = "-114,2", .boiling_point = "-85,1",
      .enthalpy_of_formation = "-92", .entropy = "187", .free_enthalpy_of_formation = "-95",
      .text1 = "Farbloses, stechend riechendes Gas, das an feuchter Luft Nebel bildet. Es "
               "löst sich sehr gut in Wasser; die Lösung ist die Salzsäure, eine starke "
               "Säure. Mit Ammoniak bildet es weißen Salmiakrauch: NH3 + HCl ---> NH4Cl. "
               "Ätzend.",
      .text2 = "" },
    // 36
    { .name = "Chrom(II)-chlorid", .state = "s", .formula = "CrCl2", .density = "2,88",
      .molar_mass = "122,9", .melting_point = "824", .boiling_point = "1302",
      .enthalpy_of_formation = "-395", .entropy = "115", .free_enthalpy_of_formation = "-356",
      .text1 = "",
      .text2 = "" },
    // 37
    { .name = "Chrom(III)-chlorid", .state = "s", .formula = "CrCl3", .density = "2,87",
      .molar_mass = "158,3", .melting_point = "1152", .boiling_point = "1300z",
      .enthalpy_of_formation = "-557", .entropy = "123", .free_enthalpy_of_formation = "-486",
      .text1 = "",
      .text2 = "" },
    // 38
    { .name = "Cobalt(II)-chlorid", .state = "s", .formula = "CoCl2", .density = "3,36",
      .molar_mass = "129,8", .melting_point = "735", .boiling_point = "1049",
      .enthalpy_of_formation = "-313", .entropy = "109", .free_enthalpy_of_formation = "-270",
      .text1 = "",
      .text2 = "" },
    // 39
    { .name = "Eisen(III)-chlorid", .state = "s", .formula = "FeCl3", .density = "2,9",
      .molar_mass = "162,2", .melting_point = "307", .boiling_point = "316z",
      .enthalpy_of_formation = "-399", .entropy = "142", .free_enthalpy_of_formation = "-334",
      .text1 = "",
      .text2 = "" },
    // 40
    { .name = "Eisen(III)-hydroxid", .state = "s", .formula = "Fe(OH)3", .density = "-",
      .molar_mass = "106,9", .melting_point = "z", .boiling_point = "-",
      .enthalpy_of_formation = "-823", .entropy = "107", .free_enthalpy_of_formation = "-697",
      .text1 = "",
      .text2 = "" },
    // 41
    { .name = "Eisen(II)-oxid", .state = "s", .formula = "FeO", .density = "5,7",
      .molar_mass = "71,8", .melting_point = "1377", .boiling_point = "-",
      .enthalpy_of_formation = "-272", .entropy = "61", .free_enthalpy_of_formation = "-251",
      .text1 = "",
      .text2 = "" },
    // 42
    { .name = "Eisen(II,III)-oxid", .state = "s", .formula = "Fe3O4", .density = "5,17",
      .molar_mass = "231,5", .melting_point = "1597", .boiling_point = "-",
      .enthalpy_of_formation = "-1118", .entropy = "146", .free_enthalpy_of_formation = "-1015",
      .text1 = "",
      .text2 = "" },
    // 43
    { .name = "Eisen(III)-oxid", .state = "s", .formula = "Fe2O3", .density = "5,24",
      .molar_mass = "159,7", .melting_point = "1565", .boiling_point = "-",
      .enthalpy_of_formation = "-824", .entropy = "87", .free_enthalpy_of_formation = "-742",
      .text1 = "",
      .text2 = "" },
    // 44
    { .name = "Eisen(II)-sulfat", .state = "s", .formula = "FeSO4", .density = "3,65",
      .molar_mass = "151,9", .melting_point = "680z", .boiling_point = "-",
      .enthalpy_of_formation = "-928", .entropy = "108", .free_enthalpy_of_formation = "-821",
      .text1 = "",
      .text2 = "" },
    // 45
    { .name = "Eisen(II)-sulfid", .state = "s", .formula = "FeS", .density = "4,84",
      .molar_mass = "87,9", .melting_point = "1194", .boiling_point = "-",
      .enthalpy_of_formation = "-100", .entropy = "60", .free_enthalpy_of_formation = "-100",
      .text1 = "Grauschwarzer, wasserunlöslicher Feststoff, der beim Erhitzen von Eisen "
               "mit Schwefel entsteht: Fe + S ---> FeS. Mit Salzsäure wird "
               "Schwefelwasserstoff frei: FeS + 2 HCl ---> FeCl2 + H2S.",
      .text2 = "" },
    // 46
    { .name = "Eisendisulfid (Pyrit)", .state = "s", .formula = "FeS2", .density = "5,0",
      .molar_mass = "120", .melting_point = "z", .boiling_point = "-",
      .enthalpy_of_formation = "-178", .entropy = "53", .free_enthalpy_of_formation = "-167",
      .text1 = "",
      .text2 = "" },
    // 47
    { .name = "Fluorwasserstoff", .state = "g", .formula = "HF", .density = "0,99(l)",
      .molar_mass = "20", .melting_point = "-83,4", .boiling_point = "19,5",
      .enthalpy_of_formation = "-273", .entropy = "174", .free_enthalpy_of_formation = "-275",
      .text1 = "",
      .text2 = "" },
    // 48
    { .name = "Iodwasserstoff", .state = "g", .formula = "HI", .density = "5,79g*l^-1",
      .molar_mass = "127,9", .melting_point = "-50,8", .boiling_point = "-35,4",
      .enthalpy_of_formation = "26,5", .entropy = "207", .free_enthalpy_of_formation = "1,7",
      .text1 = "Farbloses, an feuchter Luft rauchendes Gas, sehr gut wasserlöslich; die "
               "Lösung (Iodwasserstoffsäure) ist eine sehr starke Säure. Kräftiges "
               "Reduktionsmittel, das sich an Licht und Luft unter Abscheidung von Iod "
               "zersetzt. Ätzend.",
      .text2 = "" },
    // 49
    { .name = "Kaliumbromid", .state = "s", .formula = "KBr", .density = "2,75",
      .molar_mass = "119", .melting_point = "734", .boiling_point = "1435",
      .enthalpy_of_formation = "-394", .entropy = "96", .free_enthalpy_of_formation = "-381",
      .text1 = "",
      .text2 = "" },
    // 50
    { .name = "Kaliumcarbonat", .state = "s", .formula = "K2CO3", .density = "2,43",
      .molar_mass = "138,2", .melting_point = "891", .boiling_point = "-",
      .enthalpy_of_formation = "-1151", .entropy = "156", .free_enthalpy_of_formation = "-1064",
      .text1 = "Weißes, hygroskopisches Pulver (Pottasche), sehr gut wasserlöslich; die "
               "Lösung reagiert basisch. Früher aus Pflanzenasche gewonnen. Verwendung bei "
               "der Herstellung von Glas und Schmierseifen sowie als Backtriebmittel. Die "
               "basische Lösung reizt Haut und Augen.",
      .text2 = "" },
    // 51
    { .name = "Kaliumchlorat", .state = "s", .formula = "KClO3", .density = "2,32",
      .molar_mass = "122,5", .melting_point = "356", .boiling_point = "400z",
      .enthalpy_of_formation = "-398", .entropy = "143", .free_enthalpy_of_formation = "-296",
      .text1 = "",
      .text2 = "" },
    // 52
    { .name = "Kaliumchlorid", .state = "s", .formula = "KCl", .density = "1,99",
      .molar_mass = "74,5", .melting_point = "771", .boiling_point = "1420",
      .enthalpy_of_formation = "-437", .entropy = "83", .free_enthalpy_of_formation = "-409",
      .text1 = "",
      .text2 = "" },
    // 53
    { .name = "Kaliumchromat", .state = "s", .formula = "K2CrO4", .density = "2,73",
      .molar_mass = "194,2", .melting_point = "975", .boiling_point = "-",
      .enthalpy_of_formation = "-1404", .entropy = "200", .free_enthalpy_of_formation = "-1296",
      .text1 = "Gelbe, gut wasserlösliche Kristalle. In saurer Lösung geht das gelbe "
               "Chromat in orangefarbenes Dichromat über: "
               "2 CrO4^2- + 2 H+ ⇌ Cr2O7^2- + H2O. Eingeatmet kann es Krebs erzeugen; es "
               "kann das Erbgut schädigen und reizt Haut, Augen und Atemwege.",
      .text2 = "" },
    // 54
    { .name = "Kaliumcyanid", .state = "s", .formula = "KCN", .density = "1,52",
      .molar_mass = "65,1", .melting_point = "634", .boiling_point = "1625",
      .enthalpy_of_formation = "-113", .entropy = "128", .free_enthalpy_of_formation = "-102",
      .text1 = "",
      .text2 = "" },
    // 55
    { .name = "Kaliumdichromat", .state = "s", .formula = "K2Cr2O7", .density = "2,68",
      .molar_mass = "294,2", .melting_point = "398", .boiling_point = "500z",
      .enthalpy_of_formation = "-2062", .entropy = "291", .free_enthalpy_of_formation = "-1882",
      .text1 = "Orangerote, gut wasserlösliche Kristalle. Starkes Oxidationsmittel, das in "
               "saurer Lösung zu grünen Chrom(III)-Salzen reduziert wird; früher im "
               "Alkoholtest verwendet. Sehr giftig beim Einatmen, krebserregend, "
               "erbgutverändernd und fortpflanzungsgefährdend; wirkt ätzend und kann "
               "einen Brand verstärken.",
      .text2 = "" },
    // 56
    { .name = "Kaliumhydroxid", .state = "s", .formula = "KOH", .density = "2,04",
      .molar_mass = "56,1", .melting_point = "406", .boiling_point = "1327",
      .enthalpy_of_formation = "-425", .entropy = "79", .free_enthalpy_of_formation = "-379",
      .text1 = "Weiße, stark hygroskopische Plätzchen oder Schuppen (Ätzkali), die sich "
               "unter starker Erwärmung in Wasser lösen; die Lösung heißt Kalilauge. Nimmt "
               "aus der Luft Kohlenstoffdioxid auf. Verwendung für Schmierseifen und als "
               "Elektrolyt alkalischer Batterien. Stark ätzend.",
      .text2 = "" },
    // 57
    { .name = "Kaliumiodat", .state = "s", .formula = "KIO3", .density = "3,89",
      .molar_mass = "214", .melting_point = "560z", .boiling_point = "-",
      .enthalpy_of_formation = "-501", .entropy = "151", .free_enthalpy_of_formation = "-418",
      .text1 = "",
      .text2 = "" },
    // 58
    { .name = "Kaliumiodid", .state = "s", .formula = "KI", .density = "3,13",
      .molar_mass = "166", .melting_point = "681", .boiling_point = "1330",
      .enthalpy_of_formation = "-328", .entropy = "106", .free_enthalpy_of_formation = "-325",
      .text1 = "",
      .text2 = "" },
    // 59
    { .name = "Kaliumnitrat", .state = "s", .formula = "KNO3", .density = "2,11",
      .molar_mass = "101,1", .melting_point = "334", .boiling_point = "400z",
      .enthalpy_of_formation = "-495", .entropy = "133", .free_enthalpy_of_formation = "-395",
      .text1 = "Farblose Kristalle (Kalisalpeter), gut wasserlöslich, wobei die "
               "Löslichkeit mit der Temperatur stark steigt. Beim starken Erhitzen gibt es "
               "Sauerstoff ab: 2 KNO3 ---> 2 KNO2 + O2. ",
      .text2 = "Im Schwarzpulver liefert es den Sauerstoff für die Verbrennung; außerdem "
               "Düngemittel und Pökelsalz." },
    // 60
    { .name = "Kaliumpermanganat", .state = "s", .formula = "KMnO4", .density = "2,7",
      .molar_mass = "158", .melting_point = "240z", .boiling_point = "-",
      .enthalpy_of_formation = "-837", .entropy = "172", .free_enthalpy_of_formation = "-738",
      .text1 = "Dunkelviolette, metallisch glänzende Kristalle, die sich mit tiefvioletter "
               "Farbe in Wasser lösen. Starkes Oxidationsmittel; in saurer Lösung wird es "
               "zu fast farblosen Mangan(II)-Ionen reduziert. Verwendung in der "
               "Maßanalyse und zur Desinfektion. Kann einen Brand verstärken; "
               "gesundheitsschädlich beim Verschlucken und sehr giftig für "
               "Wasserorganismen.",
      .text2 = "" },
    // 61
    { .name = "Kaliumphosphat", .state = "s", .formula = "K3PO4", .density = "2,56",
      .molar_mass = "212,3", .melting_point = "1340", .boiling_point = "-",
      .enthalpy_of_formation = "-", .entropy = "-", .free_enthalpy_of_formation = "-",
      .text1 = "",
      .text2 = "" },
    // 62
    { .name = "Kaliumsulfat", .state = "s", .formula = "K2SO4", .density = "2,66",
      .molar_mass = "174,3", .melting_point = "1069", .boiling_point = "1689",
      .enthalpy_of_formation = "-1438", .entropy = "176", .free_enthalpy_of_formation = "-1321",
      .text1 = "",
      .text2 = "" },
    // 63
    { .name = "Kaliumoxid", .state = "s", .formula = "K2O", .density = "2,35",
      .molar_mass = "94,2", .melting_point = "350z", .boiling_point = "-",
      .enthalpy_of_formation = "-362", .entropy = "94", .free_enthalpy_of_formation = "-322",
      .text1 = "",
      .text2 = "" },
    // 64
    { .name = "Kohlenstoffdioxid", .state = "g", .formula = "CO2", .density = "1,977g*l^-1",
      .molar_mass = "44", .melting_point = "-56,6p", .boiling_point = "-78,4subl.",
      .enthalpy_of_formation = "-393", .entropy = "214", .free_enthalpy_of_formation = "-394",
      .text1 = "Farb- und geruchloses, nicht brennbares Gas, schwerer als Luft. Es "
               "entsteht bei der Verbrennung kohlenstoffhaltiger Stoffe und bei der "
               "Atmung. In Wasser löst es sich mäßig; nur wenig reagiert zu Kohlensäure: "
               "CO2 + H2O ⇌ H2CO3. Festes CO2 ist Trockeneis.",
      .text2 = "" },
    // 65
    { .name = "Kohlenstoffdisulfid", .state = "l", .formula = "CS2", .density = "1,26",
      .molar_mass = "76,1", .melting_point = "-111,6", .boiling_point = "46,2",
      .enthalpy_of_formation = "90", .entropy = "151", .free_enthalpy_of_formation = "65",
      .text1 = "",
      .text2 = "" },
    // 66
    { .name = "Kohlenstoffmonoxid", .state = "g", .formula = "CO", .density = "1,25g*l^-1",
      .molar_mass = "28", .melting_point = "-205", .boiling_point = "-191,5",
      .enthalpy_of_formation = "-110,5", .entropy = "198", .free_enthalpy_of_formation = "-137",
      .text1 = "Farb-, geruch- und geschmackloses, brennbares Gas, das bei unvollständiger "
               "Verbrennung entsteht. Es verbrennt mit blauer Flamme: "
               "2 CO + O2 ---> 2 CO2. ",
      .text2 = "Giftig beim Einatmen, da es den Sauerstofftransport im Blut blockiert; "
               "kann das Kind im Mutterleib schädigen. Technisch "
               "wichtig als Reduktionsmittel im Hochofen und als Bestandteil von Synthesegas." },
    // 67
    { .name = "Kupfer(I)-chlorid", .state = "s", .formula = "CuCl", .density = "4,14",
      .molar_mass = "99", .melting_point = "423", .boiling_point = "1490",
      .enthalpy_of_formation = "-137", .entropy = "86", .free_enthalpy_of_formation = "-120",
      .text1 = "",
      .text2 = "" },
    // 68
    { .name = "Kupfer(II)-chlorid", .state = "s", .formula = "CuCl2", .density = "3,39",
      .molar_mass = "134,4", .melting_point = "498", .boiling_point = "993z",
      .enthalpy_of_formation = "-220", .entropy = "108", .free_enthalpy_of_formation = "-176",
      .text1 = "",
      .text2 = "" },
    // 69
    { .name = "Kupfer(II)-nitrat", .state = "s", .formula = "Cu(NO3)2", .density = "3,05",
      .molar_mass = "187,6", .melting_point = "256z", .boiling_point = "-",
      .enthalpy_of_formation = "-303", .entropy = "-", .free_enthalpy_of_formation = "-",
      .text1 = "",
      .text2 = "" },
    // 70
    { .name = "Kupfer(I)-oxid", .state = "s", .formula = "Cu2O", .density = "6,0",
      .molar_mass = "143,1", .melting_point = "1235", .boiling_point = "1800",
      .enthalpy_of_formation = "-169", .entropy = "93", .free_enthalpy_of_formation = "-146",
      .text1 = "",
      .text2 = "" },
    // 71
    { .name = "Kupfer(II)-oxid", .state = "s", .formula = "CuO", .density = "6,31",
      .molar_mass = "79,5", .melting_point = "1326", .boiling_point = "-",
      .enthalpy_of_formation = "-157", .entropy = "43", .free_enthalpy_of_formation = "-130",
      .text1 = "Schwarzes, wasserunlösliches Pulver, das beim Erhitzen von Kupfer an der "
               "Luft entsteht. Wasserstoff reduziert es zum Metall: CuO + H2 ---> Cu + H2O. "
               "In Säuren löst es sich zu Kupfer(II)-Salzen.",
      .text2 = "" },
    // 72
    { .name = "Kupfer(II)-sulfat", .state = "s", .formula = "CuSO4", .density = "3,6",
      .molar_mass = "159,6", .melting_point = "560z", .boiling_point = "-",
      .enthalpy_of_formation = "-771", .entropy = "109", .free_enthalpy_of_formation = "-662",
      .text1 = "Wasserfrei ein weißes Pulver, das begierig Wasser aufnimmt und sich dabei "
               "blau färbt, ein Nachweis für Wasser. ",
      .text2 = "Das Pentahydrat bildet blaue Kristalle (Kupfervitriol). Verwendung als "
               "Fungizid, in der Galvanotechnik und im Pflanzenschutz. "
               "Gesundheitsschädlich beim Verschlucken und sehr giftig für "
               "Wasserorganismen." },
    // 73
    { .name = "Magnesiumbromid", .state = "s", .formula = "MgBr2", .density = "3,72",
      .molar_mass = "184,1", .melting_point = "711", .boiling_point = "1250",
      .enthalpy_of_formation = "-524", .entropy = "117", .free_enthalpy_of_formation = "-504",
      .text1 = "",
      .text2 = "" },
    // 74
    { .name = "Magnesiumchlorid", .state = "s", .formula = "MgCl2", .density = "2,32",
      .molar_mass = "95,2", .melting_point = "714", .boiling_point = "1412",
      .enthalpy_of_formation = "-641", .entropy = "90", .free_enthalpy_of_formation = "-592",
      .text1 = "",
      .text2 = "" },
    // 75
    { .name = "Magnesiumhydroxid", .state = "s", .formula = "Mg(OH)2", .density = "2,37",
      .molar_mass = "58,3", .melting_point = "350z", .boiling_point = "-",
      .enthalpy_of_formation = "-925", .entropy = "63", .free_enthalpy_of_formation = "-834",
      .text1 = "",
      .text2 = "" },
    // 76
    { .name = "Magnesiumnitrat", .state = "s", .formula = "Mg(NO3)2", .density = "2,3",
      .molar_mass = "148,3", .melting_point = "330z", .boiling_point = "-",
      .enthalpy_of_formation = "-791", .entropy = "164", .free_enthalpy_of_formation = "-589",
      .text1 = "",
      .text2 = "" },
    // 77
    { .name = "Magnesiumoxid", .state = "s", .formula = "MgO", .density = "3,58",
      .molar_mass = "40,3", .melting_point = "2852", .boiling_point = "3600",
      .enthalpy_of_formation = "-602", .entropy = "27", .free_enthalpy_of_formation = "-569",
      .text1 = "Weißes, sehr hoch schmelzendes Pulver, das beim Verbrennen von Magnesium "
               "mit grellem Licht entsteht: 2 Mg + O2 ---> 2 MgO. In Wasser kaum löslich; "
               "dient als feuerfester Werkstoff und zum Binden von Magensäure.",
      .text2 = "" },
    // 78
    { .name = "Magnesiumsulfat", .state = "s", .formula = "MgSO4", .density = "2,66",
      .molar_mass = "120,4", .melting_point = "1124z", .boiling_point = "-",
      .enthalpy_of_formation = "-1285", .entropy = "92", .free_enthalpy_of_formation = "-1171",
      .text1 = "",
      .text2 = "" },
    // 79
    { .name = "Mangan(II)-chlorid", .state = "s", .formula = "MnCl2", .density = "2,98",
      .molar_mass = "125,8", .melting_point = "650", .boiling_point = "1190",
      .enthalpy_of_formation = "-481", .entropy = "118", .free_enthalpy_of_formation = "-441",
      .text1 = "",
      .text2 = "" },
    // 80
    { .name = "Mangan(IV)-oxid", .state = "s", .formula = "MnO2", .density = "5,03",
      .molar_mass = "86,9", .melting_point = "535z", .boiling_point = "-",
      .enthalpy_of_formation = "-520", .entropy = "53", .free_enthalpy_of_formation = "-465",
      .text1 = "Schwarzbraunes, wasserunlösliches Pulver (Braunstein). Es beschleunigt "
               "die Zersetzung von Wasserstoffperoxid und oxidiert Salzsäure zu Chlor: "
               "MnO2 + 4 HCl ---> MnCl2 + Cl2 + 2 H2O. Verwendung in Batterien. "
               "Gesundheitsschädlich beim Einatmen und Verschlucken.",
      .text2 = "" },
    // 81
    { .name = "Mangan(II)-sulfat", .state = "s", .formula = "MnSO4", .density = "3,25",
      .molar_mass = "151", .melting_point = "710", .boiling_point = "850z",
      .enthalpy_of_formation = "-1065", .entropy = "112", .free_enthalpy_of_formation = "-957",
      .text1 = "",
      .text2 = "" },
    // 82
    { .name = "Natriumacetat", .state = "s", .formula = "CH3COONa", .density = "1,53",
      .molar_mass = "82", .melting_point = "324", .boiling_point = "-",
      .enthalpy_of_formation = "-709", .entropy = "123", .free_enthalpy_of_formation = "-607",
      .text1 = "",
      .text2 = "" },
    // 83
    { .name = "Natriumbromid", .state = "s", .formula = "NaBr", .density = "3,2",
      .molar_mass = "102,9", .melting_point = "747", .boiling_point = "1390",
      .enthalpy_of_formation = "-361", .entropy = "87", .free_enthalpy_of_formation = "-349",
      .text1 = "",
      .text2 = "" },
    // 84
    { .name = "Natriumcarbonat", .state = "s", .formula = "Na2CO3", .density = "2,53",
      .molar_mass = "106", .melting_point = "851", .boiling_point = "1600z",
      .enthalpy_of_formation = "-1131", .entropy = "135", .free_enthalpy_of_formation = "-1044",
      .text1 = "Weißes Pulver (Soda), gut wasserlöslich; die Lösung reagiert basisch. "
               "Technisch nach dem Solvay-Verfahren hergestellt. Verwendung für Glas sowie "
               "in Wasch- und Reinigungsmitteln. Verursacht schwere Augenreizung.",
      .text2 = "" },
    // 85
    { .name = "Natriumchlorid", .state = "s", .formula = "NaCl", .density = "2,17",
      .molar_mass = "58,4", .melting_point = "801", .boiling_point = "1465",
      .enthalpy_of_formation = "-411", .entropy = "72", .free_enthalpy_of_formation = "-384",
      .text1 = "Farblose, würfelförmige Kristalle (Kochsalz), gut wasserlöslich. "
               "Gewonnen aus Steinsalzlagern und Meerwasser. Unentbehrliches Speisesalz "
               "und Rohstoff für Chlor und Natronlauge, die durch Elektrolyse daraus "
               "hergestellt werden.",
      .text2 = "" },
    // 86
    { .name = "Natriumhydrogencarbonat", .state = "s", .formula = "NaHCO3", .density = "2,2",
      .molar_mass = "84", .melting_point = "50z", .boiling_point = "-",
      .enthalpy_of_formation = "-951", .entropy = "102", .free_enthalpy_of_formation = "-851",
      .text1 = "Weißes Pulver (Natron), mäßig wasserlöslich; die Lösung reagiert schwach "
               "basisch. ",
      .text2 = "Beim Erhitzen und mit Säuren wird Kohlenstoffdioxid frei: "
               "2 NaHCO3 ---> Na2CO3 + H2O + CO2. Daher Bestandteil von Back- und "
               "Brausepulver, außerdem Mittel gegen Sodbrennen." },
    // 87
    { .name = "Natriumhydroxid", .state = "s", .formula = "NaOH", .density = "2,13",
      .molar_mass = "40", .melting_point = "323", .boiling_point = "1388",
      .enthalpy_of_formation = "-426", .entropy = "64", .free_enthalpy_of_formation = "-379",
      .text1 = "Weiße, hygroskopische Plätzchen (Ätznatron), die sich unter starker "
               "Erwärmung in Wasser lösen; die Lösung heißt Natronlauge. Gewonnen durch "
               "Chloralkali-Elektrolyse, gebraucht für Seifen, Papier und die "
               "Aluminiumherstellung. Stark ätzend.",
      .text2 = "" },
    // 88
    { .name = "Natriumnitrat", .state = "s", .formula = "NaNO3", .density = "2,26",
      .molar_mass = "85", .melting_point = "307", .boiling_point = "380z",
      .enthalpy_of_formation = "-468", .entropy = "117", .free_enthalpy_of_formation = "-367",
      .text1 = "Farblose, hygroskopische Kristalle (Chilesalpeter), sehr gut "
               "wasserlöslich. Verwendung als Düngemittel, Oxidationsmittel und zum "
               "Pökeln. Mit brennbaren Stoffen gemischt fördert es deren Verbrennung.",
      .text2 = "" },
    // 89
    { .name = "Natriumnitrit", .state = "s", .formula = "NaNO2", .density = "2,17",
      .molar_mass = "69", .melting_point = "271", .boiling_point = "320z",
      .enthalpy_of_formation = "-359", .entropy = "104", .free_enthalpy_of_formation = "-285",
      .text1 = "",
      .text2 = "" },
    // 90
    { .name = "Natriumphosphat", .state = "s", .formula = "Na3PO4", .density = "2,54",
      .molar_mass = "163,9", .melting_point = "1583", .boiling_point = "-",
      .enthalpy_of_formation = "-1917", .entropy = "174", .free_enthalpy_of_formation = "-1789",
      .text1 = "",
      .text2 = "" },
    // 91
    { .name = "Natriumsulfat", .state = "s", .formula = "Na2SO4", .density = "2,66",
      .molar_mass = "142", .melting_point = "884", .boiling_point = "1429",
      .enthalpy_of_formation = "-1387", .entropy = "150", .free_enthalpy_of_formation = "-1270",
      .text1 = "",
      .text2 = "" },
    // 92
    { .name = "Natriumthiosulfat", .state = "s", .formula = "Na2S2O3", .density = "1,67",
      .molar_mass = "158,1", .melting_point = "z", .boiling_point = "-",
      .enthalpy_of_formation = "-1123", .entropy = "155", .free_enthalpy_of_formation = "-1028",
      .text1 = "",
      .text2 = "" },
    // 93
    { .name = "phosphorige Säure", .state = "s", .formula = "H3PO3", .density = "1,65",
      .molar_mass = "82", .melting_point = "73,6", .boiling_point = "200z",
      .enthalpy_of_formation = "-964", .entropy = "-", .free_enthalpy_of_formation = "-",
      .text1 = "",
      .text2 = "" },
    // 94
    { .name = "Phosphorpentoxid", .state = "s", .formula = "P4O10", .density = "2,39",
      .molar_mass = "283,9", .melting_point = "562p", .boiling_point = "360subl.",
      .enthalpy_of_formation = "-2984", .entropy = "229", .free_enthalpy_of_formation = "-2698",
      .text1 = "",
      .text2 = "" },
    // 95
    { .name = "Phosphorpentachlorid", .state = "s", .formula = "PCl5", .density = "2,1",
      .molar_mass = "208,2", .melting_point = "167p", .boiling_point = "160subl.",
      .enthalpy_of_formation = "-443,5", .entropy = "-", .free_enthalpy_of_formation = "-",
      .text1 = "",
      .text2 = "" },
    // 96
    { .name = "Phosphorsäure", .state = "s", .formula = "H3PO4", .density = "1,83",
      .molar_mass = "98", .melting_point = "42,4", .boiling_point = "213z",
      .enthalpy_of_formation = "-1279", .entropy = "111", .free_enthalpy_of_formation = "-1119",
      .text1 = "Reine Phosphorsäure bildet farblose Kristalle, die sich sehr gut in Wasser "
               "lösen; gehandelt wird meist eine sirupartige Lösung mit etwa 85 % Säure. ",
      .text2 = "Mittelstarke, dreiprotonige Säure. Verwendung für Düngemittel, "
               "Rostumwandler und als Säuerungsmittel in Getränken. Ätzend." },
    // 97
    { .name = "Phosphortrichlorid", .state = "l", .formula = "PCl3", .density = "1,57",
      .molar_mass = "137,3", .melting_point = "-93,6", .boiling_point = "76,1",
      .enthalpy_of_formation = "-320", .entropy = "217", .free_enthalpy_of_formation = "-272",
      .text1 = "",
      .text2 = "" },
    // 98
    { .name = "Quecksilber(II)-chlorid", .state = "s", .formula = "HgCl2", .density = "5,44",
      .molar_mass = "271,5", .melting_point = "276", .boiling_point = "304",
      .enthalpy_of_formation = "-224", .entropy = "146", .free_enthalpy_of_formation = "-179",
      .text1 = "",
      .text2 = "" },
    // 99
    { .name = "Quecksilber(II)-oxid", .state = "s", .formula = "HgO", .density = "11,1",
      .molar_mass = "216,6", .melting_point = "500z", .boiling_point = "-",
      .enthalpy_of_formation = "-91", .entropy = "70", .free_enthalpy_of_formation = "-59",
      .text1 = "Rotes oder gelbes, wasserunlösliches Pulver. ",
      .text2 = "Beim Erhitzen zerfällt es in Quecksilber und Sauerstoff: "
               "2 HgO ---> 2 Hg + O2; auf diesem Weg wurde Sauerstoff einst entdeckt. "
               "Sehr giftig." },
    // 100
    { .name = "Salpetersäure", .state = "l", .formula = "HNO3", .density = "1,51",
      .molar_mass = "63", .melting_point = "-41,6", .boiling_point = "83",
      .enthalpy_of_formation = "-174", .entropy = "156", .free_enthalpy_of_formation = "-81",
      .text1 = "Farblose, an der Luft rauchende Flüssigkeit, die sich am Licht durch "
               "gelöstes Stickstoffdioxid gelblich färbt. Starke Säure und kräftiges "
               "Oxidationsmittel, das auch Kupfer und Silber löst. ",
      .text2 = "Hergestellt nach dem Ostwald-Verfahren aus Ammoniak. Verwendung für "
               "Düngemittel, Sprengstoffe und Farbstoffe. Stark ätzend; kann einen Brand "
               "verstärken." },
    // 101
    { .name = "Schwefeldioxid", .state = "g", .formula = "SO2", .density = "2,93g*l^-1",
      .molar_mass = "64,1", .melting_point = "-75,5", .boiling_point = "-10",
      .enthalpy_of_formation = "-297", .entropy = "248", .free_enthalpy_of_formation = "-300",
      .text1 = "Farbloses, stechend riechendes Gas, das beim Verbrennen von Schwefel "
               "entsteht: S + O2 ---> SO2. Gut wasserlöslich unter Bildung von "
               "schwefliger Säure. Zwischenprodukt der Schwefelsäureherstellung, "
               "Konservierungs- und Bleichmittel. Giftig.",
      .text2 = "" },
    // 102
    { .name = "Schwefelsäure", .state = "l", .formula = "H2SO4", .density = "1,83",
      .molar_mass = "98,1", .melting_point = "10,4", .boiling_point = "338",
      .enthalpy_of_formation = "-814", .entropy = "157", .free_enthalpy_of_formation = "-690",
      .text1 = "Farblose, ölige, stark hygroskopische Flüssigkeit. Beim Verdünnen wird "
               "viel Wärme frei, daher stets die Säure in das Wasser gießen, nie "
               "umgekehrt. ",
      .text2 = "Starke Säure; konzentriert wirkt sie wasserentziehend und verkohlt "
               "organische Stoffe. Meistproduzierte Grundchemikalie (Kontaktverfahren), "
               "vor allem für Düngemittel. Stark ätzend." },
    // 103
    { .name = "Schwefeltrioxid", .state = "-", .formula = "SO3", .density = "1,92(l)",
      .molar_mass = "80,1", .melting_point = "16,8", .boiling_point = "44,8",
      .enthalpy_of_formation = "-441(l)", .entropy = "114(l)", .free_enthalpy_of_formation = "-374(l)",
      .text1 = "Farblose Flüssigkeit oder seidig glänzende Kristalle, je nach "
               "Modifikation; raucht stark an feuchter Luft. Reagiert heftig mit Wasser zu "
               "Schwefelsäure: SO3 + H2O ---> H2SO4. Zwischenprodukt des "
               "Kontaktverfahrens. Stark ätzend, da es mit Feuchtigkeit Schwefelsäure "
               "bildet.",
      .text2 = "" },
    // 104
    { .name = "Schwefelwasserstoff", .state = "g", .formula = "H2S", .density = "1,54g*l^-1",
      .molar_mass = "34,1", .melting_point = "-85,5", .boiling_point = "-59,6",
      .enthalpy_of_formation = "-20,6", .entropy = "206", .free_enthalpy_of_formation = "-33,6",
      .text1 = "Farbloses, brennbares Gas, das nach faulen Eiern riecht. Mit vielen "
               "Metallsalzlösungen bildet es schwer lösliche, oft farbige Sulfide, was "
               "die Analytik nutzt. Sehr giftig; in höherer Konzentration betäubt es den "
               "Geruchssinn.",
      .text2 = "" },
    // 105
    { .name = "Silberbromid", .state = "s", .formula = "AgBr", .density = "6,47",
      .molar_mass = "187,8", .melting_point = "432", .boiling_point = "1502",
      .enthalpy_of_formation = "-100", .entropy = "107", .free_enthalpy_of_formation = "-97",
      .text1 = "",
      .text2 = "" },
    // 106
    { .name = "Silberchlorid", .state = "s", .formula = "AgCl", .density = "5,56",
      .molar_mass = "143,3", .melting_point = "455", .boiling_point = "1547",
      .enthalpy_of_formation = "-127", .entropy = "96", .free_enthalpy_of_formation = "-110",
      .text1 = "Weißer, in Wasser praktisch unlöslicher Feststoff, der beim "
               "Chloridnachweis als käsiger Niederschlag ausfällt: Ag+ + Cl- ---> AgCl. "
               "Am Licht färbt er sich durch abgeschiedenes Silber violett bis grau; in "
               "Ammoniakwasser löslich.",
      .text2 = "" },
    // 107
    { .name = "Silberiodid", .state = "s", .formula = "AgI", .density = "5,68",
      .molar_mass = "234,8", .melting_point = "558", .boiling_point = "1506",
      .enthalpy_of_formation = "-62", .entropy = "115,5", .free_enthalpy_of_formation = "-66",
      .text1 = "",
      .text2 = "" },
    // 108
    { .name = "Silbernitrat", .state = "s", .formula = "AgNO3", .density = "4,35",
      .molar_mass = "169,9", .melting_point = "212", .boiling_point = "444z",
      .enthalpy_of_formation = "-124", .entropy = "141", .free_enthalpy_of_formation = "-33",
      .text1 = "Farblose, sehr gut wasserlösliche Kristalle (Höllenstein). "
               "Nachweisreagenz für Halogenide; auf der Haut entstehen durch fein "
               "verteiltes Silber schwarze Flecken. Verwendung in der Fotografie und "
               "Medizin. Ätzend; kann einen Brand verstärken und ist sehr giftig für "
               "Wasserorganismen.",
      .text2 = "" },
    // 109
    { .name = "Siliciumdioxid", .state = "s", .formula = "SiO2", .density = "2,65",
      .molar_mass = "60,1", .melting_point = "1713", .boiling_point = "2950",
      .enthalpy_of_formation = "-911", .entropy = "41", .free_enthalpy_of_formation = "-856",
      .text1 = "Farbloser, harter Feststoff; kristallin als Quarz, Bergkristall und Sand, "
               "amorph als Kieselglas. In Wasser und den meisten Säuren unlöslich, von "
               "Flusssäure aber angegriffen. Hauptrohstoff für Glas, Keramik und Zement.",
      .text2 = "" },
    // 110
    { .name = "Distickstoffpentoxid", .state = "s", .formula = "N2O5", .density = "1,64",
      .molar_mass = "108", .melting_point = "41p", .boiling_point = "32,4subl.",
      .enthalpy_of_formation = "-43", .entropy = "178", .free_enthalpy_of_formation = "114",
      .text1 = "",
      .text2 = "" },
    // 111
    { .name = "Distickstofftrioxid", .state = "g", .formula = "N2O3", .density = "1,45(l)",
      .molar_mass = "76", .melting_point = "-100,7", .boiling_point = "3,5z",
      .enthalpy_of_formation = "84", .entropy = "312", .free_enthalpy_of_formation = "139",
      .text1 = "",
      .text2 = "" },
    // 112
    { .name = "Stickstoffdioxid", .state = "g", .formula = "NO2", .density = "1,45(l, 20°C)",
      .molar_mass = "46", .melting_point = "-9,3", .boiling_point = "21,2",
      .enthalpy_of_formation = "33", .entropy = "240", .free_enthalpy_of_formation = "51",
      .text1 = "Rotbraunes, stechend riechendes Gas, das sich beim Abkühlen zu farblosem "
               "Distickstofftetroxid zusammenlagert: 2 NO2 ⇌ N2O4. ",
      .text2 = "Es entsteht aus Stickstoffmonoxid und Luftsauerstoff sowie in "
               "Verbrennungsmotoren; mit Wasser bildet es Salpetersäure und salpetrige "
               "Säure. Sehr giftig." },
    // 113
    { .name = "Stickstoffmonoxid", .state = "g", .formula = "NO", .density = "1,34g*l^-1",
      .molar_mass = "30", .melting_point = "-163,6", .boiling_point = "-151,8",
      .enthalpy_of_formation = "90", .entropy = "211", .free_enthalpy_of_formation = "87",
      .text1 = "Farbloses Gas, das mit Luftsauerstoff sofort zu braunem Stickstoffdioxid "
               "reagiert: 2 NO + O2 ---> 2 NO2. Es entsteht bei hohen Temperaturen aus "
               "Stickstoff und Sauerstoff, etwa in Motoren. Im Körper wirkt es als "
               "Botenstoff. Giftig.",
      .text2 = "" },
    // 114
    { .name = "Wasser", .state = "l", .formula = "H2O", .density = "0,997",
      .molar_mass = "18", .melting_point = "0", .boiling_point = "100",
      .enthalpy_of_formation = "-286", .entropy = "70", .free_enthalpy_of_formation = "-237",
      .text1 = "Farb-, geruch- und geschmacklose Flüssigkeit, die bei 4 °C ihre größte "
               "Dichte hat; Eis ist daher leichter als flüssiges Wasser. ",
      .text2 = "Ausgezeichnetes Lösungsmittel für Salze und polare Stoffe. Es entsteht "
               "bei der Verbrennung von Wasserstoff: 2 H2 + O2 ---> 2 H2O. Grundlage "
               "allen Lebens." },
    // 115
    { .name = "Wasserstoffperoxid", .state = "l", .formula = "H2O2", .density = "1,44",
      .molar_mass = "34", .melting_point = "-0,4", .boiling_point = "150,2",
      .enthalpy_of_formation = "-188", .entropy = "110", .free_enthalpy_of_formation = "-120",
      .text1 = "",
      .text2 = "" },
    // 116
    { .name = "Zinkchlorid", .state = "s", .formula = "ZnCl2", .density = "2,91",
      .molar_mass = "136,3", .melting_point = "290", .boiling_point = "732",
      .enthalpy_of_formation = "-415", .entropy = "111", .free_enthalpy_of_formation = "-369",
      .text1 = "",
      .text2 = "" },
    // 117
    { .name = "Zinkoxid", .state = "s", .formula = "ZnO", .density = "5,61",
      .molar_mass = "81,4", .melting_point = "1975", .boiling_point = "-",
      .enthalpy_of_formation = "-350", .entropy = "44", .free_enthalpy_of_formation = "-320,5",
      .text1 = "",
      .text2 = "" },
    // 118
    { .name = "Zinksulfid", .state = "s", .formula = "ZnS", .density = "4,09",
      .molar_mass = "97,4", .melting_point = "1700p", .boiling_point = "1185subl.",
      .enthalpy_of_formation = "-206", .entropy = "58", .free_enthalpy_of_formation = "-201",
      .text1 = "",
      .text2 = "" },
});
// clang-format on

static_assert(std::ranges::all_of(kCompounds001to118, isFilled),
    "every compound in slots 1 to 118 has a name and a formula");

} // namespace kemora
