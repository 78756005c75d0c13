/*
 * Holds the state of the bouquet level and the timers that move it along. GenVar takes the Step
 * values and decides which taps count, while Category orders the ten choices and picks the entry
 * of choices_ to work on. The methods that take a float are timers: they show hints, sparkle over
 * a new look or open a step, and many of them are named in the rows of Script. The flowers and the
 * finished card are tools that are dragged, and have state of their own.
 */
#pragma once

#include "framework/level_base.h"

namespace game {

/// Level 5: a bouquet and its greeting card are put together from the choice panel.
class Bookey_Flower : public Level_Base, public Scene_Factory<Bookey_Flower> {
public:
    /// The values of `GenVar`. Each busy step follows the step whose tap it answers.
    // clang-format off
    enum Step {
        // choose and finishChoosing reach the busy step by adding 1 to the opening one, so the two
        // of a pair must stay next to each other: 0 and 1, 2 and 3.
        kChoosingTable = 0, kTableBusy,
        kChoosingColour = 2, kColourBusy,
        kChoosingPattern = 4, kPatternBusy,
        kChoosingBow = 6, kBowBusy,
        kChoosingLeaves = 8, kLeavesBusy,
        kChoosingCandy = 10, kCandyBusy,
        // This step has no row in Script, so its closing step need not be the next number;
        // finishFlowers sets it by name.
        kArrangingFlowers = 12, kFlowersArranged = 15,
        kChoosingSticker = 16, kStickerBusy,
        kCardClosed = 18, kCardOpening,
        kChoosingDesign = 20, kDesignBusy,
        kChoosingText = 22, kTextBusy,
        kChoosingCardSticker = 24, kCardStickerBusy,
        kCardReady = 26, kCardInHand, kFinished,
    };
    // clang-format on

    Bookey_Flower() : Level_Base(settingsOfLevel(5)) {}

private:
    // Being nested, it can name the private timers and page members in its table.
    struct Script;

    /// In the order in which they are offered.
    enum Category { kTable, kColour, kPattern, kBow, kLeaves, kCandy, kSticker, kDesign, kText, kCardSticker };
    // Sizes choices_ and the rows of Script, so kCardSticker, now 9, must stay the last category.
    static constexpr std::size_t kCategories = kCardSticker + 1;
    // The number of thumbnails, of pictures in a family, of flowers and of card designs. One index
    // runs through all of these, so they change together.
    static constexpr std::size_t kKinds = 5;

    /// The pictures of one category.
    struct Choice {
        Pictures<kKinds> thumbnails;
        // The thumbnails again, split up by the row's perPage. The first page is the one that
        // slides in when the category is offered.
        std::vector<Page> pages;
        /// A thumbnail shows the member of its own number in each of these families.
        std::vector<Pictures<kKinds>> looks;
        /// Stands in until the first choice. May be null.
        Picture* plain = nullptr;
    };

    void Level_SetUp() override;
    void addBouquet();
    void addChoicePanel();
    void addFlowers();
    void addCards();
    void addPopup();
    void addLooks(Category category, const char* pattern, Point place);
    void addThumbnails(Category category);
    void Level_FirstTools(double wait) override;

    void Level_PickUps(Point point) override;
    void Level_TouchMoved(Point point) override;
    void Level_TouchEnded(Point point) override;

    void tapPanel(Category category, Point point);
    void choose(Category category, std::size_t kind);
    void finishChoosing(Category category);
    void offer(Category category);
    void restockPanel(const Page& arriving, bool paged, bool doneReturns);
    void celebrateStep();

    void offerFlowers();
    void tapFlowers(Point point);
    void pickUpFlower(std::size_t flower, Point point);
    std::optional<std::size_t> heldFlower() const;
    void dragFlower(Point point);
    void releaseFlower();
    void plantFlower(std::size_t flower);
    void revealSpareFlowers();
    void clearAwayFlowers();
    void finishFlowers();

