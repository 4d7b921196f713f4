#include "forms/mainForm.h"

#include "data/element_record.h"
#include "data/version.h"
#include "forms/form_builder.h"
#include "forms/pictures.h"

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPainter>
#include <QScrollArea>
#include <QStyleOptionMenuItem>

#include <algorithm>
#include <array>
#include <vector>

namespace kemora::forms {

namespace {

// The main menu. "&Texte" and "&Verbindungen" act directly from the menu bar.
// Under Gefahrstoffe the statements in force come first; the R- and S-phrases,
// which left the labels in 2015, follow below a line.
// name, text, menu it sits in, kind, window it opens
// clang-format off
constexpr MenuItem kMenu[] = {
    {"mnuDatei", "D&atei", {}, MenuKind::Menu},
    {"mnuend", "&beenden", "mnuDatei", MenuKind::Quit},
    {"mnu_tafeln", "Ta&feln", {}, MenuKind::Menu},
    {"mmnu_gefahr", "&Gefahrstoffe", "mnu_tafeln", MenuKind::Menu},
    {"mnu_h", "&H-Sätze: Gefahrenhinweise", "mmnu_gefahr", MenuKind::Open, Window::h_saetze},
    {"mnu_p", "&P-Sätze: Sicherheitshinweise", "mmnu_gefahr", MenuKind::Open, Window::p_saetze},
    {"mnu_bis2015", {}, "mmnu_gefahr", MenuKind::Separator},
    {"mnu_r", "&R-Sätze: Gefahrenhinweise (bis 2015)", "mmnu_gefahr", MenuKind::Open, Window::r_saetze},
    {"mnu_s", "&S-Sätze: Sicherheitsratschläge (bis 2015)", "mmnu_gefahr", MenuKind::Open, Window::S_saetze},
    {"mnuSpannung", "&Elektrochemische Spannungsreihe", "mnu_tafeln", MenuKind::Open, Window::spannung},
    {"mnuMolmasse", "&Molmassenrechner", "mnu_tafeln", MenuKind::Open, Window::molmasse},
    {"mnueTexte", "&Texte", {}, MenuKind::Open, Window::lexikon},
    {"mnuverbind", "&Verbindungen", {}, MenuKind::Open, Window::verbauswahl},
    {"mnuHilfe", "?", {}, MenuKind::Menu},
    {"mnuhelp", "&Hilfe", "mnuHilfe", MenuKind::Open, Window::Hilfe},
    {"mnuinfo", "&Info", "mnuHilfe", MenuKind::Open, Window::frmAbout},
};
// clang-format on

constexpr int kClientWidth = 11490;
constexpr int kClientHeight = 7740;
const QColor kBackground(192, 192, 255); // &H00FFC0C0&

// Element buttons sit on a 600-twip grid: rows 1-7 are the periods, L and A
// the separate lanthanide and actinide rows.
constexpr int kRowL = 8;
constexpr int kRowA = 9;
constexpr int kButtonSize = 495;

struct ElementButton {
    int z;
    int row;
    int col;
    std::string_view name;
    std::string_view caption;
    std::string_view tooltip;
    int focus;
};

// clang-format off
constexpr std::array<ElementButton, kElementCount> kElementButtons = {{
    {1, 1, 1, "h", "H", "Wasserstoff", 0},
    {2, 1, 18, "he", "He", "Helium", 1},
    {3, 2, 1, "li", "Li", "Lithium", 2},
    {4, 2, 2, "be", "Be", "Beryllium", 3},
    {5, 2, 13, "b", "B", "Bor", 9},
    {6, 2, 14, "c", "C", "Kohlenstoff", 8},
    {7, 2, 15, "n", "N", "Stickstoff", 7},
    {8, 2, 16, "o", "O", "Sauerstoff", 6},
    {9, 2, 17, "f", "F", "Fluor", 5},
    {10, 2, 18, "ne", "Ne", "Neon", 4},
    {11, 3, 1, "na", "Na", "Natrium", 11},
    {12, 3, 2, "mg", "Mg", "Magnesium", 10},
    {13, 3, 13, "al", "Al", "Aluminium", 21},
    {14, 3, 14, "si", "Si", "Silicium", 20},
    {15, 3, 15, "p", "P", "Phosphor", 19},
    {16, 3, 16, "s", "S", "Schwefel", 18},
    {17, 3, 17, "cl", "Cl", "Chlor", 17},
    {18, 3, 18, "ar", "Ar", "Argon", 16},
    {19, 4, 1, "k", "K", "Kalium", 13},
    {20, 4, 2, "ca", "Ca", "Calcium", 12},
    {21, 4, 3, "sc", "Sc", "Scandium", 15},
    {22, 4, 4, "ti", "Ti", "Titan", 14},
    {23, 4, 5, "v", "V", "Vanadium", 33},
    {24, 4, 6, "cr", "Cr", "Chrom", 32},
    {25, 4, 7, "mn", "Mn", "Mangan", 31},
    {26, 4, 8, "fe", "Fe", "Eisen", 30},
    {27, 4, 9, "co", "Co", "Cobalt", 29},
    {28, 4, 10, "ni", "Ni", "Nickel", 28},
    {29, 4, 11, "cu", "Cu", "Kupfer", 27},
    {30, 4, 12, "zn", "Zn", "Zink", 26},
    {31, 4, 13, "ga", "Ga", "Gallium", 22},
    {32, 4, 14, "ge", "Ge", "Germanium", 40},
    {33, 4, 15, "as", "As", "Arsen", 23},
    {34, 4, 16, "se", "Se", "Selen", 24},
    {35, 4, 17, "br", "Br", "Brom", 38},
    {36, 4, 18, "kr", "Kr", "Krypton", 39},
    {37, 5, 1, "rb", "Rb", "Rubidium", 35},
    {38, 5, 2, "sr", "Sr", "Strontium", 34},
    {39, 5, 3, "y", "Y", "Yttrium", 36},
    {40, 5, 4, "zr", "Zr", "Zirconium", 37},
    {41, 5, 5, "nb", "Nb", "Niob", 25},
    {42, 5, 6, "mo", "Mo", "Molybdän", 51},
    {43, 5, 7, "tc", "Tc*", "Technetium", 50},
    {44, 5, 8, "ru", "Ru", "Ruthenium", 49},
    {45, 5, 9, "rh", "Rh", "Rhodium", 48},
    {46, 5, 10, "pd", "Pd", "Palladium", 47},
    {47, 5, 11, "ag", "Ag", "Silber", 46},
    {48, 5, 12, "cd", "Cd", "Cadmium", 45},
    {49, 5, 13, "in", "In", "Indium", 44},
    {50, 5, 14, "sn", "Sn", "Zinn", 41},
    {51, 5, 15, "sb", "Sb", "Antimon", 43},
    {52, 5, 16, "te", "Te", "Tellur", 42},
    {53, 5, 17, "i", "I", "Iod", 52},
    {54, 5, 18, "xe", "Xe", "Xenon", 53},
    {55, 6, 1, "cs", "Cs", "Caesium", 69},
    {56, 6, 2, "ba", "Ba", "Barium", 68},
    {72, 6, 4, "hf", "Hf", "Hafnium", 66},
    {73, 6, 5, "ta", "Ta", "Tantal", 65},
    {74, 6, 6, "w", "W", "Wolfram", 64},
    {75, 6, 7, "re", "Re", "Rhenium", 63},
    {76, 6, 8, "os", "Os", "Osmium", 62},
    {77, 6, 9, "ir", "Ir", "Iridium", 61},
    {78, 6, 10, "pt", "Pt", "Platin", 60},
    {79, 6, 11, "au", "Au", "Gold", 59},
    {80, 6, 12, "hg", "Hg", "Quecksilber", 54},
    {81, 6, 13, "tl", "Tl", "Thallium", 57},
    {82, 6, 14, "pb", "Pb", "Blei", 58},
    {83, 6, 15, "bi", "Bi*", "Bismut", 56},
    {84, 6, 16, "po", "Po*", "Polonium", 55},
    {85, 6, 17, "at", "At*", "Astat", 70},
    {86, 6, 18, "rn", "Rn*", "Radon", 71},
    {87, 7, 1, "fr", "Fr*", "Francium", 104},
    {88, 7, 2, "ra", "Ra*", "Radium", 103},
    {104, 7, 4, "rf", "Rf*", "Rutherfordium", 101},
    {105, 7, 5, "db", "Db*", "Dubnium", 100},
    {106, 7, 6, "sg", "Sg*", "Seaborgium", 99},
    {107, 7, 7, "bh", "Bh*", "Bohrium", 98},
    {108, 7, 8, "hs", "Hs*", "Hassium", 97},
    {109, 7, 9, "mt", "Mt*", "Meitnerium", 96},
    {110, 7, 10, "ds", "Ds*", "Darmstadtium", 95},
    {111, 7, 11, "rg", "Rg*", "Roentgenium", 94},
    {112, 7, 12, "cn", "Cn*", "Copernicium", 93},
    {113, 7, 13, "nh", "Nh*", "Nihonium", 92},
    {114, 7, 14, "fl", "Fl*", "Flerovium", 91},
    {115, 7, 15, "mc", "Mc*", "Moscovium", 90},
    {116, 7, 16, "lv", "Lv*", "Livermorium", 89},
    {117, 7, 17, "ts", "Ts*", "Tenness", 88},
    {118, 7, 18, "og", "Og*", "Oganesson", 87},
    {57, kRowL, 1, "la", "La", "Lanthan", 86},
    {58, kRowL, 2, "ce", "Ce", "Cer", 85},
    {59, kRowL, 3, "pr", "Pr", "Praseodym", 84},
    {60, kRowL, 4, "nd", "Nd", "Neodym", 82},
    {61, kRowL, 5, "pm", "Pm*", "Promethium", 78},
    {62, kRowL, 6, "sm", "Sm", "Samarium", 83},
    {63, kRowL, 7, "eu", "Eu", "Europium", 80},
    {64, kRowL, 8, "gd", "Gd", "Gadolinium", 79},
    {65, kRowL, 9, "tb", "Tb", "Terbium", 81},
    {66, kRowL, 10, "dy", "Dy", "Dysprosium", 75},
    {67, kRowL, 11, "ho", "Ho", "Holmium", 76},
    {68, kRowL, 12, "er", "Er", "Erbium", 77},
    {69, kRowL, 13, "tm", "Tm", "Thulium", 73},
    {70, kRowL, 14, "yb", "Yb", "Ytterbium", 74},
    {71, kRowL, 15, "lu", "Lu", "Lutetium", 72},
    {89, kRowA, 1, "ac", "Ac*", "Actinium", 115},
    {90, kRowA, 2, "th", "Th*", "Thorium", 114},
    {91, kRowA, 3, "pa", "Pa*", "Protactinium", 113},
    {92, kRowA, 4, "u", "U*", "Uran", 111},
    {93, kRowA, 5, "np", "Np*", "Neptunium", 107},
    {94, kRowA, 6, "pu", "Pu*", "Plutonium", 112},
    {95, kRowA, 7, "am", "Am*", "Americium", 109},
    {96, kRowA, 8, "cm", "Cm*", "Curium", 108},
    {97, kRowA, 9, "bk", "Bk*", "Berkelium", 110},
    {98, kRowA, 10, "cf", "Cf*", "Californium", 105},
    {99, kRowA, 11, "es", "Es*", "Einsteinium", 106},
    {100, kRowA, 12, "rm", "Fm*", "Fermium", 119},
    {101, kRowA, 13, "md", "Md*", "Mendelevium", 117},
    {102, kRowA, 14, "no", "No*", "Nobelium", 118},
    {103, kRowA, 15, "lr", "Lr*", "Lawrencium", 116},
}};
// clang-format on

// Each element has exactly one button, in a grid cell and under a name of its
// own; a row left out of the table above leaves an empty button (z = 0).
constexpr bool oneButtonPerElement(const std::array<ElementButton, kElementCount> &buttons)
{
    std::array<bool, kElementCount + 1> seen {};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const ElementButton &b = buttons[i];
        if (b.z < 1 || b.z > kElementCount || seen[static_cast<std::size_t>(b.z)])
            return false;
        seen[static_cast<std::size_t>(b.z)] = true;
        for (std::size_t j = 0; j < i; ++j) {
            if ((buttons[j].row == b.row && buttons[j].col == b.col) || buttons[j].name == b.name)
                return false;
        }
    }
    return true;
}
static_assert(oneButtonPerElement(kElementButtons),
    "kElementButtons: every atomic number from 1 to kElementCount once, each button in its own cell and with "
    "its own "
    "name");

// clang-format off

// Placeholders for the lanthanides and actinides in group 3 of periods 6
// and 7; each leads to its row below the table.
struct Placeholder {
    int index;
    int left, top, width, height;
    std::string_view tooltip;
    int focus;
    int row; // the period whose group-3 place it holds
    int leadsTo; // the f-block row it stands for
    std::string_view spoken;
};
constexpr std::array<Placeholder, 2> kPlaceholders = {{
    {67, 1320, 4560, 495, 495, "Lanthanoide", 67, 6, kRowL,
     "Lanthanoide, Ordnungszahlen 57 bis 71: führt zur Reihe der Lanthanoide unter der Tabelle"},
    {102, 1320, 5160, 255, 495, "Actinoide", 102, 7, kRowA,
     "Actinoide, Ordnungszahlen 89 bis 103: führt zur Reihe der Actinoide unter der Tabelle"},
}};

// kind, name, index, tab, left, top, width, height, caption, font, flags, tooltip, frame
constexpr Control kControls[] = {
    // Main and subgroups by the Roman numerals, each column with the group
    // number of the IUPAC (1 to 18, since 1988) in the same type beneath.
    {Kind::Label, "Label4", 0, -1, 240, 795, 1095, 255, "Hauptgruppe"},
    {Kind::Label, "Label5", 0, -1, 120, 1065, 1095, 375, "     I            II"},
    {Kind::Label, "Label4", 1, -1, 8520, 795, 1095, 255, "Hauptgruppe"},
    {Kind::Label, "Label5", 1, -1, 7200, 1065, 3855, 375,
     "       III          IV          V           VI         VII        VIII"},
    {Kind::Label, "Label8", -1, -1, 3600, 2520, 975, 195, "Nebengruppe", kStandardFont, AutoSize},
    {Kind::Label, "Label9", -1, -1, 1440, 2865, 5775, 255,
     " III           IV          V          VI          VII                         VIII                    I            II"},
    {Kind::Label, "lbl_gruppe", 1, -1, 120, 1290, 495, 195, "1", kStandardFont, AlignCenter},
    {Kind::Label, "lbl_gruppe", 2, -1, 720, 1290, 495, 195, "2", kStandardFont, AlignCenter},
    {Kind::Label, "lbl_gruppe", 3, -1, 1320, 3075, 495, 195, "3", kStandardFont, AlignCenter},
    {Kind::Label, "lbl_gruppe", 4, -1, 1920, 3075, 495, 195, "4", kStandardFont, AlignCenter},
    {Kind::Label, "lbl_gruppe", 5, -1, 2520, 3075, 495, 195, "5", kStandardFont, AlignCenter},
    {Kind::Label, "lbl_gruppe", 6, -1, 3120, 3075, 495, 195, "6", kStandardFont, AlignCenter},
    {Kind::Label, "lbl_gruppe", 7, -1, 3720, 3075, 495, 195, "7", kStandardFont, AlignCenter},
    {Kind::Label, "lbl_gruppe", 8, -1, 4320, 3075, 495, 195, "8", kStandardFont, AlignCenter},
    {Kind::Label, "lbl_gruppe", 9, -1, 4920, 3075, 495, 195, "9", kStandardFont, AlignCenter},
    {Kind::Label, "lbl_gruppe", 10, -1, 5520, 3075, 495, 195, "10", kStandardFont, AlignCenter},
    {Kind::Label, "lbl_gruppe", 11, -1, 6120, 3075, 495, 195, "11", kStandardFont, AlignCenter},
    {Kind::Label, "lbl_gruppe", 12, -1, 6720, 3075, 495, 195, "12", kStandardFont, AlignCenter},
    {Kind::Label, "lbl_gruppe", 13, -1, 7320, 1290, 495, 195, "13", kStandardFont, AlignCenter},
    {Kind::Label, "lbl_gruppe", 14, -1, 7920, 1290, 495, 195, "14", kStandardFont, AlignCenter},
    {Kind::Label, "lbl_gruppe", 15, -1, 8520, 1290, 495, 195, "15", kStandardFont, AlignCenter},
    {Kind::Label, "lbl_gruppe", 16, -1, 9120, 1290, 495, 195, "16", kStandardFont, AlignCenter},
    {Kind::Label, "lbl_gruppe", 17, -1, 9720, 1290, 495, 195, "17", kStandardFont, AlignCenter},
    {Kind::Label, "lbl_gruppe", 18, -1, 10320, 1290, 495, 195, "18", kStandardFont, AlignCenter},
    {Kind::Label, "Label6", -1, -1, 2640, 5880, 4215, 255, "*) Alle Isotope dieses Elements sind radioaktiv"},
    {Kind::Label, "Label2", -1, -1, 720, 6480, 885, 195, "Lanthanoide", kStandardFont, AutoSize},
    {Kind::Label, "Label3", -1, -1, 720, 7080, 660, 195, "Actinoide", kStandardFont, AutoSize},
    // Period numbers, right of group 18.
    {Kind::Label, "Label7", 0, -1, 11040, 1800, 90, 195, "1", kStandardFont, AutoSize},
    {Kind::Label, "Label7", 6, -1, 11040, 2280, 90, 195, "2", kStandardFont, AutoSize},
    {Kind::Label, "Label7", 1, -1, 11040, 2880, 90, 195, "3", kStandardFont, AutoSize},
    {Kind::Label, "Label7", 4, -1, 11040, 3480, 90, 195, "4", kStandardFont, AutoSize},
    {Kind::Label, "Label7", 5, -1, 11040, 4080, 90, 195, "5", kStandardFont, AutoSize},
    {Kind::Label, "Label7", 3, -1, 11040, 4680, 90, 195, "6", kStandardFont, AutoSize},
    {Kind::Label, "Label7", 2, -1, 11040, 5280, 90, 195, "7", kStandardFont, AutoSize},
    {Kind::Picture, "Image1", -1, -1, 4320, 120, 2820, 570, {}},
};

// name, index, x1, y1, x2, y2, colour, width
constexpr Line kLines[] = {
    {"Line1", -1, 120, 720, 11400, 720},
    {"Line2", -1, 120, 720, 11400, 720, LineColor::WindowBackground, 2},
    {"Line3", -1, 1680, 4920, 1680, 6240},
    {"Line8", -1, 1680, 6240, 480, 6240},
    {"Line9", -1, 480, 6240, 480, 6600},
    {"Line10", -1, 480, 6600, 600, 6600},
    {"Line4", -1, 1440, 5400, 1440, 6000},
    {"Line5", -1, 1440, 6000, 240, 6000},
    {"Line6", -1, 240, 6000, 240, 7200},
    {"Line7", -1, 240, 7200, 600, 7200},
};
// clang-format on

// The menu bar. The style marks a title only while its menu is open, so in
// the menu bar's keyboard mode (F10, a tap on Alt) the highlighted title
// would not show; it is drawn as an open one then.
class KeyboardMenuBar final : public QMenuBar {
public:
    using QMenuBar::QMenuBar;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QMenuBar::paintEvent(event);
        QAction *active = activeAction();
        if (!active || !hasFocus())
            return;
        QStyleOptionMenuItem option;
        initStyleOption(&option, active);
        if (!(option.state & QStyle::State_Selected))
            return;
        option.rect = actionGeometry(active);
        option.state |= QStyle::State_Sunken;
        QPainter painter(this);
        style()->drawControl(QStyle::CE_MenuBarItem, &option, &painter, this);
    }
};

