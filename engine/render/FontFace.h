#pragma once

namespace bw {

// The two typefaces labels are drawn in.
enum class FontFace {
  Latin,  // DejaVu Sans Bold: English, Turkish and the other Latin-script labels it covers
  Wide,   // WenQuanYi Micro Hei: Chinese, Cyrillic and everything DejaVu lacks
};

}  // namespace bw
