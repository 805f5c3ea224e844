#include "devicejobgate.h"

#include "common/prompts.h"
#include "controller/boxtitles.h"
#include "controller/kelvo_controller_class.h"
#include "devicejobcontrols.h"
#include "queuedinputdrop.h"

#include <QAction>
#include <QPushButton>
#include <QWidget>

DeviceJobGate::DeviceJobGate(QWidget *window)
    : window(window)
{ }

void DeviceJobGate::setJobActions(const QList<QAction *> &actions)
{
    jobActions = actions;
    updateDeviceControls();
}

QScopeGuard<std::function<void()>> DeviceJobGate::deviceJob()
{
    ++runningJobs;
    updateDeviceControls();
    // The job blocks the event loop: draw the controls disabled before it does.
    if (runningJobs == 1)
        window->repaint();
    return QScopeGuard<std::function<void()>>([this] {
        // While the controls are still disabled, so that nothing queued meanwhile starts a job.
        if (runningJobs == 1)
            QueuedInputDrop::flush();
        --runningJobs;
        updateDeviceControls();
        if (runningJobs == 0)
            emit idle();
    });
}

void DeviceJobGate::setModesAvailable(bool available)
{
    modes = available;
    updateDeviceControls();
}

void DeviceJobGate::updateDeviceControls()
{
    const bool noJob = runningJobs == 0;
    // A page not built yet gets the state when it is.
    for (const char *name : DeviceJobControls::buttons) {
        if (auto *button = window->findChild<QPushButton *>(QLatin1String(name)))
            button->setEnabled(noJob);
    }
    for (const char *name : DeviceJobControls::modeButtons)
        window->findChild<QPushButton *>(QLatin1String(name))->setEnabled(noJob && modes);
    for (QAction *action : std::as_const(jobActions))
        action->setEnabled(noJob);
}

bool DeviceJobGate::controllerOpen(const kelvo_controller_class &kelvo)
{
    return controllerOpen(kelvo, BoxTitles::usb(), tr("Not connected!"));
}

bool DeviceJobGate::controllerOpen(const kelvo_controller_class &kelvo, const QString &title,
                                   const QString &notDone)
{
    if (kelvo.usbDevice.isOpen())
        return true;
    prompts().critical(window, title, notDone);
    return false;
}
