#pragma once

#include "framework/level_base.h"

namespace game {

/// Level 8: the princess is dressed from seven categories of seven items, in any order and with no end.
class Princess_Dressup : public Level_Base, public Scene_Factory<Princess_Dressup> {
public:
    /// The values of `GenVar`. Every tap that does something makes the level busy for a second.
    enum Step { kIdle = 0, kBusy };

    Princess_Dressup() : Level_Base(settingsOfLevel(8)) {}

private:
    /// In the order of their buttons, from the top.
    enum Category { kHair, kDress, kTiara, kEarrings, kNecklace, kBracelet, kWand };
    static constexpr std::array kCategories{kHair, kDress, kTiara, kEarrings, kNecklace, kBracelet, kWand};
    static constexpr std::size_t kItemsEach = 7;

    /// The files, places and members of one category.
    struct Row;
    static const std::array<Row, kCategories.size()> kWardrobe;

    /// The pictures of one category.
    struct Rack {
        Picture* button{};
        /// What she wears until the first choice; null if nothing.
        Picture* everyday{};
        Pictures<kItemsEach> items{}, thumbnails{};
        std::vector<Page> pages{};
    };

    void Level_SetUp() override;
    void addPrincess();
    void addItems(Category category);
    void addPanel();
    void addThumbnails(Category category);

    void Level_PickUps(Point point) override;
    void open(Category category);
    // A stage that answers true has taken the tap.
    bool turnPage(Category category, Point point);
    bool chooseItem(Category category, Point point);
    void wear(Category category, std::size_t item);
    void GenRightPointer_Method(float) override;

    void Hair_ETC_Method(float) { Item_Sparkle({539.943665, 648.000427}, kHalf); }
    void Dress_ETC_Method(float) { Item_Sparkle({533.633789, 184.800201}, kFull); }
    void Crown_ETC_Method(float) { Item_Sparkle({535.436646, 669.600403}, kQuarter); }
    void Earring_ETC_Method(float) { Item_Sparkle({532.732422, 518.400391}, kHalf); }
    void Necklace_ETC_Method(float) { Item_Sparkle({531.830994, 420.000366}, kQuarter); }
    void Bracelet_ETC_Method(float) { Item_Sparkle({309.183044, 181.200256}, kQuarter); }
    void Wound_ETC_Method(float) { Item_Sparkle({232.563278, 211.200287}, kQuarter); }

    int HairPage_Var{}, HairOpen_Var{};
    int DressPage_Var{}, DressOpen_Var{};
    int EarringPage_Var{}, EarringOpen_Var{};
    int NecklacePage_Var{}, NecklaceOpen_Var{};
    int TiaraPage_Var{}, TiaraOpen_Var{};
    int BraceletPage_Var{}, BraceletOpen_Var{};
    int WandPage_Var{}, WandOpen_Var{};

    std::array<Rack, kCategories.size()> racks_{};
};

} // namespace game
