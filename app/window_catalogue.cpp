/*
 * Holds the table of secondary windows, one entry per Window in the enum's order, and checks that
 * table against the main menu. Each entry pairs a window with its description (frame flags, client
 * size, icon, background, placement, controls), with how it is opened (menu or element button),
 * and with a factory that builds the form under an owner. catalogue() builds the table once on
 * first use, and entry() indexes it by the enum for navigation's createAndShow. verifyCatalogue(),
 * run by startUp() before the splash, ends the program through endWithFault() if catalogueFaults()
 * finds the table and the menu disagree.
 */
#include "app/window_catalogue.h"

#include "app/navigation.h"
#include "forms/Ele.h"
#include "forms/Hilfe.h"
#include "forms/frmAbout.h"
#include "forms/lexikon.h"
#include "forms/molmasse.h"
#include "forms/phrase_window.h"
#include "forms/pictures.h"
#include "forms/spannung.h"
#include "forms/verbauswahl.h"

#include <algorithm>
#include <type_traits>

namespace kemora::app {

namespace {

using forms::Placement;

// One factory for every form whose constructor takes the description and the owner; createAndShow
// passes the main window as owner, so the form becomes its Qt child.
template <class Form> forms::FormWindow *make(const forms::WindowDescription &description, QWidget *owner)
{
    return new Form(description, owner);
}

// The phrase list is a template argument, so each of the four phrase windows gets its own plain
// function with the same signature as make<>. They all build a PhraseForm but with a different
// list.
template <forms::PhraseList list>
forms::FormWindow *makePhrases(const forms::WindowDescription &description, QWidget *owner)
{
    return new forms::PhraseForm(description, list, owner);
}

// Frames: an ordinary sizable window with a close box, with or without the
// minimise and maximise boxes, and About's fixed dialog frame.
constexpr Qt::WindowFlags kDialog = Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
// Each frame builds on the one before: kSizable adds the system menu to kDialog, and kMinMax adds
// both the minimise and maximise boxes. Some entries below add only the minimise box to kSizable.
constexpr Qt::WindowFlags kSizable = kDialog | Qt::WindowSystemMenuHint;
constexpr Qt::WindowFlags kMinMax = kSizable | Qt::WindowMinMaxButtonsHint;

// The static_assert only checks the number of entries; a wrong order still compiles and is
// reported at run time by catalogueFaults ("listed out of its place"). std::to_array copies the C
// array into the std::array the catalogue is made of.
WindowCatalogue makeCatalogue()
{
    // clang-format off
    const WindowEntry entries[] = {
        {Window::Ele, {
            .objectName = "Ele", .title = "", .clientWidth = 8685, .clientHeight = 6900,
            .flags = kDialog, .fixedFrame = false, .icon = forms::picture::elementIcon, .background = {},
            .placement = Placement::CentreOverOwner, .position = {},
            .controls = forms::EleForm::controls(), .lines = {}, .closeButtonKeepsReference = false},
         OpenedBy::ElementButton, &make<forms::EleForm>},
        {Window::verbauswahl, {
            .objectName = "verbauswahl", .title = "Verbindung auswählen", .clientWidth = 11340, .clientHeight = 12150,
            .flags = kMinMax, .fixedFrame = false, .icon = forms::picture::mainIcon, .background = {},
            .placement = Placement::CentreOverOwner, .position = {},
            .controls = forms::Verbauswahl::controls(), .lines = forms::Verbauswahl::lines(), .closeButtonKeepsReference = false},
         OpenedBy::Menu, &make<forms::Verbauswahl>},
        {Window::lexikon, {
            .objectName = "lexikon", .title = "Chemie-Lexikon ", .clientWidth = 9105, .clientHeight = 6690,
            .flags = kMinMax, .fixedFrame = false, .icon = forms::picture::waterIcon, .background = {},
            .placement = Placement::CentreOverOwner, .position = {},
            .controls = forms::LexikonForm::controls(), .lines = forms::LexikonForm::lines(), .closeButtonKeepsReference = false},
         OpenedBy::Menu, &make<forms::LexikonForm>},
        {Window::Hilfe, {
            .objectName = "Hilfe", .title = "Hilfe", .clientWidth = 6690, .clientHeight = 4290,
            .flags = kMinMax, .fixedFrame = false, .icon = forms::picture::helpIcon, .background = {},
            .placement = Placement::SystemDefault, .position = {},
            .controls = forms::HilfeForm::controls(), .lines = {}, .closeButtonKeepsReference = false},
         OpenedBy::Menu, &make<forms::HilfeForm>},
        {Window::S_saetze, {
            .objectName = "S_sätze", .title = "Sicherheitsratschläge (S-Sätze)", .clientWidth = 11640, .clientHeight = 6360,
            .flags = kSizable, .fixedFrame = false, .icon = forms::picture::waterIcon, .background = QColor(0, 0, 255),
            .placement = Placement::CentreOnScreen, .position = {},
            .controls = forms::PhraseForm::controls(forms::PhraseList::S), .lines = {}, .closeButtonKeepsReference = false},
         OpenedBy::Menu, &makePhrases<forms::PhraseList::S>},
        {Window::r_saetze, {
            .objectName = "r_sätze", .title = "Gefahrenhinweise (R-Sätze)", .clientWidth = 8940, .clientHeight = 6360,
            .flags = kSizable | Qt::WindowMinimizeButtonHint, .fixedFrame = false, .icon = forms::picture::waterIcon, .background = QColor(255, 0, 0),
            .placement = Placement::CentreOnScreen, .position = {},
            .controls = forms::PhraseForm::controls(forms::PhraseList::R), .lines = {}, .closeButtonKeepsReference = false},
         OpenedBy::Menu, &makePhrases<forms::PhraseList::R>},
        {Window::spannung, {
            .objectName = "spannung", .title = "Elektrochemische Spannungsreihe, Standardpotentiale", .clientWidth = 11880, .clientHeight = 7440,
            .flags = kMinMax, .fixedFrame = false, .icon = forms::picture::waterIcon, .background = {},
            .placement = Placement::CentreOnScreen, .position = {},
            .controls = forms::SpannungForm::controls(), .lines = {}, .closeButtonKeepsReference = false},
         OpenedBy::Menu, &make<forms::SpannungForm>},
        // About's OK only unloads it; the next "&Info" shows the same window.
        {Window::frmAbout, {
            .objectName = "frmAbout", .title = "Test-Info", .clientWidth = 5730, .clientHeight = 3120,
            .flags = kSizable | Qt::MSWindowsFixedSizeDialogHint, .fixedFrame = true, .icon = forms::picture::aboutIconSquare, .background = {},
            .placement = Placement::FixedOnScreen, .position = {2340, 1935},
            .controls = forms::AboutForm::controls(), .lines = forms::AboutForm::lines(), .closeButtonKeepsReference = true},
         OpenedBy::Menu, &make<forms::AboutForm>},
        // The statements of today, beside the R- and S-phrases they replaced:
        // orange and green, colours neither of those windows wears.
        {Window::h_saetze, {
            .objectName = "h_sätze", .title = "Gefahrenhinweise (H-Sätze)", .clientWidth = 11640, .clientHeight = 8640,
            .flags = kSizable | Qt::WindowMinimizeButtonHint, .fixedFrame = false, .icon = forms::picture::waterIcon, .background = QColor(255, 153, 0),
            .placement = Placement::CentreOnScreen, .position = {},
            .controls = forms::PhraseForm::controls(forms::PhraseList::H), .lines = {}, .closeButtonKeepsReference = false},
         OpenedBy::Menu, &makePhrases<forms::PhraseList::H>},
        {Window::p_saetze, {
            .objectName = "p_sätze", .title = "Sicherheitshinweise (P-Sätze)", .clientWidth = 11640, .clientHeight = 6360,
            .flags = kSizable | Qt::WindowMinimizeButtonHint, .fixedFrame = false, .icon = forms::picture::waterIcon, .background = QColor(0, 128, 0),
            .placement = Placement::CentreOnScreen, .position = {},
            .controls = forms::PhraseForm::controls(forms::PhraseList::P), .lines = {}, .closeButtonKeepsReference = false},
         OpenedBy::Menu, &makePhrases<forms::PhraseList::P>},
        {Window::molmasse, {
            .objectName = "molmasse", .title = "Molmassenrechner", .clientWidth = 8640, .clientHeight = 6120,
            .flags = kSizable, .fixedFrame = false, .icon = forms::picture::mainIcon, .background = {},
            .placement = Placement::CentreOverOwner, .position = {},
            .controls = forms::MolmasseForm::controls(), .lines = {}, .closeButtonKeepsReference = false},
         OpenedBy::Menu, &make<forms::MolmasseForm>},
    };
    // clang-format on
    static_assert(std::extent_v<decltype(entries)> == kWindowCount,
        "the catalogue has one entry for every Window, in the enum's order");
    return std::to_array(entries);
}

} // namespace

// A function-local static, built on the first call and then shared by every caller. The function
// returns it as const even though the object itself is not.
const WindowCatalogue &catalogue()
{
    // Not const: a test stands a faulty form in for one window to follow a
    // fault's path; the program itself never changes an entry.
    static WindowCatalogue windows = makeCatalogue();
    return windows;
}

// Precondition: window is one of the kWindowCount windows. Window::Count or any larger value has
// no slot, and the index is not checked here.
const WindowEntry &entry(Window window)
{
    return catalogue()[static_cast<std::size_t>(window)];
}

// Returns the first Open item of the main menu that names window. Windows opened by the element
// buttons, such as Ele, have no such item and get nullptr.
const forms::MenuItem *menuCommand(Window window)
{
    for (const forms::MenuItem &item : forms::MainForm::menu()) {
        if (item.kind == forms::MenuKind::Open && item.opens == window)
            return &item;
    }
    return nullptr;
}

// Takes spans rather than catalogue() so that a test can check a table of its own. Every
// disagreement is collected instead of stopping at the first, and an empty list means table and
// menu agree.
QStringList catalogueFaults(std::span<const WindowEntry> windows, std::span<const forms::MenuItem> menu)
{
    using forms::MenuKind;
    QStringList faults;
    if (windows.size() != kWindowCount)
        faults << QStringLiteral("the catalogue has %1 entries for %2 windows")
                      .arg(windows.size())
                      .arg(kWindowCount);
    for (std::size_t i = 0; i < windows.size(); ++i) {
        const WindowEntry &e = windows[i];
        const QString name = forms::qs(e.description.objectName);
        // Entry i must carry window i. Otherwise entry() and windows()[...] would reach a slot
        // that describes a different window.
        if (static_cast<std::size_t>(e.window) != i)
            faults << QStringLiteral("%1 is listed out of its place").arg(name);
        const auto commands = std::count_if(menu.begin(), menu.end(),
            [&](const forms::MenuItem &m) { return m.kind == MenuKind::Open && m.opens == e.window; });
        // Worked case: a menu-opened window with two Open commands gives commands == 2 and one
        // fault. An element-button window needs commands == 0.
        if (e.openedBy == OpenedBy::Menu && commands != 1)
            faults << QStringLiteral("%1 has %2 menu commands instead of one").arg(name).arg(commands);
        if (e.openedBy == OpenedBy::ElementButton && commands != 0)
            faults << QStringLiteral("%1 is opened by the element buttons, yet has a menu command").arg(name);
        const auto closeButtons = std::count_if(
            e.description.controls.begin(), e.description.controls.end(), [](const forms::Control &c) {
                return (c.flags & forms::Close) && c.kind == forms::Kind::Button;
            });
        const auto closeMarks = std::count_if(e.description.controls.begin(), e.description.controls.end(),
            [](const forms::Control &c) { return c.flags & forms::Close; });
        // Exactly one control may be marked Close, and that one must be a button. A label marked
        // Close next to a Close button gives closeButtons 1 and closeMarks 2, reported as "2
        // controls".
        if (closeButtons != 1 || closeMarks != 1)
            faults << QStringLiteral("%1 has %2 controls marked Close instead of one button")
                          .arg(name)
                          .arg(closeMarks);
    }
    for (std::size_t i = 0; i < menu.size(); ++i) {
        const forms::MenuItem &m = menu[i];
        const QString name = forms::qs(m.name);
        // The range check comes first, so the else-if indexes windows only when m.opens lies
        // inside it.
        if (m.kind == MenuKind::Open && static_cast<std::size_t>(m.opens) >= windows.size())
            faults << QStringLiteral("menu command %1 opens no window of the catalogue").arg(name);
        else if (m.kind == MenuKind::Open
            && windows[static_cast<std::size_t>(m.opens)].openedBy != OpenedBy::Menu)
            faults << QStringLiteral("menu command %1 opens %2, which the element buttons open")
                          .arg(name,
                              forms::qs(windows[static_cast<std::size_t>(m.opens)].description.objectName));
        // Entries that are not Open commands must name Window::Count, which marks them as opening
        // no window.
        if (m.kind != MenuKind::Open && m.opens != Window::Count)
            faults << QStringLiteral("menu entry %1 opens nothing, yet names a window").arg(name);
        // A non-empty parent must match, by name, a Menu entry earlier in the list: the search
        // covers only menu[0..i). A submenu listed after its items therefore counts as a fault.
        if (!m.parent.empty()
            && std::none_of(menu.begin(), menu.begin() + static_cast<std::ptrdiff_t>(i),
                [&](const forms::MenuItem &p) { return p.kind == MenuKind::Menu && p.name == m.parent; }))
            faults << QStringLiteral("menu entry %1 sits in %2, which is no menu listed before it")
                          .arg(name, forms::qs(m.parent));
    }
    return faults;
}

void verifyCatalogue()
{
    // With the default handler endWithFault() prints and exits with status 70. A test's handler
    // may return instead, and then start-up goes on with the faulty catalogue.
    const QStringList faults = catalogueFaults(catalogue(), forms::MainForm::menu());
    if (!faults.isEmpty())
        endWithFault(QStringLiteral("Kemora: the window catalogue and the main menu disagree: ")
            + faults.join(QStringLiteral("; ")));
}

} // namespace kemora::app
