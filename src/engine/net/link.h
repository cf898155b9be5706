#pragma once

#include "engine/net/protocol.h"

namespace engine::net {

/// A client's connection to a room service, and the clock that goes with it.
class Link {
public:
    struct Arrival {
        Bytes message;
        double time = 0;
    };

    virtual ~Link() = default;

    virtual void Send(Bytes message, Delivery delivery) = 0;

    /// The oldest message not yet taken.
    virtual std::optional<Arrival> Receive() = 0;

    /// Whether the connection has ended or could not be made. Messages that came before may still be waiting.
    virtual bool closed() const = 0;
    virtual void Close() = 0;

    /// In seconds. It runs on after the link is closed.
    virtual double Now() const = 0;
};

}  // namespace engine::net
