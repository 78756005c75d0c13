#pragma once

#include "framework/screen.h"

#include <array>

namespace game {

/// The map, on which a level is chosen.
class Level_Screen : public Screen, public Scene_Factory<Level_Screen> {
public:
    bool setUp() override;

private:
    struct Stop {
        Point place;
        Timer open;
        /// It lies to the left of the walker, who turns round first.
        bool behind = false;
    };
    static const std::array<Stop, 8> kStops;

    std::vector<Picture*> addCharacter(const char* pattern, std::size_t frameCount, Point place, float scale);
    void touchBegan(Point point) override;
    void walkTo(const Stop& stop);

    static void openLevel(int number);
    void Level1(float) { openLevel(1); }
    void Level2(float) { openLevel(2); }
    void Level3(float) { openLevel(3); }
    void Level4(float) { openLevel(4); }
    void Level5(float) { openLevel(5); }
    void Level6(float) { openLevel(6); }
    void Level7(float) { openLevel(7); }
    void Level8(float) { openLevel(8); }

    std::array<Picture*, 8> levelButtons_{};
    Picture* homeButton_ = nullptr;
    Picture* moreGames_ = nullptr;
    std::vector<Picture*> walker_;
    bool levelChosen_ = false;
};

} // namespace game
