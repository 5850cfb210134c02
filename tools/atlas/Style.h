// The look shared by every generated picture: a flat, friendly sticker style with one dark ink
// for outlines, soft shadows and a small palette of saturated colours.
#pragma once

#include "Geometry.h"

namespace Quillon::Tools::Style {

// Icons are designed on a 128-unit square; larger pictures scale the same drawings.
constexpr float kIconUnits = 128.0f;
constexpr float kLine = 4.0f;     // outline width of main shapes
constexpr float kThinLine = 2.5f; // outline width of details

constexpr Color kInk = Hex(0x3B2C4A);
constexpr Color kWhite = Hex(0xFFFFFF);
constexpr Color kCream = Hex(0xFFF4DE);
constexpr Color kPaper = Hex(0xFFFBF2);
constexpr Color kGold = Hex(0xFFC533);
constexpr Color kGoldDark = Hex(0xE89A12);
constexpr Color kRed = Hex(0xF2545B);
constexpr Color kGreen = Hex(0x5BC85B);
constexpr Color kGreenDark = Hex(0x3B9E45);
constexpr Color kBlue = Hex(0x4AA8F0);
constexpr Color kBlueDark = Hex(0x2F7CC8);
constexpr Color kSky = Hex(0xBFE8FF);
constexpr Color kPurple = Hex(0x9B7BEA);
constexpr Color kOrange = Hex(0xFF9A3C);
constexpr Color kPink = Hex(0xFF8FB1);
constexpr Color kWood = Hex(0xD79A5B);
constexpr Color kWoodDark = Hex(0xA96C3A);
constexpr Color kSteel = Hex(0xA9B8C6);
constexpr Color kSteelDark = Hex(0x6F8294);
constexpr Color kGrass = Hex(0x8ED46B);
constexpr Color kSkin = Hex(0xFFD3B0);
constexpr Color kGreyButton = Hex(0xB9B4BF);

} // namespace Quillon::Tools::Style
