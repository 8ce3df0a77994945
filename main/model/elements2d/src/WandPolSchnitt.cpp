#include "WandPolSchnitt.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "Basispolygon.h"
#include "Mauerliste.h"
#include "Polygonclipper.h"
#include "Urmauer.h"

namespace wandpolschnitt_intern {

tV2 Ecke(const tkvUrmauer* w, int32_t i) { return {w->dieEcken[i].x, w->dieEcken[i].y}; }

// The wall's outline of its four corners.
std::unique_ptr<tBasispolygon> Umriss(const tkvUrmauer* w) {
  const tV2 p[4] = {Ecke(w, 0), Ecke(w, 1), Ecke(w, 2), Ecke(w, 3)};
  return std::unique_ptr<tBasispolygon>(tBasispolygon::CreateAusPunkten(p, 3, 3));
}

// The first or last body polygon block of the wall (count, then the points); -1 when none.
int32_t KoerperIndex(const tkvUrmauer* w, bool erstes) {
  const int32_t n = w->diePolygone.Count;
  return n == 0 ? -1 : (erstes ? 0 : n - 1);
}

std::unique_ptr<tBasispolygon> KoerperPolygon(const tkvUrmauer* w, int32_t index) {
  const auto* block = static_cast<const uint8_t*>(w->diePolygone.At(index));
  if (!block) return nullptr;
  int32_t n = 0;
  std::memcpy(&n, block, 4);
  if (n < 3) return nullptr;   // too few points to clip with
  std::vector<tV2> p(static_cast<size_t>(n));
  std::memcpy(p.data(), block + 4, 8 * static_cast<size_t>(n));
  return std::unique_ptr<tBasispolygon>(tBasispolygon::CreateAusPunkten(p.data(), n - 1, 3));
}

bool EnthaeltEcke(tBasispolygon& p, const tkvUrmauer* w) {
  return p.PunktInnen(Ecke(w, 0)) || p.PunktInnen(Ecke(w, 2));
}

tkvMauerliste* Liste(tkvUrmauer* w) { return w ? w->dieMauerliste : nullptr; }

}  // namespace wandpolschnitt_intern

namespace wpsi = wandpolschnitt_intern;

tWallPolIntersection::tWallPolIntersection(tkvUrmauer* wand, bool amAnfang) : theWall(wand) {
  theWall->hatWandPolSchnitt = true;
  theWall->dieWandPolSeite = amAnfang ? 1 : 0;
  theWall->inKreuzung = true;
  theWall->AnfangAnKreuzung = amAnfang;
  theWall->dieWandIDs.clear();
  theWall->dieWandPolPaare.clear();
}

bool tWallPolIntersection::Vorhanden(const tkvUrmauer* wand) { return wand && wand->hatWandPolSchnitt; }

void tWallPolIntersection::setWallIDLists(int32_t anzahl, const int32_t* ids, const int32_t* paare) {
  theWall->dieWandIDs.assign(ids, ids + std::max(anzahl, 0));
  if (!paare) return;
  theWall->dieWandPolPaare.clear();
  for (int32_t i = 0; i < anzahl; ++i) theWall->dieWandPolPaare.push_back({paare[2 * i], paare[2 * i + 1]});
}

void tWallPolIntersection::deleteAll() {
  tkvMauerliste* liste = wpsi::Liste(theWall);
  for (int32_t id : theWall->dieWandIDs)
    if (tkvUrmauer* w = liste ? liste->MauerMitUID(id) : nullptr) w->LayoutGeclippt = w->inKreuzung = false;
  const std::vector<std::pair<int32_t, int32_t>> paare = theWall->dieWandPolPaare;
  theWall->hatWandPolSchnitt = theWall->inKreuzung = false;
  theWall->dieWandIDs.clear();
  theWall->dieWandPolPaare.clear();
  if (!liste || paare.empty()) return;
  // Every wall goes back to its former place, lowest place first.
  std::vector<std::pair<int32_t, int32_t>> sortiert = paare;
  std::sort(sortiert.begin(), sortiert.end());
  for (const auto& [index, id] : sortiert) {
    tkvUrmauer* w = liste->MauerMitUID(id);
    const int32_t jetzt = w ? liste->IndexOf(w) : -1;
    if (jetzt < 0) continue;
    liste->AtDelete(jetzt);
    liste->AtInsert(std::min(index, liste->Count), w);
  }
  liste->NeuHochziehen(false, false, true, true);
}

