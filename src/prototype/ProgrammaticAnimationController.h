#pragma once

#include "foundation/Prelude.h"
#include "prototype/AnimationTrack.h"

namespace Vardello::Prototype {

/// Animates a small greybox rig by code: tracks of procedural strikes and of keyframe animations authored in place
/// layer their offsets over each bone's rest pose every frame. The strikes move the bones named by leftBoneKey and
/// rightBoneKey, which they treat as arms along their local y axis.
class ProgrammaticAnimationController final : public Component {
public:
    /// One bone and its rest pose.
    struct BoneEntry {
        std::string key;
        Ref<SceneObject> tf;
        Vec3 defaultPos{0};
        Quat defaultRot{1, 0, 0, 0};
        Vec3 defaultScale{0};
        /// A rest pose that was never captured is captured on the bone's first use.
        bool defaultsCaptured = false;

        /// Only a bone with a key and a transform takes part; the others are left alone.
        bool IsUsable() const { return tf && !key.empty(); }
    };
    /// One bone's offset inside a keyframe.
    struct BoneDeltaEntry {
        std::string key;
        Vec3 deltaPos{0};
        Quat deltaRot{1, 0, 0, 0};
        Vec3 deltaScale{0};
    };
    struct AnimKeyframe {
        /// From 0 to 1.
        float t = 0;
        std::vector<BoneDeltaEntry> bones;
    };
    struct AuthoredAnim {
        std::string name = "NewAnim";
        std::vector<AnimKeyframe> keys;
    };

    Ref<SceneObject> direction;
    std::vector<BoneEntry> bones;
    std::string leftBoneKey = "Left";
    std::string rightBoneKey = "Right";
    std::vector<AnimationTrack> activeTracks;
    float recoveryDuration = 0.15f;
    float punchLength = 0.5f;
    float spinAngleDeg = 120;
    float uppercutAngleDeg = 60;
    float hookAngleDeg = 60;
    Vec3 uppercutDownOffset{0, 0.25f, 0};
    float uppercutDownShrink = 0.15f;
    float uppercutDiagZAngleDeg = 20;
    AuthoredAnim authoring;
    float authorCaptureT = 1;
    float authorTestDuration = 0.4f;
    std::vector<AuthoredAnim> library;
    int libraryPlayIndex = 0;

    ProgrammaticAnimationController() { activeTracks.reserve(8); }

    /// Captures every bone's current local pose as its rest pose, then resets to it.
    void InitDefaults();
    void CaptureDefaultsFromCurrent();
    /// Puts every bone at its rest pose.
    void ResetToDefaults();
    /// Whether a bone with exactly that key has a transform.
    bool HasBone(std::string_view key) const;

    /// Starts a track of the evaluator, without easing.
    PlayHandle Play(TrackEvaluator eval, float duration);
    /// The strikes, eased with CubicIn; they start whether or not their bone exists.
    void PlayPunchLeft(float duration);
    void PlayPunchRight(float duration);
    void PlayUppercutRight(float duration);
    void PlayHookRight(float duration);
    void PlaySpin(float duration);
    /// Developer commands: the strikes at their test lengths, without easing, when their bone exists.
    void TestPunchLeft();
    void TestPunchRight();
    void TestSpin();
    void TestUppercutRight();
    void TestHookRight();

    /// The strikes' poses at a progress.
    BoneDeltas AnimPunchLeftForward(float p) const;
    BoneDeltas AnimPunchRightForward(float p) const;
    BoneDeltas AnimSpinStrike(float p) const;
    BoneDeltas AnimUppercutRight(float p) const;
    BoneDeltas AnimHookRight(float p) const;

    /// Adds a keyframe of the current pose, at authorCaptureT, to the animation being authored.
    void AuthorCaptureKey();
    /// Plays the animation being authored, when it has keys.
    void AuthorTestPlay();
    /// Keeps a copy of the animation being authored in the library, when it has keys.
    void AuthorSave();
    /// Plays the library's entry at libraryPlayIndex, clamped.
    void LibraryPlay();
    /// A deep copy with its keys in order of time.
    static AuthoredAnim CloneAuthored(const AuthoredAnim& source);
    /// The pose of the animation at t, interpolated between its keys; nothing without keys.
    static std::optional<BoneDeltas> EvalAuthored(const AuthoredAnim& a, float t);
    /// The offsets of a keyframe, by bone key; a later entry of a key wins.
    static BoneDeltas BuildDictFromKey(const AnimKeyframe& key);

private:
    void OnUpdate() override;

    /// Captures a bone's rest pose if it never was.
    void EnsureCaptured(BoneEntry& bone) const;
    /// Advances one track and adds its offsets to the pose.
    void AdvanceTrack(AnimationTrack& track, float dt, BoneDeltas& pose);

    /// Reused for each track's offsets during the update.
    BoneDeltas trackDeltas;
};

} // namespace Vardello::Prototype