// What a screen reader says for an element button: its name as the tooltip
// shows it, the symbol (without the star, which the legend explains in
// words) and the atomic number: "Eisen, Symbol Fe, Ordnungszahl 26".
QString symbolOf(std::string_view caption)
{
    QString symbol = qs(caption);
    if (symbol.endsWith(QLatin1Char('*')))
        symbol.chop(1);
    return symbol;
}

QString spokenElement(const ElementButton &e)
{
    QString spoken
        = QStringLiteral("%1, Symbol %2, Ordnungszahl %3").arg(qs(e.tooltip), symbolOf(e.caption)).arg(e.z);
    if (e.caption.ends_with('*'))
        spoken += QStringLiteral(", alle Isotope radioaktiv");
    return spoken;
}

// The rows from top to bottom, as Up and Down pass them.
constexpr int kRowOrder[] = {1, 2, 3, 4, 5, 6, 7, kRowL, kRowA};
constexpr int kGroups = 18;
constexpr int kFBlockLength = 15;

bool isFBlockRow(int row)
{
    return row == kRowL || row == kRowA;
}

// The column of the row `to` that lies under (or over) column `col` of the
// row `from`: the f-block rows begin between groups 3 and 4, so their k-th
// place stands nearest to group k + 3.
int columnIn(int from, int col, int to)
{
    if (isFBlockRow(from) == isFBlockRow(to))
        return col;
    if (isFBlockRow(to))
        return std::clamp(col - 3, 1, kFBlockLength);
    return col + 3;
}

