#pragma once

#include "windowpage.h"

#include <memory>

class DeviceJobGate;
class funcSetter;
class kelvo_controller_class;
class StatusArea;

namespace Ui {
class MainWindowInputsPage;
}

// Settings, "Inputs": the function of each input and the one at power-on.
class InputsPage : public WindowPage
{
    Q_OBJECT

public:
    InputsPage(kelvo_controller_class &kelvo, QWidget *parent);
    ~InputsPage() override;

    void refresh() override;
    QList<QWidget *> tabOrder() const override;
    // Asks the controller which input the user operates next, as a job through `gate` with the
    // hint on `status`, and marks it.
    void learnFromController(DeviceJobGate &gate, StatusArea &status);

signals:
    // "Select from device", for the window to start the learning.
    void learnRequested();

private:
    kelvo_controller_class &kelvo;
    std::unique_ptr<Ui::MainWindowInputsPage> ui;
    funcSetter *inputTable = nullptr;
    funcSetter *powerOnTable = nullptr;
};
