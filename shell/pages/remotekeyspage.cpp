#include "remotekeyspage.h"

#include "common/connectlog.h"
#include "controller/kelvo_controller_class.h"
#include "editors/funcsetter.h"
#include "learning.h"
#include "model/configlayout.h"
#include "ui_remotekeyspage.h"

using namespace ConfigLayout;

RemoteKeysPage::RemoteKeysPage(kelvo_controller_class &kelvo, QWidget *parent)
    : WindowPage(parent)
    , kelvo(kelvo)
    , ui(std::make_unique<Ui::MainWindowRemoteKeysPage>())
{
    ui->setupUi(this);
    remoteKeyTable = new funcSetter(RcuKeyCount, kelvo.configImage() + RcuKeyFunc, false, this,
                                    &kelvo.document());
    remoteKeyTable->setObjectName(QStringLiteral("remoteKeyTable"));
    remoteKeyTable->setGeometry(10, 20, 821, 507);
    ui->btnRcFromDev->setToolTip(tr("RCU: the controller's infra-red remote control"));
    logConnection(
        connect(ui->btnRcFromDev, &QPushButton::clicked, this, &RemoteKeysPage::learnRequested));
}

RemoteKeysPage::~RemoteKeysPage() = default;

void RemoteKeysPage::refresh()
{
    remoteKeyTable->refresh();
}

QList<QWidget *> RemoteKeysPage::tabOrder() const
{
    return {remoteKeyTable, ui->btnRcFromDev};
}

void RemoteKeysPage::learnFromController(DeviceJobGate &gate, StatusArea &status)
{
    remoteKeyTable->selRow(-1);
    remoteKeyTable->selRow(
        learnOnController(kelvo, gate, status, true, tr("Press a key on the remote now")));
}
