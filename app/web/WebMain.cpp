// The browser build's entry point. The page preloads the game's data at /data; the save store
// lives in a folder the browser keeps in IndexedDB, copied out after every frame that saved and
// when the page is hidden; the browser's animation callback drives the frames.
#include <emscripten.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>

#include "app/ObjectReport.h"
#include "app/Runner.h"
#include "app/StorePrinter.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Store.h"
#include "engine/platform/Window.h"
#include "engine/platform/web/BrowserStorage.h"
#include "engine/render/CanvasFit.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace bw::app {
namespace {

constexpr const char* kDataDir = "/home/web_user/bogwood";

// The one game of the page: it lives until the page goes.
struct Page {
  std::unique_ptr<GameSession> session;
  std::uint64_t copiedCommits = 0;
};

Page& ThePage() {
  static Page page;
  return page;
}

EM_JS(void, bw_page_notice, (const char* text), {
  if (Module.bwNotice) Module.bwNotice(UTF8ToString(text));
});

EM_JS(void, bw_page_ended, (int status), {
  if (Module.bwEnded) Module.bwEnded(status);
});

void CopyStoreOut() {
  Page& page = ThePage();
  const std::uint64_t saved = page.session->world().store().savedCommits();
  if (saved == page.copiedCommits) return;
  page.copiedCommits = saved;
  BrowserStorage::Sync();
}

void Frame() {
  Page& page = ThePage();
  if (page.session->Step()) {
    CopyStoreOut();
    return;
  }
  emscripten_cancel_main_loop();
  const int status = page.session->Finish(std::cout, std::cerr);
  CopyStoreOut();
  page.session.reset();
  bw_page_ended(status);
}

void Start(bool persistent, const std::string& why) {
  RunOptions options;
  options.dataDir = kDataDir;
  // The log goes to the browser's console; a file of it would only fill the saved folder.
  options.logFile = "/tmp/bogwood.log";
  options.verbose = true;
  int status = 0;
  Page& page = ThePage();
  page.session = GameSession::Start(options, std::cout, std::cerr, status);
  if (!page.session) {
    bw_page_notice("The game could not start; the browser's console says why.");
    bw_page_ended(status);
    return;
  }
  if (!persistent) {
    page.session->world().log().Warning("storage: this browser keeps nothing for the game (" + why +
                                        "); progress will not be kept");
    bw_page_notice("This browser keeps no data for the game here (private browsing?): progress will not be kept.");
  }
  page.copiedCommits = page.session->world().store().savedCommits();
  emscripten_set_main_loop(Frame, 0, 0);
}

void CopyFailed(const std::string& why) {
  if (ThePage().session)
    ThePage().session->world().log().Warning("storage: could not save to the browser (" + why + "); the game goes on");
}

std::string Number(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f", v);
  return buf;
}

}  // namespace
}  // namespace bw::app

using bw::app::ThePage;

int main() {
  setenv("SDL_VIDEODRIVER", "emscripten", 0);
  bw::BrowserStorage::Open(bw::app::kDataDir, bw::app::Start, bw::app::CopyFailed);
  return 0;  // the runtime stays: the frames come from the browser
}

// For the page (and the tests that drive it): the page going out of sight, and what the game
// shows where.
extern "C" {

// The page is being hidden or left: what the frame has saved goes out now.
EMSCRIPTEN_KEEPALIVE void bw_web_page_hidden() {
  if (!ThePage().session) return;
  ThePage().session->world().store().Commit();
  bw::app::CopyStoreOut();
}

// The line a script's `print NAME` logs.
EMSCRIPTEN_KEEPALIVE const char* bw_web_describe(const char* name) {
  static std::string line;
  line = ThePage().session ? bw::app::DescribeObject(ThePage().session->world(), name) : "";
  return line.c_str();
}

// Where the active control of that name is drawn, in CSS pixels from the canvas's top left:
// "x y width height" with x and y its centre; empty when there is no such control on a canvas.
EMSCRIPTEN_KEEPALIVE const char* bw_web_locate(const char* name) {
  static std::string at;
  at.clear();
  auto& session = ThePage().session;
  if (!session || !session->window()) return at.c_str();
  bw::GameObject* obj = session->world().Find(std::string_view(name));
  const bw::Canvas* canvas = obj ? bw::Canvas::RootOf(*obj) : nullptr;
  const auto* rect = obj ? obj->GetComponent<bw::RectTransform>() : nullptr;
  if (!canvas || !rect) return at.c_str();
  const bw::Window& window = *session->window();
  const bw::Vector2 size = window.drawableSize();
  const bw::CanvasFit fit = bw::CanvasFit::For(*canvas, size);
  const bw::Rect r = rect->CanvasRect();
  const bw::Vector2 centre = fit.CanvasToScreen(r.center());
  const bw::Vector2 perPoint = window.pixelsPerPoint();
  using bw::app::Number;
  at = Number(centre.x / perPoint.x) + " " + Number((size.y - centre.y) / perPoint.y) + " " +
       Number(r.width * fit.scale() / perPoint.x) + " " + Number(r.height * fit.scale() / perPoint.y);
  return at.c_str();
}

// Every stored key, as --print-store prints them.
EMSCRIPTEN_KEEPALIVE void bw_web_print_store() {
  if (ThePage().session) bw::app::PrintStore(ThePage().session->world().store(), std::cout);
}

}  // extern "C"
