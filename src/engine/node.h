#pragma once

#include "engine/action.h"
#include "engine/geometry.h"

#include <list>
#include <memory>
#include <vector>

namespace engine {

class Canvas;

inline constexpr int kOpaque = 255;

/// How a node starts out.
struct Look {
    int z = 0;
    Point anchor{0.5, 0.5};
    float scale = 1;
    float rotation = 0;
    int opacity = kOpaque;
    bool hidden = false;
};

enum class TouchPhase { Began, Moved, Ended };

/// What a node makes of a new touch. One that takes it gets its moves and its release.
enum class TouchClaim { Ignored, Taken, Swallowed };

/// A thing in a scene: it has a place, owns its children and runs actions.
class Node {
public:
    Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node() = default;

    Point position() const { return position_; }
    void setPosition(Point position) { position_ = position; }
    Point scale() const { return scale_; }
    void setScale(float x, float y) { scale_ = {x, y}; }
    void setScale(float scale) { setScale(scale, scale); }
    /// Clockwise degrees.
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }
    /// The point that stands at the position, in fractions of the size.
    Point anchor() const { return anchor_; }
    void setAnchor(Point anchor) { anchor_ = anchor; }
    bool visible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    int opacity() const { return opacity_; }
    virtual void setOpacity(int opacity) { opacity_ = opacity; }
    virtual Size size() const { return {}; }
    void setLook(const Look& look);

    /// Siblings are drawn by z, and then in the order in which they were added.
    void setZ(int z);
    /// Above 0, lifts the node with all its children over everything under the nearest ancestor that is lifted too.
    void setGlobalOrder(float order) { globalOrder_ = order; }

    /// The upright box around the node in its parent's space, whether it is visible or not.
    Box box() const { return toParent()(Box::of(size())); }
    bool contains(Point point) const { return box().contains(point); }
    bool overlaps(const Node* other) const { return box().overlaps(other->box()); }
    virtual Transform toParent() const;
    Transform toWorld() const;

    template <class Kind> Kind* add(std::shared_ptr<Kind> child) {
        Kind* added = child.get();
        adopt(std::move(child));
        return added;
    }
    /// Makes a child from a file name and puts it in its place.
    template <class Kind> Kind* add(const std::string& file, Point place, const Look& look = {}) {
        auto child = std::make_shared<Kind>(file);
        child->setPosition(place);
        child->setLook(look);
        return add(std::move(child));
    }
    /// Counts up with every node made.
    std::uint64_t serial() const { return serial_; }

    /// Runs the actions one after another, beside any that are running already.
    template <class... Actions> void run(Actions... actions) { actions_.push_back({sequence(std::move(actions)...)}); }
    void stopActions();
    /// Takes every action that has an end straight to it.
    void finishActions();
    /// Whether an action that has an end is running.
    bool busy() const;
    /// How often stopActions() has been called.
    unsigned stopCount() const { return stopCount_; }

    /// This node and all under it, the lowest drawn first.
    std::vector<Node*> drawingOrder(bool withHidden);

    virtual TouchClaim touchBegins(Point /*world*/) { return TouchClaim::Ignored; }
    virtual void touchContinues(TouchPhase /*phase*/, Point /*world*/) {}
    virtual void keyReleased() {}
    virtual void draw(Canvas& /*canvas*/, const Transform& /*toWorld*/) const {}

protected:
    /// Gives this node and all under it their share of a step.
    void advanceTree(double seconds);
    virtual void advance(double /*seconds*/) {}
    virtual void added() {}
    /// A node that will never change or show again stays with its parent, but costs no more time.
    void retire() { retired_ = true; }
    void removeChildren() { children_.clear(); }

private:
    struct Running {
        Action action;
        bool begun = false;
        bool over = false;
    };
    struct Turn {
        Node* node;
        Running* running;
    };

    void adopt(std::shared_ptr<Node> child);
    void prepareStep(double seconds, std::vector<Turn>& turns);
    void listLifted(std::vector<Node*>& order, bool withHidden);
    void listInPlace(std::vector<Node*>& order, std::vector<Node*>& lifted, bool withHidden);

    Point position_;
    Point scale_{1, 1};
    Point anchor_{0.5, 0.5};
    float rotation_ = 0;
    float globalOrder_ = 0;
    int opacity_ = kOpaque;
    int z_ = 0;
    bool visible_ = true;
    bool retired_ = false;
    bool childrenSorted_ = true;
    unsigned stopCount_ = 0;
    std::uint64_t serial_;
    std::uint64_t arrival_ = 0;
    Node* parent_ = nullptr;
    std::vector<std::shared_ptr<Node>> children_;
    std::vector<std::shared_ptr<Node>> retiredChildren_;
    std::list<Running> actions_;
};

} // namespace engine
