/*
 * Builds the scenery as meshes out of boxes, cylinders, cones and spheres, and fills in the
 * settings of two particle bursts. The public mesh functions turn their arguments into a key and
 * hand Cached a lambda that draws the shape, so a repeated key returns the mesh built before.
 * Small helpers such as Tree, Bench and Flag add parts to the caller's MeshBuilder. Rank and model
 * numbers work as thresholds, so a higher one mostly adds to what lower ones draw. Buildings are
 * centred on their footprint with the door at +z, while the grounds use layout coordinates with
 * the entrance at the lowest z.
 */
#include "world/WorldModels.h"

#include "platform/scene/MeshBuilder.h"
#include "world/MapLayout.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <glm/geometric.hpp>
#include <map>

namespace Quillon::WorldModels {

namespace {
using glm::vec2;
using glm::vec3;
using glm::vec4;
using Platform::MeshBuilder;

// Splits 0xRRGGBB into channels from 0 to 1 with full opacity: 0xF29E4C holds 242, 158 and 76,
// which become about 0.95, 0.62 and 0.30.
vec4 Hex(unsigned rgb) {
    return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, 1.0f};
}

// A soft, friendly palette: warm walls, one signature colour per building.
const vec4 kGrass = Hex(0x8FCB6B), kGrassDark = Hex(0x74B257), kPath = Hex(0xEAD9B0), kFence = Hex(0xFFFFFF);
const vec4 kWood = Hex(0xC98D5A), kWoodDark = Hex(0x9A6A44), kStone = Hex(0xD9D4CC), kGold = Hex(0xF2C14E);
const vec4 kLeaf = Hex(0x5FAE55), kLeafDark = Hex(0x3F8B43), kWater = Hex(0x6EC6E8), kRed = Hex(0xE86A5C);
const vec4 kWhite = Hex(0xFAFAF5), kDark = Hex(0x4A4E5A), kGrey = Hex(0xA7A9AE), kOrange = Hex(0xF29E4C);

// Rooms use all three colours, open fields read just accent and floor, and a locked plot takes the
// accent alone.
struct Palette {
    vec4 wall, accent, floor;
};

Palette PaletteFor(const std::string& id) {
    static const std::map<std::string, Palette> palettes = {
        {"前厅", {Hex(0xF7E3C3), Hex(0xE8795E), Hex(0xE9D2AE)}},
        {"休息处", {Hex(0xE7E0F5), Hex(0x8C7BD1), Hex(0xD9CFEA)}},
        {"喂食区", {Hex(0xFBE6C6), Hex(0xF0A04B), Hex(0xF1D9B5)}},
        {"体检处", {Hex(0xDFF1F0), Hex(0x4FB3AA), Hex(0xCFE6E4)}},
        {"绕桩", {Hex(0xF6F1E0), Hex(0xE5596A), Hex(0xC9E3A6)}},
        {"跨栏", {Hex(0xF6F1E0), Hex(0x5B8DEF), Hex(0xC9E3A6)}},
        {"A型障碍", {Hex(0xF6F1E0), Hex(0xF2A541), Hex(0xC9E3A6)}},
        {"独木桥", {Hex(0xF6F1E0), Hex(0x8E6CC9), Hex(0xC9E3A6)}},
        {"游泳", {Hex(0xF6F1E0), Hex(0x36A3D9), Hex(0xE8DCC0)}},
        {"隧道", {Hex(0xF6F1E0), Hex(0x43B581), Hex(0xC9E3A6)}},
        {"飞盘", {Hex(0xF6F1E0), Hex(0xE25C9B), Hex(0xB8DC8C)}},
        {"金库", {Hex(0xD8DCE3), Hex(0xE0A93B), Hex(0xBFC5CF)}},
    };
    // An id without an entry still gets a usable building, in stone with red accents.
    auto it = palettes.find(id);
    return it != palettes.end() ? it->second : Palette{kStone, kRed, kStone};
}

// Chooses between the two building shapes: these ids become fenced open fields, and any other id,
// known or not, becomes a walled room.
bool IsPark(const std::string& id) {
    return id == "绕桩" || id == "跨栏" || id == "A型障碍" || id == "独木桥" || id == "游泳" ||
           id == "隧道" || id == "飞盘";
}

// Returns the stored mesh for a key, or runs `build` once and stores the result for the rest of
// the run. The key must therefore name everything the lambda reads that can change the shape; a
// value left out would hand back the mesh of an earlier call. `build` runs before this returns and
// is not kept, so callers may capture their locals by reference. All kinds of mesh share the one
// map, and prefixes such as "b/" and "lock/" keep them apart.
Mesh Cached(const std::string& key, const std::function<void(MeshBuilder&)>& build) {
    static std::map<std::string, Mesh> cache;
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    MeshBuilder b;
    build(b);
    Mesh mesh = std::make_shared<const Platform::MeshData>(b.Build());
    cache.emplace(key, mesh);
    return mesh;
}

// Sizes are cut to tenths, so 6.25 by 4 gives "62x40", and footprints that agree to the tenth
// share one mesh.
std::string SizeKey(vec2 s) {
    return std::to_string(int(s.x * 10)) + "x" + std::to_string(int(s.y * 10));
}

// Position and a turn about the vertical axis in degrees. Parts that need a tilt or a scale call
// Trs directly.
glm::mat4 At(float x, float y, float z, float yawDeg = 0.0f) {
    return MeshBuilder::Trs({x, y, z}, {0, yawDeg, 0});
}

// The tiers overlap so that no gap shows: at scale 1 the trunk ends at 0.8, the lower cone spans
// 0.65 to 1.75 and the upper one 1.35 to 2.15. Heights and radii grow together with `scale`.
void Tree(MeshBuilder& b, float x, float z, float scale) {
    b.Cylinder(0.12f * scale, 0.1f * scale, 0.8f * scale, 6, kWoodDark, At(x, 0.4f * scale, z));
    b.Cone(0.6f * scale, 1.1f * scale, 7, kLeaf, At(x, 1.2f * scale, z));
    b.Cone(0.45f * scale, 0.8f * scale, 7, kLeafDark, At(x, 1.75f * scale, z));
}

// The sphere is flattened to 0.8 of its height but centred at 0.7 of its radius, so its underside
// dips 0.1 r below the ground and the bush does not seem to float.
void Bush(MeshBuilder& b, float x, float z, float r, const vec4& colour) {
    b.Sphere(r, 4, 7, colour, MeshBuilder::Trs({x, r * 0.7f, z}, {0, 0, 0}, {1.0f, 0.8f, 1.0f}));
}

void Lamp(MeshBuilder& b, float x, float z) {
    b.Cylinder(0.06f, 0.06f, 1.6f, 6, kDark, At(x, 0.8f, z));
    b.Sphere(0.16f, 3, 6, Hex(0xFFF2B0), At(x, 1.7f, z));
}

// The cloth starts 0.02 from the pole's centre, inside its 0.04 radius, so the two stay joined. It
// flies towards +x and ends just below the top.
void Flag(MeshBuilder& b, float x, float z, float h, const vec4& colour) {
    b.Cylinder(0.04f, 0.04f, h, 5, kWhite, At(x, h * 0.5f, z));
    b.Box({0.5f, 0.3f, 0.03f}, colour, At(x + 0.27f, h - 0.2f, z));
}

// Walls around a footprint with a door gap at +z.
void Walls(MeshBuilder& b, vec2 s, float h, float t, const vec4& c, float doorWidth) {
    // Each wall is pushed inwards by half its thickness, so its outer face lies on the edge of the
    // footprint.
    const float hx = s.x * 0.5f, hz = s.y * 0.5f;
    b.Box({s.x, h, t}, c, At(0, h * 0.5f, -hz + t * 0.5f));
    b.Box({t, h, s.y}, c, At(-hx + t * 0.5f, h * 0.5f, 0));
    b.Box({t, h, s.y}, c, At(hx - t * 0.5f, h * 0.5f, 0));
    // The front is two panels beside the door. With a width of 8 and a door of 2.4 each panel is
    // 2.8 wide, and the left one runs from -4 to -1.2. The footprint must be wider than the door.
    const float side = (s.x - doorWidth) * 0.5f;
    b.Box({side, h, t}, c, At(-hx + side * 0.5f, h * 0.5f, hz - t * 0.5f));
    b.Box({side, h, t}, c, At(hx - side * 0.5f, h * 0.5f, hz - t * 0.5f));
}

// Parts are placed in the bench's own frame and then carried by `base`, so the backrest on the
// local -z side turns with the yaw.
void Bench(MeshBuilder& b, float x, float z, float yawDeg, const vec4& seat) {
    const glm::mat4 base = At(x, 0, z, yawDeg);
    b.Box({1.2f, 0.08f, 0.4f}, seat, base * At(0, 0.42f, 0));
    b.Box({1.2f, 0.35f, 0.06f}, seat, base * At(0, 0.65f, -0.18f));
    for (float sx : {-0.5f, 0.5f})
        b.Box({0.08f, 0.4f, 0.36f}, kDark, base * At(sx, 0.2f, 0));
}

// Position and size are separate: x and z stay as given while the pot and leaves scale, except for
// a fixed 0.05 shift of the upper leaves.
void PottedPlant(MeshBuilder& b, float x, float z, float scale) {
    b.Cylinder(0.22f * scale, 0.17f * scale, 0.35f * scale, 8, kOrange, At(x, 0.34f * scale, z));
    b.Sphere(0.32f * scale, 3, 7, kLeaf, At(x, 0.75f * scale, z));
    b.Sphere(0.2f * scale, 3, 6, kLeafDark, At(x + 0.12f * scale, 1.0f * scale, z - 0.05f));
}

// Furnishings that say what a room is for at a glance; richer ranks add more. Local axes:
// door at +z, so the back wall is at -z; the stations keep the middle of the room and its sides.
void Interior(MeshBuilder& b, const std::string& id, const Palette& p, vec2 s, int rank) {
    const float hx = s.x * 0.5f, hz = s.y * 0.5f;
    // The back wall is 0.3 thick, so its inner face is at -hz + 0.3. A centre line at 0.55 leaves
    // room for furniture up to 0.5 deep without cutting into the wall.
    const float back = -hz + 0.55f;
    if (id == "前厅") {
        // Waiting benches along the side walls, plants in the back corners, a notice board.
        for (float sx : {-1.0f, 1.0f}) {
            // The yaw changes sign with the side, so the two benches mirror each other across the
            // room.
            Bench(b, sx * (hx - 0.6f), 1.2f, sx * -90.0f, p.accent);
            PottedPlant(b, sx * (hx - 0.6f), back, 1.0f);
        }
        // Board, paper and notices are each a little thicker and further forward than the one
        // behind. Their front faces end at 0.35, 0.365 and 0.38 from the back edge, so no two
        // share a plane and flicker.
        b.Box({1.4f, 0.7f, 0.06f}, kWoodDark, At(-1.8f, 0.85f, -hz + 0.32f));
        b.Box({1.25f, 0.55f, 0.07f}, Hex(0xFFF6E0), At(-1.8f, 0.85f, -hz + 0.33f));
        for (int i = 0; i < 3; ++i)
            b.Box({0.3f, 0.22f, 0.08f}, i == 1 ? kWater : Hex(0xF7C8D8),
                  At(-2.2f + 0.4f * i, 0.9f, -hz + 0.34f));
        // A water cooler.
        b.Box({0.4f, 0.8f, 0.4f}, kWhite, At(1.8f, 0.56f, back));
        b.Cylinder(0.17f, 0.17f, 0.4f, 8, kWater, At(1.8f, 1.16f, back));
        // The two weights add up to 1, which keeps the mixed colour's opacity at 1. The rug's
        // underside at 0.165 clears the floor top at 0.16.
        if (rank >= 2) b.Box({3.0f, 0.03f, 1.6f}, p.accent * 0.5f + kWhite * 0.5f, At(0, 0.18f, 1.8f));
        if (rank >= 3)
            for (float sx : {-1.0f, 1.0f})
                PottedPlant(b, sx * 1.6f, hz - 0.6f, 0.8f);
        if (rank >= 4) Bench(b, 0.0f, 0.6f, 0.0f, p.accent);
    } else if (id == "休息处") {
        // A wardrobe with folded blankets, night lamps, a soft rug down the middle.
        b.Box({2.0f, 1.1f, 0.45f}, kWood, At(0, 0.71f, back));
        // The wardrobe's top is at 0.71 + 0.55 = 1.26, and blankets 0.16 thick centred at 1.34
        // rest exactly on it.
        for (int i = 0; i < 3; ++i)
            b.Box({0.5f, 0.16f, 0.35f}, i % 2 ? Hex(0xF2C6DE) : Hex(0xC7BCE8),
                  At(-0.6f + 0.6f * i, 1.34f, back));
        // The rug's length follows the room's depth less 2.0, so the room must be deeper than
        // that. The shift of 0.4 towards the door leaves more free space at the wardrobe.
        b.Box({1.2f, 0.03f, s.y - 2.0f}, Hex(0xF2C6DE), At(0, 0.18f, 0.4f));
        if (rank >= 2)
            for (float sx : {-1.0f, 1.0f}) {
                b.Box({0.35f, 0.4f, 0.35f}, kWoodDark, At(sx * (hx - 0.5f), 0.36f, -0.9f));
                b.Cone(0.2f, 0.25f, 8, Hex(0xFFF2B0), At(sx * (hx - 0.5f), 0.7f, -0.9f));
            }
        if (rank >= 3) PottedPlant(b, hx - 0.5f, back, 0.9f);
        if (rank >= 4) b.Sphere(0.25f, 3, 6, Hex(0xFFF2B0), At(0, 2.0f, 0)); // a moon lamp
    } else if (id == "喂食区") {
        // A food shelf with sacks and tins, a big kibble sack, a water tank.
        b.Box({2.4f, 1.2f, 0.4f}, kWood, At(0, 0.76f, back));
        for (float y : {0.75f, 1.25f})
            for (int i = 0; i < 4; ++i)
                b.Cylinder(0.11f, 0.11f, 0.22f, 7, i % 2 ? kRed : Hex(0x5B8DEF),
                           At(-0.8f + 0.53f * i, y + 0.12f, back + 0.05f));
        b.Box({0.55f, 0.7f, 0.4f}, Hex(0xE8C27A), At(-1.6f, 0.51f, back + 0.1f));
        // A label on the sack: the sack's front is at back + 0.3 and the label reaches back +
        // 0.46.
        b.Box({0.4f, 0.12f, 0.3f}, kOrange, At(-1.6f, 0.6f, back + 0.31f));
        b.Box({1.2f, 0.03f, s.y - 2.0f}, Hex(0xF6D9A8), At(0, 0.18f, 0.4f));
        if (rank >= 2) {
            b.Cylinder(0.25f, 0.25f, 0.7f, 8, kWater, At(1.6f, 0.51f, back + 0.1f));
            b.Box({0.56f, 0.08f, 0.56f}, kWhite, At(1.6f, 0.9f, back + 0.1f));
        }
        if (rank >= 3) PottedPlant(b, hx - 0.5f, -0.9f, 0.9f);
    } else if (id == "体检处") {
        // A medicine cabinet with a red cross, a scale and a privacy screen.
        b.Box({1.6f, 1.3f, 0.4f}, kWhite, At(0, 0.81f, back));
        // Two crossing bars make the cross. They are centred just in front of the cabinet's face
        // at back + 0.2, so they stand out from it.
        b.Box({0.4f, 0.12f, 0.05f}, kRed, At(0, 1.1f, back + 0.22f));
        b.Box({0.12f, 0.4f, 0.05f}, kRed, At(0, 1.1f, back + 0.22f));
        b.Box({0.7f, 0.06f, 0.7f}, kGrey, At(-1.2f, 0.2f, back + 0.2f));
        b.Box({0.08f, 0.7f, 0.08f}, kGrey, At(-1.2f, 0.55f, back - 0.05f));
        b.Box({0.35f, 0.25f, 0.05f}, kDark, At(-1.2f, 0.95f, back - 0.02f));
        b.Box({1.2f, 0.03f, s.y - 2.0f}, Hex(0xCFE6E4) * 0.8f + kWhite * 0.2f, At(0, 0.18f, 0.4f));
        // Three panels 0.48 wide at a spacing of 0.5 leave narrow slits, so the screen reads as
        // folding panels.
        if (rank >= 2)
            for (int i = 0; i < 3; ++i)
                b.Box({0.48f, 1.1f, 0.05f}, Hex(0xBFE3DF), At(1.0f + 0.5f * i, 0.71f, -hz + 0.35f));
        if (rank >= 3) PottedPlant(b, -hx + 0.5f, -0.9f, 0.9f);
    }
}

// Draws the shell of a room or of the vault, without the furnishings that Interior adds. Each
// threshold keeps the parts of the ranks below it, so rank 3 also has the trim of rank 2.
void RoomRank(MeshBuilder& b, const Palette& p, vec2 s, int rank, bool vault) {
    const float hx = s.x * 0.5f, hz = s.y * 0.5f;
    // Rooms grow with their rank, from 1.1 at rank 1 to 1.5 at rank 5, while the vault stays at
    // 2.2. The parts above are placed relative to `h` and rise with it.
    const float h = vault ? 2.2f : 1.0f + 0.1f * rank;
    b.Box({s.x, 0.16f, s.y}, p.floor, At(0, 0.08f, 0));
    if (vault) {
        // The vault is a closed strongroom with a round door.
        b.Box({s.x - 0.2f, h, s.y - 0.2f}, p.wall, At(0, h * 0.5f + 0.16f, 0));
        // The roof slab is as wide as the floor while the body is 0.2 narrower, so the slab juts
        // out 0.1 on each side. Its top at h + 0.405 is what the vault's trim rests on.
        b.Box({s.x, 0.25f, s.y}, kGrey, At(0, h + 0.28f, 0));
        // Cylinders stand upright by default, so a pitch of 90 degrees turns the door's round face
        // to the front. The hub is thicker and further out, reaching hz + 0.14 against hz + 0.08.
        b.Cylinder(0.9f, 0.9f, 0.2f, 12, kGrey, MeshBuilder::Trs({0, 1.1f, hz - 0.02f}, {90, 0, 0}));
        b.Cylinder(0.35f, 0.35f, 0.24f, 8, p.accent, MeshBuilder::Trs({0, 1.1f, hz + 0.02f}, {90, 0, 0}));
    } else {
        Walls(b, s, h, 0.3f, p.wall, 2.4f);
    }
    if (rank >= 2) {
        // Trim along the wall tops, and a rug inside.
        const float top = vault ? h + 0.45f : h + 0.05f;
        // The strips are a little wider than the 0.3 wall, which hides its top edge. The front
        // gets none, leaving the doorway open above.
        b.Box({s.x + 0.08f, 0.1f, 0.36f}, p.accent, At(0, top, -hz + 0.15f));
        b.Box({0.36f, 0.1f, s.y + 0.08f}, p.accent, At(-hx + 0.15f, top, 0));
        b.Box({0.36f, 0.1f, s.y + 0.08f}, p.accent, At(hx - 0.15f, top, 0));
        if (!vault)
            b.Box({s.x * 0.45f, 0.03f, s.y * 0.5f}, p.accent * 0.6f + kWhite * 0.4f, At(0, 0.18f, 0));
        else
            b.Box({1.6f, 0.5f, 0.1f}, p.accent, At(0, h + 0.9f, hz - 0.2f));
    }
    if (rank >= 3) {
        // Corner pillars and a sign over the door.
        for (float sx : {-1.0f, 1.0f})
            for (float sz : {-1.0f, 1.0f})
                b.Box({0.45f, h + 0.4f, 0.45f}, kStone,
                      At(sx * (hx - 0.1f), (h + 0.4f) * 0.5f, sz * (hz - 0.1f)));
        // The vault's sign sits 0.3 higher to make up for its roof slab, and the star of rank 5
        // uses the same offset.
        b.Box({2.6f, 0.6f, 0.15f}, kWhite, At(0, h + 0.55f + (vault ? 0.3f : 0.0f), hz + 0.05f));
        // The coloured panel is smaller but ends 0.02 in front of the white board, which leaves
        // the white showing as a frame.
        b.Box({2.3f, 0.4f, 0.17f}, p.accent, At(0, h + 0.55f + (vault ? 0.3f : 0.0f), hz + 0.06f));
    }
    if (rank >= 4) {
        // A striped awning over the door and potted plants at the front corners.
        for (int i = 0; i < 6; ++i)
            b.Box({0.5f, 0.08f, 0.9f}, i % 2 ? kWhite : p.accent,
                  MeshBuilder::Trs({-1.25f + 0.5f * i, h + 0.05f, hz + 0.45f}, {-15, 0, 0}));
        // The pots stand outside the footprint at hz + 0.5, so they take up space in front of the
        // building's lot.
        for (float sx : {-1.0f, 1.0f}) {
            b.Cylinder(0.25f, 0.2f, 0.35f, 8, kOrange, At(sx * (hx - 0.6f), 0.35f, hz + 0.5f));
            Bush(b, sx * (hx - 0.6f), hz + 0.5f, 0.3f, kLeaf);
        }
    }
    if (rank >= 5) {
        // Gold crowning: caps on the pillars, a star on the sign, flags.
        for (float sx : {-1.0f, 1.0f})
            for (float sz : {-1.0f, 1.0f}) {
                // The pillars end at h + 0.4, and a cap of radius 0.28 centred at h + 0.6 sinks
                // slightly into them.
                b.Sphere(0.28f, 3, 6, kGold, At(sx * (hx - 0.1f), h + 0.6f, sz * (hz - 0.1f)));
                // Flags go on the two back pillars, where the poles stand behind the sign and
                // awning.
                if (sz < 0) Flag(b, sx * (hx - 0.1f), sz * (hz - 0.1f), h + 2.0f, p.accent);
            }
        b.Cone(0.3f, 0.5f, 5, kGold, At(0, h + 1.15f + (vault ? 0.3f : 0.0f), hz + 0.1f));
        b.Box({s.x + 0.1f, 0.08f, 0.08f}, kGold, At(0, h + 0.14f, hz - 0.05f));
    }
}

// Draws an open field: floor, fence and, from rank 2 on, extras that add up with the rank. `water`
// adds a stone surround, smaller than the floor, on which a pool can stand.
void FieldRank(MeshBuilder& b, const Palette& p, vec2 s, int rank, bool water) {
    const float hx = s.x * 0.5f, hz = s.y * 0.5f;
    b.Box({s.x, 0.12f, s.y}, p.floor, At(0, 0.06f, 0));
    if (water) b.Box({s.x - 1.2f, 0.05f, s.y - 1.6f}, kStone, At(0, 0.14f, -0.2f));
    // A low picket fence with a gap at the front.
    const float postH = 0.5f + 0.08f * rank;
    // Posts grow from 0.58 at rank 1 to 0.9 at rank 5, and from rank 3 on the fence takes the
    // building's accent colour.
    const vec4 fence = rank >= 3 ? p.accent : kWhite;
    // The small tolerance keeps the last post when repeated steps of 0.8 add up to slightly more
    // than the limit. A width of 6 gives eight posts, from -2.8 to 2.8.
    for (float x = -hx + 0.2f; x <= hx - 0.2f + 1e-3f; x += 0.8f) {
        b.Box({0.12f, postH, 0.12f}, fence, At(x, postH * 0.5f, -hz + 0.15f));
        // Leaves out front posts within 1.3 of the middle to form the entrance. For a width of 6
        // the posts at -1.2, -0.4, 0.4 and 1.2 are dropped.
        if (std::fabs(x) > 1.3f) b.Box({0.12f, postH, 0.12f}, fence, At(x, postH * 0.5f, hz - 0.15f));
    }
    for (float z = -hz + 0.2f; z <= hz - 0.2f + 1e-3f; z += 0.8f) {
        b.Box({0.12f, postH, 0.12f}, fence, At(-hx + 0.15f, postH * 0.5f, z));
        b.Box({0.12f, postH, 0.12f}, fence, At(hx - 0.15f, postH * 0.5f, z));
    }
    // Rails join the posts on the back and both sides. The front has none, since one straight rail
    // would bar the entrance.
    b.Box({s.x - 0.2f, 0.08f, 0.06f}, fence, At(0, postH * 0.7f, -hz + 0.15f));
    b.Box({0.06f, 0.08f, s.y - 0.2f}, fence, At(-hx + 0.15f, postH * 0.7f, 0));
    b.Box({0.06f, 0.08f, s.y - 0.2f}, fence, At(hx - 0.15f, postH * 0.7f, 0));
    if (rank >= 2) {
        // Gate posts and a banner.
        for (float sx : {-1.0f, 1.0f})
            b.Box({0.25f, 1.6f, 0.25f}, p.accent, At(sx * 1.3f, 0.8f, hz - 0.15f));
        // The banner is 2.85 wide because the gate posts at 1.3 are 0.25 thick, so their outer
        // faces lie at 1.425 on either side.
        b.Box({2.85f, 0.35f, 0.1f}, kWhite, At(0, 1.55f, hz - 0.15f));
    }
    if (rank >= 3) {
        // Benches for the audience.
        for (float sx : {-1.0f, 1.0f}) {
            b.Box({1.2f, 0.1f, 0.4f}, kWood, At(sx * (hx - 1.0f), 0.45f, -hz + 0.6f));
            b.Box({1.2f, 0.4f, 0.08f}, kWood, At(sx * (hx - 1.0f), 0.7f, -hz + 0.42f));
        }
    }
    if (rank >= 4) {
        Lamp(b, -hx + 0.4f, hz - 0.4f);
        Lamp(b, hx - 0.4f, hz - 0.4f);
        Lamp(b, -hx + 0.4f, -hz + 0.4f);
        Lamp(b, hx - 0.4f, -hz + 0.4f);
    }
    if (rank >= 5) {
        for (float sx : {-1.0f, 1.0f}) {
            b.Sphere(0.2f, 3, 6, kGold, At(sx * 1.3f, 1.75f, hz - 0.15f));
            Flag(b, sx * (hx - 0.4f), -hz + 0.4f, 2.6f, p.accent);
        }
        b.Box({2.85f, 0.08f, 0.12f}, kGold, At(0, 1.78f, hz - 0.15f));
    }
}

} // namespace

