// Placed 3D objects made from templates.
#include "Objektinstanz.h"

#include "BasisIObjekt.h"
#include "Boundingbox.h"
#include "Objektvorlage.h"
#include "Speicherabbild.h"

tObjektinstanz* tObjektinstanz::CreateAusVorlage(tObjektvorlage* vorlage, uint8_t erzeugungsart, int32_t modus,
                                                 const void* texturdaten, const tTexturliste* texturliste) {
  return new tObjektinstanz(vorlage, erzeugungsart, modus, texturdaten, texturliste);
}

tObjektinstanz::tObjektinstanz(tObjektvorlage* vorlage, uint8_t erzeugungsart, int32_t modus,
                               const void* texturdaten, const tTexturliste* texturliste)
    : tVerallgemeinertesObjekt(erzeugungsart) {
  tBasisIObjekt* basis = nullptr;
  try {
    basis = new tBasisIObjekt(vorlage, texturliste, static_cast<const char*>(texturdaten), modus != 0);
  } catch (...) {
    throw tStillerAbbruch{};
  }
  AusBasisIObjekt(basis);
}

void tObjektinstanz::AusBasisIObjekt(tBasisIObjekt* basis) {
  dasBasisIObjekt = basis;
  basis->derBesitzer = this;
  tObjektvorlage* v = basis->dieVorlage;
  float dx, dy, dz;
  basis->HoleDxDyDz(dx, dy, dz);
  SetzeDxDyDz(dx, dy, dz);
  SetzeFlagsUndDefZ(static_cast<int32_t>(v->GPLWort(GPLFlags)), v->GPLFloat(GPLDefaulthoehe));
}

tObjektinstanz::~tObjektinstanz() {
  BBoxLoeschen();
  LoescheBasisIObjekt();
}

tObjektvorlage* tObjektinstanz::BIVorlage() const { return dasBasisIObjekt ? dasBasisIObjekt->dieVorlage : nullptr; }

kviobjtyp* tObjektinstanz::IOBJHandle() const { return dasBasisIObjekt ? dasBasisIObjekt->IOBJHandle() : nullptr; }

void tObjektinstanz::HoleBBoxRect3D(recttyp& rechteck, const void*) {
  rechteck = dasBasisIObjekt ? dasBasisIObjekt->dasUsedRect : recttyp{};
}

void tObjektinstanz::AktualisierePosition() {
  GetBBox3D();
  if (dasBasisIObjekt) {
    if (habeRaumebenen)
      dasBasisIObjekt->SetzeMK_WKExt(dieRaumNrA, dieRaumebeneB, dieRaumebeneA, dieRaumNrB, MK_WK());
    else
      dasBasisIObjekt->SetzeMK_WK(MK_WK(), dieRaumNrA, dieRaumNrB);
  }
  if (!keinBBoxUpdate && dieBBox) dieBBox->SetzeMK_WK(BBoxMK_WK(), dieRaumNrA, dieRaumNrB);
  SetzeGueltigkeit(GueltigPosition, 0);
}

void tObjektinstanz::LoescheBasisIObjekt() {
  tBasisIObjekt* b = dasBasisIObjekt;
  dasBasisIObjekt = nullptr;
  if (!b) return;
  b->derBesitzer = nullptr;
  delete b;
}

void tObjektinstanz::BasisIObjektWirdGeloescht(tBasisIObjekt* basis) {
  // The engine object goes elsewhere (its template is freed): the instance cannot live on.
  if (basis != dasBasisIObjekt) return;
  dasBasisIObjekt = nullptr;
  try {
    delete this;
  } catch (...) {
  }
}
