#pragma once

#include "Engine/Assets/Asset.h"
#include "QZR/Reflection/SerializedType.h"

namespace QZR {

struct ServiceBinding {
    ServiceBinding() = default;
    ServiceBinding(const Base::Type& instanceType, const Base::Type& interfaceType)
        : serviceInterface(interfaceType), serviceType(instanceType) {}

    SerializedType serviceInterface;
    SerializedType serviceType;

    DESCRIBE_RECORD(ServiceBinding, serviceInterface, serviceType)
};

// Which class serves which interface. Both must be REGISTERed.
class DynamicServicesAsset : public Engine::Asset {
public:
    struct ServicesForPlatform {
        std::string platform;  // an Engine::Application::Platform by name
        std::vector<ServiceBinding> bindings;

        DESCRIBE_RECORD(ServicesForPlatform, platform, bindings)
    };

    // The common ones, then those of the running platform.
    std::vector<ServiceBinding> GetServiceBindings() const;
    // Within each list only the first binding of an interface stays; each that goes is an error in the log.
    void FixBindings();
    // False, with an error in the log, when the interface is bound already.
    bool AddBinding(const Base::Type& instanceType, const Base::Type& interfaceType);

    void Check() const override;

    std::vector<ServiceBinding> servicesForAllPlatforms;
    std::vector<ServicesForPlatform> servicesForPlatforms;

    DESCRIBE(DynamicServicesAsset, Engine::Asset, servicesForAllPlatforms, servicesForPlatforms)
};

}  // namespace QZR
