/*
 * Declares a level that one step number, GenVar, carries from stage to stage. Taps and moves enter
 * through the overridden Level_ methods, and timers come back through the small methods that take
 * a float. Those timers set steps, play sounds and show sparkles, so much of what follows a touch
 * happens after the touch method has returned. Arrays that describe the same kind of hurt share an
 * index: twig i has its picture, its marker and its mark in Branch_Var at i.
 */
#pragma once

#include "framework/level_base.h"

namespace game {

/// Level 6: thirteen stages nurse the injured parrot, from blowing the leaves off to a drink of water.
class Parrot_View : public Level_Base, public Scene_Factory<Parrot_View> {
public:
    /// The values of `GenVar`. Each in-hand step follows the step at which its tool is picked up.
    // clang-format off
    enum Step {
        // The order carries meaning: an in-hand value must be its ready value plus one, as with 2
        // and 3 for the plucker. The third value of a stage covers the time in which a hit plays
        // out, before the tool is ready again.
        kBlowerReady = 0, kBlowerInHand,
        kPluckerReady = 2, kPluckerInHand, kPlucking,
        kScissorsReady = 5, kScissorsInHand, kCutting,
        kIceBagReady = 8, kIceBagInHand,
        kDirtReady = 10, kTowelOverDirt,
        kOintmentReady = 12, kOintmentInHand, kAnointing,
        kNeedleReady = 15, kNeedleInHand, kNeedlePlaced,
        kFirstPassReady = 18, kFirstPass,
        kSecondPassReady = 20, kSecondPass,
        kJelReady = 22, kJelInHand,
        kBandageReady = 24, kBandageInHand,
        kDropperReady = 26, kDropperInHand,
        kTearsReady = 28, kTowelOverTears,
        kChiliReady = 30, kChiliInHand,
        kWaterReady = 32, kWaterInHand,
        kFinished = 34,
    };
    // clang-format on

    Parrot_View() : Level_Base(settingsOfLevel(6)) {}

private:
    // Nested so that its tables may point to the private sparkle methods below. The definition
    // stays in the source file, so the places can change without touching this header.
    struct Script;

    void Level_SetUp() override;
    void addParrot();
    void addHurts();
    void addTangle();
    Piece* addToTray(const std::string& file, Point place, const Look& look = {});
    Tool addTwoFrameTool(const char* pattern, Point place);
    Tool addThumbnailTool(const char* thumbnail, std::initializer_list<const char*> frames, Point place);
    void addCleaningTools();
    void addMedicines();
    void addMeal();
    void addProbes();
    void addMeters();
    void Level_FirstTools(double wait) override;

    void Level_PickUps(Point point) override;
    void sewFirstPass();
    void sewSecondPass();
    void makeStitches(std::size_t shownFrame);
    void GenRightPointer_Method(float) override;
    void Etc_Method(float);

    // A stage that answers true has made a hit, which ends the move.
    void Level_TouchMoved(Point point) override;
    // Leaving out `markers` suits a tool whose target needs no sign, such as the towel for the
    // tears.
    void fetchTool(const Tool& next, double wait, std::span<Picture* const> markers = {});
    void blowLeaves(Point point);
    void leaveLeaves();
    bool pluckTwig(Point point);
    void leaveTwigs();
    bool cutWrapping(Point point);
    void leaveWrappings();
    void coolLump(Point point);
    void rubDirt(Point point);
    bool anointWound(Point point);
    void leaveWounds();
    bool placeNeedle(Point point);
    void spreadJel(Point point);
    void layBandage(Point point);
    void dripIntoEye(Point point);
    void wipeTears(Point point);
    void feedChili(Point point);
    void giveWater(Point point);

