#pragma once

#include <QString>

class DeviceJobGate;
class kelvo_controller_class;
class StatusArea;

// The input (false) or remote key (true) the user operates next, asked of the controller as one
// device job, with `hint` on the status bar while it waits; -1 when none was learned.
int learnOnController(kelvo_controller_class &kelvo, DeviceJobGate &gate, StatusArea &status,
                      bool remote, const QString &hint);
