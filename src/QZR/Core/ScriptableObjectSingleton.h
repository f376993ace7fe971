#pragma once

#include "Base/TypeName.h"
#include "Engine/Assets/Assets.h"

namespace QZR {

namespace Detail {
// Tells the log of the load, of a missing asset and of a slow one.
Engine::Asset* LoadSingletonAsset(const std::type_info& type);
}  // namespace Detail

// A data asset that is named after its class, in any folder below assets/data, and may be missing.
template <class T>
class ScriptableObjectSingleton : public Engine::Asset {
public:
    static Base::Ref<T> Instance() {
        if (!_instance) {
            _instance = static_cast<T*>(Detail::LoadSingletonAsset(typeid(T)));
            if (ScriptableObjectSingleton* loaded = _instance.Get())
                loaded->OnInstanceLoaded();
        }
        return _instance;
    }

    // Loads it without a word, and without OnInstanceLoaded.
    static bool HasAsset() {
        if (!_instance)
            _instance = Engine::Assets::Find<T>(Base::ShortTypeName(typeid(T)));
        return static_cast<bool>(_instance);
    }

    static void Refresh() { _instance = {}; }

protected:
    virtual void OnInstanceLoaded() {}

private:
    static inline Base::Ref<T> _instance;
};

}  // namespace QZR