int RankForLevel(int level, int maxLevel) {
    // Short ladders map a level straight to its rank, and levels of 1 or less give rank 1 whatever
    // the maximum.
    if (level <= 1 || maxLevel <= 5) return std::clamp(level, 1, 5);
    // Longer ladders (the vault's twelve levels) spread evenly over the five ranks.
    return std::clamp(1 + (level - 1) * 5 / maxLevel, 1, 5);
}

// Whether a spot of the grounds is kept clear: on or near a path, or on a building's lot.
float DistanceOutside(const std::vector<vec2>& outline, vec2 p) {
    // Measures to the outline's bounding rectangle, not to its true edge. The outline needs at
    // least one point, and two opposite corners are enough to describe a lot.
    vec2 a = outline[0], c = outline[0];
    for (const vec2& q : outline)
        a = glm::min(a, q), c = glm::max(c, q);
    // On each axis at most one of the two differences is positive, and inside both clamp to zero.
    // For a rectangle from (0, 0) to (4, 2) the point (7, 6) gives (3, 4), a distance of 5.
    const vec2 d = glm::max(glm::max(a - p, p - c), vec2(0.0f));
    return glm::length(d);
}

// The distance to the nearest path or lot, and 0 on one of them. With neither in the layout the
// large starting value comes back, so the whole area counts as free.
float ClearanceAt(const MapLayout& layout, vec2 p) {
    float nearest = 1e9f;
    for (const auto& areas : layout.walkAreas)
        for (const auto& outline : areas)
            if (!outline.empty()) nearest = std::min(nearest, DistanceOutside(outline, p));
    // A lot is given by its centre and size. The ground plane is x and z, so a vec2 holds z in its
    // y.
    for (const MapBuildingLayout& building : layout.buildings) {
        const vec2 half = building.size * 0.5f, centre(building.pos.x, building.pos.z);
        nearest = std::min(nearest, DistanceOutside({centre - half, centre + half}, p));
    }
    return nearest;
}

