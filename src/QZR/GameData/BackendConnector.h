#pragma once

#include "QZR/GameData/IConnector.h"

namespace QZR::GameData {

// Where the backend keeps design data and its checksums.
class BackendConnector : public IConnector {
public:
    static constexpr const char* METAFILEPATH_KEY = "MetafilesPath";
    static constexpr const char* DATAPATH_KEY = "DataPath";

    const std::string& GetName() const override { return Name; }
    const ServerInfo& GetServerInfo() const override { return serverInfo; }

    std::string Name;
    float timeout = 10;  // seconds
    ServerInfo serverInfo{{METAFILEPATH_KEY, "gamedata/dev/metadata/version/"},
                          {DATAPATH_KEY, "gamedata/dev/data/version/"}};

    DESCRIBE(BackendConnector, IConnector, Name, timeout, serverInfo)
};

}  // namespace QZR::GameData
