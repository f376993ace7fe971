#pragma once

#include "Engine/Assets/Asset.h"

#include <filesystem>

namespace Engine {

// The runtime's side of Assets.h.
class AssetStore {
public:
    static void Open(std::vector<std::filesystem::path> extraFolders);
    static void Close();

    static Asset& Keep(std::string name, std::unique_ptr<Asset> asset);
    // Whether a described reference points at assets, rather than into the scene.
    static bool HoldsAssets(const Base::Type& reference);
    // How errors name a file: "assets/data/Tips.json".
    static std::string Describe(const std::filesystem::path& file);
};

}  // namespace Engine