void tWallPolIntersection::ClipItEx() {
  tkvMauerliste* liste = wpsi::Liste(theWall);
  const std::vector<int32_t>& ids = theWall->dieWandIDs;
  if (!liste || ids.size() < 3) return;
  tkvUrmauer* w0 = liste->MauerMitUID(ids[0]);
  if (!w0) return;
  w0->LayoutGeclippt = false;
  const std::unique_ptr<tBasispolygon> p0 = wpsi::Umriss(w0);
  const int32_t i0 = wpsi::KoerperIndex(w0, w0->AnfangAnKreuzung);
  const std::unique_ptr<tBasispolygon> l0 = i0 >= 0 ? wpsi::KoerperPolygon(w0, i0) : nullptr;
  tkvUrmauer* w1 = liste->MauerMitUID(ids[1]);
  if (!p0 || !l0 || !w1) return;
  w1->LayoutGeclippt = false;
  w1->AnfangAnKreuzung = wpsi::EnthaeltEcke(*p0, w1);
  const int32_t i1 = wpsi::KoerperIndex(w1, w1->AnfangAnKreuzung);
  const std::unique_ptr<tBasispolygon> l1 = i1 >= 0 ? wpsi::KoerperPolygon(w1, i1) : nullptr;
  if (!l1) return;
  for (size_t j = 2; j < ids.size(); ++j) {
    tkvUrmauer* wj = liste->MauerMitUID(ids[j]);
    if (!wj) return;   // a wall that is gone ends the clipping; the ones before keep theirs
    wj->AnfangAnKreuzung = wpsi::EnthaeltEcke(*p0, wj);
    const int32_t ij = wpsi::KoerperIndex(wj, wj->AnfangAnKreuzung);
    const std::unique_ptr<tBasispolygon> pj = wpsi::Umriss(wj);
    if (ij < 0 || !pj) continue;
    std::unique_ptr<tBasispolygon> c(PolygonVerschneidung(l0.get(), pj.get()));
    std::unique_ptr<tBasispolygon> d(c ? PolygonVerschneidung(l1.get(), c.get()) : nullptr);
    const tBasispolygon* r = d ? d.get() : c.get();
    if (!r || r->Anzahl < 1) continue;
    // The body takes the result's points, beginning with its second point.
    std::vector<tV2> punkte;
    for (int32_t k = 0; k < r->Anzahl; ++k) punkte.push_back(r->PunkteFeld[(k + 1) % r->Anzahl]);
    void* alt = wj->diePolygone.At(ij);
    wj->diePolygone.AtPut(ij, tPolySammlung::PolygonBlock(punkte.data(), static_cast<int32_t>(punkte.size())));
    wj->diePolygone.FreeItemIntern(alt);
    wj->LayoutGeclippt = true;
  }
}

// ---- undo ------------------------------------------------------------------------------------------

tUndoWandverschneidung::tUndoWandverschneidung(tkvUrmauer* wand, int32_t text)
    : tUndoObjekt(text, 0, nullptr), dieListe(wpsi::Liste(wand)) {
  Erfassen(derStand);
}

void tUndoWandverschneidung::Erfassen(std::vector<tStand>& ziel) const {
  ziel.clear();
  auto* liste = static_cast<tkvMauerliste*>(dieListe);
  for (int32_t i = 0; liste && i < liste->Count; ++i) {
    tkvUrmauer* w = liste->Mauer(i);
    ziel.push_back({w, w->hatWandPolSchnitt, w->dieWandPolSeite, w->dieWandIDs, w->dieWandPolPaare, w->inKreuzung,
                    w->AnfangAnKreuzung, w->LayoutGeclippt});
  }
}

bool tUndoWandverschneidung::UNDOREDOStart() {
  auto* liste = static_cast<tkvMauerliste*>(dieListe);
  if (!liste) return false;
  std::vector<tStand> jetzt;
  Erfassen(jetzt);
  // The walls are the same ones; only their order and junction data change.
  if (jetzt.size() != derStand.size()) return false;
  liste->DeleteAll();
  for (const tStand& s : derStand) {
    liste->Insert(s.Wand);
    s.Wand->hatWandPolSchnitt = s.Hat;
    s.Wand->dieWandPolSeite = s.Seite;
    s.Wand->dieWandIDs = s.IDs;
    s.Wand->dieWandPolPaare = s.Paare;
    s.Wand->inKreuzung = s.inKreuzung;
    s.Wand->AnfangAnKreuzung = s.AnfangAnKreuzung;
    s.Wand->LayoutGeclippt = s.LayoutGeclippt;
  }
  derStand = std::move(jetzt);
  liste->NeuHochziehen(false, false, true, true);
  for (int32_t i = 0; i < liste->Count; ++i)
    if (tkvUrmauer* w = liste->Mauer(i); w->hatWandPolSchnitt) tWallPolIntersection(w).ClipItEx();
  return true;
}
