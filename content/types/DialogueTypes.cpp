/*
 * Binds three dialogue components to the names that scene data uses for them, so a data file can
 * fill their fields and refer to the typeWriter's two methods. The quoted strings are the contract
 * with the data: a C++ member can be renamed freely as long as its string stays.
 */
#include "content/types/GameTypeParts.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "game/story/TextTrigger.h"
#include "game/story/typeText.h"
#include "game/story/typeWriter.h"

namespace bw::content {

using namespace bw::game;

void RegisterDialogueTypes(TypeRegistry& types) {
  types.Component<typeWriter>("typeWriter")
      .Field("Show", &typeWriter::Show)
      .Field("parentm", &typeWriter::parentm)
      .Field("avatar", &typeWriter::avatar)
      .Field("counter", &typeWriter::counter)
      .Field("Tolven", &typeWriter::Tolven)
      .Field("Remza", &typeWriter::Remza)
      .Field("Telsiz", &typeWriter::Telsiz)
      .Field("Name", &typeWriter::Name)
      .Method("Writeit", &typeWriter::Writeit)
      .Method("Writeits", &typeWriter::Writeits);

  // Added by the typeWriter for each line; named here so printouts of a running scene show it.
  types.Component<typeText>("typeText").Field("text", &typeText::text).Field("writer", &typeText::writer);

  // No method is named here, so data can set this component up but not call into it.
  types.Component<TextTrigger>("TextTrigger")
      .Field("s", &TextTrigger::s)
      .Field("once", &TextTrigger::once)
      .Field("Tolven", &TextTrigger::Tolven)
      .Field("Remza", &TextTrigger::Remza);
}

}  // namespace bw::content
