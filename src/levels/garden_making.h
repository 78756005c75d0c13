/*
 * Runs a garden level as one long chain of numbered steps, in which the current step tells which
 * job is open. The methods for the jobs take the touched point, while small callbacks with a lone
 * float argument bring about the effects around them: a change of step, a sparkle, a burst of
 * sand, a pulse or a sound. Callbacks that change the step go through setStep, some of them
 * handing over the state array of the job just done. Callbacks that use a picture read pointer
 * fields that start as null, so the pictures must be in place before those callbacks run.
 */
#pragma once

#include "framework/level_base.h"

namespace game {

/// Level 1: sixteen tasks restore the ruined garden, and a magic wand finishes it.
class Garden_Making : public Level_Base, public Scene_Factory<Garden_Making> {
public:
    /// The values of `GenVar`. Each in-hand step follows the step at which its tool is picked up.
    // clang-format off
    enum Step {
        // The first step of each row has a fixed number, and the others count on from it. The rows
        // are packed tightly, so a step added to a row can silently take the number of the next
        // one: a fourth step here would be 3, the same as kSawReady, and the two could no longer
        // be told apart.
        kScissorsReady = 0, kScissorsInHand, kTrimming,
        kSawReady = 3, kSawInHand, kFelling,
        kTrunksReady = 6, kCraneOverTrunks, kLiftingTrunk,
        kStumpsReady = 9, kCraneOverStumps, kPullingStump,
        kGarbage = 12, kGarbageBinned,
        kBlowerReady = 14, kBlowerInHand, kLeavesGone,
        kBroomReady = 17, kBroomInHand,
        kFirstScoopReady = 19, kFirstScoopInHand, kScooping,
        kSecondScoopReady = 22, kSecondScoopInHand,
        kFirstHeapReady = 24, kFirstHeapInHand, kTippingFirstHeap,
        kSecondHeapReady = 27, kSecondHeapInHand, kTippingSecondHeap,
        kTreeHolesReady = 30, kShovelOverTreeHoles, kFillingTreeHole,
        kPluckerReady = 33, kPluckerInHand, kPlucking,
        // This row ends at 38 and the next starts at 40, so 39 is the one unused number in the
        // sequence. A single step could be added here without renumbering.
        kStoneHolesReady = 36, kShovelOverStoneHoles, kFillingStoneHole,
        kForkReady = 40, kForkInHand, kPloughed,
        kSeedsReady = 43, kSeedsInHand,
        kCanReady = 45, kCanInHand,
        kMowerReady = 47, kMowerInHand,
        kWandReady = 49, kFinished,
    };
    // clang-format on

    Garden_Making() : Level_Base(settingsOfLevel(1)) {}

private:
    // Only declared here, so it stays an incomplete type until its definition is seen. Being
    // nested, it may name the private callbacks and fields of the level.
    struct Script;

    // The overrides are private, so code holding a Garden_Making cannot call them by name; they
    // are reached through the virtual functions of the base.
    void Level_SetUp() override;
    void addLawn();
    void addHolesAndStones();
    void addDustAndLeaves();
    void addTrees();
    void addGarbage();
    void addFernsAndScissors();
    void addClearingTools();
    void addGrowingTools();
    void addProbes();
    void Level_FirstTools(double wait) override;

    void Level_PickUps(Point point) override;
    void pickUpGarbage(Point point);
    void waveWand();
    void Level_TouchEnded(Point point) override;
    void GenRightPointer_Method(float) override;
    void Etc_Method(float);

