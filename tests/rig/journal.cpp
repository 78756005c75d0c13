/*
 * Searches the journal's events by how their text begins, and formats numbers for it.
 */
#include "rig/journal.h"

#include <iomanip>
#include <sstream>

namespace rig {

std::vector<std::string> Journal::after(const std::string& prefix) const {
    std::vector<std::string> rests;
    for (const Event& event : events_)
        if (event.text.starts_with(prefix))
            rests.push_back(event.text.substr(prefix.size()));
    return rests;
}

// Matches whole words: "step 1" finds "step 1" but not "step 12".
std::vector<double> Journal::timesOf(const std::string& start) const {
    std::vector<double> times;
    for (const Event& event : events_)
        if (event.text == start || event.text.starts_with(start + ' '))
            times.push_back(event.time);
    return times;
}

std::string decimal(double value) {
    std::ostringstream text;
    text << std::fixed << std::setprecision(3) << value;
    // A tiny negative such as -0.0004 would otherwise print with a sign.
    return text.str() == "-0.000" ? "0.000" : text.str();
}

} // namespace rig
