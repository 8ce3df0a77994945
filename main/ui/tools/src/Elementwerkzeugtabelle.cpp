// The element tools' rows of the tool factory: dimensions, guide lines, 2D elements, texts,
// openings, objects, stairs, dormers, railings, areas, outlines, sections, terrain forms, room
// colours and room planning register their modes here, each family through its own function.
#include "Elementwerkzeuge.h"
#include "Flaechenwerkzeuge.h"
#include "Kaminwerkzeuge.h"
#include "Oeffnungswerkzeuge.h"
#include "Raumplanungswerkzeuge.h"
#include "Schnittwerkzeuge.h"
#include "Terrainassistent.h"
#include "Textwerkzeuge.h"
#include "Uebertragwerkzeuge.h"
#include "Werkzeugfabrik.h"

void ElementwerkzeugeEintragen() {
  BemassungswerkzeugeEintragen();
  Elemente2DWerkzeugeEintragen();
  HilfslinienwerkzeugeEintragen();
  OeffnungswerkzeugeEintragen();
  FlaechenwerkzeugeEintragen();
  RaumplanungswerkzeugeEintragen();
  KaminwerkzeugeEintragen();
  SchnittwerkzeugeEintragen();
  TerrainassistentEintragen();
  UebertragwerkzeugeEintragen();
  TextwerkzeugeEintragen();
}
