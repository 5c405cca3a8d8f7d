/*
 * Holds triangles in memory and copies them to GL buffers when they are drawn. Bounds and the
 * welded copy are worked out on demand and cached. Edits end in Invalidate, or in
 * InvalidateVertices when the indices stay, which drop those caches and mark what Draw must
 * upload. Once KeepOnlyOnDriver has emptied the lists, uploadedIndexCount stands in for the size
 * of the index list.
 */
#include "engine/render/Mesh.h"

#include <array>
#include <map>
#include <stdexcept>

namespace Engine {

namespace {

/// Vertices closer than this are one to the weld.
constexpr float WeldDistance = 0.001f;
/// How far a triangle must turn past edge-on, as the cosine between its normal and the way to the eye, to surely face
/// away: a driver, which decides by its area on the screen, culls it too, whatever its rounding.
constexpr float SurelyAway = 1e-3f;

/// Whether the front of the triangle (a, b, c), whose corners run as the outward normal b - a x c - a says, is
/// turned from the eye by more than a sliver.
bool FacesAway(Vec3 a, Vec3 b, Vec3 c, Vec4 eye)
{
    const Vec3 normal = glm::cross(b - a, c - a);
    // With w = 1 this is the way from the corner to the eye; with w = 0 the corner drops out and
    // the direction is left.
    const Vec3 toEye = Vec3(eye) - a * eye.w;
    const float facing = glm::dot(normal, toEye);
    // Comparing squares avoids two square roots, but loses the sign, hence the separate test for
    // below 0. A triangle without area has a zero normal and is kept.
    return facing < 0 && facing * facing > SurelyAway * SurelyAway * SqrLength(normal) * SqrLength(toEye);
}

} // namespace

glm::mat3 NormalMatrix(const Mat4& transform)
{
    const glm::mat3 linear(transform);
    // The inverse transpose keeps normals upright on their surface under uneven scale: stretching
    // x by 2 halves a normal's x. A transform that flattens an axis has no inverse, so its linear
    // part is used as it is.
    return glm::determinant(linear) == 0 ? linear : glm::transpose(glm::inverse(linear));
}

bool Mirrors(const Mat4& transform)
{
    // A negative scale on one axis mirrors; on two axes it amounts to a half turn, and the
    // determinant stays positive.
    return glm::determinant(glm::mat3(transform)) < 0;
}

const Bounds& Mesh::LocalBounds() const
{
    if (!bounds) {
        // Starting from a vertex keeps the origin out of the box. A mesh without vertices gets an
        // empty box at the origin.
        Vec3 min = vertices.empty() ? Vec3() : vertices.front().position;
        Vec3 max = min;
        for (const Vertex& vertex : vertices) {
            min = glm::min(min, vertex.position);
            max = glm::max(max, vertex.position);
        }
        bounds = Bounds::FromMinMax(min, max);
    }
    return *bounds;
}

void Mesh::Clear()
{
    vertices.clear();
    indices.clear();
    Invalidate();
}

Mesh::Index Mesh::AddVertex(const Vertex& vertex)
{
    vertices.push_back(vertex);
    Invalidate();
    return static_cast<Index>(vertices.size() - 1);
}

Mesh::Index Mesh::AddVertex(Vec3 position, Color color, Vec2 uv)
{
    return AddVertex({.position = position, .uv = uv, .color = color.Packed()});
}

void Mesh::AddTriangle(Index a, Index b, Index c)
{
    // All three corners are checked before one is stored, so a throw leaves the mesh unchanged.
    for (const Index corner : {a, b, c})
        if (corner >= vertices.size())
            throw std::out_of_range("A triangle names a vertex that its mesh does not have");
    for (const Index corner : {a, b, c})
        indices.push_back(corner);
    Invalidate();
}

void Mesh::AddQuad(Index a, Index b, Index c, Index d)
{
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

void Mesh::Append(const Mesh& other, const Mat4& transform)
{
    const auto first = static_cast<Index>(vertices.size());
    const glm::mat3 normalMatrix = NormalMatrix(transform);
    for (Vertex vertex : other.vertices) {
        vertex.position = transform * Vec4(vertex.position, 1);
        vertex.normal = Normalized(normalMatrix * vertex.normal);
        vertices.push_back(vertex);
    }

    const std::size_t firstIndex = indices.size();
    // The copied indices counted from 0 in their own mesh. After 4 existing vertices, index 2
    // becomes 6.
    for (const Index index : other.indices)
        indices.push_back(first + index);
    // Mirroring reverses the way the corners run. Swapping two of them turns the front outwards
    // again.
    if (Mirrors(transform))
        for (std::size_t i = firstIndex; i < indices.size(); i += 3)
            std::swap(indices[i], indices[i + 1]);
    Invalidate();
}

std::span<Vertex> Mesh::EditVertices()
{
    InvalidateVertices();
    return vertices;
}

void Mesh::DropTrianglesFacingAway(Vec4 eye)
{
    std::size_t kept = 0;
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const Index a = indices[i], b = indices[i + 1], c = indices[i + 2];
        // Kept triangles are packed towards the start of the same list. The write position never
        // passes the read position, so nothing unread is overwritten.
        if (FacesAway(vertices[a].position, vertices[b].position, vertices[c].position, eye))
            continue;
        indices[kept++] = a;
        indices[kept++] = b;
        indices[kept++] = c;
    }
    // Nothing was dropped, so the uploaded buffers and the caches stay valid.
    if (kept == indices.size())
        return;
    indices.resize(kept);
    Invalidate();
}

void Mesh::CopyFrom(const Mesh& other)
{
    vertices = other.vertices;
    // When just the driver holds this mesh, its list in memory is empty and cannot be compared, so
    // that case takes the full copy.
    if (indices == other.indices && uploadedIndexCount == 0) {
        InvalidateVertices();
        return;
    }
    indices = other.indices;
    Invalidate();
}

const Mesh& Mesh::Welded() const
{
    if (welded)
        return *welded;

    auto result = std::make_shared<Mesh>();
    std::map<std::array<int, 4>, Index> byPlace;
    std::vector<Index> joined;
    for (const Vertex& vertex : vertices) {
        // Positions are rounded to a grid: x of 0.5002 and 0.5004 both fall in cell 500. The bone
        // is part of the key, so vertices that move with different bones stay apart.
        const glm::ivec3 cell(glm::round(vertex.position / WeldDistance));
        const auto [entry, isNew] = byPlace.try_emplace({cell.x, cell.y, cell.z, vertex.bone}, result->vertices.size());
        if (isNew)
            result->vertices.push_back(vertex);
        else
            result->vertices[entry->second].normal += vertex.normal;
        joined.push_back(entry->second);
    }
    for (Vertex& vertex : result->vertices)
        vertex.normal = Normalized(vertex.normal);
    for (const Index index : indices)
        result->indices.push_back(joined[index]);
    welded = result;
    return *welded;
}

void Mesh::KeepOnlyOnDriver()
{
    if (!verticesUploaded || !indicesUploaded || !geometry.Exists() || indices.empty())
        return;
    // Caches the box while there are still vertices to measure.
    LocalBounds();
    uploadedIndexCount = indices.size();
    vertices = {};
    indices = {};
    welded.reset();
}

void Mesh::Draw() const
{
    // There is nothing in memory to upload again.
    if (uploadedIndexCount > 0 && !geometry.Exists())
        throw std::logic_error("A mesh that only the driver held has outlived its GL context");
    // New indices or a missing buffer call for a full upload. If just the vertices changed, the
    // index buffer is reused.
    if (!indicesUploaded || !geometry.Exists())
        geometry.Upload(MeshVertexLayout, vertices, indices);
    else if (!verticesUploaded)
        geometry.UploadVertices(vertices);
    verticesUploaded = indicesUploaded = true;
    geometry.Draw(0, IndexCount());
}

void Mesh::Invalidate()
{
    InvalidateVertices();
    indicesUploaded = false;
}

void Mesh::InvalidateVertices()
{
    bounds.reset();
    welded.reset();
    verticesUploaded = false;
    // The driver's indices were the only ones, and go with the vertices that they named.
    if (uploadedIndexCount > 0)
        indicesUploaded = false;
    uploadedIndexCount = 0;
}

std::size_t Mesh::IndexCount() const
{
    return uploadedIndexCount > 0 ? uploadedIndexCount : indices.size();
}

} // namespace Engine
