// The electrochemical series: 37 half-reactions with their standard
// potentials, in two tables drawn as text (left rows 1-18, right rows 19-37).
#pragma once

#include "data/reference_tables.h"
#include "forms/form_window.h"

#include <span>

namespace kemora::forms {

// One table of the series, drawn at the top left of its picture box in four
// columns: left side, "⇔", right side, potential.
class SeriesTable final : public QWidget {
    Q_OBJECT
public:
    SeriesTable(std::span<const HalfReaction> rows, QSize tableSize, QWidget *parent);
    std::span<const HalfReaction> rows() const { return rows_; }
    QSize tableSize() const { return tableSize_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::span<const HalfReaction> rows_;
    QSize tableSize_;
};

// Rich text for a formula written with Unicode sub- and superscripts.
QString formulaHtml(const QString &formula);

class SpannungForm final : public FormWindow {
    Q_OBJECT
public:
    using FormWindow::FormWindow;

    static std::span<const Control> controls();

protected:
    void bindControls() override { }
    void unbindControls() override { }
    QWidget *makeCustomControl(const Control &c, QWidget *parent) override;
};

} // namespace kemora::forms
