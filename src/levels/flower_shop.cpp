/*
 * Runs a drag-and-place level as a chain of steps kept in GenVar, with one row of Script::kTasks
 * for each tool that goes onto one target. A touch finds the row by its ready step, a drag finds
 * it by the in-hand step, and the delayed reward finds it by the next step, while kitOf supplies
 * the row's tool, target and drop handler. Bouquets, screws and the two choices of finished pieces
 * have no rows and use handlers of their own. Each drop handler also schedules the next tool or
 * section, so the delays in neighbouring calls depend on one another.
 */
#include "levels/flower_shop.h"

#include <utility>

namespace game {

/// One tool that is dragged onto one target.
struct Flower_Shop::Task {
    enum Kind { Railing, Decoration, Pane, Pot, Side, Shelf, Port, Glue, Stand, Rail };

    // The tool can be picked up in ready, and next is the step that a hit leads to. The value just
    // after ready is taken as the in-hand step, so the Step enum must keep it free for that in
    // every row.
    Step ready, next;
    Kind kind;
    /// Which one of its kind.
    std::size_t item;
    // Where the tool's jump ends, which need not be the target's own position. For glue it is
    // where the first stroke begins.
    Point drop;
    // Without a value, as in the glue rows, Etc_Method plays another sound and announces a tool
    // change instead of sparkling.
    std::optional<Point> sparkle;
    float sparkleScale;
    // Seconds from the drop to the hint. It has to leave time for the next tool to arrive: the
    // sixth decoration brings the glass at 3 and hints at 4, the third port brings the tube at 5.5
    // and hints at 6.5.
    double hintAfter = 2;

    int inHand() const { return ready + 1; }
};

/// What a task is done with.
struct Flower_Shop::Kit {
    // A reference to the level's own tool, so running an action through a Kit acts on the real
    // piece and not on a copy.
    const Tool& tool;
    Picture* target;
    void (Flower_Shop::*dropped)(const Task&);
};

/// The places and timings of the shop's tasks, one row for each.
struct Flower_Shop::Script {
    using F = Flower_Shop;
    using enum Task::Kind;

    // Shared by the pot rows and by potBoxes_, so a pot lands exactly on the box that it was
    // tested against. The side and shelf places below are shared in the same way.
    static constexpr std::array<Point, 4> kPotPlaces{
        {{83.830833, 510.000397}, {77.520935, 398.400299}, {84.732246, 297.600281}, {74.816734, 189.60022}}};
    static constexpr std::array<Point, 2> kSidePlaces{{{343.436523, 348.000305}, {727.436768, 348.000305}}};
    static constexpr std::array<Point, 3> kShelfPlaces{
        {{537.239441, 447.600372}, {537.239441, 283.200256}, {537.239441, 162.000229}}};

    // A ready or next step may stand in one row only, because lookups stop at the first match.
    // Items count from 0 within a kind, since they index the arrays in kitOf and isLast compares
    // them with the array's size. The length must equal the number of rows: a spare one would be
    // filled with zeros and answer to step 0.
    static constexpr std::array<Task, 40> kTasks{{
        {kRailing1, kRailing2, Railing, 0, {513.802795, 431.600342}, {{512.901428, 454.800323}}, kFull},
        {kRailing2, kRailing3, Railing, 1, {513.802795, 606.000366}, {{502.985901, 742.800476}}, kFull},
        {kRailing3, kRailing4, Railing, 2, {511.098602, 607.200378}, {{502.985901, 742.800476}}, kFull},
        {kRailing4, kRailing5, Railing, 3, {512.901428, 657.600464}, {{517.408447, 656.400452}}, kFull},
        {kRailing5, kRailing6, Railing, 4, {368.675995, 597.600403}, {{368.675995, 604.800476}}, kHalf},
        {kRailing6, kDecoration1, Railing, 5, {661.63385, 597.600403}, {{664.338074, 606.000366}}, kHalf},

        {kDecoration1, kDecoration2, Decoration, 0, {72.112488, 715.2005}, {{84.732246, 704.400513}}, kQuarter},
        {kDecoration2, kDecoration3, Decoration, 1, {37.858994, 607.200378}, {{42.366024, 603.600403}}, kQuarter},
        {kDecoration3, kDecoration4, Decoration, 2, {36.957539, 526.800354}, {{42, 528}}, kQuarter},
        {kDecoration4, kDecoration5, Decoration, 3, {950.986023, 714.000488}, {{952.78894, 711.600464}}, kQuarter, 1},
        {kDecoration5, kDecoration6, Decoration, 4, {987.042419, 604.800476}, {{985.239624, 603.600403}}, kQuarter},
        {kDecoration6, kPane1, Decoration, 5, {988.845276, 517.200378}, {{985.239624, 520.800415}}, kQuarter, 4},

        {kPane1, kPane2, Pane, 0, {236.1689, 555.200378}, {{234.366104, 555.600403}}, kHalf},
        {kPane2, kPane3, Pane, 1, {515.605652, 557.600342}, {{518.309875, 561.600403}}, kHalf},
        {kPane3, kPane4, Pane, 2, {794.140991, 557.600342}, {{805.859253, 559.200378}}, kHalf},
        {kPane4, kPane5, Pane, 3, {512, 687.600464}, {{516.507019, 711.600464}}, kFull},
        {kPane5, kPane6, Pane, 4, {38.760368, 518.000397}, {{44.168812, 524.400391}}, kQuarter},
        {kPane6, kPot1, Pane, 5, {987.943848, 515.600372}, {{985.239624, 520.800415}}, kQuarter, 3},

        {kPot1, kPot2, Pot, 0, kPotPlaces[0], kPotPlaces[0], kQuarter},
        {kPot2, kPot3, Pot, 1, kPotPlaces[1], kPotPlaces[1], kQuarter},
        {kPot3, kPot4, Pot, 2, kPotPlaces[2], kPotPlaces[2], kQuarter},
        {kPot4, kBouquetChoice, Pot, 3, kPotPlaces[3], kPotPlaces[3], kQuarter},

        {kSide1, kSide2, Side, 0, kSidePlaces[0], {{345.239349, 344.400299}}, kQuarter},
        {kSide2, kShelf1, Side, 1, kSidePlaces[1], {{728.338135, 345.600311}}, kQuarter},
        {kShelf1, kShelf2, Shelf, 0, kShelfPlaces[0], {{539.042297, 441.600342}}, kHalf},
        {kShelf2, kShelf3, Shelf, 1, kShelfPlaces[1], {{536.338013, 276.000275}}, kHalf},
        {kShelf3, kScrewdriverReady, Shelf, 2, kShelfPlaces[2], {{539.042297, 154.800201}}, kHalf},

        {kPort1, kPort2, Port, 0, {538.140869, 528.000366}, {{543.549316, 529.200378}}, kHalf},
        {kPort2, kPort3, Port, 1, {544.450684, 364.800293}, {{523.718323, 366.000305}}, kHalf},
        {kPort3, kGlue1, Port, 2, {543.549316, 226.800217}, {{521.915466, 222.000259}}, kHalf, 6.5},

        {kGlue1, kStand1, Glue, 0, {517.408447, 226.800217}, std::nullopt, 0, 6},
        {kStand1, kGlue2, Stand, 0, {511.183105, 236.400208}, {{519.211243, 237.600266}}, kHalf},
        {kGlue2, kStand2, Glue, 1, {555.267578, 363.600281}, std::nullopt, 0, 6},
        {kStand2, kGlue3, Stand, 1, {516.591553, 370.800293}, {{523.718323, 373.200287}}, kHalf},
        {kGlue3, kStand3, Glue, 2, {580.507019, 462.000336}, std::nullopt, 0, 6},
        {kStand3, kGlue4, Stand, 2, {527.577454, 483.600403}, {{533.633789, 484.800354}}, kHalf},
        {kGlue4, kStand4, Glue, 3, {603.042297, 541.200378}, std::nullopt, 0, 6},
        {kStand4, kRail1, Stand, 3, {542.985901, 579.600403}, {{538.140869, 585.600403}}, kHalf},

        {kRail1, kRail2, Rail, 0, {546.591553, 367.200287}, {{522.816895, 381.600311}}, kHalf},
        {kRail2, kBoardChoice, Rail, 1, {661.971863, 352.800293}, {{657.126831, 381.600311}}, kHalf},
    }};

