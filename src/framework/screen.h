#pragma once

#include "engine/emitter.h"
#include "engine/engine.h"
#include "engine/label.h"
#include "engine/picture.h"

namespace game {

using namespace engine;

inline constexpr Size kDesignSize{1024, 768};
inline constexpr Point kCentre{512, 384};

inline constexpr const char* kMusic = "BGM_game3_brisk.mp3";
inline constexpr const char* kFont = "fonts/arial.ttf";
inline constexpr const char* kButtonClick = "button_touch123.mp3";
inline constexpr const char* kWoodClick = "button_touch_Wood.mp3";

/// Gives a layer class its `create`: a layer that has been set up, or null.
template <class Kind> struct Layer_Factory {
    static std::shared_ptr<Kind> create() {
        auto layer = std::make_shared<Kind>();
        return layer->setUp() ? layer : nullptr;
    }
};

/// Gives a screen class its `createScene` as well.
template <class Kind> struct Scene_Factory : Layer_Factory<Kind> {
    static std::shared_ptr<Scene> createScene() {
        auto scene = std::make_shared<Scene>();
        if (auto layer = Layer_Factory<Kind>::create())
            scene->setLayer(std::move(layer));
        return scene;
    }
};

/// What every screen of the game has in common.
class Screen : public Layer {
protected:
    Picture* addPicture(const std::string& file, Point place, const Look& look = {}) {
        return add<Picture>(file, place, look);
    }

    /// Runs the banner squeeze now and then once a second.
    void keepClearOfBanner();
    /// Whether the icon ad is loaded and there is a real banner beside it.
    static bool iconAdIsDue();
    /// Has the ad shown where `centre` lies once the scene has been squeezed.
    static void showIconAd(Point centre);
    /// The icon ad in a frame over everything else.
    void addFramedIconAd(Point frame);
    /// What every more-games button does.
    static void offerMoreGames();
};

/// The centre of an icon ad, from its frame's.
inline constexpr Point kIconAdOffset{0, 10};

/// Swells or shrinks and comes back, once a second for ever.
Action pulse(float scale, float back = 1);

} // namespace game
