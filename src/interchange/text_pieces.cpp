/*
 * Collects what a maker writes in pieces into one string, through a sink that never refuses.
 */
#include "interchange/text_pieces.h"

namespace scn {

std::string WholeText(const std::function<void(TextPieces&)>& make) {
  std::string whole;
  TextPieces pieces([&](std::string_view piece) {
    whole += piece;
    return true;
  });
  make(pieces);
  // Passes on the rest, which may be shorter than a full piece.
  pieces.HandOn();
  return whole;
}

}  // namespace scn
