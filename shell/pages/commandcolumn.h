#pragma once

#include "device/usbbackend.h"

#include <QList>
#include <QObject>

#include <functional>

class DeviceJobGate;
class kelvo_controller_class;
class SavedState;
class StatusArea;
class QWidget;

// The command column's work with the controller: connecting and disconnecting, reset, live and
// normal mode, sending the configuration and reading it back, each as a job through the gate; and
// what the bus says between jobs. The buttons are the form's; the window connects them to its
// slots, which call this.
class CommandColumn : public QObject
{
    Q_OBJECT

public:
    // `window` parents the boxes; `mayReplaceWork` asks about unsaved work before a read
    // replaces it.
    CommandColumn(kelvo_controller_class &kelvo, DeviceJobGate &gate, SavedState &saved,
                  StatusArea &status, QWidget *window, std::function<bool()> mayReplaceWork);
    ~CommandColumn() override;

    void connectOrDisconnect();
    void reset();
    void liveMode();
    void normalMode();
    void sendConfiguration();
    void readConfiguration();
    // The controller was connected or disconnected.
    void showConnection(bool connected);

signals:
    // What the window shows changed, or must now be shown on the controller too.
    void refreshNeeded();

private:
    // True, after a box that says how to finish, while the controller waits in its firmware
    // loader for the rest of an upgrade.
    bool refusedInLoader();
    // A controller arrived or left. While a job runs the event waits for its end: the job
    // reports a lost link its own way.
    void hotplugEvent(const UsbBackend::HotplugEvent &event);
    void actOnHotplug();

    kelvo_controller_class &kelvo;
    DeviceJobGate &gate;
    SavedState &saved;
    StatusArea &status;
    QWidget *window;
    std::function<bool()> mayReplaceWork;
    QList<UsbBackend::HotplugEvent> pendingHotplug;
};
