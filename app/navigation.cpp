#include "app/navigation.h"

#include <QCoreApplication>

namespace kemora::app {

namespace {

template <class W> W *openThrough(std::unique_ptr<W> &reference)
{
    if (!reference) {
        reference = std::make_unique<W>(windows().mainForm.get());
        W *window = reference.get();
        QObject::connect(window, &forms::FormWindow::unloaded, window, [&reference, window](bool release) {
            // The window is inside its own click handler: drop it afterwards.
            if (release && reference.get() == window)
                reference.release()->deleteLater();
            // The main window takes input again, its menu's access keys included.
            if (forms::MainForm *main = windows().mainForm.get())
                main->activateWindow();
        });
        // The main window owns its secondary windows too and deletes them when
        // it goes ("beenden"): then the reference lets go without deleting.
        QObject::connect(window, &QObject::destroyed, [&reference, window] {
            if (reference.get() == window)
                static_cast<void>(reference.release());
        });
    }
    reference->showModal();
    return reference.get();
}

} // namespace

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

void startUp()
{
    auto &refs = windows();
    refs.frmSplash = std::make_unique<forms::FrmSplash>();
    QObject::connect(
        refs.frmSplash.get(), &forms::FrmSplash::dismissed, refs.frmSplash.get(), [] { closeSplash(); },
        Qt::QueuedConnection);
    refs.frmSplash->load();
    refs.frmSplash->show();
    refs.frmSplash->activateWindow();
    refs.frmSplash->setFocus();
}

void closeSplash()
{
    auto &refs = windows();
    if (!refs.frmSplash)
        return;
    refs.frmSplash->hide();
    refs.frmSplash.release()->deleteLater();
    if (!refs.mainForm) {
        refs.mainForm = std::make_unique<forms::MainForm>();
        refs.mainForm->setAttribute(Qt::WA_DeleteOnClose, false);
        QObject::connect(refs.mainForm.get(), &forms::MainForm::openRequested, refs.mainForm.get(),
            [](forms::Window w) { open(w); });
        // Unloading the main window empties its reference; with no window
        // left the program ends.
        QObject::connect(refs.mainForm.get(), &forms::MainForm::unloaded, refs.mainForm.get(), [] {
            if (auto *main = windows().mainForm.release())
                main->deleteLater();
        });
    }
    // First shown centred on the screen.
    forms::centreOnScreen(refs.mainForm.get());
    refs.mainForm->show();
    refs.mainForm->activateWindow();
}

void open(forms::Window window)
{
    if (openSecondaryWindow())
        return; // one secondary window at a time, modal over the main window
    auto &refs = windows();
    switch (window) {
    case forms::Window::Ele:
        openThrough(refs.Ele);
        break;
    case forms::Window::verbauswahl:
        openThrough(refs.verbauswahl);
        break;
    case forms::Window::lexikon:
        openThrough(refs.lexikon);
        break;
    case forms::Window::Hilfe:
        openThrough(refs.Hilfe);
        break;
    case forms::Window::S_saetze:
        openThrough(refs.S_saetze);
        break;
    case forms::Window::r_saetze:
        openThrough(refs.r_saetze);
        break;
    case forms::Window::spannung:
        openThrough(refs.spannung);
        break;
    case forms::Window::frmAbout:
        openThrough(refs.frmAbout);
        break;
    }
}

forms::FormWindow *openSecondaryWindow()
{
    auto &r = windows();
    for (forms::FormWindow *w :
        std::initializer_list<forms::FormWindow *> {r.Ele.get(), r.verbauswahl.get(), r.lexikon.get(),
            r.Hilfe.get(), r.S_saetze.get(), r.r_saetze.get(), r.spannung.get(), r.frmAbout.get()}) {
        if (w && w->isLoaded() && w->isVisible())
            return w;
    }
    return nullptr;
}

void closeAll()
{
    auto &r = windows();
    r.Ele.reset();
    r.verbauswahl.reset();
    r.lexikon.reset();
    r.Hilfe.reset();
    r.S_saetze.reset();
    r.r_saetze.reset();
    r.spannung.reset();
    r.frmAbout.reset();
    r.mainForm.reset();
    r.frmSplash.reset();
}

} // namespace kemora::app
