// Exterior views: the cached 3D scenes of the building that 3D views, previews and sections draw.
// One exterior view exists per distinct visibility info (which buildings, storeys, dwellings and
// rooms a view shows, its section); views that differ only in their kind share it. Each holds two
// scene sets, one for display mode 1 and one for every other mode, built on first use and torn
// down when a storey it shows changes.
#pragma once
#include <cstdint>
#include <vector>

#include "BPObjekt.h"
#include "GlobaleMBDaten.h"
#include "kvdraw.h"

class tRectShape;
class tkvEinGeschoss;

struct tSzenensatz {
  // The engine rooms and instances of the shown storeys as the storeys gave them when the set was
  // built: the scene is rebuilt when they give anything else (an opening or element gone or new).
  std::vector<kviobjtyp*> Instanzen;
  // The engine's room list over them, closed by the shared empty room and nil; nil when not built
  // or when the engine refused it.
  kviobjtyp** Raumliste = nullptr;
  bool Gebaut = false;
  // The change count of each shown storey when the set was built: the storeys own the instances
  // and free them when they change, so a set older than its storeys is torn down before use.
  std::vector<int32_t> Geschossstaende;
};

class tovpAussenAnsicht : public TBPObject {
 public:
  explicit tovpAussenAnsicht(const VisInfo& sicht);  // keeps its own copy of the lists
  ~tovpAussenAnsicht() override;

  const VisInfo& Sicht() const { return sicht_; }
  static int SatzIndex(int32_t displaymodus) { return displaymodus == 1 ? 0 : 1; }
  tSzenensatz& Satz(int32_t displaymodus) { return saetze_[SatzIndex(displaymodus)]; }
  // The room list of the mode's set, built first when needed (a failed build is not retried until
  // torn down); nil without one.
  kviobjtyp** SicheresROOMLHandle(int32_t displaymodus);
  void Hochziehen(int32_t displaymodus);
  void NiederReissen();
  // Tears down when a shown storey changed since the scene was built, or when the storeys now give
  // other instances than the scene holds.
  void VeralteteSzeneNiederreissen();
  bool ZeigtGeschoss(const tkvEinGeschoss* geschoss) const;
  // Draws the scene into the target's buffer: mode 1 through the render pass over the room list
  // (progress, Escape, an armed export), every other mode room by room. The shape collects the
  // rectangles drawn. False without a scene.
  bool DrawIt(kvdrawtyp* ziel, tRectShape* form);

 private:
  VisInfo sicht_;
  tSzenensatz saetze_[2];

  std::vector<kviobjtyp*> InstanzenDerGeschosse() const;
  void SatzFreigeben(tSzenensatz& s);
  bool RaeumeEinzelnZeichnen(kvdrawtyp* ziel, const tSzenensatz& s, tRectShape* form);
};

class tkvAlleAussenAnsichten : public TCollection {
 public:
  tkvAlleAussenAnsichten() : TCollection(true, 1, 30) {}
  // The view showing what the info shows (its kind not compared), made when there is none.
  tovpAussenAnsicht* HoleAnsicht(const VisInfo& sicht);
  // Tears down every view that shows the storey; the others keep their scenes.
  void GeschossNiederreissen(const tkvEinGeschoss* geschoss);
  // Drops the view of the info when no view of the program (no registered world viewer) shows
  // it any more.
  void SichtbarkeitUeberpruefen(const VisInfo& sicht);
  void HandlesLoeschen();
};

// Program-wide: made at start, freed at the end (with the shared empty room).
void AussenAnsichtenStarten();
void AussenAnsichtenBeenden();
tkvAlleAussenAnsichten* AlleAussenAnsichten();
// The engine room without walls that closes every room list: made once on first need; nil when the
// engine refused it (its errors are dropped).
kviobjtyp* LeererRaum();
tovpAussenAnsicht* AussenAnsichtHolen(const VisInfo& sicht);
bool AussenAnsichtZeichnen(const VisInfo& sicht, kvdrawtyp* ziel, tRectShape* form);
// The room list of the info's scene for the display mode (built first when needed); nil without.
kviobjtyp** AussenAnsichtRaumliste(const VisInfo& sicht, int32_t displaymodus);
void AussenAnsichtenGeschossNiederreissen(const tkvEinGeschoss* geschoss);
void AussenAnsichtenLeeren();
// A view stopped showing what the info shows: its exterior view goes when no other view shows
// it, and the views check their ray light. Started with the collection, the views' visibility
// changes call it.
void AussenAnsichtenSichtbarkeitPruefen(const VisInfo& sicht);
