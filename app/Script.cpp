/*
 * Turns script text into a time-sorted list of actions, or into one error message that names the
 * source and line. LoadScript reads the whole file and hands its text to ParseScript, which cuts
 * it into lines. Each line goes through Tokenize and then ParseLine, which finds the verb's row in
 * kVerbs and lets that row's function fill in the action. Tokenize, ParseLine and the verb
 * functions return a message on failure, and ParseScript stops at the first one.
 */
#include "app/Script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <memory>
#include <span>

namespace bw::app {
namespace {

struct Token {
  std::string text;
  // Kept because quotes limit what a token may be: a quoted time, number, key name, verb or
  // pointer phase is refused, while an object name may be quoted or bare.
  bool quoted = false;
};

// A carriage return counts as blank because ParseScript cuts at the newline alone, so lines ending
// in CR LF parse the same.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Splits a line into words and "quoted strings", dropping a trailing # comment.
// Returns an error message, or empty on success.
std::string Tokenize(std::string_view line, std::vector<Token>& out) {
  size_t i = 0;
  while (true) {
    while (i < line.size() && IsSpace(line[i])) ++i;
    // A blank or comment-only line ends here with success and no tokens, which ParseScript skips.
    if (i == line.size() || line[i] == '#') return {};
    Token token;
    if (line[i] == '"') {
      // There are no escapes: the next quote closes the string, and spaces or a # before it belong
      // to the name. An empty pair of quotes still makes a token.
      const size_t close = line.find('"', i + 1);
      if (close == std::string_view::npos) return "unterminated quote";
      token.text = std::string(line.substr(i + 1, close - i - 1));
      token.quoted = true;
      i = close + 1;
      // A closing quote glued to more text is almost certainly a typo, not a name.
      if (i < line.size() && !IsSpace(line[i]) && line[i] != '#') return "expected a space after closing quote";
    } else {
      const size_t start = i;
      // A # ends a bare word even with no space before it, so Door#2 reads as Door. A name
      // containing # needs quotes.
      while (i < line.size() && !IsSpace(line[i]) && line[i] != '#') {
        if (line[i] == '"') return "unexpected quote inside \"" + std::string(line.substr(start, i - start)) + "\"";
        ++i;
      }
      token.text = std::string(line.substr(start, i - start));
    }
    out.push_back(std::move(token));
  }
}

// Plain decimals only: from_chars alone would also take "inf", "nan" and exponents,
// none of which belong in a hand-written script.
bool ParseNumber(const Token& token, bool allowNegative, double& out) {
  if (token.quoted) return false;
  std::string_view s = token.text;
  size_t i = (allowNegative && !s.empty() && s[0] == '-') ? 1 : 0;
  bool digits = false, dot = false;
  for (size_t j = i; j < s.size(); ++j) {
    if (IsDigit(s[j])) {
      digits = true;
    } else if (s[j] == '.' && !dot) {
      dot = true;
    } else {
      return false;
    }
  }
  // A lone "-" or "." has no digit and stops here, while "5." and ".5" go on.
  if (!digits) return false;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out, std::chars_format::fixed);
  // The whole token must be used up, and a value too large for a double fails through ec.
  return ec == std::errc() && end == s.data() + s.size() && std::isfinite(out);
}

// Checks the spelling only; a well-formed name that matches no key still parses.
bool IsKeyName(const Token& token) {
  if (token.quoted || token.text.empty()) return false;
  return std::all_of(token.text.begin(), token.text.end(), [](char c) {
    return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
  });
}

using Args = std::span<const Token>;
// Each fills in its verb's fields and returns an error message, or empty on success.
using VerbParser = std::string (*)(Args args, ScriptAction& action);

std::string ObjectName(const Token& token, ScriptAction& action) {
  if (token.text.empty()) return "empty object name";
  action.target = token.text;
  return {};
}

std::string ParseKey(Args args, ScriptAction& action) {
  if (!IsKeyName(args[0])) return "bad key name \"" + args[0].text + "\"";
  action.target = args[0].text;
  return {};
}

std::string ParseObjectOnly(Args args, ScriptAction& action) { return ObjectName(args[0], action); }

std::string ParseSlider(Args args, ScriptAction& action) {
  if (!ParseNumber(args[1], true, action.number)) return "bad slider value \"" + args[1].text + "\"";
  return ObjectName(args[0], action);
}

std::string ParseHold(Args args, ScriptAction& action) {
  // A negative duration is refused, but zero is accepted.
  if (!ParseNumber(args[1], false, action.number)) return "bad hold duration \"" + args[1].text + "\"";
  return ObjectName(args[0], action);
}

std::string ParsePointer(Args args, ScriptAction& action) {
  // The position is read into locals and stored only after the phase has been accepted too.
  double x = 0, y = 0;
  if (!ParseNumber(args[0], true, x)) return "bad pointer x \"" + args[0].text + "\"";
  if (!ParseNumber(args[1], true, y)) return "bad pointer y \"" + args[1].text + "\"";
  const std::string& phase = args[2].text;
  if (args[2].quoted) return "bad pointer phase \"" + phase + "\" (down, up or move)";
  if (phase == "down") {
    action.phase = PointerPhase::Down;
  } else if (phase == "up") {
    action.phase = PointerPhase::Up;
  } else if (phase == "move") {
    action.phase = PointerPhase::Move;
  } else {
    return "bad pointer phase \"" + phase + "\" (down, up or move)";
  }
  action.x = static_cast<float>(x);
  action.y = static_cast<float>(y);
  return {};
}

std::string ParseLook(Args args, ScriptAction& action) {
  static constexpr const char* kAxes[] = {"x", "y", "z"};
  for (int i = 0; i < 3; ++i) {
    double v = 0;
    // The object name is args[0], so the offsets sit one place later: in "look Truck 0 2 -5", y is
    // args[2], which is 2.
    if (!ParseNumber(args[static_cast<size_t>(i) + 1], true, v))
      return std::string("bad look offset ") + kAxes[i] + " \"" + args[static_cast<size_t>(i) + 1].text + "\"";
    action.offset[i] = static_cast<float>(v);
  }
  return ObjectName(args[0], action);
}

struct VerbEntry {
  std::string_view word;
  ScriptVerb verb;
  // Counts the tokens after the verb; a quoted name with spaces is one token.
  size_t arity;
  std::string_view usage;  // shown when the argument count is wrong
  VerbParser parse;
};

// A new verb is one row here and one parse function above.
constexpr VerbEntry kVerbs[] = {
    {"key", ScriptVerb::Key, 1, "key KEY", ParseKey},
    {"press", ScriptVerb::Press, 1, "press OBJECT", ParseObjectOnly},
    {"slider", ScriptVerb::Slider, 2, "slider OBJECT VALUE", ParseSlider},
    {"hold", ScriptVerb::Hold, 2, "hold OBJECT SECONDS", ParseHold},
    {"pointer", ScriptVerb::Pointer, 3, "pointer X Y down|up|move", ParsePointer},
    {"print", ScriptVerb::Print, 1, "print OBJECT", ParseObjectOnly},
    {"look", ScriptVerb::Look, 4, "look OBJECT DX DY DZ", ParseLook},
};

// Parses one non-blank line into action; returns an error message, or empty on success.
std::string ParseLine(const std::vector<Token>& tokens, ScriptAction& action) {
  // Needs at least one token, which ParseScript ensures. Negative times are refused here.
  if (!ParseNumber(tokens[0], false, action.time)) return "bad time \"" + tokens[0].text + "\"";
  if (tokens.size() < 2) return "missing action after time";
  const Token& word = tokens[1];
  const auto entry = std::find_if(std::begin(kVerbs), std::end(kVerbs),
                                  [&](const VerbEntry& e) { return !word.quoted && e.word == word.text; });
  if (entry == std::end(kVerbs)) return "unknown action \"" + word.text + "\"";
  // Skips the time and the verb: 1.5 hold "Left Door" 2 makes four tokens and leaves two
  // arguments, as hold expects. With nothing after the verb the span is empty and is reported as
  // missing arguments.
  const Args args = Args(tokens).subspan(2);
  // The verb functions index args without checking its size, so this test must come before the
  // call.
  if (args.size() != entry->arity) {
    return std::string(args.size() < entry->arity ? "missing" : "extra") + " arguments, expected \"" +
           std::string(entry->usage) + "\"";
  }
  action.verb = entry->verb;
  return entry->parse(args, action);
}

}  // namespace

