#include "framework/level_base.h"

namespace game {

void Level_Base::Panel_Slide(const std::vector<Picture*>& pieces, float distance, double wait) {
    for (Picture* piece : pieces)
        Tool_Slide(piece, distance, wait);
}

std::optional<int> Level_Base::pageAskedFor(Point finger, int page, std::size_t pageCount) const {
    if (page + 1 < static_cast<int>(pageCount) && pageDown_->contains(finger))
        return page + 1;
    if (page > 0 && pageUp_->contains(finger))
        return page - 1;
    return std::nullopt;
}

void Level_Base::Page_Turn(std::span<const Page> pages, int& page, int newPage, int busyStep, Timer setter) {
    setStep(busyStep);
    play(kWoodClick);
    Panel_Slide(pages[page], kRightward);
    Panel_Slide(pages[newPage], kLeftward);

    // Each button is away while the page at its own end shows.
    const std::array<std::pair<Picture*, int>, 2> ends{{{pageUp_, 0}, {pageDown_, static_cast<int>(pages.size()) - 1}}};
    for (const auto& [button, end] : ends)
        if (page == end || newPage == end)
            Tool_Slide(button, page == end ? kLeftward : kRightward, 0);
    page = newPage;

    after(1, setter);
    announceToolChange(0.01, 0.6);
}

} // namespace game
