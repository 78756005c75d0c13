/*
 * Runs a nursing game as a chain of steps held in GenVar. A tap goes to Level_PickUps, which pairs
 * ready steps with tools and starts the passes of sewing. A drag goes to Level_TouchMoved, which
 * offers the move to one stage after another, each bound to its own in-hand step. A hit starts
 * timed actions and sounds, and fetchTool then brings the next tool on the tray. The delays within
 * a stage are added up by hand, so changing one length means checking the others of that stage,
 * and often the step timer at its end.
 */
#include "levels/parrot_view.h"

namespace game {

/// The places of all that ails the parrot, one row for each.
struct Parrot_View::Script {
    using P = Parrot_View;

    // Used for both the leaves and their rings, so entry i of leaves_ and of leafRings_ lie at the
    // same place.
    static constexpr std::array<Point, 5> kLeaves{{
        {322.704132, 337.200287},
        {439.887329, 574.800415},
        {329.014038, 481.200317},
        {477.74646, 466.800354},
        {411.943634, 338.400299},
    }};

    // The plucker is tested against the twig itself, at `place`. `marker` only points the player
    // to it, and `grip` is where the plucker hops before it pulls.
    struct Twig {
        Point place, marker, grip;
        Timer sparkle;
    };
    // Row i belongs to twigs_[i], twigMarkers_[i] and Branch_Var[i]. A new row needs larger arrays
    // in the class and a sparkle method of its own.
    static inline const std::array<Twig, 4> kTwigs{{
        {{454.309814, 705.600525}, {490.366241, 734.400452}, {525.521118, 714.000488}, &P::Branch1_ETC},
        {{501.183105, 414.000336}, {558.87323, 468.000366}, {585.01416, 440.40033}, &P::Branch2_ETC},
        {{393.014069, 537.600342}, {435.380249, 571.200378}, {468.732361, 568.800415}, &P::Branch3_ETC},
        {{306.478821, 278.400299}, {360.563324, 325.200287}, {383.098541, 313.200256}, &P::Branch4_ETC},
    }};

    // kCuts refers to these rows by index, so reordering them would make a cut drop the wrong
    // pieces.
    static constexpr std::array<Point, 4> kWrappings{
        {{223.54921, 180.000229}, {427.267548, 531.600403}, {430.87323, 394.800323}, {405.633728, 436.800323}}};

    // The scissors are dragged to `ring`, and then hop to `jump` to make the cut.
    struct Cut {
        Point ring, jump;
        /// Indices into kWrappings.
        std::vector<std::size_t> loosened;
        Timer sparkle;
    };
    // Three cuts free four wrappings: the rows list 0, then 3 and 2, then 1, so each index appears
    // exactly once and no wrapping is left behind. The vectors allocate memory, which keeps this
    // table from being constexpr as kWrappings is.
    static inline const std::array<Cut, 3> kCuts{{
        {{335.323883, 192.000244}, {383.999969, 145.200241}, {0}, &P::Scissor1_ETC},
        {{492.169006, 374.40033}, {528.225342, 318.000305}, {3, 2}, &P::Scissor2_ETC},
        {{486.760559, 501.600403}, {530.929565, 446.40036}, {1}, &P::Scissor3_ETC},
    }};

    struct Dirt {
        Point place, marker, sparkle;
    };
    static constexpr std::array<Dirt, 3> kDirt{{
        {{276.7323, 210.000259}, {365.070374, 291.600281}, {274.929474, 222.000259}},
        {{349.746429, 354.000305}, {534.535217, 490.800354}, {408.338013, 418.800354}},
        {{433.577423, 608.400391}, {538.140869, 686.400452}, {448.901367, 603.600403}},
    }};

