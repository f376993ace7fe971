#pragma once

#include "Engine/Forward.h"

#include <optional>

namespace Engine {

// Every shader writes premultiplied colour, so that a picture drawn over nothing can itself be laid over another.
// Screen lightens what lies below by the source in proportion to how dark it is (below + source x (1 - below)), and
// keeps its alpha.
enum class Blend { Opaque, Transparent, Additive, Screen };

// The state of OpenGL ES. Only code that is drawing may call this, or use a GPU object: those make their GL names on
// first use, so a run that never draws needs no context.
namespace Gpu {

// For whoever owns the context. Names from an earlier one are forgotten.
void OnContextMade();
void OnContextLost();
bool HasContext();
// True when the processor does the drawing.
bool IsSoftware();
// True when the drawing is done beside the calling thread: on a GPU, or by a software renderer with more than one
// processor to run on. Work handed over early is then done meanwhile, and not only later.
bool DrawsAlongside();

enum class Depth { Off, Test, TestAndWrite };

void SetBlend(Blend blend);
void SetDepth(Depth depth);
// Front faces run clockwise.
void SetBackFaceCulling(bool isOn);
// In pixels of the bound target, from its lower left.
void SetScissor(std::optional<Rect> pixels);
// Colour and depth.
void Clear(Color premultiplied);
void ClearDepth();
// Hands what was asked for so far to the drawing, without waiting for it.
void Flush();
// Waits until all that was asked for is drawn.
void Finish();

// Hands a long run of draws to the drawing in parts of about `triangles` each, where it is done beside the calling
// thread (see DrawsAlongside): the first parts are filled in while the rest is prepared. Elsewhere it does nothing.
class HandOver {
public:
    explicit HandOver(size_t triangles) : triangles(triangles), isOn(DrawsAlongside()) {}

    // Before a draw of `count` triangles: hands over what is held once it has reached a part, or, with `isDue`,
    // whatever is held.
    void Before(size_t count, bool isDue = false);

private:
    size_t triangles;
    bool isOn;
    size_t held = 0;  // drawn since the last hand-over
};

// Since the start of the process.
int64_t DrawCalls();
void CountDrawCall();
// Since the start of the process. A software renderer keeps a megabyte or so for each program while it lives.
int64_t ProgramsLinked();
void CountProgramLinked();
// Lets the drawing library free its shader compiler if a program was linked since the last call; the next link makes
// it again, in a few milliseconds. Mesa keeps the compiler's built-in functions until told, some 6 MB. Every few
// seconds it also hands back the compiler's code.
void ReleaseCompiler();
// Mesa's software renderer, and some GPU drivers, compile shaders with LLVM, a library of some 100 MB of code of which
// compiling touches about half. Those pages stay resident after it, for nothing once the first frames have compiled
// what the game shows. They are unchanged copies of the library's file: handed back, a later compile faults in what it
// needs from the system's cache of that file, on whichever thread compiles. A debugger's breakpoints in it are lost
// with its pages. Gives the size of the code, whatever of it was resident.
size_t HandBackCompilerCode();

// Owns one GL name.
class Name {
public:
    enum class Kind { Buffer, Framebuffer, Program, Renderbuffer, Texture, VertexArray };

    explicit Name(Kind kind) : kind(kind) {}
    Name(const Name&) = delete;
    ~Name() { Free(); }

    // Returns whether it had to be made.
    bool Ensure();
    void Free();
    unsigned Id() const { return id; }

private:
    Kind kind;
    unsigned id = 0;
    int context = 0;
};

}  // namespace Gpu
}  // namespace Engine
