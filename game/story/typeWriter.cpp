#include "game/story/typeWriter.h"

namespace bw::game {

// Stand-in until the typing itself lands: speakers can already be set up on it.
void typeWriter::Writeit(const std::string& /*x*/) {}

void typeWriter::Update() {}

}  // namespace bw::game
