#include "Base/Format.h"

#include "Base/Errors.h"
#include "Base/Parse.h"

namespace Base {
namespace {

constexpr int kMaxWidth = 1000;

// `field` is what stands between the braces.
std::string FormatField(std::string_view field, std::span<const FormatArgument> arguments) {
    const size_t colon = field.find(':');
    const std::string_view pattern = colon == field.npos ? "" : field.substr(colon + 1);
    const std::string_view head = field.substr(0, colon);
    const size_t comma = head.find(',');

    const int index = ParseInt(head.substr(0, comma));
    const int width = comma == head.npos ? 0 : ParseInt(head.substr(comma + 1));
    if (index < 0 || index >= std::ssize(arguments))
        throw FormatError("There is no argument for {{{}}}.", field);
    if (width < -kMaxWidth || width > kMaxWidth)
        throw FormatError("{{{}}} is too wide.", field);

    const std::string text = arguments[index].ToString(pattern);
    if (width == 0)
        return text;
    return width < 0 ? fmt::format("{:<{}}", text, -width) : fmt::format("{:>{}}", text, width);
}

}  // namespace

std::string FormatList(std::string_view format, std::span<const FormatArgument> arguments) {
    std::string text;
    for (size_t at = 0; at < format.size(); ++at) {
        const char c = format[at];
        if (c != '{' && c != '}') {
            text += c;
        } else if (at + 1 < format.size() && format[at + 1] == c) {
            text += format[++at];
        } else {
            const size_t end = format.find('}', at);
            if (c == '}' || end == format.npos)
                throw FormatError("A brace in '{}' has no partner.", format);
            text += FormatField(format.substr(at + 1, end - at - 1), arguments);
            at = end;
        }
    }
    return text;
}

}  // namespace Base
