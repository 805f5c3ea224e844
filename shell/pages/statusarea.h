#pragma once

#include <QColor>
#include <QCoreApplication>
#include <QString>

class QLabel;
class QPushButton;
class QStatusBar;
class QWidget;

// What the window shows of the controller: whether it is connected (in the colour chosen for
// that), its serial number and firmware, its working mode, and the status bar's word about it.
// The labels are the form's, where the layout has them; this class fills them.
class StatusArea
{
    Q_DECLARE_TR_FUNCTIONS(StatusArea)

public:
    struct Labels
    {
        QLabel *connection;
        QPushButton *connect; // its text says what a click does
        QLabel *serial;
        QLabel *firmware;
        QLabel *mode;
    };
    enum class Mode { Normal, Live, Upgrade };

    StatusArea(const Labels &labels, QStatusBar *statusBar, QWidget *window);

    void showDisconnected();
    void showConnected(const QString &serial, const QString &firmware);
    void showMode(Mode mode);
    // A controller arrived while none is connected.
    void showControllerFound();
    // Says what the user must do at the controller while the program waits for it; painted at
    // once, because the wait blocks the event loop. An empty text clears it.
    void showWaitHint(const QString &text);
    // The window's palette changed: the connection's colour is made readable on it again.
    void paletteChanged();

private:
    // The connection status colours as chosen; each is shown as ReadableColour makes it on the
    // palette in force.
    static inline const QColor Disconnected {220, 0, 0};
    static inline const QColor Connected {0, 155, 0};

    void showConnectionColour(const QColor &colour);
    static QString controllerFoundMessage();

    Labels labels;
    QStatusBar *statusBar;
    QWidget *window;
    QColor connectionColour;
};
