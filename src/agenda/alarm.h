#pragma once

// The check of the agenda's alarms, run by the main window at every turn of
// the minute, at start and on waking from sleep. It shows every armed alarm
// that fell due after the minute the last check got to (kept in the file, so
// a restart, a sleep or a late tick catches up) and not after now: on time in
// the alarm window, missed ones with when they fell due, and more than a few
// missed ones at once as one list. Each also goes to the desktop's
// notification service. It reads through statement components of its own, so
// it never disturbs a module window's rows.
enum class AlarmSonucu {
    Tamam,      // checked (also when nothing was due)
    Okunamadi,  // the file could not be read (locked, gone): nothing was passed over, try again
    Suruyor,    // a check is already running (its window is open): none was started
};

AlarmSonucu AlarmKontrol();
