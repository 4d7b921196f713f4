// The electrochemical series: 37 half-reactions with their standard
// potentials, in two tables drawn as text (left rows 1-18, right rows 19-37).
// Two chosen rows are the half-cells of a galvanic cell, whose voltage the
// window works out below the tables.
#pragma once

#include "data/reference_tables.h"
#include "forms/form_window.h"

#include <QPointer>

#include <span>

class QLabel;

namespace kemora::forms {

// The rows chosen in the series, shared by its two tables and numbered
// through the whole series from 0: none, one, two (the half-cells of a
// cell), or all of them. A choice beyond two drops the one chosen first.
class SeriesSelection final : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // The chosen rows in the order they were chosen; empty when all are.
    const QList<int> &rows() const { return rows_; }
    bool all() const { return all_; }
    bool contains(int row) const { return all_ || rows_.contains(row); }
    // The chosen rows in the order of the series.
    QList<int> sortedRows() const;
    // What Ctrl+C copies: the chosen rows, one line each with their cells
    // separated by a TAB, and the cell voltage for two; empty if none is chosen.
    QString text() const;
    // The cell voltage of two chosen rows, or how to choose them.
    QString cellVoltage() const;

    void choose(int row); // this row alone
    void toggle(int row); // adds the row, or takes it away if chosen
    void pair(int first, int second); // these two rows
    void chooseAll();
    void clear();

signals:
    // `before` lists the rows chosen before the change (all of them, if all were).
    void changed(const QList<int> &before);

private:
    void set(QList<int> rows, bool all);

    QList<int> rows_;
    bool all_ = false;
};

// The couple of a half-reaction, oxidised/reduced form, as chemists write it:
// the first substance of each side without its number and state ("Cu²⁺/Cu",
// "PbO₂/PbSO₄").
QString halfCellCouple(const HalfReaction &r);
// The voltage of the cell made of two rows of the series (numbered from 0),
// written out: the row with the higher potential, later in the series, is
// the cathode.
QString cellVoltageText(int rowA, int rowB);
// What a reader is told when fewer than two rows are chosen.
QString cellVoltageHint(int chosen);

// One table of the series, drawn at the top left of its picture box in four
// columns: left side, "⇌", right side, potential. A screen reader finds it as
// a table of two columns, the half-reaction and E°. A click chooses a row,
// Ctrl+click adds or removes one, Shift+click pairs it with the first chosen.
// With the focus, the arrow keys move a marked row (read out as its cells)
// and choose it; with Shift they pair it with the first chosen, with Ctrl
// they only move the mark; Space adds or removes the marked row, Ctrl+A
// chooses all. Ctrl+C copies the chosen rows as text, with the cell voltage
// for two, or the whole table when none is chosen.
class SeriesTable final : public QWidget {
    Q_OBJECT
public:
    SeriesTable(std::span<const HalfReaction> rows, int firstRow, QSize tableSize, SeriesSelection *selection,
        QWidget *parent);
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
    // Whether a row of this table is chosen; its row in the chosen rows of
    // the series and back (-1 for a row of the other table).
    bool isRowSelected(int row) const;
    int seriesRow(int row) const { return firstRow_ - 1 + row; }
    int tableRow(int seriesRow) const;
    SeriesSelection *selection() const { return selection_; }
    // The row at a point of the widget, -1 outside the table.
    int rowAt(QPoint at) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void setCurrentRow(int row);
    // Tells a screen reader which row is marked, while the table has the focus.
    void announceCurrentRow();
    // Repaints and tells a screen reader which of its rows were chosen or let go.
    void selectionChanged(const QList<int> &before);
    // Moves the mark by the keyboard and chooses as the modifiers say.
    void moveTo(int row, Qt::KeyboardModifiers modifiers);

    std::span<const HalfReaction> rows_;
    int firstRow_;
    QSize tableSize_;
    QPointer<SeriesSelection> selection_;
    int current_ = -1;
};

// Rich text for a formula written with Unicode sub- and superscripts.
QString formulaHtml(const QString &formula);

class SpannungForm final : public FormWindow {
    Q_OBJECT
public:
    using FormWindow::FormWindow;

    static std::span<const Control> controls();

    SeriesSelection *selection() { return &selection_; }

protected:
    void bindControls() override;
    void unbindControls() override { result_ = nullptr; }
    void unloadStep() override { selection_.clear(); }
    QWidget *makeCustomControl(const Control &c, QWidget *parent) override;

private:
    // Shows the cell voltage, or how to choose the half-cells, and tells a
    // screen reader.
    void showResult();

    SeriesSelection selection_;
    QLabel *result_ = nullptr;
};

} // namespace kemora::forms
