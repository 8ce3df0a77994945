// The program-wide 3D cursor objects of the views.
#include "Mauscursor.h"

#include "GanzeWelt.h"
#include "Meldungen.h"

namespace {
tCursorObjekt* gCursor[5] = {};

template <class T> T* Lebend(int i) {
  // A cursor goes with its template when the object manager is freed: only live ones count.
  return IstGueltigesEIDObjekt(gCursor[i]) ? static_cast<T*>(gCursor[i]) : nullptr;
}
}  // namespace

t2DCursorObjekt* derEinfacheCursor() { return Lebend<t2DCursorObjekt>(0); }
tkvCursorlotObjekt* dasCursorlot() { return Lebend<tkvCursorlotObjekt>(1); }
tCursorObjektMitFadenkreuz* dasFadenkreuz() { return Lebend<tCursorObjektMitFadenkreuz>(2); }
tkvCutCursorObject* derSchnittCursor() { return Lebend<tkvCutCursorObject>(3); }
tkvCutMarkerObject* derSchnittMarker() { return Lebend<tkvCutMarkerObject>(4); }

void MauscursorObjekteFreigeben() {
  for (int i = 0; i < 5; ++i) {
    if (IstGueltigesEIDObjekt(gCursor[i])) delete gCursor[i];
    gCursor[i] = nullptr;
  }
}

bool MauscursorObjekteErzeugen() {
  MauscursorObjekteFreigeben();
  try {
    // Each class sets the sizes of the table at its creation: 1, 1, 1; 0.3, 0.3, 1; 1, 1, 1;
    // 1, 1, 1; 1, 1, 1.
    gCursor[0] = new t2DCursorObjekt();
    gCursor[1] = new tkvCursorlotObjekt();
    gCursor[2] = new tCursorObjektMitFadenkreuz();
    gCursor[3] = new tkvCutCursorObject();
    gCursor[4] = new tkvCutMarkerObject();
  } catch (...) {
    MauscursorObjekteFreigeben();
    FehlerAusResource(1153);
    return false;
  }
  return true;
}

void DreiDCursorPlatzieren(const tV3& punkt, teineGanzeWelt* welt, tkvEinGeschoss* geschoss, bool lotZeigen,
                           bool kreuzZeigen) {
  float faktor = 1;
  if (welt) {
    welt->BerechneMausfaktor();
    faktor = welt->Mausfaktor;
  }
  tCursorObjekt* drei[3] = {derEinfacheCursor(), dasCursorlot(), dasFadenkreuz()};
  for (tCursorObjekt* c : drei)
    if (c) c->MoveTo(punkt, geschoss, faktor);
  if (drei[0]) drei[0]->Verborgen = false;
  if (drei[1]) drei[1]->Verborgen = !lotZeigen;
  if (drei[2]) drei[2]->Verborgen = !kreuzZeigen;
}

void DreiDCursorZeichnen(RamStruct* puffer, const tViewKontext& kontext) {
  tCursorObjekt* drei[3] = {derEinfacheCursor(), dasCursorlot(), dasFadenkreuz()};
  for (tCursorObjekt* c : drei)
    if (c && !c->Verborgen) c->ZeichnenEX(puffer, kontext);
}
