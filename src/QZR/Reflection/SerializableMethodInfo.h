#pragma once

#include "Base/Reflection/Describe.h"

namespace QZR {

// A described method, in a form that an asset or a template can hold.
struct SerializableMethodInfo {
    // Null when no registered class has such a method. Without parameter types, the name alone decides.
    const Base::Method* Info() const;
    void SetInfo(const Base::Method& method);

    std::string methodName;
    std::vector<std::string> paramsTypesNames;
    std::string declaringTypeName;

    DESCRIBE_RECORD(SerializableMethodInfo, methodName, paramsTypesNames, declaringTypeName)
};

}  // namespace QZR
