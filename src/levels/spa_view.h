/*
 * Declares a level played as one long chain of steps, with GenVar holding the step in force.
 * Touches arrive through the Level_ overrides, which take up a tool for the current step and then
 * pass each finger move to the stage methods. The small methods that take a lone float are timer
 * callbacks: some move GenVar on to a later step, others play a sound or a sparkle. Step numbers
 * and the names of those setters are tied together, so they have to be changed together.
 */
#pragma once

#include "framework/level_base.h"

namespace game {

/// Level 7: the princess has her face washed, tended, masked, steamed and made up.
class Spa_View : public Level_Base, public Scene_Factory<Spa_View> {
public:
    /// The values of `GenVar`. Each in-hand step follows the step at which its tool is picked up.
    // clang-format off
    enum Step {
        // The written numbers equal what plain counting gives: kDipping is 2, so kWetSpongeReady
        // is 3. A step inserted into a row would therefore share its value with the first step of
        // the next row unless the later numbers are raised too.
        kDrySpongeReady = 0, kDrySpongeInHand, kDipping,
        kWetSpongeReady = 3, kWetSpongeInHand,
        kStripReady = 5, kStripInHand, kStripLanding, kStripOnNose,
        kRemoverReady = 9, kRemoverInHand,
        kOintmentReady = 11, kOintmentInHand, kCreaming,
        kPluckerReady = 14, kPluckerInHand,
        kMaskBrushReady = 16, kMaskBrushInHand,
        kFirstSliceReady = 18, kFirstSliceInHand, kFirstSliceLanding,
        kSecondSliceReady = 21, kSecondSliceInHand, kResting,
        // The slices have steps on both sides of kResting: 18 to 22 for going on, 24 to 26 for
        // lying on the eyes until they are taken off.
        kFirstSliceOnEye = 24, kFirstSliceFalling, kSecondSliceOnEye,
        kShowerReady = 27, kShowerInHand,
        kTowelReady = 29, kTowelInHand,
        kSteamerReady = 31, kSteamerInHand,
        kBlushBrushReady = 33, kBlushBrushInHand,
        kFinished = 35,
    };
    // clang-format on

    Spa_View() : Level_Base(settingsOfLevel(7)) {}

private:
    // Declared here without a body, so the tables can live in a source file. Being nested, it may
    // still name the private timers below.
    struct Script;

    void Level_SetUp() override;
    void addFace();
    Piece* addWaiting(const char* file, Point place);
    void addCleansingTools();
    void addGroomingTools();
    void addFinishingTools();
    void addProbes();
    void addMeters();
    void Level_FirstTools(double wait) override;

    void Level_PickUps(Point point) override;
    bool tapOff(const Tool& lying, int tapStep, Point point, int nextStep);
    void peelStrip(Point point);
    void takeOffSlices(Point point);
    void GenRightPointer_Method(float) override;
    void Plucker_Indicator(float) { Hint_Slide({913.126953, 112.800186}, {450.704193, 380.40033}); }
    void Etc_Method(float);

    // A stage that answers true has made a hit, which ends the move.
    void Level_TouchMoved(Point point) override;
    bool finishRubbing(const Rubbing& rubbing, int nextStep);
    void rewardAndBringIn(const Tool& next);
    bool dipSponge(Point point);
    void washFace(Point point);
    bool placeStrip(Point point);
    bool popPimple(Point point);
    void leavePimples();
    bool creamInjury(Point point);
    void spreadCream(std::size_t injury);
    void leaveInjuries();
    void pluckEyebrows(Point point);
    void brushOnMask(Point point);
    bool placeSlice(Point point);
    void showerOffMask(Point point);
    void dryFace(Point point);
    bool placeSteamer(Point point);
    void brushOnBlush(Point point);

    // The number in each name is the value set: GenVar_8 sets kStripOnNose, which is 8 because its
    // row starts at 5. The unused float gives these methods the signature of a timer.
    void GenVar_3(float) { setStep(kWetSpongeReady); }
    void GenVar_8(float) { setStep(kStripOnNose); }
    void GenVar_11(float) { setStep(kOintmentReady); }
    void GenVar_14(float);
    void GenVar_21(float) { setStep(kSecondSliceReady); }
    void GenVar_24(float) { setStep(kFirstSliceOnEye); }
    void GenVar_26(float) { setStep(kSecondSliceOnEye); }

    void Cutter1_ETC(float) { Item_Sparkle({480.450714, 444.000336}, kQuarter); }
    void Cutter2_ETC(float) { Item_Sparkle({514.704224, 163.200256}, kQuarter); }

    void Splash_Sound(float) { play("splash_on_water.mp3"); }
    void Strip_Sound(float) { play("box_dress_up_sticker_placed.mp3"); }
    void Cream_Sound(float) { play("P021_squeeze_cream.mp3"); }

    int Injury1_Var{}, Injury2_Var{};
    unsigned SpongeSound_Id{}, MaskSound_Id{}, ShowerSound_Id{}, TowelSound_Id{}, BrushSound_Id{};
    // Null until the meters have been made.
    ProgressBar *Sponge_Progress{}, *Pluck_Progress{}, *Mask_Progress{};
    ProgressBar *Shower_Progress{}, *Towel_Progress{}, *Blush_Progress{};

    Tool sponge_, strip_, remover_, ointment_, plucker_, maskBrush_, shower_, towel_, steamer_, blushBrush_;
    std::array<Tool, 2> slices_;
    Rubbing washing_, plucking_, masking_, showering_, drying_, blushing_;

    Picture *dust_{}, *mask_{}, *drops_{}, *blush_{}, *nose_{}, *noseRing_{};
    Pictures<6> pimples_{}, pimpleTargets_{}, pimpleRings_{};
    Pictures<2> injuries_{}, creams_{}, injuryRings_{}, eyebrows_{}, eyebrowMarkers_{}, eyeRings_{}, steam_{};
    Picture *bowl_{}, *bowlTarget_{}, *standingSteamer_{}, *steamerTarget_{};
};

} // namespace game
