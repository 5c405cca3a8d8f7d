#pragma once

#include "engine/ui/UiMesh.h"
#include "engine/ui/drawing/Atlas.h"
#include "engine/ui/drawing/BoxPictures.h"
#include "engine/ui/drawing/Shaders.h"

#include <map>

namespace Engine {

class Texture;
class UiMaterial;

/// The part of the screen that may be drawn to, in pixels.
struct ClipArea {
    Rect bounds;
    /// A rounded box that clips as well, when its radius is above 0.
    Rect roundBox;
    float radius = 0;

    bool operator==(const ClipArea&) const = default;
};

/// How one mesh is drawn.
struct MeshPlacement {
    /// From the mesh's space to screen pixels, before the division by w.
    Mat4 toScreen{1};
    Color tint;
    bool greyed = false;
    ClipArea clip;
    const Texture* texture = nullptr;
    const UiMaterial* material = nullptr;
};

/// Gathers a frame's 2-D triangles into as few draw calls as their order allows. Boxes, text and icons share one; a
/// mask, a texture, a material or a large plain area begins another. A box that stays as it is, drawn opaque, becomes a
/// picture of its layers in the atlas.
class Batcher {
public:
    /// For the start of a frame, before anything is added: stores in the atlas what was painted ahead.
    void BeginFrame();
    /// Forgets what was added, for a frame or a second try at one.
    void Begin();
    void Add(const UiMesh& mesh, const MeshPlacement& placement);
    /// Triangles whose vertices are in screen pixels.
    void AddTriangles(std::span<const UiVertex> corners, const Texture& texture, const Rect& clip);
    void Draw();
    /// What the first frame draws, for a context of another thread: each program with the atlas, and the masked one
    /// with a picture too.
    static std::vector<Gl::Rehearsal> Rehearsals();

    /// For the end of a frame whose drawing has been sent: paints ahead icons, glyphs and pictures of boxes. Makes no
    /// GL call, so that the driver fills the frame meanwhile.
    void PaintAhead();
    /// Whether PaintAhead would paint anything now.
    bool WillPaintAhead() const { return atlas.WillPaintAhead() || pictures.WillPaintAhead(); }
    /// Empties the atlas, with the pictures of boxes in it.
    void ClearAtlas();

    int DrawCallCount() const { return static_cast<int>(batches.size()); }
    /// Whether an opaque quad fills the screen. What was added before it is not drawn.
    bool CoversScreen() const { return coversScreen; }

    Atlas atlas;
    BoxPictures pictures;

private:
    struct Vertex {
        /// x and y times w, and w.
        Vec3 position;
        Vec2 uv;
        std::uint32_t color = 0, edgeColor = 0;
        Vec4 shape;
        std::uint32_t mode = 0;
    };

    struct State {
        ClipArea clip;
        /// The atlas when null.
        const Texture* texture = nullptr;
        const UiMaterial* material = nullptr;
        bool plain = false;

        bool operator==(const State&) const = default;
    };

    struct Batch {
        State state;
        std::size_t firstIndex = 0, indexCount = 0;
    };

    /// A quad's corners on the screen, and the pixels around them.
    struct Projected {
        std::array<Vec3, 4> positions;
        Rect bounds;

        static Projected Of(const UiQuad& quad, const Mat4& toScreen);
    };

    static std::span<const Gl::Attribute> VertexLayout();
    void AddQuads(std::span<const UiQuad> quads, const MeshPlacement& placement, float pixelsPerUnit);
    void AddQuad(const UiQuad& quad, const MeshPlacement& placement, float pixelsPerUnit);
    /// Adds the quads of a convex piece of the quad, its corners in order, that reach into the clip.
    void AddPiece(std::span<const UiVertex> piece, const UiQuad& quad, const MeshPlacement& placement,
                  float pixelsPerUnit, const Rect& iconUv);
    /// Adds a quad that reaches into the clip; an icon's comes with its texture coordinates.
    void AddProjected(const UiQuad& quad, const Projected& projected, const MeshPlacement& placement,
                      float pixelsPerUnit, const Rect& iconUv);
    /// Adds the picture of a stack of the mesh in place of its layers, if it has one; false when it has none.
    bool AddPicture(const UiMesh& mesh, const UiStack& stack, const MeshPlacement& placement, float pixelsPerUnit);
    /// Fills in what the brush decides of the vertices; returns the range that their uv maps to, which for an icon is
    /// given.
    Rect ApplyBrush(const UiQuad& quad, float pixelsPerUnit, const Rect& iconUv, Vertex& vertex);
    void AddIndices(const State& state, std::initializer_list<std::uint32_t> corners);
    Gl::Program& ProgramFor(const State& state);
    void Prepare(const State& state);

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;
    bool coversScreen = false;

    Gl::Geometry geometry;
    Gl::Program plainProgram = UiShaders::Plain();
    Gl::Program generalProgram = UiShaders::General(false);
    Gl::Program maskedProgram = UiShaders::General(true);
    /// By source.
    std::map<std::string, Gl::Program> materialPrograms;
};

} // namespace Engine
