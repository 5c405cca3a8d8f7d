#pragma once

#include "engine/core/Tracked.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

/// Thin wrappers over OpenGL ES 3.0, for the engine's own drawing code. They can be made and destroyed at any time,
/// with or without a context; every other call belongs in a drawing phase.
namespace Engine::Gl {

/// The name of a GL object, made on demand and forgotten when the run, and with it the context, ends.
/// A copy starts without an object, so what holds one can be copied freely.
class Name {
public:
    enum class Kind { Buffer, VertexArray, Texture, Framebuffer, Renderbuffer, Program };

    explicit Name(Kind kind) : kind(kind) {}
    Name(const Name& other) : kind(other.kind) {}
    Name& operator=(const Name& other);
    ~Name() { Release(); }

    bool Exists() const { return run.IsAlive(); }
    /// Makes the object unless it exists; true when it is new and so has to be filled.
    bool Create();
    void Release();
    unsigned Id() const { return id; }
    /// Trades objects with a name of the same kind.
    void Swap(Name& other)
    {
        std::swap(id, other.id);
        std::swap(run, other.run);
    }

private:
    Kind kind;
    unsigned id = 0;
    Life run;
};

/// Gives the bound 2D texture one level of RGBA8 storage, filtered linearly and clamped at its edges.
void MakeClampedStorage(int width, int height);

struct Rehearsal;

/// A shader program. The sources leave out the version line; attributes are placed with layout(location = n).
class Program {
public:
    Program(std::string vertexSource, std::string fragmentSource);

    /// Makes it current, compiling it the first time; throws with the compiler's message.
    void Use();
    /// The location of a uniform, after Use. Looked up once for each string literal.
    int Uniform(const char* uniformName);

private:
    friend void Rehearse(std::span<const Rehearsal> rehearsals);

    std::string vertexSource;
    std::string fragmentSource;
    Name name{Name::Kind::Program};
    std::vector<std::pair<const char*, int>> uniforms;
};

/// One field of a vertex; its place in the layout is its location in the shader.
struct Attribute {
    enum class Type { Float, NormalisedByte };

    int components = 0;
    Type type = Type::Float;
    std::size_t offset = 0;
};

/// Vertex and index buffers of triangles.
class Geometry {
public:
    /// False until the first Upload of this run.
    bool Exists() const { return vertexArray.Exists(); }

    /// Replaces the contents; the layout is the same on every call.
    template <class V>
    void Upload(std::span<const Attribute> layout, const std::vector<V>& vertices,
                std::span<const std::uint32_t> indices)
    {
        Upload(layout, sizeof(V), std::as_bytes(std::span(vertices)), indices);
    }
    void Upload(std::span<const Attribute> layout, std::size_t stride, std::span<const std::byte> vertices,
                std::span<const std::uint32_t> indices);
    /// Replaces the vertices after an Upload of this run, and keeps the indices.
    template <class V>
    void UploadVertices(const std::vector<V>& vertices)
    {
        UploadVertices(std::as_bytes(std::span(vertices)));
    }
    void UploadVertices(std::span<const std::byte> vertices);
    /// Draws a run of indices with the current program and state.
    void Draw(std::size_t firstIndex, std::size_t indexCount) const;

private:
    Name vertexArray{Name::Kind::VertexArray};
    Name vertexBuffer{Name::Kind::Buffer};
    Name indexBuffer{Name::Kind::Buffer};
};

enum class Blend { Off, Straight, Premultiplied };
enum class Depth { Off, Test, TestAndWrite };

/// The switches that draws differ in. A software renderer compiles a shader anew for each blend and depth setting that
/// it is used with, so keep the combinations few.
struct State {
    Blend blend = Blend::Off;
    Depth depth = Depth::Off;
    /// The front of a triangle is the side from which it runs clockwise.
    bool cullBackFaces = false;
};

/// Sets all of the state, whatever it was. Scissor and stencil tests are off between passes: who turns one on turns it
/// off.
void Apply(const State& state);

/// A draw of nothing, which has a software renderer compile a program for one state and one kind of picture, as it
/// does at the first draw that needs them.
struct Rehearsal {
    Program program;
    std::span<const Attribute> layout;
    std::size_t stride = 0;
    State state;
    /// The side of a square picture on unit 0, 0 for none. A software renderer compiles apart for a side that is a
    /// power of two and one that is not.
    int pictureSide = 0;
};

/// Draws each rehearsal with objects that it makes on the current context and deletes again, and touches no other GL
/// name of the engine's; so a thread with a context of its own may run it while another thread makes and destroys its
/// own names. The rehearsals must outlive the call.
void Rehearse(std::span<const Rehearsal> rehearsals);

} // namespace Engine::Gl
