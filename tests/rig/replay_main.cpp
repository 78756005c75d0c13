// The test rig with a text face. docs/testing.md gives its commands.

#include "platform/desktop/desktop.h"
#include "rig/host.h"

#include <iostream>
#include <sstream>

namespace {

using namespace rig;

/// Reads exactly these arguments and nothing more.
template <class... Arguments> bool read(std::istream& words, Arguments&... arguments) {
    std::string extra;
    // The fold stops at the first word that does not fit, and a leftover word fails the whole
    // line: "wait 2 3" is refused.
    return (... && (words >> arguments)) && !(words >> extra);
}

// Until a host exists only the commands of start() are understood, and from then on only those of
// play().
class Replay {
public:
    /// False if the line cannot be read or carried out.
    bool perform(const std::string& line) {
        std::istringstream words(line);
        std::string command;
        words >> command;
        if (!command.empty() && !(host_ ? play(command, words) : start(command, words)))
            return false;
        if (host_) {
            // Events are printed and then cleared, so each answer holds just what has happened
            // since the one before.
            for (const Event& event : host_->journal.events())
                std::cout << decimal(event.time) << ' ' << event.text << '\n';
            host_->journal.clear();
        }
        // endl flushes, so a program at the other end of a pipe gets its answer before it must
        // send the next line.
        std::cout << decimal(host_ ? host_->now() : 0) << " ok" << std::endl;
        return true;
    }

private:
    // The options are read when the host is made, so "ads" has to come before "launch" or "level".
    bool start(const std::string& command, std::istream& words) {
        int number = 0;
        if (command == "ads" && read(words, number))
            options_.bannerHeight = number;
        else if (command == "launch" && read(words))
            host_.emplace(options_).launch();
        else
            return command == "level" && read(words, number) && host_.emplace(options_).openLevel(number);
        return true;
    }

    bool play(const std::string& command, std::istream& words) {
        double seconds = 0;
        Point point;
        std::string file;
        // The bounds also turn away NaN, for which both comparisons are false.
        if (command == "wait" && read(words, seconds) && seconds >= 0 && seconds < 1e9)
            host_->wait(seconds);
        else if (command == "down" && read(words, point.x, point.y))
            host_->down(point);
        else if (command == "move" && read(words, point.x, point.y))
            host_->move(point);
        else if (command == "up" && read(words))
            host_->up();
        else if (command == "key" && read(words))
            host_->key();
        else if (command == "nodes" && read(words))
            listNodes();
        else
            return command == "shot" && std::getline(words >> std::ws, file) && host_->shot(file);
        return true;
    }

    // The list goes through the journal, so perform() prints it with times like any other event.
    // After the file come position, box, a 1 or 0 for visible, and opacity.
    void listNodes() {
        for (const Picture* picture : host_->all<Picture>()) {
            const Box box = picture->box();
            std::string text = "node " + picture->file();
            for (const float value :
                 {picture->position().x, picture->position().y, box.left, box.bottom, box.width, box.height})
                text += ' ' + decimal(value);
            host_->journal.note(text + (picture->visible() ? " 1 " : " 0 ") + std::to_string(picture->opacity()));
        }
    }

    Options options_;
    std::optional<Host> host_;
};

} // namespace

int main() try {
    platform::requireAssets(builtAssets());
    Replay replay;
    for (std::string line; std::getline(std::cin, line);) {
        // The first refused line ends the run with status 2; an exception gives 1. Events noted by
        // a refused command are not printed.
        if (!replay.perform(line)) {
            std::cerr << "replay: cannot do \"" << line << "\"\n";
            return 2;
        }
    }
    return 0;
} catch (const std::exception& error) {
    std::cerr << "replay: " << error.what() << '\n';
    return 1;
}
