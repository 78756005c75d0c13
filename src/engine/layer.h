#pragma once

#include "engine/node.h"

#include <limits>

namespace engine {

class Layer;

/// A member of a layer that is called later. It is given the seconds that it waited.
struct Timer {
    // Implicit, so that a member can be named wherever a timer is wanted.
    template <class Kind>
    Timer(void (Kind::*timerMember)(float)) : member(static_cast<void (Layer::*)(float)>(timerMember)) {}

    bool operator==(const Timer&) const = default;

    void (Layer::*member)(float);
};

/// A node as large as the screen, with timers and input. Its anchor is only its centre of scaling.
class Layer : public Node {
public:
    static constexpr unsigned kEndlessly = std::numeric_limits<unsigned>::max();

    Layer();

    /// Fills the layer once it has been made; false if it cannot be used.
    virtual bool setUp() { return true; }

    // A member has at most one run pending: starting it again re-arms it.
    void after(double delay, Timer timer) { repeat(0, timer, 0, delay); }
    void every(double interval, Timer timer) { repeat(interval, timer, kEndlessly, interval); }
    /// Runs after `delay`, and then `repeats` more times.
    void repeat(double interval, Timer timer, unsigned repeats, double delay);
    void cancel(Timer timer);
    void fireDueTimers();

    Size size() const override { return size_; }
    Transform toParent() const override;
    TouchClaim touchBegins(Point world) final;
    void touchContinues(TouchPhase phase, Point world) final;

protected:
    /// From now on the layer takes every touch that reaches it, as `claim` says.
    void listenForTouches(TouchClaim claim = TouchClaim::Taken) { claim_ = claim; }
    // These are given the point in the layer's own space.
    virtual void touchBegan(Point /*point*/) {}
    virtual void touchMoved(Point /*point*/) {}
    virtual void touchEnded(Point /*point*/) {}

private:
    struct Pending {
        Timer timer;
        double since;
        double due;
        double interval;
        unsigned repeats;
    };

    void advance(double seconds) final { now_ += seconds; }

    Size size_;
    TouchClaim claim_ = TouchClaim::Ignored;
    double now_ = 0;
    std::vector<Pending> pending_;
};

/// The root of all that is on screen at one time.
class Scene : public Node {
public:
    /// Null if the scene is empty.
    Layer* layer() const { return layer_; }
    void setLayer(std::shared_ptr<Layer> layer) { layer_ = add(std::move(layer)); }

    void runActions(double seconds) { advanceTree(seconds); }
    void drawAll(Canvas& canvas);

private:
    Layer* layer_ = nullptr;
};

} // namespace engine
