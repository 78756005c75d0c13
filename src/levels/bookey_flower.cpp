/*
 * Runs the level as a chain of steps held in GenVar. Level_PickUps sends a tap to the handler for
 * the current step; for a panel step that is tapPanel, which leads to choose for a thumbnail and
 * to finishChoosing for the Done button. Both set a busy step, and a timer opens the next step
 * once the pieces have moved. The rows of kOffers drive the ten panel steps, while the flowers,
 * the closed card and the finished card have methods of their own.
 */
#include "levels/bookey_flower.h"

namespace game {

/// What the panels offer, one row for each category.
struct Bookey_Flower::Script {
    using B = Bookey_Flower;

    /// Where each thumbnail waits, and how many of them share a page.
    struct Layout {
        // The places repeat after this many entries, so that pages share the same spots: with 2,
        // thumbnails 1, 3 and 5 have one place between them.
        std::size_t perPage;
        // These lie beyond the right edge, past x 1024. Taking kPanelWaiting off gives the place
        // in the panel.
        std::array<Point, kKinds> waiting;
    };
    // clang-format off
    static constexpr Layout kTablePages{2, {{
        {1482.535461, 435.600342}, {1481.633972, 253.200302},
        {1482.535461, 435.600342}, {1481.633972, 253.200302},
        {1482.535461, 435.600342}}}};
    static constexpr Layout kOnePage{5, {{
        {1479.831177, 524.400391}, {1479.831177, 440.600342}, {1479.831177, 353.000305},
        {1479.831177, 264.200256}, {1479.831177, 181.400208}}}};
    static constexpr Layout kLeavesPages{3, {{
        {1503.2677, 489.600403}, {1502.366394, 364.800293}, {1506.873352, 229.200272},
        {1503.2677, 489.600403}, {1502.366394, 364.800293}}}};
    static constexpr Layout kCandyPages{3, {{
        {1482.535461, 484.800354}, {1482.535461, 351.600311}, {1482.535461, 210.000259},
        {1482.535461, 484.800354}, {1482.535461, 351.600311}}}};
    static constexpr Layout kStickerPage{5, {{
        {1487.943848, 508.800385}, {1481.633972, 426.000305}, {1486.141113, 340.800262},
        {1483.436829, 253.200302}, {1485.239624, 181.200256}}}};
    static constexpr Layout kCardPages{2, {{
        {1458.197327, 489.600403}, {1458.197327, 284.400299},
        {1458.197327, 489.600403}, {1458.197327, 284.400299},
        {1458.197327, 489.600403}}}};
    static constexpr Layout kCardStickerPages{3, {{
        {1448.197327, 524.400391}, {1457.211487, 382.800323}, {1452.704407, 238.800232},
        {1448.197327, 524.400391}, {1457.211487, 382.800323}}}};
    // clang-format on

    /// The Done button stays away until a required choice has been made.
    enum Need { kOptional, kRequired };

    // Rows are looked up by Category, and Level_PickUps turns a row's index back into a Category,
    // so the rows must keep the order of the enum.
    struct Offer {
        // Taps are answered while GenVar has this value. The value after it is taken to be the
        // busy step.
        Step step;
        // Sets GenVar to `step`: offer runs it after two seconds, and choose runs it after one to
        // allow another choice.
        Timer setter;
        const char* thumbnails;
        Layout layout;
        /// Null where there is only one page.
        int B::*page;
        Timer sparkle;
        Need need;
        /// What the hand does when the step opens.
        std::optional<Timer> hint;
    };
    // clang-format off
    static inline const std::array<Offer, kCategories> kOffers{{
        {kChoosingTable, &B::GenVar_0, "table_thumb_%d.png", kTablePages, &B::TablePage_Var,
         &B::Table_ETC_Method, kOptional, std::nullopt},
        {kChoosingColour, &B::GenVar_2, "bookey_colour_thumb_%d.png", kOnePage, nullptr,
         &B::Vase_ETC_Method, kRequired, &B::Panel_Indicator},
        {kChoosingPattern, &B::GenVar_4, "pattern_thumb_%d.png", kOnePage, nullptr,
         &B::Vase_ETC_Method, kOptional, &B::Panel_Indicator},
        {kChoosingBow, &B::GenVar_6, "bow_thumb_%d.png", kOnePage, nullptr,
         &B::Ribbon_ETC_Method, kOptional, &B::Panel_Indicator},
        {kChoosingLeaves, &B::GenVar_8, "leves_thumb_%d.png", kLeavesPages, &B::LeavesPage_Var,
         &B::Ghas_ETC_Method, kRequired, &B::Panel_Indicator},
        {kChoosingCandy, &B::GenVar_10, "candy_thumb_%d.png", kCandyPages, &B::CandyPage_Var,
         &B::Chocolate_ETC_Method, kOptional, &B::Panel_Indicator},
        {kChoosingSticker, &B::GenVar_16, "stickers_thumb_%d.png", kStickerPage, nullptr,
         &B::Vase_ETC_Method, kOptional, std::nullopt},
        {kChoosingDesign, &B::GenVar_20, "popup_card_thumb_%d.png", kCardPages, &B::CardPage_Var,
         &B::Card_ETC_Method, kRequired, std::nullopt},
        {kChoosingText, &B::GenVar_22, "text_thumb_%d.png", kCardPages, &B::TextPage_Var,
         &B::Text_ETC_Method, kRequired, std::nullopt},
        {kChoosingCardSticker, &B::GenVar_24, "popup_stickers_thumb_%d.png", kCardStickerPages, &B::StickerPage_Var,
         &B::CardSticker_ETC_Method, kRequired, std::nullopt},
    }};
    // clang-format on

