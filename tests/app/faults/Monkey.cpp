/*
 * Drives a running game with random touches, one frame at a time. Each pass picks a frame length,
 * may disturb the surroundings, presses or continues the fingers, and only then steps the runtime,
 * so a frame's touches are pushed before it runs. Every random choice draws from one seeded
 * stream, so adding, removing or reordering a draw changes what a given seed plays.
 */
#include "app/faults/Monkey.h"

#include "combat/units/JoystickPositionBaheviour.h"
#include "engine/input/Inputs.h"
#include "engine/navigation/NavMesh.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/RectTransform.h"

namespace Testing {

using namespace Vardello;
using Phase = FingerEvent::Phase;

namespace {

constexpr std::array<Vec2i, 6> ScreenSizes{{{540, 960}, {1080, 2520}, {768, 1024}, {1920, 800}, {90, 160}, {1, 1}}};
constexpr float LongestTap = 0.12f;
constexpr float LongestHold = 3;
/// Seconds in the background: a night.
constexpr float LongestStayAway = 10 * 3600;

} // namespace

void Monkey::Play(double seconds)
{
    while (seconds > 0) {
        const float frame = FrameLength();
        Disturb(frame);
        for (int id = 0; id < std::ssize(fingers); ++id) {
            // A finger pressed here also continues below in the same frame, so a short tap can go
            // down and up before the game steps once.
            if (!fingers[id].isDown && Chance(eagerness * frame))
                Press(id);
            if (fingers[id].isDown)
                Continue(id, frame);
        }
        runtime.Step(frame);
        seconds -= frame;
    }
}

void Monkey::LiftFingers()
{
    for (int id = 0; id < std::ssize(fingers); ++id)
        if (fingers[id].isDown)
            Report(id, Phase::Up);
}

float Monkey::FrameLength()
{
    // About one frame in 200 is odd: half of these have no length and use up none of the play
    // time, the rest are stalls.
    if (Chance(0.005f))
        return Chance(0.5f) ? 0 : random.Range(0.2f, 2.f);
    return random.Range(0.004f, 0.08f);
}

void Monkey::Disturb(float seconds)
{
    // Scales the chance by the frame's length, so the rate holds at uneven frames: 0.04 s against
    // a period of 4 gives 0.01, or once in about 100 such frames.
    const auto aboutEvery = [&](float period) { return Chance(seconds / period); };
    if (aboutEvery(12)) {
        eagerness = random.Range(0.5f, 4.f);
        isKeen = Chance(0.65f);
    }
    if (aboutEvery(4))
        Travel();
    if (aboutEvery(20)) {
        // Its fingers stay on the glass, and go on reporting. Now and then the game waits in the background for
        // minutes or hours, and its first frame back is as long as the wait.
        runtime.SetFocused(false);
        // Drawn evenly on a logarithmic scale, so half the waits are under some 25 minutes, the
        // root of 60 * 36000 seconds. Play does not count this step.
        if (Chance(0.3f))
            runtime.Step(std::exp(random.Range(std::log(60.f), std::log(LongestStayAway))));
        runtime.SetFocused(true);
    }
    if (aboutEvery(15))
        Screen::SetSize(ScreenSizes[Chance(0.5f) ? 0 : random.Range(0, static_cast<int>(ScreenSizes.size()))]);
}

void Monkey::Travel()
{
    // Only when and where the player could have walked.
    const SceneObject* touched = Pointers::ObjectAt(Vec2(Screen::Size()) * ThumbPlace);
    const bool reachesStick = touched && touched->FindInParents<Input::JoystickPositionBaheviour>();
    if (!playground->PlayerIsFree() || Time::IsPaused() || !reachesStick)
        return;
    std::vector<Vec3> places = playground->Destinations(isKeen && Chance(0.85f));
    random.Shuffle(places);
    for (const Vec3& place : places) {
        const Vec2 offset = random.InsideUnitCircle() * 1.5f;
        const auto ground = NavMesh::Sample(place + Vec3(offset.x, 0, offset.y), 3);
        // A partial path would put the player where walking cannot lead. If no place passes, the
        // player stays put.
        if (ground && NavMesh::CalculatePath(playground->PlayerPosition(), *ground).status == NavPathStatus::Complete)
            return playground->WarpPlayer(*ground);
    }
}

void Monkey::Press(int id)
{
    Finger& finger = fingers[id];
    finger.position = Aim();
    finger.velocity =
        Chance(isKeen ? 0.05f : 0.3f) ? random.InsideUnitCircle() * static_cast<float>(Screen::Size().y) : Vec2();
    finger.secondsLeft = random.Range(0.f, Chance(0.7f) ? LongestTap : LongestHold);
    Report(id, Phase::Down);
}

void Monkey::Continue(int id, float seconds)
{
    Finger& finger = fingers[id];
    // Moves before the time check, so a lift reports the finger's last position. A still finger
    // sends no moves.
    if (finger.velocity != Vec2()) {
        finger.position += finger.velocity * seconds;
        Report(id, Phase::Move);
    }
    finger.secondsLeft -= seconds;
    if (finger.secondsLeft <= 0)
        Report(id, Chance(0.05f) ? Phase::Cancel : Phase::Up);
}

void Monkey::Report(int id, Phase phase)
{
    // Up and Cancel both free the finger for another press.
    fingers[id].isDown = phase == Phase::Down || phase == Phase::Move;
    Inputs::Push(FingerEvent{phase, id, fingers[id].position});
}

Vec2 Monkey::Aim()
{
    if (Chance(isKeen ? 0.98f : 0.7f)) {
        std::vector<IPointerDownHandler*> controls = Scenes::FindAll<IPointerDownHandler>();
        random.Shuffle(controls);
        for (IPointerDownHandler* control : controls) {
            const SceneObject& object = dynamic_cast<Component&>(*control).Object();
            if (isKeen && !playground->GetsOnWithTheGame(object))
                continue;
            const Vec2 middle = object.Get<RectTransform>().ScreenRect().Center();
            // Skips a control whose middle is covered by something else; a hit on its own child
            // counts.
            if (const SceneObject* touched = Pointers::ObjectAt(middle); touched && touched->IsInside(object))
                return middle;
        }
    }
    return Vec2{random.Value(), random.Value()} * Vec2(Screen::Size());
}

} // namespace Testing
