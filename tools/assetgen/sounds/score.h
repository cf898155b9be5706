#pragma once

#include <vector>

#include "engine/content/value.h"

namespace assetgen::sounds {

struct Note {
    float hertz = 1;
    float gain = 1;
    int step = 0;
    int steps = 1;
};

struct Score {
    std::vector<Note> notes;
    int steps = 0;
};

/// Reads one word for each step: a note ("A4", "F#3", "Bb2"), a chord ("A3+C4+E4"), a hit without a pitch ("x", or
/// softly "o"), "-" to hold what came before, or "." for a rest. "|" marks a bar for the reader.
Score ParseScore(const engine::Value& text);

}  // namespace assetgen::sounds
