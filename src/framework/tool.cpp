/*
 * Keeps a piece's home in a child node with actions of its own, so a slide goes on while the
 * picture is dragged, and goHome joins the two again.
 */
#include "framework/tool.h"

namespace game {

Piece::Piece(const std::string& file) : Picture(file), home_(add(std::make_shared<Node>())) {}

void Piece::slide(Point offset, double wait) {
    home_->run(delay(wait), Action([this, move = moveBy(1, offset)](Node& home, double seconds) mutable {
                   // Measured before the home moves, so that the picture keeps its distance from
                   // it.
                   const Point fromHome = position() - home.position();
                   const std::optional<double> leftover = move.advance(home, seconds);
                   if (!away_)
                       setPosition(home.position() + fromHome);
                   return leftover;
               }));
}

void Piece::takeUp() {
    // finishActions may carry the picture to the end of a move, so the place is saved first.
    const Point caughtAt = position();
    finishActions();
    setPosition(caughtAt);
    away_ = true;
}

Action goHome(double seconds) {
    return deferred([seconds](Node& node) {
        auto& piece = dynamic_cast<Piece&>(node);
        piece.away_ = false;
        return moveTo(seconds, piece.home());
    });
}

} // namespace game
