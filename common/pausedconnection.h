#pragma once

#include "connectlog.h"

#include <QObject>

// The one way a control is set without the slot that answers it: the connection is cut while
// this lives and made again, logged, when it ends. Showing the image must never write it back.
template<class Sender, class Signal, class Receiver, class Slot> class PausedConnection
{
public:
    PausedConnection(Sender *sender, Signal signal, Receiver *receiver, Slot slot)
        : sender(sender)
        , signal(signal)
        , receiver(receiver)
        , slot(slot)
    {
        QObject::disconnect(sender, signal, receiver, slot);
    }
    ~PausedConnection() { logConnection(QObject::connect(sender, signal, receiver, slot)); }
    PausedConnection(const PausedConnection &) = delete;
    PausedConnection &operator=(const PausedConnection &) = delete;

private:
    Sender *sender;
    Signal signal;
    Receiver *receiver;
    Slot slot;
};
