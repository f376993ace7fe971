#include "Base/Log.h"
#include "QZR/Debug/DebugTools.h"

#include <cxxabi.h>
#include <elfutils/libdwfl.h>
#include <execinfo.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace QZR::DebugTools {

namespace {

struct Frame {
    std::string symbol;  // the whole name of the function that holds the frame, as the symbol table has it
    std::string fileName;
    int line = 0;
};

// The modules of the process, from /proc, with their symbol and line tables. Made once and never freed: a stack read
// while the process ends may still need it, and libraries loaded later are looked for again.
class Modules {
public:
    Modules() : session(dwfl_begin(&kCallbacks)) { Report(); }

    std::optional<Frame> At(uintptr_t pc) {
        Dwfl_Module* module = dwfl_addrmodule(session, pc);
        if (!module) {
            Report();
            module = dwfl_addrmodule(session, pc);
        }
        if (!module)
            return std::nullopt;
        Frame frame;
        if (const char* name = dwfl_module_addrname(module, pc))
            frame.symbol = name;
        if (Dwfl_Line* line = dwfl_module_getsrc(module, pc)) {
            int number = 0;
            if (const char* file = dwfl_lineinfo(line, nullptr, &number, nullptr, nullptr, nullptr)) {
                frame.fileName = file;
                frame.line = number;
            }
        }
        return frame;
    }

    bool IsOpen() const { return session; }

private:
    static constexpr Dwfl_Callbacks kCallbacks = {.find_elf = dwfl_linux_proc_find_elf,
                                                  .find_debuginfo = dwfl_standard_find_debuginfo};

    void Report() {
        dwfl_report_begin(session);
        dwfl_linux_proc_report(session, getpid());
        dwfl_report_end(session, nullptr, nullptr);
    }

    Dwfl* session;
};

Modules& Process() {
    static Modules& modules = *new Modules;
    return modules;
}

std::string Demangled(const std::string& name) {
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> plain(
        abi::__cxa_demangle(name.c_str(), nullptr, nullptr, &status), &std::free);
    return status == 0 && plain ? std::string(plain.get()) : name;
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
    constexpr int kMostFrames = 256;
    std::array<void*, kMostFrames> addresses{};
    const int count = backtrace(addresses.data(), kMostFrames);
    if (count <= 0 || !Process().IsOpen())
        return std::nullopt;
    // Under the address sanitizer, backtrace is its interceptor's, whose frame stands before this function's own.
    const auto isInterceptor = [](void* address) {
        const Frame frame = Process().At(reinterpret_cast<uintptr_t>(address)).value_or(Frame{});
        return frame.symbol.find("interceptor_backtrace") != std::string::npos;
    };
    int own = 0;
    while (own < count && isInterceptor(addresses[own]))
        ++own;
    if (count - own < frameIndex) {
        Base::Log::Error("Not enough frames (only {} wanted {})", count - own, frameIndex);
        return std::nullopt;
    }
    std::vector<Source> stack;
    for (int i = own + std::max(frameIndex, 0); i < count; ++i) {
        // A caller's address is that of the instruction after its call, which may belong to the next line, or to
        // the next function when the call was the last.
        const uintptr_t pc = reinterpret_cast<uintptr_t>(addresses[i]) - (i > 0 ? 1 : 0);
        const Frame frame = Process().At(pc).value_or(Frame{});
        stack.push_back(SourceOf(Demangled(frame.symbol), frame.fileName, frame.line));
    }
    return stack;
}

}  // namespace QZR::DebugTools
