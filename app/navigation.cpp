#include "app/navigation.h"

#include "data/glossary.h"

#include <QCoreApplication>
#include <QShortcut>

#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string_view>

namespace kemora::app {

namespace {

void printAndEnd(const QString &message)
{
    std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
    std::fflush(stderr);
    // At once: the half-built window and the event loop are no place to go on.
    std::_Exit(70);
}

FaultHandler faultHandler = printAndEnd;

// Runs a step that makes windows; a fault of the program ends in endWithFault().
template <class Step> bool guarded(Step step)
{
    try {
        step();
        return true;
    } catch (const forms::FormFault &fault) {
        endWithFault(QString::fromUtf8(fault.what()));
        return false;
    }
}

} // namespace

FaultHandler setFaultHandler(FaultHandler handler)
{
    const FaultHandler previous = faultHandler;
    faultHandler = handler ? handler : printAndEnd;
    return previous;
}

void endWithFault(const QString &message)
{
    faultHandler(message);
}

WindowReferences &windows()
{
    static WindowReferences references;
    // Windows must go before the application object does, never in the
    // static clean-up after it.
    static const bool dropWithApplication = [] {
        qAddPostRoutine(closeAll);
        return true;
    }();
    Q_UNUSED(dropWithApplication);
    return references;
}

namespace {

// The help topic that explains each window, by its title; the table is
// indexed by the window. The help's own F1 leads to the keys that work in
// every window.
constexpr std::string_view kHelpTopicOfWindow[] = {
    "Periodensystem", // Ele
    "Verbindungen", // verbauswahl
    "Textdatenbank", // lexikon
    "Tastatur", // Hilfe
    "Tafeln", // S_saetze
    "Tafeln", // r_saetze
    "Tafeln", // spannung
    "Einleitung", // frmAbout
    "Tafeln", // h_saetze
    "Tafeln", // p_saetze
    "Tafeln", // molmasse
};
static_assert(std::size(kHelpTopicOfWindow) == kWindowCount, "kHelpTopicOfWindow: one topic per window");

int helpTopicTitled(std::string_view title)
{
    for (std::size_t slot = 0; slot < kHelpTopicTable.size(); ++slot) {
        if (kHelpTopicTable[slot].title == title)
            return static_cast<int>(slot);
    }
    endWithFault(QStringLiteral("Kemora: the help has no topic \"%1\"").arg(forms::qs(title)));
    return 0;
}

void startSplash()
{
    auto &refs = windows();
    refs.frmSplash = new forms::SplashForm();
    QObject::connect(
        refs.frmSplash, &forms::SplashForm::dismissed, refs.frmSplash, [] { closeSplash(); },
        Qt::QueuedConnection);
    refs.frmSplash->load();
    refs.frmSplash->show();
    refs.frmSplash->activateWindow();
    refs.frmSplash->setFocus();
}

void createMainForm()
{
    auto &refs = windows();
    auto *main = new forms::MainForm();
    refs.mainForm = main;
    main->setAttribute(Qt::WA_DeleteOnClose, false);
    QObject::connect(main, &forms::MainForm::commandChosen, main, [](Window window) { open(window); });
    QObject::connect(main, &forms::MainForm::elementChosen, main, [] { open(Window::Ele); });
    // F1 in the main window; while a secondary window is open, that one's
    // own F1 has the keys.
    auto *helpKey = new QShortcut(QKeySequence::HelpContents, main);
    QObject::connect(helpKey, &QShortcut::activated, main, [] { openHelp(mainWindowHelpTopic()); });
    // A secondary window minimised with it comes back with it.
    QObject::connect(main, &forms::MainForm::restored, main, [] {
        if (forms::FormWindow *w = openSecondaryWindow(); w && w->isMinimized()) {
            w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
            w->show();
            w->raise();
            w->activateWindow();
        }
    });
    // Unloading the main window empties its reference; with no window
    // left the program ends.
    QObject::connect(main, &forms::MainForm::unloaded, main, [main] {
        windows().mainForm = nullptr;
        main->deleteLater();
    });
}

void createAndShow(Window window, QPointer<forms::FormWindow> &reference)
{
    if (!reference) {
        const WindowEntry &e = entry(window);
        // The main window owns it and takes it along when it goes.
        forms::FormWindow *created = e.create(e.description, windows().mainForm);
        reference = created;
        // The help key is a shortcut object, no control: unloading keeps it.
        // Queued, as a request for another window: the window makes way for
        // the help once its own key handling is done.
        auto *helpKey = new QShortcut(QKeySequence::HelpContents, created);
        QObject::connect(
            helpKey, &QShortcut::activated, created, [window] { openHelp(helpTopicOf(window)); },
            Qt::QueuedConnection);
        QObject::connect(created, &forms::FormWindow::unloaded, created, [window, created](bool release) {
            QPointer<forms::FormWindow> &ref = windows()[window];
            // The window is inside its own click handler: it goes afterwards.
            if (release && ref == created) {
                ref = nullptr;
                created->deleteLater();
            }
            // The main window takes input again, its menu's access keys included.
            if (forms::MainForm *main = windows().mainForm)
                main->activateWindow();
        });
        // A record of another window asked for: this one makes way for it
        // once its own handler is done.
        QObject::connect(
            created, &forms::FormWindow::openRequested, created,
            [](Window target, int record) { openAt(target, record); }, Qt::QueuedConnection);
        // Minimised, the modal window would leave the main window on the
        // screen taking no input, and no entry of its own to bring it back
        // by: the main window goes with it, and its entry brings both back.
        QObject::connect(created, &forms::FormWindow::minimised, created, [] {
            if (forms::MainForm *main = windows().mainForm)
                main->setWindowState(main->windowState() | Qt::WindowMinimized);
        });
    }
    reference->showModal();
}

} // namespace

void startUp()
{
    verifyCatalogue();
    guarded(startSplash);
}

void closeSplash()
{
    auto &refs = windows();
    if (!refs.frmSplash)
        return;
    refs.frmSplash->hide();
    refs.frmSplash->deleteLater();
    refs.frmSplash = nullptr;
    if (!refs.mainForm && !guarded(createMainForm))
        return;
    // First shown centred on the screen; on a screen too small for it, as
    // large as the screen allows, with scroll bars.
    refs.mainForm->resize(forms::sizeWithinScreen(refs.mainForm, refs.mainForm->size()));
    forms::centreOnScreen(refs.mainForm);
    refs.mainForm->show();
    // Its frame is known once it is on the screen.
    refs.mainForm->resize(forms::sizeWithinScreen(refs.mainForm, refs.mainForm->size()));
    forms::keepOnScreen(refs.mainForm);
    refs.mainForm->activateWindow();
}

void open(Window window)
{
    if (openSecondaryWindow())
        return; // one secondary window at a time, modal over the main window
    QPointer<forms::FormWindow> &reference = windows()[window];
    const bool shown = guarded([&] { createAndShow(window, reference); });
    if (!shown) {
        // Whatever was built of it goes; the program cannot show it.
        delete reference.data();
        reference = nullptr;
    }
}

void openAt(Window window, int record)
{
    if (forms::FormWindow *current = openSecondaryWindow())
        current->unload(!current->description().closeButtonKeepsReference);
    open(window);
    if (forms::FormWindow *target = windows()[window]; target && target->isLoaded())
        target->showRecord(record);
}

int helpTopicOf(Window window)
{
    return helpTopicTitled(kHelpTopicOfWindow[static_cast<std::size_t>(window)]);
}

int mainWindowHelpTopic()
{
    return helpTopicTitled("Periodensystem");
}

void openHelp(int topic)
{
    if (forms::FormWindow *current = openSecondaryWindow(); current && current == windows()[Window::Hilfe])
        current->showRecord(topic);
    else
        openAt(Window::Hilfe, topic);
}

forms::FormWindow *openSecondaryWindow()
{
    for (forms::FormWindow *w : windows().secondary) {
        if (w && w->isLoaded() && w->isVisible())
            return w;
    }
    return nullptr;
}

void closeAll()
{
    auto &refs = windows();
    // Secondary windows go with their owner; one without (opened while no
    // main window existed) goes on its own.
    for (auto &reference : refs.secondary) {
        if (reference && !reference->parent())
            delete reference.data();
    }
    delete refs.mainForm.data();
    delete refs.frmSplash.data();
}

} // namespace kemora::app
