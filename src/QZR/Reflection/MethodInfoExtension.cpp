/*
 * Builds a short caption and a fuller tooltip for a described function, gathering both lists of
 * parameters in one walk.
 */
#include "QZR/Reflection/MethodInfoExtension.h"

#include "Base/Reflection/Type.h"
#include "Base/Text.h"

namespace QZR::MethodInfoExtension {

Content GUIContent(const Base::StaticFunction* methodInfo, bool withDeclaringType) {
    if (!methodInfo)
        return {"<none>", {}};
    const Base::Type* owner = methodInfo->owner;
    std::vector<std::string> shortTypes;
    std::vector<std::string> fullParameters;
    for (size_t index = 0; index < methodInfo->parameters.size(); ++index) {
        const Base::Type& type = methodInfo->parameters[index]();
        shortTypes.emplace_back(type.Name());
        // The list of names may be shorter than the list of parameters, so the index is checked
        // before it is read.
        const std::string name = index < methodInfo->parameterNames.size() ? methodInfo->parameterNames[index] : "";
        fullParameters.push_back(fmt::format("{} {}", type.FullName(), name));
    }
    // The class is named only when it is asked for and known: Foo(int, float) of Bar becomes
    // "Bar.Foo(int, float)" or plain "Foo(int, float)".
    const std::string prefix = withDeclaringType && owner ? fmt::format("{}.", owner->Name()) : "";
    return {
        fmt::format("{}{}({})", prefix, methodInfo->name, Base::Join(shortTypes, ", ")),
        fmt::format("{}.{}({})", owner ? owner->FullName() : "", methodInfo->name, Base::Join(fullParameters, ", "))};
}

}  // namespace QZR::MethodInfoExtension
