#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/render/Gl.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace Engine {

struct Vertex {
    Vec3 position;
    Vec3 normal = Axis::Up;
    Vec2 uv;
    /// Color::Packed.
    std::uint32_t color = 0xFFFFFFFF;
    /// How far it shines by itself instead of being lit, from 0 to 255.
    std::uint8_t glow = 0;
    /// The one bone that it follows in a skinned mesh.
    std::uint8_t bone = 0;
};

/// What the mesh shaders read of a Vertex.
inline constexpr std::array MeshVertexLayout{
    Gl::Attribute{3, Gl::Attribute::Type::Float, offsetof(Vertex, position)},
    Gl::Attribute{3, Gl::Attribute::Type::Float, offsetof(Vertex, normal)},
    Gl::Attribute{2, Gl::Attribute::Type::Float, offsetof(Vertex, uv)},
    Gl::Attribute{4, Gl::Attribute::Type::NormalisedByte, offsetof(Vertex, color)},
    Gl::Attribute{1, Gl::Attribute::Type::NormalisedByte, offsetof(Vertex, glow)},
};

/// The matrix that carries normals through a transform.
glm::mat3 NormalMatrix(const Mat4& transform);
/// Whether a transform turns triangles inside out.
bool Mirrors(const Mat4& transform);

/// Triangles in memory, uploaded when they are next drawn; cheap enough to rebuild every frame. The front of a triangle
/// is the side from which it runs clockwise. Solid art is made with a MeshBuilder.
class Mesh {
public:
    using Index = std::uint32_t;

    const std::vector<Vertex>& Vertices() const { return vertices; }
    /// Three for each triangle.
    const std::vector<Index>& Indices() const { return indices; }
    std::size_t TriangleCount() const { return IndexCount() / 3; }
    bool IsEmpty() const { return IndexCount() == 0; }
    /// The box around the vertices.
    const Bounds& LocalBounds() const;

    /// Empties it, and keeps its memory.
    void Clear();
    /// Both return the new vertex's index. The second faces up, and suits unlit and ground meshes.
    Index AddVertex(const Vertex& vertex);
    Index AddVertex(Vec3 position, Color color, Vec2 uv = {});
    /// Throws for a vertex that has not been added.
    void AddTriangle(Index a, Index b, Index c);
    /// Two triangles; the corners run clockwise.
    void AddQuad(Index a, Index b, Index c, Index d);
    /// Adds a transformed copy of another mesh.
    void Append(const Mesh& other, const Mat4& transform);
    /// Takes another mesh's contents. Unlike assignment it keeps its own GL buffers, and the driver's copy of the
    /// indices when they are the same, so it suits posing every frame.
    void CopyFrom(const Mesh& other);
    /// The vertices, to be changed in place before the mesh is next used.
    std::span<Vertex> EditVertices();
    /// Drops the triangles that clearly turn their backs on an eye: a point (w = 1), or for a view from afar the
    /// direction back towards it (w = 0). Those the driver would only transform to cull; the vertices stay.
    void DropTrianglesFacingAway(Vec4 eye);

    /// The same surface with coincident vertices joined and their normals averaged, so that it can be inflated without
    /// tearing. Made on first use and kept until the mesh changes.
    const Mesh& Welded() const;
    /// For a mesh that will not change again: if it has been uploaded, lets go of its vertices and indices, and keeps
    /// its bounds and triangle count. The driver's copy is then the only one, which is enough because a desktop SDL
    /// window keeps its one GL context for the whole run and never loses it. A later change fills it anew.
    void KeepOnlyOnDriver();
    /// For drawing code: uploads what has changed and draws with the current program and state.
    void Draw() const;

private:
    void Invalidate();
    /// For a change that leaves the indices as they are.
    void InvalidateVertices();
    std::size_t IndexCount() const;

    std::vector<Vertex> vertices;
    std::vector<Index> indices;
    mutable std::optional<Bounds> bounds;
    mutable std::shared_ptr<const Mesh> welded;
    mutable Gl::Geometry geometry;
    mutable bool verticesUploaded = false;
    mutable bool indicesUploaded = false;
    /// Of the indices that only the driver holds.
    std::size_t uploadedIndexCount = 0;
};

} // namespace Engine
