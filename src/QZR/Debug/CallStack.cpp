#include "Base/Log.h"
#include "QZR/Debug/DebugTools.h"

#include <backtrace.h>
#include <cxxabi.h>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace QZR::DebugTools {

namespace {

struct Frame {
    uintptr_t pc = 0;
    std::string function;  // from the line tables: a plain name, without its class
    std::string symbol;    // from the symbol table: the whole name of the function that holds the frame
    std::string fileName;
    int line = 0;
};

void IgnoreError(void*, const char*, int) {}

// Opened once for the process and never freed, as the library means it to be.
backtrace_state* State() {
    static backtrace_state* const state = backtrace_create_state(nullptr, 1, IgnoreError, nullptr);
    return state;
}

void TakeSymbol(void* data, uintptr_t, const char* name, uintptr_t, uintptr_t) {
    if (name)
        static_cast<Frame*>(data)->symbol = name;
}

int TakeFrame(void* data, uintptr_t pc, const char* file, int line, const char* function) {
    if (pc == UINTPTR_MAX)
        return 0;
    Frame frame{pc, function ? function : "", "", file ? file : "", line};
    backtrace_syminfo(State(), pc, TakeSymbol, IgnoreError, &frame);
    static_cast<std::vector<Frame>*>(data)->push_back(std::move(frame));
    return 0;
}

std::string Demangled(const std::string& name) {
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> plain(
        abi::__cxa_demangle(name.c_str(), nullptr, nullptr, &status), &std::free);
    return status == 0 && plain ? std::string(plain.get()) : name;
}

// The symbol's whole name, with its class, unless the frame is of a function inlined into that symbol's: then only the
// line tables know it, by its plain name.
std::string FunctionOf(const Frame& frame) {
    const std::string whole = Demangled(frame.symbol);
    const std::string plain = Demangled(frame.function);
    if (plain.empty() || whole.starts_with(plain + "(") || whole.find("::" + plain + "(") != std::string::npos)
        return whole.empty() ? plain : whole;
    return plain;
}

}  // namespace

// The class is the last scope of the name, without its namespaces: "A::B<int (*)()>::f(int) const" reads B<int (*)()>
// and f. The name ends at the first parenthesis outside template arguments.
DebugUtils::Source DebugUtils::SourceOf(std::string_view written, std::string_view fileName, int line) {
    constexpr std::string_view kAnonymous = "(anonymous namespace)::";
    std::string plain(written);
    for (size_t at = plain.find(kAnonymous); at != std::string::npos; at = plain.find(kAnonymous))
        plain.erase(at, kAnonymous.size());
    const std::string_view function = plain;
    int depth = 0;
    size_t end = function.size();
    size_t lastScope = std::string_view::npos;
    size_t scopeBefore = std::string_view::npos;
    for (size_t i = 0; i < function.size(); ++i) {
        const char c = function[i];
        if (c == '<') {
            ++depth;
        } else if (c == '>' && depth > 0) {
            --depth;
        } else if (depth == 0 && c == '(' && i > 0) {
            end = i;
            break;
        } else if (depth == 0 && c == ':' && i + 1 < function.size() && function[i + 1] == ':') {
            scopeBefore = lastScope;
            lastScope = i++;
        }
    }
    const std::string_view qualified = function.substr(0, end);
    if (lastScope == std::string_view::npos)
        return {line, std::string(fileName), "Object." + Nicify(qualified)};
    const size_t classStart = scopeBefore == std::string_view::npos ? 0 : scopeBefore + 2;
    const std::string_view className = qualified.substr(classStart, lastScope - classStart);
    return {line, std::string(fileName), Nicify(className) + "." + Nicify(qualified.substr(lastScope + 2))};
}

// Not inlined, so that frame 0 is this function's own.
[[gnu::noinline]] std::optional<std::vector<DebugUtils::Source>> DebugUtils::GetCallStack(int frameIndex) {
    std::vector<Frame> frames;
    if (!State() || backtrace_full(State(), 0, TakeFrame, IgnoreError, &frames) != 0 || frames.empty())
        return std::nullopt;
    const int count = static_cast<int>(frames.size());
    if (count < frameIndex) {
        Base::Log::Error("Not enough frames (only {} wanted {})", count, frameIndex);
        return std::nullopt;
    }
    std::vector<Source> stack;
    for (int i = std::max(frameIndex, 0); i < count; ++i)
        stack.push_back(SourceOf(FunctionOf(frames[i]), frames[i].fileName, frames[i].line));
    return stack;
}

}  // namespace QZR::DebugTools
