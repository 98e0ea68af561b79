// Contact sheets of the compiled art: for every .anim file, one PNG per clip symbol showing its
// frames in a grid (frame number and label under each), and one PNG of its shapes and text fields.
//
//   contact-sheet [data folder] [output folder]      (defaults: the build's data/ and sheet/)
#include "runtime/Runtime.hpp"
#include "runtime/anim/AnimReader.hpp"
#include "runtime/core/Error.hpp"
#include "runtime/display/MovieClip.hpp"
#include "runtime/display/SymbolLibrary.hpp"
#include "runtime/render/CairoCompositor.hpp"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace runtime;

namespace {

constexpr int kCell = 200;     // largest side of a drawn cell, pixels
constexpr int kRootCell = 480; // main timelines are whole screens: bigger cells
constexpr int kCaption = 18;   // room for the caption under a cell
constexpr int kGap = 8;
constexpr int kColumns = 6;
constexpr int kMaxFrames = 48; // longer timelines are sampled

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The frames to show: all of them, or an even sample that keeps the first, the last and the labelled ones.
std::vector<int> framesToShow(const MovieClip& clip, const TimelineDef& timeline) {
    const int total = clip.totalFrames();
    std::vector<int> frames;
    if (total <= kMaxFrames) {
        for (int f = 1; f <= total; ++f)
            frames.push_back(f);
        return frames;
    }
    for (int i = 0; i < kMaxFrames; ++i)
        frames.push_back(1 + static_cast<int>(std::lround(double(i) * (total - 1) / (kMaxFrames - 1))));
    for (const auto& [label, frame] : timeline.labels)
        frames.push_back(frame);
    std::sort(frames.begin(), frames.end());
    frames.erase(std::unique(frames.begin(), frames.end()), frames.end());
    return frames;
}

std::string labelOf(const TimelineDef& timeline, int frame) {
    for (const auto& [label, f] : timeline.labels) {
        if (f == frame) return " " + label;
    }
    return "";
}

// Paints one cell: the index of the cell and the object as it looks there.
using PaintCell = std::function<void(std::size_t, const DisplayObject&)>;
// Hands every cell's object to the painter, in order (a clip is played through while it does so).
using ProduceCells = std::function<void(const PaintCell&)>;

// Draws the cells in a grid and writes the PNG. `cellBounds[i]` is the box of cell i's object. With
// `shareBounds` (the frames of one clip) every cell uses the union of all bounds at one scale, so the
// frames line up; otherwise each object fills its cell.
void writeSheet(CairoCompositor& compositor, const std::vector<Rect>& cellBounds,
                const std::vector<std::string>& captions, const ProduceCells& produce,
                const std::string& title, const fs::path& path, bool shareBounds, int cellSize = kCell) {
    if (cellBounds.empty()) return;
    std::vector<Rect> bounds;
    Rect all;
    for (Rect b : cellBounds) {
        if (b.empty()) b = {0, 0, 1, 1};
        if (bounds.empty()) {
            all = b;
        } else {
            const double l = std::min(all.x, b.x), t = std::min(all.y, b.y);
            all = {l, t, std::max(all.right(), b.right()) - l, std::max(all.bottom(), b.bottom()) - t};
        }
        bounds.push_back(b);
    }
    const double sharedScale = std::min(4.0, cellSize / std::max(all.width, all.height));
    const int cellW =
        shareBounds ? std::max(40, static_cast<int>(std::ceil(all.width * sharedScale))) : kCell * 3 / 5;
    const int cellH =
        shareBounds ? std::max(20, static_cast<int>(std::ceil(all.height * sharedScale))) : kCell * 3 / 5;
    const int columns = std::min<int>(kColumns, static_cast<int>(cellBounds.size()));
    const int rows = static_cast<int>((cellBounds.size() + columns - 1) / columns);
    const int width = std::max(kGap + columns * (cellW + kGap), 420);
    const int height = 28 + rows * (cellH + kCaption + kGap);

    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 0.93, 0.93, 0.93);
    cairo_paint(cr);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 13);
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
    cairo_move_to(cr, kGap, 18);
    cairo_show_text(cr, title.c_str());
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 11);

    const auto cellAt = [&](std::size_t i) {
        const int col = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
        return Rect{double(kGap + col * (cellW + kGap)), double(28 + row * (cellH + kCaption + kGap)),
                    double(cellW), double(cellH)};
    };
    for (std::size_t i = 0; i < cellBounds.size(); ++i) {
        const Rect cell = cellAt(i);
        // A white card with a light checker would hide white art; a plain white card shows the
        // art's own edges, and the grey sheet around it shows where the card ends.
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_rectangle(cr, cell.x, cell.y, cell.width, cell.height);
        cairo_fill(cr);
        cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
        cairo_move_to(cr, cell.x + 2, cell.y + cell.height + 13);
        cairo_show_text(cr, captions[i].c_str());
    }
    produce([&](std::size_t i, const DisplayObject& object) {
        const Rect cell = cellAt(i);
        const Rect& b = shareBounds ? all : bounds[i];
        const double sc =
            shareBounds ? sharedScale : std::min(4.0, std::min(cellW / b.width, cellH / b.height));
        const Matrix toDevice{sc,
                              0,
                              0,
                              sc,
                              cell.x + (cellW - b.width * sc) / 2 - b.x * sc,
                              cell.y + (cellH - b.height * sc) / 2 - b.y * sc};
        cairo_save(cr);
        cairo_rectangle(cr, cell.x, cell.y, cell.width, cell.height);
        cairo_clip(cr);
        compositor.draw(cr, object, toDevice, cell);
        cairo_restore(cr);
    });
    cairo_destroy(cr);
    fs::create_directories(path.parent_path());
    const auto status = cairo_surface_write_to_png(surface, path.c_str());
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) throw Error("contact-sheet: cannot write " + path.string());
}

