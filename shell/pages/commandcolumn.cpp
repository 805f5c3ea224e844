#include "commandcolumn.h"

#include "common/debuglog.h"
#include "common/prompts.h"
#include "controller/boxtitles.h"
#include "controller/kelvo_controller_class.h"
#include "devicejobgate.h"
#include "dialogs/reconnectdialog.h"
#include "model/savedstate.h"
#include "queuedinputdrop.h"
#include "statusarea.h"

#include <QDialog>
#include <QLabel>

#include <memory>
#include <utility>

namespace {
constexpr int ConnectAttempts = 10;
constexpr int ResetReconnectAttempts = 20;
} // namespace

CommandColumn::CommandColumn(kelvo_controller_class &kelvo, DeviceJobGate &gate, SavedState &saved,
                             StatusArea &status, QWidget *window,
                             std::function<bool()> mayReplaceWork)
    : kelvo(kelvo)
    , gate(gate)
    , saved(saved)
    , status(status)
    , window(window)
    , mayReplaceWork(std::move(mayReplaceWork))
{
    // The controller asks here when only other controllers answer.
    kelvo.reconnectPrompt = [this](const QStringList &others) {
        reconnectDialog dialog(others, this->window);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        if (!dialog.chosenSerial().isEmpty())
            this->kelvo.usbDevice.serialNumber = dialog.chosenSerial();
        return true;
    };
    kelvo.usbDevice.watchHotplug(
        [this](const UsbBackend::HotplugEvent &event) { hotplugEvent(event); });
    connect(&gate, &DeviceJobGate::idle, this, [this] {
        if (!pendingHotplug.isEmpty())
            actOnHotplug();
    });
}

CommandColumn::~CommandColumn()
{
    kelvo.reconnectPrompt = nullptr; // it would ask this window
    kelvo.usbDevice.watchHotplug(nullptr); // it would tell this window
}

void CommandColumn::hotplugEvent(const UsbBackend::HotplugEvent &event)
{
    pendingHotplug.append(event);
    if (!gate.jobRunning())
        actOnHotplug();
}

void CommandColumn::actOnHotplug()
{
    // In order: what the bus did meanwhile is judged against what the program has open now.
    const QList<UsbBackend::HotplugEvent> events = std::exchange(pendingHotplug, {});
    for (const UsbBackend::HotplugEvent &event : events) {
        if (kelvo.usbDevice.openDeviceLeft(event)) {
            const auto job = gate.deviceJob();
            // The user unplugged it: no box, the label says it.
            kelvo.setConnection(false);
        } else if (event.kind == UsbBackend::HotplugEvent::Kind::Arrived
                   && !kelvo.usbDevice.isOpen()) {
            status.showControllerFound();
        }
    }
}

bool CommandColumn::refusedInLoader()
{
    // Connected, but neither live nor normal mode can be had: the loader is running.
    if (!kelvo.usbDevice.isOpen() || gate.modesAvailable())
        return false;
    prompts().warning(window, BoxTitles::usb(),
                      tr("The controller waits for its firmware: an upgrade did not end.\n"
                         "Run \"Upgrade Kelvo\" again with the upgrade file to finish it."));
    return true;
}

void CommandColumn::connectOrDisconnect()
{
    const auto job = gate.deviceJob(); // pbConnect among the rest
    std::unique_ptr<QDialog> connectingDialog;
    JobResult connecting;
    int failed = 0;
    if (!kelvo.usbDevice.isOpen()) {
        connectingDialog = std::make_unique<QDialog>(window);
        connectingDialog->setModal(true);
        connectingDialog->setWindowTitle(tr("Connecting ..."));
        connectingDialog->setAutoFillBackground(true);
        connectingDialog->resize(360, 120);
        auto *label
            = new QLabel(tr("Wait until connection is estabilished ..."), connectingDialog.get());
        label->setGeometry(10, 40, 340, 24);
        label->setAlignment(Qt::AlignCenter);
        label->setFont(QFont(QStringLiteral("Helvetica"), 12));
        connectingDialog->show();
        // The attempts block the event loop: the box must be on screen and painted before them.
        QueuedInputDrop::flush();
        connectingDialog->repaint();
        for (int attempt = 0; attempt < ConnectAttempts; ++attempt) {
            connecting = kelvo.connectController(); // setConnection(true), with its result
            if (kelvo.usbDevice.isOpen())
                break;
            ++failed;
            qCDebug(lcKelvo, "Ponowienie ...");
        }
    } else {
        for (int attempt = 0; attempt < ConnectAttempts; ++attempt) {
            kelvo.setConnection(false);
            if (!kelvo.usbDevice.isOpen())
                break;
            ++failed;
            qCDebug(lcKelvo, "Ponowienie ...");
        }
    }
    qCDebug(lcKelvo).noquote().nospace() << "Ponowienia :" << failed;
    showConnection(kelvo.usbDevice.isOpen());
    if (connectingDialog)
        connectingDialog->done(0);
    // Finding none stays silent; one that another program holds would look the same without a
    // word.
    if (connecting.outcome == JobResult::Outcome::Busy)
        connecting.tell(window);
}

