// The settings pages' controls that ask the controller: learning an input or key, the remote's
// system address, the input simulator. The pages do the jobs, through the window's gate.

#include "gui_class.h"

#include "pages/devicejobgate.h"
#include "pages/inputspage.h"
#include "pages/othersettingspage.h"
#include "pages/remotekeyspage.h"
#include "pages/statusarea.h"
#include "ui_mainwindow.h"

namespace {
enum SettingsTab { InputsTab = 0, RemoteKeysTab = 1 };
enum MainTab { ScenesTab = 1 };
} // namespace

void gui_class::selKeyDev()
{
    const int page = ui->tabWidget_settings->currentIndex();
    if (page == InputsTab)
        inputs().learnFromController(*gate, *status);
    else if (page == RemoteKeysTab)
        remoteKeys().learnFromController(*gate, *status);
}

void gui_class::sysAdrFromDev()
{
    otherSettings().readAddressFromController(*gate);
}

void gui_class::sysAdr2Dev()
{
    otherSettings().sendAddressToController(*gate);
}

void gui_class::acceptRCUaddr()
{
    otherSettings().acceptAddressFromRemote(*gate, *status);
}

void gui_class::Wygeneruj()
{
    otherSettings().simulateOnController(*gate);
}

void gui_class::turnOnLiveButton()
{
    if (ui->tabWidget_main->currentIndex() == ScenesTab)
        emit currentTabChanged();
}
