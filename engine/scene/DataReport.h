#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bw {

class Log;

// Where a value sits, for error lines: "scenes/level2.scene: Stages/Stage3/Finish:
// BoxCollider.size".
struct DataPlace {
  std::string file;    // logical name of the file that holds it
  std::string object;  // path of the object inside the file; empty for the file itself
  std::string field;   // "BoxCollider.size", or empty

  std::string Describe() const;
};

// The faults found while data was read: one line each, naming the file and the place. Lines go
// to the log as they are found when a log is attached.
class DataReport {
 public:
  explicit DataReport(Log* log = nullptr) : log_(log) {}

  void Error(const DataPlace& place, std::string_view message);
  void Error(std::string line);

  const std::vector<std::string>& errors() const { return errors_; }
  bool ok() const { return errors_.empty(); }

 private:
  Log* log_;
  std::vector<std::string> errors_;
};

}  // namespace bw
