#include "app/window_catalogue.h"

#include "forms/Ele.h"
#include "forms/Hilfe.h"
#include "forms/S_saetze.h"
#include "forms/frmAbout.h"
#include "forms/lexikon.h"
#include "forms/pictures.h"
#include "forms/r_saetze.h"
#include "forms/spannung.h"
#include "forms/verbauswahl.h"

namespace kemora::app {

namespace {

using forms::Placement;

template <class Form> forms::FormWindow *make(const forms::WindowDescription &description, QWidget *owner)
{
    return new Form(description, owner);
}

// Frames: an ordinary sizable window with a close box, with or without the
// minimise and maximise boxes, and About's fixed dialog frame.
constexpr Qt::WindowFlags kDialog = Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
constexpr Qt::WindowFlags kSizable = kDialog | Qt::WindowSystemMenuHint;
constexpr Qt::WindowFlags kMinMax = kSizable | Qt::WindowMinMaxButtonsHint;

WindowCatalogue makeCatalogue()
{
    // clang-format off
    WindowCatalogue c = {{
        {Window::Ele, {
            .objectName = "Ele", .title = "", .clientWidth = 8685, .clientHeight = 6900,
            .flags = kDialog, .fixedFrame = false, .icon = forms::picture::elementIcon, .background = {},
            .placement = Placement::CentreOverOwner, .position = {},
            .controls = forms::EleForm::controls(), .lines = {},
            .closeButton = "Command1", .closeButtonKeepsReference = false},
         "", &make<forms::EleForm>},
        {Window::verbauswahl, {
            .objectName = "verbauswahl", .title = "Verbindung auswählen", .clientWidth = 11340, .clientHeight = 6735,
            .flags = kMinMax, .fixedFrame = false, .icon = forms::picture::mainIcon, .background = {},
            .placement = Placement::CentreOverOwner, .position = {},
            .controls = forms::Verbauswahl::controls(), .lines = forms::Verbauswahl::lines(),
            .closeButton = "cancel_button", .closeButtonKeepsReference = false},
         "mnuverbind", &make<forms::Verbauswahl>},
        {Window::lexikon, {
            .objectName = "lexikon", .title = "Chemie-Lexikon ", .clientWidth = 9105, .clientHeight = 6690,
            .flags = kMinMax, .fixedFrame = false, .icon = forms::picture::waterIcon, .background = {},
            .placement = Placement::CentreOverOwner, .position = {},
            .controls = forms::Lexikon::controls(), .lines = forms::Lexikon::lines(),
            .closeButton = "cmd_exit", .closeButtonKeepsReference = false},
         "mnueTexte", &make<forms::Lexikon>},
        {Window::Hilfe, {
            .objectName = "Hilfe", .title = "Hilfe", .clientWidth = 6690, .clientHeight = 4290,
            .flags = kMinMax, .fixedFrame = false, .icon = forms::picture::helpIcon, .background = {},
            .placement = Placement::SystemDefault, .position = {},
            .controls = forms::HilfeForm::controls(), .lines = {},
            .closeButton = "Command1", .closeButtonKeepsReference = false},
         "mnuhelp", &make<forms::HilfeForm>},
        {Window::S_saetze, {
            .objectName = "S_sätze", .title = "Sicherheitsratschläge (S-Sätze)", .clientWidth = 11640, .clientHeight = 6360,
            .flags = kSizable, .fixedFrame = false, .icon = forms::picture::waterIcon, .background = QColor(0, 0, 255),
            .placement = Placement::CentreOnScreen, .position = {},
            .controls = forms::SSaetze::controls(), .lines = {},
            .closeButton = "leave", .closeButtonKeepsReference = false},
         "mnu_s", &make<forms::SSaetze>},
        {Window::r_saetze, {
            .objectName = "r_sätze", .title = "Gefahrenhinweise (R-Sätze)", .clientWidth = 8940, .clientHeight = 6360,
            .flags = kSizable | Qt::WindowMinimizeButtonHint, .fixedFrame = false, .icon = forms::picture::waterIcon, .background = QColor(255, 0, 0),
            .placement = Placement::CentreOnScreen, .position = {},
            .controls = forms::RSaetze::controls(), .lines = {},
            .closeButton = "leave", .closeButtonKeepsReference = false},
         "mnu_r", &make<forms::RSaetze>},
        {Window::spannung, {
            .objectName = "spannung", .title = "Elektrochemische Spannungsreihe, Standardpotentiale", .clientWidth = 11880, .clientHeight = 6915,
            .flags = kMinMax, .fixedFrame = false, .icon = forms::picture::waterIcon, .background = {},
            .placement = Placement::CentreOnScreen, .position = {},
            .controls = forms::Spannung::controls(), .lines = {},
            .closeButton = "Command1", .closeButtonKeepsReference = false},
         "mnuSpannung", &make<forms::Spannung>},
        // About's OK only unloads it; the next "&Info" shows the same window.
        {Window::frmAbout, {
            .objectName = "frmAbout", .title = "Test-Info", .clientWidth = 5730, .clientHeight = 3120,
            .flags = kSizable | Qt::MSWindowsFixedSizeDialogHint, .fixedFrame = true, .icon = forms::picture::aboutIconSquare, .background = {},
            .placement = Placement::FixedOnScreen, .position = {2340, 1935},
            .controls = forms::FrmAbout::controls(), .lines = forms::FrmAbout::lines(),
            .closeButton = "cmdOK", .closeButtonKeepsReference = true},
         "mnuinfo", &make<forms::FrmAbout>},
    }};
    // clang-format on
    // Indexed by the enum: an entry out of its place is a fault of the program.
    for (std::size_t i = 0; i < c.size(); ++i) {
        if (static_cast<std::size_t>(c[i].window) != i)
            qFatal(
                "Kemora: the window catalogue lists %s out of its place", c[i].description.objectName.data());
    }
    return c;
}

} // namespace

const WindowCatalogue &catalogue()
{
    static const WindowCatalogue windows = makeCatalogue();
    return windows;
}

const WindowEntry &entry(Window window)
{
    return catalogue()[static_cast<std::size_t>(window)];
}

const WindowEntry *entryForCommand(std::string_view command)
{
    for (const WindowEntry &e : catalogue()) {
        if (!e.menuCommand.empty() && e.menuCommand == command)
            return &e;
    }
    return nullptr;
}

} // namespace kemora::app
