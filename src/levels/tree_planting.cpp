/*
 * Runs a gardening level as a fixed sequence of dragging stages: tree holes are dug, carted clear,
 * planted, refilled and watered, then beds go through a similar round before worms are plucked and
 * flowers gathered. Set-up creates the pictures in advance, many hidden or waiting off to the
 * side. GenVar holds the step, and one array of flags per stage tells which targets are done. On
 * each finger move a stage's hit method animates one target and schedules the step's return, while
 * its leave method notices the finished group and brings in the next tool. Delays are matched by
 * hand to the animations, so they change together.
 */
#include "levels/tree_planting.h"

namespace game {

/// The places and timings of the meadow's targets, one row for each.
struct Tree_Planting::Script {
    using T = Tree_Planting;

    // The middle tree stands nearest, so it comes last.
    static constexpr std::array<Point, 3> kTrees{
        {{180.281555, 440.40033}, {773.408569, 434.40033}, {486.760559, 369.600281}}};

    // clang-format off
    struct TreeHole {
        // The heap's place serves three ends: the sand first shows there, cartSand sends it back
        // there unseen, and addProbes lays the watering target on it.
        Point place, heap, ring;
        // The shovel's spot is meant for the heap beside its hole. Once the heap has been pushed
        // away, scoopSand adds kAside, so the first hole's x of 213.6 becomes 313.6. The last
        // point is where watering sparkles.
        Point shovel, sapling, watered;
        // The sand timer runs when the heap appears and again when the soil comes back. The
        // sparkle is shared by digging, planting and refilling.
        Timer sand, sparkle;
    };
    // The rows run left, middle, right. The same index picks the heap, the ring, the cart load and
    // the flags of a hole, so a row can't be moved here without moving its row in kCartLoads.
    static inline const std::array<TreeHole, 3> kTreeHoles{{
        {{176.675919, 500.40036}, {175.774551, 514.800354}, {180.281555, 501.600403},
         {213.633682, 576.000427}, {182.084366, 506.40036}, {178.478745, 499.200348},
         &T::ShovelSand_Particle1, &T::Cutter1_ETC},
        {{484.056335, 432.000366}, {483.154907, 447.600372}, {487.661957, 434.40033},
         {521.014099, 506.40036}, {487.661957, 439.200348}, {488.563385, 429.600342},
         &T::ShovelSand_Particle2, &T::Cutter2_ETC},
        {{770.704346, 495.600372}, {768.901489, 514.800354}, {776.112793, 500.40036},
         {806.760681, 571.200378}, {774.309998, 505.200348}, {775.211304, 495.600372},
         &T::ShovelSand_Particle3, &T::Cutter3_ETC},
    }};

    /// The way of a tree hole's sand into the cart, and back again as soil.
    struct CartLoad {
        // The places assume that the cart has already arrived. The shovel tips its sand at the
        // second point and later scoops it up from there, and the third is where the sand lands
        // and the soil starts.
        Point place, shovel, aboveCart;
        // The two ready timers are started 0.1 s after the shovel's scooping ends: at 2.6 s after
        // a dig of 2.5 s, and at 1.1 s after a hop of 1 s.
        Timer scoopedSand, sandIsReady, soilIsReady;
    };
    static inline const std::array<CartLoad, 3> kCartLoads{{
        {{354.535339, 118.800194}, {396.61969, 249.60025}, {366.873169, 188.400192},
         &T::ShovelSand_Particle4, &T::CartVar1_2, &T::MatiVar1_2},
        {{325.690247, 124.800179}, {367.774628, 260.400269}, {332.619629, 201.600235},
         &T::ShovelSand_Particle5, &T::CartVar2_2, &T::MatiVar2_2},
        {{341.915649, 115.200241}, {383.098541, 252.000275}, {354.253448, 190.800217},
         &T::ShovelSand_Particle6, &T::CartVar3_2, &T::MatiVar3_2},
    }};

    struct Bed {
        Point place, heap, shovel;
        Point youngPlant, grownPlant, wateringTarget, watered;
        // The first timer goes with the heap being pushed out of the hole, the second with its
        // being pushed back in.
        Timer dugSand, filledSand, sparkle;
    };
    // The first three rows are the upper row of beds and the last two the lower. Both facts are
    // used by index: water() lights the first three patches again, and growFlowers() raises beds 3
    // and 4.
    static inline const std::array<Bed, 5> kBeds{{
        {{225.352005, 247.200287}, {225.352005, 262.800262}, {262.309753, 325.200287},
         {229.859055, 310.800262}, {223.54921, 340.800262}, {227.1548, 258.000244}, {228.957657, 243.600266},
         &T::TreeSand_Particle1, &T::TreeSand_Particle6, &T::Plant1_ETC},
        {{472.338013, 247.200287}, {471.436615, 261.60025}, {508.394379, 320.400299},
         {478.647888, 313.200256}, {467.830994, 349.200287}, {477.74646, 258.000244}, {475.943634, 243.600266},
         &T::TreeSand_Particle2, &T::TreeSand_Particle7, &T::Plant2_ETC},
        {{706.704346, 247.200287}, {709.408508, 266.400269}, {742.760681, 325.200287},
         {712.112732, 316.800262}, {701.295837, 351.600311}, {711.211304, 256.800232}, {711.211304, 242.400223},
         &T::TreeSand_Particle3, &T::TreeSand_Particle8, &T::Plant3_ETC},
        {{332.619629, 85.200218}, {329.014038, 104.400162}, {365.070374, 165.60022},
         {336.225311, 152.400177}, {325.408356, 187.200256}, {337.126709, 96.000198}, {334.422455, 79.200211},
         &T::TreeSand_Particle4, &T::TreeSand_Particle9, &T::Plant4_ETC},
        {{596.732422, 85.200218}, {600.338074, 99.600189}, {634.591614, 156.000229},
         {600.338074, 152.400177}, {587.718323, 187.200256}, {598.535278, 97.200226}, {599.436707, 80.400162},
         &T::TreeSand_Particle5, &T::TreeSand_Particle10, &T::Plant5_ETC},
    }};

