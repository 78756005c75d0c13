/*
 * Runs a cleaning and mending scene as a chain of steps held in GenVar. Level_SetUp builds
 * pictures and tools from the tables in Script and leaves later ones hidden or beyond the edge.
 * Level_PickUps answers taps by the current step, and Level_TouchMoved offers a move to the stage
 * methods in playing order. A hit sets the next step at once, starts animations and books sounds,
 * hints and setters by fixed delays. Those delays are sums of the durations of the actions started
 * beside them, so changing one duration means changing the times that follow from it.
 */
#include "levels/fountain_view.h"

namespace game {
namespace {

constexpr Point kMeterPlace{45, 488.40033};
/// Most tools and thumbnails wait at one place, and work from another.
constexpr Point kToolWaits{-239.493042, 76.800156};
// Exactly 500 to the right of kToolWaits: -239.493042 + 500 = 260.506958. Moving one of the two
// points without the other makes the tool jump when its thumbnail is swapped for the held picture.
constexpr Point kToolHome{260.506958, 76.800156};
constexpr Point kNetWaits{-262.028275, 70.800171};
// So far out that the net's thumbnail can't be touched once the germs are gone.
constexpr Point kNetGone{-5000, -5000};
// The broom rests twice as far out as the other tools, so it needs a double slide to leave. Germs
// carried off by the net use the same distance.
constexpr float kFarLeftward = 2 * kLeftward;
constexpr float kScissorsAngle = 45;

/// Rises (or sinks) and comes back, for ever.
Action hover(float rise, double seconds, double rest = 0) {
    // Both moves are relative and cancel out, so the picture ends a round where it began, and
    // hovering can be started from wherever it happens to be.
    return forever(moveBy(seconds, {0, rise}), moveBy(seconds, {0, -rise}), delay(rest));
}

/// A butterfly's zigzag: each leg goes `sideways`, and they dip and rise in turn.
Action flutter(int legs, double secondsEach, float sideways, float firstRise = -20) {
    // Legs cancel in pairs, so an even number brings the height back to where it was. With an odd
    // number a flight that is repeated would drift by one rise per round.
    std::vector<Action> moves;
    moves.reserve(legs);
    for (int leg = 0; leg < legs; ++leg)
        moves.push_back(moveBy(secondsEach, {sideways, leg % 2 == 0 ? firstRise : -firstRise}));
    return sequence(moves);
}

/// Flutters away, and back again mirrored.
Action roundTrip(double secondsEach, float sideways) {
    // With legs of 20 the way out is 12 * 20 = 240 and the way back the same, and twelve legs also
    // level out in height. At 0.5 seconds a leg the whole trip takes 12 seconds.
    return sequence(flutter(12, secondsEach, sideways), flip(true), flutter(12, secondsEach, -sideways), flip(false));
}

} // namespace

/// The places and timings of the fountain's targets, one row for each.
struct Fountain_View::Script {
    using F = Fountain_View;

    struct Smudge {
        Point place, marker, sparkle;
    };
    static constexpr std::array<Smudge, 5> kDust{{
        {{528.225342, 210.000259}, {667.943787, 301.200256}, {528.225342, 210.000259}},
        {{362.36615, 187.200256}, {391.211243, 256.800232}, {362.36615, 187.200256}},
        {{676.957825, 156.000229}, {676.957825, 237.600266}, {676.957825, 156.000229}},
        {{719.323975, 164.400192}, {787.831116, 246.000259}, {719.323975, 164.400192}},
        {{447.098602, 146.400177}, {461.521088, 201.600235}, {447.098602, 146.400177}},
    }};
    static constexpr std::array<Smudge, 4> kStains{{
        {{716.619812, 225.60025}, {750.873352, 289.200256}, {703.098694, 230.400208}},
        {{543.549316, 367.200287}, {574.197205, 428.40033}, {545.352112, 376.800293}},
        {{512, 499.200348}, {539.042297, 606.000366}, {511.098602, 565.200378}},
        {{509.295776, 384.000336}, {554.366211, 504.000397}, {515.605652, 404.400299}},
    }};
    static constexpr std::array<Smudge, 4> kStatues{{
        {{129.802628, 476.40033}, {179.380173, 540.000366}, {132.506912, 466.800354}},
        {{938.366394, 476.40033}, {991.5495, 530.400391}, {939.2677, 464.40033}},
        {{61.295601, 175.200256}, {113.577301, 228.000244}, {58.591396, 153.600204}},
        {{935.66217, 175.200256}, {987.042419, 231.60025}, {940.169189, 152.400177}},
    }};

    // One row per cut, found by its inHand step. The row's index also picks the web frames in
    // snip, so the rows have to stay in the order of the cuts.
    struct Cut {
        Step inHand, next;
        /// None: the scissors cut as they are held.
        std::optional<float> angle;
        Point jump, end;
        /// The last cut has none.
        std::optional<Timer> setter;
    };
    // clang-format off
    static inline const std::array<Cut, 4> kCuts{{
        {kFirstCutInHand, kMakingFirstCut, {}, {497.577454, 310.800262}, {618.366272, 519.600403}, &F::GenVar_6},
        {kSecondCutInHand, kMakingSecondCut, -65, {548.056396, 364.800293}, {368.675995, 442.800354}, &F::GenVar_9},
        {kThirdCutInHand, kMakingThirdCut, 135, {506.591553, 356.400299}, {686.873291, 206.400208}, &F::GenVar_12},
        {kLastCutInHand, kNetReady, -135, {537.239441, 410.40033}, {497.577454, 231.60025}, {}},
    }};
    // clang-format on

