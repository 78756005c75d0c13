#pragma once

#include "framework/screen.h"

namespace game {

/// The first scene: the title turns over, the bar fills, and the title screen follows.
class loading_screen : public Screen, public Scene_Factory<loading_screen> {
public:
    bool setUp() override;

private:
    void touchBegan(Point point) override;
    void progressbar_fill_start(float) { every(0.1, &loading_screen::progress_done); }
    void progress_done(float);

    Picture* moreGames_ = nullptr;
    ProgressBar* bar_ = nullptr;
    Label* label_ = nullptr;
    Picture* spinner_ = nullptr;
};

} // namespace game
