#include "levels/princess_dressup.h"
#include "rig/player.h"

#include <utility>

namespace rig {
namespace {

using enum game::Princess_Dressup::Step;

constexpr const char* kCategoryButtons = "hair_button%d.png";
constexpr const char* kPageDown = "panel_dowen_button.png";
constexpr const char* kPageUp = "panel_up_button.png";

struct Category {
    std::string name;
    std::size_t onAPage;

    std::string items() const { return name + "_%d.png"; }
    std::string thumbnails() const { return name + "_thumb_%d.png"; }
};

/// In the order of their buttons.
const std::array<Category, 7> kCategories{
    {{"hair", 2}, {"dress", 2}, {"tiara", 4}, {"earring", 2}, {"neclese", 4}, {"breslet", 4}, {"magic_wand", 2}}};
constexpr std::size_t kItemsEach = 7;
constexpr std::size_t kAllItems = kCategories.size() * kItemsEach;

/// One tap on the way to wearing an item. True if it was the last, and the item is on.
bool reachFor(Player& player, std::size_t category, std::size_t item) {
    const std::vector<const Picture*> thumbnails = player.pictures(kCategories[category].thumbnails());
    if (canBeSeen(thumbnails[item]))
        return player.tap(thumbnails[item]) && player.picture(kCategories[category].items(), item)->visible();

    const auto shown = std::ranges::find_if(thumbnails, canBeSeen);
    if (shown == thumbnails.end())
        player.tap(player.picture(kCategoryButtons, category));
    else
        player.tap(player.picture(std::cmp_less(shown - thumbnails.begin(), item) ? kPageDown : kPageUp));
    return false;
}

/// Follows a level's taps from its start. Whenever the next one would be taken, the panel must stand still and show
/// just the page that they have asked for, with just that page's buttons.
class PanelWatch {
public:
    void operator()(const Player& player) {
        if (!pageDown_)
            findPictures(player);
        if (player.step() == kIdle)
            checkPanel();
        else if (lastStep_ == kIdle)
            followTap(player.finger());
        lastStep_ = player.step();
    }

private:
    void findPictures(const Player& player) {
        buttons_ = player.pictures(kCategoryButtons);
        pageDown_ = player.picture(kPageDown);
        pageUp_ = player.picture(kPageUp);
        thumbnails_ = game::forEach(kCategories, [&](auto& each) { return player.pictures(each.thumbnails()); });
    }

    /// The page buttons have begun to move by now, so they are looked for where they stood.
    void followTap(Point finger) {
        if (downStood_.contains(finger))
            ++page_;
        if (upStood_.contains(finger))
            --page_;
        for (std::size_t category = 0; category < buttons_.size(); ++category) {
            if (buttons_[category]->contains(finger)) {
                open_ = category;
                page_ = 0;
            }
        }
    }

    void checkPanel() {
        for (std::size_t category = 0; category < kCategories.size(); ++category)
            for (std::size_t item = 0; item < kItemsEach; ++item)
                check(thumbnails_[category][item], category == open_ && item / kCategories[category].onAPage == page_);
        check(pageUp_, page_ > 0);
        check(pageDown_, !open_ || (page_ + 1) * kCategories[*open_].onAPage < kItemsEach);
        downStood_ = pageDown_->box();
        upStood_ = pageUp_->box();
    }

    void check(const Picture* picture, bool belongs) const {
        if (picture->busy())
            throw Foul(picture->file() + " is still moving when taps are taken again");
        if (canBeSeen(picture) != belongs)
            throw Foul(picture->file() + (belongs ? " is missing from " : " shows on ") +
                       (open_ ? kCategories[*open_].name + " page " + std::to_string(page_) : "the empty panel"));
    }

    std::vector<const Picture*> buttons_;
    std::array<std::vector<const Picture*>, kCategories.size()> thumbnails_;
    const Picture *pageDown_{}, *pageUp_{};
    Box downStood_, upStood_;
    std::optional<int> lastStep_;
    std::optional<std::size_t> open_;
    std::size_t page_ = 0;
};

} // namespace

/// The level has no end, so the plan sets its own: seven whole outfits in turn, the first items and so on to the last.
Plan dressupPlan() {
    const auto worn = std::make_shared<std::size_t>(0);
    Plan plan{
        .level = 8,
        .takeTurn =
            [worn](Player& player) {
                if (player.step() == kIdle && *worn < kAllItems &&
                    reachFor(player, *worn % kCategories.size(), *worn / kCategories.size()))
                    ++*worn;
            },
        .tempting = {kCategoryButtons, kPageDown, kPageUp},
        .fixtures = {kCategoryButtons, kPageDown, kPageUp, "panel.png", "Done.png"},
        .finished = [worn](Player& player) { return *worn == kAllItems && player.step() == kIdle; },
        .ownRule = PanelWatch(),
    };
    for (const Category& category : kCategories) {
        plan.tempting.push_back(category.thumbnails());
        plan.fixtures.push_back(category.thumbnails());
    }
    return plan;
}

} // namespace rig
