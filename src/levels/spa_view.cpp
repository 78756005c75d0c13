/*
 * Plays a spa level as one chain of stages, with `GenVar` holding the current step. Setup builds
 * the face, the tools, their probes and the rubbings that share them. A tap picks up the tool
 * whose ready step is current, and a finger move is offered to the stage methods in playing order.
 * A finished stage sets the next step, sends its tool off and brings in the next one. Sparkles and
 * hints come from timers that read `GenVar` when they fire, so step changes and delays have to be
 * tuned together.
 */
#include "levels/spa_view.h"

namespace game {

/// The places of the targets on the princess's face, one row for each.
struct Spa_View::Script {
    using S = Spa_View;

    // The index of a place here is also the index of its picture, its target and its ring, and
    // `popPimple` relies on that.
    static constexpr std::array<Point, 6> kPimples{{
        {417.352081, 463.200348},
        {530.028198, 422.40033},
        {507.49292, 306.000305},
        {405.633728, 264.000275},
        {470.535187, 178.800201},
        {587.718323, 256.800232},
    }};

    // `place` holds the wound, its cream and its ring. `jump` and `spread` are the two stops of
    // the tube while it creams. `flag` points to the member that records how far this injury has
    // come, and `sparkle` is the timer method for its reward.
    struct Injury {
        Point place, jump, spread;
        int S::*flag;
        Timer sparkle;
    };
    // clang-format off
    static inline const std::array<Injury, 2> kInjuries{{
        {{479.549255, 445.200348}, {546.25354, 471.600372}, {582.309875, 474.000366}, &S::Injury1_Var, &S::Cutter1_ETC},
        {{515.605652, 164.400192}, {582.309875, 193.200272}, {616.563416, 195.60022}, &S::Injury2_Var, &S::Cutter2_ETC},
    }};
    // clang-format on

    struct Eyebrow {
        // `marker` is where the hand marker stands, a little off the eyebrow: for the first one it
        // is 30 to the right and 25 up from `place`.
        Point place, marker, sparkle;
    };
    static constexpr std::array<Eyebrow, 2> kEyebrows{{
        {{424.563354, 418.800354}, {454.563354, 443.800354}, {414.647858, 415.200317}},
        {{568.788757, 417.600342}, {618.788757, 442.600342}, {581.408508, 416.40033}},
    }};

