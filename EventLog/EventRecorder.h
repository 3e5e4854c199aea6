#pragma once

#include <QString>

// Turns what the link and machine control already know into event-log entries:
// a state that begins and ends gives an entry at each end, the second with how
// long it lasted in seconds. Each hook is one call at the place that knows;
// nothing happens while no log is open.
namespace EventRecorder {

// A new run: nothing is known to be on.
void reset();

// The controller's error code of a status report (0 none; 6 the light curtain).
void controller_error(int code);
// The controller's work state of a status report (2 emergency stop).
void controller_work_state(int state);
// The controller stopped answering, or answers again.
void controller_silent(bool silent);
// The line to the controller opened again after it had gone.
void controller_restart(const QString &why);

// Machine control: the sleep of an hour without activity began or ended.
void asleep(bool asleep);

// A key of the global store changed (material, user and language are recorded).
void setting_changed(const QString &key, const QString &value);

} // namespace EventRecorder
