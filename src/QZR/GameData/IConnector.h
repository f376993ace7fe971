#pragma once

#include "Engine/Scene/Behaviour.h"
#include "QZR/GameData/ServerInfo.h"

namespace QZR::GameData {

// A component that stands for a remote source of design data. The local load does not use it.
class IConnector : public Engine::Behaviour {
public:
    virtual const std::string& GetName() const = 0;
    virtual const ServerInfo& GetServerInfo() const = 0;
};

}  // namespace QZR::GameData
