#include "forms/Hilfe.h"

#include "forms/pictures.h"

#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>

namespace kemora::forms {

namespace {

constexpr int kClientWidth = 6690;
constexpr int kClientHeight = 4290;

// clang-format off
constexpr Control kControls[] = {
    {Kind::ListBox, "List1", -1, 240, 480, 2295, 3180, {}},
    {Kind::TextBox, "Text1", -1, 2880, 480, 3615, 3135,
     "Willkommen bei der Hilfe! Klicken Sie das gewünschte Thema an.", kStandardFont, WordWrap},
    {Kind::Button, "Command1", -1, 4680, 3840, 1815, 375, "&verlassen"},
};
// clang-format on

} // namespace

HilfeForm::HilfeForm(QWidget *owner)
    : FormWindow(owner, kClientWidth, kClientHeight)
{
    setObjectName(QStringLiteral("Hilfe"));
    setWindowTitle(QStringLiteral("Hilfe"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
        | Qt::WindowCloseButtonHint);
    setWindowIcon(pictureIcon(picture::helpIcon));
}

HilfeForm::~HilfeForm() = default;

void HilfeForm::buildControls()
{
    build(this, kControls);
    connect(control<QListWidget>(this, "List1"), &QListWidget::itemSelectionChanged, this,
        &HilfeForm::topicSelected);
    connect(control<QPushButton>(this, "Command1"), &QPushButton::clicked, this, [this] { unload(true); });
}

void HilfeForm::loadStep()
{
    table_ = std::make_unique<std::array<HelpTopic, kHelpSlots>>();
    std::copy(kHelpTopicTable.begin(), kHelpTopicTable.end(), table_->begin());
    auto *list = control<QListWidget>(this, "List1");
    for (int slot = 0; slot < kHelpTopics; ++slot)
        list->addItem(qs((*table_)[static_cast<std::size_t>(slot)].title));
    list->setFocus();
}

void HilfeForm::unloadStep()
{
    table_.reset();
}

void HilfeForm::topicSelected()
{
    const QListWidgetItem *item = selectedEntry(control<QListWidget>(this, "List1"));
    if (!item || !table_)
        return;
    for (int slot = 0; slot < kHelpTopics; ++slot) {
        const HelpTopic &t = (*table_)[static_cast<std::size_t>(slot)];
        if (qs(t.title) == item->text())
            control<QPlainTextEdit>(this, "Text1")->setPlainText(qs(t.text1) + qs(t.text2));
    }
}

} // namespace kemora::forms