// What a key that finds no button in its direction says.
QString edgeText(int key)
{
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Home:
        return QStringLiteral("Anfang der Reihe");
    case Qt::Key_Right:
    case Qt::Key_End:
        return QStringLiteral("Ende der Reihe");
    case Qt::Key_Up:
        return QStringLiteral("Darüber kein Element");
    default:
        return QStringLiteral("Darunter kein Element");
    }
}

QPoint gridPosition(int row, int col)
{
    if (row == kRowL || row == kRowA)
        return {1800 + 600 * (col - 1), row == kRowL ? 6360 : 6960};
    return {120 + 600 * (col - 1), 1560 + 600 * (row - 1)};
}

} // namespace

MainForm::MainForm()
{
    setObjectName(QStringLiteral("mainForm"));
    setWindowTitle(qs(kAppTitle));
    setWindowIcon(pictureIcon(QLatin1String(picture::mainIcon)));

    // The client area never stretches or moves: a larger window only shows
    // more of the light-blue background around it, a smaller one scroll
    // bars, so that every button can be reached on a small screen.
    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("mainFormScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto *background = new QWidget;
    QPalette pal = background->palette();
    pal.setColor(QPalette::Window, kBackground);
    background->setPalette(pal);
    background->setMinimumSize(px(kClientWidth), px(kClientHeight));
    scroll->setWidget(background);
    background->setAutoFillBackground(true);
    setCentralWidget(scroll);

    auto *canvas = new QWidget(background);
    canvas->setObjectName(QStringLiteral("mainFormClient"));
    canvas->setFixedSize(px(kClientWidth), px(kClientHeight));

    build(canvas, kControls);
    buildLines(canvas, kLines);
    auto *title = bindControl<FormPicture>(canvas, "Image1");
    title->setPicture(QLatin1String(picture::title));
    title->setAccessibleName(QStringLiteral("Kemora"));
    buildElementButtons(canvas);
    buildMenu();

    resize(px(kClientWidth), px(kClientHeight) + menuBar()->sizeHint().height());
}

void MainForm::buildElementButtons(QWidget *canvas)
{
    std::vector<std::pair<int, QPushButton *>> focusOrder;
    for (const ElementButton &e : kElementButtons) {
        auto *button = new FormButton(qs(e.caption), canvas);
        button->setObjectName(qs(e.name));
        button->setToolTip(qs(e.tooltip));
        // A screen reader says the element's name with its symbol and number;
        // the symbol alone would be spelt out or read as a word ("In", "As").
        button->setAccessibleName(spokenElement(e));
        const QPoint pos = gridPosition(e.row, e.col);
        button->setGeometry(px(pos.x()), px(pos.y()), px(kButtonSize), px(kButtonSize));
        button->setProperty("atomicNumber", e.z);
        const int z = e.z;
        connect(button, &QPushButton::clicked, this, [this, z] { elementClicked(z); });
        focusOrder.emplace_back(e.focus, button);
        cells_.push_back({e.row, e.col, button, symbolOf(e.caption), e.z});
    }
    for (const Placeholder &p : kPlaceholders) {
        auto *button = new FormButton(canvas);
        button->setObjectName(QStringLiteral("Command1"));
        button->setProperty("index", p.index);
        button->setToolTip(qs(p.tooltip));
        button->setAccessibleName(qs(p.spoken));
        button->setGeometry(px(p.left), px(p.top), px(p.width), px(p.height));
        focusOrder.emplace_back(p.focus, button);
        cells_.push_back({p.row, 3, button, {}, 0});
        // A placeholder leads to its row below the table, by Enter or a click.
        const int row = p.leadsTo;
        connect(button, &QPushButton::clicked, this, [this, row] {
            if (QPushButton *first = buttonAt(row, 1))
                moveFocusTo(first);
        });
    }
    for (const Cell &cell : cells_)
        cell.button->installEventFilter(this);
    std::sort(focusOrder.begin(), focusOrder.end());
    for (std::size_t i = 1; i < focusOrder.size(); ++i)
        setTabOrder(focusOrder[i - 1].second, focusOrder[i].second);
    focusOrder.front().second->setFocus();
    lastFocus_ = focusOrder.front().second;
}

std::span<const MenuItem> MainForm::menu()
{
    return kMenu;
}

void MainForm::buildMenu()
{
    QMenuBar *bar = new KeyboardMenuBar(this);
    setMenuBar(bar);
    std::vector<std::pair<std::string_view, QMenu *>> menus;
    for (const MenuItem &item : kMenu) {
        QWidget *parent = bar;
        if (!item.parent.empty()) {
            const auto found = std::find_if(
                menus.begin(), menus.end(), [&](const auto &m) { return m.first == item.parent; });
            if (found == menus.end())
                reportFault(QStringLiteral("Kemora: the main menu puts \"%1\" into \"%2\", which it lists "
                                           "nowhere before")
                                .arg(qs(item.name), qs(item.parent)));
            parent = found->second;
        }
        const QString text = qs(item.text);
        QAction *action = nullptr;
        if (item.kind == MenuKind::Menu) {
            QMenu *menu = parent == bar ? bar->addMenu(text) : static_cast<QMenu *>(parent)->addMenu(text);
            menu->setObjectName(qs(item.name));
            menus.emplace_back(item.name, menu);
            action = menu->menuAction();
        } else if (item.kind == MenuKind::Separator) {
            if (parent == bar)
                reportFault(QStringLiteral("Kemora: the main menu puts the line \"%1\" on the menu bar")
                                .arg(qs(item.name)));
            action = static_cast<QMenu *>(parent)->addSeparator();
        } else {
            action = parent == bar ? bar->addAction(text) : static_cast<QMenu *>(parent)->addAction(text);
        }
        action->setObjectName(qs(item.name));
        if (item.kind == MenuKind::Quit) {
            connect(action, &QAction::triggered, this, &QWidget::close);
        } else if (item.kind == MenuKind::Open) {
            // The program knows how to open the window.
            const Window window = item.opens;
            connect(action, &QAction::triggered, this, [this, window] { emit commandChosen(window); });
        }
    }
}

void MainForm::moveFocusTo(QPushButton *button)
{
    button->setFocus(Qt::OtherFocusReason);
    // On a screen too small for the table, the button scrolls into view.
    if (auto *scroll = qobject_cast<QScrollArea *>(centralWidget()))
        scroll->ensureWidgetVisible(button);
}

const MainForm::Cell *MainForm::cellOf(const QObject *button) const
{
    const auto found
        = std::find_if(cells_.begin(), cells_.end(), [button](const Cell &c) { return c.button == button; });
    return found == cells_.end() ? nullptr : &*found;
}

QPushButton *MainForm::buttonAt(int row, int col) const
{
    const auto found = std::find_if(
        cells_.begin(), cells_.end(), [row, col](const Cell &c) { return c.row == row && c.col == col; });
    return found == cells_.end() ? nullptr : found->button;
}

QPushButton *MainForm::neighbour(const Cell &from, int key) const
{
    const int width = isFBlockRow(from.row) ? kFBlockLength : kGroups;
    // The first button of the row from column `col` on, going by `step`.
    auto firstFrom = [this, &from, width](int col, int step) -> QPushButton * {
        for (; col >= 1 && col <= width; col += step) {
            if (QPushButton *b = buttonAt(from.row, col))
                return b;
        }
        return nullptr;
    };
    switch (key) {
    case Qt::Key_Left: // along the row, over empty cells; at its end the focus stays
        return firstFrom(from.col - 1, -1);
    case Qt::Key_Right:
        return firstFrom(from.col + 1, 1);
    case Qt::Key_Home:
        return firstFrom(1, 1);
    case Qt::Key_End:
        return firstFrom(width, -1);
    case Qt::Key_Up:
    case Qt::Key_Down: {
        // The same group in the next row that has a button there: below
        // period 7 come the lanthanides, then the actinides.
        const auto *at = std::find(std::begin(kRowOrder), std::end(kRowOrder), from.row);
        const std::ptrdiff_t step = key == Qt::Key_Up ? -1 : 1;
        for (std::ptrdiff_t i = (at - std::begin(kRowOrder)) + step; i >= 0 && i < std::ssize(kRowOrder);
             i += step) {
            const int row = kRowOrder[i];
            if (QPushButton *b = buttonAt(row, columnIn(from.row, from.col, row)))
                return b;
        }
        return nullptr;
    }
    default:
        return nullptr;
    }
}

QPushButton *MainForm::typedElement(const QString &typed) const
{
    if (typed.isEmpty())
        return nullptr;
    bool isNumber = false;
    const int z = typed.toInt(&isNumber);
    if (isNumber) {
        const auto found
            = std::find_if(cells_.begin(), cells_.end(), [z](const Cell &c) { return c.z != 0 && c.z == z; });
        return found == cells_.end() ? nullptr : found->button;
    }
    // A whole symbol first ("C" is carbon, not chlorine); otherwise the
    // element of the lowest atomic number whose symbol begins so ("Z": zinc).
    const Cell *best = nullptr;
    for (const Cell &c : cells_) {
        if (c.symbol.isEmpty())
            continue;
        if (c.symbol.compare(typed, Qt::CaseInsensitive) == 0)
            return c.button;
        if (c.symbol.startsWith(typed, Qt::CaseInsensitive) && (!best || c.z < best->z))
            best = &c;
    }
    return best ? best->button : nullptr;
}

void MainForm::typeAhead(const QString &text)
{
    // As in a list: keys typed within the input interval add up; after a
    // pause the search begins anew. A text that names no element leaves the
    // focus where it is.
    if (!sinceKey_.isValid() || sinceKey_.elapsed() > QApplication::keyboardInputInterval())
        typed_.clear();
    sinceKey_.start();
    typed_ += text;
    if (QPushButton *target = typedElement(typed_)) {
        moveFocusTo(target);
        return;
    }
    bool isNumber = false;
    typed_.toInt(&isNumber);
    signalNothing(qobject_cast<QPushButton *>(QApplication::focusWidget()),
        isNumber ? QStringLiteral("Kein Element mit der Ordnungszahl %1").arg(typed_)
                 : QStringLiteral("Kein Element, dessen Symbol mit „%1“ beginnt").arg(typed_));
}

void MainForm::signalNothing(QPushButton *stays, const QString &why)
{
    QApplication::beep();
    if (!stays)
        return;
    // The same words twice in a row would not be read again: a space makes
    // them new.
    const QString said = stays->accessibleDescription() == why ? why + QLatin1Char(' ') : why;
    if (signalledOn_ && signalledOn_ != stays)
        signalledOn_->setAccessibleDescription(QString());
    signalledOn_ = stays;
    stays->setAccessibleDescription(said);
    QAccessibleEvent changed(stays, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
}

void MainForm::takeFocusBack()
{
    // Back from another window or from the menu, the keyboard goes on where
    // it was: Qt would leave the focus on the menu bar, which takes no keys
    // outside its keyboard mode, or begin the tab order anew at H.
    // While a secondary window is open the main window takes no input: its
    // focus waits until that window has gone.
    if (QApplication::activePopupWidget() || QApplication::activeModalWidget() || !lastFocus_)
        return;
    // A title chosen by its access key stays highlighted otherwise.
    if (menuBar()->activeAction())
        menuBar()->setActiveAction(nullptr);
    if (QWidget *focus = focusWidget(); !focus || !cellOf(focus))
        moveFocusTo(lastFocus_);
}

bool MainForm::event(QEvent *event)
{
    // Sent on activation before Qt gives the focus back to the window.
    if (event->type() == QEvent::WindowActivate) {
        const bool handled = QMainWindow::event(event);
        takeFocusBack();
        return handled;
    }
    return QMainWindow::event(event);
}

bool MainForm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        if (const Cell *cell = cellOf(watched))
            lastFocus_ = cell->button;
        // What was said about the last key belongs to the place it was said at.
        if (signalledOn_ && signalledOn_ != watched) {
            signalledOn_->setAccessibleDescription(QString());
            signalledOn_ = nullptr;
        }
    }
    if (event->type() != QEvent::KeyPress)
        return QMainWindow::eventFilter(watched, event);
    const Cell *cell = cellOf(watched);
    if (!cell)
        return QMainWindow::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    const Qt::KeyboardModifiers held = key->modifiers() & ~Qt::KeypadModifier;
    if (held == Qt::NoModifier) {
        switch (key->key()) {
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Home:
        case Qt::Key_End:
            // At an edge the focus stays, as it does in a list, and says so.
            if (QPushButton *to = neighbour(*cell, key->key()); to && to != cell->button)
                moveFocusTo(to);
            else
                signalNothing(cell->button, edgeText(key->key()));
            return true;
        default:
            break;
        }
    }
    // Letters and digits find an element; Shift gives capitals.
    const QString text = key->text();
    if ((held & ~Qt::ShiftModifier) == Qt::NoModifier && text.size() == 1 && text.at(0).isLetterOrNumber()) {
        typeAhead(text);
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainForm::keyPressEvent(QKeyEvent *event)
{
    // F10 takes the keyboard to the menu bar, as a tap on Alt does: the first
    // title is highlighted, the arrow keys move, Enter or Down opens, Escape
    // leaves. Qt's menu bar enters that mode only on the tap of Alt, so F10
    // replays one to the window, where the menu bar watches for it.
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::NoModifier) {
        QKeyEvent altDown(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
        QCoreApplication::sendEvent(this, &altDown);
        QKeyEvent altUp(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
        QCoreApplication::sendEvent(this, &altUp);
        event->accept();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void MainForm::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange
        && (static_cast<QWindowStateChangeEvent *>(event)->oldState() & Qt::WindowMinimized)
        && !(windowState() & Qt::WindowMinimized))
        emit restored();
}

void MainForm::closeEvent(QCloseEvent *event)
{
    QMainWindow::closeEvent(event);
    if (event->isAccepted())
        emit unloaded();
}

void MainForm::elementClicked(int atomicNumber)
{
    // The whole record, all fourteen fields, replaces the chosen element.
    current_element = elementRecord(atomicNumber);
    emit elementChosen();
}

} // namespace kemora::forms
