#pragma once

#include "engine/render/Mesh.h"
#include "foundation/Prelude.h"

#include <memory>

/// The meshes of the world's objects. Each stands on its origin with its front towards -z, where the camera is.
namespace Vardello::Content::WorldModels {

using MeshPtr = std::shared_ptr<const Mesh>;

/// Stones and logs, without the flames.
MeshPtr Campfire();
/// How far its ring of stones reaches from the centre.
inline constexpr float CampfireRadius = 1.05f;

/// A street lamp, whose lantern is a white glowing part centred at LanternHeight.
inline constexpr float LanternHeight = 3.3f;
/// The square that its post keeps walkers out of: wider than the post, as the navigation mesh rounds a small hole
/// inwards, and the hero should stop at the post.
inline constexpr float LampFootprint = 0.9f;
MeshPtr StreetLamp();

MeshPtr Gong();

/// A length of striped road block, for a barrier to be pieced together from.
MeshPtr RoadBlock(float width, Color color);
/// The sheet of light over a barrier, for a blended material.
MeshPtr BarrierField(float width, Color color);
MeshPtr BarrierPost(Color color);
/// The square of ground that a barrier's post keeps walkers out of.
inline constexpr float BarrierPostFootprint = 0.6f;
MeshPtr Padlock();

/// The posts and roof around an opening, and the bars that close it.
MeshPtr DoorFrame(float width);
MeshPtr DoorBars(float width);

/// The portal's ring stands upright around PortalCenter.
inline constexpr Vec3 PortalCenter{0, 2.75f, 0};
inline constexpr float PortalRadius = 2.25f;
MeshPtr PortalFrame();
/// One of so many equal slices of the whirl that fills the ring, around its own origin.
MeshPtr PortalSlice(int index, int count);
MeshPtr PortalLampSocket();
/// White and glowing.
MeshPtr PortalLamp();

} // namespace Vardello::Content::WorldModels
