/*
 * Supplies the look of each building: ThemeOf gives its colours and Motifs::Draw its picture. Draw
 * picks one drawing function by building, and that function layers shapes on the painter from back
 * to front, so the order of calls inside it decides what hides what. Coordinates are in a 128-unit
 * frame with y down; callers place and scale the result through the painter's transform. `line` is
 * the main outline width, and smaller parts take a fraction of it. Body, Stripes and GroundShadow
 * are shared by the drawings, and no state is kept between calls.
 */
#include "Motifs.h"

#include "Style.h"
#include "Symbols.h"

namespace Quillon::Tools {

using namespace Style;

// Unknown, or a value outside the list, leaves the switch and gets the last pair. Its first
// colour, 0xE4DDF0, is also the tile colour of Icons::Placeholder, so the two match while both
// stay the same.
Theme ThemeOf(Building b) {
    switch (b) {
    case Building::FrontHall:
        return {Hex(0xFFD27A), Hex(0xF59E2E)};
    case Building::RestArea:
        return {Hex(0xB9C8FF), Hex(0x6F86E8)};
    case Building::Feeding:
        return {Hex(0xA6E8C0), Hex(0xE9573F)};
    case Building::CheckUp:
        return {Hex(0xFFC2CF), Hex(0xF2545B)};
    case Building::Poles:
        return {Hex(0xFFE58A), Hex(0xF2545B)};
    case Building::Hurdle:
        return {Hex(0xFFC6A8), Hex(0x4AA8F0)};
    case Building::AFrame:
        return {Hex(0xD6C6FF), Hex(0x8B6CE0)};
    case Building::Bridge:
        return {Hex(0xE8D2B4), Hex(0xB97A45)};
    case Building::Swimming:
        return {Hex(0xA8E6FF), Hex(0x2F9BE0)};
    case Building::Tunnel:
        return {Hex(0xB8EDB0), Hex(0x3FB56B)};
    case Building::Frisbee:
        return {Hex(0xFFC0E3), Hex(0xE8489A)};
    case Building::Vault:
        return {Hex(0xCFD8E3), Hex(0x5E7389)};
    case Building::FrontDesk:
        return {Hex(0xFFE0B0), Hex(0xE98A2E)};
    case Building::ChangingRoom:
        return {Hex(0xC9F0EA), Hex(0x2FAE9E)};
    case Building::Unknown:
        break;
    }
    return {Hex(0xE4DDF0), Hex(0x8A7CA8)};
}

namespace Motifs {

namespace {

// Lighter at y0 and slightly darker at y1. Callers normally pass the top and bottom of the part,
// so the gradient runs over its full height.
Paint Body(Color base, float y0, float y1) {
    return Paint::Vertical(y0, Lighter(base, 0.22f), y1, Darker(base, 0.06f));
}

// Horizontal stripes of `width` clipped to a shape, for poles and bars.
Shape Stripes(const Shape& clip, float from, float to, float width, bool vertical) {
    Shape bands;
    // Bands and gaps are equally wide, hence the step of two widths, and `width` must be above
    // zero for the loop to end. Just the start is tested against `to`: from 60 to 92 with width 5
    // the last band runs from 90 to 95, and the clip trims it.
    for (float v = from; v < to; v += width * 2) {
        const Shape band =
            vertical ? RoundRect(v, -200, v + width, 400, 0) : RoundRect(-200, v, 400, v + width, 0);
        bands = bands | band;
    }
    return bands & clip;
}

// Called before the object so that the object covers the upper part of the shadow. The height
// follows the width: rx = 50 gives a half-height of 8.
void GroundShadow(Painter& p, float cx, float y, float rx) {
    p.Fill(Ellipse({cx, y}, rx, rx * 0.16f), WithAlpha(kInk, 0.22f), 3);
}

void FrontHall(Painter& p, float line) {
    GroundShadow(p, 64, 106, 50);
    // A sign board on two posts behind the desk.
    p.Sticker(RoundRect(30, 18, 36, 50, 2) | RoundRect(92, 18, 98, 50, 2), Body(kWoodDark, 18, 50),
              line * 0.8f);
    const Shape sign = RoundRect(22, 12, 106, 36, 8);
    p.Sticker(sign, Body(kOrange, 12, 36), line);
    // At scale 0.2 the 128-unit paw is 25.6 wide, so this offset centres it near (64,24), the
    // middle of the sign.
    p.Push({51, 11}, 0.2f);
    Symbols::Paw(p, 0, kWhite);
    p.Pop();
    const Shape counter = RoundRect(18, 62, 110, 106, 8);
    const Shape top = RoundRect(10, 52, 118, 66, 6);
    p.Sticker(counter, Body(kWood, 62, 106), line);
    p.Fill(RoundRect(28, 72, 100, 98, 6), Darker(kWood, 0.14f));
    p.Fill(RoundRect(34, 78, 94, 82, 2), WithAlpha(kWhite, 0.35f));
    // The counter top comes after the counter, whose upper edge (62) it hides by reaching down to
    // 66.
    p.Sticker(top, Body(Hex(0xF6D3A4), 52, 66), line);
    // The service bell.
    const Shape dome = Ellipse({78, 50}, 14, 12) & RoundRect(50, 30, 110, 50, 0);
    p.Sticker(dome | RoundRect(60, 48, 96, 53, 2) | Circle({78, 36}, 3.5f), Body(kGold, 34, 53), line * 0.8f);
    p.Fill(Ellipse({72, 43}, 3, 4), Color{1, 1, 1, 0.7f});
    // A little stack of forms.
    p.Sticker(RoundRect(24, 44, 48, 53, 2).Rotated(-6, {36, 48}), kPaper, line * 0.7f);
}

void RestArea(Painter& p, float line) {
    GroundShadow(p, 64, 108, 52);
    // Moon and stars above the bed.
    const Shape moon = Circle({96, 28}, 16) - Circle({104, 22}, 13);
    p.Sticker(moon, Body(kGold, 12, 44), line * 0.8f);
    Symbols::Sparkle(p, {70, 18}, 7, kWhite);
    Symbols::Sparkle(p, {116, 50}, 5, kWhite);
    const Shape headboard = RoundRect(12, 40, 32, 108, 8);
    const Shape foot = RoundRect(98, 64, 116, 108, 6);
    p.Sticker(headboard | foot, Body(kWood, 40, 108), line);
    const Shape mattress = RoundRect(22, 62, 108, 92, 10);
    p.Sticker(mattress, kPaper, line);
    const Shape pillow = Ellipse({44, 60}, 16, 10).Rotated(-8, {44, 60});
    p.Sticker(pillow, kWhite, line * 0.8f);
    const Shape blanket = RoundPolygon({{56, 56}, {108, 60}, {108, 92}, {50, 92}}, 8);
    p.Sticker(blanket, Body(Hex(0x7E95F0), 56, 92), line);
    // Shrinking the blanket by half a line before clipping keeps the stripes off its outline.
    p.Fill(Stripes(blanket.Grown(-line * 0.5f), 60, 92, 5, false), WithAlpha(kWhite, 0.18f));
    p.Fill(RoundRect(50, 56, 60, 92, 4) & blanket, Darker(Hex(0x7E95F0), 0.15f));
}

void Feeding(Painter& p, float line) {
    GroundShadow(p, 64, 106, 50);
    // Kibble heaped above the rim, then a bone on top.
    const Shape heap = Ellipse({64, 56}, 34, 16) & RoundRect(0, 30, 128, 60, 0);
    p.Sticker(heap, Body(Hex(0xC07A3E), 40, 60), line * 0.8f);
    const Vec2 kibbles[] = {{44, 52}, {56, 46}, {68, 44}, {80, 48}, {90, 54}, {50, 56}, {62, 54}, {76, 55}};
    for (Vec2 k : kibbles)
        p.Fill(Circle(k, 4), Hex(0x8F5226));
    // Two pushes turn the bone about its own centre: the outer one sets position, scale and tilt,
    // the inner one moves the symbol's (64,64) to the origin. Both need their Pop, and dividing by
    // 0.45 keeps the outline at `line`.
    p.Push({64, 34}, 0.45f, -20.0f);
    p.Push({-64, -64});
    Symbols::Bone(p, line / 0.45f);
    p.Pop();
    p.Pop();
    const Shape bowl = RoundPolygon({{14, 58}, {114, 58}, {100, 102}, {28, 102}}, 8);
    p.Sticker(bowl, Body(kRed, 58, 102), line);
    p.Fill(RoundRect(14, 58, 114, 68, 5).Grown(-line * 0.25f), Lighter(kRed, 0.25f));
    p.Fill(RoundRect(20, 66, 108, 70, 2), WithAlpha(kInk, 0.2f));
    p.Push({50, 58}, 0.22f);
    Symbols::Paw(p, 0, Lighter(kRed, 0.45f));
    p.Pop();
}

void CheckUp(Painter& p, float line) {
    // A red-cross badge with a stethoscope hanging around it.
    const Shape badge = Circle({58, 56}, 38);
    p.Shadow(badge, 4, 5, 0.25f);
    p.Sticker(badge, Body(kWhite, 18, 94), line);
    const Shape cross = RoundRect(48, 30, 68, 82, 5) | RoundRect(32, 46, 84, 66, 5);
    p.Sticker(cross, Body(kRed, 30, 82), line * 0.7f);
    const Shape tube = Polyline({{22, 16}, {18, 50}, {30, 88}, {58, 106}, {88, 102}, {102, 84}}, 4.5f);
    const Shape ears = Polyline({{22, 16}, {30, 10}}, 4.5f) | Polyline({{22, 16}, {12, 12}}, 4.5f);
    // Tube and ear pieces are joined before painting, so one outline runs round them and no seam
    // shows where they meet at (22,16).
    p.Sticker(tube | ears, Hex(0x5E6F86), line * 0.6f);
    // The chest piece is painted after the tube and covers its end at (102,84).
    const Shape chest = Circle({104, 80}, 13);
    p.Sticker(chest, Body(kSteel, 67, 93), line * 0.8f);
    p.Fill(Circle({104, 80}, 6), Lighter(kSteel, 0.4f));
}

void Poles(Painter& p, float line) {
    GroundShadow(p, 64, 108, 54);
    const float xs[] = {24, 51, 78, 105};
    // The dog's weaving path, dotted between the poles.
    std::vector<Vec2> path;
    for (int i = 0; i <= 48; ++i) {
        const float t = static_cast<float>(i) / 48.0f;
        const float x = 10 + 108 * t;
        // The wave's period of 54 is twice the pole spacing of 27, and its phase starts at the
        // first pole, x = 24. The path therefore crosses y = 98 at the poles and swings to
        // alternate sides between them: 106 at x = 37.5, 90 at x = 64.5. Changing `xs` means
        // changing both numbers.
        path.push_back({x, 98 + 8 * std::sin(2.0f * kPi * (x - 24.0f) / 54.0f)});
    }
    // Taking every fourth of the 49 points gives 13 dots, 9 units apart in x. They are painted
    // before the poles, which cover those lying behind them.
    for (size_t i = 0; i < path.size(); i += 4)
        p.Fill(Circle(path[i], 2.6f), kWhite);
    for (float x : xs) {
        const Shape pole = RoundRect(x - 7, 22, x + 7, 104, 7);
        p.Sticker(pole, kWhite, line);
        p.Fill(Stripes(pole, 28, 104, 10, false), kRed);
        // Subtracting a copy moved 4 to the left leaves a strip along the right side, from x + 3
        // to x + 7, which shades the pole as if it were round.
        p.Fill(pole - pole.Moved(-4, 0), WithAlpha(kInk, 0.12f));
        p.Sticker(Circle({x, 20}, 6), Body(kGold, 14, 26), line * 0.7f);
    }
}

void Hurdle(Painter& p, float line) {
    GroundShadow(p, 64, 108, 54);
    const Shape posts = RoundRect(18, 30, 30, 104, 5) | RoundRect(98, 30, 110, 104, 5);
    const Shape feet = RoundRect(8, 100, 40, 110, 4) | RoundRect(88, 100, 120, 110, 4);
    p.Sticker(posts | feet, Body(kBlue, 30, 110), line);
    const Shape bar = RoundRect(12, 44, 116, 58, 7);
    p.Sticker(bar, kWhite, line);
    // Red bands start at 12, 38, 64 and 90; the next would start at 116, where the loop stops, so
    // the bar ends in white.
    p.Fill(Stripes(bar, 12, 116, 13, true), kRed);
    p.Shade(bar, 3, 0.3f, 0.15f);
    const Shape low = RoundRect(24, 74, 104, 82, 4);
    p.Sticker(low, Body(kGold, 74, 82), line * 0.8f);
    // The knobs are centred on the posts, at x = 24 and 104, and cover their tops.
    p.Sticker(Circle({24, 28}, 7) | Circle({104, 28}, 7), Body(kGold, 20, 36), line * 0.7f);
}

void AFrame(Painter& p, float line) {
    GroundShadow(p, 64, 108, 56);
    const Shape frame = RoundPolygon({{8, 106}, {64, 20}, {120, 106}}, 6);
    p.Sticker(frame, Body(kPurple, 20, 106), line);
    // Yellow contact zones at the foot of both ramps, slats across.
    p.Fill(frame & RoundRect(0, 80, 128, 128, 0), Hex(0xFFD84A));
    for (float y = 40; y < 104; y += 12)
        p.Fill(frame & RoundRect(0, y, 128, y + 2.5f, 0), WithAlpha(kInk, 0.25f));
    // Lightens the half left of the ridge, so the flat triangle reads as two faces.
    p.Fill(Polygon({{64, 20}, {64, 106}, {8, 106}}) & frame, WithAlpha(kWhite, 0.16f));
    p.Fill(Segment({64, 24}, {64, 104}, 1.8f), WithAlpha(kInk, 0.35f));
    p.Sticker(RoundRect(40, 70, 88, 76, 3), Body(kWood, 70, 76), line * 0.6f);
}

void Bridge(Painter& p, float line) {
    GroundShadow(p, 64, 108, 58);
    const Shape legs = Polyline({{30, 62}, {22, 104}}, 4) | Polyline({{30, 62}, {38, 104}}, 4) |
                       Polyline({{98, 62}, {90, 104}}, 4) | Polyline({{98, 62}, {106, 104}}, 4);
    p.Sticker(legs, Body(kWoodDark, 62, 104), line * 0.8f);
    // The right ramp mirrors the left about x = 64, so each pair of x values adds up to 128; keep
    // that when moving a corner.
    const Shape ramps = RoundPolygon({{2, 104}, {22, 56}, {30, 56}, {14, 104}}, 2) |
                        RoundPolygon({{126, 104}, {106, 56}, {98, 56}, {114, 104}}, 2);
    p.Sticker(ramps, Body(Hex(0xFFD84A), 56, 104), line * 0.8f);
    // The plank spans y = 50 to 64 and is painted after legs and ramps, which hides their upper
    // ends.
    const Shape plank = RoundRect(16, 50, 112, 64, 5);
    p.Sticker(plank, Body(kWood, 50, 64), line);
    for (float x = 30; x < 110; x += 16)
        p.Fill(RoundRect(x, 52, x + 1.8f, 62, 0), WithAlpha(kInk, 0.25f));
    p.Fill(RoundRect(18, 51, 110, 54, 2), WithAlpha(kWhite, 0.35f));
    p.Sticker(Circle({64, 34}, 9), Body(kGreen, 25, 43), line * 0.6f); // a flag marker
    p.Sticker(RoundRect(62, 34, 66, 50, 1), Body(kWoodDark, 34, 50), line * 0.4f);
}

void Swimming(Painter& p, float line) {
    const Shape pool = RoundRect(10, 30, 118, 108, 16);
    p.Shadow(pool, 4, 5, 0.25f);
    p.Sticker(pool, Body(Hex(0xE7F6FF), 30, 108), line);
    // Shrinking the pool by 7 leaves an even rim, and the same shape later clips the waves.
    const Shape water = pool.Grown(-7);
    p.Fill(water, Paint::Vertical(36, Hex(0x6FD3FF), 104, Hex(0x2F8FE0)));
    for (int row = 0; row < 3; ++row) {
        std::vector<Vec2> wave;
        const float y = 52.0f + row * 17;
        for (int i = 0; i <= 24; ++i) {
            const float x = 20 + 88.0f * i / 24.0f;
            // Using the row number as a phase in radians shifts each wave against the one above,
            // so their crests do not line up.
            wave.push_back({x, y + 4 * std::sin(x * 0.22f + row)});
        }
        p.Fill(Polyline(wave, 2.6f) & water, WithAlpha(kWhite, 0.8f));
    }
    const Shape rails =
        Polyline({{92, 40}, {92, 14}, {100, 8}}, 3.5f) | Polyline({{108, 40}, {108, 14}, {116, 8}}, 3.5f);
    p.Sticker(rails | Segment({92, 22}, {108, 22}, 2.5f) | Segment({92, 32}, {108, 32}, 2.5f),
              Body(kSteel, 8, 40), line * 0.6f);
    const Shape ring = Circle({34, 40}, 16) - Circle({34, 40}, 8);
    p.Sticker(ring, kWhite, line * 0.8f);
    // The two boxes meet at the ring's centre (34,40) and select opposite quarters, upper left and
    // lower right; the others keep the white beneath.
    p.Fill(ring & (RoundRect(0, 0, 34, 40, 0) | RoundRect(34, 40, 80, 80, 0)), kRed);
}

void Tunnel(Painter& p, float line) {
    GroundShadow(p, 64, 106, 56);
    // Half a disc on top of a box: radius 50 about x = 64 spans 14 to 114, just as wide as the
    // box, so the sides join without a step.
    const Shape outer = (Circle({64, 70}, 50) & RoundRect(0, 0, 128, 70, 0)) | RoundRect(14, 70, 114, 104, 0);
    // The opening is built the same way but runs down to 110, past the wall's end at 104, so that
    // subtracting it leaves no strip across the bottom.
    const Shape hole = (Circle({64, 74}, 30) & RoundRect(0, 0, 128, 74, 0)) | RoundRect(34, 74, 94, 110, 0);
    // The wall without its opening keeps the ribs, rings of radius 35, 40 and 45, out of the dark
    // mouth.
    const Shape tube = outer - hole;
    p.Sticker(outer, Body(kGreen, 20, 104), line);
    p.Fill(hole & outer, Paint::Vertical(44, Hex(0x2C5A45), 104, Hex(0x16362A)));
    // Ribs of the tunnel fabric.
    for (int i = 1; i < 4; ++i)
        p.Fill(Circle({64, 72}, 30.0f + 5.0f * i).Onion(1.2f) & tube, WithAlpha(kInk, 0.25f));
    p.Shade(tube, 5, 0.3f, 0.0f);
    p.Fill(Ellipse({64, 104}, 30, 4), WithAlpha(kInk, 0.4f));
}

void Frisbee(Painter& p, float line) {
    // Motion lines behind a flying disc.
    for (int i = 0; i < 3; ++i) {
        const float y = 58.0f + 14 * i;
        p.Fill(Segment({10, y + 6}, {40, y}, 4), WithAlpha(kWhite, 0.9f));
    }
    // Up to the matching Pop, coordinates are relative to the disc's centre and tilted with it,
    // hence the shapes around (0,0). The sparkles come after the Pop and use the normal frame
    // again.
    p.Push({70, 60}, 1.0f, -14.0f);
    const Shape disc = Ellipse({0, 0}, 46, 22);
    p.Shadow(disc, 6, 6, 0.3f);
    p.Sticker(disc, Body(kPink, -22, 22), line);
    p.Fill(Ellipse({0, -4}, 34, 13), Lighter(kPink, 0.35f));
    p.Fill(Ellipse({0, -4}, 34, 13).Onion(1.4f), WithAlpha(kInk, 0.35f));
    p.Fill(Ellipse({-12, -10}, 10, 4), WithAlpha(kWhite, 0.7f));
    // The shade is wider than the disc at this height, so it has to be clipped to it.
    p.Fill(Ellipse({0, 14}, 40, 6) & disc, Darker(kPink, 0.15f));
    p.Pop();
    Symbols::Sparkle(p, {108, 26}, 9, kWhite);
    Symbols::Sparkle(p, {26, 26}, 6, kWhite);
}

void Vault(Painter& p, float line) {
    GroundShadow(p, 64, 110, 48);
    // The legs start at y = 98, above the safe's lower edge at 104, and the safe painted over them
    // hides the joint.
    const Shape legs = RoundRect(24, 98, 38, 110, 3) | RoundRect(90, 98, 104, 110, 3);
    p.Sticker(legs, Darker(kSteelDark, 0.2f), line * 0.8f);
    const Shape safe = RoundRect(16, 16, 112, 104, 14);
    p.Sticker(safe, Body(kSteel, 16, 104), line);
    const Shape door = RoundRect(26, 26, 102, 94, 8);
    p.Sticker(door, Body(Lighter(kSteel, 0.15f), 26, 94), line * 0.6f);
    // Dial wheel with spokes and a handle.
    const Vec2 c{58, 60};
    for (int i = 0; i < 4; ++i)
        p.Fill(Segment(Polar(c, 23, 45.0f + 90 * i), Polar(c, 23, 225.0f + 90 * i), 3.0f), kSteelDark);
    // Ring and hub go over the spokes, covering their outer ends and the point where they cross.
    p.Sticker(Circle(c, 22).Onion(3.5f), Body(kGold, 38, 82), line * 0.5f);
    p.Sticker(Circle(c, 8), Body(kGold, 52, 68), line * 0.6f);
    p.Sticker(RoundRect(88, 48, 96, 74, 4), Body(kSteelDark, 48, 74), line * 0.6f);
    for (Vec2 bolt : {Vec2{32, 32}, Vec2{96, 32}, Vec2{32, 88}, Vec2{96, 88}})
        p.Fill(Circle(bolt, 2.5f), kSteelDark);
}

void FrontDesk(Painter& p, float line) {
    GroundShadow(p, 64, 106, 50);
    const Shape monitor = RoundRect(60, 18, 108, 50, 6);
    // The stand is painted before the monitor and the desk top, which cover its two ends and leave
    // the piece between y = 50 and 54 in view.
    p.Sticker(RoundRect(80, 46, 88, 58, 2), kSteelDark, line * 0.6f);
    p.Sticker(monitor, Body(kInk, 18, 50), line * 0.4f);
    p.Fill(RoundRect(65, 23, 103, 45, 3), Paint::Vertical(23, Hex(0x8FE3FF), 45, Hex(0x4AA8F0)));
    Symbols::Sparkle(p, {94, 30}, 5, kWhite);
    const Shape counter = RoundRect(14, 62, 114, 106, 8);
    p.Sticker(counter, Body(kOrange, 62, 106), line);
    p.Fill(RoundRect(24, 72, 104, 98, 6), Darker(kOrange, 0.12f));
    p.Sticker(RoundRect(8, 54, 120, 66, 6), Body(Hex(0xF6D3A4), 54, 66), line);
    p.Sticker(RoundRect(22, 42, 48, 56, 3), kPaper, line * 0.7f);
}

void ChangingRoom(Painter& p, float line) {
    GroundShadow(p, 64, 110, 46);
    const Shape lockers = RoundRect(20, 14, 108, 108, 8);
    p.Sticker(lockers, Body(Hex(0x5FC9B8), 14, 108), line);
    p.Fill(Segment({64, 18}, {64, 104}, 2.0f), WithAlpha(kInk, 0.6f));
    // One pass per door: vents 24 wide are centred on x = 42 and 86, the middles of the two
    // halves, with the handle near the right edge.
    for (float x : {30.0f, 74.0f}) {
        for (int v = 0; v < 3; ++v)
            p.Fill(RoundRect(x, 24.0f + v * 7, x + 24, 27.0f + v * 7, 1.5f), WithAlpha(kInk, 0.35f));
        p.Sticker(RoundRect(x + 18, 56, x + 22, 72, 2), kGold, line * 0.4f);
    }
    // A towel hung over one door.
    const Shape towel = RoundRect(30, 50, 54, 94, 4);
    p.Sticker(towel, Body(kWhite, 50, 94), line * 0.7f);
    p.Fill(Stripes(towel, 82, 94, 4, false), Hex(0xFF8FB1));
}

void UnknownMotif(Painter& p, float line) {
    Symbols::Paw(p, line, kWood);
}

} // namespace

// The entry point for callers. Unknown or an unlisted value ends up at the paw, so something is
// drawn for any building; a new building needs a case here and in ThemeOf, or it gets the fallback
// look.
void Draw(Painter& p, Building b, float line) {
    switch (b) {
    case Building::FrontHall:
        return FrontHall(p, line);
    case Building::RestArea:
        return RestArea(p, line);
    case Building::Feeding:
        return Feeding(p, line);
    case Building::CheckUp:
        return CheckUp(p, line);
    case Building::Poles:
        return Poles(p, line);
    case Building::Hurdle:
        return Hurdle(p, line);
    case Building::AFrame:
        return AFrame(p, line);
    case Building::Bridge:
        return Bridge(p, line);
    case Building::Swimming:
        return Swimming(p, line);
    case Building::Tunnel:
        return Tunnel(p, line);
    case Building::Frisbee:
        return Frisbee(p, line);
    case Building::Vault:
        return Vault(p, line);
    case Building::FrontDesk:
        return FrontDesk(p, line);
    case Building::ChangingRoom:
        return ChangingRoom(p, line);
    case Building::Unknown:
        break;
    }
    UnknownMotif(p, line);
}

} // namespace Motifs

} // namespace Quillon::Tools
