#pragma once

#include <QList>
#include <QObject>
#include <QScopeGuard>

#include <functional>

class kelvo_controller_class;
class QAction;
class QWidget;

// One device job at a time: while a job runs, every control that would start another one (the
// job controls, wherever they sit, and the actions given) is disabled. Live and normal mode also
// need a controller that can take them.
class DeviceJobGate : public QObject
{
    Q_OBJECT

public:
    // `window` holds the job controls and parents the boxes.
    explicit DeviceJobGate(QWidget *window);

    // Actions disabled with the job controls while a job runs (the Upgrade menu's).
    void setJobActions(const QList<QAction *> &actions);
    // While the returned guard lives, the controls are disabled. Jobs may nest.
    [[nodiscard]] QScopeGuard<std::function<void()>> deviceJob();
    bool jobRunning() const { return runningJobs > 0; }
    // Connected, and not in the firmware loader: live and normal mode can be asked for.
    void setModesAvailable(bool available);
    bool modesAvailable() const { return modes; }
    // The controls as the jobs and the modes allow; a page built later calls it for its own.
    void updateDeviceControls();
    // True when a controller is open; else false, after a box that says so ("Not connected!", or
    // `notDone` under `title`).
    bool controllerOpen(const kelvo_controller_class &kelvo);
    bool controllerOpen(const kelvo_controller_class &kelvo, const QString &title,
                        const QString &notDone);

signals:
    // The last running job ended.
    void idle();

private:
    QWidget *window;
    QList<QAction *> jobActions;
    int runningJobs = 0;
    bool modes = false;
};