// The park around the centre: trees, hedges and flowers wherever the grounds are free, lamp
// posts and benches along the paths. Placement follows the layout, so nothing stands on a path.
// How far the park reaches beyond the centre's fence, and the avenue that leads to the gate.
constexpr float kParkMargin = 12.0f;
// Used for both the paving and the strip kept free of plants, so the two stay in step when the
// width changes.
constexpr float kAvenueHalfWidth = 2.2f;

bool OnFenceOrAvenue(const MapLayout& layout, vec2 p) {
    const vec2 lo = layout.groundMin, hi = layout.groundMax;
    const vec2 mid = (lo + hi) * 0.5f;
    // Limits each fence strip to the length of that fence, so plants may still grow on its line
    // beyond the corners.
    const bool alongZ = p.y > lo.y - 0.7f && p.y < hi.y + 0.7f;
    const bool alongX = p.x > lo.x - 0.7f && p.x < hi.x + 0.7f;
    if (alongZ && (std::fabs(p.x - lo.x) < 0.7f || std::fabs(p.x - hi.x) < 0.7f)) return true;
    if (alongX && (std::fabs(p.y - lo.y) < 0.7f || std::fabs(p.y - hi.y) < 0.7f)) return true;
    // Blocks the approach from just inside the front fence outwards, 0.4 wider than the paving on
    // each side.
    return p.y < lo.y + 0.5f && std::fabs(p.x - mid.x) < kAvenueHalfWidth + 0.4f;
}

