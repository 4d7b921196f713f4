// The day the program takes as today, from one place: a label that applies
// only from a coming date reads differently once that day has come, and the
// tests and golden pictures pin the day so that they do not change with it.
#pragma once

#include <QDate>

namespace kemora::forms {

// The system's date, or the one set for a test.
QDate today();

// Pins today to `day`; an invalid date gives the system's date back.
void setToday(QDate day);

} // namespace kemora::forms
