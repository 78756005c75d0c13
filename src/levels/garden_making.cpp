/*
 * Plays a garden clean-up as a chain of steps held in GenVar, from trimming ferns to waving a
 * wand. A press picks up the tool that belongs to the current step, a drag is offered to the
 * stages in Level_TouchMoved, and a release sends the tool back. Methods such as trimFern handle
 * one hit and move to a busy step, from which a delayed setter leads back. Their partners, such as
 * leaveFerns, wait for a finished group or a full meter, then exchange the tools and schedule the
 * next step. Places and timings come from the tables in Script, whose row numbers also index the
 * pictures.
 */
#include "levels/garden_making.h"

namespace game {

/// The places and timings of the garden's targets, one row for each.
struct Garden_Making::Script {
    using G = Garden_Making;

    // The scissors hop to jump, slide to cut and wait for pause before the blades close. The step
    // comes back after busy, which is 3 plus pause in each row: 4.0 for 1.0 and 3.5 for 0.5.
    // Change the two together, or the scissors can be picked up while still moving.
    struct Fern {
        Point ring, jump, cut;
        double pause, busy;
        Timer sparkle;
    };
    // The row number is also the index into ferns_, fernRings_ and Fern_Var, so rows must keep the
    // order in which those arrays are filled.
    static inline const std::array<Fern, 3> kFerns{{
        {{145.126633, 424.800354}, {248.788635, 322.800262}, {188.394226, 397.200287}, 1.0, 4.0, &G::Scissor1_ETC},
        {{443.49292, 405.600311}, {512, 314.400299}, {474.140808, 375.600311}, 0.5, 3.5, &G::Scissor2_ETC},
        {{815.77478, 386.400299}, {913.126953, 325.200287}, {828.394531, 387.600342}, 0.5, 3.5, &G::Scissor3_ETC},
    }};

    // A tree is two pictures because they go separate ways: the top falls and is lifted off first,
    // and the stump is pulled out in a later stage.
    struct Tree {
        Point stump, top;
    };
    static constexpr std::array<Tree, 3> kTrees{{
        {{122.577332, 351.600311}, {179.366104, 578.400391}},
        {{439.61969, 286.800262}, {497.309875, 512.400391}},
        {{781.40863, 343.200287}, {837.296021, 568.800415}},
    }};

    // The top comes to rest at fallen, turned by 90 degrees. The ring and grip in the same row of
    // kTrunks are placed for a trunk lying there, so moving fallen means moving those as well.
    struct Felling {
        Point ring, jump, cut, fallen;
        Timer sparkle;
    };
    // clang-format off
    static inline const std::array<Felling, 3> kFellings{{
        {{129.802628, 410.40033}, {148.732254, 379.200287}, {209.126648, 447.600372}, {283.042175, 307.200256},
         &G::Cutter1_ETC},
        {{451.605591, 344.400299}, {435.380249, 321.600281}, {542.647949, 384.000336}, {618.366272, 271.200256},
         &G::Cutter2_ETC},
        {{794.140991, 399.600372}, {798.64801, 376.800293}, {879.77478, 429.600342}, {957.296021, 310.800262},
         &G::Cutter3_ETC},
    }};
    // clang-format on

    struct Trunk {
        // The distance carried is how far the trunk goes sideways, and a trunk further left needs
        // more of it: the first goes from x 283 to about 1283, the third from 957 to about 1457.
        Point ring, grip;
        float carried;
        Timer sparkle;
    };
    static inline const std::array<Trunk, 3> kTrunks{{
        {{258.704132, 326.400299}, {214.535095, 398.800323}, 1000, &G::Tree1_ETC},
        {{610.253601, 326.400299}, {549.859131, 392.400299}, 800, &G::Tree2_ETC},
        {{921.239624, 324.000305}, {886.084717, 392.400299}, 500, &G::Tree3_ETC},
    }};

    // Soil is the burst fired half a second into the pull, when the stump starts to rise; sparkle
    // follows at 3 seconds.
    struct Stump {
        Point ring, grip;
        Timer soil, sparkle;
    };
    static inline const std::array<Stump, 3> kStumps{{
        {{138.816727, 426.000305}, {133.408295, 430.800354}, &G::Tree_Particl1, &G::Mul1_ETC},
        {{456.11264, 366.000305}, {450.704193, 393.600342}, &G::Tree_Particl2, &G::Mul2_ETC},
        {{801.352234, 422.40033}, {786.028259, 416.40033}, &G::Tree_Particl3, &G::Mul3_ETC},
    }};

    // The marker timer is cancelled once the item is in the bin, while the pulse is started again
    // whenever a held item is let go. The order of the rows matters too, because carryGarbage
    // treats items from row 7 on as bulky.
    struct Garbage {
        Point place;
        Timer marker, pulse;
    };
    static inline const std::array<Garbage, 11> kGarbageItems{{
        {{978.92981, 64.800163}, &G::Trash_Particle1, &G::TrashScale_1},
        {{857.239624, 180.000229}, &G::Trash_Particle2, &G::TrashScale_2},
        {{658.028259, 321.600281}, &G::Trash_Particle3, &G::TrashScale_3},
        {{337.126709, 300.000305}, &G::Trash_Particle4, &G::TrashScale_4},
        {{545.352112, 80.400162}, &G::Trash_Particle5, &G::TrashScale_5},
        {{795.943787, 50.400139}, &G::Trash_Particle6, &G::TrashScale_6},
        {{772.507141, 238.800232}, &G::Trash_Particle7, &G::TrashScale_7},
        {{309.183044, 393.600342}, &G::Trash_Particle8, &G::TrashScale_8},
        {{348.845001, 208.800232}, &G::Trash_Particle9, &G::TrashScale_9},
        {{408.338013, 56.400143}, &G::Trash_Particle10, &G::TrashScale_10},
        {{1008.67627, 266.400269}, &G::Trash_Particle11, &G::TrashScale_11},
    }};

    // The last three lie exactly on the three before them.
    static constexpr std::array<Point, 11> kLeaves{{
        {388.506989, 253.200302},
        {703.098694, 295.200256},
        {727.436768, 192.000244},
        {599.436707, 261.60025},
        {719.323975, 366.000305},
        {498.478882, 64.800163},
        {649.01416, 177.600235},
        {763.493103, 139.200241},
        {498.478882, 64.800163},
        {649.01416, 177.600235},
        {763.493103, 139.200241},
    }};

    // The sparkle sits on the pile itself except in the last row, where it is 50 lower, at y 216
    // instead of 266.
    struct DustPile {
        Point place, marker, sparkle;
    };
    static constexpr std::array<DustPile, 5> kDustPiles{{
        {{306.478821, 400.800323}, {336.478821, 425.800323}, {306.478821, 400.800323}},
        {{527.323914, 315.600281}, {577.323914, 340.600281}, {527.323914, 315.600281}},
        {{895.098694, 114.000214}, {945.098694, 139.000214}, {895.098694, 114.000214}},
        {{649.01416, 122.400177}, {699.01416, 147.400177}, {649.01416, 122.400177}},
        {{200.112549, 266.000259}, {250.112549, 291.000259}, {200.112549, 216.000259}},
    }};

    // The heap lies 40 above the hole in each row, for example y 329.2 over 289.2. Shovel is the
    // point the shovel hops to before it tips, which is higher still.
    struct TreeHole {
        Point place, heap, shovel;
        Timer sand, sparkle;
    };
    // clang-format off
    static inline const std::array<TreeHole, 3> kTreeHoles{{
        {{122.5914, 289.200256}, {122.5914, 329.200256}, {107.267441, 396.000336},
         &G::ShovelSand_Particle3, &G::Khado1_ETC},
        {{442.591522, 224.400208}, {442.591522, 264.400208}, {433.577423, 326.400299},
         &G::ShovelSand_Particle4, &G::Khado2_ETC},
        {{784.225464, 274.800262}, {784.225464, 314.800262}, {776.112793, 390.000336},
         &G::ShovelSand_Particle5, &G::Khado3_ETC},
    }};
    // clang-format on

