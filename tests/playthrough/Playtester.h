#pragma once

#include "devtools/autoplay/AutoplayTuning.h"
#include "devtools/autoplay/Thumbs.h"

namespace Vardello {
class EnemyController;
}

namespace Testing {

using namespace Vardello;
using Autoplay::Thumbs;

/// How the playtester fights and heals.
struct PlayStyle {
    /// It drinks below this share of its health, and walks to a fire below the other between fights.
    float potionHealth = 0.4f;
    float retreatHealth = 0.3f;
    /// Its pause after a combo before it taps again, and whether it taps only the first slot rather than the
    /// strongest that is ready.
    float reactionSec = 0;
    bool firstSlotOnly = false;
    /// Whether it farms the camp that it can best stand up to rather than the nearest: someone new who was beaten by
    /// a strong camp does not walk straight back into it.
    bool farmsWeakestCamp = false;
    /// Whether it turns on whoever strikes at it rather than walk on to where the story leads, as someone new fights
    /// all that he meets on the road.
    bool fightsBack = false;
};

/// Someone new to the game: he taps the big first button, and a moment late, drinks only once he is nearly down, fights
/// whoever strikes at him on his way, and walks to a fire only when the quest warns of a big fight.
PlayStyle NewcomerStyle();

/// Plays the story as a keen player without much skill would: it follows the arrow, never dodges, trains when its
/// energy is full, and goes away to grow stronger after a defeat. It watches no ads and buys nothing in the shop.
class Playtester {
public:
    explicit Playtester(UiDriver& ui, PlayStyle style = {}) : thumbs(ui), style(style) {}

    /// From now on it plays in this style.
    void Adopt(PlayStyle newStyle) { style = newStyle; }
    /// Does the next small thing, which takes from one frame to one visit of a window.
    void Act();
    /// The game has started again, and its clock with it.
    void NoteRestart();
    /// What it is busy with, for the report of a run that got stuck.
    std::string_view Activity() const { return activity; }

private:
    /// Each is false, and has done nothing, when there is no call for it.
    bool DrinkPotion();
    bool Recover();
    bool ImproveCombos();
    bool TrainIfFull();

    void NoteDefeat();
    void FollowStory();
    /// Fights one who is striking at it, if any.
    bool FightBack();
    void Farm();
    void Train(SceneObject& station);
    /// Walks up to the object, and presses the context button.
    bool Use(SceneObject& object);
    void Fight(const EnemyController& enemy);
    void Strike();
    void WalkTo(Vec3 place);

    Thumbs thumbs;
    PlayStyle style;
    std::string_view activity;
    bool wasAlive = true;
    bool isRecovering = false;
    bool isLeavingFire = false;
    /// The fire that it last made for.
    Ref<SceneObject> campfire;
    /// The station that it is on its way to.
    Ref<SceneObject> gym;
    /// Visits to the gym that it wants to make before it returns to the story.
    int owedWorkouts = 0;
    float nextComboCheck = 0;
    float calmFrom = 0;
    /// When a combo of its own was last seen playing.
    float lastComboTime = -1e9f;
};

} // namespace Testing
