/*
 * Dresses a princess from seven categories of items, all driven by one table. A tap on a
 * category's button slides the first page of its thumbnails into the panel, and a tap on a
 * thumbnail puts that item on her in place of the one before. Each category keeps its page and its
 * open flag in members that the table reaches through member pointers, so the same few methods
 * serve all seven. Opening and choosing set the step to kBusy, which shuts out taps while things
 * move. Taps count again once the step is back at kIdle.
 */
#include "levels/princess_dressup.h"

#include <map>

namespace game {

// The rows use designated initializers, which must follow the order of these members. A field left
// out keeps its default, so a category without an everyday item gets nullptr.
struct Princess_Dressup::Row {
    Point button;
    const char* items;
    /// Where all its items are worn, and the everyday one if there is one.
    Point place;
    const char* everyday = nullptr;
    const char* thumbnails;
    /// The places of the first page's thumbnails. No page holds more.
    std::vector<Point> slots;
    /// By item number, the thumbnails that do not wait the usual distance from their slot.
    std::map<std::size_t, Point> waitingApart{};
    int Princess_Dressup::*page;
    int Princess_Dressup::*open;
    Timer sparkle;

    // `item` counts from 0, but waitingApart uses the numbers in the file names, which start at 1.
    // For the dresses, item 4 is number 5 and waits at its own place, x 1496.63. Item 2 is number
    // 3 and has no entry, so it takes slot 2 % 2 = 0 plus the usual shift. `slots` must not be
    // empty, or the remainder would divide by zero.
    Point waitingPlace(std::size_t item) const {
        const auto apart = waitingApart.find(item + 1);
        return apart != waitingApart.end() ? apart->second : slots[item % slots.size()] + kPanelWaiting;
    }
};

// Indexed by Category, so the rows must stand in the order of its values. The buttons depend on
// the same order, since their file numbers are the category plus one.
const std::array<Princess_Dressup::Row, 7> Princess_Dressup::kWardrobe{{
    {
        .button = {57.689945, 654},
        .items = "hair_%d.png",
        .place = {529.12677, 511.200348},
        .everyday = "girl_hair.png",
        .thumbnails = "hair_thumb_%d.png",
        .slots = {{978.92981, 460.800323}, {980.732605, 282.000275}},
        .page = &Princess_Dressup::HairPage_Var,
        .open = &Princess_Dressup::HairOpen_Var,
        .sparkle = &Princess_Dressup::Hair_ETC_Method,
    },
    {
        .button = {57.689945, 564},
        .items = "dress_%d.png",
        .place = {551.662048, 217.200272},
        .everyday = "girl_dress.png",
        .thumbnails = "dress_thumb_%d.png",
        .slots = {{981.633972, 452.40036}, {1001.464966, 261.60025}},
        .waitingApart = {{5, {1496.633972, 452.40036}}, {6, {1516.464966, 261.60025}}, {7, {1496.633972, 452.40036}}},
        .page = &Princess_Dressup::DressPage_Var,
        .open = &Princess_Dressup::DressOpen_Var,
        .sparkle = &Princess_Dressup::Dress_ETC_Method,
    },
    {
        .button = {57.689945, 474},
        .items = "tiara_%d.png",
        .place = {544.450684, 657.600464},
        .thumbnails = "tiara_thumb_%d.png",
        .slots =
            {{981.633972, 488.40033}, {981.633972, 405.600311}, {981.633972, 316.800262}, {981.633972, 207.600235}},
        .page = &Princess_Dressup::TiaraPage_Var,
        .open = &Princess_Dressup::TiaraOpen_Var,
        .sparkle = &Princess_Dressup::Crown_ETC_Method,
    },
    {
        .button = {57.689945, 384},
        .items = "earring_%d.png",
        .place = {537.239441, 489.600403},
        .thumbnails = "earring_thumb_%d.png",
        .slots = {{978.028381, 439.200348}, {978.028381, 254.400223}},
        .page = &Princess_Dressup::EarringPage_Var,
        .open = &Princess_Dressup::EarringOpen_Var,
        .sparkle = &Princess_Dressup::Earring_ETC_Method,
    },
    {
        .button = {57.689945, 294},
        .items = "neclese_%d.png",
        .place = {530.028198, 436.800323},
        .thumbnails = "neclese_thumb_%d.png",
        .slots =
            {{979.831177, 475.200378}, {983.436829, 392.400299}, {979.831177, 302.400299}, {983.436829, 204.000244}},
        .waitingApart = {{4, {1478.92981, 204.000244}}},
        .page = &Princess_Dressup::NecklacePage_Var,
        .open = &Princess_Dressup::NecklaceOpen_Var,
        .sparkle = &Princess_Dressup::Necklace_ETC_Method,
    },
    {
        .button = {57.689945, 204},
        .items = "breslet_%d.png",
        .place = {315.492859, 180.000229},
        .thumbnails = "breslet_thumb_%d.png",
        .slots =
            {{976.225525, 475.200378}, {974.422791, 391.200287}, {978.028381, 303.600281}, {981.633972, 217.200272}},
        .page = &Princess_Dressup::BraceletPage_Var,
        .open = &Princess_Dressup::BraceletOpen_Var,
        .sparkle = &Princess_Dressup::Bracelet_ETC_Method,
    },
    {
        .button = {57.689945, 114},
        .items = "magic_wand_%d.png",
        .place = {228.957657, 194.400192},
        .thumbnails = "magic_wand_thumb_%d.png",
        .slots = {{978.92981, 451.200348}, {981.633972, 247.200287}},
        .page = &Princess_Dressup::WandPage_Var,
        .open = &Princess_Dressup::WandOpen_Var,
        .sparkle = &Princess_Dressup::Wound_ETC_Method,
    },
}};

namespace {

// The values of a category's open variable.
constexpr int kClosed = 0;
// Level_PickUps compares with this exact value, so any other number in an open variable counts as
// closed.
constexpr int kOpen = 100;

} // namespace

// The racks are filled bit by bit: the buttons here, the items in addPrincess and the thumbnails
// in addPanel. Taps and openings need all three parts.
void Princess_Dressup::Level_SetUp() {
    addPicture("dressup_view_background.png", kCentre);
    addPrincess();
    Buttons_Create();
    for (const Category category : kCategories)
        racks_[category].button = addPicture(numbered("hair_button%d.png", category + 1), kWardrobe[category].button);
    addPanel();
}

/// From the skin outward. Her fingers close over the wand.
void Princess_Dressup::addPrincess() {
    addPicture("girl_shadow.png", {458.816895, 133.200241});
    addPicture("girl.png", {480.450714, 326.400299});
    // These three come before the hand and the other four after it, so each category has to appear
    // in exactly one of the two lists.
    for (const Category category : {kNecklace, kBracelet, kWand})
        addItems(category);
    addPicture("hand_thumb_up.png", {238.873138, 182.400208});
    for (const Category category : {kDress, kHair, kTiara, kEarrings})
        addItems(category);
}

void Princess_Dressup::addItems(Category category) {
    const Row& row = kWardrobe[category];
    Rack& rack = racks_[category];
    // The everyday item starts out visible and all the numbered ones hidden, so she is dressed
    // before anything has been chosen. For a category without one, rack.everyday stays as it was,
    // and wear tests for that.
    if (row.everyday)
        rack.everyday = addPicture(row.everyday, row.place);
    for (std::size_t item = 0; item < kItemsEach; ++item)
        rack.items[item] = addPicture(numbered(row.items, item + 1), row.place, kHidden);
}

void Princess_Dressup::addPanel() {
    panel_ = addPicture(kPanel.file, kPanel.place);
    pageDown_ = addPicture(kPageDown.file, kPageDown.place);
    pageUp_ = addPanelPiece(kPageUp);
    done_ = addPanelPiece(kDone);
    for (const Category category : kCategories)
        addThumbnails(category);
}

void Princess_Dressup::addThumbnails(Category category) {
    const Row& row = kWardrobe[category];
    Rack& rack = racks_[category];
    for (std::size_t item = 0; item < kItemsEach; ++item)
        rack.thumbnails[item] = addPicture(numbered(row.thumbnails, item + 1), row.waitingPlace(item));
    // A page holds as many thumbnails as there are slots, two or four here, so the number of pages
    // differs between categories. It needs the finished thumbnails, hence after the loop.
    rack.pages = inPages(rack.thumbnails, row.slots.size());
}

void Princess_Dressup::Level_PickUps(Point point) {
    // Ignores taps while a slide or a change of clothes is under way. Otherwise a category could
    // be opened while the last one is still moving.
    if (GenVar != kIdle)
        return;
    for (const Category category : kCategories) {
        if (racks_[category].button->contains(point))
            return open(category);
        // open leaves just one category open, so the panel is tried for one category at most.
        // Tapping the button of the open category starts it again from its first page.
        const bool isOpen = this->*kWardrobe[category].open == kOpen;
        if (isOpen && (turnPage(category, point) || chooseItem(category, point)))
            return;
    }
}

/// Whatever the panel showed, it ends on this category's first page.
void Princess_Dressup::open(Category category) {
    for (const Category each : kCategories)
        this->*kWardrobe[each].open = each == category ? kOpen : kClosed;
    // Set together with the positions below. A page number left over from an earlier visit would
    // not match the first page now shown.
    this->*kWardrobe[category].page = 0;
    setStep(kBusy);

    for (const Category each : kCategories) {
        const Row& row = kWardrobe[each];
        for (std::size_t item = 0; item < kItemsEach; ++item) {
            Picture* thumbnail = racks_[each].thumbnails[item];
            // The first slots.size() items make up the first page and slide in. All the others
            // jump straight to their waiting places, and this also clears away whatever another
            // category or a later page had on the panel.
            if (each == category && item < row.slots.size())
                thumbnail->run(moveTo(1, row.slots[item]));
            else
                thumbnail->setPosition(row.waitingPlace(item));
        }
    }
    pageDown_->run(moveTo(1, kPageDown.place));
    // On the first page there is nothing to go back to, so this button waits off the panel while
    // the other comes in.
    pageUp_->run(moveTo(1, kPageUp.place + kPanelWaiting));

    announceToolChange(0.01, 0.6);
    // Timed to the slides above, which take 1 s, so that taps count again when the thumbnails have
    // arrived.
    after(1, &Princess_Dressup::GenVar_0);
    Hint_Hide();
}

bool Princess_Dressup::turnPage(Category category, Point point) {
    // The category's own page variable goes in with its pages, so the turning code needs to know
    // nothing about categories.
    return Page_TryTurn(point, racks_[category].pages, this->*kWardrobe[category].page, kBusy,
                        &Princess_Dressup::GenVar_0);
}

bool Princess_Dressup::chooseItem(Category category, Point point) {
    // The thumbnails of the other pages are off screen, out of any finger's reach.
    for (std::size_t item = 0; item < kItemsEach; ++item) {
        // Tests the places where the thumbnails are now. The index found is also the index of the
        // item, since both arrays are filled in the same order.
        if (racks_[category].thumbnails[item]->contains(point)) {
            wear(category, item);
            return true;
        }
    }
    return false;
}

void Princess_Dressup::wear(Category category, std::size_t item) {
    setStep(kBusy);
    play(kButtonClick);
    const Rack& rack = racks_[category];
    // Shows the chosen item and hides the rest of its category, so two are never worn at once.
    // Other categories keep what they show.
    showOnly(rack.items, item);
    // The everyday item is not among rack.items, so it has to be hidden separately. Nothing in
    // these methods shows it again, and repeating this for later choices does no harm.
    if (rack.everyday)
        rack.everyday->setVisible(false);

    after(0.1, kWardrobe[category].sparkle);
    // Keeps the panel shut for 1 s, so that the sparkle started at 0.1 s has time before the next
    // tap counts.
    after(1, &Princess_Dressup::GenVar_0);
    Hint_Hide();
}

void Princess_Dressup::GenRightPointer_Method(float) {
    // Skipped while something is moving. The hint lies a little to the right of and below the
    // centre of the hair button at (57.69, 654), the first in the column.
    if (GenVar == kIdle)
        Hint_Blink({90.140694, 598.800415});
}

} // namespace game