    struct Stone {
        // Place serves three pictures: the stone, the hole beneath it and the ring that later
        // marks the hole. Plucker is where the tool hops to, not where the finger must go; that is
        // marker.
        Point place, marker, plucker;
        Timer sparkle;
    };
    static inline const std::array<Stone, 4> kStones{{
        {{276.7323, 475.200378}, {306.7323, 500.200378}, {367.774628, 578.400391}, &G::Stone1_ETC},
        {{486.760559, 146.400177}, {536.760559, 171.400177}, {583.211304, 259.200256}, &G::Stone2_ETC},
        {{545.352112, 343.200287}, {595.352112, 368.200287}, {655.323975, 448.800323}, &G::Stone3_ETC},
        {{688.676208, 500.40036}, {738.676208, 525.40036}, {786.929688, 598.800415}, &G::Stone4_ETC},
    }};

    // Rows follow the order of kStones, which supplies the place of the hole and the sparkle for
    // the same index.
    struct StoneHole {
        Point heap, shovel;
        Timer sand;
    };
    static inline const std::array<StoneHole, 4> kStoneHoles{{
        {{285.746399, 488.000366}, {265.915405, 576.000427}, &G::StoneSand_Particle1},
        {{493.070435, 158.000214}, {483.154907, 243.600266}, &G::StoneSand_Particle2},
        {{545.352112, 358.400299}, {524.61969, 440.40033}, &G::StoneSand_Particle3},
        {{694.986023, 496.40033}, {681.464905, 579.600403}, &G::StoneSand_Particle4},
    }};

    // Percentage is how full the furrow is once this ring has been ploughed, not how much it adds.
    // The first stretch takes 2 seconds to reach 40 and the others 1 second for 20 more, so the
    // furrow grows at a steady 20 a second.
    struct PloughRing {
        float x, percentage;
        double seconds;
    };
    static constexpr std::array<PloughRing, 4> kPloughRings{
        {{204.8, 40, 2}, {409.6, 60, 1}, {614.4, 80, 1}, {819.2, 100, 1}}};