std::string fileSafe(std::string name) {
    std::replace(name.begin(), name.end(), '/', '_');
    return name;
}

// Plays a fresh instance of the clip from frame 1 as the game does: on the stage, one tick per frame, so
// its children run on from frame to frame. A clip that stops itself is moved on to the next frame by hand.
// `visit` sees the clip at each frame of `shown` (ascending).
void playThrough(Runtime& runtime, const SymbolLibrary& library, const std::string& symbolName,
                 const std::vector<int>& shown, const std::function<void(MovieClip&, std::size_t)>& visit) {
    const auto clip = library.instantiateClip(symbolName);
    runtime.stage().addChild(clip);
    clip->gotoAndStop(1);
    std::size_t next = 0;
    for (int frame = 1; next < shown.size(); ++frame) {
        if (frame > 1) {
            runtime.tick();
            clip->gotoAndStop(frame);
        }
        if (shown[next] == frame) visit(*clip, next++);
    }
    runtime.stage().removeChild(*clip);
}

int sheetsOfFile(Runtime& runtime, CairoCompositor& compositor, const fs::path& file, const std::string& name,
                 const fs::path& outDir) {
    const auto def = AnimReader::parse(readFile(file), name);
    const auto library = SymbolLibrary::create(def);
    const fs::path dir = outDir / fs::path(name).replace_extension();
    int sheets = 0;
    std::vector<DisplayObjectPtr> shapes;
    std::vector<Rect> shapeBounds;
    std::vector<std::string> shapeNames;
    for (const auto& symbolName : library->symbolNames()) {
        const auto& symbol = *def->symbols.at(symbolName);
        if (symbol.kind != SymbolDef::Kind::Clip) {
            shapes.push_back(library->instantiate(symbolName));
            shapeBounds.push_back(shapes.back()->getBounds(*shapes.back()));
            shapeNames.push_back(symbolName);
            continue;
        }
        const auto probe = library->instantiateClip(symbolName);
        const std::vector<int> shown = framesToShow(*probe, symbol.timeline);
        std::vector<Rect> bounds(shown.size());
        std::vector<std::string> captions;
        for (const int frame : shown)
            captions.push_back("frame " + std::to_string(frame) + labelOf(symbol.timeline, frame));
        // Once to learn where every frame reaches, once more to draw: both runs are the same.
        playThrough(runtime, *library, symbolName, shown,
                    [&](MovieClip& clip, std::size_t i) { bounds[i] = clip.getBounds(clip); });
        const bool root = symbolName == def->rootSymbol;
        writeSheet(
            compositor, bounds, captions,
            [&](const PaintCell& paint) {
                playThrough(runtime, *library, symbolName, shown,
                            [&](MovieClip& clip, std::size_t i) { paint(i, clip); });
            },
            name + " : " + symbolName + (root ? " (main timeline)" : ""),
            dir / (fileSafe(symbolName) + ".png"), true, root ? kRootCell : kCell);
        ++sheets;
    }
    if (!shapes.empty()) {
        writeSheet(
            compositor, shapeBounds, shapeNames,
            [&](const PaintCell& paint) {
                for (std::size_t i = 0; i < shapes.size(); ++i)
                    paint(i, *shapes[i]);
            },
            name + " : shapes and text fields", dir / "_shapes.png", false);
        ++sheets;
    }
    return sheets;
}

} // namespace

int main(int argc, char** argv) {
    const fs::path dataDir = argc > 1 ? fs::path(argv[1]) : fs::path(TIKOLO_DATA_DIR);
    const fs::path outDir = argc > 2 ? fs::path(argv[2]) : fs::path(TIKOLO_SHEET_DIR);
    const fs::path graphics = dataDir / "graphics";
    if (!fs::is_directory(graphics)) {
        std::cerr << "contact-sheet: no folder " << graphics << "\n";
        return 1;
    }
    Runtime runtime(Runtime::TimeKind::Virtual, 1);
    CairoCompositor compositor;
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(graphics)) {
        if (entry.is_regular_file() && entry.path().extension() == ".anim") files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    int failures = 0, sheets = 0;
    for (const auto& file : files) {
        const auto name = fs::relative(file, graphics).generic_string();
        try {
            sheets += sheetsOfFile(runtime, compositor, file, name, outDir);
        } catch (const std::exception& e) {
            std::cerr << "contact-sheet: " << name << ": " << e.what() << "\n";
            ++failures;
        }
    }
    std::cout << "contact-sheet: " << sheets << " sheets of " << files.size() << " files in "
              << outDir.string() << "\n";
    return failures == 0 ? 0 : 1;
}
