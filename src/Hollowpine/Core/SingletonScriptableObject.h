#pragma once

#include "Base/Log.h"
#include "Base/TypeName.h"
#include "Engine/Assets/Assets.h"

namespace Hollowpine {

// A data asset that is named after its class, assets/data/**/T.json, and loaded on first use.
template <class T>
class SingletonScriptableObject : public Engine::Asset {
public:
    // Empty, with an error in the log, when the asset is missing.
    static Base::Ref<T> Instance() {
        if (!_instance)
            _instance = Engine::Assets::Find<T>(Base::ShortTypeName(typeid(T)));
        if (!_instance) {
            Base::Log::Error("No <color=red>{}</color> found in any Resources folder of the project.",
                             Base::FullTypeName(typeid(T)));
        }
        return _instance;
    }

private:
    static inline Base::Ref<T> _instance;
};

}  // namespace Hollowpine