    // The tube is dragged to `marker`, hops to `jump` and glides on to `spread`, while the wound
    // at `place` fades away.
    struct Wound {
        Point place, marker, jump, spread;
        Timer sparkle;
    };
    // clang-format off
    static inline const std::array<Wound, 3> kWounds{{
        {{521.915466, 574.800415}, {552.563354, 609.600403}, {596.732422, 613.200378}, {577.802856, 667.200439},
         &P::Oinment1_ETC},
        {{367.774628, 316.800262}, {407.436584, 350.400299}, {437.183075, 361.200317}, {439.887329, 394.800323},
         &P::Oinment2_ETC},
        {{442.591522, 544.800415}, {474.140808, 577.200439}, {511.098602, 584.400391}, {509.295776, 621.600403},
         &P::Oinment3_ETC},
    }};
    // clang-format on
};

namespace {

// The constants from here to kMeterPlace are each used twice: shifted by kOffLeft or kOffRight
// when the piece is created, and plain when Level_FirstTools brings it in.
constexpr Point kTrayPlace{136.112534, 63.600178};
constexpr Point kBlowerPlace{136.112534, 92.400154};
constexpr Point kMeterPlace{991.5495, 385.200287};
constexpr Point kEye{439.887329, 642.000427};

// From a place to its waiting place.
constexpr Point kOffLeft{kLeftward, 0};
// Must cancel kOffLeft exactly: fetchTool moves the tray by one and then by the other, and any
// difference would add up with every tool.
constexpr Point kOffRight{kRightward, 0};

// What the parrot eats and drinks passes behind its beak.
constexpr int kBeakZ = 3;
constexpr int kMorselZ = 2;

// Expects a target that is already hidden, since nothing hides it during `wait`. With `seconds`
// 0.5 and `wait` 1.5, it is seen from 1.5 s to 2 s.
Action showFor(double seconds, double wait) {
    return sequence(delay(wait), show(), delay(seconds), hide());
}

/// The needle goes in, and comes out again at `next`.
Action stitch(Action next) {
    // The 0.25 s here and the 0.5 s in stitchTo make 0.75 s for a stitch, the spacing on which
    // makeStitches relies.
    return sequence(moveBy(0.25, {-20, 0}), std::move(next));
}

Action stitchTo(Point stop) {
    return stitch(moveTo(0.5, stop));
}

/// A tool pinches, snips or drips by showing its second frame in place of its first.
void squeeze(const Tool& tool, double seconds, double wait) {
    // Both frames change at the same two moments. With `seconds` 1 and `wait` 0.5, the first is
    // gone from 0.5 s to 1.5 s and the second is seen in just that time. The tool needs at least
    // two pieces, and their movement is given separately by the caller.
    tool.pieces[0]->run(delay(wait), hide(), delay(seconds), show());
    tool.pieces[1]->run(showFor(seconds, wait));
}

} // namespace

// addProbes writes into the tools, and addMeters collects the dirt patches and the tears, so both
// come after the calls that create these. A tool assigned again after addProbes would lose its
// probe.
void Parrot_View::Level_SetUp() {
    addParrot();
    addHurts();
    Buttons_Create();
    addTangle();
    addCleaningTools();
    addMedicines();
    addMeal();
    Clock_Create();
    addProbes();
    addMeters();
}

void Parrot_View::addParrot() {
    addPicture("bg.png", kCentre);
    addPicture("parrot_charecter.png", {367.774628, 378.000305});
    beak_ = addPicture("Chach.png", {519.211243, 580.800415});
    redEye_ = addPicture("red_eye.png", kEye);
    eyeRing_ = addRing(kEye, kHiddenRing);
    // Transparent rather than hidden, because dripIntoEye brings the tears in with fadeIn and does
    // not call show.
    tears_ = addPicture("Eyewater.png", {431.774628, 620.400391}, kClear);
}

void Parrot_View::addHurts() {
    // Only frame 0, the open cut, starts out visible. File numbers begin at 1, so frame 6 is
    // loaded with number 7.
    for (std::size_t i = 0; i < stitchFrames_.size(); ++i)
        stitchFrames_[i] =
            addPicture(numbered("stiches_ani_%d.png", i + 1), {326.309784, 398.400299}, {.hidden = i > 0});
    stitchRing_ = addRing({345.239349, 441.600342}, kHiddenRing);
    cream_ = addPicture("jel_cream.png", {321.802765, 378.000305}, kClear);
    // The cream and the bandage go on the same spot, one after the other. Each has a ring of its
    // own, which fetchTool shows together with its tool.
    constexpr Point kOverStitches{326.309784, 393.600342};
    creamRing_ = addRing(kOverStitches, kHiddenRing);
    bandageRing_ = addRing(kOverStitches, kHiddenRing);

    wounds_ = addEach("ointment_injery_%d.png", forEach(Script::kWounds, &Script::Wound::place));
    woundMarkers_ = forEach(Script::kWounds, [this](auto& wound) { return addHandMarker(wound.marker); });
    lump_ = addPicture("lump.png", {514.704224, 676.800415});
    lumpRing_ = addRing(lump_->position(), kHiddenRing);
    dirtPatches_ = addEach("dust_1%d.png", forEach(Script::kDirt, &Script::Dirt::place));
    dirtMarkers_ = forEach(Script::kDirt, [this](auto& dirt) { return addHandMarker(dirt.marker); });
}

void Parrot_View::addTangle() {
    leaves_ = addEach("leaf_0%d.png", Script::kLeaves);
    // Not made with kHiddenRing: the leaves are the first stage, and no fetchTool call comes
    // before it to show their rings.
    leafRings_ = addRings(Script::kLeaves, {.z = 100});
    wrappings_ = addEach("roof_0%d.png", Script::kWrappings);
    twigs_ = addEach("branches_%d.png", forEach(Script::kTwigs, &Script::Twig::place));
}

/// It waits beyond the left edge until the tray brings it to `place`.
Piece* Parrot_View::addToTray(const std::string& file, Point place, const Look& look) {
    return addPiece(file, place + kOffLeft, look);
}

Tool Parrot_View::addTwoFrameTool(const char* pattern, Point place) {
    // Only the first frame waits off screen. fetchTool slides in nothing but the tool's handle, so
    // the hidden second frame has to stand at `place` from the start, or squeeze would swap it in
    // at another spot.
    return {.pieces = {addToTray(numbered(pattern, 1), place), addPiece(numbered(pattern, 2), place, kHidden)}};
}

Tool Parrot_View::addThumbnailTool(const char* thumbnail, std::initializer_list<const char*> frames, Point place) {
    // The thumbnail alone rides in on the tray, while the frames already stand hidden at `place`.
    // They are stored in the order given, which matters to squeeze: it takes pieces[0] as the
    // resting frame and pieces[1] as the working one.
    Tool tool{.thumbnail = addToTray(thumbnail, place)};
    for (const char* frame : frames)
        tool.pieces.push_back(addPiece(frame, place, kHidden));
    return tool;
}

void Parrot_View::addCleaningTools() {
    tray_ = addPicture("thumb_tray.png", kTrayPlace + kOffLeft);

    constexpr Point kAirHome{218.140732, 115.200241};
    auto* air = add<Emitter>("Dryer_New.plist", kAirHome, kHidden);
    blower_ = addThumbnailTool("brover_thumb.png", {"brover_use.png"}, kBlowerPlace);
    blower_.spray = {air, {77, 25}, kAirHome};
    blower_.loop = {"washing-machine-3.mp3", &BlowerSound_Id};
    blower_.clicks = {"machine_button.mp3", kToolClick};

    plucker_ = addTwoFrameTool("plucker_use_%d.png", {134.309738, 73.200211});
    twigMarkers_ = forEach(Script::kTwigs, [this](auto& twig) { return addHandMarker(twig.marker); });
    scissors_ = addTwoFrameTool("scissor_ani_1%d.png", {131.605499, 114.000214});
    cutRings_ = addRings(forEach(Script::kCuts, &Script::Cut::ring), kHiddenRing);

    coldSmoke_ = add<Emitter>("Smoke_Car.plist", {522.816895, 684.000488}, kHidden);
    iceBag_ = {.pieces = {addToTray("icebag_use.png", {136.112534, 88.800163})}, .clicks = {kButtonClick}};

    // One picture serves two tools. They differ in the id of their sound and, after addProbes, in
    // their probe. This works because the two have different steps and are never in hand together:
    // dripIntoEye fetches the towel again long after the dirt is gone.
    Piece* towel = addToTray("towel.png", {132.506912, 116.400169});
    dirtTowel_ = {.pieces = {towel}, .loop = {"towel_use.mp3", &TowelSound_Id.dirt, true}};
    tearTowel_ = {.pieces = {towel}, .loop = {"towel_use.mp3", &TowelSound_Id.tears, true}};
}

void Parrot_View::addMedicines() {
    constexpr Point kTubeRest{134.309738, 73.200211};
    Piece* tubeThumbnail = addToTray("ointment_thumb.png", {132.506912, 111.600197});
    ointment_ = addTwoFrameTool("ointment_%d.png", kTubeRest);
    // Must follow the assignment above, which replaces the whole tool and would wipe an earlier
    // thumbnail.
    ointment_.thumbnail = tubeThumbnail;
    // The tube never rides in on the tray, but that is where it returns to.
    ointment_.pieces[0]->setHome(kTubeRest);

    needle_ = {.pieces = {addToTray("Soy.png", {171.267471, 86.400169}, {.rotation = 40})}};
    jel_ = addThumbnailTool("jel_thumb.png", {"jel_use.png"}, {134.309738, 81.600189});
    bandage_ = addThumbnailTool("bandage_thumb.png", {"bandage_use.png"}, {137.915359, 73.200211});
    dropper_ = addThumbnailTool("drop_thumb.png", {"drop_use_1.png", "drop_use_2.png"}, {132.506912, 121.200226});
    eyeDrop_ = addPicture("eyedrop_drop.png", {447.999969, 654.000427}, kHidden);
}

void Parrot_View::addMeal() {
    constexpr Point kBowlPlace{749.971863, 216.000259};
    // The parts are added from the back of the bowl to its front, with the chilies and the water
    // between, so that the bowl seems to hold them. All start beyond the right edge.
    bowlBack_ = addPiece("bowel_back.png", kBowlPlace + kOffRight);
    spareChilies_ =
        addEach<2>("chili.png", {Point{759.887451, 212.400208} + kOffRight, Point{790.535339, 238.800232} + kOffRight});
    chili_ = {.pieces = {addPiece("chili.png", Point{734.64801, 241.200287} + kOffRight)}};
    water_ = addPiece("bowel_water.png", Point{752.676208, 207.600235} + kOffRight);
    bowlFront_ = addPiece("bowel_front.png", kBowlPlace + kOffRight);
    // The water is what is tapped, and the bowl's front what must reach the beak.
    bowl_ = {.pieces = {water_, bowlFront_, bowlBack_}, .probe = bowlFront_};
}

void Parrot_View::addProbes() {
    // The ice bag, the bandage and the chili are not listed and get no probe, which is why
    // coolLump and layBandage park the ring instead. The bowl is left out because addMeal has
    // already made its front the probe.
    const std::initializer_list<std::pair<Tool&, Point>> workingEnds{
        {blower_, {155, 0}},  {plucker_, {-55, 0}}, {scissors_, {-55, 45}}, {dirtTowel_, {0, 0}}, {ointment_, {-55, 0}},
        {needle_, {-120, 0}}, {jel_, {-80, -25}},   {dropper_, {-65, -55}}, {tearTowel_, {0, 0}},
    };
    for (const auto& [tool, offset] : workingEnds) {
        // The pair holds a Tool&, and the const of the loop variable does not reach through a
        // reference, so this fills in the members themselves. At x 3509 the probe starts far to
        // the right of every target.
        tool.probe = addProbe({3509.295776, 553.200378}, 0.5);
        tool.probeOffset = offset;
    }
}

void Parrot_View::addMeters() {
    // Has to come first: it receives the addresses of the three bar pointers, which are null until
    // then, and the two records below copy the pointers' values.
    Meter_Create(kMeterPlace + kOffRight, kMeterPlace, {&Leaf_Progress, &Dust_Progress, &Tear_Progress});
    dirtRub_ = {.tool = &dirtTowel_, .bar = Dust_Progress, .change = -2.94, .sparkleScale = kHalf};
    // One index walks the patches, the markers and kDirt, so all three need the same length.
    for (std::size_t i = 0; i < dirtPatches_.size(); ++i)
        dirtRub_.patches.push_back({dirtPatches_[i], dirtPatches_[i], dirtMarkers_[i], Script::kDirt[i].sparkle});
    // The tears are a single patch with neither a marker nor a sparkle place, hence the nullptr
    // and the empty braces.
    tearWipe_ = {
        .tool = &tearTowel_, .bar = Tear_Progress, .change = -0.98, .patches = {{tears_, tears_, nullptr, {}}}};
}

void Parrot_View::Level_FirstTools(double wait) {
    Meter_Enter(kMeterPlace, wait);
    Tool_Enter(tray_, kTrayPlace, wait);
    // The thumbnail is enough, because the blower's frame already stands hidden at this place.
    Tool_Enter(blower_.thumbnail, kBlowerPlace, wait);
}

void Parrot_View::Level_PickUps(Point point) {
    // Steps during which a treatment plays, such as kPlucking or kFirstPass, have no row here, so
    // a tap at that time picks up no tool.
    const PickUps pickUps{
        {kBlowerReady, blower_},   {kPluckerReady, plucker_},   {kScissorsReady, scissors_}, {kIceBagReady, iceBag_},
        {kDirtReady, dirtTowel_},  {kOintmentReady, ointment_}, {kNeedleReady, needle_},     {kJelReady, jel_},
        {kBandageReady, bandage_}, {kDropperReady, dropper_},   {kTearsReady, tearTowel_},   {kChiliReady, chili_},
        {kWaterReady, bowl_},
    };
    Tool_TryPickUp(pickUps, point);

    // Once the needle is at the cut, a tap anywhere sews.
    const bool needleAtCut = needle_.handle()->overlaps(stitchRing_);
    // Each pass sets its own step at once, so another tap while the needle is sewing matches
    // neither case and cannot start the pass again.
    if (GenVar == kFirstPassReady && needleAtCut)
        sewFirstPass();
    else if (GenVar == kSecondPassReady && needleAtCut)
        sewSecondPass();
}

void Parrot_View::sewFirstPass() {
    setStep(kFirstPass);
    // Three stitches of 0.75 s end at 2.25 s, when the hint falls due. The step changes only at
    // 2.35 s, so GenRightPointer_Method still finds kFirstPass, whose row points to the next tap.
    needle_.run(stitchTo({475.943634, 409.200317}), stitchTo({464.225342, 385.200287}),
                stitchTo({456.11264, 360.000305}));
    makeStitches(0);
    after(2.25, &Parrot_View::rendomsound);
    after(2.35, &Parrot_View::GenVar_20);
    Hint_After(2.25);
}

void Parrot_View::sewSecondPass() {
    setStep(kSecondPass);
    // The last stitch goes home instead of to another stop: 0.75 + 0.75 + 0.25 + 1 = 2.75 s, the
    // moment at which the needle slides away.
    needle_.run(stitchTo({443.49292, 338.400299}), stitchTo({439.887329, 322.800262}), stitch(goHome(1)));
    makeStitches(3);
    Tool_Slide(needle_, kLeftward, 2.75);
    fetchTool(jel_, 2.75, std::array{creamRing_});
    after(2.25, &Parrot_View::Etc_Method);
    // The hint from fetchTool falls at 2.75 + 2 = 4.75 s and needs kSecondPass to be still in
    // force, so the jel becomes ready only 0.1 s later.
    after(4.85, &Parrot_View::GenVar_22);
}

/// The three stitches of a pass, each of which closes the cut by one frame.
void Parrot_View::makeStitches(std::size_t shownFrame) {
    play(kToolClick);
    // `shownFrame` must be the frame now on show, with three more after it. The first pass goes
    // from frame 0 to 3 and the second from 3 to 6, the last of the seven.
    std::size_t frame = shownFrame;
    // Each moment is 0.25 s into a stitch of 0.75 s, just when the needle has gone in.
    for (const double moment : {0.25, 1.0, 1.75}) {
        stitchFrames_[frame]->run(delay(moment), hide());
        stitchFrames_[++frame]->run(delay(moment), show());
    }
    repeat(0.75, &Parrot_View::Touchwood_Sound, 2, 0.01);
}

// A row tests what holds when the hint falls due, which may be before the new step is set. In
// leaveTwigs the hint comes 0.1 s ahead of kScissorsReady, so the scissors' row looks at the
// finished twigs instead. Rows with a single point, kNeedlePlaced and kFirstPass, ask for a tap
// rather than a drag.
void Parrot_View::GenRightPointer_Method(float) {
    Hint_Choose({
        {GenVar == kBlowerReady, {144.22522, 51.600166}, {{438.98587, 297.600281}}},
        {GenVar == kPluckerReady, {162.253418, 34.80014}, {{335.323883, 218.400223}}},
        {allAre(Branch_Var, kGroupDone), {168.563232, 82.800163}, {{356.957672, 153.600204}}},
        {allAre(Scissor_Var, kGroupDone), {164.056213, 32.400124}, {{553.464844, 650.400452}}},
        {GenVar == kDirtReady, {164.056213, 32.400124}, {{489.464783, 366.000305}}},
        {GenVar == kNeedlePlaced, {440.788696, 398.400299}},
        {allAre(Oinment_Var, kGroupDone), {157.746307, 50.400139}, {{359.661896, 416.40033}}},
        {GenVar == kFirstPass, {408.338013, 328.800262}},
        {GenVar == kSecondPass, {155.042099, 43.200203}, {{341.633698, 364.800293}}},
        {GenVar == kBandageReady, {148.732254, 52.800156}, {{340.73233, 368.40033}}},
        {GenVar == kDropperReady, {142.422394, 62.400146}, {{457.915466, 607.200378}}},
        {GenVar == kTearsReady, {146.028046, 90.000191}, {{437.183075, 594.000427}}},
        {GenVar == kChiliReady || GenVar == kWaterReady, {747.2677, 195.60022}, {{533.633789, 544.800415}}},
    });
}

// Reads GenVar at the moment the timer fires, so callers must time it to the row they want.
// sewSecondPass asks for it at 2.25 s, while the step is still kSecondPass, and GenVar_22 changes
// the step only at 4.85 s.
void Parrot_View::Etc_Method(float) {
    constexpr Point kBreast{403.830963, 404.400299};
    // placeNeedle calls this at 1 s, 0.1 s before GenVar_18 moves the step on. This case only
    // plays a sound, as the needle stays in use and has no row below.
    if (GenVar == kNeedlePlaced)
        after(0.25, &Parrot_View::rendomsound);
    if (Sparkle_Choose({
            {GenVar == kPluckerReady, {409.23941, 427.200317}},
            {GenVar == kDirtReady, {513.802795, 688.800476}},
            {allAre(Scissor_Var, kGroupDone), kBreast},
            {allAre(Branch_Var, kGroupDone), kBreast},
            {GenVar == kOintmentReady, kBreast},
            {GenVar == kSecondPass, {324.506989, 390.000336}, kHalf},
            {GenVar == kBandageReady, {322.704132, 386.400299}, kHalf},
            {GenVar == kDropperReady, {328.11261, 391.200287}, kHalf},
            {GenVar == kTearsReady, kEye, kQuarter},
            {GenVar == kChiliReady, {439.887329, 636.000427}, kHalf},
            {GenVar == kWaterReady, {520.112671, 574.800415}, kQuarter},
        }))
        announceToolChange(1, 2);
}

// The stages that do not end the move may fall through, because a hit has changed the step by
// then: after spreadJel it is kBandageReady, while layBandage waits for kBandageInHand. Where a
// hit returns early, the matching leave method first sees the finished group on the next move, and
// its delays count from there.
void Parrot_View::Level_TouchMoved(Point point) {
    blowLeaves(point);
    leaveLeaves();
    if (pluckTwig(point))
        return;
    leaveTwigs();
    if (cutWrapping(point))
        return;
    leaveWrappings();
    coolLump(point);
    rubDirt(point);
    if (anointWound(point))
        return;
    leaveWounds();
    if (placeNeedle(point))
        return;
    spreadJel(point);
    layBandage(point);
    dripIntoEye(point);
    wipeTears(point);
    feedChili(point);
    giveWater(point);
}

/// After `wait` the tray leaves, and comes straight back with the next tool. Then the markers and the hint show.
void Parrot_View::fetchTool(const Tool& next, double wait, std::span<Picture* const> markers) {
    // With `wait` 3 the tray is gone from 3 s to 4 s and back by 5 s. The tool starts at 4 s to
    // ride in beside it, and the markers and the hint follow at 5 s. Callers that set the ready
    // step by timer add 0.1 s to this.
    tray_->run(delay(wait), moveBy(1, kOffLeft), moveBy(1, kOffRight));
    Tool_Slide(next.handle(), kRightward, wait + 1);
    runOnEach(markers, delay(wait + 2), show());
    Hint_After(wait + 2);
}

void Parrot_View::blowLeaves(Point point) {
    if (GenVar != kBlowerInHand)
        return;
    Probe_Follow(blower_, point);
    // The loop does not stop at the first leaf, so one move can blow away several.
    for (std::size_t i = 0; i < leaves_.size(); ++i) {
        if (!blower_.reaches(leafRings_[i]))
            continue;
        // Takes the ring out of reach, so that later moves cannot count the same leaf again.
        park(leafRings_[i]);
        Leaf_Sound(0);
        leaves_[i]->run(moveBy(0.5, {150, 0}), together(moveBy(3, {0, -650}), fadeOut(3)));
        // Five leaves at 20 each add up to 100. With another number of leaves this amount has to
        // change too.
        Meter_Add(Leaf_Progress, 20);
        after(0.5, &Parrot_View::rendomsound);
    }
}

void Parrot_View::leaveLeaves() {
    if (!Meter_Completes(Leaf_Progress))
        return;
    // The step changes at once, although the plucker only starts its ride at 2 s. Until then it
    // waits beyond the left edge, out of reach.
    Tool_Drop(blower_, kPluckerReady);
    park(blower_.probe);
    Tool_Leave(blower_);
    // The air is an emitter and not one of the tool's pieces, so it is sent away on its own.
    Tool_Slide(blower_.spray.emitter, kLeftward, 1);
    Meter_SlideOut(Leaf_Progress, 1);
    fetchTool(plucker_, 1, twigMarkers_);
    after(1, &Parrot_View::Etc_Method);
}

bool Parrot_View::pluckTwig(Point point) {
    const auto hit = Tool_DragOnto(plucker_, kPluckerInHand, point, twigs_, Branch_Var, kPlucking);
    if (!hit)
        return false;
    const Script::Twig& twig = Script::kTwigs[*hit];
    park(plucker_.probe);
    dismiss(twigMarkers_[*hit]);
    const Action pull = moveBy(1, {200, 0});
    // Allowing 0.5 s for the hop, the plucker is home at 0.5 + 1 + 0.5 + 1 = 3 s, when GenVar_2
    // makes it ready for the next twig. The twig also waits 0.5 s and then shares `pull`, which
    // keeps it in the plucker's grip.
    plucker_.run(hop(twig.grip), pull, delay(0.5), goHome(1));
    squeeze(plucker_, 1, 0.5);
    twigs_[*hit]->run(delay(0.5), pull, moveBy(2, {0, -700}), hide());
    repeat(1, &Parrot_View::Leaf_Sound, 1, 0.5);
    after(2, twig.sparkle);
    after(3, &Parrot_View::GenVar_2);
    return true;
}

void Parrot_View::leaveTwigs() {
    // Everything below starts new slides and timers, so this must answer true for one move only.
    if (!groupCompletes(Branch_Var))
        return;
    Tool_Slide(plucker_, kLeftward, 3);
    fetchTool(scissors_, 3, cutRings_);
    after(3, &Parrot_View::Etc_Method);
    // The tray is back at 3 + 2 = 5 s, and the hint reads Branch_Var then. GenVar_5 hands that
    // same array to setStep, so it has to come after the hint.
    after(5.1, &Parrot_View::GenVar_5);
}

bool Parrot_View::cutWrapping(Point point) {
    const auto hit = Tool_DragOnto(scissors_, kScissorsInHand, point, cutRings_, Scissor_Var, kCutting);
    if (!hit)
        return false;
    const Script::Cut& cut = Script::kCuts[*hit];
    park(scissors_.probe);
    dismiss(cutRings_[*hit]);
    // With 0.5 s for the hop this takes 2.5 s, the delay of GenVar_5 below. The blades are closed
    // from 1 s to 1.5 s, and the loosened pieces fall as they open again.
    scissors_.run(hop(cut.jump), delay(1), goHome(1));
    squeeze(scissors_, 0.5, 1);
    for (const std::size_t piece : cut.loosened)
        wrappings_[piece]->run(delay(1.5), moveBy(2, {0, -600}));
    after(1, &Parrot_View::Scissor_Sound);
    after(2, cut.sparkle);
    // The same timer that opens this stage in leaveTwigs here makes the scissors ready for another
    // cut.
    after(2.5, &Parrot_View::GenVar_5);
    return true;
}

void Parrot_View::leaveWrappings() {
    if (!groupCompletes(Scissor_Var))
        return;
    Tool_Slide(scissors_, kLeftward, 2.5);
    fetchTool(iceBag_, 2.5, std::array{lumpRing_});
    after(3, &Parrot_View::Etc_Method);
    after(4.6, &Parrot_View::GenVar_8);
}

void Parrot_View::coolLump(Point point) {
    // No timer sets kDirtReady. It is handed over here as the step that follows the hit, and the
    // towel is still off screen at that time.
    if (!Tool_DragOnto(iceBag_, kIceBagInHand, point, lumpRing_, kDirtReady))
        return;
    park(lumpRing_);
    // The bag lands at 1 s, when the lump vanishes and the smoke and the sound begin, and is home
    // at 3 s, when it slides away.
    iceBag_.run(hop({517.408447, 700.800476}, 1), delay(1), goHome(1));
    lump_->run(delay(1), hide());
    coldSmoke_->run(showFor(1, 1));
    after(1, &Parrot_View::Icebag_Sound);

    Tool_Slide(iceBag_, kLeftward, 3);
    fetchTool(dirtTowel_, 3, dirtMarkers_);
    // The towel starts its ride at 3 + 1 = 4 s, so the meter comes in together with it.
    Meter_SlideIn(4);
    after(2, &Parrot_View::Etc_Method);
}

void Parrot_View::rubDirt(Point point) {
    // Only the rubbing is tied to the step. The checks below run on every move that gets this far,
    // so they have to stay quiet before the rubbing and after the stage has closed.
    if (GenVar == kTowelOverDirt)
        Rub_Step(dirtRub_, point);
    Patches_Finish(dirtRub_);
    if (!Rub_Completes(dirtRub_))
        return;
    Rub_Close(dirtRub_, kOintmentReady);
    fetchTool(ointment_, 1, woundMarkers_);
    after(1, &Parrot_View::Etc_Method);
}

bool Parrot_View::anointWound(Point point) {
    const auto hit = Tool_DragOnto(ointment_, kOintmentInHand, point, woundMarkers_, Oinment_Var, kAnointing);
    if (!hit)
        return false;
    const Script::Wound& wound = Script::kWounds[*hit];
    park(ointment_.probe);
    dismiss(woundMarkers_[*hit]);
    // With 0.5 s for the hop the tube is home and hidden at 3 s. The thumbnail then takes its
    // place on the tray, and GenVar_12 allows the next wound. The squeeze and the fading both fill
    // the glide from 0.5 s to 1.5 s.
    ointment_.run(hop(wound.jump), moveTo(1, wound.spread), delay(0.5), goHome(1), hide());
    squeeze(ointment_, 1, 0.5);
    wounds_[*hit]->run(delay(0.5), fadeOut(1));
    ointment_.thumbnail->run(delay(3), show());
    after(0.5, &Parrot_View::Cream_Sound);
    after(2, wound.sparkle);
    after(3, &Parrot_View::GenVar_12);
    return true;
}

void Parrot_View::leaveWounds() {
    if (!groupCompletes(Oinment_Var))
        return;
    Tool_Slide({ointment_.pieces[0], ointment_.pieces[1], ointment_.thumbnail}, kLeftward, 3);
    fetchTool(needle_, 3, std::array{stitchRing_});
    after(3, &Parrot_View::Etc_Method);
    after(5.1, &Parrot_View::GenVar_15);
}

bool Parrot_View::placeNeedle(Point point) {
    if (!Tool_DragOnto(needle_, kNeedleInHand, point, stitchRing_, kNeedlePlaced))
        return false;
    park(needle_.probe);
    // Not parked: the sewing taps still ask for its box.
    dismiss(stitchRing_);
    needle_.run(hop({484.056335, 428.40033}, 1));
    after(1, &Parrot_View::Etc_Method);
    // The needle lands at 1 s, and the hint falls due while the step is still kNeedlePlaced. From
    // 1.1 s on a tap may sew.
    after(1.1, &Parrot_View::GenVar_18);
    Hint_After(1);
    return true;
}

void Parrot_View::spreadJel(Point point) {
    if (!Tool_DragOnto(jel_, kJelInHand, point, creamRing_, kBandageReady))
        return;
    park(jel_.probe);
    dismiss(creamRing_);
    // The cream fades in during the glide, from 0.5 s to 1.5 s. At 3 s the jel is home and hidden,
    // and the thumbnail shows just as the whole tool slides away.
    jel_.run(hop({378.591522, 397.200287}), moveTo(1, {427.267548, 501.600403}), delay(0.5), goHome(1), hide());
    cream_->run(delay(0.5), fadeIn(1));
    after(0.5, &Parrot_View::Cream_Sound);

    jel_.thumbnail->run(delay(3), show());
    Tool_Slide(jel_, kLeftward, 3);
    fetchTool(bandage_, 3, std::array{bandageRing_});
    after(1.5, &Parrot_View::Etc_Method);
}

void Parrot_View::layBandage(Point point) {
    if (!Tool_DragOnto(bandage_, kBandageInHand, point, bandageRing_, kDropperReady))
        return;
    park(bandageRing_);
    bandage_.run(hop({323.60556, 396.000336}, 1));

    // The cut heals while the clock runs.
    Clock_Run(1.5);
    // A second run beside the hop above. At 9 s the bandage, the cream and the last stitch frame
    // vanish together, leaving healed skin, and the tray sets off at the same moment.
    bandage_.run(delay(9), hide());
    cream_->run(delay(9), fadeOut(0.01));
    stitchFrames_.back()->run(delay(9), hide());

    fetchTool(dropper_, 9, std::array{eyeRing_});
    after(9.5, &Parrot_View::Etc_Method);
}

void Parrot_View::dripIntoEye(Point point) {
    if (!Tool_DragOnto(dropper_, kDropperInHand, point, eyeRing_, kTearsReady))
        return;
    park(dropper_.probe);
    dismiss(eyeRing_);
    // With 0.5 s for the hop the dropper hangs over the eye until 2 s. The drips show from 0.5 s
    // to 1 s and from 1.5 s to 2 s, so the second ends just as the dropper turns home.
    dropper_.run(hop({512, 733.200439}), delay(1.5), goHome(1), hide());
    for (const double drip : {0.5, 1.5}) {
        squeeze(dropper_, 0.5, drip);
        eyeDrop_->run(showFor(0.5, drip));
    }
    repeat(1, &Parrot_View::Eyedrop_Sound, 1, 0.5);
    redEye_->run(delay(0.5), fadeOut(2));
    tears_->run(delay(0.5), fadeIn(2));

    dropper_.thumbnail->run(delay(3), show());
    Tool_Slide(dropper_, kLeftward, 3);
    fetchTool(tearTowel_, 3);
    Meter_SlideIn(4);
    after(2.5, &Parrot_View::Etc_Method);
}

void Parrot_View::wipeTears(Point point) {
    if (GenVar == kTowelOverTears)
        Rub_Step(tearWipe_, point);
    if (!Rub_Completes(tearWipe_))
        return;
    Rub_Close(tearWipe_, kChiliReady);
    Tool_Slide(tray_, kLeftward, 1);
    // The water is left out on purpose. It stays beyond the right edge until feedChili sends in
    // the whole bowl.
    Tool_Slide({bowlBack_, bowlFront_, spareChilies_[0], spareChilies_[1], chili_.handle()}, kLeftward, 2);
    after(1, &Parrot_View::Etc_Method);
    Hint_After(3);
}

void Parrot_View::feedChili(Point point) {
    if (!Tool_DragOnto(chili_, kChiliInHand, point, beak_, kWaterReady))
        return;
    // The order is raised only now, so that the chili passes behind the beak and not over it.
    beak_->setZ(kBeakZ);
    chili_.handle()->setZ(kMorselZ);
    // The chili lies in the beak from 0.5 s and shrinks from 1 s, when the eating sound starts, to
    // nothing at 2 s.
    chili_.run(jumpTo(0.5, {526.422546, 574.800415}, 20), delay(0.5), scaleTo(1, 0));
    after(1, &Parrot_View::Eating_Sound);

    // The bowl takes the other chilies away, and comes back full of water.
    Tool_Slide({bowlBack_, bowlFront_, spareChilies_[0], spareChilies_[1]}, kRightward, 2);
    // Follows 1 s after the empty bowl left. bowl_ includes the water, so this time all three
    // parts come in.
    Tool_Slide(bowl_, kLeftward, 3);
    after(2, &Parrot_View::Etc_Method);
    Hint_After(4);
}

void Parrot_View::giveWater(Point point) {
    if (!Tool_DragOnto(bowl_, kWaterInHand, point, beak_, kFinished))
        return;
    beak_->setZ(kBeakZ);
    // The bowl is held at the beak from 0.5 s to 2.5 s, while the water shrinks, and is home at
    // 3.5 s, when it leaves and the next button comes in.
    bowl_.run(moveTo(0.5, {559.774658, 499.200348}), delay(2), goHome(1));
    water_->run(delay(0.5), scaleTo(2, 0.9));
    after(0.5, &Parrot_View::Drinking_Sound);

    Tool_Slide(bowl_, kRightward, 3.5);
    NextButton_SlideIn(3.5);
    after(3.5, &Parrot_View::View_End_Method);
    Hint_After(1);
}

} // namespace game
