#include "statusarea.h"

#include "editors/readablecolour.h"

#include <QLabel>
#include <QPushButton>
#include <QStatusBar>

StatusArea::StatusArea(const Labels &labels, QStatusBar *statusBar, QWidget *window)
    : labels(labels)
    , statusBar(statusBar)
    , window(window)
{
    showConnectionColour(Disconnected);
}

void StatusArea::showDisconnected()
{
    labels.connection->setText(tr("Disconnected"));
    showConnectionColour(Disconnected);
    labels.connect->setText(tr("Connect to Kelvo"));
    labels.serial->setText(QStringLiteral("S/N ----"));
    labels.firmware->setText(QStringLiteral("F/W ----"));
    showMode(Mode::Normal);
}

void StatusArea::showConnected(const QString &serial, const QString &firmware)
{
    labels.connection->setText(tr("Connected"));
    showConnectionColour(Connected);
    if (statusBar->currentMessage() == controllerFoundMessage())
        statusBar->clearMessage();
    labels.connect->setText(tr("Disconnect Kelvo"));
    labels.serial->setText(serial);
    labels.firmware->setText(firmware);
}

void StatusArea::showMode(Mode mode)
{
    switch (mode) {
    case Mode::Normal:
        labels.mode->setText(tr("Normal"));
        break;
    case Mode::Live:
        labels.mode->setText(tr("Live"));
        break;
    case Mode::Upgrade:
        labels.mode->setText(tr("Upgrade"));
        break;
    }
}

void StatusArea::showControllerFound()
{
    statusBar->showMessage(controllerFoundMessage());
}

QString StatusArea::controllerFoundMessage()
{
    return tr("Kelvo controller found: press Connect");
}

void StatusArea::showWaitHint(const QString &text)
{
    if (text.isEmpty())
        statusBar->clearMessage();
    else
        statusBar->showMessage(text);
    statusBar->repaint();
}

void StatusArea::paletteChanged()
{
    if (connectionColour.isValid())
        showConnectionColour(connectionColour);
}

void StatusArea::showConnectionColour(const QColor &colour)
{
    connectionColour = colour;
    // The colour as chosen where it reads on the window's background, else the nearest that
    // does: a dark desktop palette gets a lighter red and green.
    const QPalette background = window->palette();
    QPalette label = labels.connection->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        label.setColor(group, QPalette::WindowText,
                       ReadableColour::on(background.color(group, QPalette::Window), colour));
    labels.connection->setPalette(label);
}
