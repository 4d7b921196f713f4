// The one builder that turns a window's table of controls (form_table.h)
// into widgets (form_widgets.h), and the binding of a window's typed members
// to what it built. Placement on the screen: form_placement.h.
#pragma once

#include "forms/form_placement.h"
#include "forms/form_table.h"
#include "forms/form_widgets.h"

#include <QFont>
#include <QString>
#include <QWidget>

#include <functional>
#include <span>
#include <stdexcept>
#include <string_view>

namespace kemora::forms {

QFont fontFor(const Font &font);
// A caption as a screen reader should say it: "&v&erlassen" is "verlassen".
QString withoutAccessKeys(const QString &caption);

// Creates the controls under `canvas` in table order, which is the stacking
// order (bottom to top); the tab column, not the row order, sets the keyboard
// order. Lines are drawn below every control. An auto-sized caption stays
// within its designed width and ends at least 4 px before the next control on
// its row, in a condensed type where its text needs it.
// A Kind::Custom row is made by `custom` (given the row and the parent) and
// is a fault without it.
using CustomControl = std::function<QWidget *(const Control &c, QWidget *parent)>;
void build(QWidget *canvas, std::span<const Control> controls, const CustomControl &custom = {});
// Gives a widget made elsewhere the name, font, tooltip and place of its row.
void applyControl(QWidget *widget, const Control &c);
void buildLines(QWidget *canvas, std::span<const Line> lines);

// A window's table and its code disagree, or a frame or picture it names does
// not exist: a fault of the program. Thrown while a window is built, never
// through Qt's event loop: the one place in app/ that makes windows catches
// it and ends the program with its message.
class FormFault : public std::logic_error {
public:
    using std::logic_error::logic_error;
};
[[noreturn]] void reportFault(const QString &message);

// A window's table names a control that the window's code does not find (or
// finds as another kind of widget).
class MissingControl : public FormFault {
public:
    using FormFault::FormFault;
};

QWidget *findControl(const QWidget *window, std::string_view name, int index);
// The row of a table marked Close, or nullptr if there is none.
const Control *closeControl(std::span<const Control> controls);
[[noreturn]] void reportMissingControl(
    const QWidget *window, std::string_view name, int index, const char *type);

// Binds a form's typed member to the control of this name (and index, for a
// control array) once the controls are built; throws MissingControl, naming
// the window and the control, if there is no such control of type T.
template <class T> T *bindControl(const QWidget *window, std::string_view name, int index = -1)
{
    if (auto *found = qobject_cast<T *>(findControl(window, name, index)))
        return found;
    reportMissingControl(window, name, index, T::staticMetaObject.className());
}

} // namespace kemora::forms
