#pragma once

#include "framework/screen.h"

namespace game {

inline constexpr const char* kToolClick = "button_touch.mp3";
inline constexpr const char* kToolBack = "general_tools_back_to_place.mp3";
inline constexpr const char* kItemBack = "general_tools_back_to_place123.mp3";
inline constexpr const char* kHitSound = "open_the_popup.mp3";

/// A picture of a tool. It has a home, at first where it was put, and it is the home that slides on and off the
/// screen. The picture rides along, except from being picked up until it is sent home. So whatever a child does
/// with it meanwhile, it ends up where the level's slides have left its home.
class Piece : public Picture {
public:
    explicit Piece(const std::string& file);

    Point home() const { return home_->position(); }
    void setHome(Point home) { home_->setPosition(home); }

    /// After `wait`, moves the home by `offset` in a second.
    void slide(Point offset, double wait);
    /// Ends whatever the picture was doing as it would have ended, but leaves it where it is now, apart from its home.
    void takeUp();

private:
    friend Action goHome(double seconds);

    void added() override { setHome(position()); }

    Node* home_;
    bool away_ = false;
};

/// For a piece: moves it to its home, even if that is on the move.
Action goHome(double seconds);

/// Something that a child picks up and drags.
struct Tool {
    /// A sound that plays while the tool is in hand.
    struct Loop {
        const char* file = nullptr;
        unsigned* id = nullptr;
        /// Silent until the tool does some work.
        bool startsPaused = false;
    };
    /// Particles that follow the tool.
    struct Spray {
        Emitter* emitter = nullptr;
        Point offset{};
        Point home{};
        /// Otherwise the level shows it.
        bool fromPickUp = true;
    };

    /// All follow the finger. The first is the one that is tapped, unless there is a thumbnail.
    std::vector<Piece*> pieces{};
    /// Stands in for the pieces while the tool rests.
    Piece* thumbnail = nullptr;
    /// The thumbnail is a box or a bowl that the tool comes out of, and is seen while the tool is in hand.
    bool thumbnailStays = false;
    /// An unseen box at the tool's working end. Without one, the first piece's own box hits.
    Picture* probe = nullptr;
    Point probeOffset{};
    /// Lies on the working end, and goes wherever the tool is dragged or sent.
    Piece* load = nullptr;
    Spray spray{};
    /// Degrees by which it leans while in hand.
    float tilt = 0;
    Loop loop{};
    std::vector<const char*> clicks{kToolClick};
    // Null for none.
    const char* hitSound = kHitSound;
    const char* backSound = kToolBack;
    double returnSeconds = 0.5;
    std::function<void()> onPickUp{};
    /// When it leaves the hand without a hit, just before it sets off for home.
    std::function<void()> onLetGo{};

    Piece* handle() const { return thumbnail ? thumbnail : pieces.front(); }
    bool reaches(const Node* target) const { return (probe ? probe : pieces.front())->overlaps(target); }

    template <class... Actions> void run(const Actions&... actions) const {
        for (Piece* piece : pieces)
            piece->run(actions...);
    }
};

} // namespace game