    struct Germ {
        Point place, marker, net;
        Action hovering;
    };
    // These rows hold ready-made actions and are built with the program's static data, before a
    // level exists. Whatever hover and flutter call must therefore work without a running scene.
    static inline const std::array<Germ, 4> kGerms{{
        {{360.563324, 529.200378}, {388.506989, 592.800476}, {463.323914, 422.40033}, hover(20, 1)},
        {{705.802856, 562.800354}, {739.154968, 606.000366}, {804.957886, 436.800323}, hover(-20, 1)},
        {{718.422607, 405.600311}, {749.070557, 469.200317}, {826.591675, 297.600281}, hover(20, 0.7)},
        {{295.661896, 453.600372}, {321.802765, 492.000366}, {393.915466, 320.400299}, hover(-20, 1, 0.1)},
    }};

    // The first and the third lie out of sight.
    static constexpr std::array<Point, 4> kBrokenTiles{
        {{5540.845093, 116.400169}, {542.647949, 124.800179}, {5626.478943, 117.600204}, {625.577515, 128.400177}}};

    // Tiles are indices into kBrokenTiles. The first stroke takes the right pair, 2 and 3, and the
    // second the left pair, 0 and 1; one of each pair lies out of sight.
    struct Scrape {
        Point ring, scraper;
        std::array<std::size_t, 2> tiles;
        Timer reorder;
    };
    static inline const std::array<Scrape, 2> kScrapes{{
        {{630.084595, 123.600204}, {719.323975, 188.400192}, {2, 3}, &F::Tiles1_Zorder},
        {{544.450684, 120.000221}, {638.197266, 168.000214}, {0, 1}, &F::Tiles2_Zorder},
    }};

    struct Tile {
        Point ring, bed;
    };
    static constexpr std::array<Tile, 2> kTiles{{
        {{626.478943, 122.400177}, {626.478943, 117.600204}},
        {{543.549316, 111.600197}, {540.845093, 116.400169}},
    }};

    static constexpr std::array<Point, 4> kJets{
        {{515.605652, 285.60025}, {511.098602, 435.600342}, {512.901428, 536.400391}, {516.507019, 612.000427}}};

