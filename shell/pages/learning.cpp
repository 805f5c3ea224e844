#include "learning.h"

#include "controller/kelvo_controller_class.h"
#include "devicejobgate.h"
#include "model/configlayout.h"
#include "statusarea.h"

int learnOnController(kelvo_controller_class &kelvo, DeviceJobGate &gate, StatusArea &status,
                      bool remote, const QString &hint)
{
    const auto job = gate.deviceJob();
    if (kelvo.usbDevice.isOpen())
        status.showWaitHint(hint);
    const int learned = kelvo.learnKey(remote);
    status.showWaitHint(QString());
    const int count = remote ? ConfigLayout::RcuKeyCount : ConfigLayout::InputCount;
    return learned >= 0 && learned < count ? learned : -1;
}