    // A stage that answers true has made a hit, which ends the move.
    void Level_TouchMoved(Point point) override;
    // Takes two separate delays, so the setter and the hint need not come at the same moment.
    void closeGroup(double setterAfter, Timer setter, double hintAfter);
    bool trimFern(Point point);
    void leaveFerns();
    bool fellTree(Point point);
    void leaveTrees();
    void hoist(Picture* load, Point grip, float distance);
    bool liftTrunk(Point point);
    void leaveTrunks();
    bool pullStump(Point point);
    void leaveStumps();
    // Returns nothing, unlike the stages that answer true or false, so it has no way to report a
    // hit and end the move.
    void carryGarbage(Point point);
    void leaveGarbage();
    void blowLeaves(Point point);
    void leaveLeaves();
    void sweepDust(Point point);
    bool scoopWater(Point point);
    void tipShovel(Point over, Timer sand, Timer setter);
    bool fillPit(Point point);
    bool fillTreeHole(Point point);
    void leaveTreeHoles();
    bool pluckStone(Point point);
    void leaveStones();
    bool fillStoneHole(Point point);
    void leaveStoneHoles();
    void slideShovelAndCart(float distance, double wait);
    void plough(Point point);
    void leavePloughing();
    bool sow(Point point);
    void leaveSowing();
    void water(Point point);
    void leaveWatering();
    void keepMowerOnLawn();
    void mow(Point point);
    void leaveMowing();

    // The number in the name is the value of the step being set, here 3. The array passed along
    // belongs to the job that is ending, not to the one that opens: the ferns' array goes with the
    // saw's step. Keep that pairing when adding a job.
    void GenVar_3(float) { setStep(kSawReady, Fern_Var); }
    void GenVar_6(float) { setStep(kTrunksReady, TreeCut_Var); }
    void GenVar_9(float) { setStep(kStumpsReady, Trunk_Var); }
    void GenVar_12(float) { setStep(kGarbage, Stump_Var); }
    // Passes no array, since the step before it has no per-item array among the fields that
    // setStep is given here.
    void GenVar_14(float) { setStep(kBlowerReady); }
    void GenVar_17(float) { setStep(kBroomReady); }
    void GenVar_22(float) { setStep(kSecondScoopReady); }
    void GenVar_27(float) { setStep(kSecondHeapReady); }
    void GenVar_30(float) { setStep(kTreeHolesReady); }
    void GenVar_33(float) { setStep(kPluckerReady, TreeHoleFill_Var); }
    void GenVar_36(float) { setStep(kStoneHolesReady, Stone_Var); }
    void GenVar_40(float) { setStep(kForkReady, StoneHoleFill_Var); }
    void GenVar_43(float) { setStep(kSeedsReady); }

    // The point is a literal and is not read from a picture. If the artwork is moved, this sparkle
    // stays behind until the numbers are changed too.
    void Scissor1_ETC(float) { Item_Sparkle({138.816727, 420.000366}, kHalf); }
    void Scissor2_ETC(float) { Item_Sparkle({394.816864, 410.40033}, kHalf); }
    void Scissor3_ETC(float) { Item_Sparkle({793.239624, 422.40033}, kHalf); }
    void Cutter1_ETC(float) { Item_Sparkle({145.126633, 421.200317}, kHalf); }
    void Cutter2_ETC(float) { Item_Sparkle({457.915466, 369.600281}, kHalf); }
    void Cutter3_ETC(float) { Item_Sparkle({795.042358, 393.600342}, kHalf); }
    void Tree1_ETC(float) { Item_Sparkle({259.60553, 315.600281}, kHalf); }
    void Tree2_ETC(float) { Item_Sparkle({604.845154, 284.400299}, kHalf); }
    void Tree3_ETC(float) { Item_Sparkle({915.831116, 326.400299}, kHalf); }
    void Mul1_ETC(float) { Item_Sparkle({129.802628, 321.600281}, kHalf); }
    void Mul2_ETC(float) { Item_Sparkle({456.11264, 248.400223}, kHalf); }
    void Mul3_ETC(float) { Item_Sparkle({790.535339, 308.400299}, kHalf); }
    void Khado1_ETC(float) { Item_Sparkle({126.197014, 285.60025}, kQuarter); }
    void Khado2_ETC(float) { Item_Sparkle({444.394348, 223.200272}, kQuarter); }
    void Khado3_ETC(float) { Item_Sparkle({786.929688, 272.400269}, kQuarter); }
    void Stone1_ETC(float) { Item_Sparkle({276.7323, 475.200378}, kQuarter); }
    void Stone2_ETC(float) { Item_Sparkle({486.760559, 146.400177}, kQuarter); }
    void Stone3_ETC(float) { Item_Sparkle({545.352112, 343.200287}, kQuarter); }
    void Stone4_ETC(float) { Item_Sparkle({688.676208, 500.40036}, kQuarter); }
    // Passes an empty optional as the third argument, where the sparkles above leave that argument
    // out and take whatever applies by default.
    void Dustbin_Particle(float) { Item_Sparkle({92.844894, 176.400208}, kHalf, std::nullopt); }
    void GrassCleaningParticle_Method(float) { Item_Sparkle(kCentre, kFull, std::nullopt); }

