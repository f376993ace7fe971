#pragma once

#include "Base/Reflection/Type.h"

#include <functional>
#include <optional>
#include <string>

// Marks on described fields for an inspector, a tool that shows and edits components and data assets field by field:
// when to hide a field, what to say about it, its range and bounds, selectors and labels. They are data on the type
// registry (MARK_FIELD), and only the two evaluators below do anything; the game draws no inspector.
namespace QZR {

// Shown while the bool field `ConditionalSourceField` of the record is true.
class ConditionalHideAttribute : public Base::Mark {
public:
    explicit ConditionalHideAttribute(std::string conditionalSourceField, bool hideInInspector = false)
        : ConditionalSourceField(std::move(conditionalSourceField)), HideInInspector(hideInInspector) {}

    // True when the record's class has no such field. Throws CastError when the field is not a bool.
    bool PropertyIsVisible(Base::Place owner) const;

    std::string ConditionalSourceField;
    bool HideInInspector;
};

// Shown while a method of the declaring class answers true: a static one, or one of the object that the provider
// gives.
class ConditionalHideFunctionAttribute : public Base::Mark {
public:
    using InstanceProviderDelegate = std::function<Base::Object*()>;

    explicit ConditionalHideFunctionAttribute(std::string methodName, bool hide = false)
        : ConditionalMethod(std::move(methodName)), HideInInspector(hide) {}

    // True, too, when there is nothing to ask or the asking fails; a failure is logged.
    bool GetConditionalHideAttributeResult(const Base::Type& declaringType,
                                           const InstanceProviderDelegate& instanceProvider = {}) const;
    // Null when there is none; throws when the name matches several.
    const Base::Method* GetInstanceMethod(const Base::Type& declaringType) const;
    const Base::StaticFunction* GetStaticMethod(const Base::Type& declaringType) const;

    const std::string ConditionalMethod;
    const bool HideInInspector;
};

// A text about the field that a method of the declaring class writes, such as what is wrong with the record.
class DisplayInfosAttribute : public Base::Mark {
public:
    using InstanceProviderDelegate = ConditionalHideFunctionAttribute::InstanceProviderDelegate;

    static inline const std::string redSign = "<b><color=red>/!\\</color></b>";
    static inline const std::string redSigns = redSign + redSign + redSign + "\n";
    static inline const std::string OKMessage = "OK";

    explicit DisplayInfosAttribute(std::string methodName) : InfosMethod(std::move(methodName)) {}

    // Empty when there is nothing to ask or the asking fails (logged); none when the method answers none.
    std::optional<std::string> GetInfosToDisplay(const Base::Type& declaringType,
                                                 const InstanceProviderDelegate& instanceProvider = {}) const;
    const Base::Method* GetInstanceMethod(const Base::Type& declaringType) const;
    const Base::StaticFunction* GetStaticMethod(const Base::Type& declaringType) const;

    const std::string InfosMethod;
};

class MinMaxRangeAttribute : public Base::Mark {
public:
    MinMaxRangeAttribute(float minLimit, float maxLimit) : minLimit(minLimit), maxLimit(maxLimit) {}

    float minLimit;
    float maxLimit;
};

class MinValue : public Base::Mark {
public:
    explicit MinValue(float minFloat) : minFloat(minFloat), minInt(static_cast<int>(minFloat)) {}

    const float minFloat;
    const int minInt;  // towards zero
};

class MaxValue : public Base::Mark {
public:
    explicit MaxValue(float maxFloat) : maxFloat(maxFloat), maxInt(static_cast<int>(maxFloat)) {}

    const float maxFloat;
    const int maxInt;  // towards zero
};

// The field holds a class derived from `baseType`.
class TypeSelectorAttribute : public Base::Mark {
public:
    explicit TypeSelectorAttribute(const Base::Type& baseType) : baseType(&baseType) {}

    const Base::Type* baseType;
};

class SelectedField : public Base::Mark {
public:
    SelectedField() = default;
    explicit SelectedField(int types) : showFor(types) {}

    const int showFor = -1;
};

class FieldSelectorAttribute : public SelectedField {
public:
    std::string SelectionFunction;
};

class Label : public Base::Mark {
public:
    explicit Label(std::string label) : label(std::move(label)) {}

    const std::string label;
};

class OnCreateAttribute : public Base::Mark {};

}  // namespace QZR

// The field is the record's identifier.
class UniqueIDAttribute : public Base::Mark {};