    static constexpr std::array<Point, kKinds> kFlowersWaiting{
        {{1494.253723, 475}, {1482.535461, 345}, {1480.732605, 215}, {1482.535461, 85}, {1482.535461, -45}}};
};

namespace {

constexpr Point kTablePlace{512, 170.400192};
constexpr Point kWrappingPlace{512, 308.400299};

/// The column shows so many flowers. The others are spares, which wait unseen below them.
constexpr std::size_t kSlots = 3;
// The gap between neighbours in kFlowersWaiting, whose heights are 475, 345, 215, 85 and -45. One
// rise brings a flower level with the place above it.
constexpr Point kOneSlotUp{0, 130};
/// The opacity that marks a flower as being on the bouquet.
constexpr int kOnBouquet = 250;

// The values of FlowerDrag_Var.
constexpr int kInPanel = 0;
// Lasts from pickUpFlower to releaseFlower, which turns it into kPlanted on a hit or back into
// kInPanel on a miss.
constexpr int kHeld = 1;
constexpr int kPlanted = 3;
// Given to all five flowers when the step ends, so that the test for kPlanted in Level_TouchEnded
// does not succeed again at later touches.
constexpr int kArranged = 4;

} // namespace

void Bookey_Flower::Level_SetUp() {
    addPicture("flower_bookey_bg.png", kCentre);
    choices_[kTable].plain = addPicture("table_main.png", kTablePlace);
    Buttons_Create();
    addLooks(kTable, "table_%d.png", kTablePlace);
    addBouquet();
    addChoicePanel();
    addFlowers();
    // Must come before addPopup: closePopup hides the last family of kDesign, which has to be the
    // popup's and not the card that is carried.
    addCards();
    addPopup();
    // The target that dragFlower tests the held flower against, stretched to 3.5 times its width.
    flowerZone_ = addProbe({509.295776, 553.200378});
    flowerZone_->setScale(3.5, 1);
    cardZone_ = addProbe({609.352173, 410.40033});
}

void Bookey_Flower::addBouquet() {
    choices_[kColour].plain = addPicture("bookey.png", {-488, 308.400299});
    addLooks(kColour, "bookey_back_%d.png", kWrappingPlace);
    addLooks(kLeaves, "leves_%d.png", {502.985901, 522.000366});
    addLooks(kCandy, "candy_%d.png", {344.337982, 493.200348});
    // The wrapping has a back and a front family under one category, so a single choice of colour
    // shows both. They are added separately to put the leaves and the candy between them.
    addLooks(kColour, "bookey_front_%d.png", kWrappingPlace);
    addLooks(kPattern, "pattern_%d.png", {492.169006, 307.200256});
    addLooks(kBow, "bow_%d.png", {513.802795, 249.60025});
    addLooks(kSticker, "stickers_%d.png", {508.394379, 351.600311});
}

void Bookey_Flower::addChoicePanel() {
    panel_ = addPanelPiece(kPanel);
    pageDown_ = addPanelPiece(kPageDown);
    pageUp_ = addPanelPiece(kPageUp);
    done_ = addPanelPiece(kDone);
    for (const Category category : {kTable, kColour, kPattern, kBow, kLeaves, kCandy, kSticker})
        addThumbnails(category);
}

void Bookey_Flower::addFlowers() {
    for (std::size_t i = 0; i < kKinds; ++i) {
        // The spares start clear. tapFlowers asks for full opacity, so they cannot be picked up
        // before revealSpareFlowers fades them in.
        Piece* flower =
            addPiece(numbered("flower_%d.png", i + 1), Script::kFlowersWaiting[i], i < kSlots ? Look{} : kClear);
        flowers_[i] = {.pieces = {flower}, .clicks = {kButtonClick}, .backSound = kItemBack};
    }
}

void Bookey_Flower::addCards() {
    closedCard_ = addPicture("Card.png", {1166.14093, 156.000229});

    // All five designs are carried about together, and each makes its own sound when it is sent back.
    const auto soundEach = [] {
        for (std::size_t i = 0; i < kKinds; ++i)
            play(kToolBack);
    };
    // backSound is null because soundEach plays the return sounds itself.
    finishedCard_ = {.clicks = {kButtonClick}, .backSound = nullptr, .returnSeconds = 1, .onLetGo = soundEach};
    for (std::size_t i = 0; i < kKinds; ++i)
        finishedCard_.pieces.push_back(addPiece(numbered("card_%d.png", i + 1), {702.197266, 202.800217}, kHidden));
    // The pieces that will be dragged also form a family of kDesign, so choosing a design in the
    // popup shows the matching card and hides the other four.
    std::ranges::copy(finishedCard_.pieces, choices_[kDesign].looks.emplace_back().begin());
}

void Bookey_Flower::addPopup() {
    dimmer_ = addPicture("popup_back.png", kCentre, kHidden);
    popup_ = addPicture("popup.png", {512, 400}, {.scale = 0});
    // A second panel with its own buttons, added after the popup. It stays out until openPopup
    // points the shared names at it.
    cardPanel_ = addPanelPiece({"panel12.png", {940.169189, 384}});
    cardPageDown_ = addPanelPiece(kPageDown);
    cardPageUp_ = addPanelPiece(kPageUp);
    cardDone_ = addPanelPiece(kDone);
    for (const Category category : {kDesign, kText, kCardSticker})
        addThumbnails(category);
    addLooks(kDesign, "popup_card_open_%d.png", {538.140869, 378.000305});
    addLooks(kText, "popup_text_%d.png", {662.535278, 376.800293});
    addLooks(kCardSticker, "popup_stickers_%d.png", {420.957703, 360.000305});
}

// Puts five hidden pictures on one spot as a new family of the category. choose later shows one of
// them, so they never need to move.
void Bookey_Flower::addLooks(Category category, const char* pattern, Point place) {
    std::array<Point, kKinds> places;
    places.fill(place);
    choices_[category].looks.push_back(addEach(pattern, places, kHidden));
}

void Bookey_Flower::addThumbnails(Category category) {
    const Script::Offer& row = Script::kOffers[category];
    Choice& choice = choices_[category];
    choice.thumbnails = addEach(row.thumbnails, row.layout.waiting);
    choice.pages = inPages(choice.thumbnails, row.layout.perPage);
}

void Bookey_Flower::Level_FirstTools(double wait) {
    Tool_Enter(panel_, kPanel.place, wait);
    Tool_Enter(pageDown_, kPageDown.place, wait);
    // The table is optional, so Done comes in at once. The page-up button stays out, as the first
    // page has none before it.
    Tool_Enter(done_, kDone.place, wait);
    const Page& tables = choices_[kTable].pages.front();
    // The first page's thumbnails are the first entries of `waiting`, so one index serves both
    // lists.
    for (std::size_t i = 0; i < tables.size(); ++i)
        Tool_Enter(tables[i], Script::kTablePages.waiting[i] - kPanelWaiting, wait);
}

void Bookey_Flower::Level_PickUps(Point point) {
    // Busy steps match no row, so a tap on the panel goes unanswered until a timer sets an opening
    // step again.
    const auto* open = std::ranges::find(Script::kOffers, GenVar, &Script::Offer::step);
    if (open != Script::kOffers.end())
        tapPanel(static_cast<Category>(open - Script::kOffers.begin()), point);
    else if (GenVar == kArrangingFlowers)
        tapFlowers(point);
    else if (GenVar == kCardClosed && closedCard_->contains(point))
        openPopup();
    else
        Tool_TryPickUp(finishedCard_, kCardReady, point);
}

void Bookey_Flower::Level_TouchMoved(Point point) {
    dragFlower(point);
    dragCard(point);
}

void Bookey_Flower::Level_TouchEnded(Point /*point*/) {
    // The drop is settled first, because the checks after it read the states and shift counts that
    // it may change.
    releaseFlower();
    revealSpareFlowers();
    // With the last flower planted there is nothing left to pick, so the step ends without a tap
    // on Done.
    if (allAre(FlowerDrag_Var, kPlanted))
        finishFlowers();
    Tool_Return();
}

void Bookey_Flower::tapPanel(Category category, Point point) {
    const Script::Offer& row = Script::kOffers[category];
    const Choice& choice = choices_[category];
    // Page buttons are tried first, and a tap that turns the page goes no further. The busy step
    // and the setter are handed over to cover the turn. Rows with a single page have a null `page`
    // and skip this.
    if (row.page && Page_TryTurn(point, choice.pages, this->*row.page, row.step + 1, row.setter))
        return;
    // All five are tested, whichever page is open; those on the other pages are off the screen and
    // out of reach of a tap.
    for (std::size_t kind = 0; kind < kKinds; ++kind)
        if (choice.thumbnails[kind]->contains(point))
            return choose(category, kind);
    if (done_->contains(point))
        finishChoosing(category);
}

void Bookey_Flower::choose(Category category, std::size_t kind) {
    const Script::Offer& row = Script::kOffers[category];
    const Choice& choice = choices_[category];
    // The busy step blocks taps until the setter restores the old one a second later. For the bow,
    // GenVar goes from 6 to 7 and back to 6, so the choice can be changed as often as wanted.
    setStep(row.step + 1);
    play(kButtonClick);
    // Goes through each family, as a category may have several: a colour has two, and a design has
    // the carried card and the one in the popup.
    for (const auto& family : choice.looks)
        showOnly(family, kind);
    if (choice.plain)
        choice.plain->setVisible(false);
    // offer and openPopup leave Done out for a required choice, and this brings it in. The move is
    // to a fixed place, so choosing again does not shift the button further.
    if (row.need == Script::kRequired)
        done_->run(moveTo(1, kDone.place));
    after(0.1, row.sparkle);
    after(1, row.setter);
    Hint_Hide();
}

void Bookey_Flower::finishChoosing(Category category) {
    // A tap gets here in the opening step alone, so the setter that choose started has already run
    // and cannot reopen this step.
    setStep(Script::kOffers[category].step + 1);
    play(kWoodClick);
    // Slides all the pages, since any of them may be the one on show.
    for (const Page& page : choices_[category].pages)
        Panel_Slide(page, kRightward);
    celebrateStep();
    switch (category) {
    case kTable:
        // The plain wrapping was added at x -488, so 1000 to the right puts it at 512, the x of
        // kWrappingPlace, where the coloured ones appear.
        Tool_Slide(choices_[kColour].plain, 1000, 0);
        return offer(kColour);
    case kCandy:
        return offerFlowers();
    case kSticker:
        return offerCard();
    case kCardSticker:
        return closePopup();
    default:
        // Relies on the enum's order: colour, pattern, bow, leaves, candy, and later design, text,
        // card sticker. The cases above are those where something else comes between or the chain
        // ends.
        return offer(static_cast<Category>(category + 1));
    }
}

void Bookey_Flower::offer(Category category) {
    const Script::Offer& row = Script::kOffers[category];
    const std::vector<Page>& pages = choices_[category].pages;
    restockPanel(pages.front(), pages.size() > 1, row.need == Script::kOptional);
    // The new pieces wait a second before they slide in, so the step opens a second after they set
    // off.
    after(2, row.setter);
    if (row.hint)
        after(2, *row.hint);
}

/// The panel dips out for a second, and comes back with what is offered next.
void Bookey_Flower::restockPanel(const Page& arriving, bool paged, bool doneReturns) {
    Panel_Slide({panel_, done_}, kRightward);
    withdrawPageButtons();

    Tool_Slide(panel_, kLeftward, 1);
    Panel_Slide(arriving, kLeftward, 1);
    if (paged)
        Tool_Slide(pageDown_, kLeftward, 1);
    // For a required choice Done stays out, and choose brings it back.
    if (doneReturns)
        Tool_Slide(done_, kLeftward, 1);
}

void Bookey_Flower::celebrateStep() {
    applaud(kCentre);
    announceToolChange(0.01, 1);
    Hint_Hide();
}

void Bookey_Flower::offerFlowers() {
    // The spares slide in along with the others, still clear, so that the column keeps its spacing
    // and they are in place to rise.
    const auto column = forEach(flowers_, &Tool::handle);
    restockPanel({column.begin(), column.end()}, /*paged=*/false, /*doneReturns=*/true);
    after(2, &Bookey_Flower::GenVar_12);
    after(2, &Bookey_Flower::Flower_Indicator);
}

void Bookey_Flower::tapFlowers(Point point) {
    for (std::size_t i = 0; i < kKinds; ++i) {
        const Piece* flower = flowers_[i].handle();
        // The opacity test shuts out spares that have not been revealed yet.
        if (FlowerDrag_Var[i] == kInPanel && flower->opacity() == kOpaque && flower->contains(point))
            return pickUpFlower(i, point);
    }
    if (!done_->contains(point))
        return;
    // Done may be tapped with flowers left over, or with none planted. They have to go before the
    // stickers take their place.
    clearAwayFlowers();
    finishFlowers();
}

void Bookey_Flower::pickUpFlower(std::size_t flower, Point point) {
    FlowerDrag_Var[flower] = kHeld;
    // It may have been caught on the move, so its slot is counted out: one up for each flower planted from above it.
    const auto risen = static_cast<float>(std::ranges::count(std::span(FlowerDrag_Var).first(flower), kPlanted));
    // For example, flower 4 waits at y 85. With flowers 1 and 3 planted it has risen two slots, 85
    // + 2 * 130 = 345, the height of the second slot.
    FlowerHome_Pos = Script::kFlowersWaiting[flower] - kPanelWaiting + kOneSlotUp * risen;
    // The rise in plantFlower moves the picture but not its home. Without this, a miss would send
    // the flower back to the slot it had before rising.
    flowers_[flower].handle()->setHome(FlowerHome_Pos);
    Tool_PickUp(flowers_[flower], kArrangingFlowers, point);
}

std::optional<std::size_t> Bookey_Flower::heldFlower() const {
    for (std::size_t i = 0; i < kKinds; ++i)
        if (FlowerDrag_Var[i] == kHeld)
            return i;
    return std::nullopt;
}

void Bookey_Flower::dragFlower(Point point) {
    const auto held = heldFlower();
    if (!held)
        return;
    const Tool& flower = flowers_[*held];
    // The flower is moved before it is tested, so that the opacity set below fits the place where
    // the finger is now.
    Probe_Follow(flower, point);
    // The opacity is the record of a hit, read by releaseFlower and clearAwayFlowers. It goes back
    // to full when the flower is dragged off the zone again.
    flower.handle()->setOpacity(flower.reaches(flowerZone_) ? kOnBouquet : kOpaque);
}

void Bookey_Flower::releaseFlower() {
    const auto held = heldFlower();
    if (!held)
        return;
    // Goes by the last drag, so a flower let go without having reached the zone counts as a miss.
    if (flowers_[*held].handle()->opacity() == kOnBouquet)
        return plantFlower(*held);
    // Its opacity is still full, so tapFlowers can take it again.
    FlowerDrag_Var[*held] = kInPanel;
    Tool_Return();
}

void Bookey_Flower::plantFlower(std::size_t flower) {
    FlowerDrag_Var[flower] = kPlanted;
    Tool_Drop(flowers_[flower], kArrangingFlowers);
    // Closes the gap in the column. Planting flower 2 lifts those of flowers 3, 4 and 5 that are
    // still in the panel, and leaves flower 1 where it is.
    for (std::size_t below = flower + 1; below < kKinds; ++below) {
        if (FlowerDrag_Var[below] != kInPanel)
            continue;
        flowers_[below].run(moveBy(0.5, kOneSlotUp));
        // Counted for the two spares alone: flower 4 uses entry 0 and flower 5 entry 1.
        // revealSpareFlowers compares the counts with the rise that each one needs.
        if (below >= kSlots)
            --FlowerShift_Var[below - kSlots];
    }
}

/// A spare flower shows once it has risen to the lowest slot.
void Bookey_Flower::revealSpareFlowers() {
    for (std::size_t i = kSlots; i < kKinds; ++i) {
        // Flower 4 needs one rise to reach the third slot, and flower 5 needs two. The first
        // planting makes the counts -1 and -1, which shows flower 4; the second brings flower 5 to
        // -2, if it is still in the panel. The half-second delay below lets the rise end first.
        const auto slotsToRise = static_cast<int>(i - kSlots + 1);
        if (FlowerDrag_Var[i] == kInPanel && FlowerShift_Var[i - kSlots] == -slotsToRise)
            flowers_[i].run(delay(0.5), fadeIn(0.01));
    }
}

void Bookey_Flower::clearAwayFlowers() {
    for (Piece* flower : forEach(flowers_, &Tool::handle)) {
        // Planted flowers kept the lower opacity from dragFlower, so they fail this test and stay
        // on the bouquet.
        if (flower->opacity() == kOpaque)
            flower->run(moveBy(0.5, kPanelWaiting));
        else // A spare that is about to show would be left lying on the stickers.
            flower->stopActions();
    }
}

void Bookey_Flower::finishFlowers() {
    // Reached from a tap on Done or from the last planting. This step answers no panel or flower
    // taps until offer opens the stickers two seconds later.
    setStep(kFlowersArranged);
    FlowerDrag_Var.fill(kArranged);
    celebrateStep();
    offer(kSticker);
}

void Bookey_Flower::offerCard() {
    Panel_Slide({panel_, done_}, kRightward);
    Tool_Slide(closedCard_, kLeftward, 1);
    after(2, &Bookey_Flower::Card_Indicator);
    // Until this runs GenVar is still kStickerBusy, so a tap on the card as it slides in does not
    // open the popup.
    after(2, &Bookey_Flower::GenVar_18);
}

void Bookey_Flower::openPopup() {
    setStep(kCardOpening);
    closedCard_->setVisible(false);
    dimmer_->setVisible(true);
    ToolCome_Sound(0);
    popup_->run(scaleTo(1, 1));

    // The first panel has left for good, and the card's own takes over its work.
    std::tie(panel_, pageDown_, pageUp_, done_) = std::tie(cardPanel_, cardPageDown_, cardPageUp_, cardDone_);
    // Done is left out because a design is required, and the page-up button because the first page
    // is showing. From here on these names mean the card's own pieces.
    Panel_Slide({panel_, pageDown_}, kLeftward);
    Panel_Slide(choices_[kDesign].pages.front(), kLeftward);
    after(1, &Bookey_Flower::Panel_Indicator);
    after(1, &Bookey_Flower::GenVar_20);
    Hint_Hide();
}

// Needs a chosen design, as the search for a visible piece below is used without a check. kDesign
// is required, so its Done button cannot be reached before choose has shown one.
void Bookey_Flower::closePopup() {
    popup_->run(delay(1), scaleTo(1, 0));
    Panel_Slide({panel_, pageDown_, pageUp_, done_}, kRightward, 1);
    // The popup waits a second and shrinks for another, so the dimmer goes just as it has closed.
    dimmer_->run(delay(2), hide());
    // The popup's pictures were the last to be added to their categories.
    for (const Category category : {kDesign, kText, kCardSticker})
        for (Picture* look : choices_[category].looks.back())
            look->setVisible(false);
    // The chosen design comes first, as the piece that is tapped and that hits.
    std::swap(finishedCard_.pieces.front(), *std::ranges::find_if(finishedCard_.pieces, &Piece::visible));
    after(2, &Bookey_Flower::GenVar_26);
    after(2, &Bookey_Flower::FinalCard_Indicator);
}

void Bookey_Flower::dragCard(Point point) {
    if (!Tool_DragOnto(finishedCard_, kCardInHand, point, cardZone_, kFinished))
        return;
    park(cardZone_);
    // The handle is the first piece, which closePopup made the chosen design, so the visible card
    // is the one that hops.
    finishedCard_.handle()->run(hop({658.028259, 354.000305}, 1));
    after(1, &Bookey_Flower::View_End_Method);
    NextButton_SlideIn(0);
}

} // namespace game
