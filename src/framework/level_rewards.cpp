/*
 * Plays the rewards: particle bursts, the wand's flight, and spoken praise picked at random. The
 * effects start at once, while praise and follow-up steps are queued with after(), so their delays
 * have to fit the lengths of the animations. lastBurst_ refers only to the newest burst.
 */
#include "framework/level_base.h"

namespace game {

void Level_Base::addBurst(const char* file, Point place, float scale, int z) {
    lastBurst_ = add<Emitter>(file, place, {.z = z, .scale = scale});
}

// An empty praiseAfter gives the sparkle and its sound without any spoken praise.
void Level_Base::Item_Sparkle(Point place, float scale, std::optional<double> praiseAfter) {
    addBurst("Gen_Par.plist", place, scale);
    play("particles_sound.mp3");
    if (praiseAfter)
        after(*praiseAfter, &Level_Base::rendomsound);
}

// Every case that holds gets its own sparkle, not just the first. The result tells the caller
// whether there was at least one.
bool Level_Base::Sparkle_Choose(std::initializer_list<Sparkle> cases) {
    for (const Sparkle& sparkle : cases)
        if (sparkle.holds)
            Item_Sparkle(sparkle.place, sparkle.scale);
    return std::ranges::any_of(cases, &Sparkle::holds);
}

void Level_Base::Wand_Wave(Node* wand, Node* flash) {
    static constexpr std::array<Point, 12> kWandPath{{
        {735.549438, 366.000305},
        {685.070557, 246.000259},
        {565.183105, 159.60022},
        {740.056396, 339.600311},
        {690.478943, 198.000244},
        {603.042297, 153.600204},
        {521.915466, 232.800232},
        {498.478882, 330.000305},
        {539.943665, 440.40033},
        {609.352173, 496.800354},
        {694.084595, 426.000305},
        {734.64801, 326.400299},
    }};
    play("magic_1.mp3");
    std::vector<Action> path;
    path.reserve(kWandPath.size());
    // Twelve moves of 0.33 seconds take 3.96 seconds, so the flash and View_End_Method, both set
    // for 4, come just as the wand reaches the last point. Changing the path or its speed means
    // changing those delays too.
    for (const Point point : kWandPath)
        path.push_back(moveTo(0.33, point));
    // Tapped while it slides in, it sets off from there.
    wand->stopActions();
    wand->run(sequence(path), delay(1), moveBy(1, {kRightward, 0}));
    flash->run(delay(4), show(), delay(1), hide());
    after(4, &Level_Base::View_End_Method);
    play(kToolClick);
    Hint_After(7);
}

void Level_Base::celebrate(Point place, float scale, const char* crowd) {
    addBurst("View_End.plist", place, scale);
    play("particles_sound.mp3");
    play(crowd);
    after(0.25, &Level_Base::rendomsound);
}

void Level_Base::rendomsound(float) {
    // One file is listed twice, which gives it two of the eight places in the draw.
    static constexpr std::array kPraise{"amezing123.mp3",   "awesome123.mp3", "fantastic123.mp3", "wonderful123.mp3",
                                        "fantastic123.mp3", "great123.mp3",   "perfect123.mp3",   "well_done123.mp3"};
    play(kPraise[core().random() % kPraise.size()]);
}

void Level_Base::announceToolChange(double leavesAfter, double arrivesAfter) {
    after(leavesAfter, &Level_Base::ToolBack_Sound);
    after(arrivesAfter, &Level_Base::ToolCome_Sound);
}

} // namespace game
