// The command column and the status labels: the buttons' slots hand their work to the command
// column, which tells the status area what to show.

#include "gui_class.h"

#include "common/connectlog.h"
#include "controller/kelvo_controller_class.h"
#include "pages/commandcolumn.h"
#include "pages/devicejobgate.h"
#include "pages/statusarea.h"
#include "ui_mainwindow.h"
#include "worksession.h"

void gui_class::buildCommandColumn()
{
    status = std::make_unique<StatusArea>(
        StatusArea::Labels {ui->lbConn, ui->pbConnect, ui->lbSerial, ui->lbFirmWare, ui->lbWMode},
        statusBar(), this);
    gate = std::make_unique<DeviceJobGate>(this);
    gate->setJobActions({upgradeAct, verifyAct});
    column = std::make_unique<CommandColumn>(kelvo, *gate, session->saved(), *status, this,
                                             [this] { return mayReplaceWork(); });
    connect(column.get(), &CommandColumn::refreshNeeded, this, &gui_class::refresh);
}

void gui_class::connectTransferControls()
{
    logConnection(connect(ui->pbSendConf, &QPushButton::clicked, this, &gui_class::sendConfClick));
    logConnection(connect(ui->pbReadConf, &QPushButton::clicked, this, &gui_class::readConfClick));
    logConnection(
        connect(&kelvo, &kelvo_controller_class::readKelvoFinished, this, &gui_class::confRead));
}

void gui_class::connectConnectionControls()
{
    logConnection(connect(&kelvo, &kelvo_controller_class::setConnectionStatus, this,
                          &gui_class::connectionStatusChange));
    logConnection(connect(ui->pbConnect, &QPushButton::clicked, this, &gui_class::slotConnect));
    logConnection(connect(ui->pbReset, &QPushButton::clicked, this, &gui_class::slotReset));
    logConnection(connect(ui->pbLiveMode, &QPushButton::clicked, this, &gui_class::slotLiveMode));
    logConnection(
        connect(ui->pbNormalMode, &QPushButton::clicked, this, &gui_class::slotNormalMode));
}

void gui_class::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::PaletteChange && status) // none yet while the form is built
        status->paletteChanged();
}

void gui_class::sendConfClick(bool)
{
    column->sendConfiguration();
}

void gui_class::readConfClick(bool)
{
    column->readConfiguration();
}

void gui_class::slotConnect()
{
    column->connectOrDisconnect();
}

void gui_class::connectionStatusChange(bool connectionStatus)
{
    column->showConnection(connectionStatus);
}

void gui_class::slotReset()
{
    column->reset();
}

void gui_class::slotLiveMode()
{
    column->liveMode();
}

void gui_class::slotNormalMode()
{
    column->normalMode();
}
