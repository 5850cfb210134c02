/*
 * Draws single pictures as layers of filled shapes, nearly all of them laid out in a box of 128 by
 * 128 units around (64, 64). The usual path is to build a silhouette, lay down its shadow, draw it
 * as a sticker and then add details, so the order of the calls decides what covers what. The
 * caller's `line` sets the main outline, and smaller parts use a fraction of it. Pictures that
 * turn or scale themselves push frames on the painter and must pop each one, or whatever is drawn
 * next would inherit them.
 */
#include "Symbols.h"

#include "Style.h"

namespace Quillon::Tools::Symbols {

using namespace Style;

namespace {
// The standard fill: a little lighter at the top than at the bottom.
Paint Body(Color base, float y0, float y1) {
    // The two heights should match the top and bottom of the shape, because the blend stays at its
    // end colours beyond them.
    return Paint::Vertical(y0, Lighter(base, 0.22f), y1, Darker(base, 0.06f));
}

// At s = 1 the paw reaches 25 units to either side of c, 26 above it and 22 below, so c lies near
// the middle of the whole print and not of the pad.
Shape PawShape(Vec2 c, float s) {
    Shape pad = Ellipse({c.x, c.y + 8 * s}, 17 * s, 14 * s);
    Shape toes = Ellipse({c.x - 18 * s, c.y - 8 * s}, 7 * s, 9 * s) |
                 Ellipse({c.x - 6 * s, c.y - 17 * s}, 7 * s, 9 * s) |
                 Ellipse({c.x + 6 * s, c.y - 17 * s}, 7 * s, 9 * s) |
                 Ellipse({c.x + 18 * s, c.y - 8 * s}, 7 * s, 9 * s);
    return pad | toes;
}
} // namespace

// Sizes follow r and `line` instead of the 128-unit box, so a disc can be placed anywhere at any
// size. With r = 50 the shading bands are 8 units deep.
void Disc(Painter& p, Vec2 c, float r, Color fill, float line) {
    const Shape disc = Circle(c, r);
    p.Shadow(disc, line * 0.8f, line * 1.2f, 0.25f);
    p.Sticker(disc, Body(fill, c.y - r, c.y + r), line);
    p.Shade(disc, r * 0.16f, 0.28f, 0.12f);
}

void Sparkle(Painter& p, Vec2 c, float r, Color fill) {
    // With four tips and no rotation, the tips point right, down, left and up. The small inner
    // radius makes them thin.
    p.Fill(Star(c, r, r * 0.28f, 4, 0.0f), fill);
}

void Coin(Painter& p, float line) {
    const Shape coin = Circle({64, 64}, 50);
    p.Shadow(coin, 4, 5, 0.25f);
    p.Sticker(coin, Body(kGold, 14, 114), line);
    // The ring runs from 37.4 to 40.6 units from the centre and leaves room for the paw inside it.
    p.Fill(Circle({64, 64}, 39).Onion(1.6f), WithAlpha(kGoldDark, 0.9f));
    p.Fill(PawShape({64, 66}, 1.05f), kGoldDark);
    // What is left of the coin after removing a copy 7 units lower is a crescent along the upper
    // rim. It comes after the paw and ring so that the light lies over them.
    p.Fill(coin - coin.Moved(0, 7), Color{1, 1, 1, 0.4f});
    p.Fill(Ellipse({44, 36}, 9, 5).Rotated(-35, {44, 36}), Color{1, 1, 1, 0.65f});
}

void CoinStack(Painter& p, float line) {
    // Goes from the bottom coin at y = 100 up to the one at y = 58, so each coin covers the back
    // of the one below it.
    for (int i = 0; i < 4; ++i) {
        const float y = 100 - i * 14.0f;
        // The ellipse is the lower rim and the rectangle the side wall, 8 units high. The lighter
        // ellipse drawn afterwards at y - 8 is the top face.
        const Shape layer = Ellipse({50, y}, 36, 12) | RoundRect(14, y - 8, 86, y, 0).Moved(0, 0);
        p.Sticker(layer, Body(kGold, y - 12, y + 12), line * 0.8f);
        p.Fill(Ellipse({50, y - 8}, 34, 10), Lighter(kGold, 0.3f));
    }
    p.Push({52, 14}, 0.55f);
    // The frame shrinks everything to 0.55, so the width is divided by the same factor first: 4
    // becomes about 7.27 and ends up as 4 again, matching an outline of normal size.
    Coin(p, line / 0.55f);
    p.Pop();
}

void Diamond(Painter& p, float line) {
    const std::vector<Vec2> outline = {{36, 26}, {92, 26}, {116, 52}, {64, 112}, {12, 52}};
    const Shape gem = RoundPolygon(outline, 3);
    p.Shadow(gem, 4, 5, 0.25f);
    p.Sticker(gem, Paint::Vertical(26, Hex(0x9EEBFF), 112, Hex(0x2E8FE0)), line);
    // Facets: a bright table on top, darker pavilion facets below.
    p.Fill(Polygon({{36, 26}, {92, 26}, {80, 52}, {48, 52}}), Hex(0xD8F7FF));
    p.Fill(Polygon({{12, 52}, {48, 52}, {64, 112}}), Hex(0x63C6F5));
    p.Fill(Polygon({{80, 52}, {116, 52}, {64, 112}}), Hex(0x3C9BE6));
    // Polyline takes a half width, so the seams are 0.7 times `line` thick: 2.8 units for a line
    // of 4.
    const float w = line * 0.35f;
    // All seams are joined into one shape and filled once. Filled one by one, the see-through ink
    // would be darker where they meet.
    p.Fill(Polyline({{12, 52}, {116, 52}}, w) | Polyline({{48, 52}, {64, 112}, {80, 52}}, w) |
               Polyline({{36, 26}, {48, 52}}, w) | Polyline({{92, 26}, {80, 52}}, w),
           WithAlpha(kInk, 0.45f));
    Sparkle(p, {94, 30}, 13, kWhite);
}

void Lightning(Painter& p, float line) {
    const Shape bolt =
        RoundPolygon({{74, 8}, {28, 72}, {58, 72}, {46, 120}, {100, 50}, {70, 50}, {90, 8}}, 3);
    p.Shadow(bolt, 4, 5, 0.25f);
    p.Sticker(bolt, Paint::Vertical(8, Hex(0xFFF07A), 120, Hex(0xFFB01F)), line);
    // This pale strip follows the bolt's upper left edge and lies just inside it.
    p.Fill(Polygon({{74, 8}, {82, 8}, {44, 64}, {36, 64}}), Color{1, 1, 1, 0.45f});
}

void Plus(Painter& p, float line, Color fill) {
    // Joining both bars before drawing makes the outline follow the cross instead of running
    // through its middle.
    const Shape plus = RoundRect(48, 16, 80, 112, 10) | RoundRect(16, 48, 112, 80, 10);
    p.Shadow(plus, 4, 5, 0.25f);
    p.Sticker(plus, Body(fill, 16, 112), line);
}

void Queue(Painter& p, float line) {
    // Three figures in a line, the nearest one largest.
    const float xs[] = {96, 68, 38}, scale[] = {0.72f, 0.86f, 1.0f};
    const Color colours[] = {Hex(0xC9B8FF), Hex(0xE3DAFF), kWhite};
    // Runs from the farthest figure to the nearest, so that nearer ones overlap those behind.
    for (int i = 0; i < 3; ++i) {
        const float s = scale[i], x = xs[i], base = 112;
        // The ellipse is centred on the base line and the rectangle keeps its upper half, which
        // gives shoulders with a flat bottom. The rectangle is wider and taller than that half, so
        // it trims nothing else.
        const Shape body =
            Ellipse({x, base}, 24 * s, 30 * s) & RoundRect(x - 30, base - 40 * s, x + 30, base, 0);
        const Shape head = Circle({x, base - 46 * s}, 15 * s);
        p.Sticker(body | head, colours[i], line);
    }
}

void Desk(Painter& p, float line) {
    const Shape counter = RoundRect(20, 58, 108, 108, 8);
    const Shape top = RoundRect(12, 48, 116, 62, 6);
    p.Shadow(counter | top, 4, 5, 0.25f);
    p.Sticker(counter, Body(kWood, 58, 108), line);
    p.Fill(RoundRect(32, 70, 96, 98, 6), Darker(kWood, 0.12f));
    // Drawn after the counter, because the slab overlaps its upper edge between y = 58 and 62.
    p.Sticker(top, Body(Hex(0xF4C38A), 48, 62), line);
    const Shape bell =
        (Ellipse({64, 44}, 16, 14) & RoundRect(40, 20, 88, 44, 0)) | RoundRect(44, 42, 84, 48, 3);
    p.Sticker(bell | Circle({64, 26}, 4), Body(kGold, 28, 48), line * 0.8f);
}

void Star(Painter& p, float line, Color fill) {
    // The corners are listed here because RoundPolygon needs the points themselves. They alternate
    // between 54 and 24 units from the centre in steps of 36 degrees, starting with the tip at
    // (64, 14).
    const Shape star = RoundPolygon(
        [] {
            std::vector<Vec2> v;
            for (int i = 0; i < 10; ++i)
                v.push_back(Polar({64, 68}, (i % 2 == 0) ? 54.0f : 24.0f, -90.0f + 36.0f * i));
            return v;
        }(),
        4);
    p.Shadow(star, 4, 5, 0.25f);
    p.Sticker(star, Body(fill, 14, 116), line);
    // A dark strength of zero leaves out the lower band.
    p.Shade(star, 7, 0.3f, 0.0f);
}

void Clock(Painter& p, float line) {
    const Shape bells = Circle({34, 26}, 13) | Circle({94, 26}, 13);
    const Shape legs = Segment({36, 104}, {28, 116}, 5) | Segment({92, 104}, {100, 116}, 5);
    // Bells and legs come before the face, which hides their inner ends.
    p.Sticker(bells | legs, Body(kRed, 12, 40), line);
    const Shape face = Circle({64, 68}, 44);
    p.Shadow(face, 4, 5, 0.25f);
    p.Sticker(face, Body(kRed, 24, 112), line);
    p.Fill(Circle({64, 68}, 34), kPaper);
    // One dot every 30 degrees, starting at the right. Each third dot is larger, which marks the
    // top, right, bottom and left.
    for (int i = 0; i < 12; ++i)
        p.Fill(Circle(Polar({64, 68}, 27, 30.0f * i), i % 3 == 0 ? 3.2f : 2.0f), kInk);
    p.Fill(Segment({64, 68}, {64, 46}, 3.5f) | Segment({64, 68}, {80, 74}, 3.5f), kInk);
    p.Fill(Circle({64, 68}, 5), kRed);
}

void Lock(Painter& p, float line) {
    // Angles grow clockwise with y down, so 180 to 360 is the upper half of the ring. The two
    // segments carry its ends down to y = 64, behind the body that starts at 56 and is drawn
    // later.
    const Shape shackle =
        Arc({64, 52}, 24, 180, 360, 8) | Segment({40, 52}, {40, 64}, 8) | Segment({88, 52}, {88, 64}, 8);
    p.Sticker(shackle, Body(kSteel, 20, 64), line);
    const Shape body = RoundRect(22, 56, 106, 116, 16);
    p.Shadow(body, 4, 5, 0.25f);
    p.Sticker(body, Body(kGold, 56, 116), line);
    p.Shade(body, 7);
    p.Fill(Circle({64, 80}, 9) | RoundPolygon({{58, 82}, {70, 82}, {74, 102}, {54, 102}}, 3), kInk);
}

void Arrow(Painter& p, float line, Color fill, bool up) {
    // The first frame puts the origin at the centre and turns there; the second moves it back so
    // that the points can use the usual box. For a down arrow the tip (64, 10) becomes (0, -54),
    // turns to (0, 54) and lands at (64, 118).
    p.Push({64, 64}, 1.0f, up ? 0.0f : 180.0f);
    p.Push({-64, -64});
    const Shape arrow =
        RoundPolygon({{64, 10}, {114, 62}, {84, 62}, {84, 116}, {44, 116}, {44, 62}, {14, 62}}, 5);
    // The offset is measured in the turned frame, so it is negated for a down arrow to make the
    // shadow still fall downwards on the picture.
    p.Shadow(arrow, up ? 4.0f : -4.0f, 5, 0.25f);
    p.Sticker(arrow, Paint::Vertical(10, Lighter(fill, 0.25f), 116, Darker(fill, 0.1f)), line);
    p.Fill(Polygon({{64, 20}, {100, 56}, {88, 56}, {64, 32}}), Color{1, 1, 1, 0.4f});
    p.Pop();
    p.Pop();
}

void CheckMark(Painter& p, float line, Color fill) {
    // The last number is a half width, so the stroke is 22 units thick before the outline is
    // added.
    const Shape mark = Polyline({{26, 66}, {52, 92}, {102, 36}}, 11);
    p.Shadow(mark, 4, 4, 0.25f);
    p.Sticker(mark, fill, line);
}

void Cross(Painter& p, float line, Color fill) {
    const Shape x = Segment({32, 32}, {96, 96}, 11) | Segment({96, 32}, {32, 96}, 11);
    p.Shadow(x, 4, 4, 0.25f);
    p.Sticker(x, fill, line);
}

void PriceTag(Painter& p, float line) {
    p.Push({64, 64}, 1.0f, -35.0f);
    p.Push({-64, -64});
    const Shape tag =
        RoundPolygon({{30, 40}, {64, 10}, {98, 40}, {98, 114}, {30, 114}}, 8) - Circle({64, 38}, 8);
    p.Shadow(tag, 4, 5, 0.25f);
    p.Sticker(tag, Body(kOrange, 10, 114), line);
    p.Fill(RoundRect(44, 62, 84, 70, 4) | RoundRect(44, 80, 76, 88, 4), Color{1, 1, 1, 0.7f});
    p.Pop();
    p.Pop();
    // Drawn after both pops, so these points are in the upright box and don't turn with the tag.
    p.Fill(Polyline(QuadCurve({64, 30}, {40, 4}, {20, 20}), 2.5f), kInk);
}

void Hourglass(Painter& p, float line) {
    // The two middle points are 12 units apart and form the neck. The sand shapes below stay
    // inside this outline.
    const Shape glass = RoundPolygon({{30, 22}, {98, 22}, {70, 64}, {98, 106}, {30, 106}, {58, 64}}, 6);
    p.Sticker(glass, Color{0.85f, 0.95f, 1.0f, 1.0f}, line);
    p.Fill(Polygon({{42, 32}, {86, 32}, {66, 58}, {62, 58}}), kGold);
    p.Fill(Polygon({{64, 70}, {88, 100}, {40, 100}}), kGold);
    p.Fill(Segment({64, 60}, {64, 96}, 1.5f), kGoldDark);
    // The bars come last and cover the glass's upper and lower edges, which they overlap by 2
    // units.
    const Shape frame = RoundRect(20, 10, 108, 24, 6) | RoundRect(20, 104, 108, 118, 6);
    p.Sticker(frame, Body(kWood, 10, 118), line);
}

void Gear(Painter& p, float line, Color fill) {
    Shape gear = Circle({64, 64}, 38);
    // Each tooth is the same upright block turned around the centre. It starts 24 units out,
    // inside the disc of radius 38, and ends at 54, so 16 units of it stand out.
    for (int i = 0; i < 8; ++i)
        gear = gear | RoundRect(54, 10, 74, 40, 5).Rotated(45.0f * i, {64, 64});
    gear = gear - Circle({64, 64}, 16);
    p.Shadow(gear, 4, 5, 0.25f);
    p.Sticker(gear, Body(fill, 10, 118), line);
    p.Shade(gear, 6);
}

void Flask(Painter& p, float line) {
    const Shape flask =
        RoundRect(50, 10, 78, 50, 4) | RoundPolygon({{50, 44}, {78, 44}, {112, 110}, {16, 110}}, 10);
    p.Shadow(flask, 4, 5, 0.25f);
    p.Sticker(flask, Color{0.88f, 0.96f, 1.0f, 1.0f}, line);
    // The liquid is the flask made slightly smaller and cut level at y = 72. The inset, 1.6 units
    // for a line of 4, leaves a rim of glass visible around it.
    const Shape liquid = flask.Grown(-line * 0.4f) & RoundRect(0, 72, 128, 128, 0);
    p.Fill(liquid, Paint::Vertical(72, Hex(0x7CF0A8), 110, Hex(0x2FBF71)));
    p.Fill(Circle({52, 92}, 6) | Circle({72, 84}, 4) | Circle({80, 98}, 5), Color{1, 1, 1, 0.7f});
    p.Sticker(RoundRect(42, 6, 86, 18, 5), Body(kSteel, 6, 18), line * 0.8f);
}

void Chest(Painter& p, float line, bool open) {
    const Shape body = RoundRect(14, 58, 114, 114, 10);
    p.Shadow(body, 4, 5, 0.3f);
    // The raised lid, the glow and the coins are drawn before the body, which then hides their
    // lower parts so that they seem to be inside.
    if (open) {
        const Shape lid = RoundRect(18, 20, 110, 48, 12).Rotated(-8, {64, 48});
        p.Sticker(lid, Body(kWood, 20, 48), line);
        // The glow fades to a fully transparent colour 50 units from the centre, and the blur
        // softens the ellipse's own edge.
        p.Fill(Ellipse({64, 58}, 54, 26),
               Paint::Radial({64, 58}, 50, Hex(0xFFF6B0), Color{1, 0.9f, 0.4f, 0.0f}), 4);
        for (int i = 0; i < 5; ++i)
            p.Sticker(Circle({32.0f + 16 * i, 58 - (i % 2) * 6.0f}, 9), Body(kGold, 48, 68), line * 0.6f);
    }
    p.Sticker(body, Body(kWood, 58, 114), line);
    if (!open) {
        // Cutting the rounded box at y = 62 gives the lid a flat lower edge. It is drawn after the
        // body and overlaps its top by 4 units.
        const Shape lid = RoundRect(14, 30, 114, 66, 16) & RoundRect(0, 0, 128, 62, 0);
        p.Sticker(lid, Body(Lighter(kWood, 0.1f), 30, 62), line);
    }
    // On a closed chest the bands start at the lid's top, y = 30; on an open one they start at the
    // body's top, because the lid has moved away.
    const Shape bands = RoundRect(30, open ? 58 : 30, 42, 114, 3) | RoundRect(86, open ? 58 : 30, 98, 114, 3);
    p.Sticker(bands, Body(kGold, 30, 114), line * 0.6f);
    p.Sticker(RoundRect(52, 58, 76, 80, 5), Body(kGold, 58, 80), line * 0.7f);
    p.Fill(Circle({64, 67}, 3.5f), kInk);
}

void PointingHand(Painter& p, float line) {
    // The hand is drawn upright and tilted to the left by the frame: the finger's end point (56,
    // 14) lands near (41, 19).
    p.Push({64, 64}, 1.0f, -18.0f);
    p.Push({-64, -64});
    const Shape finger = Segment({56, 60}, {56, 14}, 11);
    const Shape palm = RoundRect(42, 54, 100, 108, 22);
    const Shape knuckles = Circle({72, 58}, 11) | Circle({86, 62}, 10) | Circle({96, 70}, 9);
    const Shape thumb = Segment({48, 88}, {30, 70}, 10);
    // The parts become one silhouette, so no outline shows between finger, palm, knuckles and
    // thumb. The short creases added later separate the fingers again.
    const Shape hand = finger | palm | knuckles | thumb;
    p.Shadow(hand, 5, 6, 0.3f);
    p.Sticker(hand, Paint::Vertical(10, kWhite, 110, Hex(0xE8E2F0)), line);
    p.Fill(Segment({72, 66}, {72, 76}, 1.6f) | Segment({86, 70}, {86, 80}, 1.6f), WithAlpha(kInk, 0.5f));
    const Shape cuff = RoundRect(50, 104, 104, 122, 6);
    p.Sticker(cuff, Body(kBlue, 104, 122), line);
    p.Pop();
    p.Pop();
}

void HeartShape(Painter& p, float line, Color fill) {
    // With a radius of 52 the heart spans x = 12 to 116, which leaves room for the outline in the
    // box.
    const Shape heart = Heart({64, 66}, 52);
    p.Shadow(heart, 4, 5, 0.25f);
    p.Sticker(heart, Body(fill, 18, 114), line);
    p.Fill(Ellipse({42, 44}, 10, 6).Rotated(-40, {42, 44}), Color{1, 1, 1, 0.6f});
}

void Gift(Painter& p, float line) {
    const Shape box = RoundRect(20, 54, 108, 114, 8);
    const Shape lid = RoundRect(12, 38, 116, 60, 8);
    p.Shadow(box | lid, 4, 5, 0.25f);
    p.Sticker(box, Body(kRed, 54, 114), line);
    p.Sticker(lid, Body(Lighter(kRed, 0.1f), 38, 60), line);
    // The ribbon comes after box and lid so that it runs over both, and the bow then covers its
    // upper end.
    p.Sticker(RoundRect(56, 38, 72, 114, 2), Body(kGold, 38, 114), line * 0.6f);
    const Shape bow =
        Ellipse({48, 28}, 16, 10).Rotated(20, {48, 28}) | Ellipse({80, 28}, 16, 10).Rotated(-20, {80, 28});
    p.Sticker(bow | Circle({64, 34}, 7), Body(kGold, 16, 40), line * 0.8f);
}

void Calendar(Painter& p, float line) {
    const Shape page = RoundRect(16, 24, 112, 114, 12);
    p.Shadow(page, 4, 5, 0.25f);
    p.Sticker(page, kPaper, line);
    // Intersecting with the page keeps the red header inside the page's rounded top corners.
    p.Fill(page & RoundRect(0, 0, 128, 50, 0), kRed);
    p.Fill(RoundRect(16, 48, 112, 52, 0), WithAlpha(kInk, 0.3f));
    // Cells are 12 by 10 units, placed every 20 units across and 16 down. The marked one, in the
    // middle row and third column, starts at (68, 76).
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
            p.Fill(RoundRect(28.0f + c * 20, 60.0f + r * 16, 40.0f + c * 20, 70.0f + r * 16, 3),
                   r == 1 && c == 2 ? kRed : kSteel);
    p.Sticker(RoundRect(36, 12, 46, 36, 5) | RoundRect(82, 12, 92, 36, 5), Body(kSteel, 12, 36), line * 0.7f);
}

void LuckyWheel(Painter& p, float line) {
    const Shape wheel = Circle({64, 68}, 48);
    p.Shadow(wheel, 4, 5, 0.25f);
    p.Sticker(wheel, kWhite, line);
    const Color sectors[] = {kRed, kGold, kBlue, kGreen, kPurple, kOrange, kPink, Hex(0x4FD1C5)};
    // The loop counts must match the eight colours, with 45 degrees for each sector. The first
    // sector starts at the top and the rest follow clockwise.
    for (int i = 0; i < 8; ++i) {
        const float a0 = -90.0f + 45.0f * i, a1 = a0 + 45.0f;
        // The wedge reaches 60 units out so that its straight outer sides stay clear of the circle
        // of radius 42 that trims it. The wheel's radius is 48, so a white rim of 6 units remains.
        const Shape wedge = Polygon(
            {{64, 68}, Polar({64, 68}, 60, a0), Polar({64, 68}, 60, (a0 + a1) / 2), Polar({64, 68}, 60, a1)});
        p.Fill(wedge & Circle({64, 68}, 42), sectors[i]);
    }
    // A second loop, because a spoke drawn along with its sector would be half covered by the next
    // sector.
    for (int i = 0; i < 8; ++i)
        p.Fill(Segment({64, 68}, Polar({64, 68}, 42, -90.0f + 45.0f * i), 1.2f), WithAlpha(kInk, 0.5f));
    p.Sticker(Circle({64, 68}, 9), Body(kGold, 59, 77), line * 0.7f);
    // The pointer hangs over the rim and is drawn last; the wheel's top is at y = 20.
    p.Sticker(RoundPolygon({{52, 8}, {76, 8}, {64, 30}}, 3), Body(kRed, 8, 30), line * 0.8f);
}

void PlayScreen(Painter& p, float line) {
    const Shape screen = RoundRect(12, 24, 116, 100, 14);
    p.Shadow(screen, 4, 5, 0.25f);
    p.Sticker(screen, Body(kBlue, 24, 100), line);
    p.Fill(RoundRect(22, 34, 106, 90, 8), Paint::Vertical(34, Hex(0x6FE0FF), 90, Hex(0x3A9BE8)));
    p.Sticker(RoundPolygon({{54, 44}, {84, 62}, {54, 80}}, 4), kWhite, line * 0.7f);
    p.Sticker(RoundRect(48, 104, 80, 114, 4), Body(kSteel, 104, 114), line * 0.7f);
}

void Clipboard(Painter& p, float line) {
    const Shape board = RoundRect(20, 18, 108, 118, 12);
    p.Shadow(board, 4, 5, 0.25f);
    p.Sticker(board, Body(kWood, 18, 118), line);
    p.Sticker(RoundRect(30, 30, 98, 108, 6), kPaper, line * 0.5f);
    // The clip comes after the paper because it overlaps the paper's upper edge.
    p.Sticker(RoundRect(44, 10, 84, 30, 8), Body(kSteel, 10, 30), line * 0.8f);
    for (int i = 0; i < 3; ++i) {
        const float y = 50.0f + 20 * i;
        p.Fill(Polyline({{38, y}, {44, y + 6}, {54, y - 6}}, 2.6f), kGreenDark);
        p.Fill(RoundRect(60, y - 3, 90, y + 3, 3), kSteel);
    }
}

void Hammer(Painter& p, float line) {
    p.Push({64, 64}, 1.0f, 40.0f);
    p.Push({-64, -64});
    // The handle is drawn first, so the head covers its upper end and also casts its shadow on it.
    p.Sticker(RoundRect(56, 40, 72, 120, 6), Body(kWood, 40, 120), line);
    const Shape head = RoundRect(28, 16, 100, 46, 8);
    p.Shadow(head, 4, 5, 0.25f);
    p.Sticker(head, Body(kSteel, 16, 46), line);
    p.Shade(head, 5);
    p.Pop();
    p.Pop();
}

void LightBulb(Painter& p, float line) {
    const Shape bulb = Circle({64, 52}, 38) | RoundPolygon({{42, 72}, {86, 72}, {78, 96}, {50, 96}}, 4);
    // The glow lies behind the bulb. Its outer colour is the same yellow with zero alpha, so it
    // fades out without changing hue.
    p.Fill(Circle({64, 52}, 56),
           Paint::Radial({64, 52}, 56, Color{1, 0.95f, 0.5f, 0.55f}, Color{1, 0.95f, 0.5f, 0}), 2);
    p.Sticker(bulb, Paint::Vertical(14, Hex(0xFFF6A8), 96, Hex(0xFFC933)), line);
    p.Fill(Ellipse({50, 38}, 9, 13).Rotated(30, {50, 38}), Color{1, 1, 1, 0.7f});
    p.Sticker(RoundRect(48, 94, 80, 116, 6), Body(kSteel, 94, 116), line);
    p.Fill(Segment({50, 102}, {78, 102}, 1.5f) | Segment({50, 109}, {78, 109}, 1.5f), WithAlpha(kInk, 0.5f));
}

void Paw(Painter& p, float line, Color fill) {
    // At twice the size the print spans x = 14 to 114 and y = 18 to 114.
    const Shape paw = PawShape({64, 70}, 2.0f);
    p.Shadow(paw, 4, 5, 0.25f);
    p.Sticker(paw, Body(fill, 20, 110), line);
}

void Speaker(Painter& p, float line) {
    const Shape box = RoundPolygon({{16, 46}, {40, 46}, {70, 18}, {70, 110}, {40, 82}, {16, 82}}, 6);
    p.Shadow(box, 4, 5, 0.25f);
    p.Sticker(box, Body(kBlue, 18, 110), line);
    // Both waves share a centre on the speaker's right edge and sweep from -45 to 45 degrees, so
    // they open to the right.
    p.Fill(Arc({70, 64}, 22, -45, 45, 4.5f) | Arc({70, 64}, 40, -45, 45, 4.5f), kInk);
}

void MusicNote(Painter& p, float line) {
    // Heads, stems and beam are joined so that a single outline surrounds the whole note. The
    // beam's slanted ends line up with the outer sides of the two stems.
    const Shape note = Ellipse({40, 96}, 18, 13).Rotated(-20, {40, 96}) |
                       Ellipse({92, 84}, 18, 13).Rotated(-20, {92, 84}) | RoundRect(50, 24, 60, 96, 4) |
                       RoundRect(102, 14, 112, 84, 4) |
                       RoundPolygon({{50, 24}, {112, 12}, {112, 34}, {50, 46}}, 3);
    p.Shadow(note, 4, 5, 0.25f);
    p.Sticker(note, Body(kPurple, 12, 110), line);
}

void Phone(Painter& p, float line) {
    const Shape phone = RoundRect(38, 12, 90, 116, 12);
    p.Shadow(phone, 4, 5, 0.25f);
    p.Sticker(phone, Body(kInk, 12, 116), line * 0.5f);
    p.Fill(RoundRect(44, 24, 84, 98, 5), Paint::Vertical(24, Hex(0x8FE3FF), 98, Hex(0x4AA8F0)));
    p.Fill(Circle({64, 106}, 4), kSteel);
    // The ranges around 180 and 0 degrees put one wave on either side of the phone. The outer pair
    // below has a larger radius and a narrower sweep.
    p.Fill(Arc({64, 64}, 38, 150, 210, 3.5f) | Arc({64, 64}, 38, -30, 30, 3.5f), kInk);
    p.Fill(Arc({64, 64}, 50, 155, 205, 3.5f) | Arc({64, 64}, 50, -25, 25, 3.5f), kInk);
}

void Envelope(Painter& p, float line) {
    const Shape env = RoundRect(12, 30, 116, 104, 10);
    p.Shadow(env, 4, 5, 0.25f);
    p.Sticker(env, kPaper, line);
    p.Fill(Polyline({{16, 36}, {64, 72}, {112, 36}}, 3.0f), kInk);
    // The lower folds are thinner and fainter than the flap, so the flap stands out.
    p.Fill(Polyline({{16, 98}, {50, 66}}, 2.0f) | Polyline({{112, 98}, {78, 66}}, 2.0f),
           WithAlpha(kInk, 0.5f));
}

void FastForward(Painter& p, float line) {
    // Rounding pulls the first tip back from x = 64 to about 60.4, just short of the second arrow
    // at 62. With a line of 4 the outlines close that gap.
    const Shape arrows =
        RoundPolygon({{14, 24}, {64, 64}, {14, 104}}, 6) | RoundPolygon({{62, 24}, {112, 64}, {62, 104}}, 6);
    p.Shadow(arrows, 4, 5, 0.25f);
    p.Sticker(arrows, Body(kBlue, 24, 104), line);
}

void Bone(Painter& p, float line) {
    // The shaft runs into the circles at both ends, so the union leaves no seam. The circles reach
    // from y = 42 to 86, the range given to the fill.
    const Shape bone = Segment({34, 64}, {94, 64}, 10) | Circle({30, 54}, 12) | Circle({30, 74}, 12) |
                       Circle({98, 54}, 12) | Circle({98, 74}, 12);
    p.Shadow(bone, 4, 5, 0.25f);
    p.Sticker(bone, Body(kPaper, 42, 86), line);
}

} // namespace Quillon::Tools::Symbols
