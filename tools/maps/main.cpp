// sagewood-maps: writes the PNG map images from their text sources.
//
//   sagewood-maps PATH...          write the PNGs of each source (a .txt file, or every .txt below a folder)
//   sagewood-maps --check PATH...  write nothing; report every PNG that differs from its source
#include "map/generator/MapImageSource.h"
#include "platform/draw/PixelImage.h"
#include "platform/system/JsonReader.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Expands a folder to the .txt files at every depth below it. A path that is not a folder comes
// back as given, whatever its extension and even if nothing exists there, so a mistyped name first
// matters in ParseFile.
std::vector<std::string> Sources(const std::string& path) {
    std::vector<std::string> out;
    if (fs::is_directory(path)) {
        for (const auto& entry : fs::recursive_directory_iterator(path)) {
            if (entry.is_regular_file() && entry.path().extension() == ".txt") {
                out.push_back(entry.path().string());
            }
        }
        // Directory iteration has no specified order; sorting keeps the output the same from run
        // to run.
        std::sort(out.begin(), out.end());
    } else {
        out.push_back(path);
    }
    return out;
}

// Compares decoded pixels, so a PNG compressed differently still matches. The sizes must be
// compared too: 2x3 and 3x2 images both hold 6 pixels and could have equal data.
bool SameImage(const sw::PixelImage& a, const sw::PixelImage& b) {
    return a.Width() == b.Width() && a.Height() == b.Height() && a.RgbaTopDown() == b.RgbaTopDown();
}

} // namespace

int main(int argc, char** argv) {
    bool check = false;
    std::vector<std::string> paths;
    // Work starts only after this loop, so --check also governs paths given before it.
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--check") {
            check = true;
        } else if (arg == "--help" || arg == "-h") {
            std::cout << "usage: sagewood-maps [--check] SOURCE.txt|FOLDER...\n";
            return 0;
        } else {
            paths.push_back(arg);
        }
    }
    if (paths.empty()) {
        std::cerr << "usage: sagewood-maps [--check] SOURCE.txt|FOLDER...\n";
        return 2;
    }

    int problems = 0;
    for (const auto& path : paths) {
        for (const auto& source : Sources(path)) {
            // The try is per source: an exception skips that source's remaining layers, counts as
            // one problem, and the next source still runs.
            try {
                auto layers = sw::MapImageSource::ParseFile(source);
                for (const auto& layer : layers) {
                    std::string png = sw::MapImageSource::OutputPath(source, layer.kind, layers.size());
                    if (check) {
                        // Testing existence first means a missing PNG is reported as differing,
                        // without a load attempt.
                        bool same = fs::exists(png) && SameImage(sw::PixelImage::LoadPng(png), layer.image);
                        if (!same) {
                            std::cerr << png << ": differs from " << source << "\n";
                            ++problems;
                        }
                    } else if (!layer.image.SavePng(png)) {
                        std::cerr << png << ": cannot write\n";
                        ++problems;
                    } else {
                        std::cout << png << "\n";
                    }
                }
            } catch (const std::exception& e) {
                std::cerr << e.what() << "\n";
                ++problems;
            }
        }
    }
    // The count is reduced to 0 or 1 because POSIX keeps only the low 8 bits of an exit status:
    // 256 problems would read as success.
    return problems == 0 ? 0 : 1;
}