    /// The task that has `step` in that column, or null.
    static const Task* taskWith(auto column, int step) {
        // The column is used as a projection, so it may be a data member such as ready or a member
        // function such as inHand. The result points into the static table and stays valid after
        // the step has changed.
        const auto found = std::ranges::find(kTasks, step, column);
        return found == kTasks.end() ? nullptr : &*found;
    }

    struct HandSlide {
        Step step;
        Point from, to;
    };
    static constexpr Point kHandAtTool{339.830963, 103.200233};
    static constexpr Point kHandAtPot{303.774597, 223.200272};
    static constexpr Point kHandAtSide{949.183289, 184.800201};
    static constexpr Point kHandAtShelf{786.929688, 37.200199};
    static constexpr Point kHandAtPort{806.760681, 30.000183};
    static constexpr Point kHandAtTube{908.619812, 40.800144};
    static constexpr Point kHandAtStand{868.957886, 36.000187};
    // Keyed by the step at the moment the hint appears, which is not always the tool's ready step.
    // The first port has no row, as GenRightPointer_Method handles it apart.
    static constexpr std::array<HandSlide, 41> kHandSlides{{
        {kRailing1, {340.73233, 118.800194}, {536.338013, 410.40033}},
        {kRailing2, {349.746429, 163.200256}, {546.25354, 620.400391}},
        {kRailing3, {349.746429, 163.200256}, {546.25354, 620.400391}},
        {kRailing4, {343.436523, 96.000198}, {512.901428, 604.800476}},
        {kRailing5, {341.633698, 111.600197}, {385.802795, 558.000366}},
        {kRailing6, {340.73233, 120.000221}, {681.464905, 576.000427}},
        {kDecoration1, kHandAtTool, {112.67588, 660.000427}},
        {kDecoration2, kHandAtTool, {64.901215, 578.400391}},
        {kDecoration3, kHandAtTool, {63.999844, 507.600372}},
        {kDecoration4, kHandAtTool, {964.507141, 674.400391}},
        {kDecoration5, kHandAtTool, {1001.464966, 579.600403}},
        {kDecoration6, kHandAtTool, {996.05658, 495.600372}},
        {kPane1, kHandAtTool, {254.197113, 523.200378}},
        {kPane2, kHandAtTool, {535.436646, 532.800415}},
        {kPane3, kHandAtTool, {813.070557, 535.200378}},
        {kPane4, kHandAtTool, {539.943665, 678.000427}},
        {kPane5, kHandAtTool, {63.999844, 510.000397}},
        {kPane6, kHandAtTool, {1000.563538, 488.40033}},
        {kPot1, kHandAtPot, {98.25338, 459.600372}},
        {kPot2, kHandAtPot, {97.351967, 349.200287}},
        {kPot3, kHandAtPot, {99.154793, 237.600266}},
        {kPot4, kHandAtPot, {100.056168, 134.400192}},
        {kBouquetChoice, {1006.873352, 445.200348}, {551.662048, 300.000305}},
        // The first side's hint comes a moment before its step.
        {kHangingBusy, kHandAtSide, {359.661896, 314.400299}},
        {kSide2, kHandAtSide, {747.2677, 309.600281}},
        {kShelf1, kHandAtShelf, {551.662048, 411.600342}},
        {kShelf2, kHandAtShelf, {547.154907, 244.800232}},
        {kShelf3, kHandAtShelf, {546.25354, 124.800179}},
        {kScrewdriverReady, {970.817139, 116.400169}, {747.2677, 386.400299}},
        {kPort2, kHandAtPort, {550.760559, 315.600281}},
        {kPort3, kHandAtPort, {553.464844, 186.000229}},
        {kGlue1, kHandAtTube, {416.450684, 211.200287}},
        {kStand1, kHandAtStand, {502.084503, 212.400208}},
        {kGlue2, kHandAtTube, {445.295776, 331.200287}},
        {kStand2, kHandAtStand, {503.887329, 316.800262}},
        {kGlue3, kHandAtTube, {473.239441, 432.000366}},
        {kStand3, kHandAtStand, {507.49292, 427.200317}},
        {kGlue4, kHandAtTube, {497.577454, 537.600342}},
        {kStand4, kHandAtStand, {519.211243, 554.400391}},
        {kRail1, {943.774902, 266.400269}, {548.957764, 342.000336}},
        {kRail2, {942.873352, 246.000259}, {682.366333, 346.800293}},
    }};

    // Places of the finished panes, in item order. They differ a little from the drop points: pane
    // 0 stands at (234.37, 559.2) while its tool lands at (236.17, 555.2), and the swap on landing
    // covers the gap.
    static constexpr std::array<Point, 6> kPanes{{
        {234.366104, 559.200378},
        {515.605652, 557.600342},
        {794.140991, 557.600342},
        {513.802795, 688.800476},
        {38.760368, 518.000397},
        {987.943848, 515.600372},
    }};
    // These are items 0 to 2 of the decorations and the next table holds items 3 to 5, whatever
    // side the names suggest. Item 0 drops at (72.11, 715.2), the first point here.
    static constexpr std::array<Point, 3> kRightDecorations{
        {{72.112488, 715.2005}, {37.858994, 607.200378}, {36.957539, 526.800354}}};
    static constexpr std::array<Point, 3> kLeftDecorations{
        {{950.986023, 714.000488}, {987.042419, 604.800476}, {988.845276, 517.200378}}};
    static constexpr std::array<Point, 6> kRailings{{
        {513.802795, 431.600342},
        {512.901428, 609.600403},
        {511.098602, 607.200378},
        {512.901428, 657.600464},
        {368.675995, 597.600403},
        {661.63385, 597.600403},
    }};
    // One for each pot, in the same order as kPotPlaces but a few points off, because the ring
    // marks the spot and the hidden box is what gets hit.
    static constexpr std::array<Point, 4> kPotRings{
        {{77.520935, 517.200378}, {77.520935, 400.800323}, {77.520935, 294.000275}, {77.520935, 182.400208}}};