// The park around the centre: trees, hedges and flowers wherever the grounds are free, lamp
// posts and benches along the paths. Placement follows the layout, so nothing stands on a path.
void Parkland(MeshBuilder& b, const MapLayout& layout) {
    // The grid covers the yard as well as the margin, so free spots between the buildings are
    // planted too.
    const vec2 lo = layout.groundMin - vec2(kParkMargin), hi = layout.groundMax + vec2(kParkMargin);
    int n = 0;
    for (float z = lo.y + 0.8f; z < hi.y - 0.8f; z += 1.7f)
        for (float x = lo.x + 0.8f; x < hi.x - 0.8f; x += 1.7f, ++n) {
            // Scatters neighbouring cells without a random generator, so the same layout gives the
            // same park on each run. The product is unsigned, so it wraps around without harm.
            const unsigned h = static_cast<unsigned>(n) * 2654435761u;
            // Shifts the cell by -0.25 to 0.24 on each axis, which breaks up the rows yet keeps
            // neighbours at least 1.21 apart. Cell 1 gets +0.14 and -0.22, and its `pick` is 5.
            const vec2 p(x + ((h >> 8) % 50) / 100.0f - 0.25f, z + ((h >> 16) % 50) / 100.0f - 0.25f);
            if (OnFenceOrAvenue(layout, p)) continue;
            const float clear = ClearanceAt(layout, p);
            if (clear < 0.35f) continue;
            const unsigned pick = (h >> 4) % 10;
            // The edge band between 0.35 and 0.9 gets lamps, benches and low bushes but no trees.
            // Picks 6 to 9 leave the spot empty.
            if (clear < 0.9f) {
                if (pick == 0)
                    Lamp(b, p.x, p.y);
                else if (pick == 1)
                    Bench(b, p.x, p.y, 0.0f, kWood);
                else if (pick < 6)
                    Bush(b, p.x, p.y, 0.3f, pick % 2 ? kLeaf : kLeafDark);
                continue;
            }
            // Open ground gives picks 0 to 3 a tree of scale 0.85 to 1.0, 4 and 5 a bush and 6 and
            // 7 three flowers, while 8 and 9 stay bare.
            if (pick < 4)
                Tree(b, p.x, p.y, 0.85f + 0.05f * static_cast<float>(pick));
            else if (pick < 6)
                Bush(b, p.x, p.y, 0.4f, kLeafDark);
            else if (pick < 8)
                for (int f = 0; f < 3; ++f)
                    b.Sphere(0.1f, 2, 5, f % 2 ? Hex(0xFFD447) : Hex(0xF27BA5),
                             At(p.x + 0.25f * f, 0.1f, p.y + 0.15f * (f % 2)));
        }
}

