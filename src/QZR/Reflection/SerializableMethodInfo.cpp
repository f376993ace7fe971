/*
 * Turns a described method into names and finds it again through the registry, so that no pointer
 * has to be stored.
 */
#include "QZR/Reflection/SerializableMethodInfo.h"

namespace QZR {
namespace {

std::vector<std::string> ParameterNames(const Base::Method& method) {
    std::vector<std::string> names;
    for (const Base::TypeGetter parameter : method.parameters)
        names.push_back(parameter().FullName());
    return names;
}

}  // namespace

const Base::Method* SerializableMethodInfo::Info() const {
    const Base::Type* type = Base::Type::Find(declaringTypeName);
    const Base::Method* method = type ? type->FindMethod(methodName) : nullptr;
    // The stored names must match in number and order: with "int" stored, a method that now takes
    // an int and a float gives null.
    return method && (paramsTypesNames.empty() || paramsTypesNames == ParameterNames(*method)) ? method : nullptr;
}

void SerializableMethodInfo::SetInfo(const Base::Method& method) {
    methodName = method.name;
    paramsTypesNames = ParameterNames(method);
    declaringTypeName = method.owner->FullName();
}

}  // namespace QZR
