// The splash window: product name and version over the background picture.
// Its load step writes the version and fills the element table; then it waits,
// without a time limit, for a key that produces a character or a click
// anywhere on it.
#pragma once

#include <QWidget>

class QLabel;

namespace kemora::forms {

class SplashForm final : public QWidget {
    Q_OBJECT
public:
    SplashForm();

    // Sets the version text, then fills the element table.
    void load();

signals:
    // The user asked to go on: the program closes the splash and opens the
    // main window.
    void dismissed();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLabel *version_ = nullptr;
};

} // namespace kemora::forms
