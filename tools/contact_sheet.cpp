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

struct Cell {
    DisplayObjectPtr object;
    std::string caption;
};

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

// Draws the cells in a grid and writes the PNG. With `shareBounds` (the frames of one clip) every cell
// uses the union of all bounds at one scale, so the frames line up; otherwise each object fills its cell.
void writeSheet(CairoCompositor& compositor, const std::vector<Cell>& cells, const std::string& title,
                const fs::path& path, bool shareBounds, int cellSize = kCell) {
    if (cells.empty()) return;
    std::vector<Rect> bounds;
    Rect all;
    for (const auto& cell : cells) {
        Rect b = cell.object->getBounds(*cell.object);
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
    const int columns = std::min<int>(kColumns, static_cast<int>(cells.size()));
    const int rows = static_cast<int>((cells.size() + columns - 1) / columns);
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

    for (std::size_t i = 0; i < cells.size(); ++i) {
        const int col = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
        const double x = kGap + col * (cellW + kGap), y = 28 + row * (cellH + kCaption + kGap);
        // A white card with a light checker would hide white art; a plain white card shows the
        // art's own edges, and the grey sheet around it shows where the card ends.
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_rectangle(cr, x, y, cellW, cellH);
        cairo_fill(cr);
        const Rect& b = shareBounds ? all : bounds[i];
        const double sc =
            shareBounds ? sharedScale : std::min(4.0, std::min(cellW / b.width, cellH / b.height));
        const Matrix toDevice{sc,
                              0,
                              0,
                              sc,
                              x + (cellW - b.width * sc) / 2 - b.x * sc,
                              y + (cellH - b.height * sc) / 2 - b.y * sc};
        cairo_save(cr);
        cairo_rectangle(cr, x, y, cellW, cellH);
        cairo_clip(cr);
        compositor.draw(cr, *cells[i].object, toDevice, Rect{x, y, double(cellW), double(cellH)});
        cairo_restore(cr);
        cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
        cairo_move_to(cr, x + 2, y + cellH + 13);
        cairo_show_text(cr, cells[i].caption.c_str());
    }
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

int sheetsOfFile(CairoCompositor& compositor, const fs::path& file, const std::string& name,
                 const fs::path& outDir) {
    const auto def = AnimReader::parse(readFile(file), name);
    const auto library = SymbolLibrary::create(def);
    const fs::path dir = outDir / fs::path(name).replace_extension();
    int sheets = 0;
    std::vector<Cell> libraryCells;
    for (const auto& symbolName : library->symbolNames()) {
        const auto& symbol = *def->symbols.at(symbolName);
        if (symbol.kind != SymbolDef::Kind::Clip) {
            libraryCells.push_back({library->instantiate(symbolName), symbolName});
            continue;
        }
        std::vector<Cell> cells;
        const auto probe = library->instantiateClip(symbolName);
        for (const int frame : framesToShow(*probe, symbol.timeline)) {
            auto clip = library->instantiateClip(symbolName);
            clip->gotoAndStop(frame);
            cells.push_back({clip, "frame " + std::to_string(frame) + labelOf(symbol.timeline, frame)});
        }
        const bool root = symbolName == def->rootSymbol;
        writeSheet(compositor, cells, name + " : " + symbolName + (root ? " (main timeline)" : ""),
                   dir / (fileSafe(symbolName) + ".png"), true, root ? kRootCell : kCell);
        ++sheets;
    }
    if (!libraryCells.empty()) {
        writeSheet(compositor, libraryCells, name + " : shapes and text fields", dir / "_shapes.png", false);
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
            sheets += sheetsOfFile(compositor, file, name, outDir);
        } catch (const std::exception& e) {
            std::cerr << "contact-sheet: " << name << ": " << e.what() << "\n";
            ++failures;
        }
    }
    std::cout << "contact-sheet: " << sheets << " sheets of " << files.size() << " files in "
              << outDir.string() << "\n";
    return failures == 0 ? 0 : 1;
}