ScriptParseResult ParseScript(std::string_view text, std::string_view sourceName) {
  ScriptParseResult result;
  int lineNumber = 0;
  size_t pos = 0;
  // When no newline is left, end is the text's size and pos becomes one more, which ends the loop.
  // Text that ends in a newline gives one last empty line, which does no harm.
  while (pos <= text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    // Counted before blank lines are skipped, so messages give the line's real place in the file.
    ++lineNumber;

    std::vector<Token> tokens;
    std::string error = Tokenize(line, tokens);
    ScriptAction action;
    action.line = lineNumber;
    if (error.empty() && tokens.empty()) continue;
    if (error.empty()) error = ParseLine(tokens, action);
    if (!error.empty()) {
      // Drops what earlier lines gave, so a broken script is never half played.
      result.actions.clear();
      result.error = std::string(sourceName) + ":" + std::to_string(lineNumber) + ": " + error;
      return result;
    }
    result.actions.push_back(std::move(action));
  }
  // ScriptPlayer stops at the first action that is not yet due, so it depends on this order.
  std::stable_sort(result.actions.begin(), result.actions.end(),
                   [](const ScriptAction& a, const ScriptAction& b) { return a.time < b.time; });
  return result;
}

ScriptParseResult LoadScript(const std::string& path) {
  // unique_ptr does not call its deleter on null, so a failed fopen never reaches fclose.
  std::unique_ptr<std::FILE, decltype(&std::fclose)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
  std::string text;
  if (file) {
    char buffer[4096];
    size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) text.append(buffer, n);
  }
  // ferror also catches a path that opens but cannot be read, such as a directory.
  if (!file || std::ferror(file.get())) {
    ScriptParseResult result;
    result.error = "cannot read script " + path;
    return result;
  }
  return ParseScript(text, path);
}

}  // namespace bw::app
