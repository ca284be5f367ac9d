#pragma once
// The tool's commands, each returning the process's exit code: 0 when all went well.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "dev/Driver.h"

namespace dusk::dev {

/// Runs a script file ("-": standard input).
int RunDrive(const DriverOptions& options, const std::string& scriptPath);
/// Loads every asset under a folder (empty: the project's assets) and reports each error.
int RunCheck(const std::string& assetsDir);
struct ViewOptions {
  std::string path;       ///< Resource path ("Models/Street/Crate") or a JSON file under the assets folder.
  std::string clip;       ///< A clip to play on it, drawn as a strip of frames.
  std::string out;        ///< The picture, a .png file.
  IVec2 size{800, 800};   ///< Pixels of one frame.
  int frames = 8;         ///< Frames of a strip.
  std::string assetsDir;  ///< Empty: the project's assets.
  /// Degrees the camera goes round the thing: 0 sees it from -Z as the player sees the street, 180 from +Z.
  /// Nothing: 180 for characters (skinned), which are made facing +Z, else 0.
  std::optional<float> yaw;
  int star = 1;  ///< The star level a first-person weapon shows its attachments for.
};
/// RGBA rows, top row first.
struct Picture {
  std::vector<uint8_t> rgba;
  IVec2 size{0, 0};
};
/// Draws a template, scene file or model; a clip on it, a clip file on the humanoid, or an effect, as a grid of
/// frames, four a row. False with
/// every reason, the errors logged on the way included.
bool DrawView(const ViewOptions& options, Picture& picture, std::string& error);
/// DrawView into the options' file.
int RunView(const ViewOptions& options);
struct SheetOptions {
  /// A JSON file: [{"path": ..., "caption": ..., "clip": ..., "yaw": ...}] in the sheet's order, each but the path
  /// optional (`yaw` as `view --yaw`).
  std::string list;
  std::string out;       ///< The sheet, a .png file.
  IVec2 cell{300, 400};  ///< Pixels of one view.
  int columns = 6;
  std::string assetsDir;  ///< Empty: the project's assets.
};
/// Draws each view of the list as `view` would, on a grid with its caption under it in the game's typeface. False
/// with every reason when a view fails; the others are drawn all the same.
bool DrawSheet(const SheetOptions& options, Picture& sheet, std::string& error);
/// DrawSheet into the options' file, which is written when anything was drawn.
int RunSheet(const SheetOptions& options);
/// Writes a model's pieces as built at load (vertices with their colours, triangles with their material slots) as
/// JSON, for scripts that draw the model outside the game.
int RunMesh(const std::string& path, const std::string& out, const std::string& assetsDir);
/// Measures the named benches (none: all), one JSON line each; `shot`: the render bench's picture; `frameLog`: the
/// crowd benches' frames, a line each.
int RunBench(const std::vector<std::string>& names, const std::string& shot = {}, const std::string& frameLog = {});
/// The child process of the `start` bench: starts, draws one frame and prints the steady clock's nanoseconds then.
int RunFirstFrame();

}  // namespace dusk::dev
