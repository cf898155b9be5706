#pragma once

#include "engine/prelude.h"

/// Opens a testing report in the device's mail application.
class SendMail final : public engine::Component {
public:
    std::string address;  ///< When empty, the player fills it in.

    static void Describe(engine::TypeBuilder<SendMail>& type);

    void SendEmail();
};
