#include "framework/level_base.h"

namespace game {

void Level_Base::addBurst(const char* file, Point place, float scale, int z) {
    lastBurst_ = add<Emitter>(file, place, {.z = z, .scale = scale});
}

void Level_Base::Item_Sparkle(Point place, float scale, std::optional<double> praiseAfter) {
    addBurst("Gen_Par.plist", place, scale);
    play("particles_sound.mp3");
    if (praiseAfter)
        after(*praiseAfter, &Level_Base::rendomsound);
}

bool Level_Base::Sparkle_Choose(std::initializer_list<Sparkle> cases) {
    for (const Sparkle& sparkle : cases)
        if (sparkle.holds)
            Item_Sparkle(sparkle.place, sparkle.scale);
    return std::ranges::any_of(cases, &Sparkle::holds);
}

void Level_Base::View_End_Method(float) {
    addBurst("View_End.plist", {384, 512});
    play("particles_sound.mp3");
    play("cheer.mp3");
    after(0.25, &Level_Base::rendomsound);
}

void Level_Base::rendomsound(float) {
    static constexpr std::array kPraise{"amezing123.mp3",   "awesome123.mp3", "fantastic123.mp3", "wonderful123.mp3",
                                        "fantastic123.mp3", "great123.mp3",   "perfect123.mp3",   "well_done123.mp3"};
    play(kPraise[core().random() % kPraise.size()]);
}

void Level_Base::announceToolChange(double leavesAfter, double arrivesAfter) {
    after(leavesAfter, &Level_Base::ToolBack_Sound);
    after(arrivesAfter, &Level_Base::ToolCome_Sound);
}

} // namespace game