// The avenue to the gate, lined with lamps and benches, on the park's lawn.
void ParkLawnAndAvenue(MeshBuilder& b, const MapLayout& layout) {
    const vec2 lo = layout.groundMin, hi = layout.groundMax;
    const vec2 size = hi - lo + vec2(2.0f * kParkMargin), mid = (hi + lo) * 0.5f;
    // The top of this lawn is at -0.02, just under the yard's grass at 0, so the yard covers it
    // where the two overlap.
    b.Box({size.x, 0.2f, size.y}, kGrassDark * 0.35f + kGrass * 0.65f, At(mid.x, -0.12f, mid.y));
    // Starts at the front fence and runs outwards for the full margin, its centre half a margin
    // away.
    b.Box({2.0f * kAvenueHalfWidth, 0.04f, kParkMargin}, kPath, At(mid.x, 0.0f, lo.y - kParkMargin * 0.5f));
    // Gives four rows, at 2, 5, 8 and 11 in front of the fence. Each bench is set 1.4 further out
    // than its lamp so that they do not collide.
    for (float z = lo.y - 2.0f; z > lo.y - kParkMargin; z -= 3.0f)
        for (float sx : {-1.0f, 1.0f}) {
            Lamp(b, mid.x + sx * (kAvenueHalfWidth + 0.3f), z);
            Bench(b, mid.x + sx * (kAvenueHalfWidth + 0.5f), z - 1.4f, sx * -90.0f, kWood);
        }
}

// The key holds nothing of the layout, so the first layout passed in fixes the ground for the rest
// of the run. The layout must have a walk area at index 0, which is paved here, while ClearanceAt
// keeps plants off all of them.
Mesh Ground(const MapLayout& layout) {
    return Cached("ground", [&](MeshBuilder& b) {
        const vec2 lo = layout.groundMin, hi = layout.groundMax;
        const vec2 size = hi - lo, mid = (hi + lo) * 0.5f;
        b.Box({size.x, 0.2f, size.y}, kGrass, At(mid.x, -0.1f, mid.y));
        // Paths over the yard.
        for (const auto& outline : layout.walkAreas[0]) {
            // Each outline is paved as its bounding rectangle, the same shape that DistanceOutside
            // measures to. Path tops lie at 0.04 and the grass tufts reach 0.03, so a tuft under a
            // path stays hidden.
            vec2 a = outline[0], c = outline[0];
            for (const vec2& p : outline)
                a = glm::min(a, p), c = glm::max(c, p);
            b.Box({c.x - a.x, 0.04f, c.y - a.y}, kPath, At((a.x + c.x) * 0.5f, 0.02f, (a.y + c.y) * 0.5f));
        }
        // Tufts of darker grass for texture.
        for (float x = lo.x + 1.5f; x < hi.x; x += 5.3f)
            for (float z = lo.y + 1.0f; z < hi.y; z += 4.7f)
                b.Box({0.8f, 0.03f, 0.5f}, kGrassDark, At(x, 0.015f, z, 25.0f));
        // Fence around the grounds, open at the entrance (the near side, lowest z).
        const float fy = 0.35f;
        b.Box({size.x, 0.7f, 0.15f}, kFence, At(mid.x, fy, hi.y));
        b.Box({0.15f, 0.7f, size.y}, kFence, At(lo.x, fy, mid.y));
        b.Box({0.15f, 0.7f, size.y}, kFence, At(hi.x, fy, mid.y));
        // Two panels leave 5.0 free in the middle: a yard 40 wide gets panels of 17.5. The avenue,
        // 4.4 wide, fits through the gap.
        const float gap = 5.0f, side = (size.x - gap) * 0.5f;
        b.Box({side, 0.7f, 0.15f}, kFence, At(lo.x + side * 0.5f, fy, lo.y));
        b.Box({side, 0.7f, 0.15f}, kFence, At(hi.x - side * 0.5f, fy, lo.y));
        // The entrance arch.
        for (float sx : {-1.0f, 1.0f}) {
            // The arch posts at 2.6 from the middle cover the fence ends at 2.5.
            b.Box({0.5f, 3.0f, 0.5f}, kWood, At(mid.x + sx * 2.6f, 1.5f, lo.y));
            b.Sphere(0.35f, 3, 6, kGold, At(mid.x + sx * 2.6f, 3.2f, lo.y));
        }
        b.Box({6.2f, 0.8f, 0.4f}, Hex(0xE8795E), At(mid.x, 2.9f, lo.y));
        b.Box({4.6f, 0.5f, 0.42f}, kWhite, At(mid.x, 2.9f, lo.y - 0.02f));
        // Both reach beyond the fence and are drawn into the same mesh, so yard and park come back
        // as one.
        ParkLawnAndAvenue(b, layout);
        Parkland(b, layout);
        // Trees along the fence.
        for (float z = lo.y + 2.0f; z < hi.y - 2.0f; z += 4.0f) {
            // The sine and cosine vary the trees between 0.85 and 1.15 of full size from their
            // position alone, so they look the same each time.
            Tree(b, lo.x + 0.8f, z, 1.0f + 0.15f * std::sin(z));
            Tree(b, hi.x - 0.8f, z + 1.5f, 1.0f + 0.15f * std::cos(z));
        }
    });
}

