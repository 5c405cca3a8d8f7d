/*
 * Wraps GL objects so that they are made on first use and made again in a new run. Name ties an id
 * to the life of the global Run object; once that life ends, Exists is false and the next Create
 * makes a fresh object. Program and Geometry build on this: a true result from Create tells them
 * to compile, or to describe the vertex layout, again. Rehearse goes round Name and works with raw
 * ids that it deletes itself.
 */
#include "engine/render/Gl.h"

#include "engine/core/Global.h"

#include <GLES3/gl3.h>

#include <array>
#include <stdexcept>

namespace Engine::Gl {

namespace {

/// Lives as long as the run, whose context outlasts it.
struct Run : Tracked {};

constexpr const char* ShaderPreamble = "#version 300 es\nprecision highp float;\n";

template <class ReadLog>
std::string InfoLog(GLuint object, ReadLog read)
{
    // Zero-filled, so the text ends properly even if GL writes nothing; a longer log is cut to
    // fit.
    std::array<char, 2048> text{};
    read(object, static_cast<GLsizei>(text.size()), nullptr, text.data());
    return text.data();
}

void AttachShader(GLuint program, GLenum type, const std::string& source)
{
    const GLuint shader = glCreateShader(type);
    // Runs on success and on a throw. GL keeps a deleted shader for as long as it is attached to a
    // program, so the link still finds it.
    const ScopeExit release([shader] { glDeleteShader(shader); });
    // GL joins the parts in order, which puts the version line first, as GLSL ES requires.
    const std::array parts{ShaderPreamble, source.c_str()};
    glShaderSource(shader, parts.size(), parts.data(), nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled)
        throw std::runtime_error("A shader does not compile: " + InfoLog(shader, glGetShaderInfoLog));
    glAttachShader(program, shader);
}

/// Throws with the compiler's message.
void Link(GLuint program, const std::string& vertexSource, const std::string& fragmentSource)
{
    AttachShader(program, GL_VERTEX_SHADER, vertexSource);
    AttachShader(program, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked)
        throw std::runtime_error("A shader does not link: " + InfoLog(program, glGetProgramInfoLog));
}

// The vertex array and the vertex buffer must be bound already: each pointer call records the
// current array buffer in the current vertex array.
void DescribeLayout(std::span<const Attribute> layout, std::size_t stride)
{
    for (GLuint location = 0; location < layout.size(); ++location) {
        const Attribute& attribute = layout[location];
        // Normalised bytes reach the shader as floats from 0 to 1, so 255 arrives as 1.
        const bool bytes = attribute.type == Attribute::Type::NormalisedByte;
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, attribute.components, bytes ? GL_UNSIGNED_BYTE : GL_FLOAT, bytes,
                              static_cast<GLsizei>(stride), reinterpret_cast<const void*>(attribute.offset));
    }
}

void Switch(GLenum capability, bool on)
{
    if (on)
        glEnable(capability);
    else
        glDisable(capability);
}

} // namespace

Name& Name::operator=(const Name& other)
{
    // Drops this name's own object and takes over just the kind, so the next Create makes a new
    // object.
    Release();
    kind = other.kind;
    return *this;
}

bool Name::Create()
{
    if (Exists())
        return false;
    switch (kind) {
    case Kind::Buffer:
        glGenBuffers(1, &id);
        break;
    case Kind::VertexArray:
        glGenVertexArrays(1, &id);
        break;
    case Kind::Texture:
        glGenTextures(1, &id);
        break;
    case Kind::Framebuffer:
        glGenFramebuffers(1, &id);
        break;
    case Kind::Renderbuffer:
        glGenRenderbuffers(1, &id);
        break;
    case Kind::Program:
        id = glCreateProgram();
        break;
    }
    // From here Exists holds until the Run object goes.
    run = Global<Run>().GetLife();
    return true;
}

void Name::Release()
{
    // After the run has ended the id belongs to a context that is gone, so it must not reach a
    // delete call.
    if (!Exists())
        return;
    switch (kind) {
    case Kind::Buffer:
        glDeleteBuffers(1, &id);
        break;
    case Kind::VertexArray:
        glDeleteVertexArrays(1, &id);
        break;
    case Kind::Texture:
        glDeleteTextures(1, &id);
        break;
    case Kind::Framebuffer:
        glDeleteFramebuffers(1, &id);
        break;
    case Kind::Renderbuffer:
        glDeleteRenderbuffers(1, &id);
        break;
    case Kind::Program:
        glDeleteProgram(id);
        break;
    }
    id = 0;
    run = {};
}

Program::Program(std::string vertexSource, std::string fragmentSource)
    : vertexSource(std::move(vertexSource)), fragmentSource(std::move(fragmentSource))
{
}

