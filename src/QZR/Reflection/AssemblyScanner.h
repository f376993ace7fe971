#pragma once

#include "Base/Reflection/Type.h"

#include <functional>

namespace QZR {

// One processor of a scan, and which assemblies it leaves out.
struct ScanParameters {
    using ProcessType = std::function<void(const Base::Type&)>;
    using AssemblyFilter = std::function<bool(std::string_view assembly)>;

    bool FilterOutAssembly(std::string_view assembly) const {
        return m_assemblyFilterOutOut && m_assemblyFilterOutOut(assembly);
    }
    void Scan(const Base::Type& type) const { m_processType(type); }

    ProcessType m_processType;
    AssemblyFilter m_assemblyFilterOutOut;
};

// Shows every registered type to the processors that are waiting for a scan, once.
// A type's assembly is its outermost namespace: "Engine", "QZR", "Game".
class AssemblyScanner {
public:
    // For the next scan that begins.
    static void Register(ScanParameters::ProcessType processType,
                         ScanParameters::AssemblyFilter assemblyFilterOut = {});
    // For the end of the process's first scan, whoever asks for that: AT_STARTUP(AssemblyScanner::Mark(&Collect));
    static void Mark(ScanParameters::ProcessType processType, ScanParameters::AssemblyFilter assemblyFilterOut = {});
    // During a scan, this only adds `onDone` to what that scan calls at its end.
    static void Scan(std::function<void()> onDone = {});

    static std::string_view AssemblyOf(const Base::Type& type);

    // Told when a processor throws InvalidOperationError, which ends the work on that assembly alone.
    static inline std::function<void(std::string_view)> ErrorLogger;
    static inline std::function<void(const std::exception&)> ExceptionLogger;
};

}  // namespace QZR
