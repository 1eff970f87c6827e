/*
 * Formats faults as single lines of text and collects them in the order they were found.
 */
#include "engine/scene/DataReport.h"

#include "engine/core/Log.h"

namespace bw {

std::string DataPlace::Describe() const {
  std::string s = file;
  if (!object.empty()) s += ": " + object;
  if (!field.empty()) s += ": " + field;
  return s;
}

void DataReport::Error(const DataPlace& place, std::string_view message) {
  Error(place.Describe() + ": " + std::string(message));
}

void DataReport::Error(std::string line) {
  // Logged before the move below, which leaves `line` unspecified.
  if (log_) log_->Error(line);
  errors_.push_back(std::move(line));
}

}  // namespace bw