void Program::Use()
{
    if (name.Create()) {
        // Locations belong to one linked program, and those from an earlier run may not fit the
        // new one.
        uniforms.clear();
        Link(name.Id(), vertexSource, fragmentSource);
    }
    glUseProgram(name.Id());
}

int Program::Uniform(const char* uniformName)
{
    for (const auto& [known, location] : uniforms)
        if (known == uniformName)
            return location;
    return uniforms.emplace_back(uniformName, glGetUniformLocation(name.Id(), uniformName)).second;
}

void Geometry::Upload(std::span<const Attribute> layout, std::size_t stride, std::span<const std::byte> vertices,
                      std::span<const std::uint32_t> indices)
{
    // Only a new vertex array needs the layout, because it remembers it, along with the buffers it
    // refers to.
    const bool first = vertexArray.Create();
    vertexBuffer.Create();
    indexBuffer.Create();
    // Must come before the index buffer is bound, since that binding is stored in the current
    // vertex array.
    glBindVertexArray(vertexArray.Id());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Id());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer.Id());
    if (first)
        DescribeLayout(layout, stride);

    // The first upload is taken to be lasting; contents that are replaced are marked as
    // short-lived. This is a hint to the driver and changes no result.
    const GLenum usage = first ? GL_STATIC_DRAW : GL_STREAM_DRAW;
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size()), vertices.data(), usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(), usage);
}

void Geometry::UploadVertices(std::span<const std::byte> vertices)
{
    if (!Exists())
        throw std::logic_error("Vertices were sent before the geometry was uploaded");
    // The vertex array need not be bound, as the array buffer binding is not part of it; its
    // attributes go on reading this same buffer.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Id());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size()), vertices.data(), GL_STREAM_DRAW);
}

void Geometry::Draw(std::size_t firstIndex, std::size_t indexCount) const
{
    glBindVertexArray(vertexArray.Id());
    // The offset is in bytes: first index 6 starts at byte 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)));
}

void Apply(const State& state)
{
    Switch(GL_BLEND, state.blend != Blend::Off);
    // Premultiplied colour already holds its alpha and so takes a factor of one. The alpha channel
    // uses one in both modes: 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75.
    glBlendFuncSeparate(state.blend == Blend::Straight ? GL_SRC_ALPHA : GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                        GL_ONE_MINUS_SRC_ALPHA);
    Switch(GL_DEPTH_TEST, state.depth != Depth::Off);
    glDepthFunc(GL_LEQUAL);
    // Without the test nothing is written anyway, and the mask must be open for the next clear.
    glDepthMask(state.depth != Depth::Test);
    Switch(GL_CULL_FACE, state.cullBackFaces);
    glFrontFace(GL_CW);
}

void MakeClampedStorage(int width, int height)
{
    // This storage is immutable, so another size needs a new texture object.
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
    for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);
}

void Rehearse(std::span<const Rehearsal> rehearsals)
{
    // Raw names: Name counts the lives of its objects in the engine's own tables.
    for (const Rehearsal& rehearsal : rehearsals) {
        const GLuint program = glCreateProgram();
        GLuint vertexArray = 0, texture = 0;
        std::array<GLuint, 2> buffers{};
        // Runs at the end of each round and also when Link throws. Names that are still 0 are
        // ignored by the delete calls.
        const ScopeExit release([&] {
            glDeleteTextures(1, &texture);
            glDeleteBuffers(buffers.size(), buffers.data());
            glDeleteVertexArrays(1, &vertexArray);
            glDeleteProgram(program);
        });
        Link(program, rehearsal.program.vertexSource, rehearsal.program.fragmentSource);
        glUseProgram(program);

        glGenVertexArrays(1, &vertexArray);
        glBindVertexArray(vertexArray);
        glGenBuffers(buffers.size(), buffers.data());
        const std::vector<std::byte> vertex(rehearsal.stride);
        // All three indices are 0, so the triangle has no area and covers no pixel, yet the draw
        // call is a real one.
        const std::array<std::uint32_t, 3> corners{};
        glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertex.size()), vertex.data(), GL_STATIC_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof(corners), corners.data(), GL_STATIC_DRAW);
        DescribeLayout(rehearsal.layout, rehearsal.stride);

        if (const int side = rehearsal.pictureSide) {
            glGenTextures(1, &texture);
            glActiveTexture(GL_TEXTURE0);
            glBindTexture(GL_TEXTURE_2D, texture);
            MakeClampedStorage(side, side);
        }
        // The state has to be set before the draw, as the combination of program, state and
        // picture is what is being rehearsed.
        Apply(rehearsal.state);
        glDrawElements(GL_TRIANGLES, corners.size(), GL_UNSIGNED_INT, nullptr);
    }
}

} // namespace Engine::Gl
