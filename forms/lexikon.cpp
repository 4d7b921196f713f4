#include "forms/lexikon.h"

#include "forms/pictures.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>

namespace kemora::forms {

namespace {

constexpr int kClientWidth = 9105;
constexpr int kClientHeight = 6690;

// Focusable controls in keyboard order: lb_wort, Text, cmd_exit, cmd_help, copy.
// clang-format off
constexpr Control kControls[] = {
    {Kind::Label, "Label1", -1, 0, 0, 9015, 615, "Textdatenbank", arial(26.25, true), AlignCenter},
    {Kind::ListBox, "lb_wort", -1, 240, 1200, 2775, 4545, {}, kStandardFont, Sorted},
    {Kind::Label, "lbl_headline", -1, 3240, 960, 5655, 375, {}, arial(14.25, true)},
    {Kind::TextBox, "Text", -1, 3240, 1440, 5535, 4335, {}, kStandardFont, WordWrap},
    {Kind::Button, "cmd_exit", -1, 360, 6120, 2175, 375, "&verlassen"},
    {Kind::Button, "cmd_help", -1, 3360, 6120, 2175, 375, "&Hilfe"},
    {Kind::Button, "copy", -1, 6480, 6120, 2175, 375, "&Kopieren"},
};

constexpr Line kLines[] = {
    {"Line1", -1, 120, 720, 9000, 720},
    {"Line2", -1, 120, 720, 9000, 720, LineColor::WindowBackground, 2},
};
// clang-format on

} // namespace

Lexikon::Lexikon(QWidget *owner)
    : FormWindow(owner, kClientWidth, kClientHeight)
{
    setObjectName(QStringLiteral("lexikon"));
    setWindowTitle(QStringLiteral("Chemie Lexikon "));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
        | Qt::WindowCloseButtonHint);
    setWindowIcon(pictureIcon(picture::waterIcon));
}

Lexikon::~Lexikon() = default;

void Lexikon::buildControls()
{
    build(this, kControls);
    buildLines(this, kLines);
    connect(control<QListWidget>(this, "lb_wort"), &QListWidget::itemSelectionChanged, this,
        &Lexikon::termSelected);
    connect(control<QPushButton>(this, "cmd_exit"), &QPushButton::clicked, this, [this] { unload(true); });
    // "&Hilfe" has no action of its own: no secondary window opens another.
    connect(control<QPushButton>(this, "copy"), &QPushButton::clicked, this, &Lexikon::copyClicked);
}

void Lexikon::loadStep()
{
    table_ = std::make_unique<std::array<GlossaryEntry, kGlossarySlots>>();
    std::copy(kGlossaryEntries.begin(), kGlossaryEntries.end(), table_->begin());
    QStringList words;
    for (int slot = 0; slot < kGlossaryTerms; ++slot)
        words << qs((*table_)[static_cast<std::size_t>(slot)].word);
    fillSorted(control<QListWidget>(this, "lb_wort"), words);
    control<QListWidget>(this, "lb_wort")->setFocus();
}

void Lexikon::unloadStep()
{
    table_.reset();
}

void Lexikon::termSelected()
{
    const QListWidgetItem *item = selectedEntry(control<QListWidget>(this, "lb_wort"));
    if (!item || !table_)
        return;
    const QString key = item->text();
    for (int slot = 0; slot < kGlossaryTerms; ++slot) {
        const GlossaryEntry &e = (*table_)[static_cast<std::size_t>(slot)];
        if (qs(e.word) == key) {
            control<QLabel>(this, "lbl_headline")->setText(qs(e.word));
            control<QPlainTextEdit>(this, "Text")->setPlainText(qs(e.text1) + qs(e.text2) + qs(e.text3));
        }
    }
}

void Lexikon::copyClicked()
{
    if (QClipboard *clipboard = QGuiApplication::clipboard()) {
        clipboard->clear();
        clipboard->setText(control<QPlainTextEdit>(this, "Text")->toPlainText());
    }
}

} // namespace kemora::forms