    struct Flower {
        const char* file;
        Point waits;
    };
    static constexpr std::array<Flower, 14> kFlowersFromRight{{
        {"flower_decoration_right2.png", {1357.239624, 624.000427}},
        {"flower_11.png", {1254.478943, 604.800476}},
        {"flower_11.png", {1304.957886, 598.800415}},
        {"flower_11.png", {1232.845154, 561.600403}},
        {"flower_11.png", {1277.014221, 559.200378}},
        {"flower_11.png", {1218.422607, 516.000366}},
        {"flower_11.png", {1258.084595, 512.400391}},
        {"flower_12.png", {1520.394531, 681.600464}},
        {"flower_12.png", {1467.211487, 645.600464}},
        {"flower_12.png", {1418.535461, 691.200439}},
        {"flower_12.png", {1350.028259, 748.800476}},
        {"flower_12.png", {1301.352234, 651.600403}},
        {"flower_12.png", {1223.831116, 656.400452}},
        {"flower_13.png", {1345.521301, 691.200439}},
    }};

    // Where the panel's contents wait, a line for each page of bouquets.
    // clang-format off
    static constexpr std::array<Point, 15> kBouquets{{
        {1510.479065, 480.000366}, {1495.479065, 361.200317}, {1495.479065, 216.000259},
        {1510.479065, 480.000366}, {1495.479065, 361.200317}, {1490.479065, 216.000259},
        {1510.479065, 480.000366}, {1510.479065, 351.200317}, {1495.479065, 216.000259},
        {1500.479065, 480.000366}, {1495.479065, 361.200317}, {1495.479065, 216.000259},
        {1510.479065, 480.000366}, {1510.479065, 361.200317}, {1510.479065, 216.000259},
    }};
    // clang-format on
    static constexpr std::array<Point, 5> kHangingThumbnails{{
        {1469.014282, 342.000336},
        {1469.014282, 342.000336},
        {1489.014282, 342.000336},
        {1469.014282, 342.000336},
        {1484.014282, 342.000336},
    }};
    // Boards are shown two to a page, so the rows alternate: thumbnails 0 and 1 share a page, then
    // 2 and 3, and 4 is alone in the upper row.
    static constexpr Point kUpperRow{1505.972046, 429.600342};
    static constexpr Point kLowerRow{1505.972046, 249.60025};
    static constexpr std::array<Point, 5> kBoardThumbnails{kUpperRow, kLowerRow, kUpperRow, kLowerRow, kUpperRow};

    // The place is the ring's own, and the other two are where a bouquet comes to stand on it. The
    // low one has the same x and a y that is 20 less, such as 340 for 360 on the first ring.
    struct BouquetRing {
        Point place, bouquet, lowBouquet;
    };
    static constexpr std::array<BouquetRing, 3> kBouquetRings{{
        {{302.873169, 356.400299}, {295.661896, 360.000305}, {295.661896, 340.000305}},
        {{416.450684, 380.600342}, {415.549255, 387.600342}, {415.549255, 367.600342}},
        {{528.225342, 356.400299}, {529.12677, 364.800293}, {529.12677, 344.800293}},
    }};

    // The screwdriver point is where its piece must go for the tip to meet the hole. For the first
    // hole that is about (47, 58) away, close to the opposite of the probe offset (-50, -55), so
    // moving one means moving the other.
    struct Hole {
        Point place, screwdriver;
        Timer sparkle;
    };
    // The order is shared with bolts_, boltRings_ and Bolt_Var, because driveScrew uses one hit
    // index for them all.
    static inline const std::array<Hole, 4> kHoles{{
        {{341.633698, 430.800354}, {388.506989, 488.40033}, &F::Bolt1_ETC},
        {{727.436768, 429.600342}, {774.309998, 490.800354}, &F::Bolt2_ETC},
        {{342.535156, 265.200256}, {388.506989, 326.400299}, &F::Bolt3_ETC},
        {{727.436768, 262.800262}, {773.408569, 324.000305}, &F::Bolt4_ETC},
    }};

