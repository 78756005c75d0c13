#pragma once

#include "engine/application.h"
#include "engine/layer.h"

namespace game {

class GameApp : public engine::Application {
public:
    engine::SurfaceAttributes surfaceAttributes() const override { return {8, 8, 8, 8, 24, 8, 0}; }
    bool launch() override;
    void enterBackground() override;
    void enterForeground() override;

    /// The banner squeeze: flattens the layer, once, to fit under the top banner. It also brings the music back
    /// whenever the channel has fallen silent, as it does after a narration.
    static void GetBannerHeight(engine::Layer& layer);
};

} // namespace game