    void offerCard();
    void openPopup();
    void closePopup();
    void dragCard(Point point);

    // The condition limits the hint to the table step, since the later steps start hints through
    // timers of their own.
    void GenRightPointer_Method(float) override { Hint_Choose({{GenVar == kChoosingTable, {925.746582, 448.800323}}}); }
    void Panel_Indicator(float) { Hint_Blink({910.422729, 523.200378}); }
    void Flower_Indicator(float) { Hint_Slide({914.92981, 518.400391}, {429.070404, 548.40033}); }
    void Card_Indicator(float) { Hint_Blink({609.352173, 169.200241}); }
    void FinalCard_Indicator(float) { Hint_Slide({673.352173, 187.200256}, {554.366211, 406.800323}); }

    void Table_ETC_Method(float) { Item_Sparkle({507.49292, 194.400192}, kFull); }
    void Vase_ETC_Method(float) { Item_Sparkle({501.183105, 349.200287}, kFull); }
    void Ribbon_ETC_Method(float) { Item_Sparkle({515.605652, 249.60025}, kQuarter); }
    void Ghas_ETC_Method(float) { Item_Sparkle({506.591553, 522.000366}, kFull); }
    void Chocolate_ETC_Method(float) { Item_Sparkle({343.436523, 517.200378}, kQuarter); }
    // This and the next two use the places given to addLooks in addPopup, so a picture moved there
    // needs its sparkle moved here.
    void Card_ETC_Method(float) { Item_Sparkle({538.140869, 378.000305}, kFull); }
    void Text_ETC_Method(float) { Item_Sparkle({662.535278, 376.800293}, kFull); }
    void CardSticker_ETC_Method(float) { Item_Sparkle({420.957703, 360.000305}, kFull); }

    // These setters run from a timer and so change GenVar whatever it is by then. The busy steps
    // keep a second one from being started by a tap meanwhile.
    void GenVar_2(float) { setStep(kChoosingColour); }
    void GenVar_4(float) { setStep(kChoosingPattern); }
    void GenVar_6(float) { setStep(kChoosingBow); }
    void GenVar_8(float) { setStep(kChoosingLeaves); }
    void GenVar_10(float) { setStep(kChoosingCandy); }
    void GenVar_12(float) { setStep(kArrangingFlowers); }
    void GenVar_16(float) { setStep(kChoosingSticker); }
    void GenVar_18(float) { setStep(kCardClosed); }
    void GenVar_20(float) { setStep(kChoosingDesign); }
    void GenVar_22(float) { setStep(kChoosingText); }
    void GenVar_24(float) { setStep(kChoosingCardSticker); }
    void GenVar_26(float) { setStep(kCardReady); }

    // One for each category with more than one page, reached through the `page` pointer of its
    // row.
    int TablePage_Var{}, LeavesPage_Var{}, CandyPage_Var{}, CardPage_Var{}, TextPage_Var{}, StickerPage_Var{};
    // One of kInPanel, kHeld, kPlanted and kArranged for each flower. Zero is kInPanel, so they
    // start out in the column.
    std::array<int, kKinds> FlowerDrag_Var{};
    /// For each of the two spare flowers, the slots that it has moved up, counted downward from 0.
    std::array<int, 2> FlowerShift_Var{};
    // The home of the flower last picked up, worked out anew by pickUpFlower.
    Point FlowerHome_Pos;

    std::array<Choice, kCategories> choices_;
    std::array<Tool, kKinds> flowers_;
    // Carries all five designs, four of them hidden once one has been chosen.
    Tool finishedCard_;
    Picture *closedCard_{}, *dimmer_{}, *popup_{}, *flowerZone_{}, *cardZone_{};
    // Kept apart until openPopup, as the shared panel pointers still mean the first panel up to
    // then.
    Picture *cardPanel_{}, *cardPageDown_{}, *cardPageUp_{}, *cardDone_{};
};

} // namespace game
