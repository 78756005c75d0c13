#pragma once

#include "framework/screen.h"

namespace game {

/// The scene between two levels: it fills its bar and opens level `level_count`.
class Loading_AD : public Screen, public Scene_Factory<Loading_AD> {
public:
    bool setUp() override;

private:
    void touchBegan(Point point) override;
    void progressbar_fill_start(float);
    void progress_done(float);

    ProgressBar* bar_ = nullptr;
    Picture* animation_ = nullptr;
    Picture* moreGames_ = nullptr;
    Label* label_ = nullptr;
    int fillCount_ = 0;
};

} // namespace game
