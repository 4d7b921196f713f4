#include "forms/frmAbout.h"

#include "data/version.h"
#include "forms/pictures.h"

#include <QPushButton>

namespace kemora::forms {

namespace {

// Focusable controls first, in keyboard order.
// clang-format off
// kind, name, index, tab, left, top, width, height, caption, font, flags, tooltip, frame
constexpr Control kControls[] = {
    {Kind::Button, "cmdOK", -1, 0, 4320, 2640, 1260, 345, "&OK", kStandardFont, Default | Close},
    {Kind::Picture, "picIcon", -1, 1, 240, 240, 540, 735, {}, kStandardFont, Bordered | NoFocus},
    {Kind::Label, "lblTitle", -1, 4, 1050, 240, 3885, 480, "Titel der Anwendung"},
    {Kind::Label, "lblVersion", -1, 5, 1050, 780, 3885, 225, "Version"},
    {Kind::Label, "Label2", -1, 7, 1080, 1560, 3615, 255, "Geschrieben vom Kemora-Team"},
    {Kind::Label, "Label3", -1, 8, 1080, 1800, 4215, 375, "Fragen und Fehlermeldungen: support@kemora.example"},
};

// name, index, x1, y1, x2, y2, colour, width
constexpr Line kLines[] = {
    {"Line1", 1, 90, 2520, 5654, 2520, LineColor::Grey, 1},
    {"Line1", 0, 120, 2520, 5669, 2520, LineColor::White, 2},
};
// clang-format on

} // namespace

std::span<const Control> AboutForm::controls()
{
    return kControls;
}

std::span<const Line> AboutForm::lines()
{
    return kLines;
}

void AboutForm::bindControls()
{
    auto *icon = bindControl<FormPicture>(this, "picIcon");
    icon->setPicture(QLatin1String(picture::aboutIcon));
    icon->setAccessibleName(QStringLiteral("Becherglas mit zwei Glasstäben"));
    ui_.lblTitle = bindControl<QLabel>(this, "lblTitle");
    ui_.lblVersion = bindControl<QLabel>(this, "lblVersion");
    ui_.cmdOK = bindControl<QPushButton>(this, "cmdOK");
}

void AboutForm::loadStep()
{
    setWindowTitle(qs(kAppTitle));
    ui_.lblVersion->setText(qs(versionText()));
    ui_.lblTitle->setText(qs(kAppTitle));
    ui_.cmdOK->setFocus();
}

} // namespace kemora::forms
