/*
 * Runs one level as a chain of numbered steps, with the current one kept in `GenVar`. Touches come
 * in through the `Level_` overrides; the stage methods that handle a move answer whether it made a
 * hit. Small methods taking an unused float, such as `GenVar_3`, change the step, advance a load,
 * or set off a sparkle or a burst of sand. Progress within a step is kept per item in the integer
 * arrays, which `setStep` is also given when a group of items is finished. The picture arrays have
 * matching lengths: three for trees, five for beds, ten for flowers to pick.
 */
#pragma once

#include "framework/level_base.h"

namespace game {

/// Level 3: three trees and five flower beds are planted and watered, and ten flowers are picked.
class Tree_Planting : public Level_Base, public Scene_Factory<Tree_Planting> {
public:
    /// The values of `GenVar`. Each in-hand step follows the step at which its tool is picked up.
    // clang-format off
    enum Step {
        // The first value of each group is written out because the `GenVar_` methods carry the
        // same numbers in their names. A value added to a full group would share the next group's
        // number without a compile error: after kDiggingTreeHole, which is 2, it would be 3, the
        // same as kHeapsReady. The two watering groups, 12 and 23, have only two values.
        kTreeHolesReady = 0, kShovelOverTreeHoles, kDiggingTreeHole,
        kHeapsReady = 3, kShovelOverHeaps, kCartingSand,
        kSaplingsReady = 6, kSaplingInHand, kPlantingSapling,
        kSoilReady = 9, kShovelOverCart, kReturningSoil,
        kTreeCanReady = 12, kCanOverTrees,
        kBedsReady = 14, kShovelOverBeds, kDiggingBed,
        kPlantsReady = 17, kPlantInHand, kSettingPlant,
        kFillsReady = 20, kShovelOverBedHeaps, kFillingBed,
        kBedCanReady = 23, kCanOverBeds,
        kPluckerReady = 25, kPluckerInHand, kPlucking,
        kFlowers = 28,
    };
    // clang-format on

    Tree_Planting() : Level_Base(settingsOfLevel(3)) {}

private:
    // Being nested, it may use the private members of the level.
    struct Script;

    void Level_SetUp() override;
    void addMeadow();
    void addBeds();
    void addFlowers();
    void addWorms();
    void addMarkersAndCart();
    void addShovelAndSaplings();
    void addLaterToolsAndBasket();
    void addProbes();
    void Level_FirstTools(double wait) override;

    void Level_PickUps(Point point) override;
    void pickFlowers(Point point);
    void Level_TouchEnded(Point point) override;
    void GenRightPointer_Method(float) override;
    void Etc_Method(float);

    // A stage that answers true has made a hit, which ends the move.
    void Level_TouchMoved(Point point) override;
    void closeGroup(double setterAfter, Timer setter, double hintAfter);
    void shiftHeap(Picture* heap, Point spot, float distance, Timer sand, Timer sparkle, Timer setter);
    bool digTreeHole(Point point);
    void leaveTreeHoles();
    // `flag` is a reference, so that the caller's own array entry can be moved on to its next Load
    // value. `unloadShovel` takes it the same way.
    void loadShovel(int& flag, Picture* load, Point shovelRests, Point loadRests, int z);
    bool unloadShovel(int& flag, Point point, const Node* target);
    void slideShovelAndCart(float distance, double wait);
    bool scoopSand(Point point);
    bool cartSand(Point point);
    void leaveCarting();
    void slideSeedPlate(float distance, double wait);
    bool plantSapling(Point point);
    void leaveSaplings();
    bool scoopSoil(Point point);
    bool returnSoil(Point point);
    void leaveSoil();
    void offerCan(const Rubbing& watering, double wait);
    // The watering and both steps are arguments, so that the same code can serve `treeWatering_`
    // and `bedWatering_`, whose in-hand steps are 13 and 24.
    bool water(const Rubbing& watering, int inHandStep, Point point, int nextStep);
    void growTrees();
    bool digBed(Point point);
    void leaveBeds();
    bool setPlant(Point point);
    void leavePlants();
    bool fillBed(Point point);
    void leaveFills();
    void bringOutWorms();
    bool pluckWorm(Point point);
    void leaveWorms();
    void putPluckerAway();
    void growFlowers();
    void carryFlowers(Point point);
    void leaveFlowers();

