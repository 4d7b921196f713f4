// The common life of the secondary windows. A window is created once through
// its program-wide reference and may then be loaded and unloaded many times:
// loading builds its controls from its table, binds them and runs its load
// step; unloading hides it and drops its controls and data. A window's close
// button unloads it and, for most windows, releases its reference too; the
// title-bar close box only unloads it.
#pragma once

#include "forms/form_builder.h"
#include "forms/window_id.h"

#include <QDialog>
#include <QPoint>
#include <QPointer>
#include <QScrollArea>

#include <string_view>

namespace kemora::forms {

enum class Placement {
    SystemDefault, // where the window system puts new windows
    CentreOnScreen,
    CentreOverOwner,
    FixedOnScreen, // client area at `position` (twips) from the screen's top left
};

// Everything that describes a secondary window; the program's window
// catalogue holds one for each.
struct WindowDescription {
    std::string_view objectName;
    std::string_view title; // the caption before the load step
    int clientWidth, clientHeight; // twips
    Qt::WindowFlags flags; // frame and its buttons
    bool fixedFrame; // not resizable
    std::string_view icon; // resource of the window icon
    QColor background; // painted behind the controls; invalid: the palette's
    Placement placement;
    QPoint position; // twips, for Placement::FixedOnScreen
    std::span<const Control> controls;
    std::span<const Line> lines;
    // The close (or OK) button is the control marked Close in `controls`.
    bool closeButtonKeepsReference; // true: the button only unloads the window
};

// What "&Kopieren" does in every window: the text replaces what the clipboard
// held (cleared first, so no other format of the old contents stays behind),
// and a screen reader says "In die Zwischenablage kopiert".
void putOnClipboard(const QString &text);

// Has a screen reader say `text` without moving the focus: it becomes the
// accessible description of the control with the focus (the button just
// pressed) until the focus leaves it.
void announce(const QString &text);

class FormWindow : public QDialog {
    Q_OBJECT
public:
    // Forms take this constructor over: the description says it all.
    FormWindow(const WindowDescription &description, QWidget *owner);
    const WindowDescription &description() const { return description_; }
    bool isLoaded() const { return loaded_; }

    // Loads the window if it is not loaded (building its controls and running
    // its load step) and shows it modally over the application; returns at once.
    void showModal();

    // Unloads the window; with releaseReference the program drops its
    // reference to it afterwards, so the next opening creates a new window.
    void unload(bool releaseReference = false);

    // Builds and binds the controls and runs the load step, without showing
    // the window. Throws FormFault (MissingControl, if the table and the code
    // disagree) for the one place in app/ that opens windows to catch.
    void load();

    // The colour the window paints behind its controls, if it has one.
    QColor background() const { return description_.background; }

    // Shows the record `record` of the window's data (the compound window:
    // the compound in that place of its table), as if the user had chosen
    // it; false if the window has no such record. Windows without records
    // show none.
    virtual bool showRecord(int record);

signals:
    void unloaded(bool releaseReference);
    // The user minimised the window; the program takes the main window
    // along, so that the screen is not left without a window of it.
    void minimised();
    // The user asked to see a record of another window (the H-statement
    // window: a compound that carries the statement). Windows never open
    // each other: the program's one opening place does it.
    void openRequested(kemora::forms::Window window, int record);

protected:
    // Binds the typed members to the controls just built from the table and
    // connects their events; the close button is connected already.
    virtual void bindControls() = 0;
    // Forgets the bound controls; they are deleted with the unloading.
    virtual void unbindControls() = 0;
    // The window's own load step, run after the controls exist.
    virtual void loadStep() { }
    // Frees data that only lives while the window is loaded.
    virtual void unloadStep() { }
    // Makes the control of a Kind::Custom row of the window's table; the
    // builder names, places and stacks it. No window has one unless it says so.
    virtual QWidget *makeCustomControl(const Control &c, QWidget *parent);

    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void reject() override;

private:
    void place();
    // Fits the window into the available area of its screen: a window
    // larger than it holds its controls in a scroll area of the screen's size.
    void fitIntoScreen();

    const WindowDescription description_;
    bool loaded_ = false;
    QPointer<QScrollArea> scroll_; // while the controls are in one
};

} // namespace kemora::forms
