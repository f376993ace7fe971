#include "Engine/Rendering/Gpu/Gpu.h"

#include "Base/Errors.h"
#include "Base/Text.h"
#include "Engine/Rendering/Gpu/SoftwareThreads.h"

#include <GLES3/gl3.h>
#include <link.h>
#include <sched.h>
#include <sys/mman.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <span>
#include <string>
#include <utility>

namespace Engine::Gpu {

namespace {

int contextsMade = 0;
int currentContext = 0;
bool isSoftware = false;
bool drawsAlongside = true;
int64_t drawCalls = 0;
int64_t programsLinked = 0;
int64_t linkedAtRelease = 0;
// A compile that came after the last hand-back keeps its pages this long at most.
constexpr auto kCompilerCodeKept = std::chrono::seconds(10);
std::chrono::steady_clock::time_point compilerCodeHandedBack;

void Switch(GLenum capability, bool isOn) {
    if (isOn)
        glEnable(capability);
    else
        glDisable(capability);
}

GLuint Generate(Name::Kind kind) {
    GLuint id = 0;
    switch (kind) {
    case Name::Kind::Buffer: glGenBuffers(1, &id); break;
    case Name::Kind::Framebuffer: glGenFramebuffers(1, &id); break;
    case Name::Kind::Program: id = glCreateProgram(); break;
    case Name::Kind::Renderbuffer: glGenRenderbuffers(1, &id); break;
    case Name::Kind::Texture: glGenTextures(1, &id); break;
    case Name::Kind::VertexArray: glGenVertexArrays(1, &id); break;
    }
    return id;
}

void Delete(Name::Kind kind, GLuint id) {
    switch (kind) {
    case Name::Kind::Buffer: glDeleteBuffers(1, &id); break;
    case Name::Kind::Framebuffer: glDeleteFramebuffers(1, &id); break;
    case Name::Kind::Program: glDeleteProgram(id); break;
    case Name::Kind::Renderbuffer: glDeleteRenderbuffers(1, &id); break;
    case Name::Kind::Texture: glDeleteTextures(1, &id); break;
    case Name::Kind::VertexArray: glDeleteVertexArrays(1, &id); break;
    }
}

// Mesa's software renderer starts a thread for each processor by default, each drawing tiles, and the thread that plays
// wakes them all for every pass and waits for the last. On a quiet machine a thread for each of twelve processors drew
// the late game at 1080 x 1920 faster than eight (some 59 frames a second against 54), and as fast at 540 x 960; on
// a loaded one eight did as well as fifteen, and four fell behind (see docs/performance.md). Mesa counts every
// processor of the machine, not those that the process may run on: kept to one core, it drew with 15 threads there.
constexpr int kSoftwareThreads = 12;

// One part of a loaded library, as its file describes it.
using Segment = ElfW(Phdr);

// Whether the loader wrote into the library's code to relocate it: those pages are no longer the file's.
bool HasRelocatedCode(const dl_phdr_info& library) {
    for (const Segment& segment : std::span(library.dlpi_phdr, library.dlpi_phnum)) {
        if (segment.p_type != PT_DYNAMIC)
            continue;
        // NOLINTNEXTLINE(performance-no-int-to-ptr)
        for (auto* entry = reinterpret_cast<const ElfW(Dyn)*>(library.dlpi_addr + segment.p_vaddr);
             entry->d_tag != DT_NULL; ++entry) {
            if (entry->d_tag == DT_TEXTREL || (entry->d_tag == DT_FLAGS && (entry->d_un.d_val & DF_TEXTREL)))
                return true;
        }
    }
    return false;
}

}  // namespace

void ChooseSoftwareThreads() {
    cpu_set_t processors;
    const int count = sched_getaffinity(0, sizeof processors, &processors) == 0 ? CPU_COUNT(&processors) : 1;
    // Where the user set it, it stands.
    setenv("LP_NUM_THREADS", std::to_string(std::min(count, kSoftwareThreads)).c_str(), 0);
}

void OnContextMade() {
    currentContext = ++contextsMade;
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    isSoftware = renderer && (Base::Contains(renderer, "llvmpipe") || Base::Contains(renderer, "softpipe"));
    // The processors that this process may run on: the renderer's threads have no others.
    cpu_set_t processors;
    drawsAlongside =
        !isSoftware || (sched_getaffinity(0, sizeof processors, &processors) == 0 && CPU_COUNT(&processors) > 1);
    glFrontFace(GL_CW);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
}

void OnContextLost() {
    currentContext = 0;
}

bool HasContext() {
    return currentContext != 0;
}

bool IsSoftware() {
    return isSoftware;
}

bool DrawsAlongside() {
    return drawsAlongside;
}

void SetBlend(Blend blend) {
    Switch(GL_BLEND, blend != Blend::Opaque);
    if (blend == Blend::Additive)
        glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
    else if (blend == Blend::Screen)
        glBlendFuncSeparate(GL_ONE_MINUS_DST_COLOR, GL_ONE, GL_ZERO, GL_ONE);
    else
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void SetDepth(Depth depth) {
    Switch(GL_DEPTH_TEST, depth != Depth::Off);
    glDepthMask(depth == Depth::TestAndWrite);
}

void SetBackFaceCulling(bool isOn) {
    Switch(GL_CULL_FACE, isOn);
}

void SetScissor(std::optional<Rect> pixels) {
    Switch(GL_SCISSOR_TEST, pixels.has_value());
    if (!pixels)
        return;
    const Base::Vec2Int corner = glm::round(pixels->min);
    const Base::Vec2Int size = glm::max(Base::Vec2Int(glm::round(pixels->Max())) - corner, 0);
    glScissor(corner.x, corner.y, size.x, size.y);
}

void Clear(Color premultiplied) {
    if (!HasContext())
        return;
    glDepthMask(GL_TRUE);
    glClearColor(premultiplied.r, premultiplied.g, premultiplied.b, premultiplied.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void ClearDepth() {
    if (!HasContext())
        return;
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

// Without a context, as once the display has gone, nothing is drawn, cleared or filled in.
void Flush() {
    if (!HasContext())
        return;
    glFlush();
}

void Finish() {
    if (!HasContext())
        return;
    glFinish();
}

void HandOver::Before(size_t count, bool isDue) {
    if (!isOn)
        return;
    if (held > 0 && (isDue || held >= triangles)) {
        Flush();
        held = 0;
    }
    held += count;
}

int64_t DrawCalls() {
    return drawCalls;
}

void CountDrawCall() {
    ++drawCalls;
}

int64_t ProgramsLinked() {
    return programsLinked;
}

void CountProgramLinked() {
    ++programsLinked;
}

void ReleaseCompiler() {
    if (std::exchange(linkedAtRelease, programsLinked) != programsLinked)
        glReleaseShaderCompiler();
    const auto now = std::chrono::steady_clock::now();
    if (now - compilerCodeHandedBack >= kCompilerCodeKept) {
        compilerCodeHandedBack = now;
        HandBackCompilerCode();
    }
}

size_t HandBackCompilerCode() {
    size_t bytes = 0;
    dl_iterate_phdr(
        [](dl_phdr_info* library, size_t, void* total) {
            if (!library->dlpi_name || !Base::Contains(library->dlpi_name, "libLLVM") || HasRelocatedCode(*library))
                return 0;
            const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
            for (const Segment& segment : std::span(library->dlpi_phdr, library->dlpi_phnum)) {
                // Only code that is never written: each of its pages is the file's, and nothing is lost with it.
                if (segment.p_type != PT_LOAD || !(segment.p_flags & PF_X) || (segment.p_flags & PF_W))
                    continue;
                // Only whole pages of what the file holds: the loader clears the rest of the last one where the
                // segment is longer than its part of the file, and a page it shares would take its neighbour along.
                const uintptr_t start = library->dlpi_addr + segment.p_vaddr;
                const uintptr_t from = (start + page - 1) & ~(page - 1);
                const uintptr_t to = (start + segment.p_filesz) & ~(page - 1);
                if (from >= to)
                    continue;
                void* const first = reinterpret_cast<void*>(from);  // NOLINT(performance-no-int-to-ptr)
                if (madvise(first, to - from, MADV_DONTNEED) == 0)
                    *static_cast<size_t*>(total) += to - from;
            }
            return 0;
        },
        &bytes);
    return bytes;
}

bool Name::Ensure() {
    if (!HasContext())
        throw Base::InvalidOperationError("Nothing can be drawn without a graphics context.");
    if (context == currentContext)
        return false;
    id = Generate(kind);
    context = currentContext;
    return true;
}

void Name::Free() {
    if (HasContext() && context == currentContext)
        Delete(kind, id);
    id = 0;
    context = 0;
}

}  // namespace Engine::Gpu
