#include "QZR/Services/ServiceProvider.h"

#include "Base/OrderedDictionary.h"
#include "Base/Reflection/Describe.h"
#include "Base/TypeName.h"
#include "Engine/Runtime.h"

#include <typeindex>

namespace QZR::ServiceProvider {
namespace {

struct Registration {
    std::string_view name;
    std::vector<std::shared_ptr<Base::Object>> services;
};
Base::OrderedDictionary<std::type_index, Registration> serviceDictionary;

AT_STARTUP(Engine::Runtime::onShutdown.Add(+[] { serviceDictionary.Clear(); }));

}  // namespace

void AddService(const std::type_info& interfaceType, std::shared_ptr<Base::Object> service) {
    if (!service)
        throw Base::ArgumentError("The parameter 'service' is missing.");
    Registration& registration = serviceDictionary[interfaceType];
    registration.name = Base::ShortTypeName(interfaceType);
    registration.services.push_back(std::move(service));
}

Base::Object* GetService(const std::type_info& interfaceType) {
    const Registration* registration = serviceDictionary.Find(interfaceType);
    return registration ? registration->services.front().get() : nullptr;
}

void ThrowWrongClass(const std::type_info& interfaceType) {
    throw Base::CastError("The service under {} is of another class.", Base::ShortTypeName(interfaceType));
}

std::string Report() {
    std::string report = "Current Services\n";
    for (const auto& [type, registration] : serviceDictionary) {
        report += fmt::format("  {} => ", registration.name);
        for (const auto& service : registration.services) {
            const Base::Object& object = *service;
            report += " " + Base::FullTypeName(typeid(object));
        }
        report += '\n';
    }
    return report;
}

}  // namespace QZR::ServiceProvider
