// The settings pages' controls that ask the controller: learning an input or key, the remote's
// system address, the input simulator.

#include "gui_class.h"

#include "controller/kelvo_controller_class.h"
#include "device/kelvoprotocol.h"
#include "model/configlayout.h"
#include "pages/commandcolumn.h"
#include "pages/inputspage.h"
#include "pages/othersettingspage.h"
#include "pages/remotekeyspage.h"
#include "pages/statusarea.h"
#include "ui_mainwindow.h"

using namespace ConfigLayout;

namespace {
enum SettingsTab { InputsTab = 0, RemoteKeysTab = 1 };
enum MainTab { ScenesTab = 1 };
} // namespace

void gui_class::selKeyDev()
{
    const int page = ui->tabWidget_settings->currentIndex();
    if (page != InputsTab && page != RemoteKeysTab)
        return;
    const auto job = column->deviceJob();
    const bool remote = page == RemoteKeysTab;
    const auto showLearned = [&](int row) {
        if (remote)
            remoteKeys().showLearned(row);
        else
            inputs().showLearned(row);
    };
    showLearned(-1);
    if (kelvo.usbDevice.isOpen())
        status->showWaitHint(remote ? tr("Press a key on the remote now")
                                    : tr("Operate the input now"));
    const int learned = kelvo.learnKey(remote);
    status->showWaitHint(QString());
    if (learned >= 0 && learned < (remote ? RcuKeyCount : InputCount))
        showLearned(learned);
}

void gui_class::sysAdrFromDev()
{
    const auto job = column->deviceJob();
    if (column->deviceOpen())
        otherSettings().showAddress(kelvo.readSysAddress());
}

void gui_class::sysAdr2Dev()
{
    const auto job = column->deviceJob();
    // -1 ("not used") goes out as 255.
    if (column->deviceOpen())
        otherSettings().showAddress(kelvo.writeSysAddress(u8(otherSettings().addressToSend())));
}

void gui_class::acceptRCUaddr()
{
    const auto job = column->deviceJob();
    if (!column->deviceOpen())
        return;
    status->showWaitHint(tr("Press a key on the remote now"));
    const int address = kelvo.writeSysAddress(ADDRESS_FROM_KEY);
    status->showWaitHint(QString());
    otherSettings().showAddress(address);
}

void gui_class::Wygeneruj()
{
    const auto job = column->deviceJob();
    if (column->deviceOpen())
        kelvo.simulateInput(otherSettings().simulatedKind(), otherSettings().simulatedNumber());
}

void gui_class::turnOnLiveButton()
{
    if (ui->tabWidget_main->currentIndex() == ScenesTab)
        emit currentTabChanged();
}
