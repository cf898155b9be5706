/*
 * Turns a line of text into notes, each with a frequency, a gain, a first step and a length in
 * steps. ParseScore walks through the words and keeps the count of steps, while Hertz works out
 * the pitch of each named note.
 */
#include "assetgen/sounds/score.h"

#include <cmath>
#include <sstream>

namespace assetgen::sounds {
namespace {

constexpr float kSoftHit = 0.45F;

float Hertz(const std::string& note, const engine::Value& text) {
    // The position of a letter is its distance from C in semitones, with dots for the black keys.
    constexpr std::string_view kScale = "C.D.EF.G.A.B";
    const std::size_t letter = note.size() >= 2 && note[0] != '.' ? kScale.find(note[0]) : std::string_view::npos;
    const int accidental = note.size() == 3 ? (note[1] == '#' ? 1 : 0) - (note[1] == 'b' ? 1 : 0) : 0;
    if (letter == std::string_view::npos || std::isdigit(note.back()) == 0 || (note.size() > 2 && accidental == 0)) {
        text.Fail("'{}' is not a note", note);
    }
    // F#3 gives -12 + 5 + 1 - 9 = -15 semitones from A4, about 185 Hz.
    const int aboveA4 = (note.back() - '4') * 12 + static_cast<int>(letter) + accidental - 9;
    return 440 * std::exp2(static_cast<float>(aboveA4) / 12);
}

}  // namespace

Score ParseScore(const engine::Value& text) {
    Score score;
    std::istringstream words(text.AsText());
    for (std::string word; words >> word;) {
        if (word == "|") {
            continue;
        }
        if (word == "-") {
            for (Note& note : score.notes) {
                // Lengthens just the notes that end where this step begins, so a whole chord is
                // held together, and a hold after a rest changes nothing.
                note.steps += note.step + note.steps == score.steps ? 1 : 0;
            }
        } else if (word == "x" || word == "o") {
            score.notes.push_back({.gain = word == "x" ? 1 : kSoftHit, .step = score.steps});
        } else if (word != ".") {
            std::istringstream chord(word);
            for (std::string note; std::getline(chord, note, '+');) {
                score.notes.push_back({.hertz = Hertz(note, text), .step = score.steps});
            }
        }
        ++score.steps;
    }
    return score;
}

}  // namespace assetgen::sounds