    /// The flowers of one bed. The first two can be picked.
    struct Bloom {
        const char* file;
        float firstScale;
        // Each bed needs at least two places, because homeOfFlower reads places 0 and 1. The scale
        // above is applied to the first flower alone.
        std::vector<Point> places;
    };
    static inline const std::array<Bloom, 5> kBlooms{{
        {"red_flower_2.png", 1.5,
         {{249.690018, 435.600342}, {289.35202, 361.200317}, {189.295654, 374.40033}, {184.788605, 313.200256},
          {250.591461, 313.200256}}},
        {"yelloow_flower_2.png", 1.5,
         {{485.859161, 446.40036}, {427.267548, 406.800323}, {467.830994, 386.400299}, {527.323914, 392.400299},
          {430.87323, 328.800262}, {497.577454, 336.000275}, {549.859131, 340.800262}}},
        {"blue_flower_1.png", 1,
         {{716.619812, 458.40033}, {659.831055, 422.40033}, {780.619812, 423.600342}, {793.239624, 318.000305},
          {740.957886, 363.600281}, {675.154968, 339.600311}}},
        {"white_flower_2.png", 1.5,
         {{360.563324, 283.200256}, {394.816864, 230.400208}, {405.633728, 165.60022}, {287.549194, 249.60025},
          {331.718262, 229.200272}, {359.661896, 187.200256}, {319.999939, 152.400177}, {275.830902, 182.400208}}},
        {"pink_flower_1.png", 1,
         {{612.056396, 285.60025}, {548.957764, 228.000244}, {682.366333, 237.600266}, {653.521179, 139.200241},
          {619.267639, 192.000244}, {561.577454, 145.200241}}},
    }};

    // One spot for each pickable flower, under the same index, so two flowers never land on the
    // same one. Five beds with two pickable flowers each make the ten.
    static constexpr std::array<Point, 10> kBasketSpots{{
        {55.887154, 96.800156}, {79.323761, 95.600189},
        {100.056168, 95.600189}, {118.084366, 95.600189},
        {137.915359, 116.000198}, {121.689987, 123.200233},
        {111.774506, 129.200241}, {98.25338, 135.200241},
        {81.126587, 136.400169}, {70.3097, 137.600204},
    }};
    // clang-format on

    static Point homeOfFlower(std::size_t pickable) { return kBlooms[pickable / 2].places[pickable % 2]; }

