#pragma once

#include "Base/Reflection/Describe.h"
#include "Engine/Forward.h"

#include <string>

namespace Engine {

// Something loaded by name, once, and then shared. A described Ref to an asset is given as that name.
//
// A registered subclass is a data asset: assets/data/**/NAME.json holds its described fields, and its class under
// "type" unless that is NAME itself. In place of a name, a Ref may hold such an object. For a file format of its own,
// see REGISTER_ASSET.
class Asset : public Base::Object {
public:
    const std::string& AssetName() const { return assetName; }

    // Its fields have been read.
    virtual void OnLoaded() {}
    // Throws when it names something that does not exist. Run by the test that loads every asset.
    virtual void Check() const {}
    // Run for every asset before the first Check().
    virtual void Prepare() const {}

private:
    friend class AssetStore;

    std::string assetName;

    DESCRIBE(Asset, Base::Object)
};

}  // namespace Engine
