// Small symbols of the interface, each drawn centred in a 128-unit box (about 12..116). Callers
// place them with Painter::Push; `line` is the outline width in the symbol's own units, so a
// symbol shrunk into a badge can keep the same absolute outline as its surroundings.
#pragma once

#include "Font.h"
#include "Painter.h"

namespace Quillon::Tools::Symbols {

void Coin(Painter& p, float line);
void CoinStack(Painter& p, float line);
void Diamond(Painter& p, float line);
void Lightning(Painter& p, float line);
void Plus(Painter& p, float line, Color fill);
void Queue(Painter& p, float line);
void Desk(Painter& p, float line);
void Star(Painter& p, float line, Color fill);
void Clock(Painter& p, float line);
void Lock(Painter& p, float line);
void Arrow(Painter& p, float line, Color fill, bool up);
void CheckMark(Painter& p, float line, Color fill);
void Cross(Painter& p, float line, Color fill);
void PriceTag(Painter& p, float line);
void Hourglass(Painter& p, float line);
void Gear(Painter& p, float line, Color fill);
void Flask(Painter& p, float line);
void Chest(Painter& p, float line, bool open);
void PointingHand(Painter& p, float line);
void HeartShape(Painter& p, float line, Color fill);
void Gift(Painter& p, float line);
void Calendar(Painter& p, float line);
void LuckyWheel(Painter& p, float line);
void PlayScreen(Painter& p, float line);
void Clipboard(Painter& p, float line);
void Hammer(Painter& p, float line);
void LightBulb(Painter& p, float line);
void Paw(Painter& p, float line, Color fill);
void Speaker(Painter& p, float line);
void MusicNote(Painter& p, float line);
void Phone(Painter& p, float line);
void Envelope(Painter& p, float line);
void FastForward(Painter& p, float line);
void Bone(Painter& p, float line);
void Sparkle(Painter& p, Vec2 c, float r, Color fill);
// A round coloured disc with outline and shading; the base of most badges.
void Disc(Painter& p, Vec2 c, float r, Color fill, float line);

} // namespace Quillon::Tools::Symbols