    // The number in each name is the value of the step it sets. These serve the stages that must
    // wait for an animation; the others hand their next step straight to Tool_DragOnto, Tool_Drop
    // or Rub_Close. Where an array goes along, it belongs to the stage just finished.
    void GenVar_2(float) { setStep(kPluckerReady); }
    void GenVar_5(float) { setStep(kScissorsReady, Branch_Var); }
    void GenVar_8(float) { setStep(kIceBagReady, Scissor_Var); }
    void GenVar_12(float) { setStep(kOintmentReady); }
    void GenVar_15(float) { setStep(kNeedleReady, Oinment_Var); }
    void GenVar_18(float) { setStep(kFirstPassReady); }
    void GenVar_20(float) { setStep(kSecondPassReady); }
    void GenVar_22(float) { setStep(kJelReady); }

    // A timer method cannot be told which twig, cut or wound it is for, so each row of the tables
    // in Script names its own method.
    void Branch1_ETC(float) { Item_Sparkle({452.50705, 702.000488}, kHalf); }
    void Branch2_ETC(float) { Item_Sparkle({493.070435, 406.800323}, kHalf); }
    void Branch3_ETC(float) { Item_Sparkle({395.718262, 543.600403}, kHalf); }
    void Branch4_ETC(float) { Item_Sparkle({296.563293, 252.000275}, kHalf); }
    void Scissor1_ETC(float) { Item_Sparkle({272.22525, 211.200287}, kHalf); }
    void Scissor2_ETC(float) { Item_Sparkle({394.816864, 410.40033}, kHalf); }
    void Scissor3_ETC(float) { Item_Sparkle({411.943634, 504.000397}, kHalf); }
    void Oinment1_ETC(float) { Item_Sparkle({522.816895, 578.400391}, kQuarter); }
    void Oinment2_ETC(float) { Item_Sparkle({371.380219, 315.600281}, kQuarter); }
    void Oinment3_ETC(float) { Item_Sparkle({443.49292, 540.000366}, kQuarter); }

    void Leaf_Sound(float) { play("Leaf.mp3"); }
    void Scissor_Sound(float) { play("art_paper_scissors.mp3"); }
    void Icebag_Sound(float) { play("fire_off.mp3"); }
    void Cream_Sound(float) { play("P021_squeeze_cream.mp3"); }
    void Eyedrop_Sound(float) { play("eye_drop.mp3"); }
    void Eating_Sound(float) { play("maker_eating_cake.mp3"); }
    void Drinking_Sound(float) { play("drink_syrup.mp3"); }

    // One mark for each twig, with the same index as twigs_. The marks outlast the stage's last
    // step, and the hints read them until the next step is set.
    std::array<int, 4> Branch_Var{};
    std::array<int, 3> Scissor_Var{}, Oinment_Var{};
    ProgressBar *Leaf_Progress{}, *Dust_Progress{}, *Tear_Progress{};
    // The tools keep the addresses of these ids, and the rubbing records those of the towels, so a
    // copy of this object would still point into the first one.
    unsigned BlowerSound_Id{};
    struct {
        unsigned dirt, tears;
    } TowelSound_Id{};

    Tool blower_, plucker_, scissors_, iceBag_, dirtTowel_, ointment_, needle_, jel_, bandage_, dropper_, tearTowel_;
    Tool chili_, bowl_;
    Piece *bowlBack_{}, *water_{}, *bowlFront_{};
    Pictures<2> spareChilies_{};
    Picture *tray_{}, *eyeDrop_{};
    Emitter* coldSmoke_{};

    Picture *beak_{}, *redEye_{}, *tears_{}, *cream_{}, *lump_{};
    Picture *eyeRing_{}, *stitchRing_{}, *creamRing_{}, *bandageRing_{}, *lumpRing_{};
    // The open cut and one frame for each of the six stitches, three in each pass.
    Pictures<7> stitchFrames_{};
    Pictures<5> leaves_{}, leafRings_{};
    Pictures<4> twigs_{}, twigMarkers_{}, wrappings_{};
    Pictures<3> cutRings_{}, wounds_{}, woundMarkers_{}, dirtPatches_{}, dirtMarkers_{};
    Rubbing dirtRub_, tearWipe_;
};

} // namespace game
