#pragma once

#include <functional>
#include <string>
#include <vector>

namespace rig {

/// Something that happened, in the words of a replay line: "sound cheer.mp3", "step 3", "ad moreApps".
struct Event {
    double time;
    std::string text;
};

/// The virtual clock, and all that has happened by it.
class Journal {
public:
    static constexpr int kStepsASecond = 60;

    double now() const { return static_cast<double>(steps_) / kStepsASecond; }
    void tick() { ++steps_; }
    void note(std::string text) { events_.push_back({now(), std::move(text)}); }

    const std::vector<Event>& events() const { return events_; }
    void clear() { events_ = std::vector<Event>(); }
    /// The texts that begin with `prefix`, without it.
    std::vector<std::string> after(const std::string& prefix) const;
    /// When the texts that begin with the words `start` were noted.
    std::vector<double> timesOf(const std::string& start) const;

private:
    long steps_ = 0;
    std::vector<Event> events_;
};

/// To three decimals, as replay prints its numbers.
std::string decimal(double value);

} // namespace rig
