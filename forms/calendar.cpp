/*
 * Holds the pinned day; while it is invalid, today() returns the system date.
 */
#include "forms/calendar.h"

namespace kemora::forms {

namespace {
QDate pinned;
} // namespace

QDate today()
{
    return pinned.isValid() ? pinned : QDate::currentDate();
}

void setToday(QDate day)
{
    pinned = day;
}

} // namespace kemora::forms
