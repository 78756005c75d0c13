/*
 * Declares the title screen, whose timer callbacks and touch handler work on the pictures that
 * setUp() stores; until then the pointers are null.
 */
#pragma once

#include "framework/screen.h"

namespace game {

/// The title screen.
class Main_Screen : public Screen, public Scene_Factory<Main_Screen> {
public:
    bool setUp() override;

private:
    void touchBegan(Point point) override;
    void Title_Anim(float);
    void Play_Anim(float);
    void ToolBack_Sound(float) { play("Pachhu_gayu.mp3"); }

    Picture* title_ = nullptr;
    Picture* playButton_ = nullptr;
    Picture* moreGames_ = nullptr;
};

} // namespace game
