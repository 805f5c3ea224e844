#pragma once

#include "windowpage.h"

#include <memory>

class DeviceJobGate;
class funcSetter;
class kelvo_controller_class;
class StatusArea;

namespace Ui {
class MainWindowRemoteKeysPage;
}

// Settings, "RCU keys": the function of each key of the remote.
class RemoteKeysPage : public WindowPage
{
    Q_OBJECT

public:
    RemoteKeysPage(kelvo_controller_class &kelvo, QWidget *parent);
    ~RemoteKeysPage() override;

    void refresh() override;
    QList<QWidget *> tabOrder() const override;
    // Asks the controller which key of the remote the user presses next, as a job through
    // `gate` with the hint on `status`, and marks it.
    void learnFromController(DeviceJobGate &gate, StatusArea &status);

signals:
    // "Select from RCU", for the window to start the learning.
    void learnRequested();

private:
    kelvo_controller_class &kelvo;
    std::unique_ptr<Ui::MainWindowRemoteKeysPage> ui;
    funcSetter *remoteKeyTable = nullptr;
};
