#include "QZR/Services/DynamicServiceManager.h"

#include "Base/Errors.h"
#include "Base/Log.h"
#include "Base/Reflection/Describe.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Runtime.h"
#include "QZR/Debug/CheatFunction.h"
#include "QZR/Services/DynamicServicesAsset.h"
#include "QZR/Services/IService.h"
#include "QZR/Services/ServiceProvider.h"

namespace QZR::DynamicServiceManager {
namespace {

AT_STARTUP(Engine::Runtime::onBeforeFirstScene.Add(&AppAwake));

// The interface, and every class on the way to it from the implementation.
std::vector<const Base::Type*> AccessTypes(const Base::Type& implementation, const Base::Type* interface) {
    if (!interface)
        return {};
    std::vector<const Base::Type*> types{interface};
    for (const Base::Type* type = &implementation; type != interface && type->IsA(*interface->id); type = type->base)
        types.push_back(type);
    return types;
}

std::shared_ptr<Base::Object> CreateService(const ServiceBinding& binding) {
    const Base::Type* implementation = binding.serviceType.EffectiveType();
    if (!implementation || !implementation->create) {
        throw Base::InvalidOperationError("Could not get constructor for module type {}",
                                          implementation ? std::string(implementation->Name())
                                                         : binding.serviceType.ToString());
    }

    const std::shared_ptr<Base::Object> service = implementation->create();
    for (const Base::Type* type : AccessTypes(*implementation, binding.serviceInterface.EffectiveType())) {
        Base::Log::Info("Adding access interface {}", type->Name());
        ServiceProvider::AddService(*type->id, service);
    }
    return service;
}

}  // namespace

void AppAwake() {
    const auto asset = Engine::Assets::Find<DynamicServicesAsset>(kAssetName);
    if (!asset)
        return;
    asset->FixBindings();

    std::vector<std::shared_ptr<Base::Object>> created;
    for (const ServiceBinding& binding : asset->GetServiceBindings())
        created.push_back(CreateService(binding));
    for (const auto& object : created) {
        if (auto* service = dynamic_cast<IService*>(object.get()))
            service->OnAllServicesReady();
    }
}

void ReportServices() {
    Base::Log::Info(ServiceProvider::Report());
}

MARK_STATIC(DynamicServiceManager, ReportServices, CheatFunctionAttribute("QZR/Services"))

void ReportServicesAtStart(std::string_view value) {
    if (value == "reportServicesAtStart" && reportServicesAtStart)
        ReportServices();
}

}  // namespace QZR::DynamicServiceManager
