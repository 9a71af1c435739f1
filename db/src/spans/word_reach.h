// How far an ordinary English word of a text reaches past the values it names, as its writing
// shows (ordinary_word_spans.h reads it from the text; the doubts of span_doubts.h read it
// too). Pure.
#pragma once

namespace korrimel::catalog {

enum class WordReach {
  Named,  // only the values the word names as written
  Guess,  // its other hits are guesses
  Full,   // searched as any span
};

}  // namespace korrimel::catalog
