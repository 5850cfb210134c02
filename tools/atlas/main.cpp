// quillon_atlasgen: draws every icon and interface picture of the game and packs them into the
// three sprite atlases "UIAtlas", "IconAtlas" and "BIconAtlas".
//   quillon_atlasgen --content DIR --out DIR [--font FILE]
// Writes DIR/atlases/<Atlas>.png and .json, and DIR/sprites/<Sprite>.png for the sprites that
// are also loaded on their own. The output depends only on the tables and the font.

#include "Atlas.h"
#include "Catalog.h"
#include "Font.h"
#include "UiSprites.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

using namespace Quillon::Tools;

namespace {

constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

struct Options {
    std::string content, out, font = kDefaultFont;
};

bool ParseArgs(int argc, char** argv, Options& o) {
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--content") == 0)
            o.content = argv[i + 1];
        else if (std::strcmp(argv[i], "--out") == 0)
            o.out = argv[i + 1];
        else if (std::strcmp(argv[i], "--font") == 0)
            o.font = argv[i + 1];
        else
            return false;
    }
    return argc % 2 == 1 && !o.content.empty() && !o.out.empty();
}

bool MakeDir(const std::string& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec)
        std::fprintf(stderr, "quillon_atlasgen: cannot create %s: %s\n", dir.c_str(), ec.message().c_str());
    return !ec;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseArgs(argc, argv, options)) {
        std::fprintf(stderr, "usage: quillon_atlasgen --content DIR --out DIR [--font FILE]\n");
        return 2;
    }
    const std::string atlasDir = options.out + "/atlases", looseDir = options.out + "/sprites";
    if (!MakeDir(atlasDir) || !MakeDir(looseDir)) return 1;

    Font font;
    if (!font.Load(options.font))
        std::fprintf(stderr,
                     "quillon_atlasgen: warning: cannot load font %s; badges are drawn without numbers\n",
                     options.font.c_str());

    std::vector<std::string> notes;
    const ContentRefs refs = LoadRefs(options.content, notes);
    for (const std::string& note : notes)
        std::printf("quillon_atlasgen: note: %s\n", note.c_str());

    for (const AtlasSheet& sheet :
         {BuildUiAtlas(font), BuildIconAtlas(refs, font), BuildBigIconAtlas(refs)}) {
        const auto start = std::chrono::steady_clock::now();
        const AtlasResult r = WriteAtlas(sheet, atlasDir, looseDir);
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!r.ok) {
            std::fprintf(stderr, "quillon_atlasgen: error: %s\n", r.error.c_str());
            return 1;
        }
        std::printf("quillon_atlasgen: %s %dx%d, %zu sprites (%zu pictures), %.2f s\n", sheet.name.c_str(),
                    r.width, r.height, r.sprites, r.uniquePictures, seconds);
    }
    return 0;
}