Mesh BuildingRank(const std::string& id, vec2 size, int rank) {
    // Clamped before the key is made, so ranks 0 and 1 share one mesh instead of storing it twice.
    rank = std::clamp(rank, 1, 5);
    return Cached("b/" + id + "/" + SizeKey(size) + "/" + std::to_string(rank), [&](MeshBuilder& b) {
        const Palette p = PaletteFor(id);
        if (IsPark(id))
            FieldRank(b, p, size, rank, id == "游泳");
        else {
            // The shell comes from RoomRank and the furniture from Interior, which adds nothing
            // for the vault or an unknown id.
            RoomRank(b, p, size, rank, id == "金库");
            Interior(b, id, p, size, rank);
        }
    });
}

Mesh Lock(const std::string& id, vec2 s) {
    return Cached("lock/" + id + "/" + SizeKey(s), [&](MeshBuilder& b) {
        // A roped-off plot in the building's own colour, so that each locked lot reads as what it
        // will become, with a sign carrying a padlock.
        const vec4 accent = PaletteFor(id).accent;
        const float hx = s.x * 0.5f, hz = s.y * 0.5f;
        // Fresh lawn with a mown stripe pattern, a low picket fence, a few wild flowers.
        b.Box({s.x, 0.1f, s.y}, Hex(0x9ED37A), At(0, 0.05f, 0));
        // Stripes 0.6 wide start every 1.2, so light and dark bands come out equal.
        for (float x = -hx + 0.6f; x < hx - 0.5f; x += 1.2f)
            b.Box({0.6f, 0.02f, s.y - 0.6f}, Hex(0xAEDC8A), At(x + 0.3f, 0.11f, 0));
        // The front row skips pickets within 1.0 of the middle, where the two coloured posts
        // stand.
        for (float x = -hx + 0.2f; x <= hx - 0.2f + 1e-3f; x += 0.7f)
            for (float sz : {-1.0f, 1.0f})
                if (sz < 0 || std::fabs(x) > 1.0f)
                    b.Box({0.1f, 0.55f, 0.08f}, kWhite, At(x, 0.3f, sz * (hz - 0.15f)));
        for (float z = -hz + 0.2f; z <= hz - 0.2f + 1e-3f; z += 0.7f)
            for (float sx : {-1.0f, 1.0f})
                b.Box({0.08f, 0.55f, 0.1f}, kWhite, At(sx * (hx - 0.15f), 0.3f, z));
        for (float sz : {-1.0f, 1.0f}) {
            // Rails run along all four sides and also cross the front gap, which closes the plot
            // off. The one loop sign picks front or back here and left or right in the next line.
            b.Box({s.x - 0.3f, 0.06f, 0.05f}, kWhite, At(0, 0.42f, sz * (hz - 0.15f)));
            b.Box({0.05f, 0.06f, s.y - 0.3f}, kWhite, At(sz * (hx - 0.15f), 0.42f, 0));
        }
        for (float sx : {-1.0f, 1.0f})
            b.Cylinder(0.1f, 0.1f, 0.9f, 6, accent, At(sx * 1.0f, 0.45f, hz - 0.15f));
        for (int i = 0; i < 6; ++i) {
            // Unequal angle steps spread the flowers without a pattern, and the factors keep them
            // 0.8 inside the edges. The plot should be wider and deeper than 1.6.
            const float fx = std::sin(i * 2.4f) * (hx - 0.8f), fz = std::cos(i * 1.7f) * (hz - 0.8f);
            b.Sphere(0.09f, 2, 5, i % 2 ? Hex(0xFFD447) : Hex(0xF27BA5), At(fx, 0.16f, fz));
        }
        b.Box({0.12f, 1.6f, 0.12f}, kWoodDark, At(0, 0.8f, 0));
        // The sign's layers end at 0.10, 0.115 and 0.15 in front of the post's centre, so each
        // shows in front of the last.
        b.Box({1.4f, 1.0f, 0.1f}, accent, At(0, 1.7f, 0.05f));
        b.Box({1.2f, 0.8f, 0.11f}, kWhite, At(0, 1.7f, 0.06f));
        b.Box({0.6f, 0.5f, 0.14f}, kGold, At(0, 1.6f, 0.08f));
        // The shackle is a disc centred at 1.95, above the body's top edge at 1.85. Its face at
        // 0.14 lies just behind the body's at 0.15, so only the upper part stands out.
        b.Cylinder(0.22f, 0.22f, 0.12f, 10, kGrey, MeshBuilder::Trs({0, 1.95f, 0.08f}, {90, 0, 0}));
    });
}

Mesh Scaffold(vec2 s) {
    return Cached("scaffold/" + SizeKey(s), [&](MeshBuilder& b) {
        const float hx = s.x * 0.5f, hz = s.y * 0.5f;
        // Steps of a third of the width give four poles on each long side, and the tolerance saves
        // the last one from rounding. The width must be above zero, or the loop would not advance.
        for (float x = -hx; x <= hx + 1e-3f; x += s.x / 3.0f)
            for (float sz : {-1.0f, 1.0f})
                b.Cylinder(0.06f, 0.06f, 2.6f, 5, kOrange, At(x, 1.3f, sz * hz));
        // Walkways run around all four sides at two heights, below the pole tops at 2.6.
        for (float y : {0.9f, 1.8f}) {
            b.Box({s.x, 0.08f, 0.5f}, kWood, At(0, y, hz));
            b.Box({s.x, 0.08f, 0.5f}, kWood, At(0, y, -hz));
            b.Box({0.5f, 0.08f, s.y}, kWood, At(-hx, y, 0));
            b.Box({0.5f, 0.08f, s.y}, kWood, At(hx, y, 0));
        }
        // Building materials and a traffic cone.
        b.Box({0.9f, 0.5f, 0.6f}, kWoodDark, At(-hx * 0.4f, 0.25f, hz * 0.3f));
        b.Box({0.7f, 0.35f, 0.7f}, kGrey, At(hx * 0.4f, 0.18f, -hz * 0.2f));
        b.Cone(0.25f, 0.6f, 8, kOrange, At(0.6f, 0.3f, hz + 0.5f));
    });
}

// Each stage returns its own addition alone, unlike the ranks, which include what came before. To
// show several stages, draw a mesh for each. The parts are placed at or beyond the edges of the
// footprint, around the building.
Mesh EnvStage(vec2 s, int stage) {
    return Cached("env/" + SizeKey(s) + "/" + std::to_string(stage), [&](MeshBuilder& b) {
        const float hx = s.x * 0.5f, hz = s.y * 0.5f;
        switch (stage) {
        case 1: // bushes by the door
            Bush(b, -1.7f, hz + 0.55f, 0.35f, kLeaf);
            Bush(b, 1.7f, hz + 0.55f, 0.35f, kLeaf);
            break;
        case 2: // flower beds along the front
            for (float sx : {-1.0f, 1.0f}) {
                b.Box({1.2f, 0.18f, 0.45f}, kWoodDark, At(sx * (hx - 1.0f), 0.09f, hz + 0.35f));
                for (int i = 0; i < 4; ++i)
                    b.Sphere(0.1f, 2, 5, i % 2 ? Hex(0xF27BA5) : Hex(0xFFD447),
                             At(sx * (hx - 1.0f) - 0.45f + 0.3f * i, 0.25f, hz + 0.35f));
            }
            break;
        case 3: // lamps at the front corners
            Lamp(b, -hx - 0.3f, hz + 0.3f);
            Lamp(b, hx + 0.3f, hz + 0.3f);
            break;
        case 4: // trees behind
            Tree(b, -hx - 0.2f, -hz - 0.2f, 0.9f);
            Tree(b, hx + 0.2f, -hz - 0.2f, 1.0f);
            break;
        // Catches any number outside 1 to 4, so 0 gives the statue as well.
        default: // a little statue of a dog on a plinth
            b.Box({0.6f, 0.5f, 0.6f}, kStone, At(hx + 0.25f, 0.25f, hz + 0.25f));
            b.Box({0.4f, 0.25f, 0.2f}, kGold, At(hx + 0.25f, 0.68f, hz + 0.25f));
            b.Sphere(0.13f, 3, 6, kGold, At(hx + 0.47f, 0.85f, hz + 0.25f));
            b.Box({0.06f, 0.2f, 0.06f}, kGold, At(hx + 0.05f, 0.9f, hz + 0.25f));
            break;
        }
    });
}

