#pragma once

#include "windowpage.h"

#include <array>
#include <memory>

class admx_slider_widget;
class DeviceJobGate;
class guardedSpinBox;
class kelvo_controller_class;
class MyTimeEdit;
class QLabel;
class QTime;
class StatusArea;

namespace Ui {
class MainWindowOtherSettingsPage;
}

// Settings, "Other": the special scene, the remote's system address, the preview channel, the mix
// mode and the input simulator.
class OtherSettingsPage : public WindowPage
{
    Q_OBJECT

public:
    OtherSettingsPage(kelvo_controller_class &kelvo, QWidget *parent);
    ~OtherSettingsPage() override;

    void refresh() override;
    void showOnController() override;
    QList<QWidget *> tabOrder() const override;

    // The page's jobs on the controller, each through `gate`: the remote's system address read,
    // sent, or taken from the next key pressed (with the hint on `status`); the input simulator.
    void readAddressFromController(DeviceJobGate &gate);
    void sendAddressToController(DeviceJobGate &gate);
    void acceptAddressFromRemote(DeviceJobGate &gate, StatusArea &status);
    void simulateOnController(DeviceJobGate &gate);
    // "N / A" (below 0), "not used" or the address.
    void showAddress(int address);

public slots:
    void chgdExtra(int idx, int val);
    void validFirst(int v);
    void validLast(int v);
    void chgdSSRT(QTime &time);
    void chgdPrev(int value);
    void mixModeProp(bool proportional);
    void evTypeChanged(int type);

signals:
    // The device job buttons; the window runs the jobs.
    void readAddressRequested();
    void sendAddressRequested();
    void acceptAddressRequested();
    void simulateRequested();

private:
    void loadSpecialScene();
    // The address to send the remote; -1 ("not used") goes out as 255.
    int addressToSend() const;
    // The input the simulator is to operate: 0 standard input, 1 remote key; and its number from 0.
    int simulatedKind() const;
    int simulatedNumber() const;

    kelvo_controller_class &kelvo;
    std::unique_ptr<Ui::MainWindowOtherSettingsPage> ui;
    std::array<std::unique_ptr<admx_slider_widget>, 3> specialColumns; // red, green, blue
    guardedSpinBox *firstChannelBox = nullptr;
    guardedSpinBox *lastChannelBox = nullptr;
    MyTimeEdit *specialRiseEdit = nullptr;
    QLabel *firstChannelLabel = nullptr;
    QLabel *lastChannelLabel = nullptr;
    QLabel *riseTimeLabel = nullptr;
};
