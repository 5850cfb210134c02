/*
 * Builds figures by layering simple shapes on a Painter in a 128-unit box with y running
 * downwards, so later calls cover earlier ones and the order of calls is the stacking order.
 * StaffBust asks LookOf for skin, hair and hat, takes the uniform colour from the building's theme
 * and ends with DrawHat. MoodFace picks a drawing by name, in several cases on the disc from
 * FaceBase. Hats, eyes and ears are placed by fixed numbers, so moving a head means moving what
 * sits on it.
 */
#include "Characters.h"

#include "Style.h"
#include "Symbols.h"

namespace Quillon::Tools::Characters {

using namespace Style;

namespace {

// Runs from lighter at y0 to slightly darker at y1, which reads as light from above. Pass the
// filled shape's own top and bottom, or the shading starts or ends outside it.
Paint Body(Color base, float y0, float y1) {
    return Paint::Vertical(y0, Lighter(base, 0.22f), y1, Darker(base, 0.06f));
}

enum class Hat { Headset, NightCap, ChefHat, HeadMirror, Cap, SwimCap, GuardCap, Bandana, None };

struct Look {
    Color skin, hair;
    Hat hat;
    bool longHair;
};

// The look follows from the enum's number, so a building keeps the same person in each run, but
// inserting a building mid-enum changes the people of those after it.
Look LookOf(Building b) {
    const Color skins[] = {Hex(0xFFD9B8), Hex(0xF1BC8E), Hex(0xD8986A), Hex(0xFFE3CC), Hex(0xB9784E)};
    const Color hairs[] = {Hex(0x5A3A29), Hex(0x2E2433), Hex(0xE3A64B), Hex(0x9A4B2C), Hex(0x6B4A3A)};
    const int i = static_cast<int>(b);
    Hat hat = Hat::Cap;
    switch (b) {
    case Building::FrontHall:
        hat = Hat::Headset;
        break;
    case Building::RestArea:
        hat = Hat::NightCap;
        break;
    case Building::Feeding:
        hat = Hat::ChefHat;
        break;
    case Building::CheckUp:
        hat = Hat::HeadMirror;
        break;
    case Building::Swimming:
        hat = Hat::SwimCap;
        break;
    case Building::Vault:
        hat = Hat::GuardCap;
        break;
    case Building::Bridge:
    case Building::Tunnel:
        hat = Hat::Bandana;
        break;
    case Building::FrontDesk:
        hat = Hat::Headset;
        break;
    case Building::Unknown:
        hat = Hat::None;
        break;
    default:
        break;
    }
    // Steps of 3 and 2 share no factor with 5, so five buildings in a row get five different skins
    // and hair colours. For i = 4 the indices are 12 % 5 = 2 and 9 % 5 = 4, with long hair because
    // 4 is even.
    return {skins[(i * 3) % 5], hairs[(i * 2 + 1) % 5], hat, i % 2 == 0};
}

void Eyes(Painter& p, Vec2 left, Vec2 right, float r) {
    for (Vec2 e : {left, right}) {
        p.Fill(Ellipse(e, r, r * 1.25f), kInk);
        p.Fill(Circle({e.x + r * 0.35f, e.y - r * 0.45f}, r * 0.38f), kWhite);
    }
}

// Angles are in degrees and, with y downwards, grow clockwise from the right: 20 to 160 passes
// through 90 at the bottom, so the mouth turns up. The frowns in MoodFace centre on 270 instead.
void Smile(Painter& p, Vec2 c, float r, float w) {
    p.Fill(Arc(c, r, 20, 160, w), kInk);
}

void Blush(Painter& p, Vec2 left, Vec2 right, float r) {
    p.Fill(Ellipse(left, r, r * 0.6f) | Ellipse(right, r, r * 0.6f), WithAlpha(kPink, 0.6f), 1.5f);
}

// Diagonal stripes inside a shape.
Shape DiagonalStripes(const Shape& clip) {
    // Each band is 6 wide, repeats every 14 and shifts 46 to the left on its way down to y 128. So
    // x has to run past the box: a band ending at 128 at the bottom starts near 170 at the top.
    Shape bands;
    for (float x = -40; x < 200; x += 14)
        bands = bands | Polygon({{x, 0}, {x + 6, 0}, {x - 40, 128}, {x - 46, 128}});
    return bands & clip;
}

// Coordinates fit the head that StaffBust draws, centred at {64, 58} with its top at y 29. The
// chef's hat, head mirror and guard cap ignore accent and use fixed colours.
void DrawHat(Painter& p, Hat hat, Color accent, float line) {
    switch (hat) {
    case Hat::Headset: {
        // The band ends at 185 and 355 degrees, just inside the ear cups, which are painted next
        // and hide its ends.
        p.Sticker(Arc({64, 50}, 31, 185, 355, 3.5f), kInk, line * 0.3f);
        p.Sticker(RoundRect(26, 44, 38, 64, 5) | RoundRect(90, 44, 102, 64, 5), Body(accent, 44, 64),
                  line * 0.7f);
        p.Sticker(Polyline(QuadCurve({32, 62}, {34, 80}, {52, 78}), 2.2f), kInk, 0);
        p.Sticker(Circle({54, 78}, 3.5f), kInk, 0);
        break;
    }
    case Hat::NightCap: {
        const Shape cap = RoundPolygon({{30, 42}, {98, 42}, {112, 8}}, 6);
        p.Sticker(cap, Body(accent, 8, 42), line);
        p.Fill(Circle({88, 32}, 3) | Circle({64, 36}, 3) | Circle({100, 20}, 2.5f), WithAlpha(kWhite, 0.7f));
        p.Sticker(RoundRect(28, 38, 100, 48, 5), kWhite, line * 0.8f);
        p.Sticker(Circle({114, 12}, 8), kWhite, line * 0.8f);
        break;
    }
    case Hat::ChefHat: {
        const Shape puff =
            Circle({46, 20}, 14) | Circle({64, 14}, 16) | Circle({82, 20}, 14) | RoundRect(40, 18, 88, 40, 4);
        p.Sticker(puff, Body(kWhite, 0, 40), line);
        p.Sticker(RoundRect(38, 34, 90, 44, 3), Body(kPaper, 34, 44), line * 0.8f);
        p.Fill(Segment({56, 22}, {56, 34}, 1.4f) | Segment({72, 22}, {72, 34}, 1.4f), WithAlpha(kInk, 0.3f));
        break;
    }
    case Hat::HeadMirror: {
        p.Sticker(Arc({64, 50}, 30, 200, 340, 3.0f), Hex(0x5E6F86), line * 0.3f);
        p.Sticker(Circle({64, 22}, 10), Body(kSteel, 12, 32), line * 0.7f);
        p.Fill(Circle({61, 19}, 4), WithAlpha(kWhite, 0.8f));
        break;
    }
    case Hat::Cap: {
        // A rectangle with zero radius serves as a straight cut: the ellipse reaches down to y 64,
        // but only the part above 42 remains as the crown.
        const Shape crown = Ellipse({64, 40}, 32, 24) & RoundRect(0, 0, 128, 42, 0);
        const Shape visor = Ellipse({84, 42}, 26, 7);
        p.Sticker(crown | visor, Body(accent, 16, 44), line);
        p.Fill(visor, Darker(accent, 0.15f));
        p.Fill(Circle({64, 17}, 3.5f), Lighter(accent, 0.4f));
        p.Sticker(Circle({58, 30}, 6), kWhite, line * 0.4f);
        break;
    }
    case Hat::SwimCap: {
        const Shape cap = Ellipse({64, 42}, 33, 27) & RoundRect(0, 0, 128, 44, 0);
        p.Sticker(cap, Body(accent, 14, 44), line);
        p.Fill(DiagonalStripes(cap), WithAlpha(kWhite, 0.3f));
        p.Sticker(RoundRect(36, 36, 58, 46, 5) | RoundRect(70, 36, 92, 46, 5),
                  Paint::Vertical(36, Hex(0xBDF3FF), 46, Hex(0x5EC8F2)), line * 0.6f);
        break;
    }
    case Hat::GuardCap: {
        const Shape top = RoundPolygon({{26, 22}, {102, 22}, {94, 40}, {34, 40}}, 6);
        p.Sticker(top, Body(Hex(0x2F3E5C), 22, 40), line);
        p.Sticker(RoundRect(32, 38, 96, 46, 3), Hex(0x1D2738), line * 0.6f);
        p.Sticker(Star({64, 30}, 7, 3, 5), kGold, line * 0.4f);
        break;
    }
    case Hat::Bandana: {
        const Shape band = (Ellipse({64, 42}, 31, 22) & RoundRect(0, 0, 128, 40, 0)) |
                           RoundPolygon({{88, 34}, {108, 30}, {104, 44}}, 3);
        p.Sticker(band, Body(accent, 20, 44), line);
        p.Fill(Circle({50, 28}, 2.5f) | Circle({66, 24}, 2.5f) | Circle({78, 32}, 2.5f),
               WithAlpha(kWhite, 0.8f));
        break;
    }
    case Hat::None:
        break;
    }
}

} // namespace

// Paints back to front, with the neck and head after the long hair and the hat last; another order
// would let hair cover the face or the head cover the hat.
void StaffBust(Painter& p, Building b, float line) {
    const Look look = LookOf(b);
    const Color uniform = ThemeOf(b).accent;
    // Shoulders and uniform.
    const Shape body = RoundRect(18, 88, 110, 150, 30) & RoundRect(0, 0, 128, 124, 0);
    p.Shadow(body, 3, 4, 0.2f);
    p.Sticker(body, Body(uniform, 88, 124), line);
    const Shape collar = Polygon({{50, 88}, {64, 106}, {78, 88}});
    p.Sticker(collar, kWhite, line * 0.6f);
    // The neck, painted later, covers x 54 to 74 down to y 92, so the accessories keep out of that
    // area. Buildings without a case of their own, Unknown included, get the whistle.
    if (b == Building::CheckUp) {
        p.Sticker(Polyline(QuadCurve({44, 90}, {40, 112}, {56, 116}), 2.6f) |
                      Polyline(QuadCurve({84, 90}, {88, 112}, {72, 116}), 2.6f),
                  Hex(0x5E6F86), line * 0.3f);
        p.Sticker(Circle({64, 116}, 5), kSteel, line * 0.4f);
    } else if (b == Building::FrontHall || b == Building::FrontDesk) {
        p.Sticker(Polygon({{54, 94}, {64, 100}, {54, 106}}) | Polygon({{74, 94}, {64, 100}, {74, 106}}), kRed,
                  line * 0.4f);
    } else if (b == Building::Vault) {
        p.Sticker(Star({84, 106}, 8, 3.5f, 5), kGold, line * 0.4f);
    } else {
        // Trainers wear a whistle on a cord.
        p.Fill(Polyline({{52, 92}, {60, 110}}, 1.4f) | Polyline({{76, 92}, {68, 110}}, 1.4f), kInk);
        p.Sticker(RoundRect(58, 108, 74, 116, 3), Body(kSteel, 108, 116), line * 0.4f);
    }
    // Long hair falls behind the head and onto the shoulders; the neck sits in front of it.
    if (look.longHair) {
        const Shape locks =
            Ellipse({64, 56}, 36, 32) | RoundRect(28, 50, 46, 96, 9) | RoundRect(82, 50, 100, 96, 9);
        p.Sticker(locks, Body(look.hair, 24, 96), line);
    }
    p.Sticker(RoundRect(54, 74, 74, 92, 6), Darker(look.skin, 0.08f), line * 0.7f);
    const Shape head = Ellipse({64, 58}, 30, 29);
    const Shape ears = Circle({34, 62}, 7) | Circle({94, 62}, 7);
    p.Sticker(head | ears, look.skin, line);
    // Hair cap on top of the head.
    const Shape hair = (Ellipse({64, 52}, 32, 26) & RoundRect(0, 0, 128, 50, 0)) - Ellipse({76, 58}, 26, 16);
    // The ellipse taken away on the right leaves a fringe swept to one side. Growing the head by 2
    // lets the hair reach just over its edge while still following the curve.
    p.Fill(hair & head.Grown(2), look.hair);
    Eyes(p, {53, 62}, {75, 62}, 3.6f);
    Smile(p, {64, 70}, 8, 2.0f);
    Blush(p, {44, 72}, {84, 72}, 5);
    DrawHat(p, look.hat, uniform, line);
}

// Ears go first so that the head covers their inner parts; the cap goes last, over both.
void DogHead(Painter& p, float line, bool cap) {
    const Color coat = Hex(0xF2B36B), patch = Hex(0xFFF1DE), ear = Hex(0x9B5B34);
    const Shape earL = Ellipse({28, 58}, 14, 26).Rotated(20, {28, 58});
    const Shape earR = Ellipse({100, 58}, 14, 26).Rotated(-20, {100, 58});
    const Shape head = Ellipse({64, 64}, 38, 36);
    p.Shadow(head | earL | earR, 4, 5, 0.25f);
    p.Sticker(earL | earR, Body(ear, 32, 86), line);
    p.Sticker(head, Body(coat, 28, 100), line);
    const Shape muzzle = Ellipse({64, 82}, 22, 16);
    p.Fill(muzzle | Ellipse({64, 58}, 8, 18), patch);
    Eyes(p, {50, 62}, {78, 62}, 4.2f);
    p.Sticker(Ellipse({64, 74}, 8, 5.5f), kInk, 0);
    p.Fill(Ellipse({62, 72}, 2.5f, 1.5f), WithAlpha(kWhite, 0.7f));
    p.Fill(Arc({58, 82}, 6, 20, 150, 1.8f) | Arc({70, 82}, 6, 30, 160, 1.8f), kInk);
    // The tongue is cut off above y 88, the lowest point of the mouth arcs (centre 82 plus radius
    // 6), so it seems to hang from the mouth.
    p.Sticker(Ellipse({64, 92}, 6, 7) & RoundRect(0, 88, 128, 128, 0), Hex(0xFF7A8A), line * 0.4f);
    Blush(p, {40, 78}, {88, 78}, 5);
    if (cap) {
        const Shape crown = Ellipse({64, 36}, 32, 20) & RoundRect(0, 0, 128, 38, 0);
        const Shape visor = Ellipse({40, 38}, 24, 6).Rotated(-6, {40, 38});
        p.Sticker(crown | visor, Body(kRed, 16, 40), line);
        p.Fill(visor, Darker(kRed, 0.15f));
        p.Sticker(Circle({66, 26}, 6), kWhite, line * 0.4f);
    }
}

namespace {

// The gradient ends match the disc, since centre 66 and radius 50 give y 16 to 116; move them
// together.
void FaceBase(Painter& p, Color top, Color bottom, float line) {
    const Shape face = Circle({64, 66}, 50);
    p.Shadow(face, 4, 5, 0.25f);
    p.Sticker(face, Paint::Vertical(16, top, 116, bottom), line);
    p.Fill(Ellipse({46, 36}, 14, 8).Rotated(-25, {46, 36}), Color{1, 1, 1, 0.45f});
}

// A circle with a triangle on top, scaled by s. The triangle's base reaches 6s to each side where
// the circle reaches about 6.3s, so its corners stay hidden. The point rises 4s above tip: with
// tip y 70 and s 1, the drop spans y 66 to 87.
void Tear(Painter& p, Vec2 tip, float s, float line) {
    const Shape drop =
        Circle({tip.x, tip.y + 10 * s}, 7 * s) |
        Polygon({{tip.x - 6 * s, tip.y + 7 * s}, {tip.x, tip.y - 4 * s}, {tip.x + 6 * s, tip.y + 7 * s}});
    p.Sticker(drop, Paint::Vertical(tip.y, Hex(0xBDEBFF), tip.y + 18 * s, Hex(0x4AA8F0)), line * 0.6f);
}

} // namespace

bool MoodFace(Painter& p, const std::string& mood, float line) {
    const Color sunny = Hex(0xFFE066), sunnyDeep = Hex(0xFFB938);
    if (mood == "chenggong") { // success: a green seal with a tick
        Symbols::Disc(p, {64, 64}, 50, kGreen, line);
        // Two nested transforms shrink the mark about its centre: the inner one moves {64, 64} to
        // the origin, the outer one scales by 0.72 and moves it to {64, 66}. Dividing line by 0.72
        // cancels the scaling of the outline. Each Push needs its Pop, or later drawing stays
        // shifted.
        p.Push({64, 66}, 0.72f);
        p.Push({-64, -64});
        Symbols::CheckMark(p, line / 0.72f, kWhite);
        p.Pop();
        p.Pop();
        Symbols::Sparkle(p, {104, 20}, 10, kGold);
        return true;
    }
    if (mood == "shibai") { // failure: a red seal with a cross
        Symbols::Disc(p, {64, 64}, 50, kRed, line);
        p.Push({64, 64}, 0.7f);
        p.Push({-64, -64});
        Symbols::Cross(p, line / 0.7f, kWhite);
        p.Pop();
        p.Pop();
        return true;
    }
    if (mood == "xinsui") { // heartbroken: a heart cracked in two
        // Both halves are cut along this one line, so their edges match. Two added corners far to
        // the left or right close it into an area covering that side, from y 16 to 120 only.
        const std::vector<Vec2> crack = {{64, 16}, {56, 38}, {70, 56}, {54, 78}, {66, 96}, {64, 120}};
        std::vector<Vec2> leftSide = crack, rightSide = crack;
        leftSide.insert(leftSide.end(), {{-10, 120}, {-10, 16}});
        rightSide.insert(rightSide.end(), {{140, 120}, {140, 16}});
        const Shape heart = Heart({64, 66}, 52);
        // Each half turns about a point near the bottom, so the top, some 90 units away, swings
        // about 13 units while the tip hardly moves; the 4-unit shift parts the halves there too.
        const Shape left = (heart & Polygon(leftSide)).Rotated(-8, {60, 110}).Moved(-4, 0);
        const Shape right = (heart & Polygon(rightSide)).Rotated(8, {68, 110}).Moved(4, 0);
        p.Shadow(left | right, 4, 5, 0.25f);
        p.Sticker(left, Body(kRed, 18, 114), line);
        p.Sticker(right, Body(kRed, 18, 114), line);
        p.Fill(Ellipse({38, 46}, 8, 5).Rotated(-40, {38, 46}), Color{1, 1, 1, 0.55f});
        return true;
    }
    if (mood == "kaixin") { // happy
        FaceBase(p, sunny, sunnyDeep, line);
        p.Fill(Arc({46, 60}, 8, 200, 340, 3.2f) | Arc({82, 60}, 8, 200, 340, 3.2f), kInk);
        const Shape mouth = Ellipse({64, 80}, 22, 18) & RoundRect(0, 80, 128, 128, 0);
        p.Sticker(mouth, Hex(0xC8324A), line * 0.6f);
        p.Fill(Ellipse({64, 94}, 11, 6) & mouth, Hex(0xFF8FA0));
        Blush(p, {34, 76}, {94, 76}, 8);
        return true;
    }
    if (mood == "shengqi") { // angry
        FaceBase(p, Hex(0xFF9A7A), Hex(0xF2545B), line);
        p.Fill(Segment({34, 46}, {56, 56}, 3.5f) | Segment({94, 46}, {72, 56}, 3.5f), kInk);
        Eyes(p, {48, 64}, {80, 64}, 5);
        p.Fill(Arc({64, 100}, 16, 220, 320, 3.2f), kInk);
        // The cartoon anger mark.
        p.Push({100, 26}, 0.3f);
        const Shape vein = Arc({-18, -18}, 14, 0, 90, 5) | Arc({18, -18}, 14, 90, 180, 5) |
                           Arc({18, 18}, 14, 180, 270, 5) | Arc({-18, 18}, 14, 270, 360, 5);
        // Dividing by 0.3 cancels the scale of the Push, and 0.5 then halves the outline: a line
        // of 3 is passed as 5 and comes out as 1.5.
        p.Sticker(vein, kRed, line / 0.3f * 0.5f);
        p.Pop();
        return true;
    }
    if (mood == "shangxin") { // sad
        FaceBase(p, Hex(0xFFE58F), Hex(0xA9C9F0), line);
        p.Fill(Segment({36, 52}, {54, 46}, 3.0f) | Segment({92, 52}, {74, 46}, 3.0f), kInk);
        Eyes(p, {48, 64}, {80, 64}, 4.5f);
        p.Fill(Arc({64, 100}, 15, 215, 325, 3.2f), kInk);
        Tear(p, {82, 70}, 1.0f, line);
        return true;
    }
    if (mood == "jiannan") { // hardship: straining, sweating
        FaceBase(p, sunny, sunnyDeep, line);
        p.Fill(Polyline({{36, 56}, {52, 62}, {36, 68}}, 3.0f) |
                   Polyline({{92, 56}, {76, 62}, {92, 68}}, 3.0f),
               kInk);
        const Shape teeth = RoundRect(42, 80, 86, 98, 8);
        p.Sticker(teeth, kWhite, line * 0.6f);
        p.Fill(Segment({44, 89}, {84, 89}, 1.3f) | Segment({57, 82}, {57, 96}, 1.3f) |
                   Segment({71, 82}, {71, 96}, 1.3f),
               WithAlpha(kInk, 0.7f));
        Tear(p, {100, 26}, 1.1f, line);
        return true;
    }
    // Each branch above returns, so this point is reached only when no name matched exactly,
    // including by letter case.
    FaceBase(p, sunny, sunnyDeep, line);
    Eyes(p, {48, 62}, {80, 62}, 4.5f);
    p.Fill(Segment({50, 88}, {78, 88}, 3.0f), kInk);
    return false;
}

} // namespace Quillon::Tools::Characters