    // Reads the heap's position at the moment of the call, so the burst follows a heap that has
    // been moved. The heap must not be null.
    void throwSand(const Picture* heap) { addBurst("ShovelSand.plist", heap->position()); }
    void StoneSand_Particle1(float) { throwSand(stoneHoleHeaps_[0]); }
    void StoneSand_Particle2(float) { throwSand(stoneHoleHeaps_[1]); }
    void StoneSand_Particle3(float) { throwSand(stoneHoleHeaps_[2]); }
    void StoneSand_Particle4(float) { throwSand(stoneHoleHeaps_[3]); }
    // The numbering runs across two arrays: 1 and 2 are the pit heaps, and 3 to 5 are the tree
    // hole heaps counted from 0. So number 4 throws sand at treeHoleHeaps_[1].
    void ShovelSand_Particle1(float) { throwSand(pitHeaps_[0]); }
    void ShovelSand_Particle2(float) { throwSand(pitHeaps_[1]); }
    void ShovelSand_Particle3(float) { throwSand(treeHoleHeaps_[0]); }
    void ShovelSand_Particle4(float) { throwSand(treeHoleHeaps_[1]); }
    void ShovelSand_Particle5(float) { throwSand(treeHoleHeaps_[2]); }
    void Tree_Particl1(float) { addBurst("TreeSand_Particle.plist", {129.802628, 283.200256}); }
    void Tree_Particl2(float) { addBurst("TreeSand_Particle.plist", {441.690155, 219.60025}); }
    void Tree_Particl3(float) { addBurst("TreeSand_Particle.plist", {784.225464, 274.800262}); }
    void BroomParticle_Method(float);

    // Valid items are 0 to 10. The callbacks below have room only for a float, so each fixes one
    // index, one less than the number in its name: Trash_Particle11 marks item 10.
    void markGarbage(std::size_t item);
    void Trash_Particle1(float) { markGarbage(0); }
    void Trash_Particle2(float) { markGarbage(1); }
    void Trash_Particle3(float) { markGarbage(2); }
    void Trash_Particle4(float) { markGarbage(3); }
    void Trash_Particle5(float) { markGarbage(4); }
    void Trash_Particle6(float) { markGarbage(5); }
    void Trash_Particle7(float) { markGarbage(6); }
    void Trash_Particle8(float) { markGarbage(7); }
    void Trash_Particle9(float) { markGarbage(8); }
    void Trash_Particle10(float) { markGarbage(9); }
    void Trash_Particle11(float) { markGarbage(10); }
    // Builds a new pulse for each call, so no action is shared between pieces. The item must be
    // below 11 and its picture already set.
    void pulseGarbage(std::size_t item) { garbage_[item]->run(pulse(1.1)); }
    void TrashScale_1(float) { pulseGarbage(0); }
    void TrashScale_2(float) { pulseGarbage(1); }
    void TrashScale_3(float) { pulseGarbage(2); }
    void TrashScale_4(float) { pulseGarbage(3); }
    void TrashScale_5(float) { pulseGarbage(4); }
    void TrashScale_6(float) { pulseGarbage(5); }
    void TrashScale_7(float) { pulseGarbage(6); }
    void TrashScale_8(float) { pulseGarbage(7); }
    void TrashScale_9(float) { pulseGarbage(8); }
    void TrashScale_10(float) { pulseGarbage(9); }
    void TrashScale_11(float) { pulseGarbage(10); }
    void TrashZorder_Decrease(float);
    void Woodcutter_Zorder(float) { saw_.handle()->setZ(5); }

