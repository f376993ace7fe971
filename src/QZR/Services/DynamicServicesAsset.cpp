#include "QZR/Services/DynamicServicesAsset.h"

#include "Base/Errors.h"
#include "Base/Log.h"
#include "Base/Reflection/Enum.h"
#include "Engine/Application.h"

namespace QZR {
namespace {

void RemoveDuplicatedInterfaces(std::vector<ServiceBinding>& bindings) {
    for (size_t first = 0; first < bindings.size(); ++first) {
        const Base::Type* interface = bindings[first].serviceInterface.EffectiveType();
        for (size_t later = first + 1; interface && later < bindings.size();) {
            if (bindings[later].serviceInterface.EffectiveType() != interface) {
                ++later;
                continue;
            }
            Base::Log::Error("Removing duplicated interface {} {} {}", interface->Name(), first, later);
            bindings.erase(bindings.begin() + static_cast<ptrdiff_t>(later));
        }
    }
}

}  // namespace

REGISTER(DynamicServicesAsset)

std::vector<ServiceBinding> DynamicServicesAsset::GetServiceBindings() const {
    std::vector<ServiceBinding> all = servicesForAllPlatforms;
    const std::string running = Base::EnumName(Engine::Application::RunningPlatform());
    for (const auto& [platform, bindings] : servicesForPlatforms) {
        if (platform == running)
            all.insert(all.end(), bindings.begin(), bindings.end());
    }
    return all;
}

void DynamicServicesAsset::FixBindings() {
    RemoveDuplicatedInterfaces(servicesForAllPlatforms);
    for (ServicesForPlatform& services : servicesForPlatforms)
        RemoveDuplicatedInterfaces(services.bindings);
}

bool DynamicServicesAsset::AddBinding(const Base::Type& instanceType, const Base::Type& interfaceType) {
    for (const ServiceBinding& binding : servicesForAllPlatforms) {
        if (binding.serviceInterface.EffectiveType() == &interfaceType) {
            Base::Log::Error("{} already exists", interfaceType.Name());
            return false;
        }
    }
    servicesForAllPlatforms.emplace_back(instanceType, interfaceType);
    return true;
}

void DynamicServicesAsset::Check() const {
    for (const ServiceBinding& binding : GetServiceBindings()) {
        const Base::Type* interface = binding.serviceInterface.EffectiveType();
        const Base::Type* implementation = binding.serviceType.EffectiveType();
        if (!interface || !implementation || !implementation->IsA(*interface->id))
            throw Base::ArgumentError("'{}' is not a registered '{}'.", binding.serviceType.ToString(),
                                      binding.serviceInterface.ToString());
    }
}

}  // namespace QZR
