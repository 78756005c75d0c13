/*
 * Declares a level whose progress is a single number, GenVar, running from kRailing1 at 0 up to
 * kFinished at 103. Work is split in three: the add methods return their pieces or leave them in
 * the fields, the touch overrides take a point, and the stage methods take the Task, point or
 * index they work on. Small methods with an ignored float can be booked as timers, so a step can
 * change once an animation has run. The pictures are held as plain pointers.
 */
#pragma once

#include "framework/level_base.h"

namespace game {

/// Level 4: twelve stages turn a bare shop front into a glasshouse full of flowers.
class Flower_Shop : public Level_Base, public Scene_Factory<Flower_Shop> {
public:
    /// The values of `GenVar`. A step named after a thing waits for its tool, and the value after it has that in hand.
    // clang-format off
    enum Step {
        // Steps go up in twos because the number between is the same thing in hand: 0 waits for
        // the first railing, 1 holds it, 2 waits for the second.
        kRailing1 = 0, kRailing2 = 2, kRailing3 = 4, kRailing4 = 6, kRailing5 = 8, kRailing6 = 10,
        kDecoration1 = 12, kDecoration2 = 14, kDecoration3 = 16,
        kDecoration4 = 18, kDecoration5 = 20, kDecoration6 = 22,
        kPane1 = 24, kPane2 = 26, kPane3 = 28, kPane4 = 30, kPane5 = 32, kPane6 = 34,
        kPot1 = 40, kPot2 = 42, kPot3 = 44, kPot4 = 46,
        // The choice stages count on without a tool in hand: kBouquetBusy becomes 49 and
        // kHangingBusy 61.
        kBouquetChoice = 48, kBouquetBusy, kBouquetsPlaced = 59,
        kHangingChoice = 60, kHangingBusy,
        kSide1 = 62, kSide2 = 64, kShelf1 = 66, kShelf2 = 68, kShelf3 = 70,
        // Takes three values, 72 to 74, so from kPort1 at 75 to kRail2 at 99 the waiting steps are
        // odd. Parity alone does not tell whether something is in hand.
        kScrewdriverReady = 72, kScrewdriverInHand, kScrewing,
        kPort1 = 75, kPort2 = 77, kPort3 = 79,
        kGlue1 = 81, kStand1 = 83, kGlue2 = 85, kStand2 = 87, kGlue3 = 89, kStand3 = 91, kGlue4 = 93, kStand4 = 95,
        kRail1 = 97, kRail2 = 99,
        kBoardChoice = 101, kBoardBusy, kFinished,
    };
    // clang-format on

    Flower_Shop() : Level_Base(settingsOfLevel(4)) {}

private:
    // Declarations are enough for the references below and even for kitOf, which returns a Kit by
    // value. Calling or defining kitOf needs the full types.
    struct Script;
    struct Task;
    struct Kit;
    /// Five things of which one shows in the shop, and their thumbnails in the panel.
    struct Choice {
        Pictures<5> items{}, thumbnails{};
        std::vector<Page> pages;
    };

    void Level_SetUp() override;
    void addGlasshouse();
    void addFlowersAndBoards();
    void addFurniture();
    void addPanel();
    void addWallStandParts();
    void addFlowerStandParts();
    void addPlaceBoxes();
    Tool addTool(const std::string& file, Point place, const Look& look = {});
    Tool addGhostTool(const std::string& file, Point place);
    void addTools(std::span<Tool> tools, const char* pattern, Point place, const Look& look = {});
    Picture* addPlaceRing(Point place, int z = 0);
    void Level_FirstTools(double wait) override;

    void Level_PickUps(Point point) override;
    void Level_TouchMoved(Point point) override;
    void GenRightPointer_Method(float) override;
    void Etc_Method(float);

    // What all tasks have in common.
    Kit kitOf(const Task& task) const;
    const Task* taskInHand() const;
    void dragTool(Point point);
    void setDown(const Task& task, float height, const Action& then = delay(0));
    void fitIntoGhost(const Task& task, const Action& then);
    void bringNextTool(const Task& task, float distance) const;