    // The number in the name is the step handed to `setStep`, and the array is that of the group
    // just finished: step 3 follows the digging of tree holes, so it passes `TreeHole_Var`. Keep
    // name, step and array in line when a group is added.
    void GenVar_3(float) { setStep(kHeapsReady, TreeHole_Var); }
    void GenVar_6(float);
    void GenVar_9(float) { setStep(kSoilReady, Sapling_Var); }
    void GenVar_12(float) { setStep(kTreeCanReady, MatiVar); }
    // No array is passed here or in `GenVar_25`: the groups before them, 12 and 23, are the
    // watering ones, which have no array of flags.
    void GenVar_14(float) { setStep(kBedsReady); }
    void GenVar_17(float) { setStep(kPlantsReady, BedHole_Var); }
    void GenVar_20(float) { setStep(kFillsReady, PlantPut_Var); }
    void GenVar_23(float) { setStep(kBedCanReady, BedFill_Var); }
    void GenVar_25(float) { setStep(kPluckerReady); }
    void GenVar_28(float) { setStep(kFlowers, Worm_Var); }

    /// The values of `CartVar` and `MatiVar`, after kItemOpen.
    enum Load { kScooped = kItemDone, kOnShovel, kCarried, kDelivered, kAllDelivered, kCartingClosed = 10 };
    // The first digit counts items from one and the array from zero, so `CartVar3_2` writes
    // `CartVar[2]`. The new value is one above kScooped, which lets the code tell sand just
    // scooped from sand that lies on the shovel.
    void CartVar1_2(float) { CartVar[0] = kOnShovel; }
    void CartVar2_2(float) { CartVar[1] = kOnShovel; }
    void CartVar3_2(float) { CartVar[2] = kOnShovel; }
    void MatiVar1_2(float) { MatiVar[0] = kOnShovel; }
    void MatiVar2_2(float) { MatiVar[1] = kOnShovel; }
    void MatiVar3_2(float) { MatiVar[2] = kOnShovel; }

    // The float is ignored, so each place needs a method of its own. If a picture is moved, its
    // sparkle here and its burst of sand below have to be moved by hand.
    void Cutter1_ETC(float) { Item_Sparkle({176.675919, 500.40036}, kQuarter); }
    void Cutter2_ETC(float) { Item_Sparkle({484.056335, 432.000366}, kQuarter); }
    void Cutter3_ETC(float) { Item_Sparkle({770.704346, 495.600372}, kQuarter); }
    void Plant1_ETC(float) { Item_Sparkle({225.352005, 250.800247}, kQuarter); }
    void Plant2_ETC(float) { Item_Sparkle({476.845062, 250.800247}, kQuarter); }
    void Plant3_ETC(float) { Item_Sparkle({708.50708, 249.60025}, kQuarter); }
    void Plant4_ETC(float) { Item_Sparkle({332.619629, 88.800163}, kQuarter); }
    void Plant5_ETC(float) { Item_Sparkle({599.436707, 85.200218}, kQuarter); }
    void Iyal1_ETC(float) { Item_Sparkle({385.802795, 246.000259}, kQuarter); }
    void Iyal2_ETC(float) { Item_Sparkle({627.380371, 262.800262}, kQuarter); }
    void Iyal3_ETC(float) { Item_Sparkle({517.408447, 75.600189}, kQuarter); }
    // Unlike the sparkles above, this one passes a third argument, an empty optional, and kHalf in
    // place of kQuarter.
    void Dustbin_Particle(float) { Item_Sparkle({100.957619, 122.400177}, kHalf, std::nullopt); }

