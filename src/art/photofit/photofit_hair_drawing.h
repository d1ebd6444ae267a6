#pragma once
// Building blocks of the hair art, top hair and back hair alike: filling a
// mass of hair with its shading, strands, curls and stubble.
#include "art/photofit/photofit_look.h"

#include <QPainter>
#include <QPainterPath>

#include <cstdint>
#include <functional>

namespace art::photofit {

// The skin under a pixel of the photo, as the head and chin paint it.
QColor SkinAt(int race, int x, int y);

// Fills mass with the hair colour, lit from the upper left, and outlines it.
void FillHair(QPainter& p, const QPainterPath& mass, const HairShade& shade, double outline = 1.0);

// Strands inside mass: curve i of count runs from from(t) to to(t) (t from 0
// to 1), bowed by bow pixels away from the face's centre line.
void Strands(QPainter& p, const QPainterPath& mass, const HairShade& shade, int count,
             const std::function<QPointF(double)>& from, const std::function<QPointF(double)>& to, double bow,
             uint32_t seed, double width = 1.0);

// Tight curls or an afro's texture: small dark and light dots over mass.
void Curls(QPainter& p, const QPainterPath& mass, const HairShade& shade, double size, uint32_t seed);

// Hair cropped to the skin: every pixel of region mixes the skin below with
// the hair's dark colour, density 0 (bare) to 1 (all stubble).
void Stubble(QPainter& p, int race, const QPainterPath& region, const HairShade& shade, double density, uint32_t seed);

// The outline of mass with bumps of radius r along its upper edge (curls,
// afros, knots).
QPainterPath Bumpy(const QPainterPath& mass, double r, double belowY, uint32_t seed);

}  // namespace art::photofit