void CommandColumn::showConnection(bool connected)
{
    if (!connected) {
        status.showDisconnected();
        gate.setModesAvailable(false);
        return;
    }
    status.showConnected(kelvo.serialText, kelvo.firmwareText);
    const bool loader = kelvo.isLoaderMode();
    // A controller lost during that check has been shown as disconnected already.
    if (!kelvo.usbDevice.isOpen())
        return;
    if (loader)
        status.showMode(StatusArea::Mode::Upgrade);
    gate.setModesAvailable(!loader);
}

void CommandColumn::reset()
{
    const auto job = gate.deviceJob();
    // A reset ends whatever the controller is doing, a running program or show included.
    if (kelvo.usbDevice.isOpen()
        && prompts().message(Prompts::Kind::Question, window, BoxTitles::usb(),
                             tr("Reset the controller?\nIt restarts and stops what it is doing."),
                             Prompts::Yes | Prompts::No, Prompts::Yes)
            != Prompts::Yes)
        return;
    if (kelvo.usbDevice.isOpen()) {
        if (kelvo.requestedMode == kelvo_controller_class::RequestedLive)
            normalMode();
        kelvo.sendReset();
    }
    kelvo.setConnection(false);
    kelvo.pause100();
    for (int attempt = 0; attempt < ResetReconnectAttempts; ++attempt) {
        kelvo.setConnection(true);
        if (kelvo.usbDevice.isOpen())
            break;
        kelvo.pause100();
        qCDebug(lcKelvo, "Ponowienie ...");
    }
}

void CommandColumn::liveMode()
{
    const auto job = gate.deviceJob();
    if (!gate.controllerOpen(kelvo) || refusedInLoader())
        return;
    if (kelvo.requestedMode == kelvo_controller_class::RequestedLive)
        return;
    kelvo.ch_mode(kelvo_controller_class::RequestedLive);
    if (kelvo.requestedMode == kelvo_controller_class::RequestedLive) {
        status.showMode(StatusArea::Mode::Live);
        emit refreshNeeded(); // shows the scene of the current page
    } else {
        status.showMode(StatusArea::Mode::Normal);
    }
}

void CommandColumn::normalMode()
{
    const auto job = gate.deviceJob();
    if (!gate.controllerOpen(kelvo))
        return;
    if (kelvo.requestedMode == kelvo_controller_class::RequestedNormal)
        return;
    kelvo.ch_mode(kelvo_controller_class::RequestedNormal);
    status.showMode(StatusArea::Mode::Normal);
}

void CommandColumn::sendConfiguration()
{
    const auto job = gate.deviceJob();
    if (!gate.controllerOpen(kelvo, BoxTitles::result(),
                             tr("Not connected !\nConfiguration not sent!"))
        || refusedInLoader())
        return;
    normalMode(); // live values must not mix with the transfer
    if (kelvo.send_alldata())
        saved.inController();
    else
        saved.controllerUnknown(); // part of it may have arrived
}

void CommandColumn::readConfiguration()
{
    const auto job = gate.deviceJob();
    if (!gate.controllerOpen(kelvo, BoxTitles::result(),
                             tr("Not connected !\nConfiguration not read!"))
        || refusedInLoader() || !mayReplaceWork())
        return;
    normalMode();
    if (kelvo.read_alldata())
        saved.inController();
    emit refreshNeeded();
}
