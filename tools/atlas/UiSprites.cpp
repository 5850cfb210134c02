/*
 * Builds the sheet of interface pictures in code, from shapes, paints and a font. BuildUiAtlas
 * fills an AtlasSheet with sprite jobs, each holding a name, a pixel size and a function that
 * draws on a Painter; main then hands the sheet to WriteAtlas. Button and NineSlice draw at one
 * unit per pixel, while Icon maps a 128-unit square to whatever size is asked for. Within a
 * drawing, later fills cover earlier ones, so shadows and ink come first and highlights last.
 */
#include "UiSprites.h"

#include "Characters.h"
#include "Icons.h"
#include "Motifs.h"
#include "Style.h"
#include "Symbols.h"

namespace Quillon::Tools {

using namespace Style;

namespace {

// Callers pass the shape's own top and bottom so that the gradient spans it exactly: RankMedal
// gives 8 and 104 for a circle of radius 48 centred at y 56.
Paint Body(Color base, float y0, float y1) {
    return Paint::Vertical(y0, Lighter(base, 0.25f), y1, Darker(base, 0.04f));
}

// A chunky button with a darker lip below its face; drawn in pixels for exact nine-slicing.
SpriteJob Button(const std::string& name, Color face) {
    // Unit width and pixel width are both 128, so the drawing and the borders share one measure.
    // The corners start 4 pixels in with radius 30 and so end at 34, inside the 40-pixel borders,
    // and stay round when the middle is stretched.
    SpriteJob job{name, 128, 96, 128, nullptr, {40, 36, 40, 44}};
    // The colour is captured by value because the job is returned undrawn and outlives this call.
    job.draw = [face](Painter& p) {
        const Shape lip = RoundRect(4, 10, 124, 92, 30), top = RoundRect(4, 4, 124, 84, 30);
        // The ink lies under both rectangles and shows as a rim once the fills are shrunk by 4.
        // The face then ends at y 80 and the lip at y 88, leaving 8 pixels of the darker lip in
        // view.
        p.Fill((lip | top).Grown(0), kInk);
        p.Fill(lip.Grown(-4), Darker(face, 0.28f));
        p.Fill(top.Grown(-4), Paint::Vertical(8, Lighter(face, 0.3f), 80, face));
        p.Fill(RoundRect(16, 12, 112, 36, 12), Color{1, 1, 1, 0.35f});
    };
    return job;
}

// The width is passed a second time as the width in units, which makes one unit one pixel, so the
// coordinates in draw can be compared directly with the border widths.
SpriteJob NineSlice(const std::string& name, int w, int h, std::array<int, 4> border,
                    std::function<void(Painter&)> draw) {
    return SpriteJob{name, w, h, static_cast<float>(w), std::move(draw), border};
}

// A 128-unit symbol as a sprite of `size` pixels.
SpriteJob Icon(const std::string& name, int size, std::function<void(Painter&)> draw) {
    // The width in units stays 128 for any size, so a unit covers 0.375 pixel in a 48-pixel sprite
    // and 2 pixels in a 256-pixel one; outlines shrink or grow with it.
    return SpriteJob{name, size, size, 128.0f, std::move(draw), {}};
}

// Draws a disc and, on top, a symbol scaled by k about the centre of the box. The offset 64 - 64k
// keeps the centre in place: for k = 0.62 it is 24.32, and 24.32 + 64 * 0.62 is 64 again. Scaling
// thins outlines too, so the width is divided by k beforehand and ends up as 0.8 of kLine whatever
// k is. The symbol must therefore use the width it is handed, and k must not be zero.
void DiscWith(Painter& p, Color disc, const std::function<void(Painter&, float)>& symbol, float k = 0.62f) {
    Symbols::Disc(p, {64, 64}, 54, disc, kLine);
    p.Push({64 - 64 * k, 64 - 64 * k}, k);
    symbol(p, kLine * 0.8f / k);
    p.Pop();
}

// Rank counts from 1, since rank - 1 indexes the ribbon colours; ranks above 5 would repeat the
// colours. The ribbon tails are drawn before the medal, which covers their upper ends from y 70
// down to its rim.
void RankMedal(Painter& p, int rank) {
    const Color ribbon[] = {kBlue, kGreen, kPurple, kOrange, kRed};
    const Color c = ribbon[(rank - 1) % 5];
    const Shape tails = RoundPolygon({{34, 70}, {54, 70}, {52, 122}, {42, 112}, {30, 120}}, 3) |
                        RoundPolygon({{74, 70}, {94, 70}, {98, 120}, {86, 112}, {76, 122}}, 3);
    p.Sticker(tails, Body(c, 70, 122), kLine);
    const Shape medal = Circle({64, 56}, 48);
    p.Shadow(medal, 4, 5, 0.25f);
    p.Sticker(medal, Body(kGold, 8, 104), kLine);
    p.Fill(Circle({64, 56}, 38), Body(Lighter(kGold, 0.1f), 18, 94));
    p.Fill(Circle({64, 56}, 38).Onion(1.5f), kGoldDark);
    // The rank as a row (or two) of small stars.
    std::vector<Vec2> at;
    // Up to three stars sit in one row at y 56, spaced 22 apart and centred on x 64: rank 2 gives
    // x 53 and 75, rank 3 gives 42, 64 and 86.
    if (rank <= 3) {
        for (int i = 0; i < rank; ++i)
            at.push_back({64 + (i - (rank - 1) / 2.0f) * 22.0f, 56});
    } else {
        // From rank 4 on, two stars go in the upper row and the other rank - 2 in the lower one.
        // Rank 4 gives two rows of two, rank 5 two above three.
        for (int i = 0; i < 2; ++i)
            at.push_back({64 + (i - 0.5f) * 22.0f, 44});
        for (int i = 0; i < rank - 2; ++i)
            at.push_back({64 + (i - (rank - 3) / 2.0f) * 22.0f, 68});
    }
    for (Vec2 s : at) {
        const Shape star = Star(s, 11, 4.8f, 5);
        p.Fill(star.Grown(2), kInk);
        p.Fill(star, kWhite);
    }
}

void Toggle(Painter& p, bool on) {
    const Shape track = RoundRect(4, 6, 124, 66, 30);
    p.Sticker(track, on ? Paint(Body(kGreen, 6, 66)) : Paint(Body(kGreyButton, 6, 66)), kLine);
    p.Fill(RoundRect(12, 12, 116, 26, 7), Color{1, 1, 1, 0.25f});
    // The two knob positions mirror each other about the middle, x 64, so switching sprites moves
    // only the knob and changes the track's colour.
    const Shape knob = Circle({on ? 94.0f : 34.0f, 36}, 24);
    p.Shadow(knob, 3, 3, 0.3f);
    p.Sticker(knob, Body(kWhite, 12, 60), kLine * 0.8f);
}

void Logo(Painter& p, const Font& font) {
    // A wide badge: the mascot on the left, the game's name on a ribbon beside it. The texts are
    // sized to fit between the mascot and the sprite's right edge.
    const Shape ribbon = RoundRect(94, 74, 250, 122, 22);
    // The ribbon comes before the mascot because they overlap: the disc, scaled by 0.85 and moved
    // by 2, reaches to about x 106, over the ribbon's left end at 94.
    p.Shadow(ribbon, 5, 6, 0.3f);
    p.Sticker(ribbon, Body(kOrange, 74, 122), kLine * 1.2f);
    const Shape name = font.Text("QUILLON", {177, 99}, 22);
    // Text without a valid shape is skipped, here and for the tag line, so the logo is still drawn
    // with a blank ribbon.
    if (name.Valid()) {
        p.Fill(name.Grown(4), kInk);
        p.Fill(name, Paint::Vertical(86, kWhite, 112, kCream));
    }
    p.Push({2, 16}, 0.85f);
    Symbols::Disc(p, {64, 64}, 58, kSky, kLine);
    Characters::DogHead(p, kLine, true);
    p.Pop();
    const Shape tag = font.Text("DOG CARE & TRAINING", {172, 58}, 8);
    if (tag.Valid()) {
        p.Fill(tag.Grown(3), kInk);
        p.Fill(tag, kGold);
    }
    // At a scale of 0.2 the paw's box covers x 226 to about 252, in the top right corner. The
    // tripled line width comes out as 0.6 of kLine; an unscaled kLine would nearly vanish.
    p.Push({226, 14}, 0.2f);
    Symbols::Paw(p, kLine * 3.0f, kGold);
    p.Pop();
}

void Bubble(Painter& p) {
    // Joining the circle and the tail into one shape gives them a single outline. The tail's upper
    // corners lie about 40 units from the circle's centre, well inside its radius of 50, so no gap
    // shows at the joint.
    const Shape bubble = Circle({64, 58}, 50) | RoundPolygon({{50, 96}, {78, 96}, {64, 122}}, 4);
    p.Shadow(bubble, 3, 4, 0.25f);
    p.Sticker(bubble, Paint::Vertical(8, kWhite, 120, Hex(0xF1ECF7)), kLine);
}

void AlertDot(Painter& p, const Font& font) {
    // The badge is only 48 pixels wide, so the outline is made thicker to survive the reduction.
    Symbols::Disc(p, {64, 64}, 52, kRed, kLine * 1.4f);
    const Shape mark = font.Text("!", {64, 66}, 56);
    if (mark.Valid()) {
        p.Fill(mark, kWhite);
    } else {
        // Without a usable glyph the exclamation mark is built from a bar and a dot, so the badge
        // keeps its meaning when there is no font.
        p.Fill(RoundRect(56, 30, 72, 80, 8) | Circle({64, 94}, 9), kWhite);
    }
}

void DoubleIncome(Painter& p, const Font& font) {
    Symbols::Coin(p, kLine);
    const Shape text = font.Text("x2", {84, 94}, 36);
    // Without valid text the sprite remains a plain coin.
    if (!text.Valid()) return;
    p.Fill(text.Grown(6), kInk);
    p.Fill(text, Paint::Vertical(76, kWhite, 112, Hex(0xFFE9A8)));
}

void Rays(Painter& p) {
    // Twelve wedges stand 30 degrees apart, each 14 degrees wide, which leaves gaps of 16. Their
    // paint fades to zero alpha at radius 64, where the box ends, so the rays show no cut edge.
    for (int i = 0; i < 12; ++i) {
        const float a = 30.0f * i;
        const Shape ray = Polygon({{64, 64}, Polar({64, 64}, 64, a - 7), Polar({64, 64}, 64, a + 7)});
        p.Fill(ray, Paint::Radial({64, 64}, 64, Color{1, 0.95f, 0.6f, 0.9f}, Color{1, 0.9f, 0.4f, 0.0f}),
               1.5f);
    }
}

} // namespace

// The list is built on the first call and lives until the program ends, so the reference may be
// kept. Each name is used twice by BuildUiAtlas, as the tail of the sprite's name and as the key
// given to MoodFace, so a changed spelling affects both.
const std::vector<std::string>& MoodNames() {
    static const std::vector<std::string> names = {"chenggong", "jiannan", "kaixin", "shangxin",
                                                   "shengqi",   "shibai",  "xinsui"};
    return names;
}

// Some jobs hold a reference to the font and are drawn later, so the font must outlive the sheet;
// main declares it before the loop that writes the atlases.
AtlasSheet BuildUiAtlas(const Font& font) {
    AtlasSheet s;
    s.name = "UIAtlas";
    // Buttons; the research rows swap between the first two.
    s.Add(Button("Bt_jz_green", kGreen));
    s.Add(Button("Bt_yj_灰按钮", kGreyButton));
    s.Add(Button("Btn_Blue", kBlue));
    s.Add(Button("Btn_Yellow", kGold));
    s.Add(Button("Btn_Orange", kOrange));
    s.Add(Button("Btn_Red", kRed));
    s.Add(Button("Btn_Purple", kPurple));

    // Panels, rows, bars and tabs (all nine-slice).
    s.Add(NineSlice("Panel_Bg", 160, 160, {56, 56, 56, 60}, [](Painter& p) {
        const Shape body = RoundRect(6, 6, 154, 150, 40);
        p.Fill(body.Moved(0, 5), WithAlpha(kInk, 0.25f), 4);
        p.Sticker(body, Paint::Vertical(6, kPaper, 150, kCream), 5);
        p.Fill(body.Grown(-10).Onion(1.5f), WithAlpha(kWood, 0.35f));
    }));
    s.Add(NineSlice("Panel_Header", 256, 96, {48, 40, 48, 48}, [](Painter& p) {
        const Shape lip = RoundRect(4, 10, 252, 92, 28), top = RoundRect(4, 4, 252, 84, 28);
        p.Fill(lip | top, kInk);
        p.Fill(lip.Grown(-4), Darker(kOrange, 0.25f));
        p.Fill(top.Grown(-4), Paint::Vertical(8, Lighter(kOrange, 0.3f), 80, kOrange));
        p.Fill(RoundRect(18, 12, 238, 32, 10), Color{1, 1, 1, 0.3f});
    }));
    s.Add(NineSlice("Panel_Inner", 96, 96, {32, 32, 32, 32}, [](Painter& p) {
        const Shape inset = RoundRect(2, 2, 94, 94, 24);
        p.Fill(inset, Hex(0xF2E2C2));
        // Subtracting the shape moved down by 5 leaves a thin band along the top edge, which reads
        // as a shadow cast into a recess.
        p.Fill(inset - inset.Moved(0, 5), WithAlpha(kInk, 0.15f));
        p.Fill(inset.Onion(1.2f), WithAlpha(kWood, 0.5f));
    }));
    s.Add(NineSlice("Row_Bg", 128, 112, {36, 32, 36, 40}, [](Painter& p) {
        const Shape lip = RoundRect(4, 10, 124, 108, 24), top = RoundRect(4, 4, 124, 100, 24);
        p.Fill(lip | top, kInk);
        p.Fill(lip.Grown(-3.5f), Hex(0xD9CFE6));
        p.Fill(top.Grown(-3.5f), Paint::Vertical(8, kWhite, 96, Hex(0xF7F3FB)));
    }));
    s.Add(NineSlice("Bar_Bg", 64, 40, {20, 18, 20, 18}, [](Painter& p) {
        const Shape pill = RoundRect(2, 2, 62, 38, 18);
        p.Fill(pill, kInk);
        p.Fill(pill.Grown(-3), Hex(0x5B4A6B));
        p.Fill(pill.Grown(-3) - pill.Moved(0, 5), WithAlpha(kInk, 0.5f));
    }));
    const std::pair<const char*, Color> fills[] = {
        {"Bar_Fill", kGreen}, {"Bar_Fill_Blue", kBlue}, {"Bar_Fill_Gold", kGold}, {"Bar_Fill_Red", kRed}};
    for (const auto& [name, colour] : fills) {
        // The colour is copied into a plain variable since lambdas cannot capture structured
        // bindings before C++20, and by value since the array is gone when the job is drawn.
        const Color c = colour;
        s.Add(NineSlice(name, 64, 40, {20, 18, 20, 18}, [c](Painter& p) {
            // This pill fits the trough of Bar_Bg, whose inner area runs from 5 to 59 across; the
            // fill runs from 6 to 58. Both sprites share size and borders, so a change to one
            // needs the same in the other.
            const Shape pill = RoundRect(6, 6, 58, 34, 14);
            p.Fill(pill, Paint::Vertical(6, Lighter(c, 0.3f), 34, Darker(c, 0.08f)));
            p.Fill(RoundRect(12, 9, 52, 16, 3.5f), Color{1, 1, 1, 0.45f});
        }));
    }
    s.Add(NineSlice("Tab_On", 160, 96, {40, 40, 40, 8}, [](Painter& p) {
        // The body reaches down to 130 but is clipped at the sprite's edge, 96, before its lower
        // corners begin at 100. That gives round corners above and a square edge below.
        const Shape tab = RoundRect(4, 4, 156, 130, 30) & RoundRect(0, 0, 160, 96, 0);
        p.Fill(tab, kInk);
        p.Fill(tab.Grown(-4.5f), Paint::Vertical(8, kPaper, 96, kCream));
        p.Fill(RoundRect(20, 12, 140, 28, 8), Color{1, 1, 1, 0.6f});
    }));
    s.Add(NineSlice("Tab_Off", 160, 96, {40, 40, 40, 8}, [](Painter& p) {
        // The top lies 10 units lower than in Tab_On while size and borders are the same, so the
        // selected tab stands taller without any change of layout.
        const Shape tab = RoundRect(4, 14, 156, 130, 30) & RoundRect(0, 0, 160, 96, 0);
        p.Fill(tab, kInk);
        p.Fill(tab.Grown(-4.5f), Paint::Vertical(14, Hex(0xE3CFAE), 96, Hex(0xCDB48E)));
    }));
    s.Add(NineSlice("Toast_Bg", 96, 64, {32, 30, 32, 30}, [](Painter& p) {
        p.Fill(RoundRect(0, 0, 96, 64, 32), WithAlpha(kInk, 0.82f));
        p.Fill(RoundRect(2, 2, 94, 62, 30).Onion(1.0f), WithAlpha(kWhite, 0.25f));
    }));
    s.Add(NineSlice("White", 16, 16, {4, 4, 4, 4},
                    [](Painter& p) { p.Fill(RoundRect(-2, -2, 18, 18, 0), kWhite); }));
    s.Add(NineSlice("RoundRect_White", 64, 64, {24, 24, 24, 24},
                    [](Painter& p) { p.Fill(RoundRect(0, 0, 64, 64, 20), kWhite); }));
    // The border is empty, so this picture is not sliced; NineSlice is used here only for its one
    // unit per pixel.
    s.Add(NineSlice("Circle_White", 64, 64, {}, [](Painter& p) { p.Fill(Circle({32, 32}, 31.5f), kWhite); }));
    // The tutorial's frame round the target: a white rounded ring (tinted by the image) on a dark rim.
    s.Add(NineSlice("Guide_Frame", 96, 96, {36, 36, 36, 36}, [](Painter& p) {
        const Shape frame = RoundRect(9, 9, 87, 87, 26);
        // Both rings follow the same centre line, and the wider dark one goes first, so it shows
        // on both sides of the white.
        p.Fill(frame.Onion(6.5f), WithAlpha(kInk, 0.55f), 2);
        p.Fill(frame.Onion(4.0f), kWhite);
    }));
    s.Add(Icon("Glow", 128, [](Painter& p) {
        p.Fill(Circle({64, 64}, 64),
               Paint::Radial({64, 64}, 64, Color{1, 0.96f, 0.7f, 0.95f}, Color{1, 0.85f, 0.3f, 0}));
    }));
    s.Add(Icon("Rays", 256, Rays));
    s.Add(Icon("Bubble", 128, Bubble));

    // Controls and symbols.
    s.Add(Icon("Close_X", 96, [](Painter& p) {
        DiscWith(
            p, kRed, [](Painter& q, float l) { Symbols::Cross(q, l, kWhite); }, 0.7f);
    }));
    s.Add(Icon("Hand_Point", 128, [](Painter& p) { Symbols::PointingHand(p, kLine); }));
    s.Add(Icon("Lock", 96, [](Painter& p) { Symbols::Lock(p, kLine); }));
    s.Add(Icon("Arrow_Up", 96, [](Painter& p) { Symbols::Arrow(p, kLine, kGreen, true); }));
    s.Add(Icon("Arrow_Down", 96, [](Painter& p) { Symbols::Arrow(p, kLine, kRed, false); }));
    s.Add(Icon("Build_Arrow", 96, [](Painter& p) { Symbols::Arrow(p, kLine, kGold, false); }));
    s.Add(Icon("Star", 96, [](Painter& p) { Symbols::Star(p, kLine, kGold); }));
    s.Add(Icon("Star_Empty", 96, [](Painter& p) { Symbols::Star(p, kLine, Hex(0xCFC6DA)); }));
    s.Add(Icon("Clock", 96, [](Painter& p) { Symbols::Clock(p, kLine); }));
    s.Add(Icon("Chest", 128, [](Painter& p) { Symbols::Chest(p, kLine, false); }));
    s.Add(Icon("Chest_Open", 128, [](Painter& p) { Symbols::Chest(p, kLine, true); }));
    s.Add(Icon("Check", 96, [](Painter& p) {
        DiscWith(
            p, kGreen, [](Painter& q, float l) { Symbols::CheckMark(q, l, kWhite); }, 0.72f);
    }));
    s.Add(Icon("CheckMark", 96, [](Painter& p) { Symbols::CheckMark(p, kLine, kGreen); }));
    s.Add(Icon("Plus", 96, [](Painter& p) {
        DiscWith(
            p, kGreen, [](Painter& q, float l) { Symbols::Plus(q, l, kWhite); }, 0.66f);
    }));
    s.Add(Icon("Build_Plus", 96, [](Painter& p) { Symbols::Plus(p, kLine, kGreen); }));
    s.Add(Icon("Badge_Red", 48, [&font](Painter& p) { AlertDot(p, font); }));
    s.Add(Icon("Icon_Money", 128, Icons::Money));
    s.Add(Icon("Icon_Diamond", 128, Icons::Diamond));
    s.Add(Icon("Icon_MoneyStack", 128, [](Painter& p) { Symbols::CoinStack(p, kLine); }));

    // HUD and panel icons.
    const std::pair<const char*, std::function<void(Painter&)>> hud[] = {
        {"Icon_Task", [](Painter& p) { Symbols::Clipboard(p, kLine); }},
        {"Icon_Study", [](Painter& p) { Symbols::Flask(p, kLine); }},
        {"Icon_Setup", [](Painter& p) { Symbols::Gear(p, kLine, kSteel); }},
        {"Icon_Treasury", [](Painter& p) { Motifs::Draw(p, Building::Vault, kLine); }},
        {"Icon_Double", [&font](Painter& p) { DoubleIncome(p, font); }},
        {"Icon_Ad", [](Painter& p) { Symbols::PlayScreen(p, kLine); }},
        {"Icon_LuckySpin", [](Painter& p) { Symbols::LuckyWheel(p, kLine); }},
        {"Icon_Calendar", [](Painter& p) { Symbols::Calendar(p, kLine); }},
        {"Icon_DailyBonus", [](Painter& p) { Symbols::Gift(p, kLine); }},
        {"Icon_Builder", [](Painter& p) { Symbols::Hammer(p, kLine); }},
        {"Icon_Researcher", [](Painter& p) { Symbols::LightBulb(p, kLine); }},
        {"Icon_Income", [](Painter& p) { Icons::PropertyIcon(p, Property::Income); }},
        {"Icon_Customer", [](Painter& p) { Icons::PropertyIcon(p, Property::Customer); }},
        {"Icon_Time", [](Painter& p) { Symbols::Hourglass(p, kLine); }},
        {"Icon_Speed", [](Painter& p) { Symbols::FastForward(p, kLine); }},
        {"Icon_Music", [](Painter& p) { Symbols::MusicNote(p, kLine); }},
        {"Icon_Sound", [](Painter& p) { Symbols::Speaker(p, kLine); }},
        {"Icon_Vibrate", [](Painter& p) { Symbols::Phone(p, kLine); }},
        {"Icon_Rate", [](Painter& p) { Symbols::HeartShape(p, kLine, kRed); }},
        {"Icon_Contact", [](Painter& p) { Symbols::Envelope(p, kLine); }},
        {"Icon_Recentre",
         [](Painter& p) {
             // A crosshair: back to the centre of the map.
             const Shape ring = Circle({64, 64}, 38).Onion(7);
             const Shape ticks = RoundRect(58, 6, 70, 36, 4) | RoundRect(58, 92, 70, 122, 4) |
                                 RoundRect(6, 58, 36, 70, 4) | RoundRect(92, 58, 122, 70, 4);
             // Ring, ticks and dot are merged before the ink is grown, so no outline runs across
             // the places where the ticks cross the ring.
             const Shape mark = ring | ticks | Circle({64, 64}, 13);
             p.Fill(mark.Grown(kLine), kInk);
             p.Fill(mark, kBlue);
         }},
    };
    // Icon takes the function by value, so the jobs keep their own copies after this local array
    // is gone.
    for (const auto& [name, draw] : hud)
        s.Add(Icon(name, 128, draw));

    // The research slots' states.
    s.Add(Icon("Study_CanStudy", 96,
               [](Painter& p) { DiscWith(p, kBlue, [](Painter& q, float l) { Symbols::Flask(q, l); }); }));
    s.Add(Icon("Study_Studying", 96, [](Painter& p) {
        DiscWith(p, kPurple, [](Painter& q, float l) { Symbols::Hourglass(q, l); });
    }));
    s.Add(Icon("Study_OverStudy", 96, [](Painter& p) {
        DiscWith(
            p, kGreen, [](Painter& q, float l) { Symbols::CheckMark(q, l, kWhite); }, 0.72f);
    }));
    s.Add(Icon("Study_NoDependy", 96, [](Painter& p) {
        DiscWith(p, kGreyButton, [](Painter& q, float l) { Symbols::Lock(q, l); });
    }));

    // The rank is captured by value, as each job is drawn after the loop variable has moved on.
    for (int rank = 1; rank <= 5; ++rank)
        s.Add(Icon("Rank_" + std::to_string(rank), 128, [rank](Painter& p) { RankMedal(p, rank); }));
    // The toggles and the logo are not square, so they are built without Icon. The logo maps 256
    // units to 512 pixels, two pixels per unit, which makes its drawing area 256 by 128 units.
    s.Add(SpriteJob{"Toggle_On", 128, 72, 128, [](Painter& p) { Toggle(p, true); }, {}});
    s.Add(SpriteJob{"Toggle_Off", 128, 72, 128, [](Painter& p) { Toggle(p, false); }, {}});
    s.Add(SpriteJob{"Logo", 512, 256, 256, [&font](Painter& p) { Logo(p, font); }, {}});

    // Mood faces over the visitors; also written as loose sprites, since the head marker loads
    // them by name.
    for (const std::string& mood : MoodNames()) {
        SpriteJob job =
            Icon("Img_zy_" + mood, 128, [mood](Painter& p) { Characters::MoodFace(p, mood, kLine); });
        // The flag must be set before the job is moved into the sheet, as job is not to be relied
        // on afterwards.
        job.loose = true;
        s.Add(std::move(job));
    }
    return s;
}

} // namespace Quillon::Tools
