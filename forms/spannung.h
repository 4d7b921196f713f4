// The electrochemical series: 37 half-reactions with their standard
// potentials, in two tables drawn as text (left rows 1-18, right rows 19-37).
#pragma once

#include "data/reference_tables.h"
#include "forms/form_window.h"

#include <span>

namespace kemora::forms {

// One table of the series, drawn at the top left of its picture box in four
// columns: left side, "⇌", right side, potential. A screen reader finds it as
// a table of two columns, the half-reaction and E°; with the focus, the arrow
// keys move a marked row (read out as its cells) and Ctrl+C copies the
// table as text.
class SeriesTable final : public QWidget {
    Q_OBJECT
public:
    SeriesTable(std::span<const HalfReaction> rows, int firstRow, QSize tableSize, QWidget *parent);
    std::span<const HalfReaction> rows() const { return rows_; }
    QSize tableSize() const { return tableSize_; }
    // The number of its first row in the whole series (1 or 19).
    int firstRow() const { return firstRow_; }

    static constexpr int kColumns = 2;
    // The text of a cell: column 0 the half-reaction, column 1 E° in V.
    QString cellText(int row, int column) const;
    static QString columnTitle(int column);
    // The rows as text, one line each, the cells separated by a TAB.
    QString text() const;
    // Where a row and a cell lie in the widget.
    QRect rowRect(int row) const;
    QRect cellRect(int row, int column) const;
    // The marked row, -1 before the table first had the focus.
    int currentRow() const { return current_; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void setCurrentRow(int row);
    // Tells a screen reader which row is marked, while the table has the focus.
    void announceCurrentRow();

    std::span<const HalfReaction> rows_;
    int firstRow_;
    QSize tableSize_;
    int current_ = -1;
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