    // `ring` is the target that a slice is dragged onto, and `slice` is where it then comes to
    // lie, about ten units higher.
    struct Eye {
        Point ring, slice;
    };
    static constexpr std::array<Eye, 2> kEyes{{
        {{421.859131, 339.600311}, {420.056335, 349.200287}},
        {{597.63385, 339.600311}, {589.929626, 349.200287}},
    }};
};

namespace {

// The meter is created 500 to the left of this, at -464.845249, and comes in from there.
constexpr Point kMeterPlace{35.154751, 384.000336};
constexpr Point kBowlPlace{906.817078, 162.000229};
constexpr Point kSpongeOnTable{846.422607, 105.600189};
constexpr Point kSpongeInBowl{923.042419, 199.200272};
/// Where every tool from the plucker on takes its turn.
constexpr Point kOnTable{886.084717, 144.000214};
// Shared by the steamer that is dropped and the one that stands and steams, so that one can
// replace the other without a jump.
constexpr Point kBelowFace{496.676056, 55.200214};

// The 1 matches the callers' delays: landing sounds and the swap of the steamers are set for one
// second after the start.
Action landOn(Point place) {
    return hop(place, 1);
}

} // namespace

// The order matters. The tools are assigned whole, so a probe set before them would be lost, and
// the rubbings copy pointers to pictures that must exist by then.
void Spa_View::Level_SetUp() {
    addPicture("spa_view_background.png", kCentre);
    addFace();
    addPicture("tool_table.png", {867.15509, 117.600204});
    Buttons_Create();
    addCleansingTools();
    addGroomingTools();
    addFinishingTools();
    Clock_Create();
    addProbes();
    addMeters();
}

// Layers that a later stage builds up start clear: mask, drops and blush. The dust starts visible
// because washing takes it away.
void Spa_View::addFace() {
    addPicture("girl12.png", {502.084503, 361.200317});
    blush_ = addPicture("blush_use.png", {505.690155, 249.60025}, kClear);
    drops_ = addPicture("water_dropes.png", {533.633789, 340.800262}, kClear);
    mask_ = addPicture("face_mask.png", {502.985901, 330.000305}, kClear);
    nose_ = addPicture("nose_mask_face_image.png", {490.366241, 265.200256});
    noseRing_ = addRing({504.788727, 276.000275}, kHidden);

    eyebrows_ = addEach("eyebrow_right%d.png", forEach(Script::kEyebrows, &Script::Eyebrow::place));
    eyebrowMarkers_ = forEach(Script::kEyebrows, [this](auto& eyebrow) { return addHandMarker(eyebrow.marker); });

    const auto injuries = forEach(Script::kInjuries, &Script::Injury::place);
    injuries_ = addEach("face_injery_%d.png", injuries);
    creams_ = addEach("ointment_cream.png", injuries, kClear);
    injuryRings_ = addRings(injuries, kHidden);

    pimples_ = addEach("Pimple12.png", Script::kPimples);
    // A pimple is hit through this separate probe and not through its picture, so the target can
    // be taken away at once while the picture is still shrinking.
    pimpleTargets_ = forEach(Script::kPimples, [this](Point place) { return addProbe(place, 0.25); });
    pimpleRings_ = addRings(Script::kPimples, {.scale = 0.8, .hidden = true});

    dust_ = addPicture("face_maskdust.png", {508.394379, 315.600281});
}

/// Off screen, one slide to the right of its place on the table.
Piece* Spa_View::addWaiting(const char* file, Point place) {
    return addPiece(file, place + Point{kRightward, 0});
}

void Spa_View::addCleansingTools() {
    bowl_ = addWaiting("water_bowel.png", kBowlPlace);
    sponge_ = {.pieces = {addWaiting("sponge_use.png", kSpongeOnTable)}};

    // The strip for the hand waits hidden at its place on the table, while the packet that stands
    // for it starts off screen and slides in. Most of the later tools are built in the same way.
    constexpr Point kStripPlace{892.394531, 152.400177};
    Piece* packet = addWaiting("nose_mask_thumb.png", kStripPlace);
    strip_ = {
        .pieces = {addPiece("nose_mask_use.png", kStripPlace, kHidden)},
        .thumbnail = packet,
        .thumbnailStays = true,
    };

    constexpr Point kRemoverPlace{885.183289, 142.800186};
    Piece* restingRemover = addWaiting("pimple_remover_thumb.png", kRemoverPlace);
    remover_ = {
        .pieces = {addPiece("pimple_remover_use.png", kRemoverPlace, kHidden)},
        .thumbnail = restingRemover,
        .probeOffset = {-110, 83},
    };

    constexpr Point kOintmentPlace{894.197327, 154.800201};
    Piece* cappedTube = addWaiting("ointment_thumb12.png", kOintmentPlace);
    ointment_ = {
        .pieces = {addPiece("ointment_use.png", kOintmentPlace, kHidden)},
        .thumbnail = cappedTube,
        .probeOffset = {-85, -30},
    };
}

void Spa_View::addGroomingTools() {
    constexpr Point kHairsHome{306.478821, 400.800323};
    auto* hairs = add<Emitter>("Eyebrow.plist", kHairsHome, {.scale = 0.25, .hidden = true});
    Piece* restingPlucker = addWaiting("pluker_thumb.png", kOnTable);
    // The lambda looks at `plucker_` when the tool is picked up, not here, so it finds both pieces
    // although the assignment is still under way.
    plucker_ = {
        .pieces = {addPiece("pluker_use_1.png", kOnTable, kHidden), addPiece("pluker_use_2.png", kOnTable, kHidden)},
        .thumbnail = restingPlucker,
        .probeOffset = {-75, 80},
        .spray = {hairs, {-70, 80}, kHairsHome, false},
        .onPickUp = [this] { takeTurns(plucker_.pieces[0], plucker_.pieces[1], 0.5); },
    };

    Piece* maskBowl = addWaiting("mask_thumb.png", kOnTable);
    maskBrush_ = {
        .pieces = {addPiece("brush_mask.png", kOnTable, kHidden)},
        .thumbnail = maskBowl,
        .thumbnailStays = true,
        .probeOffset = {0, 30},
        .loop = {"cream.mp3", &MaskSound_Id, true},
    };

    eyeRings_ = addRings(forEach(Script::kEyes, &Script::Eye::ring), kHidden);
    // Both slices have this one plate as their thumbnail. Bringing in the first slice therefore
    // serves the second too, and the plate is sent off once, after the second slice has been taken
    // off.
    Piece* plate = addWaiting("cuccumber_thmb.png", kOnTable);
    for (Tool& slice : slices_)
        slice = {
            .pieces = {addPiece("cuccumber_use.png", kOnTable, kHidden)},
            .thumbnail = plate,
            .thumbnailStays = true,
        };
}

void Spa_View::addFinishingTools() {
    constexpr Point kWaterHome{813.070557, 246.000259};
    auto* water = add<Emitter>("ShowerGame.plist", kWaterHome, kHidden);
    Piece* restingShower = addWaiting("shower_thumb.png", kOnTable);
    // The shower hangs from a point near its upper left corner, and the offsets of its probe and
    // its water are measured with that anchor in use.
    shower_ = {
        .pieces = {addPiece("shower_use.png", kOnTable, {.anchor = {0.2, 0.8}, .hidden = true})},
        .thumbnail = restingShower,
        .probeOffset = {-150, 45},
        .spray = {water, {-95, 90}, kWaterHome},
        .loop = {"shower_1.mp3", &ShowerSound_Id},
    };

    Piece* foldedTowels = addWaiting("towel_thumb.png", kOnTable);
    towel_ = {
        .pieces = {addPiece("towel_use.png", kOnTable, kHidden)},
        .thumbnail = foldedTowels,
        .loop = {"towel.mp3", &TowelSound_Id, true},
    };

    steamer_ = {.pieces = {addWaiting("steamer_thumb.png", kOnTable)}};
    // The steamer in hand and the standing one are separate pictures; `placeSteamer` hides the
    // first and shows the second.
    standingSteamer_ = addPicture("steamer_use.png", kBelowFace, kHidden);
    constexpr Point kSteamPlace{512, 190.800217};
    steam_ = addEach<2>("smoke_%d.png", {kSteamPlace, kSteamPlace}, kHidden);

    Piece* compact = addWaiting("Final.png", kOnTable);
    blushBrush_ = {
        .pieces = {addPiece("Final_use.png", kOnTable, kHidden)},
        .thumbnail = compact,
        .thumbnailStays = true,
        .probeOffset = {-15, -30},
        .loop = {"brush_brushing_hair.mp3", &BrushSound_Id, true},
    };
}

void Spa_View::addProbes() {
    // Far to the right of the targets, so a probe that starts here touches none of them before its
    // tool is carried.
    constexpr Point kWaits{3100.957619, 90.000191};
    constexpr Point kUnderChin{502.985901, 72.000175};
    bowlTarget_ = addProbe({903.211426, 186.000229}, 0.5);
    sponge_.probe = addProbe({-5120.788567, 104.400162}, 0.5);
    for (Tool* tool : {&remover_, &ointment_, &plucker_, &maskBrush_})
        tool->probe = addProbe(kWaits, 0.25);
    shower_.probe = addProbe(kWaits, 0.5);
    towel_.probe = addProbe(kWaits, 0.25);
    steamerTarget_ = addProbe(kUnderChin, 0.25);
    blushBrush_.probe = addProbe(kUnderChin, 0.25);
}

void Spa_View::addMeters() {
    // This takes the addresses of the bar members, so it has to run before the rubbings below read
    // them.
    Meter_Create(
        {-464.845249, 384.000336}, kMeterPlace,
        {&Sponge_Progress, &Pluck_Progress, &Mask_Progress, &Shower_Progress, &Towel_Progress, &Blush_Progress});

    // Treats a whole layer as a single patch, with no hand marker and no sparkle place of its own.
    const auto allOf = [](Picture* layer) { return std::vector<Patch>{{layer, layer, nullptr, {}}}; };
    // The sign of `change` follows the layer: negative where something is removed, such as dust,
    // positive where it is put on. The mask appears twice, built up by the brush at 1 and taken
    // off by the shower at -0.98.
    washing_ = {.tool = &sponge_, .bar = Sponge_Progress, .change = -0.98, .patches = allOf(dust_)};
    masking_ = {.tool = &maskBrush_, .bar = Mask_Progress, .change = 1, .patches = allOf(mask_)};
    showering_ = {.tool = &shower_, .bar = Shower_Progress, .change = -0.98, .patches = allOf(mask_)};
    drying_ = {.tool = &towel_, .bar = Towel_Progress, .change = -0.98, .patches = allOf(drops_)};
    blushing_ = {.tool = &blushBrush_, .bar = Blush_Progress, .change = 1, .patches = allOf(blush_)};

    // Each eyebrow is a patch of its own with its own marker. The change is twice that of washing,
    // 1.96 against 0.98, over two patches in place of one.
    plucking_ = {.tool = &plucker_, .bar = Pluck_Progress, .change = -1.96};
    for (std::size_t i = 0; i < eyebrows_.size(); ++i)
        plucking_.patches.push_back({eyebrows_[i], eyebrows_[i], eyebrowMarkers_[i], Script::kEyebrows[i].sparkle});
}

void Spa_View::Level_FirstTools(double wait) {
    Tool_Enter(bowl_, kBowlPlace, wait);
    Tool_Enter(sponge_.handle(), kSpongeOnTable, wait);
    Meter_Enter(kMeterPlace, wait);
}

void Spa_View::Level_PickUps(Point point) {
    // The sponge is listed twice because it is picked up once dry and once wet.
    const PickUps pickUps{
        {kDrySpongeReady, sponge_},      {kWetSpongeReady, sponge_},     {kStripReady, strip_},
        {kRemoverReady, remover_},       {kOintmentReady, ointment_},    {kPluckerReady, plucker_},
        {kMaskBrushReady, maskBrush_},   {kFirstSliceReady, slices_[0]}, {kSecondSliceReady, slices_[1]},
        {kShowerReady, shower_},         {kTowelReady, towel_},          {kSteamerReady, steamer_},
        {kBlushBrushReady, blushBrush_},
    };
    Tool_TryPickUp(pickUps, point);
    // These two come after the pick-up because they set a ready step themselves. In the other
    // order, the tap that peels off the strip could also be tried on the remover.
    peelStrip(point);
    takeOffSlices(point);
}

/// At its tap step, a tap makes what lies on the face fall off it.
bool Spa_View::tapOff(const Tool& lying, int tapStep, Point point, int nextStep) {
    if (GenVar != tapStep || !lying.pieces.front()->contains(point))
        return false;
    // The step changes before the fall begins, so a second tap on the falling piece does nothing.
    setStep(nextStep);
    lying.run(moveBy(2, {0, -500}));
    return true;
}

void Spa_View::peelStrip(Point point) {
    if (!tapOff(strip_, kStripOnNose, point, kRemoverReady))
        return;
    // `tapOff` has already set `kRemoverReady`, so the sparkle at 1.5 seconds is chosen for the
    // remover's step. The packet goes first, then the remover comes, and the rings and the hint
    // wait until 4.
    Tool_Slide(strip_, kRightward, 2);
    Tool_Slide(remover_, kLeftward, 3);
    runOnEach(pimpleRings_, delay(4), show());
    Strip_Sound(0);
    play(kToolClick);
    after(1.5, &Spa_View::Etc_Method);
    Hint_After(4);
}

void Spa_View::takeOffSlices(Point point) {
    if (tapOff(slices_[0], kFirstSliceOnEye, point, kFirstSliceFalling)) {
        // The fall takes 2 seconds, and the setter follows at 2.1. The sparkle and the hint are
        // due at 1 second, while the step is still `kFirstSliceFalling`, which is the step their
        // rows ask for.
        after(2.1, &Spa_View::GenVar_26);
        after(1, &Spa_View::Etc_Method);
        Hint_After(1);
    } else if (tapOff(slices_[1], kSecondSliceOnEye, point, kShowerReady)) {
        Tool_Slide(slices_[1], kRightward, 1);
        Meter_SlideIn(2);
        rewardAndBringIn(shower_);
    } else {
        // Leaves before the click, so a tap that takes off no slice stays silent.
        return;
    }
    play(kToolClick);
}

// A row with one point asks for a tap, and a row with a further point shows a drag from the first
// to the second. The plucker has no row here, as `leaveInjuries` starts `Plucker_Indicator` for
// it.
void Spa_View::GenRightPointer_Method(float) {
    // A hint that is chosen in a busy step is for the step after it, and runs on through that.
    Hint_Choose({
        {GenVar == kDrySpongeReady, {832.000183, 74.400154}, {{931.15509, 159.60022}}},
        {GenVar == kDipping, {912.225464, 156.000229}, {{533.633789, 283.200256}}},
        {GenVar == kStripReady, {913.126953, 98.400154}, {{527.323914, 229.200272}}},
        {GenVar == kStripLanding, {549.12677, 251.60025}},
        {GenVar == kRemoverReady, {911.324097, 105.600189}, {{536.338013, 271.200256}}},
        {GenVar == kOintmentReady, {922.141113, 105.600189}, {{539.042297, 117.600204}}},
        {GenVar == kMaskBrushReady, {925.746582, 116.400169}, {{523.718323, 274.800262}}},
        {GenVar == kFirstSliceReady, {897.802979, 99.600189}, {{447.098602, 301.200256}}},
        {GenVar == kFirstSliceLanding, {897.802979, 99.600189}, {{618.366272, 307.200256}}},
        {GenVar == kResting, {436.281647, 308.400299}},
        {GenVar == kFirstSliceFalling, {616.563416, 320.400299}},
        {GenVar == kShowerReady || GenVar == kTowelReady, {895.098694, 103.200233}, {{527.323914, 267.600281}}},
        {GenVar == kSteamerReady, {895.098694, 103.200233}, {{529.12677, 43.200203}}},
        {GenVar == kBlushBrushReady, {895.098694, 103.200233}, {{519.211243, 274.800262}}},
    });
}

void Spa_View::Etc_Method(float) {
    if (GenVar == kDipping || GenVar == kFirstSliceLanding || GenVar == kResting)
        after(0.25, &Spa_View::rendomsound);
    // Holds if one of the rows fits the step, and then the change of tools is announced.
    // `kMaskBrushReady` has no row, so `pluckEyebrows` makes that announcement itself.
    if (Sparkle_Choose({
            {GenVar == kStripReady || GenVar == kOintmentReady, {502.985901, 303.600281}},
            {GenVar == kRemoverReady, {505.690155, 278.400299}, kQuarter},
            {GenVar == kFirstSliceReady, {505.690155, 308.400299}},
            {GenVar == kTowelReady || GenVar == kSteamerReady, {504.788727, 304.800262}},
            {GenVar == kBlushBrushReady, {501.183105, 306.000305}},
        }))
        announceToolChange(1, 2);
    // The two slices sparkle over their own eyes: here the first, and below, once the shower is
    // due, the second.
    if (GenVar == kFirstSliceFalling)
        Item_Sparkle({421.859131, 343.200287}, kQuarter);
    if (GenVar == kShowerReady) {
        Item_Sparkle({597.63385, 340.800262}, kQuarter);
        after(2, &Spa_View::ToolCome_Sound);
    }
}

// A stage that answers true has changed the scene, and the return keeps later stages from acting
// on the same move. `leavePimples` and `leaveInjuries` are reached only from here, so those stages
// end on a finger move and not by a timer.
void Spa_View::Level_TouchMoved(Point point) {
    if (dipSponge(point))
        return;
    washFace(point);
    if (placeStrip(point) || popPimple(point))
        return;
    leavePimples();
    if (creamInjury(point))
        return;
    leaveInjuries();
    pluckEyebrows(point);
    brushOnMask(point);
    if (placeSlice(point))
        return;
    showerOffMask(point);
    dryFace(point);
    if (placeSteamer(point))
        return;
    brushOnBlush(point);
}

/// Holds once, when the meter is full; then the tool and the meter leave.
bool Spa_View::finishRubbing(const Rubbing& rubbing, int nextStep) {
    if (!Rub_Completes(rubbing))
        return false;
    // The next step is handed over here, before the caller starts its timers, so a later
    // `Etc_Method` finds the new step.
    Rub_Close(rubbing, nextStep, kRightward);
    return true;
}

/// How most stages end: a sparkle, then the next tool, then its hint.
void Spa_View::rewardAndBringIn(const Tool& next) {
    // After washing, for example, the step is `kStripReady`: its sparkle comes at 1 second, the
    // strip slides at 2 and the hint follows at 3.
    after(1, &Spa_View::Etc_Method);
    Tool_Slide(next, kLeftward, 2);
    Hint_After(3);
}

bool Spa_View::dipSponge(Point point) {
    // The sponge follows the finger during `kDrySpongeInHand`. On touching the bowl's target the
    // step becomes `kDipping`, and the rest of this method runs once.
    if (!Tool_DragOnto(sponge_, kDrySpongeInHand, point, bowlTarget_, kDipping))
        return false;
    park(bowlTarget_);
    // Once wet, it lives in the bowl and is heard as it scrubs.
    sponge_.handle()->setHome(kSpongeInBowl);
    sponge_.loop = {"towel.mp3", &SpongeSound_Id, true};
    sponge_.run(landOn(kSpongeInBowl));
    after(1, &Spa_View::Splash_Sound);
    // A tenth of a second after the hint and the sparkle are chosen, so both still see `kDipping`.
    // `placeStrip` and `placeSlice` leave the same gap before their setters.
    after(1.1, &Spa_View::GenVar_3);
    after(1, &Spa_View::Etc_Method);
    Hint_After(1);
    return true;
}

void Spa_View::washFace(Point point) {
    if (GenVar == kWetSpongeInHand)
        Rub_Step(washing_, point);
    if (!finishRubbing(washing_, kStripReady))
        return;
    // The bowl is no part of `sponge_`, so it has to be sent away separately.
    Tool_Slide(bowl_, kRightward, 1);
    noseRing_->run(delay(3), show());
    rewardAndBringIn(strip_);
}

bool Spa_View::placeStrip(Point point) {
    if (!Tool_DragOnto(strip_, kStripInHand, point, nose_, kStripLanding))
        return false;
    // The nose picture is itself the target. It stays until the strip has landed on it, then hides
    // and moves out of reach.
    nose_->run(delay(1), hide(), moveTo(1, kParked));
    dismiss(noseRing_);
    strip_.run(landOn({502.985901, 277.200256}));
    after(1, &Spa_View::Strip_Sound);
    after(2.1, &Spa_View::GenVar_8);
    Hint_After(2);
    return true;
}

bool Spa_View::popPimple(Point point) {
    if (GenVar != kRemoverInHand)
        return false;
    Probe_Follow(remover_, point);
    for (std::size_t i = 0; i < pimples_.size(); ++i) {
        if (!remover_.reaches(pimpleTargets_[i]))
            continue;
        // Parked first, because the picture takes a second to shrink and the remover would
        // otherwise pop the same pimple again on the next move.
        park(pimpleTargets_[i]);
        play("pimple_squezz_and_pop.mp3");
        // The final scale of 0 is also the record that this pimple is done, which `leavePimples`
        // looks for.
        pimples_[i]->run(scaleTo(1, 0), moveTo(0.01, {1500, 1500}));
        dismiss(pimpleRings_[i]);
        after(1, &Spa_View::rendomsound);
        Hint_Hide();
        return true;
    }
    return false;
}

void Spa_View::leavePimples() {
    // The last pimple needs its full second to reach 0, so the stage closes on the first move
    // after that.
    if (!std::ranges::all_of(pimples_, [](const Picture* pimple) { return pimple->scale().x == 0; }))
        return;
    Tool_Drop(remover_, kOintmentReady);
    // Out of sight they get a size again, so that the stage ends only once.
    for (Picture* pimple : pimples_) {
        pimple->setPosition(kParked);
        pimple->setScale(0.1);
    }
    Tool_Leave(remover_, kRightward);
    Tool_Slide(ointment_, kLeftward, 2);
    runOnEach(injuryRings_, delay(3), show());
    after(2, &Spa_View::Etc_Method);
    Hint_After(3);
}

bool Spa_View::creamInjury(Point point) {
    if (GenVar != kOintmentInHand)
        return false;
    // The tube follows the finger even when no injury is left.
    Probe_Follow(ointment_, point);
    for (std::size_t i = 0; i < injuries_.size(); ++i) {
        int& flag = this->*Script::kInjuries[i].flag;
        // The flag is tested first, so an injury that has had its cream is passed over. A hit sets
        // `kCreaming`, which keeps the tube from being dragged while it spreads.
        if (flag != kItemOpen || !Tool_DragOnto(ointment_, kOintmentInHand, point, injuryRings_[i], kCreaming))
            continue;
        flag = kItemDone;
        spreadCream(i);
        return true;
    }
    return false;
}

void Spa_View::spreadCream(std::size_t injury) {
    const Script::Injury& row = Script::kInjuries[injury];
    park(injuryRings_[injury]);
    // After the hop the moves take 1 + 0.5 + 1 = 2.5 seconds. The cream starts to show at 0.5, is
    // full at 1.5 and fades from 2 to 3, together with the injury. The thumbnail returns at 3,
    // when `GenVar_11` is due as well. Changing one of these times means changing the others.
    ointment_.run(hop(row.jump), moveTo(1, row.spread), delay(0.5), goHome(1), hide());
    ointment_.thumbnail->run(delay(3), show());
    creams_[injury]->run(delay(0.5), fadeIn(1), delay(0.5), fadeOut(1));
    injuries_[injury]->run(delay(2), fadeOut(1));
    after(0.5, &Spa_View::Cream_Sound);
    after(3, &Spa_View::GenVar_11);
    after(3, row.sparkle);
}

void Spa_View::leaveInjuries() {
    if (Injury1_Var != kItemDone || Injury2_Var != kItemDone)
        return;
    // Moves both flags past `kItemDone`, so the next finger move does not start all this again.
    Injury1_Var = Injury2_Var = kGroupDone;
    // The last cream takes 3 seconds, so the tube leaves after that, at 3.5. The plucker follows
    // at 4.5, its markers appear at 5.5, and `GenVar_14` opens the step at 5.6.
    Tool_Slide(ointment_, kRightward, 3.5);
    Tool_Slide(plucker_, kLeftward, 4.5);
    Meter_SlideIn(4.5);
    runOnEach(eyebrowMarkers_, delay(5.5), show());
    after(5.6, &Spa_View::GenVar_14);
    after(3, &Spa_View::Etc_Method);
    Hint_Hide();
    after(5.5, &Spa_View::Plucker_Indicator);
}

void Spa_View::GenVar_14(float) {
    // The plucker has the table now, so a tube that is still in hand goes after its thumbnail.
    ointment_.pieces.front()->setHome(ointment_.thumbnail->home());
    setStep(kPluckerReady);
    Injury1_Var = Injury2_Var = kGroupClosed;
}

void Spa_View::pluckEyebrows(Point point) {
    // Hairs are shown only once a rub has had an effect, not as soon as the plucker is picked up.
    if (GenVar == kPluckerInHand && Rub_Step(plucking_, point) > 0)
        plucker_.spray.emitter->setVisible(true);
    // Deals with single eyebrows before the whole bar is checked below. The other rubbings have
    // one patch each and do without it.
    Patches_Finish(plucking_);
    if (!finishRubbing(plucking_, kMaskBrushReady))
        return;
    // Actions are stopped before parking, since one that still ran could move the emitter back.
    plucker_.spray.emitter->stopActions();
    park(plucker_.spray.emitter);
    Meter_SlideIn(2);
    Tool_Slide(maskBrush_, kLeftward, 2);
    announceToolChange(1, 2);
    Hint_After(3);
}

void Spa_View::brushOnMask(Point point) {
    if (GenVar == kMaskBrushInHand)
        Rub_Step(masking_, point);
    if (!finishRubbing(masking_, kFirstSliceReady))
        return;
    Tool_Slide(maskBrush_.pieces.front(), kRightward, 1);
    eyeRings_[0]->run(delay(3), show());
    rewardAndBringIn(slices_[0]);
}

bool Spa_View::placeSlice(Point point) {
    // What both slices share. `setter` ends the busy step after `busy` seconds, and `hintAfter`
    // must be shorter than that, so that the hint is chosen while the step is still busy.
    const auto land = [this](std::size_t eye, double busy, Timer setter, double hintAfter) {
        park(eyeRings_[eye]);
        slices_[eye].run(landOn(Script::kEyes[eye].slice));
        after(1, &Spa_View::Touchwood_Sound);
        after(busy, setter);
        after(1, &Spa_View::Etc_Method);
        Hint_After(hintAfter);
    };
    if (Tool_DragOnto(slices_[0], kFirstSliceInHand, point, eyeRings_[0], kFirstSliceLanding)) {
        eyeRings_[1]->run(delay(1), show());
        land(0, 1.1, &Spa_View::GenVar_21, 1);
    } else if (Tool_DragOnto(slices_[1], kSecondSliceInHand, point, eyeRings_[1], kResting)) {
        // The second slice starts the rest: the clock is set going at 1.5 seconds, the hint for
        // taking off a slice is due at 10.5 and the step changes at 10.6.
        Clock_Run(1.5);
        land(1, 10.6, &Spa_View::GenVar_24, 10.5);
    } else {
        return false;
    }
    return true;
}

void Spa_View::showerOffMask(Point point) {
    // Water gathers as the mask goes: each rub that has an effect makes the drops one unit more
    // opaque.
    if (GenVar == kShowerInHand && Rub_Step(showering_, point) > 0)
        drops_->setOpacity(drops_->opacity() + 1);
    if (!finishRubbing(showering_, kTowelReady))
        return;
    // The count of rubs need not bring the drops to full, and drying starts from an opaque layer.
    drops_->setOpacity(kOpaque);
    Tool_Slide(shower_.pieces.front(), kRightward, 1);
    Tool_Slide(shower_.spray.emitter, 1000, 1);
    Meter_SlideIn(2);
    rewardAndBringIn(towel_);
}

void Spa_View::dryFace(Point point) {
    if (GenVar == kTowelInHand)
        Rub_Step(drying_, point);
    if (!finishRubbing(drying_, kSteamerReady))
        return;
    Tool_Slide(towel_.pieces.front(), kRightward, 1);
    rewardAndBringIn(steamer_);
}

bool Spa_View::placeSteamer(Point point) {
    // There is no busy step here. `kBlushBrushReady` is set at once, though the brush only starts
    // to slide in at 6 seconds.
    if (!Tool_DragOnto(steamer_, kSteamerInHand, point, steamerTarget_, kBlushBrushReady))
        return false;
    park(steamerTarget_);
    steamer_.run(landOn(kBelowFace), hide());
    // Appears as the carried steamer hides, stands from 1 to 5 seconds and is gone at 6, when the
    // blush brush comes.
    standingSteamer_->run(delay(1), show(), delay(4), moveBy(1, {1000, 0}));
    // One puff is half a second of smoke and half a second without. The second picture starts half
    // a second after the first, so they take turns: one shows from 1 to 1.5, the other from 1.5 to
    // 2, and the last smoke goes at 5.
    const Action puff = sequence(show(), delay(0.5), hide(), delay(0.5));
    // The round brackets make four copies of `puff`; braces would be read as a list of two
    // elements.
    const Action fourPuffs = sequence(std::vector(4, puff));
    steam_[0]->run(delay(1), fourPuffs);
    steam_[1]->run(delay(1.5), fourPuffs);
    Tool_Slide(blushBrush_, kLeftward, 6);
    Meter_SlideIn(6);
    after(1, &Spa_View::Touchwood_Sound);
    after(6, &Spa_View::Etc_Method);
    Hint_After(7);
    return true;
}

void Spa_View::brushOnBlush(Point point) {
    if (GenVar == kBlushBrushInHand)
        Rub_Step(blushing_, point);
    if (!finishRubbing(blushing_, kFinished))
        return;
    Tool_Slide(blushBrush_.pieces.front(), kRightward, 1);
    // No tool follows, so the button for going on comes in where other stages call
    // `rewardAndBringIn`, and the hint is hidden.
    NextButton_SlideIn(2);
    after(2, &Spa_View::View_End_Method);
    Hint_Hide();
}

} // namespace game
