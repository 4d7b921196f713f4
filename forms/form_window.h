// The common life of the secondary windows. A window is created once through
// its program-wide reference and may then be loaded and unloaded many times:
// loading builds its controls and runs its load step, unloading hides it and
// drops its controls and data. A window's close button unloads it and also
// releases its reference; the title-bar close box only unloads it.
#pragma once

#include "forms/form_builder.h"

#include <QDialog>

namespace kemora::forms {

class FormWindow : public QDialog {
    Q_OBJECT
public:
    bool isLoaded() const { return loaded_; }

    // Loads the window if it is not loaded (building its controls and running
    // its load step) and shows it modally over the application; returns at once.
    void showModal();

    // Unloads the window; with releaseReference the program drops its
    // reference to it afterwards, so the next opening creates a new window.
    void unload(bool releaseReference = false);

    // Builds the controls and runs the load step, without showing the window.
    void load();

    // The colour the window paints behind its controls, if it has one.
    QColor background() const { return background_; }

signals:
    void unloaded(bool releaseReference);

protected:
    FormWindow(QWidget *owner, int clientWidthTwips, int clientHeightTwips);

    // Creates the window's controls (from its layout table).
    virtual void buildControls() = 0;
    // The window's own load step, run after the controls exist.
    virtual void loadStep() { }
    // Frees data that only lives while the window is loaded.
    virtual void unloadStep() { }
    // Where the window first appears; by default Qt's placement.
    virtual void place() { }

    void centreOnScreen();
    void centreOverOwner();
    void setBackground(const QColor &color);

    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void reject() override;

private:
    bool loaded_ = false;
    QColor background_;
};

} // namespace kemora::forms
