/*
 * Splits thumbnails into pages and turns them with two buttons, sliding one page out as the next
 * comes in. Page_TryTurn checks the finger and the page range, then Page_Turn moves everything and
 * updates the caller's page index.
 */
#include "framework/level_base.h"

namespace game {

void Level_Base::Panel_Slide(const std::vector<Picture*>& pieces, float distance, double wait) {
    for (Picture* piece : pieces)
        Tool_Slide(piece, distance, wait);
}

std::vector<Level_Base::Page> Level_Base::inPages(std::span<Picture* const> thumbnails, std::size_t perPage) {
    // Rounds up, so 7 thumbnails at 3 a page give 3 pages, the last holding one. No thumbnails
    // give no pages; perPage must not be 0.
    std::vector<Page> pages((thumbnails.size() + perPage - 1) / perPage);
    for (std::size_t i = 0; i < thumbnails.size(); ++i)
        pages[i / perPage].push_back(thumbnails[i]);
    return pages;
}

void Level_Base::showOnly(std::span<Picture* const> choices, std::size_t chosen) {
    for (std::size_t i = 0; i < choices.size(); ++i)
        choices[i]->setVisible(i == chosen);
}

void Level_Base::withdrawPageButtons() {
    // Tool_Enter moves to a fixed place, so a button ends up there whether it was in view or
    // already away.
    Tool_Enter(pageDown_, kPageDown.place + kPanelWaiting, 0);
    Tool_Enter(pageUp_, kPageUp.place + kPanelWaiting, 0);
}

bool Level_Base::Page_TryTurn(Point finger, std::span<const Page> pages, int& page, int busyStep, Timer setter) {
    const bool onward = page + 1 < std::ssize(pages) && pageDown_->contains(finger);
    const bool back = page > 0 && pageUp_->contains(finger);
    if (onward || back)
        Page_Turn(pages, page, onward ? page + 1 : page - 1, busyStep, setter);
    return onward || back;
}

void Level_Base::Page_Turn(std::span<const Page> pages, int& page, int newPage, int busyStep, Timer setter) {
    setStep(busyStep);
    play(kWoodClick);
    Panel_Slide(pages[page], kRightward);
    Panel_Slide(pages[newPage], kLeftward);

    // Each button is away while the page at its own end shows.
    const std::array<std::pair<Picture*, int>, 2> ends{{{pageUp_, 0}, {pageDown_, static_cast<int>(pages.size()) - 1}}};
    // With 3 pages, turning from 0 to 1 brings pageUp_ in, and turning from 1 to 2 sends pageDown_
    // away. With 2 pages, every turn moves both.
    for (const auto& [button, end] : ends)
        if (page == end || newPage == end)
            Tool_Slide(button, page == end ? kLeftward : kRightward, 0);
    // Updated last, because the slides and end tests above need the old page.
    page = newPage;

    after(1, setter);
    announceToolChange(0.01, 0.6);
}

} // namespace game
