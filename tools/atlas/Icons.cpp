/*
 * Composes the finished icons and pictures by layering symbols, motifs and characters on a Painter
 * supplied by the caller. Tile lays a background, Place fits a 128-unit drawing to a spot, and
 * Badge puts one on a disc; the picture functions call these back to front, so later layers cover
 * earlier ones. Drawings travel as SymbolFn callables that take the painter and an outline width,
 * which lets WithArrow wrap one drawing inside another. The state they share is the painter's
 * transform, which Place pushes and pops around each drawing.
 */
#include "Icons.h"

#include "Characters.h"
#include "Style.h"
#include "Symbols.h"

#include <functional>
#include <string>

namespace Quillon::Tools::Icons {

using namespace Style;

namespace {

using SymbolFn = std::function<void(Painter&, float line)>;

// Draws a 128-unit symbol scaled by k around the point c.
void Place(Painter& p, Vec2 c, float k, const SymbolFn& symbol, float line = kLine * 0.8f) {
    // The offset puts the drawing's centre (64,64) on c: for c = (64,66) and k = 0.78 it is
    // (14.08, 16.08), and 14.08 + 64 * 0.78 gives 64 again.
    p.Push({c.x - 64 * k, c.y - 64 * k}, k);
    // Dividing by k cancels the scale, so `line` is the outline width as measured outside the
    // push, whatever size the symbol has.
    symbol(p, line / k);
    p.Pop();
}

// A round badge in a corner of an icon, holding a symbol.
void Badge(Painter& p, Vec2 c, float r, Color disc, const SymbolFn& symbol, float fill = 0.62f) {
    Symbols::Disc(p, c, r, disc, kLine * 0.85f);
    // A symbol 104 units across fills the share `fill` of the disc's diameter: r = 26 with fill
    // 0.62 gives k = 52 * 0.62 / 104 = 0.31.
    Place(p, c, r * 2 * fill / 104.0f, symbol, kLine * 0.6f);
}

Shape SquareTile() {
    return RoundRect(8, 8, 120, 120, 28);
}
Shape RoundTile() {
    return Circle({64, 64}, 56);
}

// The order matters: shadow, then body, then gloss. The gloss is a thin ring just inside the edge,
// cut off below y = 40 so that it lights the top alone.
void Tile(Painter& p, const Shape& tile, Color colour) {
    p.Shadow(tile, 4, 4, 0.28f);
    p.Sticker(tile, Paint::Vertical(8, Lighter(colour, 0.35f), 120, colour), kLine);
    p.Fill(tile.Grown(-kLine * 0.2f).Onion(1.2f) & RoundRect(0, 0, 128, 40, 0), WithAlpha(kWhite, 0.6f));
}

// Unknown leaves the switch and gets the gold star. The lambdas pass on the line width they
// receive, so Place and Badge can set it for the scale in use.
SymbolFn FamilySymbol(ItemFamily f) {
    switch (f) {
    case ItemFamily::UnitPrice:
        return [](Painter& p, float l) { Symbols::Coin(p, l); };
    case ItemFamily::Efficiency:
        return [](Painter& p, float l) { Symbols::Lightning(p, l); };
    case ItemFamily::Position:
        return [](Painter& p, float l) { Symbols::Plus(p, l, kWhite); };
    case ItemFamily::Queue:
        return [](Painter& p, float l) { Symbols::Queue(p, l); };
    case ItemFamily::Desk:
        return [](Painter& p, float l) { Symbols::Desk(p, l); };
    case ItemFamily::Unknown:
        break;
    }
    return [](Painter& p, float l) { Symbols::Star(p, l, kGold); };
}

Color FamilyColour(ItemFamily f) {
    switch (f) {
    case ItemFamily::UnitPrice:
        return kGold;
    case ItemFamily::Efficiency:
        return kBlue;
    case ItemFamily::Position:
        return kGreen;
    case ItemFamily::Queue:
        return kPurple;
    case ItemFamily::Desk:
        return kOrange;
    case ItemFamily::Unknown:
        break;
    }
    return kSteel;
}

// A symbol with a small arrow beside it: "more of" or "less of".
SymbolFn WithArrow(SymbolFn symbol, bool up) {
    // Symbol and direction are captured by value, because the returned function outlives this
    // call. Multiplying l by the scale cancels the division in Place, so symbol and arrow both
    // receive l itself and their outlines shrink with them.
    return [symbol, up](Painter& p, float l) {
        Place(p, {54, 64}, 0.82f, symbol, l * 0.82f);
        Place(
            p, {98, up ? 40.0f : 88.0f}, 0.42f,
            [up](Painter& q, float ll) { Symbols::Arrow(q, ll, up ? kGreen : kRed, up); }, l * 0.42f);
    };
}

void Number(Painter& p, const Font& font, const std::string& text, Vec2 c, float height, Color fill) {
    const Shape glyphs = font.Text(text, c, height);
    // Without a usable font there are no glyphs to draw, and the icon simply goes without its
    // number.
    if (!glyphs.Valid()) return;
    // The enlarged ink copy must come first; the coloured glyphs on top leave it visible as an
    // outline.
    p.Fill(glyphs.Grown(kLine * 0.7f), kInk);
    p.Fill(glyphs, fill);
}

} // namespace

void BuildingIcon(Painter& p, Building b) {
    Tile(p, SquareTile(), ThemeOf(b).tile);
    Place(p, {64, 66}, 0.78f, [b](Painter& q, float l) { Motifs::Draw(q, b, l); });
}

// Builds from back to front: selection glow and frame, tile, building motif up and to the left,
// family mark at the lower right, and finally the selection star.
void ItemIcon(Painter& p, Building b, ItemFamily family, bool chosen) {
    if (chosen) {
        // The selected look: a warm glow and a golden frame around the tile.
        p.Fill(RoundRect(2, 2, 126, 126, 32),
               Paint::Radial({64, 64}, 72, Color{1, 0.9f, 0.35f, 0.9f}, Color{1, 0.8f, 0.2f, 0}), 6);
        // Grown by 5, the tile reaches from 3 to 125, so a golden rim stays visible after the real
        // tile (8 to 120) is painted over it.
        p.Fill(SquareTile().Grown(5), kGold);
    }
    Tile(p, SquareTile(), chosen ? Lighter(ThemeOf(b).tile, 0.2f) : ThemeOf(b).tile);
    Place(p, {54, 54}, 0.62f, [b](Painter& q, float l) { Motifs::Draw(q, b, l); });
    // A price item shows its coin bare at a larger scale, 0.52 against the badge's 0.31, since the
    // coin is round already and needs no disc.
    if (family == ItemFamily::UnitPrice)
        Place(p, {92, 92}, 0.52f, FamilySymbol(family), kLine * 0.85f);
    else
        Badge(p, {92, 92}, 26, FamilyColour(family), FamilySymbol(family));
    if (chosen)
        Place(
            p, {104, 22}, 0.26f, [](Painter& q, float l) { Symbols::Star(q, l, kGold); }, kLine * 0.7f);
}

// Shares the layout of ItemIcon on a round tile: motif to the upper left, mark for the kind of
// study at (94,94). `number` is drawn for RankUp and Vault, and just when it is above zero; the
// other kinds ignore it.
void StudyIcon(Painter& p, const Font& font, Building b, StudyKind kind, int number) {
    Tile(p, RoundTile(), ThemeOf(b).tile);
    Place(p, {56, 56}, 0.6f, [b](Painter& q, float l) { Motifs::Draw(q, b, l); });
    const Vec2 c{94, 94};
    switch (kind) {
    case StudyKind::RankUp:
        Place(
            p, c, 0.5f, [](Painter& q, float l) { Symbols::Star(q, l, kGold); }, kLine * 0.85f);
        // The digits go over the star, so they must be drawn after it.
        if (number > 0) Number(p, font, std::to_string(number), {c.x, c.y + 3}, 16, kWhite);
        break;
    case StudyKind::Revenue:
        Badge(p, c, 26, kGreen, WithArrow([](Painter& q, float l) { Symbols::Coin(q, l); }, true), 0.7f);
        break;
    case StudyKind::Cost:
        Badge(p, c, 26, kOrange, WithArrow([](Painter& q, float l) { Symbols::PriceTag(q, l); }, false),
              0.7f);
        break;
    case StudyKind::Vault:
        Badge(
            p, c, 26, kSteelDark, [](Painter& q, float l) { Symbols::Arrow(q, l, kGreen, true); }, 0.6f);
        // Here the number sits at (114,74), up and to the right of the centre, so that it does not
        // hide the arrow.
        if (number > 0) Number(p, font, std::to_string(number), {c.x + 20, c.y - 20}, 14, kGold);
        break;
    case StudyKind::Unknown:
        Badge(p, c, 26, kBlue, [](Painter& q, float l) { Symbols::Flask(q, l); });
        break;
    }
}

void StaffIcon(Painter& p, Building b) {
    Tile(p, RoundTile(), ThemeOf(b).tile);
    Place(p, {64, 60}, 0.86f, [b](Painter& q, float l) { Characters::StaffBust(q, b, l); });
}

// There is no tile: a badge of radius 54 spans 10 to 118 and serves as the whole icon. Symbols
// paired with an arrow use fill 0.7 instead of 0.62, as WithArrow shrinks them further.
void SkillIcon(Painter& p, Skill skill) {
    switch (skill) {
    case Skill::Revenue:
        Badge(p, {64, 64}, 54, kGreen, WithArrow([](Painter& q, float l) { Symbols::CoinStack(q, l); }, true),
              0.7f);
        return;
    case Skill::Cost:
        Badge(p, {64, 64}, 54, kOrange,
              WithArrow([](Painter& q, float l) { Symbols::PriceTag(q, l); }, false), 0.7f);
        return;
    case Skill::Speed:
        Badge(p, {64, 64}, 54, kBlue, [](Painter& q, float l) { Symbols::FastForward(q, l); });
        return;
    case Skill::Time:
        Badge(p, {64, 64}, 54, kPurple, [](Painter& q, float l) { Symbols::Hourglass(q, l); });
        return;
    case Skill::Capacity:
        Badge(p, {64, 64}, 54, kSteelDark,
              WithArrow([](Painter& q, float l) { Motifs::Draw(q, Building::Vault, l); }, true), 0.7f);
        return;
    case Skill::LevelUp:
        Badge(p, {64, 64}, 54, kPink,
              WithArrow([](Painter& q, float l) { Symbols::Star(q, l, kGold); }, true), 0.7f);
        return;
    }
}

void PropertyIcon(Painter& p, Property property) {
    switch (property) {
    case Property::Time:
        Symbols::Clock(p, kLine);
        return;
    case Property::Customer:
        Symbols::Paw(p, kLine, kWood);
        return;
    case Property::Income:
        // WithArrow returns a function, which is called at once on the full 128-unit icon without
        // Place.
        WithArrow([](Painter& q, float l) { Symbols::Coin(q, l); }, true)(p, kLine);
        return;
    }
}

// Gives the same picture as ItemIcon for the Position family when not chosen; a change to that
// layout has to be made in both to keep them alike.
void SpecialItemIcon(Painter& p, Building b) {
    Tile(p, SquareTile(), ThemeOf(b).tile);
    Place(p, {54, 54}, 0.62f, [b](Painter& q, float l) { Motifs::Draw(q, b, l); });
    Badge(p, {92, 92}, 26, kGreen, [](Painter& q, float l) { Symbols::Plus(q, l, kWhite); });
}

void Money(Painter& p) {
    Symbols::Coin(p, kLine);
}
void Diamond(Painter& p) {
    Symbols::Diamond(p, kLine);
}

void Placeholder(Painter& p) {
    Tile(p, SquareTile(), Hex(0xE4DDF0));
    Place(p, {64, 64}, 0.7f, [](Painter& q, float l) { Symbols::Paw(q, l, kSteel); });
}

void PagePicture(Painter& p, Building b) {
    const Theme theme = ThemeOf(b);
    const Shape disc = Circle({64, 64}, 58);
    p.Shadow(disc, 3, 4, 0.3f);
    // The gradient's centre lies above and left of the disc's, which places the light there.
    p.Sticker(disc, Paint::Radial({56, 48}, 70, Lighter(theme.tile, 0.45f), theme.tile), kLine * 0.75f);
    p.Fill(Circle({64, 64}, 51).Onion(1.5f), WithAlpha(kWhite, 0.7f));
    Place(
        p, {62, 62}, 0.8f, [b](Painter& q, float l) { Motifs::Draw(q, b, l); }, kLine * 0.6f);
    Badge(p, {102, 102}, 17, kBlue, [](Painter& q, float l) { Symbols::Flask(q, l); });
}

void StaffPortrait(Painter& p, Building b) {
    Characters::StaffBust(p, b, kLine * 0.7f);
}

void GuidePortrait(Painter& p) {
    Characters::DogHead(p, kLine * 0.7f, true);
}

// Paints a 192-unit-wide scene from back to front: sky, sun, clouds, lawn, path, bushes, building,
// visitor. Moving a step changes what covers what.
void Preview(Painter& p, Building b) {
    const Shape frame = RoundRect(2, 2, 190, 126, 16);
    p.Fill(frame.Grown(1.5f), kInk);
    p.Fill(frame, Paint::Vertical(2, Hex(0xA8DEFF), 90, Hex(0xEAF8FF)));
    // Clouds and the sun.
    p.Fill(Circle({164, 24}, 12), Paint::Radial({164, 24}, 12, Hex(0xFFF3A0), Hex(0xFFD24A)));
    p.Fill(Circle({164, 24}, 20), Color{1, 0.95f, 0.6f, 0.3f}, 6);
    const Shape cloud = Ellipse({36, 26}, 16, 8) | Circle({30, 22}, 8) | Circle({42, 20}, 9);
    p.Fill(cloud, WithAlpha(kWhite, 0.9f));
    // Shrinks the same cloud about its own centre and shifts it, so the second one is centred on
    // (120,28).
    p.Fill(cloud.Scaled(0.7f, {36, 26}).Moved(84, 2), WithAlpha(kWhite, 0.8f));
    // Lawn, path and bushes.
    const Shape lawn = frame & RoundRect(0, 86, 192, 128, 0);
    p.Fill(lawn, Paint::Vertical(86, Hex(0xA4E27E), 128, Hex(0x6CC25A)));
    p.Fill(frame & Ellipse({96, 112}, 70, 12), Hex(0xF3E2C4));
    const Shape bushL = Circle({18, 88}, 12) | Circle({32, 84}, 14) | Circle({44, 90}, 10);
    const Shape bushR = Circle({150, 90}, 10) | Circle({162, 84}, 14) | Circle({176, 88}, 12);
    p.Sticker(frame & (bushL | bushR), Paint::Vertical(70, Hex(0x7FD36A), 100, Hex(0x3FA552)), kLine * 0.5f);
    // The building itself, and a visitor waiting to go in.
    Place(
        p, {96, 62}, 0.88f, [b](Painter& q, float l) { Motifs::Draw(q, b, l); }, kLine * 0.7f);
    // At scale 0.26 the 128-unit head covers about 33 units; being last, it stands in front of the
    // building and the lawn.
    Place(
        p, {160, 104}, 0.26f, [](Painter& q, float l) { Characters::DogHead(q, l, false); }, kLine * 0.5f);
}

} // namespace Quillon::Tools::Icons
