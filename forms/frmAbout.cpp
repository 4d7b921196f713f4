#include "forms/frmAbout.h"

#include "data/version.h"
#include "forms/pictures.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

namespace kemora::forms {

namespace {

constexpr int kClientWidth = 5730;
constexpr int kClientHeight = 3120;

// Focusable controls first, in keyboard order.
// clang-format off
constexpr Control kControls[] = {
    {Kind::Button, "cmdOK", -1, 4320, 2640, 1260, 345, "&OK"},
    {Kind::Picture, "picIcon", -1, 240, 240, 540, 735, {}, kStandardFont, Bordered | NoFocus},
    {Kind::Label, "lblTitle", -1, 1050, 240, 3885, 480, "Titel der Anwendung"},
    {Kind::Label, "lblVersion", -1, 1050, 780, 3885, 225, "Version"},
    {Kind::Label, "Label2", -1, 1080, 1560, 3615, 255, "Geschrieben vom Kemora-Team"},
    {Kind::Label, "Label3", -1, 1080, 1800, 4215, 375, "Fragen und Fehlermeldungen: support@kemora.example"},
};

constexpr Line kLines[] = {
    {"Line1", 1, 90, 2520, 5654, 2520, LineColor::Grey, 1},
    {"Line1", 0, 120, 2520, 5669, 2520, LineColor::White, 2},
};
// clang-format on

} // namespace

FrmAbout::FrmAbout(QWidget *owner)
    : FormWindow(owner, kClientWidth, kClientHeight)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("Test-Info"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
        | Qt::MSWindowsFixedSizeDialogHint);
    setWindowIcon(pictureIcon(picture::aboutIconSquare));
    setFixedSize(size()); // a fixed dialog frame
}

void FrmAbout::buildControls()
{
    build(this, kControls);
    buildLines(this, kLines);
    auto *icon = control<FormPicture>(this, "picIcon");
    icon->setPicture(picture::aboutIcon);
    icon->setAccessibleName(QStringLiteral("Becherglas mit zwei Glasstäben"));
    auto *ok = control<QPushButton>(this, "cmdOK");
    ok->setDefault(true);
    ok->setProperty("cancelButton", true);
    // "&OK" only unloads the window: the program keeps its reference.
    connect(ok, &QPushButton::clicked, this, [this] { unload(false); });
}

void FrmAbout::loadStep()
{
    setWindowTitle(qs(kAppTitle));
    control<QLabel>(this, "lblVersion")->setText(qs(versionText()));
    control<QLabel>(this, "lblTitle")->setText(qs(kAppTitle));
    control<QPushButton>(this, "cmdOK")->setFocus();
}

void FrmAbout::place()
{
    // A fixed place on the screen: the client area 2340 twips from the left
    // and 1935 twips from the top.
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QPoint origin = screen ? screen->geometry().topLeft() : QPoint();
    const QPoint clientOffset = geometry().topLeft() - frameGeometry().topLeft();
    move(origin + QPoint(px(2340), px(1935)) - clientOffset);
}

} // namespace kemora::forms