// Describes a single burst and starts nothing itself: the rate is zero and looping is off, so all
// particles come from `burst`. Kind 0 is the small effect, and any other value gives the large
// one.
Platform::ParticleSettings EffectSettings(int kind, vec2 size) {
    Platform::ParticleSettings s;
    s.loop = false;
    s.duration = 0.4f;
    s.rate = 0.0f;
    s.gravity = {0.0f, -3.0f, 0.0f};
    s.mesh = Cached("fx/star", [](MeshBuilder& b) { b.Cone(0.5f, 1.0f, 4, kWhite); });
    if (kind == 0) { // gold sparkles rising from the building
        s.burst = 24;
        s.lifetime = 0.9f;
        // The shorter side sets the radius, so the burst stays within the footprint: 6 by 4 gives
        // 1.2 here and 1.8 for the larger kind.
        s.emitRadius = std::min(size.x, size.y) * 0.3f;
        // Against a pull of 3.0 a start speed of 3.0 drops to 0.3 after 0.9 seconds, so sparkles
        // fade while still rising. The larger kind also ends at 0.3, from 4.5 over 1.4 seconds.
        s.velocity = {0.0f, 3.0f, 0.0f};
        s.velocitySpread = 1.2f;
        s.startSize = 0.25f;
        s.startColour = Hex(0xFFD447);
        // The end colour has zero opacity, so particles fade out instead of vanishing at once.
        s.endColour = vec4(1.0f, 1.0f, 0.8f, 0.0f);
    } else { // a wider burst of confetti stars in the centre's colours for a new level or staff
        s.burst = 48;
        s.lifetime = 1.4f;
        s.emitRadius = std::min(size.x, size.y) * 0.45f;
        s.velocity = {0.0f, 4.5f, 0.0f};
        s.velocitySpread = 2.2f;
        s.startSize = 0.34f;
        s.startColour = Hex(0x9FE7FF);
        s.startColours = {Hex(0xF27BA5), Hex(0x5B8DEF), Hex(0xFFD447),
                          Hex(0x6CCB5F), Hex(0xFF9F43), Hex(0x9FE7FF)};
        s.endColour = vec4(1.0f, 1.0f, 1.0f, 0.0f);
    }
    // Set after the branches because it follows the burst chosen there. A lower limit could cut
    // the burst short.
    s.maxParticles = s.burst;
    return s;
}

