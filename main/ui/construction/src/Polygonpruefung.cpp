#include "Polygonpruefung.h"

int32_t PolygonPruefen(tSimples2DPolygon& p, bool linksrum) {
  // Points closer than 0.0001 to a neighbour, and points on a straight run, go first: three
  // points on a line then leave fewer than three.
  p.UeberfluessigePunkteEntfernen(0.00001f, 0.0001f);
  if (linksrum) p.LinksrumMachen();
  if (p.Anzahl < 3) return kMeldungPolygonZuWenigePunkte;
  if (p.UeberschneidetSich()) return kMeldungPolygonUeberschneidung;
  return 0;
}