    // Three rows of five, 150 apart, with the middle row shifted 75 to the left. One index stands
    // for the same place in seeds_, seedRings_ and wateringRings_.
    static constexpr std::array<Point, 15> kSeedPlaces{{
        {287, 427.200317},
        {437, 427.200317},
        {587, 427.200317},
        {737, 427.200317},
        {887, 427.200317},
        {212, 254.400223},
        {362, 254.400223},
        {512, 254.400223},
        {662, 254.400223},
        {812, 254.400223},
        {287, 69.600182},
        {437, 69.600182},
        {587, 69.600182},
        {737, 69.600182},
        {887, 69.600182},
    }};
};

namespace {

// The open blades slide in to this point, while the closed ones are created here and stay hidden
// until a cut.
constexpr Point kScissorsHome{120.788567, 104.400162};
// Both the bucket's hop and the full bucket's picture use this point, so that one can replace the
// other without a visible jump.
constexpr Point kDippingPoint{251.492859, 159.60022};
// Far outside the picture, so that the mower's probe can no longer reach a strip that has been
// cleared.
constexpr Point kMownAway{3000, 2000};

// The values of Garbage_Var.
constexpr int kLying = 0;
// Set by a press on a lying item. From here a release leads back to kLying and contact with the
// bin on to kBinned, which a press can no longer pick up.
constexpr int kHeld = 1;
constexpr int kBinned = 2;
constexpr int kAllBinned = 3;

/// Up and then away to the side, as the crane and the bucket carry things off.
Action carryOff(float distance) {
    // Lasts 2 seconds, one for each move, and callers add their waits to that. A negative distance
    // carries the load to the left.
    return sequence(moveBy(1, {0, 200}), moveBy(1, {distance, 0}));
}

/// A heap of sand lands, lies for a while and sinks in.
Action heapUp(double lies) {
    // The heap is up after 1 second and gone after 2 plus lies: heapUp(0.5) ends at 2.5 seconds
    // and heapUp(1) at 3. The pictures of the holes fade by these times.
    return sequence(delay(0.5), scaleTo(0.5, 0.8), delay(lies), scaleTo(1, 0));
}

/// The crane's rope is only so long.
Point withinCraneReach(Point point) {
    // Only the lower end is limited, since the crane hangs from above: a finger at y 300 gives
    // 389, and one at 450 stays 450. The x passes through unchanged.
    return {point.x, point.y <= 388.800323 ? 389 : point.y};
}

// Emptying the bar alone would leave it within reach of the mower, so it is moved away as well.
// Stopping its actions keeps a fade from going on. A second call leaves the strip as it was.
void clearStrip(ProgressBar* strip) {
    strip->setPercentage(0);
    strip->stopActions();
    strip->setPosition(kMownAway);
}

} // namespace

// The order matters. The tools and dust_ are assigned as whole structs, which resets the members
// not named there, so addProbes and Meter_Create, which fill in the probes and receive &dust_.bar,
// must come after them. The lawn goes first because pictures of equal depth are drawn in the order
// they are added.
void Garden_Making::Level_SetUp() {
    addLawn();
    addHolesAndStones();
    addDustAndLeaves();
    addTrees();
    addGarbage();
    addFernsAndScissors();
    addClearingTools();
    addGrowingTools();
    Clock_Create();
    addProbes();
    Meter_Create({1491.5495, 385.200287}, {991.5495, 385.200287},
                 {&leafBar_, &dust_.bar, &ploughBar_, &seedBar_, &wateringBar_, &mowingBar_});
}

void Garden_Making::addLawn() {
    addPicture("background.png", kCentre);
    addPicture("background_sky.png", {512, 646.800476});
    // Added before the strips so that it lies beneath them and comes to light as the mower
    // shortens them. It is clear until leaveWatering fades it in.
    mownGrass_ = addPicture("grass_cuting.png", {512, 289.200256}, kClear);
    finishedGarden_ = addEach<2>("magic_wand_bg%d.png", {{kCentre, {512, 540.000366}}}, kClear);
    grassStrips_ = {add<ProgressBar>("Grass3.png", {512, 468.000366}, kClear),
                    add<ProgressBar>("Grass2.png", {512, 280.800232}, kClear),
                    add<ProgressBar>("Grass1.png", {512, 93.600182}, kClear)};
    // The strips start full and are still clear. The mower works by lowering this percentage, so a
    // strip that began at less would put less into the mowing meter.
    for (ProgressBar* strip : grassStrips_) {
        strip->fillFrom(ProgressBar::Side::Right);
        strip->setPercentage(100);
    }
    Buttons_Create();

    furrows_ = forEach(std::array{394.800323F, 225.60025F, 49.200207F}, [this](float y) {
        return add<ProgressBar>("plow_land.png", {511.098602, y});
    });
    // Twelve rings, four to a furrow. They stay hidden until leaveStoneHoles shows the first of
    // each row, and plough then reveals the others one at a time.
    ploughRings_ = forEach(std::array{423.600342F, 259.200256F, 75.600189F}, [this](float y) {
        return forEach(Script::kPloughRings, [&](auto& ring) {
            return addRing({ring.x, y}, {.scale = 0.8, .hidden = true});
        });
    });
    // Three seeds to a place, the outer two 45 to either side and 40 lower. They are in position
    // from the start but clear, so sowing has only to make them opaque.
    seeds_ = forEach(Script::kSeedPlaces, [this](Point place) {
        return addEach<3>("seed_use.png", {place + Point{-45, -40}, place, place + Point{45, -40}}, kClear);
    });
    seedRings_ = addRings(Script::kSeedPlaces, kHidden);
    wateringRings_ = addRings(Script::kSeedPlaces, kHidden);
}

// A hole and its stone share one place, and the hole is added first so that the stone covers it.
// The same order is used for the pit and its water.
void Garden_Making::addHolesAndStones() {
    const auto stones = forEach(Script::kStones, &Script::Stone::place);
    stoneHoles_ = addEach("stone_hole.png", stones, kHidden);
    // These heaps, shrunk to nothing, are also what fillStoneHole tests the shovel against. The
    // rings merely show the player where to go, so moving a ring does not move the target.
    stoneHoleHeaps_ = addEach("hole_sand.png", forEach(Script::kStoneHoles, &Script::StoneHole::heap), {.scale = 0});
    stoneHoleRings_ = addRings(stones, kHiddenRing);
    stones_ = addEach("stone_%d.png", stones);
    stoneMarkers_ = forEach(Script::kStones, [this](auto& stone) { return addHandMarker(stone.marker); });

    const auto holes = forEach(Script::kTreeHoles, &Script::TreeHole::place);
    treeHoles_ = addEach("tree_sand_hole_%d.png", holes, kHidden);
    // The extra depth keeps these heaps above the pictures added later at the default depth. Like
    // the stone heaps, they are the targets of the drag.
    treeHoleHeaps_ =
        addEach("hole_sand.png", forEach(Script::kTreeHoles, &Script::TreeHole::heap), {.z = 10, .scale = 0});
    filledTreeHoles_ = addEach("tree_hole_sand_%d.png", holes, kClear);
    treeHoleRings_ = addRings(holes, kHiddenRing);

    constexpr Point kPit{208.22522, 124.800179};
    pit_ = addPicture("khadow.png", kPit);
    pitWater_ = addPicture("khadow_water.png", kPit);
    // The low anchor makes a heap grow upwards from near its foot instead of swelling around its
    // middle.
    pitHeaps_ = addEach<2>("hole_sand.png", {{{161.351959, 142.800186}, {210.028046, 98.400154}}},
                           {.anchor = {0.5, 0.1}, .scale = 0});
    filledPit_ = addPicture("water_holw_sand.png", {210.929459, 206.400208}, kClear);
}

void Garden_Making::addDustAndLeaves() {
    // Assigning the whole struct clears earlier contents, so it must come before the piles are
    // added. The address of broom_ is taken before the broom is built, which works because
    // addClearingTools assigns to the same member.
    dust_ = {.tool = &broom_, .change = -4.9};
    const auto piles = addEach("dust_%d.png", forEach(Script::kDustPiles, &Script::DustPile::place));
    for (std::size_t i = 0; i < piles.size(); ++i)
        dust_.patches.push_back(
            {piles[i], piles[i], addHandMarker(Script::kDustPiles[i].marker), Script::kDustPiles[i].sparkle});
    leaves_ = addEach("leaf_%d.png", Script::kLeaves);
}

void Garden_Making::addTrees() {
    // The middle tree stands nearest, so it comes last.
    for (const std::size_t i : {0, 2, 1}) {
        // The loop changes the order of drawing, not the numbering: index 1 is still the middle
        // tree, as in Script. The stump is added first so that the top overlaps it.
        stumps_[i] = addPicture("tree_lower_part1.png", Script::kTrees[i].stump);
        treeTops_[i] = addPicture("tree_lower_part2.png", Script::kTrees[i].top);
    }
    // Rings are added after the last tree so that no tree covers them.
    treeRings_ = addRings(forEach(Script::kFellings, &Script::Felling::ring), kHiddenRing);
    trunkRings_ = addRings(forEach(Script::kTrunks, &Script::Trunk::ring), kHiddenRing);
    stumpRings_ = addRings(forEach(Script::kStumps, &Script::Stump::ring), kHiddenRing);
}

// An item is dropped between the two halves of the bin: the back is at depth 1, a held item at 5
// and the front at 6. Items lie at 0 while on the lawn.
void Garden_Making::addGarbage() {
    constexpr Point kBinWaits{-408.957932, 31.200193};
    binBack_ = addPicture("dustbin_back.png", kBinWaits, {.z = 1, .anchor = {0.5, 0.1}});
    // The anchor on the right edge means that a place in the table, and the finger during a drag,
    // mark that edge and not the middle.
    garbage_ = addEach("garbage_%d.png", forEach(Script::kGarbageItems, &Script::Garbage::place), {.anchor = {1, 0.5}});
    binFront_ = addPicture("dustbin_front.png", kBinWaits, {.z = 6, .anchor = {0.5, 0.1}});
}

void Garden_Making::addFernsAndScissors() {
    // One blade passes behind the ferns and the other in front of them.
    constexpr Point kWaits{-379.211433, 104.400162};
    // Index 1 is the blade behind the ferns and index 0 the one in front, for both the open and
    // the closed pair. The depth comes from adding this pair before the ferns and the other after
    // them.
    openBlades_[1] = addPiece("fern_cutter_back_1.png", kWaits);
    closedBlades_[1] = addPiece("fern_cutter_back_2.png", kScissorsHome, kHidden);
    ferns_[0] = addPicture("fern_1.png", {127.098465, 450.000336});
    ferns_[2] = addPicture("fern_8.png", {795.042358, 424.800354});
    ferns_[1] = addPicture("fern_5.png", {466.028168, 390.000336});
    fernRings_ = addRings(forEach(Script::kFerns, &Script::Fern::ring), {.z = 100});
    openBlades_[0] = addPiece("fern_cutter_up_1.png", kWaits);
    closedBlades_[0] = addPiece("fern_cutter_up_2.png", kScissorsHome, kHidden);
    // Open and closed blades belong to the same tool so that they travel together, whichever pair
    // is showing. Otherwise the closed pair would appear at home during a cut.
    scissors_ = {.pieces = {openBlades_[0], openBlades_[1], closedBlades_[0], closedBlades_[1]},
                 .probeOffset = {-55, 45}};
}

void Garden_Making::addClearingTools() {
    saw_ = {.pieces = {addPiece("WoodCutter.png", {-320.619827, 72.000175})},
            .onPickUp = [this] { Woodcutter_Zorder(0); }};
    crane_ = {.pieces = {addPiece("tree_holder.png", {746.366333, 1074.800415}, {.z = 5, .anchor = {0.5, 0.1}})}};
    // A burst of dust is repeated once a second while the blower is held. The start in onPickUp
    // and the cancel in onLetGo must stay a pair, or the bursts would go on without the tool.
    blower_ = {
        .pieces = {addPiece("leaf_tool_use.png", {-352.169128, 225.60025})},
        .probeOffset = {35, -110},
        .loop = {"clean_floor.mp3", &LeafSound_Id},
        .clicks = {kButtonClick},
        .onPickUp = [this] { every(1, &Garden_Making::BroomParticle_Method); },
        .onLetGo = [this] { cancel(&Garden_Making::BroomParticle_Method); },
    };
    broom_ = {
        .pieces = {addPiece("broom_use_1.png", {-426.084686, 235.200287})},
        .probeOffset = {0, -160},
        .loop = {"towel_use.mp3", &DustSound_Id, true},
    };
    bucket_ = {.pieces = {addPiece("water_bucket_thumb.png", {-401.74662, 84.000191})}, .tilt = -45};
    // A separate picture stands in for the bucket while it holds water. It is not part of bucket_,
    // so dragging the empty bucket leaves it at the dipping point.
    fullBucket_ = addPicture("water_bucket_use_2.png", kDippingPoint, kHidden);

    cart_ = addPicture("cart.png", {1335.605835, 144.000214});
    cartSand_ = addPicture("cart_sand.png", {1271.605713, 159.60022});
    constexpr Point kShovelWaits{1213.915588, 249.60025};
    // Both shovels share place and anchor, and both are pieces of shovel_, so that tipShovel can
    // swap one for the other in mid-movement without a jump.
    emptyShovel_ = addPiece("shovel_1.png", kShovelWaits, {.anchor = {0.4, 0.65}, .hidden = true});
    ladenShovel_ = addPiece("shovel_2.png", kShovelWaits, {.anchor = {0.4, 0.65}});
    shovel_ = {.pieces = {ladenShovel_, emptyShovel_}};
    plucker_ = {.pieces = {addPiece("stone_pluker.png", {-399.943832, 129.600204}, {.anchor = {0.5, 0.65}})}};
}

void Garden_Making::addGrowingTools() {
    constexpr Point kForkDustHome{319.098541, -30};
    auto* forkDust = add<Emitter>("dirtDust.plist", kForkDustHome, kHidden);
    fork_ = {
        .pieces = {addPiece("fork_use.png", {-356.676193, 96.000198})},
        .probeOffset = {-90, -30},
        .spray = {forkDust, {-95, -50}, kForkDustHome, false},
        .loop = {"rake1.mp3", &ForkSound_Id, true},
        .clicks = {kButtonClick},
    };

    constexpr Point kBagHome{86.535034, 121.200226};
    // Stops whatever effect is playing, not just the tool's own loop. The bag and the can share
    // it.
    const auto hush = [] { speaker().stopAllEffects(); };
    // The bag waits exactly 500 to the left of its home: 86.535034 less 500 is -413.464966. This
    // thumbnail is what slides in, while the two pieces used for sowing wait hidden at home.
    Piece* bag = addPiece("seed_thumb.png", {-413.464966, 121.200226});
    seedBag_ = {
        .pieces = {addPiece("seed_use_ani_1.png", kBagHome, {.anchor = {0.4, 0.65}, .hidden = true}),
                   addPiece("seed_use_ani_2.png", kBagHome, {.anchor = {0.4, 0.65}, .hidden = true})},
        .thumbnail = bag,
        .probeOffset = {-110, -85},
        .loop = {"garden_funnel_pouring.mp3", &SeedSound_Id},
        .clicks = {kButtonClick},
        .onPickUp = [this] { takeTurns(seedBag_.pieces[0], seedBag_.pieces[1], 0.5); },
        .onLetGo = hush,
    };

    const Look hiddenOnTop{.z = 12, .hidden = true};
    Piece* can = addPiece("water_can_thumb.png", {-373.464966, 76.200226}, {.z = 12});
    can_ = {
        .pieces = {addPiece("water_can_use.png", kBagHome, hiddenOnTop)},
        .thumbnail = can,
        .probeOffset = {-160, -250},
        .spray = {add<Emitter>("ShowerGame.plist", {19.830791, -10}, hiddenOnTop), {-90, -115}, {89.239273, 36.000187}},
        .loop = {"shower_1.mp3", &CanSound_Id},
        .onLetGo = hush,
    };
    // The can was created at the bag's place, so its own home is given here; goHome and the return
    // after a release depend on it.
    can_.pieces[0]->setHome({138.816727, 90.000191});

    // The clippings are at depth 10 and the mower at 12, so they fly out from beneath it.
    constexpr Point kClippingsHome{144.22522, 46.800152};
    auto* clippings = add<Emitter>("Gardening.plist", kClippingsHome, {.z = 10, .hidden = true});
    mower_ = {
        .pieces = {addPiece("Grasscutter.png", {-422.479065, 159.60022},
                            {.z = 12, .anchor = {0.25, 0.7}, .scale = 0.7})},
        .probeOffset = {130, -80},
        .spray = {clippings, {110, -125}, kClippingsHome},
        .loop = {"washing-machine-3.mp3", &CutterSound_Id},
        .clicks = {kButtonClick, "machine_button.mp3"},
        .backSound = nullptr,
    };

    flash_ = addPicture("Effect.png", {749.971863, 422.40033}, hiddenOnTop);
    wand_ = addPicture("Magical_Wo.png", {1259.887451, 379.200287}, {.z = 12});
}

// Contact is tested with these probes and not with the tool pictures. The tools must already
// exist, since assigning a tool after this point would wipe out its probe.
void Garden_Making::addProbes() {
    // Far to the right of the picture, so that a probe touches no target before its tool has been
    // picked up.
    constexpr Point kWaits{3100.957619, 90.000191};
    can_.probe = addProbe(kWaits);
    fork_.probe = addProbe({100.957619, 90.000191});
    // This one belongs to no tool: it is the target that the bucket must be dragged to.
    pitProbe_ = addProbe({263.211182, 200.400208}, 0.5);
    scissors_.probe = addProbe({3509.295776, 553.200378}, 0.5);
    blower_.probe = addProbe(kWaits);
    broom_.probe = addProbe(kWaits);
    // Stretched to 20 times its height, this probe forms a wall beyond the right edge. A leaf
    // counts as gone when it overlaps the wall, at whatever height it arrives.
    leafExit_ = addProbe({1135.394531, 384.000336});
    leafExit_->setScale(1, 20);
    seedBag_.probe = addProbe(kWaits);
    mower_.probe = addProbe({-554.084328, 87.600197});
    mower_.probe->setZ(100);
}

// Only the open pair comes in, as the closed blades are already at home and hidden.
void Garden_Making::Level_FirstTools(double wait) {
    for (Piece* blade : openBlades_)
        Tool_Enter(blade, kScissorsHome, wait);
}

void Garden_Making::Level_PickUps(Point point) {
    // Pairs a step with the tool that may be picked up in it, so the crane and the bucket appear
    // twice and the shovel four times. Busy steps such as kTrimming have no row, which keeps a
    // tool from being taken while it is still moving by itself.
    const PickUps pickUps{
        {kScissorsReady, scissors_}, {kSawReady, saw_},
        {kTrunksReady, crane_},      {kStumpsReady, crane_},
        {kBlowerReady, blower_},     {kBroomReady, broom_},
        {kFirstScoopReady, bucket_}, {kSecondScoopReady, bucket_},
        {kFirstHeapReady, shovel_},  {kSecondHeapReady, shovel_},
        {kTreeHolesReady, shovel_},  {kPluckerReady, plucker_},
        {kStoneHolesReady, shovel_}, {kForkReady, fork_},
        {kSeedsReady, seedBag_},     {kCanReady, can_},
        {kMowerReady, mower_},
    };
    Tool_TryPickUp(pickUps, point);
    // Rubbish is no Tool and has no step of its own for being held. Garbage_Var keeps that state
    // for each item while GenVar stays at kGarbage.
    if (GenVar == kGarbage)
        pickUpGarbage(point);
    if (GenVar == kWandReady && wand_->contains(point))
        waveWand();
}

void Garden_Making::pickUpGarbage(Point point) {
    for (std::size_t i = 0; i < garbage_.size(); ++i) {
        if (Garbage_Var[i] != kLying || !garbage_[i]->contains(point))
            continue;
        Garbage_Var[i] = kHeld;
        // Ends the pulse and also a flight home. An item is marked as lying the moment it is let
        // go, so it can be caught again in mid-flight, and a moveTo still running would pull it
        // out of the hand.
        garbage_[i]->stopActions();
        // First lowers the whole lot to 0, this item included; the next line raises it again. In
        // the other order the held item would end up behind the bin.
        TrashZorder_Decrease(0);
        garbage_[i]->setZ(5);
        play(kButtonClick);
        Hint_Hide();
    }
}

// The step changes first, so a second press no longer finds kWandReady and cannot wave the wand
// twice. The finished garden has faded in after 4 plus 1 seconds, which is when the button slides
// in.
void Garden_Making::waveWand() {
    setStep(kFinished);
    Wand_Wave(wand_, flash_);
    runOnEach(finishedGarden_, delay(4), fadeIn(1));
    NextButton_SlideIn(5);
}

// Sends back both the tool in hand and any item still held. An item that reached the bin is
// already kBinned and keeps its course.
void Garden_Making::Level_TouchEnded(Point /*point*/) {
    Tool_Return();
    for (std::size_t i = 0; i < garbage_.size(); ++i) {
        if (Garbage_Var[i] != kHeld)
            continue;
        Garbage_Var[i] = kLying;
        play(kItemBack);
        garbage_[i]->run(moveTo(0.5, Script::kGarbageItems[i].place));
        // The pulse and the lower depth wait for 0.5 seconds, the length of the flight home, so
        // that the item pulses in its place and stays in front on the way.
        after(0.5, Script::kGarbageItems[i].pulse);
        after(0.5, &Garden_Making::TrashZorder_Decrease);
    }
}

// Several rows test a finished group instead of a step, because the hint is due 0.1 seconds before
// the setter. After the ferns, for example, the hint comes at 6.5 seconds and GenVar_3 at 6.6, so
// a row for kSawReady would not match yet. The rows for kScooping and kTippingFirstHeap exist for
// the same reason.
void Garden_Making::GenRightPointer_Method(float) {
    Hint_Choose({
        {GenVar == kWandReady, {822.084717, 434.40033}},
        {GenVar == kScissorsReady, {146.929413, 66.000191}, {{456.11264, 369.600281}}},
        {GenVar == kGarbageBinned, {156.844971, 82.800163}, {{711.211304, 159.60022}}},
        {allAre(Fern_Var, kGroupDone), {146.929413, 66.000191}, {{456.11264, 369.600281}}},
        {allAre(TreeCut_Var, kGroupDone), {759.887451, 619.200378}, {{640.000061, 271.200256}}},
        {allAre(Trunk_Var, kGroupDone), {759.887451, 619.200378}, {{462.422546, 295.200256}}},
        {allAre(Stump_Var, kGroupDone), {319.999939, 166.800217}, {{109.070267, 144.000214}}},
        {GenVar == kFirstHeapReady, {765.295837, 145.200241}, {{181.182968, 148.800201}}},
        {GenVar == kTippingFirstHeap, {765.295837, 145.200241}, {{247.887238, 96.000198}}},
        {GenVar == kLeavesGone, {91.042068, 61.200218}, {{573.295776, 295.200256}}},
        {GenVar == kFirstScoopReady, {111.774506, 44.400131}, {{240.675949, 150.000229}}},
        {GenVar == kScooping, {111.774506, 44.400131}, {{240.675949, 150.000229}}},
        {allAre(TreeHoleFill_Var, kGroupDone), {104.563232, 40.800144}, {{521.915466, 132.000214}}},
        {allAre(Stone_Var, kGroupDone), {769.802917, 147.600204}, {{509.295776, 123.600204}}},
        {GenVar == kMowerReady, {228.056229, 27.600166}, {{548.056396, 232.800232}}},
    });
}

// Callers delay this by a fixed time, so the rows name the step that holds at that moment. The
// tool change is announced only if Sparkle_Choose answers true.
void Garden_Making::Etc_Method(float) {
    if (Sparkle_Choose({
            {GenVar == kTrimming, {409.23941, 427.200317}},
            {GenVar == kGarbageBinned, {654.422607, 212.400208}},
            {GenVar == kFirstHeapReady, {191.999878, 124.800179}, kQuarter},
            {GenVar == kPloughed || GenVar == kCanReady, {529.12677, 265.200256}},
        }))
        announceToolChange(1, 2);
}

// Each move is offered to the stages in turn, and a stage whose step or held item does not match
// lets it pass. After a hit the method returns at once, so the matching leave method sees the
// finished group at the next move. Stages without a result, such as carryGarbage and mow, are
// followed by their leave method within the same move.
void Garden_Making::Level_TouchMoved(Point point) {
    if (trimFern(point))
        return;
    leaveFerns();
    if (fellTree(point))
        return;
    leaveTrees();
    if (liftTrunk(point))
        return;
    leaveTrunks();
    if (pullStump(point))
        return;
    leaveStumps();
    carryGarbage(point);
    leaveGarbage();
    blowLeaves(point);
    leaveLeaves();
    sweepDust(point);
    // Water and pit need no leave method, since the second scoop and the second heap open the next
    // stage themselves. The || stops at the first hit, so one move cannot count for two stages.
    if (scoopWater(point) || fillPit(point) || fillTreeHole(point))
        return;
    leaveTreeHoles();
    if (pluckStone(point))
        return;
    leaveStones();
    if (fillStoneHole(point))
        return;
    leaveStoneHoles();
    plough(point);
    leavePloughing();
    if (sow(point))
        return;
    leaveSowing();
    water(point);
    leaveWatering();
    mow(point);
    leaveMowing();
}

/// How every group ends: its reward if there is one, the next stage's step and its hint.
void Garden_Making::closeGroup(double setterAfter, Timer setter, double hintAfter) {
    // The times count from the call and not from one another. With 6.6 and 6.5, as after the
    // ferns, the hint appears just before the tool can be taken.
    after(setterAfter, setter);
    after(3, &Garden_Making::Etc_Method);
    Hint_After(hintAfter);
}

// Tool_DragOnto checks that the scissors are in hand, yields the index of the ring that was hit
// and moves on to kTrimming. Everything after it is a schedule counted from the hit, using that
// index for the row, the ring and the fern.
bool Garden_Making::trimFern(Point point) {
    const auto hit = Tool_DragOnto(scissors_, kScissorsInHand, point, fernRings_, Fern_Var, kTrimming);
    if (!hit)
        return false;
    const Script::Fern& fern = Script::kFerns[*hit];
    dismiss(fernRings_[*hit]);
    park(scissors_.probe);
    scissors_.run(hop(fern.jump), moveTo(1, fern.cut), delay(fern.pause + 0.5), goHome(1));
    // The closed pair replaces the open one for half a second. With a pause of 1.0 this runs from
    // 2.5 to 3.0 seconds, with 0.5 from 2.0 to 2.5. Both lines must use the same delays, or both
    // pairs or neither would show.
    runOnEach(openBlades_, delay(1.5 + fern.pause), hide(), delay(0.5), show());
    runOnEach(closedBlades_, delay(1.5 + fern.pause), show(), delay(0.5), hide());
    ferns_[*hit]->run(delay(2.5), moveBy(2, {0, -600}));
    after(2.5, &Garden_Making::Scissor_Sound);
    // Gives the scissors back for the next fern. After the last fern this setter still fires, but
    // leaveFerns sends the scissors away and sets the saw's step later.
    after(fern.busy, &Garden_Making::GenVar_0);
    after(3, fern.sparkle);
    return true;
}

// The scissors leave at 4.5 seconds because the first fern can keep them busy for 4. The saw and
// its rings follow at 5.5, and the step at 6.6, when the saw has arrived.
void Garden_Making::leaveFerns() {
    if (!groupCompletes(Fern_Var))
        return;
    Tool_Slide(scissors_, kLeftward, 4.5);
    Tool_Slide(saw_, kRightward, 5.5);
    runOnEach(treeRings_, delay(5.5), show());
    closeGroup(6.6, &Garden_Making::GenVar_3, 6.5);
}

bool Garden_Making::fellTree(Point point) {
    const auto hit = Tool_DragOnto(saw_, kSawInHand, point, treeRings_, TreeCut_Var, kFelling);
    if (!hit)
        return false;
    const Script::Felling& felling = Script::kFellings[*hit];
    park(treeRings_[*hit]);
    // The blade disappears into the wood.
    saw_.handle()->setZ(2);
    // One above the blade's depth of 2, so that the top hides the blade during the cut.
    treeTops_[*hit]->setZ(3);
    saw_.run(hop(felling.jump), moveTo(1, felling.cut), delay(1), goHome(1));
    // The top stands still for 1 second, shifts 100 to the right in half a second and then falls
    // while it turns, coming to rest 2.5 seconds after the hit.
    treeTops_[*hit]->run(delay(1), moveBy(0.5, {100, 0}), together(moveTo(1, felling.fallen), rotateTo(1, 90)));
    after(0.5, &Garden_Making::WoodCutting_Sound);
    after(1.5, &Garden_Making::Woodcutter_Zorder);
    // The same setter opens the stage in leaveFerns and reopens it here after each tree.
    after(3.5, &Garden_Making::GenVar_3);
    after(3, felling.sparkle);
    return true;
}

void Garden_Making::leaveTrees() {
    if (!groupCompletes(TreeCut_Var))
        return;
    Tool_Slide(saw_, kLeftward, 4);
    // Brings the crane down from above the picture, from y 1074.8 to 574.8. leaveStumps raises it
    // by the same 500, so the two must match.
    crane_.handle()->slide({0, -500}, 5);
    runOnEach(trunkRings_, delay(6), show());
    announceToolChange(4, 5);
    after(5, &Garden_Making::Machine_Sound);
    closeGroup(6.1, &Garden_Making::GenVar_6, 6);
}

// The load waits 0.5 seconds while the crane hops to the grip, then both run the same carryOff and
// so stay together. Changing the path of one without the other would tear them apart.
void Garden_Making::hoist(Picture* load, Point grip, float distance) {
    crane_.run(hop(grip), carryOff(distance), delay(1), goHome(1));
    load->run(delay(0.5), carryOff(distance));
    repeat(1, &Garden_Making::Machine_Sound, 1, 0.5);
}

// The load is the top felled in the previous stage, under the same index. The point is limited
// first, so the crane's ring test uses the height the crane can reach and not the finger's.
bool Garden_Making::liftTrunk(Point point) {
    const auto hit =
        Tool_DragOnto(crane_, kCraneOverTrunks, withinCraneReach(point), trunkRings_, Trunk_Var, kLiftingTrunk);
    if (!hit)
        return false;
    const Script::Trunk& trunk = Script::kTrunks[*hit];
    park(trunkRings_[*hit]);
    hoist(treeTops_[*hit], trunk.grip, trunk.carried);
    after(3.5, &Garden_Making::GenVar_6);
    after(3, trunk.sparkle);
    return true;
}

// The crane stays where it is, as the stumps need it too. Only the rings and the step change.
void Garden_Making::leaveTrunks() {
    if (!groupCompletes(Trunk_Var))
        return;
    runOnEach(stumpRings_, delay(5), show());
    closeGroup(5.1, &Garden_Making::GenVar_9, 5);
}

bool Garden_Making::pullStump(Point point) {
    const auto hit =
        Tool_DragOnto(crane_, kCraneOverStumps, withinCraneReach(point), stumpRings_, Stump_Var, kPullingStump);
    if (!hit)
        return false;
    const Script::Stump& stump = Script::kStumps[*hit];
    park(stumpRings_[*hit]);
    // The hole appears at 0.5 seconds, just as the stump starts to rise and uncovers it. The burst
    // of soil uses the same delay.
    treeHoles_[*hit]->run(delay(0.5), show());
    after(0.5, stump.soil);
    hoist(stumps_[*hit], stump.grip, 1000);
    after(3.5, &Garden_Making::GenVar_9);
    after(3, stump.sparkle);
    return true;
}

void Garden_Making::leaveStumps() {
    if (!groupCompletes(Stump_Var))
        return;
    crane_.handle()->slide({0, 500}, 4);
    // The two halves of the bin slide together in one call, so that they stay aligned around the
    // items dropped between them.
    Tool_Slide({binFront_, binBack_}, kRightward, 5);
    for (const Script::Garbage& item : Script::kGarbageItems) {
        repeat(10, item.marker, 19, 13);
        after(6, item.pulse);
    }
    announceToolChange(4, 5);
    closeGroup(6.1, &Garden_Making::GenVar_12, 6);
}

// Has no step test of its own: an item can become kHeld only through a press during kGarbage.
void Garden_Making::carryGarbage(Point point) {
    // Items 7 to 10 shrink to 0.8 during the jump. The limit is a row number, so inserting a row
    // in kGarbageItems before it shifts which items are meant.
    constexpr std::size_t kFirstBulkyItem = 7;
    for (std::size_t i = 0; i < garbage_.size(); ++i) {
        if (Garbage_Var[i] != kHeld)
            continue;
        Picture* item = garbage_[i];
        item->setPosition(point);
        if (!item->overlaps(binFront_))
            continue;
        // Marked before the jump starts, so that the next move does not drag the item away and a
        // release does not send it home.
        Garbage_Var[i] = kBinned;
        item->run(jumpTo(1, {158.647766, 63.600178}, 250), hide());
        if (i >= kFirstBulkyItem)
            item->run(scaleTo(1, 0.8));
        after(0.5, &Garden_Making::ThrowTrash_Sound);
        after(1, &Garden_Making::Dustbin_Sound);
        // The bin wobbles after 1 second, when the jump ends. The last turn goes to 0, so it is
        // left standing straight.
        runOnEach(std::array{binBack_, binFront_}, delay(1), rotateTo(0.1, -5), rotateTo(0.1, 5), rotateTo(0.1, 0));
        after(1, &Garden_Making::Etc_Method);
        after(1, &Garden_Making::Dustbin_Particle);
        cancel(Script::kGarbageItems[i].marker);
    }
}

void Garden_Making::leaveGarbage() {
    if (!groupCompletes(Garbage_Var, kBinned, kAllBinned))
        return;
    // Set at once, because Etc_Method after 1 second and the hint after 3 both look for
    // kGarbageBinned. GenVar_14 replaces it at 3.1 seconds, after both have run.
    setStep(kGarbageBinned);
    // The first second is the length of an item's jump, so the last item is in the bin before it
    // rolls away.
    const Action rollAway = sequence(delay(1), moveBy(1, {kLeftward, 0}, backIn));
    runOnEach(std::array{binBack_, binFront_}, rollAway);
    runOnEach(garbage_, rollAway);
    Tool_Slide(blower_, kRightward, 2);
    Meter_SlideIn(2);
    announceToolChange(1, 2);
    after(1, &Garden_Making::Etc_Method);
    after(3.1, &Garden_Making::GenVar_14);
    Hint_After(3);
}

void Garden_Making::blowLeaves(Point point) {
    if (GenVar == kBlowerInHand) {
        Probe_Follow(blower_, point);
        for (Picture* leaf : leaves_) {
            if (leaf->opacity() != kOpaque || !blower_.reaches(leaf))
                continue;
            // The leaf is marked 254 while it drifts, so one gust counts once.
            leaf->setOpacity(kOpaque - 1);
            // The closing fade brings the opacity back to full, which makes the leaf ready for
            // another gust 1 second after this one.
            leaf->run(moveBy(0.5, {80, 0}), delay(0.5), fadeIn(0.5));
        }
    }
    // Outside the step test on purpose: a leaf may drift as far as the exit after the blower has
    // been let go, and the next move still counts it.
    for (Picture* leaf : leaves_) {
        if (!leaf->overlaps(leafExit_))
            continue;
        // Takes the leaf off the exit, so that the next move does not count it again.
        leaf->setPosition({2000, 384});
        // Eleven leaves at 9.0909 make 100, and ten make 90.9. The limit of 99.7 in leaveLeaves
        // thus needs them all but allows for rounding.
        Meter_Add(leafBar_, 9.090909090909092);
    }
}

void Garden_Making::leaveLeaves() {
    if (!Meter_Completes(leafBar_, 99.7))
        return;
    Tool_Drop(blower_, kLeavesGone);
    blower_.probe->setPosition({8000, 2000});
    // Stops the repeating dust, which would otherwise be placed by a blower that has left.
    cancel(&Garden_Making::BroomParticle_Method);
    Tool_Leave(blower_);
    Meter_SlideOut(leafBar_, 0);
    Meter_SlideIn(1);
    Tool_Slide(broom_, kRightward, 2);
    // The markers appear at 3 seconds, just before GenVar_17 makes the next step current at 3.1.
    for (const Patch& pile : dust_.patches)
        pile.marker->run(delay(3), show());
    announceToolChange(1, 2);
    after(1, &Garden_Making::View_End_Method);
    after(3.1, &Garden_Making::GenVar_17);
    Hint_After(3);
}

// Holds both halves of its stage: rubbing needs the broom in hand, while the checks for finished
// piles and a finished meter run at each move. The next step is handed to Rub_Close, so no delayed
// setter is needed.
void Garden_Making::sweepDust(Point point) {
    if (GenVar == kBroomInHand)
        Rub_Step(dust_, point);
    Patches_Finish(dust_);
    if (!Rub_Completes(dust_))
        return;
    Rub_Close(dust_, kFirstScoopReady);
    Tool_Slide(bucket_, kRightward, 2);
    announceToolChange(1, 2);
    after(1, &Garden_Making::Etc_Method);
    Hint_After(3);
}

bool Garden_Making::scoopWater(Point point) {
    const Action dip = sequence(hop(kDippingPoint), hide(), delay(0.5), carryOff(kLeftward));
    const Action liftWater = sequence(delay(0.5), show(), delay(0.5), carryOff(kLeftward));
    if (Tool_DragOnto(bucket_, kFirstScoopInHand, point, pitProbe_, kScooping)) {
        bucket_.run(dip, show(), rotateTo(0.01, 0), goHome(1));
        // Once out of sight the full bucket hides and returns to the dipping point, where the
        // second trip expects it.
        fullBucket_->run(liftWater, hide(), moveTo(1, kDippingPoint));
        // The water shrinks to 0.6 on the first scoop and to 0 on the second, both at the moment
        // the full bucket appears.
        pitWater_->run(delay(0.5), scaleTo(0.01, 0.6));
        announceToolChange(1, 2);
        after(1, &Garden_Making::Etc_Method);
        after(4.1, &Garden_Making::GenVar_22);
    } else if (Tool_DragOnto(bucket_, kSecondScoopInHand, point, pitProbe_, kFirstHeapReady)) {
        bucket_.run(dip);
        fullBucket_->run(liftWater);
        pitWater_->run(delay(0.5), scaleTo(0.01, 0));
        slideShovelAndCart(kLeftward, 3);
        after(2.5, &Garden_Making::Etc_Method);
    } else {
        return false;
    }
    after(0.5, &Garden_Making::Splash_Sound);
    Hint_After(4);
    return true;
}

// Moves four pictures in step. The hidden shovel has to come along, or it would show up in the
// wrong place at the next swap.
void Garden_Making::slideShovelAndCart(float distance, double wait) {
    Tool_Slide({ladenShovel_, emptyShovel_, cart_, cartSand_}, distance, wait);
}

/// Empties the shovel over a hole, and takes it back to the cart for more.
void Garden_Making::tipShovel(Point over, Timer sand, Timer setter) {
    // The two turns of 25 cancel out, so the shovel goes home upright and does not gather tilt
    // over the many holes.
    shovel_.run(hop(over), rotateBy(0.5, 25), rotateBy(0.5, -25), delay(0.5), goHome(1));
    // Laden and empty are mirror images: from second 1 to second 3 the empty shovel shows. The
    // sand falls at 1, the swap back comes at 3 and the setter at 3.1, so the shovel looks full
    // before it can be taken again.
    ladenShovel_->run(delay(1), hide(), delay(2), show());
    emptyShovel_->run(delay(1), show(), delay(2), hide());
    after(0.5, &Garden_Making::Shovel_Sound);
    after(1, sand);
    after(3.1, setter);
    Hint_After(3);
}

bool Garden_Making::fillPit(Point point) {
    if (Tool_DragOnto(shovel_, kFirstHeapInHand, point, pitHeaps_[0], kTippingFirstHeap)) {
        tipShovel({140.619553, 294.000275}, &Garden_Making::ShovelSand_Particle1, &Garden_Making::GenVar_27);
        // Rises like heapUp but does not sink, since the first heap must lie there until the
        // second has been tipped.
        pitHeaps_[0]->run(delay(0.5), scaleTo(0.5, 0.8));
    } else if (Tool_DragOnto(shovel_, kSecondHeapInHand, point, pitHeaps_[1], kTippingSecondHeap)) {
        tipShovel({185.690002, 248.400223}, &Garden_Making::ShovelSand_Particle2, &Garden_Making::GenVar_30);
        // Everything meets at 2 seconds: heapUp(1) starts to sink, as does the first heap, while
        // the filled ground fades in and the pit fades out. By 3 seconds they are gone, and the
        // filled ground fades away in the next second.
        pitHeaps_[1]->run(heapUp(1));
        pitHeaps_[0]->run(delay(2), scaleTo(1, 0));
        filledPit_->run(delay(2), fadeIn(1), fadeOut(1));
        pit_->run(delay(2), fadeOut(1));
        runOnEach(treeHoleRings_, delay(3), show());
    } else {
        return false;
    }
    after(2.5, &Garden_Making::Etc_Method);
    return true;
}

// The test is made against the heaps, not the rings. GenVar_30, which the second pit heap also
// uses, makes the shovel available again for the next hole.
bool Garden_Making::fillTreeHole(Point point) {
    const auto hit =
        Tool_DragOnto(shovel_, kShovelOverTreeHoles, point, treeHoleHeaps_, TreeHoleFill_Var, kFillingTreeHole);
    if (!hit)
        return false;
    const Script::TreeHole& hole = Script::kTreeHoles[*hit];
    dismiss(treeHoleRings_[*hit]);
    tipShovel(hole.shovel, hole.sand, &Garden_Making::GenVar_30);
    // The heap sinks from 1.5 to 2.5 seconds while the filled picture fades in over the hole. Only
    // then do the hole and the filled picture fade out together, so the bare hole does not show
    // again.
    treeHoleHeaps_[*hit]->run(heapUp(0.5));
    filledTreeHoles_[*hit]->run(delay(0.5), scaleTo(0.5, 0.8), delay(0.5), fadeIn(1), fadeOut(1));
    treeHoles_[*hit]->run(delay(2.5), fadeOut(1));
    after(2.5, hole.sparkle);
    return true;
}

void Garden_Making::leaveTreeHoles() {
    if (!groupCompletes(TreeHoleFill_Var))
        return;
    // Takes the shovel and cart out of the way while the plucker is in use. leaveStones brings
    // them back with the opposite distance.
    slideShovelAndCart(kRightward, 3);
    Tool_Slide(plucker_, kRightward, 4);
    runOnEach(stoneMarkers_, delay(5), show());
    announceToolChange(3, 4);
    closeGroup(5.1, &Garden_Making::GenVar_33, 5);
}

bool Garden_Making::pluckStone(Point point) {
    const auto hit = Tool_DragOnto(plucker_, kPluckerInHand, point, stoneMarkers_, Stone_Var, kPlucking);
    if (!hit)
        return false;
    const Script::Stone& stone = Script::kStones[*hit];
    // The marker is the target of the drag, so moving it away keeps a stone from being plucked
    // twice.
    park(stoneMarkers_[*hit], {8000, 8000});
    const Action wiggle = sequence(rotateBy(0.1, -10), rotateBy(0.1, 10));
    // The turns add up to nothing: each wiggle ends where it began, and -10, 30 and -20 make 0. A
    // change to one angle must be balanced in another, or the plucker goes home tilted.
    plucker_.run(hop(stone.plucker), wiggle, wiggle, rotateBy(0.1, -10), rotateBy(0.5, 30), delay(0.5),
                 rotateBy(0.01, -20), goHome(1));
    stones_[*hit]->run(delay(1), together(jumpTo(1, stone.place + Point{0, -80}, 60), rotateTo(1, -90)), fadeOut(1));
    // The hole has lain under the stone since set-up. It is shown at 1.1 seconds, just after the
    // stone has started to move at 1.
    stoneHoles_[*hit]->run(delay(1.1), show());
    after(1, &Garden_Making::Stone_Sound);
    after(3.1, &Garden_Making::GenVar_33);
    after(2.5, stone.sparkle);
    Hint_After(3);
    return true;
}

void Garden_Making::leaveStones() {
    if (!groupCompletes(Stone_Var))
        return;
    Tool_Slide(plucker_, kLeftward, 3.5);
    slideShovelAndCart(kLeftward, 4.5);
    runOnEach(stoneHoleRings_, delay(5.5), show());
    announceToolChange(3.5, 4.5);
    closeGroup(5.6, &Garden_Making::GenVar_36, 5.5);
}

// Stones and holes share an index, so the sparkle comes from kStones. The hole fades from 1.5 to
// 2.5 seconds, exactly while its heap sinks.
bool Garden_Making::fillStoneHole(Point point) {
    const auto hit =
        Tool_DragOnto(shovel_, kShovelOverStoneHoles, point, stoneHoleHeaps_, StoneHoleFill_Var, kFillingStoneHole);
    if (!hit)
        return false;
    const Script::StoneHole& hole = Script::kStoneHoles[*hit];
    dismiss(stoneHoleRings_[*hit]);
    tipShovel(hole.shovel, hole.sand, &Garden_Making::GenVar_36);
    stoneHoleHeaps_[*hit]->run(heapUp(0.5));
    stoneHoles_[*hit]->run(delay(1.5), fadeOut(1));
    after(2.5, Script::kStones[*hit].sparkle);
    return true;
}

void Garden_Making::leaveStoneHoles() {
    if (!groupCompletes(StoneHoleFill_Var))
        return;
    slideShovelAndCart(kRightward, 3);
    Tool_Slide(fork_, kRightward, 4);
    Meter_SlideIn(4);
    // Only the first ring of each furrow is shown, which makes ploughing start at the left and
    // lets the player choose the row.
    for (const auto& row : ploughRings_)
        row.front()->run(delay(5), show());
    closeGroup(4.1, &Garden_Making::GenVar_40, 5);
}

void Garden_Making::plough(Point point) {
    if (GenVar != kForkInHand)
        return;
    Probe_Follow(fork_, point);
    for (std::size_t row = 0; row < furrows_.size(); ++row) {
        const Pictures<4>& rings = ploughRings_[row];
        for (std::size_t i = 0; i < rings.size(); ++i) {
            // The visible test enforces the order within a furrow, since the later rings are
            // hidden until the stretch before them is done.
            if (!rings[i]->visible() || !fork_.reaches(rings[i]))
                continue;
            const Script::PloughRing& stretch = Script::kPloughRings[i];
            park(rings[i]);
            // The next ring waits as long as the furrow takes to grow, so it appears when the
            // ploughed part has reached its new length: 2 seconds after the first ring, 1 after
            // the others.
            if (i + 1 < rings.size())
                rings[i + 1]->run(delay(stretch.seconds), show());
            furrows_[row]->run(progressTo(stretch.seconds, stretch.percentage));
            // Twelve rings at 8.33 make 99.96, which is why leavePloughing asks for 99.2 and not
            // 100. Eleven make 91.63.
            Meter_Add(ploughBar_, 8.33);
            ToolLoop_Resume(ForkSound_Id);
            fork_.spray.emitter->setVisible(true);
        }
    }
}

void Garden_Making::leavePloughing() {
    if (!Meter_Completes(ploughBar_, 99.2))
        return;
    // The step kPloughed is a pause in which no tool can be taken. Etc_Method uses it at 1 second,
    // and GenVar_43 opens the sowing at 3.1.
    Tool_Drop(fork_, kPloughed);
    for (ProgressBar* furrow : furrows_)
        furrow->setPercentage(100);
    Tool_Leave(fork_);
    Meter_SlideOut(ploughBar_, 1);
    Meter_SlideIn(2);
    Tool_Slide(seedBag_, kRightward, 2);
    runOnEach(seedRings_, delay(3), show());
    after(1, &Garden_Making::Etc_Method);
    Hint_After(3);
    after(3.1, &Garden_Making::GenVar_43);
}

// Ends the move after one place, so places close together are sown by successive moves. Fifteen
// places at 6.6867 make 100.3, fourteen only 93.6.
bool Garden_Making::sow(Point point) {
    if (GenVar != kSeedsInHand)
        return false;
    Probe_Follow(seedBag_, point);
    for (std::size_t i = 0; i < seedRings_.size(); ++i) {
        if (!seedBag_.reaches(seedRings_[i]))
            continue;
        park(seedRings_[i]);
        Meter_Add(seedBar_, 6.686666666666667);
        Item_Sparkle(Script::kSeedPlaces[i], kQuarter);
        for (Picture* seed : seeds_[i])
            seed->setOpacity(kOpaque);
        return true;
    }
    return false;
}

void Garden_Making::leaveSowing() {
    if (!Meter_Completes(seedBar_))
        return;
    // Goes straight to kCanReady without a delayed setter, and Etc_Method has a row for that step
    // when it runs a second later.
    Tool_Drop(seedBag_, kCanReady);
    Tool_Leave(seedBag_);
    Meter_SlideOut(seedBar_, 1);
    Meter_SlideIn(2);
    Tool_Slide(can_, kRightward, 2);
    runOnEach(wateringRings_, delay(3), show());
    after(1, &Garden_Making::Etc_Method);
    Hint_After(2);
}

// Does not stop at the first ring, so one move may water several. Parking a ring keeps it from
// counting twice. Fifteen rings at 7 make 105, and fourteen make 98.
void Garden_Making::water(Point point) {
    if (GenVar != kCanInHand)
        return;
    Probe_Follow(can_, point);
    for (Picture* ring : wateringRings_) {
        if (!can_.reaches(ring))
            continue;
        park(ring);
        Meter_Add(wateringBar_, 7);
        after(0.01, &Garden_Making::rendomsound);
    }
}

void Garden_Making::leaveWatering() {
    if (!Meter_Completes(wateringBar_))
        return;
    Tool_Drop(can_, kMowerReady);
    for (Picture* ring : wateringRings_)
        ring->setVisible(false);
    park(can_.probe);
    Tool_Leave(can_);
    Meter_SlideOut(wateringBar_, 1);

    // While the clock runs, the seeds give way to grass.
    Clock_Run(2);
    // Seeds and furrows fade from 2 to 6 seconds, and the lawn and its strips fade in from 6 to
    // 10. The mower comes at 11, so it does not arrive before there is grass to cut. A change to
    // one of these delays has to be carried through the others.
    for (const auto& place : seeds_)
        runOnEach(place, delay(2), fadeOut(4));
    runOnEach(furrows_, delay(2), fadeOut(4));
    mownGrass_->run(delay(6), fadeIn(4));
    runOnEach(grassStrips_, delay(6), fadeIn(4));

    Tool_Slide(mower_, kRightward, 11);
    Meter_SlideIn(11);
    announceToolChange(1, 11);
    after(1, &Garden_Making::Etc_Method);
    Hint_After(12);
}

/// The mower stays on the lawn, while its probe goes on with the finger.
void Garden_Making::keepMowerOnLawn() {
    // Must run after Probe_Follow, which places the mower and the spray by the finger. The two are
    // corrected as a pair, or the clippings would fly from where the mower is not: at x 900 the
    // mower is set to 807 and the clippings to 877.97.
    Point mower = mower_.handle()->position();
    Point clippings = mower_.spray.emitter->position();
    if (mower.x >= 807.662048)
        std::tie(mower.x, clippings.x) = std::pair(807.F, 877.971985F);
    if (mower.x <= 73.915314)
        std::tie(mower.x, clippings.x) = std::pair(74.F, 140.619553F);
    if (mower.y <= 128.400177)
        std::tie(mower.y, clippings.y) = std::pair(129.F, 21.600161F);
    // The limits for y are tested apart from those for x, so in a corner both corrections apply.
    if (mower.y >= 626.400452)
        std::tie(mower.y, clippings.y) = std::pair(626.F, 519.600403F);
    mower_.handle()->setPosition(mower);
    mower_.spray.emitter->setPosition(clippings);
}

void Garden_Making::mow(Point point) {
    if (GenVar != kMowerInHand)
        return;
    Probe_Follow(mower_, point);
    keepMowerOnLawn();
    for (ProgressBar* strip : grassStrips_) {
        if (!mower_.reaches(strip))
            continue;
        // Each strip goes from 100 down to 5 in 95 steps of 1, and three strips make 285 steps. At
        // 0.350877 a step that fills the meter to 100, so the step size, the limit of 5 and the
        // number of strips belong together.
        if (strip->percentage() > 5) {
            strip->setPercentage(strip->percentage() - 1);
            Meter_Add(mowingBar_, 0.350877192982456);
            ToolLoop_Resume(CutterSound_Id);
        } else {
            clearStrip(strip);
        }
    }
}

// The stage ends at 98, which is reached after 280 of the 285 steps. Some grass may still stand
// then, so the strips are cleared here together.
void Garden_Making::leaveMowing() {
    if (!Meter_Completes(mowingBar_, 98, 97))
        return;
    // The step is kWandReady at once, though the wand slides in only at 2 seconds. A press still
    // has to land on the wand itself.
    Tool_Drop(mower_, kWandReady);
    std::ranges::for_each(grassStrips_, clearStrip);
    Tool_Leave(mower_);
    Meter_SlideOut(mowingBar_, 1);
    Tool_Slide(wand_, kLeftward, 2);
    after(0.5, &Garden_Making::GrassCleaningParticle_Method);
    announceToolChange(1, 2);
    after(2, &Garden_Making::Etc_Method);
    Hint_After(3);
}

// Reads the blower's position at each call, so the dust follows the tool as it moves.
void Garden_Making::BroomParticle_Method(float) {
    addBurst("broomDust15.plist", blower_.handle()->position() + Point{-70, -140}, kFull, 2);
}

// The burst goes to the item's place in the table and not to the picture, so it marks the spot on
// the lawn even while the item is being dragged.
void Garden_Making::markGarbage(std::size_t item) {
    // An item hangs from its right edge.
    addBurst("indication_particle.plist", Script::kGarbageItems[item].place + Point{-50, 0});
}

// Treats the whole list because a timer cannot say which item it is for. pickUpGarbage relies on
// this when it resets the others before raising the one in hand.
void Garden_Making::TrashZorder_Decrease(float) {
    for (Picture* item : garbage_)
        item->setZ(0);
}

} // namespace game
