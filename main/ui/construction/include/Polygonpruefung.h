// The check every finished or dragged outline passes before it reaches the model: redundant
// points go, and what is left must be a real, simple polygon.
#pragma once
#include <cstdint>

#include "Basispolygon.h"

// Messages of refused outlines.
constexpr int32_t kMeldungPolygonZuWenigePunkte = 16417;
constexpr int32_t kMeldungPolygonUeberschneidung = 16416;

// Removes points closer than 0.0001 to a neighbour and points on a straight run, turns the
// outline counter-clockwise unless linksrum is false, and answers 0 or the message that refuses
// it: fewer than three points left (16417), or sides that cross (16416).
int32_t PolygonPruefen(tSimples2DPolygon& polygon, bool linksrum);
