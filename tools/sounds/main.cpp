// quillon_soundgen: renders every sound clip of the game into WAV files.
//   quillon_soundgen --out DIR
// The output is fully deterministic; the build runs this whenever the generator changes.

#include "Effects.h"
#include "Music.h"
#include "WavFile.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

using namespace Quillon::Tools;

namespace {

// One output file: `name` becomes the file name without its extension, and `render` takes no
// arguments.
struct ClipRecipe {
    std::string name;
    float peak; // target peak level: sets how loud the clip sits against the others
    std::function<Clip()> render;
    // Handed to Normalise along with the peak; rows that omit it get false.
    bool loop = false;
};

// Building the table renders nothing; main calls each `render` in row order. The numbered variants
// are wrapped in lambdas to bind their argument.
std::vector<ClipRecipe> Recipes() {
    return {
        {"TX_Sn_bgm", 0.62f, RenderMusicLoop, true},
        {"TX_Sn_btn", 0.45f, ButtonClick},
        {"TX_Sn_upgradeL", 0.80f, BigUpgrade},
        {"TX_Sn_upgradeS", 0.70f, SmallUpgrade},
        {"TX_Sn_research", 0.70f, ResearchDone},
        {"TX_Sn_coin", 0.60f, CoinPickup},
        {"TX_Sn_diamond", 0.60f, DiamondPickup},
        {"TX_Sn_Boom", 0.75f, RewardBurst},
        {"TX_Sn_dididi", 0.42f, CheckUpMachine},
        {"TX_Sn_sleep1", 0.50f, [] { return Snore(1); }},
        {"TX_Sn_sleep2", 0.40f, [] { return Snore(2); }},
        {"TX_Sn_sleep3", 0.50f, [] { return Snore(3); }},
        {"TX_Sn_eat1", 0.55f, [] { return Munch(1); }},
        {"TX_Sn_eat2", 0.50f, [] { return Munch(2); }},
        {"TX_Sn_eat3", 0.50f, [] { return Munch(3); }},
    };
}

// Exit code 2 marks a bad command line, while 1 marks a failure to create or write output.
int Usage() {
    std::fprintf(stderr, "usage: quillon_soundgen --out DIR\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    std::string outDir;
    for (int i = 1; i < argc; ++i) {
        // A trailing --out with no value fails the second test and ends in Usage. If the option is
        // repeated, the last value wins.
        if (std::strcmp(argv[i], "--out") == 0 && i + 1 < argc)
            outDir = argv[++i];
        else
            return Usage();
    }
    // Catches both a missing option and an explicitly empty value.
    if (outDir.empty()) return Usage();

    std::error_code ec;
    // A directory that already exists leaves `ec` clear, so repeated runs pass.
    std::filesystem::create_directories(outDir, ec);
    if (ec) {
        std::fprintf(stderr, "quillon_soundgen: cannot create %s: %s\n", outDir.c_str(),
                     ec.message().c_str());
        return 1;
    }
    for (const ClipRecipe& recipe : Recipes()) {
        Clip clip = recipe.render();
        // Levels are set before writing because WriteWav clamps samples beyond -1 to 1.
        Normalise(clip, recipe.peak, recipe.loop);
        const std::string path = outDir + "/" + recipe.name + ".wav";
        // The first failure ends the run; clips written earlier stay on disk.
        if (!WriteWav(path, clip)) {
            std::fprintf(stderr, "quillon_soundgen: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