    void throwSand(Point place) { addBurst("ShovelSand.plist", place); }
    // The first three burst within six units of the Cutter sparkles. The next three lie about 100
    // units to the right of them and 12 to 16 higher: 182 becomes 279 for the first.
    void ShovelSand_Particle1(float) { throwSand({182.084366, 501.600403}); }
    void ShovelSand_Particle2(float) { throwSand({488.563385, 432.000366}); }
    void ShovelSand_Particle3(float) { throwSand({773.408569, 493.200348}); }
    void ShovelSand_Particle4(float) { throwSand({279.436523, 513.600403}); }
    void ShovelSand_Particle5(float) { throwSand({588.619751, 444.000336}); }
    void ShovelSand_Particle6(float) { throwSand({876.169128, 508.800385}); }
    // Numbers 6 to 10 pair with 1 to 5, each 88 to 101 units further right: 230 becomes 321 for
    // the first.
    void TreeSand_Particle1(float) { throwSand({230.760452, 259.200256}); }
    void TreeSand_Particle2(float) { throwSand({480.450714, 256.800232}); }
    void TreeSand_Particle3(float) { throwSand({713.01416, 260.400269}); }
    void TreeSand_Particle4(float) { throwSand({341.633698, 104.400162}); }
    void TreeSand_Particle5(float) { throwSand({604.845154, 105.600189}); }
    void TreeSand_Particle6(float) { throwSand({321.802765, 267.600281}); }
    void TreeSand_Particle7(float) { throwSand({575.098572, 264.000275}); }
    void TreeSand_Particle8(float) { throwSand({813.971863, 266.400269}); }
    void TreeSand_Particle9(float) { throwSand({429.971802, 103.200233}); }
    void TreeSand_Particle10(float) { throwSand({704.000061, 98.400154}); }

    void Shovel_ZorderUp(float) { shovel_->setZ(12); }
    void Shovel_Sound(float) { play("garden_shovel_hit_after_covering_sand.mp3"); }

    // The braces start every entry at zero. `CartVar` and `MatiVar` go through more values than
    // the others, those of Load.
    std::array<int, 3> TreeHole_Var{}, CartVar{}, Sapling_Var{}, MatiVar{}, Worm_Var{};
    std::array<int, 5> BedHole_Var{}, PlantPut_Var{}, BedFill_Var{};
    std::array<int, 10> FlowerPick_Var{};
    unsigned TreeShowerSound_Id{}, BedShowerSound_Id{};

    // There is one shovel and one can, but each of their tasks has its own probe.
    Tool holeShovel_, heapShovel_, soilShovel_, digShovel_, fillShovel_, ladenShovel_, treeCan_, bedCan_;
    Tool sapling_, plant_, plucker_;
    // Null until it is set, and `Shovel_ZorderUp` uses it unchecked, so the shovel must exist
    // before that method is called.
    Piece *shovel_{}, *shovelThumbnail_{};
    Rubbing treeWatering_, bedWatering_;

    Picture *sun_{}, *sunRays_{}, *sunlight_{};
    Pictures<3> trees_{}, treeHoles_{}, sandHeaps_{}, treeRings_{}, soilRings_{}, treeWateringRings_{};
    Pictures<3> cartLoads_{}, saplingThumbnails_{}, plantedSaplings_{};
    Picture *cartBack_{}, *cartFront_{}, *carriedSoil_{};

    Pictures<5> bedHoles_{}, bedHeaps_{}, bedRings_{}, bedWateringRings_{};
    Pictures<5> youngPlants_{}, grownPlants_{}, floweringPlants_{};
    Pictures<3> peepingWorms_{}, worms_{}, wormRings_{};
    /// Bed by bed.
    std::array<std::vector<Picture*>, 5> flowers_;
    Pictures<10> pickableFlowers_{}, flowerIndicators_{};
    Picture *basketBack_{}, *basketFront_{};
};

} // namespace game
