#pragma once

#include "framework/screen.h"

#include <array>

namespace game {

/// Asks whether to leave the level. The level pauses everything before it opens one; Yes and No undo that.
class Exit_PopUp_Ad_View : public Screen, public Layer_Factory<Exit_PopUp_Ad_View> {
public:
    bool setUp() override;

private:
    using Callback = void (Exit_PopUp_Ad_View::*)(TouchPhase);

    Button* addButton(const char* file, Point place, Callback callback);
    static void close();

    /// The background only keeps touches from the level.
    void touchEvent(TouchPhase /*phase*/) {}
    void Yes_touchEvent(TouchPhase phase);
    void No_touchEvent(TouchPhase phase);
    void More_touchEvent(TouchPhase phase);

    std::array<Button*, 5> buttons_{};
};

} // namespace game
