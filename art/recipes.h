#pragma once

#include "art/pen.h"

// Each recipe fills the box that it is given.
namespace art {

// --- Placing ---

// In a part of the box, given in fractions of it, and turned clockwise.
Painter at(double x, double y, double width, double height, Painter painter, double degrees = 0);
Painter inset(double pixels, Painter painter);
// In the middle, at this share of the box.
Painter scaled(double share, Painter painter);
Painter faded(double alpha, Painter painter);
Painter mirrored(Painter painter);
Painter darkened(Painter painter);
Painter greyed(Painter painter);

// --- Surfaces ---

Painter nothing();
Painter flat(Colour colour, double radius = 0);
// A whole screen: warm light from above on a quiet pattern.
Painter backdrop(Colour top, Colour bottom);
// Gold-trimmed and matt, for things to stand on. Stretches well as a nine-patch.
Painter panel(Colour colour = kIndigo, double radius = 22);
// A sunken field for a value or a text.
Painter well(Colour colour = kNight, double radius = 14);
// Gold-trimmed and glossy.
// `shadow` is the margin left for the shadow, in widths of the gold trim.
Painter button(Colour colour, double radius = 22, double shadow = 1.4);
Painter roundButton(Colour colour);
// A gold ring around a dark disc, for an avatar whose mask has this radius.
Painter avatarFrame(double maskRadius);
// Soft light, strongest in the middle.
Painter glow(Colour colour);
Painter rays(Colour colour, int count = 14);
// A banner with folded ends.
Painter ribbon(Colour colour = kMaroon);

// --- Lettering; each shrinks to fit ---

// Gold serif capitals with a dark edge.
Painter title(std::string text, double size = 200);
// A title on a banner, for the head of a screen.
Painter screenTitle(std::string text);
// Bold sans, as on a button.
Painter caption(std::string text, double size, Colour colour = kCream);
Painter icon(std::string name, Colour colour = kCream, double share = 0.5);
Painter emoji(std::string character, double share = 0.9);

// --- Things ---

Painter coin();
// A heap of 1 to about 15.
Painter coins(int count);
Painter die(int pips, Colour body = kCream, Colour dots = kMaroon);
Painter bulb(bool lit);
Painter goldStar();
// A round gold-rimmed badge, to be cut out by a mask of nine tenths of its size.
Painter medal(Painter emblem);
// The brass pot, full of coins.
Painter pot();
// Upright.
Painter ladder();
// A playing piece that stands on the box's bottom edge.
Painter token(Colour colour);

}  // namespace art