    void Scissor_Sound(float) { play("art_paper_scissors.mp3"); }
    void WoodCutting_Sound(float) { play("WoodCutting.mp3"); }
    void Machine_Sound(float) { play("mechanical.mp3"); }
    void Splash_Sound(float) { play("splash_on_water.mp3"); }
    void Shovel_Sound(float) { play("garden_shovel_hit_after_covering_sand.mp3"); }
    void Stone_Sound(float) { play("stone_place.mp3"); }
    void ThrowTrash_Sound(float) { play("throw.mp3"); }
    void Dustbin_Sound(float) { play("plastic_recycle.mp3"); }

    // Each element starts at zero. The lengths go with the picture arrays below, three ferns or
    // four stones for example, so change both together.
    std::array<int, 3> Fern_Var{}, TreeCut_Var{}, Trunk_Var{}, Stump_Var{}, TreeHoleFill_Var{};
    std::array<int, 4> Stone_Var{}, StoneHoleFill_Var{};
    // A twelfth piece would need a longer array here and in garbage_, as well as its own pair of
    // Trash callbacks.
    std::array<int, 11> Garbage_Var{};
    unsigned LeafSound_Id{}, DustSound_Id{}, ForkSound_Id{}, SeedSound_Id{}, CanSound_Id{}, CutterSound_Id{};

    Tool scissors_, saw_, crane_, blower_, broom_, bucket_, shovel_, plucker_, fork_, seedBag_, can_, mower_;
    std::array<Piece*, 2> openBlades_{}, closedBlades_{};
    Piece *ladenShovel_{}, *emptyShovel_{};
    Picture *fullBucket_{}, *cart_{}, *cartSand_{}, *wand_{}, *flash_{};
    ProgressBar *leafBar_{}, *ploughBar_{}, *seedBar_{}, *wateringBar_{}, *mowingBar_{};

    // These pointers start as null, and the class declares no destructor to free what they point
    // to.
    Pictures<3> ferns_{}, fernRings_{}, stumps_{}, treeTops_{}, treeRings_{}, trunkRings_{}, stumpRings_{};
    Pictures<3> treeHoles_{}, treeHoleHeaps_{}, filledTreeHoles_{}, treeHoleRings_{};
    Pictures<4> stones_{}, stoneMarkers_{}, stoneHoles_{}, stoneHoleHeaps_{}, stoneHoleRings_{};
    Pictures<11> garbage_{}, leaves_{};
    Picture *binBack_{}, *binFront_{}, *leafExit_{};
    Rubbing dust_;
    Picture *pit_{}, *pitWater_{}, *filledPit_{}, *pitProbe_{};
    Pictures<2> pitHeaps_{};

    std::array<ProgressBar*, 3> furrows_{}, grassStrips_{};
    std::array<Pictures<4>, 3> ploughRings_{};
    // Holds fifteen groups of three pictures, 45 in all, while the rings for seeds and for
    // watering have one entry per group. An index into the rings is therefore a group number, not
    // a seed number.
    std::array<Pictures<3>, 15> seeds_{};
    Pictures<15> seedRings_{}, wateringRings_{};
    Picture* mownGrass_{};
    Pictures<2> finishedGarden_{};
};

} // namespace game