    struct Worm {
        Point place, plucker;
        // The first half-second's movement in y, which is then undone. The sign decides which way
        // a worm starts, so the third moves against the other two.
        float bob;
        // Seconds from the end of the bed watering. bringOutWorms shows the wormRings_ at 7 s, and
        // the latest worm is fully out at 6 + 0.5 s, so a value above 6.5 would put the ring
        // before the worm.
        double peepsAfter;
        Timer sparkle;
    };
    static inline const std::array<Worm, 3> kWorms{{
        {{385.802795, 247.200287}, {443.49292, 268.800262}, 5, 4, &T::Iyal1_ETC},
        {{625.577515, 266.400269}, {685.070557, 289.200256}, 5, 6, &T::Iyal2_ETC},
        {{517.408447, 80.400162}, {567.887329, 102.000206}, -5, 5, &T::Iyal3_ETC},
    }};
};

namespace {

constexpr Point kTray{138.816727, 90.000191};
// Lies 500 to the left of kTray at the same height, so that a level slide brings a thumbnail to
// the tray.
constexpr Point kTrayWaiting{-361.183273, 90.000191};
constexpr Point kShowerHome{89.239273, 36.000187};
/// From the finger to the shovel's blade.
constexpr Point kBlade{-30, -60};
/// From a hole to where its heap is pushed.
constexpr Point kAside{100, 0};

constexpr Look kHiddenLowRing{.z = 10, .hidden = true};
constexpr Look kOnTop{.z = 12};
constexpr Look kHiddenOnTop{.z = 12, .hidden = true};

// The z of the shovel in hand. What it carries lies one above.
constexpr int kSandShovelZ = 5;
// Higher than for sand, since the soil is lifted out of the cart. With its load at 11 the shovel
// still stays below the tools at 12.
constexpr int kSoilShovelZ = 10;

// The values of FlowerPick_Var.
constexpr int kOnPlant = 0;
// A flower held by the finger. Letting go turns it back to kOnPlant, unless it has reached the
// basket first.
constexpr int kHeld = 1;
constexpr int kInBasket = 2;
constexpr int kAllInBasket = 3;

/// The shovel bites into the ground at a spot and levers the sand up.
Action dig(Point spot) {
    // Takes 2.5 s: 0.5 for the hop, 1 and 0.5 for the turns, 0.5 of rest. The two turns cancel
    // out, so the shovel ends upright. Sand that should appear as the blade comes up is due at 2
    // s.
    return sequence(hop(spot), rotateBy(1, -25), rotateBy(0.5, 25), delay(0.5));
}

void slipUnder(Picture* shovel, Picture* heap) {
    // The heap must be one above the shovel for the blade to vanish beneath it. Both values are
    // below kSandShovelZ, so the shovel has to be raised again afterwards.
    shovel->setZ(2);
    heap->setZ(3);
}

/// A tool that is taken from a supply, which stays in sight meanwhile.
Tool takenFrom(Piece* supply, Piece* piece) {
    // The supply stays because several pieces come from it: three saplings from one plate, five
    // plants from one thumbnail.
    return {.pieces = {piece}, .thumbnail = supply, .thumbnailStays = true};
}

} // namespace

// The order matters. addProbes reads the watering rings and completes tools that must exist by
// then, and it assigns the two waterings afresh, so Meter_Create may take the addresses of their
// bars only after it.
void Tree_Planting::Level_SetUp() {
    addMeadow();
    addBeds();
    addFlowers();
    addWorms();
    addMarkersAndCart();
    Buttons_Create();
    addShovelAndSaplings();
    addLaterToolsAndBasket();
    Clock_Create();
    addProbes();
    Meter_Create({-464.845249, 384.000336}, {35.154751, 384.000336}, {&treeWatering_.bar, &bedWatering_.bar});
}

void Tree_Planting::addMeadow() {
    constexpr Point kSun{705.802856, 691.200439};
    addPicture("tree_planting_view_bg.png", kCentre);
    sunRays_ = addPicture("sun_animation.png", kSun, {.z = 10, .hidden = true});
    // The turning starts at once, though the rays are hidden, and is left running. Later code
    // needs just to show and hide them.
    sunRays_->run(forever(rotateBy(8, 360)));
    // Waits to the right of its place by the length of one slide, so that sliding it by kLeftward
    // puts it exactly in front of the rays, which don't move.
    sun_ = addPicture("sun.png", kSun + Point{kRightward, 0}, {.z = 10});
    sunlight_ = addPicture("sun_light.png", {491.267609, 360.000305}, {.z = 10, .hidden = true});

    // The bottom anchor makes a tree grow up out of the ground when it is scaled from 0. kTrees
    // runs left, right, middle, so an index into trees_ doesn't name the same spot as one into
    // treeHoles_. growTrees gets by because it treats the three alike.
    trees_ = addEach("tree.png", Script::kTrees, {.anchor = {0.5, 0}, .scale = 0});
    treeHoles_ = addEach("shovel_hole_ani_3.png", forEach(Script::kTreeHoles, &Script::TreeHole::place), kHidden);
    sandHeaps_ = addEach("shovel_hole_sand.png", forEach(Script::kTreeHoles, &Script::TreeHole::heap), kHidden);
    // One picture serves all three loads of soil. The place given here is provisional: scoopSoil
    // sets the right one each time.
    carriedSoil_ = addPicture("shovel_hole_sand.png", Script::kCartLoads[0].aboveCart, kHidden);
    treeRings_ = addRings(forEach(Script::kTreeHoles, &Script::TreeHole::ring), kHiddenRing);
}

void Tree_Planting::addBeds() {
    bedHoles_ = addEach("shovel_hole_ani_3.png", forEach(Script::kBeds, &Script::Bed::place), kHidden);
    bedHeaps_ = addEach("shovel_hole_sand.png", forEach(Script::kBeds, &Script::Bed::heap), kHidden);
    youngPlants_ = addEach("plant_use.png", forEach(Script::kBeds, &Script::Bed::youngPlant), kHidden);
    grownPlants_ = addEach("Plant51.png", forEach(Script::kBeds, &Script::Bed::grownPlant), kHidden);
    // Stands on the same points as the grown plants, so that growFlowers can swap one for the
    // other on the spot.
    floweringPlants_ = addEach("Plant52.png", forEach(Script::kBeds, &Script::Bed::grownPlant), kHidden);
}

void Tree_Planting::addFlowers() {
    flowers_ = forEach(Script::kBlooms, [this](const Script::Bloom& bloom) {
        std::vector<Picture*> flowers;
        flowers.reserve(bloom.places.size());
        for (const Point place : bloom.places)
            flowers.push_back(addPicture(bloom.file, place, kHidden));
        // front() needs a bed with at least one flower.
        flowers.front()->setScale(bloom.firstScale);
        return flowers;
    });
    // Two flowers per bed, numbered through: index 7 is bed 7 / 2 = 3 and flower 7 % 2 = 1, whose
    // home is (394.8, 230.4). homeOfFlower uses the same rule, and the two must agree or a dropped
    // flower would fly to another's place.
    for (std::size_t i = 0; i < pickableFlowers_.size(); ++i) {
        pickableFlowers_[i] = flowers_[i / 2][i % 2];
        flowerIndicators_[i] =
            addRing(Script::homeOfFlower(i), {.z = 100, .scale = 0.3, .hidden = true}, "round_indicator.png");
    }
}

void Tree_Planting::addWorms() {
    for (std::size_t i = 0; i < worms_.size(); ++i) {
        const Script::Worm& worm = Script::kWorms[i];
        // Both frames lie on the same point and bob in step, so the change from the peeping one to
        // the full worm causes no jump.
        const Pictures<2> frames = addEach<2>("germs_22%d.png", {worm.place, worm.place}, kHidden);
        runOnEach(frames, forever(moveBy(0.5, {0, worm.bob}), moveBy(0.5, {0, -worm.bob})));
        peepingWorms_[i] = frames[0];
        worms_[i] = frames[1];
    }
    wormRings_ = addRings(forEach(Script::kWorms, &Script::Worm::place), kHiddenRing);
}

void Tree_Planting::addMarkersAndCart() {
    const auto beds = forEach(Script::kBeds, &Script::Bed::place);
    bedRings_ = addRings(beds, kHiddenRing);
    bedWateringRings_ = addRings(beds, kHiddenLowRing);
    const auto holes = forEach(Script::kTreeHoles, &Script::TreeHole::ring);
    // The holes get two sets of rings beside treeRings_, as the three have different lives: these
    // mark where to water, while soilRings_ appear one by one and are the targets for the returned
    // soil.
    treeWateringRings_ = addRings(holes, kHiddenLowRing);
    soilRings_ = addRings(holes, kHiddenRing);

    constexpr Point kCartWaits{876.169128 - 1000, 118.800194};
    cartBack_ = addPicture("cart_back.png", kCartWaits);
    // The loads are placed where the cart will stand, not where it waits, so the cart's first
    // slide must leave them out. They are added between its back and front, which puts them inside
    // it as long as the three share one z.
    cartLoads_ = addEach("shovel_hole_sand.png", forEach(Script::kCartLoads, &Script::CartLoad::place), kHidden);
    cartFront_ = addPicture("cart_front.png", kCartWaits);
}

void Tree_Planting::addShovelAndSaplings() {
    Piece* seedPlate = addPiece("seed_tree_plate.png", {-410.760727, 43.200203});

    shovelThumbnail_ = addPiece("shovel_thumb.png", kTrayWaiting);
    shovel_ = addPiece("shovel_use.png", kTray, kHidden);
    // Five tools share one shovel and one thumbnail but are separate copies, since each gets its
    // own probe in addProbes and is dragged in its own step.
    holeShovel_ = heapShovel_ = soilShovel_ = digShovel_ = fillShovel_ = {
        .pieces = {shovel_},
        .thumbnail = shovelThumbnail_,
        .probeOffset = kBlade,
        .onPickUp = [this] { shovel_->setZ(kSandShovelZ); },
    };
    // Replaces the shared pick-up action after the copies were made, so the other four keep the
    // sand height.
    soilShovel_.onPickUp = [this] {
        shovel_->setZ(kSoilShovelZ);
        carriedSoil_->setZ(kSoilShovelZ + 1);
    };

    saplingThumbnails_ = addEach<3>("seed_tree_thumb.png",
                                    {{{-452.225533, 75.600189}, {-366.591705, 75.600189}, {-409.859306, 56.400143}}});
    // Same picture as the sapling in hand. plantSapling hides one and shows the other at the same
    // moment, so it seems to stay in the ground.
    plantedSaplings_ = addEach("seed_tree_use.png", forEach(Script::kTreeHoles, &Script::TreeHole::sapling), kHidden);
    sapling_ = takenFrom(seedPlate, addPiece("seed_tree_use.png", {87.436447, 56.400143}, kHidden));
}

void Tree_Planting::addLaterToolsAndBasket() {
    Piece* canThumbnail = addPiece("water_can_thumb1.png", kTrayWaiting, kOnTop);
    // One can and one spray for both waterings. The copies differ in what is set afterwards: the
    // variable that keeps the sound's id, and the probe.
    treeCan_ = bedCan_ = {
        .pieces = {addPiece("water_can_use1.png", kTray, kHiddenOnTop)},
        .thumbnail = canThumbnail,
        .probeOffset = {-80, -150},
        .spray = {add<Emitter>("ShowerGame.plist", kShowerHome, kHiddenOnTop), {-45, -50}, kShowerHome},
    };
    treeCan_.loop = {"shower_1.mp3", &TreeShowerSound_Id};
    bedCan_.loop = {"shower_1.mp3", &BedShowerSound_Id};

    Piece* plantThumbnail = addPiece("plant_use.png", kTrayWaiting, kOnTop);
    plant_ = takenFrom(plantThumbnail, addPiece("plant_use.png", kTray, kHiddenOnTop));
    plucker_ = {.pieces = {addPiece("plucker_use.png", kTrayWaiting, kOnTop)}, .probeOffset = {-55, -35}};

    constexpr Point kBasketWaits{-391.183273, 140.000191};
    basketBack_ = addPicture("flower_basket_back.png", kBasketWaits, kOnTop);
    // At 17 the front is above the flowers, which pickFlowers puts at 14 and 15, and the back at
    // 12 is below them. That is what makes them lie in the basket.
    basketFront_ = addPicture("flower_basket_front.png", kBasketWaits, {.z = 17});
}

void Tree_Planting::addProbes() {
    // Far to the right of the meadow, so that a probe can't touch a target before its tool is
    // dragged.
    constexpr Point kWaits{3100.957619, 90.000191};
    for (Tool* tool : {&holeShovel_, &plucker_, &fillShovel_, &digShovel_, &plant_, &heapShovel_, &soilShovel_})
        tool->probe = addProbe(kWaits, 0.25);

    // An unseen target's opacity tells how thirsty its plant still is.
    const auto thirstyAt = [this](Point place, Picture* ring, Point sparkle) {
        Picture* target = addProbe(place);
        // The same probe stands first and second, so the area that is rubbed is also the picture
        // whose opacity changes.
        return Patch{target, target, ring, sparkle};
    };
    treeCan_.probe = addProbe(kWaits, 2);
    // The two rates balance the number of patches: 3 / 2.94 and 5 / 4.9 both come to about 1.02,
    // so trees and beds need about the same amount of watering in all. Adding a patch means
    // changing its rate as well.
    treeWatering_ = {.tool = &treeCan_, .change = -2.94};
    for (std::size_t i = 0; i < Script::kTreeHoles.size(); ++i)
        treeWatering_.patches.push_back(
            thirstyAt(Script::kTreeHoles[i].heap, treeWateringRings_[i], Script::kTreeHoles[i].watered));
    bedCan_.probe = addProbe(kWaits, 2);
    bedWatering_ = {.tool = &bedCan_, .change = -4.9};
    for (std::size_t i = 0; i < Script::kBeds.size(); ++i)
        bedWatering_.patches.push_back(
            thirstyAt(Script::kBeds[i].wateringTarget, bedWateringRings_[i], Script::kBeds[i].watered));
}

// The wait shifts the whole entrance. The rings follow the shovel by a second, so with a wait of 0
// they show after 1 s.
void Tree_Planting::Level_FirstTools(double wait) {
    Tool_Enter(shovelThumbnail_, kTray, wait);
    for (Picture* picture : {treeRings_[0], treeRings_[1], treeRings_[2], holeShovel_.probe, cartBack_}) {
        // After the start button the rings stand still, since this ends their turning too.
        if (wait == 0)
            picture->stopActions();
        picture->run(delay(wait + 1), show());
    }
}

void Tree_Planting::Level_PickUps(Point point) {
    // Each row pairs a ready step with the tool it allows, and a shovel for one stage can't be
    // taken up in another although all look the same.
    const PickUps pickUps{
        {kTreeHolesReady, holeShovel_}, {kHeapsReady, heapShovel_}, {kSaplingsReady, sapling_},
        {kSoilReady, soilShovel_},      {kTreeCanReady, treeCan_},  {kBedsReady, digShovel_},
        {kPlantsReady, plant_},         {kFillsReady, fillShovel_}, {kBedCanReady, bedCan_},
    };
    Tool_TryPickUp(pickUps, point);
    // Its step lasts while the flowers grow, long after it has been put away.
    if (plucker_.handle()->visible())
        Tool_TryPickUp(plucker_, kPluckerReady, point);
    // A scooped load lies with the shovel out in the meadow, so there is no thumbnail to touch and
    // the shovel itself is tested. Passing GenVar as the step leaves it unchanged; the load's flag
    // alone says that it is being carried.
    const bool loadWaits = std::ranges::count(CartVar, kOnShovel) + std::ranges::count(MatiVar, kOnShovel) > 0;
    if (loadWaits && shovel_->contains(point))
        Tool_PickUp(ladenShovel_, GenVar, point);
    if (GenVar == kFlowers)
        pickFlowers(point);
}

void Tree_Planting::pickFlowers(Point point) {
    for (std::size_t i = 0; i < pickableFlowers_.size(); ++i) {
        Picture* picked = pickableFlowers_[i];
        if (FlowerPick_Var[i] != kOnPlant || !picked->contains(point))
            continue;
        FlowerPick_Var[i] = kHeld;
        // A flower that was just dropped may still be flying home, and that movement would pull
        // against the finger.
        picked->stopActions();
        dismiss(flowerIndicators_[i]);
        // Every flower is lifted to 14, between the back and the front of the basket, and the held
        // one goes above the rest. Setting all of them each time also lowers the one picked
        // before.
        for (const auto& bed : flowers_)
            for (Picture* flower : bed)
                flower->setZ(flower == picked ? 15 : 14);
        play(kButtonClick);
        Hint_Hide();
    }
}

void Tree_Planting::Level_TouchEnded(Point /*point*/) {
    Tool_Return();
    // Only the last flower leaves this step behind: the can is put back unseen, and the level rests.
    if (GenVar == kCanOverTrees) {
        setStep(kTreeCanReady);
        play(kToolBack);
        treeCan_.run(goHome(0.5));
        treeCan_.spray.emitter->run(moveTo(0.5, kShowerHome));
    }
    for (std::size_t i = 0; i < pickableFlowers_.size(); ++i) {
        if (FlowerPick_Var[i] != kHeld)
            continue;
        // Flowers already in the basket have another flag by now, so they stay there when the
        // finger lifts. The indicator returns after 0.5 s, just as the flower arrives.
        FlowerPick_Var[i] = kOnPlant;
        play(kItemBack);
        pickableFlowers_[i]->run(moveTo(0.5, Script::homeOfFlower(i)));
        flowerIndicators_[i]->run(delay(0.5), show());
    }
}

void Tree_Planting::GenRightPointer_Method(float) {
    constexpr Point kAtCart{352.450684, 111.600197};
    // Each row holds a condition, a starting point and where to drag to. Finished groups are
    // recognised by their flags. For the first hole the cart row starts at x 305.6 and the soil
    // row ends at 205.6: the difference is kAside, by which the heap was moved. The last row is
    // the worm row's path reversed, from a bed to the basket.
    Hint_Choose({
        {GenVar == kTreeHolesReady, {156.844971, 66.000191}, {{521.915466, 392.400299}}},
        {allAre(TreeHole_Var, kGroupDone), {156.844971, 66.000191}, {{623.774719, 405.600311}}},
        {allAre(CartVar, kAllDelivered), {109.070267, 19.200182}, {{506.591553, 398.400299}}},
        {allAre(MatiVar, kAllDelivered), {191.999878, 27.600166}, {{506.591553, 398.400299}}},
        {CartVar[0] == kScooped, {305.577393, 476.40033}, kAtCart},
        {CartVar[1] == kScooped, {605.746521, 410.40033}, kAtCart},
        {CartVar[2] == kScooped, {901.40863, 477.600372}, kAtCart},
        {allAre(Sapling_Var, kGroupDone), {145.126633, 62.400146}, {{363.267548, 114.000214}}},
        {MatiVar[0] == kScooped, kAtCart, {{205.577393, 476.40033}}},
        {MatiVar[1] == kScooped, kAtCart, {{505.746521, 410.40033}}},
        {MatiVar[2] == kScooped, kAtCart, {{801.40863, 477.600372}}},
        {GenVar == kBedsReady, {146.028046, 64.800163}, {{205.520996, 207.600235}}},
        {allAre(PlantPut_Var, kGroupDone), {146.028046, 63.600178}, {{351.549225, 212.400208}}},
        {allAre(BedHole_Var, kGroupDone), {146.028046, 68.400154}, {{237.971725, 216.000259}}},
        {allAre(BedFill_Var, kGroupDone), {192.901291, 27.600166}, {{247.887238, 210.000259}}},
        {GenVar == kPluckerReady, {137.013947, 39.600174}, {{402.929535, 222.000259}}},
        {allAre(Worm_Var, kGroupDone), {402.929535, 222.000259}, {{137.013947, 39.600174}}},
    });
}

void Tree_Planting::Etc_Method(float) {
    // closeGroup schedules this 3 s after each group it ends, but it makes a sound just for the
    // tree holes: that step is still set then, as its timer comes 4.6 s after the last dig.
    if (GenVar == kDiggingTreeHole)
        after(0.25, &Tree_Planting::rendomsound);
}

void Tree_Planting::GenVar_6(float) {
    setStep(kSaplingsReady);
    // Ends the state kAllDelivered, so the hint row that asks for it stops matching. leaveCarting
    // asks for its hint at 6 s and calls this at 6.1 s, which keeps the row valid for that one
    // hint. Later calls, one per planted sapling, merely write the same value again.
    CartVar.fill(kCartingClosed);
}

void Tree_Planting::Level_TouchMoved(Point point) {
    // A hit returns before its group is checked, so the end of a group is noticed on the move
    // after its last hit. If the finger lifts first, that waits for the next touch. A new stage
    // needs both halves here, with the hit in front of the check.
    if (digTreeHole(point))
        return;
    leaveTreeHoles();
    if (scoopSand(point) || cartSand(point))
        return;
    leaveCarting();
    if (plantSapling(point))
        return;
    leaveSaplings();
    if (scoopSoil(point) || returnSoil(point))
        return;
    leaveSoil();
    if (water(treeWatering_, kCanOverTrees, point, kBedsReady))
        growTrees();
    if (digBed(point))
        return;
    leaveBeds();
    if (setPlant(point))
        return;
    leavePlants();
    if (fillBed(point))
        return;
    leaveFills();
    if (water(bedWatering_, kCanOverBeds, point, kPluckerReady))
        bringOutWorms();
    if (pluckWorm(point))
        return;
    leaveWorms();
    carryFlowers(point);
    leaveFlowers();
}

/// How every group ends: its praise if there is any, the next stage's step and its hint.
void Tree_Planting::closeGroup(double setterAfter, Timer setter, double hintAfter) {
    // This has to fire later than the setter of the group's last target, or that one would put the
    // old step back. The tree holes leave 6.1 s against 4.6 s. Keep this gap when animations get
    // longer.
    after(setterAfter, setter);
    after(3, &Tree_Planting::Etc_Method);
    Hint_After(hintAfter);
}

/// The shovel digs under a heap, pushes it sideways and goes back to the tray.
void Tree_Planting::shiftHeap(Picture* heap, Point spot, float distance, Timer sand, Timer sparkle, Timer setter) {
    // A positive distance empties a hole and a negative one fills it. The same push is given to
    // shovel and heap, so they move as one.
    const Action push = moveBy(1, {distance, 0});
    slipUnder(shovel_, heap);
    after(3.5, &Tree_Planting::Shovel_ZorderUp);
    // Runs for 4.5 s: 2.5 to dig, 1 to push and 1 to go home. The thumbnail returns at that
    // moment, and the setter comes 0.1 s later so that the next dig can't begin with the shovel
    // still out.
    shovel_->run(dig(spot), push, goHome(1), hide());
    shovelThumbnail_->run(delay(4.5), show());
    // Shows at 2 s, when the blade is up again, and starts moving at 2.5 s together with the
    // shovel. For a bed being filled the heap is already in sight and showing it changes nothing.
    heap->run(delay(2), show(), delay(0.5), push);
    after(2, sand);
    after(1.5, &Tree_Planting::Shovel_Sound);
    after(4.5, sparkle);
    after(4.6, setter);
}

bool Tree_Planting::digTreeHole(Point point) {
    // Level_FirstTools shows this probe along with the rings, so it is hidden again once the
    // shovel is dragged.
    if (GenVar == kShovelOverTreeHoles)
        holeShovel_.probe->setVisible(false);
    const auto hit =
        Tool_DragOnto(holeShovel_, kShovelOverTreeHoles, point, sandHeaps_, TreeHole_Var, kDiggingTreeHole);
    if (!hit)
        return false;
    const Script::TreeHole& hole = Script::kTreeHoles[*hit];
    dismiss(treeRings_[*hit]);
    shiftHeap(sandHeaps_[*hit], hole.shovel, kAside.x, hole.sand, hole.sparkle, &Tree_Planting::GenVar_0);
    treeHoles_[*hit]->run(delay(2), show());
    return true;
}

void Tree_Planting::leaveTreeHoles() {
    if (!groupCompletes(TreeHole_Var))
        return;
    after(5, &Tree_Planting::ToolCome_Sound);
    // Waits 5 s because the last heap may still be on its way, which takes 4.5 s.
    Tool_Slide({cartBack_, cartFront_}, kRightward, 5);
    // The rings follow the heaps by kAside, still unseen, and show at 6 s when they are in place.
    // The move is relative, so it counts on each ring having kept its position when it was
    // dismissed.
    runOnEach(treeRings_, delay(5), moveBy(1, kAside), show());
    closeGroup(6.1, &Tree_Planting::GenVar_3, 6);
}

/// Until it is unloaded, the shovel's home is where it scooped, and its load serves as its probe.
void Tree_Planting::loadShovel(int& flag, Picture* load, Point shovelRests, Point loadRests, int z) {
    shovel_->setHome(shovelRests);
    ladenShovel_ = {.pieces = {shovel_}, .probe = load, .probeOffset = kBlade};
    // The flag is captured by reference and used long after this method has returned. Callers must
    // pass an element of a member array such as CartVar, never a local variable.
    ladenShovel_.onPickUp = [this, &flag, load, z] {
        flag = kCarried;
        load->stopActions();
        shovel_->setZ(z);
        load->setZ(z + 1);
    };
    // Letting go makes the load available again: Level_PickUps looks for this flag before it
    // offers the shovel.
    ladenShovel_.onLetGo = [&flag, load, loadRests] {
        flag = kOnShovel;
        load->run(moveTo(0.5, loadRests));
    };
}

/// Drags a load that is being carried. True once it has reached its target; the step stays as it is.
bool Tree_Planting::unloadShovel(int& flag, Point point, const Node* target) {
    // The flag comes first, so for loads that aren't in hand the shovel isn't dragged at all. With
    // GenVar given as both the step required and the step to follow, the check always fits and the
    // step is left alone.
    if (flag != kCarried || !Tool_DragOnto(ladenShovel_, GenVar, point, target, GenVar))
        return false;
    flag = kDelivered;
    // Must come before the caller sends the shovel home, otherwise it would go back to the place
    // where it scooped.
    shovel_->setHome(kTray);
    return true;
}

void Tree_Planting::slideShovelAndCart(float distance, double wait) {
    // The loads travel with the cart, since they are separate pictures and would be left hanging
    // in the meadow.
    Tool_Slide({shovelThumbnail_, cartBack_, cartFront_, cartLoads_[0], cartLoads_[1], cartLoads_[2]}, distance, wait);
}

bool Tree_Planting::scoopSand(Point point) {
    const auto hit = Tool_DragOnto(heapShovel_, kShovelOverHeaps, point, sandHeaps_, CartVar, kCartingSand);
    if (!hit)
        return false;
    const Script::TreeHole& hole = Script::kTreeHoles[*hit];
    const Script::CartLoad& load = Script::kCartLoads[*hit];
    dismiss(treeRings_[*hit]);
    slipUnder(shovel_, sandHeaps_[*hit]);
    shovel_->run(dig(hole.shovel + kAside));
    // The heap itself becomes the load. Both resting places include kAside, because digging left
    // the heap 100 to the right of its hole.
    loadShovel(CartVar[*hit], sandHeaps_[*hit], hole.shovel + kAside, hole.heap + kAside, kSandShovelZ);
    after(0.5, &Tree_Planting::Shovel_Sound);
    after(2.6, load.sandIsReady);
    after(2, load.scoopedSand);
    after(2, &Tree_Planting::rendomsound);
    Hint_After(2.5);
    return true;
}

bool Tree_Planting::cartSand(Point point) {
    for (std::size_t i = 0; i < CartVar.size(); ++i) {
        if (!unloadShovel(CartVar[i], point, cartFront_))
            continue;
        const Script::CartLoad& load = Script::kCartLoads[i];
        slipUnder(shovel_, sandHeaps_[i]);
        after(0.75, &Tree_Planting::Shovel_ZorderUp);
        // Takes 3.5 s in all, from the hop of 0.5 to the way home of 1, which is when the
        // thumbnail shows. The step is set 0.1 s later.
        shovel_->run(hop(load.shovel), rotateBy(0.5, -25), rotateBy(1, 25), delay(0.5), goHome(1), hide());
        shovelThumbnail_->run(delay(3.5), show());
        // Unseen, the heap goes back to its hole, where it shows again when the soil is returned.
        sandHeaps_[i]->run(hop(load.aboveCart), delay(0.25), hide(), moveTo(1, Script::kTreeHoles[i].heap));
        // Shows at 0.75 s, exactly when the heap above the cart vanishes after 0.5 + 0.25 s, so
        // the sand seems to settle in the cart.
        cartLoads_[i]->run(delay(0.75), show());
        after(0.5, &Tree_Planting::Shovel_Sound);
        after(3.6, &Tree_Planting::GenVar_3);
        after(3.5, &Tree_Planting::rendomsound);
        return true;
    }
    return false;
}

void Tree_Planting::leaveCarting() {
    if (!groupCompletes(CartVar, kDelivered, kAllDelivered))
        return;
    slideShovelAndCart(kLeftward, 4);
    slideSeedPlate(kRightward, 5);
    // Takes the rings back over the holes. This is more than a marker's move: plantSapling uses
    // these rings as its drop targets.
    runOnEach(treeRings_, delay(5), moveBy(1, {-kAside.x, 0}), show());
    announceToolChange(4, 5);
    closeGroup(6.1, &Tree_Planting::GenVar_6, 6);
}

void Tree_Planting::slideSeedPlate(float distance, double wait) {
    Tool_Slide(sapling_, distance, wait);
    for (Picture* thumbnail : saplingThumbnails_)
        Tool_Slide(thumbnail, distance, wait);
}

bool Tree_Planting::plantSapling(Point point) {
    const auto hit = Tool_DragOnto(sapling_, kSaplingInHand, point, treeRings_, Sapling_Var, kPlantingSapling);
    if (!hit)
        return false;
    const Script::TreeHole& hole = Script::kTreeHoles[*hit];
    // The ring is parked rather than dismissed since it is the target itself. Where the target is
    // a heap, dismissing its ring is enough.
    park(treeRings_[*hit]);
    sapling_.run(hop(hole.sapling, 1), hide());
    plantedSaplings_[*hit]->run(delay(1), show());
    after(1.1, &Tree_Planting::GenVar_6);
    after(1, hole.sparkle);
    return true;
}

void Tree_Planting::leaveSaplings() {
    if (!groupCompletes(Sapling_Var))
        return;
    slideSeedPlate(kLeftward, 1.5);
    // The cart comes back with its loads for the refilling, a second after the plate begins to
    // leave, so the two don't cross on the tray.
    slideShovelAndCart(kRightward, 2.5);
    announceToolChange(1.5, 2.5);
    closeGroup(3.6, &Tree_Planting::GenVar_9, 3.5);
}

bool Tree_Planting::scoopSoil(Point point) {
    const auto hit = Tool_DragOnto(soilShovel_, kShovelOverCart, point, cartLoads_, MatiVar, kReturningSoil);
    if (!hit)
        return false;
    const Script::CartLoad& load = Script::kCartLoads[*hit];
    park(soilShovel_.probe);
    shovel_->run(hop(load.shovel, 1));
    loadShovel(MatiVar[*hit], carriedSoil_, load.shovel, load.aboveCart, kSoilShovelZ);
    // Set on every scoop because the one picture is shared. It stays hidden until the shovel
    // arrives after 1 s.
    carriedSoil_->setPosition(load.aboveCart);
    carriedSoil_->run(delay(1), show());
    // The emptied load is also sent far away, so that the shovel's probe can't meet it when the
    // next load is scooped.
    cartLoads_[*hit]->run(delay(1), hide(), moveTo(1, {8000, 8000}));
    // Just this hole's ring is shown, which binds each load to the hole it came from: returnSoil
    // tests load i against ring i.
    soilRings_[*hit]->run(delay(1), show());
    after(0.5, &Tree_Planting::Shovel_Sound);
    after(1.1, load.soilIsReady);
    after(1, &Tree_Planting::rendomsound);
    Hint_After(1);
    return true;
}

bool Tree_Planting::returnSoil(Point point) {
    for (std::size_t i = 0; i < MatiVar.size(); ++i) {
        if (!unloadShovel(MatiVar[i], point, soilRings_[i]))
            continue;
        const Script::TreeHole& hole = Script::kTreeHoles[i];
        park(soilRings_[i]);
        shovel_->run(hop(hole.shovel, 1), delay(0.5), goHome(1), hide());
        shovelThumbnail_->run(delay(2.5), show());
        carriedSoil_->run(hop(hole.heap, 1), hide());
        // Takes the place of the carried soil, which is hidden at the same second. It is already
        // in its hole because cartSand moved it there out of sight.
        sandHeaps_[i]->run(delay(1), show());
        after(1, hole.sand);
        after(0.5, &Tree_Planting::Shovel_Sound);
        after(2.6, &Tree_Planting::GenVar_9);
        after(2.5, hole.sparkle);
        return true;
    }
    return false;
}

void Tree_Planting::leaveSoil() {
    if (!groupCompletes(MatiVar, kDelivered, kAllDelivered))
        return;
    // The loads are left out here, since scoopSoil has already sent each of them away.
    Tool_Slide({shovelThumbnail_, cartBack_, cartFront_}, kLeftward, 3);
    offerCan(treeWatering_, 4);
    announceToolChange(3, 4);
    closeGroup(5.1, &Tree_Planting::GenVar_12, 5);
}

void Tree_Planting::offerCan(const Rubbing& watering, double wait) {
    Tool_Slide(*watering.tool, kRightward, wait);
    Meter_SlideIn(wait);
    // Shown a second after the can starts its slide, when the setter of the calling stage is
    // almost due.
    for (const Patch& patch : watering.patches)
        patch.marker->run(delay(wait + 1), show());
}

/// One move of either watering. True if it filled the meter, and then the can leaves.
bool Tree_Planting::water(const Rubbing& watering, int inHandStep, Point point, int nextStep) {
    // Just the rubbing depends on the step. The patches and the meter are looked at on every move,
    // so a full meter is noticed whichever step is set.
    if (GenVar == inHandStep)
        Rub_Step(watering, point);
    Patches_Finish(watering);
    if (!Meter_Completes(watering.bar))
        return false;
    Rub_Close(watering, nextStep);
    watering.tool->run(delay(1), moveBy(1, {kRightward, 0}));
    // The three trees, or the three beds of the upper row, sparkle once more at the next move.
    for (const Patch& patch : std::span(watering.patches).first<3>())
        patch.faded->setOpacity(0);
    after(1, &Tree_Planting::Etc_Method);
    return true;
}

void Tree_Planting::growTrees() {
    Tool_Slide(sun_, kLeftward, 2);
    // The rays are out from 3 s to 6 s: they follow once the sun has slid in and go as it starts
    // to slide out.
    sunRays_->run(delay(3), show(), delay(3), hide());
    Tool_Slide(sun_, kRightward, 6);

    Clock_Run(7);
    // Hidden in the second in which the trees start from scale 0, so that each sapling seems to
    // turn into its tree.
    for (const Pictures<3>& outgrown : {treeHoles_, sandHeaps_, plantedSaplings_})
        runOnEach(outgrown, delay(7), hide());
    runOnEach(trees_, delay(7), scaleTo(8, 1));

    // The trees are full-grown at 7 + 8 = 15 s. The shovel follows a second later and the rings at
    // 17 s.
    Tool_Slide(shovelThumbnail_, kRightward, 16);
    runOnEach(bedRings_, delay(17), show());
    announceToolChange(1, 16);
    Hint_After(17);
}

bool Tree_Planting::digBed(Point point) {
    const auto hit = Tool_DragOnto(digShovel_, kShovelOverBeds, point, bedHeaps_, BedHole_Var, kDiggingBed);
    if (!hit)
        return false;
    const Script::Bed& bed = Script::kBeds[*hit];
    dismiss(bedRings_[*hit]);
    shiftHeap(bedHeaps_[*hit], bed.shovel, kAside.x, bed.dugSand, bed.sparkle, &Tree_Planting::GenVar_14);
    bedHoles_[*hit]->run(delay(2), show());
    return true;
}

void Tree_Planting::leaveBeds() {
    if (!groupCompletes(BedHole_Var))
        return;
    Tool_Slide(shovelThumbnail_, kLeftward, 5);
    Tool_Slide(plant_, kRightward, 6);
    // The same rings, on the same spots, now serve as the targets for the plants.
    runOnEach(bedRings_, delay(7), show());
    announceToolChange(5, 6);
    closeGroup(7.1, &Tree_Planting::GenVar_17, 7);
}

bool Tree_Planting::setPlant(Point point) {
    const auto hit = Tool_DragOnto(plant_, kPlantInHand, point, bedRings_, PlantPut_Var, kSettingPlant);
    if (!hit)
        return false;
    const Script::Bed& bed = Script::kBeds[*hit];
    park(bedRings_[*hit]);
    // The plant in hand and the young plant share one picture, so hiding one and showing the other
    // after 1 s looks like setting it down.
    plant_.run(hop(bed.youngPlant, 1), hide());
    youngPlants_[*hit]->run(delay(1), show());
    after(1, &Tree_Planting::Touchwood_Sound);
    after(1, bed.sparkle);
    after(1.1, &Tree_Planting::GenVar_17);
    return true;
}

void Tree_Planting::leavePlants() {
    if (!groupCompletes(PlantPut_Var))
        return;
    Tool_Slide(plant_, kLeftward, 1.5);
    Tool_Slide(shovelThumbnail_, kRightward, 2.5);
    // Set outright instead of moved by kAside as the tree rings were: setPlant has parked these
    // rings, so a relative move would start from wherever that left them. They now mark the heaps
    // beside the holes.
    for (std::size_t i = 0; i < bedRings_.size(); ++i)
        bedRings_[i]->setPosition(Script::kBeds[i].place + kAside);
    runOnEach(bedRings_, delay(3.5), show());
    announceToolChange(1.5, 2.5);
    closeGroup(3.6, &Tree_Planting::GenVar_20, 3.5);
}

bool Tree_Planting::fillBed(Point point) {
    const auto hit = Tool_DragOnto(fillShovel_, kShovelOverBedHeaps, point, bedHeaps_, BedFill_Var, kFillingBed);
    if (!hit)
        return false;
    const Script::Bed& bed = Script::kBeds[*hit];
    dismiss(bedRings_[*hit]);
    // The reverse of digBed. For the first bed the shovel bites at x 262.3 + 100 = 362.3 and
    // pushes the heap from 325.4 back to 225.4, over the hole.
    shiftHeap(bedHeaps_[*hit], bed.shovel + kAside, -kAside.x, bed.filledSand, bed.sparkle, &Tree_Planting::GenVar_20);
    return true;
}

void Tree_Planting::leaveFills() {
    if (!groupCompletes(BedFill_Var))
        return;
    Tool_Slide(shovelThumbnail_, kLeftward, 5);
    // Comes a second after the shovel starts to leave, and both wait for the last heap, which is
    // in motion for 4.5 s.
    offerCan(bedWatering_, 6);
    announceToolChange(5, 6);
    closeGroup(7.1, &Tree_Planting::GenVar_23, 7);
}

void Tree_Planting::bringOutWorms() {
    Tool_Slide(sun_, kLeftward, 2);
    runOnEach(std::array{sunRays_, sunlight_}, delay(3), show());
    for (std::size_t i = 0; i < worms_.size(); ++i) {
        const double peepsAfter = Script::kWorms[i].peepsAfter;
        // The first frame is seen for half a second and then gives way to the worm itself. For the
        // first worm that is from 4 s to 4.5 s.
        peepingWorms_[i]->run(delay(peepsAfter), show(), delay(0.5), hide());
        worms_[i]->run(delay(peepsAfter + 0.5), show());
    }
    runOnEach(wormRings_, delay(7), show());
    Tool_Slide(plucker_, kRightward, 7);
    announceToolChange(1, 7);
    Hint_After(8);
}

bool Tree_Planting::pluckWorm(Point point) {
    const auto hit = Tool_DragOnto(plucker_, kPluckerInHand, point, worms_, Worm_Var, kPlucking);
    if (!hit)
        return false;
    const Script::Worm& worm = Script::kWorms[*hit];
    // Given to both plucker and worm. The worm's delay of 1.5 s equals the plucker's hop of 1 s
    // and rest of 0.5 s, so they leave together.
    const Action carryOff = moveBy(1, {-800, 0});
    park(plucker_.probe);
    dismiss(wormRings_[*hit]);
    worms_[*hit]->setZ(11);
    // After leaving to the left it jumps to the waiting place and comes home from there. The whole
    // way takes 3.51 s, so the step is set at 3.6 s.
    plucker_.run(hop(worm.plucker, 1), delay(0.5), carryOff, moveTo(0.01, kTrayWaiting), goHome(1));
    // Ends the endless bobbing, which would otherwise go on during the flight. It has to come
    // before the new action is run, or it would stop that as well.
    worms_[*hit]->stopActions();
    worms_[*hit]->run(delay(1.5), carryOff);
    after(1, &Tree_Planting::Touchwood_Sound);
    after(3.6, &Tree_Planting::GenVar_25);
    after(2.5, worm.sparkle);
    return true;
}

void Tree_Planting::leaveWorms() {
    if (!groupCompletes(Worm_Var))
        return;
    // At 2.5 s the plucker has just carried the last worm out of sight, which is the moment to
    // keep it from coming back.
    run(delay(2.5), call([this] { putPluckerAway(); }));
    Tool_Slide(sun_, kRightward, 2.5);
    runOnEach(std::array{sunRays_, sunlight_}, delay(2.5), hide());
    growFlowers();
    // Follows the flowers, which open at 9.5 s. The indicators show at 13.5 s and the step that
    // allows picking comes at 13.6 s.
    Tool_Slide({basketBack_, basketFront_}, kRightward, 12.5);
    runOnEach(flowerIndicators_, delay(13.5), show());
    after(12.5, &Tree_Planting::ToolCome_Sound);
    closeGroup(13.6, &Tree_Planting::GenVar_28, 13.5);
}

void Tree_Planting::putPluckerAway() {
    // It may have been picked up again since the last worm.
    if (GenVar == kPluckerInHand)
        setStep(kPluckerReady);
    Piece* plucker = plucker_.handle();
    // Cuts off the rest of pluckWorm's sequence, which would bring the plucker back to the tray.
    // Hiding it also closes the pick-up in Level_PickUps, and the remote home keeps a later return
    // away from the meadow.
    plucker->stopActions();
    plucker->setVisible(false);
    plucker->setHome({-2000, -2000});
    plucker->run(goHome(1));
}

void Tree_Planting::growFlowers() {
    Clock_Run(3.5);
    runOnEach(youngPlants_, delay(5.5), hide());
    // Stage follows stage without a gap: young until 5.5 s, grown until 9.5 s, then flowering.
    // Each change hides one picture and shows the next at the same time.
    runOnEach(grownPlants_, delay(5.5), show(), delay(4), hide());
    runOnEach(floweringPlants_, delay(9.5), show());
    for (const auto& bed : flowers_)
        runOnEach(bed, delay(9.5), show());

    // The lower row grows tall enough to stand in front of the upper row's heaps.
    for (const std::size_t bed : {3, 4}) {
        // Plant, heap and flower take 6, 7 and 8, so the flowers stay in front. Once the first
        // flower is picked, pickFlowers lifts them all to 14.
        floweringPlants_[bed]->setZ(6);
        bedHeaps_[bed]->setZ(7);
        for (Picture* flower : flowers_[bed])
            flower->setZ(8);
    }
}

void Tree_Planting::carryFlowers(Point point) {
    for (std::size_t i = 0; i < pickableFlowers_.size(); ++i) {
        if (FlowerPick_Var[i] != kHeld)
            continue;
        Picture* flower = pickableFlowers_[i];
        flower->setPosition(point);
        // The test is against the front of the basket, so touching its edge is enough and the
        // finger needn't reach a certain spot.
        if (!flower->overlaps(basketFront_))
            continue;
        // Set at once and not when the jump ends, so that the next move no longer pulls the flower
        // to the finger and lifting the finger doesn't send it home.
        FlowerPick_Var[i] = kInBasket;
        flower->run(jumpTo(1, Script::kBasketSpots[i], 250));
        after(1, &Tree_Planting::Dustbin_Particle);
        after(1, &Tree_Planting::Etc_Method);
    }
}

void Tree_Planting::leaveFlowers() {
    if (!groupCompletes(FlowerPick_Var, kInBasket, kAllInBasket))
        return;
    // No step is left, and with the can long gone this one has nothing to do.
    setStep(kCanOverTrees);
    // The second of delay lets the last flower finish its jump. Flowers and basket then run the
    // same action, which keeps the flowers in their places in it.
    const Action carryAway = sequence(delay(1), moveBy(1, {kLeftward, 0}, backIn));
    runOnEach(std::array{basketBack_, basketFront_}, carryAway);
    runOnEach(pickableFlowers_, carryAway);
    NextButton_SlideIn(2);
    after(3, &Tree_Planting::View_End_Method);
    Hint_Hide();
}

} // namespace game