namespace {
// Each station has a base model; higher staff models add furnishings and finally gold trim.
void DeskModel(MeshBuilder& b, int m) {
    // Model 0 is the plain desk with a dull screen, and model 1 just brightens the screen. Later
    // ones add a plant, then a bell and a red front panel, then gold.
    b.Box({1.6f, 0.8f, 0.6f}, kWood, At(0, 0.4f, 0));
    b.Box({1.7f, 0.08f, 0.7f}, kWhite, At(0, 0.84f, 0));
    b.Box({0.45f, 0.32f, 0.05f}, kDark, At(-0.4f, 1.07f, -0.15f));
    // The screen is a thin plate that reaches 0.015 in front of the monitor's face, which keeps it
    // visible.
    b.Box({0.38f, 0.25f, 0.02f}, m >= 1 ? Hex(0x7FD3F0) : Hex(0x9FB8C8), At(-0.4f, 1.07f, -0.12f));
    b.Box({0.08f, 0.1f, 0.08f}, kDark, At(-0.4f, 0.92f, -0.15f));
    b.Box({0.4f, 0.03f, 0.15f}, kGrey, At(-0.4f, 0.9f, 0.1f));
    if (m >= 2) {
        b.Cylinder(0.1f, 0.08f, 0.18f, 6, kOrange, At(0.55f, 0.97f, 0));
        b.Sphere(0.14f, 3, 6, kLeaf, At(0.55f, 1.15f, 0));
    }
    if (m >= 3) {
        b.Sphere(0.08f, 3, 6, kGold, At(0.1f, 0.93f, 0.15f));
        b.Box({1.6f, 0.3f, 0.05f}, kRed, At(0, 0.45f, 0.31f));
    }
    if (m >= 4) {
        b.Box({1.75f, 0.06f, 0.75f}, kGold, At(0, 0.9f, 0));
        b.Box({1.2f, 0.5f, 0.06f}, kGold, At(0, 1.35f, -0.35f));
    }
}

void BedModel(MeshBuilder& b, int m) {
    // Part of the upgrade changes colours instead of adding parts: the cloth deepens from model 2
    // and the frame turns to wood from model 3.
    const vec4 cloth = m >= 2 ? Hex(0x8C7BD1) : Hex(0xC7BCE8);
    b.Box({1.1f, 0.25f, 1.8f}, m >= 3 ? kWood : kWhite, At(0, 0.13f, 0));
    b.Box({1.0f, 0.15f, 1.7f}, cloth, At(0, 0.32f, 0));
    if (m >= 1) b.Box({0.6f, 0.14f, 0.35f}, kWhite, At(0, 0.46f, -0.6f));
    // Slightly wider than the mattress at 1.02 against 1.0, so the blanket's sides cover the
    // mattress edges.
    if (m >= 2) b.Box({1.02f, 0.06f, 0.8f}, Hex(0xF2C6DE), At(0, 0.42f, 0.35f));
    if (m >= 3) b.Box({1.2f, 0.7f, 0.1f}, kWoodDark, At(0, 0.35f, -0.9f));
    if (m >= 4) {
        for (float sx : {-1.0f, 1.0f})
            b.Cylinder(0.04f, 0.04f, 1.5f, 5, kGold, At(sx * 0.5f, 0.75f, -0.85f));
        b.Box({1.1f, 0.06f, 0.6f}, kGold, At(0, 1.5f, -0.7f));
    }
}

void ExamModel(MeshBuilder& b, int m) {
    b.Box({0.9f, 0.7f, 1.6f}, Hex(0xCFE6E4), At(0, 0.35f, 0));
    b.Box({0.95f, 0.1f, 1.65f}, kWhite, At(0, 0.74f, 0));
    if (m >= 1) {
        b.Cylinder(0.03f, 0.03f, 1.3f, 5, kGrey, At(-0.4f, 1.1f, -0.6f));
        b.Cone(0.2f, 0.2f, 8, kWhite, At(-0.2f, 1.7f, -0.6f));
    }
    if (m >= 2) {
        b.Box({0.5f, 0.4f, 0.1f}, kDark, At(0.3f, 1.2f, -0.75f));
        b.Box({0.4f, 0.06f, 0.02f}, Hex(0x4FE38A), At(0.3f, 1.2f, -0.69f));
    }
    if (m >= 3) {
        b.Box({0.5f, 0.8f, 0.4f}, kWhite, At(0.75f, 0.4f, -0.5f));
        b.Box({0.2f, 0.2f, 0.02f}, kRed, At(0.75f, 0.65f, -0.29f));
    }
    // The gold plate is 0.05 larger than the table top each way and reaches 0.825 against 0.79, so
    // it covers the white.
    if (m >= 4) b.Box({1.0f, 0.05f, 1.7f}, kGold, At(0, 0.8f, 0));
}

void BowlModel(MeshBuilder& b, int m) {
    if (m >= 2) b.Box({1.1f, 0.03f, 0.8f}, Hex(0xF0A04B), At(0, 0.02f, 0));
    // The bowl changes to gold at model 4 in place of a separate trim piece.
    b.Cylinder(0.35f, 0.45f, 0.2f, 10, m >= 4 ? kGold : kRed, At(0, 0.12f, 0));
    // The food reaches 0.225 and the bowl's rim 0.22, so the filling just shows. Model 0 is an
    // empty bowl.
    if (m >= 1) b.Cylinder(0.3f, 0.3f, 0.05f, 10, Hex(0xA0603A), At(0, 0.2f, 0));
    if (m >= 3) {
        b.Cylinder(0.2f, 0.25f, 0.14f, 8, Hex(0x5B8DEF), At(0.45f, 0.08f, -0.2f));
        b.Cylinder(0.16f, 0.16f, 0.03f, 8, kWater, At(0.45f, 0.15f, -0.2f));
    }
    if (m >= 4) b.Box({0.3f, 0.5f, 0.2f}, Hex(0xF7E3C3), At(-0.5f, 0.25f, -0.25f));
}

// Checks the model itself, so ParkModel can call it for any equipment: nothing below 2, a flag
// from 2 and a gold ball on top from 4.
void Trim(MeshBuilder& b, int m, float x, float z) {
    if (m >= 2) Flag(b, x, z, 1.3f, kRed);
    if (m >= 4) b.Sphere(0.12f, 3, 6, kGold, At(x, 1.4f, z));
}

void ParkModel(MeshBuilder& b, const std::string& cls, int m) {
    // The two colours carry the first upgrades for most equipment: `c` turns from grey to white at
    // model 1 and `a` from blue to red at model 3.
    const vec4 a = m >= 3 ? Hex(0xE5596A) : Hex(0x5B8DEF), c = m >= 1 ? kWhite : kGrey;
    if (cls == "Equipment_绕桩设备") {
        // Six poles 0.6 apart run from -1.5 to 1.5, centred on the station.
        for (int i = 0; i < 6; ++i)
            b.Cylinder(0.06f, 0.06f, 0.9f, 6, i % 2 ? a : c, At(0, 0.45f, -1.5f + 0.6f * i));
    } else if (cls == "Equipment_跨栏设备") {
        for (int i = 0; i < 3; ++i) {
            const float z = -1.2f + 1.2f * i;
            b.Box({0.08f, 0.6f, 0.08f}, c, At(-0.5f, 0.3f, z));
            b.Box({0.08f, 0.6f, 0.08f}, c, At(0.5f, 0.3f, z));
            b.Box({1.0f, 0.08f, 0.08f}, a, At(0, 0.5f, z));
        }
    } else if (cls == "Equipment_A型障碍设备") {
        // Two boards tilted 40 degrees lean towards each other. Half their length times the sine
        // is about 0.51, so around a centre of 0.55 they reach from near the ground to about 1.06.
        b.Box({1.0f, 0.08f, 1.6f}, a, MeshBuilder::Trs({0, 0.55f, -0.7f}, {-40, 0, 0}));
        b.Box({1.0f, 0.08f, 1.6f}, c, MeshBuilder::Trs({0, 0.55f, 0.7f}, {40, 0, 0}));
    } else if (cls == "Equipment_独木桥设备") {
        b.Box({0.35f, 0.08f, 3.0f}, kWood, At(0, 0.6f, 0));
        for (float z : {-1.3f, 0.0f, 1.3f})
            b.Box({0.1f, 0.6f, 0.1f}, c, At(0, 0.3f, z));
        // The ramp at the +z end comes with model 1; before that the beam stands on its three
        // supports alone.
        if (m >= 1) b.Box({0.35f, 0.08f, 0.8f}, a, MeshBuilder::Trs({0, 0.32f, 1.8f}, {30, 0, 0}));
    } else if (cls == "Equipment_游泳设备") {
        b.Box({1.6f, 0.3f, 3.2f}, kWhite, At(0, 0.15f, 0));
        b.Box({1.3f, 0.05f, 2.9f}, kWater, At(0, 0.31f, 0));
        if (m >= 1) b.Box({0.05f, 0.06f, 2.9f}, a, At(0, 0.34f, 0));
    } else if (cls == "Equipment_隧道设备") {
        // Five rings 0.5 long at a spacing of 0.5 join end to end from -1.25 to 1.25. The radius
        // equals the centre height, so they rest on the ground.
        for (int i = 0; i < 5; ++i)
            b.Cylinder(0.5f, 0.5f, 0.5f, 10, i % 2 ? a : c,
                       MeshBuilder::Trs({0, 0.5f, -1.0f + 0.5f * i}, {90, 0, 0}));
    } else { // frisbee launcher
        b.Box({0.6f, 0.6f, 0.6f}, kDark, At(0, 0.3f, 0));
        b.Cylinder(0.3f, 0.3f, 0.06f, 10, a, At(0, 0.65f, 0));
        if (m >= 1) b.Cylinder(0.08f, 0.08f, 0.6f, 6, c, MeshBuilder::Trs({0, 0.8f, -0.2f}, {30, 0, 0}));
    }
    // The flag on the right appears from model 2 and the one on the left from model 3, so the
    // upgrade shows even where the equipment's shape stays the same.
    Trim(b, m, 0.7f, -1.2f);
    if (m >= 3) Trim(b, m, -0.7f, -1.2f);
}
} // namespace

Mesh Station(const std::string& cls, int model) {
    // Done before the key is built, so a model above 4 reuses the mesh of model 4.
    model = std::clamp(model, 0, 4);
    return Cached("st/" + cls + "/" + std::to_string(model), [&](MeshBuilder& b) {
        if (cls == "Equipment_前台")
            DeskModel(b, model);
        else if (cls == "Equipment_床")
            BedModel(b, model);
        else if (cls == "Equipment_检查床")
            ExamModel(b, model);
        else if (cls == "Equipment_食盆")
            BowlModel(b, model);
        else
            ParkModel(b, cls, model);
    });
}

Mesh FrisbeeBarrel() {
    return Cached("frisbee/barrel", [](MeshBuilder& b) {
        // Built around the origin and pointing to +z, from -0.175 to the dark muzzle at 0.44, so
        // turning the mesh swings the muzzle around a point near its rear.
        b.Box({0.22f, 0.22f, 0.55f}, Hex(0xF2C14E), At(0, 0, 0.1f));
        b.Cylinder(0.13f, 0.13f, 0.08f, 8, Hex(0x3D3A4B), MeshBuilder::Trs({0, 0, 0.4f}, {90, 0, 0}));
    });
}

Mesh FrisbeeDisc(int colour) {
    static const unsigned kColours[] = {0xE25C9B, 0x5B8DEF, 0xF2C14E};
    // Numbers outside 0 to 2 take the nearest colour in the table, so a lookup cannot leave the
    // array.
    const unsigned rgb = kColours[std::clamp(colour, 0, 2)];
    return Cached("frisbee/disc/" + std::to_string(colour), [&](MeshBuilder& b) {
        b.Cylinder(0.22f, 0.18f, 0.05f, 12, Hex(rgb));
        // The hub is 0.055 thick and raised by 0.005, so it stands out above the disc but stays
        // hidden from below.
        b.Cylinder(0.12f, 0.12f, 0.055f, 8, Hex(0xFFFFFF), At(0, 0.005f, 0));
    });
}

} // namespace Quillon::WorldModels
