/*
 * Answers the playtester's questions from the sight: the nearest enemy or quest giver is measured
 * from where the player stands now, and prices are read off an element's texts. No answer is kept
 * between calls.
 */
#include "devtools/legacybot/LegacySurroundings.h"

#include "engine/ui/Text.h"

#include <regex>

namespace Vardello::LegacyBot::LegacySurroundings {

const ILegacyGameSight& Sight()
{
    return Service<ILegacyGameSight>::Require();
}

float DistanceTo(Vec3 place)
{
    return Length(Flat(place - Sight().PlayerPosition()));
}

std::optional<SeenEnemy> Enemy(const std::function<bool(const SeenEnemy&)>& accepts)
{
    std::optional<SeenEnemy> nearest;
    // Only a strictly nearer enemy replaces the one held, so at equal distances the earlier in the
    // list stays.
    for (const SeenEnemy& enemy : Sight().LivingEnemies())
        if (accepts(enemy) && (!nearest || DistanceTo(enemy.position) < DistanceTo(nearest->position)))
            nearest = enemy;
    return nearest;
}

std::optional<Vec3> NextQuestGiver()
{
    std::optional<Vec3> nearest;
    for (const Vec3& giver : Sight().QuestGivers())
        if (!nearest || DistanceTo(giver) < DistanceTo(*nearest))
            nearest = giver;
    return nearest;
}

std::optional<double> ShownPrice(const Engine::SceneObject& element)
{
    // The tags of icons and spacing carry numbers of their own.
    static const std::regex tags("<[^>]*>"), amount(R"(([0-9]+(?:\.[0-9]+)?)\s*([KMB]?))");
    for (const auto* text : element.FindAllInChildren<Engine::Text>()) {
        // A space replaces each tag so that digits on either side do not join: "<b>1.2</b>K"
        // becomes " 1.2 K", still read as 1200.
        const std::string shown = std::regex_replace(text->GetText(), tags, " ");
        std::smatch match;
        // The first text with a number decides; later ones are not looked at.
        if (!std::regex_search(shown, match, amount))
            continue;
        const std::string suffix = match[2].str();
        const double scale = suffix == "K" ? 1e3 : suffix == "M" ? 1e6 : suffix == "B" ? 1e9 : 1;
        return std::stod(match[1].str()) * scale;
    }
    return std::nullopt;
}

} // namespace Vardello::LegacyBot::LegacySurroundings
