/*
 * Gives engine tests a running scene whose layer writes what it hears into a string. Layers made
 * by makeScene() share the fixture's notes, so one comparison shows both what arrived and in which
 * order across layers and scenes.
 */
#pragma once

#include "rig/expectations.h"

namespace rig {

/// A layer that writes down its input and its timers.
class NotingLayer : public engine::Layer {
public:
    // The string is held by reference, which lets several layers write into one.
    explicit NotingLayer(std::string& notes, std::string name = "") : notes_(notes), name_(std::move(name)) {
        listenForTouches();
    }

    void first(float) { note("first"); }
    void second(float) { note("second"); }
    void cancelFirst(float) { cancel(&NotingLayer::first); }

private:
    // A layer named "top:" that is touched adds "top:down ", with the space at the end.
    void note(const std::string& what) { notes_ += name_ + what + ' '; }
    void touchBegan(Point /*point*/) override { note("down"); }
    void touchMoved(Point point) override { note("move" + std::to_string(std::lround(point.x))); }
    void touchEnded(Point /*point*/) override { note("up"); }
    void keyReleased() override { note("key"); }

    std::string& notes_;
    std::string name_;
};

/// The engine, running a scene of one empty layer.
class BlankScene : public testing::Test {
protected:
    // The host is declared first and so is constructed before the body asks for the engine's core.
    explicit BlankScene(const Options& options = {}) : host(options) {
        engine::core().runScene(makeScene(""));
        // The cast holds because makeScene() puts in a NotingLayer. The scene owns it, so this
        // pointer is not to be used after the scene has been replaced and released.
        layer = static_cast<NotingLayer*>(engine::core().scene()->layer());
    }

    std::shared_ptr<engine::Scene> makeScene(const std::string& name) {
        auto scene = std::make_shared<engine::Scene>();
        scene->setLayer(std::make_shared<NotingLayer>(notes, name));
        return scene;
    }

    /// 100 by 100.
    Picture* addSquare(Point place = {}, const engine::Look& look = {}) {
        return layer->add<Picture>("Gen_efault.png", place, look);
    }

    Host host;
    std::string notes;
    NotingLayer* layer = nullptr;
};

} // namespace rig