    // The stages in their order. One that answers true has made a hit, which is all that the touch or the move does.
    void fitRailing(const Task& task);
    void hangDecoration(const Task& task);
    void glazePane(const Task& task);
    void bringPot(std::size_t pot, double wait);
    void placePot(const Task& task);
    void openBouquets();
    void tapBouquets(Point point);
    bool carryBouquet(Point point);
    void placeBouquet(std::size_t bouquet, std::size_t ring);
    void leaveBouquets();
    void clearAwayBouquets();
    // The busy step and both timers are arguments because two fields, hangingBouquets_ and
    // boards_, share the type Choice but have busy steps of their own, 61 and 102.
    bool choose(Point point, const Choice& choice, Step busy, Timer setter, Timer sparkle);
    void closeChoice(const Choice& choice, Step busy, Point burst, float scale);
    void tapHangingBouquets(Point point);
    void leaveHangingBouquets();
    void openPopup(double wait);
    void closePopup(Picture* furniture);
    void raiseSide(const Task& task);
    void layShelf(const Task& task);
    void openScrews();
    bool driveScrew(Point point);
    void leaveScrews();
    void placePort(const Task& task);
    void leaveWallStand();
    void spreadGlue(const Task& task);
    void stickStand(const Task& task);
    void fixRail(const Task& task);
    void leaveFlowerStand();
    void tapBoards(Point point);
    void finishShop();

    // The number in a setter's name is the step it stores, as kBouquetChoice is 48. Renumbering
    // Step would leave these names behind.
    void GenVar_48(float) { setStep(kBouquetChoice); }
    void GenVar_60(float) { setStep(kHangingChoice); }
    void GenVar_62(float) { setStep(kSide1); }
    void GenVar_72(float) { setStep(kScrewdriverReady); }
    void GenVar_75(float) { setStep(kPort1, Bolt_Var); }
    void GenVar_101(float) { setStep(kBoardChoice); }
    void GenVar_103(float) { setStep(kFinished); }

    void Hanging_ETC_Method(float) { Item_Sparkle({219.04213, 627.600403}, kHalf); }
    void Standy_ETC_Method(float) { Item_Sparkle({777.915588, 218.400223}, kHalf); }
    // Reads the position when the timer fires, so the sparkle appears where the bolt is by then.
    // bolts_ has to be filled before.
    void Bolt1_ETC(float) { Item_Sparkle(bolts_[0]->position(), kHalf); }
    void Bolt2_ETC(float) { Item_Sparkle(bolts_[1]->position(), kHalf); }
    void Bolt3_ETC(float) { Item_Sparkle(bolts_[2]->position(), kHalf); }
    void Bolt4_ETC(float) { Item_Sparkle(bolts_[3]->position(), kHalf); }

    void BoltRotate_Sound(float) { play("P043_screw_rotate.mp3"); }
    void BoltPut_Sound(float) { play("P043_screw_putdown.mp3"); }
    void Cream_Sound(float) { play("cream_squeez.mp3"); }

    int BookeyPage_Var{}, HangingPage_Var{}, BoardPage_Var{};
    std::array<int, 4> Bolt_Var{};
    // Fifteen entries, as in bouquets_ and placedBouquets_, against three rings.
    std::array<int, 15> BookeyDrag_Var{};
    Point BookeyHome_Pos;

    std::array<Tool, 6> railingTools_;
    Tool decorationTool_, glassTool_;
    Pictures<6> railings_{}, decorations_{}, panes_{};
    std::array<Tool, 4> pots_;
    Pictures<4> potBoxes_{}, potRings_{};
    // Null until the scene is set up, so nothing may use them earlier.
    Picture *table_{}, *bouquetStand_{}, *wallStand_{}, *flowerStand_{}, *flowersFromLeft_{};
    std::vector<Picture*> flowersFromRight_;

    std::array<Tool, 15> bouquets_;
    std::vector<Page> bouquetPages_;
    Pictures<15> placedBouquets_{};
    Pictures<3> bouquetRings_{};
    Choice hangingBouquets_, boards_;

    Picture *popupDimmer_{}, *popup_{};
    std::array<Tool, 2> sides_, rails_;
    std::array<Tool, 3> shelves_, ports_;
    std::array<Tool, 4> stands_;
    Tool screwdriver_, glueTube_;
    Piece* looseScrew_{};
    Pictures<2> sideBoxes_{}, glueLines_{};
    Pictures<3> shelfBoxes_{};
    Pictures<4> bolts_{}, boltRings_{};
    // Four rows of two pictures, as many rows as there are stands_: the last blob is
    // glueBlobs_[3][1].
    std::array<Pictures<2>, 4> glueBlobs_{};
};

} // namespace game
