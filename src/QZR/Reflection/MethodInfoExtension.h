#pragma once

#include <string>

namespace Base {
struct StaticFunction;
}

// How a debug menu names a described function.
namespace QZR::MethodInfoExtension {

struct Content {
    std::string text;
    std::string tooltip;  // empty for none
};

// "Bar.Foo(int)", and as the tooltip "Game.Bar.Foo(int count)": the class (in the caption only `withDeclaringType`),
// the name, and the parameters' types, with their full names and the parameters' names in the tooltip. "<none>" for
// no function.
Content GUIContent(const Base::StaticFunction* methodInfo, bool withDeclaringType);

}  // namespace QZR::MethodInfoExtension
