#pragma once

// Only for the units that use libical themselves: the header brings it in.
#include <libical/ical.h>

#include <QDateTime>

// A date-time's wall-clock reading as libical's time, to the second. Without
// a zone it is floating: the appointment keeps its time of day wherever the
// clock is.
icaltimetype IcalZamani(const QDateTime& an, icaltimezone* bolge = nullptr);