    // Rows match butterflies_ by index, since those pictures are made from this table. The fifth
    // row has neither flight nor bobbing and stays at its target after landing.
    struct Butterfly {
        Point inJar, target;
        /// None: it settles at its target.
        std::optional<Action> flight;
        /// On top of its flight.
        std::optional<Action> bobbing;
    };
    // clang-format off
    static inline const std::array<Butterfly, 8> kButterflies{{
        {{-238.591644, 380.40033}, {355.154877, 538.800354}, flutter(24, 1, 0), hover(20, 1)},
        {{-254.816986, 405.600311}, {205.520996, 316.800262}, sequence(flutter(22, 1, 0, 20), delay(1)), hover(10, 0.5)},
        {{-210.64798, 411.600342}, {444.394348, 670.800476}, roundTrip(0.5, 20), hover(-20, 0.5)},
        {{-235.887421, 390.000336}, {900.507141, 200.000336},
         sequence(flip(true), flutter(24, 0.5, -20), flip(false), flutter(24, 0.5, 20)), {}},
        {{-244.901535, 410.40033}, {89.239273, 325.200287}, {}, {}},
        {{-257.521225, 388.800323}, {205.520996, 582.000427}, roundTrip(1, -20), {}},
        {{-226.873322, 391.200287}, {731.943787, 643.200439}, roundTrip(0.5, 20), hover(-30, 1)},
        {{-247.605759, 405.600311}, {713.915588, 440.800323}, roundTrip(1, 20), hover(-20, 1, 0.25)},
    }};
    // clang-format on
};

void Fountain_View::Level_SetUp() {
    speaker().preloadEffect("bee_loop.mp3");
    addPicture("fountain_background.png", kCentre);
    Buttons_Create();
    addFountain();
    addStatues();
    addPaving();
    addDirt();
    addCleaningTools();
    addMendingTools();
    addFinale();
    addCloseUp();
    // Probes and meters come last because the methods above assign whole structs to the tools and
    // rub tasks. A probe or bar set earlier would be overwritten by that assignment.
    // addMendingTools follows addPaving for the same reason: it adds the thumbnail to newTiles_.
    addProbes();
    addMeters();
}

void Fountain_View::addFountain() {
    constexpr Point kFountain{512, 352.800293};
    constexpr Point kWater{503.887329, 469.200317};
    addEach("fountain%d.png", std::array{kFountain, kFountain});
    jets_ = addEach("fountain_water_%d.png", Script::kJets, kClear);
    ripples_ = addEach("water_%d.png", std::array{kWater, kWater}, kClear);
}

void Fountain_View::addStatues() {
    const auto places = forEach(Script::kStatues, &Script::Smudge::place);
    const auto dull = addEach("stechu_1.png", places);
    const auto shining = addEach("stechu_2.png", places, kClear);
    // Taking the address of cloth_ is fine although addMendingTools fills it later, because the
    // member itself does not move. The change is positive here, as the shining pictures start
    // clear and have to come up, while dust and stains have a negative one.
    polish_ = {.tool = &cloth_, .change = 3.92, .sparkleScale = kHalf};
    for (std::size_t i = 0; i < places.size(); ++i)
        polish_.patches.push_back(
            {shining[i], dull[i], addHandMarker(Script::kStatues[i].marker), Script::kStatues[i].sparkle});

    constexpr Point kCrack{73.013947, 160.800201};
    crack_ = addPicture("creck.png", kCrack);
    crackRing_ = addRing(kCrack, kHidden);
}

void Fountain_View::addPaving() {
    addPicture("Scraper_tiles_back.png", {585.915466, 116.400169});
    cementRing_ = addRing({574.450684, 120}, kHidden);
    freshCement_ = addEach<2>("cement_tilles_%d.png", {{{584.112671, 129.600204}, {590.422607, 102.000206}}}, kClear);
    brokenTiles_ = addEach("breck_tilles_%d.png", Script::kBrokenTiles);
    // The tiles have no hit sound because layTile plays a sound itself a second after the hit,
    // when the tile has landed.
    for (std::size_t i = 0; i < newTiles_.size(); ++i)
        newTiles_[i] = {.pieces = {addPiece(numbered("NewTile_%d.png", i + 1), {813.070557, 66.000191}, kHidden)},
                        .hitSound = nullptr};
    tileRings_ = addRings(forEach(Script::kTiles, &Script::Tile::ring), kHidden);
    scrapeRings_ = addRings(forEach(Script::kScrapes, &Script::Scrape::ring), kHidden);
}

void Fountain_View::addDirt() {
    // Dirt has no second picture beneath it, so one picture fills both places in the patch. The
    // dust markers show from the start, since sweeping is the first stage; the stain markers stay
    // hidden until leaveGerms shows them.
    const auto addPatches = [this](const char* pattern, const auto& smudges, bool markersHidden) {
        const auto pictures = addEach(pattern, forEach(smudges, &Script::Smudge::place));
        std::vector<Patch> patches;
        for (std::size_t i = 0; i < smudges.size(); ++i)
            patches.push_back(
                {pictures[i], pictures[i], addHandMarker(smudges[i].marker, markersHidden), smudges[i].sparkle});
        return patches;
    };
    stains_ = {.tool = &towel_, .change = -3.92, .patches = addPatches("bucket_dust_%d.png", Script::kStains, true)};

    germs_ = addEach("germs_%d.png", forEach(Script::kGerms, &Script::Germ::place));
    for (std::size_t i = 0; i < germs_.size(); ++i) {
        // Hovering goes on for ever, so catchGerm has to stop it before it moves a germ.
        germs_[i]->run(Script::kGerms[i].hovering);
        germMarkers_[i] = addHandMarker(Script::kGerms[i].marker);
    }

    cobweb_ = addPicture("Web.png", {476.845062, 452.40036});
    dust_ = {.tool = &broom_, .change = -4.9, .patches = addPatches("broom_dust_0%d.png", Script::kDust, false)};
}

void Fountain_View::addCleaningTools() {
    Piece* restingBroom = addPiece("broom_thumb.png", {-715.155029, 66.000191});
    broom_ = {
        .pieces = {addPiece("broom_use_1.png", {223.54921, 236.400208}, kHidden)},
        .thumbnail = restingBroom,
        .probeOffset = {0, -160},
        .loop = {"towel_use.mp3", &BroomSound_Id, true},
    };

    Piece* restingNet = addPiece("net_thumb.png", kNetWaits);
    net_ = {
        .pieces = {addPiece("net_use.png", {296.563293, 63.600178}, {.anchor = {0.8, 0.2}, .hidden = true})},
        .thumbnail = restingNet,
        .probeOffset = {-100, 110},
        .hitSound = nullptr,
    };

    bucket_ = addPicture("Water_bucket.png", {-244.000092, 103.200233});
    bucketWater_ = addPicture("Water_bucket_water.png", {-246.704315, 184.800201});
    // The towel has no thumbnail: the piece itself comes in together with the bucket.
    towel_ = {.pieces = {addPiece("towel.png", {-241.295868, 255.60025})}, .loop = {"towel.mp3", &WipeSound_Id, true}};
}

void Fountain_View::addMendingTools() {
    Piece* restingScraper = addPiece("Scraper_thumb.png", kToolWaits);
    scraper_ = {
        .pieces = {addPiece("Scraper_use.png", kToolHome, kHidden)},
        .thumbnail = restingScraper,
        .probeOffset = {-40, -60},
    };

    tray_ = addPicture("white_cement_tray-copy.png", kToolWaits);
    // The cement is a separate piece, so that spreadCement can smear and fade it while the trowel
    // makes its own stroke and goes home.
    trowel_ = {
        .pieces = {addPiece("trowel.png", {-170.985962, 127.200233})},
        .probeOffset = {-70, -50},
        .load = addPiece("trowel_cement.png", kToolWaits),
    };

    // Both tiles share this one thumbnail. The slide in is therefore made through the first tile
    // and the slide out through the second. It waits 500 to the right of the tiles' own place,
    // 813.070557.
    newTiles_[0].thumbnail = newTiles_[1].thumbnail = addPiece("thumb50.png", {1313.070557, 66.000191});

    Piece* restingCloth = addPiece("thumb.png", kToolWaits);
    cloth_ = {
        .pieces = {addPiece("use.png", kToolHome, kHidden)},
        .thumbnail = restingCloth,
        .probeOffset = {-25, 0},
        .loop = {"towel.mp3", &PolishSound_Id, true},
    };
}

void Fountain_View::addFinale() {
    stars_ = addPicture("buter_fly_star.png", kCentre, kClear);
    flash_ = addPicture("Effect.png", {749.971863, 422.40033}, kHidden);
    wand_ = addPicture("Magical_Wo.png", {1259.887451, 379.200287});
    butterflies_ = addEach("butterflly_%d.png", forEach(Script::kButterflies, &Script::Butterfly::inJar), {.z = 49});
    jar_ = addPicture("jar_2.png", {-238.591644, 417.600342});
    lid_ = addPicture("jar_up.png", {-238.591644, 470.40033});
}

void Fountain_View::addCloseUp() {
    dimmer_ = addPicture("popup_back.png", kCentre, kHidden);
    closeUp_ = addPicture("popup.png", kCentre, {.scale = 0});
    // There has to be one frame more than there are cuts, because snip replaces frame i by frame i
    // + 1: the fourth cut shows frame 4. The first frame is shrunk and not hidden, as it grows
    // together with the close-up.
    for (std::size_t i = 0; i < webFrames_.size(); ++i)
        webFrames_[i] = addPicture(numbered("spider_web_ani_%d.png", i + 1), {533.633789, 352.800293},
                                   i == 0 ? Look{.scale = 0} : kHidden);

    constexpr Point kScissorsWait{-347.66214, 133.200241};
    // The closed scissors are created after this tool. That works because the lambda captures this
    // and reads closedScissors_ at the moment of the pick-up.
    scissors_ = {
        .pieces = {addPiece("Scissor_01.png", kScissorsWait, {.rotation = kScissorsAngle})},
        .hitSound = nullptr,
        .onPickUp = [this] { closedScissors_->takeUp(); },
    };
    closedScissors_ = addPiece("Scissor_02.png", kScissorsWait, {.rotation = kScissorsAngle, .hidden = true});
}

void Fountain_View::addProbes() {
    // The probes wait 3000 to the right of the web's middle, clear of the targets on the screen,
    // until their tools are used.
    constexpr Point kWaits{3532.732422, 351.600311};
    broom_.probe = addProbe({3509.295776, 553.200378}, 0.5);
    // This one is a target and not a tool's probe, so it lies on the middle of the web from the
    // start. It has no effect before the cuts, since cutWeb returns early in other steps.
    cutProbe_ = addProbe({532.732422, 351.600311});
    net_.probe = addProbe(kWaits);
    for (Tool* tool : {&towel_, &scraper_, &trowel_, &cloth_})
        tool->probe = addProbe(kWaits, 0.5);
}

void Fountain_View::addMeters() {
    Meter_Create({-455, 488.40033}, kMeterPlace, {&Broom_Progress, &Wipe_Progress, &Polish_Progress});
    dust_.bar = Broom_Progress;
    stains_.bar = Wipe_Progress;
    polish_.bar = Polish_Progress;
}

void Fountain_View::Level_FirstTools(double wait) {
    Meter_Enter(kMeterPlace, wait);
    // The thumbnail was placed at x -715.155029, so it travels exactly 1000 to the right. That is
    // why sweepDust sends the broom off with kFarLeftward.
    Tool_Enter(broom_.thumbnail, {284.844971, 66.000191}, wait);
}

void Fountain_View::Level_PickUps(Point point) {
    const PickUps pickUps{
        {kBroomReady, broom_},       {kFirstCutReady, scissors_},     {kSecondCutReady, scissors_},
        {kThirdCutReady, scissors_}, {kLastCutReady, scissors_},      {kNetReady, net_},
        {kTowelReady, towel_},       {kFirstScrapeReady, scraper_},   {kSecondScrapeReady, scraper_},
        {kCementReady, trowel_},     {kFirstTileReady, newTiles_[0]}, {kSecondTileReady, newTiles_[1]},
        {kCrackReady, trowel_},      {kClothReady, cloth_},
    };
    // The tests below run one after another on the same tap, and GenVar may change in between.
    // Opening the close-up makes the first cut ready before Tool_TryPickUp runs, and the wand
    // makes the jar ready before the lid is tested. Scissors and lid are still beyond the left
    // edge at that moment.
    if (GenVar == kCobwebReady && cobweb_->contains(point))
        openCloseUp();
    Tool_TryPickUp(pickUps, point);
    if (GenVar == kWandReady && wand_->contains(point))
        startFountain();
    if (GenVar == kJarReady && lid_->contains(point))
        openJar();
}

void Fountain_View::openCloseUp() {
    setStep(kFirstCutReady);
    dimmer_->setVisible(true);
    runOnEach(std::array{closeUp_, webFrames_.front()}, scaleTo(1, 1));
    Tool_Slide({scissors_.handle(), closedScissors_}, kRightward, 1);
    // Once now for the close-up, and once for the scissors.
    ToolCome_Sound(0);
    after(1, &Fountain_View::ToolCome_Sound);
    play(kToolClick);
    Hint_After(2);
}

void Fountain_View::startFountain() {
    setStep(kJarReady);
    Wand_Wave(wand_, flash_);
    // The fade starts at 4 and is complete at 5, when the water sound and FountainAnim are due.
    // The jar follows at 6.
    const Action appear = sequence(delay(4), fadeIn(1));
    runOnEach(jets_, appear);
    runOnEach(ripples_, appear);
    stars_->run(appear);
    after(5, &Fountain_View::WaterSound_Method);
    after(5, &Fountain_View::FountainAnim);
    Tool_Slide({jar_, lid_}, kRightward, 6);
    // Same distance and same delay as the jar and lid, so the butterflies stay inside while it
    // comes in.
    for (Picture* butterfly : butterflies_)
        Tool_Slide(butterfly, kRightward, 6);
}

void Fountain_View::openJar() {
    setStep(kFinished);
    play(kToolBack);
    // Tapped while the jar slides in, the lid flies off from there.
    lid_->stopActions();
    // The end point lies below the lower edge, so the lid leaves the picture in one arc.
    lid_->run(jumpTo(1, {441, -200}, 350));
    jar_->run(delay(1), moveBy(1, {0, -100}), moveBy(1, {kLeftward, 0}));
    for (std::size_t i = 0; i < butterflies_.size(); ++i) {
        const Script::Butterfly& butterfly = Script::kButterflies[i];
        // Waiting 2 seconds and flying for 1 brings a butterfly to its target at 3. In the
        // repeated case this is part of the loop: after a flight it rests for 2 seconds and is
        // then moved back to its exact target, which stops small errors from adding up.
        const Action setOff = sequence(delay(2), moveTo(1, butterfly.target));
        butterflies_[i]->run(butterfly.flight ? forever(setOff, *butterfly.flight) : setOff);
    }
    // Due at the moment of arrival, 2 + 1 seconds. Bobbing started earlier would mix with the way
    // out of the jar.
    after(3, &Fountain_View::ButterFlyAnim);
    NextButton_SlideIn(3);
    after(4, &Fountain_View::View_End_Method);
    play(kToolClick);
    Hint_Hide();
}

void Fountain_View::GenRightPointer_Method(float) {
    constexpr Point kScissors{161.351959, 108.000206};
    constexpr Point kScraper{244.281586, 37.200199};
    constexpr Point kTile{832.901611, 27.600166};
    // A hint that is due just before a setter is chosen by the busy step that the setter ends.
    Hint_Choose({
        {GenVar == kBroomReady, {319.098541, 31.200193}, {{528.225342, 132.000214}}},
        {GenVar == kCobwebReady, {495.774658, 424.800354}},
        {GenVar == kFirstCutReady, kScissors, {{566.985962, 358.800293}}},
        {GenVar == kMakingFirstCut, kScissors, {{543.549316, 344.400299}}},
        {GenVar == kMakingSecondCut, kScissors, {{565.183105, 313.200256}}},
        {GenVar == kMakingThirdCut, kScissors, {{535.436646, 295.200256}}},
        {GenVar == kNetReady, {210.028046, 34.80014}, {{311.887268, 393.600342}}},
        {allAre(Germ_Var, kGroupDone), {273.126678, 228.000244}, {{568.788757, 344.400299}}},
        {GenVar == kFirstScrapeReady, kScraper, {{667.943787, 79.200211}}},
        {GenVar == kScraping, kScraper, {{560.676147, 88.800163}}},
        {GenVar == kCementReady, {332.619629, 70.800171}, {{612.957825, 79.200211}}},
        {GenVar == kFirstTileReady, kTile, {{652.619751, 88.800163}}},
        {GenVar == kTileSettling, kTile, {{565.183105, 69.600182}}},
        {GenVar == kCrackReady, {290.253418, 62.400146}, {{79.323761, 126.000206}}},
        {GenVar == kClothReady, {271.323853, 45.600182}, {{82.92942, 160.800201}}},
        {GenVar == kWandReady, {822.084717, 430.800354}},
        {GenVar == kJarReady, {311.408356, 430}},
    });
}

// Chooses by the step at the time the timer fires, not when it was booked. A stage must therefore
// have set its next step before the sparkle is due, and must not leave that step sooner.
void Fountain_View::Etc_Method(float) {
    if (Sparkle_Choose({
            {GenVar == kCobwebReady, {516.507019, 170.400192}},
            {GenVar == kNetReady, {477.74646, 458.40033}, kHalf},
            {allAre(Germ_Var, kGroupDone), {529.12677, 462.000336}},
            {GenVar == kFirstScrapeReady, {521.915466, 454.800323}},
            {GenVar == kCementReady, {585.01416, 116.400169}, kHalf},
            {GenVar == kFirstTileReady, {586.816956, 123.600204}, kHalf},
            {GenVar == kCrackReady, {588.619751, 122.400177}, kHalf},
            {GenVar == kClothReady, {63.999844, 156.000229}, kQuarter},
        }))
        announceToolChange(1, 2);
}

void Fountain_View::Level_TouchMoved(Point point) {
    // The stages are tried in playing order. After a hit the method returns, because GenVar has
    // already moved on and a later stage could react to the same move. The germ stage is thus
    // closed by the first move after the last catch, not by the catch itself.
    sweepDust(point);
    cutWeb(point);
    if (catchGerm(point))
        return;
    leaveGerms();
    wipeStains(point);
    if (scrapeTiles(point) || layCement(point) || layTile(point) || fillCrack(point))
        return;
    polishStatues(point);
}

/// How every stage ends: its reward, and the hint for the next.
void Fountain_View::closeStage(double sparkleAfter, double hintAfter) {
    after(sparkleAfter, &Fountain_View::Etc_Method);
    Hint_After(hintAfter);
}

void Fountain_View::sweepDust(Point point) {
    // A patch counts as swept at an opacity of 10 or less, so the last faint trace need not be
    // rubbed out.
    constexpr int kSweptAway = 10;
    if (GenVar == kBroomInHand)
        Rub_Step(dust_, point);
    for (const Patch& patch : dust_.patches) {
        if (patch.faded->opacity() > kSweptAway)
            continue;
        // Everything falls silent for the sparkle, and only the germs start up again.
        speaker().stopAllEffects();
        Patch_Finish(patch, dust_);
        Beebuzzing_Sound(0);
    }
    if (!Rub_Completes(dust_))
        return;
    Rub_Close(dust_, kCobwebReady, kFarLeftward);
    speaker().stopAllEffects();
    Beebuzzing_Sound(0);
    closeStage(1, 2);
}

void Fountain_View::cutWeb(Point point) {
    // Outside the four in-hand steps nothing is found and the move is left to the other stages.
    const auto cut = std::ranges::find(Script::kCuts, GenVar, &Script::Cut::inHand);
    if (cut == Script::kCuts.end())
        return;
    // The closed pair is not a piece of the tool, so it has to be moved along here. Otherwise it
    // would appear in the wrong place when snip swaps the two pictures.
    closedScissors_->setPosition(point);
    if (!Tool_DragOnto(scissors_, cut->inHand, point, cutProbe_, cut->next))
        return;
    snip(cut - Script::kCuts.begin());
    if (cut->setter) {
        // The hint comes 0.1 before the setter on purpose: at 3.5 GenVar is still the busy step,
        // such as kMakingFirstCut, and that is the row by which the hint for the next cut is
        // chosen.
        after(3.6, *cut->setter);
        Hint_After(3.5);
    } else {
        closeCloseUp();
    }
}

void Fountain_View::snip(std::size_t index) {
    const Script::Cut& cut = Script::kCuts[index];
    const Action alongThread = moveTo(2, cut.end);
    // A hop takes 0.5 and the cut 2 seconds. With an angle the scissors turn during the hop and
    // turn back in 0.01, so with the second of goHome the last cut takes 0.5 + 2 + 0.01 + 1 = 3.51
    // seconds.
    const Action stroke = cut.angle ? sequence(together(rotateTo(0.5, *cut.angle), hop(cut.jump)), alongThread,
                                               rotateTo(0.01, kScissorsAngle))
                                    : sequence(hop(cut.jump), alongThread);
    // Both pairs make the same stroke, hidden or not, so that either can be shown at a given
    // moment without a jump.
    runOnEach(std::array{scissors_.handle(), closedScissors_}, stroke, goHome(1));
    after(0.5, &Fountain_View::Scissor_ShowHide);
    repeat(0.5, &Fountain_View::Scissor_Sound, 3, 0.5);
    // The frames change at 2.5, when the scissors reach the end of the thread: 0.5 for the hop and
    // 2 for the cut.
    webFrames_[index]->run(delay(2.5), hide());
    webFrames_[index + 1]->run(delay(2.5), show());
    after(2.5, &Fountain_View::rendomsound);
}

void Fountain_View::closeCloseUp() {
    // They leave the moment they are home.
    Tool_Slide({scissors_.handle(), closedScissors_}, kLeftward, 3.51);
    // The web goes first, then the close-up shrinks from 3.5 to 4.5, and the dimmer is hidden when
    // that is done. The cobweb in the scene can vanish at once, as the close-up still lies over
    // it.
    webFrames_.back()->run(delay(3.5), hide());
    closeUp_->run(delay(3.5), scaleTo(1, 0));
    dimmer_->run(delay(4.5), hide());
    cobweb_->setVisible(false);
    Tool_Slide(net_, kRightward, 4.5);
    runOnEach(germMarkers_, delay(5.5), show());
    closeStage(4.5, 5.5);
}

bool Fountain_View::catchGerm(Point point) {
    const auto hit = Tool_DragOnto(net_, kNetInHand, point, germs_, Germ_Var, kCarryingGerm);
    if (!hit)
        return false;
    // Taken away at once, although the net stays at the germ for two more seconds, so the probe
    // can't touch another germ meanwhile.
    park(net_.probe);
    dismiss(germMarkers_[*hit]);

    const Action carryOff = moveBy(1, {kFarLeftward, 0});
    // Hop, two turns and pause add up to 0.5 + 1 + 0.5 + 0.5 = 2.5 seconds; then net and germ
    // leave together. The net goes home after it is hidden, so the way back is not seen.
    net_.run(hop(Script::kGerms[*hit].net), rotateBy(1, 30), rotateBy(0.5, -30), delay(0.5), carryOff, hide(),
             goHome(0.01));
    net_.thumbnail->stopActions();
    // Takes over at 3.5, when the net has been hidden. The thumbnail is set down beyond the edge
    // first, so it appears to come in anew.
    net_.thumbnail->run(delay(3.5), moveTo(0.01, kNetWaits), show(), goHome(1));
    // Ends the endless hovering, so the germ hangs still under the net until it is carried off.
    germs_[*hit]->stopActions();
    germs_[*hit]->run(delay(2.5), carryOff);

    announceToolChange(1.5, 3.5);
    after(2, &Fountain_View::Bee_Sound);
    after(4.5, &Fountain_View::GenVar_14);
    after(3.5, &Fountain_View::rendomsound);
    return true;
}

void Fountain_View::leaveGerms() {
    if (!groupCompletes(Germ_Var))
        return;
    speaker().stopAllEffects();
    // Drops the return that the last catch booked for the thumbnail and sends it out of reach
    // instead.
    net_.thumbnail->stopActions();
    net_.thumbnail->run(delay(3.5), moveTo(0.01, kNetGone));
    Tool_Slide({bucket_, bucketWater_, towel_.handle()}, kRightward, 3.5);
    Meter_SlideIn(3.5);
    for (const Patch& stain : stains_.patches)
        stain.marker->run(delay(4.5), show());
    // Later than the 4.5 of the last catch's GenVar_14, so this setter has the final word. The
    // sparkle at 3 and the hint at 4.5 come before it, while they can still look at Germ_Var.
    after(4.6, &Fountain_View::GenVar_20);
    closeStage(3, 4.5);
}

void Fountain_View::GenVar_20(float) {
    setStep(kTowelReady, Germ_Var);
    // The net may have been picked up once more; its thumbnail is not to come back.
    net_.thumbnail->stopActions();
    park(net_.thumbnail, kNetGone);
}

void Fountain_View::wipeStains(Point point) {
    if (GenVar == kTowelInHand)
        Rub_Step(stains_, point);
    // Runs whether or not the towel was moved in this call. The stage closes below as soon as
    // Rub_Completes agrees.
    Patches_Finish(stains_);
    if (!Rub_Completes(stains_))
        return;
    Rub_Close(stains_, kFirstScrapeReady);
    Tool_Slide({bucket_, bucketWater_}, kLeftward, 1);
    Tool_Slide(scraper_, kRightward, 2);
    scrapeRings_[0]->run(delay(3), show());
    closeStage(1, 3);
}

bool Fountain_View::scrapeTiles(Point point) {
    // The two branches differ in the step they need, so one move can't make both strokes. After
    // the first the scraper is needed again, hence the busy step and the setter at 3.6, just after
    // the hint at 3.5. After the second the next step is set directly.
    if (Tool_DragOnto(scraper_, kFirstScrapeInHand, point, scrapeRings_[0], kScraping)) {
        priseOut(0);
        scrapeRings_[1]->run(delay(3.5), show());
        after(3.6, &Fountain_View::GenVar_25);
        after(2.5, &Fountain_View::rendomsound);
        Hint_After(3.5);
    } else if (Tool_DragOnto(scraper_, kSecondScrapeInHand, point, scrapeRings_[1], kCementReady)) {
        priseOut(1);
        Tool_Slide(scraper_, kLeftward, 3.5);
        bringCement(4.5);
        cementRing_->run(delay(5.5), show());
        closeStage(2.5, 5.5);
    } else {
        return false;
    }
    return true;
}

void Fountain_View::priseOut(std::size_t stroke) {
    const Script::Scrape& scrape = Script::kScrapes[stroke];
    const auto jab = [](float distance) { return moveBy(0.25, {distance, 0}); };
    park(scrapeRings_[stroke]);
    // The four jabs follow a hop of 0.5 and take 0.25 each. With the pause and the way home that
    // makes 0.5 + 1 + 1 + 1 = 3.5 seconds, which is when the thumbnail comes back.
    scraper_.run(hop(scrape.scraper), jab(10), jab(-10), jab(10), jab(-20), delay(1), goHome(1), hide());
    scraper_.thumbnail->run(delay(3.5), show());
    // Waits for the hop to end, so the drawing order changes when the scraper has reached the
    // tiles.
    after(0.5, scrape.reorder);
    for (const std::size_t tile : scrape.tiles)
        brokenTiles_[tile]->run(delay(1.25), moveBy(0.25, {0, 25}), delay(0.5), moveBy(1, {0, -1000}));
    after(1.25, &Fountain_View::Tiles_Sound);
}

void Fountain_View::bringCement(double wait) {
    Tool_Slide({tray_, trowel_.handle(), trowel_.load}, kRightward, wait);
}

bool Fountain_View::dragTrowelOnto(Picture* ring, Step inHand, Point point, Step next) {
    if (!Tool_DragOnto(trowel_, inHand, point, ring, next))
        return false;
    // The ring has done its work, and the trowel's next target is a different one.
    park(ring);
    return true;
}

/// The trowel makes its stroke and leaves with the tray. Its cement is dabbed on and smeared away.
void Fountain_View::spreadCement(const Action& trowelStroke, Point dab, const Action& smear) {
    // The stroke passed in has to last 1.5 seconds: with the second of goHome the trowel is back
    // at 2.5, when it slides out with the tray. A longer stroke would still be running by then.
    trowel_.run(trowelStroke, goHome(1));
    trowel_.load->run(hop(dab), together(smear, fadeOut(1)));
    // The smeared cement stays where it faded; its home leaves with the tray, ready for the next load.
    Tool_Slide({tray_, trowel_.handle(), trowel_.load}, kLeftward, 2.5);
    after(0.5, &Fountain_View::Cement_Sound);
}

bool Fountain_View::layCement(Point point) {
    if (!dragTrowelOnto(cementRing_, kCementInHand, point, kFirstTileReady))
        return false;
    spreadCement(sequence(hop({599.436707, 184.800201}), moveTo(1, {727.436768, 184.800201})), {532.732422, 128.400177},
                 moveTo(1, {672, 128.400177}));
    // Fades in from 0.5 to 1.5, exactly while the dab is smeared and fades out, so one seems to
    // turn into the other.
    runOnEach(freshCement_, delay(0.5), fadeIn(1));
    Tool_Slide(newTiles_[0], kLeftward, 3.5);
    tileRings_[0]->run(delay(3.5), show());
    closeStage(2.5, 4.5);
    return true;
}

bool Fountain_View::layTile(Point point) {
    // Shared by both tiles. The hop takes 1 second here, and both the sound and the thumbnail wait
    // for it.
    const auto settle = [this](std::size_t tile) {
        park(tileRings_[tile]);
        newTiles_[tile].run(hop(Script::kTiles[tile].bed, 1));
        newTiles_[tile].thumbnail->run(delay(1), show());
        after(1, &Fountain_View::Touchwood_Sound);
    };
    if (Tool_DragOnto(newTiles_[0], kFirstTileInHand, point, tileRings_[0], kTileSettling)) {
        settle(0);
        tileRings_[1]->run(delay(1), show());
        after(1, &Fountain_View::rendomsound);
        // At 1 the hint still finds kTileSettling and points to the second place; the setter
        // follows at 1.1.
        after(1.1, &Fountain_View::GenVar_32);
        Hint_After(1);
    } else if (Tool_DragOnto(newTiles_[1], kSecondTileInHand, point, tileRings_[1], kCrackReady)) {
        settle(1);
        Tool_Slide(newTiles_[1], kRightward, 1);
        // The trowel is loaded again out of sight.
        trowel_.load->run(goHome(0), fadeIn(0));
        bringCement(2);
        crackRing_->run(delay(3), show());
        closeStage(1, 3);
    } else {
        return false;
    }
    return true;
}

bool Fountain_View::fillCrack(Point point) {
    if (!dragTrowelOnto(crackRing_, kTrowelOverCrack, point, kClothReady))
        return false;
    const Action upward = moveBy(1, {0, 70});
    // Hop and upward move give the 1.5 seconds that spreadCement counts on. The same move smears
    // the cement, so it stays with the trowel.
    spreadCement(sequence(hop({145.126633, 192.000244}), upward), {73.915314, 138.000214}, upward);
    // The crack fades while the cement passes over it, from 0.5 to 1.5.
    crack_->run(delay(0.5), fadeOut(1));
    Tool_Slide(cloth_, kRightward, 3.5);
    Meter_SlideIn(3.5);
    for (const Patch& statue : polish_.patches)
        statue.marker->run(delay(4.5), show());
    closeStage(2, 4.5);
    return true;
}

void Fountain_View::polishStatues(Point point) {
    if (GenVar == kClothInHand)
        Rub_Step(polish_, point);
    Patches_Finish(polish_);
    if (!Rub_Completes(polish_))
        return;
    Rub_Close(polish_, kWandReady);
    Tool_Slide(wand_, kLeftward, 2);
    // Etc_Method has no row for kWandReady, so the tool change is announced from here.
    announceToolChange(1, 2);
    closeStage(1, 3);
}

void Fountain_View::Scissor_ShowHide(float) {
    // Four rounds of 0.5 fill the 2 seconds of the cut. The two sequences are opposites, so one
    // pair shows at a time, and they end with the open scissors visible, ready for the next
    // pick-up.
    const auto fourTimes = [](const Action& first, const Action& second) {
        return sequence(std::vector(4, sequence(delay(0.25), first, delay(0.25), second)));
    };
    scissors_.run(fourTimes(hide(), show()));
    closedScissors_->run(fourTimes(show(), hide()));
}

void Fountain_View::ButterFlyAnim(float) {
    // Butterflies without bobbing are passed over. The others get it beside the flight that is
    // already running.
    for (std::size_t i = 0; i < butterflies_.size(); ++i)
        if (const std::optional<Action>& bobbing = Script::kButterflies[i].bobbing)
            butterflies_[i]->run(*bobbing);
}

void Fountain_View::slipScraperUnder(std::size_t stroke) {
    // The stroke's tiles go to 3 and the scraper to 1, so the blade is drawn beneath the tiles it
    // lifts.
    for (const std::size_t tile : Script::kScrapes[stroke].tiles)
        brokenTiles_[tile]->setZ(3);
    scraper_.pieces.front()->setZ(1);
}

unsigned Fountain_View::startLoop(const char* file) {
    // The id is handed back so that this one loop can be addressed later without silencing the
    // other sounds.
    const unsigned id = speaker().playEffect(file, true);
    speaker().resumeEffect(id);
    return id;
}

} // namespace game