    /// From its task's drop point, the tube draws one blob, crosses over and draws the other.
    struct Stroke {
        Point firstEnd, secondStart, secondEnd;
    };
    static constexpr std::array<Stroke, 4> kStrokes{{
        {{501.183105, 166.800217}, {687.774719, 234.000259}, {697.690186, 174.000229}},
        {{540.845093, 307.200256}, {663.436707, 364.800293}, {673.352173, 304.800262}},
        {{566.084595, 404.400299}, {648.112732, 469.200317}, {656.225403, 408.000336}},
        {{587.718323, 488.40033}, {634.591614, 546.000366}, {646.309937, 486.000366}},
    }};
    // The outer index is the glue task's item and the inner one is the stroke that lays the blob.
    static constexpr std::array<std::array<Point, 2>, 4> kGlueBlobs{{
        {{{390.309814, 250.800247}, {573.295776, 256.800232}}},
        {{{425.464722, 390.000336}, {548.957764, 388.800323}}},
        {{{452.50705, 487.200348}, {533.633789, 489.600403}}},
        {{{475.042267, 568.800415}, {521.915466, 568.800415}}},
    }};
};

namespace {

// Most of the shop's things wait further out than the usual slide.
constexpr float kFarLeftward = -700;
// Waiting places are chosen to suit this distance: a tool at x -374.59 moved by 700 comes to
// 325.41, which is the x of kToolHome. Changing it shifts every piece that slides in by it.
constexpr float kFarRightward = 700;

constexpr Point kToolWaits{-374.591644, 141.600204};
constexpr Point kToolHome{325.408356, 141.600204};
// Must differ from kParked, since leaveBouquets tells finished rings from retired ones by
// comparing positions.
constexpr Point kFarAway{5000, 5000};

constexpr float kLowJump = 70;
constexpr float kHighJump = 100;

// Opacity of a target while its tool is held, on the scale where 255 is solid.
constexpr int kGhostly = 100;
constexpr int kPopupZ = 5;
constexpr Look kInPopup{.z = kPopupZ};
constexpr Look kHiddenInPopup{.z = kPopupZ, .hidden = true};

constexpr std::size_t kBouquetsAPage = 3;
/// This bouquet stands lower on its ring than the others.
constexpr std::size_t kLowBouquet = 5;

// The values of BookeyDrag_Var.
constexpr int kInPanel = 0;
constexpr int kHeld = 1;
constexpr int kPlaced = 2;
// Neither kInPanel nor kHeld, so once the bouquets are finished no bouquet can be picked up or
// carried any more.
constexpr int kAllPlaced = 4;

bool isLast(std::size_t item, const auto& things) {
    return item + 1 == things.size();
}

/// A tool that serves several targets vanishes into one and, if there is another, comes in afresh.
Action reload(bool again) {
    // It is hidden during the jump back so that it isn't seen crossing the shop. After the last
    // target it stays in the wings, shown but out of sight.
    const Action toTheWings = sequence(hide(), moveTo(0.01, kToolWaits), show());
    return again ? sequence(toTheWings, goHome(1)) : toTheWings;
}

void hideAfter(double wait, std::span<const Tool> parts) {
    for (const Tool& part : parts)
        part.run(delay(wait), hide());
}

} // namespace

// The order decides what covers what: placeBouquet counts on the standing copies from addFurniture
// lying under the panel from addPanel.
void Flower_Shop::Level_SetUp() {
    addPicture("flower_shop_bg.png", kCentre);
    Buttons_Create();
    addGlasshouse();
    addFlowersAndBoards();
    addFurniture();
    addPanel();
    addWallStandParts();
    addFlowerStandParts();
    addPlaceBoxes();
}

void Flower_Shop::addGlasshouse() {
    panes_ = addEach("glass_%d.png", Script::kPanes, kClear);
    const auto right = addEach("right_%d.png", Script::kRightDecorations, kClear);
    const auto left = addEach("left_%d.png", Script::kLeftDecorations, kClear);
    // The item numbers of the decoration tasks index this list, so the right ones must come first.
    decorations_ = {right[0], right[1], right[2], left[0], left[1], left[2]};
    railings_ = addEach("realing_%d.png", Script::kRailings, kClear);

    constexpr Point kPostWaits{-374.591644, 267.600281};
    std::size_t number = 0;
    // The lambda numbers the files from 1 as it goes, so the list must be walked in order. The
    // last two wait at another height, but all six come in by the same distance.
    railingTools_ =
        forEach(std::array{kToolWaits, kToolWaits, kToolWaits, kToolWaits, kPostWaits, kPostWaits},
                [&](Point waits) { return addGhostTool(numbered("realing_thumb_%d.png", ++number), waits); });
    decorationTool_ = addGhostTool("realing_thumb_7.png", kToolWaits);
}

void Flower_Shop::addFlowersAndBoards() {
    // Stays hidden until closePopup shows it, when the parts that were assembled in the popup are
    // taken away. The flower stand works the same way.
    wallStand_ = addPicture("flower_wall_stand.png", {522.816895, 621.600403}, kHidden);
    flowerStand_ = addPicture("flower_stand_up.png", {877.070557, 464.40033}, kHidden);
    flowersFromLeft_ = addPicture("flower_decoration_right1.png", {-423.38044, 637.200378});
    for (const auto& [file, waits] : Script::kFlowersFromRight)
        flowersFromRight_.push_back(addPicture(file, waits));

    // The first of each slides in, and the others take its place when they are chosen.
    const auto addItems = [this](const char* pattern, Point firstWaits, Point place) {
        // The waiting place must be kFarRightward or kFarLeftward away from the final place, or
        // the first item would stand apart from those that replace it: -472.85 + 700 = 227.15, and
        // 1456.28 - 700 = 756.28.
        const Pictures<5> items = addEach<5>(pattern, {firstWaits, place, place, place, place});
        showOnly(items, 0);
        return items;
    };
    hangingBouquets_.items = addItems("hanning_bookey_%d.png", {-472.8452, 622.800415}, {227.1548, 622.800415});
    boards_.items = addItems("board_%d.png", {1456.281799, 134.400192}, {756.281799, 134.400192});
}

void Flower_Shop::addFurniture() {
    bouquetStand_ = addPicture("flower_bookey_stand.png", {-577.239471, 261.60025});
    bouquetRings_ = forEach(Script::kBouquetRings, [this](auto& ring) { return addPlaceRing(ring.place); });
    // Clear copies with the same index as the panel's bouquets. placeBouquet moves one to the ring
    // and makes it solid when the dragged original lands.
    for (std::size_t i = 0; i < placedBouquets_.size(); ++i)
        placedBouquets_[i] = addPicture(numbered("left_bookey_%d.png", i + 1), kParked, kClear);
    glassTool_ = addGhostTool("glass_thumb.png", kToolWaits);

    addTools(pots_, "%d.png", {-398.929657, 267.600281});
    // The callback holds the piece and not the Tool. A pot is raised to z 2 when it is first
    // picked up and nothing here lowers it again.
    for (Tool& pot : pots_)
        pot.onPickUp = [piece = pot.handle()] { piece->setZ(2); };
    table_ = addPicture("right_round_tabel.png", {-628.788887, 285.60025});
    potRings_ = forEach(Script::kPotRings, [this](Point place) { return addPlaceRing(place); });
    addEach<2>("Wood_%d.png", {{{201.013977, 79.200211}, {959.098755, 61.200218}}});
}

void Flower_Shop::addPanel() {
    panel_ = addPanelPiece(kPanel);
    pageDown_ = addPanelPiece(kPageDown);
    pageUp_ = addPanelPiece(kPageUp);
    done_ = addPanelPiece(kDone);
    hangingBouquets_.thumbnails = addEach("hanning_bookey_thumb_%d.png", Script::kHangingThumbnails);
    hangingBouquets_.pages = inPages(hangingBouquets_.thumbnails, 1);
    boards_.thumbnails = addEach("board_thumb_%d.png", Script::kBoardThumbnails);
    boards_.pages = inPages(boards_.thumbnails, 2);

    // One index serves the tool, its place in kBouquets, its standing copy and its state in
    // BookeyDrag_Var.
    for (std::size_t i = 0; i < bouquets_.size(); ++i) {
        bouquets_[i] = addTool(numbered("left_bookey_%d.png", i + 1), Script::kBouquets[i]);
        bouquets_[i].backSound = kItemBack;
        // Without this a bouquet that was let go would still count as held, and carryBouquet would
        // go on dragging it.
        bouquets_[i].onLetGo = [this, i] { BookeyDrag_Var[i] = kInPanel; };
    }
    bouquetPages_ = inPages(forEach(bouquets_, [](auto& each) -> Picture* { return each.handle(); }), kBouquetsAPage);
}

void Flower_Shop::addWallStandParts() {
    popupDimmer_ = addPicture("popup_shadow.png", kCentre, kHiddenInPopup);
    // Starts at scale 0 so that openPopup can grow it, and closePopup brings it back to 0 so that
    // it can be opened a second time.
    popup_ = addPicture("popup.png", kCentre, {.z = kPopupZ, .scale = 0});
    addTools(sides_, "left_stand%d.png", {1429.352234, 212.400208}, kInPopup);
    addTools(shelves_, "0%d_stand.png", {1463.493103, 62.400146}, kInPopup);

    // Bolts start at twice their size and hidden. driveScrew shrinks them to 1 as they turn, which
    // makes them seem to sink in.
    constexpr Look kScrew{.z = kPopupZ, .scale = 2, .hidden = true};
    bolts_ = addEach("screw.png", forEach(Script::kHoles, &Script::Hole::place), kScrew);
    boltRings_ = forEach(Script::kHoles, [this](auto& hole) { return addPlaceRing(hole.place, 20); });
    addTools(ports_, "port_%d.png", {1509.464905, 76.800156}, kInPopup);

    // The screw rides on the screwdriver's tip, and it is what has to reach a hole.
    looseScrew_ = addPiece("screw.png", {899.605835, 90.000191}, kScrew);
    // The probe and the load are the same screw, so the piece the player sees on the tip is also
    // the one tested against the holes. There is no hit sound here because driveScrew times its
    // own.
    screwdriver_ = {
        .pieces = {addPiece("screwdriver.png", {1445.577637, 150.000229}, kInPopup)},
        .probe = looseScrew_,
        .probeOffset = {-50, -55},
        .load = looseScrew_,
        .hitSound = nullptr,
    };
}

void Flower_Shop::addFlowerStandParts() {
    glueLines_ = addEach<2>("left_line_%d.png", {{{428.506989, 369.600281}, {557.408447, 369.600281}}}, kHiddenInPopup);
    // The blobs begin clear and spreadGlue fades them in, one for each stroke. The second is
    // tilted to differ from the first.
    glueBlobs_ = forEach(Script::kGlueBlobs, [this](auto& places) {
        const Pictures<2> blobs = addEach("solution_tube_1.png", places, {.z = kPopupZ, .opacity = 0});
        blobs[1]->setRotation(-25);
        return blobs;
    });
    addTools(stands_, "stand_%d.png", {1532.901611, 73.200211}, kInPopup);
    addTools(rails_, "right_line_%d.png", {1625.746582, 237.600266}, kInPopup);
    glueTube_ = addTool("solution_tube.png", {1390.591675, 86.400169}, kInPopup);
}

void Flower_Shop::addPlaceBoxes() {
    // Hidden pictures that serve as drop targets. Nothing fades in for these tasks: the dragged
    // piece itself stays and becomes the furniture.
    potBoxes_ = addEach("Gen_efault.png", Script::kPotPlaces, {.scale = 0.25, .hidden = true});
    sideBoxes_ = addEach("Gen_efault.png", Script::kSidePlaces, kHiddenInPopup);
    shelfBoxes_ = addEach("Gen_efault.png", Script::kShelfPlaces, kHiddenInPopup);
}

Tool Flower_Shop::addTool(const std::string& file, Point place, const Look& look) {
    return {.pieces = {addPiece(file, place, look)}, .clicks = {kButtonClick}};
}

/// While such a tool is in hand, the thing that it will become shows faintly in its place.
Tool Flower_Shop::addGhostTool(const std::string& file, Point place) {
    Tool tool = addTool(file, place);
    // The target is looked up when the callback runs, which lets one decoration or glass tool
    // light up a different place each time. The lookup is dereferenced unchecked, so GenVar must
    // be a task's in-hand step both at pick-up and at letting go.
    tool.onPickUp = [this] { kitOf(*taskInHand()).target->setOpacity(kGhostly); };
    tool.onLetGo = [this] { kitOf(*taskInHand()).target->setOpacity(0); };
    return tool;
}

/// A numbered family that waits in one pile.
void Flower_Shop::addTools(std::span<Tool> tools, const char* pattern, Point place, const Look& look) {
    for (std::size_t i = 0; i < tools.size(); ++i)
        tools[i] = addTool(numbered(pattern, i + 1), place, look);
}

Picture* Flower_Shop::addPlaceRing(Point place, int z) {
    return addRing(place, {.z = z, .hidden = true}, "IndicatorRound.png");
}

void Flower_Shop::Level_FirstTools(double wait) {
    Tool_Enter(railingTools_[0].handle(), kToolHome, wait);
}

void Flower_Shop::Level_PickUps(Point point) {
    // Choice steps are not the ready step of any row, so they fall through to the branches below.
    // The last branch is also reached in busy and in-hand steps, which is why it hands over
    // kScrewdriverReady as the step that pick-up belongs to.
    if (const Task* task = Script::taskWith(&Task::ready, GenVar))
        Tool_TryPickUp(kitOf(*task).tool, task->ready, point);
    else if (GenVar == kBouquetChoice)
        tapBouquets(point);
    else if (GenVar == kHangingChoice)
        tapHangingBouquets(point);
    else if (GenVar == kBoardChoice)
        tapBoards(point);
    else
        Tool_TryPickUp(screwdriver_, kScrewdriverReady, point);
}

void Flower_Shop::Level_TouchMoved(Point point) {
    // The ends of the bouquet and screw sections are polled here, so they come with a touch move
    // after the last piece has been placed, and not from a timer. Both checks run in all steps and
    // must therefore fire once only.
    dragTool(point);
    if (carryBouquet(point))
        return;
    leaveBouquets();
    if (driveScrew(point))
        return;
    leaveScrews();
}

void Flower_Shop::GenRightPointer_Method(float) {
    for (const auto& [step, from, to] : Script::kHandSlides)
        if (GenVar == step)
            Hint_Slide(from, to);
    // The first port's hint comes while the step is still the screwdriver's.
    if (allAre(Bolt_Var, kGroupDone))
        Hint_Slide(Script::kHandAtShelf, {545.352112, 471.600372});
}

/// Rewards the task that has led to this step.
void Flower_Shop::Etc_Method(float) {
    // Called a moment after the drop, when the step is normally the finished task's next one. If
    // the step has moved on by then, no row matches and the reward is skipped.
    const Task* task = Script::taskWith(&Task::next, GenVar);
    if (!task)
        return;
    if (task->sparkle) {
        Item_Sparkle(*task->sparkle, task->sparkleScale);
        after(1, &Flower_Shop::ToolCome_Sound);
    } else {
        after(0.25, &Flower_Shop::rendomsound);
        announceToolChange(1, 2);
    }
}

// Item indexes are not checked, so a new row in kTasks needs a matching tool and, for most kinds,
// a matching target.
Flower_Shop::Kit Flower_Shop::kitOf(const Task& task) const {
    const std::size_t i = task.item;
    switch (task.kind) {
    case Task::Railing:
        return {railingTools_[i], railings_[i], &Flower_Shop::fitRailing};
    case Task::Decoration:
        return {decorationTool_, decorations_[i], &Flower_Shop::hangDecoration};
    case Task::Pane:
        return {glassTool_, panes_[i], &Flower_Shop::glazePane};
    case Task::Pot:
        return {pots_[i], potBoxes_[i], &Flower_Shop::placePot};
    case Task::Side:
        return {sides_[i], sideBoxes_[i], &Flower_Shop::raiseSide};
    case Task::Shelf:
        return {shelves_[i], shelfBoxes_[i], &Flower_Shop::layShelf};
    // Ports stand on the shelves, so they reuse the shelf boxes. That is why layShelf leaves the
    // boxes where they are.
    case Task::Port:
        return {ports_[i], shelfBoxes_[i], &Flower_Shop::placePort};
    case Task::Glue:
        // Glue and stands are tested against the same line whatever their item, so only the drop
        // point tells one from the next. Both rails likewise aim at the third stand.
        return {glueTube_, glueLines_[0], &Flower_Shop::spreadGlue};
    case Task::Stand:
        return {stands_[i], glueLines_[0], &Flower_Shop::stickStand};
    case Task::Rail:
    default:
        return {rails_[i], stands_[2].handle(), &Flower_Shop::fixRail};
    }
}

const Flower_Shop::Task* Flower_Shop::taskInHand() const {
    return Script::taskWith(&Task::inHand, GenVar);
}

void Flower_Shop::dragTool(Point point) {
    const Task* task = taskInHand();
    if (!task)
        return;
    // The kit is fetched before the hit changes the step. Afterwards taskInHand would no longer
    // find this row, but the pointer and the kit still describe it.
    const Kit kit = kitOf(*task);
    if (!Tool_DragOnto(kit.tool, task->inHand(), point, kit.target, task->next))
        return;
    (this->*kit.dropped)(*task);
    Hint_After(task->hintAfter);
}

/// The tool jumps into its place and lands with a knock and a sparkle.
void Flower_Shop::setDown(const Task& task, float height, const Action& then) {
    // The jump lasts one second, and the knock and the reward wait just as long so that they fall
    // on the landing.
    kitOf(task).tool.run(jumpTo(1, task.drop, height), then);
    after(1, &Flower_Shop::Touchwood_Sound);
    after(1, &Flower_Shop::Etc_Method);
}

void Flower_Shop::fitIntoGhost(const Task& task, const Action& then) {
    setDown(task, kLowJump, then);
    // The finished piece turns solid at the moment the tool lands and its own next action hides
    // it, so the two seem to be one. The action passed in must begin with a hide.
    kitOf(task).target->run(delay(1), fadeIn(0.01));
}

void Flower_Shop::bringNextTool(const Task& task, float distance) const {
    // The step after this task must be the ready step of another row, as the result is used
    // unchecked. Handlers whose last item leads to a choice or to the screws must branch off
    // before calling this.
    Tool_Slide(kitOf(*Script::taskWith(&Task::ready, task.next)).tool, distance, 1);
}

void Flower_Shop::fitRailing(const Task& task) {
    fitIntoGhost(task, hide());
    // No test for the last railing is needed: the sixth leads to kDecoration1, whose row brings
    // the decoration tool by the same distance.
    bringNextTool(task, kFarRightward);
}

void Flower_Shop::hangDecoration(const Task& task) {
    const bool last = isLast(task.item, decorations_);
    // One tool serves all the decorations, so it comes back after items 0 to 4 and stays away
    // after item 5, when the glass takes over.
    fitIntoGhost(task, reload(!last));
    if (!last)
        return;
    Tool_Slide(glassTool_, kFarRightward, 3);
    after(2, &Flower_Shop::View_End_Method);
}

void Flower_Shop::glazePane(const Task& task) {
    const bool last = isLast(task.item, panes_);
    fitIntoGhost(task, reload(!last));
    if (!last)
        return;
    Tool_Slide(table_, kFarRightward, 1);
    bringPot(0, 2);
    after(2, &Flower_Shop::View_End_Method);
}

void Flower_Shop::bringPot(std::size_t pot, double wait) {
    Tool_Slide(pots_[pot], kFarRightward, wait);
    // The ring appears a second after the pot sets out: for the first pot, which is called with a
    // wait of 2, that is at 3.
    potRings_[pot]->run(delay(wait + 1), show());
}

void Flower_Shop::placePot(const Task& task) {
    dismiss(potRings_[task.item]);
    setDown(task, kLowJump);
    if (isLast(task.item, pots_))
        openBouquets();
    else
        bringPot(task.item + 1, 1);
}

void Flower_Shop::openBouquets() {
    Panel_Slide({panel_, pageDown_}, kLeftward, 1);
    Panel_Slide(bouquetPages_[0], kLeftward, 1);
    runOnEach(bouquetRings_, delay(2), show());
    // The stand waits further out than the other pieces: -577.24 + 1000 = 422.76, which puts it
    // behind the rings at x 303, 416 and 528.
    Tool_Slide(bouquetStand_, 1000, 1);
}

void Flower_Shop::tapBouquets(Point point) {
    // Page buttons come first, so a tap on one never picks up a bouquet. The busy step holds off
    // further taps until GenVar_48 ends the turn.
    if (Page_TryTurn(point, bouquetPages_, BookeyPage_Var, kBouquetBusy, &Flower_Shop::GenVar_48))
        return;
    for (std::size_t i = 0; i < bouquets_.size(); ++i) {
        Piece* bouquet = bouquets_[i].handle();
        // Both tests are needed to leave out bouquets that are held, placed or still jumping to a
        // ring.
        if (BookeyDrag_Var[i] != kInPanel || bouquet->opacity() != kOpaque || !bouquet->contains(point))
            continue;
        BookeyDrag_Var[i] = kHeld;
        // One that is caught on its way back stays at home there from now on.
        BookeyHome_Pos = bouquet->position();
        bouquet->setHome(BookeyHome_Pos);
        // The step stays kBouquetChoice while a bouquet is held, so BookeyDrag_Var alone tells
        // that one is in hand.
        Tool_PickUp(bouquets_[i], kBouquetChoice, point);
        return;
    }
}

bool Flower_Shop::carryBouquet(Point point) {
    const auto held = std::ranges::find(BookeyDrag_Var, kHeld);
    if (held == BookeyDrag_Var.end())
        return false;
    const std::size_t bouquet = held - BookeyDrag_Var.begin();
    for (std::size_t ring = 0; ring < bouquetRings_.size(); ++ring) {
        // Tried on one ring after another until one is hit. A ring that has its bouquet is moved
        // away to kParked, so it can't take a second.
        if (Tool_DragOnto(bouquets_[bouquet], kBouquetChoice, point, bouquetRings_[ring], kBouquetChoice)) {
            placeBouquet(bouquet, ring);
            return true;
        }
    }
    return false;
}

void Flower_Shop::placeBouquet(std::size_t bouquet, std::size_t ring) {
    const Script::BouquetRing& row = Script::kBouquetRings[ring];
    // Bouquet 5 on the middle ring lands at y 367.6, where any other would land at 387.6.
    const Point place = bouquet == kLowBouquet ? row.lowBouquet : row.bouquet;
    BookeyDrag_Var[bouquet] = kPlaced;
    // Marked 254 while it jumps, it is no longer one of the panel's. A copy under the panel takes over where it lands.
    bouquets_[bouquet].handle()->setOpacity(kOpaque - 1);
    // The original ends at kFarAway, so it can't be touched again, while its clear copy travels
    // for the same second and turns solid on arrival.
    bouquets_[bouquet].run(jumpTo(1, place, kHighJump), fadeOut(0.01), moveTo(0.01, kFarAway));
    placedBouquets_[bouquet]->run(moveTo(1, place), fadeIn(0.01));
    // Being at kParked is what marks a ring as filled. leaveBouquets compares for exactly that
    // point, so the ring must end there.
    bouquetRings_[ring]->run(hide(), moveTo(0.01, kParked));
    after(1, &Flower_Shop::Touchwood_Sound);
    after(1, &Flower_Shop::rendomsound);
    Hint_Hide();
}

void Flower_Shop::leaveBouquets() {
    if (!std::ranges::all_of(bouquetRings_, [](const Picture* ring) { return ring->position() == kParked; }))
        return;
    setStep(kBouquetsPlaced);
    // A page may be turning, and must not bring the bouquets' step back.
    cancel(&Flower_Shop::GenVar_48);
    // Moves the rings off kParked so that this section's end is not found again on the next touch
    // move.
    for (Picture* ring : bouquetRings_)
        ring->setPosition(kFarAway);
    BookeyDrag_Var.fill(kAllPlaced);

    Tool_Slide(panel_, kRightward, 0);
    withdrawPageButtons();
    clearAwayBouquets();
    Item_Sparkle({416.450684, 307.200256}, kFull);
    play("Claping.mp3");
    announceToolChange(0.01, 1);

    Panel_Slide({panel_, done_, pageDown_, hangingBouquets_.thumbnails[0]}, kLeftward, 1);
    Tool_Slide(hangingBouquets_.items[0], kFarRightward, 1);
    // The same timer ends a page turn or a choice of hanging bouquet, so it opens that choice here
    // once the panel is back.
    after(2, &Flower_Shop::GenVar_60);
    Hint_Hide();
}

/// The unused ones all slide off with the panel. One that has strayed goes where it would have gone from its page.
void Flower_Shop::clearAwayBouquets() {
    for (std::size_t i = 0; i < bouquets_.size(); ++i) {
        Piece* bouquet = bouquets_[i].handle();
        // Leaves alone those that jumped to a ring, as placeBouquet made them less than opaque.
        if (bouquet->opacity() != kOpaque)
            continue;
        // Three to a page, so bouquet 7 is on page 7 / 3 = 2. The comparison is made by cmp_equal
        // because the index is unsigned and need not share the page variable's type.
        const bool onShownPage = std::cmp_equal(i / kBouquetsAPage, BookeyPage_Var);
        bouquet->takeUp();
        bouquet->run(moveTo(1, Script::kBouquets[i] + (onShownPage ? Point{} : kPanelWaiting)));
    }
}

bool Flower_Shop::choose(Point point, const Choice& choice, Step busy, Timer setter, Timer sparkle) {
    for (std::size_t i = 0; i < choice.thumbnails.size(); ++i) {
        if (!choice.thumbnails[i]->contains(point))
            continue;
        // Blocks further taps until the setter timer, one second later, brings the choice back.
        // The player can choose again as often as they like until Done is tapped.
        setStep(busy);
        play(kButtonClick);
        showOnly(choice.items, i);
        after(0.1, sparkle);
        after(1, setter);
        Hint_Hide();
        return true;
    }
    return false;
}

void Flower_Shop::closeChoice(const Choice& choice, Step busy, Point burst, float scale) {
    // The step goes first, so a second tap on Done or on a thumbnail finds no choice open while
    // everything slides away.
    setStep(busy);
    play(kWoodClick);
    Panel_Slide({panel_, done_}, kRightward);
    withdrawPageButtons();
    for (const Page& page : choice.pages)
        Panel_Slide(page, kRightward);
    applaud(burst, scale);
}

void Flower_Shop::tapHangingBouquets(Point point) {
    // The order is page button, then thumbnail, then Done. Whichever takes the tap ends the
    // handling of it.
    if (Page_TryTurn(point, hangingBouquets_.pages, HangingPage_Var, kHangingBusy, &Flower_Shop::GenVar_60) ||
        choose(point, hangingBouquets_, kHangingBusy, &Flower_Shop::GenVar_60, &Flower_Shop::Hanging_ETC_Method))
        return;
    if (done_->contains(point))
        leaveHangingBouquets();
}

void Flower_Shop::leaveHangingBouquets() {
    closeChoice(hangingBouquets_, kHangingBusy, {219.04213, 625.200439}, kHalf);
    announceToolChange(0.01, 3);
    openPopup(2);
    Tool_Slide(sides_[0], kLeftward, 3);
    // The hint at 4 must come before this timer at 4.1, since the slide for the first side is
    // listed under kHangingBusy.
    after(4.1, &Flower_Shop::GenVar_62);
    Hint_After(4);
}

void Flower_Shop::openPopup(double wait) {
    popupDimmer_->run(delay(wait), show());
    popup_->run(delay(wait), scaleTo(1, 1));
    after(wait, &Flower_Shop::PopupOpen_Sound);
}

/// Two seconds from now the popup shrinks away, and then the shop has what was built in it.
void Flower_Shop::closePopup(Picture* furniture) {
    popup_->run(delay(2), scaleTo(1, 0));
    // The dimmer goes and the furniture appears at 3, just when the popup has finished shrinking
    // (2 + 1).
    popupDimmer_->run(delay(3), hide());
    furniture->run(delay(3), show());
}

void Flower_Shop::raiseSide(const Task& task) {
    setDown(task, kLowJump);
    park(sideBoxes_[task.item]);
    // The distance suits the next tool's pile and not this one's: the second side waits nearer
    // than the shelves, which follow the last side.
    bringNextTool(task, isLast(task.item, sides_) ? kFarLeftward : kLeftward);
}

void Flower_Shop::layShelf(const Task& task) {
    setDown(task, kLowJump);
    if (isLast(task.item, shelves_))
        openScrews();
    else
        bringNextTool(task, kFarLeftward);
}

void Flower_Shop::openScrews() {
    Tool_Slide(screwdriver_, kLeftward, 1);
    looseScrew_->run(delay(2), show());
    runOnEach(boltRings_, delay(2), show());
}

bool Flower_Shop::driveScrew(Point point) {
    // Yields the index of the hole that was hit, or nothing. The result is tested as an optional,
    // so hole 0 counts as a hit.
    const auto hit = Tool_DragOnto(screwdriver_, kScrewdriverInHand, point, bolts_, Bolt_Var, kScrewing);
    if (!hit)
        return false;
    const Script::Hole& hole = Script::kHoles[*hit];
    // The loose screw vanishes as the one in the hole appears, so they look like one. It shows
    // again at 1 + 1.5 = 2.5, together with the timer that ends the screwing step.
    looseScrew_->run(hide(), goHome(1), delay(1.5), show());
    dismiss(boltRings_[*hit]);
    screwdriver_.run(hop(hole.screwdriver), moveBy(0.75, {0, -10}), delay(0.25), goHome(1));
    // The half second before turning matches the start of the turning sound and gives the
    // screwdriver time to hop over.
    bolts_[*hit]->run(show(), delay(0.5), together(rotateBy(0.75, 365), scaleTo(0.75, 1)));
    after(0.5, &Flower_Shop::BoltRotate_Sound);
    after(2.5, &Flower_Shop::BoltPut_Sound);
    after(2.5, &Flower_Shop::GenVar_72);
    after(2, hole.sparkle);
    return true;
}

void Flower_Shop::leaveScrews() {
    if (!groupCompletes(Bolt_Var))
        return;
    // Waits 2.5 because the last driveScrew still brings the loose screw back at that time. An
    // earlier hide would be undone.
    looseScrew_->run(delay(2.5), hide());
    Tool_Slide(screwdriver_, kRightward, 2.5);
    Tool_Slide(ports_[0], kFarLeftward, 3.5);
    after(4.6, &Flower_Shop::GenVar_75);
    // Etc_Method looks up the step again: while that is kScrewdriverReady it finds the row of the
    // third shelf and sparkles there. The step timer must therefore come later, at 4.6, and the
    // port's hint falls between them at 4.5.
    after(3, &Flower_Shop::Etc_Method);
    Hint_After(4.5);
}

void Flower_Shop::placePort(const Task& task) {
    setDown(task, kLowJump);
    // The boxes are no longer needed after the ports, so each is put away with its port.
    park(shelfBoxes_[task.item]);
    if (isLast(task.item, ports_))
        leaveWallStand();
    else
        bringNextTool(task, kFarLeftward);
}

void Flower_Shop::leaveWallStand() {
    // The parts are hidden at 2, when the popup begins to shrink, and the finished stand takes
    // their place in the shop at 3.
    runOnEach(bolts_, delay(2), hide());
    hideAfter(2, sides_);
    hideAfter(2, shelves_);
    hideAfter(2, ports_);
    closePopup(wallStand_);
    after(3.5, &Flower_Shop::View_End_Method);

    // The same popup is used again, so this wait must be longer than the 3 seconds that closePopup
    // takes. The glue lines and the tube follow a second later, when it has grown to full size.
    openPopup(4.5);
    runOnEach(glueLines_, delay(5.5), show());
    Tool_Slide(glueTube_, kLeftward, 5.5);
}

void Flower_Shop::spreadGlue(const Task& task) {
    const Script::Stroke& stroke = Script::kStrokes[task.item];
    // The moves take 0.5 + 1 + 0.5 + 1 + 1 = 4 seconds, and the tube leaves at 4. The strokes run
    // from 0.5 to 1.5 and from 2 to 3, which are the times at which the two blobs fade in, so a
    // change here must be made there too.
    glueTube_.run(jumpTo(0.5, task.drop, kLowJump), moveTo(1, stroke.firstEnd), moveTo(0.5, stroke.secondStart),
                  moveTo(1, stroke.secondEnd), goHome(1));
    Tool_Slide(glueTube_, kRightward, 4);
    glueBlobs_[task.item][0]->run(delay(0.5), fadeIn(1));
    glueBlobs_[task.item][1]->run(delay(2), fadeIn(1));
    Tool_Slide(stands_[task.item], kFarLeftward, 5);
    repeat(1.5, &Flower_Shop::Cream_Sound, 1, 0.5);
    after(3, &Flower_Shop::Etc_Method);
}

void Flower_Shop::stickStand(const Task& task) {
    setDown(task, kHighJump);
    // The glue fades as the stand lands on it, after the one-second jump.
    runOnEach(glueBlobs_[task.item], delay(1), fadeOut(1));
    // After a stand comes the glue tube, which was sent off by the usual distance, or after the
    // last one the first rail, which waits further out.
    bringNextTool(task, isLast(task.item, stands_) ? kFarLeftward : kLeftward);
}

void Flower_Shop::fixRail(const Task& task) {
    setDown(task, kHighJump);
    after(1, &Flower_Shop::BoltRotate_Sound);
    if (isLast(task.item, rails_))
        leaveFlowerStand();
    else
        bringNextTool(task, kFarLeftward);
}

void Flower_Shop::leaveFlowerStand() {
    hideAfter(2, rails_);
    hideAfter(2, stands_);
    runOnEach(glueLines_, delay(2), hide());
    closePopup(flowerStand_);
    // No timer sets the step here, because the last rail's row already leads to kBoardChoice. The
    // first board follows at 4 and the panel at 5, after the popup has gone at 3.
    after(3, &Flower_Shop::View_End_Method);

    Tool_Slide(boards_.items[0], kFarLeftward, 4);
    Panel_Slide(boards_.pages[0], kLeftward, 5);
    Panel_Slide({panel_, pageDown_, done_}, kLeftward, 5);
}

void Flower_Shop::tapBoards(Point point) {
    if (Page_TryTurn(point, boards_.pages, BoardPage_Var, kBoardBusy, &Flower_Shop::GenVar_101) ||
        choose(point, boards_, kBoardBusy, &Flower_Shop::GenVar_101, &Flower_Shop::Standy_ETC_Method))
        return;
    if (done_->contains(point))
        finishShop();
}

void Flower_Shop::finishShop() {
    // Unlike the hanging bouquets, nothing more is built afterwards: the flowers close in from
    // both sides and the next button arrives with them.
    closeChoice(boards_, kBoardBusy, kCentre, kFull);
    announceToolChange(0.01, 1);
    Tool_Slide(flowersFromLeft_, kRightward, 1);
    for (Picture* flower : flowersFromRight_)
        Tool_Slide(flower, kLeftward, 1);
    NextButton_SlideIn(1);
    after(2, &Flower_Shop::View_End_Method);
    after(2, &Flower_Shop::GenVar_103);
    Hint_Hide();
}

} // namespace game
